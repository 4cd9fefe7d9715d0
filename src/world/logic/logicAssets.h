#pragma once

/// The assets of the objects that are neither seen nor touched, with which level designers wire a
/// scene. The links follow each record, after its trailing array if it has one.

#include "world/events/xBaseAsset.h"

struct xCounterAsset : xBaseAsset {
    be<s16> count;
    be<u16> reserved;
};
static_assert(sizeof(xCounterAsset) == 12);

struct xTimerAsset : xBaseAsset {
    be<float> seconds;
    be<float> randomRange;  ///< Seconds either way.
};
static_assert(sizeof(xTimerAsset) == 16);

/// Without either, a group forwards to all its members.
enum class GroupFlag : u16 {
    Random = 0x1,  ///< Wins over `InTurn`.
    InTurn = 0x2,
};

/// Followed by the members' identifiers.
struct xGroupAsset : xBaseAsset {
    be<u16> itemCount;
    be<Flags<GroupFlag>> groupFlags;
};
static_assert(sizeof(xGroupAsset) == 12);

enum class Comparison : u32 { Equal, Greater, Less, GreaterOrEqual, LessOrEqual, NotEqual };

/// Holds when "variable `op` constant" does, as unsigned numbers.
struct zCondAsset : xBaseAsset {
    be<u32> constant;
    be<u32> variable;  ///< The hash of a name in `zVarEntryTable`.
    be<Comparison> op;
    be<u32> objectID;  ///< For the variables that are read from an object.
};
static_assert(sizeof(zCondAsset) == 24);

/// Followed by the timed events, in any order.
struct xScriptAsset : xBaseAsset {
    be<float> startTime;
    be<u32> eventCount;
};
static_assert(sizeof(xScriptAsset) == 16);

struct xScriptEventAsset {
    be<float> time;
    be<u32> targetID;  ///< With 0 the entry is never sent.
    be<u32> event;
    be<u32> param[4];  ///< The bits of four floats.
    be<u32> widgetID;
};
static_assert(sizeof(xScriptEventAsset) == 32);
