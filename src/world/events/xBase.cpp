#include "world/events/xBase.h"

#include "packages/xSerial.h"

void xBaseInit(xBase* object, const xBaseAsset* asset) {
    object->id = asset->id;
    object->baseType = asset->baseType;
    object->baseFlags = asset->baseFlags;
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
    const bool receivesShadows = object->baseFlags.has(BaseFlag::ReceivesShadows);
    object->baseFlags = asset->baseFlags;
    object->baseFlags.set(BaseFlag::ReceivesShadows, receivesShadows);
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
