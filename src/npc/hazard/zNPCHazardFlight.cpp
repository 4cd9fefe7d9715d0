// What the thrown kinds share: the launch along a parabola, the flight on it, the frames of what
// lands, the bursts of spray, and the hazards that hazards launch.

#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "npc/hazard/zNPCHazardKinds.h"
#include "npc/support/zNPCGeometry.h"
#include "render/model/xModel.h"

namespace {

/// A surface steeper than this (the up of its normal below 0.86) takes a splat of half the size.
constexpr float flatEnough = 0.86f;

}  // namespace

// Divides the way to the target by the flight time, then adds the climb that gravity will take
// back. For a target 8 units ahead at the same height, 2 s and gravity 10, that is 4 ahead and 10
// up. `lifeLeft` must be above zero.
void hazardLaunchArc(NPCHazard& hazard) {
    const float flightTime = hazard.lifeLeft;
    const HazKind* const row = hazardKindOf(hazard.kind);
    // The same row and the same fallback as in `PreCollide`; with different gravities the path
    // would miss the target.
    const float gravity = row ? row->gravity : HazKind{}.gravity;
    xVec3& velocity = hazard.arc.velocity;
    velocity = (hazard.arc.target - hazard.pos) / flightTime;
    velocity.y += gravity * flightTime / 2.0f;
    // Comes last, because it copies the velocity into the path and replaces `lifeLeft`, which the
    // aim above still needed as the flight time.
    hazard.PreCollide();
}

// Overwrites `arc.velocity` with the present velocity; the launch velocity lives on in `arc.path`,
// from which each step is worked out afresh, so errors do not add up.
void hazardPlaceOnPath(NPCHazard& hazard) {
    const float elapsed = hazard.lifeElapsed();
    xParabolaEvalPos(hazard.arc.path, hazard.pos, elapsed);
    xParabolaEvalVel(hazard.arc.path, hazard.arc.velocity, elapsed);
}

// The end is tested before anything moves, so the callback finds the hazard where the last step
// left it. The launch must precede the placing, which reads the path that the launch builds.
bool hazardFly(NPCHazard& hazard, void (*landed)(NPCHazard&), void (*endedInAir)(NPCHazard&)) {
    if (hazard.lifeLeft < 0.0f) {
        (hazard.flags.has(HAZ_FLAG_GROUNDHIT) ? landed : endedInAir)(hazard);
        return false;
    }
    if (hazardIsFirstStep(hazard)) {
        hazardLaunchArc(hazard);
    }
    hazardPlaceOnPath(hazard);
    hazard.OrientToDir(hazard.arc.velocity, false);
    return true;
}

// The length test keeps a path that ends at rest from being normalised.
xVec3 hazardBackFromEnd(const NPCHazard& hazard) {
    const xVec3 back = -hazardPathEndVel(hazard);
    return back.length() > hazSmallLength ? back.normal() : hazard.Up();
}

// Reads `endTime`, which `PreCollide` sets and `CollideResponse` may shorten, so it gives the
// expected end even while the hazard is still on its way.
xVec3 hazardPathEndPos(const NPCHazard& hazard) {
    xVec3 end;
    xParabolaEvalPos(hazard.arc.path, end, hazard.arc.path.endTime);
    return end;
}

xVec3 hazardPathEndVel(const NPCHazard& hazard) {
    xVec3 end;
    xParabolaEvalVel(hazard.arc.path, end, hazard.arc.path.endTime);
    return end;
}

// `normal` should be of unit length, since it becomes the model's up axis unchanged.
void hazardStandOn(NPCHazard& hazard, const xVec3& normal) {
    if (normal == g_O3) {
        return;
    }
    xMat3x3 frame;
    frame.up = normal;
    frame.at = NPCC_MakePerp(normal);
    frame.right = frame.up.cross(frame.at);
    hazard.TypData_RotMatSet(frame);
}

