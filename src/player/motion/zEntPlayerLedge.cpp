/// Finding a ledge while falling, and climbing onto it. The grab itself is an animation state.

#include <algorithm>
#include <optional>

#include "foundation/text/xStrHash.h"
#include "player/motion/motionHelpers.h"
#include "player/motion/rootKeys.h"
#include "player/zEntPlayerCollide.h"
#include "player/zEntPlayerMotion.h"
#include "player/zPlayerRig.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"

namespace {

// Lets a falling player find a ledge and then carries the player up onto it over a set duration.
// PlayerLedgeInit comes first and settles the duration, the reach and, where the grab animation
// has usable root keys, the path. PlayerLedgeUpdate then probes for a ledge while the player
// falls, or moves the player along the climb. The timer in zLedgeGrabParams tells these phases
// apart: 0 is idle, -1 is a ledge just found, and above 0 is a climb under way.
constexpr const char* grabState = animState::ledgeGrab01;
constexpr float ledgeFound = -1.0f;  ///< As the timer: the grab animation may start.

// The climb of a character without a grab animation.
constexpr float arcDuration = 0.5f;
constexpr float arcReach = 0.1f;

/// The flags by which a file would move the model itself.
constexpr auto rootMotionFileFlags = Flags<AnimFileFlag>::fromRaw(0x777);

// The pose is read at time 0 from the first state in the table, and its root translation serves as
// the zero point for the climb's keys.
xVec3 restingRootOf(const xAnimTable& table) {
    const xAnimFile* file = table.stateList->file;
    xVec3 translations[maxPoseBones];
    xQuat rotations[maxPoseBones];
    if (file && file->raw && file->raw[0].keys) {
        iAnimEval(file->raw[0].keys, 0.0f, {}, translations, rotations);
    }
    return translations[playerRig::rootMotionBone];
}

/// The animation is left climbing on the spot, and the climb moves the player along its path.
void takeRootMotion(zLedgeGrabParams& ledge, iAnimSKBHeader* keys, const xAnimTable& table) {
    const u32 count =
        _iAnimSKBExtractTranslate(keys, playerRig::rootMotionBone, ledge.keys, ledge.maxKeys);
    // The rest must be known before the adjustment, which works on the keys in place. The copy in
    // ledge.keys was taken before that, so it still holds the full motion.
    const xVec3 rest = restingRootOf(table);
    _iAnimSKBAdjustTranslate(keys, playerRig::rootMotionBone, rest, rest);
    for (xVec3& key : std::span(ledge.keys, count)) {
        key -= rest;
    }
    // A path needs two keys, because placeOnPath blends a key with its successor. With fewer, a
    // keyCount of 0 sends climb to the arc instead.
    const bool isPath = count >= 2;
    ledge.keyCount = isPath ? static_cast<s32>(count) : 0;
    ledge.reach = isPath ? ledge.keys[count - 1].z : arcReach;
}

float yawOfClimb(const zLedgeGrabParams& ledge) {
    // Yaw is measured from +z toward +x, so a climb along +x gives a quarter turn and one along +z
    // gives 0.
    return xatan2(ledge.end.x - ledge.start.x, ledge.end.z - ledge.start.z);
}

void followLedgeEntity(zLedgeGrabParams& ledge) {
    const xMat4x3& now = xEntGetFrame(ledge.ledgeEntity);
    // The points go into the entity's old space and come out through its new matrix, so they keep
    // their place on a moving or turning ledge. The stored matrix may be replaced only after all
    // three are done.
    for (xVec3* point : {&ledge.start, &ledge.ledgePoint, &ledge.end}) {
        *point = xMat4x3Toworld(now, xMat4x3Tolocal(ledge.ledgeEntityMat, *point));
    }
    ledge.ledgeEntityMat = now;
    ledge.endYaw = yawOfClimb(ledge);
    // The start yaw is kept as an offset from the new end yaw, so that climb blends over that
    // difference and not over whole turns.
    ledge.startYaw = ledge.endYaw + xDangleClamp(ledge.startYaw - ledge.endYaw);
}

/// The animation's path, turned to the ledge and placed so that it ends on it. At first it is held
/// back to where the player was.
xVec3 placeOnPath(const zLedgeGrabParams& ledge, float progress) {
    const xAnimSingle& layer = playerLayer();
    const bool grabbing = layer.state && layer.state->id == xStrHash(grabState);
    // Falls from 1 to 0 while the grab animation plays up to animGrab, and is 0 in any other
    // state.
    const float fade =
        grabbing && layer.zoru < ledge.animGrab ? 1.0f - layer.zoru / ledge.animGrab : 0.0f;
    const xVec3 approach = (ledge.ledgePoint - ledge.start).horizontal();
    // With the ledge 0.5 ahead, a first key at z -0.3 and a last at 0.4, the end lies 0.4 past the
    // ledge. The first key alone would put the player 0.7 before the end. Holding back by 0.5 -
    // 0.3 = 0.2 makes that 0.9, which is 0.5 before the ledge, where the player started.
    const float heldBack = fade * (approach.length() + ledge.keys[0].z);

    const s32 last = ledge.keyCount - 1;
    const float place = progress * static_cast<float>(last);
    // Capped so that index + 1 stays a valid key. With five keys, progress 0.6 gives place 2.4 and
    // blends keys 2 and 3, while progress 1 gives index 3 with a full weight on key 4.
    const s32 index = std::min(saturate<s32>(place), last - 1);
    const xVec3 key =
        xVec3Lerp(ledge.keys[index], ledge.keys[index + 1], place - static_cast<float>(index)) -
        ledge.keys[last];

    const xVec3 forward = approach.normal();
    return ledge.end + g_Y3.cross(forward) * key.x + g_Y3 * key.y + forward * (key.z - heldBack);
}

xVec3 placeOnArc(const zLedgeGrabParams& ledge, float progress) {
    // The sine adds nothing at either end and lifts the straight line by 1 unit halfway.
    return xVec3Lerp(ledge.start, ledge.end, progress) + g_Y3 * isin(pi * progress);
}

void climb(zLedgeGrabParams& ledge, xEntFrame& frame, float dt) {
    const float time = ledge.timer + dt;
    // A timer of 0 ends the climb, but this frame still uses the full time. With a duration of
    // 0.5, a timer of 0.49 and a dt of 0.02, progress is capped at 1 and the player lands exactly
    // on the end.
    ledge.timer = ledge.duration - ledge.timer < dt ? 0.0f : time;
    const float progress = divideOr(std::min(time, ledge.duration), ledge.duration, 1.0f);
    if (ledge.ledgeEntity) {
        followLedgeEntity(ledge);
    }

    frame.mat.pos =
        ledge.keyCount != 0 ? placeOnPath(ledge, progress) : placeOnArc(ledge, progress);
    frame.vel = g_O3;
    endTrackFlight();

    frame.rot.angle = LERP(std::min(1.0f, time / ledge.turnZoru), ledge.startYaw, ledge.endYaw);
    xMat3x3Rot(frame.mat, frame.rot.axis, frame.rot.angle);
}

bool isGrabbable(const xNearFloorPoly& floor) {
    // Scenery has no entity, so its surface is looked up by triangle.
    const xSurface* surface =
        floor.ent ? floor.ent->model->surf : zSurfaceGetSurface(floor.triangleIndex);
    return floor.dist >= 0.4f && !surfaceHas(surface, SurfacePhysicsFlag::NoLedgeGrab);
}

bool isInReach(const xVec3& point, const xMat4x3& body) {
    constexpr float cos45 = 0.7071f;
    const xVec3 offset = (point - body.pos).horizontal();
    const float distance = offset.length();
    // The first test also guards the division. A point 0.5 ahead and 0.3 aside is 0.58 away with a
    // cosine of 0.86, so it passes; one as far aside as ahead does not.
    return distance > 1e-7f && distance < 0.8f && offset.dot(body.at) / distance > cos45;
}

/// The nearest floor at the height of the hands. When that lies aside or behind, a second look is
/// taken farther ahead.
std::optional<xNearFloorPoly> findLedge(const xMat4x3& body, xScene* scene) {
    constexpr xVec3 narrowing = {0.2f, 0.0f, 0.2f};
    const xVec3 ahead = body.at.horizontal() * 0.2f;
    const xBox around = {body.pos + g_Onez, body.pos + xVec3{-1.0f, 0.5f, -1.0f}};
    // This box is 0.2 narrower on each side and moved 0.2 ahead. Facing along +z, its near edge
    // moves from -1 to -0.6 while its far edge stays.
    const xBox inFront = {around.upper - narrowing + ahead, around.lower + narrowing + ahead};

    for (const xBox& box : {around, inFront}) {
        // The facing limit of -1 lets floors in all directions through, as isInReach judges
        // direction afterwards. The normal limit admits slopes up to about 30 degrees.
        xNearFloorPoly floor = {
            .box = box, .facing = body.at, .minFacingCos = -1.0f, .minNormalY = 0.866f};
        if (!xSceneNearestFloorPoly(scene, floor, CollisionClass::Player, sceneryClasses) ||
            !isGrabbable(floor)) {
            // The second box lies inside the first, so an empty first look settles the matter. A
            // nearest floor that may not be grabbed ends the search too.
            break;
        }
        if (isInReach(floor.closest, body)) {
            return floor;
        }
    }
    return std::nullopt;
}

bool hasRoomToHang(const xVec3& position, float ledgeHeight, xScene* scene) {
    const xVec3 head = position + g_Y3;
    xCollis hit;
    // The ray ends 1.25 below the ledge, wherever the player is. At height 2 with a ledge at 2.75,
    // it starts at 3 and runs 1.5 down to 1.5.
    return !xRayHitsSceneFlags(scene, rayDown(head, 0.0f, head.y - ledgeHeight + 1.25f), hit,
                               CollisionClass::Player, sceneryClasses);
}

bool hasRoomToRise(xEnt* ent, xScene* scene, float dt) {
    // The trial detection overwrites the entity's contacts, so they are copied first and put back
    // together with the center. Otherwise the rest of the frame would work with contacts from a
    // place the player is not at.
    const xEntCollis contacts = *ent->collis;
    const xVec3 center = ent->bound.center();
    ent->bound.center().y += 0.51f;
    PlayerCollsDetect(ent, scene, dt);
    const bool clear = ent->collis->gathered().empty();
    ent->bound.center() = center;
    *ent->collis = contacts;
    return clear;
}

void probeForLedge(zLedgeGrabParams& ledge, xEnt* ent, xScene* scene, float dt) {
    const xMat4x3& body = ent->frame->mat;
    const auto floor = findLedge(body, scene);
    if (!floor || !hasRoomToHang(body.pos, floor->closest.y, scene) ||
        !hasRoomToRise(ent, scene, dt)) {
        return;
    }
    ledge.timer = ledgeFound;
    ledge.start = body.pos;
    ledge.ledgePoint = floor->closest;
    // The direction is defined here because isInReach has turned away points straight above or
    // below. The end lies ledge.reach beyond the edge, which is what lets placeOnPath meet the
    // ledge.
    ledge.end = floor->closest + (floor->closest - body.pos).horizontal().normal() * ledge.reach;
    ledge.endYaw = yawOfClimb(ledge);
    ledge.ledgeEntity = floor->ent;
    if (floor->ent) {
        ledge.ledgeEntityMat = xEntGetFrame(floor->ent);
    }
}

}  // namespace

