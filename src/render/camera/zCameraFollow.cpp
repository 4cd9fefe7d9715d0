// The follow camera. Each frame it gives the engine camera a short timed move and a timed look.
// Stick yaw and over-rotation are per frame, not per second: the tuning values are made for that.

#include <algorithm>

#include "foundation/input/xPad.h"
#include "render/camera/zCameraModes.h"
#include "render/camera/zCameraTuning.h"
#include "render/camera/zCameraTweak.h"
#include "world/flow/zGlobals.h"

bool zcam_bbounce = false;

namespace {

constexpr float followTime = 0.1f;
constexpr float reaimTime = 0.3f;  // After a change of view.
constexpr float stickLookTime = 0.025f;
constexpr float closeDistance = 1.2f;  // Nearer than this, the camera rides with the target.
constexpr float lassoTurnScale = 0.2f;

enum class WallJump { Off, Ending, Active, Starting };

bool zcam_lbbounce = false;  // `zcam_bbounce` as of the last frame.
bool zcam_longbounce = false;
bool zcam_highbounce = false;
const xVec3* zcam_playervel = nullptr;
float zcam_mintgtheight = -hugeFloat;
float zcam_overrot_tmr = 0.0f;  // Seconds of running; negative while the stick holds it off.
bool input_enabled = true;
bool lassocam_enabled = false;
float lassocam_factor = 0.0f;
WallJump wall_jump_enabled = WallJump::Off;
xVec3 wall_jump_view;
float mvtm = followTime;  // The times of the move and of the look.
float lktm = followTime;

/// Lifts the target to the minimum height for as long as it lives.
class RaisedTarget {
public:
    explicit RaisedTarget(const xCamera& cam)
        : y_(cam.targetMatrix->pos.y),
          previousY_(cam.targetPreviousMatrix ? cam.targetPreviousMatrix->pos.y : y_) {
        if (y_ < zcam_mintgtheight) {
            previousY_ += zcam_mintgtheight - y_;
            y_ = zcam_mintgtheight;
        }
    }
    RaisedTarget(const RaisedTarget&) = delete;

