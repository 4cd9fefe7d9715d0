/*
 * Runs the final robot: its setup and reset, its step each frame, its choice of animation and the
 * platforms that spin around it. `Init` finds the chain of models, and if that is too short the
 * robot is marked `inert`, which most of the stages below check before touching `models`.
 * `Process` counts the nodes still intact, steps the brain, then moves and turns the robot and its
 * camera; `NewZoru` afterwards places the nodes, hands, bounds and platforms that go with the
 * body. A lost node is what drives the fight on: `check_life` updates the round and `ouchie`
 * switches the brain to the hit goal. The camera, the sound ids and `tweak` are shared by the
 * whole program.
 */
#include "bosses/finalRobot/zNPCB_QZ2.h"

#include <cassert>
#include <cmath>
#include <iterator>
#include <span>
#include <string>
#include <utility>

#include "bosses/base/bossAnimTable.h"
#include "bosses/base/bossCamera.h"
#include "bosses/base/bossFamily.h"
#include "bosses/base/bossTurn.h"
#include "bosses/finalRobot/zNPCGoalBossQZ2.h"
#include "collision/grid/zGrid.h"
#include "collision/response/xEntCollis.h"
#include "collision/shapes/xBound.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCAnimTables.h"
#include "npc/manager/zNPCMgr.h"
#include "npc/townsfolk/zNPCNewsFish.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "render/anim/xAnimTable.h"
#include "render/camera/zCamera.h"
#include "render/model/xModel.h"
#include "sound/xSnd.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntDestructObj.h"
#include "world/scene/zScene.h"

namespace {

using namespace qz2;
using enum BossAnim;
using Say = zNPCNewsFish::say_enum;

/// Large enough that culling never leaves out a part of the giant.
constexpr float partSphereRadius = 100.0f;
/// The first of the shadow values of its configuration.
constexpr float shadowValue = 30.0f;
/// The boss's own bound is switched off: a sphere of no size, out of every grid's reach.
constexpr float noBoundHeight = 1.0e38f;

// The bits set by `blendSetBits` all lie within these, so after both steps this part of the flags
// is exactly 0x6508 whatever it was before, and the other bits are kept. Raw flags of 0x1234
// become 0x0030 and then 0x6538.
constexpr u32 blendClearedBits = 0xFF0C;
constexpr u32 blendSetBits = 0x6508;

// clang-format off
/// The presenter's lines, by `Line`.
constexpr int introLines[] = {69};
constexpr int hitPlayerLines[] = {30, 31, 32, 33, 34, 35};
constexpr int hitBoss1Lines[] = {42, 43, 52, 53};
constexpr int hitBoss2Lines[] = {43, 53, 65};
constexpr int hitBoss3Lines[] = {51};
constexpr int hitFailLines[] = {60};
constexpr int hitLastLines[] = {70};
constexpr int spunLines[] = {68, 47};
// The longest of the sets. `say` sizes its buffer by this one, so a set that grows beyond it needs
// that buffer changed as well.
constexpr int vulnerableLines[] = {54, 55, 56, 57, 58, 66, 67};
constexpr int stunLines[] = {61, 62, 63, 64};
constexpr int returnLines[] = {48};
constexpr int tacticsLines[] = {59};
constexpr int fallLines[] = {50};

// Indexed by the value of `Line`, so the order here must follow that enum. An entry left out would
// be an empty span, not a compile error.
constexpr std::span<const int> say_set[static_cast<int>(Line::Count)] = {
    introLines, hitPlayerLines, hitBoss1Lines, hitBoss2Lines, hitBoss3Lines, hitFailLines,
    hitLastLines, spunLines, vulnerableLines, stunLines, returnLines, tacticsLines, fallLines,
};
// clang-format on

/// The boss camera: 6 behind the player and 3 up, looking 2 above him.
constexpr xBinaryCamera::Config bossCameraConfig =
    bossCameraConfigOf({.rest = {6, 3, 2}, .turnLimit = 50, .margin = -pi});
constexpr float cameraTargetWeight = 5.0f;

xBinaryCamera boss_cam;
// Hashes of the asset names, indexed by `SoundEnum`. `Init` fills them once so that `play_sound`
// need not hash a name at each play.
u32 soundIDs[MAX_SOUND];

constexpr Flags<AnimStateFlag> loop = AnimStateFlag::Loop;
constexpr Flags<AnimStateFlag> once = AnimStateFlag::Once;

constexpr BossStateRow qz2States[] = {
    {Idle01, loop},
    {Idle02, {}},
    {Taunt01, {}},
    {SmackLeft01, once},
    {SmackRight01, once},
    {ChopLeftBegin, once},
    {ChopLeftLoop, {}},
    {ChopLeftEnd, once},
    {ChopRightBegin, once},
    {ChopRightLoop, {}},
    {ChopRightEnd, once},
    {SwipeLeftBegin, once},
    {SwipeLeftLoop, loop},
    {SwipeLeftEnd, once},
    {SwipeRightBegin, once},
    {SwipeRightLoop, loop},
    {SwipeRightEnd, once},
    {Dizzy01, loop},
    {Hit01, {}},
    {Hit02, {}},
    {ReturnIdle01, once},
    {KarateStart, once},
    {KarateLoop, loop},
    {KarateEnd, once},
};

// The rows link the parts of an attack, as in SwipeLeftBegin to SwipeLeftLoop to SwipeLeftEnd. The
// four marked false, which leave a chop or swipe loop, are also pairs in the exit list of
// `AnimPick`, so the two lists must be kept in step.
constexpr BossTranRow qz2Transitions[] = {
    {SmackLeft01, Dizzy01, true},
    {SmackRight01, Dizzy01, true},
    {ReturnIdle01, Idle01, true},
    {KarateStart, KarateLoop, true},
    {KarateEnd, Idle01, true},
    {ChopLeftBegin, ChopLeftLoop, true},
    {ChopLeftLoop, ChopLeftEnd, false},
    {ChopRightBegin, ChopRightLoop, true},
    {ChopRightLoop, ChopRightEnd, false},
    {SwipeLeftBegin, SwipeLeftLoop, true},
    {SwipeLeftLoop, SwipeLeftEnd, false},
    {SwipeRightBegin, SwipeRightLoop, true},
    {SwipeRightLoop, SwipeRightEnd, false},
    {Hit01, Idle01, true},
    {Hit02, Dizzy01, true},
};

const char* packageOf(const zNPCB_QZ2& boss) {
    return xSTPackageOf(boss.id);
}

}  // namespace

