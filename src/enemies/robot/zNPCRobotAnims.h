#pragma once

/// The animation states of the robots and of their props, and the tables that the animation-table
/// assets build for them. `AnimPick` answers with the hashes of these names.

#include "npc/brain/GoalId.h"
#include "npc/goals/GoalSpot.h"
#include "platform/base/types.h"
#include "render/anim/xAnimStateNames.h"

#include <iterator>
#include <optional>
#include <span>

struct xAnimTable;

/// In the order of `g_strz_roboanim`.
enum class RoboAnim {
    Unknown,
    Idle01,
    Fidget01,
    Move01,
    Notice01,
    Taunt01,
    Respawn01,
    LassoGrab01,
    LassoHold01,
    StunBegin01,
    StunLoop01,
    EndTag_Standard,
    AlertIdle01,
    AlertMove01,
    Attack01,
    Attack02,
    Attack03,
    AttackBegin01,
    AttackLoop01,
    AttackEnd01,
    HurtKnock01,
    HurtSmash01,
    HurtBash01,
    LassoYank01,
    GrumPickup01,
    GrumCarry01,
    GrumThrowBegin01,
    GrumThrowLoop01,
    Sleep01,
    TeleportBegin01,
    TeleportLoop01,
    TeleportEnd01,
    Launch01,
    LaunchEnd01,
    DanceBegin01,
    DanceLoop01,
    DanceEnd01,
    Death01,
    Death02,
    DodgeBBowl01,
    DodgeBCruise01,
    Count,
};

inline constexpr const char* g_strz_roboanim[] = {
    "Unknown",
    anim_state::idle01,
    anim_state::fidget01,
    anim_state::move01,
    anim_state::notice01,
    anim_state::taunt01,
    anim_state::respawn01,
    anim_state::lassoGrab01,
    anim_state::lassoHold01,
    anim_state::stunBegin01,
    anim_state::stunLoop01,
    "EndTag_Standard",
    anim_state::alertIdle01,
    anim_state::alertMove01,
    anim_state::attack01,
    anim_state::attack02,
    anim_state::attack03,
    anim_state::attackBegin01,
    anim_state::attackLoop01,
    anim_state::attackEnd01,
    anim_state::hurtKnock01,
    anim_state::hurtSmash01,
    anim_state::hurtBash01,
    anim_state::lassoYank01,
    anim_state::grumPickup01,
    anim_state::grumCarry01,
    anim_state::grumThrowBegin01,
    anim_state::grumThrowLoop01,
    "Sleep01",
    anim_state::teleportBegin01,
    anim_state::teleportLoop01,
    anim_state::teleportEnd01,
    anim_state::launch01,
    anim_state::launchEnd01,
    anim_state::danceBegin01,
    anim_state::danceLoop01,
    anim_state::danceEnd01,
    anim_state::death01,
    anim_state::death02,
    "DodgeBBowl01",
    "DodgeBCruise01",
};
static_assert(std::size(g_strz_roboanim) == static_cast<size_t>(RoboAnim::Count));

// The props' states. Each list begins with "Unknown".
inline constexpr const char* g_strz_ttsanim[] = {"Unknown", anim_state::zivZivSlosh01};
inline constexpr const char* g_strz_cloudanim[] = {"Unknown", "Cloud_Idle01",
                                                   anim_state::cloudAttack01};
inline constexpr const char* g_strz_nytlytanim[] = {"Unknown", anim_state::lightIdle01};
inline constexpr const char* g_strz_flotanim[] = {"Unknown", anim_state::wiggle01};
inline constexpr const char* g_strz_shieldanim[] = {"Unknown", anim_state::shieldIdle01};

inline u32 g_hash_roboanim[std::size(g_strz_roboanim)];
inline u32 g_hash_ttsanim[std::size(g_strz_ttsanim)];
inline u32 g_hash_cloudanim[std::size(g_strz_cloudanim)];
inline u32 g_hash_nytlytanim[std::size(g_strz_nytlytanim)];
inline u32 g_hash_flotanim[std::size(g_strz_flotanim)];
inline u32 g_hash_shieldanim[std::size(g_strz_shieldanim)];

inline u32 stateIDOf(RoboAnim anim) {
    return g_hash_roboanim[static_cast<int>(anim)];
}

inline const char* nameOf(RoboAnim anim) {
    return g_strz_roboanim[static_cast<int>(anim)];
}

/// Once, at start-up.
void ROBO_HashAnimNames();

/// What a kind plays for one of its goals, by spot; `Unknown` plays nothing. Spots without a
/// column of their own take `other`.
struct SpotAnims {
    GoalId goal;
    RoboAnim start;
    RoboAnim resume;
    RoboAnim cue;  ///< The first cue, with which the kinds' alert goals begin a stage.
    RoboAnim other;
};

/// The state of the row that names `goal`, 0 for none; nothing when no row names it.
std::optional<u32> ROBO_SpotAnim(std::span<const SpotAnims> rows, GoalId goal, GoalSpot spot);

/// Adds the states that every robot shares to a kind's new table, and returns it.
xAnimTable* ZNPC_AnimTable_RobotBase(xAnimTable* table);

xAnimTable* ZNPC_AnimTable_Hammer();
xAnimTable* ZNPC_AnimTable_ZivZiv();
xAnimTable* ZNPC_AnimTable_GRodo();
xAnimTable* ZNPC_AnimTable_Monsoon();
xAnimTable* ZNPC_AnimTable_DoraroZoru();
xAnimTable* ZNPC_AnimTable_ArfDog();
xAnimTable* ZNPC_AnimTable_ArfArf();
xAnimTable* ZNPC_AnimTable_Chuck();
xAnimTable* ZNPC_AnimTable_Tubelet();
xAnimTable* ZNPC_AnimTable_Slick();
xAnimTable* ZNPC_AnimTable_Fodder();

// The props'.
xAnimTable* ZNPC_AnimTable_SlickShield();
xAnimTable* ZNPC_AnimTable_ThunderCloud();
xAnimTable* ZNPC_AnimTable_NightLight();
xAnimTable* ZNPC_AnimTable_FloatDevice();
xAnimTable* ZNPC_AnimTable_TTSauce();
