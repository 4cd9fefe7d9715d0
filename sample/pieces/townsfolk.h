#pragma once

/// The people of Marrowdeep. Left to themselves they idle and fidget, turn to greet the player,
/// flinch when he hits them, and cheer when he finds a prize. Positions are on the ground.
///
///     townsperson(scene, "WREN", Folk::Dormouse, {4, 0, 9}).facing(90);
///     walker(scene, "POSTIE", Folk::Hedgehog, {{0, 0, 0}, {8, 0, 0}, {8, 0, 8}});
///     chats(scene, wanderer(scene, "DIGBY", Folk::Mole, {-6, 0, 3}, 3.0f), "Digby", {"Morning!"});
///     givesTask(scene, townsperson(scene, "ELDER", Folk::Beetle, {0, 0, 12}), "Old Burnish",
///               {.request = {"Light my lamps?"}, .thanks = {"Lovely!"}})
///         .on(Event::OnComplete, prize, Event::CollisionVisibleOn);

#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Npc.h"
#include "sample/characters/folk/folk.h"
#include "sample/pieces/talk.h"

namespace sample {

/// One who stays where it is put.
authoring::Npc& townsperson(authoring::Scene& scene, authoring::Name name, Folk kind,
                            const xVec3& ground);

/// Walks from stop to stop, starting at the first. The stops are the move points "NAME PATH 0" and
/// so on: `scene.find<MovePoint>("POSTIE PATH 1").waits(3)` makes it rest at one.
authoring::Npc& walker(authoring::Scene& scene, const std::string& name, Folk kind,
                       const std::vector<xVec3>& stops,
                       authoring::PathEnds ends = authoring::PathEnds::Loop);

/// Strolls for ever along a spline that rounds off the corners of a polygon.
authoring::Npc& stroller(authoring::Scene& scene, const std::string& name, Folk kind,
                         const std::vector<xVec3>& corners);

/// Potters about within `radius` of `center`.
authoring::Npc& wanderer(authoring::Scene& scene, const std::string& name, Folk kind,
                         const xVec3& center, float radius);

// Those who have something to say show the talk glyph, and speak in the voice of their kind to any
// of the three heroes. `shownAs` is the name over their words.

/// The same pages every time. Gives the talk box, "NAME CHAT TALK".
authoring::TalkBox& chats(authoring::Scene& scene, authoring::Npc& who, const char* shownAs,
                          const Pages& pages);

/// A line that `who` stops and turns to call out, as the player plays on.
Talk remark(authoring::Scene& scene, const std::string& name, const authoring::Npc& who,
            const char* shownAs, const std::string& line, float seconds);

/// Gives the task box, "NAME TASK", which the level sends Set Success when the deed is done, and
/// which gets On Complete after the thanks. From then on `who` says `afterwards`, if there is any.
authoring::TaskBox& givesTask(authoring::Scene& scene, authoring::Npc& who, const char* shownAs,
                              const TaskLines& lines, const Pages& afterwards = {});

}  // namespace sample