void PlayerLedgeInit(zLedgeGrabParams* ledge, xModelInstance* model) {
    const xAnimTable& table = *model->anim->table;
    const xAnimState* state = xAnimTableGetState(&table, grabState);
    if (iAnimSKBHeader* keys = ownRootKeys(state)) {
        // The keys are changed in place, so they are taken only when the claim succeeds. Otherwise
        // keyCount and reach keep the values they already hold.
        if (claimRootMotion(keys)) {
            takeRootMotion(*ledge, keys, table);
        }
        xAnimFile* file = state->file;
        file->flags.clear(rootMotionFileFlags);
        xAnimFileSetZoru(file, file->duration, file->zoruOffset);
        // The climb lasts as long as the animation does at its speed: a file of 1.2 seconds at
        // speed 1.5 gives 0.8.
        ledge->duration = ledge->keyCount != 0 ? divideOr(file->duration, state->speed, arcDuration)
                                               : arcDuration;
    } else {
        ledge->duration = arcDuration;
        ledge->keyCount = 0;
        ledge->reach = arcReach;
    }
    ledge->ledgeEntity = nullptr;
    ledge->turnZoru = 0.2f;
    ledge->timer = 0.0f;
    ledge->start = g_O3;
    ledge->end = g_O3;
}

void PlayerLedgeUpdate(xEnt* ent, xScene* scene, float dt) {
    zLedgeGrabParams& ledge = globals.player.settings->ledge;
    if (ledge.timer > 0.0f) {
        climb(ledge, *ent->frame, dt);
        return;
    }
    // A find lasts until the next update. Unless the timer has been made positive by then, it is
    // dropped and the probe must succeed again.
    ledge.timer = 0.0f;
    // tslide_ground stays set through a jump off a slide track, so such a flight does not look for
    // ledges.
    if (ent->frame->vel.y < 0.0f && !sPlayer.track.tslide_ground) {
        probeForLedge(ledge, ent, scene, dt);
    }
}
