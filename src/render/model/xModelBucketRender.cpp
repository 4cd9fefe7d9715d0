// A frame's use of the buckets: collecting instances, and drawing them.

#include <algorithm>
#include <utility>

#include "platform/kit/atomic.h"
#include "platform/kit/camera.h"
#include "platform/kit/driver.h"
#include "platform/kit/renderState.h"
#include "render/camera/iCamera.h"
#include "render/camera/iDraw.h"
#include "render/light/xLightKit.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "render/model/xModelBucketTables.h"
#include "world/entity/xEnt.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace buckets;

/// From 1 up to `fadeStart` down to 0 at `fadeEnd`.
float distanceFade(const xModelInstance& model, float distance2) {
    // The squares are compared first, which spares the root for near instances. The default
    // fadeStart of 9e37 is too large to square in a float and becomes infinity, so such an
    // instance does not fade.
    if (distance2 <= model.fadeStart * model.fadeStart) {
        return 1.0f;
    }
    // With fadeStart 10 and fadeEnd 20, a distance of 15 gives (20 - 15) / 10 = 0.5. Beyond
    // fadeEnd the result is negative.
    const float fade = (model.fadeEnd - std::sqrt(distance2)) / (model.fadeEnd - model.fadeStart);
    return std::min(fade, 1.0f);
}

/// Something as large as a room sorts by its far side, so that what is inside is drawn over it.
float sortDepthOf(float depth, float radius) {
    // At depth 100, a radius of 30 sorts at 130, while a radius of 20 stays at 100.
    return radius > 25.0f ? depth + radius : depth;
}

bool isDrawnBefore(const xModelAlphaEntry& a, const xModelAlphaEntry& b) {
    // Lower layers come first, and within a layer the farther instance does.
    return a.layer != b.layer ? a.layer < b.layer : a.sortDepth > b.sortDepth;
}

bool isFoggy() {
    return globals.fog.current.kind != FogKind::None;
}

void setFog(bool on) {
    if (on) {
        iCameraSetFogRenderStates();
    } else {
        RwRenderStateSet(rwState::fogEnable, false);
    }
}

/// While it exists, an instance has its bucket's atomic, its lights and its surface's pipeline.
class DrawSetup {
public:
    // The atomic is exchanged before anything else, so the surface's pipeline is set up on the
    // atomic that will be drawn. The destructor undoes the steps in reverse, and puts the
    // instance's own atomic back last.
    DrawSetup(xModelInstance& model, RpAtomic* atomic)
        : model_(model), ownAtomic_(std::exchange(model.data, atomic)) {
        xLightKit_Enable(model.lightKit, globals.world);
        prelightWasDisabled_ = iModelHack_DisablePrelight;
        if (model.pipeFlags.lighting() == PipeLighting::KeepPrelight) {
            iModelHack_DisablePrelight = false;
        }
        if (model.surf) {
            xEntSetupPipeline(&model);
        }
    }

    ~DrawSetup() {
        if (model_.surf) {
            xEntRestorePipeline(&model_);
        }
        iModelHack_DisablePrelight = prelightWasDisabled_;
        model_.data = ownAtomic_;
    }

    DrawSetup(const DrawSetup&) = delete;
    DrawSetup& operator=(const DrawSetup&) = delete;

private:
    xModelInstance& model_;
    RpAtomic* ownAtomic_;
    bool prelightWasDisabled_ = false;
};

void drawOpaque(xModelInstance& model, RpAtomic* atomic) {
    const DrawSetup setup(model, atomic);
    const bool cullsBack = model.pipeFlags.cull() == PipeCull::Back;
    // Fog is left only if there is some. Otherwise turning it back on after the draw would enable
    // fog in a scene without it.
    const bool leavesFog = model.pipeFlags.ignoresFog() && isFoggy();
    if (cullsBack) {
        RwRenderStateSet(rwState::cullMode, RwCullMode::Back);
    }
    if (leavesFog) {
        setFog(false);
    }
    xModelRenderSingle(&model);
    if (cullsBack) {
        RwRenderStateSet(rwState::cullMode, RwCullMode::None);
    }
    if (leavesFog) {
        setFog(true);
    }
}

