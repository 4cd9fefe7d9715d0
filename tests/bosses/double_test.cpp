/// The hero's giant double, in the running game.

#include <gtest/gtest.h>

#include "authoring/objects/Destructible.h"
#include "authoring/objects/Npc.h"
#include "bosses/double/zNPCB_QZ1.h"
#include "bosses/double/zNPCGoalBossQZ1.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xPsyche.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimTable.h"
#include "sample/characters/heroDouble.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace authoring;

std::string stateName(const zNPCCommon& npc) {
    const xAnimState* state = npc.AnimCurState();
    return state ? state->name : "";
}

TEST(HeroDouble, Explore) {
    TestScene scene;
    sample::heroDouble(scene, "DOUBLE", {0, 0, 20}, 180);
    Game game(scene);
    gCurrentPlayer = Character::Grumbo;
    auto& boss = game.find<zNPCB_QZ1>("DOUBLE");
    std::printf("inert %d models %p %p\n", boss.inert, (void*)boss.models[4], (void*)boss.models[5]);
    for (int step = 0; step < 120; ++step) {
        game.runSeconds(0.25f);
        const xVec3 l = xEntGetPos(boss.armTargetLeft);
        const xVec3 r = xEntGetPos(boss.armTargetRight);
        std::printf("%5.2f goal %08X %s brain %d L (%.2f %.2f %.2f) R (%.2f %.2f %.2f) at (%.2f %.2f)\n",
                    step * 0.25f, static_cast<u32>(boss.psy_instinct->GIDOfActive()),
                    stateName(boss).c_str(), boss.brainRunning, l.x, l.y, l.z, r.x, r.y, r.z,
                    boss.frame->mat.at.x, boss.frame->mat.at.z);
        if (step == 20) game.send("DUMMY_ARMTGT_LEFT", Event::HitByThrowable);
    }
}

}  // namespace
