// Reading models, and drawing and culling them.

#include "render/model/iModel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/math/shapes.h"
#include "platform/base/report.h"
#include "platform/kit/atomic.h"
#include "platform/kit/camera.h"
#include "platform/kit/geometry.h"
#include "platform/kit/light.h"
#include "platform/kit/skin.h"
#include "platform/kit/stream.h"
#include "render/anim/iAnim.h"
#include "render/model/DummyWorld.h"

bool iModelHack_DisablePrelight = false;

namespace {

std::array<RpLight*, 4> emptyDirectionalLights;
RpLight* emptyAmbientLight = nullptr;

RpLight* makeBlackLight(RpLightType type) {
    RpLight* const light = RpLightCreate(type);
    RpLightSetColor(light, {});
    return light;
}

// Closes the stream whether or not a clump was found, so the caller must not use it again.
RpClump* readClump(RwStream* stream) {
    RpClump* const clump =
        RwStreamFindChunk(stream, RwChunkType::Clump) ? RpClumpStreamRead(stream) : nullptr;
    RwStreamClose(stream);
    return clump;
}

void bindBones(RpAtomic* atomic) {
    const RpSkin* const skin = RpSkinGeometryGetSkin(atomic->geometry);
    RpHierarchy* hierarchy = rpHierarchyFind(atomic->frame);
    if (skin) {
        // A skinned part whose frame has no hierarchy gets one with as many bones as its skin. A
        // part without a skin may still have a hierarchy, which only gets the flag below.
        hierarchy =
            hierarchy ? hierarchy : rpHierarchyCreate(atomic->frame, RpSkinGetNumBones(skin));
        atomic->hierarchy = hierarchy;
    }
    if (hierarchy) {
        hierarchy->flags = RpHierarchyFlag::ModelSpaceMatrices;
    }
}

/// Poses and matrix arrays are sized by the hierarchy, and indexed by the skin.
/// Empty when every part has bones that a pose can hold, and a skin on no more bones than it has.
std::string bonesProblem(const RpClump& clump) {
    // Later steps take the largest and the first part, which an empty list does not have.
    if (clump.atomics.empty()) {
        return "it has no parts";
    }
    for (std::size_t part = 0; part < clump.atomics.size(); ++part) {
        RpAtomic* const atomic = clump.atomics[part];
        const RpSkin* const skin = RpSkinGeometryGetSkin(atomic->geometry);
        const u32 boneCount = iModelNumBones(atomic);
        if (boneCount > maxPoseBones) {
            return "its part " + std::to_string(part) + " has " + std::to_string(boneCount) +
                   " bones, more than the " + std::to_string(maxPoseBones) + " that a pose holds";
        }
        // A skin may use fewer bones than the part has: 20 on a part with 24 passes, 25 does not.
        if (skin && RpSkinGetNumBones(skin) > boneCount) {
            return "the skin of its part " + std::to_string(part) + " is on " +
                   std::to_string(RpSkinGetNumBones(skin)) + " bones, and the part has " +
                   std::to_string(boneCount);
        }
    }
    return {};
}

void enableMaterialEffects(RpAtomic* atomic) {
    const auto hasEffect = [](const RpMaterial* material) {
        return material->effect != RpMatFXEffect::None;
    };
    if (std::ranges::none_of(atomic->geometry->materials, hasEffect)) {
        return;
    }
    atomic->materialEffects = true;
    atomic->pipeline = rpMatFXGetPipeline();
    // A skinned part must also have its skin type changed, so that it is drawn with both skinning
    // and effects.
    if (RpSkinGeometryGetSkin(atomic->geometry)) {
        RpSkinAtomicSetType(atomic, RpSkinType::MaterialEffects);
    }
}

/// All parts of a model are culled together, by a sphere around the largest that holds them all
/// with a margin for animation.
void shareBounds(std::span<RpAtomic* const> atomics) {
    constexpr float margin = 1.05f;
    const auto radiusOf = [](RpAtomic* atomic) { return iModelBoundingSphere(atomic).r; };
    const xVec3 center = iModelBoundingSphere(std::ranges::max(atomics, {}, radiusOf)).center;
    float radius = 0.0f;
    for (RpAtomic* const atomic : atomics) {
        const xSphere own = iModelBoundingSphere(atomic);
        // The sphere must reach the far side of every part. With a part of radius 5 at the centre
        // and one of radius 1 at a distance of 6, the radius is 7, and 7.35 with the margin.
        radius = std::max(radius, (own.center - center).length() + own.r);
    }
    // This needs a loop of its own, because the one above still reads the parts' own spheres.
    // Those reads also cleared the stale flag, so the shared sphere is not replaced by the
    // geometry's at the next read.
    for (RpAtomic* const atomic : atomics) {
        atomic->boundingSphere = {center, margin * radius};
    }
}

const RwSphere& placeBoundingSphere(RpAtomic* atomic, const xMat4x3& frame) {
    const xSphere local = iModelBoundingSphere(atomic);
    // The result refers to the sphere inside the atomic, so placing the same atomic again changes
    // it.
    return atomic->worldBoundingSphere = rwSphereTransform({local.center, local.r}, frame);
}

bool isOutsideView(const RwSphere& sphere) {
    const RwCamera* const camera = rwEngineGetCurrentCamera();
    // Without a current camera everything counts as outside.
    return !camera || RwCameraFrustumTestSphere(camera, sphere) == RwFrustumTest::Outside;
}

}  // namespace

