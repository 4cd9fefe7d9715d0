/*
 * Provides the console's system calls on top of the host's allocator, clock and exit. Heap handles
 * are only bookkeeping: allocating and freeing ignore them. A reset ends in the host's quit, and a
 * quit request in turn reaches the game as a press of the reset button.
 */
#include "platform/console/os.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <utility>

#include "platform/base/report.h"
#include "platform/console/faults.h"
#include "platform/host/clock.h"
#include "platform/host/host.h"

// OSGetZoru adds host ticks to console ticks without converting them, so both must have the same
// rate.
static_assert(osTicksPerSecond == host::ticksPerSecond);

namespace {

constexpr std::size_t blockAlignment = 32;
// A negative 32-bit size becomes a huge std::size_t, fails this limit and yields null.
constexpr std::size_t largestBlock = 0x7FFFFFFF;
constexpr OSHeapHandle theHeap = 0;
constexpr OSHeapHandle noHeap = -1;

/// Gives the arena two addresses that stay in order when they are rounded.
alignas(blockAlignment) u8 nominalArena[8 * blockAlignment];
OSHeapHandle currentHeap = noHeap;

bool resetButtonHeld = false;
bool quitPressSeen = false;
std::function<void(OSResetKind, bool)> resetListener;

OSSoundMode soundMode = OSSoundMode::Stereo;

}  // namespace

void OSInit() {
    OSEnableInterrupts();
}

void* OSGetArenaLo() {
    return std::begin(nominalArena);
}

void* OSGetArenaHi() {
    return std::end(nominalArena);
}

void* OSInitAlloc(void* low, void*, s32) {
    return low;
}

OSHeapHandle OSCreateHeap(void* low, void* high) {
    // There is one handle for all heaps, so a second call with a valid range returns the same one.
    return low < high ? theHeap : noHeap;
}

OSHeapHandle OSSetCurrentHeap(OSHeapHandle heap) {
    return std::exchange(currentHeap, heap);
}

OSHeapHandle osGetCurrentHeap() {
    return currentHeap;
}

void* OSAllocFromHeap(OSHeapHandle, std::size_t size) {
    void* block = nullptr;
    if (size > largestBlock || posix_memalign(&block, blockAlignment, size) != 0) {
        return nullptr;
    }
    return block;
}

void OSFreeToHeap(OSHeapHandle, void* block) {
    std::free(block);
}

s64 OSGetZoru() {
    // The host's calendar value counts seconds, so it is scaled to ticks before the running clock
    // is added.
    return host::powerOnCalendar() * osTicksPerSecond + host::now();
}

OSCalendar OSTicksToCalendarZoru(s64 ticks) {
    const std::time_t seconds = ticks / osTicksPerSecond;
    std::tm parts{};
    gmtime_r(&seconds, &parts);  // The ticks are local time already.
    return {.second = parts.tm_sec,
            .minute = parts.tm_min,
            .hour = parts.tm_hour,
            .day = parts.tm_mday,
            .month = parts.tm_mon,
            .year = parts.tm_year + 1900,
            .weekday = parts.tm_wday};
}

bool OSGetResetButtonState() {
    host::heedQuitRequest();
    // The exchange runs only once a quit is requested: the first call then reports a press, and
    // later ones fall back to the held state, so the game can see a release.
    if (host::quitRequested() && !std::exchange(quitPressSeen, true)) {
        return true;
    }
    return resetButtonHeld;
}

void OSResetSystem(OSResetKind kind, u32, bool toMenu) {
    if (resetListener) {
        // This must come before the quit, which does not return.
        resetListener(kind, toMenu);
    }
    host::quit();
}

void OSSetSoundMode(OSSoundMode mode) {
    soundMode = mode;
}

OSSoundMode osGetSoundMode() {
    return soundMode;
}

void OSReport(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
}

void OSPanic(const char* file, int line, const char* text) {
    const std::string_view message = text;
    // One trailing newline is left out of the printed length: a text of three letters and a
    // newline has size 4 and prints 3.
    const int length = static_cast<int>(message.size()) - message.ends_with('\n');
    reportFatal("%s:%d: %.*s", file, line, length, text);
}

void console::setResetButton(bool held) {
    resetButtonHeld = held;
}

void console::setResetListener(std::function<void(OSResetKind, bool)> listener) {
    resetListener = std::move(listener);
}
