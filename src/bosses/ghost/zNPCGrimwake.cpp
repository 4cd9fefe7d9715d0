/*
 * Keeps the ghost boss itself: its set-up, its frame update, its answers to events and to the
 * lasso, and the table that orders its attacks. Each frame of an active fight steps the current
 * goal first and then carries out the turn, motion, fades and effects that the goal asked for. The
 * life left decides the round, the round picks a row of the table, and next_goal() walks along
 * that row. The fight is switched on by start_fight() and off by decompose(), while resetFight()
 * brings back the waiting state.
 */
#include "bosses/ghost/zNPCGrimwake.h"

#include <iterator>

#include "bosses/base/bossAnimTable.h"
#include "bosses/base/bossCamera.h"
#include "bosses/ghost/grimwakeEffects.h"
#include "bosses/ghost/zNPCGoalGrimwake.h"
#include "collision/shapes/xCollide.h"
#include "effects/effectDrawing.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCAnimTables.h"
#include "npc/support/zNPCSndLists.h"
#include "npc/support/zNPCSndTable.h"
#include "platform/base/report.h"
#include "player/zEntPlayerDamage.h"
#include "player/zEntPlayerRender.h"
#include "render/anim/xAnimTable.h"
#include "render/camera/zCamera.h"
#include "render/model/xModel.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"

namespace {

using grimwake::tweak;

/// The step of the fight's sequence: a goal, and for the idle goal the seconds that it lasts.
struct SequenceEntry {
    // Entries that a row leaves out take these defaults, so the unused tail of a row reads as its
    // end too.
    GoalId goal = GoalId::None;
    float delay = 0.0f;
};

// The longest row uses 13 places with its end mark. A row must keep at least one place for that
// mark, as next_goal() starts over only when it meets one.
constexpr int sequenceLength = 16;
using SequenceRow = SequenceEntry[sequenceLength];

constexpr SequenceEntry idle(float seconds) {
    return {GoalId::GrimwakeIdle, seconds};
}
constexpr SequenceEntry beam = {GoalId::GrimwakeBeam};
// This one entry covers three goals: Disappear leads to Teleport and that to Reappear, which then
// asks for the entry after this one.
constexpr SequenceEntry disappear = {GoalId::GrimwakeDisappear};
// A catch during the pass leaves the table for the Caught, Damage and Reappear goals. The index
// does not move meanwhile, so the fight resumes with the short idle after this entry, and then
// postFlame.
constexpr SequenceEntry flame = {GoalId::GrimwakeFlame};
constexpr SequenceEntry postFlame = {GoalId::GrimwakePostFlame};
/// Ends a row, which then starts over.
constexpr SequenceEntry rowEnd = {GoalId::None, -1.0f};

/// One row for each round; more shots and teleports as the ghost weakens.
constexpr SequenceRow sequence[grimwake::roundCount] = {
    {idle(1), beam, disappear, beam, idle(1), flame, idle(0.1f), postFlame, rowEnd},
    {idle(1), beam, disappear, beam, disappear, beam, idle(1), flame, idle(0.1f), postFlame,
     rowEnd},
    {idle(1), beam, disappear, beam, disappear, beam, disappear, beam, idle(1), flame, idle(0.1f),
     postFlame, rowEnd},
};

/// The round when no life is left, which has no row.
constexpr s32 lastRound = grimwake::roundCount;

/// The boss camera's set-up: where it stands behind the player, how fast it follows, and how far
/// it turns to keep the ghost in view.
constexpr xBinaryCamera::Config bossCameraConfig =
    bossCameraConfigOf({.rest = {6, 3, 2}, .turnLimit = 30, .margin = -0.17453292f});

/// The goal that each of the ghost's goals plays, by `AnimPick`.
constexpr SubBossGoalAnim goalAnims[] = {
    {GoalId::GrimwakeNil, SubBossAnim::Unknown},
    {GoalId::GrimwakeDamage, SubBossAnim::Unknown},
    {GoalId::GrimwakeDeath, SubBossAnim::Unknown},
    {GoalId::GrimwakeReappear, SubBossAnim::Fidget02},
    {GoalId::GrimwakeBeam, SubBossAnim::AttackWindup01},
    {GoalId::GrimwakeFlame, SubBossAnim::Attack02Windup01},
    {GoalId::GrimwakeCaught, SubBossAnim::LassoGrab01},
};

// The second model of the chain is the lasso's guide, index 1 in LassoSetup(). The result is null
// for an empty chain or one with a single model.
xModelInstance* secondModel(xModelInstance* chain) {
    return chain ? chain->next : nullptr;
}

}  // namespace