xAnimTable* ZNPC_AnimTable_BossQZ2() {
    return buildBossAnimTable("zNPCB_QZ2_Karate", qz2States, qz2Transitions);
}

// Life.

bool zNPCB_QZ2::findChain() {
    // Walks the linked models and stops at `modelCount`, so a longer chain is accepted and its
    // extra parts are ignored.
    int count = 0;
    for (xModelInstance* part = model; part && count < modelCount; part = part->next) {
        models[count++] = part;
    }
    if (count < modelCount) {
        reportProblem(
            "%s: the final robot %08X has %d models in its chain, not %d, and stands "
            "still",
            packageOf(*this), id, count, modelCount);
        // Drops the pointers already gathered, so that a short chain leaves no half-filled array
        // behind. The false result becomes `inert` in `Init`.
        models = {};
        return false;
    }
    for (xModelInstance* part : models) {
        part->data->boundingSphere.radius = partSphereRadius;
    }
    return true;
}

void zNPCB_QZ2::Init(xEntAsset* entAsset) {
    _singleton = this;
    boss_cam.init();
    boss_cam.config = bossCameraConfig;
    for (int sound = 0; sound < MAX_SOUND; ++sound) {
        soundIDs[sound] = xStrHash(sound_assets[sound].name);
    }
    zNPCBoss::Init(entAsset);
    // The common init found or made the model's configuration.
    assert(cfg_npc);
    cfg_npc->DistShadowCast = shadowValue;
    // Starting values for the time before the first `Reset`, which sets most of them again.
    track_player = vulnerable = false;
    bubble = {};
    nodes_on_cinematic = camera_targets_set = intro_said = false;
    // Decided before the hands and bounds are set up, since both depend on a complete chain.
    inert = !findChain();
    if (!inert) {
        // Drawn blended, so that it fades with the nodes on it.
        xModelInstance* body = models[static_cast<int>(Model::Body)];
        body->pipeFlags =
            PipeFlags::fromRaw((body->pipeFlags.raw() & ~blendClearedBits) | blendSetBits);
    }
    if (!inert) {
        init_hands();
        init_bounds();
        reset_bounds();
    }
    init_slugs();
    pushedBy = {};
    switchBoundOff();
}

