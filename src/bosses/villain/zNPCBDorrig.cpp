/*
 * Carries the villain from set-up through its frames, and turns hits, fuses and lost player health
 * into goals, sounds and presenter lines. Reset chooses the mode by whether there is a crony, and
 * most later choices follow from that mode. Process lets the brain set its orders first and then
 * follows, turns and moves by them, so a new order takes effect in the same frame. A hit enters
 * through Damage, which pushes and then has stun switch the goal. The sound ids and the tuning are
 * globals shared between villains, while handles, timers and territories belong to the one
 * villain.
 */
#include "bosses/villain/zNPCBDorrig.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "bosses/base/bossAnimTable.h"
#include "bosses/base/bossFamily.h"
#include "bosses/villain/zNPCGoalBDorrig.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "npc/manager/zNPCMgr.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "platform/kit/renderState.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimTable.h"
#include "render/model/xModel.h"
#include "render/visibility/xUpdateCull.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xTimer.h"
#include "world/objects/zEntDestructObj.h"
#include "world/scene/zScene.h"

namespace {

using namespace dorrig;
using enum BossAnim;
using Say = zNPCNewsFish::say_enum;
using SayFlag = zNPCNewsFish::SayFlag;

// Hashes of the asset names, by SoundEnum. Each Init fills the whole array from the same constant
// table, so a second villain writes the same values again.
u32 soundIDs[MAX_SOUND];

// clang-format off
/// The presenter's lines, by `LineSet`.
constexpr int introLines[] = {23, 24};
constexpr int fuseNearLines[] = {25, 67, 56, 57};
constexpr int fuseHitLines[] = {26, 42, 51};
constexpr int hitBoss1Lines[] = {42, 43, 52, 53, 65, 62};
constexpr int hitBoss2Lines[] = {27, 28, 29};
constexpr int hitBoss3Lines[] = {27, 28, 29, 54, 55, 58};
constexpr int hitBoss4Lines[] = {70};
constexpr int hitPlayerLines[] = {30, 31, 32, 33, 34, 35};

// The rows must keep the order of LineSet, because say uses its value as the index. The buffer in
// say is sized by hitBoss1Lines, six lines, which no other set exceeds; a set of seven would be
// written past its end unless longestLineSet grows too.
constexpr std::span<const int> say_set[static_cast<int>(LineSet::Count)] = {
    introLines, fuseNearLines, fuseHitLines, hitBoss1Lines, hitBoss2Lines, hitBoss3Lines,
    hitBoss4Lines, hitPlayerLines,
};
// clang-format on
constexpr std::size_t longestLineSet = std::size(hitBoss1Lines);

/// The hit boss set by the fuses still whole: the fewer left, the closer the end.
constexpr LineSet hitSetByFusesLeft(int left) {
    // Every count outside 1 to 3 takes the default, so four fuses or more get HitBoss1, and so
    // does none.
    switch (left) {
        case 1:
            return LineSet::HitBoss4;
        case 2:
            return LineSet::HitBoss3;
        case 3:
            return LineSet::HitBoss2;
        default:
            return LineSet::HitBoss1;
    }
}

/// The kinds of harm that neither push nor stun it; any kind past the bubble bowl too.
constexpr NpcDamage harmless[] = {NpcDamage::Unspecified, NpcDamage::Instakill,
                                  NpcDamage::QuietKill, NpcDamage::Beam, NpcDamage::Boulder};

// Kinds are compared by number first, so a kind declared after BubbleBowl does nothing to the
// villain, even though it is absent from the list.
bool hurts(NpcDamage type) {
    if (static_cast<u32>(type) > static_cast<u32>(NpcDamage::BubbleBowl)) {
        return false;
    }
    for (const NpcDamage kind : harmless) {
        if (type == kind) {
            return false;
        }
    }
    return true;
}

constexpr Flags<AnimStateFlag> loop = AnimStateFlag::Loop;
constexpr Flags<AnimStateFlag> once = AnimStateFlag::Once;

constexpr BossStateRow dorrigStates[] = {
    {Idle01, loop},          {Taunt01, once},        {Move, loop},
    {StunBegin, once},       {StunLoop, loop},       {StunEnd, once},
    {AttackBeamBegin, once}, {AttackBeamLoop, loop}, {AttackBeamEnd, once},
    {AttackWallBegin, once}, {AttackWallLoop, loop}, {AttackWallEnd, once},
    {AttackMissle, once},    {AttackBomb, once},
};

// The rows marked true lead from a Begin state into its own Loop. The rest are the ways out to an
// End state and the cuts into StunBegin, which let a hit break off a taunt, a move or an attack. A
// beam may end straight from its Begin state, without having looped.
constexpr BossTranRow dorrigTransitions[] = {
    {StunBegin, StunLoop, true},
    {AttackBeamBegin, AttackBeamLoop, true},
    {AttackWallBegin, AttackWallLoop, true},
    {StunLoop, StunEnd, false},
    {AttackBeamBegin, AttackBeamEnd, false},
    {AttackBeamLoop, AttackBeamEnd, false},
    {AttackWallLoop, AttackWallEnd, false},
    {Taunt01, StunBegin, false},
    {Move, StunBegin, false},
    {AttackBeamBegin, StunBegin, false},
    {AttackBeamLoop, StunBegin, false},
    {AttackBeamEnd, StunBegin, false},
    {AttackWallBegin, StunBegin, false},
    {AttackWallLoop, StunBegin, false},
    {AttackWallEnd, StunBegin, false},
    {AttackMissle, StunBegin, false},
    {AttackBomb, StunBegin, false},
};

// Stun, fall and dizzy share one opening animation. For goals without a row, such as BDorrigEvade,
// the answer is left to pickBossAnim.
constexpr BossGoalAnim goalAnims[] = {
    {GoalId::BDorrigTaunt, Taunt01},        {GoalId::BDorrigMove, Move},
    {GoalId::BDorrigStun, StunBegin},       {GoalId::BDorrigFall, StunBegin},
    {GoalId::BDorrigDizzy, StunBegin},      {GoalId::BDorrigBeam, AttackBeamBegin},
    {GoalId::BDorrigWall, AttackWallBegin}, {GoalId::BDorrigMissle, AttackMissle},
    {GoalId::BDorrigBomb, AttackBomb},
};

/// The reasons for its brain to rest: a cutscene, a dead or an invisible player.
constexpr Flags<Wonder> brainRests = {Wonder::Cutscene, Wonder::PlayerDead,
                                      Wonder::PlayerInvisible};

const char* packageOf(const zNPCBDorrig& boss) {
    return xSTPackageOf(boss.id);
}

}  // namespace

