#pragma once

/// What every scene of the sample game starts from.

#include <span>

#include "authoring/Scene.h"
#include "authoring/art/Mesh.h"
#include "authoring/objects/Logic.h"
#include "sound/zMusicTracks.h"

namespace sample {

/// The light and air of a scene. Level geometry has it baked in; models get it from a light kit.
struct Daylight {
    xVec3 towardSun;
    authoring::Color sun;
    authoring::Color skyLight;
    authoring::Color haze;    ///< Of the fog and the horizon.
    authoring::Color zenith;  ///< Of the sky overhead.
    float fogStart = 45.0f;
    float fogEnd = 170.0f;

    /// For level geometry. Light objects still shine on the result.
    authoring::Mesh bake(const authoring::Mesh& mesh) const {
        authoring::Mesh result = mesh.baked(towardSun, sun, skyLight);
        result.lit = true;
        return result;
    }
};

inline constexpr Daylight noon = {
    .towardSun = {0.45f, 0.8f, -0.4f},
    .sun = authoring::rgb(0x7C7054),
    .skyLight = authoring::rgb(0x9AA2B8),
    .haze = authoring::rgb(0xD5EAE6),
    .zenith = authoring::rgb(0x4F9FDC),
};

/// A lamp whose light is baked into a room's vertices.
struct Lamp {
    xVec3 at;
    authoring::Color color;
};

/// The light at a vertex of a lamplit room: `ambient`, and each lamp's colour divided by `core`
/// plus the squared distance over `spread`, a little stronger on faces turned to it.
authoring::Color lampLightAt(const authoring::Vertex& vertex, authoring::Color ambient,
                             std::span<const Lamp> lamps, float core, float spread);

/// Wall benches in a room whose level is a world of the graphics kit, whose faces cannot be marked
/// to give no footing: each stands as a prop of its mesh, already lit, whose surface gives none,
/// so that one who lands on it slides back off rather than walk up it to the wall. Each bench is
/// its own prop, since what looks for the ground below takes a prop's box for it.
void footlessBenches(authoring::Scene& scene, std::span<const authoring::Mesh> benches);

/// The dispatcher of a scene that has one: what starts the scene's music and hears its Scene Enter.
inline constexpr const char* gameDispatcher = "GAME";

/// Adds the environment with its light kit, sky and fog, the sound table, and the hero at the
/// origin.
authoring::Player& setStage(authoring::Scene& scene, const Daylight& daylight);

/// Starts the scene's own tune each time a life begins there. `game` is the scene's dispatcher,
/// which is told Scene Prepare; the game takes no request for music until that has passed.
void playTune(authoring::Scene& scene, authoring::Dispatcher& game, MusicTrack track);

}  // namespace sample
