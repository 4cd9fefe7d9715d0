// The rope and its loop, drawn as one strip that winds round a three-sided tube.

#include <algorithm>
#include <utility>

#include "foundation/math/xMatrix.h"
#include "platform/kit/immediate.h"
#include "platform/kit/renderState.h"
#include "player/lasso/zLasso.h"
#include "player/lasso/zLassoGuide.h"

namespace {

// Builds the lasso afresh at each draw, as one triangle strip in a shared vertex buffer. The
// render function picks the loop's shape, a guide's ring or a plain circle, moves the honda onto
// the ring if there is one, and lays the rope from honda to hand. The tube then jumps back from
// the hand and goes round the loop, turning its cross-section as the path bends. Rope and loop
// share the buffer, so the limit on rope steps is what leaves space for the loop.
constexpr float ropeRadius = 0.025f;

// Each Tube writes from the first vertex, so two built side by side would overwrite each other.
// The fullest case fits: 43 rope steps of 8 vertices, 2 for the jump and 16 loop segments of 8
// make 474.
std::array<RxObjSpace3DVertex, 480> lnverts;

/// The turn from one unit vector to another, for turns of up to a right angle.
xMat3x3 vec2vecMat(const xVec3& from, const xVec3& to) {
    // The cross product of two unit vectors is as long as the sine of their angle. An arcsine
    // stops at a right angle, so a turn of 120 degrees would come out as 60.
    xVec3 axis;
    const float sine = xVec3Normalize(axis, from.cross(to));
    xMat3x3 turn;
    xMat3x3Rot(turn, axis, xasin(sine));
    return turn;
}

/// Fills `lnverts`. The texture runs along the tube once a unit.
class Tube {
public:
    /// `across` and `through` span its cross-section.
    Tube(const xVec3& across, const xVec3& through, float firstU) : u_(firstU) {
        for (int side = 0; side < 3; ++side) {
            const float angle = side * twoPi / 3.0f;
            offsets_[side] = (across * isin(angle) + through * icos(angle)) * ropeRadius;
        }
    }

    void turn(const xMat3x3& rotation) {
        // `ring_` stays as it was, so the next segment still starts exactly at the old edge and
        // only later rings are turned.
        for (xVec3& offset : offsets_) {
            offset = xMat3x3RMulVec(rotation, offset);
        }
    }

    /// Goes on from another place. Triangles without area join it to what came before.
    void moveTo(const xVec3& point) {
        const Ring last = std::exchange(ring_, ringAt(point));
        // Repeats the vertex that ended the last segment and adds the one that begins the next.
        // Two is an even number, like a segment's eight, so the strip's winding order is kept.
        if (count_ > 0) {
            add(last, 2, u_);
            add(ring_, 2, u_);
        }
    }

    /// False when the buffer is full. It keeps room for one `moveTo`.
    bool extendTo(const xVec3& point, float length) {
        constexpr std::size_t segmentVertices = 8;
        constexpr std::size_t jointVertices = 2;
        if (count_ + segmentVertices + jointVertices > lnverts.size()) {
            return false;
        }
        u_ -= u_ > 1.0f ? 1.0f : 0.0f;
        const Ring last = std::exchange(ring_, ringAt(point));
        // Side 2 comes first and last to close the tube, since three faces in a strip need four
        // edges.
        for (const int side : {2, 0, 1, 2}) {
            add(last, side, u_);
            add(ring_, side, u_ + length);
        }
        u_ += length;
        return true;
    }

    void draw() const {
        if (count_ > 0 && RwIm3DTransform({lnverts.data(), count_})) {
            RwIm3DRenderPrimitive(RwPrimitive::TriangleStrip);
            RwIm3DEnd();
        }
    }

private:
    using Ring = std::array<xVec3, 3>;

    Ring ringAt(const xVec3& point) const {
        return {point + offsets_[0], point + offsets_[1], point + offsets_[2]};
    }

    void add(const Ring& ring, int side, float u) {
        lnverts[count_++] = {
            .position = ring[side], .color = {255, 255, 255, 255}, .u = u, .v = side / 3.0f};
    }

    Ring offsets_;
    Ring ring_;
    float u_;
    std::size_t count_ = 0;
};

/// The straight line from the honda to the hand, in the world.
struct Rope {
    xVec3 start;
    xVec3 dir;
    float length = 0.0f;
    xVec3 across;
    xVec3 through;

    Rope(const xVec3& honda, const xVec3& hand) : start(honda) {
        length = xVec3Hdng(dir, honda, hand);
        // This is the cross product of `dir` and (1, 1, 1), so it is square to the rope.
        across = xVec3Normalized({dir.y - dir.z, dir.z - dir.x, dir.x - dir.y});
        through = across.cross(dir);
    }

