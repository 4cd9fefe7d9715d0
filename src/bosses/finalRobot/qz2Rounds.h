#pragma once

/// The final robot's rounds. The nodes left decide the round, and each round plays a fixed row of
/// attacks in a loop; three conditions come before the row: the robot waits for help, the player
/// stands on the arena floor, or the player was just hurt.

#include <string>

#include "npc/brain/GoalId.h"
#include "platform/base/types.h"

namespace qz2 {

inline constexpr int nodeCount = 9;
/// The nodes are objects of the level, named by this and two digits from "01".
inline constexpr const char* nodeStem = "QZ_NODE_";

/// `number` counts from 1.
inline std::string nodeName(int number) {
    return nodeStem + std::string{char('0' + number / 10), char('0' + number % 10)};
}
/// One round for each node that can be broken, and the last, with no node left.
inline constexpr int roundCount = nodeCount;
inline constexpr int lastRound = nodeCount;
inline constexpr int sequenceLength = 16;

/// A step of a round's row: a goal, and the seconds that the idle goal waits before the next.
struct SequenceEntry {
    GoalId goal = GoalId::None;
    float delay = -1.0f;
};

using SequenceRow = SequenceEntry[sequenceLength];

extern const SequenceRow sequence[roundCount];
/// By round: whether the robot stays dizzy and waits for the villain.
extern const bool dizzy_round[roundCount];

/// What the goals ask about the world before the row.
struct Conditions {
    bool playerOnGround = false;
    bool playerDamaged = false;
};

/// The part of the robot that the nodes left decide.
struct RoundState {
    s32 nodes_left = 0;
    s32 round = 0;
    s32 stage = -1;  ///< The row's entry played last; -1 before the first.
    float stage_delay = 0.0f;
    bool needs_help = false;

    void reset_stage() {
        stage = -1;
        stage_delay = 0.0f;
    }

    /// Takes the round from `nodes_left`. A new round starts its row again; a round reached by
    /// losing nodes decides whether the robot waits for help. The round after the last node has
    /// no row and is never dizzy.
    void update_round();

    /// The next goal: help, the floor and a hurt player come first, then the wait that the last
    /// entry set, then the row's next entry, which loops. The round after the last node idles.
    GoalId next_goal(const Conditions& now);
};

}  // namespace qz2
