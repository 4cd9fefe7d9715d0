#pragma once

/// What the parts of the platform sound layer share.

#include <span>

#include "platform/console/interrupts.h"
#include "sound/iSnd.h"

struct iSndState {
    static constexpr u32 silenceBytes = 1024;

    bool soundInited = false;
    u32 fc = 0;  ///< Audio frames since it was last set to 0.

    /// The nibble span of the silence block. A sound that ends is sent there, which is how its end
    /// is seen.
    u32 zero_point = 0;
    u32 zero_end = 0;

    /// A block for each stream. Tables are loaded through the whole of it.
    std::span<u8> streamBuffer;

    bool isInSilence(u32 address) const { return address >= zero_point && address <= zero_end; }
};

extern iSndState iSndShared;

/// Holds back the callbacks for as long as it lives.
class InterruptsMasked {
public:
    InterruptsMasked() = default;
    InterruptsMasked(const InterruptsMasked&) = delete;
    ~InterruptsMasked() { OSRestoreInterrupts(wereEnabled_); }

private:
    bool wereEnabled_ = OSDisableInterrupts();
};

/// Copies to audio memory, and waits until that is done.
void iSndTransferAndWait(std::span<const u8> source, u32 destination);

/// Gives back what the newest table holds.
void iSndPopTable();

/// The last lookup's result if it was for that sound, and otherwise a new one: a looping stream
/// looks its own sound up at interrupt time.
const iSndLookupResult* iSndEnsureLookup(u32 id);
