// Glares: flashes that face the camera, and are the stronger the more squarely it looks at them.

#include <algorithm>

#include "effects/effectDrawing.h"
#include "effects/screen/xScrFx.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xVec3.h"
#include "foundation/text/xStrHash.h"
#include "platform/kit/camera.h"
#include "platform/kit/renderState.h"
#include "render/camera/xCamera.h"

namespace {

// One slot of the fixed pool. While `active` is false the slot is free, whatever its other fields
// still hold.
struct Glare {
    bool active = false;
    xVec3 pos;
    float intensity = 0.0f;
    float shrinkRate = 0.0f;  ///< Of the intensity, per second.
    float life = 0.0f;
    float size = 0.0f;
    RwRGBAReal color;
    RwRaster* raster = nullptr;
};

std::array<Glare, 10> sGlare;

void draw(const Glare& glare, const xMat4x3& view) {
    // The cosine of the angle between the view direction and the line to the glare: 1 straight
    // ahead, 0 at the side, -1 behind.
    const float alignment = xVec3Normalized(glare.pos - view.pos).dot(view.at);
    // Maps the cosine to 0 to 1 and takes the fourth power, so a glare straight ahead keeps its
    // full intensity and one 90 degrees off keeps 0.0625 of it.
    const float strength = SQ(SQ(0.5f * (1.0f + alignment))) * glare.intensity;
    if (strength == 0.0f) {
        return;
    }
    // Strength goes into alpha alone. A high intensity can carry it past 1, hence the clamp there:
    // 510 becomes 255.
    const iColor_tag color = {
        lowByteOf(255.0f * glare.color.red), lowByteOf(255.0f * glare.color.green),
        lowByteOf(255.0f * glare.color.blue), saturate<u8>(255.0f * glare.color.alpha * strength)};
    const xVec3 right = view.right.normal() * (0.5f * glare.size);
    const xVec3 up = view.up.normal() * (0.5f * glare.size);
    const RxObjSpace3DVertex quad[] = {
        effectVertex(glare.pos - up - right, color, 0.0f, 0.0f),
        effectVertex(glare.pos - up + right, color, 0.0f, 1.0f),
        effectVertex(glare.pos + up - right, color, 1.0f, 0.0f),
        effectVertex(glare.pos + up + right, color, 1.0f, 1.0f),
    };
    RwRenderStateSet(rwState::textureRaster, glare.raster);
    drawInWorld(RwPrimitive::TriangleStrip, quad);
}

}  // namespace

void xScrFxReset() {
    sGlare = {};
}

int xScrFXGlareAdd(const xVec3& pos, float life, float intensity, float size, float red,
                   float green, float blue, float alpha, RwRaster* raster) {
    const auto glare = std::ranges::find(sGlare, false, &Glare::active);
    // With all ten slots burning the new glare is dropped, and no running one gives way.
    if (glare == sGlare.end()) {
        return noGlare;
    }
    *glare = {
        .active = true,
        .pos = pos,
        .intensity = intensity,
        .shrinkRate = divideOr(intensity, life, 0.0f),
        .life = life,
        .size = size,
        .color = {red, green, blue, alpha},
        .raster =
            raster ? raster : rasterOf(findEffectTexture(xStrHash(effectTexture::radialGradient))),
    };
    return static_cast<int>(glare - sGlare.begin());
}

// Intensity 2 over a life of 4 shrinks by 0.5 a second, so both run out together. A life of 0 has
// a shrink rate of 0 and ends at the next update.
void xScrFXGlareUpdate(float dt) {
    for (Glare& glare : sGlare) {
        if (glare.active) {
            glare.life -= dt;
            glare.intensity -= glare.shrinkRate * dt;
            glare.active = glare.life > 0.0f;
        }
    }
}

void xScrFXGlareRender(xCamera* camera) {
    if (!camera || !camera->rwCamera) {
        return;
    }
    for (const Glare& glare : sGlare) {
        if (glare.active) {
            draw(glare, rwObjectGetLTM(camera->rwCamera));
        }
    }
}
