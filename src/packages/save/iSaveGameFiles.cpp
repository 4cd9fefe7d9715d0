// The game's three files on the active card.

#include <cstdio>

#include "foundation/memory/TempBuffer.h"
#include "foundation/system/iTRC.h"
#include "packages/save/iSaveGameCard.h"
#include "packages/save/iSaveIcons.h"
#include "platform/console/os.h"
#include "sound/xSnd.h"

namespace {

constexpr u8 gameFileAttributes = 4;
// The card library reads in whole multiples of this, so 700 bytes take a read of 1024.
constexpr std::size_t readGranule = 512;

/// One of this game's files, open for as long as this lives.
struct OpenFile {
    CARDFileInfo info;
    CARDStat status;
    bool isOpen = false;

    OpenFile() = default;
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (isOpen) {
            CARDClose(&info);
        }
    }

    bool readStatus() {
        return whenNotBusy([&] { return CARDGetStatus(info.slot, info.fileNumber, status); }) ==
               CardResult::Ready;
    }
};

/// Another game's file of that name counts as absent.
bool iSG_mc_fopen(const st_ISG_MEMCARD_DATA& card, const char* name, OpenFile& file) {
    // Set before the ownership test, so another game's file is closed by the destructor as well.
    file.isOpen =
        whenNotBusy([&] { return CARDOpen(card.channel, name, &file.info); }) == CardResult::Ready;
    return file.isOpen && file.readStatus() && file.status.gameCode == cardGameCode &&
           file.status.makerCode == cardMakerCode;
}

std::optional<CARDStat> iSG_get_finfo(const st_ISG_MEMCARD_DATA* card, const char* name) {
    OpenFile file;
    return card && iSG_mc_fopen(*card, name, file) ? std::optional(file.status) : std::nullopt;
}

s32 countGameFiles(const st_ISG_MEMCARD_DATA& card) {
    s32 count = 0;
    for (s32 slot = 0; slot < gameSlotCount; ++slot) {
        count += iSG_get_finfo(&card, iSGMakeName(slot).c_str()).has_value();
    }
    return count;
}

/// Starts a transfer and keeps the disc check and the sound going until it is over.
template <class Start>
bool transfer(s32 channel, Start start) {
    constexpr int passesPerPoll = 501;
    // An earlier operation must be over and have gone well before a new one starts.
    if (whenNotBusy([&] { return CARDGetResultCode(channel); }) != CardResult::Ready ||
        start() != CardResult::Ready) {
        return false;
    }
    for (int pass = 0;; pass = (pass + 1) % passesPerPoll) {
        iTRCDisk::CheckDVDAndResetState();
        // The disc check runs on each pass, sound and card on every 501st, beginning with the
        // first. The caller blocks here, so the buffer and the file record stay alive for the
        // whole transfer.
        if (pass == 0) {
            xSndUpdate();
            if (const CardResult result = CARDGetResultCode(channel); result != CardResult::Busy) {
                return result == CardResult::Ready;
            }
        }
    }
}

bool iSG_mcqa_fread(OpenFile& file, std::span<u8> buffer, s32 offset) {
    return transfer(file.info.slot, [&] {
        return CARDReadAsync(&file.info, buffer.data(), static_cast<s32>(buffer.size()), offset,
                             nullptr);
    });
}

bool iSG_mcqa_fwrite(OpenFile& file, std::span<const u8> image) {
    const auto write = [&] {
        return CARDWriteAsync(&file.info, image.data(), static_cast<s32>(image.size()), 0, nullptr);
    };
    // The status is read after the write, because replaceFile edits it and sends it back whole.
    return transfer(file.info.slot, write) && file.readStatus();
}

en_ASYNC_OPERR creationError(st_ISG_MEMCARD_DATA& card, CardResult result) {
    switch (result) {
        case CardResult::NoSpace:
        case CardResult::NoEntry:
            return en_ASYNC_OPERR::NoRoom;
        case CardResult::Broken:
        case CardResult::IoError:
            // From now on accessError refuses this card, so nothing more is saved to it or loaded
            // from it in this session.
            card.damaged = true;
            return en_ASYNC_OPERR::Damaged;
        case CardResult::NoCard:
        case CardResult::WrongDevice:
            return en_ASYNC_OPERR::NoCard;
        case CardResult::NoPermission:
        case CardResult::Exists:
            return en_ASYNC_OPERR::Unknown;
        default:
            return en_ASYNC_OPERR::General;
    }
}