    /// Slack winds it round that line, most of all in the middle.
    xVec3 pointAt(float distance, float slack) const {
        // Zero at both ends, so the rope still meets honda and hand, and a quarter of `slack`
        // halfway. A rope without length never gets here, since `addRope` then takes no step.
        const float sag = slack * distance * (length - distance) / SQ(length);
        const float winding = 0.75f * pi * distance;
        return start + dir * distance + (across * isin(winding) + through * icos(winding)) * sag;
    }
};

void addRope(Tube& tube, const Rope& rope, float slack) {
    // Counted, since rounding could add a step that leaves no room for the largest loop.
    constexpr int mostSteps = 43;
    // Up to 8.6 units the steps are 0.2 long, the last one often shorter. A rope of 10 takes 43
    // steps of about 0.23. With 44, `extendTo` would refuse the last segment of a 16-point loop.
    const float step = std::max(rope.length / mostSteps, 0.2f);
    tube.moveTo(rope.start);
    for (int index = 0; index < mostSteps && index * step < rope.length; ++index) {
        const float walked = index * step;
        const float next = std::min(walked + step, rope.length);
        if (!tube.extendTo(rope.pointAt(next, slack), next - walked)) {
            return;
        }
    }
}

void addPlainLoop(Tube& tube, const zLasso& lasso, const xVec3& ropeDir) {
    constexpr int segments = 15;
    const xVec3 center = lasso.anchor + lasso.crCenter;
    // The circle passes through the honda, so the spoke sets its size, while `crRadius` only
    // spaces the texture here.
    xVec3 spoke = lasso.honda - lasso.crCenter;
    xMat3x3 step;
    xMat3x3Rot(step, lasso.crNormal, twoPi / segments);

    tube.turn(vec2vecMat(ropeDir, xVec3Normalized(spoke.cross(lasso.crNormal))));
    tube.moveTo(center + spoke);
    for (int segment = 0; segment < segments; ++segment) {
        spoke = xMat3x3RMulVec(step, spoke);
        tube.turn(step);
        if (!tube.extendTo(center + spoke, twoPi * lasso.crRadius / segments)) {
            return;
        }
    }
}

void addGuidedLoop(Tube& tube, const LassoRing& ring, const xVec3& ropeDir) {
    // The direction at a point runs from its neighbour before to its neighbour after: at point 0
    // of a ring of 4, from point 3 to point 1.
    const auto tangent = [&](int at) { return xVec3Normalized(ring[at + 1] - ring[at - 1]); };
    tube.turn(vec2vecMat(ropeDir, tangent(0)));
    tube.moveTo(ring[0]);
    // Runs up to `count` itself, which wraps to point 0 and closes the loop.
    for (int at = 1; at <= ring.count; ++at) {
        tube.turn(vec2vecMat(tangent(at - 1), tangent(at)));
        if (!tube.extendTo(ring[at], xVec3Dist(ring[at], ring[at + 1]))) {
            return;
        }
    }
}

xVec3 nearestOnRing(const LassoRing& ring, const xVec3& point) {
    // The ring must not be empty, since indexing takes the remainder by `count`.
    xVec3 nearest = ring[0];
    for (int at = 0; at < ring.count; ++at) {
        const xVec3 edge = ring[at + 1] - ring[at];
        const float along = divideOr(edge.dot(point - ring[at]), edge.length2(), 0.0f);
        // Held to the edge's ends. For an edge from (0, 0, 0) to (4, 0, 0) and a point at (5, 3,
        // 0), `along` is 20 / 16 = 1.25, so the end (4, 0, 0) is the candidate.
        const xVec3 candidate = ring[at] + edge * range_limit(along, 0.0f, 1.0f);
        if (xVec3Dist2(candidate, point) < xVec3Dist2(nearest, point)) {
            nearest = candidate;
        }
    }
    return nearest;
}

float perimeterOf(const LassoRing& ring) {
    float perimeter = 0.0f;
    for (int at = 0; at < ring.count; ++at) {
        perimeter += xVec3Dist(ring[at], ring[at + 1]);
    }
    return perimeter;
}

bool wantsGuide(const zLasso& lasso) {
    using enum LassoFlag;
    return lasso.flags.has(lasso.flags.has(PhaseOver) ? ThenGuideShape : GuideShape);
}

}  // namespace

void zLasso_Render(zLasso* lasso) {
    const LassoRing ring = wantsGuide(*lasso) ? zLassoGuideRing() : LassoRing();
    const bool guided = ring.count > 0;
    const xVec3 hand = lasso->anchor + pastHand(*lasso, 0);
    if (guided) {
        // Has to come before the rope is built, which starts at the honda. The lasso keeps the new
        // place after the draw.
        lasso->honda = nearestOnRing(ring, hand) - lasso->anchor;
    }
    const Rope rope(lasso->anchor + lasso->honda, hand);
    // Moves on with each call, so drawing twice with nothing moved makes both distances equal.
    lasso->lastDist = std::exchange(lasso->currDist, rope.length);

    Tube tube(rope.across, rope.through, guided ? perimeterOf(ring) : twoPi * lasso->crRadius);
    addRope(tube, rope, lasso->crSlack);
    if (guided) {
        addGuidedLoop(tube, ring, rope.dir);
    } else {
        addPlainLoop(tube, *lasso, rope.dir);
    }
    RwRenderStateSet(rwState::textureRaster, sLassoRaster);
    tube.draw();
}