xAnimTable* ZNPC_AnimTable_BossDorrig() {
    return buildBossAnimTable("zNPCBDorrig", dorrigStates, dorrigTransitions);
}

// Life.

void zNPCBDorrig::Init(xEntAsset* entAsset) {
    for (int sound = 0; sound < MAX_SOUND; ++sound) {
        soundIDs[sound] = xStrHash(sound_assets[sound].name);
    }
    zNPCBoss::Init(entAsset);
    // Set after the base Init, so that these values stand whatever it stored there.
    flg_vuln = Vulnerable::AtAll;
    flg_move = NpcMoveFlag::Stationary;
    RestoreColFlags();
    territory_count = 0;
    // Cleared here and not in Reset, which is what keeps the introduction from being repeated
    // after a reset.
    intro_said = false;
    init_beam();
    if (model->anim) {
        model->anim->beforeAnimMatrices = aim_gun;
    }
    // This only reports, and the villain carries on with such a model. With muzzleBone at 22, a
    // model of 21 bones is told of and one of 22 is not.
    if (model->boneCount < muzzleBone) {
        reportProblem(
            "%s: the villain %08X has a model of %d bones, fewer than %u: its gun "
            "neither aims nor fires from its muzzle",
            packageOf(*this), id, model->boneCount, muzzleBone);
    }
}

