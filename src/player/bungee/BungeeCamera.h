#pragma once

#include "foundation/math/xQuat.h"

namespace bungee_state {

struct hook_asset;

/// Looks down the cord at the hanging hero, and glides back behind him when he lets go. Positions
/// are local: they count from the hook point.
class HangingCamera {
public:
    /// Starts from where the game camera is. `vmax` is the spring's top speed.
    void init_camera(const hook_asset& asset, float vmax);
    void update_camera(const xVec3& loc, float verticalSpeed, float dt);

    void start_detaching(const xVec3& loc, float duration);
    void updateDetachCamera(const xVec3& loc, float dt);

    /// The heading that is up on the screen.
    float viewAngle() const { return view_angle; }

private:
    xVec3 cordDirection(const xVec3& loc) const;
    void follow(const xVec3& loc, float verticalSpeed, float dt);
    void lookAt(const xVec3& loc);

    // From the hook. Angles are radians.
    float rest_dist = 0.0f;
    float view_angle = 0.0f;
    float offset = 0.0f;
    float offset_dir = 0.0f;  ///< From `view_angle`.
    float turn_speed = 0.0f;
    float vel_scale = 0.0f;  ///< Per unit of speed.
    float roll_keep = 0.0f;

    xVec3 cam_loc;
    xVec3 cam_dir;
    float cam_roll = 0.0f;  ///< What is left of the turn to `view_angle`.

    float detach_zoru = 0.0f;
    float detach_duration = 0.0f;
    xVec3 detach_cam_from;  ///< From the hero, like the next.
    xVec3 detach_cam_to;
    xQuat detach_rot_from;
    xQuat detach_rot_to;
};

}  // namespace bungee_state
