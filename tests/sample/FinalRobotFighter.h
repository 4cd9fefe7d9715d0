#pragma once

/// Corvel against the final robot, by controller input: one node struck on a resting hand, the
/// others burst with the cruise bubble.

#include "bosses/base/BossAnim.h"
#include "npc/brain/GoalId.h"
#include "tests/sample/Pilot.h"

struct zNPCB_QZ2;

class FinalRobotFighter {
public:
    /// In the robot's node order: "QZ_NODE_04" rides on hand 0, "QZ_NODE_08" on hand 1.
    static constexpr int handNodeLeft = 3;
    static constexpr int handNodeRight = 7;

    explicit FinalRobotFighter(Game& game);

    zNPCB_QZ2& robot() const { return robot_; }
    GoalId goal() const;
    int nodesLeft() const;
    bool nodeIntact(int index) const;

    /// Waits out the opening and the robot's intro.
    bool awaitTheFight();
    /// From the ledge onto the ring's platform beside it; once the robot's swipe rests its hand
    /// there, onto the hand and a blow at its node. True once that node is broken.
    bool strikeHandNode();
    /// Back to the ledge from wherever he is, by the ramp from the floor.
    bool backOnLedge();
    /// Until no node is left or the time runs out. True when none is left.
    bool fight(float seconds);

    int missilesFired = 0;

private:
    void step();
    bool onFloor() const;
    bool robotPlays(BossAnim anim) const;
    /// The intact node that faces him most squarely, or -1.
    int bestTarget() const;
    /// Blows a cruise bubble and steers it into the node. True once the missile is done.
    bool fireAt(int node);

    Game& game_;
    zNPCB_QZ2& robot_;
    int frames_ = 0;
};