zNPCGrimwake::zNPCGrimwake(NpcType type) : zNPCSubBoss(type) {
    // The reticle compares it with its target, which is an entity.
    grimwake_reticle_ent = static_cast<xEnt*>(this);
}

void zNPCGrimwake::Init(xEntAsset* entAsset) {
    // Paired with the decrement in Destroy().
    ++grimwake_count;
    grimwake::boss_cam.init();
    grimwake::boss_cam.config = bossCameraConfig;
    zNPCSubBoss::Init(entAsset);
    flg_vuln = Vulnerable::AtAll;
    flg_move = NpcMoveFlag::Stationary;

    grimwake::initBurnMarks();
    // A missing texture is reported but does not stop the set-up.
    beamTexture = rasterOf(findEffectTexture(xStrHash(grimwakeBeamTexture)));
    if (!beamTexture) {
        reportProblem("ghost: no package has the texture %s; its beams are drawn plain",
                      grimwakeBeamTexture);
    }
    waves.init(waveCapacity);
    slime.init(slimeCapacity);
    grimwake::hashSounds();
    if (xModelInstance* guide = secondModel(model)) {
        guide->flags.set(ModelFlag::NoVertexPick);
    }
}

void zNPCGrimwake::Setup() {
    zNPCSubBoss::Setup();
    grimwake::reportMissingEmitters();
    if (!FirstAssigned()) {
        reportProblem("ghost %08X: no first move point; it rises from where it stands", id);
    }
}

void zNPCGrimwake::SelfSetup() {
    psy_instinct = xBehaveMgr_GetSelf()->Subscribe(this);
    psy_instinct->BrainBegin();
    // Walks the numeric codes from 'NGM=' to 'NGMH', twelve in a row. A new goal must keep the
    // codes consecutive and inside these bounds, or it is not added here. The ghost passed along
    // is what each goal's create() receives as its user pointer.
    for (u32 code = static_cast<u32>(GoalId::GrimwakeNil);
         code <= static_cast<u32>(GoalId::GrimwakeDeath); ++code) {
        psy_instinct->AddGoal(GoalId{code}, this);
    }
    psy_instinct->BrainEnd();
    psy_instinct->SetSafety(GoalId::GrimwakeIdle);
}

void zNPCGrimwake::ParseINI() {
    zNPCSubBoss::ParseINI();
    cfg_npc->ownSounds = g_sndTrax_Grimwake;
    cfg_npc->otherSounds = g_sndTrax_Grimwake;
    // Both sound lists are the same table, so preparing it once is enough.
    NPCS_SndTablePrepare(cfg_npc->ownSounds);
    // The tuning is one shared set, and it has to be loaded before resetFight(), which takes the
    // radii from it.
    tweak.load(parmdata);
}

void zNPCGrimwake::Reset() {
    zNPCSubBoss::Reset();
    resetFight();
    grimwake::findEmitters();
    psy_instinct->GoalSet(GoalId::GrimwakeNil);
}

/// Waiting, invisible, for the fight to start.
void zNPCGrimwake::resetFight() {
    facingPlayer = fightActive = beamsOn = hit = flamesOn = eyeGlowOn = handTrailOn = false;
    moveMode = MoveMode::None;
    fadeState = FadeState::Visible;

    // Life comes first, because update_round() derives the round from it.
    life = maxLife;
    round = 0;
    // Set by hand, since update_round() resets the index only when the round changes. At -1, the
    // first next_goal() lands on entry 0.
    sequenceIndex = -1;
    update_round();
    set_alpha(1.0f);
    face_player();
    flg_vuln = Vulnerable::AtAll;
    reset_speed();
    move.vel = {};
    // With the destination at its own position, the follow mode set next has nowhere to take the
    // ghost.
    move.dest = get_center();
    moveMode = MoveMode::Follow;
    // Kept as a reciprocal, so the ground radius must not be zero.
    invGroundRadius = 1.0f / tweak.ground_radius;
    grimwake_reticle_radius = tweak.reticle_radius;

    reset_blob_mat();
    waves.clear();
    slime.clear();
    for (xFXRibbon& burn : grimwake::eye_scorch) {
        burn.clear();
    }
    vaporSound = 0;
    vanish();
    refresh_reticle();
    fightActive = false;
}

