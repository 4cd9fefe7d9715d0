#pragma once

#include <span>

#include "packages/AssetRefusal.h"
#include "world/events/xBaseAsset.h"

class xSerial;

using xBaseEventCB = void (*)(xBase* from, xBase* to, Event event, EventParams params,
                              EventWidget widget);

/// The head of every scene object.
struct xBase {
    u32 id = 0;  ///< The hash of its asset's name.
    BaseType baseType = BaseType::Unknown;
    u8 linkCount = 0;
    Flags<BaseFlag> baseFlags;
    xLinkAsset* link = nullptr;  ///< In the asset.
    xBaseEventCB eventFunc = nullptr;

    std::span<xLinkAsset> links() const { return {link, link ? linkCount : 0u}; }
};

/// `object` as a `Kind`, or null when it is null or of another kind. Each kind names its base type
/// in a `static constexpr BaseType kind`.
template <class Kind>
Kind* objectCast(xBase* object) {
    return object && object->baseType == Kind::kind ? static_cast<Kind*>(object) : nullptr;
}

/// An object asset's record, or null when the asset is too short for it and its links. A kind with
/// more between the two gives the size of that as `trailingSize`.
template <class Record>
Record* objectRecord(const AssetView& asset, std::size_t trailingSize = 0) {
    Record* record = asset.record<Record>();
    if (!record) {
        refuseAsset("its %u bytes are fewer than its record's %zu", asset.size(), sizeof(Record));
        return nullptr;
    }
    if (!asset.holds(sizeof(Record) + trailingSize, record->linkCount, sizeof(xLinkAsset))) {
        refuseAsset("its %u bytes end before its %zu bytes of record and items and its %u links",
                    asset.size(), sizeof(Record) + trailingSize, unsigned{record->linkCount});
        return nullptr;
    }
    return record;
}

/// Takes the head from the asset. The kind sets the links and the event handler afterwards.
void xBaseInit(xBase* object, const xBaseAsset* asset);

/// Points the object at the links that start `offset` bytes into its asset. It is left without
/// links when they are not all there.
void xBaseBindLinks(xBase* object, const AssetView& asset, std::size_t offset);

void xBaseSetup(xBase* object);
void xBaseReset(xBase* object, const xBaseAsset* asset);
void xBaseSave(const xBase* object, xSerial* serial);
void xBaseLoad(xBase* object, xSerial* serial);

inline void xBaseValidate(xBase* object) {
    object->baseFlags.set(BaseFlag::Valid);
}

inline bool xBaseIsValid(const xBase* object) {
    return object->baseFlags.has(BaseFlag::Valid);
}

inline bool xBaseIsEnabled(const xBase* object) {
    return object->baseFlags.has(BaseFlag::Enabled);
}

inline void xBaseEnable(xBase* object) {
    object->baseFlags.set(BaseFlag::Enabled);
}

inline void xBaseDisable(xBase* object) {
    object->baseFlags.clear(BaseFlag::Enabled);
}