void zNPCB_QZ2::BUpdate(const xVec3&) {
    // The common update would place a sphere of the configured size at its feet every frame.
    switchBoundOff();
    // The bound is set first, then refreshed, then entered in the grid, so that the grid files the
    // robot under the switched-off bound and not an earlier one.
    xBoundUpdate(bound);
    zGridUpdateEnt(this);
}

void zNPCB_QZ2::switchBoundOff() {
    // Its own bound meets nothing: the hands and body bounds stand in for it.
    bound.kind = XBOUND_SPHERE;
    bound.sphere.r = 0.0f;
    bound.sphere.center = {0, noBoundHeight, 0};
}

void zNPCB_QZ2::ParseINI() {
    zNPCBoss::ParseINI();
    // Comes after the base has parsed, as it reads `parmdata`. The checks that follow need the
    // loaded values; they report and change nothing.
    tweak.load(parmdata);
    // Both are allowed by their ranges; the moves then stand still rather than divide by zero.
    if (tweak.hunt.height == 0.0f) {
        reportProblem("%s: the final robot %08X has \"hunt.height\" 0, and does not rise to hunt",
                      packageOf(*this), id);
    }
    // With the defaults 1 and 0.2 the limit is 0.3, and nothing is reported. An acceleration time
    // of 0.7 would put the limit at 1.05, above the aim time of 1. Equality is reported too.
    if (tweak.karate.aim_zoru <= 1.5f * tweak.karate.aim_accel_zoru) {
        reportProblem(
            "%s: the final robot %08X has \"karate.aim_zoru\" %g, not above 1.5 times "
            "\"karate.aim_accel_zoru\" %g, and holds its slugs out at once",
            packageOf(*this), id, tweak.karate.aim_zoru, tweak.karate.aim_accel_zoru);
    }
}

void zNPCB_QZ2::SelfSetup() {
    buildBossBrain(*this, {.first = GoalId::BossQZ2Intro,
                           .last = GoalId::BossQZ2Death,
                           .safety = GoalId::BossQZ2Idle});
}

void zNPCB_QZ2::Setup() {
    create_glow_light();
    init_nodes();
    zNPCBoss::Setup();
    for (int index = 0; index < platformCount; ++index) {
        PlatformRecord& platform = platforms[index];
        platform = {};
        // Builds a two-digit number: index 0 gives "101", which loses its first character and
        // becomes "01", and index 9 gives "10". This holds up to index 98; the next would give
        // "00".
        const std::string name = flipperStem + std::to_string(100 + index + 1).substr(1);
        xEnt* ent = entityCast(zSceneFindObject(xStrHash(name.c_str())));
        // A platform that is missing or has no model keeps its cleared record. Its null `ent` is
        // what `Reset` and `update_platforms` test before using it.
        if (!ent || !ent->model) {
            continue;
        }
        platform.ent = ent;
        // The rotation at rest, from which `update_platforms` builds each turned pose.
        platform.rest = static_cast<const xMat3x3&>(ent->model->mat[0]);
        // A box keeps no radius of its own: take the sphere that holds it.
        xSphere enclosing{};
        xBoundGetSphere(enclosing, ent->bound);
        platform.radius = enclosing.r;
    }
    if (!inert) {
        setDamage(*models[static_cast<int>(Model::Nodes)], SurfaceDamage::None);
        setDamage(*models[static_cast<int>(Model::Body)], SurfaceDamage::Graze);
    }
    // Takes the first match in the list, and stays null if there is none.
    crony = nullptr;
    for (zNPCCommon* npc : zNPCMgr_GetNPCList()) {
        if (npc->SelfType() == NpcType::BossDorrig) {
            crony = npc;
            break;
        }
    }
    // May be null in a scene without a presenter, so each use is guarded, in `say` for all the
    // lines.
    newscaster = findNewscaster();
    if (newscaster) {
        newscaster->TalkOnScreen(1);
    }
}

