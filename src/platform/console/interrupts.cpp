#include "platform/console/interrupts.h"

#include <deque>
#include <utility>

#include "platform/console/internal.h"
#include "platform/host/clock.h"

namespace {

constexpr s64 idleTicks = host::ticksPerSecond / 2'000;
constexpr s64 pollTicks = host::ticksPerSecond / 100'000;
constexpr s64 audioFrameTicks = host::ticksPerSecond / OSAudioFramesPerSecond;

bool interruptsEnabled = true;
bool delivering = false;
std::deque<std::function<void()>> completions;

void (*audioFrameCallback)() = nullptr;
s64 nextAudioFrame = 0;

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
    while (audioFrameCallback && nextAudioFrame <= host::now()) {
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

void OSIdle() {
    if (!delivering) {
        host::wait(idleTicks);
        console::deliverInterrupts();
    }
}

void OSPoll() {
    if (!delivering) {
        host::spin(pollTicks);
        console::deliverInterrupts();
    }
}

void OSPostCallback(std::function<void()> callback) {
    completions.push_back(std::move(callback));
}

void OSSetAudioFrameCallback(void (*callback)()) {
    audioFrameCallback = callback;
    nextAudioFrame = host::now() + audioFrameTicks;
}