    ~RaisedTarget() {
        y_ = trueY_;
        previousY_ = truePreviousY_;
    }

private:
    float& y_;
    float& previousY_;
    float trueY_ = y_;
    float truePreviousY_ = previousY_;
};

float unitClamp(float value) {
    return range_limit(value, 0.0f, 1.0f);
}

/// 0 up to `from`, and 1 from `to` on.
float ramp(float value, float from, float to) {
    return unitClamp(divideOr(value - from, to - from, 1.0f));
}

void decay(float& time, float floor, float dt) {
    time = std::max(time - dt, floor);
}

zCameraView blended(const zCameraView& from, const zCameraView& to, float t) {
    return {LERP(t, from.distance, to.distance), LERP(t, from.height, to.height),
            LERP(t, from.pitch, to.pitch)};
}

xVec3 offsetToTarget(const xCamera& cam) {
    return cam.targetMatrix->pos - cam.matrix.pos;
}

/// A steep or very close camera would swing wildly around a moving target, so it is carried along
/// instead. Returns how fully, from 0 to 1.
float rideWithTarget(xCamera& cam, const xVec3& targetStep) {
    const float steep =
        ramp(std::fabs(cam.pitchCur), degreesToRadians(70.0f), degreesToRadians(80.0f));
    const float close = ramp(offsetToTarget(cam).horizontal().length(), closeDistance, 0.6f);
    const float carry = std::max(steep, close);
    if (carry != 0.0f) {
        cam.matrix.pos += targetStep * carry;
        cam.previousMatrix.pos = cam.matrix.pos;
    }
    return carry;
}

void updateTiming(const _tagxPad& pad, float dt) {
    if (wall_jump_enabled == WallJump::Starting || wall_jump_enabled == WallJump::Ending) {
        mvtm = lktm = reaimTime;
    }
    if (wall_jump_enabled == WallJump::Starting) {
        wall_jump_enabled = WallJump::Active;
    }

    if (pad.pressed.has(PadButton::Z)) {
        if (input_enabled && !zcam_near.has(NearView::ForcedByScene)) {
            zcam_near.toggle(NearView::Chosen);
            mvtm = lktm = reaimTime;
        }
    } else if (zcam_bbounce != zcam_lbbounce) {
        mvtm = lktm = reaimTime;
    } else {
        decay(mvtm, followTime, dt);
    }
}

/// How far an axis of the camera stick is past its dead zone. Using it holds over-rotation off.
float readStick(s8 axis) {
    constexpr int deadZone = 32;
    constexpr int fullTilt = 110;
    if (!input_enabled || wall_jump_enabled != WallJump::Off || std::abs(axis) <= deadZone) {
        return 0.0f;
    }
    zcam_overrot_tmr = -zcam_overrot_tmanual;
    const int tilt = std::clamp<int>(axis, -fullTilt, fullTilt);
    return static_cast<float>(tilt > 0 ? tilt - deadZone : tilt + deadZone) / 60.0f;
}

void orbitBy(xCamera& cam, float angle) {
    const float step = lassocam_enabled ? angle * lassoTurnScale : angle;
    cam.pCur += step;
    cam.pGoal += step;
}

void turnByStick(xCamera& cam, const _tagxPad& pad, float dt) {
    if (const float tilt = readStick(pad.secondStick.x); tilt != 0.0f) {
        orbitBy(cam, tilt * zcam_pad_pyaw_scale);
        decay(lktm, stickLookTime, dt);
    }
}

/// From -1, looking down from above, to 1, looking up from below.
float freeLookByStick(const _tagxPad& pad) {
    if (zcam_highbounce) {
        return 0.0f;
    }
    return range_limit(readStick(pad.secondStick.y) * zcam_pad_pitch_scale, -1.0f, 1.0f);
}

void timeTheRun(bool running, float dt) {
    if (running || zcam_overrot_tmr < 0.0f) {
        zcam_overrot_tmr += dt;
    } else {
        zcam_overrot_tmr = std::max(std::min(zcam_overrot_tmr, zcam_overrot_tend) - dt, 0.0f);
    }
}

/// Swings the camera in behind a player who keeps running across the picture.
void overRotate(xCamera& cam, const xVec3& targetStep, float dt) {
    const xVec3 velocity = targetStep.horizontal() / dt;
    const xVec3 sight = offsetToTarget(cam).horizontal();
    const float speed = velocity.length();
    const bool running = speed > zcam_overrot_velmin;
    timeTheRun(running, dt);
    if (!running || zcam_overrot_tmr <= zcam_overrot_tstart || sight.length() <= closeDistance) {
        return;
    }

    const float angle = xacos(sight.normal().dot(velocity.normal()));
    const float shape = angle <= zcam_overrot_mid ? ramp(angle, zcam_overrot_min, zcam_overrot_mid)
                                                  : ramp(angle, zcam_overrot_max, zcam_overrot_mid);
    const float step = zcam_overrot_rate * shape *
                       ramp(zcam_overrot_tmr, zcam_overrot_tstart, zcam_overrot_tend) *
                       ramp(speed, zcam_overrot_velmin, zcam_overrot_velmax);
    orbitBy(cam, sight.cross(velocity).y > 0.0f ? step : -step);
}

/// In the near view a long bounce looks further down the more the player comes at the camera.
zCameraView bounceView(const xCamera& cam, const zCameraView& usual) {
    if (zcam_highbounce) {
        return usual;
    }
    if (zcam_near.none()) {
        return {usual.distance, usual.height, degreesToRadians(30.0f)};
    }

    float approach = 1.0f;
    if (zcam_longbounce) {
        const xVec3 heading = zcam_playervel ? zcam_playervel->normal() : g_O3;
        approach = std::max(-cam.matrix.at.dot(heading), 0.0f);
    }
    return {3.5f, 2.4f, degreesToRadians(20.0f + 20.0f * approach)};
}

zCameraView zCameraFreeLookSetGoals(const xCamera& cam, float pitch_s, float dt) {
    const zCameraView usual = zCameraCurrentView();
    if (zcam_bbounce) {
        return bounceView(cam, usual);
    }
    if (lassocam_enabled) {
        return blended({zcam_near_d, zcam_near_h, zcam_near_pitch}, usual, lassocam_factor);
    }

    decay(lktm, followTime, dt);
    if (pitch_s <= 0.0f) {
        return blended(usual, {zcam_above_d, zcam_above_h, zcam_above_pitch}, -pitch_s);
    }
    // The camera drops first and tilts up late.
    zCameraView view = blended(usual, {zcam_below_d, zcam_below_h, zcam_below_pitch}, pitch_s);
    view.pitch = LERP(pitch_s * pitch_s * pitch_s, usual.pitch, zcam_below_pitch);
    return view;
}

void aim(xCamera& cam, const zCameraView& view) {
    const xVec3 sight = offsetToTarget(cam);
    const float yaw = sight.length2() > 0.00001f ? xatan2(sight.x, sight.z) : 0.0f;

    Flags<CameraFlag> flags = CameraFlag::AbsoluteAngle;
    flags.set(CameraFlag::HoldAngle, !lassocam_enabled);
    xCameraMove(&cam, flags, view.distance, view.height, cam.pCur, mvtm, 0.0f, 0.0f);
    xCameraLookYPR(&cam, 0, yaw, view.pitch, 0.0f, lktm, 0.0f, 0.0f);
}

void steerWallJump(xCamera& cam, float height, float dt) {
    if (wall_jump_enabled == WallJump::Active) {
        xCameraRotate(&cam, wall_jump_view, 0.0f, 0.5f, 0.1f, 0.1f);
        cam.dCur = cam.dGoal;
        const xVec3 lookPoint = xEntGetPos(&globals.player.ent) + g_Y3 * (0.5f * height);
        xCameraMove(&cam, lookPoint - wall_jump_view * cam.dCur, 25.0f * dt);
        cam.flags.set(CameraFlag::AbsoluteAngle);
    } else if (wall_jump_enabled == WallJump::Ending) {
        cam.dCur = cam.dGoal;
        cam.pCur = cam.pGoal;
        cam.hCur = cam.hGoal;
        wall_jump_enabled = WallJump::Off;
    }
}

/// Any change of the kind of bounce makes the next frame aim anew.
void setBounceKind(bool& kind, bool& otherKind, bool bouncing) {
    if (otherKind || kind != bouncing) {
        zcam_lbbounce = false;
    }
    kind = bouncing;
    otherKind = false;
}

}  // namespace

