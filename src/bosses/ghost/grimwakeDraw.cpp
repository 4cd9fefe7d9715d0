// The ghost's drawing. It is drawn after the scene, translucent over a depth pass of its own, so
// that its far side does not show through its near side.

#include "bosses/ghost/zNPCGrimwake.h"
#include "platform/kit/driver.h"
#include "platform/kit/renderState.h"
#include "render/model/xModel.h"

namespace {

void renderChain(xModelInstance* chain) {
    for (xModelInstance* part = chain; part; part = part->next) {
        xModelRenderSingle(part);
    }
}

}  // namespace

void zNPCGrimwake::RenderExtra() {
    const bool depthWrite = RwRenderStateGet(RwState::DepthWrite);
    const bool depthTest = RwRenderStateGet(RwState::DepthTest);
    const RwBlendFunction srcBlend = RwRenderStateGet(RwState::SrcBlend);
    const RwBlendFunction destBlend = RwRenderStateGet(RwState::DestBlend);
    RwRenderStateSet(RwState::DepthWrite, true);
    RwRenderStateSet(RwState::DepthTest, true);
    RwRenderStateSet(RwState::SrcBlend, RwBlendFunction::SrcAlpha);
    RwRenderStateSet(RwState::DestBlend, RwBlendFunction::One);

    GXSetColorUpdate(false);
    renderChain(model);
    GXSetColorUpdate(true);
    renderChain(model);

    RwRenderStateSet(RwState::DepthWrite, false);
    if (beamsOn && beam[0].size > 0 && beam[1].size > 0) {
        render_beam();
    }

    RwRenderStateSet(RwState::DepthWrite, depthWrite);
    RwRenderStateSet(RwState::DepthTest, depthTest);
    RwRenderStateSet(RwState::SrcBlend, srcBlend);
    RwRenderStateSet(RwState::DestBlend, destBlend);
}
