#pragma once

/// What the two halves of the memory-card layer share.

#include "packages/save/iSaveGame.h"

/// Repeats a call of the card library for as long as it answers that it is busy.
template <class Call>
CardResult whenNotBusy(Call call) {
    CardResult result;
    do {
        result = call();
    } while (result == CardResult::Busy);
    return result;
}

enum class CardFitness : u8 { Unusable, Good, Broken, OtherEncoding };

/// Adds `OtherEncoding` and `IoError` to `findings` as it finds them.
CardFitness iSG_mc_isGCcard(const st_ISG_MEMCARD_DATA& card,
                            Flags<TargetState>* findings = nullptr);

inline st_ISG_MEMCARD_DATA* activeCard(st_ISGSESSION* session) {
    return session->activeSlot == noCardSlot ? nullptr : &session->cards[session->activeSlot];
}
