#pragma once

#include <array>
#include <string_view>

#include "foundation/text/xStrHash.h"
#include "platform/base/types.h"

/// The tracks, as the PlayMusic event numbers them. The first ones are named for their levels.
enum class MusicTrack : s32 {
    MD,
    SW,
    XN,
    QB,
    B1,
    UY,
    JV,
    DR,
    B2,
    WW,
    GY,
    OJ,
    B3,
    FrontEnd,
    PauseMenu,
    Slide,
    Ambush,
    SubBoss,
    SkatePark,
    Calliope1 = 21,
    Calliope2,
    Calliope3,
};

inline constexpr s32 musicTrackCount = 24;

/// The names of their sounds. Two numbers have none.
inline constexpr std::array<const char*, musicTrackCount> musicTrackNames = {
    "music_00_md_44",
    "music_01_sw_44",
    "music_02_xn_44",
    "music_03_qb_44",
    "music_04_b1_44",
    "music_05_uy_44",
    "music_06_jv_44",
    "music_07_dr_44",
    "music_08_b2_44",
    "music_09_ww_44",
    "music_10_gy_44",
    "music_11_oj_44",
    "music_12_b3_44",
    "music_13_mnu3_44",
    "music_14_mnu4_44",
    "music_15_slide_44",
    "music_16_ambush_44",
    "music_17_subboss_44",
    "music_18_skatepark_44",
    "",
    "",
    "music_21_Calliope1",
    "music_22_Calliope2",
    "music_23_Calliope3",
};

constexpr const char* musicTrackName(MusicTrack track) {
    return musicTrackNames[static_cast<s32>(track)];
}

/// A track in stereo is two sounds: the one of the track's name is its left channel, and this
/// name's ending makes the name of its right one. A track without that second sound plays in mono.
inline constexpr std::string_view musicRightChannelEnding = "_right";

constexpr u32 musicRightChannelID(u32 trackID) {
    return xStrHashCat(trackID, musicRightChannelEnding);
}
