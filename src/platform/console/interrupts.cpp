#include "platform/console/interrupts.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "platform/console/internal.h"
#include "platform/host/audio.h"
#include "platform/host/clock.h"

namespace {

constexpr s64 idleTicks = host::ticksPerSecond / 2'000;
constexpr s64 pollTicks = host::ticksPerSecond / 100'000;
constexpr s64 audioFrameTicks = host::ticksPerSecond / osAudioFramesPerSecond;

bool interruptsEnabled = true;
bool delivering = false;
std::deque<std::function<void()>> completions;

void (*audioFrameCallback)() = nullptr;
s64 nextAudioFrame = 0;

// With a sound device, audio frames keep pace with it rather than with the clock. Time that the
// device went without sound, while the game stalled, is not made up afterwards. A device that stops
// taking sound does not stop the frames: they then follow the clock, a little behind it. A delivery
// makes at most as many frames as fill the device's queue, should the queue not grow.
constexpr s64 longestAudioLag = host::ticksPerSecond / 10;
constexpr u32 mostFramesForTheDevice = 16;

bool audioFrameDue(u32& framesForTheDevice) {
    const s64 now = host::now();
    const std::optional<bool> deviceWantsMore = host::audioDeviceWantsMore();
    if (!deviceWantsMore) {
        return nextAudioFrame <= now;
    }
    if (!*deviceWantsMore) {
        return nextAudioFrame <= now - longestAudioLag;
    }
    nextAudioFrame = std::max(nextAudioFrame, now - longestAudioLag);
    return framesForTheDevice++ < mostFramesForTheDevice;
}

void runCompletions() {
    while (!completions.empty()) {
        const auto completion = std::move(completions.front());
        completions.pop_front();
        completion();
    }
}

}  // namespace

void console::deliverInterrupts() {
    if (!interruptsEnabled || delivering) {
        return;
    }
    delivering = true;
    runCompletions();
    u32 framesForTheDevice = 0;
    while (audioFrameCallback && audioFrameDue(framesForTheDevice)) {
        nextAudioFrame += audioFrameTicks;
        audioFrameCallback();
        runCompletions();
    }
    delivering = false;
}

bool OSDisableInterrupts() {
    return OSRestoreInterrupts(false);
}

bool OSEnableInterrupts() {
    return OSRestoreInterrupts(true);
}

bool OSRestoreInterrupts(bool enabled) {
    const bool wereEnabled = std::exchange(interruptsEnabled, enabled);
    console::deliverInterrupts();
    return wereEnabled;
}

void osIdle() {
    if (!delivering) {
        host::wait(idleTicks);
        console::deliverInterrupts();
    }
}

void osPoll() {
    if (!delivering) {
        host::spin(pollTicks);
        console::deliverInterrupts();
    }
}

void osPostCallback(std::function<void()> callback) {
    completions.push_back(std::move(callback));
}

void osSetAudioFrameCallback(void (*callback)()) {
    audioFrameCallback = callback;
    nextAudioFrame = host::now() + audioFrameTicks;
}