void zNPCBDorrig::ParseINI() {
    zNPCBoss::ParseINI();
    // The tuning is one global, so where several villains are parsed, the values loaded last hold
    // for all of them.
    tweak.load(parmdata);
}

void zNPCBDorrig::SelfSetup() {
    buildBossBrain(*this, {.first = GoalId::BDorrigIdle,
                           .last = GoalId::BDorrigBomb,
                           .safety = GoalId::BDorrigIdle,
                           .withLimbo = false});
}

void zNPCBDorrig::Setup() {
    zNPCBoss::Setup();
    setup_beam();
    newscaster = findNewscaster();
    // The common set-up has already reset the villain, before the presenter was known.
    applyPresenterRule();
}

void zNPCBDorrig::PostSetup() {
    zNPCBoss::PostSetup();
    // Keeps the villain updated however far off it is, since its territory checks and timers run
    // from Process.
    xUpdateCull_SetCB(globals.updateMgr, this, xUpdateCull_AlwaysTrueCB, nullptr);
}

// In buddy mode the presenter is dropped, which turns every later say into a no-op. Reset does not
// look for it again, so the villain then stays silent through further resets.
void zNPCBDorrig::applyPresenterRule() {
    if (mode == Mode::Buddy) {
        newscaster = nullptr;
    } else if (newscaster) {
        newscaster->TalkOnScreen(1);
    }
}

void zNPCBDorrig::Reset() {
    if (newscaster) {
        newscaster->Reset();
    }
    // Zeroed so that single-instance sounds can start afresh; a handle left from before would make
    // play_sound answer it and start nothing.
    soundHandles = {};
    zNPCBoss::Reset();
    reset_beam();
    intro_checked = track_player = attack_orbit = hunting = aiming = false;
    face_player();
    yaw_speed = 0.0f;
    move.vel = {};
    move.dest = location();
    move_mode = MoveMode::Orbit;
    territory_timer = 0.0f;
    // Zero stands for no reading yet. No health lies below it, so the first frame after a reset
    // cannot pass for a hit on the player.
    last_player_health = 0;
    // Must come before the choice of mode, which rests on crony.
    scan_cronies();
    if (crony) {
        mode = Mode::Buddy;
        stun_duration = tweak.mode_buddy.stun_duration;
    } else {
        mode = Mode::Harass;
        territory = 0;
        stun_duration = tweak.mode_harass.stun_duration;
    }
    applyPresenterRule();
    reset_speed();
    // Its territories come with the scene, so a scene without them is told of once, not at
    // every reset.
    const bool toldHomeless = homeless;
    homeless = mode == Mode::Harass && territory_count == 0;
    if (homeless) {
        if (!toldHomeless) {
            reportProblem(
                "%s: the villain %08X fights alone with no territory that has a move point "
                "and a floor, and stays hidden",
                packageOf(*this), id);
        }
        // Leaves without an orbit or a goal. While homeless is set, Process runs just the base
        // class's part and stun returns at once, so neither reaches for a current territory that
        // does not exist.
        vanish();
        return;
    }
    refresh_orbit();
    follow_player();
    reset_territories();
    if (mode == Mode::Harass) {
        vanish();
        setGoal(GoalId::BDorrigAmbush);
    } else {
        setGoal(GoalId::BDorrigIdle);
    }
}

void zNPCBDorrig::Destroy() {
    // Its bolts' sounds follow the emitter's queue, which goes with it.
    reset_beam();
    zNPCBoss::Destroy();
}

