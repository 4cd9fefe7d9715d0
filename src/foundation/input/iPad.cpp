#include "foundation/input/iPad.h"

#include <algorithm>

#include "foundation/system/xTRC.h"
#include "platform/base/convert.h"
#include "platform/console/pad.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr u8 triggerThreshold = 24;
constexpr float stickScale = 3.2f;
constexpr float stickLimit = 127.0f;

struct ButtonMapping {
    PADButton from;
    PadButton to;
};

constexpr ButtonMapping plainButtons[] = {
    {PADButton::Start, PadButton::Start}, {PADButton::Up, PadButton::Up},
    {PADButton::Right, PadButton::Right}, {PADButton::Down, PadButton::Down},
    {PADButton::Left, PadButton::Left},   {PADButton::A, PadButton::A},
    {PADButton::X, PadButton::X},         {PADButton::Y, PadButton::Y},
    {PADButton::B, PadButton::B},         {PADButton::Z, PadButton::Z},
};

PADStatuses statuses;

PadButtons convertButtons(const PADStatus& status) {
    PadButtons buttons;
    for (const ButtonMapping& mapping : plainButtons) {
        buttons.set(mapping.to, status.buttons.has(mapping.from));
    }
    const bool shifted = status.buttons.has(PADButton::Z);
    if (status.buttons.has(PADButton::L) || status.leftTrigger >= triggerThreshold) {
        buttons.set(shifted ? PadButton::LWithZ : PadButton::L);
    }
    if (status.buttons.has(PADButton::R) || status.rightTrigger >= triggerThreshold) {
        buttons.set(shifted ? PadButton::RWithZ : PadButton::R);
    }
    return buttons;
}

s8 convertAxis(s32 raw) {
    const float scaled =
        static_cast<float>(std::clamp(raw, -padStickRange, padStickRange)) * stickScale;
    return saturate<s8>(std::clamp(scaled, -stickLimit, stickLimit));
}

PadStick convertStick(s8 x, s8 y) {
    return {convertAxis(x), convertAxis(-y)};
}

}  // namespace

bool iPadInit() {
    PADInit();
    return true;
}

void iPadEnable(_tagxPad* pad, s16 port) {
    pad->port = port;
    pad->state = PadState::Enabled;
    gTrcPad[port].state = TRCState::PadInserted;
    pad->flags.set({PadFlag::MainStickSteers, PadFlag::SecondStickSteers, PadFlag::CanRumble});
}

std::optional<PadButtons> iPadUpdate(_tagxPad* pad) {
    if (pad->port == 0) {
        PADRead(statuses);
        PADClamp(statuses);
    }
    const PADStatus& status = statuses[pad->port];
    if (status.error == PADError::NoController) {
        xTRCPad(pad->port, TRCState::PadMissing);
        PADReset(padPortBit(pad->port));
    }
    if (status.error != PADError::None) {
        return std::nullopt;
    }
    pad->mainStick = convertStick(status.stickX, status.stickY);
    pad->secondStick = convertStick(status.cameraStickX, status.cameraStickY);
    if (gTrcPad[pad->port].state != TRCState::PadInserted) {
        xTRCPad(pad->port, TRCState::PadInserted);
    }
    return convertButtons(status);
}

void iPadStartRumble(const _tagxPad* pad) {
    PADControlMotor(pad->port, PADMotor::Rumble);
}

void iPadStopRumble(const _tagxPad* pad) {
    PADControlMotor(pad->port, PADMotor::Stop);
}

void iPadStopRumble() {
    iPadStopRumble(&mPad[globals.padPort]);
}
