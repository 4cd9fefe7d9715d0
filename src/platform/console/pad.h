#pragma once

/// The console's four controller ports. The host's controller is in the first, which therefore
/// always reads as connected; the others are empty.

#include <array>

#include "platform/host/input.h"

constexpr s32 padPorts = 4;
constexpr s32 padStickRange = 40;  ///< A stick pushed all the way.
constexpr s32 padTriggerRange = 150;  ///< A trigger pulled all the way.

using PADButton = host::Button;

enum class PADError : s8 { None = 0, NoController = -1, NotReady = -2, Transfer = -3 };
enum class PADMotor : u8 { Stop = 0, Rumble = 1 };

struct PADStatus {
    Flags<PADButton> buttons;
    s8 stickX = 0;
    s8 stickY = 0;  ///< Up is positive.
    s8 cameraStickX = 0;
    s8 cameraStickY = 0;
    u8 leftTrigger = 0;
    u8 rightTrigger = 0;
    u8 pressureA = 0;
    u8 pressureB = 0;
    PADError error = PADError::None;
};
static_assert(sizeof(PADStatus) == 12);

using PADStatuses = std::array<PADStatus, padPorts>;

constexpr u32 padPortBit(s32 port) {
    return 1u << port;
}
constexpr u32 padAllPorts = padPortBit(padPorts) - 1;

void PADInit();
void PADRead(PADStatuses& statuses);

/// Limits sticks and triggers to their ranges.
void PADClamp(PADStatuses& statuses);
void PADControlMotor(s32 port, PADMotor command);

/// The host's controllers need no calibration, so both only stop the motors of those ports.
void PADReset(u32 portBits);
void PADRecalibrate(u32 portBits);

namespace console {

/// Not of the console, whose controller has no keyboard: tells the host's keyboard whether a menu
/// is up, where its keys stand for other buttons (`host::useMenuKeys`).
void padUseMenuKeys(bool menuIsUp);

}  // namespace console
