/*
 * Answers the small questions of geometry that NPC behaviour asks: where something is, which way
 * to aim, what a shape or a line of sight touches. The functions keep no state of their own, but
 * several read the player, the camera or the current scene from the globals. Shorter forms pass
 * their work to a general one, as NPCC_aimMiss does to NPCC_aimVary, and a caller that wants no
 * contact details gets a scratch record in their place.
 */
#include "npc/support/zNPCGeometry.h"

#include "collision/shapes/xCollis.h"
#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "platform/kit/texture.h"
#include "render/cinema/zCutsceneMgr.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

constexpr Flags<RayFlag> bothLimits = {RayFlag::HasMin, RayFlag::HasMax};

/// Far below any level.
constexpr float awayDepth = 1000000.0f;

// The weights add up to 1. At t = 0.5 they are -0.0625, 0.5625, 0.5625 and -0.0625; at t = 1 they
// are 0, 0, 1 and 0, which is the third point itself.
constexpr std::array<float, 4> catmullRomWeights(float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return {-0.5f * t3 + t2 - 0.5f * t, 1.5f * t3 - 2.5f * t2 + 1.0f,
            -1.5f * t3 + 2.0f * t2 + 0.5f * t, 0.5f * t3 - 0.5f * t2};
}

float randomSigned() {
    return 2.0f * (xurand() - 0.5f);
}

float verticalShareOfSpread(Flags<AimFlag> flags) {
    if (flags.has({AimFlag::VaryUp, AimFlag::VaryDown})) {
        return randomSigned();
    }
    if (flags == AimFlag::VaryUp) {
        return xurand();
    }
    return flags == AimFlag::VaryDown ? -xurand() : 0.0f;
}

xVec3 aimingError(const xVec3& forward, float spread, Flags<AimFlag> flags) {
    // This is as long as the level part of `forward`, so aiming 60 degrees upwards halves the
    // sideways error, and aiming straight up leaves none.
    const xVec3 side = g_Y3.cross(forward);
    if (flags.has(AimFlag::SureMiss)) {
        return side * spread;
    }
    // Drawn in a statement of its own, because the order of two random draws within one expression
    // is unspecified.
    const float sideways = randomSigned();
    return (side * sideways + g_Y3 * verticalShareOfSpread(flags)) * spread;
}

/// Triggers and the like are entities too, but mark no place for an NPC.
const xEnt* asPlacedEntity(const xBase* object) {
    constexpr BaseType unnamedEntityType{15};
    constexpr BaseType placedTypes[] = {
        BaseType::Player,          BaseType::Pickup,       BaseType::Platform,
        BaseType::SimpleObject,    BaseType::BodyPart,     unnamedEntityType,
        BaseType::Pendulum,        BaseType::Hangable,     BaseType::Button,
        BaseType::ForeignAttacker, BaseType::Destructible, BaseType::Npc,
        BaseType::Boulder,
    };
    const bool placed = object && object->baseFlags.has(BaseFlag::Entity) &&
                        std::ranges::find(placedTypes, object->baseType) != std::end(placedTypes);
    return placed ? static_cast<const xEnt*>(object) : nullptr;
}

// Taking away and putting back both ask this, so the kind of a bound must not change in between,
// or its heights are not restored.
bool canBeMovedAway(const xBound& bound) {
    return bound.kind == XBOUND_SPHERE || bound.kind == XBOUND_BOX;
}

}  // namespace

// The share is taken before the step: with a period of 2, a timer at 1.5 and a step of 1, it
// returns 0.75 and leaves the timer at 0.5. A timer that lands exactly on the period is not
// wrapped, so the next call returns 1. A period of zero or less would break the division, and
// gives 0.
float NPCC_TmrCycle(float& timer, float dt, float period) {
    if (period <= 0.0f) {
        return timer = 0.0f;
    }
    timer = std::max(timer, 0.0f);
    const float phase = timer / period;
    timer += dt;
    if (timer > period) {
        timer = xfmod(timer, period);
    }
    return phase;
}

float NPCC_DstSqPlyrToPos(const xVec3& pos) {
    return NPCC_DstSq(pos, xEntGetPos(&globals.player.ent));
}

