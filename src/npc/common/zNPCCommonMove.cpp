/// An NPC's frame: its speed and heading, its contacts, its rides and its path.

#include "collision/grid/zGrid.h"
#include "collision/motion/xEntDrive.h"
#include "collision/motion/zMovePoint.h"
#include "collision/response/xEntCollis.h"
#include "foundation/math/xSpline.h"
#include "npc/common/zNPCCommon.h"
#include "npc/support/zNPCGeometry.h"
#include "world/objects/zEntButton.h"

namespace {

constexpr float mountTime = 1.0f;
// Shorter than the mount. Stepping from one mountable object to another starts both: the old one
// is let go over 0.3 while the new one takes hold over 1.0.
constexpr float dismountTime = 0.3f;

void rideWhatIsUnderfoot(xEntDrive& drive, const xCollis& floor) {
    xEnt* ground = floor.hit() ? floor.object : nullptr;
    xEnt* mount = ground && zNPCCommon::IsMountableType(ground->baseType) ? ground : nullptr;
    // Standing on the same mount as last time, or on none both times, ends here, so a ride in
    // progress is not started again each frame.
    if (mount == drive.driver) {
        return;
    }
    if (drive.driver) {
        xEntDriveDismount(&drive, dismountTime);
    }
    if (mount) {
        xEntDriveMount(&drive, mount, mountTime, nullptr);
    }
}

// Only the sides facing up count: a button that the NPC merely leans against lacks the floor flag
// and is not held.
void holdButtonsUnderfoot(xEntCollis& contacts) {
    for (const xCollis& contact : contacts.dynamicContacts()) {
        auto* button = objectCast<_zEntButton>(contact.object);
        if (button && contact.flags.has(XCOLLIS_FLOOR)) {
            zEntButton_Hold(button, ButtonHit::NpcStanding);
        }
    }
}

/// A floor that cannot move is nothing to be careful about.
bool touchesAnything(xEntCollis& contacts) {
    const auto anyButFloors = [](std::span<const xCollis> group) {
        return std::ranges::any_of(
            group, [](const xCollis& contact) { return !contact.flags.has(XCOLLIS_FLOOR); });
    };
    // A dynamic contact counts even when it is a floor. In the other three groups a contact counts
    // only without the floor flag.
    return !contacts.dynamicContacts().empty() || anyButFloors(contacts.levelContacts()) ||
           anyButFloors(contacts.npcContacts()) || anyButFloors(contacts.staticContacts());
}

// Null when there is no point to start from or no next one is found. `comingFrom` may be null.
zMovePoint* pointAfter(const zMovePoint* point, const zMovePoint* comingFrom) {
    zMovePoint* next = nullptr;
    if (point) {
        zMovePointGetNext(point, comingFrom, &next, nullptr);
    }
    return next;
}

// Follows the first node of each control point until a real point, a point without nodes or the
// limit is reached, so the result can still be a control point. `point` must not be null.
zMovePoint* endOfCurve(zMovePoint* point) {
    constexpr int mostControls = 16;  // Ends the walk where they lead to each other.
    for (int passed = 0; passed < mostControls && point->isControlPoint() && point->NumNodes() > 0;
         ++passed) {
        point = point->NodeByIndex(0);
    }
    return point;
}

}  // namespace

void zNPCCommon::Process(xScene* scene, float dt) {
    if (flg_misc.has(NpcMiscFlag::Scaled)) {
        ModelScaleSet(cfg_npc->ScaleModel);
    }
    // Cleared before the base class runs, so the flag has to be set anew in each frame that needs
    // it.
    flg_upward.clear(NpcUpwardFlag::NeverDescend);
    xNPCBasic::Process(scene, dt);
}

void zNPCCommon::Move(xScene* scene, float dt, xEntFrame* motion) {
    // An old driver alone is enough to go on, because a dismount still takes time after `driver`
    // is gone.
    if (!drv_data || (!drv_data->driver && !drv_data->old_driver)) {
        return;
    }
    const bool walking = motion->mode.has(FrameMode::AddPosition);
    // The NPC's own step is kept aside and put back after the drive update, so that walking on a
    // moving platform still gives the full step.
    const xVec3 step = motion->dpos;
    xEntDriveUpdate(drv_data, scene, dt, nullptr);
    if (walking) {
        motion->dpos = step;
        motion->mode.set(FrameMode::AddPosition);
    }
}

