/// The final fight in B302, as a player meets it.

#include <gtest/gtest.h>

#include <cstdio>

#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "npc/brain/xPsyche.h"
#include "sample/scenes/finalFightPlan.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::finalFight;

TEST(FinalFight, Probe) {
    Game game({.scene = "B302"});
    auto& robot = game.find<zNPCB_QZ2>(robotName);
    for (int i = 0; i < 16; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, "PLAT_QZ_FLIPPER_%02d", i + 1);
        const xVec3 p = game.position(name);
        std::printf("%s %g %g %g vis %d ent %p\n", name, p.x, p.y, p.z, game.isVisible(name),
                    (void*)robot.platforms[i].ent);
    }
    std::printf("inert %d nodes %d\n", robot.inert, robot.rounds.nodes_left);
}

}  // namespace
