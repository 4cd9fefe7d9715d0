/*
 * Builds one scene and one game on first use and hands the same two to every caller, so whatever
 * an input does to the yard is still there for the next. Calling game() is enough: it calls
 * scene(), which fills the yard through populate(). Everyone stands round the origin, where the
 * player is put back, in widening rings scaled by one radius. The two helpers at the end reset
 * only the player, and a target has to call them itself, between inputs and during a fight.
 */
#pragma once

// The yard that the NPC targets play their inputs in: one robot of each of the works' kinds, the
// tikis, the Tubelet's band, the Dodav and the robot-spawning machine, round the hero.

#include <cmath>
#include <string>

#include "authoring/objects/MovePoint.h"
#include "foundation/math/xMath.h"
#include "sample/characters/machines.h"
#include "sample/characters/robots.h"
#include "sample/characters/tikis.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zGlobals.h"

namespace npcYard {

using sample::RobotKind;
using sample::TikiKind;

inline constexpr const auto& sceneCode = testSceneCode::first;
inline constexpr float fightSeconds = 1.0f;
// The measure for the whole yard: robots stand at 5, tikis at twice that, the band and the Dodav 3
// beyond the tikis at 13, and the machine at 15.
inline constexpr float ring = 5.0f;
inline constexpr float arena = 9.0f;

// A robot's place here is also its number in robotName and its place on the ring, so a kind put in
// the middle renumbers those after it. The ring is divided by the array's size and needs no other
// change.
inline constexpr RobotKind robotKinds[] = {
    RobotKind::Zuruvu, RobotKind::FodBomb, RobotKind::Bzzt,  RobotKind::Chomper, RobotKind::Critter,
    RobotKind::Hammer, RobotKind::ZivZiv,  RobotKind::Glove, RobotKind::Monsoon, RobotKind::Doraro,
    RobotKind::Rir,    RobotKind::Puppy,   RobotKind::Chuck,
};
inline constexpr TikiKind tikiKinds[] = {TikiKind::Wooden, TikiKind::Floating, TikiKind::Quiet,
                                         TikiKind::Thunder, TikiKind::Stone};

inline std::string robotName(int index) {
    return "ROBOT " + std::to_string(index);
}

inline xVec3 onRing(int index, int count, float radius) {
    const float angle = twoPi * static_cast<float>(index) / static_cast<float>(count);
    return {radius * std::sin(angle), 0, radius * std::cos(angle)};
}

// Must run only once for a scene, since every name in it is fixed. The robots, the band and the
// Dodav all share the one HOME at the origin.
inline void populate(TestScene& scene) {
    scene.movePoint("HOME").at({}).arena(arena);
    const int robots = static_cast<int>(std::size(robotKinds));
    for (int index = 0; index < robots; ++index) {
        sample::robot(scene, robotName(index), robotKinds[index], onRing(index, robots, ring),
                      "HOME");
    }
    const int tikis = static_cast<int>(std::size(tikiKinds));
    for (int index = 0; index < tikis; ++index) {
        sample::tiki(scene, "TIKI " + std::to_string(index), tikiKinds[index],
                     onRing(index, tikis, 2 * ring));
    }
    sample::tubeletBand(scene, "TUBELET", {0, 0, -2 * ring - 3}, "HOME");
    sample::dodav(scene, "DODAV", {2 * ring + 3, 1, 0}, "HOME");
    const xVec3 machinePlace = {0, 0, 3 * ring};
    authoring::Npc& machine = sample::duplotron(scene, "MACHINE", machinePlace, 180.0f);
    scene.movePoint("SPAWN POINT").at(machinePlace + xVec3{0, 0, -6}).arena(5.0f);
    machine.on(Event::Unknown, "SPAWN POINT", Event::ConnectIOwnYou);
    sample::robot(scene, "CHILD", RobotKind::Zuruvu, machinePlace, "SPAWN POINT");
    machine.on(Event::Unknown, "CHILD", Event::ConnectIOwnYou);
}

inline TestScene& scene() {
    static TestScene yard(sceneCode, 120.0f);
    // The comma expression fills the yard while this static is initialized, so only the first call
    // does it.
    [[maybe_unused]] static const bool populated = (populate(yard), true);
    return yard;
}

inline Game& game() {
    // The yard is finished before the game that holds its address, and so is destroyed after it.
    static Game game(GameOptions{.scene = sceneCode, .packages = {&scene()}});
    return game;
}

/// However far they knock him, he is back among them for the next input.
inline void bringThePlayerBack() {
    // The place is cleared both in the frame's matrix and through xEntGetPos, and the velocity
    // too, so that no earlier knock carries him off again.
    globals.player.ent.frame->mat.pos = {};
    globals.player.ent.frame->vel = {};
    xEntGetPos(&globals.player.ent) = {};
}

inline void keepThePlayerFighting() {
    globals.player.health = 100;
    globals.player.damageCooldown = 0.0f;
}

}  // namespace npcYard
