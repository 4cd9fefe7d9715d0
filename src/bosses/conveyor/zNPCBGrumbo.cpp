/*
 * Sets up the conveyor boss, runs its rounds and picks its goals and animations. Init places the
 * hit spheres on the bones, Setup finds the scene's objects and notes what is missing, SelfSetup
 * registers the goals, and Reset starts the current round afresh. A round's row in roundRows is
 * copied into the boss by gotoRound, and nextGoal then walks that sequence until a flag overrides
 * it. A pending round change holds the boss in idle until the pause callback dresses the arena for
 * the new round. The free functions at the end reach the boss through sGrum_Ptr, which Init sets.
 */
#include "bosses/conveyor/zNPCBGrumbo.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "bosses/base/bossAnimTable.h"
#include "bosses/base/bossCamera.h"
#include "bosses/base/bossSceneNames.h"
#include "bosses/conveyor/grumboSceneNames.h"
#include "bosses/conveyor/zNPCGoalBossGrum.h"
#include "collision/grid/zGrid.h"
#include "collision/movers/zPlatform.h"
#include "collision/shapes/xQuickCull.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/system/xDebug.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCAnimTables.h"
#include "npc/townsfolk/zNPCNewsLines.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "player/zEntPlayer.h"
#include "player/zEntPlayerSound.h"
#include "render/anim/xAnimTable.h"
#include "render/camera/zCamera.h"
#include "render/model/xModel.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntPickup.h"
#include "world/objects/zEntSimpleObj.h"
#include "world/scene/zScene.h"

// Set by Init and dropped by zNPCBGrumbo_AddBoundEntsToGrid when no boss has been initialised
// since its last call, so that a later scene does not use a stale pointer.
zNPCBGrumbo* sGrum_Ptr = nullptr;
// Raised by Init and lowered once the hit spheres have been offered to the grids, so that one Init
// leads to one adding.
bool sOthersHaventBeenAdded = false;
bool sUseBossCam = false;
// Index into sNFComment, chosen by the debug tweak, which keeps it from 0 to grumCommentCount - 1.
s32 sCurrNFSound = 0;

