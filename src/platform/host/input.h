#pragma once

/// The one controller that the player holds, made of the keyboard and all game controllers.

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Flags.h"
#include "platform/base/vectors.h"

namespace host {

enum class Button : u16 {
    A = 1 << 0,
    B = 1 << 1,
    X = 1 << 2,
    Y = 1 << 3,
    Z = 1 << 4,
    L = 1 << 5,
    R = 1 << 6,
    Start = 1 << 7,
    Up = 1 << 8,
    Down = 1 << 9,
    Left = 1 << 10,
    Right = 1 << 11,
};

struct Controller {
    Flags<Button> buttons;
    xVec2 stick;  ///< Each axis from -1 to 1, up positive.
    xVec2 cameraStick;
    float leftTrigger = 0.0f;  ///< From 0 to 1.
    float rightTrigger = 0.0f;

    bool operator==(const Controller&) const = default;
};

/// How far the movement keys push the stick while left Shift is held, for walking.
inline constexpr float gentleKeyPush = 0.5f;

/// What is held now, on the devices and by `holdController`.
Controller controller();

/// Holds buttons and sticks until the next call, as an input script or a test does.
void holdController(const Controller& held);

/// While a menu is up, Enter reads as A and Escape as B; elsewhere Enter is START and Escape
/// nothing. The game says which, since only it knows.
void useMenuKeys(bool menuIsUp);

void setRumble(bool on);
bool rumbling();

/// By the name that `describeControls` gives it, such as "START".
std::optional<Button> buttonNamed(std::string_view name);

/// The table of keys and controller buttons, for the player to read.
std::string describeControls();

}  // namespace host
