/*
 * Runs the prawn as an entity: it loads the tuning, finds the floor and spawners, steps the fight
 * each frame, takes hits and ends the fight. The goals choose what to do, and fightFrame then
 * carries out the turning, floor, beam and camera work. life determines round, which decides the
 * spawners that run and the tuning that applies. fightActive gates both the goals and fightFrame:
 * start_fight sets it, while decompose and Reset clear it.
 */
#include "bosses/prawn/zNPCPrawn.h"

#include <cassert>
#include <cmath>

#include "bosses/base/bossAnimTable.h"
#include "bosses/base/bossCamera.h"
#include "bosses/base/bossChildren.h"
#include "bosses/base/bossFamily.h"
#include "bosses/prawn/prawnAssetNames.h"
#include "bosses/prawn/prawnEffects.h"
#include "collision/motion/zMovePoint.h"
#include "effects/emitters/zEmitterNames.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCAnimTables.h"
#include "npc/spawner/zNPCSpawner.h"
#include "packages/xST.h"
#include "platform/base/convert.h"
#include "platform/base/report.h"
#include "render/anim/xAnimTable.h"
#include "render/model/xModel.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zDiscoFloor.h"
#include "world/scene/zScene.h"

namespace {

using prawn::tweak;

constexpr const char* exhaustName = emitterName::prawnExhaust;
constexpr int closeupSize = 256;

/// The boss camera's set-up: where it stands behind the player, how fast it follows, and how far
/// it turns to keep the prawn in view.
constexpr xBinaryCamera::Config bossCameraConfig =
    bossCameraConfigOf({.rest = {6, 3, 2}, .turnLimit = 50, .margin = -pi});

/// The spawners' notices, by what they ask.
constexpr SpawnerNotice holdNotice = SpawnerNotice::Pause;
constexpr SpawnerNotice releaseNotice = SpawnerNotice::Resume;

/// The vulnerability bits that the prawn carries, though its own `Damage` decides alone.
constexpr auto prawnVulnerability = Flags<Vulnerable>{Vulnerable::AtAll, Vulnerable::BubbleBowl};

/// The instance flags that make a model drawn and evaluated.
constexpr Flags<ModelFlag> shownFlags = {ModelFlag::Visible, ModelFlag::Evaluate};

}  // namespace

zNPCPrawn::zNPCPrawn(NpcType type) : zNPCSubBoss(type) {}

// A missing ring model or close-up is reported and the prawn carries on without it. The flags are
// written after the base Init, so whatever that sets in them gives way to these.
void zNPCPrawn::Init(xEntAsset* entAsset) {
    prawn::boss_cam.init();
    prawn::boss_cam.config = bossCameraConfig;
    prawn::init_sound();
    zNPCSubBoss::Init(entAsset);
    flg_vuln = prawnVulnerability;
    flg_move = NpcMoveFlag::Stationary;
    gatheredBy = CollisionClass::Player;
    pushedBy = CollisionClass::Player;
    beam.load(tweak.beam.fire, xStrHash(prawnRingModelName));
    if (!beam.ringAtomic()) {
        reportProblem("%s: the prawn %08X has no model %s, and its beam fires no rings",
                      xSTPackageOf(id), id, prawnRingModelName);
    }
    if (!prawn::closeup.create(closeupSize, closeupSize)) {
        reportProblem("%s: the prawn %08X cannot make its close-up, and its screens stay blank",
                      xSTPackageOf(id), id);
    }
}

void zNPCPrawn::Setup() {
    // floor may stay null from here on, and the fight still runs, so code that uses it has to
    // allow for that.
    floor = objectCast<z_disco_floor>(zSceneFindObject(xStrHash(prawn::discoFloorName)));
    if (!floor) {
        reportProblem(
            "%s: the prawn %08X finds no DISCO_PRAWN; it fights on a floor that stays "
            "as it is",
            xSTPackageOf(id), id);
    }
    findScreens();
    zNPCSubBoss::Setup();
}

void zNPCPrawn::SelfSetup() {
    buildBossBrain(
        *this,
        {.first = GoalId::PrawnIdle, .last = GoalId::PrawnDeath, .safety = GoalId::PrawnIdle});
}

void zNPCPrawn::ParseINI() {
    zNPCSubBoss::ParseINI();
    tweak.load(parmdata);
    // The sine and cosine are taken once, from the pitch in radians, so they must follow the load
    // and be taken again if firePitch ever changes.
    pitchSine = std::sin(tweak.beam.firePitch);
    pitchCosine = std::cos(tweak.beam.firePitch);
    checkEmitBone();
    // The goals look up a value for each round by it, and there are three rounds.
    if (cfg_npc->HitPoints < 1) {
        reportProblem("%s: the prawn %08X has \"HitPoints\" %d; it takes 1", xSTPackageOf(id), id,
                      cfg_npc->HitPoints);
        cfg_npc->HitPoints = 1;
    }
}