namespace {

/// The bit of the random draw that picks the line for a later hit.
constexpr u32 damageLineChoiceBit = 0x80;

// findArena and reportMissingRequired index the names up to grumRoundCount, so a shorter list
// would be read past its end.
static_assert(std::size(bossRoundManagerNames) == grumRoundCount);

using enum BossAnim;

/// The presenter's lines in this fight, each the sound that he speaks, in the order in which the
/// tuning action numbers them.
struct Comment {
    const char* name;
    // Stays 0 until hashComments runs in Init. The assertion in say compares these hashes, so no
    // line can pass it earlier.
    u32 hash = 0;
};

// A list shorter than grumCommentCount would still compile and leave null names for hashComments
// to hash; a longer one would not compile.
Comment sNFComment[grumCommentCount] = {
    {newsLine::fab1036},  {newsLine::fab1042},  {newsLine::fab1046},  {newsLine::fab1047},
    {newsLine::fab1049},  {newsLine::fab1050},  {newsLine::fab1034},  {newsLine::fab1035},
    {newsLine::fab1040},  {newsLine::fab1053},  {newsLine::fab1055},  {newsLine::fab1056},
    {newsLine::fab1033},  {newsLine::fab1037},  {newsLine::fab1052},  {newsLine::fab1039A},
    {newsLine::fab1039B}, {newsLine::fab1039C}, {newsLine::fab1041A}, {newsLine::fab1041B},
    {newsLine::fab1038},  {newsLine::fab1051},  {newsLine::fab1054},  {newsLine::fab1006},
    {newsLine::fab1007},  {newsLine::fab1008},  {newsLine::fab1009},  {newsLine::fab1012},
    {newsLine::fab1013},  {newsLine::fab1014},  {newsLine::fab1016},  {newsLine::fab1028},
    {newsLine::fab1064},  {newsLine::fab1065},  {newsLine::fab1067},  {newsLine::fab1081A},
    {newsLine::fab1081B},
};

constexpr const char* breathEmitterName = emitterName::freezeBreathEmit;
constexpr const char* fudgeEmitterName = emitterName::fudgeEmit;
static_assert(std::size(grumboObject::belts) == grumBeltCount);

/// The fudge handle's spray follows the at axis of this bone matrix.
constexpr int fudgeHandleBones = 2;
constexpr float iceShellAlpha = 0.7f;
// The back box rests here whatever height its model has in the scene. Parked, it waits at 0.5 + 20
// = 20.5.
constexpr float backBoxRestHeight = 0.5f;
/// Boxes wait this far above their places until they are released.
constexpr float boxParkingHeight = 20.0f;

constexpr xBinaryCamera::Config bossCameraConfig = bossCameraConfigOf({
    .rest = {8, 5, 2.5f},
    .stickDown = {3, 4.2f, -1},
    .stickUp = {12, 3, 6},
    .turnLimit = 50,
    .margin = -1,
});

struct GoalWithCallback {
    GoalId id;
    xGoalProcessCB process;
};

using namespace grumbo;

// SelfSetup registers exactly these goals. A goal added to a round's sequence needs a row here
// too, or the boss's brain has neither the goal nor its callback.
constexpr GoalWithCallback grumGoals[] = {
    {GoalId::BossGrumIdle, idleCB},     {GoalId::BossGrumTaunt, tauntCB},
    {GoalId::BossGrumHit, hitCB},       {GoalId::BossGrumSpit, spitCB},
    {GoalId::BossGrumRun, runCB},       {GoalId::BossGrumSmack, smackCB},
    {GoalId::BossGrumFreeze, freezeCB}, {GoalId::BossGrumSpawn, spawnCB},
    {GoalId::BossGrumSpin, spinCB},     {GoalId::BossGrumFudge, fudgeCB},
};

/// The table's mark of a running state.
constexpr u32 runStateUserFlag = 0x40;
constexpr Flags<AnimStateFlag> loop = AnimStateFlag::Loop;

// clang-format off
constexpr BossStateRow grumStates[] = {
    {Idle01, loop},      {Idle02, loop},      {Taunt01, loop},     {Run01, loop, runStateUserFlag},
    {Melee01, loop},     {Hit01, loop},       {Hit02, loop},       {GetUp01, loop},
    {Freeze01, loop},    {FudgeJump01, loop}, {FudgeBlow01, loop}, {FudgeDone01, loop},
    {Lick01, loop},      {Spit01, loop},      {Spit02, loop},      {Spawn01, loop},
    {SpinBegin01, loop}, {Spinning01, loop},  {SpinStop01, loop},  {Dizzy01, loop},
    {DizzyFall01, loop}, {DizzySit01, loop},
};
// clang-format on

/// A round's sequence, health and goo level.
struct RoundRow {
    // The list refers to its goals without owning them. They last as long as roundRows does, which
    // has static storage, and gotoRound copies them into the boss.
    std::initializer_list<GoalId> sequence;
    s32 health;
    s32 gooLevel;
    bool gooAtOnce;
};

constexpr GoalId idle = GoalId::BossGrumIdle;
constexpr GoalId smack = GoalId::BossGrumSmack;
constexpr GoalId spit = GoalId::BossGrumSpit;
constexpr GoalId spin = GoalId::BossGrumSpin;
constexpr GoalId freeze = GoalId::BossGrumFreeze;

// Round n uses row n - 1, and the last row serves grumWonRound. Each sequence needs at least one
// goal, because nextGoal divides by its length, and goalSeq needs room for the longest, the 12
// goals of round 1.
const RoundRow roundRows[] = {
    {{idle, smack, idle, spit, idle, spin, idle, smack, idle, spit, idle, spin}, 9, 0, true},
    {{idle, spit, idle, spin, idle, spit, idle, spin}, 6, 0, true},
    {{idle, freeze, spit, idle, spin, idle, freeze, spit, idle, spin}, 3, 3, false},
    {{idle}, 0, 3, false},
};

/// What the goo's surface stands at for each level.
constexpr float gooBelowLevel = 0.5f;

// Overwrites one character with a digit, so number must lie from 0 to 9 and at must fall inside
// the pattern. For example, "SWINGHOOK 00" with at 11 and number 2 gives "SWINGHOOK 02".
std::string numbered(const char* pattern, std::size_t at, int number) {
    std::string name = pattern;
    name[at] = static_cast<char>('0' + number);
    return name;
}

xBase* findObject(const std::string& name) {
    return zSceneFindObject(xStrHash(name.c_str()));
}

xEnt* findEntity(const std::string& name) {
    return entityCast(findObject(name));
}

const xMarkerAsset* findMarker(const char* name) {
    return xSTFindAsset(xStrHash(name)).ofType(AssetType::Marker).record<xMarkerAsset>();
}

RpAtomic* findModel(const char* name) {
    return xSTFindAsset(xStrHash(name)).object<RpAtomic>(AssetType::Model);
}

AssetView findShrapnel(const char* name) {
    return xSTFindAsset(xStrHash(name)).ofType(AssetType::Shrapnel);
}

// Counts the given model too, and gives 0 for null.
int chainLength(const xModelInstance* model) {
    int count = 0;
    for (; model; model = model->next) {
        ++count;
    }
    return count;
}

/// Tells of each part that the boss cannot fight without, in a line of its own, and gives whether
/// any is missing.
bool reportMissingRequired(const zNPCBGrumbo& boss) {
    bool missing = false;
    // Goes on after a failure, so that one run names every absent part instead of the first alone.
    const auto need = [&](bool present, const char* what) {
        if (!present) {
            reportProblem("%s: the conveyor boss %08X has no %s, and stands still",
                          xSTPackageOf(boss.id), boss.id, what);
            missing = true;
        }
    };
    // The messages below spell out 4 and 46 in their text; this stops the build if the constants
    // move away from them.
    static_assert(grumChainLength == 4 && grumBoneCount == 46);
    need(chainLength(boss.model) >= grumChainLength, "chain of 4 models");
    // Reads the model without a test of its own, relying on Init's assertion that there is one.
    need(boss.model->boneCount >= grumBoneCount, "rig of 46 bones");
    need(boss.gooObj, grumboObject::goo);
    // Both markers are looked up again because findArena keeps just their positions, from which a
    // missing marker can't be told.
    need(findMarker(grumboObject::arenaExtent), grumboObject::arenaExtent);
    need(findMarker(grumboObject::fudgePos), grumboObject::fudgePos);
    // The tests run from left to right, so a missing handle or model is never dereferenced.
    need(boss.fudgeHandle && boss.fudgeHandle->model &&
             boss.fudgeHandle->model->boneCount >= fudgeHandleBones,
         "FUDGE_HANDLE of 2 bones");
    need(boss.safeGroundPortal, grumboObject::safeGround);
    for (int index = 0; index < grumBeltCount; ++index) {
        need(boss.belts[index], grumboObject::belts[index]);
    }
    for (int index = 0; index < grumRoundCount; ++index) {
        need(boss.roundManagers[index], bossRoundManagerNames[index]);
    }
    need(boss.spitModel, grumboObject::spitModel);
    need(boss.splatModel, grumboObject::splatModel);
    return missing;
}

/// What it fights on without, named once at set-up.
void reportMissingOptional(const zNPCBGrumbo& boss) {
    std::string missing;
    // Gathers the names into one line, separated by commas, where the required parts get a line
    // each.
    const auto want = [&](bool present, const std::string& what) {
        if (!present) {
            if (!missing.empty()) {
                missing += ", ";
            }
            missing += what;
        }
    };
    want(boss.breathEmitter, breathEmitterName);
    want(boss.fudgeEmitter, fudgeEmitterName);
    want(boss.steamEmitter, grumboObject::steamEmitter);
    for (int hook = 0; hook < grumHookCount; ++hook) {
        want(boss.hooks[hook], numbered("SWINGHOOK 00", 11, hook + 1));
    }
    want(boss.newsFish, grumboObject::newsFish);
    want(boss.iceShardModel, grumboObject::iceShard);
    want(boss.frozenPlayer, grumboObject::frozenPlayer);
    want(boss.iceShell, grumboObject::iceShell);
    want(static_cast<bool>(boss.boxShrapnel), grumboObject::boxShrapnel);
    want(static_cast<bool>(boss.boxSplashShrapnel), grumboObject::boxSplash);
    want(static_cast<bool>(boss.iceBreakShrapnel), grumboObject::iceBreak);
    if (!missing.empty()) {
        reportProblem("%s: the conveyor boss %08X fights on without %s", xSTPackageOf(boss.id),
                      boss.id, missing.c_str());
    }
}

// Builds the spheres by which single parts of the body can be hit. Each is an entity of its own
// that shares the boss's model and names the boss as its driver. The model must already have its
// full rig, since the centres are read from its bones.
void makeBounds(zNPCBGrumbo& boss) {
    boss.boundEnts = xMemNew<std::array<xEnt*, grumBoundCount>>();
    for (int index = 0; index < grumBoundCount; ++index) {
        xEnt* part = xMemNew<xEnt>();
        (*boss.boundEnts)[index] = part;
        // The id is the part's index, from 0, not a hash of a name as for scene objects.
        part->id = static_cast<u32>(index);
        part->baseType = BaseType::BodyPart;
        part->baseFlags.set({BaseFlag::Enabled, BaseFlag::Entity});
        part->driver = &boss;
        part->eventFunc = nullptr;
        part->collisionClass = CollisionClass::Dynamic;
        part->gatheredBy = CollisionClass::Player;
        part->pushedBy = CollisionClass::Player;
        part->moreFlags = MoreFlag::Hittable;
        part->flags = boss.flags;
        part->model = boss.model;
        // Prepares the link without entering the part in a grid; zNPCBGrumbo_AddBoundEntsToGrid
        // does that later.
        xGridBoundInit(&part->gridLink, part);
        part->bound.kind = XBOUND_SPHERE;
        part->bound.sphere.r = sBoundRadius[index];
        part->bound.sphere.center = boss.bonePoint(sBoundBone[index], &sBoneOffset[index]);
        // Derived from the sphere, so it has to come after the radius and centre are set.
        xQuickCullForBound(part->bound.cull, part->bound);
    }
}

void hashComments() {
    for (Comment& line : sNFComment) {
        line.hash = xStrHash(line.name);
    }
}

// Levels the swing hooks in two passes: the first finds them and sums their heights, the second
// moves each to the mean. Hooks at heights 4 and 6 both end at 5.
void findHooks(zNPCBGrumbo& boss) {
    float heights = 0.0f;
    int found = 0;
    for (int hook = 0; hook < grumHookCount; ++hook) {
        xEnt* ent = findEntity(numbered("SWINGHOOK 00", 11, hook + 1));
        // A hook without a model counts as absent, so a test of the pointer is enough before its
        // model is used.
        boss.hooks[hook] = ent && ent->model ? ent : nullptr;
        if (boss.hooks[hook]) {
            heights += boss.hooks[hook]->model->mat->pos.y;
            ++found;
        }
    }
    // The mean of the hooks the scene has.
    boss.hookRestHeight = found > 0 ? heights / static_cast<float>(found) : 0.0f;
    for (xEnt* hook : boss.hooks) {
        if (hook) {
            hook->model->mat->pos.y = boss.hookRestHeight;
        }
    }
}

// Binds a box record to its entity. A null restHeight means that the box rests where its model
// stands now, so this must run before anything moves the model. Without an entity or model the
// record keeps a null ent.
void takeBox(bossGrumBox& box, xEnt* ent, const float* restHeight) {
    box.ent = ent && ent->model ? ent : nullptr;
    if (!box.ent) {
        return;
    }
    box.restHeight = restHeight ? *restHeight : box.ent->model->mat->pos.y;
    if (auto* simple = objectCast<zEntSimpleObj>(box.ent)) {
        simple->simpleFlags.set(SimpleObjFlag::MovedByOwner);
    }
}

void findBoxes(zNPCBGrumbo& boss) {
    for (int hook = 0; hook < grumHookCount; ++hook) {
        for (int box = 0; box < grumBoxesPerHook; ++box) {
            // The hook's digit goes in at 13 and the box's at 16, both counted from 1: hook 0 with
            // box 1 gives "WOODEN_PLAT_01_02".
            std::string name = numbered("WOODEN_PLAT_00_00", 13, hook + 1);
            name[16] = static_cast<char>('0' + box + 1);
            takeBox(boss.hookBoxes[hook][box], findEntity(name), nullptr);
        }
    }
    takeBox(boss.backBox, findEntity(grumboObject::backBox), &backBoxRestHeight);
}

void findAssets(zNPCBGrumbo& boss) {
    boss.boxShrapnel = findShrapnel(grumboObject::boxShrapnel);
    boss.boxSplashShrapnel = findShrapnel(grumboObject::boxSplash);
    boss.spitModel = findModel(grumboObject::spitModel);
    boss.splatModel = findModel(grumboObject::splatModel);
    boss.iceShardModel = findModel(grumboObject::iceShard);
    boss.iceBreakShrapnel = findShrapnel(grumboObject::iceBreak);
    // The instances allocated here belong to the boss, and Destroy frees them. The plain model and
    // shrapnel pointers refer to loaded assets and are not freed there.
    if (RpAtomic* frozen = findModel(grumboObject::frozenPlayer)) {
        boss.frozenPlayer = xModelInstanceAlloc(frozen);
    }
    if (RpAtomic* shell = findModel(grumboObject::iceShell)) {
        boss.iceShell = xModelInstanceAlloc(shell);
        if (boss.iceShell) {
            boss.iceShell->alpha = iceShellAlpha;
        }
    }
    if (boss.iceShardModel) {
        // A separate instance of the shard model, so that it can be posed apart from other uses of
        // iceShardModel.
        boss.shatterModel = xModelInstanceAlloc(boss.iceShardModel);
    }
}

void findArena(zNPCBGrumbo& boss) {
    for (int index = 0; index < grumRoundCount; ++index) {
        boss.roundManagers[index] = findObject(bossRoundManagerNames[index]);
    }
    boss.safeGroundPortal = findObject(grumboObject::safeGround);
    // A missing marker leaves the position as it was; reportMissingRequired then makes the boss
    // inert.
    if (const xMarkerAsset* extent = findMarker(grumboObject::arenaExtent)) {
        boss.arenaExtent = extent->pos;
    }
    if (const xMarkerAsset* fudge = findMarker(grumboObject::fudgePos)) {
        boss.fudgePos = fudge->pos;
    }
    // A point one unit along z from the fudge position: (2, 0, 5) gives (2, 0, 6).
    boss.fudgeFacePos = boss.fudgePos + xVec3{0, 0, 1};
}

void findChucks(zNPCBGrumbo& boss) {
    for (int index = 0; index < grumChuckCount; ++index) {
        boss.chucks[index] =
            objectCast<zNPCCommon>(findObject(numbered("ROBOT_CHUCK_NPC01", 16, index + 1)));
        boss.chuckMovePoints[index] = findObject(numbered("MP_CHUCK_ARENA01", 15, index + 1));
        if (boss.chucks[index]) {
            // Names the boss as the chuck's owner; DuploNotice is where the boss learns that a
            // chuck can be called again.
            boss.chucks[index]->DuploOwner(&boss);
        }
    }
}

void findBelts(zNPCBGrumbo& boss) {
    for (int index = 0; index < grumBeltCount; ++index) {
        boss.belts[index] = objectCast<zPlatform>(findObject(grumboObject::belts[index]));
    }
}

// Stops the box and drops its flags, then sets its height to 20 above rest. This changes the
// record alone; the model is not moved here.
void parkBox(bossGrumBox& box) {
    box.vel = 0.0f;
    box.flags = {};
    box.height = box.restHeight + boxParkingHeight;
}

// Brings a health pickup back for the new round by undoing its state, its hidden collision and its
// block timer together. An object of another kind is passed over.
void makePickupAvailable(xBase* object) {
    auto* pickup = objectCast<zEntPickup>(object);
    if (!pickup) {
        return;
    }
    pickup->state = PickupState::Idle;
    zEntEvent(pickup, Event::CollisionVisibleOn);
    pickup->blockTimer = 0.0f;
}

void clearHang() {
    globals.player.lassoInfo.swingTarget = nullptr;
}

void teleportToSafeGround(const zNPCBGrumbo& boss) {
    zEntEvent(boss.safeGroundPortal, Event::TeleportPlayer);
}

void showFudgeHandle(const zNPCBGrumbo& boss, bool shown) {
    if (shown) {
        xEntShow(boss.fudgeHandle);
    } else {
        xEntHide(boss.fudgeHandle);
    }
}

}  // namespace

