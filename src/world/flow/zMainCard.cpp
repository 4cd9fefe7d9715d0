/*
 * Checks the memory card at start-up and leads the player through whatever stands in the way of
 * saving. `zMainMemCardSpaceQuery` runs a `CardQuery`, a small state machine that stores the
 * result of the check in `lastReport`, shows the message for it and reads the buttons. B checks
 * again, A goes on without saving and X tries a repair, after which the card is checked afresh.
 * The query ends when the check finds no problem or the player presses A. `lastReport` outlives
 * it, and the functions at the end read from it.
 */
#include "world/flow/zMainCard.h"

#include <cstdio>

#include "foundation/input/xPad.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/system/iTRC.h"
#include "packages/save/zSaveFile.h"
#include "platform/console/card.h"
#include "platform/console/os.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zScreens.h"
#include "world/scene/zScene.h"

namespace {

// Slots count from 0, so -1 cannot be mistaken for one.
constexpr s32 noSlot = -1;

enum class CardProblem : u8 {
    None,
    NoRoom,
    Unformatted,
    Damaged,
    WrongDevice,
    NoCard,
    CorruptFiles,
};

struct CardReport {
    CardProblem problem = CardProblem::None;
    // The physical slot of the card at fault. It stays `noSlot` if there is no problem or no card.
    s32 card = noSlot;

    // With `NoRoom`.
    s32 needed = 0;
    s32 available = 0;
    s32 filesNeeded = 0;

    CardFileName corruptFiles[3] = {};
    // How many of the names above are filled in. It must not exceed the size of the array, since
    // `zMenuGetCorruptFiles` cuts its view to this length.
    s32 corruptFileCount = 0;
};

/// The messages show parts of it through text variables.
CardReport lastReport;

// Reports one problem at a time, the most basic first: the format, then corrupt files, then room.
// A card with both corrupt files and too little room is reported for the files, and for the room
// only at the next check.
CardReport testFirstCard(st_XSAVEGAME_DATA* session) {
    constexpr s32 target = 0;
    constexpr s32 noGameSlot = -1;

    CardReport report;
    const CardFormat format = xSGTgtIsFormat(session, target);
    // Files can be looked for only on a card with a readable format.
    if (format == CardFormat::Formatted) {
        report.corruptFileCount = xSGCheckForCorruptFiles(session, report.corruptFiles);
    }

    // Whatever is neither formatted nor unformatted counts as damaged.
    if (format != CardFormat::Formatted) {
        report.problem =
            format == CardFormat::Unformatted ? CardProblem::Unformatted : CardProblem::Damaged;
    } else if (report.corruptFileCount > 0) {
        report.problem = CardProblem::CorruptFiles;
    } else if (!xSGTgtHaveRoomStartup(session, savedGameBytes, noGameSlot, &report.needed,
                                      &report.available, &report.filesNeeded)) {
        report.problem = CardProblem::NoRoom;
    }

    if (report.problem != CardProblem::None) {
        // `target` counts the cards found, while the report needs the physical slot: a lone card
        // in the second slot is target 0 but slot 1.
        report.card = xSGTgtPhysSlotIdx(session, target);
    }
    return report;
}

CardReport testCards(st_XSAVEGAME_DATA* session) {
    const s32 cardCount = xSGTgtCount(session, nullptr);
    // True without any card, or with a single card in slot 1. Only then can another kind of device
    // be sitting in the first slot, and it is reported even if the card in the second slot would
    // do.
    const bool firstSlotHasNone =
        cardCount == 0 || (cardCount == 1 && xSGTgtPhysSlotIdx(session, 0) == 1);
    if (firstSlotHasNone) {
        if (const s32 slot = iSGCheckForWrongDevice(); slot != noSlot) {
            return {.problem = CardProblem::WrongDevice, .card = slot};
        }
    }
    if (cardCount == 0) {
        return {.problem = CardProblem::NoCard};
    }
    if (cardCount == 1) {
        xSGTgtSelect(session, 0);
    }
    return testFirstCard(session);
}

// The session lasts only for the check. The report holds its own values and stays usable after
// `xSGDone`.
CardReport zMenuCardCheckStartup() {
    st_XSAVEGAME_DATA* session = xSGInit(en_SAVEGAME_MODE::Save);
    const CardReport report = testCards(session);
    xSGDone(session);
    return report;
}

void show(const char* text) {
    zMainMemCardRenderText(text, true);
}

void showProblem(const CardReport& report) {
    switch (report.problem) {
        case CardProblem::None:
            break;
        case CardProblem::NoRoom:
            // The figures are stored before the message is shown, so that its text can include
            // them.
            zSceneCardCheckStartup_set(report.needed, report.available, report.filesNeeded);
            zMainMemCardQueryPost(report.needed, report.available, report.filesNeeded, true);
            break;
        case CardProblem::Unformatted:
            show("{i:text_mem_card_no_format}");
            break;
        case CardProblem::Damaged:
            show("{i:text_mem_card_damaged_card}");
            break;
        case CardProblem::WrongDevice:
            show("{i:text_mem_card_wrong_device}");
            break;
        case CardProblem::NoCard:
            show("{i:text_mem_card_no_card}");
            break;
        case CardProblem::CorruptFiles:
            show("{i:text_mem_card_corrupt_file}");
            break;
    }
}

// Shows progress as one capital O moving through eight small ones. Halfway through, 8 times the
// bytes done over the total gives 4, the fifth mark. At the end it gives 8, which is outside the
// row, so all the marks stay small.
void showFormatProgress(s32 bytesDone) {
    constexpr s32 markCount = 8;
    char marks[markCount + 1] = "oooooooo";
    const s32 position = markCount * bytesDone / cardFormatBytes;
    if (position >= 0 && position < markCount) {
        marks[position] = 'O';
    }
    char text[64];
    std::snprintf(text, sizeof(text), "{i:text_mem_card_formatting}{n}[%s]", marks);
    show(text);
}

/// The talk with the player about `lastReport`. Each pass of `run` is one frame.
class CardQuery {
public:
    // The work area is borrowed: the caller must keep it until the query is over.
    explicit CardQuery(void* workArea) : workArea_(workArea) {}

