#pragma once

#include "foundation/math/xQuat.h"
#include "platform/base/vectors.h"

struct xCamera;

/// A boss fight's camera. It stays behind a primary target, the player, and turns as far as needed
/// to keep a secondary one, the boss, in the picture.
class xBinaryCamera {
public:
    /// Where the camera stands, measured from the primary target.
    struct Zone {
        float distance = 0.0f;
        float height = 0.0f;
        float lookHeight = 0.0f;
    };

    struct Config {
        Zone rest;
        Zone stickDown;
        Zone stickUp;
        float moveRate = 0.0f;  ///< The three rates are those of exponential filters, per second.
        float turnRate = 0.0f;
        float stickRate = 0.0f;
        float stickYawScale = 0.0f;
        float turnLimit = 0.0f;  ///< Radians a second.
        float margin = 0.0f;     ///< Added to half the field of view, in radians.
    };

    Config config;  ///< Filled by the owner before `start`.
    xCamera* camera = nullptr;

    void init();
    void start(xCamera* driven);
    void stop();

    /// The pointers are kept. `radius` is the secondary target's.
    void set_targets(const xVec3* primary, const xVec3* secondary, float radius);

    /// Does nothing without a camera and both targets.
    void update(float dt);

    void add_tweaks(const char* /*prefix*/) {}
    void render_debug() {}

private:
    float framingYaw(float yawToPrimary) const;
    Zone stickZone() const;

    xQuat orientation_;
    const xVec3* primary_ = nullptr;
    const xVec3* secondary_ = nullptr;
    float secondaryRadius_ = 0.0f;
    xVec2 stick_;  ///< Filtered; x is a yaw.
};
