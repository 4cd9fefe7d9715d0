/*
 * Marks a robot type's counter in the scene when its bounty is first collected. `ROBO_PrepRoboCop`
 * finds the counters by name and keeps their pointers, and collecting goes from type to index to
 * pointer. Until that look-up has run the pointers are null, and collecting changes nothing.
 */
#include "enemies/robot/zNPCRobotBounty.h"

#include "foundation/text/xStrHash.h"
#include "world/logic/xCounter.h"
#include "world/scene/zScene.h"

#include <string>

namespace {

struct CounterOfType {
    NpcType type;
    int counter;
};

// The fifteenth counter is looked up, but no kind counts on it. The critter and the plain robot
// count on none.
constexpr CounterOfType g_map_policeCounter[] = {
    {NpcType::Fodder, 0},   {NpcType::Hammer, 1},    {NpcType::HamSpin, 1}, {NpcType::ZivZiv, 2},
    {NpcType::Glove, 3},    {NpcType::Monsoon, 4},   {NpcType::Doraro, 5},  {NpcType::Chuck, 6},
    {NpcType::Tubelet, 7},  {NpcType::TubeSlave, 7}, {NpcType::Slick, 8},   {NpcType::FodBomb, 9},
    {NpcType::FodBzzt, 10}, {NpcType::Chomper, 11},  {NpcType::ArfArf, 12}, {NpcType::ArfDog, 13},
};

// Checked at compile time, so an index from the map needs no range test before it is used on the
// line-up.
constexpr bool eachRowNamesACounter() {
    for (const CounterOfType& row : g_map_policeCounter) {
        if (row.counter < 0 || row.counter >= robotCounterCount) {
            return false;
        }
    }
    return true;
}
static_assert(eachRowNamesACounter());

_xCounter* g_cntr_policeLineup[robotCounterCount] = {};

}  // namespace

void ROBO_PrepRoboCop() {
    for (int index = 0; index < robotCounterCount; ++index) {
        // Names count from 1 and the line-up from 0, so slot 0 holds counter 1.
        const std::string name = robotCounterName(index + 1);
        g_cntr_policeLineup[index] = objectCast<_xCounter>(zSceneFindObject(xStrHash(name)));
    }
}

int RoboToCntrIdx(NpcType type) {
    for (const CounterOfType& row : g_map_policeCounter) {
        if (row.type == type) {
            return row.counter;
        }
    }
    return noRobotCounter;
}

// Written straight into the count: the counter sends none of its events.
void CollectBountyOnRobot(NpcType type) {
    const int index = RoboToCntrIdx(type);
    if (index == noRobotCounter) {
        return;
    }
    _xCounter* counter = g_cntr_policeLineup[index];
    // Only a count of 0 becomes 1, so repeats change nothing. Hammer and HamSpin share index 1,
    // and whichever comes first marks it for both.
    if (counter && counter->count == 0) {
        counter->count = 1;
    }
}
