/*
 * Carries out the calls on single files of a mounted card. Those that change or read a file run
 * through `asStep`, which takes a step that can be set to fail and records the result;
 * `asStepOnFile` adds the lookup and the check of ownership. Opening, closing and getting a status
 * take no step. A replacement stays in its slot's memory, under the number just past the last
 * directory entry, until `cardCommit` writes it through `putOnCard`, as `CARDCreate` does with a
 * new file.
 */
#include <algorithm>
#include <cstring>

#include "platform/console/CardSlot.h"
#include "platform/console/card.h"

using console::CardFolder;
using console::CardSlot;
using console::withUsableCard;

namespace {

/// The file number of a replacement, which is in no directory yet.
constexpr s32 replacementNumber = cardMaxFiles;

// Both codes must match, so a file that differs only in its game code is another's.
bool isOurs(const CARDStat& status) {
    return status.gameCode == cardGameCode && status.makerCode == cardMakerCode;
}

u32 secondsNow() {
    return static_cast<u32>(OSGetZoru() / osTicksPerSecond);
}

// Points into the slot itself, so a change through it changes the directory or the replacement,
// and it is valid only until that entry is reset. Null for a free entry and for numbers outside
// the range, such as the -1 of a closed file.
CARDStat* statusOf(CardSlot& slot, s32 fileNumber) {
    if (fileNumber == replacementNumber) {
        return slot.replacement ? &slot.replacement->status : nullptr;
    }
    const bool listed = fileNumber >= 0 && fileNumber < cardMaxFiles && slot.directory[fileNumber];
    return listed ? &*slot.directory[fileNumber] : nullptr;
}

/// Runs `action` as one step of a usable card, and keeps the result for `CARDGetResultCode`.
CardResult asStep(s32 slotNumber, const auto& action) {
    return withUsableCard(slotNumber, [&](CardSlot& slot) {
        const CardResult step = slot.takeStep();
        // After a failed step the action is not run, as the card may be gone. The result is
        // recorded without a callback, which `asAsync` adds for its transfers.
        return slot.finish(step == CardResult::Ready ? action(slot) : step);
    });
}

/// The same on one of this game's files.
CardResult asStepOnFile(s32 slotNumber, s32 fileNumber, const auto& action) {
    return asStep(slotNumber, [&](CardSlot& slot) {
        // The step is already taken here, so a call on a missing file or on another game's counts
        // as one too.
        CARDStat* status = statusOf(slot, fileNumber);
        if (!status) {
            return CardResult::NoFile;
        }
        return isOurs(*status) ? action(slot, *status) : CardResult::NoPermission;
    });
}

/// Once a transfer has begun, the way it ends is told by the callback and the result code.
CardResult asAsync(s32 slotNumber, CARDCallback done, const auto& transfer) {
    return withUsableCard(slotNumber, [&](CardSlot& slot) {
        // The transfer runs to its end right here and only the callback is left for later. A
        // failed transfer therefore still returns `Ready`, and the failure reaches the caller
        // through `done`.
        slot.finish(transfer(), done);
        return CardResult::Ready;
    });
}

bool holdsRange(const CARDStat& status, s32 length, s32 offset) {
    // The sum is made in 64 bits, since an offset of 2,147,483,647 and a length of 1 would
    // overflow an `s32`. No bytes at the very end is a valid range: offset 8192, length 0 in a
    // file of 8192.
    return length >= 0 && offset >= 0 && s64{offset} + length <= status.length;
}

/// Whether a new file fits, in the place of `replaced` if that is given.
CardResult checkRoom(const CardSlot& slot, u32 length, const CARDStat* replaced) {
    if (replaced && !isOurs(*replaced)) {
        return CardResult::NoPermission;
    }
    // A replaced file lends its entry, so a full directory is no hindrance then.
    if (!replaced && !slot.freeEntry()) {
        return CardResult::NoEntry;
    }
    // With 8192 bytes free and a replaced file of 24,576, a new one of up to 32,768 fits. The sum
    // is unsigned, which relies on `freeBytes` never being negative.
    const u32 freed = replaced ? roundUp(replaced->length, slot.traits.sectorSize) : 0;
    return length <= slot.freeBytes() + freed ? CardResult::Ready : CardResult::NoSpace;
}

// Refuses a bad name or length before it looks at the card. With sectors of 8192 bytes, lengths of
// 8192 and 16,384 pass, while 0 and 10,000 are `Fatal`. A file that already has the name is taken
// as the one to be replaced.
CardResult checkNewFile(const CardSlot& slot, const char* name, u32 length) {
    if (!CardFolder::isValidName(name) || length == 0 || length % slot.traits.sectorSize != 0) {
        return CardResult::Fatal;
    }
    const std::optional<s32> existing = slot.fileNumber(name);
    return checkRoom(slot, length, existing ? &*slot.directory[*existing] : nullptr);
}

console::CardReplacement blankFile(std::string_view name, u32 length) {
    CARDStat status = {.length = length,
                       .time = secondsNow(),
                       .gameCode = cardGameCode,
                       .makerCode = cardMakerCode};
    // Copies at most 31 characters into 32 zeros, so an ending zero remains.
    name.copy(status.name.data(), cardMaxNameLength);
    return {status, std::vector<u8>(length)};
}

/// Writes a file to the card and enters it in the directory, where `file` then points.
CardResult putOnCard(CardSlot& slot, const console::CardReplacement& fresh, CARDFileInfo* file) {
    const char* name = fresh.status.name.data();
    // Checked again for the sake of a commit: since the replacement was begun, other files may
    // have taken the room or the last entry.
    if (const CardResult fits = checkNewFile(slot, name, fresh.status.length);
        fits != CardResult::Ready) {
        return fits;
    }
    // The disk comes before the directory, so a failed write leaves the directory and `file` as
    // they were.
    if (!slot.folder->write(fresh.status, fresh.bytes)) {
        return CardResult::IoError;
    }
    // An existing file passes its number on, so the number still means the same name. Otherwise
    // `checkNewFile` has made sure that there is a free entry to take.
    const std::optional<s32> existing = slot.fileNumber(name);
    *file = {slot.number, existing ? *existing : *slot.freeEntry()};
    slot.directory[file->fileNumber] = fresh.status;
    return CardResult::Ready;
}

CardResult write(const CARDFileInfo& file, const void* source, s32 length, s32 offset) {
    return asStepOnFile(file.slot, file.fileNumber, [&](CardSlot& slot, CARDStat& status) {
        if (!holdsRange(status, length, offset)) {
            return CardResult::Fatal;
        }
        // Changes go to a copy, which replaces the status only after the disk has taken it. A
        // failed write thus keeps the old time.
        CARDStat changed = status;
        changed.time = secondsNow();
        const auto patch = [&](std::vector<u8>& bytes) {
            std::copy_n(static_cast<const u8*>(source), length, bytes.begin() + offset);
        };
        // A replacement is patched in memory alone. A file on the card is read whole, patched and
        // written whole, however few bytes change.
        if (file.fileNumber == replacementNumber) {
            patch(slot.replacement->bytes);
        } else if (auto bytes = slot.folder->read(status)) {
            patch(*bytes);
            if (!slot.folder->write(changed, *bytes)) {
                return CardResult::IoError;
            }
        } else {
            return CardResult::IoError;
        }
        status = changed;
        slot.bytesTransferred += length;
        return CardResult::Ready;
    });
}

CardResult changeStatus(s32 slotNumber, s32 fileNumber, const auto& change) {
    return asStepOnFile(slotNumber, fileNumber, [&](CardSlot& slot, CARDStat& status) {
        CARDStat changed = status;
        change(changed);
        // Set after `change`, so the time is that of this call whatever `change` did. For a
        // replacement nothing is written to disk.
        changed.time = secondsNow();
        if (fileNumber != replacementNumber && !slot.folder->writeStatus(changed)) {
            return CardResult::IoError;
        }
        status = changed;
        return CardResult::Ready;
    });
}

}  // namespace

