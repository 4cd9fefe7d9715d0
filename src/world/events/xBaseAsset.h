#pragma once

/// What all object assets share on the disc: the head before the kind's fields, the links after.

#include "platform/base/endian.h"
#include "platform/base/vectors.h"
#include "world/events/BaseType.h"
#include "world/events/Event.h"
#include "world/events/EventArguments.h"

enum class BaseFlag : u16 {
    Enabled = 0x0001,
    Persistent = 0x0002,  ///< Its state is saved and restored with the scene.
    Valid = 0x0004,
    ShownInCutscenes = 0x0008,  ///< An entity that a cutscene does not hide.
    ReceivesShadows = 0x0010,   ///< The one flag that a reset leaves as it is.
    Entity = 0x0020,            ///< The object is an `xEnt`.
    UpdateCulled = 0x0040,      ///< Skipped by the frame update.
    NeverUpdateCulled = 0x0080,
};

struct xBaseAsset {
    be<u32> id;
    BaseType baseType = BaseType::Unknown;
    u8 linkCount = 0;
    be<Flags<BaseFlag>> baseFlags;
};
static_assert(sizeof(xBaseAsset) == 8);

/// The head of a `DYNA` asset, whose kind is told by a name rather than by its asset type.
struct xDynAsset : xBaseAsset {
    be<u32> type;  ///< Hash of the kind's name, such as "game_object:Taxi".
    be<u16> version;
    be<u16> handle;
};
static_assert(sizeof(xDynAsset) == 16);

/// When its owner gets `srcEvent`, a link sends `dstEvent` on to another object.
struct xLinkAsset {
    be<Event> srcEvent;
    be<Event> dstEvent;
    be<u32> dstAssetID;
    be<u32> param[4];            ///< The bits of four floats.
    be<u32> paramWidgetAssetID;  ///< 0 for none.
    be<u32> chkAssetID;          ///< The only sender that fires the link; 0 for any.

    EventParams params() const {
        return EventParams::fromBits(param[0], param[1], param[2], param[3]);
    }
};
static_assert(sizeof(xLinkAsset) == 32);

/// A `MRKR` asset: a named place. It is no scene object.
struct xMarkerAsset {
    be<xVec3> pos;
};
static_assert(sizeof(xMarkerAsset) == 12);
