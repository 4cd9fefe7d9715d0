#pragma once

/// A person at the keyboard between a test and the game's controller. The keys give each stick in
/// eight directions, at full tilt or not at all, the movement keys also gently with left Shift
/// held, and nothing on the triggers; and the person does
/// what the test asks only a reaction time later, sometimes holding a direction a little longer
/// than meant. A route that still gets through this way can be played by hand.

#include <deque>
#include <optional>
#include <random>

#include "platform/host/input.h"

struct KeyboardHandSettings {
    /// How long after the test asks for a change the keys change, in frames. About 0.2 seconds.
    int reactionFrames = 12;
    /// At most this many frames more, drawn afresh for each change of a stick, before the keys for
    /// the old direction are let go. A push from rest comes a reaction later, never more, so that
    /// the overshoot only ever lengthens what a stick holds.
    int overshootFrames = 0;
    u32 seed = 1;

    /// From text such as "12", "12:3" (reaction:overshoot) or "12:3:7" (reaction:overshoot:seed);
    /// nothing from text that says none of these.
    static std::optional<KeyboardHandSettings> parse(const char* text);
};

/// The stick as the keys can hold it: a push of any size becomes a full push along the nearest of
/// the eight directions, diagonals at one on both axes as the keys give them.
xVec2 onKeys(const xVec2& stick);

/// The same for the movement keys, which also walk: a push well short of full is made with left
/// Shift held, as the host makes it.
xVec2 onMovementKeys(const xVec2& stick);

class KeyboardHand {
public:
    explicit KeyboardHand(const KeyboardHandSettings& settings);

    /// What the test asks of the controller in this frame, and what the keys hold in it. Called
    /// once a frame.
    host::Controller pass(const host::Controller& wanted);

    const KeyboardHandSettings& settings() const { return settings_; }

private:
    struct Change {
        int dueFrame = 0;
        host::Controller keys;
    };

    int delayOf(const host::Controller& keys);

    KeyboardHandSettings settings_;
    std::mt19937 random_;
    int frame_ = 0;
    host::Controller asked_;  ///< The last change asked for, as keys.
    host::Controller held_;   ///< What the keys hold now.
    std::deque<Change> pending_;
};
