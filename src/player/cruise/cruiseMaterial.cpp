// The missile's soap film.

#include "effects/materials/xFXMaterial.h"
#include "platform/base/convert.h"
#include "platform/kit/renderState.h"
#include "platform/kit/skin.h"
#include "player/cruise/cruiseEffects.h"
#include "player/cruise/cruiseShared.h"
#include "render/camera/iDraw.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"

namespace cruise_bubble {
namespace {

/// So that only the nearest surface shows in the passes that follow.
void renderDepth(RpAtomic* atomic) {
    // With colour and alpha masked, the pass leaves nothing but depth. The mask must be lifted
    // again afterwards, or the reflections would not show.
    iDrawSetFBMSK(iDrawMaskColor | iDrawMaskAlpha);
    AtomicDisableMatFX(atomic);
    RpSkinAtomicSetType(atomic, RpSkinType::MaterialEffects);
    gAtomicRenderCallBack(atomic);
    iDrawSetFBMSK(iDrawMaskNothing);
}

/// Nothing without a texture.
void renderReflection(RpAtomic* atomic, u32 texture, float opacity, float strength) {
    if (texture == 0) {
        return;
    }
    // The model's alpha fades both the opacity and the strength. Half opacity at half fade gives
    // 63.75, and the added 0.5 rounds it to 64.
    const float fade = shared.missile_instance->alpha;
    iModelSetMaterialAlpha(atomic, saturate<u8>(255.0f * opacity * fade + 0.5f));
    // Drops the effect of the pass before, so that the two reflections don't mix their settings.
    AtomicDisableMatFX(atomic);
    xFXAtomicEnvMapSetup(atomic, texture, strength * fade);
    gAtomicRenderCallBack(atomic);
}

}  // namespace

RpAtomic* custom_bubble_render(RpAtomic* atomic) {
    const auto& film = current_tweak->material;
    // The cull mode is shared by everything drawn, so it is put back afterwards. Without culling,
    // the film's inner side can be drawn as well.
    const RwCullMode culling = rwRenderStateGet(rwState::cullMode);
    RwRenderStateSet(rwState::cullMode, RwCullMode::None);

    renderDepth(atomic);
    renderReflection(atomic, film.fresnelTexture, film.fresnel_alpha, film.fresnel_coeff);
    renderReflection(atomic, film.envTexture, film.env_alpha, film.env_coeff);

    RwRenderStateSet(rwState::cullMode, culling);
    return atomic;
}

}  // namespace cruise_bubble
