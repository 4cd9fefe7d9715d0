// The camera's thread: around the hero, out to the missile, on it, back along its path, and home.

#include "player/cruise/cruiseCamera.h"

#include <algorithm>

#include "foundation/math/xAccel.h"
#include "foundation/math/xMath3.h"
#include "player/cruise/cruiseDamage.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruiseOverlay.h"
#include "player/cruise/cruiseShared.h"
#include "render/camera/xCameraCollide.h"
#include "render/camera/zCamera.h"
#include "render/model/xModel.h"
#include "sound/xSnd.h"
#include "world/flow/zGlobals.h"

namespace cruise_bubble {
namespace {

xCamera& camera = globals.camera;

/// The view from before aiming, with its position relative to the player's.
xMat4x3 start_cam_mat;

// While a conversation has the camera, the view isn't to be moved at all; `state_camera_restore`
// asks for this case alone.
bool camera_leave() {
    return zCameraGetConvers();
}

bool camera_taken() {
    // The cruise bubble's own lock is left out, since this thread sets it itself and would
    // otherwise take its own hold for someone else's.
    return camera_leave() || zCameraIsTrackingDisabled().without(CameraOwner::CruiseBubble).any();
}

void rotateCamera(const xMat3x3& rotation) {
    xCameraRotate(&camera, rotation, 0.0f, 0.0f, 0.0f);
}

void rotateCamera(const xQuat& rotation) {
    xMat3x3 matrix;
    xQuatToMat(rotation, matrix);
    rotateCamera(matrix);
}

using ::xSCurve;

/// Speeds up over the first `softness` of the way, and slows down over the last.
float xSCurve(float t, float softness) {
    // Chosen so that the three pieces meet. With a softness of 0.25 this is 0.375, and at `t` =
    // 0.25 both the curve and the straight part give 1/6. With a softness of 0 it is 0, but for
    // `t` from 0 to 1 neither curved branch is then taken.
    const float ramp = 2.0f * softness * (1.0f - softness);
    if (t < softness) {
        return SQ(t) / ramp;
    }
    if (t > 1.0f - softness) {
        return 1.0f - SQ(1.0f - t) / ramp;
    }
    return (t - 0.5f * softness) / (1.0f - softness);
}

/// Closes in behind the hero's head, and orbits it under the stick.
class state_camera_aim final : public state_type {
public:
    state_camera_aim() : state_type(State::CameraAim) {}

    void start() override {
        capture_camera();
        xSndSelectListenerMode(sound_listener_game_mode::Camera);
        xCameraUpdate(&camera, 0.001f);

        // The camera's place is split into an angle, a height and a distance about the player.
        // `update` builds it up again with the sine on X and the cosine on Z, which is why X comes
        // first in the arctangent.
        const xVec3 offset = camera.matrix.pos - get_player_loc();
        orbit_angle = xatan2(offset.x, offset.z);
        rise = offset.y;
        reach = offset.horizontal().length();
        orbit_speed = rise_speed = reach_speed = 0.0f;
        aim_clock = seize_clock = 0.0f;
        view_rot = xQuatFromMat(camera.matrix);

        start_cam_mat = camera.matrix;
        // Kept as an offset, so that `state_camera_restore` can add it to wherever the player
        // stands by then.
        start_cam_mat.pos = offset;
    }

    void stop() override { release_camera(); }

    State update(float dt) override {
        aim_clock += dt;
        // Before the delay is over, and again once aiming ends, the camera brakes, so its motion
        // runs out smoothly instead of stopping dead.
        if (shared.flags.has(Flag::Aiming) && aim_clock >= current_tweak->aim_delay) {
            drive(dt);
        } else {
            brake(dt);
        }
        // Keeps the angle within one turn, however long the stick is held.
        orbit_angle = xrmod(orbit_angle);

        const xVec3 offset = {reach * isin(orbit_angle), rise, reach * icos(orbit_angle)};
        xCameraMove(&camera, get_player_loc() + offset);
        // The order matters: the camera is moved, then pulled in, and only then turned, because
        // the view is worked out from where it ends up.
        collide_inward();
        turn(dt);

        if (!shared.flags.has(Flag::Flying)) {
            return number;
        }
        // Counts only while the missile flies, so the camera stays with the hero for the seize
        // delay after the launch. A delay of 0 moves on in the first such frame.
        seize_clock += dt;
        return seize_clock >= current_tweak->camera.seize.delay ? State::CameraSeize : number;
    }

private:
    static xVec3 head() { return get_player_loc() + g_Y3 * current_tweak->camera.aim.height; }

