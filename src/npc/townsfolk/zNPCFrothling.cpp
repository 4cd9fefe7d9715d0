/*
 * Draws a townsperson as see-through film. `Init` clears the shared textures, `Setup` finds them
 * and hangs `NPC_Froth_RenderCB` on the model, and `RenderExtra` draws that model twice with
 * opposite culling. The callback makes up to two passes of its own, so one visible bubble costs up
 * to four draws. They take their alpha from `alf_currFroth`, which `zNPCFrothling_AlphaUpdate`
 * sets for all bubbles at once.
 */
#include "npc/townsfolk/zNPCFrothling.h"

#include "effects/materials/xFXMaterial.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/text/xStrHash.h"
#include "npc/support/zNPCGeometry.h"
#include "platform/kit/atomic.h"
#include "platform/kit/renderState.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"

u32 zNPCFrothling::aid_fresnelTxtr = 0;
RwTexture* zNPCFrothling::txtr_fresnel = nullptr;
RwRaster* zNPCFrothling::rast_fresnel = nullptr;
u32 zNPCFrothling::aid_enviroTxtr = 0;
RwTexture* zNPCFrothling::txtr_enviro = nullptr;
RwRaster* zNPCFrothling::rast_enviro = nullptr;
float zNPCFrothling::alf_currFroth = 1.0f;

namespace {

constexpr const char* fresnelTextureName = effectTexture::glossEdge;
constexpr const char* enviroTextureName = effectTexture::rainbowFilm;

u32 froth_env_texture = 0;
u32 froth_fresnel_texture = 0;
// One clock for all bubbles: advancing it once per bubble instead of once per step would speed up
// the pulse with their number.
float tmr_pulseAlpha = 0.0f;

constexpr float pulsePeriod = 1.5f;  ///< Seconds.

/// The pulse runs from the first to the second: both are the same, so the film stays as it is.
constexpr float faintestFroth = 0.5f;
constexpr float solidestFroth = 0.5f;

/// Half the alpha, in the materials' bytes: 128 for a solid bubble.
u8 materialAlphaOf(float froth) {
    // Adding 0.5 before the cut to an integer rounds to the nearest: a froth of 0.5 gives 63.75 +
    // 0.5, so 64.
    return static_cast<u8>(static_cast<int>(127.5f * froth + 0.5f));
}

// The alpha and the environment map have to be in place before the last call, which draws with
// what the atomic holds at that moment.
void drawPass(RpAtomic* atomic, u32 textureID, float froth) {
    iModelSetMaterialAlpha(atomic, materialAlphaOf(froth));
    xFXAtomicEnvMapSetup(atomic, textureID, froth);
    gAtomicRenderCallBack(atomic);
}

}  // namespace

void zNPCFrothling::Init(xEntAsset* entAsset) {
    zNPCFish::Init(entAsset);
    // These are static, so an `Init` empties them for the other bubbles too, and the callback
    // draws nothing until a `Setup` has followed.
    aid_fresnelTxtr = aid_enviroTxtr = 0;
    txtr_fresnel = txtr_enviro = nullptr;
    rast_fresnel = rast_enviro = nullptr;
    alf_currFroth = 1.0f;
}

void zNPCFrothling::Setup() {
    zNPCCommon::Setup();
    // One raster found is enough to skip the search, so later bubbles reuse what the first one
    // found.
    if (!rast_fresnel && !rast_enviro) {
        aid_fresnelTxtr = xStrHash(fresnelTextureName);
        txtr_fresnel = NPCC_FindRWTexture(aid_fresnelTxtr);
        rast_fresnel = NPCC_FindRWRaster(txtr_fresnel);
        aid_enviroTxtr = xStrHash(enviroTextureName);
        txtr_enviro = NPCC_FindRWTexture(aid_enviroTxtr);
        rast_enviro = NPCC_FindRWRaster(txtr_enviro);
    }
    // The model culls nothing itself, as `RenderExtra` chooses the culled side for each draw.
    model->pipeFlags.setCull(PipeCull::None);
    model->data->renderCallBack = NPC_Froth_RenderCB;
}

void zNPCFrothling::Reset() {
    zNPCFish::Reset();
    flags.set(EntFlag::NoShadow);
}

void zNPCFrothling::Render() {
    flg_xtrarend.set(ExtraRender::AfterScene);
}

/// The inside first, so that the outside is seen over it.
void zNPCFrothling::RenderExtra() {
    // `Render` asks for the extra draw without looking, so hidden bubbles have to be turned away
    // here.
    if (!xEntIsVisible(this) || model->flags.has(ModelFlag::Hidden)) {
        return;
    }
    // The cull mode belongs to the renderer and not to this model, so it is put back for whatever
    // is drawn next.
    const RwCullMode before = rwRenderStateGet(rwState::cullMode);
    RwRenderStateSet(rwState::cullMode, RwCullMode::Front);
    xModelRender(model);
    RwRenderStateSet(rwState::cullMode, RwCullMode::Back);
    xModelRender(model);
    RwRenderStateSet(rwState::cullMode, before);
}

void zNPCFrothling_AlphaUpdate(float dt) {
    const float cycle = NPCC_TmrCycle(tmr_pulseAlpha, dt, pulsePeriod);
    // One hump for each run of the cycle from 0 to 1: the swell is 0 at both ends and 1 at 0.5.
    const float swell = range_limit(std::fabs(isin(pi * cycle)), 0.0f, 1.0f);
    zNPCFrothling::alf_currFroth = LERP(swell, faintestFroth, solidestFroth);
}

RpAtomic* NPC_Froth_RenderCB(RpAtomic* atomic) {
    froth_env_texture = xStrHash(enviroTextureName);
    froth_fresnel_texture = xStrHash(fresnelTextureName);
    const float froth = zNPCFrothling::alf_currFroth;
    if (zNPCFrothling::rast_fresnel) {
        drawPass(atomic, froth_fresnel_texture, froth);
    }
    if (zNPCFrothling::rast_enviro) {
        // Takes off the effect that the rim pass left on the atomic, so that the film starts
        // without it.
        AtomicDisableMatFX(atomic);
        drawPass(atomic, froth_env_texture, froth);
    }
    return atomic;
}
