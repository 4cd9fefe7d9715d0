#pragma once

/// The final robot: Corvel built again in riveted tin, twenty units tall, standing in the middle
/// of a ring of sixteen flipper platforms. It faces +Z and its hands reach the ring: each is a
/// slab about five long that sweeps across the platforms, rests on them with the weak point of
/// its underside turned up, or chops down on the one in front. Nine glowing nodes ride on its
/// chest, its sides and its hands.
///
///     finalRobot(scene, "ROBOT", {0, 0, 0}, 180);
///     flipperRing(scene, {0, 0, 0});
///
/// The robot places its three karate slugs and its nine nodes, which the game finds by name.

#include "authoring/Scene.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Model.h"
#include "authoring/objects/Npc.h"

namespace sample {

inline constexpr int flipperCount = 16;
/// From the robot's axis to the middle of each platform of the ring, and the height of their tops.
inline constexpr float flipperRadius = 11.0f;
inline constexpr float flipperTop = 6.3f;

/// The robot's four models in chain order on one rig: the body, hand 0 (on its +X), hand 1 and
/// the carrier of the body's seven nodes.
authoring::Model finalRobotFigure();
const authoring::Rig& finalRobotRig();

/// How the robot stands in a cutscene that is `time` seconds in, before it is moved into place.
void finalRobotStands(authoring::Pose& pose, float time);

/// The robot with its moves, sounds, slugs and nodes, at the centre of its arena on `ground`.
authoring::Npc& finalRobot(authoring::Scene& scene, const authoring::Name& name,
                           const xVec3& ground, float yaw);

/// The platforms "PLAT_QZ_FLIPPER_01" to "_16" round `centre`, in ring order from +Z toward +X.
void flipperRing(authoring::Scene& scene, const xVec3& centre);

/// Where platform `index` (0 to 15) stands: the middle of its top.
xVec3 flipperTopAt(const xVec3& centre, int index);

}  // namespace sample
