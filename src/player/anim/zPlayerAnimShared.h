#pragma once

/// What the moves of all three characters ask. The controller is deaf while control is off.

#include "foundation/input/xPad.h"
#include "foundation/math/xMath.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntTeleportBox.h"

/// Whether one of the buttons went down in this frame.
inline bool playerPressed(PadButtons buttons) {
    return globals.player.inControl() && globals.pad->pressed.hasAny(buttons);
}

inline bool playerHolds(PadButton button) {
    return globals.player.inControl() && globals.pad->on.has(button);
}

/// There is no room to attack inside a teleport box.
inline bool playerPressedAttack(PadButton button) {
    return !zEntTeleportBox_playerIn() && playerPressed(button);
}

/// One move in four comes with a voice line.
inline bool playerFeelsTalkative() {
    return xrand() % 4 == 3;
}
