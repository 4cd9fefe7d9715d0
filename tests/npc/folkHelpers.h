/*
 * Ties one named NPC to its running game, so a test can question it and let time pass in one call.
 * The plain queries read the present frame, while the timed ones step the game through runUntil,
 * so their order matters. It holds references alone, and the Game must outlive it.
 */
#pragma once

#include "npc/brain/xPsyche.h"
#include "npc/townsfolk/zNPCFish.h"
#include "render/anim/xAnimTable.h"
#include "sample/pieces/townsfolk.h"
#include "tests/harness/Game.h"
#include "world/flow/zFrameClock.h"

/// A townsperson of the running game, as a test sees one.
struct Person {
    Game& game;
    zNPCFish& npc;

    Person(Game& game, const char* name) : game(game), npc(game.find<zNPCFish>(name)) {}

    xPsyche& brain() const { return *npc.psy_instinct; }
    GoalId goal() const { return brain().GIDOfActive(); }
    std::string animation() const { return npc.AnimCurState()->name; }
    float distanceTo(const xVec3& place) const { return npc.XZVecToPos(place).length(); }

    bool takesUp(GoalId wanted, float seconds = 2.0f) const {
        return game.runUntil([&] { return goal() == wanted; }, seconds);
    }
    bool plays(std::string_view state, float seconds = 2.0f) const {
        return game.runUntil([&] { return animation() == state; }, seconds);
    }
    bool reaches(const xVec3& place, float seconds = 15.0f) const {
        return game.runUntil([&] { return distanceTo(place) < 0.05f; }, seconds);
    }

    /// How long it takes to give up its present goal.
    float secondsInGoal(float atMost = 20.0f) const {
        const GoalId present = goal();
        // Counted up before the comparison, so starting at -1 makes the first check zero frames.
        int frames = -1;
        game.runUntil([&] { return ++frames, goal() != present; }, atMost);
        return static_cast<float>(frames) / framesPerSecond;
    }
};
