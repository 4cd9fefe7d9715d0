#pragma once

/// Between the console's controller library and the engine's pads.

#include <optional>

#include "foundation/input/xPad.h"

bool iPadInit();
void iPadEnable(_tagxPad* pad, s16 port);

/// Stores the sticks in `pad` and returns the buttons held, or nothing without new data.
std::optional<PadButtons> iPadUpdate(_tagxPad* pad);

void iPadStartRumble(const _tagxPad* pad);
void iPadStopRumble(const _tagxPad* pad);

/// Of the active controller.
void iPadStopRumble();

/// The motor has one speed, so there is no effect to shape.
inline void iPadRumbleFx(const _tagxPad*, const _tagxRumble*, float /*dt*/) {}
