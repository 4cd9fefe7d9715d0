#pragma once

/// Things that a level does with bubbles.

#include "authoring/Scene.h"
#include "world/events/EventArguments.h"

namespace sample {

/// The parameters with which Visible and Invisible, and the events like them, make an object grow
/// out of bubbles or dissolve into them. Its model may have up to 768 triangles.
constexpr EventParams inBubbles(float seconds = 0.4f, float rate = 60.0f) {
    constexpr float popRequest = 77.0f;
    return {popRequest, rate, seconds};
}

/// The model of a round raft, 3 units wide, that is held up by a stream of bubbles. Its deck is
/// `hoverRaftDeck` above its origin.
authoring::Name hoverRaftModel(authoring::Scene& scene);
inline constexpr float hoverRaftDeck = 1.1f;

}  // namespace sample
