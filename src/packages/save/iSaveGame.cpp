// Sessions and cards. The files on them are in iSaveGameFiles.cpp.

#include "foundation/memory/TempBuffer.h"
#include "foundation/system/iTRC.h"
#include "packages/save/iSaveGameCard.h"
#include "packages/save/iSaveIcons.h"
#include "world/flow/zGlobals.h"

namespace {

// Indexed by en_ASYNC_OPERR, so the order must match the enum entry for entry: NoRoom is 6 and
// finds the seventh text.
constexpr const char* errorMessages[] = {
    "No current error",
    "No operation in async queue",
    "Too many async ops queued simultaneously",
    "Init Failed",
    "Unable to access Save Game Directory",
    "Access Error - no card ?!? (eg yanked out)",
    "Access Error - no room on card (file handles free bytes, etc)",
    "Access Error - card is damaged or something bad",
    "Access Error - file being loaded appears to be corrupt (I-Level)",
    "Access Error - general problem",
    "Save Error - Not enough free space to save file",
    "Save Error - during initalization (async queue)",
    "Save Error - during write",
    "Save Error - opening file",
    "Load Error - during initalization (async queue)",
    "Load Error - during read",
    "Load Error - opening file",
    "Target problem (general error)",
    "Target Error - media removed or changed",
    "Target Error - Not ready for I/O (unformatted?)",
    "Operation encountered unknown error",
};

s32 startCount = 0;
// The card library gives the unmount callback a slot but no session, so the callback reaches the
// session through this one record.
st_ISGSESSION g_isgdata_MAIN;
// One area per slot, as both cards can be mounted at once. The library works in it until the card
// is unmounted.
alignas(32) u8 cardwork[cardSlotCount][cardWorkAreaSize];

bool holdsCard(s32 slot) {
    return whenNotBusy([&] { return CARDProbeEx(slot); }) == CardResult::Ready;
}

/// A card that needs formatting is mounted too.
bool countsAsMounted(CardResult result) {
    return result == CardResult::Ready || result == CardResult::Broken ||
           result == CardResult::Encoding;
}

CardResult check(s32 slot) {
    return whenNotBusy([&] { return CARDCheckEx(slot); });
}

void iSG_cb_unmount(s32 slot, CardResult) {
    st_ISGSESSION& session = g_isgdata_MAIN;
    if (slot == session.activeSlot) {
        // Cleared before the callback, so that activeCard already gives null when the game is
        // told. The loss of a card that is not active is not reported.
        session.activeSlot = noCardSlot;
        if (session.onChange) {
            session.onChange(session.userData, en_CHGCODE::Removed);
        }
    }
    session.cards[slot] = {};
}

void iSG_mc_tryRepair(st_ISG_MEMCARD_DATA& card) {
    // A broken file system or another encoding is not damage here: formatting can mend both.
    if (!countsAsMounted(check(card.channel))) {
        card.damaged = true;
    }
}

bool iSG_mc_mount(s32 slot) {
    return countsAsMounted(
        whenNotBusy([&] { return CARDMount(slot, cardwork[slot], iSG_cb_unmount); }));
}

bool iSG_mc_settgt(st_ISG_MEMCARD_DATA& card, s32 slot) {
    if (!iSG_mc_mount(slot)) {
        return false;
    }
    card = {.mounted = true, .channel = slot};
    // A damaged card still counts as set: mounted stays true, so iSGSessionEnd unmounts it.
    iSG_mc_tryRepair(card);
    whenNotBusy([&] { return CARDGetSectorSize(slot, card.sectorSize); });
    return true;
}

FormatResult iSG_mc_format(st_ISG_MEMCARD_DATA& card) {
    switch (whenNotBusy([&] { return CARDFormat(card.channel); })) {
        case CardResult::Ready:
            return FormatResult::Formatted;
        case CardResult::NoCard:
            return FormatResult::CardGone;
        case CardResult::IoError:
            // An I/O error marks the card for the rest of the session; iSG_mc_isGCcard then calls
            // it unusable without asking the card again.
            card.damaged = true;
            return FormatResult::Failed;
        default:
            return FormatResult::Failed;
    }
}

}  // namespace

CardFitness iSG_mc_isGCcard(const st_ISG_MEMCARD_DATA& card, Flags<TargetState>* findings) {
    if (!card.mounted || card.damaged || !holdsCard(card.channel)) {
        return CardFitness::Unusable;
    }
    const CardResult result = check(card.channel);
    u16 encoding = 0;
    if (result == CardResult::Ready) {
        whenNotBusy([&] { return CARDGetEncoding(card.channel, encoding); });
    }
    if (findings) {
        // A foreign encoding is noted even when the check came out Ready; the fitness returned is
        // then still Good.
        findings->set(TargetState::OtherEncoding, result == CardResult::Encoding || encoding != 0);
        findings->set(TargetState::IoError, result == CardResult::IoError);
    }
    switch (result) {
        case CardResult::Ready:
            return CardFitness::Good;
        case CardResult::Broken:
            return CardFitness::Broken;
        case CardResult::Encoding:
            return CardFitness::OtherEncoding;
        default:
            return CardFitness::Unusable;
    }
}

s32 iSGStartup() {
    if (startCount++ == 0) {
        CARDInit();
        iSG_load_icondata();
    }
    return startCount;
}

void iSGShutdown() {
    // One shutdown cancels any number of startups; the next iSGStartup initialises again.
    startCount = 0;
    discardSaveIcons();
}

