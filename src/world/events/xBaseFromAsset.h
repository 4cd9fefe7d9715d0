#pragma once

#include "world/events/xBase.h"

/// The usual start of a kind whose links follow its record: takes the head, the links and the
/// handler. Returns the record, or null, with the object untouched, when the asset is too short.
template <class Record>
Record* xBaseInitFromAsset(xBase* object, const AssetView& asset, xBaseEventCB handler) {
    Record* record = objectRecord<Record>(asset);
    if (record) {
        xBaseInit(object, record);
        xBaseBindLinks(object, asset, sizeof(Record));
        object->eventFunc = handler;
    }
    return record;
}
