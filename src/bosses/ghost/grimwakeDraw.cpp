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
    const bool depthWrite = rwRenderStateGet(rwState::depthWrite);
    const bool depthTest = rwRenderStateGet(rwState::depthTest);
    const RwBlendFunction srcBlend = rwRenderStateGet(rwState::srcBlend);
    const RwBlendFunction destBlend = rwRenderStateGet(rwState::destBlend);
    RwRenderStateSet(rwState::depthWrite, true);
    RwRenderStateSet(rwState::depthTest, true);
    RwRenderStateSet(rwState::srcBlend, RwBlendFunction::SrcAlpha);
    RwRenderStateSet(rwState::destBlend, RwBlendFunction::One);

    GXSetColorUpdate(false);
    renderChain(model);
    GXSetColorUpdate(true);
    renderChain(model);

    RwRenderStateSet(rwState::depthWrite, false);
    if (beamsOn && beam[0].size > 0 && beam[1].size > 0) {
        render_beam();
    }

    RwRenderStateSet(rwState::depthWrite, depthWrite);
    RwRenderStateSet(rwState::depthTest, depthTest);
    RwRenderStateSet(rwState::srcBlend, srcBlend);
    RwRenderStateSet(rwState::destBlend, destBlend);
}
