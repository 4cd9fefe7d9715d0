#pragma once

/// Short-lived streaks of speed or impact, drawn with the texture `actionLineTexture`.

#include <array>

#include "platform/base/vectors.h"

inline constexpr const char* actionLineTexture = "ACTIONLINES";

struct _tagActionLine {
    bool active = false;
    xVec3 corners[4];  ///< In the world, as a triangle strip.
    float secondsLeft = 0.0f;
};

/// The lines belong to whoever puts them here. Nothing in the game does yet.
inline std::array<_tagActionLine*, 8> gActionLines = {};

void zActionLineInit();
void zActionLineUpdate(float dt);
void zActionLineRender();