    void drive(float dt) {
        const auto& tuning = current_tweak->camera.aim;
        xAccelMove(rise, rise_speed, tuning.accel, dt, tuning.height, tuning.max_vel);
        xAccelMove(reach, reach_speed, tuning.accel, dt, tuning.dist, tuning.max_vel);

        const float push = -shared.stick_now.x;
        const float strength = std::fabs(push);
        // Both the acceleration and the top speed follow the stick. Half a push allows half of
        // `stick_max_vel`; with no push the top speed is 0 and the rate is `stick_decel`, so the
        // orbit comes to rest.
        const float acceleration = LERP(strength, tuning.stick_decel, tuning.stick_accel);
        xAccelMove(orbit_angle, orbit_speed, push < 0.0f ? -acceleration : acceleration, dt,
                   strength * tuning.stick_max_vel);
    }

    void brake(float dt) {
        const auto& tuning = current_tweak->camera.aim;
        xAccelStop(rise, rise_speed, tuning.accel, dt);
        xAccelStop(reach, reach_speed, tuning.accel, dt);
        xAccelStop(orbit_angle, orbit_speed, tuning.stick_decel, dt);
    }

    static void collide_inward() {
        constexpr float closest = 0.5f;
        // Only the camera is pulled in. `rise` and `reach` keep their values, so it goes back out
        // once the way is clear.
        xCameraMove(&camera, xCameraPullIn(camera.scene, head(), camera.matrix.pos, closest));
    }

    void turn(float dt) {
        xMat3x3 look;
        xMat3x3LookVec(look, camera.matrix.pos - head());
        const xQuat view_goal = xQuatFromMat(look);
        const float share = current_tweak->camera.aim.turn_speed * xexp(dt);
        // A share of 1 or more takes the goal itself, as the slerp would run past it.
        view_rot = share >= 1.0f ? view_goal : xQuatSlerp(view_rot, view_goal, share);
        rotateCamera(view_rot);
    }

    float orbit_angle = 0.0f;  ///< 0 is on the hero's +Z side.
    float orbit_speed = 0.0f;
    float rise = 0.0f;
    float rise_speed = 0.0f;
    float reach = 0.0f;
    float reach_speed = 0.0f;
    xQuat view_rot;
    float aim_clock = 0.0f;
    float seize_clock = 0.0f;
};

/// Catches up with the missile while the view widens.
class state_camera_seize final : public state_type {
public:
    state_camera_seize() : state_type(State::CameraSeize) {}

    void start() override {
        capture_camera();
        clock = 0.0f;
        from_pos = camera.matrix.pos;
        from_rot = xQuatFromMat(camera.matrix);
        prev_s = 0.0f;
        show_hud();
    }

    void stop() override {
        release_camera();
        // The next state begins from the saved angle; `state_camera_attach` widens it again in its
        // own start.
        xCameraSetFOV(&camera, shared.saved_fov);
    }

    State update(float dt) override {
        const auto& tuning = current_tweak->camera.seize;
        clock += dt;
        // Tested before the division below, so a blend time of 0 goes straight on and never
        // divides by zero.
        if (clock >= tuning.blend_zoru) {
            return State::CameraAttach;
        }
        const float progress = xSCurve(clock / tuning.blend_zoru);
        // The far end is where the missile is now, so the camera closes in on it although it keeps
        // moving.
        xCameraMove(&camera, LERP(progress, from_pos, get_missle_mat().pos));
        turn(progress);
        fadeMissle();
        xCameraSetFOV(&camera, LERP(progress, shared.saved_fov, tuning.fov));
        return number;
    }

private:
    /// Covers a share of the turn that is left, and so arrives however the missile turns meanwhile.
    void turn(float progress) {
        // Close to the end the share below would divide by almost nothing, so the missile's
        // rotation is taken as it is.
        if (std::fabs(progress - 1.0f) <= 0.0001f) {
            rotateCamera(get_missle_mat());
            return;
        }
        // Progress from 0.5 to 0.75 covers 0.25 of the 0.5 that was left, so half of the remaining
        // turn is made. `from_rot` then holds the result, from which the next step counts.
        const float share = (progress - prev_s) / (1.0f - prev_s);
        from_rot = xQuatSlerp(from_rot, xQuatFromMat(get_missle_mat()), share);
        prev_s = progress;
        rotateCamera(from_rot);
    }