// Gives a bone's place in the world, moved by an optional offset in the bone's own axes. A null
// offset gives the bone's origin.
void GetBonePos(xVec3& out, const xMat4x3* matrices, int bone, const xVec3* offset) {
    // Bone matrices are relative to the model's frame, matrix 0.
    xMat4x3 world;
    xMat4x3Mul(world, matrices[bone], matrices[0]);
    out = world.pos;
    if (offset) {
        // The offset is only rotated here, since world.pos already holds the translation.
        out += xMat3x3RMulVec(world, *offset);
    }
}

void Grum_ResetGlobalStuff() {}

xAnimTable* ZNPC_AnimTable_BossGrumbo() {
    return buildBossAnimTable("zNPCBGrumbo", grumStates, {});
}

// The model must have the full rig, because sBone's indices are used unchecked. The result holds
// for the current pose and must be asked for again once the bones move.
xVec3 zNPCBGrumbo::bonePoint(GrumBone which, const xVec3* offset) const {
    xVec3 point;
    GetBonePos(point, model->mat, sBone[static_cast<int>(which)], offset);
    return point;
}

// Has the presenter speak a line, which must be one of sNFComment. Without a presenter in the
// scene the boss fights on in silence.
void zNPCBGrumbo::say(const char* line) {
    const u32 hash = xStrHash(line);
    assert(std::ranges::find(sNFComment, hash, &Comment::hash) != std::end(sNFComment));
    if (newsFish) {
        newsFish->SpeakStart(hash, 0, -1);
    }
}

