#include "effects/materials/xFXMaterial.h"

#include "collision/surfaces/zSurface.h"
#include "effects/effectDrawing.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xVec3.h"
#include "foundation/text/xStrHash.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "platform/kit/light.h"
#include "platform/kit/renderState.h"
#include "platform/kit/skin.h"
#include "platform/kit/texture.h"
#include "platform/kit/world.h"
#include "render/camera/iDraw.h"
#include "render/model/iModel.h"

RpLight* MainLight = nullptr;
RpAtomicRenderCallBack gAtomicRenderCallBack = nullptr;

namespace {

constexpr u32 depthOnly = iDrawMaskColor | iDrawMaskAlpha;
constexpr u32 sEnvMap = xStrHash(effectTexture::defaultEnvMap);
constexpr u32 sFresnelMap = xStrHash(effectTexture::glossEdge);

/// One drawing of an atomic, among the several that make a look.
struct RenderPass {
    bool drawn = true;
    u32 frameBufferMask = iDrawMaskNothing;
    u8 alpha = 0;
    u32 reflection = 0;  ///< A texture, or 0 for none.
    float shininess = 0.0f;
};

/// The depth pass lets only the nearest surface show.
constexpr RenderPass defaultBFX[] = {
    {.frameBufferMask = depthOnly},
    {.reflection = sFresnelMap, .shininess = 0.75f},
    {.drawn = false,
     .alpha = 192,
     .reflection = xStrHash(effectTexture::rainbowFilm),
     .shininess = 0.5f},
};

constexpr RenderPass shinyPasses[] = {
    {.frameBufferMask = depthOnly, .alpha = 255},
    {.reflection = sFresnelMap, .shininess = 0.0f},
    {.alpha = 255, .reflection = sEnvMap, .shininess = 1.0f},
};

void LightResetFrame(RpLight* light) {
    rwFrameRotate(light->frame, g_X3, 45.0f, RwCombine::Replace);
    rwFrameRotate(light->frame, g_Y3, 45.0f, RwCombine::After);
}

RwFrame* lightFrame() {
    return MainLight ? MainLight->frame : nullptr;
}

/// To the kit no frame means the camera. That is safer than the camera's own frame, which a
/// resident model would outlive.
RwFrame* reflectionFrame(bool followsCamera) {
    return followsCamera ? nullptr : lightFrame();
}

void MaterialSetEnvMap(RpMaterial* material, RwTexture* texture, bool followsCamera,
                       float shininess) {
    material->effect = RpMatFXEffect::EnvMap;
    rpMaterialSetEnvMap(material, texture, reflectionFrame(followsCamera), false, shininess);
}

void MaterialSetBumpMap(RpMaterial* material, RwTexture* texture, float bumpiness) {
    material->effect = RpMatFXEffect::BumpMap;
    rpMaterialSetBumpMap(material, texture, lightFrame(), bumpiness);
}

void MaterialSetBumpEnvMap(RpMaterial* material, RwTexture* reflection, bool followsCamera,
                           float shininess, RwTexture* relief, float bumpiness) {
    material->effect = RpMatFXEffect::BumpEnvMap;
    rpMaterialSetEnvMap(material, reflection, reflectionFrame(followsCamera), true, shininess);
    rpMaterialSetBumpMap(material, relief, lightFrame(), bumpiness);
}

void MaterialSetShininess(RpMaterial* material, float shininess) {
    if (material->hasEnvMap()) {
        material->envMap.coefficient = shininess;
    }
}

void AtomicSetEnvMap(RpAtomic* atomic, RwTexture* texture, float shininess) {
    atomic->materialEffects = true;
    for (RpMaterial* material : atomic->geometry->materials) {
        if (material->texture) {
            MaterialSetEnvMap(material, texture,
                              material->texture->name == effectTexture::cameraReflection,
                              shininess);
        }
        MaterialSetShininess(material, shininess);
    }
}

/// Of several effects the last one stays. A missing texture also drops those after it.
void applySurface(RpMaterial* material, zSurfMatFX& settings) {
    using enum SurfaceMatFXFlag;
    Flags<SurfaceMatFXFlag> flags = settings.flags;
    if (flags == FollowsCamera) {
        flags.set(EnvironmentMap);
        settings.flags = flags;
    }
    if (!material->texture) {
        return;
    }
    RwTexture* reflection = findEffectTexture(settings.environmentMapID);
    RwTexture* relief = findEffectTexture(settings.bumpMapID);
    if (flags.has(EnvironmentMap)) {
        if (!reflection) {
            return;
        }
        MaterialSetEnvMap(material, reflection, flags.has(FollowsCamera),
                          0.5f * settings.shininess);
    }
    if (flags.has(BumpMap) && relief) {
        MaterialSetBumpMap(material, relief, settings.bumpiness);
    }
    if (flags.has(BumpEnvironmentMap) && reflection && relief) {
        MaterialSetBumpEnvMap(material, reflection, flags.has(FollowsCamera), settings.shininess,
                              relief, settings.bumpiness);
    }
}

/// The materials keep the last pass's alpha and reflection.
RpAtomic* renderInPasses(RpAtomic* atomic, std::span<const RenderPass> passes) {
    const RwCullMode cullMode = rwRenderStateGet(rwState::cullMode);
    RwRenderStateSet(rwState::cullMode, RwCullMode::Back);
    for (const RenderPass& pass : passes) {
        iDrawSetFBMSK(pass.frameBufferMask);
        iModelSetMaterialAlpha(atomic, pass.alpha);
        if (pass.drawn) {
            AtomicDisableMatFX(atomic);
            xFXAtomicEnvMapSetup(atomic, pass.reflection, pass.shininess);
            gAtomicRenderCallBack(atomic);
        }
    }
    RwRenderStateSet(rwState::cullMode, cullMode);
    return atomic;
}

}  // namespace

void xFXMaterialInit() {
    gAtomicRenderCallBack = rpAtomicRenderDefault;
    MainLight = RpLightCreate(RpLightType::Directional);
    _rwObjectHasFrameSetFrame(MainLight, RwFrameCreate());
    LightResetFrame(MainLight);
}

void xFXApplySurfaceEffects(RpWorld* world) {
    for (u32 i = 0; world && i < world->materials.size(); ++i) {
        const zSurfaceProps* props = zSurfaceGetSurface(i)->props;
        if (props && props->asset) {
            applySurface(world->materials[i], props->asset->matFX);
        }
    }
}

RpAtomic* AtomicDisableMatFX(RpAtomic* atomic) {
    atomic->materialEffects = true;
    for (RpMaterial* material : atomic->geometry->materials) {
        material->effect = RpMatFXEffect::None;
    }
    return atomic;
}

void xFXPreAllocMatFX(RpClump* clump) {
    for (RpAtomic* atomic : clump->atomics) {
        AtomicDisableMatFX(atomic);
    }
}

RpAtomic* xFXAtomicEnvMapSetup(RpAtomic* atomic, u32 textureID, float shininess) {
    RwTexture* texture = findEffectTexture(textureID);
    if (!texture) {
        return nullptr;
    }
    AtomicSetEnvMap(atomic, texture, shininess);
    if (RpSkinGeometryGetSkin(atomic->geometry)) {
        RpSkinAtomicSetType(atomic, RpSkinType::MaterialEffects);
    }
    return atomic;
}

RpAtomic* xFXBubbleRender(RpAtomic* atomic) {
    return renderInPasses(atomic, defaultBFX);
}

RpAtomic* xFXShinyRender(RpAtomic* atomic) {
    return renderInPasses(atomic, shinyPasses);
}
