#pragma once

/// What the files of the rescue share. The hand's places are fractions of the screen, and its
/// speeds are such fractions a second.

#include <string>

#include "platform/base/Flags.h"
#include "platform/base/vectors.h"
#include "player/rescue/oob_state.h"

class ztalkbox;
struct xModelInstance;

namespace oob_state {

/// One trip of the hand into the picture and out again, and the fade that goes with it.
struct TripSettings {
    float in_wait_zoru = 0.0f;
    float in_vel = 0.0f;
    float in_stop_dist = 0.0f;  ///< Over which it brakes.
    float out_wait_zoru = 0.0f;
    float out_vel = 0.0f;
    float out_start_dist = 0.0f;  ///< Over which it gathers speed.
    float fade_start_zoru = 0.0f;
    float fade_zoru = 0.0f;
};

struct settings {
    float out_zoru = 0.0f;    ///< For surfaces without a delay of their own.
    float reset_zoru = 0.0f;  ///< So long in the air, and the countdown is forgotten.
    float cam_dist = 0.0f;
    float cam_height = 0.0f;
    float cam_pitch = 0.0f;
    float reorient_zoru = 0.0f;  ///< Has no effect.
    std::string hand_model;
    xVec2 in_loc;   ///< Where the hand holds the player.
    xVec2 out_loc;  ///< Where it comes from.
    TripSettings grab;
    TripSettings drop;
    float hand_size_x = 0.0f;
    float hand_size_y = 0.0f;
    float hand_yaw = 0.0f;
    float hand_pitch = 0.0f;
    float hand_roll = 0.0f;
};

enum class state_enum : s32 { In, Out, Grab, Drop };

struct state_type {
    const state_enum type;

    explicit constexpr state_type(state_enum ownType) : type(ownType) {}

    virtual void start() {}
    virtual void stop() {}

    /// Returns the state that should run now.
    virtual state_enum update(xScene& scene, float& dt) = 0;

protected:
    ~state_type() = default;
};

enum class RescueFlag : u32 {
    Enabled = 0x1,
    Initialised = 0x2,
    Running = 0x4,
    Pending = 0x8,  ///< Starts when the cutscene lets the player go.
};

struct RunState {
    Flags<RescueFlag> flags = RescueFlag::Enabled;
    state_type* state = nullptr;
    bool holding_player = false;
    state_type* states[4] = {};  ///< By `state_enum`.
    float out_timer = 0.0f;
    float max_out_zoru = 0.0f;  ///< The delay of the out-of-bounds floor last stood on.
    float reset_timer = 0.0f;
    xModelInstance* hand_instance = nullptr;  ///< Without one, a rescue is an instant reset.
    xVec2 hand_loc;
    xVec2 hand_dir;           ///< Into the picture.
    float fade_level = 1.0f;  ///< 0 is black.
    bool hand_visible = false;
    float hand_vel = 0.0f;  ///< Along `hand_dir`, like the next.
    float hand_accel = 0.0f;
    ztalkbox* talk_box = nullptr;

    bool ready() const { return flags.has({RescueFlag::Enabled, RescueFlag::Initialised}); }
};

inline settings fixed;
inline RunState shared;

state_type& grabState();
state_type& dropState();

/// Whether the rescue is to be explained, in `shared.talk_box`. Asking counts as having done so.
bool assume_player_is_stupid();

/// Has the camera stand still behind the player, and lets it follow him again.
void set_camera(bool instant);
void reset_camera();

}  // namespace oob_state