    static void fadeMissle() {
        const auto& tuning = current_tweak->camera.seize;
        xModelInstance& missile = *shared.missile_instance;
        const float distance = xVec3Dist(get_missle_mat().pos, camera.matrix.pos);
        if (distance >= tuning.fade_dist) {
            show_missle();
            missile.alpha = 1.0f;
        } else if (distance <= tuning.hide_dist) {
            // It stays posed, since the wake comes from one of its bones.
            missile.flags.clear(ModelFlag::Visible);
            missile.flags.set(ModelFlag::Evaluate);
        } else {
            // With a hide distance of 1 and a fade distance of 3, a missile 2 away is half
            // see-through. If the two distances are equal, one of the branches above applies, so
            // this never divides by zero.
            missile.alpha = (distance - tuning.hide_dist) / (tuning.fade_dist - tuning.hide_dist);
        }
    }

    float clock = 0.0f;
    xVec3 from_pos;
    xQuat from_rot;
    float prev_s = 0.0f;
};

/// Rides on the missile and looks out for targets, until the burst replaces it.
class state_camera_attach final : public state_type {
public:
    state_camera_attach() : state_type(State::CameraAttach) {}

    void start() override {
        capture_camera();
        // Rides at once, so that no frame shows the angle which the state before has just
        // restored.
        ride();
    }

    void stop() override {
        xCameraSetFOV(&camera, shared.saved_fov);
        release_camera();
        hide_hud();
    }

    State update(float) override {
        // The camera moves first, because `viewBound` is built from its matrix.
        ride();
        lock_targets();
        return number;
    }

private:
    static void ride() {
        xCameraMove(&camera, get_missle_mat().pos);
        rotateCamera(get_missle_mat());
        xCameraSetFOV(&camera, current_tweak->camera.seize.fov);
    }

    static xBound viewBound() {
        const auto& tuning = current_tweak->reticle;
        const xMat4x3& view = camera.matrix;
        // Serves as the cone's radius per unit of distance: a sine of 0.5 and a `dist_min` of 10
        // make the near end 5 wide in radius. The box around the cone takes in more than the cone
        // itself, so it's only a first choice of targets.
        const float spread = isin(tuning.ang_hide);

        xBound bound;
        bound.kind = XBOUND_BOX;
        xBoxFromCone(bound.box, view.pos + view.at * tuning.dist_min, view.at,
                     tuning.dist_max - tuning.dist_min, spread * tuning.dist_min,
                     spread * tuning.dist_max);
        xBoundUpdate(bound);
        return bound;
    }

    static bool cbLockHazard(NPCHazard& hazard, void*) {
        check_lock_target(&hazard.pos);
        return true;
    }

    static void lock_targets() {
        forEachTarget(viewBound(), [](xEnt& ent) { check_lock_target(&xEntGetCenter(&ent)); });
        HAZ_Iterate(cbLockHazard, nullptr, targetHazards);
    }
};

/// Watches the burst while it drifts back along the missile's path.
class state_camera_survey final : public state_type {
public:
    state_camera_survey() : state_type(State::CameraSurvey) {}

    void start() override {
        if (camera_taken()) {
            release_camera();
            // With the clock already at the full duration, the first update goes on to the restore
            // before it calls `place`, which would need the path lengths that weren't measured.
            clock = current_tweak->camera.survey.duration;
            return;
        }
        capture_camera();
        clock = 0.0f;
        // `place` looks the path up by these lengths, so they come first.
        measurePath();
        place();
        // A stick still held over from steering is the starting point, and doesn't count as a wish
        // to skip.
        stick_at_start = shared.stick_now;
    }

    void stop() override { release_camera(); }

    State update(float dt) override {
        const auto& tuning = current_tweak->camera.survey;
        clock += dt;
        // The button and the stick are ignored until `min_duration` is over, so the burst is seen
        // for at least that long unless something else takes the camera.
        const bool skipped = clock >= tuning.min_duration &&
                             (globals.pad->pressed.has(cruiseButton) || stickJerked());
        if (camera_taken() || clock >= tuning.duration || skipped) {
            return State::CameraRestore;
        }
        place();
        return number;
    }

private:
    void measurePath() {
        path_len[0] = 0.0f;
        for (u32 i = 1; i < missle_record.size(); ++i) {
            // Sums the steps from the burst backwards: steps of 2 and 3 give lengths of 0, 2 and
            // 5.
            path_len[i] =
                path_len[i - 1] + xVec3Dist(missle_record[i].pos, missle_record[i - 1].pos);
        }
    }

