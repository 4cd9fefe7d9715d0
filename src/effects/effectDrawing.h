#pragma once

/// Small things that the effects share when they draw.

#include "effects/particles/iRenderBuffer.h"
#include "platform/base/convert.h"

/// Null for identifier 0, and for a texture that no open package has.
RwTexture* findEffectTexture(u32 id);

/// Null for null.
RwRaster* rasterOf(const RwTexture* texture);

/// Source alpha, over what is there or added to it.
void blendNormally();
void blendAdditively();

/// The vertices are in world space.
void drawInWorld(RwPrimitive primitive, std::span<const RxObjSpace3DVertex> vertices);

constexpr RxObjSpace3DVertex effectVertex(const xVec3& position, iColor_tag color, float u,
                                          float v) {
    return {position, {}, color, u, v};
}

constexpr iColor_tag withAlpha(iColor_tag color, u8 alpha) {
    color.a = alpha;
    return color;
}

/// Keeps the low byte of what does not fit in one, as the console does.
constexpr u8 lowByteOf(float value) {
    return static_cast<u8>(saturate<s32>(value));
}

/// Each channel to the nearest whole number, the alpha after it has been scaled.
constexpr iColor_tag mixColors(iColor_tag from, iColor_tag to, float t, float alphaScale = 1.0f) {
    const auto mix = [t](float a, float b, float scale) {
        return saturate<u8>((a + t * (b - a)) * scale + 0.5f);
    };
    return {mix(from.r, to.r, 1.0f), mix(from.g, to.g, 1.0f), mix(from.b, to.b, 1.0f),
            mix(from.a, to.a, alphaScale)};
}

/// How many of the shared buffer's vertices an effect uses.
inline constexpr u32 effectBufferVertices = 480;

/// Gathers triangles in the shared vertex buffer, and draws them when it is full and at the end of
/// its scope.
class TriangleBatch {
public:
    TriangleBatch() = default;
    TriangleBatch(const TriangleBatch&) = delete;
    TriangleBatch& operator=(const TriangleBatch&) = delete;
    ~TriangleBatch() { flush(); }

    void add(const RxObjSpace3DVertex& a, const RxObjSpace3DVertex& b,
             const RxObjSpace3DVertex& c) {
        if (count_ + 3 > effectBufferVertices) {
            flush();
        }
        gRenderBuffer.vertices[count_++] = a;
        gRenderBuffer.vertices[count_++] = b;
        gRenderBuffer.vertices[count_++] = c;
    }

    /// The corners come in the order of a strip: `b` and `c` are the diagonal.
    void addQuad(const RxObjSpace3DVertex& a, const RxObjSpace3DVertex& b,
                 const RxObjSpace3DVertex& c, const RxObjSpace3DVertex& d) {
        add(a, b, c);
        add(c, b, d);
    }

private:
    void flush();

    u32 count_ = 0;
};
