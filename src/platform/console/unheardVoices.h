#pragma once

/// With nobody to hear the mix, the voices move on without being decoded. Each keeps its places,
/// its phase and whether it has ended, which the sound layer watches, and owes the rest: its
/// decoder's history, its neighbours and its last sample. What a voice that is cut off leaves in
/// the residue is owed too, until the residue has died away. What is owed is made when it is
/// needed: when a listener comes, before a voice gets new addresses, a new decoder or a new type,
/// and before a transfer writes over audio memory that it was to be made from. A listener who
/// comes later hears what he would have heard had he been there all along, bit for bit.

#include "platform/console/AXVoice.h"

namespace console::unheard {

/// Forgets everything owed, as the voices and the residue start again.
void reset();

/// Moves a playing voice on by a frame as the mix would, without making its samples.
void skipFrame(AXVoice& voice);

/// Makes what the voice owes, if anything.
void settle(AXVoice& voice);

/// For a voice that is freed: what it owes will never be wanted.
void forget(const AXVoice& voice);

/// Adds to `residue` what the voice leaves there as it is cut off.
void addResidue(StereoPair& residue, const AXVoice& voice);

/// What a frame of output would leave of `residue`.
void decayResidue(StereoPair& residue);

/// Makes everything owed, for a listener who comes now.
void settleAll(StereoPair& residue);

/// Makes what is owed from the bytes that are about to change.
void beforeMemoryChanges(u32 start, u32 length);

}  // namespace console::unheard
