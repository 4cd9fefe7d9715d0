/*
 * Keeps the state of the two memory-card slots and answers the calls that concern a whole card:
 * probing, mounting, formatting, checking and measuring free space. A slot is looked up through
 * `cardSlot`, which first moves a running format forward, so merely asking about a card can finish
 * its format. `probe` opens the slot's folder, a mount reads its directory, and `unmount` or
 * `pullCard` ends that use. Results pass through `CardSlot::finish`, which records the last one
 * and posts the callback, if there is one.
 */
#include "platform/console/card.h"

#include <algorithm>

#include "platform/base/report.h"
#include "platform/console/CardSlot.h"
#include "platform/console/internal.h"
#include "platform/host/clock.h"
#include "platform/host/host.h"

using console::CardCondition;
using console::CardSlot;
using console::cardSlot;

namespace {

// A format lasts half a second of the host's clock.
constexpr s64 formatTicks = host::ticksPerSecond / 2;
constexpr u16 westernEncoding = 0;
constexpr u16 otherEncoding = 1;

// One counter serves both slots, so steps on either card count towards the failure set by
// `failCardStep`.
console::StepCounter<CardResult> steps;

std::filesystem::path folderOf(const CardSlot& slot) {
    return std::filesystem::path(host::options().cards) / (slot.number == 0 ? "a" : "b");
}

// With no cards folder configured nothing is made. A failure is reported but not returned; a later
// probe finds out whether there is a card.
void makeFolder(const CardSlot& slot) {
    std::error_code error;
    if (!host::options().cards.empty()) {
        std::filesystem::create_directories(folderOf(slot), error);
    }
    if (error) {
        reportProblem("%s: cannot make the memory card: %s", folderOf(slot).c_str(),
                      error.message().c_str());
    }
}

void readDirectory(CardSlot& slot) {
    const std::vector<CARDStat> files = slot.folder->list();
    // Cleared first, so that the entries after a shorter list hold no file. Files beyond the
    // directory's size get no entry and are not counted as used space.
    slot.directory = {};
    std::copy_n(files.begin(), std::min(files.size(), slot.directory.size()),
                slot.directory.begin());
}

/// Looks for a card in an empty slot too: one appears when its folder does, or is let go.
CardResult probe(CardSlot& slot) {
    CARDInit();
    // `pulled` keeps a card that was taken out from coming back at the next probe; `insertCard`
    // clears it.
    if (!slot.folder && !slot.pulled && !host::options().cards.empty()) {
        slot.folder = console::CardFolder::open(folderOf(slot));
    }
    if (!slot.folder) {
        return CardResult::NoCard;
    }
    return slot.traits.condition == CardCondition::WrongDevice ? CardResult::WrongDevice
                                                               : CardResult::Ready;
}

// Gives the result that a card's condition leads to. `CARDMount` makes an exception for a damaged
// card.
CardResult verdictOn(CardCondition condition) {
    switch (condition) {
        case CardCondition::Good:
            return CardResult::Ready;
        case CardCondition::Unformatted:
            return CardResult::Broken;
        case CardCondition::OtherEncoding:
            return CardResult::Encoding;
        case CardCondition::Damaged:
            return CardResult::IoError;
        case CardCondition::WrongDevice:
            return CardResult::WrongDevice;
    }
    return CardResult::Fatal;
}

// Empties the card and makes its condition good, which is how an unformatted card or one of
// another encoding becomes usable. A damaged card fails before a step is taken, so the attempt is
// not counted.
CardResult erase(CardSlot& slot) {
    if (slot.traits.condition == CardCondition::Damaged) {
        return CardResult::IoError;
    }
    // A step that ends in `NoCard` has pulled the card and let go of `folder`, so the loop below
    // must not be reached.
    if (const CardResult step = slot.takeStep(); step != CardResult::Ready) {
        return step;
    }
    // Lists the folder afresh instead of following the directory, so files that had no entry go
    // too.
    for (const CARDStat& file : slot.folder->list()) {
        if (!slot.folder->remove(file)) {
            // Some files may be gone by now, so the directory is read again to match the folder.
            // The condition stays as it was.
            readDirectory(slot);
            return CardResult::IoError;
        }
    }
    slot.directory = {};
    slot.replacement.reset();
    slot.traits.condition = CardCondition::Good;
    return CardResult::Ready;
}

/// A format makes its progress when it is asked about, and erases the card at its very end.
void continueFormat(CardSlot& slot) {
    if (!slot.format) {
        return;
    }
    const s64 elapsed = std::min(host::now() - slot.format->startedAt, formatTicks);
    // Multiplies before dividing to keep the fraction: after a quarter of a second of the half,
    // 40,960 / 2 = 20,480 bytes are done.
    const s32 bytesDone = static_cast<s32>(cardFormatBytes * elapsed / formatTicks);
    // Adds only what is new since the last look. If that look found 10,240 bytes and this one
    // finds 20,480, the total rises by 10,240; over a whole format it rises by exactly
    // `cardFormatBytes`.
    slot.bytesTransferred += bytesDone - std::exchange(slot.format->bytesDone, bytesDone);
    if (elapsed == formatTicks) {
        // The format is cleared before `erase`, because a step there may pull the card, which
        // looks the slot up again. With the format still set, that lookup would start the erasing
        // anew.
        const CARDCallback done = slot.format->done;
        slot.format.reset();
        slot.finish(erase(slot), done);
    }
}

void unmount(CardSlot& slot) {
    // A format cut short still tells its callback, before `done` is lost with it.
    if (slot.format) {
        slot.finish(CardResult::NoCard, slot.format->done);
    }
    slot.mounted = false;
    // Without this, pulling a card that is no longer mounted would still call the game.
    slot.removed = nullptr;
    slot.lastResult = CardResult::NoCard;
    slot.replacement.reset();
    slot.format.reset();
}

CardResult readinessOf(s32 number) {
    const CardSlot* slot = cardSlot(number);
    return slot ? slot->readiness() : CardResult::Fatal;
}

}  // namespace