CardResult CARDCreate(s32 slotNumber, const char* name, u32 length, CARDFileInfo* file) {
    return asStep(slotNumber, [&](CardSlot& slot) {
        // Has to come first: `checkNewFile` would let one of this game's files through, as one to
        // be replaced.
        if (slot.fileNumber(name)) {
            return CardResult::Exists;
        }
        const CardResult fits = checkNewFile(slot, name, length);
        return fits == CardResult::Ready ? putOnCard(slot, blankFile(name, length), file) : fits;
    });
}

CardResult cardCreateReplacement(s32 slotNumber, const char* name, u32 length, CARDFileInfo* file) {
    return asStep(slotNumber, [&](CardSlot& slot) {
        const CardResult fits = checkNewFile(slot, name, length);
        if (fits == CardResult::Ready) {
            // Drops a replacement already begun in this slot. All replacements share one number,
            // so a slot cannot tell two apart.
            slot.replacement = blankFile(name, length);
            *file = {slotNumber, replacementNumber};
        }
        return fits;
    });
}

CardResult cardCommit(CARDFileInfo* file) {
    return asStep(file->slot, [&](CardSlot& slot) {
        if (file->fileNumber != replacementNumber || !slot.replacement) {
            return CardResult::NoFile;
        }
        // Gives `file` its directory number in place of `replacementNumber`. The replacement is
        // let go only after success, so a failed commit can be tried again.
        const CardResult result = putOnCard(slot, *slot.replacement, file);
        if (result == CardResult::Ready) {
            slot.replacement.reset();
        }
        return result;
    });
}

