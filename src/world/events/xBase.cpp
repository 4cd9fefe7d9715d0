/*
 * Fills the head that scene objects share from an asset record, points it at the links in that
 * asset, and saves, loads or resets its flags. xBaseInit sets the link count but leaves the
 * pointer null, so links() is empty until xBaseBindLinks has run. A save carries only the enabled
 * state.
 */
#include "world/events/xBase.h"

#include "packages/xSerial.h"

void xBaseInit(xBase* object, const xBaseAsset* asset) {
    object->id = asset->id;
    object->baseType = asset->baseType;
    // Whether it is an entity is for the kind to say: a record that claimed so would have other
    // objects call entity functions on it.
    object->baseFlags = asset->baseFlags;
    object->baseFlags.clear(BaseFlag::Entity);
    object->linkCount = asset->linkCount;
    object->link = nullptr;
    xBaseValidate(object);
}

void xBaseBindLinks(xBase* object, const AssetView& asset, std::size_t offset) {
    const auto links = asset.array<xLinkAsset>(offset, object->linkCount);
    if (links && !links->empty()) {
        object->link = links->data();
    } else {
        object->link = nullptr;
        object->linkCount = 0;
    }
}

void xBaseSetup(xBase*) {}

void xBaseReset(xBase* object, const xBaseAsset* asset) {
    // Both bits are read before the record's flags overwrite them. Entity would otherwise come
    // from the record, which xBaseInit does not allow either.
    const bool receivesShadows = object->baseFlags.has(BaseFlag::ReceivesShadows);
    const bool isEntity = object->baseFlags.has(BaseFlag::Entity);
    object->baseFlags = asset->baseFlags;
    object->baseFlags.set(BaseFlag::ReceivesShadows, receivesShadows);
    object->baseFlags.set(BaseFlag::Entity, isEntity);
    xBaseValidate(object);
}

void xBaseSave(const xBase* object, xSerial* serial) {
    serial->Write_b1(xBaseIsEnabled(object));
}

void xBaseLoad(xBase* object, xSerial* serial) {
    bool enabled = false;
    serial->Read_b1(&enabled);
    object->baseFlags.set(BaseFlag::Enabled, enabled);
}
