#pragma once

/// The ring wrestler: Tewla as a masked giant of seven units, in purple trunks. It stands on its
/// position facing +Z, and its own bound is a small sphere at its hips so that the hero can stand
/// under its head. Its head comes off as the boulder "TEWLA_HEAD_BOULDER".
///
///     wrestler(scene, "BOSS", {0, 0, 0}, 180);
///     wrestlerHead(scene, {0, -20, 0});

#include "authoring/Scene.h"
#include "authoring/objects/Boulder.h"
#include "authoring/objects/Npc.h"

namespace sample {

/// Seconds into "ElbowDrop01" at which the elbow meets the mat.
inline constexpr float wrestlerElbowLands = 2.2f;

/// The boss, with its model information "NPC_TYPE_BOSSTEWLA" on the model "boss_vk_bind".
authoring::Npc& wrestler(authoring::Scene& scene, const authoring::Name& name, const xVec3& ground,
                         float yaw);

/// The head that comes off: a boulder of the model "boss_vk_head_bind", out of sight until the
/// boss places it.
authoring::Boulder& wrestlerHead(authoring::Scene& scene, const xVec3& parking);

/// The wrestler as a cutscene actor: its figure and rig.
authoring::Model wrestlerFigure();

}  // namespace sample