void zNPCBDorrig::Process(xScene* scene, float dt) {
    if (homeless) {
        zNPCBoss::Process(scene, dt);
        return;
    }
    // Reset clears intro_checked but not intro_said, so the two opening lines are asked for in the
    // first frame and not after later resets. Without a presenter say drops them, yet they count
    // as said.
    if (!intro_checked) {
        if (!intro_said) {
            say(LineSet::Intro, {}, true);
            intro_said = true;
        }
        intro_checked = true;
    }
    // Stands outside the check for the brain's rest, so bolts already fired fly on during a
    // cutscene or after the player's death, and goal_zoru goes on counting.
    bolts.update(dt);
    goal_zoru += dt;
    // Comes before the brain's step, so that the step already runs with the ambush goal. The timer
    // is zeroed so that no wait from the old territory carries over.
    if (mode == Mode::Harass && player_left_territory()) {
        territory_timer = 0.0f;
        setGoal(GoalId::BDorrigAmbush);
    }
    if (!SomethingWonderful().hasAny(brainRests)) {
        psy_instinct->Timestep(dt, nullptr);
    }
    if (track_player) {
        // Height is left out because the villain turns about the vertical alone. With track_player
        // off, face_dir keeps its last value and the turn goes on toward that.
        const xVec3 toPlayer = xEntGetPos(&globals.player.ent) - location();
        face_dir = xVec2{toPlayer.x, toPlayer.z}.normal();
    }
    update_follow(dt);
    update_turn(dt);
    update_move(dt);
    if (aiming) {
        update_aim_gun(dt);
    }
    if (mode == Mode::Harass) {
        update_dialog(dt);
    }
    // Asked after the brain's step, so that a bolt fired in this frame counts too.
    if (bolts.visible()) {
        flg_xtrarend.set(ExtraRender::AfterParticles);
    }
    zNPCBoss::Process(scene, dt);
}

bool zNPCBDorrig::SysEvent(xBase* from, xBase* to, Event event, EventParams params,
                           EventWidget widget, bool* handled) {
    return zNPCBoss::SysEvent(from, to, event, params, widget, handled);
}

void zNPCBDorrig::Render() {
    // Calls xNPCBasic directly, passing over any drawing that the nearer base classes add.
    xNPCBasic::Render();
}

void zNPCBDorrig::RenderExtraPostParticles() {
    if (!bolts.visible()) {
        return;
    }
    const RwBlendFunction srcBlend = rwRenderStateGet(rwState::srcBlend);
    const RwBlendFunction destBlend = rwRenderStateGet(rwState::destBlend);
    // Source alpha with a destination factor of one adds light: a channel of 100 under a bolt of
    // 200 at half alpha becomes 200. Both factors are saved and put back, so whatever is drawn
    // next keeps its own blending.
    RwRenderStateSet(rwState::srcBlend, RwBlendFunction::SrcAlpha);
    RwRenderStateSet(rwState::destBlend, RwBlendFunction::One);
    bolts.render();
    RwRenderStateSet(rwState::srcBlend, srcBlend);
    RwRenderStateSet(rwState::destBlend, destBlend);
}

u32 zNPCBDorrig::AnimPick(GoalId goal, GoalSpot, xGoal*) {
    return pickBossAnim(goalAnims, goal);
}

GoalId zNPCBDorrig::activeGoal() const {
    return psy_instinct ? psy_instinct->GIDOfActive() : GoalId::None;
}

void zNPCBDorrig::setGoal(GoalId goal) {
    if (psy_instinct) {
        psy_instinct->GoalSet(goal);
    }
}

// The order of the tests sets the priority. Harass mode looks at nothing else; in buddy mode a
// hunt goes before the robot's attack, and the villain idles during that attack only when it is
// not hunting.
GoalId zNPCBDorrig::next_goal() const {
    if (mode == Mode::Harass) {
        return GoalId::BDorrigEvade;
    }
    if (hunting) {
        return GoalId::BDorrigHunt;
    }
    return crony_attacking() ? GoalId::BDorrigIdle : GoalId::BDorrigAttack;
}