/// The beam's origin must be one of the model's matrices.
void zNPCPrawn::checkEmitBone() {
    assert(model);  // An NPC without a model is left out of the scene.
    const int last = model->boneCount;
    const int wanted = tweak.beam.emit_bone;
    // Both ends are allowed: with 20 bones the range is 0 to 20, so 25 becomes 20 and -1 becomes
    // 0. The result goes back into the shared tuning.
    tweak.beam.emit_bone = range_limit(wanted, 0, last);
    if (tweak.beam.emit_bone != wanted) {
        reportProblem(
            "%s: the prawn %08X's \"beam.fire.emit_bone\" %d is not one of its %d "
            "bones; it takes %d",
            xSTPackageOf(id), id, wanted, last, tweak.beam.emit_bone);
    }
}

void zNPCPrawn::ParseLinks() {
    zNPCSubBoss::ParseLinks();
    for (const xLinkAsset& link : links()) {
        if (link.dstEvent != Event::ConnectIOwnYou) {
            continue;
        }
        // A parameter too large for an int is held at the int's limit, which the range check below
        // then refuses.
        const int index = saturate<int>(link.params()[0]);
        if (index < 0 || index >= spawnerCount) {
            reportProblem(
                "%s: the prawn %08X's link to %08X names spawner %d, which it does not "
                "have; the link is ignored",
                xSTPackageOf(id), id, static_cast<u32>(link.dstAssetID), index);
            continue;
        }
        forEachOwnedObject(*this, "prawn", link.dstAssetID,
                           [&](xBase& object) { add_child(object, index); });
    }
}

// Brings the prawn back to the start of its fight, whether or not one is running. Life is restored
// before update_round, which works the round out from it, and the spawners are reset before
// update_round sends them its notices.
void zNPCPrawn::Reset() {
    prawn::reset_sound();
    zNPCSubBoss::Reset();

    // This must come before fightActive is cleared below, since decompose stops the camera and the
    // spawners only while that flag is set. It also hides the prawn, which the next two calls
    // undo.
    decompose();
    reappear();
    show_model();

    life = cfg_npc->HitPoints;
    facePlayer = true;
    for (zNPCSpawner* spawner : spawners) {
        if (spawner) {
            spawner->Reset();
        }
    }
    update_round();

    yawAccel = tweak.turn_accel;
    yawMaxVel = cfg_npc->TurnSpeed;
    patternIndex = 0;
    fightActive = false;
    // The floor is put to Safe by the next Process, not here.
    floorResetPending = true;

    beam.reset();

    prawn::exhaust = zParEmitterFind(exhaustName);
    prawn::exhaustSettings = {};
    // These flags mark position and velocity as the values that the custom settings supply to the
    // emitter.
    prawn::exhaustSettings.flags = {ParCustomFlag::Position, ParCustomFlag::Velocity};

    psy_instinct->GoalSet(GoalId::PrawnIdle);
}

void zNPCPrawn::Process(xScene* scene, float dt) {
    if (floorResetPending) {
        set_floor_state(floor_state_enum::Safe, true, true);
        floorResetPending = false;
    }
    // The player is repelled and the spawners are stepped whether or not the fight is on.
    repel_player();
    for (zNPCSpawner* spawner : spawners) {
        if (spawner) {
            spawner->Timestep(dt);
        }
    }
    if (fightActive && psy_instinct->GIDOfActive() != GoalId::Limbo) {
        // The clock moves before the goals run, so they see this frame's time. It stands still
        // outside the fight, so the idle goal's delay does not run out before the fight begins.
        goalTime += dt;
        psy_instinct->Timestep(dt, nullptr);
        // A death in the step has ended the fight and given the camera back, which the rest of
        // the fight's frame would take again.
        if (fightActive) {
            fightFrame(dt);
        }
    }
    zNPCSubBoss::Process(scene, dt);
}

/// The fight's work of a frame once the goals have run: turning, the floor, the beam and the
/// camera.
void zNPCPrawn::fightFrame(float dt) {
    if (facePlayer) {
        const xVec3 toPlayer = xEntGetPos(&globals.player.ent) - get_center();
        // Height is dropped, so the prawn turns only about the vertical. When facePlayer is off,
        // wantedDir keeps what the active goal wrote.
        wantedDir = xVec2{toPlayer.x, toPlayer.z}.normal();
    }
    update_turn(dt);
    update_animation();
    update_floor(dt);
    update_beam(dt);
    check_player_damage();
    updateBossCamera(prawn::boss_cam, dt);
}