// Gives null for a number other than 0 or 1. The lookup may complete a format, so the slot's state
// can change before the caller sees it.
CardSlot* console::cardSlot(s32 number) {
    static std::array<CardSlot, cardSlotCount> slots = {{{.number = 0}, {.number = 1}}};
    if (number < 0 || number >= cardSlotCount) {
        return nullptr;
    }
    continueFormat(slots[number]);
    return &slots[number];
}

CardResult CardSlot::readiness() const {
    if (format) {
        return CardResult::Busy;
    }
    return mounted ? CardResult::Ready : CardResult::NoCard;
}

// Stricter than `readiness`: a mounted but unformatted card is `Ready` there and `Broken` here.
// Formatting asks only for readiness, since it is the way out of that condition.
CardResult CardSlot::usability() const {
    return readiness() == CardResult::Ready ? verdictOn(traits.condition) : readiness();
}

// Callers must check the result before using `folder`, since a set failure of `NoCard` really
// pulls the card.
CardResult CardSlot::takeStep() {
    const CardResult result = steps.step().value_or(CardResult::Ready);
    if (result == CardResult::NoCard) {
        pullCard(number);
    }
    return result;
}

CardResult CardSlot::finish(CardResult result, CARDCallback done) {
    if (done) {
        // Slot number and result are captured by value, as the slot may have changed by the time
        // the callback runs.
        osPostCallback([done, result, slot = number] { done(slot, result); });
    }
    return lastResult = result;
}

std::optional<s32> CardSlot::fileNumber(std::string_view name) const {
    for (s32 i = 0; i < cardMaxFiles; ++i) {
        // Comparing from `data()` stops at the name's ending zero; the whole array would include
        // the padding.
        if (directory[i] && directory[i]->name.data() == name) {
            return i;
        }
    }
    return std::nullopt;
}

// Takes the lowest free entry, so the number of a deleted file is used again.
std::optional<s32> CardSlot::freeEntry() const {
    const auto entry = std::find(directory.begin(), directory.end(), std::nullopt);
    return entry != directory.end() ? std::optional<s32>(entry - directory.begin()) : std::nullopt;
}

// Each file takes whole sectors: with sectors of 8192 bytes, one of 10,000 bytes takes 16,384. A
// folder holding more than the card's capacity gives 0, never a negative number.
s32 CardSlot::freeBytes() const {
    s64 bytes = s64{traits.blocks} * traits.sectorSize;
    for (const std::optional<CARDStat>& file : directory) {
        bytes -= file ? roundUp(file->length, traits.sectorSize) : 0;
    }
    return static_cast<s32>(std::max<s64>(bytes, 0));
}

void CARDInit() {
    static bool started = false;
    if (!std::exchange(started, true)) {
        // Only the first slot gets a folder by itself. The second stays empty until its folder
        // exists or `insertCard` makes it.
        makeFolder(*cardSlot(0));
    }
}

CardResult CARDProbeEx(s32 number, s32* capacityBytes, s32* sectorSize) {
    CardSlot* slot = cardSlot(number);
    const CardResult result = slot ? probe(*slot) : CardResult::Fatal;
    if (result == CardResult::Ready && capacityBytes) {
        *capacityBytes = slot->traits.blocks * slot->traits.sectorSize;
    }
    if (result == CardResult::Ready && sectorSize) {
        *sectorSize = slot->traits.sectorSize;
    }
    return result;
}

