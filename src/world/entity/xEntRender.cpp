/// Culling and drawing an entity, and the animations that its surface brings to that.

#include "collision/surfaces/zSurface.h"
#include "effects/materials/xFXanimUV.h"
#include "packages/xST.h"
#include "platform/kit/atomic.h"
#include "render/light/zLight.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "render/shadow/xShadow.h"
#include "world/entity/xEnt.h"
#include "world/logic/xGroup.h"
#include "world/scene/zScene.h"

namespace {

constexpr float shadowReach = 10.0f;  ///< How far below a character its shadow may lie.

/// Not the factor from degrees to radians, but the one that the levels' surfaces are tuned to.
constexpr float uvAngleFactor = 1.0f / (180.0f * pi);

// What the latest xEntSetupPipeline left to be undone.
bool setMaterialTextureRestore = false;
// These describe one atomic at a time, so each setup needs its restore, on the same atomic, before
// the next setup. `oldPipe` has meaning only while `sSetPipeline` is true.
bool sSetPipeline = false;
RxPipeline* oldPipe = nullptr;

bool isLitAndShadowed(const xEnt& ent) {
    return ent.baseType == BaseType::Player ||
           (ent.baseType == BaseType::Npc && !ent.flags.has(EntFlag::NoShadow));
}

void renderWithShadow(xEnt& ent) {
    const xMat4x3& mat = xModelGetFrame(ent.model);
    bool shadowCulled = false;
    // The cull test is also given the point 10 below the model: for a model at height 12, that is
    // height 2.
    const bool modelCulled =
        iModelCullPlusShadow(ent.model->data, mat, mat.pos - g_Y3 * shadowReach, shadowCulled);
    // A model out of view can still throw a shadow into view. It is then not drawn, but its light
    // and shadow are still queued.
    ent.culled = modelCulled && shadowCulled;
    if (ent.culled) {
        return;
    }
    if (!modelCulled) {
        xModelRender(ent.model);
    }
    zLightAddLocal(&ent);
    xShadow_ListAdd(&ent);
}

RwTexture* findTexture(u32 id) {
    return xSTFindAsset(id).object<RwTexture>(AssetType::Texture);
}

/// Null when the group, its item or the texture is missing.
RwTexture* currentTexture(const zSurfacePropTexAnim& animation) {
    const xGroup* group = objectCast<xGroup>(zSceneFindObject(animation.group_id));
    const u32 frame = animation.frame;
    return group && frame < xGroupGetCount(group) ? findTexture(xGroupGetItem(group, frame))
                                                  : nullptr;
}

RwTexture* secondPassTexture(const zSurfaceProps& props) {
    // Texture animation wins over UV animation. If its current texture is missing, the pass gets
    // none and does not fall back to the fixed one.
    if (props.texture_anim_flags.has(SurfacePass::Second)) {
        return currentTexture(props.texture_anim[1]);
    }
    if (props.uv_anim_flags.has(SurfacePass::Second)) {
        return findTexture(props.asset->matFX.secondPassTextureID);
    }
    return nullptr;
}

void setUVTransforms(const zSurfacePropUVAnim& first, const zSurfacePropUVAnim& second) {
    xFXanimUVSetTranslation(first.trans);
    xFXanimUVSetScale(first.scale);
    // A `rot` of 180 gives 1/pi, about 0.318, and not pi.
    xFXanimUVSetAngle(first.rot * uvAngleFactor);
    xFXanimUV2PSetTranslation(second.trans);
    xFXanimUV2PSetScale(second.scale);
    xFXanimUV2PSetAngle(second.rot * uvAngleFactor);
}

}  // namespace

void xEntRender(xEnt* ent) {
    // Returning here leaves `culled` as the last drawn frame set it.
    if (!ent->model || !xEntIsVisible(ent) || ent->model->flags.has(ModelFlag::Hidden)) {
        return;
    }
    if (isLitAndShadowed(*ent)) {
        renderWithShadow(*ent);
        return;
    }
    ent->culled = iModelCull(ent->model->data, xModelGetFrame(ent->model));
    if (!ent->culled) {
        xModelRender(ent->model);
    }
}

void xEntSetupPipeline(xModelInstance* model) {
    xEntSetupPipeline(model->surf, model->data);
}

void xEntSetupPipeline(xSurface* surface, RpAtomic* atomic) {
    // Cleared before any early return, so that a restore after a setup that did nothing does
    // nothing too.
    setMaterialTextureRestore = false;
    sSetPipeline = false;
    if (!surface || !surface->props) {
        return;
    }
    const zSurfaceProps& props = *surface->props;

    if (props.texture_anim_flags.has(SurfacePass::First)) {
        // Without a texture for this frame the material keeps its own.
        if (RwTexture* texture = currentTexture(props.texture_anim[0])) {
            iModelSetMaterialTexture(atomic, texture);
            setMaterialTextureRestore = true;
        }
    }

    RwTexture* overlay = secondPassTexture(props);
    // Passed on even when null, or the second texture of the surface drawn before would stay set.
    xFXanimUV2PSetTexture(overlay);
    const bool movesUVs = props.uv_anim_flags.hasAny({SurfacePass::First, SurfacePass::Second});
    if (movesUVs) {
        // Both passes are set even if one of them moves, because these settings are shared by
        // whatever is drawn next.
        setUVTransforms(props.uv_anim[0], props.uv_anim[1]);
    }

    // Swapping the first texture alone needs no other pipeline.
    sSetPipeline = overlay || movesUVs;
    if (sSetPipeline) {
        // Must be read before the setup call, which gives the atomic another pipeline.
        oldPipe = atomic->pipeline;
        xFXanimUVAtomicSetup(atomic);
    }
}

void xEntRestorePipeline(xModelInstance* model) {
    xEntRestorePipeline(model->surf, model->data);
}

// Goes by what the latest setup noted, not by the surface, whose animation state may have changed
// in between. Clearing the notes makes a second call harmless.
void xEntRestorePipeline(xSurface*, RpAtomic* atomic) {
    if (setMaterialTextureRestore) {
        iModelResetMaterial(atomic);
    }
    if (sSetPipeline) {
        atomic->pipeline = oldPipe;
    }
    setMaterialTextureRestore = false;
    sSetPipeline = false;
}
