#pragma once

/// What the player does to its characters' animation data before it plays any.

struct PlayerHitTransitions;
struct xModelInstance;

/// Lowers and retimes the hero's bubble-bash states. Keys are changed only once.
void PlayerHackFixBbashMiss(xModelInstance* model);

/// Makes a transition into each state whose name begins with "Hit0".
void PlayerHitAnimInit(xModelInstance* model, PlayerHitTransitions& out);
