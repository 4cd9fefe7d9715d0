#pragma once

#include "effects/particles/xParGroup.h"
#include "effects/particles/xParSysAsset.h"
#include "world/events/xBase.h"

struct RwTexture;
struct xParCmd;
struct xScene;

/// A group of particles with a look, and the commands that act on them every frame. Emitters feed
/// it.
struct xParSys : xBase {
    static constexpr BaseType kind = BaseType::ParticleSystem;

    const xParSysAsset* asset = nullptr;
    xParCmd* commands = nullptr;
    u32 commandCount = 0;
    xParSys* parent = nullptr;
    xParGroup* group = nullptr;
    bool visible = false;
    RwTexture* texture = nullptr;
};

bool xParSysInit(xParSys* system, AssetView asset);
void xParSysSetup(xParSys* system);

/// A system that was switched off stays off.
void xParSysReset(xParSys* system);
void xParSysExit(xParSys* system);
void xParSysUpdate(xParSys* system, xScene* scene, float dt);
void xParSysRender(const xParSys* system);

inline bool using_ptank_render(const xParSysAsset& asset) {
    return asset.flags.has(ParSysFlag::TankSprites);
}
