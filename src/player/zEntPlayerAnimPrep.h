#pragma once

/// What the player does to its characters' animation data before it plays any.

struct PlayerHitTransitions;
struct xModelInstance;

/// Lowers and retimes the hero's bubble-bash states. Keys are changed only once.
void PlayerHackFixBbashMiss(xModelInstance* model);

/// How the names of the states in which a character flinches from a hit begin.
inline constexpr const char* hitStatePrefix = "Hit0";

/// Makes a transition into each state whose name begins with `hitStatePrefix`.
void PlayerHitAnimInit(xModelInstance* model, PlayerHitTransitions& out);