void iModelInit() {
    // The ambient light is made last, so once it is there all the lights are, and a second call
    // does nothing.
    if (emptyAmbientLight) {
        return;
    }
    for (RpLight*& light : emptyDirectionalLights) {
        light = makeBlackLight(RpLightType::Directional);
        // A directional light takes its direction from its frame, so each gets one; an ambient
        // light has no direction and needs none.
        _rwObjectHasFrameSetFrame(light, RwFrameCreate());
    }
    emptyAmbientLight = makeBlackLight(RpLightType::Ambient);
}

RpAtomic* iModelFileNew(const void* data, u32 size, std::string* problem) {
    // A caller that passes `problem` does the telling itself, so the kit is asked to leave it to
    // the caller.
    const RwStreamReport report = problem ? RwStreamReport::ByCaller : RwStreamReport::ByKit;
    return iModelStreamRead(RwStreamOpen(data, size, report), problem);
}

RpAtomic* iModelStreamRead(RwStream* stream, std::string* problem) {
    RpClump* const clump = stream ? readClump(stream) : nullptr;
    if (!clump) {
        if (problem) {
            *problem = rwStreamProblem();
        }
        return nullptr;
    }
    std::ranges::for_each(clump->atomics, bindBones);
    if (std::string bones = bonesProblem(*clump); !bones.empty()) {
        if (problem) {
            *problem = std::move(bones);
        } else {
            reportProblem("a model is left out: %s", bones.c_str());
        }
        RpClumpDestroy(clump);
        return nullptr;
    }

    // It has to live until the loop ends, since the atomics are instanced inside it.
    const DummyWorld instancingWorld(1000.0f);
    for (RpAtomic* const atomic : clump->atomics) {
        enableMaterialEffects(atomic);
        RpAtomicInstance(atomic);
    }
    shareBounds(clump->atomics);
    return clump->atomics.front();
}

void iModelUnload(RpAtomic* atomic) {
    // Whichever part is passed in, the whole model goes, so pointers to its other parts are dead
    // afterwards as well.
    RpClump* const clump = atomic->clump;
    for (RpAtomic* const part : clump->atomics) {
        // Materials are reset while the geometry that holds them still exists.
        iModelResetMaterial(part);
    }
    if (clump->frame) {
        // The tree is destroyed from its root, and before the clump, because the way to it leads
        // through the clump.
        rwFrameDestroyTree(rwFrameGetRoot(clump->frame));
    }
    RpClumpDestroy(clump);
}

