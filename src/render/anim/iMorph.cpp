/*
 * Draws an atomic with its shape replaced, for that one draw, by a weighted blend of up to four
 * packed targets. `iMorphRender` packs the usable targets into a `Blend`. With none the geometry
 * is drawn as it is; with a large enough cache the values are recomputed only when the stored
 * blend differs; otherwise they go to temporary memory. Both blending paths end in `renderWith`,
 * which lends the floats to the geometry's first morph target. `iMorphOptimize` is what adds the
 * cache, so it has to run before the draws that should profit.
 */
#include "render/anim/iMorph.h"

#include <cstring>
#include <numeric>

#include "foundation/memory/xMemMgr.h"
#include "platform/base/convert.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "render/model/iModel.h"

namespace {

constexpr std::string_view cacheName = "MORPHSTATE";

/// The targets that take part. A geometry's cache begins with the blend that it holds; the
/// positions follow, and then the normals.
struct Blend {
    u16 count = 0;
    u16 normals = false;  ///< As wide as leaves no padding, since blends are compared as bytes.
    float scale = 0.0f;
    std::array<s16, morphTargetsPerFrame> weights = {};
    std::array<const be<s16>*, morphTargetsPerFrame> targets = {};
};

constexpr u32 cacheHeadWords = sizeof(Blend) / sizeof(u32);

u32 valueCount(const RpGeometry& geometry, bool normals) {
    return geometry.numVertices * (normals ? 6 : 3);
}

template <u32 TargetCount>
void weightedSum(float* out, const be<s16>* const* targets, const s16* weights, u32 count,
                 float scale) {
    // Scale and weight are multiplied once, ahead of the value loop: scale 0.5 with weights 4 and
    // 2 gives factors 2 and 1, so packed values 10 and 20 come out as 40.
    float factors[TargetCount];
    for (u32 target = 0; target < TargetCount; ++target) {
        factors[target] = scale * weights[target];
    }
    for (u32 value = 0; value < count; ++value) {
        float sum = 0.0f;
        for (u32 target = 0; target < TargetCount; ++target) {
            sum += factors[target] * targets[target][value];
        }
        out[value] = sum;
    }
}

/// Three targets are blended as four, the last without weight.
Blend activeTargets(const be<s16>* const* targets, const s16* weights) {
    Blend blend;
    for (u32 slot = 0; slot < morphTargetsPerFrame; ++slot) {
        // Usable slots move to the front in their old order: weights 5, 0, 7, 0 become 5, 7 with a
        // count of 2, so the blending loops need no null test.
        if (targets[slot] && weights[slot] != 0) {
            blend.targets[blend.count] = targets[slot];
            blend.weights[blend.count++] = weights[slot];
        }
    }
    if (blend.count == 3) {
        blend.targets[blend.count++] = blend.targets[2];
    }
    return blend;
}

void blendValues(float* out, const Blend& blend, u32 count) {
    if (blend.count == 1) {
        FastS16unpack(out, blend.targets[0], count, blend.scale * blend.weights[0]);
    } else if (blend.count == 2) {
        FastS16weight2(out, blend.targets.data(), blend.weights.data(), count, blend.scale);
    } else {
        FastS16weight4(out, blend.targets.data(), blend.weights.data(), count, blend.scale);
    }
}

void blendVertices(float* out, const Blend& blend, u32 vertexCount) {
    blendValues(out, blend, 3 * vertexCount);
    if (!blend.normals) {
        return;
    }
    Blend normals = blend;
    for (u32 slot = 0; slot < blend.count; ++slot) {
        // In a target the normals lie behind the padded positions. The output has no such padding:
        // its normals start right after `3 * vertexCount` floats, where `renderWith` expects them.
        normals.targets[slot] += xMorphPaddedValueCount(vertexCount);
    }
    const float totalWeight = std::accumulate(blend.weights.begin(), blend.weights.end(), 0.0f);
    // Dividing by the total weight makes a mean, without the position scale: weights 3 and 1 count
    // as 3/4 and 1/4. Weights that cancel, such as 5 and -5, leave a divisor of 0, hence the
    // fallback.
    normals.scale = divideOr(1.0f, morphNormalUnit * totalWeight, 0.0f);
    blendValues(out + 3 * vertexCount, normals, 3 * vertexCount);
}

void renderWith(RpAtomic* atomic, xMat4x3* matrices, float* values, bool normals) {
    RpMorphTarget& shape = atomic->geometry->morphTargets.front();
    // The geometry's own pointers must return after the draw: `values` may be temporary memory
    // about to be released, and the next `iMorphRender` looks here to see whether the geometry has
    // normals.
    const RpMorphTarget own = shape;
    shape.verts = reinterpret_cast<xVec3*>(values);
    if (normals) {
        shape.normals = shape.verts + atomic->geometry->numVertices;
    }
    iModelRender(atomic, matrices);
    shape = own;
}

void renderFromCache(RpAtomic* atomic, xMat4x3* matrices, const Blend& blend, u32* cache) {
    auto* const values = reinterpret_cast<float*>(cache + cacheHeadWords);
    // The whole blend is the key, with scale, weights and normals. Targets are told apart by
    // address, not by contents.
    if (std::memcmp(cache, &blend, sizeof blend) != 0) {
        std::memcpy(cache, &blend, sizeof blend);
        blendVertices(values, blend, atomic->geometry->numVertices);
    }
    renderWith(atomic, matrices, values, blend.normals);
}

void renderFromTemporary(RpAtomic* atomic, xMat4x3* matrices, const Blend& blend) {
    RpGeometry* const geometry = atomic->geometry;
    auto* const values =
        static_cast<float*>(xMemPushTemp(valueCount(*geometry, blend.normals) * sizeof(float)));
    if (!values) {
        iModelRender(atomic, matrices);
        return;
    }
    Flags<RpGeometryPart> parts = RpGeometryPart::Vertices;
    parts.set(RpGeometryPart::Normals, blend.normals);
    RpGeometryLock(geometry, parts);
    blendVertices(values, blend, geometry->numVertices);
    rpGeometryUnlock(geometry);
    renderWith(atomic, matrices, values, blend.normals);
    xMemPopTemp(values);
}

}  // namespace