void zNPCBGrumbo::Init(xEntAsset* entAsset) {
    zNPCBoss::Init(entAsset);
    sGrum_Ptr = this;
    round = 1;
    firstRound = 1;
    assert(model);  // An NPC without a model is left out of the scene.
    // A smaller rig would have bones read past its end. Such a boss gets no spheres, and Setup
    // later marks it inert.
    if (model->boneCount >= grumBoneCount) {
        makeBounds(*this);
    }
    sOthersHaventBeenAdded = true;
    breathSettings.flags = {ParCustomFlag::Position, ParCustomFlag::Velocity};
    hashComments();
    Grum_ResetGlobalStuff();
}

// Runs the finders first and the two reports after them, because the reports judge the fields that
// the finders fill. A new lookup belongs above the reports.
void zNPCBGrumbo::Setup() {
    breathEmitter = zParEmitterFind(breathEmitterName);
    fudgeEmitter = zParEmitterFind(fudgeEmitterName);
    steamEmitter = zParEmitterFind(grumboObject::steamEmitter);
    gooObj = findEntity(grumboObject::goo);
    fudgeHandle = findEntity(grumboObject::fudgeHandle);
    findHooks(*this);
    findBoxes(*this);
    findAssets(*this);
    findArena(*this);
    findChucks(*this);
    newsFish = objectCast<zNPCNewsFish>(findObject(grumboObject::newsFish));
    if (newsFish) {
        newsFish->TalkOnScreen(1);
    }
    for (int index = 0; index < grumHealthPickups; ++index) {
        healthPickups[index] = findObject(bossHealthPickupName(index + 1));
    }
    findBelts(*this);
    // Set once here; Reset reads it so that an inert boss does not take the camera's tracking
    // away.
    inert = reportMissingRequired(*this);
    reportMissingOptional(*this);

    bossCam.init();
    // Assigned after init, so that these values stand whatever init puts there.
    bossCam.config = bossCameraConfig;
    bossCam.add_tweaks("NPC|zNPCBGrumbo|Boss Cam|");
    xDebugAddTweak("NPC|zNPCBGrumbo|Boss Cam|Recenter", "Recenter", onChangeRecenter, this);
    // The boss base's set-up step does not run for this boss.
    zNPCCommon::Setup();
}

