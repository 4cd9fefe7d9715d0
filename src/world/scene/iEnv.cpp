#include "world/scene/iEnv.h"

#include "collision/level/xJSP.h"
#include "platform/kit/atomic.h"
#include "platform/kit/camera.h"
#include "platform/kit/geometry.h"
#include "platform/kit/renderState.h"
#include "platform/kit/world.h"
#include "render/camera/iCamera.h"
#include "render/model/iModel.h"
#include "world/flow/zScreens.h"

namespace {

/// The box of the empty world that stands around JSP geometry.
constexpr RwBBox containerBox = {xVec3::create(1000.0f), xVec3::create(-1000.0f)};

/// Atomics can be instanced only inside the update of a camera.
void instanceForDrawing(RpClump* clump, RpWorld* world) {
    RwCamera* camera = iCameraCreate(screenWidth, screenHeight, false);
    RpWorldAddCamera(world, camera);
    RwCameraBeginUpdate(camera);
    for (RpAtomic* atomic : clump->atomics) {
        RpAtomicInstance(atomic);
    }
    RwCameraEndUpdate(camera);
    RpWorldRemoveCamera(world, camera);
    iCameraDestroy(camera);
}

void loadJsp(iEnv* env, xJSPHeader* jsp) {
    env->world = RpWorldCreate(containerBox);
    env->jsp = jsp;
    for (RpAtomic* atomic : jsp->clump->atomics) {
        atomic->geometry->fixedShape = true;
    }
    instanceForDrawing(jsp->clump, env->world);
    xClumpColl_InstancePointers(jsp->tree.get(), jsp->clump);
}

void destroyWorld(RpWorld*& world) {
    if (world) {
        RpWorldDestroy(world);
        world = nullptr;
    }
}

/// The empty world made for JSP geometry belongs to the level, unlike a `BSP ` asset's world: it
/// goes when the main world is loaded again, as when an environment is built anew.
void releaseContainer(iEnv* env) {
    if (env->jsp) {
        destroyWorld(env->world);
        env->jsp = nullptr;
    }
}

/// Takes back faces to be culled and depth to be written when it starts, and leaves both as the
/// last atomic needed them.
void Jsp_ClumpRender(const RpClump& clump, std::span<const xJSPNodeInfo> nodes) {
    Flags<LevelRenderFlag> current;
    for (std::size_t i = 0; i < clump.atomics.size(); ++i) {
        RpAtomic* atomic = clump.atomics[i];
        if (!atomic->flags.has(RpAtomicFlag::Render) ||
            iModelCull(atomic, rwObjectGetLTM(atomic))) {
            continue;
        }

        const Flags<LevelRenderFlag> wanted = nodes[i].render_flags;
        const bool twoSided = wanted.has(LevelRenderFlag::TwoSided);
        if (twoSided != current.has(LevelRenderFlag::TwoSided)) {
            RwRenderStateSet(rwState::cullMode, twoSided ? RwCullMode::None : RwCullMode::Back);
        }
        const bool noDepthWrite = wanted.has(LevelRenderFlag::NoDepthWrite);
        if (noDepthWrite != current.has(LevelRenderFlag::NoDepthWrite)) {
            RwRenderStateSet(rwState::depthWrite, !noDepthWrite);
        }
        current = wanted;
        rpAtomicRender(atomic);
    }
}

u32 environmentChanges = 0;

void markChanged(iEnv* env) {
    env->version = ++environmentChanges;
}

}  // namespace

bool iEnvLoad(iEnv* env, AssetView asset, WorldSlot slot) {
    markChanged(env);
    if (slot == WorldSlot::Main) {
        releaseContainer(env);
    }
    if (auto* world = asset.object<RpWorld>(AssetType::World)) {
        iEnvSetBSP(env, slot, world);
        return true;
    }

    auto* jsp = asset.object<xJSPHeader>(AssetType::LevelGeometry);
    if (jsp && jsp->complete() && slot == WorldSlot::Main) {
        loadJsp(env, jsp);
        return true;
    }
    return false;
}

void iEnvSetBSP(iEnv* env, WorldSlot slot, RpWorld* world) {
    constexpr RpWorld* iEnv::*slots[] = {&iEnv::world, &iEnv::collision, &iEnv::fx, &iEnv::spare};
    env->*slots[static_cast<int>(slot)] = world;
    markChanged(env);
}

void iEnvFree(iEnv* env) {
    markChanged(env);
    _rwFrameSyncDirty();
    destroyWorld(env->world);
    destroyWorld(env->fx);
    destroyWorld(env->collision);
}

void iEnvRender(iEnv* env) {
    RwRenderStateSet(rwState::srcBlend, RwBlendFunction::SrcAlpha);
    RwRenderStateSet(rwState::destBlend, RwBlendFunction::InvSrcAlpha);
    if (env->jsp) {
        Jsp_ClumpRender(*env->jsp->clump, env->jsp->nodes);
    } else {
        RpWorldRender(env->world);
    }
}
