#pragma once

/// The creatures that give the places life without a word for the player, and the townsfolk who
/// are one of a kind. Positions are on the ground, or where a swimmer or a flier begins.
///
///     jellyfish(scene, "JELLY", JellyKind::Pink, {{20, 0.4f, 48}, {26, 0.4f, 48}, {23, 0.4f,
///     54}}); balloonKid(scene, "KID", {{-6, 3, 20}, {6, 3, 20}, {6, 3, 28}, {-6, 3, 28}});

#include "authoring/objects/Npc.h"
#include "authoring/objects/Platform.h"
#include "sample/characters/jellyfish.h"
#include "sample/pieces/talk.h"

namespace sample {

/// Drifts round a loop of points, "NAME PATH 0" and so on, starting at the first.
authoring::Npc& jellyfish(authoring::Scene& scene, const std::string& name, JellyKind kind,
                          const std::vector<xVec3>& loop);

/// Keeps turning to face the player from where he stands.
authoring::Npc& seaKing(authoring::Scene& scene, const authoring::Name& name, const xVec3& ground,
                        float yaw);

authoring::Npc& mime(authoring::Scene& scene, const authoring::Name& name, const xVec3& ground,
                     float yaw);

/// Hangs from a balloon, "NAME BALLOON", that drifts round a loop through the corners, "NAME WAY"
/// and so on, at `height` above them. A bubble missile bursting on it lets him fall.
authoring::Npc& balloonKid(authoring::Scene& scene, const std::string& name,
                           const std::vector<xVec3>& corners, float height);

/// Stands at his television set, "NAME SET", which is beside him on his left.
authoring::Npc& newsPresenter(authoring::Scene& scene, const std::string& name, const xVec3& ground,
                              float yaw);

/// Lines in the presenter's voice, each a sound of its name with its jaw track, for a boss that has
/// him speak them.
void presenterLines(authoring::Scene& scene,
                    const std::vector<std::pair<std::string, std::string>>& lines);

/// A conversation in the presenter's own voice, whose pages are the lines of that name, such as
/// "FAB1001". It names `presenter` as the one whose mouth moves.
Talk newsBulletin(authoring::Scene& scene, const std::string& name, const authoring::Npc& presenter,
                  const std::vector<std::pair<std::string, std::string>>& lines);

authoring::Npc& bubbleFish(authoring::Scene& scene, const authoring::Name& name,
                           const xVec3& ground);

}  // namespace sample