void zNPCBGrumbo::SelfSetup() {
    Grum_ResetGlobalStuff();
    psy_instinct = xBehaveMgr_GetSelf()->Subscribe(this);
    psy_instinct->BrainBegin();
    // The goals must be added between BrainBegin and BrainEnd.
    for (const GoalWithCallback& goal : grumGoals) {
        if (xGoal* added = psy_instinct->AddGoal(goal.id)) {
            added->SetCallbacks(goal.process);
        }
    }
    psy_instinct->BrainEnd();
    psy_instinct->SetSafety(GoalId::BossGrumIdle);
}

// Starts the current round again, not the whole fight: round itself is kept, while health,
// sequence, globs, boxes, timers and spoken comments go back to their starting values.
void zNPCBGrumbo::Reset() {
    Grum_ResetGlobalStuff();
    ModelAtomicHide(grumHiddenChainModel);
    sUseBossCam = true;
    if (!inert) {
        zCameraDisableTracking(CameraOwner::Boss);
    }
    // An assignment, so every other flag is dropped. The pending change makes nextGoal answer idle
    // until zNPCBGrumbo_GameIsPaused clears it.
    bossFlags = GrumFlag::RoundChangePending;
    gotoRound(round);
    roundStartDue = 1;
    noHookHeld = 1;
    for (bossGrumGlob& glob : globs) {
        glob.flags = {};
    }
    nextGlob = 0;
    splatTimer = 0.0f;
    forEachBox(parkBox);
    // A chuck that the scene lacks is never called.
    for (int index = 0; index < grumChuckCount; ++index) {
        chuckAvailable[index] = chucks[index] ? grumChuckReady : 0;
    }
    freezeTimer = -1.0f;
    zEntPlayerControlOn(zControlOwner::GrumboBoss);
    cutsceneTime = 0.0f;
    comments = {};
    commentCooldown = 0.0f;
    hurtCount = 0;
    attacksSinceHurt = 0;
    zNPCCommon::Reset();
    // Comes after the base class's reset, so that the boss ends in idle whatever goal that leaves.
    psy_instinct->GoalSet(GoalId::BossGrumIdle);
    xDebugAddTweak("NPC|zNPCBGrumbo|Newsfish", newsfishSpeakAction, on_change_newsfish, this);
    xDebugAddTweak("NPC|zNPCBGrumbo|NewsfishComment", &sCurrNFSound, 0, grumCommentCount - 1);
}

