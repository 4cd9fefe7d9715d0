#pragma once

/// What the console's libraries share.

#include <optional>

#include "platform/base/types.h"

namespace console {

/// Runs the callbacks that are due, if that is allowed now.
void deliverInterrupts();

/// Counts a device's steps, and makes a chosen one go wrong.
template <class Failure>
class StepCounter {
public:
    void failAt(u32 nthFromNow, Failure failure) {
        failingStep_ = count_ + nthFromNow;
        failure_ = failure;
    }

    /// Takes a step, and returns how it is to fail, if it is.
    std::optional<Failure> step() {
        return ++count_ == failingStep_ ? std::optional(failure_) : std::nullopt;
    }

    u32 count() const { return count_; }

private:
    u32 count_ = 0;
    u32 failingStep_ = 0;
    Failure failure_{};
};

}  // namespace console