    /// Beyond the oldest sample the path runs straight on. It has two at least.
    missle_record_data pathAt(float distance) const {
        const auto lengths = std::span(path_len).first(missle_record.size());
        // The first and last lengths are left out of the search, so the index has a neighbour on
        // both sides. With lengths of 0, 2 and 5, a distance of 3 gives index 2 and a `t` of 1/3;
        // a distance of 6.5 also gives index 2, but a `t` of 1.5, which runs past the oldest
        // sample.
        const auto end = std::lower_bound(lengths.begin() + 1, lengths.end() - 1, distance);
        const auto index = static_cast<u32>(end - lengths.begin());

        const missle_record_data& newer = missle_record[index - 1];
        const missle_record_data& older = missle_record[index];
        const float step = lengths[index] - lengths[index - 1];
        // Two samples in the same place would divide by zero below.
        if (step <= 0.0001f) {
            return newer;
        }
        const float t = (distance - lengths[index - 1]) / step;
        return {LERP(t, newer.pos, older.pos), LERP(t, newer.bank, older.bank)};
    }

    void place() const {
        const auto& tuning = current_tweak->camera.survey;
        const float drift = xSCurve(divideOr(clock, tuning.duration, 0.0f), tuning.drift_softness);
        // The camera starts `cut_dist` back along the path and ends at `drift_dist`.
        const missle_record_data at = pathAt(LERP(drift, tuning.cut_dist, tuning.drift_dist));
        xCameraMove(&camera, at.pos);
        // It keeps facing the impact, and the missile's bank fades out with the drift, so the view
        // ends level.
        xCameraRotate(&camera, (shared.impact_point - at.pos).up_normal(), at.bank * (1.0f - drift),
                      0.0f, 0.0f, 0.0f);
    }

    bool stickJerked() const {
        const auto& tuning = current_tweak->camera.survey;
        // Both tests are needed. Letting go of a stick that was held over moves it far from where
        // it began, but it's then centred and the second test fails.
        return (shared.stick_now - stick_at_start).length2() >= SQ(tuning.jerk_offset) &&
               shared.stick_now.length2() >= SQ(tuning.jerk_deflect);
    }

    float clock = 0.0f;
    xVec2 stick_at_start;
    std::array<float, missle_record.max_size()> path_len = {};  ///< From the burst to each sample.
};

/// Shows the view from before aiming for a moment, and then ends the launch.
class state_camera_restore final : public state_type {
public:
    state_camera_restore() : state_type(State::CameraRestore) {}

    void start() override {
        clock = 0.0f;
        hide_hud();
        // A conversation keeps the view it has set up.
        if (!camera_leave()) {
            xCameraMove(&camera, get_player_loc() + start_cam_mat.pos);
            rotateCamera(start_cam_mat);
        }
        // Wider than the test above: if anyone else holds the camera, this thread gives up its
        // hold instead of taking it again.
        if (camera_taken()) {
            release_camera();
        } else {
            capture_camera();
        }
        xSndSelectListenerMode(sound_listener_game_mode::Player);
    }

    void stop() override {
        // The player's thread ends along with this state, so he stays in the launch until
        // `control_delay` has passed.
        set_state(Thread::Player, State::None);
        release_camera();
    }

    State update(float dt) override {
        clock += dt;
        return clock >= current_tweak->camera.restore.control_delay ? State::None : number;
    }

private:
    float clock = 0.0f;
};

}  // namespace

void initCameraStates() {
    registerStates<state_camera_aim, state_camera_seize, state_camera_attach, state_camera_survey,
                   state_camera_restore>();
}

// Each call here is undone by its counterpart in `release_camera`, so a state that captures in
// `start` has to release in `stop`. Tracking and collisions are switched under this owner's name,
// which keeps its hold apart from the bungee's.
void capture_camera() {
    zCameraDisableInput();
    zCameraDisableTracking(CameraOwner::CruiseBubble);
    xCameraDoCollisions(false, CameraCollisionOwner::CruiseBubble);
}

void release_camera() {
    zCameraEnableInput();
    zCameraEnableTracking(CameraOwner::CruiseBubble);
    xCameraDoCollisions(true, CameraCollisionOwner::CruiseBubble);
}

}  // namespace cruise_bubble