void zNPCB_QZ2::Reset() {
    if (newscaster) {
        newscaster->Reset();
    }
    soundHandles = {};
    zNPCBoss::Reset();
    track_player = vulnerable = false;
    bubble = {};
    nodes_on_cinematic = camera_targets_set = false;
    // The nodes must be whole again before `check_life` below counts them.
    for (NodeRecord& node : nodes) {
        if (node.ent) {
            zEntDestructObj_Reset(node.ent);
            xEntShow(node.ent);
        }
    }
    for (PlatformRecord& platform : platforms) {
        if (platform.ent) {
            zEntEvent(platform.ent, Event::Reset);
        }
    }
    // With the old count at 0, the `check_life` below cannot see a loss. If it still held 5 while
    // 3 nodes were found, the reset itself would send the robot into its hit goal and raise two
    // damage events.
    rounds.nodes_left = 0;
    rounds.round = 0;
    rounds.needs_help = false;
    check_life();
    choose_hand();
    // Copies the turn limits from `tweak`, undoing any change made to them during the fight.
    reset_speed();
    show_nodes();
    turn.yaw_speed = 0.0f;
    pulse_phase = 0.0f;
    track_player = true;
    move_mode = MoveMode::Still;
    player_hurt_zoru = 0.0f;
    // Zero means no earlier reading, so the first step after a reset never counts as a hit on the
    // player.
    last_player_health = 0;
    reset_stage();
    set_vulnerable(true);
    // An inert robot stops here, before tracking is taken from the normal camera, as its `Process`
    // never starts the boss camera.
    if (inert) {
        psy_instinct->GoalSet(GoalId::Limbo);
        return;
    }
    // The camera is taken at the first step: a reset from the scene's setup comes before the
    // player has a place to follow.
    zCameraDisableTracking(CameraOwner::Boss);
    psy_instinct->GoalSet(GoalId::BossQZ2Intro);
}

void zNPCB_QZ2::Destroy() {
    // Another robot may have been initialised since and taken the pointer over; in that case it is
    // left alone.
    if (_singleton == this) {
        _singleton = nullptr;
    }
    destroy_glow_light();
    zNPCBoss::Destroy();
}

void zNPCB_QZ2::Process(xScene* scene, float dt) {
    if (inert) {
        psy_instinct->Timestep(dt, nullptr);  // In limbo, which does nothing.
        zNPCBoss::Process(scene, dt);
        return;
    }
    // Runs once after each `Reset`, which clears the flag.
    if (!camera_targets_set) {
        boss_cam.start(&globals.camera);
        boss_cam.set_targets(&xEntGetPos(&globals.player.ent), &model->mat[0].pos,
                             cameraTargetWeight);
        camera_targets_set = true;
    }
    // Comes before the brain's step, so that a node destroyed since the last frame has already set
    // the hit goal when the brain runs.
    check_life();
    player_hurt_zoru -= dt;
    const u32 health = globals.player.health;
    // Damage is seen as a drop between two frames: 3 then 2 starts the timer at
    // `player_damage_zoru`, 1 second by default. The countdown above runs first, so a new hit gets
    // its full time. Gaining health does nothing.
    if (health < last_player_health && last_player_health != 0) {
        player_hurt_zoru = tweak.player_damage_zoru;
        say(Line::HitPlayer);
    }
    last_player_health = health;
    // The goals and their clock stand still in a cutscene or while the player is dead or
    // invisible. The steps after this block still run, so a move or turn already begun goes on.
    if (!SomethingWonderful().hasAny(
            {Wonder::Cutscene, Wonder::PlayerDead, Wonder::PlayerInvisible})) {
        goal_zoru += dt;
        psy_instinct->Timestep(dt, nullptr);
    }
    update_nodes(dt);
    update_slugs(dt);
    update_move(dt);
    update_turn(dt);
    updateBossCamera(boss_cam, dt);
    check_hit_fail();
    zNPCBoss::Process(scene, dt);
}

