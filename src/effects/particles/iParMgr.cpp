#include "effects/particles/iParMgr.h"

#include <array>

#include "effects/particles/TextureCells.h"
#include "effects/particles/iRenderBuffer.h"
#include "effects/particles/xParSys.h"
#include "foundation/math/xMatrix.h"
#include "platform/host/display.h"

namespace {

constexpr u32 batchVertices = 480;
constexpr u32 batchIndices = 960;
constexpr u32 streakBatchVertices = 474;

struct Quad {
    xVec3 topLeft;
    xVec3 topRight;
    xVec3 bottomRight;
    xVec3 bottomLeft;
};

void put(RxObjSpace3DVertex& vertex, const xVec3& pos, RwRGBA color, float u, float v) {
    vertex.position = pos;
    vertex.color = color;
    vertex.u = u;
    vertex.v = v;
}

inline void pushQuad(const Quad& quad, RwRGBA color, const RpPTankTexCorners& cell) {
    constexpr u16 corners[] = {0, 1, 2, 0, 2, 3};
    iRenderBuffer& buffer = gRenderBuffer;
    if (buffer.indexCount + std::size(corners) > batchIndices ||
        buffer.vertexCount + 4 > batchVertices) {
        iRenderFlush();
    }
    const u32 first = buffer.vertexCount;
    RxObjSpace3DVertex* const vertices = &buffer.vertices[first];
    u16* index = &buffer.indices[buffer.indexCount];
    buffer.vertexCount += 4;
    buffer.indexCount += std::size(corners);

    const auto [from, to] = cell;
    put(vertices[0], quad.topLeft, color, from.u, from.v);
    put(vertices[1], quad.topRight, color, to.u, from.v);
    put(vertices[2], quad.bottomRight, color, to.u, to.v);
    put(vertices[3], quad.bottomLeft, color, from.u, to.v);
    for (const u16 corner : corners) {
        *index++ = static_cast<u16>(first + corner);
    }
}

/// Whether the particles' vertices go anywhere: the kit drops those of a picture that nobody will
/// see, so they are not made for it.
bool isSeen() {
    return host::pictureWanted();
}

template <class QuadOf>
void drawQuads(const xParGroup& group, QuadOf quadOf) {
    if (!isSeen()) {
        return;
    }
    const TextureCells cells(group.textureGrid);
    for (const xPar& particle : group.particles()) {
        pushQuad(quadOf(particle), particle.color, cells.of(particle));
    }
    iRenderFlush();
}

/// The corners of a sprite of size 1, from its particle. A vertical shift also turns it over.
Quad unitSprite(Flags<ParSysFlag> flags) {
    float left = -0.5f;
    if (flags.has(ParSysFlag::ShiftRight)) {
        left = 0.0f;
    } else if (flags.has(ParSysFlag::ShiftLeft)) {
        left = -1.0f;
    }
    float top = -0.5f;
    float bottom = 0.5f;
    if (flags.has(ParSysFlag::ShiftDown)) {
        top = 1.0f;
        bottom = 0.0f;
    } else if (flags.has(ParSysFlag::ShiftUp)) {
        top = 0.0f;
        bottom = -1.0f;
    }
    const auto corner = [](float x, float y) {
        return gRenderBuffer.right * x + gRenderBuffer.up * y;
    };
    const float right = left + 1.0f;
    return {corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)};
}

xVec3 tailOf(const xPar& particle) {
    return particle.pos - particle.vel * 5.0f;
}

/// The cosines and sines of the 256 angles that a rotation byte can hold, so that turning a
/// particle takes no trigonometry.
class ByteTurns {
public:
    ByteTurns() {
        for (int rotation = 0; rotation < std::ssize(turns_); ++rotation) {
            const float angle = static_cast<float>(rotation) * (twoPi / 255.0f);
            turns_[rotation] = {icos(angle), isin(angle)};
        }
    }

    xEulerTurn operator[](u8 rotation) const { return turns_[rotation]; }

