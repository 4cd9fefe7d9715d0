#pragma once

/// The rule callbacks of robot brains. A calm robot's baseline goals run its kind's detection
/// rule, which sets the Alert goal when the player enters its arena; the Alert goal's rule pushes
/// the kind's own alert goal, which drives the fight.

#include "npc/brain/xGoal.h"

struct zNPCRobot;

/// A plain robot leaves its Alert goal for idling after 10 s.
GoalRequest DUMY_grul_returnToIdle(xGoal* goal, void* data, float dt, void* ctxt);
/// Notices a player inside the arena.
GoalRequest ROBO_grul_goAlertMelee(xGoal* goal, void* data, float dt, void* ctxt);
/// Notices a player within 0.8 of its reach from home, inside the arena or not.
GoalRequest ROBO_grul_goAlertLobber(xGoal* goal, void* data, float dt, void* ctxt);

/// Notices a player who runs into the cone under the Doraro-Zoru's lamp.
GoalRequest SLEP_grul_goAlert(xGoal* goal, void* data, float dt, void* ctxt);

/// How far from home a lobber notices the player, in 0.8 of it, and fights him: its attack radius,
/// but at least 1.5 times its arena's.
float robotLobberReach(const zNPCRobot& robot);

/// The kinds' alert rules: each pushes the kind's own alert goal.
template <GoalId Alert>
GoalRequest pushAlert(xGoal*, void*, float, void*) {
    return GoalRequest::push(Alert);
}

inline constexpr auto FODR_grul_alert = pushAlert<GoalId::AlertFodder>;
inline constexpr auto BOMB_grul_alert = pushAlert<GoalId::AlertFodBomb>;
inline constexpr auto BZZT_grul_alert = pushAlert<GoalId::AlertFodBzzt>;
inline constexpr auto CHMP_grul_alert = pushAlert<GoalId::AlertChomper>;
inline constexpr auto HAMR_grul_alert = pushAlert<GoalId::AlertHammer>;
inline constexpr auto TART_grul_alert = pushAlert<GoalId::AlertZivZiv>;
inline constexpr auto GLOV_grul_alert = pushAlert<GoalId::AlertGlove>;
inline constexpr auto MOON_grul_alert = pushAlert<GoalId::AlertMonsoon>;
inline constexpr auto SLEP_grul_alert = pushAlert<GoalId::AlertDoraro>;
inline constexpr auto ARFY_grul_alert = pushAlert<GoalId::AlertArf>;
inline constexpr auto PUPY_grul_alert = pushAlert<GoalId::AlertPuppy>;
inline constexpr auto CHUK_grul_alert = pushAlert<GoalId::AlertChuck>;
inline constexpr auto TUBE_grul_alert = pushAlert<GoalId::AlertTubelet>;
inline constexpr auto SLCK_grul_alert = pushAlert<GoalId::AlertSlick>;

/// How a kind builds on the base brain.
struct RobotBrain {
    xGoalProcessCB detect = nullptr;  ///< For the baseline goals; none leaves them as they are.
    xGoalProcessCB alert = nullptr;   ///< The Alert goal's rule; none keeps the return to idle.
    std::span<const GoalId> goals;    ///< The kind's own.
};
