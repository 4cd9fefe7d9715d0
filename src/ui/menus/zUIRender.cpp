/// Drawing the menus, over the finished scene.

#include <algorithm>
#include <tuple>
#include <vector>

#include "effects/screen/xScrFx.h"
#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "platform/kit/immediate.h"
#include "platform/kit/renderState.h"
#include "platform/kit/texture.h"
#include "render/model/xModel.h"
#include "render/model/zRenderState.h"
#include "ui/menus/zUIFont.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

/// These would lie on the bars of a letterbox.
constexpr u32 keyObjects[] = {
    xStrHash("KEY OFF 1 UI"), xStrHash("KEY OFF 2 UI"), xStrHash("KEY OFF 3 UI"),
    xStrHash("KEY OFF 4 UI"), xStrHash("KEY ON 1 UI"),  xStrHash("KEY ON 2 UI"),
    xStrHash("KEY ON 3 UI"),  xStrHash("KEY ON 4 UI"),
};

// The enumerators stand in drawing order, since the sort compares them as numbers: pictures lie
// lowest, models over them and texts on top.
enum class Layer { Textures, Models, Texts };

// Filled by the first `zUIRenderAll` that finds it empty and kept until `zUIForgetDrawOrder`. It
// holds bare pointers into the scene, so it has to be forgotten before those objects go away. A
// changed depth or texture does not move an object until then.
std::vector<_zUI*> sSorted;

Layer layerOf(const _zUI& ui) {
    if (ui.baseType == BaseType::UIFont) {
        return Layer::Texts;
    }
    return ui.uiAsset->textureID != 0 ? Layer::Textures : Layer::Models;
}

void sortObjects(const zScene& scene) {
    for (const BaseType type : {BaseType::UI, BaseType::UIFont}) {
        for (xBase* object : scene.objectsOf(type)) {
            sSorted.push_back(static_cast<_zUI*>(object));
        }
    }
    // Within a layer the greater z comes first, because the key is negated: an object at z 5 is
    // drawn before one at z 1, which then covers it. Objects of equal depth keep the scene's
    // order, as the sort is stable.
    std::ranges::stable_sort(sSorted, {}, [](const _zUI* ui) {
        return std::tuple(layerOf(*ui), -ui->asset->pos.get().z);
    });
}

void renderTexture(const zUIAsset& asset) {
    const auto* texture = xSTFindAsset(asset.textureID).object<RwTexture>(AssetType::Texture);
    if (!texture) {
        return;
    }
    // Position and size go into the vertices unscaled, so the asset gives them in screen
    // coordinates, with y growing downwards.
    const xVec3 origin = asset.pos;
    const auto vertex = [&](float right, float down, const zUICorner& corner) -> RwIm2DVertex {
        return {origin.x + right,     origin.y + down, RwIm2DGetNearScreenZ(),
                {255, 255, 255, 255}, corner.u,        corner.v};
    };
    const RwIm2DVertex vertices[] = {
        vertex(0.0f, 0.0f, asset.topLeft),
        vertex(0.0f, asset.height, asset.bottomLeft),
        vertex(asset.width, asset.height, asset.bottomRight),
        vertex(asset.width, 0.0f, asset.topRight),
    };
    // Two triangles that share the diagonal from the top left to the bottom right corner.
    constexpr u16 indices[] = {0, 1, 2, 0, 2, 3};

    // The preset has to come first, or it could undo the states that are set one by one below.
    zRenderState(RenderPreset::Plain);
    RwRenderStateSet(rwState::textureRaster, texture->raster);
    RwRenderStateSet(rwState::fogEnable, false);
    RwRenderStateSet(rwState::srcBlend, RwBlendFunction::SrcAlpha);
    RwRenderStateSet(rwState::destBlend, RwBlendFunction::InvSrcAlpha);
    RwRenderStateSet(rwState::vertexAlpha, true);
    RwRenderStateSet(rwState::shadeMode, RwShadeMode::Flat);
    // The quad lies at the near plane. Had it written its depth, models drawn later at the same
    // place would fail their depth test.
    RwRenderStateSet(rwState::depthWrite, false);
    rwIm2DRenderIndexedPrimitive(RwPrimitive::TriangleList, vertices, indices);
}

RwBlendFunction blendOr(PipeBlend blend, RwBlendFunction fallback) {
    return blend == PipeBlend::Default ? fallback : static_cast<RwBlendFunction>(blend);
}

void renderModel(xModelInstance& model, const basic_rect<float>& area) {
    if (area.empty()) {
        return;
    }
    const PipeFlags pipe = model.pipeFlags;
    // The whole set of states is copied here and put back at the end, so that one model's blending
    // or depth settings do not reach the next object.
    const RwRenderStates before = gRwRenderStates;
    RwRenderStateSet(rwState::srcBlend, blendOr(pipe.srcBlend(), RwBlendFunction::SrcAlpha));
    RwRenderStateSet(rwState::destBlend, blendOr(pipe.destBlend(), RwBlendFunction::InvSrcAlpha));
    if (pipe.depth() == PipeDepth::NoWrite) {
        RwRenderStateSet(rwState::depthWrite, false);
        RwRenderStateSet(rwState::depthTest, false);
    }
    model.scale = xVec3::create(1.0f);
    xModelRender2D(&model, area, {0.0f, 0.0f, -1.0f}, {});
    gRwRenderStates = before;
}

}  // namespace

void zUIForgetDrawOrder() {
    sSorted.clear();
}

void zUI_Render(xEnt* ent) {
    auto* ui = static_cast<_zUI*>(ent);
    if (xScrFxIsLetterbox() && std::ranges::count(keyObjects, ui->id) > 0) {
        return;
    }
    // An object that is not flat is drawn as an ordinary entity. For a flat one a texture goes
    // before a model, which is the same choice that `layerOf` makes.
    if (!ui->uiFlags.has(UIFlag::Flat)) {
        xEntRender(ui);
    } else if (ui->uiAsset->textureID != 0) {
        renderTexture(*ui->uiAsset);
    } else if (ui->model) {
        renderModel(*ui->model, ui->screenRect());
    }
}

void zUIRenderAll() {
    if (sSorted.empty()) {
        sortObjects(*globals.sceneCur);
    }
    for (_zUI* ui : sSorted) {
        if (!xEntIsVisible(ui)) {
            continue;
        }
        // `renderTexture` chooses its own preset, but `renderModel` changes just single states and
        // relies on this one.
        if (layerOf(*ui) == Layer::Models) {
            zRenderState(RenderPreset::Translucent);
        }
        const zUIFont* text = objectCast<zUIFont>(ui);
        if (!text || !text->fontFlags.has(UIFontFlag::HiddenInPause) || !zGameIsPaused()) {
            ui->render(ui);
        }
    }
}
