/// The cellar's prawn, away from its cellar: its fight won by bowling, its beam and floor, its
/// screens and spawners, and what it does without parts of its data.

#include <gmock/gmock.h>

#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Trigger.h"
#include "bosses/prawn/prawnEffects.h"
#include "bosses/prawn/zNPCGoalPrawn.h"
#include "bosses/prawn/zNPCPrawn.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "render/camera/zCamera.h"
#include "sample/characters/prawn.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xCounter.h"
#include "world/objects/zDiscoFloor.h"

namespace {

using prawn::tweak;
using testing::HasSubstr;
using FloorState = zNPCPrawn::floor_state_enum;

constexpr xVec3 middle = {0, 0, 26};

/// The prawn on its floor in an open test scene, with the hero south of it, beyond the reach of
/// its rings, and a line across his way that starts the fight.
struct Arena {
    TestScene scene{"MD99", 90.0f};

    explicit Arena(const sample::PrawnArena& arena = {}, bool withFloor = true,
                   int screens = 4) {
        authoring::Npc& prawn = sample::cellarPrawn(scene, "PRAWN", middle, arena);
        if (withFloor) {
            sample::prawnFloor(scene, middle);
        }
        constexpr float screenYaws[] = {180, 270, 0, 90};
        for (int i = 0; i < screens; ++i) {
            const xVec3 out = -sample::prawnLaneWay(i) * 28.0f;
            sample::prawnScreen(scene, i, middle + out + xVec3{0, 5, 0}, screenYaws[i]);
        }
        scene.trigger("FIGHT LINE")
            .box(middle + xVec3{-30, 0, -17}, middle + xVec3{30, 4, -16})
            .on(Event::EnterPlayer, prawn, Event::NPCFightOn);
        const authoring::Name lives = scene.counter("PRAWN LIVES").startingAt(3);
        prawn.on(Event::NPCHPDecremented, lives, Event::Decrement);
    }
};

class Fight {
public:
    explicit Fight(Arena& arena) : game(arena.scene) { game.runSeconds(0.5f); }

    zNPCPrawn& prawn() const { return game.find<zNPCPrawn>("PRAWN"); }
    GoalId goal() const { return prawn().psy_instinct->GIDOfActive(); }
    z_disco_floor& floor() const { return *prawn().floor; }

    void start() { game.send("PRAWN", Event::NPCFightOn); }

    bool reaches(GoalId wanted, float seconds = 30.0f) {
        return game.runUntil([&] { return goal() == wanted; }, seconds);
    }

    Game game;
};

TEST(Prawn, FallsToThreeBowls) {
    Arena arena;
    Fight fight(arena);
    Game& game = fight.game;
    zNPCPrawn& prawn = fight.prawn();
    EXPECT_EQ(prawn.life, 3);
    EXPECT_EQ(fight.floor().max_state, 0u) << "the floor is safe before the fight";

    const u32 health = globals.player.health;
    ASSERT_TRUE(beatPrawn(game, "PRAWN", middle, middle + xVec3{0, 0, -15.5f}));
    EXPECT_EQ(game.count("PRAWN", Event::NPCHPDecremented), 3);
    EXPECT_EQ(game.count("PRAWN", Event::Death), 1);
    EXPECT_EQ(game.find<_xCounter>("PRAWN LIVES").count, 0);
    EXPECT_EQ(globals.player.health, health) << "no ring or tile touched him";
    EXPECT_FALSE(prawn.fightActive);
    EXPECT_FALSE(xEntIsVisible(&prawn));
    EXPECT_EQ(fight.floor().max_state, 0u) << "the floor is safe again";
    EXPECT_FALSE(zCameraIsTrackingDisabled().has(CameraOwner::Boss));
}

}  // namespace
