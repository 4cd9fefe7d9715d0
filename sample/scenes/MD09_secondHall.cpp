// The second hall's first three yards: a Doraro-Zoru dozing under its lamp, a Rir with its
// puppies, and a Chuck that hovers over its yard throwing water bombs.

#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Npc.h"
#include "sample/characters/heroes.h"
#include "sample/characters/robots.h"
#include "sample/pieces/rolling.h"
#include "sample/pieces/talk.h"
#include "sample/pieces/throwables.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/treasure.h"
#include "sample/scenes/worksPlan.h"
#include "sample/scenes/worksYards.h"

namespace sample::works {
namespace {

using namespace authoring;

/// The Doraro-Zoru faces the way in, so that a player comes into the front of its cone.
constexpr float facingSouth = 180.0f;
/// The Rir jumps between its home and this point when it is hurt: beside its home, as far from
/// either gate as its home is, so that one who comes in by either after a lost life, or on the way
/// back, does not step straight into its swing and the puppies that it throws at the way in.
constexpr xVec3 rirRetreat = {5, 0, 0};
/// The Rir throws at a player within one and a half of these of its home, and notices one at four
/// fifths of that: the way along the yard's west bench lies beyond its notice, so that one who goes
/// back that way, after a lost life has brought it back, is let by.
constexpr float kennelArena = 4.5f;
/// The Chuck hovers this high, its body hanging below, in an arena wide enough to zoom across.
constexpr float chuckHeight = 1.2f;
constexpr float chuckArena = 12.0f;

/// A Doraro-Zoru asleep in the middle of its yard, a ball by the way in to bowl at it, and a lump
/// of rubble to throw at it from beyond its cone. The rubble lies a step beyond the front of the
/// bench that flanks the gap on the west, just inside the way in.
void addLampYard(Scene& scene, Landscape& land) {
    constexpr int yard = 8;
    const Name home = yardHome(scene, yard);
    shortsBefore(scene, yard);
    Npc& doraro =
        robot(scene, doraroTimeName, RobotKind::Doraro, yardCentre(yard), home).facing(facingSouth);
    ballPickup(scene, "YARD 8 BALL", {4, 0, yardSouth(yard) + clearOfTheBenches});
    rubble(scene, yard8RubbleName, {-2, 0, yardSouth(yard) + 4}, 0);
    // In the court, by the way in, where it is read before the yard is entered; clear of the
    // bench along the court's wall, whose front it would make a pocket in.
    signpost(scene, land, yard8SignName, yard8Sign, yard8SignYaw,
             "Running feet wake the Doraro-Zoru beyond. " + stressed(corvelName) +
                 " creeps up: tilt {i:button_STICK} a little (keys: left Shift) and spins with "
                 "{i:button_B}.",
             yard8SignBoard);
    addYard(scene, land, yard, {&doraro});
}

/// A Rir of three hit points, with a point to jump to when it is hurt and two puppies in its
/// kennel. Only the Rir is counted: its puppies are thrown again and again.
void addKennelYard(Scene& scene, Landscape& land) {
    constexpr int yard = 9;
    const Name home = yardHome(scene, yard, {}, 0.0f, kennelArena);
    const Name retreat = scene.movePoint("YARD 9 RETREAT")
                             .at(yardCentre(yard) + rirRetreat)
                             .arena(kennelArena)
                             .leadsTo(home);
    scene.find<MovePoint>(home).leadsTo(retreat);
    shortsBefore(scene, yard);
    Group& kennel = scene.group("RIR PUPPIES");
    for (std::size_t puppy = 0; puppy < std::size(puppyNames); ++puppy) {
        const char* const name = puppyNames[puppy];
        robot(scene, name, RobotKind::Puppy,
              yardCentre(yard) + xVec3{-1.5f + 3.0f * static_cast<float>(puppy), 0, 3}, home);
        kennel.add(name);
    }
    Npc& rir = robot(scene, rirName, RobotKind::Rir, yardCentre(yard), home)
                   .facing(facingSouth)
                   .on(Event::Unknown, kennel, Event::ConnectIOwnYou);
    addYard(scene, land, yard, {&rir});
}

/// A Chuck over the middle of its yard, and rubble to throw at it just inside the way in, east of
/// the path, between the gap and the bench along the wall: there a hero is beyond its notice.
void addBombYard(Scene& scene, Landscape& land) {
    constexpr int yard = 10;
    const Name home = scene.movePoint("YARD 10 HOME")
                          .at(yardCentre(yard) + xVec3{0, chuckHeight, 0})
                          .arena(chuckArena);
    shortsBefore(scene, yard);
    Npc& chuck =
        robot(scene, chuckName, RobotKind::Chuck, yardCentre(yard) + xVec3{0, chuckHeight, 0}, home)
            .facing(facingSouth);
    rubble(scene, yard10RubbleName, {gapHalfWidth - 0.9f, 0, yardSouth(yard) + 1.6f}, 1);
    addYard(scene, land, yard, {&chuck});
}

}  // namespace

void addYardsEightToTen(Scene& scene, Landscape& land) {
    addLampYard(scene, land);
    addKennelYard(scene, land);
    addBombYard(scene, land);
}

}  // namespace sample::works
