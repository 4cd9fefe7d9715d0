#pragma once

/// Grumbo's robot double, the boss of the conveyor hall: four units tall, with a tin belly, a
/// smacking right fist and a mouth that spits goo and breathes frost.
///
///     conveyorBoss(scene, "GRUM BOSS", {0, 0, 0}, 180);
///
/// It places the boss and adds what it draws and plays: its glob, splat and ice models, its break
/// and splash shrapnel, and its sounds. Its rig has 46 bones, of which the game uses matrices 4
/// (the facing), 19 and 23 (the mouth), 42 (the fist) and 39, 40, 45 and 46 (its body bounds).

#include "authoring/Scene.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Rig.h"
#include "authoring/objects/Npc.h"

namespace sample {

/// Its rig, which cutscenes move it by too.
const authoring::Rig& conveyorBossRig();

/// Its model's name, added to the scene on first use.
authoring::Name conveyorBossModel(authoring::Scene& scene);

/// Standing, for a cutscene of the fight.
void conveyorBossStands(authoring::Pose& pose, float time);

authoring::Npc& conveyorBoss(authoring::Scene& scene, const authoring::Name& name,
                             const xVec3& ground, float yaw);

}  // namespace sample