float NPCC_ds2_toCam(const xVec3& pos, xVec3* offset) {
    return NPCC_DstSq(pos, globals.camera.matrix.pos, offset);
}

// For example, (0, 1, 0) gives (1, 0, -1) before scaling. A zero vector ends up with the fallback
// too.
xVec3 NPCC_MakePerp(const xVec3& v) {
    const xVec3 perpendicular = {v.y - v.z, v.z - v.x, v.x - v.y};
    // That is the cross product with the diagonal, so the diagonal itself needs another answer.
    return perpendicular.length2() > 0.0f ? perpendicular.normal()
                                          : xVec3{1.0f, -1.0f, 0.0f}.normal();
}

// `normal` is read again after `first` is written, so the two must not be the same vector.
// `second` has unit length only if `normal` has.
void NPCC_MakeArbPlane(const xVec3& normal, xVec3& first, xVec3& second) {
    first = NPCC_MakePerp(normal);
    second = first.cross(normal);
}

// Bank goes in first, then the negated pitch, then the heading. Matrix products do not commute, so
// another order gives another orientation.
void NPCC_rotHPB(xMat3x3& mat, float heading, float pitch, float bank) {
    xMat3x3 turn;
    xMat3x3RotZ(mat, bank);
    xMat3x3RotX(turn, -pitch);
    xMat3x3Mul(mat, mat, turn);
    xMat3x3RotY(turn, heading);
    xMat3x3Mul(mat, mat, turn);
}

// Just the signs of the normal count, not how steep it is. A velocity of (3, -4, 0) on the normal
// (0, 1, 0) with factor 0.5 becomes (1.5, 2, 0).
void NPCC_Bounce(xVec3& vel, const xVec3& normal, float factor) {
    for (int axis = 0; axis < 3; ++axis) {
        vel[axis] *= vel[axis] * normal[axis] < 0.0f ? -factor : factor;
    }
}

// The outer two points only shape the curve. The second point is not among the results, while the
// last result is the third point, so a path goes on without a repeated point when the four inputs
// move up by one.
std::array<xVec3, 4> NPCC_GenSmooth(const std::array<xVec3, 4>& points) {
    constexpr std::array<float, 4> weights[] = {catmullRomWeights(0.25f), catmullRomWeights(0.5f),
                                                catmullRomWeights(0.75f), catmullRomWeights(1.0f)};
    std::array<xVec3, 4> steps;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        for (std::size_t point = 0; point < points.size(); ++point) {
            steps[step] += points[point] * weights[step][point];
        }
    }
    return steps;
}

float NPCC_aimVary(xVec3& dir, const xVec3& from, const xVec3& to, float spread,
                   Flags<AimFlag> flags, xVec3* aimPoint) {
    const xVec3 offset = flags.has(AimFlag::IgnoreHeight) ? (to - from).horizontal() : to - from;
    float distance = offset.length();
    xVec3 aim = to;
    // Too close to divide by, so no error is added and the aim point is `to` itself. The scaling
    // turns an offset of 0.0005 into 50 before it is normalised; points that coincide give the X
    // axis.
    if (distance < 0.001f) {
        dir = distance > 0.0f ? (offset * 100000.0f).normal() : g_X3;
    } else {
        aim += aimingError(offset / distance, spread, flags);
        // The direction runs to the aim point at its real height. In this branch IgnoreHeight
        // flattens just the measured distance and the direction from which the error is built.
        const float distanceToAim = xVec3Hdng(dir, from, aim);
        distance = flags.has(AimFlag::DistanceToAimPoint) ? distanceToAim : distance;
    }
    if (aimPoint) {
        *aimPoint = aim;
    }
    return distance;
}

float NPCC_aimMiss(xVec3& dir, const xVec3& from, const xVec3& to, float spread, xVec3* aimPoint) {
    return NPCC_aimVary(dir, from, to, spread, AimFlag::SureMiss, aimPoint);
}

// The object and its id are filled in before the test, so in `contact` they are no sign of a hit.
// Go by the return value.
bool NPCC_chk_hitEnt(xEnt* ent, xBound& bound, xCollis* contact) {
    xCollis scratch;
    xCollis& result = contact ? *contact : scratch;
    result.flags = contact ? xCollisAllVectors : Flags<xCollisFlag>();
    result.object = ent;
    result.hit_id = ent->id;
    xQuickCullForEverything(bound.cull);
    return xBoundHitsBound(bound, ent->bound, result);
}

