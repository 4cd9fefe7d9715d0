#pragma once

/// The textures that effects, shiny materials and shadows find by name, as the resident scene
/// paints them. Names hash without regard to case, so `lightning` is also the "lightning" that the
/// missile's wake and the wrestler's laser ask for.
namespace effectTexture {

inline constexpr const char* aura = "aura2";
inline constexpr const char* bubble = "bubble";
inline constexpr const char* cruiseExplode = "par_cruise_explode";
inline constexpr const char* defaultEnvMap = "default_env_map.RW3";
inline constexpr const char* firework = "fx_firework";
inline constexpr const char* glossEdge = "gloss_edge";
inline constexpr const char* ice = "ICE";
inline constexpr const char* lightning = "LIGHTNING";
inline constexpr const char* particleAtlas = "partex0";
inline constexpr const char* particleCloud = "particle_cloud";
inline constexpr const char* radialGradient = "fx_radialgradient";
inline constexpr const char* rainbowFilm = "rainbowfilm_smooth32";
inline constexpr const char* streak = "fx_streak1";
/// A ring that the wrestler casts on the floor below him and a tiki on the level below it.
inline constexpr const char* target = "target";

/// A material whose own texture has this name reflects what follows the camera.
inline constexpr const char* cameraReflection = "spec3";

inline constexpr const char* balloonShadow = "shadow_balloons";
inline constexpr const char* monsoonCloudShadow = "shadow_monsoon_cloud";
inline constexpr const char* roundShadow = "shadow_round";

}  // namespace effectTexture
