/*
 * Creates robots from their type number and runs the parts of their life that all kinds share. One
 * table row for each kind supplies the class to build, the shadow size and the lasso data, and
 * kindOf finds it whenever one of these is needed. After creation, Init sets the defaults, Reset
 * picks the starting goal, and Process steps the brain before the living behaviour; whether a
 * robot lives, is dying or is dead is read from its active goal. The scene functions at the end
 * clear, find and step what robots share across a scene.
 */
#include "enemies/robot/zNPCTypeRobot.h"

#include "enemies/fodder/zNPCTypeFodder.h"
#include "enemies/kinds/zNPCArfArf.h"
#include "enemies/kinds/zNPCChuck.h"
#include "enemies/kinds/zNPCDoraro.h"
#include "enemies/kinds/zNPCGlove.h"
#include "enemies/kinds/zNPCHammer.h"
#include "enemies/kinds/zNPCMonsoon.h"
#include "enemies/kinds/zNPCSlick.h"
#include "enemies/kinds/zNPCZivZiv.h"
#include "enemies/robot/zNPCRobotAnims.h"
#include "enemies/robot/zNPCRobotBounty.h"
#include "enemies/robot/zNPCRobotEffects.h"
#include "enemies/tubelet/zNPCTubeSlave.h"
#include "npc/brain/xPsyche.h"
#include "npc/goals/zNPCGoalStd.h"
#include "npc/support/UVAModelInfo.h"
#include "npc/support/zNPCSndLists.h"
#include "npc/support/zNPCSndTable.h"
#include "render/model/xModel.h"

#include <cstdio>

NPCBattle g_GlobalBattleData;

// While one of these counts is not zero, zNPCRobot_Timestep runs the shared step of that kind.
int g_cnt_fodbzzt = 0;
int g_cnt_doraro = 0;
// All four flags are lowered when a scene is prepared and raised at the end of each
// zNPCRobot_Timestep.
bool g_needuvincr_tube = false;
bool g_needuvincr_bzzt = false;
bool g_needuvincr_nightlight = false;
bool g_needuvincr_slickshield = false;
UVAModelInfo g_uvaShield;

namespace {

template <class Kind>
xFactoryInst* makeKind(u32 type, VrzMemGrow* grow, void*) {
    return new (type, grow) Kind(NpcType{type});
}

/// How each robot type differs from the others in numbers. A row without a class is a kind not
/// built yet, which is made and measured as a plain robot.
struct RobotKind {
    NpcType type;
    XGOFTypeInfo::Creator create;
    float shadowCacheFactor;  ///< Times the bound's radius.
    LassoModels lassoModels;
    bool hasLassoData;  ///< Without a lasso record it can never be roped.
};

constexpr LassoModels noGuides = {};
constexpr LassoModels firstGuides = {1, 2};
constexpr LassoModels laterGuides = {2, 3};  ///< The first place holds a prop.

constexpr RobotKind plainRobot = {NpcType::Robot, makeKind<zNPCRobot>, 2.0f, noGuides, true};

constexpr RobotKind robotKinds[] = {
    plainRobot,
    {NpcType::Hammer, makeKind<zNPCHammer>, 2.4f, firstGuides, true},
    {NpcType::HamSpin, makeKind<zNPCHammer>, 2.4f, firstGuides, true},
    {NpcType::ZivZiv, makeKind<zNPCZivZiv>, 2.4f, laterGuides, true},
    {NpcType::Glove, makeKind<zNPCGlove>, 2.4f, firstGuides, true},
    {NpcType::Monsoon, makeKind<zNPCMonsoon>, 2.4f, firstGuides, true},
    {NpcType::Doraro, makeKind<zNPCDoraro>, 2.4f, laterGuides, true},
    {NpcType::ArfDog, makeKind<zNPCArfDog>, 1.5f, noGuides, false},
    {NpcType::ArfArf, makeKind<zNPCArfArf>, 2.4f, laterGuides, true},
    {NpcType::Chuck, makeKind<zNPCChuck>, 1.5f, laterGuides, true},
    {NpcType::Tubelet, makeKind<zNPCTubelet>, 2.4f, laterGuides, true},
    {NpcType::TubeSlave, makeKind<zNPCTubeSlave>, 2.4f, laterGuides, true},
    {NpcType::Slick, makeKind<zNPCSlick>, 2.5f, laterGuides, true},
    {NpcType::Fodder, makeKind<zNPCFodder>, 1.5f, noGuides, false},
    {NpcType::FodBomb, makeKind<zNPCFodBomb>, 1.5f, noGuides, false},
    {NpcType::FodBzzt, makeKind<zNPCFodBzzt>, 1.5f, noGuides, false},
    {NpcType::Chomper, makeKind<zNPCChomper>, 1.5f, noGuides, false},
    {NpcType::Critter, makeKind<zNPCCritter>, 1.5f, noGuides, false},
};

// The first row of the type that has a creator wins. The result is a reference to a lasting
// object, so callers may compare its address.
const RobotKind& kindOf(NpcType type) {
    for (const RobotKind& row : robotKinds) {
        if (row.type == type && row.create) {
            return row;
        }
    }
    return plainRobot;
}

/// Dying but not yet dead: a hit is being played out.
constexpr GoalId dyingGoals[] = {GoalId::Damage, GoalId::Knock, GoalId::KnockSpare, GoalId::Bashed,
                                 GoalId::BashedSpare};
constexpr GoalId deadGoals[] = {GoalId::Limbo, GoalId::Afterlife};

bool lists(std::span<const GoalId> goals, GoalId goal) {
    return std::ranges::find(goals, goal) != goals.end();
}

}  // namespace

