#pragma once

/// The bubbles and streaks that the player's moves leave behind.

#include "platform/base/vectors.h"

struct xEnt;

/// In the world.
struct WandEnds {
    xVec3 neck;
    xVec3 tip;

    xVec3 bubbleSource() const { return (neck + tip) * 0.5f - xVec3{0.0f, 0.15f, 0.0f}; }
};

/// The hero must have a wand.
WandEnds zEntPlayerWandEnds();

// Bubbles.

/// Spreads them along the way from the last call's `center`. A count of 0 means 3.
void zEntPlayer_SpawnWandBubbles(const xVec3& center, u32 count);
void zEntPlayerEmitTongueBubbles();
void zEntPlayerEmitSlideBubbles();
void zEntPlayer_SpringboardFX(xEnt* ent, float dt);
void zEntPlayerSpinBubbles(const WandEnds& wand, float dt);
void zEntPlayerContrails();
void zEntPlayerStunBubbles(const xVec3& center);
void zEntPlayerSundaeFX(xEnt* ent, float dt);

// Streaks.

/// The trails behind hands and feet.
void zEntPlayer_StreakFX(xEnt* ent, float dt);

/// The trail behind the spinning wand. Null ends it.
void zEntPlayerSpinStreak(const WandEnds* wand);

/// For a new scene, which has none of the last one's streaks.
void zEntPlayerForgetStreaks();