CardResult CARDMount(s32 number, void*, CARDCallback removed) {
    if (const CardResult found = CARDProbeEx(number); found != CardResult::Ready) {
        return found;
    }
    CardSlot& slot = *cardSlot(number);
    // A card that is already mounted keeps its directory, and with it the numbers of open files;
    // only `removed` is replaced.
    if (!slot.mounted) {
        readDirectory(slot);
    }
    slot.mounted = true;
    slot.removed = removed;
    // Damage does not show at the mount. It comes out as `IoError` when `usability` is asked.
    const bool damaged = slot.traits.condition == CardCondition::Damaged;
    return slot.finish(damaged ? CardResult::Ready : verdictOn(slot.traits.condition));
}

CardResult CARDUnmount(s32 number) {
    CardSlot* slot = cardSlot(number);
    if (!slot || !slot->mounted) {
        return readinessOf(number);
    }
    unmount(*slot);
    return CardResult::Ready;
}

CardResult CARDCheck(s32 number) {
    return CARDCheckEx(number);
}

CardResult CARDCheckEx(s32 number, s32* repairedBytes) {
    if (repairedBytes) {
        *repairedBytes = 0;
    }
    return console::withUsableCard(number, [](CardSlot&) { return CardResult::Ready; });
}

CardResult CARDFormat(s32 number) {
    if (const CardResult readiness = readinessOf(number); readiness != CardResult::Ready) {
        return readiness;
    }
    CardSlot& slot = *cardSlot(number);
    // Counted in full before erasing, so the total rises even if that fails.
    slot.bytesTransferred += cardFormatBytes;
    return slot.finish(erase(slot));
}

CardResult CARDFormatAsync(s32 number, CARDCallback done) {
    const CardResult readiness = readinessOf(number);
    if (readiness == CardResult::Ready) {
        // Only notes the start. The files stay until the slot is looked up after the time is over.
        cardSlot(number)->format = {.startedAt = host::now(), .bytesDone = 0, .done = done};
    }
    return readiness;
}

CardResult CARDFreeBlocks(s32 number, s32& freeBytes, s32& freeEntries) {
    return console::withUsableCard(number, [&](const CardSlot& slot) {
        freeBytes = slot.freeBytes();
        freeEntries = std::count(slot.directory.begin(), slot.directory.end(), std::nullopt);
        return CardResult::Ready;
    });
}

CardResult CARDGetSectorSize(s32 number, s32& size) {
    const CardResult readiness = readinessOf(number);
    if (readiness == CardResult::Ready) {
        size = cardSlot(number)->traits.sectorSize;
    }
    return readiness;
}

CardResult CARDGetEncoding(s32 number, u16& encoding) {
    const CardResult readiness = readinessOf(number);
    if (readiness == CardResult::Ready) {
        const bool other = cardSlot(number)->traits.condition == CardCondition::OtherEncoding;
        encoding = other ? otherEncoding : westernEncoding;
    }
    return readiness;
}

CardResult CARDGetResultCode(s32 number) {
    // Taken before the poll below, so a format that ends during the poll is still told as `Busy`
    // this time.
    const CardResult readiness = readinessOf(number);
    if (readiness == CardResult::Busy) {
        osPoll();  // The caller may be spinning on this alone.
    }
    return readiness == CardResult::Ready ? cardSlot(number)->lastResult : readiness;
}

s32 CARDGetXferredBytes(s32 number) {
    const CardSlot* slot = cardSlot(number);
    return slot ? slot->bytesTransferred : 0;
}

void console::pullCard(s32 number) {
    CardSlot& slot = *cardSlot(number);
    // Must come before `unmount`, which clears `removed`. A running format's callback is then told
    // by `unmount`.
    slot.finish(CardResult::NoCard, slot.removed);
    unmount(slot);
    slot.pulled = true;
    slot.folder.reset();
}

void console::insertCard(s32 number, const CardTraits& traits) {
    // The old card goes first, so a game that had it mounted hears of it. The new one is opened at
    // the next probe.
    pullCard(number);
    CardSlot& slot = *cardSlot(number);
    makeFolder(slot);
    slot.pulled = false;
    slot.traits = traits;
}

void console::failCardStep(u32 nth, CardResult result) {
    steps.failAt(nth, result);
}

u32 console::cardStepCount() {
    return steps.count();
}

// Needs no mount, so it opens the folder and reads the directory itself. Changing the game code
// alone is enough to make a file count as another game's.
void console::setCardFileGame(s32 number, const char* name, std::array<char, 4> gameCode) {
    CardSlot& slot = *cardSlot(number);
    if (probe(slot) != CardResult::Ready) {
        return;
    }
    readDirectory(slot);
    if (const std::optional<s32> file = slot.fileNumber(name)) {
        slot.directory[*file]->gameCode = gameCode;
        slot.folder->writeStatus(*slot.directory[*file]);
    }
}