void zNPCB_QZ2::NewZoru(xScene* scene, float dt) {
    if (!inert) {
        // While this flag is set the nodes are not placed from here, which leaves their positions
        // to whoever set it.
        if (!nodes_on_cinematic) {
            move_nodes();
        }
        for (int which = 0; which < handCount; ++which) {
            move_hand(which, dt);
        }
        update_bounds();
        update_platforms(dt);
        update_slugs(dt);
        models[static_cast<int>(Model::Hand0)]->flags.clear(ModelFlag::Hidden);
        models[static_cast<int>(Model::Hand1)]->flags.clear(ModelFlag::Hidden);
        // Kept for later use: `AnimPick` passes the addresses of these positions to the hit
        // sounds, which therefore start from where the bones were at the latest `NewZoru`.
        head_pos = xModelGetBoneLocation(model, headBone);
        hand_pos[0] = xModelGetBoneLocation(model, handBones[0]);
        hand_pos[1] = xModelGetBoneLocation(model, handBones[1]);
    }
    zNPCBoss::NewZoru(scene, dt);
}

// Returns the hash of the state to play for a goal. For the hit goal it also plays the sound, so a
// call is not a mere query. Goals not listed get Idle01.
u32 zNPCB_QZ2::AnimPick(GoalId goal, GoalSpot, xGoal*) {
    // What an attack's state leads back to when the robot idles.
    constexpr std::pair<BossAnim, BossAnim> idleExits[] = {
        {Dizzy01, ReturnIdle01},        {KarateLoop, KarateEnd},
        {ChopLeftLoop, ChopLeftEnd},    {ChopRightLoop, ChopRightEnd},
        {SwipeLeftBegin, SwipeLeftEnd}, {SwipeRightBegin, SwipeRightEnd},
        {SwipeLeftLoop, SwipeLeftEnd},  {SwipeRightLoop, SwipeRightEnd},
    };
    const auto idleAnim = [&] {
        const u32 current = AnimCurStateID();
        // An attack is left through its closing state instead of being cut off: idling during
        // KarateLoop gives KarateEnd, which the transition table leads on to Idle01. A swipe
        // caught in its opening also goes to its end state. States not in the list go straight to
        // Idle01.
        for (const auto& [from, to] : idleExits) {
            if (current == bossAnimHash(from)) {
                return to;
            }
        }
        return Idle01;
    };
    BossAnim anim = Idle01;
    switch (goal) {
        case GoalId::BossQZ2Idle:
            anim = idleAnim();
            break;
        case GoalId::BossQZ2Taunt:
            anim = Taunt01;
            break;
        case GoalId::BossQZ2Dizzy:
            anim = Dizzy01;
            break;
        case GoalId::BossQZ2Hit:
            // The reaction depends on the round. Without `needs_help` the robot plays Hit01, which
            // leads back to Idle01. With it, a swiping robot smacks itself with the hand in use, 0
            // for left and 1 for right, and otherwise plays Hit02; those three lead on to Dizzy01.
            if (!rounds.needs_help) {
                anim = Hit01;
                play_sound(SOUND_HIT_FLAIL, &head_pos);
            } else if (AnimCurStateID() == bossAnimHash(SwipeLeftLoop)) {
                anim = SmackLeft01;
                play_sound(SOUND_HIT_SLAP, &hand_pos[0]);
            } else if (AnimCurStateID() == bossAnimHash(SwipeRightLoop)) {
                anim = SmackRight01;
                play_sound(SOUND_HIT_SLAP, &hand_pos[1]);
            } else {
                anim = Hit02;
                play_sound(SOUND_HIT_FLAIL, &head_pos);
            }
            break;
        case GoalId::BossQZ2Hunt:
            anim = rounds.needs_help ? Dizzy01 : idleAnim();
            break;
        default:
            break;
    }
    return bossAnimHash(anim);
}

// Rounds.

void zNPCB_QZ2::check_life() {
    // The count from the previous call, against which losses are measured. A node without an
    // entity is never counted as intact.
    const s32 before = rounds.nodes_left;
    s32 intact = 0;
    for (const NodeRecord& node : nodes) {
        if (node.ent && !zEntDestructObj_isDestroyed(node.ent)) {
            ++intact;
        }
    }
    rounds.nodes_left = intact;
    // Updated before `ouchie`, so that whatever the hit goal sets off, such as the choice in
    // `AnimPick`, sees the new round's `needs_help`.
    rounds.update_round();
    if (intact >= before) {
        return;
    }
    ouchie();
    // One event for each node lost, though the robot reacts once: going from 5 to 3 raises two
    // events. Death is reached only on a drop to 0, so later frames with no nodes do not raise it
    // again.
    for (s32 lost = intact; lost < before; ++lost) {
        zEntEvent(this, Event::NPCHPDecremented);
    }
    if (intact == 0) {
        zEntEvent(this, Event::Death);
    }
}