// Harm.

void zNPCBDorrig::Damage(NpcDamage type, xBase*, const xVec3* dir) {
    if (!hurts(type)) {
        return;
    }
    if (dir) {
        impart_velocity(*dir * tweak.hit_vel);
    }
    stun();
}

void zNPCBDorrig::stun() {
    const GoalId goal = activeGoal();
    // Refusing hits during these goals keeps one knock-down from running the territory's timer
    // twice or restarting the stun.
    if (homeless || goal == GoalId::BDorrigStun || goal == GoalId::BDorrigFall ||
        goal == GoalId::BDorrigDizzy) {
        return;
    }
    // The sound follows the pointer it is given, so it gets the lasting matrix position and not
    // the copy that location returns.
    play_sound(SOUND_HIT, anchor());
    if (mode == Mode::Buddy) {
        setGoal(GoalId::BDorrigStun);
        return;
    }
    TerritoryRecord& here = currentTerritory();
    if (here.timer_obj) {
        zEntEvent(this, here.timer_obj, Event::Run);
    }
    setGoal(GoalId::BDorrigFall);
    // Counts over all territories, not just the current one, and skips those without a fuse. With
    // four fuses of which two are destroyed, two are left and HitBoss3 is said.
    int fusesLeft = 0;
    for (int index = 0; index < territory_count; ++index) {
        const zEntDestructObj* fuse = territories[index].fuse;
        if (fuse && !zEntDestructObj_isDestroyed(fuse)) {
            ++fusesLeft;
        }
    }
    say(hitSetByFusesLeft(fusesLeft));
}

// The presenter.

void zNPCBDorrig::say(LineSet set, Flags<SayFlag> flags, bool both) {
    if (!newscaster) {
        return;
    }
    const std::span<const int> lines = say_set[static_cast<int>(set)];
    // Needs a set of at least two lines, so HitBoss4 with its single line must not be asked for
    // this way. The flags argument is ignored here, since the first line interrupts and the second
    // queues behind it.
    if (both) {
        newscaster->say(static_cast<Say>(lines[0]), SayFlag::Interrupt);
        newscaster->say(static_cast<Say>(lines[1]), SayFlag::Queue);
        return;
    }
    Say picked[longestLineSet];
    for (std::size_t index = 0; index < lines.size(); ++index) {
        picked[index] = static_cast<Say>(lines[index]);
    }
    newscaster->say(picked, lines.size(), flags, -1);
}

// Expects a valid current territory, which Process ensures by calling it in harass mode and not
// while homeless. One fuse line at most is said in a call, though a line for a hurt player may
// precede it.
void zNPCBDorrig::update_dialog(float dt) {
    const u32 health = globals.player.health;
    if (health < last_player_health && last_player_health != 0) {
        say(LineSet::HitPlayer);
    }
    last_player_health = health;

    // Looks at the previous territory as well, since its fuse may be broken after the villain has
    // moved on: at territory 3 it checks 2 and 3, at territory 0 just 0. If both have broken, the
    // second is told of in the next call, as its flag is still clear.
    for (int index = std::max(territory - 1, 0); index <= territory; ++index) {
        TerritoryRecord& record = territories[index];
        if (record.fuse && zEntDestructObj_isDestroyed(record.fuse) && !record.fuse_hit_said) {
            say(LineSet::FuseHit);
            record.fuse_hit_said = true;
            return;
        }
    }

    const xVec3& player = xEntGetPos(&globals.player.ent);
    // The hint is for fuses left whole in territories already passed, so at territory 0 the loop
    // does nothing.
    for (int index = 0; index < territory; ++index) {
        TerritoryRecord& record = territories[index];
        if (record.crony_count == 0 || !record.fuse || zEntDestructObj_isDestroyed(record.fuse) ||
            record.fuse_near_said) {
            continue;
        }
        if ((player - xEntGetPos(record.fuse)).length() > tweak.help.fuse_dist) {
            // Stepping out of range starts the wait over, so the stay must be unbroken. With a
            // fuse_delay of 1 and frames of 0.25, the line comes in the fourth frame near the
            // fuse.
            record.near_zoru = 0.0f;
            continue;
        }
        record.near_zoru += dt;
        if (record.near_zoru >= tweak.help.fuse_delay) {
            say(LineSet::FuseNear);
            record.fuse_near_said = true;
            return;
        }
    }
}