st_ISGSESSION* iSGSessionBegin(void* userData, iSGChangeCB onChange) {
    iTRCDisk::CheckDVDAndResetState();
    // Overwrites the record without unmounting, so a session with mounted cards has to be ended
    // first.
    g_isgdata_MAIN = {.onChange = onChange, .userData = userData};
    return &g_isgdata_MAIN;
}

void iSGSessionEnd(st_ISGSESSION* session) {
    iTRCDisk::CheckDVDAndResetState();
    for (const st_ISG_MEMCARD_DATA& card : session->cards) {
        if (card.mounted) {
            whenNotBusy([&] { return CARDUnmount(card.channel); });
        }
    }
    *session = {};
}

s32 iSGTgtCount(st_ISGSESSION*, s32* maximum) {
    if (maximum) {
        *maximum = cardSlotCount;
    }
    s32 count = 0;
    for (s32 slot = 0; slot < cardSlotCount; ++slot) {
        iTRCDisk::CheckDVDAndResetState();
        count += holdsCard(slot);
    }
    return count;
}

s32 iSGTgtPhysSlotIdx(st_ISGSESSION*, s32 target) {
    for (s32 slot = 0; slot < cardSlotCount; ++slot) {
        // The target counts down only on slots with a card. With a card in slot 1 alone, target 0
        // gives slot 1 and target 1 gives noCardSlot.
        if (holdsCard(slot) && target-- == 0) {
            return slot;
        }
    }
    return noCardSlot;
}

bool iSGTgtSetActive(st_ISGSESSION* session, s32 target) {
    const s32 slot = iSGTgtPhysSlotIdx(session, target);
    // A slot already mounted in this session is not mounted again.
    if (slot == noCardSlot ||
        !(session->cards[slot].mounted || iSG_mc_settgt(session->cards[slot], slot))) {
        // Another card must not stay active and answer in this one's place.
        session->activeSlot = noCardSlot;
        return false;
    }
    session->activeSlot = slot;
    return true;
}

Flags<TargetState> iSGTgtState(st_ISGSESSION* session, s32 target) {
    iTRCDisk::CheckDVDAndResetState();
    if (!iSGTgtSetActive(session, target)) {
        return TargetState::Unusable;
    }
    const st_ISG_MEMCARD_DATA& card = *activeCard(session);
    // The card may have been pulled since iSGTgtSetActive looked.
    if (!holdsCard(card.channel)) {
        return {};
    }
    if (card.damaged) {
        return {TargetState::Unusable, TargetState::Present};
    }

    Flags<TargetState> state = TargetState::Present;
    const CardFitness fitness = iSG_mc_isGCcard(card, &state);
    if (fitness == CardFitness::Unusable) {
        return state;
    }
    // Another sector size keeps Usable from being set, even on a card that is otherwise good.
    if (card.sectorSize != cardSectorSize) {
        return state | TargetState::OtherSectorSize;
    }
    state.set(TargetState::Usable);
    // A broken or foreign-encoded card comes out as Present and Usable, 0x5 plus any findings,
    // which means it can be formatted. A good one has all four low bits, 0xF.
    state.set({TargetState::Formatted, TargetState::Ready}, fitness == CardFitness::Good);
    return state;
}

FormatResult iSGTgtFormat(st_ISGSESSION* session, s32 target) {
    st_ISG_MEMCARD_DATA* card = activeCard(session);
    // Formats only the card that is already active: a target that now means another slot, say
    // after a card was pulled, is refused.
    if (!card || card->channel != iSGTgtPhysSlotIdx(session, target) ||
        iSG_mc_isGCcard(*card) == CardFitness::Unusable) {
        return FormatResult::Failed;
    }
    return iSG_mc_format(*card);
}

bool iSGCheckMemoryCard(st_ISGSESSION*, s32 physicalSlot) {
    // Asks once, so a busy slot counts as having no card.
    return CARDProbeEx(physicalSlot) == CardResult::Ready;
}

s32 iSGCheckForWrongDevice() {
    const TempBuffer workArea(cardWorkAreaSize);
    for (s32 slot = 0; slot < cardSlotCount; ++slot) {
        // No callback is given, so the session hears nothing of these trial mounts.
        const CardResult result = CARDMount(slot, workArea.bytes().data(), nullptr);
        if (result == CardResult::WrongDevice) {
            return slot;
        }
        // The work area serves both slots and goes when the function returns, so no card may stay
        // mounted on it.
        if (countsAsMounted(result)) {
            CARDUnmount(slot);
        }
    }
    return noCardSlot;
}

en_ASYNC_OPERR iSGOpError(const st_ISGSESSION* session, const char** message) {
    if (message) {
        *message = errorMessages[static_cast<s32>(session->error)];
    }
    return session->error;
}

st_ISGSESSION* iSGAutoSave_Connect(s32 target, void* userData, iSGChangeCB onChange) {
    st_ISGSESSION* session = iSGSessionBegin(userData, onChange);
    if (!iSGTgtSetActive(session, target)) {
        iSGSessionEnd(session);
        return nullptr;
    }
    return session;
}

void iSGAutoSave_Disconnect(st_ISGSESSION* session) {
    iSGSessionEnd(session);
}

bool iSGAutoSave_Monitor(st_ISGSESSION* session, s32 target) {
    if (!session) {
        return false;
    }
    const bool present = iSGTgtState(session, target).has(TargetState::Present);
    // Autosaving is switched off here but not on again when the card returns.
    if (!present) {
        globals.autoSaveAvailable = false;
    }
    return present;
}