xFactoryInst* ZNPC_Create_Robot(u32 type, VrzMemGrow* grow, void* userData) {
    const RobotKind& kind = kindOf(NpcType{type});
    xFactoryInst* made = kind.create(type, grow, userData);
    // Compared by address: a type listed in the table gets a row of the table, so this address
    // means that no row matched.
    if (made && &kind == &plainRobot && NpcType{type} != NpcType::Robot) {
        static_cast<zNPCRobot*>(made)->standsInForKind = true;
    }
    return made;
}

void ZNPC_Destroy_Robot(xFactoryInst* item) {
    delete item;
}

void zNPCRobot::Init(xEntAsset* entAsset) {
    zNPCCommon::Init(entAsset);
    // Set after the common Init and the same for all kinds; a kind that differs has to change them
    // after this has run.
    flg_move = {NpcMoveFlag::Walks, NpcMoveFlag::FollowsSplines};
    flg_vuln = vulnerableToAll;
    flg_basic.set(NpcBasicFlag::ShadowOnOneReceiver);
    // No head bone yet: while this is negative, NewZoru leaves the head alone.
    idx_headBone = -1;
    if (standsInForKind) {
        const u32 type = static_cast<u32>(SelfType());
        // The type's four bytes are printed as letters, the highest first: 0x41424344 would read
        // ABCD.
        const char code[] = {static_cast<char>(type >> 24), static_cast<char>(type >> 16),
                             static_cast<char>(type >> 8), static_cast<char>(type), '\0'};
        std::fprintf(stderr, "robot %08x: no kind of type %s is built, so it is a plain robot\n",
                     id, code);
    }
}

void zNPCRobot::complainOfModel(const char* lacks, const char* consequence) const {
    std::fprintf(stderr, "robot %08x: its model has no %s, so %s\n", id, lacks, consequence);
}

void zNPCRobot::Reset() {
    // A negative setting counts as not given and is filled in here, so later resets find it set.
    // Fliers keep theirs.
    if (cfg_npc->DistShadowCast < 0.0f && !flg_move.has(NpcMoveFlag::Flies)) {
        cfg_npc->DistShadowCast = 1.0f;
    }
    if (cfg_npc->ShadowCacheRadius < 0.0f) {
        cfg_npc->ShadowCacheRadius = GenShadCacheRad();
    }
    zNPCCommon::Reset();
    hitpoints = cfg_npc->HitPoints;
    // A robot whose guides are missing stays unropeable: its brain has no lasso goals.
    if (PRIV_GetLassoData()) {
        flg_vuln.set(Vulnerable::Rope, ropeable);
    }

    if (psy_instinct && SelfType() != NpcType::TubeSlave) {
        // Robots that belong to a spawner, and disabled ones, start out dead and wait in the
        // afterlife. It is told to be quiet before it becomes the goal, as in DuploOwner.
        if (npc_duplodude || !xBaseIsEnabled(this)) {
            psy_instinct->getGoal<zNPCGoalDead>(GoalId::Afterlife)->DieQuietly();
            psy_instinct->GoalSet(GoalId::Afterlife, true);
        } else {
            psy_instinct->GoalSet(GoalId::Idle, true);
        }
    }

    // The arena is refreshed at each reset, but the complaint comes once for a robot, and not for
    // one that a spawner owns.
    if (!arena.Refresh(*this) && !npc_duplodude && !warnedNoArena) {
        warnedNoArena = true;
        std::fprintf(stderr, "robot %08x: its move points give no arena, so it never fights\n", id);
    }
}

