#pragma once

/// The controllers as the game sees them: buttons with their edges and times, sticks, and a queue
/// of rumble effects. Only the first port is ever enabled.

#include <array>

#include "platform/base/Flags.h"
#include "platform/base/vectors.h"

enum class PadButton : u32 {
    Start = 0x1,
    Up = 0x10,
    Right = 0x20,
    Down = 0x40,
    Left = 0x80,
    L = 0x100,  ///< Without Z.
    LWithZ = 0x200,
    R = 0x1000,  ///< Without Z.
    RWithZ = 0x2000,
    A = 0x10000,
    X = 0x20000,
    Y = 0x40000,
    B = 0x80000,
    Z = 0x100000,
};
using PadButtons = Flags<PadButton>;

constexpr PadButtons padDirections = {PadButton::Up, PadButton::Right, PadButton::Down,
                                      PadButton::Left};
constexpr s32 padButtonBits = 22;
constexpr s32 padPortCount = 4;

enum class PadState : s32 { Disabled = 0, Enabled = 2 };

enum class PadFlag : u32 {
    MainStickSteers = 0x1,  ///< In menus, the stick presses the direction buttons.
    SecondStickSteers = 0x2,
    CanRumble = 0x4,
    RumbleEnabled = 0x8,
    MenuSteering = 0x10,  ///< Sticks press the direction buttons, and those repeat.
};

/// How hard an effect is meant to be. The motor is only on or off, so all feel the same.
enum class _tagRumbleType : u32 {
    Off = 0,
    Faint = 1,
    VeryLight = 2,
    VeryLightSharp = 3,
    Light = 4,
    LightSharp = 5,
    Medium = 6,
    MediumSharp = 7,
    Heavy = 8,
    HeavySharp = 9,
    VeryHeavy = 10,
    VeryHeavySharp = 11,
};

enum class RumbleOrder : u8 { Append = 0, Replace = 1 };

struct _tagxRumble {
    _tagRumbleType kind = _tagRumbleType::Off;
    float secondsLeft = 0.0f;
    _tagxRumble* next = nullptr;
    bool inUse = false;
    u16 value = 0;  ///< The caller's. Nothing reads it.
};

/// Each axis from -127 to 127. Unlike on the controller, y is positive downward.
struct PadStick {
    s8 x = 0;
    s8 y = 0;
};

/// A stick with its dead zone taken out. Here too y is positive downward.
struct PadAnalog {
    xVec2 offset;  ///< Each axis from -1 to 1.
    xVec2 direction;
    float magnitude = 0.0f;  ///< Above 1 in the corners.
    float angle = 0.0f;      ///< From 0 to 2 pi.
};

struct _tagxPad {
    PadButtons on;
    PadButtons pressed;
    PadButtons released;
    PadStick mainStick;
    PadStick secondStick;
    PadState state = PadState::Disabled;
    Flags<PadFlag> flags;
    _tagxRumble* rumbleQueue = nullptr;
    s16 port = 0;

    // Seconds until a held direction is pressed again.
    float mainStickTimer = 0.0f;
    float secondStickTimer = 0.0f;
    float directionTimer = 0.0f;

    // Seconds, by the number of the button's bit.
    std::array<float, padButtonBits> releasedTime{};
    std::array<float, padButtonBits> heldTime{};

    std::array<PadAnalog, 2> analog;  ///< The main stick, then the second.
};

extern std::array<_tagxPad, padPortCount> mPad;
extern _tagxPad* gPlayerPad;

bool xPadInit();
void xPadKill();

/// Returns the port's pad, enabled or not.
_tagxPad* xPadEnable(s32 port);

/// Reads the controller. False for any port but the first.
bool xPadUpdate(s32 port, float dt);

/// Fills `analog`. Dead zone and range are in the units of `PadStick`.
void xPadNormalizeAnalog(_tagxPad* pad, s32 deadZone, s32 range);
void xPadAnalogIsDigital(s32 port, bool on);

void xPadRumbleEnable(s32 port, bool on);

/// Whether the effect was queued.
bool xPadAddRumble(s32 port, _tagRumbleType kind, float seconds, RumbleOrder order, u16 value);
void xPadDestroyRumbleChain(s32 port);
void xPadDestroyRumbleChain(_tagxPad* pad);

/// A cleared slot that is not in use, or null.
_tagxRumble* xPadGetRumbleSlot();