void zNPCPrawn::NewZoru(xScene* scene, float dt) {
    zNPCSubBoss::NewZoru(scene, dt);
    render_closeup();
}

void zNPCPrawn::Render() {
    zNPCSubBoss::Render();
    // The rings are drawn wherever the prawn itself is.
    culled = false;
    beam.render();
}

bool zNPCPrawn::SysEvent(xBase* from, xBase* to, Event event, EventParams params,
                         EventWidget widget, bool* handled) {
    switch (event) {
        case Event::NPCFightOn:
            start_fight();
            return true;
        case Event::DuplotronWaveBegin:
        case Event::DuplotronWaveComplete:
        case Event::DuplotronNPCBorn:
        case Event::DuplotronNPCKilled:
        case Event::DuplotronMaxNPCExpired:
            // The spawners' events end here as taken, and the base class does not see them.
            return true;
        case Event::NPCSetActiveOff:
            psy_instinct->GoalSet(GoalId::PrawnDeath);
            return true;
        default:
            *handled = false;
            return zNPCSubBoss::SysEvent(from, to, event, params, widget, handled);
    }
}

void zNPCPrawn::Destroy() {
    zNPCSubBoss::Destroy();
    // The close-up is a shared object made in Init. Its create overwrites the old pointers without
    // freeing them, so this must run before another Init.
    prawn::closeup.destroy();
}

// Only a boulder or a bubble bowl counts, and only during the bowling goal; each takes one life
// whatever else comes with it. Once set_life has moved the prawn to the damage goal, further hits
// do nothing until it bowls again.
void zNPCPrawn::Damage(NpcDamage type, xBase*, const xVec3*) {
    const bool rolled = type == NpcDamage::Boulder || type == NpcDamage::BubbleBowl;
    if (rolled && psy_instinct->GIDOfActive() == GoalId::PrawnBowl) {
        set_life(life - 1);
    }
}

// The first spawner that accepts the notice gets it, and the rest are not told.
void zNPCPrawn::DuploNotice(SpawnerNotice notice, void* data) {
    for (zNPCSpawner* spawner : spawners) {
        if (spawner && spawner->Receivable(notice, data)) {
            spawner->Notify(notice, data);
            return;
        }
    }
}

u32 zNPCPrawn::AnimPick(GoalId goal, GoalSpot, xGoal*) {
    switch (goal) {
        case GoalId::PrawnBeam:
            return subBossAnimHash(SubBossAnim::AttackWindup01);
        case GoalId::PrawnDamage:
            return subBossAnimHash(SubBossAnim::Damage01);
        case GoalId::PrawnDeath:
            // Death picks no animation, since the goal hides the model as it is entered.
            return 0;
        default:
            return subBossAnimHash(SubBossAnim::Idle01);
    }
}

// The fight's flow.

void zNPCPrawn::start_fight() {
    // A second call during a fight changes nothing, so the floor and the camera are not started
    // again.
    if (fightActive) {
        return;
    }
    fightActive = true;
    set_floor_state(floor_state_enum::Begin, true, false);
    startBossCamera(prawn::boss_cam, *this);
}

// Holds life between 0 and HitPoints. A loss outside the damage and death goals starts the damage
// goal, which updates the round when it exits. Otherwise life changes quietly, with no sound or
// event, and the round is updated at once.
void zNPCPrawn::set_life(s32 lives) {
    const s32 before = life;
    life = range_limit(lives, 0, cfg_npc->HitPoints);
    const GoalId goal = psy_instinct->GIDOfActive();
    if (goal == GoalId::PrawnDamage || goal == GoalId::PrawnDeath || life >= before) {
        update_round();
        return;
    }
    psy_instinct->GoalSet(GoalId::PrawnDamage);
    prawn::play_sound(prawn::SOUND_HIT, bound.center(), 1.0f);
    // Sends one event for each life lost: going from 3 to 1 sends two.
    for (s32 lost = life; lost < before; ++lost) {
        zEntEvent(this, this, Event::NPCHPDecremented);
    }
    if (life <= 0) {
        zEntEvent(this, this, Event::Death);
    }
}

void zNPCPrawn::update_round() {
    // Integer division splits the lives into thirds. With 9 HitPoints, lives 9 to 7 give round 0,
    // 6 to 4 give 1 and 3 to 1 give 2; life 6, for instance, is 2 - 15 / 9 = 1. With 1 HitPoint
    // the fight opens in round 2. Life 0 gives 3, one past the last round.
    round = life == 0 ? prawn::roundCount : 2 - (3 * life - 3) / cfg_npc->HitPoints;
    for (int i = 0; i < spawnerCount; ++i) {
        if (spawners[i]) {
            // Spawner i is held until round i: spawner 0 runs from the start, and spawner 1 joins
            // in round 1.
            spawners[i]->Notify(round < i ? holdNotice : releaseNotice, nullptr);
        }
    }
}

