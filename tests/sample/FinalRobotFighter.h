#pragma once

/// Corvel against the final robot, by controller input: one node struck on a resting hand, the
/// others burst with the cruise bubble.

#include "bosses/base/BossAnim.h"
#include "npc/brain/GoalId.h"
#include "tests/sample/Pilot.h"

#include <functional>
#include <vector>

struct zNPCB_QZ2;
struct zNPCBDorrig;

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
    /// A leap from the ring toward the resting hand's node `node` and, once he sees that he will
    /// be over it, a bounce down onto it. True once it is broken.
    bool bounceFromTheLeap(int node);
    /// Back to the ledge from wherever he is, by the ramp from the floor, and again from where he
    /// finds himself should he slip or be knocked out on the way.
    bool backOnLedge();
    /// Until no node is left or the time runs out. True when none is left.
    bool fight(float seconds);
    /// Once the robot has fallen, from wherever he is to the prize on the pier.
    bool takePrize();

    int missilesFired = 0;
    int villainStuns = 0;  ///< Times the villain went into its stun.

    // What he saw on the way.
    std::vector<int> helpAt;       ///< Nodes left each time the robot began to wait for help.
    bool openWhileDizzy = false;   ///< A dizzy robot that needed help took hits on its nodes.
    bool seenOnCloseRing = false;  ///< The villain attacking from its close ring.
    bool seenBackOnFarRing = false;
    bool boltsSeen = false;  ///< Its beam's bolts, ring decals and muzzle glow.
    bool ringsSeen = false;
    bool glowSeen = false;
    int handedBack = 0;  ///< Stuns after which the robot went on by itself.

    /// The villain's rings about the arena's centre: (radius, height).
    static constexpr xVec2 closeRing = {14, 11};
    static constexpr xVec2 farRing = {12, 14};

private:
    void step();
    void watch();
    bool onFloor() const;
    bool onLedge() const;
    /// One way back to the ledge. False if he did not end there.
    bool makeForTheLedge();
    /// Runs for the place and lets go where he sees that he will come to it, as one who reacts
    /// late lets go early; the walk's own lead goes by a velocity that stays still while his
    /// animation carries him. Then closes the rest as any walk does.
    bool runUpTo(const xVec3& place, float reach);
    /// Turns on the spot toward the villain.
    void faceVillain();
    bool goToPierEnd();
    /// Hurt, to the underwear on the pier while it is there. True if he went.
    bool mend();
    bool robotPlays(BossAnim anim) const;
    /// The intact node that faces him most squarely, or -1.
    int bestTarget() const;
    /// Blows a cruise bubble and steers it into the node. True once the missile is done.
    bool fireAt(int node);
    /// Whether he sets off a missile that goes past its target, as he must for one that moves;
    /// one that stands still the missile meets by itself.
    enum class Burst { OnImpact, Passing };
    /// Sets it off early once `abandon` says so.
    bool fireAt(const std::function<xVec3()>& target, Burst burst = Burst::OnImpact,
                const std::function<bool()>& abandon = {});
    /// Until the camera has come back to rest behind him, or the villain starts his beam.
    void awaitCamera();
    void noteVillain();
    GoalId villainGoal() const;

    Game& game_;
    zNPCB_QZ2& robot_;
    zNPCBDorrig* villain_ = nullptr;  ///< The robot's crony, if the scene has one.
    GoalId lastVillainGoal_ = {};
    bool sawBeam_ = false;  ///< The villain has fired since the robot asked for help.
    int frames_ = 0;
    int misses_ = 0;        ///< Missiles in a row that broke no node.
    int dodgeCorner_ = 0;   ///< Of the loop that he runs round while the villain beams.
    xVec3 dodgeLast_ = {};  ///< Where he was in the last frame of that run.
    xVec3 post_ = {};       ///< Where he last went to fire from.
};
