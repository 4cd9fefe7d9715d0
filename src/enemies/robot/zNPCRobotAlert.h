#pragma once

/// What the kinds' own alert and attack goals share: the tests with which they begin, and the cue
/// of a stage's animation.

#include "npc/brain/xGoal.h"
#include "npc/common/zNPCCommon.h"

struct zNPCRobot;

/// The player counts as just hurt while his damage cool-down is above this, in seconds.
inline constexpr float robotJustHurt = 0.5f;
/// A dead player is laughed at for this many loops.
inline constexpr int tauntForever = 1000;

/// Makes the robot's next taunt last for good.
void robotTauntForever(const zNPCRobot& robot);

/// A dead player is taunted for good, and a player whose cool-down is above `justHurt` is taunted;
/// a robot with something better to attend to calms down. `tauntBy` is how the taunt is asked
/// for: pushed over an alert goal, or swapped in for an attack. Empty when the fight goes on.
GoalRequest robotTauntOrCalm(const zNPCRobot& robot, float justHurt,
                             en_trantype tauntBy = en_trantype::Push);

/// The cue of a stage machine: a stage that plays an animation when it begins does so in the step
/// after the stage changed, or after the goal was resumed.
class StageCue {
public:
    /// At the start of a step: whether the stage that runs now has just begun.
    bool take(int stage) {
        const bool due = raised;
        raised = false;
        stageAtStart = stage;
        return due;
    }
    /// At the end of a step.
    void settle(int stage) { raised = raised || stage != stageAtStart; }
    void raise() { raised = true; }

private:
    bool raised = false;
    int stageAtStart = 0;
};
