/*
 * Merges the keyboard, the open gamepads and the state set by `holdController` into one
 * `Controller`, worked out afresh at each call of `controller`. Events come in through
 * `handleInputEvent`, which keeps the key sets and the gamepad list up to date, while gamepads are
 * polled only on reading. A reading uses up the keys struck since the last one, so a second call
 * in the same frame can miss a tap. Rumble runs the other way: `setRumble` stores the wish, and
 * `refreshRumble` must repeat it before the motor's time runs out.
 */
#include "platform/host/input.h"

#include <SDL.h>

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/base/report.h"
#include "platform/host/internal.h"

namespace host {
namespace {

struct ButtonBinding {
    Button button;
    const char* name;
    SDL_Scancode key;
    // Only text for `describeControls`: nothing ties it to `key`, so the two must be changed
    // together.
    const char* keyName;
    SDL_GameControllerButton padButton;
    const char* padName;
};

// Keys are bound by their place, and named as on a US keyboard.
constexpr ButtonBinding buttonBindings[] = {
    {Button::A, "A", SDL_SCANCODE_SPACE, "Space", SDL_CONTROLLER_BUTTON_A, "A"},
    {Button::B, "B", SDL_SCANCODE_J, "J", SDL_CONTROLLER_BUTTON_B, "B"},
    {Button::X, "X", SDL_SCANCODE_K, "K", SDL_CONTROLLER_BUTTON_X, "X"},
    {Button::Y, "Y", SDL_SCANCODE_L, "L", SDL_CONTROLLER_BUTTON_Y, "Y"},
    {Button::L, "L", SDL_SCANCODE_Q, "Q", SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
     "left trigger or shoulder"},
    {Button::R, "R", SDL_SCANCODE_E, "E", SDL_CONTROLLER_BUTTON_INVALID, "right trigger"},
    {Button::Z, "Z", SDL_SCANCODE_Z, "Z", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "right shoulder"},
    {Button::Start, "START", SDL_SCANCODE_RETURN, "Enter", SDL_CONTROLLER_BUTTON_START, "Start"},
    {Button::Up, "UP", SDL_SCANCODE_T, "T", SDL_CONTROLLER_BUTTON_DPAD_UP, "pad up"},
    {Button::Left, "LEFT", SDL_SCANCODE_F, "F", SDL_CONTROLLER_BUTTON_DPAD_LEFT, "pad left"},
    {Button::Down, "DOWN", SDL_SCANCODE_G, "G", SDL_CONTROLLER_BUTTON_DPAD_DOWN, "pad down"},
    {Button::Right, "RIGHT", SDL_SCANCODE_H, "H", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "pad right"},
};

/// In a menu these keys read as the buttons that a keyboard player reaches for there. Enter is then
/// no longer START.
constexpr struct {
    SDL_Scancode key;
    const char* keyName;
    Button button;
} menuKeys[] = {
    {SDL_SCANCODE_RETURN, "Enter", Button::A},
    {SDL_SCANCODE_ESCAPE, "Escape", Button::B},
};

struct StickKeys {
    SDL_Scancode up, left, down, right;
};

constexpr StickKeys stickKeys = {SDL_SCANCODE_W, SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D};
constexpr StickKeys cameraKeys = {SDL_SCANCODE_UP, SDL_SCANCODE_LEFT, SDL_SCANCODE_DOWN,
                                  SDL_SCANCODE_RIGHT};
constexpr SDL_Scancode gentleKey = SDL_SCANCODE_LSHIFT;

// The part of a real stick's travel that is used: worn sticks neither centre nor reach the rim.
constexpr float stickDeadZone = 0.12f;
// Must stay above `stickDeadZone`, since `readStick` divides by the difference of the two.
constexpr float stickFullPush = 0.9f;

/// Renewed every frame, so that the motor stops by itself if the program does.
constexpr Uint32 rumbleMilliseconds = 250;
constexpr Uint16 rumbleStrength = 0xA000;

using Keys = std::bitset<SDL_NUM_SCANCODES>;

Keys keysDown;
Keys keysStruck;  ///< Since the last reading, so that the shortest tap is seen once.
Keys keysSpent;   ///< Held, but of no account until they are let go.
std::vector<SDL_GameController*> gamepads;
Controller held;
bool motorOn = false;
bool inMenus = false;

bool isMenuKey(SDL_Scancode key) {
    return std::ranges::any_of(menuKeys, [&](const auto& menuKey) { return menuKey.key == key; });
}

/// Buttons add up; of each stick and trigger, the one that is pushed further counts.
Controller combine(const Controller& a, const Controller& b) {
    // On a tie the first argument wins, so `controller` prefers the held state, then the keyboard.
    // Whole vectors are chosen: x and y never come from different devices.
    const auto further = [](xVec2 u, xVec2 v) { return u.length2() >= v.length2() ? u : v; };
    return {.buttons = a.buttons | b.buttons,
            .stick = further(a.stick, b.stick),
            .cameraStick = further(a.cameraStick, b.cameraStick),
            .leftTrigger = std::max(a.leftTrigger, b.leftTrigger),
            .rightTrigger = std::max(a.rightTrigger, b.rightTrigger)};
}

xVec2 readStick(const Keys& keys, const StickKeys& stick) {
    // The bits subtract as integers to -1, 0 or 1, and opposite keys held together cancel. Up with
    // right gives (1, 1), which is longer than a push along one axis.
    return {static_cast<float>(keys[stick.right] - keys[stick.left]),
            static_cast<float>(keys[stick.up] - keys[stick.down])};
}

Controller readKeyboard() {
    // A key pressed and released between two readings is gone from `keysDown` but still in
    // `keysStruck`. Spent keys are masked out last, so that they are dropped from both.
    const Keys keys = (keysDown | keysStruck) & ~keysSpent;
    keysStruck.reset();

    Controller state = {.stick = readStick(keys, stickKeys),
                        .cameraStick = readStick(keys, cameraKeys)};
    // `normal` evens out the diagonals: (1, 1) becomes about (0.71, 0.71) and then (0.35, 0.35),
    // again a push of 0.5.
    if (keys[gentleKey]) {
        state.stick = state.stick.normal() * gentleKeyPush;
    }
    for (const ButtonBinding& binding : buttonBindings) {
        // In a menu the Enter row is passed over, so START stays clear and Enter counts only in
        // the loop below.
        if (!inMenus || !isMenuKey(binding.key)) {
            state.buttons.set(binding.button, keys[binding.key]);
        }
    }
    // Only ever sets a button. Writing the state of a released Enter here would wipe out the A
    // that Space has just set.
    for (const auto& menuKey : menuKeys) {
        if (inMenus && keys[menuKey.key]) {
            state.buttons.set(menuKey.button);
        }
    }
    return state;
}

float readAxis(SDL_GameController* gamepad, SDL_GameControllerAxis axis) {
    return static_cast<float>(SDL_GameControllerGetAxis(gamepad, axis)) / SDL_JOYSTICK_AXIS_MAX;
}

xVec2 readStick(SDL_GameController* gamepad, SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
    // SDL counts y downwards, `Controller` upwards.
    const xVec2 raw = {readAxis(gamepad, x), -readAxis(gamepad, y)};
    // Rescales the length so that the push grows from 0 at the edge of the dead zone, without a
    // jump: a length of 0.51 gives 0.39 / 0.78 = 0.5. Inside the dead zone it is negative, and the
    // next line makes it 0.
    const float push = (raw.length() - stickDeadZone) / (stickFullPush - stickDeadZone);
    const xVec2 stick = raw.normal() * std::max(push, 0.0f);
    // A stick in its corner, raw (1, 1), has a push of about 1.66 and would otherwise give 1.17 on
    // each axis.
    return {std::clamp(stick.x, -1.0f, 1.0f), std::clamp(stick.y, -1.0f, 1.0f)};
}

Controller readGamepad(SDL_GameController* gamepad) {
    Controller state = {
        .stick = readStick(gamepad, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY),
        .cameraStick = readStick(gamepad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY),
        .leftTrigger = readAxis(gamepad, SDL_CONTROLLER_AXIS_TRIGGERLEFT),
        .rightTrigger = readAxis(gamepad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)};
    for (const ButtonBinding& binding : buttonBindings) {
        // R has no gamepad button, and `SDL_CONTROLLER_BUTTON_INVALID` reads as released: the
        // right trigger shows only in `rightTrigger`.
        state.buttons.set(binding.button, SDL_GameControllerGetButton(gamepad, binding.padButton));
    }
    return state;
}

void plugIn(int deviceIndex) {
    SDL_GameController* gamepad = SDL_GameControllerOpen(deviceIndex);
    // SDL gives the same pointer for a device that is already open. A second entry would have it
    // read and driven twice.
    if (gamepad && std::count(gamepads.begin(), gamepads.end(), gamepad) == 0) {
        gamepads.push_back(gamepad);
    }
}

// The removal event carries an instance id, not the device index that `plugIn` gets. An unknown id
// gives null, which is never in the list, so nothing is closed.
void pullOut(SDL_JoystickID id) {
    SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(id);
    if (std::erase(gamepads, gamepad) > 0) {
        SDL_GameControllerClose(gamepad);
    }
}

void driveMotors() {
    const Uint16 strength = motorOn ? rumbleStrength : 0;
    for (SDL_GameController* gamepad : gamepads) {
        SDL_GameControllerRumble(gamepad, strength, strength, rumbleMilliseconds);
    }
}

std::string controlsRow(const char* control, const char* key, const char* gamepad) {
    char row[128];
    std::snprintf(row, sizeof row, "  %-16s%-20s%s\n", control, key, gamepad);
    return row;
}

}  // namespace

void startInput() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        reportProblem("game controllers cannot be used: %s", SDL_GetError());
    }
    std::atexit([] { setRumble(false); });
}

void handleInputEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            // Repeats are dropped, so holding a key strikes it only once.
            if (!event.key.repeat) {
                keysDown.set(event.key.keysym.scancode);
                keysStruck.set(event.key.keysym.scancode);
            }
            break;
        case SDL_KEYUP:
            // `keysStruck` is left alone, so that the next reading still sees the tap. Letting go
            // also ends the key's spent state.
            keysDown.reset(event.key.keysym.scancode);
            keysSpent.reset(event.key.keysym.scancode);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            plugIn(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            pullOut(event.cdevice.which);
            break;
        default:
            break;
    }
}

Controller controller() {
    Controller state = combine(held, readKeyboard());
    for (SDL_GameController* gamepad : gamepads) {
        state = combine(state, readGamepad(gamepad));
    }
    return state;
}

void holdController(const Controller& state) {
    held = state;
}

void useMenuKeys(bool menuIsUp) {
    // Only a change spends keys, so the same value may be given every frame without cutting off a
    // press.
    if (menuIsUp != inMenus) {
        // A key held across the change was pressed as the other button, and says nothing more
        // until it is let go: Enter that opens the pause must not then choose in it.
        for (const auto& menuKey : menuKeys) {
            keysSpent.set(menuKey.key, keysDown[menuKey.key]);
            // A tap that is over but not yet read must not count with its new meaning either.
            keysStruck.reset(menuKey.key);
        }
    }
    inMenus = menuIsUp;
}

void setRumble(bool on) {
    motorOn = on;
    driveMotors();
}

bool rumbling() {
    return motorOn;
}

void refreshRumble() {
    if (motorOn) {
        driveMotors();
    }
}

std::optional<Button> buttonNamed(std::string_view name) {
    for (const ButtonBinding& binding : buttonBindings) {
        // Compares the text, case included: "START" is found, "Start" is not.
        if (binding.name == name) {
            return binding.button;
        }
    }
    return std::nullopt;
}

std::string describeControls() {
    std::string table = controlsRow("", "keyboard", "game controller");
    table += controlsRow("stick", "W A S D", "left stick");
    table += controlsRow("  gently", "hold left Shift", "push it part of the way");
    table += controlsRow("camera stick", "arrow keys", "right stick");
    for (const ButtonBinding& binding : buttonBindings) {
        table += controlsRow(binding.name, binding.keyName, binding.padName);
    }
    table += "  In menus, Enter chooses as A does, and Escape goes back as B does.\n";
    table += "  Alt+Enter switches full screen on and off. Close the window to quit.\n";
    return table;
}

}  // namespace host
