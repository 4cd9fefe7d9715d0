// The far end of the works' second hall: the Tubelet's yard and the Dodav's, and past them the hall
// where the robot-spawning machine stands, with the works' golden spatula behind it.

#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Npc.h"
#include "authoring/objects/Pickup.h"
#include "sample/art/buildings.h"
#include "sample/characters/machines.h"
#include "sample/characters/robots.h"
#include "sample/pieces/buttons.h"
#include "sample/pieces/throwables.h"
#include "sample/pieces/treasure.h"
#include "sample/scenes/worksMachineHall.h"
#include "sample/scenes/worksPlan.h"
#include "sample/scenes/worksYards.h"

namespace sample::works {
namespace {

using namespace authoring;

/// How far in front of the hall's middle the machine stands, facing the way in.
constexpr float machineSetBack = 5.0f;
constexpr xVec3 machinePlace = machineHallCentre + xVec3{0, 0, machineSetBack};
constexpr float facingSouth = 180.0f;
/// The spawn points, clear of where the player fights the machine, each with a small arena.
constexpr xVec3 spawnPlaces[] = {{-10, 0, -9}, {10, 0, -9}, {-10, 0, 9}};
constexpr float spawnArena = 5.0f;
/// The lever that strikes down the machine's robots lies by the east wall, clear of its bench.
constexpr xVec3 leverPlace =
    machineHallCentre + xVec3{machineHallHalfWidth - clearOfTheBenches, 0, -2};

/// The band wakes only well inside the Tubelet's yard, clear of its gates.
constexpr float bandArena = 7.5f;

/// The Dodav lobs at a player within one and a half times this of its home: a small arena lets
/// the player stand off at the gate.
constexpr float oilArena = 5.0f;

/// The works outside the second hall's last yards, kept from the player by a wall across at the
/// eleventh yard's way in.
constexpr float worksHalfWidth = 22.0f;

/// The Tubelet goes home and spins; its two slaves circle it while it is calm.
void addBandYard(Scene& scene, Landscape& land) {
    crossWall(land, yardSouth(11), worksHalfWidth);
    shortsBefore(scene, 11);
    const Name home = scene.movePoint("YARD 11 HOME").at(yardCentre(11)).arena(bandArena);
    Npc& band = tubeletBand(scene, tubeletName, yardCentre(11), home);

    addYard(scene, land, 11, {&band});
}

/// The Dodav floats low over the middle of its yard in its bubble, and two lumps of rubble by the
/// way in are enough to throw at it twice from beyond its notice. They lie either side of the way
/// in, a step beyond the fronts of the benches that flank the gap, where one who comes through it
/// finds them at once.
constexpr float rubbleAside = 2.0f;
constexpr float rubbleIn = 4.0f;

void addOilYard(Scene& scene, Landscape& land) {
    shortsBefore(scene, 12);
    const Name home = scene.movePoint("YARD 12 HOME").at(yardCentre(12)).arena(oilArena);
    Npc& oily = dodav(scene, dodavName, yardCentre(12), home);
    const float rubbleZ = yardSouth(12) + rubbleIn;
    rubble(scene, yard12Rubble1Name, {-rubbleAside, 0, rubbleZ}, 2);
    rubble(scene, yard12Rubble2Name, {rubbleAside, 0, rubbleZ}, 3);
    addYard(scene, land, 12, {&oily});
}

/// The hall's walls: its sides, its south wall either side of the last yard's, and its far end.
/// Benches along them, and along the south wall either side of the way in, keep a hero who backs
/// up to them in the picture.
void addHallWalls(Landscape& land) {
    const float south = yardExit(lastYard).z;
    const float north = south + machineHallDepth;
    const float side = machineHallHalfWidth + 0.2f;
    for (const float x : {-1.0f, 1.0f}) {
        fenceWall(land, {x * side, 0, south}, {x * side, 0, north});
        fenceWall(land, {x * (yardHalfWidth + 0.2f), 0, south}, {x * side, 0, south});
    }
    fenceWall(land, {-side, 0, north}, {side, 0, north});

    // The walls are as thick as the fences.
    constexpr float inside = machineHallHalfWidth;
    const float southFace = south + 0.2f;
    const float northFace = north - 0.2f;
    // Beside the way in they come down to their risers, as a yard's do beside its gaps.
    constexpr BenchEnds square = BenchEnds::Square;
    constexpr BenchEnds lowered = BenchEnds::Lowered;
    ironBenches(land,
                ironBench({inside, 0, southFace}, {inside, 0, northFace}) +
                    ironBench({inside, 0, northFace}, {-inside, 0, northFace}) +
                    ironBench({-inside, 0, northFace}, {-inside, 0, southFace}) +
                    ironBench({-inside, 0, southFace}, {-wallEndBesideGap, 0, southFace}, square,
                              lowered) +
                    ironBench({wallEndBesideGap, 0, southFace}, {inside, 0, southFace}, lowered,
                              square));
}

/// The machine, its three spawn points and the three robots that it sends out through them, the
/// lever that strikes those down, and the spatula that its end shows.
void addMachine(Scene& scene) {
    Npc& machine = duplotron(scene, duplotronName, machinePlace, facingSouth);
    int number = 0;
    for (const xVec3& offset : spawnPlaces) {
        const Name point = "SPAWN POINT " + std::to_string(++number);
        scene.movePoint(point).at(machineHallCentre + offset).arena(spawnArena);
        machine.on(Event::Unknown, point, Event::ConnectIOwnYou);
    }
    const struct {
        const char* name;
        RobotKind kind;
        int point;
    } children[] = {{"MACHINE ZURUVU 1", RobotKind::Zuruvu, 1},
                    {"MACHINE ZURUVU 2", RobotKind::Zuruvu, 2},
                    {"MACHINE HAMMER", RobotKind::Hammer, 3}};
    for (const auto& child : children) {
        const std::string point = "SPAWN POINT " + std::to_string(child.point);
        robot(scene, child.name, child.kind, machineHallCentre + spawnPlaces[child.point - 1],
              point);
        machine.on(Event::Unknown, child.name, Event::ConnectIOwnYou);
    }
    // Two pairs of shorts by the way in, to mend what the last yards cost before the way back.
    for (const int pair : {1, 2}) {
        pickup(scene, "MACHINE HALL SHORTS " + std::to_string(pair), PickupItem::Underwear,
               machineHallCentre + xVec3{-4.0f - 2.0f * pair, 0, -8});
    }
    floorButton(scene, machineLeverName, leverPlace)
        .on(Event::ButtonPress, machine, Event::DuplotronKillKids);

    auto& prize = spatula(scene, worksSpatulaName, works::prize).withheld();
    machine.on(Event::Death, prize, Event::CollisionVisibleOn);
}

}  // namespace

void addMachineHall(Scene& scene, Landscape& land) {
    addBandYard(scene, land);
    addOilYard(scene, land);
    addHallWalls(land);
    addMachine(scene);
}

}  // namespace sample::works