void on_change_newsfish(zNPCBGrumbo& boss) {
    boss.say(sNFComment[sCurrNFSound].name);
}

void onChangeRecenter(zNPCBGrumbo& boss) {
    boss.bossFlags.set(GrumFlag::RecenterCamera);
}

void zNPCBGrumbo::Destroy() {
    // Loops over the addresses of the pointers so that each can be nulled after its free, which
    // makes a second Destroy harmless to them.
    for (xModelInstance** instance : {&frozenPlayer, &iceShell, &shatterModel}) {
        if (*instance) {
            xModelInstanceFree(*instance);
            *instance = nullptr;
        }
    }
    zNPCCommon::Destroy();
}

// Loads a round's row into the boss and starts its sequence from the first goal. It accepts 1 to
// grumWonRound; reaching the last also sends the boss its own Death event.
void zNPCBGrumbo::gotoRound(s32 n) {
    round = n;
    seqIndex = 0;
    assert(n >= 1 && n <= grumWonRound);
    const RoundRow& row = roundRows[n - 1];
    if (n == grumWonRound) {
        zEntEvent(this, this, Event::Death);
    }
    seqLength = 0;
    for (const GoalId goal : row.sequence) {
        goalSeq[seqLength++] = goal;
    }
    health = row.health;
    gooLevel = row.gooLevel;
    // Level 0 puts the surface at 0 - 0.5 = -0.5 straight away. Otherwise gooHeight keeps its old
    // value and just the target level changes, as when round 3 asks for level 3.
    if (row.gooAtOnce) {
        gooHeight = static_cast<float>(gooLevel) - gooBelowLevel;
    }
}