// Hides the prawn in any case, but ends the fight only if one is on, so a repeated call does not
// send the notices or stop the camera again. The death goal calls this from inside the psyche's
// step, which is why Process tests fightActive again afterwards.
void zNPCPrawn::decompose() {
    vanish();
    if (!fightActive) {
        return;
    }
    fightActive = false;
    set_floor_state(floor_state_enum::Safe, true, true);
    hide_model();
    for (zNPCSpawner* spawner : spawners) {
        if (spawner) {
            spawner->Notify(SpawnerNotice::Cease, nullptr);
            spawner->Notify(SpawnerNotice::CeaseAndCleanUp, nullptr);
        }
    }
    stopBossCamera(prawn::boss_cam);
}

// Takes the prawn out of view and out of collision. It clears the flags of the first model
// instance only; hide_model covers the whole chain. Any field cleared here that the prawn needs
// again has to be set in reappear.
void zNPCPrawn::vanish() {
    model->flags.clear(shownFlags);
    xEntHide(this);
    flags.set(EntFlag::NoShadow);
    physicsFlags = {};
    moreFlags = {};
    gatheredBy = {};
    pushedBy = {};
    flg_colCheck = {};
    flg_penCheck = {};
}

void zNPCPrawn::reappear() {
    model->flags.set(shownFlags);
    xEntShow(this);
    flags.clear(EntFlag::NoShadow);
    physicsFlags = {};
    // The prawn can be hit again, and the two collision classes below return to what Init gave
    // them.
    moreFlags = MoreFlag::Hittable;
    gatheredBy = CollisionClass::Player;
    pushedBy = CollisionClass::Player;
    flg_colCheck = {};
    flg_penCheck = {};
}

void zNPCPrawn::show_model() {
    for (xModelInstance* each = model; each; each = each->next) {
        each->flags.set(shownFlags);
    }
}

void zNPCPrawn::hide_model() {
    for (xModelInstance* each = model; each; each = each->next) {
        each->flags.clear(shownFlags);
    }
}

// The spawners.

zNPCSpawner* zNPCPrawn::make_spawner(int index) {
    // A reference to the slot, so the assignment below fills the array. Spawners are made only
    // when a link needs one, so any slot may be null, and each loop over them tests for that.
    zNPCSpawner*& spawner = spawners[index];
    if (!spawner) {
        spawner = zNPCSpawner_GetInstance();
        if (!spawner) {
            reportProblem(
                "%s: the prawn %08X finds every spawner taken; its spawner %d is "
                "left out",
                xSTPackageOf(id), id, index);
            return nullptr;
        }
        spawner->Subscribe(this);
        // This is set once, when the spawner is taken, and uses the tuned delay, so ParseINI has
        // to run before ParseLinks.
        spawner->SetWaveMode(en_SM_WAVE_MODE::Continuous, tweak.spawn_delay, -1);
    }
    return spawner;
}

// baseType decides the cast. NPCs and move points linked with the same index share one spawner; an
// object of another type is ignored and takes no spawner.
void zNPCPrawn::add_child(xBase& object, int index) {
    switch (object.baseType) {
        case BaseType::Npc:
            if (zNPCSpawner* spawner = make_spawner(index)) {
                spawner->AddSpawnNPC(static_cast<zNPCCommon*>(&object));
            }
            break;
        case BaseType::MovePoint:
            if (zNPCSpawner* spawner = make_spawner(index)) {
                spawner->AddSpawnPoint(static_cast<zMovePoint*>(&object));
            }
            break;
        default:
            break;
    }
}

// The animation table.

xAnimTable* ZNPC_AnimTable_Prawn() {
    using enum SubBossAnim;
    using enum AnimStateFlag;
    constexpr SubBossStateRow states[] = {
        {Idle01, Loop},      {Fidget01, Once},       {Fidget02, Once},
        {Taunt01, Once},     {AttackWindup01, Once}, {AttackLoop01, Loop},
        {AttackEnd01, Once}, {Damage01, Once},       {Damage02, Once},
    };
    // The beam attack runs from windup to loop to end and back to idle. The loop repeats until
    // updateHold has no sweeps left and starts AttackEnd01 itself.
    constexpr SubBossTranRow followUps[] = {
        {AttackWindup01, AttackLoop01, true},
        {AttackLoop01, AttackEnd01, false},
        {AttackEnd01, Idle01, true},
    };
    return buildSubBossAnimTable("zNPCPrawn", states, followUps);
}