    /// The frame turned by the particle's three rotation bytes: yaw, pitch and roll.
    xMat3x3 frameOf(const xPar& particle) const {
        const auto [yaw, pitch, roll] = particle.rotation;
        xMat3x3 frame;
        xMat3x3EulerTurns(frame, turns_[yaw], turns_[pitch], turns_[roll]);
        return frame;
    }

private:
    std::array<xEulerTurn, 256> turns_;
};

const ByteTurns byteTurns;

/// The square that lies in the right and at rows of `frame`.
Quad squareIn(const xMat3x3& frame, const xPar& particle) {
    const xVec3 right = frame.right * (0.5f * particle.size);
    const xVec3 ahead = frame.at * (0.5f * particle.size);
    const xVec3& middle = particle.pos;
    return {middle - right - ahead, middle + right - ahead, middle + right + ahead,
            middle - right + ahead};
}

}  // namespace

void iParMgrInit() {
    iRenderInit();
}

void iParMgrRenderParSys_Sprite(const xParSys* system, const xParGroup* group) {
    iRenderSetCameraViewMatrix(nullptr);
    const Quad unit = unitSprite(system->asset->flags);
    drawQuads(*group, [&](const xPar& particle) {
        const xVec3& pos = particle.pos;
        const float size = particle.size;
        return Quad{pos + unit.topLeft * size, pos + unit.topRight * size,
                    pos + unit.bottomRight * size, pos + unit.bottomLeft * size};
    });
}

void iParMgrRenderParSys_Streak(const xParSys*, const xParGroup* group) {
    iRenderSetCameraViewMatrix(nullptr);
    if (!isSeen()) {
        return;
    }
    iRenderBuffer& buffer = gRenderBuffer;
    for (const xPar& particle : group->particles()) {
        const xVec3 tail = tailOf(particle);
        const xVec3 side = buffer.right * particle.size;
        put(buffer.vertices[buffer.vertexCount++], tail + side, particle.color, 1.0f, 0.0f);
        put(buffer.vertices[buffer.vertexCount++], tail - side, particle.color, 0.0f, 0.0f);
        put(buffer.vertices[buffer.vertexCount++], particle.pos, particle.color, 0.5f, 1.0f);
        if (buffer.vertexCount >= streakBatchVertices) {
            iRenderFlush();
        }
    }
    iRenderFlush();
}

void iParMgrRenderParSys_InvStreak(const xParSys* system, const xParGroup* group) {
    iParMgrRenderParSys_Streak(system, group);
}

void iRenderPushQuadStreak(const xPar* particle, const xParCmdTex* grid) {
    const xVec3 tail = tailOf(*particle);
    const xVec3 side = gRenderBuffer.right * particle->size;
    const xVec3& pos = particle->pos;
    pushQuad({tail - side, tail + side, pos + side, pos - side}, particle->color,
             TextureCells(grid).of(*particle));
}

void iRenderPushFlat(const xPar* particle, const xParCmdTex* grid) {
    xMat3x3 frame;
    xMat3x3EulerTurns(frame, byteTurns[particle->rotation[0]], byteTurns[0], byteTurns[0]);
    pushQuad(squareIn(frame, *particle), particle->color, TextureCells(grid).of(*particle));
}

void iParMgrRenderParSys_QuadStreak(const xParSys*, const xParGroup* group) {
    iRenderSetCameraViewMatrix(nullptr);
    if (!isSeen()) {
        return;
    }
    for (const xPar& particle : group->particles()) {
        iRenderPushQuadStreak(&particle, group->textureGrid);
    }
    iRenderFlush();
}

void iParMgrRenderParSys_Flat(const xParSys*, const xParGroup* group) {
    if (!isSeen()) {
        return;
    }
    for (const xPar& particle : group->particles()) {
        iRenderPushFlat(&particle, group->textureGrid);
    }
    iRenderFlush();
}

void iParMgrRenderParSys_Ground(const xParSys*, const xParGroup* group) {
    drawQuads(*group,
              [](const xPar& particle) { return squareIn(byteTurns.frameOf(particle), particle); });
}

void iParMgrRenderParSys_Static(const xParSys*, const xParGroup*) {}