// Leaves the result code alone and does not ask whose file it is. Ownership is checked when the
// file is read, written, changed or deleted.
CardResult CARDOpen(s32 slotNumber, const char* name, CARDFileInfo* file) {
    return withUsableCard(slotNumber, [&](const CardSlot& slot) {
        const std::optional<s32> fileNumber = slot.fileNumber(name);
        return fileNumber ? CARDFastOpen(slotNumber, *fileNumber, file) : CardResult::NoFile;
    });
}

CardResult CARDFastOpen(s32 slotNumber, s32 fileNumber, CARDFileInfo* file) {
    return withUsableCard(slotNumber, [&](CardSlot& slot) {
        // A replacement cannot be opened by number; it is reached through the `CARDFileInfo`
        // filled at its creation.
        if (fileNumber == replacementNumber || !statusOf(slot, fileNumber)) {
            return CardResult::NoFile;
        }
        *file = {slotNumber, fileNumber};
        return CardResult::Ready;
    });
}

CardResult CARDClose(CARDFileInfo* file) {
    // Emptied before the card is asked, so the file is closed whatever the result, and closing it
    // again cannot drop a later replacement. After a commit the number is a directory entry's, and
    // closing drops nothing.
    const CARDFileInfo closed = std::exchange(*file, {});
    return withUsableCard(closed.slot, [&](CardSlot& slot) {
        if (closed.fileNumber == replacementNumber) {
            slot.replacement.reset();
        }
        return CardResult::Ready;
    });
}

CardResult CARDDelete(s32 slotNumber, const char* name) {
    return withUsableCard(slotNumber, [&](const CardSlot& card) {
        // A missing name becomes -1, for which `statusOf` finds nothing, so the call ends as
        // `NoFile`.
        const s32 fileNumber = card.fileNumber(name).value_or(-1);
        return asStepOnFile(slotNumber, fileNumber, [&](CardSlot& slot, const CARDStat& status) {
            if (!slot.folder->remove(status)) {
                return CardResult::IoError;
            }
            // `status` refers to this very entry and must not be used afterwards.
            slot.directory[fileNumber].reset();
            return CardResult::Ready;
        });
    });
}

CardResult CARDRead(CARDFileInfo* file, void* destination, s32 length, s32 offset) {
    return asStepOnFile(file->slot, file->fileNumber, [&](CardSlot& slot, const CARDStat& status) {
        if (!holdsRange(status, length, offset)) {
            return CardResult::Fatal;
        }
        const std::optional<std::vector<u8>> bytes = file->fileNumber == replacementNumber
                                                         ? slot.replacement->bytes
                                                         : slot.folder->read(status);
        // Only reading from the folder can leave this empty. The destination is not touched in
        // that case.
        if (!bytes) {
            return CardResult::IoError;
        }
        std::copy_n(bytes->begin() + offset, length, static_cast<u8*>(destination));
        slot.bytesTransferred += length;
        return CardResult::Ready;
    });
}

CardResult CARDReadAsync(CARDFileInfo* file, void* destination, s32 length, s32 offset,
                         CARDCallback done) {
    return asAsync(file->slot, done, [&] { return CARDRead(file, destination, length, offset); });
}

CardResult CARDWriteAsync(CARDFileInfo* file, const void* source, s32 length, s32 offset,
                          CARDCallback done) {
    // The source is copied before this returns, so the caller need not keep it until `done`.
    return asAsync(file->slot, done, [&] { return write(*file, source, length, offset); });
}

CardResult CARDGetStatus(s32 slotNumber, s32 fileNumber, CARDStat& status) {
    return withUsableCard(slotNumber, [&](CardSlot& slot) {
        const CARDStat* found = statusOf(slot, fileNumber);
        if (found) {
            status = *found;
        }
        return found ? CardResult::Ready : CardResult::NoFile;
    });
}

// Takes over just these fields. Name, length, codes, attributes and time in the given status are
// ignored.
CardResult CARDSetStatus(s32 slot, s32 fileNumber, const CARDStat& status) {
    return changeStatus(slot, fileNumber, [&](CARDStat& stored) {
        stored.commentAddress = status.commentAddress;
        stored.iconAddress = status.iconAddress;
        stored.bannerFormat = status.bannerFormat;
        stored.iconAnimation = status.iconAnimation;
        stored.iconFormats = status.iconFormats;
        stored.iconSpeeds = status.iconSpeeds;
    });
}

CardResult CARDSetAttributes(s32 slot, s32 fileNumber, u8 attributes) {
    return changeStatus(slot, fileNumber,
                        [&](CARDStat& stored) { stored.attributes = attributes; });
}
