#pragma once

#include "render/camera/xCameraAssets.h"
#include "world/events/xBase.h"

/// A placed camera frame. Its events start and end conversations and send the camera to it.
struct zCamMarker : xBase {
    static constexpr BaseType kind = BaseType::Camera;

    const xCamAsset* asset = nullptr;
};

bool zCamMarkerInit(zCamMarker* marker, AssetView asset);
void zCamMarkerSave(const zCamMarker* marker, xSerial* serial);
void zCamMarkerLoad(zCamMarker* marker, xSerial* serial);
void zCamMarkerEventCB(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget);