void zNPCCommon::placeBound(const xVec3& pos) {
    const xVec3 center = pos + cfg_npc->BoundMainCenter;
    const xVec3& extent = cfg_npc->BoundMainExtent;
    bound.center() = center;
    if (cfg_npc->BoundMainIsBox) {
        bound.kind = XBOUND_BOX;
        // The extent holds whole edge lengths for a box, but its x is the radius for a sphere. An
        // extent of (2, 4, 2) gives a box reaching 1, 2 and 1 from the center, or a sphere of
        // radius 2.
        bound.box = {center + extent * 0.5f, center - extent * 0.5f};
    } else {
        bound.kind = XBOUND_SPHERE;
        bound.sphere.r = extent.x;
    }
}

void zNPCCommon::BUpdate(const xVec3& pos) {
    // The bound has to be in its new place before the grid entry is refreshed from this entity.
    placeBound(pos);
    xBoundUpdate(bound);
    zGridUpdateEnt(this);
}

void zNPCCommon::NewZoru(xScene* scene, float dt) {
    // SndQueUpdate clears this flag itself once no sound waits, so an idle queue costs nothing.
    if (flg_misc.has(NpcMiscFlag::SoundsQueued)) {
        SndQueUpdate(dt);
    }
    countDown(tmr_invuln, dt);
    xNPCBasic::NewZoru(scene, dt);
}

void zNPCCommon::CollideReview() {
    if (!collis->floor().hit() && flg_move.has(NpcMoveFlag::Walks)) {
        // A walker without a floor gets 0, and the `std::min` below cannot raise it again.
        colFreq = 0;
    }
    if (drv_data) {
        rideWhatIsUnderfoot(*drv_data, collis->floor());
    }
    holdButtonsUnderfoot(*collis);
    if (touchesAnything(*collis)) {
        // A random count from 2 up, so that NPCs in contact do not all fall into step. A draw of
        // 0.5 gives 6, which replaces a `colFreq` of 20 but leaves one of 3.
        colFreq = std::min(colFreq, saturate<int>(2.0f + 8.0f * xurand()));
    }
}

// Zeroes the throttle as well as the velocities, since ThrottleApply would otherwise move the NPC
// on at its old speed. The mode flags are set so that the zeros are applied. With a driver, the
// step already in the frame is left alone.
void zNPCCommon::VelStop() {
    spd_throttle = 0.0f;
    frame->vel = frame->oldVel = frame->dvel = {};
    frame->mode.set({FrameMode::VelocitySet, FrameMode::AddVelocity});
    if (!drv_data || !drv_data->driver) {
        frame->dpos = {};
        frame->mode.set(FrameMode::AddPosition);
    }
}

// Moves the throttle towards `target` by at most one step and lands on it exactly when it is
// within reach. With dt 0.1 and accel 5 the step is 0.5: from 1.0 towards 3.0 gives 1.5, and from
// 2.8 gives 3.0. A negative `accel` selects the model's own FactorAccel.
float zNPCCommon::ThrottleAdjust(float dt, float target, float accel) {
    const float step = dt * (accel < 0.0f ? cfg_npc->FactorAccel : accel);
    if (std::fabs(target - spd_throttle) <= std::fabs(step)) {
        spd_throttle = target;
    } else if (target > spd_throttle) {
        spd_throttle = std::max(spd_throttle + step, 0.0f);
    } else {
        spd_throttle -= step;
    }
    return spd_throttle;
}

// `limit` is a share of the model's MoveSpeed, not a speed: 0.5 with a MoveSpeed of 2 caps the
// throttle at 1. A throttle above the cap drops to it at once, even when `faster` is set.
float zNPCCommon::ThrottleAccel(float dt, bool faster, float limit) {
    const float step = dt * cfg_npc->FactorAccel;
    const float wanted = spd_throttle + (faster ? step : -step);
    spd_throttle = range_limit(wanted, 0.0f, limit * cfg_npc->MoveSpeed);
    return spd_throttle;
}