// Halves the stored scales themselves, so a second call on a steep surface halves them again: 1.0,
// 0.5, 0.25.
void hazardSplat(NPCHazard& hazard, const xVec3& normal) {
    if (normal == g_O3) {
        return;
    }
    hazardStandOn(hazard, normal);
    if (hazard.model) {
        xMat4x3& frame = xModelGetFrame(hazard.model);
        xMat3x3 turn;
        // Turning about the normal varies the look of the splat but leaves its up axis on the
        // surface's normal.
        xMat3x3Rot(turn, normal, twoPi * xurand());
        xMat3x3Mul(frame, frame, turn);
    }
    // The absolute value makes a ceiling count as flat. A normal of (0.6, 0.8, 0) gives 0.8 and is
    // halved.
    if (std::fabs(normal.dot(g_Y3)) < flatEnough) {
        hazard.scaleStart *= 0.5f;
        hazard.scaleEnd *= 0.5f;
        hazard.scaleNow *= 0.5f;
    }
}

HazBurstFrame hazardBurstFrame(const NPCHazard& hazard, const xVec3* dir) {
    if (!dir) {
        return {hazard.Up(), hazard.At(), hazard.Right()};
    }
    HazBurstFrame frame = {.up = *dir};
    NPCC_MakeArbPlane(*dir, frame.at, frame.right);
    return frame;
}

void hazardSplashOut(const NPCHazard& hazard, const xVec3* dir,
                     void (*emit)(const xVec3& pos, const xVec3& vel)) {
    constexpr int drops = 16;
    constexpr float speed = 15.0f;
    const HazBurstFrame frame = hazardBurstFrame(hazard, dir);
    for (int i = 0; i < drops; ++i) {
        // Each factor runs from -0.15 to 0.65 before the random sign, so a drop strays at most
        // 0.65 along either axis, about 43 degrees from `up` when both are at their limit.
        // Normalising then gives all drops the same speed.
        const xVec3 aside = frame.at * (hazSign() * (0.25f + 0.8f * (xurand() - 0.5f))) +
                            frame.right * (hazSign() * (0.25f + 0.8f * (xurand() - 0.5f)));
        emit(hazard.pos, (frame.up + aside).normal() * speed);
    }
}

void hazardSprayAcross(const NPCHazard& hazard, float speed,
                       void (*emit)(const xVec3& pos, const xVec3& vel)) {
    constexpr int sprays = 8;
    constexpr float lift = 0.2f;
    const xVec3 up = hazard.Up();
    for (int i = 0; i < sprays; ++i) {
        // Normalised, so the sprays start on a ring of radius `scaleNow` and not inside it.
        const xVec3 across = (hazard.At() * hazSpread() + hazard.Right() * hazSpread()).normal();
        emit(hazard.pos + across * hazard.scaleNow + up * lift, up * speed);
    }
}

// The two axes are drawn separately, so the points fill a square: with a reach of 2 and a scale of
// 0.5, up to 1 unit along each axis and about 1.41 at a corner.
xVec3 hazardAcrossFace(const NPCHazard& hazard, float reach, float lift) {
    const float across = reach * hazard.scaleNow;
    return hazard.pos + hazard.At() * (across * hazSpread()) +
           hazard.Right() * (across * hazSpread()) + hazard.Up() * lift;
}

// Writes `result` on every way out, so callers may pass it uninitialised. A record that cannot be
// configured is discarded here, and the caller never sees it.
NPCHazard* hazardKickNew(const NPCHazard& launcher, en_npchaz kind, HazKick& result) {
    NPCHazard* const kicked = HAZ_Acquire();
    if (!kicked) {
        result = HazKickNone;
        return nullptr;
    }
    if (!kicked->ConfigHelper(kind)) {
        kicked->Discard();
        result = HazKickFailed;
        return nullptr;
    }
    kicked->SetNPCOwner(launcher.owner);
    result = HazKickStarted;
    return kicked;
}

HazKick hazardKick(const NPCHazard& launcher, en_npchaz kind, const xVec3& at, float life) {
    HazKick result;
    if (NPCHazard* kicked = hazardKickNew(launcher, kind, result)) {
        kicked->Start(&at, life);
    }
    return result;
}

// The cooldown is tested first, so a contact while the player cannot be hurt does not reach
// `ColTestSphere` and uses up no hit notification.
bool hazardHurtTest(NPCHazard& hazard, float radius) {
    if (hazardPlayerMayBeHurt(hazard) && hazard.ColPlyrSphere(radius)) {
        hazard.HurtThePlayer();
        return true;
    }
    return false;
}
