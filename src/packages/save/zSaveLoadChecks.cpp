/// What the load and save screens make sure of at every step, and what they offer when it is not
/// so.

#include <utility>

#include "packages/save/zSaveFile.h"
#include "packages/save/zSaveLoadScreen.h"

namespace saveload {
namespace {

constexpr s32 noTarget = -1;

/// Nothing when the card is not there.
std::optional<CardFormat> zSaveLoad_CardCheckFormattedSingle(s32 card) {
    const CardSession session;
    const s32 target = xSGTgtOfPhysSlot(session, card);
    if (target == noTarget) {
        return std::nullopt;
    }
    return xSGTgtIsFormat(session, target);
}

/// False unless the card is there and formatted. A card is found by its slot, never as "the one
/// card there is": a card in the other slot must not answer for an empty one.
bool selectCard(st_XSAVEGAME_DATA* session, s32 card) {
    const s32 target = xSGTgtOfPhysSlot(session, card);
    return target != noTarget && xSGTgtIsFormat(session, target) == CardFormat::Formatted &&
           xSGTgtSelect(session, target);
}

bool zSaveLoad_CardCheckSpaceSingle_doCheck(st_XSAVEGAME_DATA* session) {
    return xSGTgtHaveRoom(session, savedGameBytes, noChoice, &state.sNeeded, &state.sAvailable,
                          nullptr);
}

std::optional<bool> zSaveLoad_CardCheckGamesSingle(s32 card) {
    const CardSession session;
    if (!selectCard(session, card)) {
        return std::nullopt;
    }
    return xSGTgtHasGameDir(session, xSGTgtOfPhysSlot(session, card)) &&
           zSaveLoad_CardCheckSpaceSingle_doCheck(session);
}

std::optional<bool> zSaveLoad_CardCheckSlotEmpty_hasGame(s32 card, s32 slot) {
    const CardSession session;
    if (!selectCard(session, card)) {
        return std::nullopt;
    }
    return !xSGGameIsEmpty(session, slot);
}

/// A card pulled in the middle is told of as such only when the other slot holds a card too; with
/// one card, every failure has the general prompt.
void format(s32 card, Screen screen) {
    // What the screen is doing comes back afterwards, so that the load screen does not go on to
    // say that it is saving.
    const CardAccess before = std::exchange(state.sAccessType, CardAccess::Format);
    st_XSAVEGAME_DATA* session = zSaveLoadSGInit(en_SAVEGAME_MODE::Load);
    const s32 target = xSGTgtOfPhysSlot(session, card);
    const bool twoCards = xSGTgtCount(session) == cardSlotCount;
    std::optional<FormatResult> result;
    // The card may have been changed for a good one while the question was up.
    if (target != noTarget && xSGTgtIsFormat(session, target) != CardFormat::Formatted) {
        result = xSGTgtFormatTgt(session, target);
    }
    zSaveLoadSGDone(session);
    state.sAccessType = before;

    if (result == FormatResult::CardGone && twoCards) {
        ask(screen, Prompt::FormatCardYanked);
    } else if (result && result != FormatResult::Formatted) {
        ask(screen, Prompt::FormatError);
    }
}

/// Shows the prompt for as long as `check` says no and the player wants to try again.
Verdict insistOn(const auto& check, Screen screen, Prompt prompt) {
    for (;;) {
        const std::optional<bool> passes = check();
        if (passes == true) {
            return Verdict::Fine;
        }
        state.badCard = true;
        if (!passes) {
            return Verdict::Unsettled;
        }
        if (ask(screen, prompt) == Answer::Back) {
            return Verdict::Declined;
        }
    }
}

Verdict zSaveLoad_CardCheckGames(s32 card) {
    return insistOn([=] { return zSaveLoad_CardCheckGamesSingle(card); }, Screen::Load,
                    Prompt::NoGames);
}

Verdict zSaveLoad_CardCheckSpace(s32 card) {
    return insistOn([=] { return zSaveLoad_CardCheckSpaceSingle(card); }, Screen::Save,
                    Prompt::NoSpace);
}

Verdict zSaveLoad_CardCheckSlotEmpty(s32 card, s32 slot) {
    return insistOn([=] { return zSaveLoad_CardCheckSlotEmpty_hasGame(card, slot); }, Screen::Load,
                    Prompt::GameSlotEmpty);
}

Verdict zSaveLoad_CardCheckSlotOverwrite(s32 card, s32 slot) {
    const std::optional<bool> taken = zSaveLoad_CardCheckSlotEmpty_hasGame(card, slot);
    if (taken != true) {
        return taken ? Verdict::Fine : Verdict::Unsettled;
    }
    const bool sound = IsValidName(zSaveLoadGameTable[slot].label);
    switch (ask(Screen::Save, sound ? Prompt::Overwrite : Prompt::OverwriteDamaged)) {
        case Answer::Confirm:
            return Verdict::Fine;
        case Answer::Back:
            return Verdict::Declined;
        default:
            return Verdict::Unsettled;
    }
}

}  // namespace

Presence zSaveLoad_CardCheckSingle(s32 card) {
    const CardSession session;
    if (xSGTgtOfPhysSlot(session, card) != noTarget) {
        return Presence::Present;
    }
    return iSGCheckForWrongDevice() == card ? Presence::WrongDevice : Presence::Absent;
}

std::optional<bool> zSaveLoad_CardCheckSpaceSingle(s32 card, en_SAVEGAME_MODE mode) {
    const CardSession session(mode);
    if (!selectCard(session, card)) {
        return std::nullopt;
    }
    return zSaveLoad_CardCheckSpaceSingle_doCheck(session);
}

Verdict zSaveLoad_CardCheck(s32 card, Screen screen) {
    Presence presence = Presence::Absent;
    const auto holdsSomething = [&] {
        presence = zSaveLoad_CardCheckSingle(card);
        return presence != Presence::Absent;
    };
    const Verdict verdict = insistOn(holdsSomething, screen, Prompt::NoCard);
    return presence == Presence::WrongDevice ? Verdict::WrongDevice : verdict;
}

Verdict zSaveLoad_CardCheckFormatted(s32 card, Screen screen) {
    const std::optional<CardFormat> found = zSaveLoad_CardCheckFormattedSingle(card);
    if (found == CardFormat::Formatted) {
        return Verdict::Fine;
    }
    state.badCard = true;
    if (found != CardFormat::Unformatted) {
        return found ? Verdict::Damaged : Verdict::Unsettled;
    }
    if (ask(screen, Prompt::Format) == Answer::Back) {
        return Verdict::Declined;
    }
    format(card, screen);
    const bool formatted = zSaveLoad_CardCheckFormattedSingle(card) == CardFormat::Formatted;
    return formatted ? Verdict::Fine : Verdict::Unsettled;
}

Verdict zSaveLoad_CardCheckValid(s32 card, Screen screen) {
    return screen == Screen::Load ? zSaveLoad_CardCheckGames(card) : zSaveLoad_CardCheckSpace(card);
}

Verdict zSaveLoad_CardCheckGameSlot(s32 card, s32 slot, Screen screen) {
    return screen == Screen::Load ? zSaveLoad_CardCheckSlotEmpty(card, slot)
                                  : zSaveLoad_CardCheckSlotOverwrite(card, slot);
}

}  // namespace saveload
