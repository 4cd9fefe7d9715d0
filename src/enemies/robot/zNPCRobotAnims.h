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
    animState::unknown,
    animState::idle01,
    animState::fidget01,
    animState::move01,
    animState::notice01,
    animState::taunt01,
    animState::respawn01,
    animState::lassoGrab01,
    animState::lassoHold01,
    animState::stunBegin01,
    animState::stunLoop01,
    "EndTag_Standard",
    animState::alertIdle01,
    animState::alertMove01,
    animState::attack01,
    animState::attack02,
    animState::attack03,
    animState::attackBegin01,
    animState::attackLoop01,
    animState::attackEnd01,
    animState::hurtKnock01,
    animState::hurtSmash01,
    animState::hurtBash01,
    animState::lassoYank01,
    animState::grumPickup01,
    animState::grumCarry01,
    animState::grumThrowBegin01,
    animState::grumThrowLoop01,
    "Sleep01",
    animState::teleportBegin01,
    animState::teleportLoop01,
    animState::teleportEnd01,
    animState::launch01,
    animState::launchEnd01,
    animState::danceBegin01,
    animState::danceLoop01,
    animState::danceEnd01,
    animState::death01,
    animState::death02,
    "DodgeBBowl01",
    "DodgeBCruise01",
};
static_assert(std::size(g_strz_roboanim) == static_cast<size_t>(RoboAnim::Count));

// The props' states. Each list begins with `animState::unknown`.
inline constexpr const char* g_strz_ttsanim[] = {animState::unknown, animState::zivZivSlosh01};
inline constexpr const char* g_strz_cloudanim[] = {animState::unknown, "Cloud_Idle01",
                                                   animState::cloudAttack01};
inline constexpr const char* g_strz_nytlytanim[] = {animState::unknown, animState::lightIdle01};
inline constexpr const char* g_strz_flotanim[] = {animState::unknown, animState::wiggle01};
inline constexpr const char* g_strz_shieldanim[] = {animState::unknown, animState::shieldIdle01};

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
void robotHashAnimNames();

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
std::optional<u32> robotSpotAnim(std::span<const SpotAnims> rows, GoalId goal, GoalSpot spot);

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
