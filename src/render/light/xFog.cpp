/*
 * Turns events into camera fog. On hands the asset's settings to the camera with their transition
 * time, and Off clears the fog whichever object brought it in. The fog itself lives in the camera,
 * not in these objects.
 */
#include "render/light/xFog.h"

#include "render/camera/iCamera.h"
#include "world/events/xBaseFromAsset.h"

namespace {

void bringIn(const xFogAsset& asset) {
    // Linear fog is shaped by `start` and `end`; the density is passed along with them.
    const iFogParams params = {.kind = FogKind::Linear,
                               .start = asset.start,
                               .end = asset.end,
                               .density = asset.density,
                               .fogColor = asset.fogColor,
                               .backgroundColor = asset.backgroundColor};
    iCameraSetFogParams(&params, asset.transitionTime);
}

}  // namespace

bool xFogInit(_xFog* fog, AssetView asset) {
    fog->asset = xBaseInitFromAsset<xFogAsset>(fog, asset, xFogEventCB);
    return fog->asset != nullptr;
}

void xFogReset(_xFog* fog) {
    xBaseReset(fog, fog->asset);
}

void xFogSave(const _xFog* fog, xSerial* serial) {
    xBaseSave(fog, serial);
}

void xFogLoad(_xFog* fog, xSerial* serial) {
    xBaseLoad(fog, serial);
}

void xFogEventCB(xBase* /*from*/, xBase* to, Event event, EventParams, EventWidget) {
    auto* fog = static_cast<_xFog*>(to);
    switch (event) {
        case Event::Reset:
            xFogReset(fog);
            break;
        case Event::On:
            bringIn(*fog->asset);
            break;
        case Event::Off:
            xFogClearFog();
            break;
        default:
            break;
    }
}

void xFogClearFog() {
    // Null parameters stand for no fog, and the zero asks for no transition.
    iCameraSetFogParams(nullptr, 0.0f);
}
