#pragma once

/// The works' later robots and the machine that makes robots:
///
/// - the Tubelet, a rubber ring on its feet, with two rings floating on top of it;
/// - the Dodav, a floating oil drum inside a bubble of oil;
/// - the robot-spawning machine, an iron press with a smokestack and five lamps.
///
/// Each stands on its position and faces +Z.

#include "authoring/Scene.h"
#include "authoring/objects/Npc.h"

namespace sample {

/// A Tubelet at home on `home`, with its two slaves stacked on it, named after it with " SLAVE 1"
/// and " SLAVE 2". The Tubelet is returned: the band is beaten when it is.
authoring::Npc& tubeletBand(authoring::Scene& scene, const authoring::Name& name,
                            const xVec3& position, const authoring::Name& home);

/// A Dodav, floating over `position`, at home on `home`.
authoring::Npc& dodav(authoring::Scene& scene, const authoring::Name& name, const xVec3& position,
                      const authoring::Name& home);

/// The animation table of the machine's model, which another model of the machine may share.
inline constexpr const char* duplotronTable = "DUPLOTRON TABLE";

/// The machine, standing at `position` facing `yaw` degrees. Its spawn points and children are
/// linked to it with "Connect_IOwnYou".
authoring::Npc& duplotron(authoring::Scene& scene, const authoring::Name& name,
                          const xVec3& position, float yaw);

}  // namespace sample