bool NPCC_chk_hitPlyr(xBound& bound, xCollis* contact) {
    return NPCC_chk_hitEnt(&globals.player.ent, bound, contact);
}

bool NPCC_LineHitsBound(const xVec3& from, const xVec3& to, const xBound& bound, xCollis* contact) {
    // The lower limit keeps the division valid when both points coincide. The ray itself starts
    // 0.1 along the line, so what lies nearer to `from` than that is passed over.
    const float length = std::max(xVec3Dist(from, to), 0.001f);
    const xRay3 ray = {from, (to - from) / length, 0.1f, length, bothLimits};
    xCollis scratch;
    return xRayHitsBound(ray, bound, contact ? *contact : scratch);
}

// `to` gives only the direction: if it is 5 away and `maxDist` is 10, a wall at 7 still blocks the
// view. The flags of a given `contact` are left as the caller set them, unlike in NPCC_chk_hitEnt.
bool NPCC_HaveLOSToPos(xScene* scene, const xVec3& from, const xVec3& to, float maxDist,
                       const xBase* target, xCollis* contact) {
    xCollis scratch = {.flags = xCollisAllVectors};
    xCollis& hit = contact ? *contact : scratch;
    xRay3 ray = {from, xVec3Normalized(to - from), 0.0f, maxDist, bothLimits};
    if (!xRayHitsScene(scene, ray, hit) || hit.dist > maxDist) {
        return true;
    }
    // Something was hit, which is fine only if it is the target. They are matched by id, and
    // without a target any hit blocks.
    return target && hit.object && hit.object->id == target->id;
}

bool NPCC_HaveLOSToPos(const xVec3& from, const xVec3& to, float maxDist, const xBase* target,
                       xCollis* contact) {
    return NPCC_HaveLOSToPos(globals.sceneCur, from, to, maxDist, target, contact);
}

bool NPCC_pos_ofBase(const xBase* object, xVec3& pos) {
    // Cameras are not among the placed types, so they are handled first. The answer is the global
    // camera's position, whichever camera object was passed.
    if (object && object->baseType == BaseType::Camera) {
        pos = globals.camera.matrix.pos;
        return true;
    }
    const xEnt* ent = asPlacedEntity(object);
    if (!ent || !ent->model) {
        return false;
    }
    pos = xEntGetPos(ent);
    return true;
}

bool NPCC_bnd_ofBase(const xBase* object, xBound& bound) {
    if (const xEnt* ent = asPlacedEntity(object)) {
        bound = ent->bound;
        return true;
    }
    return object && object->baseType == BaseType::Hazard;
}

NPCBoundHeights NPCC_xBoundAway(xBound& bound) {
    const NPCBoundHeights saved = {bound.center().y, bound.box.upper.y, bound.box.lower.y};
    if (canBeMovedAway(bound)) {
        // A box is tested by its corners, not by its centre.
        bound.center().y -= awayDepth;
        bound.box.upper.y -= awayDepth;
        bound.box.lower.y -= awayDepth;
    }
    return saved;
}

void NPCC_xBoundBack(xBound& bound, const NPCBoundHeights& saved) {
    if (canBeMovedAway(bound)) {
        bound.center().y = saved.center;
        bound.box.upper.y = saved.upper;
        bound.box.lower.y = saved.lower;
    }
}

RwTexture* NPCC_FindRWTexture(u32 id) {
    return xSTFindAsset(id).object<RwTexture>(AssetType::Texture);
}

RwTexture* NPCC_FindRWTexture(std::string_view name) {
    return NPCC_FindRWTexture(xStrHash(name));
}

RwRaster* NPCC_FindRWRaster(const RwTexture* texture) {
    return texture ? texture->raster : nullptr;
}

RwRaster* NPCC_FindRWRaster(std::string_view name) {
    return NPCC_FindRWRaster(NPCC_FindRWTexture(name));
}

bool NPCC_ForceTalkOk() {
    return !globals.g.DisableForceConversation;
}

bool npcCutsceneIsPlaying() {
    return globals.cutsceneMgr && globals.cutsceneMgr->cutscene;
}