void zNPCGrimwake::Process(xScene* scene, float dt) {
    // The clock advances before the goals run, so a goal that zeroed stepTime sees one dt on its
    // next step. Outside a fight neither the clock nor the goals move.
    if (fightActive) {
        stepTime += dt;
        psy_instinct->Timestep(dt, nullptr);
    }
    // Tested again because the step above can end the fight: the death goal calls decompose(), and
    // the ghost must not be moved, drawn or made to hurt the player after that.
    if (fightActive) {
        if (facingPlayer) {
            const xVec3 toPlayer = xEntGetPos(&globals.player.ent) - get_center();
            // Right over the ghost the player gives no direction, and the ghost keeps its own.
            if (toPlayer.horizontal().length2() >= 1e-5f) {
                wantedDir = xVec2{toPlayer.x, toPlayer.z}.normal();
            }
        }
        // The turn comes after wantedDir is refreshed, so it follows this frame's player position
        // or the heading that a goal has just set.
        update_turn(dt);
        update_move(dt);
        update_flames(dt);
        update_eye_glow(dt);
        update_hand_trail(dt);
        update_fade(dt);
        update_slime(dt);
        // However many attacks touch the player in one frame, they add up to a single hit of 1.
        if (check_player_damage()) {
            zEntPlayer_Damage(this, 1);
        }
        updateBossCamera(grimwake::boss_cam, dt);
        refresh_reticle();
        flg_xtrarend.set(ExtraRender::AfterScene);
    }
    zNPCSubBoss::Process(scene, dt);
}

bool zNPCGrimwake::SysEvent(xBase* from, xBase* to, Event event, EventParams params,
                            EventWidget widget, bool* handled) {
    switch (event) {
        case Event::NPCFightOn:
            start_fight();
            return true;
        case Event::NPCSetActiveOff:
            // Only selects the death goal; its countdown runs on stepTime and so advances only
            // while the fight is active.
            psy_instinct->GoalSet(GoalId::GrimwakeDeath);
            return true;
        default:
            *handled = false;
            return zNPCSubBoss::SysEvent(from, to, event, params, widget, handled);
    }
}

void zNPCGrimwake::Destroy() {
    zNPCSubBoss::Destroy();
    --grimwake_count;
    // The reticle must not take a later entity at this address for the ghost.
    if (grimwake_reticle_ent == static_cast<xEnt*>(this)) {
        grimwake_reticle_ent = nullptr;
    }
}

void zNPCGrimwake::LassoNotify(LassoEvent event) {
    if (event == LassoEvent::GrabStart) {
        // Leaving the flame goal this way runs its Exit(), which stops the flames and closes the
        // lasso window.
        psy_instinct->GoalSet(GoalId::GrimwakeCaught);
    }
    zNPCSubBoss::LassoNotify(event);
}

bool zNPCGrimwake::LassoSetup() {
    // One model of the chain serves as both guides.
    LassoUseGuides(1, 1);
    return zNPCSubBoss::LassoSetup();
}

u32 zNPCGrimwake::AnimPick(GoalId goal, GoalSpot, xGoal*) {
    // This goal's animation depends on whether the rope has cost the ghost a life, so it cannot
    // come from the constant table that serves the others.
    if (goal == GoalId::GrimwakePostFlame) {
        return subBossAnimHash(hit ? SubBossAnim::Fidget01 : SubBossAnim::Fidget03);
    }
    return pickSubBossAnim(goalAnims, goal);
}

// The fight's flow.

void zNPCGrimwake::start_fight() {
    // A repeated start event changes nothing, and a beaten ghost cannot start again until
    // resetFight() gives its lives back.
    if (fightActive || life <= 0) {
        return;
    }
    fightActive = true;
    psy_instinct->GoalSet(GoalId::GrimwakeInitiate);
    startBossCamera(grimwake::boss_cam, *this);
}

