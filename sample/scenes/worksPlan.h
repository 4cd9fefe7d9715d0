#pragma once

/// Where things lie in the works. From the entrance hall at the south, one yard after another runs
/// north (+Z) along the middle of the works, each fenced in and shut at its north end by a gate
/// that sinks once its robots are beaten. A robot's home is the middle of its yard.

#include <string>

#include "platform/base/vectors.h"
#include "sample/pieces/signBoards.h"

namespace sample::works {

/// Where the player arrives, facing north.
inline constexpr xVec3 arrival = {0, 0, -4};

/// The hall's north wall, in whose gap the first yard begins.
inline constexpr float hallEnd = 8.0f;
inline constexpr float yardDepth = 22.0f;
inline constexpr float yardHalfWidth = 10.5f;  ///< To the inside of its fences.
inline constexpr float gapHalfWidth = 2.5f;    ///< Of the way in and out of a yard.
/// Where a wall across the works ends beside its gap.
inline constexpr float wallEndBesideGap = gapHalfWidth + 0.3f;
/// Benches line each yard's fences and its walls either side of their gaps; what lies in a yard by
/// a wall stands at least this far from it, clear of its bench.
inline constexpr float clearOfTheBenches = 4.5f;
inline constexpr float yardArena = 9.0f;

/// The first hall's yards. Past the seventh's gate lies the tiki court; past the court the second
/// hall's yards run on north, and past the last of them the machine hall.
inline constexpr int firstHallYards = 7;
inline constexpr int lastYard = 12;
inline constexpr float courtDepth = 34.0f;
inline constexpr float courtHalfWidth = 16.0f;  ///< To the inside of its walls.

/// The Chuck's yard is deeper than the others. The Chuck throws at anyone within four fifths of
/// one and a half arenas of its home, its wide arena makes that long, and both of the yard's gates
/// lie beyond it: a newcomer can look the yard over before stepping in, and is left alone once
/// through the far gate, even when a lost life has brought the Chuck back.
inline constexpr int chuckYard = 10;
inline constexpr float chuckYardDepth = 34.0f;

constexpr float yardDepthOf(int number) {
    return number == chuckYard ? chuckYardDepth : yardDepth;
}

/// The south edge of a yard, numbered from 1.
constexpr float yardSouth(int number) {
    return hallEnd + yardDepth * (number - 1) + (number > firstHallYards ? courtDepth : 0.0f) +
           (number > chuckYard ? chuckYardDepth - yardDepth : 0.0f);
}

/// Numbered from 1.
constexpr xVec3 yardCentre(int number) {
    return {0, 0, yardSouth(number) + yardDepthOf(number) / 2};
}

/// The middle of its gate, in its north fence.
constexpr xVec3 yardExit(int number) {
    return {0, 0, yardSouth(number) + yardDepthOf(number)};
}

/// The court fills the gap between the seventh yard's gate and the eighth yard; its own gate is the
/// eighth yard's way in.
inline constexpr xVec3 courtCentre = yardExit(firstHallYards) + xVec3{0, 0, courtDepth / 2};
inline constexpr xVec3 courtExit = {0, 0, yardSouth(firstHallYards + 1)};
/// The sign for the eighth yard, in the court by the way in, facing the court. The works are seen
/// from near, and its board hangs over the camera.
inline constexpr const char* yard8SignName = "YARD 8 SIGN";
inline constexpr xVec3 yard8Sign = courtExit + xVec3{-4.5f, 0, -clearOfTheBenches};
inline constexpr float yard8SignYaw = 180.0f;
inline constexpr SignBoardHeight yard8SignBoard = SignBoardHeight::Overhead;

inline constexpr float machineHallDepth = 30.0f;
inline constexpr float machineHallHalfWidth = 14.0f;
inline constexpr xVec3 machineHallCentre = yardExit(lastYard) + xVec3{0, 0, machineHallDepth / 2};

/// Half the side of a checkpoint pole's collision, a square, however round its drawn foot.
inline constexpr float poleHalfWidth = 0.5f;
/// How far out from the line of a wall across the front of the bench along it stands.
inline constexpr float benchFrontBeyondTheWall = 3.2f;
/// Where a beaten gate's checkpoint pole stands from the gate: in the front corner of the next
/// yard's bench beside the gap, its square within the bench, its front in the bench's front and its
/// side in the bench's end. Out of the bench, the square's corners held one who backed into them,
/// with the camera behind the bench.
inline constexpr xVec3 poleBeyondTheGate = {-(wallEndBesideGap + poleHalfWidth), 0,
                                            benchFrontBeyondTheWall - poleHalfWidth};

/// The low wall in the BzzTs' yard, across it, which stops their rays.
inline constexpr xVec3 cover = yardCentre(3) + xVec3{0, 0, -3};
inline constexpr float coverHalfLength = 2.0f;

/// The yards that are built.
inline constexpr int yardCount = 7;

/// The golden spatula lies behind the machine, which shows it when it dies.
inline constexpr xVec3 prize = machineHallCentre + xVec3{0, 0, 11};

/// A yard's name, which the names of its gate, its home and its robots begin with. Numbered from 1.
inline std::string yardName(int number) {
    return "YARD " + std::to_string(number);
}

/// The gate that sinks once the robots of the place, a yard or the court, are beaten.
inline std::string gateName(const std::string& place) {
    return place + " GATE";
}

/// The BzzTs that hover over the third yard, each over a patch of its own.
inline constexpr const char* bzztNames[] = {"BZZT 1", "BZZT 2", "BZZT 3"};

/// The Rir's puppies, in its kennel from west to east.
inline constexpr const char* puppyNames[] = {"PUPPY 1", "PUPPY 2"};

/// The underwear that lies just before the yard.
inline std::string shortsBeforeYard(int number) {
    return yardName(number) + " SHORTS";
}

/// Objects that the routes and tests find by name.
inline constexpr const char* chomperName = "CHOMPER";
inline constexpr const char* chuckName = "CHUCK";
inline constexpr const char* courtCrateName = "COURT CRATE";
inline constexpr const char* courtThistlesName = "COURT THISTLES";
inline constexpr const char* critterName = "CRITTER";
inline constexpr const char* deckButtonName = "DECK BUTTON";
inline constexpr const char* deckTikiName = "DECK TIKI";
inline constexpr const char* dodavName = "DODAV";
inline constexpr const char* doraroTimeName = "DORARO-ZORU";
inline constexpr const char* duplotronName = "DUPLOTRON";
inline constexpr const char* floatingTikiName = "FLOATING TIKI";
inline constexpr const char* fodbomb1Name = "FODBOMB 1";
inline constexpr const char* fodbomb2Name = "FODBOMB 2";
inline constexpr const char* hammerName = "HAMMER";
inline constexpr const char* machineLeverName = "MACHINE LEVER";
inline constexpr const char* plateTikiName = "PLATE TIKI";
inline constexpr const char* quietTikiName = "QUIET TIKI";
inline constexpr const char* rirName = "RIR";
inline constexpr const char* stoneTikiName = "STONE TIKI";
inline constexpr const char* thunderTiki1Name = "THUNDER TIKI 1";
inline constexpr const char* thunderTiki2Name = "THUNDER TIKI 2";
inline constexpr const char* thunderTiki3Name = "THUNDER TIKI 3";
inline constexpr const char* tikiDeckName = "TIKI DECK";
inline constexpr const char* tikiPlateName = "TIKI PLATE";
inline constexpr const char* tubeletName = "TUBELET";
inline constexpr const char* vEvuvName = "V-EVUV";
inline constexpr const char* worksSpatulaName = "WORKS SPATULA";
inline constexpr const char* yard10RubbleName = "YARD 10 RUBBLE";
inline constexpr const char* yard12Rubble1Name = "YARD 12 RUBBLE 1";
inline constexpr const char* yard12Rubble2Name = "YARD 12 RUBBLE 2";
inline constexpr const char* yard8RubbleName = "YARD 8 RUBBLE";
inline constexpr const char* zezIraName = "ZEZ-IRA";
inline constexpr const char* zudiduzName = "ZUDIDUZ";
inline constexpr const char* zuruvu1Name = "ZURUVU 1";
inline constexpr const char* zuruvu2Name = "ZURUVU 2";

}  // namespace sample::works