void zCameraFollowReset() {
    zcam_bbounce = zcam_lbbounce = zcam_longbounce = zcam_highbounce = false;
    zcam_overrot_tmr = 0.0f;
    wall_jump_enabled = WallJump::Off;
    lassocam_enabled = false;
    input_enabled = true;
    zCameraMinTargetHeightClear();
}

zCameraView zCameraCurrentView() {
    if (zcam_highbounce) {
        return {zcam_highbounce_d, zcam_highbounce_h, zcam_highbounce_pitch};
    }
    if (wall_jump_enabled == WallJump::Active) {
        return {zcam_wall_d, zcam_wall_h, zCameraTweakGlobal_GetPitch()};
    }
    return {zCameraTweakGlobal_GetD(), zCameraTweakGlobal_GetH(), zCameraTweakGlobal_GetPitch()};
}

void zCameraFollowUpdate(xCamera* cam, const xVec3& translation, float dt) {
    if (!cam->targetMatrix) {
        return;
    }
    const _tagxPad& pad = *globals.pad;
    const RaisedTarget raised(*cam);
    const xMat4x3* before = cam->targetPreviousMatrix;
    const xVec3 targetStep = before ? cam->targetMatrix->pos - before->pos - translation : g_O3;

    const float carry = rideWithTarget(*cam, targetStep);
    updateTiming(pad, dt);
    turnByStick(*cam, pad, dt);
    const float freeLook = freeLookByStick(pad);
    if (dt > 0.00001f && before && carry < 0.9999f) {
        overRotate(*cam, targetStep, dt);
    }

    const float angle = cam->pCur;
    const zCameraView view = zCameraFreeLookSetGoals(*cam, freeLook, dt);
    aim(*cam, view);
    steerWallJump(*cam, view.height, dt);
    xCameraUpdate(cam, dt);

    // A swing on the lasso must not drag the camera round with it.
    if (lassocam_enabled) {
        cam->pCur = angle;
    }
    zcam_lbbounce = zcam_bbounce;
}

void zCameraDisableInput() {
    input_enabled = false;
}

void zCameraEnableInput() {
    input_enabled = true;
}

void zCameraSetBbounce(bool bouncing) {
    zcam_bbounce = bouncing;
}

void zCameraSetLongbounce(bool bouncing) {
    setBounceKind(zcam_longbounce, zcam_highbounce, bouncing);
}

void zCameraSetHighbounce(bool bouncing) {
    setBounceKind(zcam_highbounce, zcam_longbounce, bouncing);
}

void zCameraSetPlayerVel(const xVec3* velocity) {
    zcam_playervel = velocity;
}

void zCameraEnableLassoCam() {
    lassocam_enabled = true;
}

void zCameraDisableLassoCam() {
    lassocam_enabled = false;
}

void zCameraSetLassoCamFactor(float factor) {
    lassocam_factor = factor;
}

float zCameraGetLassoCamFactor() {
    return lassocam_factor;
}

void zCameraEnableWallJump(xCamera* cam, const xVec3& wallNormal) {
    if (wall_jump_enabled != WallJump::Active) {
        wall_jump_enabled = WallJump::Starting;
    }
    const xVec3 alongWall = xVec3Normalized(wallNormal.cross(g_Y3));
    wall_jump_view = alongWall.dot(cam->matrix.at) < 0.0f ? -alongWall : alongWall;
}

void zCameraDisableWallJump(xCamera* /*cam*/) {
    if (wall_jump_enabled != WallJump::Off) {
        wall_jump_enabled = WallJump::Ending;
    }
}

void zCameraMinTargetHeightSet(float height) {
    zcam_mintgtheight = height;
}

void zCameraMinTargetHeightClear() {
    zcam_mintgtheight = -hugeFloat;
}
