#pragma once

#include "world/events/xBaseAsset.h"

enum class DiscoFlag : u32 {
    Wraps = 0x1,  ///< From the last state of its range to the first.
    StartsEnabled = 0x2,
};

/// What a pattern says of a tile, in two bits. Tile 0 has the lowest bits of the first byte.
enum class TileValue : u8 { Off, On, Random };

/// Each tile is three simple objects in one place, of which one shows.
enum TileLook : u8 { TileDark, TileLighting, TileLit, TileLookCount };

/// The `DSCO` asset. The links follow, and then what the offsets point to. They count from the end
/// of the base head.
struct z_disco_floor_asset : xBaseAsset {
    static constexpr u32 offsetBase = sizeof(xBaseAsset);

    be<Flags<DiscoFlag>> flags;
    be<float> transitionDelay;  ///< Seconds. In these two, a negative one asks for the default.
    be<float> stateDelay;
    be<u32> prefixOffsets[TileLookCount];  ///< Of the first tile's names, which end in a number.
    be<u32> tileCount;
    be<u32> stateTableOffset;  ///< That has the offset of each state's pattern.
    be<u32> stateCount;

    std::size_t patternSize() const { return (std::size_t{tileCount} * 2 + 7) / 8; }
};
static_assert(sizeof(z_disco_floor_asset) == 44);
