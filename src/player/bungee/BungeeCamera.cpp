/*
 * Steers the game camera in two phases, both worked out relative to the hook. While the hero
 * hangs, init_camera takes over the current view, and each update first moves the camera up the
 * cord and then turns it towards him. When he lets go, start_detaching records both ends of a
 * glide, and updateDetachCamera plays it. Each phase needs its starting call first, since the
 * updates read what that stored.
 */
#include "player/bungee/BungeeCamera.h"

#include <algorithm>

#include "foundation/math/xMatrix.h"
#include "player/bungee/bungeeShared.h"
#include "render/camera/zCameraTweak.h"
#include "world/flow/zGlobals.h"

namespace bungee_state {
namespace {

constexpr xCamera& camera = globals.camera;

}  // namespace

void HangingCamera::init_camera(const hook_asset& asset, float vmax) {
    rest_dist = range_limit<float>(asset.camera.rest_dist, 1.0f, 200.0f);
    view_angle = degreesToRadians(asset.camera.view_angle);
    offset = range_limit<float>(asset.camera.offset, 0.0f, 100.0f);
    offset_dir = degreesToRadians(asset.camera.offset_dir) - view_angle;
    turn_speed = range_limit<float>(asset.camera.turn_speed, 0.0f, 1.0f);
    // Dividing by the top speed makes the asset's value the extra distance at full fall: 10 adds
    // 10 at `vmax` and 5 at half of it.
    vel_scale = range_limit<float>(asset.camera.vel_scale, 0.0f, 1000.0f) / vmax;
    roll_keep = 1.0f - range_limit<float>(asset.camera.roll_speed, 0.0f, 1.0f);

    const float yaw = camera.yawCur;
    const float pitch = camera.pitchCur;
    cam_loc = camera.matrix.pos - shared.hook_loc;
    cam_dir = {icos(pitch) * isin(yaw), -isin(pitch), icos(pitch) * icos(yaw)};
    // Cancels the roll in lookAt at first. With a view angle of 90 degrees and a yaw of 30 this is
    // 60, and 60 + 30 - 90 gives no roll, so the picture does not jump.
    cam_roll = xDangleClamp(view_angle - yaw);
}

void HangingCamera::update_camera(const xVec3& loc, float verticalSpeed, float dt) {
    follow(loc, verticalSpeed, dt);
    lookAt(loc);
}

/// Close to the hook a small sway would swing the view about, so there it stays nearer to plumb.
xVec3 HangingCamera::cordDirection(const xVec3& loc) const {
    const float length = loc.length();
    if (loc.y >= 0.0f || length < 0.01f) {
        return g_NY3;
    }
    // With a rest distance of 10, a cord of 5 blends halfway. Both directions point below the hook
    // here, so the blend cannot cancel out to zero.
    return xVec3Lerp(g_NY3, loc / length, std::min(length / rest_dist, 1.0f)).normal();
}

void HangingCamera::follow(const xVec3& loc, float verticalSpeed, float dt) {
    const xVec3 down = cordDirection(loc);
    const float distance = rest_dist + std::max(-verticalSpeed, 0.0f) * vel_scale;

    xMat3x3 aboutCord;
    xMat3x3Rot(aboutCord, down, offset_dir);
    // This vector is square to the cord, and since the cord always points partly down it is never
    // zero.
    const xVec3 side = xMat3x3RMulVec(aboutCord, xVec3{0.0f, down.z, -down.y}.normal());

    const xVec3 way = loc - down * distance + side * offset - cam_loc;
    if (way.length2() > 0.0001f) {
        // The exponential makes the easing independent of frame rate: two half steps cover as much
        // as one whole step.
        cam_loc += way * (1.0f - xexp(-fixed.camera.speed * dt));
    }
    xCameraMove(&camera, shared.hook_loc + cam_loc);
}

/// Looking down, yaw and roll turn the picture alike, so the roll takes the yaw out again.
void HangingCamera::lookAt(const xVec3& loc) {
    cam_dir = xVec3Lerp(cam_dir, (loc - cam_loc).normal(), turn_speed).safe_normal(g_NY3);
    // Straight down has no heading to take a yaw from, so it is fixed at 0.
    const bool plumb = cam_dir.y <= -1.0f;
    const float yaw = plumb ? 0.0f : std::atan2(cam_dir.x, cam_dir.z);
    const float pitch = plumb ? halfPi : -xasin(cam_dir.y);
    xCameraLookYPR(&camera, 0, yaw, pitch, cam_roll + yaw - view_angle, 0.0f, 0.0f, 0.0f);
    cam_roll *= roll_keep;
}

void HangingCamera::start_detaching(const xVec3& loc, float duration) {
    const xVec3 ahead = camera.matrix.right.cross(g_Y3).safe_normal(g_Z3);
    const float yaw = xatan2(ahead.x, ahead.z);
    xMat3x3 followView;
    xMat3x3Euler(followView, yaw, zCameraTweakGlobal_GetPitch(), 0.0f);

    detach_cam_from = camera.matrix.pos - (shared.hook_loc + loc);
    detach_cam_to = ahead * -camera.dGoal + g_Y3 * camera.hGoal;
    detach_rot_from = xQuatFromMat(camera.matrix);
    detach_rot_to = xQuatFromMat(followView);
    detach_zoru = 0.0f;
    // The duration is a divisor later, so next to nothing becomes a hundredth of a second.
    detach_duration = duration < 0.00001f ? 0.01f : duration;

    camera.moveZoru = camera.moveAccelEnd = camera.moveDecelStart = 0.0f;
    camera.turnZoru = camera.turnAccelEnd = camera.turnDecelStart = 0.0f;
    camera.pCur = camera.pGoal = pi + yaw;
}

void HangingCamera::updateDetachCamera(const xVec3& loc, float dt) {
    detach_zoru += dt;
    const float blend = xSCurve(std::min(detach_zoru / detach_duration, 1.0f));
    xMat3x3 view;
    xQuatToMat(xQuatSlerp(detach_rot_from, detach_rot_to, blend), view);
    // Both ends are offsets from the hero, so the glide keeps up with him as he moves.
    xCameraMove(&camera, shared.hook_loc + loc + xVec3Lerp(detach_cam_from, detach_cam_to, blend));
    xCameraRotate(&camera, view, 0.0f, 0.0f, 0.0f);
}

}  // namespace bungee_state
