#pragma once

/// Things that move by a motion. A `top` is the middle of the surface that the player stands on.

#include "authoring/Scene.h"
#include "authoring/objects/Platform.h"
#include "sample/pieces/travel.h"

namespace sample {

/// A lattice, 4 wide and 3.6 high, between two pillars of bone, which both let the camera through.
/// Forward or Run sinks it into the ground, and Reverse brings it back.
authoring::Platform& gate(authoring::Scene& scene, const authoring::Name& name, const xVec3& ground,
                          float yaw = 0.0f);
/// How far either pillar of a `gate` stands from its middle, and how far out its round foot, the
/// widest of it, reaches on the ground.
inline constexpr float gatePillarOut = 2.35f;
inline constexpr float gatePillarFoot = 0.62f;

/// Where the camera stops before a gate that has a sill laid before it.
struct SillScreen {
    float out;     ///< From the sill's back, which stands in the gate's line.
    float height;  ///< Up to the top of what it keeps the camera out of.
};

/// A sill before the gate `bars`, which stands at `ground` facing `yaw`: its back in the gate's
/// line and its front toward `yaw`. It is the platform `name`, of the model `model`, made from
/// `block` on first use, a block that `sill` shapes as `sillBlock` does. It gives no footing, the
/// camera stops at `screen` in front of the bars rather than pass them, and it sinks with them.
authoring::Platform& sinkingSill(authoring::Scene& scene, authoring::Platform& bars,
                                 const authoring::Name& name, const xVec3& ground, float yaw,
                                 const authoring::Name& model, const Sill& sill,
                                 const authoring::Mesh& block, const SillScreen& screen);

/// A deck, 3 across, that goes up and down for ever and waits at both ends.
authoring::Platform& lift(authoring::Scene& scene, const authoring::Name& name, const xVec3& top,
                          float rise, float seconds = 3.0f);

/// A lily pad, 3 across, that drifts to and fro in a straight line.
authoring::Platform& ferry(authoring::Scene& scene, const authoring::Name& name, const xVec3& top,
                           const xVec3& otherTop, float seconds = 3.0f);

/// Logs, 3 by 3.4, that go round a loop which cuts the corners given.
authoring::Platform& raft(authoring::Scene& scene, const authoring::Name& name,
                          const std::vector<xVec3>& corners, float speed = 2.5f);

/// A mossy stone, 3 across, that circles `center`, starting on its -X side.
authoring::Platform& orbitingStone(authoring::Scene& scene, const authoring::Name& name,
                                   const xVec3& center, float radius, float period = 9.0f);

/// A slice of a tree that turns on the spot.
authoring::Platform& turntable(authoring::Scene& scene, const authoring::Name& name,
                               const xVec3& top, float radius = 3.0f, float period = 8.0f);

/// A mossy stone, 3 across, that stands still. Being a platform, it shows itself and becomes solid
/// as events ask.
authoring::Platform& steppingStone(authoring::Scene& scene, const authoring::Name& name,
                                   const xVec3& top);

/// A stone, 3 across, that stays put until it gets a Translate or Rotate event.
authoring::Platform& runeStone(authoring::Scene& scene, const authoring::Name& name,
                               const xVec3& top);

/// The next two hang from a branch this far above their place, and swing along X at yaw 0.
inline constexpr float ropeLength = 6.0f;

inline constexpr float swingingLogRadius = 0.6f;
inline constexpr float swingingLogDegrees = 45.0f;

/// A deck, 3 across, to ride over a gap of about 5.
authoring::Platform& swing(authoring::Scene& scene, const authoring::Name& name, const xVec3& top,
                           float yaw = 0.0f, float period = 5.0f);

/// A ram that sweeps the player off a path, when its `center` is about 1 above that. It is a log
/// `swingingLogRadius` thick about its middle, which swings `swingingLogDegrees` to either side.
authoring::Pendulum& swingingLog(authoring::Scene& scene, const authoring::Name& name,
                                 const xVec3& center, float yaw = 0.0f, float phase = 0.0f);

}  // namespace sample
