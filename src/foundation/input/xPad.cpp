#include "foundation/input/xPad.h"

#include <algorithm>

#include "foundation/input/iPad.h"
#include "foundation/math/xMath.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGameState.h"
#include "world/flow/zMenu.h"
#include "world/scene/zScene.h"

std::array<_tagxPad, padPortCount> mPad;
_tagxPad* gPlayerPad = nullptr;

namespace {

constexpr float repeatInterval = 0.35f;
constexpr s32 steerThreshold = 50;

/// Shared by all ports.
std::array<_tagxRumble, 32> mRumbleList;

bool isRumbleOn(const _tagxPad& pad) {
    return pad.flags.has({PadFlag::CanRumble, PadFlag::RumbleEnabled});
}

bool isInMenu() {
    return !zScene_ScreenAdjustMode() &&
           (zMenuRunning() || zGameIsPaused() || zGame_HackIsGallery());
}

/// An effect that takes over in this frame loses the whole step too.
void updateRumble(_tagxPad& pad, float dt) {
    while (_tagxRumble* effect = pad.rumbleQueue) {
        effect->secondsLeft -= dt;
        if (effect->secondsLeft > 0.0f) {
            iPadRumbleFx(&pad, effect, dt);
            return;
        }
        effect->inUse = false;
        pad.rumbleQueue = effect->next;
        if (pad.rumbleQueue) {
            iPadStartRumble(&pad);
        } else {
            iPadStopRumble(&pad);
        }
    }
}

/// True at once when something begins to be held, and then again after every interval.
bool repeatDue(float& timer, bool held, float dt) {
    if (!held) {
        timer = 0.0f;
        return false;
    }
    timer -= dt;
    if (timer > 0.0f) {
        return false;
    }
    timer = repeatInterval;
    return true;
}

PadButtons steerWithStick(PadStick stick, float& timer, float dt) {
    PadButtons directions;
    directions.set(PadButton::Right, stick.x >= steerThreshold);
    directions.set(PadButton::Left, stick.x <= -steerThreshold);
    directions.set(PadButton::Down, stick.y >= steerThreshold);
    directions.set(PadButton::Up, stick.y <= -steerThreshold);
    return repeatDue(timer, directions.any(), dt) ? directions : PadButtons();
}

PadButtons steerWithSticks(_tagxPad& pad, float dt) {
    PadButtons directions;
    if (pad.flags.has(PadFlag::MainStickSteers)) {
        directions.set(steerWithStick(pad.mainStick, pad.mainStickTimer, dt));
    }
    if (pad.flags.has(PadFlag::SecondStickSteers)) {
        directions.set(steerWithStick(pad.secondStick, pad.secondStickTimer, dt));
    }
    return directions;
}

void storeButtons(_tagxPad& pad, PadButtons buttons) {
    pad.pressed = buttons.without(pad.on);
    pad.released = pad.on.without(buttons);
    pad.on = buttons;
}

void timeButtons(_tagxPad& pad, float dt) {
    for (s32 bit = 0; bit < padButtonBits; ++bit) {
        const PadButtons button = PadButtons::fromRaw(1u << bit);
        if (pad.pressed.has(button)) {
            pad.heldTime[bit] = 0.0f;
        }
        if (pad.released.has(button)) {
            pad.releasedTime[bit] = 0.0f;
        }
        (pad.on.has(button) ? pad.heldTime : pad.releasedTime)[bit] += dt;
    }
}

void repeatDirections(_tagxPad& pad, float dt) {
    if (!repeatDue(pad.directionTimer, pad.on.hasAny(padDirections), dt)) {
        return;
    }
    pad.pressed.set(pad.on & (pad.on.has(PadButton::Up) ? PadButton::Up : PadButton::Down));
    pad.pressed.set(pad.on & (pad.on.has(PadButton::Left) ? PadButton::Left : PadButton::Right));
}

float normalizeAxis(s32 value, s32 deadZone, s32 range) {
    if (value >= -deadZone && value <= deadZone) {
        return 0.0f;
    }
    if (value <= -range) {
        return -1.0f;
    }
    if (value >= range) {
        return 1.0f;
    }
    const s32 beyondDeadZone = value < -deadZone ? value + deadZone : value - deadZone;
    return static_cast<float>(beyondDeadZone) / static_cast<float>(range - deadZone);
}

PadAnalog normalizeStick(PadStick stick, s32 deadZone, s32 range) {
    const xVec2 offset = {normalizeAxis(stick.x, deadZone, range),
                          normalizeAxis(stick.y, deadZone, range)};
    if (offset == xVec2()) {
        return {.direction = {1.0f, 0.0f}};
    }
    const xVec2 direction = offset.normal();
    return {offset, direction, offset.length(), xatan2(direction.y, direction.x)};
}

}  // namespace