// Chooses what the boss does next. A pending round change comes before a hurt player, and both
// come before the sequence; neither moves seqIndex, so the sequence resumes where it stopped.
GoalId zNPCBGrumbo::nextGoal() {
    if (has(GrumFlag::RoundChangePending)) {
        return GoalId::BossGrumIdle;
    }
    if (has(GrumFlag::PlayerHurt)) {
        return GoalId::BossGrumTaunt;
    }
    const GoalId next = goalSeq[seqIndex];
    // Steps on and wraps: in round 2, with 8 goals, index 7 is followed by (7 + 1) % 8 = 0.
    seqIndex = (seqIndex + 1) % seqLength;
    if (next == GoalId::BossGrumSpawn && !canSpawnChucks()) {
        // The index has already moved on, so this tries the following goal. A sequence made of
        // nothing but BossGrumSpawn would recurse without end while no chuck is ready.
        return nextGoal();
    }
    return next;
}

bool zNPCBGrumbo::canSpawnChucks() const {
    for (const u32 available : chuckAvailable) {
        if (available & grumChuckReady) {
            return true;
        }
    }
    return false;
}

// Dresses the arena for the round already held in round, once per change. Rounds 1 and 3 park the
// boxes and end any swing; round 2 hands over to Tewla and shows the fudge handle, which round 3
// hides again.
void zNPCBGrumbo::hiddenByCutscene() {
    for (xBase* pickup : healthPickups) {
        makePickupAvailable(pickup);
    }
    switch (round) {
        case 1:
            zEntPlayer_SNDStop(PlayerSound::Copter);
            gCurrentPlayer = Character::Corvel;
            clearHang();
            forEachBox(parkBox);
            break;
        case 2:
            gCurrentPlayer = Character::Tewla;
            // The teleport comes after the change of character here and in the later rounds, so
            // the event is sent with the new character current.
            teleportToSafeGround(*this);
            showFudgeHandle(*this, true);
            break;
        case 3:
            zEntPlayer_SNDStop(PlayerSound::Copter);
            gCurrentPlayer = Character::Corvel;
            clearHang();
            teleportToSafeGround(*this);
            forEachBox(parkBox);
            showFudgeHandle(*this, false);
            break;
        case grumWonRound:
            gCurrentPlayer = Character::Corvel;
            teleportToSafeGround(*this);
            break;
        default:
            break;
    }
}

// Takes no health itself. While the boss is dizzy it notes a blow from behind; at other times a
// hit just draws a line from the presenter. Other kinds of damage are ignored.
void zNPCBGrumbo::Damage(NpcDamage type, xBase*, const xVec3* dir) {
    if (type != NpcDamage::Melee && type != NpcDamage::Missile && type != NpcDamage::BubbleBowl) {
        return;
    }
    constexpr float commentPause = 6.0f;
    if (has(GrumFlag::Dizzy)) {
        // Without a direction, uses the line from the player to the boss, which points the way a
        // blow would travel.
        xVec3 from = dir ? *dir : Pos() - xEntGetPos(&globals.player.ent);
        from.y = 0.0f;
        from.normalize();
        // The blow travels the way the boss faces, so it came from behind. With the boss at z 0
        // facing +z, a player at z -2 gives 1 and passes; one at z 2 gives -1 and does not.
        if (from.dot(model->mat->at) > 0.0f) {
            bossFlags.set(GrumFlag::HitFromBehind);
            commentCooldown = commentPause;
        }
        return;
    }
    // Zero still counts as waiting. Reset leaves the cooldown at 0, so a line can come once it has
    // fallen below that.
    if (commentCooldown >= 0.0f) {
        return;
    }
    if (comments.has(GrumComment::FirstDamage)) {
        // Round 2 gets fab1008 whatever the draw. In the other rounds a later hit takes either
        // line, while the first hit after a Reset takes fab1007.
        say((xrand() & damageLineChoiceBit) && round != 2 ? newsLine::fab1007 : newsLine::fab1008);
    } else {
        say(round != 2 ? newsLine::fab1007 : newsLine::fab1008);
        comments.set(GrumComment::FirstDamage);
    }
    commentCooldown = commentPause;
}

