/*
 * Translates the host's one controller into console pad states, and passes rumble and menu-key
 * requests back to the host. PADRead gives unclamped values; PADClamp is a separate step for the
 * caller. An error set through setPadError hides the controller until it is set back to None.
 */
#include "platform/console/pad.h"

#include <algorithm>
#include <cmath>

#include "platform/base/convert.h"
#include "platform/console/faults.h"

namespace {

constexpr s32 hostPort = 0;

PADError hostPortError = PADError::None;

s8 stickAxis(float push) {
    // A push of 0.5 gives 20. One of 1.1 gives 44, beyond the stick's range, which PADClamp brings
    // back to 40.
    return saturate<s8>(std::round(push * padStickRange));
}

u8 triggerTravel(float pull) {
    return saturate<u8>(std::round(pull * padTriggerRange));
}

PADStatus statusOf(const host::Controller& controller) {
    return {.buttons = controller.buttons,
            .stickX = stickAxis(controller.stick.x),
            .stickY = stickAxis(controller.stick.y),
            .cameraStickX = stickAxis(controller.cameraStick.x),
            .cameraStickY = stickAxis(controller.cameraStick.y),
            .leftTrigger = triggerTravel(controller.leftTrigger),
            .rightTrigger = triggerTravel(controller.rightTrigger)};
}

}  // namespace

void PADInit() {
    PADReset(padAllPorts);
}

void PADRead(PADStatuses& statuses) {
    statuses.fill({.error = PADError::NoController});
    // An error replaces the whole state, so buttons, sticks and triggers all read as released.
    statuses[hostPort] = hostPortError == PADError::None ? statusOf(host::controller())
                                                         : PADStatus{.error = hostPortError};
}

void PADClamp(PADStatuses& statuses) {
    for (PADStatus& pad : statuses) {
        for (s8* axis : {&pad.stickX, &pad.stickY, &pad.cameraStickX, &pad.cameraStickY}) {
            *axis = std::clamp<s8>(*axis, -padStickRange, padStickRange);
        }
        for (u8* trigger : {&pad.leftTrigger, &pad.rightTrigger}) {
            *trigger = std::min<u8>(*trigger, padTriggerRange);
        }
    }
}

void PADControlMotor(s32 port, PADMotor command) {
    if (port == hostPort) {
        host::setRumble(command == PADMotor::Rumble);
    }
}

void PADReset(u32 portBits) {
    // Only the host's port has a motor to stop; the bits of other ports have no effect.
    if (portBits & padPortBit(hostPort)) {
        PADControlMotor(hostPort, PADMotor::Stop);
    }
}

void PADRecalibrate(u32 portBits) {
    PADReset(portBits);
}

void console::setPadError(PADError error) {
    hostPortError = error;
}

void console::padUseMenuKeys(bool menuIsUp) {
    host::useMenuKeys(menuIsUp);
}
