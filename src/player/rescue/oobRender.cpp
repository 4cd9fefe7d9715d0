/*
 * Draws the out-of-bounds rescue from the values in `shared`. While the hand holds the player,
 * `render` draws him in place of the usual drawing. `fx_render` works back to front: a black quad
 * over the screen, the player again on top of it, and last the hand as a 2D model. Neither draws
 * until `shared.ready()` holds.
 */
#include "foundation/math/basic_rect.h"
#include "foundation/math/xMatrix.h"
#include "platform/kit/immediate.h"
#include "platform/kit/renderState.h"
#include "player/rescue/oobShared.h"
#include "render/camera/iDraw.h"
#include "render/light/xLightKit.h"
#include "render/model/xModel.h"
#include "render/model/zRenderState.h"
#include "world/flow/zGlobals.h"

namespace oob_state {
namespace {

constexpr zEnt& player = globals.player.ent;

u8 fadeAlpha() {
    // Black grows as `fade_level` falls: 1 gives 0, 0.5 gives 128 and 0 gives 255.
    return saturate<u8>(255.0f * (1.0f - shared.fade_level) + 0.5f);
}

void render_fade() {
    const auto corner = [](float x, float y) {
        return RwIm2DVertex{x, y, RwIm2DGetFarScreenZ(), {0, 0, 0, fadeAlpha()}};
    };
    // A strip takes its corners in zigzag order; going round the edge instead would leave part of
    // the screen uncovered.
    const RwIm2DVertex screen[] = {corner(0, 0), corner(0, 480), corner(640, 0), corner(640, 480)};
    zRenderState(RenderPreset::ScreenFade);
    RwRenderStateSet(rwState::textureRaster, nullptr);
    RwIm2DRenderPrimitive(RwPrimitive::TriangleStrip, screen);
}

template <class Draw>
void forEachVisiblePart(Draw draw) {
    for (xModelInstance* part = player.model; part; part = part->next) {
        if (part->flags.has(ModelFlag::Visible)) {
            draw(*part);
        }
    }
}

/// The player again, as opaque as the fade, so that he stays in view while the world goes dark.
/// His depth comes first, so that only his nearest surfaces blend.
void render_ghost() {
    iDrawSetFBMSK(iDrawMaskColor | iDrawMaskAlpha);
    zRenderState(RenderPreset::GhostSolid);
    forEachVisiblePart([](xModelInstance& part) { iModelRender(part.data, part.mat); });

    // The depth pass ran with colour and alpha masked, so the mask has to come off here or the
    // ghost would stay invisible.
    iDrawSetFBMSK(iDrawMaskNothing);
    zRenderState(RenderPreset::GhostGlow);
    xLightKit_Enable(player.lightKit, globals.world);
    forEachVisiblePart([](xModelInstance& part) {
        iModelSetMaterialAlpha(part.data, fadeAlpha());
        iModelRender(part.data, part.mat);
        // The alpha was set on the model data, not on the one draw, so it is taken back before
        // anything else uses that data.
        iModelResetMaterial(part.data);
    });
    xLightKit_Enable(nullptr, globals.world);
}

void render_model(xModelInstance* model, const xVec2& loc, const xVec2& size, const xVec3& angles) {
    xMat3x3 scale;
    xMat3x3ScaleC(scale, size.x, size.y, 1.0f);
    xMat4x3 placement;
    xMat3x3Euler(placement, angles);
    xMat3x3Mul(placement, placement, scale);
    xModelSetFrame(model, placement);
    xModelRender2D(model, {loc.x, loc.y, 1.0f, 1.0f}, g_Z3, g_O3);
}

void render_hand() {
    zRenderState(RenderPreset::OpaqueOverlay);
    render_model(shared.hand_instance, shared.hand_loc, {fixed.hand_size_x, fixed.hand_size_y},
                 {fixed.hand_yaw, fixed.hand_pitch, fixed.hand_roll});
}

}  // namespace

bool render() {
    if (!shared.ready() || !shared.holding_player) {
        return false;
    }
    xLightKit_Enable(player.lightKit, globals.world);
    xEntRender(&player);
    xLightKit_Enable(nullptr, globals.world);
    return true;
}

void fx_render() {
    if (!shared.ready()) {
        return;
    }
    if (shared.holding_player && shared.fade_level < 1.0f) {
        render_fade();
        render_ghost();
    }
    // This does not depend on `holding_player`, so the hand can also be shown empty.
    if (shared.hand_visible && shared.hand_instance) {
        render_hand();
    }
}

}  // namespace oob_state
