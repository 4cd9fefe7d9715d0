#pragma once

/// What a game file holds before its save block: the comment, banner and icon that the console's
/// own card screen shows, and the marker by which the game knows the file as its own.

#include <span>
#include <string_view>

#include "platform/base/endian.h"
#include "platform/console/card.h"

inline constexpr std::size_t bannerBytes = 96 * 32 * 2;
inline constexpr std::size_t iconFrameBytes = 32 * 32 * 2;

struct IconArea {
    char title[32];
    char comment[32];
    u8 banner[bannerBytes];
    u8 icon[cardIconFrames][iconFrameBytes];
    u8 unused[0x200];
    char marker[0x200];
};
static_assert(sizeof(IconArea) == 0x5C40);

/// Where the save block starts.
inline constexpr s32 iSG_cubeicon_size = roundUp(sizeof(IconArea), cardSectorSize);

/// The files at the top of the disc that hold the icon's frames and the banner.
inline constexpr const char* iconFileName = "QZGCIcon.tpl";
inline constexpr const char* bannerFileName = "QZGCBanner.tpl";

/// Pictures that are missing or damaged are reported, and saved as blank ones.
void iSG_load_icondata();
void discardSaveIcons();

/// Fills a zeroed area.
void iSG_bfr_icondata(IconArea& area, std::string_view comment);

/// Tells the card where the comment and the pictures lie.
void iSG_upd_icostat(CARDStat& status);

bool iSGIsOwnIconArea(const IconArea& area);