bool xPadInit() {
    mPad = {};
    mRumbleList = {};
    if (!iPadInit()) {
        return false;
    }
    gPlayerPad = mPad.data();
    return true;
}

void xPadKill() {}

_tagxPad* xPadEnable(s32 port) {
    _tagxPad* pad = &mPad[port];
    if (port == 0 && pad->state == PadState::Disabled) {
        iPadEnable(pad, 0);
        xPadRumbleEnable(port, true);
    }
    return pad;
}

bool xPadUpdate(s32 port, float dt) {
    if (port != 0) {
        return false;
    }
    _tagxPad& pad = mPad[port];
    xPadAnalogIsDigital(port, isInMenu());
    if (isRumbleOn(pad)) {
        updateRumble(pad, dt);
    }

    const std::optional<PadButtons> buttons = iPadUpdate(&pad);
    if (!buttons) {
        return true;
    }
    const bool steering = pad.flags.has(PadFlag::MenuSteering);
    storeButtons(pad, steering ? *buttons | steerWithSticks(pad, dt) : *buttons);
    timeButtons(pad, dt);
    if (steering) {
        repeatDirections(pad, dt);
    }
    return true;
}

void xPadNormalizeAnalog(_tagxPad* pad, s32 deadZone, s32 range) {
    pad->analog = {normalizeStick(pad->mainStick, deadZone, range),
                   normalizeStick(pad->secondStick, deadZone, range)};
}

void xPadAnalogIsDigital(s32 port, bool on) {
    if (port != 0) {
        return;
    }
    _tagxPad& pad = mPad[port];
    pad.flags.set(PadFlag::MenuSteering, on);
    for (float* timer : {&pad.mainStickTimer, &pad.secondStickTimer, &pad.directionTimer}) {
        *timer = std::min(*timer, repeatInterval);
    }
}

void xPadRumbleEnable(s32 port, bool on) {
    _tagxPad& pad = mPad[port];
    const bool enabled = on && pad.state == PadState::Enabled && pad.flags.has(PadFlag::CanRumble);
    if (!enabled && pad.flags.has(PadFlag::RumbleEnabled)) {
        xPadDestroyRumbleChain(&pad);
    }
    pad.flags.set(PadFlag::RumbleEnabled, enabled);
}

bool xPadAddRumble(s32 port, _tagRumbleType kind, float seconds, RumbleOrder order, u16 value) {
    _tagxPad& pad = mPad[port];
    if (!isRumbleOn(pad)) {
        return false;
    }
    if (order == RumbleOrder::Replace) {
        xPadDestroyRumbleChain(&pad);
    }
    _tagxRumble* effect = xPadGetRumbleSlot();
    if (!effect) {
        return false;
    }
    *effect = {.kind = kind, .secondsLeft = seconds, .inUse = true, .value = value};

    _tagxRumble** end = &pad.rumbleQueue;
    while (*end) {
        end = &(*end)->next;
    }
    *end = effect;
    if (pad.rumbleQueue == effect) {
        iPadStartRumble(&pad);
    }
    return true;
}

void xPadDestroyRumbleChain(s32 port) {
    xPadDestroyRumbleChain(&mPad[port]);
}

void xPadDestroyRumbleChain(_tagxPad* pad) {
    iPadStopRumble(pad);
    for (_tagxRumble* effect = pad->rumbleQueue; effect; effect = effect->next) {
        effect->inUse = false;
    }
    pad->rumbleQueue = nullptr;
}

_tagxRumble* xPadGetRumbleSlot() {
    for (_tagxRumble& slot : mRumbleList) {
        if (!slot.inUse) {
            slot = {};
            return &slot;
        }
    }
    return nullptr;
}
