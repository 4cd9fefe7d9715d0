// The goo's geometry: its waves, and the frost that is drawn over it.

#include <algorithm>

#include "effects/containers/TempArray.h"
#include "effects/effectDrawing.h"
#include "effects/game/zFXGooInstance.h"
#include "effects/materials/xFXMaterial.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xVec3.h"
#include "foundation/text/xStrHash.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "platform/kit/renderState.h"

namespace {

constexpr u32 frostTextureID = xStrHash(effectTexture::ice);
static_assert(frostTextureID == 0x0013401F);

/// Above the goo, so that the two do not fight over depth.
constexpr xVec3 frostLift = {0.0f, 0.02f, 0.0f};

// Null until frost is first drawn after zFXGooForgetFrostTexture; zFXGooRenderAtomic then looks it
// up.
RwTexture* g_txtr_gooFrozen = nullptr;

void copyVertices(RpGeometry& to, const RpGeometry& from) {
    const RpMorphTarget& source = from.morphTargets.front();
    const RpMorphTarget& target = to.morphTargets.front();
    std::copy_n(source.verts, from.numVertices, target.verts);
    if (source.normals) {
        std::copy_n(source.normals, from.numVertices, target.normals);
    } else {
        // The new geometry is created with normals, so a source without them gets ones that point
        // up.
        std::fill_n(target.normals, from.numVertices, g_Y3);
    }
    std::ranges::copy(from.texCoords, to.texCoords.begin());
}

void copyTriangles(RpGeometry& to, const RpGeometry& from) {
    to.triangles = from.triangles;
    for (RpTriangle& triangle : to.triangles) {
        // The index counts in the old geometry's material list, so each triangle gets the one its
        // material has in the new list.
        triangle.matIndex = rpGeometryAddMaterial(&to, from.materials[triangle.matIndex]);
    }
}

/// Measured where the model stood at the freeze, so that the frost moves with it.
u8 frostAlpha(const zFXGooInstance& goo, const xVec3& vertex) {
    const float distance2 = xVec3Dist2(vertex + goo.offsetAtFreeze, goo.freezePoint);
    // The floor avoids a division by 0 should the two radii coincide.
    const float rim = std::max(goo.outerRadius2 - goo.innerRadius2, 0.00001f);
    // Frost fades inside the inner radius, over a width equal to the gap between the two. With 3,
    // 4 and full frost, a squared distance of 2 gives 255, 2.5 gives about 127, and from 3 on it
    // is 0.
    return saturate<u8>(255.0f * goo.frost * (goo.innerRadius2 - distance2) / rim);
}

void renderFrost(const zFXGooInstance& goo) {
    const RpGeometry& geometry = *goo.atomic->geometry;
    const xVec3* positions = geometry.morphTargets.front().verts;
    const TempArray<u8> alphas(geometry.numVertices);
    if (alphas.empty()) {
        return;
    }
    for (std::size_t i = 0; i < alphas.size(); ++i) {
        alphas[i] = frostAlpha(goo, positions[i]);
    }

    // The alphas were measured with the offset at the freeze and the drawing uses the present one,
    // so the pattern stays in place on a model that moves.
    const xVec3 shift = (goo.offset ? *goo.offset : g_O3) + frostLift;
    const auto corner = [&](u16 i) {
        // Needs a prelit colour for each vertex, which zFXGooEnsurePrelit provides when the goo is
        // registered.
        return effectVertex(positions[i] + shift, withAlpha(geometry.prelitColors[i], alphas[i]),
                            goo.texCoords[i].u, goo.texCoords[i].v);
    };
    TriangleBatch batch;
    for (const RpTriangle& triangle : geometry.triangles) {
        const auto [a, b, c] = triangle.vertIndex;
        batch.add(corner(a), corner(b), corner(c));
    }
}

}  // namespace

void zFXGooEnsurePrelit(RpAtomic* atomic) {
    const RpGeometry& old = *atomic->geometry;
    if (!old.prelitColors.empty()) {
        return;
    }
    using enum RpGeometryFlag;
    RpGeometry* prelit =
        rpGeometryCreate(old.numVertices, static_cast<u32>(old.triangles.size()),
                         {Positions, Textured, Prelit, Normals, Lit, ModulateMaterialColor});
    copyVertices(*prelit, old);
    std::ranges::fill(prelit->prelitColors, RwRGBA{255, 255, 255, 255});
    copyTriangles(*prelit, old);
    // Works on the copied positions, so it has to follow copyVertices.
    rpGeometryUpdateBoundingSpheres(prelit);
    rpGeometryUnlock(prelit);
    rpAtomicSetGeometry(atomic, prelit);
    // Gives up only the reference from the creation; the atomic holds its own since
    // rpAtomicSetGeometry.
    rpGeometryDestroy(prelit);
}

void zFXGooDeform(const zFXGooInstance& goo) {
    const auto heightOf = [&goo](const GooWave& wave, float along) {
        // Frost flattens the waves: at 0.5 an amplitude of 0.25 counts as 0.125.
        return wave.amplitude * (1.0f - goo.frost) * isin(wave.frequency * (along + goo.phase));
    };
    RpGeometry* geometry = RpGeometryLock(goo.atomic->geometry, RpGeometryPart::Vertices);
    xVec3* vertex = geometry->morphTargets.front().verts;
    // The rest positions are in vertex order and as many as the vertices, so both are walked in
    // step.
    for (const xVec3& rest : goo.restPositions) {
        const float lift = heightOf(goo.waves[0], rest.x) + heightOf(goo.waves[1], rest.z);
        *vertex++ = {rest.x, rest.y + lift, rest.z};
    }
    rpGeometryUnlock(geometry);
}

void zFXGooForgetFrostTexture() {
    g_txtr_gooFrozen = nullptr;
}

RpAtomic* zFXGooRenderAtomic(RpAtomic* atomic) {
    // The model goes first, so that the frost blends over it.
    gAtomicRenderCallBack(atomic);
    const zFXGooInstance* goo = zFXGooFind(atomic);
    if (goo && goo->state != GooState::Liquid) {
        if (!g_txtr_gooFrozen) {
            g_txtr_gooFrozen = findEffectTexture(frostTextureID);
        }
        RwRenderStateSet(rwState::textureRaster, rasterOf(g_txtr_gooFrozen));
        RwRenderStateSet(rwState::vertexAlpha, true);
        renderFrost(*goo);
    }
    return atomic;
}
