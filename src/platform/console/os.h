#pragma once

/// The console's operating system: heap, time, reset and error reports.

#include "platform/base/Flags.h"
#include "platform/base/types.h"
#include "platform/console/interrupts.h"

void OSInit();

// The heap. Its blocks come from the host's allocator, so the arena's bounds are nominal: they are
// to be handed back, not read or written.

using OSHeapHandle = s32;  ///< Negative: no heap.

void* OSGetArenaLo();
void* OSGetArenaHi();

/// Returns the start of what is left of the range for heaps.
void* OSInitAlloc(void* low, void* high, s32 heapCount);
OSHeapHandle OSCreateHeap(void* low, void* high);

/// Returns the heap that was current.
OSHeapHandle OSSetCurrentHeap(OSHeapHandle heap);
OSHeapHandle osGetCurrentHeap();

/// A block aligned to 32 bytes and not cleared, or null.
void* OSAllocFromHeap(OSHeapHandle heap, std::size_t size);
void OSFreeToHeap(OSHeapHandle heap, void* block);

/// The host's caches are coherent.
inline void DCInvalidateRange(const void*, std::size_t) {}
inline void DCStoreRange(const void*, std::size_t) {}

// Time. The epoch is the start of 1970 in local time.

constexpr u32 osBusClock = 192'000'000;  ///< In hertz.
constexpr u32 osTicksPerSecond = osBusClock / 4;

struct OSCalendar {
    s32 second = 0;
    s32 minute = 0;
    s32 hour = 0;
    s32 day = 0;    ///< Of the month, from 1.
    s32 month = 0;  ///< 0 is January.
    s32 year = 0;
    s32 weekday = 0;  ///< 0 is Sunday.
};

/// Ticks since the epoch. It moves only while the game waits.
s64 OSGetZoru();
OSCalendar OSTicksToCalendarZoru(s64 ticks);

// Reset.

enum class OSResetKind : u8 { Restart = 0, Hot = 1 };

/// Whether the button is held. Closing the window presses it for one call.
bool OSGetResetButtonState();

/// There is nothing to restart into, so every kind ends the program.
[[noreturn]] void OSResetSystem(OSResetKind kind, u32 code, bool toMenu);

// The sound mode that the console remembers.

enum class OSSoundMode : u8 { Mono = 0, Stereo = 1 };

void OSSetSoundMode(OSSoundMode mode);
OSSoundMode osGetSoundMode();

// Errors.

enum class OSError : u16 { Protection = 15, FloatingPoint = 16 };

enum class FloatFault : u16 {
    Inexact = 1 << 3,
    ZeroDivide = 1 << 4,
    Underflow = 1 << 5,
    Overflow = 1 << 6,
    Invalid = 1 << 7,
};

/// What made an operation invalid.
enum class InvalidCause : u16 {
    SignallingNaN = 1 << 0,
    InfinityMinusInfinity = 1 << 1,
    InfinityOverInfinity = 1 << 2,
    ZeroOverZero = 1 << 3,
    InfinityTimesZero = 1 << 4,
    Compare = 1 << 5,
    SoftwareRequest = 1 << 6,
    SquareRoot = 1 << 7,
    IntegerConvert = 1 << 8,
};

/// The interrupted program, which goes on from what the handler leaves here.
struct OSContext {
    u32 programCounter = 0;
    Flags<FloatFault> enabledFaults;
    Flags<FloatFault> raisedFaults;
    Flags<InvalidCause> invalidCauses;
};

using OSErrorHandler = void (*)(OSError error, OSContext* context);

/// The host's traps stay off, so no handler is ever called.
inline void osEnableFloatFaults(Flags<FloatFault>) {}
inline void OSSetErrorHandler(OSError, OSErrorHandler) {}

/// Writes to standard error.
[[gnu::format(printf, 1, 2)]] void OSReport(const char* format, ...);

/// Ends the program with exit code 1.
[[noreturn]] void OSPanic(const char* file, int line, const char* text);