// A robot already in its hit goal is not sent into it again. The events in `check_life` are raised
// regardless.
void zNPCB_QZ2::ouchie() {
    if (inert || psy_instinct->GIDOfActive() == GoalId::BossQZ2Hit) {
        return;
    }
    set_vulnerable(false);
    psy_instinct->GoalSet(GoalId::BossQZ2Hit);
}

// The round state makes the choice; this method only supplies the two facts about the player that
// it needs.
GoalId zNPCB_QZ2::next_goal() {
    return rounds.next_goal(
        {.playerOnGround = player_on_ground(), .playerDamaged = player_damaged()});
}

void zNPCB_QZ2::say(Line line) {
    if (!newscaster) {
        return;
    }
    const std::span<const int> lines = say_set[static_cast<int>(line)];
    // The sets are plain integers while the presenter takes its own enum, hence the copy. The
    // whole set is handed over with its length.
    Say picked[std::size(vulnerableLines)];
    for (std::size_t index = 0; index < lines.size(); ++index) {
        picked[index] = static_cast<Say>(lines[index]);
    }
    newscaster->say(picked, lines.size(), {}, -1);
}

// True for a living player inside a cylinder around the robot's home, not around its present
// place. By default it is 31 in radius and ends at height 6; both limits are exclusive, so a
// player at height 6 is off the ground. There is no lower limit.
bool zNPCB_QZ2::player_on_ground() const {
    const xVec3& player = xEntGetPos(&globals.player.ent);
    const xVec3 home = get_home();
    const xVec2 across = {player.x - home.x, player.z - home.z};
    return globals.player.health != 0 && player.y < tweak.ground_y + tweak.ground_zone_height &&
           across.length() < tweak.ground_radius;
}

void zNPCB_QZ2::choose_hand() {
    // Takes bit 13 of the random number, giving 0 or 1, which serves as the index of a hand.
    hand = (xrand() >> 13) & 1;
}

// Zero tells the caller that the attack is over, which is the case as soon as the robot needs
// help; `ThanksImDone` ends that state.
float zNPCB_QZ2::AttackZoruLeft() {
    return rounds.needs_help ? 0.0f : noAttackEnd;
}

void zNPCB_QZ2::ThanksImDone() {
    rounds.needs_help = false;
}

// Where it stands.

xVec3 zNPCB_QZ2::location() const {
    return model->mat[0].pos;
}

xVec3 zNPCB_QZ2::facing() const {
    return model->mat[0].at;
}

// The place given by the asset, which stays the same when `set_location` moves the robot.
xVec3 zNPCB_QZ2::get_home() const {
    return asset->pos.get();
}

xVec3 zNPCB_QZ2::start_location() const {
    return asset->pos.get();
}

// Frame and model each hold a position, and both are written so that `location`, which reads the
// model, agrees with the frame. Without a frame the model alone is moved.
void zNPCB_QZ2::set_location(const xVec3& place) {
    if (frame) {
        frame->mat.pos = place;
    }
    model->mat[0].pos = place;
}

void zNPCB_QZ2::reset_speed() {
    turn.accel = tweak.turn_accel;
    turn.max_speed = tweak.turn_max_vel;
}

bool zNPCB_QZ2::turning() const {
    return bossTurning(turn.target, turn.yaw_speed, turn.accel, facing());
}

void zNPCB_QZ2::update_turn(float dt) {
    // Only the horizontal direction counts, so the robot does not tilt towards a player above or
    // below. With tracking off, the last target stays and the turn towards it is finished.
    if (track_player) {
        const xVec3 toPlayer = xEntGetPos(&globals.player.ent) - location();
        turn.target = xVec2{toPlayer.x, toPlayer.z}.normal();
    }
    if (!turning()) {
        return;
    }
    xMat4x3& mat = frame ? frame->mat : model->mat[0];
    // The turn starts from the model's facing, which is what is drawn.
    static_cast<xMat3x3&>(mat) = static_cast<const xMat3x3&>(model->mat[0]);
    bossTurnStep(mat, turn.target, turn.yaw_speed, turn.accel, turn.max_speed, dt);
    // Copies back the rotation alone, leaving the model's position as it was. Without a frame,
    // `mat` already is the model's matrix and there is nothing to copy.
    if (frame) {
        static_cast<xMat3x3&>(model->mat[0]) = static_cast<const xMat3x3&>(mat);
    }
}