/// Writes the image beside the old file, and lets it take that one's place only when it is whole.
en_ASYNC_OPERR replaceFile(st_ISG_MEMCARD_DATA& card, const char* name, std::span<const u8> image) {
    const s32 channel = card.channel;
    OpenFile file;
    const CardResult created = whenNotBusy([&] {
        return cardCreateReplacement(channel, name, static_cast<u32>(image.size()), &file.info);
    });
    if (created != CardResult::Ready) {
        return creationError(card, created);
    }
    // From here each early return closes the new file uncommitted, and the old one keeps its
    // place.
    file.isOpen = true;
    if (!iSG_mcqa_fwrite(file, image)) {
        return en_ASYNC_OPERR::SaveWrite;
    }

    iSG_upd_icostat(file.status);
    const s32 number = file.info.fileNumber;
    if (whenNotBusy([&] { return CARDSetStatus(channel, number, file.status); }) !=
        CardResult::Ready) {
        return en_ASYNC_OPERR::Unknown;
    }
    // The result is ignored: failing to set the attributes does not fail the save.
    whenNotBusy([&] { return CARDSetAttributes(channel, number, gameFileAttributes); });
    // Last, because from here the new file stands for the old one; data and status must be on the
    // card by then.
    const bool committed = whenNotBusy([&] { return cardCommit(&file.info); }) == CardResult::Ready;
    return committed ? en_ASYNC_OPERR::None : en_ASYNC_OPERR::SaveWrite;
}

en_ASYNC_OPERR accessError(const st_ISG_MEMCARD_DATA* card) {
    if (!card) {
        return en_ASYNC_OPERR::NoCard;
    }
    return card->damaged ? en_ASYNC_OPERR::Damaged : en_ASYNC_OPERR::None;
}

s32 fileLengthFor(std::size_t blockBytes) {
    // The icon area comes first and is not rounded. A block one byte longer than a sector takes
    // two sectors.
    return iSG_cubeicon_size + static_cast<s32>(roundUp(blockBytes, cardSectorSize));
}

en_ASYNC_OPERR saveFile(st_ISGSESSION* session, const char* name, std::span<const u8> block,
                        std::string_view comment) {
    iTRCDisk::CheckDVDAndResetState();
    st_ISG_MEMCARD_DATA* card = activeCard(session);
    if (const en_ASYNC_OPERR error = accessError(card); error != en_ASYNC_OPERR::None) {
        return error;
    }
    const TempBuffer image(fileLengthFor(block.size()));
    if (!image) {
        return en_ASYNC_OPERR::Unknown;
    }
    iSG_bfr_icondata(*reinterpret_cast<IconArea*>(image.bytes().data()), comment);
    std::ranges::copy(block, image.bytes().begin() + iSG_cubeicon_size);
    return replaceFile(*card, name, image.bytes());
}

en_ASYNC_OPERR readBlock(st_ISGSESSION* session, const char* name, std::span<u8> buffer) {
    iTRCDisk::CheckDVDAndResetState();
    const st_ISG_MEMCARD_DATA* card = activeCard(session);
    if (const en_ASYNC_OPERR error = accessError(card); error != en_ASYNC_OPERR::None) {
        return error;
    }
    // A buffer of its own, because the rounded length can exceed the caller's: for a leader of 100
    // bytes, 512 are read and 100 copied. The caller's buffer is untouched on failure.
    const TempBuffer whole(roundUp(buffer.size(), readGranule));
    OpenFile file;
    if (!whole || !iSG_mc_fopen(*card, name, file) ||
        !iSG_mcqa_fread(file, whole.bytes(), iSG_cubeicon_size)) {
        return en_ASYNC_OPERR::General;
    }
    std::ranges::copy(whole.bytes().first(buffer.size()), buffer.begin());
    return en_ASYNC_OPERR::None;
}

bool record(st_ISGSESSION* session, en_ASYNC_OPERR error) {
    const bool succeeded = error == en_ASYNC_OPERR::None;
    // Leaves the outcome in the session for iSGPollStatus and iSGOpError; a success clears the
    // last error.
    session->error = error;
    session->status = succeeded ? CardOpStatus::Succeeded : CardOpStatus::Failed;
    return succeeded;
}