void zNPCGrimwake::set_life(s32 lives) {
    const s32 before = life;
    // The value is clamped before the comparison, so set_life(-1) at zero life changes nothing and
    // sends no event.
    life = range_limit(lives, 0, maxLife);
    if (life < before) {
        hit = true;
    }
    // Sends one event for each life lost: going from 3 to 1 sends two, and a gain sends none.
    for (s32 lost = life; lost < before; ++lost) {
        zEntEvent(this, this, Event::NPCHPDecremented);
    }
}

void zNPCGrimwake::update_round() {
    const s32 before = round;
    // With three rounds, 3 lives give round 0, 1 life gives round 2, and no life gives round 3,
    // which lies past the table's last row.
    round = lastRound - life;
    if (round != before) {
        // A new round starts its row from the beginning, while an unchanged one carries on where
        // it was.
        sequenceIndex = -1;
    }
}

// Steps to the next entry and returns its goal, starting over at the end mark. In round 0, entry 7
// is postFlame and entry 8 the mark, so the call after postFlame returns entry 0, the one-second
// idle. The round must have a row, so this must not be called with no life left.
GoalId zNPCGrimwake::next_goal() {
    ++sequenceIndex;
    if (sequence[round][sequenceIndex].goal == GoalId::None) {
        sequenceIndex = 0;
    }
    // Restarts the clock for the chosen goal; the idle goal depends on this, as it does not reset
    // the clock itself.
    stepTime = 0.0f;
    return sequence[round][sequenceIndex].goal;
}

float zNPCGrimwake::goal_delay() const {
    // Valid only after next_goal() has picked an entry, since the index is -1 before that.
    return sequence[round][sequenceIndex].delay;
}

void zNPCGrimwake::decompose() {
    // Makes a second call do nothing, so the emitters, the sound and the camera are shut down once
    // for each fight.
    if (!fightActive) {
        return;
    }
    fightActive = false;
    grimwake::disable_emitter(grimwake::emitters.dissolve);
    grimwake::disable_emitter(grimwake::emitters.fadeIn);
    grimwake::disable_emitter(grimwake::emitters.fadeOut);
    // The fight may end in a fade, whose loop would otherwise play on.
    if (vaporSound) {
        grimwake::kill_sound(grimwake::SOUND_VAPOR, vaporSound);
        vaporSound = 0;
    }
    stopBossCamera(grimwake::boss_cam);
}

xAnimTable* ZNPC_AnimTable_Grimwake() {
    using enum SubBossAnim;
    using enum AnimStateFlag;
    constexpr u32 grabUserFlags = 0x2000000;
    // clang-format off
    constexpr SubBossStateRow states[] = {
        {Idle01, Loop},           {Death01, Hold},        {Fidget01, Once},
        {Fidget02, Once},         {Fidget03, Once},       {Taunt01, Once, 0, false},
        {AttackWindup01, Once},   {AttackLoop01, Loop},   {AttackEnd01, Once},
        {Attack02Windup01, Once}, {Attack02Loop01, Loop}, {Attack02End01, Once},
        {LassoGrab01, Once, grabUserFlags},
    };
    // clang-format on
    constexpr SubBossTranRow followUps[] = {
        {AttackWindup01, AttackLoop01, true},
        {AttackLoop01, AttackEnd01, false},
        {Attack02Windup01, Attack02Loop01, true},
        {Attack02Loop01, Attack02End01, false},
        {Fidget02, Idle01, true},
        {Fidget02, AttackWindup01, false},
        {Fidget02, Fidget01, false},
        {LassoGrab01, Death01, false},
    };
    return buildSubBossAnimTable("zNPCGrimwake", states, followUps);
}

bool zNPCGrimwake::check_player_damage() const {
    // The player has no state in which it cannot attack, and so none that would spare it here;
    // `zEntPlayer_Damage` applies the player's own protection.
    const xSphere& player = globals.player.ent.bound.sphere;
    // The beams count only while they are on, and the hands below only while their trail is.
    // Waves, snot and slime are tested every time, so what is left of an attack can still hurt
    // after the ghost has moved on.
    if (beamsOn && beamsHitPlayer(player)) {
        return true;
    }
    if (wavesHitPlayer(player)) {
        return true;
    }
    if (handTrailOn) {
        for (const xVec3& hand : handLoc) {
            if (xSphereHitsSphere(player.center, player.r, hand, tweak.damage.hand_radius)) {
                return true;
            }
        }
    }
    return snotHitsPlayer(player) || slimeHitsPlayer(player);
}
