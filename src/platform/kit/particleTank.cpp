/*
 * A tank keeps its particles in one block of bytes, and the format decides which kinds of data lie
 * there and how. Creation sizes the block and points a cursor at each kind present; the others
 * stay null, and drawing takes null as the sign to use the tank's constants. Drawing turns the
 * active particles into quads in a shared batch.
 */
#include "platform/kit/particleTank.h"

#include "platform/kit/atomic.h"
#include "platform/kit/drawing.h"
#include "platform/kit/material.h"

namespace {

/// Calls `visit` with the cursor of each kind of data in the format.
template <class Visit>
void forEachKind(RpPTankArrays& arrays, Flags<RpPTankData> format, Visit visit) {
    const auto visitIf = [&](RpPTankData kind, auto& cursor) {
        if (format.has(kind)) {
            visit(cursor);
        }
    };
    // This order is also the order in memory, as layOut walks the kinds through here.
    visitIf(RpPTankData::Position, arrays.positions);
    visitIf(RpPTankData::Color, arrays.colors);
    visitIf(RpPTankData::Size, arrays.sizes);
    visitIf(RpPTankData::Matrix, arrays.matrices);
    visitIf(RpPTankData::TexCorners, arrays.texCorners);
}

void layOut(RpPTank& tank, Flags<RpPTankData> format) {
    std::size_t particleSize = 0;
    forEachKind(tank.arrays, format, [&](auto& cursor) { particleSize += sizeof *cursor; });

    // One spare particle, so that a cursor may step past the last.
    tank.storage.resize(particleSize * (std::size_t{tank.maxCount} + 1));

    const bool interleaved = format.has(RpPTankData::Interleaved);
    u8* next = tank.storage.data();
    forEachKind(tank.arrays, format, [&]<class T>(RpPTankCursor<T>& cursor) {
        // For 100 particles with positions (12 bytes) and colours (4), interleaved colours start
        // at byte 12 with a stride of 16, separate ones at byte 1200 with a stride of 4.
        cursor = {reinterpret_cast<T*>(next), interleaved ? particleSize : sizeof(T)};
        next += interleaved ? sizeof(T) : sizeof(T) * tank.maxCount;
    });
}

/// A quad by its middle and the ways from there to its right and top edges.
struct Quad {
    RwV3d center;
    RwV3d toRight;
    RwV3d toTop;
};

Quad quadOf(const RpPTank& tank, u32 index, const RwMatrix& place, const RwMatrix& eye) {
    const RpPTankArrays& arrays = tank.arrays;
    // Matrices win over positions and sizes. The rows' lengths give the sides, so they are halved
    // to reach from the middle to an edge.
    if (arrays.matrices) {
        const RwMatrix square = rwMatrixProduct(arrays.matrices[index], place);
        return {square.pos, square.right * 0.5f, square.up * 0.5f};
    }
    const RwV2d half = (arrays.sizes ? arrays.sizes[index] : tank.constantSize) * 0.5f;
    // `place` moves the middle but neither turns nor scales the sprite, whose sides follow the
    // camera's rows.
    return {rwV3dTransformPoint(arrays.positions[index], place), eye.right * -half.x,
            eye.up * half.y};
}

RwRGBA colorOf(const RpPTank& tank, u32 index) {
    RwRGBA color = tank.arrays.colors ? tank.arrays.colors[index] : tank.constantColor;
    color.a = tank.vertexAlpha ? color.a : 255;
    return color;
}

RpPTankTexCorners texCornersOf(const RpPTank& tank, u32 index) {
    constexpr RpPTankTexCorners wholeTexture = {{0.0f, 0.0f}, {1.0f, 1.0f}};
    return tank.arrays.texCorners ? tank.arrays.texCorners[index] : wholeTexture;
}

}  // namespace

RpAtomic* RpPTankAtomicCreate(u32 maxCount, Flags<RpPTankData> format) {
    // Without either kind a quad would have no place, and quadOf would read through a null cursor.
    if (!format.hasAny({RpPTankData::Position, RpPTankData::Matrix})) {
        return nullptr;
    }
    RpAtomic* const atomic = rpAtomicCreate();
    atomic->tank = std::make_shared<RpPTank>();
    atomic->tank->maxCount = maxCount;
    atomic->tank->material = rpMaterialCreate();
    // layOut reads `maxCount`, which must be set by now.
    layOut(*atomic->tank, format);
    return atomic;
}

RpPTankArrays rpPTankAtomicLock(RpAtomic* atomic) {
    // The cursors are copies: stepping them leaves the tank's own at the first particle, while
    // writes land in its storage.
    return atomic != nullptr && atomic->tank != nullptr ? atomic->tank->arrays : RpPTankArrays{};
}

void kit::drawTank(const RwCamera& camera, const RpPTank& tank, const RwMatrix& place) {
    gl::Pass pass = worldPass(camera);
    pass.texture = samplingOf(tank.material->texture);
    pass.srcBlend = tank.srcBlend;
    pass.destBlend = tank.destBlend;
    std::vector<gl::LooseVertex>& batch = gl::batchFor(pass, gl::Topology::Triangles);

    // `activeCount` is open to callers, so it is held to what the storage has room for.
    for (u32 i = 0; i < std::min(tank.activeCount, tank.maxCount); ++i) {
        const auto [center, toRight, toTop] = quadOf(tank, i, place, rwObjectGetLTM(&camera));
        const auto [from, to] = texCornersOf(tank, i);
        const RwRGBA color = colorOf(tank, i);
        // Corners run from the top left down, then across and up. `from` belongs to the top left
        // and `to` to the bottom right; the other two mix them.
        gl::addQuad(batch, {center - toRight + toTop, color, from},
                    {center - toRight - toTop, color, {from.u, to.v}},
                    {center + toRight - toTop, color, to},
                    {center + toRight + toTop, color, {to.u, from.v}});
    }
}