void zNPCRobot::Process(xScene* scene, float dt) {
    // The brain goes first, so that whether the robot is alive is asked after its goals have had
    // their step.
    if (psy_instinct) {
        psy_instinct->Timestep(dt);
    }
    if (IsAlive()) {
        DoAliveStuff(dt);
    }
    zNPCCommon::Process(scene, dt);
}

void zNPCRobot::NewZoru(xScene* scene, float dt) {
    // A model without the head bone would have its root turned instead.
    const bool hasHead = idx_headBone >= 0 && idx_headBone <= model->boneCount;
    // A dying robot's head is left to its animation.
    if (hasHead && IsDying() == npcAlive) {
        TurnThemHeads();
    }
    zNPCCommon::NewZoru(scene, dt);
}

void zNPCRobot::ParseINI() {
    zNPCCommon::ParseINI();
    useSounds(g_sndTrax_Robot);
}

// The last call wins: a kind that calls this after ParseINI replaces the common robot sounds.
void zNPCRobot::useSounds(NPCSndTable table) {
    cfg_npc->ownSounds = table;
    NPCS_SndTablePrepare(table);
}

// Judged by the active goal and not by hit points: a robot with none left still counts as alive
// until a goal from the lists is active. Without a brain it counts as alive too.
int zNPCRobot::IsDying() const {
    const GoalId top = psy_instinct ? psy_instinct->GIDOfActive() : GoalId::None;
    if (lists(deadGoals, top)) {
        return npcDead;
    }
    return lists(dyingGoals, top) ? npcDying : npcAlive;
}

// The hit points lost so far: 3 configured and 1 left give 2. A dead robot reports 0.
int zNPCRobot::IsWounded() const {
    return IsDead() ? 0 : cfg_npc->HitPoints - hitpoints;
}

void zNPCRobot::InflictPain(int amount, bool giveReward) {
    // A negative amount takes everything. Otherwise the result stops at zero: 2 hit points less 5
    // leave 0. No goal is changed here, so dying is up to the caller.
    hitpoints = amount < 0 ? 0 : std::max(hitpoints - amount, 0);
    if (hitpoints == 0 && giveReward) {
        GiveReward();
    }
}

// A bound radius of 2 and a factor of 2.4 give 4.8.
float zNPCRobot::GenShadCacheRad() {
    return kindOf(SelfType()).shadowCacheFactor * BoundAsRadius(false);
}

// Null tells Reset to leave the rope flag as it is.
zNPCLassoInfo* zNPCRobot::PRIV_GetLassoData() {
    return kindOf(SelfType()).hasLassoData ? &lassdata : nullptr;
}

LassoModels zNPCRobot::LassoModelIndex() const {
    return kindOf(SelfType()).lassoModels;
}

void ZNPC_Robot_Startup() {
    robotHashAnimNames();
    PlayTheFiddle();
}

// These globals outlive a scene, so what the last one left must be cleared before the new scene's
// robots use them.
void zNPCRobot_ScenePrepare() {
    g_cnt_fodbzzt = 0;
    g_cnt_doraro = 0;
    g_needuvincr_tube = false;
    g_needuvincr_bzzt = false;
    g_needuvincr_nightlight = false;
    g_needuvincr_slickshield = false;
    g_uvaShield.Clear();
}

// Both calls look things up by name, so the scene's emitters and counters have to exist by now.
void zNPCRobot_ScenePostInit() {
    ROBO_InitEffects();
    ROBO_PrepRoboCop();
}

void zNPCRobot_SceneReset() {
    zNPCFodBzzt_ResetDanceParty();
}

void zNPCRobot_SceneFinish() {
    ROBO_KillEffects();
    g_uvaShield.Hemorrage();
}

void zNPCRobot_Timestep(xScene*, float dt) {
    if (g_cnt_fodbzzt != 0) {
        zNPCFodBzzt_DoTheHokeyPokey(dt);
    }
    if (g_cnt_doraro != 0) {
        zNPCDoraro_Timestep(dt);
    }
    // Raised after the two steps above, so a flag lowered during them is up again when this
    // returns.
    g_needuvincr_tube = true;
    g_needuvincr_bzzt = true;
    g_needuvincr_nightlight = true;
    g_needuvincr_slickshield = true;
}
