#pragma once

/// The pad events that menus and conversations send for the buttons that went down.

#include <array>

#include "foundation/input/xPad.h"
#include "world/events/Event.h"

struct PadPressEvent {
    PadButton button;
    Event event;
};

/// This console's controller has no such button.
inline constexpr PadButton selectButton{0x2};

/// In the order of precedence. Menus and conversations read the two upper face buttons the other
/// way round, so the caller says which sends PadPressTriangle and which PadPressSquare.
constexpr std::array<PadPressEvent, 14> padPressEvents(PadButton triangle, PadButton square) {
    return {{
        {PadButton::Up, Event::PadPressUp},
        {PadButton::Down, Event::PadPressDown},
        {PadButton::Left, Event::PadPressLeft},
        {PadButton::Right, Event::PadPressRight},
        {PadButton::Start, Event::PadPressStart},
        {selectButton, Event::PadPressSelect},
        {PadButton::R, Event::PadPressR1},
        {PadButton::RWithZ, Event::PadPressR2},
        {PadButton::L, Event::PadPressL1},
        {PadButton::LWithZ, Event::PadPressL2},
        {PadButton::A, Event::PadPressX},
        {PadButton::X, Event::PadPressO},
        {triangle, Event::PadPressTriangle},
        {square, Event::PadPressSquare},
    }};
}
