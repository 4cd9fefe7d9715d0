#pragma once

/// An atomic is a geometry placed by a frame: the unit of drawing. A clump is the atomics of a
/// model.

#include <memory>
#include <vector>

#include "platform/kit/frame.h"

enum class RpAtomicFlag : u8 {
    SphereStale = 0x2,  ///< `boundingSphere` is yet to be taken from the geometry.
    Render = 0x4,       ///< For those who walk a clump to test; drawing itself does not.
};

/// u' = uRow . (u, v, 1), and v' likewise.
struct RwTexMatrix {
    RwV3d uRow = {1.0f, 0.0f, 0.0f};
    RwV3d vRow = {0.0f, 1.0f, 0.0f};

    constexpr bool operator==(const RwTexMatrix&) const = default;
};

/// What a pipeline may change about one draw.
struct RxGameCubePipeData {
    RwTexMatrix textureMatrix;
};

/// A variation on the way atomics are drawn. Its callback runs ahead of each draw.
struct RxPipeline {
    void (*renderCallback)(void* atomic, RxGameCubePipeData* data) = nullptr;
};

/// Material effects need no pipeline of their own: this one changes nothing.
RxPipeline* rpMatFXGetPipeline();

/// Draws the atomic through the current camera, at its frame's `ltm` exactly as that stands, lit by
/// the camera's world.
RpAtomic* rpAtomicRenderDefault(RpAtomic* atomic);

struct RpAtomic : RwObjectHasFrame {
    Flags<RpAtomicFlag> flags = RpAtomicFlag::Render;
    RpGeometry* geometry = nullptr;  ///< A reference: set it through rpAtomicSetGeometry.
    RpClump* clump = nullptr;
    RwSphere boundingSphere;       ///< In model space. What the game writes here stays.
    RwSphere worldBoundingSphere;  ///< As last worked out, by the game or by the kit.
    RpAtomicRenderCallBack renderCallBack = rpAtomicRenderDefault;
    RxPipeline* pipeline = nullptr;
    RpHierarchy* hierarchy = nullptr;  ///< The bones that its skin follows.
    bool materialEffects = false;      ///< Whether its materials' effects are drawn.
    std::shared_ptr<RpPTank> tank;     ///< Particles, drawn in place of a geometry.
};

RpAtomic* rpAtomicCreate();

/// Takes it out of its clump. The frame is left to the caller.
void rpAtomicDestroy(RpAtomic* atomic);

void RpAtomicSetFrame(RpAtomic* atomic, RwFrame* frame);

/// Takes a reference to the geometry, and its bounding sphere.
void rpAtomicSetGeometry(RpAtomic* atomic, RpGeometry* geometry);

/// Works `worldBoundingSphere` out from the frame.
const RwSphere& rpAtomicUpdateWorldSphere(RpAtomic* atomic);

/// Makes the atomic ready to draw, and says whether there is anything to draw. Its buffers reach
/// the device at its first real draw.
bool RpAtomicInstance(RpAtomic* atomic);

inline RpAtomic* rpAtomicRender(RpAtomic* atomic) {
    return atomic->renderCallBack(atomic);
}

struct RpClump : RwObjectHasFrame {
    std::vector<RpAtomic*> atomics;  ///< Owned. In the order of the stream and of every walk.
};

RpClump* rpClumpCreate();

/// Destroys its atomics and, if it still has a frame, that frame's tree.
void RpClumpDestroy(RpClump* clump);

/// The atomic becomes the first of the clump.
void RpClumpAddAtomic(RpClump* clump, RpAtomic* atomic);
void RpClumpRemoveAtomic(RpClump* clump, RpAtomic* atomic);

inline u32 RpClumpGetNumAtomics(const RpClump* clump) {
    return static_cast<u32>(clump->atomics.size());
}

/// Returns the atomic to go on, or null to stop. It may remove the atomic that it is given.
using RpAtomicCallBack = RpAtomic* (*)(RpAtomic* atomic, void* data);

void RpClumpForAllAtomics(RpClump* clump, RpAtomicCallBack callBack, void* data);
