#include "effects/materials/xFXanimUV.h"

#include "foundation/math/xMath.h"
#include "platform/kit/atomic.h"

namespace {

struct UVTransform {
    xVec2 uRow = {1.0f, 0.0f};
    xVec2 vRow = {0.0f, 1.0f};
    xVec2 translation;
    xVec2 scale = {1.0f, 1.0f};

    void setAngle(float radians) {
        uRow = {icos(radians), -isin(radians)};
        vRow = {isin(radians), icos(radians)};
    }
};

UVTransform sFirstPass;
UVTransform sSecondPass;
[[maybe_unused]] RwTexture* xFXanimUV2PTexture = nullptr;
RxPipeline* xFXanimUVPipeline = nullptr;

void _iGCUVRenderCallback(void* /*atomic*/, RxGameCubePipeData* data) {
    const xVec2 shift = sFirstPass.translation + sFirstPass.scale;
    data->textureMatrix = {{sFirstPass.uRow.x, sFirstPass.uRow.y, shift.x},
                           {sFirstPass.vRow.x, sFirstPass.vRow.y, shift.y}};
}

RxPipeline* iFXanimUVCreatePipe() {
    static RxPipeline pipeline = {_iGCUVRenderCallback};
    return &pipeline;
}

}  // namespace

bool xFXanimUVCreate() {
    if (!xFXanimUVPipeline) {
        xFXanimUVPipeline = iFXanimUVCreatePipe();
    }
    return xFXanimUVPipeline != nullptr;
}

void xFXanimUVAtomicSetup(RpAtomic* atomic) {
    if (atomic && xFXanimUVPipeline) {
        atomic->pipeline = xFXanimUVPipeline;
    }
}

void xFXanimUVSetTranslation(const xVec3& translation) {
    sFirstPass.translation = {translation.x, translation.y};
}

void xFXanimUVSetScale(const xVec3& scale) {
    sFirstPass.scale = {scale.x, scale.y};
}

void xFXanimUVSetAngle(float radians) {
    sFirstPass.setAngle(radians);
}

void xFXanimUV2PSetTranslation(const xVec3& translation) {
    sSecondPass.translation = {translation.x, translation.y};
}

void xFXanimUV2PSetScale(const xVec3& scale) {
    sSecondPass.scale = {scale.x, scale.y};
}

void xFXanimUV2PSetAngle(float radians) {
    sSecondPass.setAngle(radians);
}

void xFXanimUV2PSetTexture(RwTexture* texture) {
    xFXanimUV2PTexture = texture;
}