// Showing itself.

void zNPCBDorrig::vanish() {
    hiding.vanish(*this);
}

void zNPCBDorrig::reappear() {
    hiding.reappear(*this);
}

// The frame takes precedence over the model's root matrix; set_location writes both so that they
// agree.
xVec3 zNPCBDorrig::location() const {
    return frame ? frame->mat.pos : model->mat[0].pos;
}

const xVec3* zNPCBDorrig::anchor() const {
    return frame ? &frame->mat.pos : &model->mat[0].pos;
}

void zNPCBDorrig::set_location(const xVec3& place) {
    if (frame) {
        frame->mat.pos = place;
    }
    model->mat[0].pos = place;
}

// A null emitter is let pass, so charge_emitter can be handed over without a check.
void zNPCBDorrig::enable_emitter(xParEmitter* emitter) {
    if (emitter) {
        emitter->flags.set(ParEmitterFlag::On);
    }
}

void zNPCBDorrig::disable_emitter(xParEmitter* emitter) {
    if (emitter) {
        emitter->flags.clear(ParEmitterFlag::On);
    }
}

// The robot beside it.

bool zNPCBDorrig::crony_attacking() const {
    // The cast is unchecked, so crony, though declared as zNPCCommon, must be a zNPCBoss. Without
    // a crony the answer is false, which lets next_goal choose the attack.
    return crony && static_cast<zNPCBoss*>(crony)->AttackZoruLeft() > 0.0f;
}

void zNPCBDorrig::take_control() {
    if (crony) {
        static_cast<zNPCBoss*>(crony)->HoldUpDude();
    }
}

void zNPCBDorrig::give_control() {
    if (crony) {
        static_cast<zNPCBoss*>(crony)->ThanksImDone();
    }
}

// Switches the goal at once, and leaves hunting set so that next_goal keeps answering the hunt in
// buddy mode. A hunt under way is not restarted.
void zNPCBDorrig::sickum() {
    if (activeGoal() == GoalId::BDorrigHunt) {
        return;
    }
    hunting = true;
    setGoal(GoalId::BDorrigHunt);
}

void zNPCBDorrig::here_boy() {
    // The running goal is not cut short; the change shows when next_goal is next asked.
    hunting = false;
}

// Sounds.

u32 zNPCBDorrig::play_sound(SoundEnum sound, const xVec3* position) {
    const SoundAsset& row = sound_assets[sound];
    // The handle counts as playing until kill_sound or Reset zeroes it, so until then such a sound
    // is not started again.
    if (row.flags.has(SoundAssetFlag::SingleInstance) && soundHandles[sound] != 0) {
        return soundHandles[sound];
    }
    const u32 handle = playBossSound(soundIDs[sound], tweak.sound[sound],
                                     row.flags.has(SoundAssetFlag::Fade), position);
    // For sounds that may overlap this keeps just the latest handle, so a caller that wants to
    // stop an earlier one must keep the returned value.
    soundHandles[sound] = handle;
    return handle;
}

void zNPCBDorrig::kill_sound(SoundEnum sound, u32 handle) {
    stopBossSound(handle, tweak.sound[sound], sound_assets[sound].flags.has(SoundAssetFlag::Fade));
    // Stopping an older instance must not forget a newer one: after handles 5 and 6 of the same
    // sound, killing 5 leaves 6 on record.
    if (soundHandles[sound] == handle) {
        soundHandles[sound] = 0;
    }
}