// A given blend is cast by number, so PipeBlend has to match RwBlendFunction up to
// SrcAlphaSaturate. Default and anything above that range take the standard.
RwBlendFunction blendOr(PipeBlend blend, RwBlendFunction standard) {
    const bool isGiven = blend != PipeBlend::Default && blend <= PipeBlend::SrcAlphaSaturate;
    return isGiven ? static_cast<RwBlendFunction>(blend) : standard;
}

void setAlphaTest(u8 reference) {
    using enum RwAlphaTest;
    // One half of each pair passes everything, so the other half decides: a reference of 128 keeps
    // alpha from 128 up, and 0 keeps alpha from 1 up.
    if (reference != 0) {
        RwGameCubeSetAlphaCompare(Always, 0, RwAlphaJoin::And, AtLeast, reference);
    } else {
        RwGameCubeSetAlphaCompare(AtLeast, 1, RwAlphaJoin::And, Always, 0);
    }
    // With a reference, depth is compared after texturing, so that pixels which fail the alpha
    // test do not write depth.
    _rwDlRenderStateSetZCompLoc(reference == 0);
}

/// The device states that translucent instances differ in. The pass starts and ends with these
/// defaults.
struct AlphaStates {
    RwBlendFunction srcBlend = RwBlendFunction::SrcAlpha;
    RwBlendFunction destBlend = RwBlendFunction::InvSrcAlpha;
    PipeDepth depth = PipeDepth::Write;
    PipeCull cull = PipeCull::Default;
    u8 alphaReference = 0;
    bool leavesFog = false;

    static AlphaStates of(PipeFlags flags) {
        return {blendOr(flags.srcBlend(), RwBlendFunction::SrcAlpha),
                blendOr(flags.destBlend(), RwBlendFunction::InvSrcAlpha),
                flags.depth(),
                flags.cull(),
                flags.alphaReference(),
                flags.ignoresFog() && isFoggy()};
    }

    /// Touches the device only where the two differ.
    void switchTo(const AlphaStates& next) {
        // This object mirrors the device, so the comparisons hold only as long as these states are
        // changed through it, or put back by whoever changes them.
        if (next.srcBlend != srcBlend) {
            RwRenderStateSet(rwState::srcBlend, next.srcBlend);
        }
        if (next.destBlend != destBlend) {
            RwRenderStateSet(rwState::destBlend, next.destBlend);
        }
        if (next.depth != depth) {
            // Only NoWrite turns depth writing off; Prepass needs it on for its first pass.
            RwRenderStateSet(rwState::depthWrite, next.depth != PipeDepth::NoWrite);
        }
        if (next.cull != cull) {
            RwRenderStateSet(rwState::cullMode,
                             next.cull == PipeCull::Back ? RwCullMode::Back : RwCullMode::None);
        }
        if (next.alphaReference != alphaReference) {
            setAlphaTest(next.alphaReference);
        }
        if (next.leavesFog != leavesFog) {
            setFog(!next.leavesFog);
        }
        *this = next;
    }
};

void drawPasses(xModelInstance& model) {
    // Far faces are drawn first and near faces over them. The device is left culling back faces,
    // though the mirror says InsideFirst; any other mode differs from that, so the next switch
    // still sets it.
    if (model.pipeFlags.cull() == PipeCull::InsideFirst) {
        RwRenderStateSet(rwState::cullMode, RwCullMode::Front);
        xModelRenderSingle(&model);
        RwRenderStateSet(rwState::cullMode, RwCullMode::Back);
    } else if (model.pipeFlags.depth() == PipeDepth::Prepass) {
        // The first pass writes depth without colour or alpha, so the second does not blend the
        // model's hidden inner surfaces into the picture.
        iDrawSetFBMSK(iDrawMaskColor | iDrawMaskAlpha);
        xModelRenderSingle(&model);
        iDrawSetFBMSK(iDrawMaskNothing);
    }
    xModelRenderSingle(&model);
}