RpAtomic* iModelFile_RWMultiAtomic(RpAtomic* atomic) {
    if (!atomic || !atomic->clump) {
        return nullptr;
    }
    const std::vector<RpAtomic*>& atomics = atomic->clump->atomics;
    // Stepping on by one relies on the atomic being in its own clump's list. For the last atomic
    // it gives the end, and so null.
    const auto next = std::ranges::find(atomics, atomic) + 1;
    return next != atomics.end() ? *next : nullptr;
}

u32 iModelVertCount(RpAtomic* atomic) {
    return atomic->geometry->numVertices;
}

void iModelRender(RpAtomic* atomic, xMat4x3* matrices) {
    RpHierarchy* const hierarchy = rpHierarchyFind(atomic->frame);
    // The hierarchy borrows the caller's bone matrices for this one draw and gets its own pointer
    // back at the end, so it never keeps a pointer to an array that may be gone by the next frame.
    const RwMatrix* const ownBones =
        hierarchy ? std::exchange(hierarchy->matrices, matrices + 1) : nullptr;
    // The world matrix is written directly, in place of one worked out from the parent frames, and
    // it stays in the frame after the draw.
    atomic->frame->ltm = matrices[0];
    RwMatrixUpdate(atomic->frame->ltm);

    RpGeometry& geometry = *atomic->geometry;
    // The switch is read once, so that clearing and restoring the flag agree. The flag sits on the
    // geometry and would otherwise stay cleared for later draws. It comes back only where there
    // are prelight colours, so a geometry without them does not gain it.
    const bool withoutPrelight = iModelHack_DisablePrelight;
    if (withoutPrelight) {
        geometry.flags.clear(RpGeometryFlag::Prelit);
    }
    rpAtomicRender(atomic);
    if (withoutPrelight && !geometry.prelitColors.empty()) {
        geometry.flags.set(RpGeometryFlag::Prelit);
    }

    if (hierarchy) {
        hierarchy->matrices = ownBones;
    }
}

RpAtomic* iModelCacheAtomic(RpAtomic* atomic) {
    return atomic;
}

xSphere iModelBoundingSphere(RpAtomic* atomic) {
    // The geometry's sphere is copied over only while the flag is set; after that, a sphere
    // written into the atomic stays in force.
    if (atomic->flags.has(RpAtomicFlag::SphereStale)) {
        atomic->boundingSphere = atomic->geometry->morphTargets.front().boundingSphere;
        atomic->flags.clear(RpAtomicFlag::SphereStale);
    }
    return {atomic->boundingSphere.center, atomic->boundingSphere.radius};
}

bool iModelCull(RpAtomic* atomic, const xMat4x3& frame) {
    return isOutsideView(placeBoundingSphere(atomic, frame));
}

bool iModelSphereCull(const xSphere& sphere) {
    return isOutsideView({sphere.center, sphere.r});
}

bool iModelCullPlusShadow(RpAtomic* atomic, const xMat4x3& frame, const xVec3& shadowPoint,
                          bool& shadowCulled) {
    const RwSphere& sphere = placeBoundingSphere(atomic, frame);
    const RwCamera* const camera = rwEngineGetCurrentCamera();
    if (!camera) {
        shadowCulled = true;
        return true;
    }
    // The shadow is out of view when a plane has both the model and the point beyond it.
    const RwFrustumSides modelBeyond = rwCameraPlanesBeyond(camera, sphere);
    // The point gets the model's radius, so the two spheres bound the whole sweep of the shadow.
    // If both are beyond the left plane, so is everything between them. If the model is beyond the
    // left plane and the point only beyond the right one, they share no plane, and the shadow may
    // cross the view and is kept.
    const RwFrustumSides pointBeyond = rwCameraPlanesBeyond(camera, {shadowPoint, sphere.radius});
    shadowCulled = (modelBeyond & pointBeyond).any();
    return modelBeyond.any();
}