float zNPCCommon::ThrottleApply(float dt, const xVec3& dir, bool keepHeight) {
    // A direction of almost no length falls back to the way the NPC faces. Otherwise `dir` is used
    // as given, so its length scales the step.
    xVec3 step = (dir.length2() < 0.00001f ? NPCC_faceDir(this) : dir) * (spd_throttle * dt);
    if (flg_move.has(NpcMoveFlag::Walks) && !keepHeight) {
        // A walker keeps the vertical motion already in the frame, unless `keepHeight` lets the y
        // of `dir` through.
        step.y = frame->dpos.y;
    }
    moveBy(step);
    return spd_throttle;
}

// Returns the turn made in this frame, not what is left of it. The configured rate is already in
// radians: 90 degrees is about 1.571, so with dt 0.1 one call turns at most 0.157. A negative
// `rate` selects it.
float zNPCCommon::TurnToFace(float dt, const xVec3& dir, float rate) {
    const float largestTurn = dt * (rate < 0.0f ? cfg_npc->TurnSpeed : rate);
    const float wanted = xDangleClamp(NPCC_dir_toXZAng(dir) - frame->rot.angle);
    turnBy(range_limit(wanted, -largestTurn, largestTurn));
    return frame->drot.angle;
}

// The heading as it will be after this frame's turn. TurnToFace writes `drot` and leaves `rot`
// alone, so the order in which the two operands are evaluated does not matter.
xVec3 zNPCCommon::steerHeading(float dt, const xVec3& dir) {
    return NPCC_ang_toXZDir(frame->rot.angle + TurnToFace(dt, dir));
}

void zNPCCommon::turnBy(float angle) {
    frame->drot.angle = angle;
    frame->mode.set(FrameMode::AddRotation);
}

// Replaces the frame's step and does not add to it, so the last caller in a frame wins.
void zNPCCommon::moveBy(const xVec3& step) {
    frame->dpos = step;
    frame->mode.set(FrameMode::AddPosition);
}

// A walker ignores the difference in height, which it could not cover by itself.
xVec3 zNPCCommon::travelVecToPos(const xVec3& pos) const {
    return flg_move.has(NpcMoveFlag::Walks) ? XZVecToPos(pos) : XYZVecToPos(pos);
}

zMovePoint* zNPCCommon::FirstAssigned() const {
    // GetParm leaves its output alone when no point is assigned, so the null set here is what
    // callers then get.
    zMovePoint* point = nullptr;
    GetParm(NpcParm::FirstMovepoint, point);
    return point;
}

// Puts all four points on one spot, so that the next MvptCycle leaves from there. Without a
// `point` it is the first assigned one, which may be null.
void zNPCCommon::MvptReset(zMovePoint* point) {
    nav_past = nav_curr = nav_dest = nav_lead = point ? point : FirstAssigned();
    spl_mvptspline = nullptr;
    len_mvptspline = dst_curspline = 0.0f;
}

// Shifts the path on by one point. With A as current and B as destination, A becomes past, B
// current, the point C after B the destination, and the point after C the lead. Returns false
// where the path ends; a later call then tries again from the current point.
bool zNPCCommon::MvptCycle() {
    spl_mvptspline = nullptr;
    len_mvptspline = dst_curspline = 0.0f;

    zMovePoint* next = nullptr;
    if (!nav_curr) {
        next = nav_curr = FirstAssigned();
    } else {
        next = nav_dest ? pointAfter(nav_dest, nav_curr) : pointAfter(nav_curr, nullptr);
    }
    // Past must take the old current point before the next line overwrites it.
    nav_past = nav_curr ? nav_curr : nav_past;
    nav_curr = nav_dest ? nav_dest : nav_curr;
    nav_dest = next;

    if (nav_dest && nav_dest->HasSpline() && CanDoSplines()) {
        // The curve belongs to the first point after the current one, so it is taken before the
        // destination jumps to the end of the curve. The lead is looked up after that jump.
        spl_mvptspline = nav_dest->spline;
        len_mvptspline = xSpline3_ArcTotal(spl_mvptspline);
        nav_dest = endOfCurve(nav_dest);
    }
    nav_lead = pointAfter(nav_dest, nav_curr);
    return nav_dest != nullptr;
}
