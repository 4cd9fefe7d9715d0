#pragma once

/// The chunks of a package file. Each is an identifier, a length and a body padded to an even
/// length; all numbers are 32-bit big-endian, and strings are zero-terminated and padded likewise.
/// The four at the top come in this order; those inside come in any.
///
///     KAVA                 empty
///     PACK  PVER           format, client and (optional) compatibility version
///           PFLG           flags
///           PCNT           assets, layers and three more counts
///           PCRT           creation time; from format 2 on, also as a string
///           PMOD           modification time
///           PLAT           tag; platform, video format, language and title strings
///     DICT  ATOC  AINF     one word
///                 AHDR     id, type, file offset, size, pad to the next asset, flags
///                   ADBG   alignment, name, source file; from format 2 on, a checksum
///           LTOC  LINF     one word
///                 LHDR     type, count, the ids of its assets in the order of their data
///                   LDBG   from format 2 on, one word
///     STRM  DHDR           one word
///           DPAK           the data, which is reached only by the offsets in AHDR

#include "platform/base/types.h"

enum class PackageChunk : u32 {
    None = 0,
    Magic = fourCC("KAVA"),
    Header = fourCC("PACK"),
    Versions = fourCC("PVER"),
    Flags = fourCC("PFLG"),
    Counts = fourCC("PCNT"),
    Created = fourCC("PCRT"),
    Modified = fourCC("PMOD"),
    Platform = fourCC("PLAT"),
    Dictionary = fourCC("DICT"),
    AssetTable = fourCC("ATOC"),
    AssetTableInfo = fourCC("AINF"),
    Asset = fourCC("AHDR"),
    AssetDebug = fourCC("ADBG"),
    LayerTable = fourCC("LTOC"),
    LayerTableInfo = fourCC("LINF"),
    Layer = fourCC("LHDR"),
    LayerDebug = fourCC("LDBG"),
    Stream = fourCC("STRM"),
    StreamInfo = fourCC("DHDR"),
    StreamData = fourCC("DPAK"),
};

inline constexpr s32 packageFormatWithChecksums = 2;

/// A loaded layer starts at a multiple of this.
inline constexpr u32 layerAlignment = 64;
