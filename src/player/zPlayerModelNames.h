#pragma once

/// Models that the hero's code finds by name: the missile's screen icons, the aiming hand and what
/// can be picked up and thrown. The resident scene and the sample's pieces make them.
namespace playerModel {

inline constexpr const char* missileFrameIcon = "ui_3dicon_missile_frame02";
inline constexpr const char* missileReticleIcon = "ui_3dicon_reticle";
inline constexpr const char* missileLockIcon = "ui_3dicon_target_lock";
inline constexpr const char* targetHand = "target_reticle_hand";
/// The bubble that the hero bowls, which gets the bubble material at start-up.
inline constexpr const char* bubbleBowl = "bubble_bowl.dff";

inline constexpr const char* fruitFreezy = "fruit_freezy";
inline constexpr const char* fruitGlowBlue = "fruit_glow_blue";
inline constexpr const char* fruitGlowGreen = "fruit_glow_green";
inline constexpr const char* fruitGlowOrange = "fruit_glow_orange";
inline constexpr const char* fruitGlowRed = "fruit_glow_red";
inline constexpr const char* fruitGlowYellow = "fruit_glow_yellow";
inline constexpr const char* fruitThrow = "fruit_throw";
inline constexpr const char* wrestlerHead = "boss_vk_head_bind";
inline constexpr const char* reallyBigRock = "reallybigrock";
inline constexpr const char* tikiWooden = "tiki_wooden";
/// A point that Tewla swings from.
inline constexpr const char* trailerHitch = "trailer_hitch";
/// The paw that lifts the hero back when he strays out of bounds, unless the settings name another.
inline constexpr const char* rescueHand = "hand";

}  // namespace playerModel

/// The boulder that the hero rolls as, found by its object's name.
inline constexpr const char* boulderVehicleName = "BOULDER_VEHICLE";

/// The texture of Tewla's lasso.
inline constexpr const char* lassoRopeTexture = "rope";

/// An object named this, alone or with one or two digits after it, is a track that the hero slides
/// along.
inline constexpr const char* trackNamePrefix = "Track";