void iMorphOptimize(RpAtomic* atomic, bool normals) {
    RpGeometry* const geometry = atomic->geometry;
    // A cache from an earlier call counts as user data too, so repeated calls add nothing.
    if (geometry->userData.empty()) {
        rpGeometryAddUserData(geometry, cacheName, cacheHeadWords + valueCount(*geometry, normals));
    }
}

void iMorphRender(RpAtomic* atomic, xMat4x3* matrices, const be<s16>* const* targets,
                  const s16* weights, bool normals, float scale) {
    RpGeometry* const geometry = atomic->geometry;
    Blend blend = activeTargets(targets, weights);
    blend.scale = scale;
    // Set before the cache test, because the size needed depends on it: 100 vertices take 300
    // floats, or 600 with normals. A cache made without normals is thus passed over for a blend
    // that has them.
    blend.normals = normals && geometry->morphTargets.front().normals;

    RpUserDataArray* const cache = rpGeometryFindUserData(geometry, cacheName);
    if (blend.count == 0) {
        iModelRender(atomic, matrices);
    } else if (cache &&
               cache->words.size() >= cacheHeadWords + valueCount(*geometry, blend.normals)) {
        renderFromCache(atomic, matrices, blend, cache->words.data());
    } else {
        renderFromTemporary(atomic, matrices, blend);
    }
}

void FastS16unpack(float* out, const be<s16>* in, u32 count, float scale) {
    constexpr s16 weight = 1;
    weightedSum<1>(out, &in, &weight, count, scale);
}

void FastS16weight2(float* out, const be<s16>* const* targets, const s16* weights, u32 count,
                    float scale) {
    weightedSum<2>(out, targets, weights, count, scale);
}

void FastS16weight4(float* out, const be<s16>* const* targets, const s16* weights, u32 count,
                    float scale) {
    weightedSum<4>(out, targets, weights, count, scale);
}