    void run() {
        for (;;) {
            iTRCDisk::CheckDVDAndResetState();
            if (stage_ == Stage::Check) {
                lastReport = zMenuCardCheckStartup();
                // Moves on within the same pass, so the result of the check is shown at once.
                stage_ = Stage::Ask;
            }
            if (lastReport.problem == CardProblem::None) {
                return;
            }
            showStage();
            // `showStage` may have just ended a format and asked for a new check. Buttons are then
            // left unread, and the next pass tests the card.
            if (stage_ != Stage::Check && !readAnswer()) {
                return;
            }
        }
    }

private:
    // `Check` asks for a new report, and the other stages work with the one already there.
    enum class Stage : u8 { Check, Ask, Formatting, FormatFailed };

    void showStage() {
        if (stage_ == Stage::Formatting) {
            pollFormat();
        } else if (stage_ == Stage::FormatFailed) {
            show(failure_);
        } else {
            showProblem(lastReport);
        }
    }

    /// False when the player goes on without saving.
    bool readAnswer() {
        // A fixed step stands in for measured time, since the frame clock is not used here.
        xPadUpdate(globals.padPort, nominalFrameStep);
        const PadButtons pressed = mPad[globals.padPort].pressed;
        if (pressed.has(PadButton::B)) {
            stage_ = Stage::Check;
            show("{i:text_retry}");
        } else if (pressed.has(PadButton::A)) {
            // X is ignored during a format, so a second one cannot be started on top of it.
            return false;
        } else if (pressed.has(PadButton::X) && stage_ != Stage::Formatting) {
            repair();
        }
        return true;
    }

    // A damaged card, a wrong device or a missing card has no repair, and X does nothing. After a
    // failed format the problem is still `Unformatted`, so X tries the format again.
    void repair() {
        if (lastReport.problem == CardProblem::CorruptFiles) {
            deleteCorruptFiles();
        } else if (lastReport.problem == CardProblem::Unformatted) {
            startFormat();
        } else if (lastReport.problem == CardProblem::NoRoom) {
            // The console's own menu is where files of other games can be deleted.
            OSResetSystem(OSResetKind::Hot, 0, true);
        }
    }

    // The card library uses the work area for as long as the card is mounted, so it must not be
    // released before `CARDUnmount`.
    void mount() const {
        CARDMount(lastReport.card, workArea_, nullptr);
        CARDCheck(lastReport.card);
    }

    void deleteCorruptFiles() {
        constexpr const char* deleting = "{i:text_mem_card_deleting_file}";
        mount();
        // The names are a view into `lastReport`, which stays unchanged until the next pass of
        // `run` makes a new check.
        for (const char* name : zMenuGetCorruptFiles()) {
            show(deleting);
            CardResult result = CARDDelete(lastReport.card, name);
            if (result != CardResult::Ready) {
                show("{i:text_mem_card_delete_failed}");
            }
            while (result == CardResult::Busy) {
                show(deleting);
                result = CARDGetResultCode(lastReport.card);
            }
        }
        CARDUnmount(lastReport.card);
        stage_ = Stage::Check;
    }

    void startFormat() {
        mount();
        // Returns at once. `pollFormat` follows the format from frame to frame and unmounts the
        // card when it ends.
        CARDFormatAsync(lastReport.card, nullptr);
        // Mounting and checking transfer bytes too. With 1,000 counted here and 5,000 later, the
        // progress shown is for 4,000.
        bytesBeforeFormat_ = CARDGetXferredBytes(lastReport.card);
        stage_ = Stage::Formatting;
    }

    void pollFormat() {
        const CardResult result = CARDGetResultCode(lastReport.card);
        showFormatProgress(CARDGetXferredBytes(lastReport.card) - bytesBeforeFormat_);
        if (result == CardResult::Busy) {
            return;
        }
        CARDUnmount(lastReport.card);
        // A finished format is not taken as success by itself: the new check decides whether the
        // card can be used.
        stage_ = result == CardResult::Ready ? Stage::Check : Stage::FormatFailed;
        // `NoCard` means that the card was pulled out during the format. The text is set after a
        // success as well, but only `FormatFailed` shows it.
        failure_ = result == CardResult::NoCard ? "{i:text_mem_card_format_failed_yanked}"
                                                : "{i:text_mem_card_format_failed}";
    }

    void* workArea_;
    Stage stage_ = Stage::Check;
    s32 bytesBeforeFormat_ = 0;
    // Points to a string literal, so nothing has to be freed. It is null until a format has ended.
    const char* failure_ = nullptr;
};

}  // namespace

void zMainMemCardSpaceQuery() {
    void* workArea = xMemPushTemp(cardWorkAreaSize);
    CardQuery(workArea).run();
    zMainMemCardQueryPost(0, 0, 0, false);
    // The query has ended with its statement above, so nothing uses the work area any more.
    xMemPopTemp(workArea);
}

// The player counts slots from 1: slot 0 gives 1, and `noSlot` gives 0.
s32 zMenuGetBadCard() {
    return lastReport.card + 1;
}

// A view, not a copy: the next check overwrites the names behind it. Without corrupt files it is
// empty.
std::span<const CardFileName> zMenuGetCorruptFiles() {
    return std::span(lastReport.corruptFiles).first(lastReport.corruptFileCount);
}
