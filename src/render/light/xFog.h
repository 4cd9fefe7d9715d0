#pragma once

#include "render/light/xFogAsset.h"
#include "world/events/xBase.h"

struct xScene;

/// Blends the camera's fog to its own on On, and ends all fog on Off.
struct _xFog : xBase {
    static constexpr BaseType kind = BaseType::Fog;

    const xFogAsset* asset = nullptr;
};

bool xFogInit(_xFog* fog, AssetView asset);
void xFogReset(_xFog* fog);
inline void xFogUpdate(xBase*, xScene*, float) {}
void xFogSave(const _xFog* fog, xSerial* serial);
void xFogLoad(_xFog* fog, xSerial* serial);
void xFogEventCB(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget);

void xFogClearFog();