/// A file that cannot be read is given the benefit of the doubt: failing leads to its deletion.
bool iSG_curKosher(OpenFile& file) {
    // Address 0 and those above INT32_MAX, such as 0xFFFFFFFF, mean that none was set.
    const auto isSet = [](u32 address) { return address >= 1 && address <= INT32_MAX; };
    if (!isSet(file.status.iconAddress) && !isSet(file.status.commentAddress)) {
        return false;
    }
    const TempBuffer head(roundUp(sizeof(IconArea), readGranule));
    const auto read = [&] {
        return CARDRead(&file.info, head.bytes().data(), static_cast<s32>(head.bytes().size()), 0);
    };
    return !head || whenNotBusy(read) != CardResult::Ready ||
           iSGIsOwnIconArea(*reinterpret_cast<const IconArea*>(head.bytes().data()));
}

/// Nothing when the card has no such file of this game.
std::optional<bool> iSG_fileKosher(const st_ISG_MEMCARD_DATA& card, const char* name) {
    OpenFile file;
    return iSG_mc_fopen(card, name, file) ? std::optional(iSG_curKosher(file)) : std::nullopt;
}

bool directoryIsFull(const st_ISG_MEMCARD_DATA& card) {
    for (s32 number = 0; number < cardMaxFiles; ++number) {
        OpenFile file;
        const auto open = [&] { return CARDFastOpen(card.channel, number, &file.info); };
        file.isOpen = whenNotBusy(open) == CardResult::Ready;
        // The first file number that does not open is taken for a free entry.
        if (!file.isOpen) {
            return false;
        }
    }
    return true;
}

struct Room {
    s32 blocksNeeded = 0;
    s32 blocksFree = 0;
    // Can become -1 in the startup check: the directory is full and holds no game that could be
    // overwritten.
    s32 filesNeeded = 0;
    bool fits = false;
};

Room iSG_isSpaceForFile(const st_ISG_MEMCARD_DATA& card, s32 bytes, const char* name) {
    s32 freeBytes = 0;
    s32 freeEntries = 0;
    const auto count = [&] { return CARDFreeBlocks(card.channel, freeBytes, freeEntries); };
    if (whenNotBusy(count) != CardResult::Ready) {
        return {};
    }
    const s32 total = fileLengthFor(bytes);
    const std::optional<CARDStat> old = iSG_get_finfo(&card, name);
    // An old file's length counts as free space here, and it needs no new entry. haveRoom is
    // stricter about the blocks.
    return {.blocksNeeded = total / cardSectorSize,
            .blocksFree = freeBytes / cardSectorSize,
            .filesNeeded = old ? 0 : 1,
            .fits = old ? total <= s64{old->length} + freeBytes
                        : total <= freeBytes && freeEntries > 0};
}

enum class RoomCheck : u8 { Menu, Startup };

bool haveRoom(RoomCheck check, st_ISGSESSION* session, s32 bytes, const char* name,
              s32* blocksNeeded, s32* blocksFree, s32* filesNeeded) {
    const st_ISG_MEMCARD_DATA* card = activeCard(session);
    // The outputs are left as they were when no mounted card is active.
    if (!card || !card->mounted) {
        return false;
    }
    // With a name the question is about one known file, so the games are not counted and the cases
    // below that need a game do not apply.
    const s32 games = name ? 0 : countGameFiles(*card);
    Room room =
        iSG_isSpaceForFile(*card, bytes, name ? name : iSGMakeName(gameSlotCount - 1).c_str());

    const bool tooFewBlocks = room.blocksNeeded > room.blocksFree;
    // A card short of blocks that holds a game passes when the caller leaves filesNeeded null, and
    // fails when the caller asks for it.
    if (games > 0 && tooFewBlocks) {
        room.filesNeeded = 0;
        room.fits = !filesNeeded;
    } else if (directoryIsFull(*card)) {
        // No entry is free, so the menu can go on with the games that are there, while the startup
        // check fails.
        room.fits = games > 0 && check == RoomCheck::Menu;
        if (games > 0 || check == RoomCheck::Startup) {
            room.filesNeeded = games > 0 ? 0 : -1;
        }
    } else {
        // Overwriting needs its blocks free too, as replaceFile writes the new file before the old
        // one goes. At startup, three games already there leave no slot for another.
        room.fits &= !tooFewBlocks && (check == RoomCheck::Menu || games < gameSlotCount);
    }

    for (const auto& [output, value] :
         {std::pair(blocksNeeded, room.blocksNeeded), std::pair(blocksFree, room.blocksFree),
          std::pair(filesNeeded, room.filesNeeded)}) {
        if (output) {
            *output = value;
        }
    }
    return room.fits;
}