void zNPCBGrumbo::DuploNotice(SpawnerNotice notice, void* data) {
    if (notice != SpawnerNotice::ChildAvailable) {
        return;
    }
    for (int index = 0; index < grumChuckCount; ++index) {
        // The test for null keeps a chuck that the scene lacks from matching null data.
        if (chucks[index] && chucks[index] == data) {
            chuckAvailable[index] |= grumChuckReady;
        }
    }
}

// Maps a goal, and for goals with stages their current stage, to an animation's hash. The asker is
// cast by the goal's id without a check, so it must be that goal's own object or null, which
// counts as stage 0.
u32 zNPCBGrumbo::AnimPick(GoalId goal, GoalSpot, xGoal* asker) {
    const auto stageOf = [&](auto* typed) { return typed ? static_cast<s32>(typed->stage) : 0; };
    switch (goal) {
        case GoalId::BossGrumTaunt:
            return bossAnimHash(Taunt01);
        case GoalId::BossGrumHit:
            return bossAnimHash(Hit01);
        case GoalId::BossGrumSpit: {
            constexpr BossAnim stages[] = {Lick01, Spit01, Spit02};
            const s32 stage = stageOf(static_cast<zNPCGoalBossGrumSpit*>(asker));
            // A stage outside the table gives 0 instead of an animation. The entries must stay in
            // the order of the goal's stages, and the bound must follow the table's length.
            return stage >= 0 && stage < 3 ? bossAnimHash(stages[stage]) : 0;
        }
        case GoalId::BossGrumRun:
            return bossAnimHash(Run01);
        case GoalId::BossGrumSmack:
            return bossAnimHash(Melee01);
        case GoalId::BossGrumFreeze:
            return bossAnimHash(Freeze01);
        case GoalId::BossGrumSpawn:
            return bossAnimHash(Spawn01);
        case GoalId::BossGrumSpin: {
            constexpr BossAnim stages[] = {SpinBegin01, Spinning01, SpinStop01, Dizzy01,
                                           DizzyFall01, DizzySit01, GetUp01};
            const s32 stage = stageOf(static_cast<zNPCGoalBossGrumSpin*>(asker));
            return stage >= 0 && stage < 7 ? bossAnimHash(stages[stage]) : 0;
        }
        case GoalId::BossGrumFudge: {
            // Seven stages share four animations: stages 0 to 2 run, 3 and 4 jump, 5 blows and 6
            // finishes.
            constexpr BossAnim stages[] = {Run01,       Run01,       Run01,      FudgeJump01,
                                           FudgeJump01, FudgeBlow01, FudgeDone01};
            const s32 stage = stageOf(static_cast<zNPCGoalBossGrumFudge*>(asker));
            return stage >= 0 && stage < 7 ? bossAnimHash(stages[stage]) : 0;
        }
        default:
            return bossAnimHash(Idle01);
    }
}

// Enters the hit spheres in the collision grids. It should run once after each Init: a further
// call finds the flag lowered, takes the scene for one without this boss and forgets sGrum_Ptr.
void zNPCBGrumbo_AddBoundEntsToGrid(zScene*) {
    if (!sOthersHaventBeenAdded) {
        sGrum_Ptr = nullptr;
        return;
    }
    sOthersHaventBeenAdded = false;
    if (!sGrum_Ptr || !sGrum_Ptr->boundEnts) {
        return;
    }
    for (xEnt* part : *sGrum_Ptr->boundEnts) {
        if (xGridEntIsTooBig(&colls_grid, part)) {
            // Level 0 means the fine grid, 1 the oversize grid, and 2 a part too big even for
            // that, which is still added to the oversize grid.
            part->gridLink.oversize_level = xGridEntIsTooBig(&colls_oso_grid, part) ? 2 : 1;
            xGridAdd(&colls_oso_grid, part);
        } else {
            part->gridLink.oversize_level = 0;
            xGridAdd(&colls_grid, part);
        }
    }
}

void zNPCBGrumbo_GameIsPaused(zScene*) {
    if (sGrum_Ptr && sGrum_Ptr->has(GrumFlag::RoundChangePending)) {
        // Cleared before the work, so that the change is applied once though the callback may run
        // again during the same pause. This also lets nextGoal leave idle.
        sGrum_Ptr->bossFlags.clear(GrumFlag::RoundChangePending);
        sGrum_Ptr->hiddenByCutscene();
    }
}
