#pragma once

/// The moment of a goal for which an NPC is asked to pick an animation. What the cues mean is
/// between each goal and the kinds that use it: a change of stance, a gesture, a landing.
enum class en_NPC_GOAL_SPOT {
    Start = 32,
    Resume = 33,  ///< Also the loop of a goal that has a start, a loop and a finish.
    Finish = 34,
    FirstCue = 35,
    SecondCue = 36,
    ThirdCue = 37,
    Pause = 38,  ///< A halt on a patrol.
};
using GoalSpot = en_NPC_GOAL_SPOT;
