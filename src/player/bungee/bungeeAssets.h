#pragma once

/// The two dynamic assets of a bungee jump. Distances count down from the hook point.

#include "world/events/xBaseAsset.h"

namespace bungee_state {

/// "game_object:bungee_hook". The links follow.
struct hook_asset : xDynAsset {
    be<u32> entity;           ///< What the hook hangs from.
    be<xVec3> center;         ///< The hook point, from that entity's position.
    be<float> attach_radius;  ///< A jumping or falling hero is caught within it.
    be<float> attach_zoru;    ///< The flight to the hook; longer when he is far.
    be<float> drop_radius;    ///< A drop-off point must lie within it.
    be<float> drop_zoru;      ///< The flight from the hook to that point.
    be<float> detach_accel;   ///< The pull to the hook, in reference accelerations.
    u8 unused0[8] = {};

    struct {
        be<float> frequency;
        be<float> gravity;  ///< Times the frequency squared: the reference acceleration.
        be<float> dive;     ///< The push of a dive, in reference accelerations.
        be<float> min_dist;
        be<float> max_dist;
        be<float> damp;
    } vertical;

    struct {
        be<float> max_dist;  ///< Half the width of the square in which he can sway.
    } horizontal;

    struct {
        be<float> rest_dist;
        be<float> view_angle;  ///< Degrees, like `offset_dir`.
        be<float> offset;      ///< Sideways from the cord.
        be<float> offset_dir;
        be<float> turn_speed;  ///< The share of the remaining turn that is made each frame.
        be<float> vel_scale;   ///< How much farther it stays when he falls at top speed.
        be<float> roll_speed;  ///< The share of the remaining roll that is made each frame.
        u8 unused1[12] = {};
    } camera;

    /// The speeds are shares of the top speed. With 0, every impact counts.
    struct {
        be<float> hit_loss;  ///< How much of the impact he feels when he destroys an NPC.
        be<float> damage_vel;
        be<float> hit_vel;
    } collision;
};
static_assert(sizeof(hook_asset) == 140);

/// "game_object:bungee_drop": where the hero lands when he lets go. It is no scene object.
struct drop_asset : xDynAsset {
    be<u32> marker;
    be<u32> flag;  ///< These two have no effect.
    be<float> value;
};
static_assert(sizeof(drop_asset) == 28);

inline constexpr const char* hookTypeName = "game_object:bungee_hook";
inline constexpr const char* dropTypeName = "game_object:bungee_drop";

}  // namespace bungee_state