void drawTranslucent(const xModelAlphaEntry& entry, AlphaStates& device) {
    xModelInstance& model = *entry.model;
    const DrawSetup setup(model, entry.atomic);
    // The fade is applied for this draw alone: an alpha of 0.8 at fade 0.5 draws at 0.4, and the
    // 0.8 is put back afterwards.
    const float ownAlpha = std::exchange(model.alpha, model.alpha * entry.fade);
    device.switchTo(AlphaStates::of(model.pipeFlags));
    drawPasses(model);
    model.alpha = ownAlpha;
}

}  // namespace

void xModelBucket_Begin() {
    // Only the opaque lists are emptied here; the translucent list is emptied by
    // xModelBucket_RenderAlphaEnd.
    for (xModelBucket& bucket : bucketsInUse()) {
        bucket.list = nullptr;
    }
    xModelBucketEnabled = true;
}

void xModelBucket_Add(xModelInstance* model) {
    if (!model->bucket) {
        xModelRenderSingle(model);
        return;
    }
    if (!model->isDrawn() || iModelCull(model->data, model->mat[0])) {
        return;
    }
    const RwSphere& sphere = model->data->worldBoundingSphere;
    const xMat4x3& view = rwEngineGetCurrentCamera()->frame->matrix;
    const xVec3 offset = sphere.center - view.pos;
    // Written as a negated "less than" so that a distance that is not a number is rejected as
    // well.
    if (!(offset.length2() < model->fadeEnd * model->fadeEnd)) {
        return;
    }
    if (model->pipeFlags.lighting() != PipeLighting::OwnKit) {
        // Drawing happens later, when other lights may be current, so the kit in use now is kept
        // with the instance.
        model->lightKit = gLastLightKit;
    }

    // Depth runs along the view direction and serves for sorting, while the fade goes by the
    // straight distance. With radius 4, a depth of 5 is below 6 and counts as near.
    const float depth = view.at.dot(offset);
    const bool isNear = depth < 1.5f * sphere.radius;
    xModelBucket& bucket = *model->bucket[isNear ? 1 : 0];
    const float fade = distanceFade(*model, offset.length2());
    // Anything that blends, fades or has an alpha other than 1 must be drawn in depth order, so it
    // goes to the translucent list. If that list is full, the instance is not drawn this frame.
    if (!model->pipeFlags.blends() && fade == 1.0f && model->alpha == 1.0f) {
        model->bucketNext = std::exchange(bucket.list, model);
    } else if (fade > 0.0f && sAlphaCurr < sAlphaList.size()) {
        sAlphaList[sAlphaCurr++] = {bucket.atomic, model, fade, sortDepthOf(depth, sphere.radius),
                                    model->pipeFlags.layer()};
    }
}

void xModelBucket_RenderOpaque() {
    xModelBucketEnabled = false;
    for (xModelBucket& bucket : bucketsInUse()) {
        // Each link is cut as it is followed: an instance that was added twice has made a ring.
        while (xModelInstance* const model = bucket.list) {
            bucket.list = std::exchange(model->bucketNext, nullptr);
            drawOpaque(*model, bucket.atomic);
        }
    }
}

void xModelBucket_RenderAlpha() {
    xModelBucket_RenderAlphaBegin();
    xModelBucket_RenderAlphaLayer(PipeFlags::lastLayer);
    xModelBucket_RenderAlphaEnd();
}

void xModelBucket_RenderAlphaBegin() {
    xModelBucketEnabled = false;
    sAlphaStart = 0;
    // Only entries collected up to now are sorted, so translucent instances have to be added
    // before this call.
    std::ranges::sort(sAlphaList.first(sAlphaCurr), isDrawnBefore);
}

void xModelBucket_RenderAlphaLayer(u32 lastLayer) {
    // Each call starts from the default states and returns to them at its end, so other things can
    // be drawn between layers. sAlphaStart carries over: after a call with 2, a call with 5 draws
    // layers 3 to 5.
    AlphaStates device;
    while (sAlphaStart < sAlphaCurr && sAlphaList[sAlphaStart].layer <= lastLayer) {
        drawTranslucent(sAlphaList[sAlphaStart++], device);
    }
    device.switchTo({});
}

void xModelBucket_RenderAlphaEnd() {
    sAlphaCurr = 0;
}
