#include "tests/harness/KeyboardHand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

/// A stick pushed less than this is at rest: no key is down.
constexpr float restingPush = 0.05f;
constexpr float eighthOfATurn = std::numbers::pi_v<float> / 4.0f;
/// A stick pushed less than this is walked, with the gentle key held.
constexpr float gentleBelow = 0.7f;

/// Whether going from `held` to `next` lets go of a direction that a stick held, or turns it:
/// only then may the old keys stay down a little long. A push from rest is not held back.
bool letsGoOfADirection(const host::Controller& held, const host::Controller& next) {
    const auto letsGo = [](const xVec2& from, const xVec2& to) {
        return from != xVec2{} && to != from;
    };
    return letsGo(held.stick, next.stick) || letsGo(held.cameraStick, next.cameraStick);
}

}  // namespace

std::optional<KeyboardHandSettings> KeyboardHandSettings::parse(const char* text) {
    if (!text) {
        return std::nullopt;
    }
    KeyboardHandSettings settings;
    const char* const end = text + std::strlen(text);
    const char* rest = text;
    // Reads one whole number, after a colon unless it is the first.
    const auto readField = [&](auto& field, bool first) {
        if (!first) {
            if (rest == end || *rest != ':') {
                return false;
            }
            ++rest;
        }
        const auto [last, failed] = std::from_chars(rest, end, field);
        rest = last;
        return failed == std::errc();
    };
    if (!readField(settings.reactionFrames, true)) {
        return std::nullopt;
    }
    if (rest != end && !readField(settings.overshootFrames, false)) {
        return std::nullopt;
    }
    if (rest != end && !readField(settings.seed, false)) {
        return std::nullopt;
    }
    if (rest != end || settings.reactionFrames < 0 || settings.overshootFrames < 0) {
        return std::nullopt;
    }
    return settings;
}

xVec2 onKeys(const xVec2& stick) {
    if (stick.length() < restingPush) {
        return {};
    }
    const float direction =
        std::round(std::atan2(stick.y, stick.x) / eighthOfATurn) * eighthOfATurn;
    return {std::round(std::cos(direction)), std::round(std::sin(direction))};
}

xVec2 onMovementKeys(const xVec2& stick) {
    const xVec2 keys = onKeys(stick);
    return stick.length() < gentleBelow ? keys.normal() * host::gentleKeyPush : keys;
}

KeyboardHand::KeyboardHand(const KeyboardHandSettings& settings)
    : settings_(settings), random_(settings.seed) {}

int KeyboardHand::delayOf(const host::Controller& keys) {
    int delay = settings_.reactionFrames;
    if (settings_.overshootFrames > 0 && letsGoOfADirection(asked_, keys)) {
        delay += static_cast<int>(random_() % static_cast<u32>(settings_.overshootFrames + 1));
    }
    return delay;
}

host::Controller KeyboardHand::pass(const host::Controller& wanted) {
    const host::Controller keys = {.buttons = wanted.buttons,
                                   .stick = onMovementKeys(wanted.stick),
                                   .cameraStick = onKeys(wanted.cameraStick)};
    if (keys != asked_) {
        // Hands do one thing after another: a change never overtakes the one before it, nor comes
        // in the same frame, where the game would never see the keys between them, such as a tap
        // asked just after a direction that was held long.
        const int after = pending_.empty() ? frame_ : pending_.back().dueFrame + 1;
        pending_.push_back({std::max(after, frame_ + delayOf(keys)), keys});
        asked_ = keys;
    }
    while (!pending_.empty() && pending_.front().dueFrame <= frame_) {
        held_ = pending_.front().keys;
        pending_.pop_front();
    }
    ++frame_;
    return held_;
}
