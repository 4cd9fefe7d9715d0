// What Grumbo throws his load at.

#include <optional>

#include "collision/movers/zPlatform.h"
#include "collision/response/xEntCollis.h"
#include "foundation/math/xMatrix.h"
#include "npc/common/zNPCCommon.h"
#include "player/anim/zPlayerAnimGrumbo.h"
#include "player/thrown/zThrown.h"
#include "player/zPlayerState.h"
#include "world/objects/zEntButton.h"
#include "world/objects/zEntDestructObj.h"
#include "world/scene/zScene.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

// In a seesaw's own frame: where he stands.
constexpr xVec3 seesawSeat = {0.0f, 0.0f, 2.0f};
// Compared as a square, 0.5625, with the horizontal distance in the plank's frame. Standing at x
// 0.5, z 2.5 gives 0.25 + 0.25 = 0.5, which still counts as on the seat.
constexpr float seesawSeatRadius = 0.75f;

constexpr float throwTurnSeconds = 0.2f;

/// How much worse a higher target's cosine may be, and how much better a lower one's must be.
constexpr float heightPreference = 0.05f;

struct Candidate {
    xEnt* ent = nullptr;
    float height = 0.0f;
    float cosine = 0.0f;  ///< Of its bearing from straight ahead.

    // The first candidate wins outright because best has no entity yet. Against a best of cosine
    // 0.90, a higher target at 0.86 wins (0.91), while a lower one at 0.93 loses (0.88). Equal
    // height is treated as lower, so between near equals the one met first is kept.
    bool beats(const Candidate& best) const {
        const float bonus = height > best.height ? heightPreference : -heightPreference;
        return !best.ent || cosine + bonus >= best.cosine;
    }
};

// Yaw is zero along +z, and height plays no part. The rate is the remaining turn over a fixed
// time, so a wider turn is faster, not longer: 1 radian gives 5 radians per second.
void aimAt(const xEnt& thrower, const xVec3& point) {
    const xVec3 toPoint = point - thrower.frame->mat.pos;
    player.grabYaw = xatan2(toPoint.x, toPoint.z);
    player.throwTurnRate =
        xDangleClamp(player.grabYaw - thrower.frame->rot.angle) / throwTurnSeconds;
}

/// The seesaw on whose seat he stands, facing the other end.
zPlatform* seesawUnderfoot(const xEnt& thrower) {
    const xCollis& floor = thrower.collis->floor();
    zPlatform* const seesaw = floor.hit() ? objectCast<zPlatform>(floor.object) : nullptr;
    if (!seesaw || !seesaw->platformFlags.has(PlatformFlag::Seesaw)) {
        return nullptr;
    }
    const xMat4x3& body = *thrower.model->mat;
    const xMat4x3& plank = *seesaw->model->mat;
    // The subtraction is done in the plank's own frame, so the seat follows the seesaw as it tilts
    // and turns.
    const xVec3 fromSeat = xMat4x3Tolocal(plank, body.pos) - seesawSeat;
    const xVec3 toFarEnd = xMat4x3Toworld(plank, seesawFarEnd) - body.pos;
    const bool seated = fromSeat.horizontal().length2() < SQ(seesawSeatRadius);
    // A positive dot product means that he faces within 90 degrees of the far end, measured level.
    return seated && toFarEnd.horizontal().dot(body.at) > 0.0f ? seesaw : nullptr;
}

/// The buttons that his load can press.
Flags<ButtonHit> hitKindsOfLoad(bool carriesFruit) {
    if (carriesFruit) {
        return {ButtonHit::ThrownFruit, ButtonHit::ThrowableLying};
    }
    const auto* const npc = objectCast<zNPCCommon>(player.carried);
    if (npc && npc->SelfType() == NpcType::TikiStone) {
        return {ButtonHit::Thrown, ButtonHit::TikiStanding};
    }
    return ButtonHit::Thrown;
}

bool isOffLimits(NpcType type) {
    return type == NpcType::JellyPink || type == NpcType::JellyBlue ||
           type == NpcType::KingSaltcrown || type == NpcType::MimeFish;
}

bool isWorthThrowingAt(xEnt& ent, bool carriesFruit) {
    // The type has to be settled first, because the static casts below do no check of their own at
    // run time.
    switch (ent.baseType) {
        case BaseType::SimpleObject:  // To stack one fruit on another.
            return carriesFruit && ent.moreFlags.has(MoreFlag::Grabbable) &&
                   zThrown_IsFruit(&ent, nullptr);
        case BaseType::Destructible:
            return static_cast<zEntDestructObj&>(ent).liftable;
        case BaseType::Npc:
            return !isOffLimits(static_cast<zNPCCommon&>(ent).SelfType());
        case BaseType::Button:
            return zEntButtonAccepts(static_cast<_zEntButton*>(&ent), hitKindsOfLoad(carriesFruit));
        default:
            return false;
    }
}

std::optional<Candidate> withinThrow(const xEnt& thrower, xEnt& ent) {
    const zCarrySettings& limits = globals.carry;
    // A simple object gets this far only as fruit to be stacked on, so it has its own height
    // limit.
    const bool stacking = ent.baseType == BaseType::SimpleObject;
    const float maxHeight = stacking ? limits.throwMaxStack : limits.throwMaxHeight;

    const xMat4x3& body = *thrower.model->mat;
    const xVec3 offset = ent.model->mat->pos - body.pos;
    const float distance2 = offset.horizontal().length2();
    // Squares are compared, so no root is needed for targets out of range. A target exactly on a
    // limit is rejected, which also rules out a distance of zero before the division below.
    if (distance2 >= SQ(limits.throwMaxDist) || distance2 <= SQ(limits.throwMinDist) ||
        offset.y <= limits.throwMinHeight || offset.y >= maxHeight) {
        return std::nullopt;
    }
    const float cosine = offset.horizontal().dot(body.at) / xsqrt(distance2);
    // The limit is a lower bound on the cosine: the larger it is, the narrower the cone in front
    // of him.
    if (cosine < limits.throwMaxCosAngle) {
        return std::nullopt;
    }
    return Candidate{&ent, offset.y, cosine};
}

}  // namespace

// A seesaw under him wins over every other target, and the scene is not searched. When nothing
// qualifies the result is null, and grabYaw and throwTurnRate keep their previous values.
xEnt* GetGrumboTarget(xEnt* ent) {
    if (zPlatform* const seesaw = seesawUnderfoot(*ent)) {
        aimAt(*ent, xMat4x3Toworld(*seesaw->model->mat, seesawFarEnd));
        return seesaw;
    }

    const bool carriesFruit = zThrown_IsFruit(player.carried, nullptr);
    Candidate best;
    for (xBase* const object : globals.sceneCur->objects()) {
        xEnt* const other = entityCast(object);
        // His own load is in the scene too and must not become its own target. The model is tested
        // here because withinThrow reads its matrix without a check.
        if (!other || other == player.carried || !other->flags.has(EntFlag::Visible) ||
            !other->model || !isWorthThrowingAt(*other, carriesFruit)) {
            continue;
        }
        const std::optional<Candidate> candidate = withinThrow(*ent, *other);
        if (candidate && candidate->beats(best)) {
            best = *candidate;
        }
    }
    if (best.ent) {
        aimAt(*ent, best.ent->model->mat->pos);
    }
    return best.ent;
}
