// Drawing model instances, in the world and into a rectangle of the screen.

#include <algorithm>
#include <utility>

#include "foundation/math/basic_rect.h"
#include "foundation/math/xMatrix.h"
#include "platform/base/convert.h"
#include "platform/kit/camera.h"
#include "render/anim/xAnim.h"
#include "render/anim/xMorph.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "render/model/xModelBucket.h"

namespace {

// Uses the first layer marked for morphing, and draws nothing if there is none or it has no state.
void renderMorphLayer(const xModelInstance& model) {
    const std::span<xAnimSingle> layers = model.anim->layers();
    const auto layer = std::ranges::find_if(
        layers, [](const xAnimSingle& single) { return single.flags.has(AnimLayerFlag::Morph); });
    if (layer == layers.end() || !layer->state) {
        return;
    }
    // A layer may have skeletal states beside those that morph.
    const xAnimFile* const file = layer->state->file;
    if (file && file->raw[0].morph) {
        xMorphRender(file->raw[0].morph, model.mat, xAnimFileRawZoru(file, layer->zoru));
    } else {
        iModelRender(model.data, model.mat);
    }
}

// The tint and alpha are written to the model's materials just for this draw, so the reset at the
// end has to follow every way of drawing.
void renderTinted(xModelInstance* model) {
    const xVec3 tint = {model->redMultiplier, model->greenMultiplier, model->blueMultiplier};
    if (tint != xVec3::create(1.0f)) {
        xModelMaterialMul(model, tint.x, tint.y, tint.z);
    }
    xModelSetMaterialAlpha(model, saturate<u8>(255.0f * model->alpha));
    if (model->flags.has(ModelFlag::Morph) && model->anim) {
        renderMorphLayer(*model);
    } else {
        iModelRender(model->data, model->mat);
    }
    xModelResetMaterial(model);
}

// Screen coordinates run from 0 to 1. A rectangle that merely touches an edge counts as visible,
// but one without area does not: x = -0.5 with w = 0.25 ends at -0.25 and is rejected.
bool isOnScreen(const basic_rect<float>& rect) {
    return rect.w > 0.0f && rect.h > 0.0f && rect.x + rect.w >= 0.0f && rect.x <= 1.0f &&
           rect.y + rect.h >= 0.0f && rect.y <= 1.0f;
}

// Transposing the rotation inverts it, which turns world directions into view directions. The
// position then sets the origin in front of the viewer at the distance between eye and target: 5
// units apart gives (0, 0, 5).
xMat4x3 viewBetween(const xVec3& target, const xVec3& eye) {
    xMat4x3 view;
    xMat3x3LookAt(view, eye, target);
    xMat3x3Transpose(view, view);
    view.pos = {0.0f, 0.0f, (target - eye).length()};
    return view;
}

/// Scales by the rectangle's width, and shears the line of sight to pass through its middle.
xMat4x3 shearInto(const basic_rect<float>& rect, const xVec2& viewWindow) {
    // At depth 1 the view is 2 * viewWindow.x wide, and the rectangle takes the share `w` of it.
    // Height uses the same factor, so the model keeps its proportions.
    const float scale = 2.0f * viewWindow.x * rect.w;
    xMat4x3 shear;
    shear.right = {scale, 0.0f, 0.0f};
    shear.up = {0.0f, scale, 0.0f};
    // The offset grows with depth, so it stays put on screen after the perspective divide. A
    // centred rectangle (x = 0.25, w = 0.5) gives 0; one at x = 0 with w = 0.5 gives half of
    // viewWindow.x.
    shear.at = {-viewWindow.x * (2.0f * rect.x + rect.w - 1.0f),
                -viewWindow.y * (2.0f * rect.y + rect.h - 1.0f), 1.0f};
    return shear;
}

}  // namespace

// Attached models are on the same chain, so passing the root covers them too. With buckets
// enabled, models are only handed over here, not drawn.
void xModelRender(xModelInstance* chain) {
    for (xModelInstance* model = chain; model; model = model->next) {
        if (xModelBucketEnabled) {
            xModelBucket_Add(model);
        } else {
            xModelRenderSingle(model);
        }
    }
}

void xModelRenderSingle(xModelInstance* model) {
    if (!model->isDrawn()) {
        return;
    }
    xMat4x3& frame = model->mat[0];
    // Scaling is done in place on the matrix that the draw reads. Putting the copy back, even
    // after culling, keeps the scale from building up frame after frame.
    const xMat4x3 unscaled = frame;
    // An x of 0 stands for no scaling at all; y and z are not looked at then.
    if (model->scale.x != 0.0f) {
        frame.right *= model->scale.x;
        frame.up *= model->scale.y;
        frame.at *= model->scale.z;
    }
    // Tested with the scaled frame, so that the test fits the size that would be drawn.
    if (!iModelCull(model->data, frame)) {
        renderTinted(model);
    }
    frame = unscaled;
}

void xModelRender2D(const xModelInstance* model, const basic_rect<float>& rect, const xVec3& target,
                    const xVec3& eye) {
    const RwCamera* const camera = rwEngineGetCurrentCamera();
    if (!camera || !isOnScreen(rect)) {
        return;
    }
    xMat4x3& frame = model->mat[0];
    const xMat4x3 own = frame;
    // The order matters: first into view space, then into the rectangle, and last out through the
    // current camera's frame, which cancels the view transform that drawing applies. The model's
    // own frame is put back afterwards.
    xMat4x3Mul(frame, frame, viewBetween(target, eye));
    xMat4x3Mul(frame, frame, shearInto(rect, camera->viewWindow));
    xMat4x3Mul(frame, frame, camera->frame->matrix);
    iModelRender(model->data, model->mat);
    frame = own;
}