void zNPCB_QZ2::update_move(float dt) {
    if (move_mode != MoveMode::Vertical) {
        return;
    }
    ymove.elapsed += dt;
    bool done = false;
    // Starts from the present place and replaces the height alone, so x and z are kept.
    xVec3 place = location();
    place.y = ymoveHeight(ymove, done);
    set_location(place);
    // Tested after the place is set, so that the final height is applied before the move ends.
    if (done) {
        move_mode = MoveMode::Still;
    }
}

// Sounds.

u32 zNPCB_QZ2::play_sound(SoundEnum sound, const xVec3* position, float factor) {
    const u32 handle = playBossSound(soundIDs[sound], tweak.sound[sound], sound_assets[sound].fade,
                                     position, factor);
    // One handle is kept for each sound, that of its latest play, and this is the one `kill_sound`
    // stops.
    soundHandles[sound] = handle;
    return handle;
}

void zNPCB_QZ2::kill_sound(SoundEnum sound) {
    // Takes the handle and leaves 0 in its place, so that a second call does not pass on a handle
    // already used.
    const u32 handle = std::exchange(soundHandles[sound], 0u);
    stopBossSound(handle, tweak.sound[sound], sound_assets[sound].fade);
}

// Platforms.

qz2::PlatformRecord* zNPCB_QZ2::player_platform() {
    // Null results cover a player with no collision record, no floor contact, a floor that is no
    // platform, and a platform that is not one of the robot's.
    const xEntCollis* collis = globals.player.ent.collis;
    if (!collis) {
        return nullptr;
    }
    const xCollis& floor = collis->contacts[SideFloor];
    if (!floor.hit() || !floor.object || floor.object->baseType != BaseType::Platform) {
        return nullptr;
    }
    for (PlatformRecord& platform : platforms) {
        if (platform.ent == floor.object) {
            return &platform;
        }
    }
    return nullptr;
}

int zNPCB_QZ2::platform_index(const PlatformRecord& platform) const {
    // Works by the distance from the start of the array, so the argument must be a reference into
    // `platforms`, not a copy of a record.
    return static_cast<int>(&platform - platforms.data());
}

void zNPCB_QZ2::spin_platform(PlatformRecord& platform, const xVec3& axis, float accel,
                              float max_speed) {
    startSpin(platform, axis, accel, max_speed);
    // The presenter remarks on a spin only when the player is standing on that platform.
    if (&platform == player_platform()) {
        say(Line::Spun);
    }
}

void zNPCB_QZ2::update_platforms(float dt) {
    constexpr CollisionMask playerBit = CollisionClass::Player;
    for (PlatformRecord& platform : platforms) {
        if (!platform.ent) {
            continue;
        }
        bool fallsThrough = false;
        const SpinStep step =
            stepSpin(platform, dt, tweak.spin.decel, tweak.spin.collide_vel, fallsThrough);
        // A resting platform is skipped, so its collision masks and matrix stay as they were last
        // set.
        if (step == SpinStep::Resting) {
            continue;
        }
        xEnt& ent = *platform.ent;
        // Both masks change together, so the player is neither gathered nor pushed by a platform
        // he should fall through. The other branch gives the collision back once `stepSpin` no
        // longer reports this.
        if (fallsThrough) {
            ent.gatheredBy.clear(playerBit);
            ent.pushedBy.clear(playerBit);
        } else {
            ent.gatheredBy.set(playerBit);
            ent.pushedBy.set(playerBit);
        }
        if (step == SpinStep::Turned) {
            xMat3x3 spin;
            // The angle is counted in turns: 0.25 becomes pi/2, a quarter turn.
            xMat3x3Rot(spin, platform.axis, twoPi * platform.angle);
            xMat4x3& mat = ent.model->mat[0];
            // Built from the rest rotation each time and not from the current matrix, so rounding
            // errors do not pile up over a long spin. The platform's position is not touched.
            xMat3x3Mul(mat, platform.rest, spin);
        }
    }
}
