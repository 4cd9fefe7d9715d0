#pragma once

/// The console's two memory-card slots, over the folders a/ and b/ of the cards folder.
///
/// Only a format takes time. Everything else is finished when its call returns, the asynchronous
/// forms too, and has reached the host's disk whole or not at all. A card belongs to one running
/// game: to a second one its slot is empty.

#include <array>

#include "platform/base/types.h"

enum class CardResult : s32 {
    Ready = 0,
    Busy = -1,
    WrongDevice = -2,
    NoCard = -3,  ///< Also from a card that is not mounted.
    NoFile = -4,
    IoError = -5,
    Broken = -6,
    Exists = -7,
    NoEntry = -8,
    NoSpace = -9,
    NoPermission = -10,  ///< The file is another game's.
    Encoding = -13,
    Fatal = -128,  ///< A senseless request: no such slot, a bad name, a range outside the file.
};

constexpr s32 cardSlotCount = 2;
constexpr s32 cardSectorSize = 8192;  ///< In bytes, as the other sizes.
constexpr s32 cardMaxFiles = 127;
constexpr s32 cardMaxNameLength = 31;  ///< In characters, without the ending zero.
constexpr s32 cardWorkAreaSize = 40'960;
constexpr s32 cardFormatBytes = 40'960;  ///< What `CARDGetXferredBytes` rises by over a format.
constexpr s32 cardIconFrames = 8;
constexpr u32 cardNoAddress = 0xFFFFFFFF;

/// What the library records in the files that this game makes.
constexpr std::array<char, 4> cardGameCode = {'M', 'R', 'W', 'D'};
constexpr std::array<char, 2> cardMakerCode = {'Q', 'Z'};

enum class CardImageFormat : u8 { None = 0, RGB5A3 = 1 };
enum class CardIconAnimation : u8 { Loop = 0, Bounce = 1 };

/// An open file. It owns nothing.
struct CARDFileInfo {
    s32 slot = -1;
    s32 fileNumber = -1;
};

struct CARDStat {
    // Kept by the library.
    std::array<char, cardMaxNameLength + 1> name{};
    u32 length = 0;
    u32 time = 0;  ///< Of the last change, in seconds since the epoch of `OSGetZoru`.
    std::array<char, 4> gameCode{};
    std::array<char, 2> makerCode{};
    u8 attributes = 0;

    // Stored by `CARDSetStatus`. Addresses are offsets in the file.
    u32 commentAddress = cardNoAddress;
    u32 iconAddress = cardNoAddress;
    CardImageFormat bannerFormat = CardImageFormat::None;
    CardIconAnimation iconAnimation = CardIconAnimation::Loop;
    std::array<CardImageFormat, cardIconFrames> iconFormats{};
    std::array<u8, cardIconFrames> iconSpeeds{};
};

/// Called at interrupt time. Wherever one is taken it may be null.
using CARDCallback = void (*)(s32 slot, CardResult result);

void CARDInit();

// Cards.

CardResult CARDProbeEx(s32 slot, s32* capacityBytes = nullptr, s32* sectorSize = nullptr);

/// `Broken` and `Encoding` leave the card mounted too, so that it can be formatted. Mounting a
/// mounted card is no error. `removed` is called if the card is pulled while it is mounted.
CardResult CARDMount(s32 slot, void* workArea, CARDCallback removed);
CardResult CARDUnmount(s32 slot);
CardResult CARDCheck(s32 slot);
CardResult CARDCheckEx(s32 slot, s32* repairedBytes = nullptr);
CardResult CARDFormat(s32 slot);
CardResult CARDFormatAsync(s32 slot, CARDCallback done);
CardResult CARDFreeBlocks(s32 slot, s32& freeBytes, s32& freeEntries);
CardResult CARDGetSectorSize(s32 slot, s32& size);
CardResult CARDGetEncoding(s32 slot, u16& encoding);

/// The result of the last mount, format or change or read of a file.
CardResult CARDGetResultCode(s32 slot);

/// A running total.
s32 CARDGetXferredBytes(s32 slot);

// Files. A name is printable ASCII without slashes, and does not begin with a dot.

/// The file is filled with zeros. Its length is a whole number of sectors and never changes.
CardResult CARDCreate(s32 slot, const char* name, u32 length, CARDFileInfo* file);

/// Begins a file that is to take the place of the one called `name`, if there is one, whose blocks
/// and entry count as free. It is written and given its status like any other, but the card stays
/// as it is until `cardCommit`. Closing it before that drops it. A slot has one at a time.
CardResult cardCreateReplacement(s32 slot, const char* name, u32 length, CARDFileInfo* file);

/// Puts a replacement on the card, in one step. The file stays open, under its lasting number.
CardResult cardCommit(CARDFileInfo* file);

/// These open another game's file too: its status tells whose it is.
CardResult CARDOpen(s32 slot, const char* name, CARDFileInfo* file);
CardResult CARDFastOpen(s32 slot, s32 fileNumber, CARDFileInfo* file);
CardResult CARDClose(CARDFileInfo* file);
CardResult CARDDelete(s32 slot, const char* name);

CardResult CARDRead(CARDFileInfo* file, void* destination, s32 length, s32 offset);
CardResult CARDReadAsync(CARDFileInfo* file, void* destination, s32 length, s32 offset,
                         CARDCallback done);
CardResult CARDWriteAsync(CARDFileInfo* file, const void* source, s32 length, s32 offset,
                          CARDCallback done);

CardResult CARDGetStatus(s32 slot, s32 fileNumber, CARDStat& status);
CardResult CARDSetStatus(s32 slot, s32 fileNumber, const CARDStat& status);
CardResult CARDSetAttributes(s32 slot, s32 fileNumber, u8 attributes);
