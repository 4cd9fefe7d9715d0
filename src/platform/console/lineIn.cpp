/*
 * Finished samples wait here in a first-in, first-out queue until the mixer adds them to its
 * output.
 */
#include "platform/console/lineIn.h"

#include <algorithm>
#include <deque>

#include "platform/host/audio.h"

namespace console {
namespace {

constexpr std::size_t mostQueued = 10 * host::audioRate * host::audioChannels;

std::deque<s16> queued;
bool isPaused = false;

}  // namespace

void lineInQueue(std::span<const s16> samples) {
    // The limit is tested before the append, so a span is taken or dropped whole, and the last one
    // may overshoot it.
    if (queued.size() < mostQueued) {
        queued.insert(queued.end(), samples.begin(), samples.end());
    }
}

void lineInPause(bool paused) {
    isPaused = paused;
}

void lineInClear() {
    queued.clear();
    isPaused = false;
}

void lineInMix(std::span<s16> output) {
    for (s16& sample : output.first(isPaused ? 0 : std::min(output.size(), queued.size()))) {
        sample = static_cast<s16>(std::clamp(sample + queued.front(), INT16_MIN, INT16_MAX));
        queued.pop_front();
    }
}

}  // namespace console