std::string timeStamp(s64 ticks) {
    const OSCalendar time = OSTicksToCalendarZoru(ticks);
    char text[80];
    // The month counts from 0, so 5 March 2004 has month 2 and gives 03/05/2004.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", time.month + 1, time.day,
                  time.year, time.hour, time.minute, time.second);
    return text;
}

}  // namespace

std::string iSGMakeName(s32 gameSlot) {
    char name[cardMaxNameLength + 1];
    // Slot 2 gives Corvel02. Files are found again by this name, so a change here would hide the
    // saves already on a card.
    std::snprintf(name, sizeof name, "%s%02d", "Corvel", gameSlot);
    return name;
}

bool iSGSelectGameDir(st_ISGSESSION* session) {
    const st_ISG_MEMCARD_DATA* card = activeCard(session);
    return card && iSG_mc_isGCcard(*card) == CardFitness::Good && countGameFiles(*card) > 0;
}

s32 iSGCheckForCorruptFiles(st_ISGSESSION* session, char (&names)[gameSlotCount][64]) {
    const st_ISG_MEMCARD_DATA* card = activeCard(session);
    s32 count = 0;
    for (s32 slot = 0; slot < gameSlotCount; ++slot) {
        std::ranges::fill(names[slot], '\0');
        const std::string name = iSGMakeName(slot);
        // A missing file gives an empty optional, which does not equal false, so only files that
        // are there and fail are listed.
        if (card && iSG_fileKosher(*card, name.c_str()) == false) {
            // Names are packed to the front: if Corvel01 and Corvel02 fail, they go to entries 0
            // and 1. The copy adds no terminator, hence the zeros written above.
            name.copy(names[count++], cardMaxNameLength);
        }
    }
    return count;
}

bool iSGTgtHaveRoom(st_ISGSESSION* session, s32 bytes, const char* name, s32* blocksNeeded,
                    s32* blocksFree, s32* filesNeeded) {
    return haveRoom(RoomCheck::Menu, session, bytes, name, blocksNeeded, blocksFree, filesNeeded);
}

bool iSGTgtHaveRoomStartup(st_ISGSESSION* session, s32 bytes, const char* name, s32* blocksNeeded,
                           s32* blocksFree, s32* filesNeeded) {
    return haveRoom(RoomCheck::Startup, session, bytes, name, blocksNeeded, blocksFree,
                    filesNeeded);
}

s32 iSGFileSize(st_ISGSESSION* session, const char* name) {
    const std::optional<CARDStat> status = iSG_get_finfo(activeCard(session), name);
    const s32 length = status ? static_cast<s32>(status->length) : -1;
    // Includes the padding up to a whole sector that saveFile added, so it can exceed the block
    // that was saved. A file shorter than the icon area gives -1.
    return length >= iSG_cubeicon_size ? length - iSG_cubeicon_size : -1;
}

std::string iSGFileModDate(st_ISGSESSION* session, const char* name) {
    const std::optional<CARDStat> status = iSG_get_finfo(activeCard(session), name);
    // The file's time is in seconds; widening it first keeps the product from overflowing 32 bits.
    return status ? timeStamp(s64{status->time} * osTicksPerSecond) : "<Unknown Modification>";
}

std::string iSGMakeZoruStamp() {
    return timeStamp(OSGetZoru());
}

bool iSGSaveFile(st_ISGSESSION* session, const char* name, std::span<const u8> block,
                 std::string_view comment) {
    // A reset in the middle would cut off the write. saveFile reports by return value, so
    // EnableReset is reached on failure too.
    ResetButton::DisableReset();
    const en_ASYNC_OPERR error = saveFile(session, name, block, comment);
    ResetButton::EnableReset();
    iTRCDisk::CheckDVDAndResetState();
    return record(session, error);
}

bool iSGReadLeader(st_ISGSESSION* session, const char* name, std::span<u8> buffer) {
    return record(session, readBlock(session, name, buffer));
}

bool iSGLoadFile(st_ISGSESSION* session, const char* name, std::span<u8> buffer) {
    // Clamps -1 to 0 before the conversion to an unsigned size, where it would become huge;
    // readBlock then fails on the missing file. When the file is shorter than the buffer, the rest
    // of the buffer is left as it was.
    const std::size_t size = std::max(iSGFileSize(session, name), 0);
    return iSGReadLeader(session, name, buffer.first(std::min(size, buffer.size())));
}
