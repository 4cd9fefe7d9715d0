/*
 * Ties a marker object to its camera asset and turns the events sent to it into calls on the
 * conversation camera. Two of them move the camera to the marker's asset, and two switch the
 * conversation mode on or off.
 */
#include "render/camera/zCamMarker.h"

#include "render/camera/zCamera.h"
#include "world/events/xBaseFromAsset.h"

bool zCamMarkerInit(zCamMarker* marker, AssetView asset) {
    marker->asset = xBaseInitFromAsset<xCamAsset>(marker, asset, zCamMarkerEventCB);
    return marker->asset != nullptr;
}

void zCamMarkerSave(const zCamMarker* marker, xSerial* serial) {
    xBaseSave(marker, serial);
}

void zCamMarkerLoad(zCamMarker* marker, xSerial* serial) {
    xBaseLoad(marker, serial);
}

void zCamMarkerEventCB(xBase* /*from*/, xBase* to, Event event, EventParams params, EventWidget) {
    switch (event) {
        case Event::On:
        case Event::Switch:
            // The asset is read without a check, so zCamMarkerInit must have returned true before
            // such an event arrives.
            zCameraDoTrans(static_cast<zCamMarker*>(to)->asset, params[0]);
            break;
        case Event::StartConversation:
            zCameraSetConvers(true);
            break;
        case Event::EndConversation:
            zCameraSetConvers(false);
            break;
        default:
            break;
    }
}
