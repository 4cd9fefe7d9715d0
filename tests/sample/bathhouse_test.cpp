/// The Bathhouse as a player meets it before the jellyfish is beaten.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bosses/jellyfish/medusorTweak.h"
#include "bosses/jellyfish/zNPCMedusor.h"
#include "foundation/math/xMath.h"
#include "platform/host/display.h"
#include "render/model/xModel.h"
#include "sample/art/buildings.h"
#include "sample/scenes/bathhousePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"
#include "world/flow/zGlobals.h"

namespace {

TEST(Bathhouse, ItsShutDoorKeepsAPlayerWhoWalksAtItInTheHall) {
    using namespace sample::bathhouse;
    Game game({.scene = sample::sceneCode::bathhouse});
    ASSERT_TRUE(game.walkTo(wayHome));
    game.steer({0, 0, -1});
    game.runSeconds(3.0f);
    const xVec3 stoppedAt = game.playerPosition();
    EXPECT_GT(stoppedAt.z, -halfDepth - 1.0f) << "through the south wall";
    EXPECT_GT(stoppedAt.y, -0.5f) << "off the floor";
}

/// The bench runs across the shut door. A hero who jumps it with the stick held toward the door
/// comes down in front of the door, and can run back into the hall.
TEST(Bathhouse, AHeroWhoJumpsTheBenchAtTheDoorIsNotWedgedBehindIt) {
    using namespace sample::bathhouse;
    Game game({.scene = sample::sceneCode::bathhouse});
    const xVec3 towardTheDoor = {0, 0, -1};
    game.placePlayer(xVec3{1.2f, 0, -13.6f}, 180);
    game.steer(towardTheDoor);
    game.runSeconds(1.0f);
    game.hold(Button::A);
    game.runSeconds(0.5f);
    game.release(Button::A);
    game.runSeconds(1.5f);
    EXPECT_GT(game.playerPosition().z, -halfDepth) << "in the doorway, behind the bench";
    game.steer({});
    EXPECT_TRUE(game.walkTo(start)) << "stuck at " << game.playerPosition().z;
}

/// The hall has no roof, so its walls must stand above any ledge that a hero can grab. A hit that
/// knocks one up at the top of a double jump from the tub takes him higher than this; the benches
/// by the walls stand higher than the tub.
TEST(Bathhouse, NoHeroGrabsTheTopOfItsWalls) {
    using namespace sample::bathhouse;
    constexpr float tubTop = 1.0f;
    constexpr float highestReach = 8.5f + sample::wallBenchTop - tubTop;
    constexpr float offTheWall = 0.8f;
    Game game({.scene = sample::sceneCode::bathhouse});
    struct WallPoint {
        xVec3 at;
        xVec3 outward;
    };
    const WallPoint walls[] = {{{-halfWidth, 0, -8}, -g_X3},
                               {{halfWidth, 0, 8}, g_X3},
                               {{6, 0, halfDepth}, g_Z3},
                               {{-8, 0, -halfDepth}, -g_Z3},
                               {{-halfWidth + 0.5f, 0, -halfDepth}, -g_Z3}};
    for (const Character who : {Character::Corvel, Character::Grumbo, Character::Tewla}) {
        gCurrentPlayer = who;
        game.runSeconds(0.1f);
        for (const auto& [wall, outward] : walls) {
            SCOPED_TRACE(testing::Message() << "character " << static_cast<int>(who) << " at "
                                            << wall.x << ", " << wall.z);
            game.placePlayer(wall - outward * offTheWall + g_Y3 * highestReach);
            game.steer(outward);
            game.runSeconds(3.0f);
            game.holdStick({});
            game.runSeconds(1.0f);
            const xVec3 at = game.playerPosition();
            EXPECT_LT(std::abs(at.x), halfWidth);
            EXPECT_LT(std::abs(at.z), halfDepth);
            EXPECT_LT(at.y, sample::wallBenchTop + 0.1f) << "not back on the floor or a bench";
        }
    }
}

/// Pixels in the dark blue of Corvel's plumage, which nothing else in the hall wears: the curtain,
/// the sky and the frieze are blue too, but much greener.
int plumagePixels(const host::Picture& picture) {
    return static_cast<int>(std::ranges::count_if(picture.pixels, [](const iColor_tag& pixel) {
        constexpr int bluer = 40;
        constexpr int greener = 25;
        return pixel.b > pixel.r + bluer && pixel.b > pixel.g + bluer &&
               pixel.g < pixel.r + greener;
    }));
}

/// Across the gap in the curtain, which starts the fight.
bool crossIntoTheFight(Game& game, const zNPCMedusor& boss) {
    using namespace sample::bathhouse;
    const bool started = game.runUntil(
        [&] {
            game.steer(threshold + g_Z3 - game.playerPosition());
            return boss.fightStarted;
        },
        15.0f);
    game.steer({});
    return started;
}

/// A share of a full turn about the cubicle (from +Z toward +X) where a panel of the curtain hangs.
class ThroughTheCurtain : public testing::TestWithParam<float> {};

/// The curtain is sheer and gives way anywhere: Corvel, who walks in through a panel of it away
/// from the gap, is in the fight as he comes through, and not before.
TEST_P(ThroughTheCurtain, OneWhoWalksInThroughAPanelStartsTheFight) {
    using namespace sample::bathhouse;
    constexpr float outside = 8.0f;
    constexpr float pleats = 0.3f;  ///< How far the curtain's folds stand off its circle.
    Game game({.scene = sample::sceneCode::bathhouse});
    const zNPCMedusor& boss = game.find<zNPCMedusor>(bossName);
    const float angle = twoPi * GetParam();
    const xVec3 outward = {std::sin(angle), 0, std::cos(angle)};
    game.placePlayer(home + outward * outside);
    game.runSeconds(0.5f);
    ASSERT_FALSE(boss.fightStarted) << "started with him outside";
    xVec3 at;
    const bool started = game.runUntil(
        [&] {
            game.steer(-outward);
            at = game.playerPosition();
            return boss.fightStarted;
        },
        6.0f);
    ASSERT_TRUE(started) << "walked in to " << at.x << ", " << at.z << " and no fight";
    // Out from the middle on his own side: not on the far side, where he would walk out by the gap.
    const xVec3 fromTheMiddle = at - home;
    const float out = fromTheMiddle.x * outward.x + fromTheMiddle.z * outward.z;
    EXPECT_LT(out, cubicleRadius + pleats) << "started before the curtain";
    EXPECT_GT(out, cubicleRadius - 1.0f) << "not started as he came through the curtain";
}

/// North, east and west-north-west, on the first, second and fourth panels.
INSTANTIATE_TEST_SUITE_P(Bathhouse, ThroughTheCurtain, testing::Values(0.0f, 0.25f, 0.82f));

/// The fight's camera keeps its distance behind the hero, so that by a wall it stands beyond it.
/// From there it sees him through the back of the wall.
TEST(Bathhouse, TheFightsCameraSeesTheHeroByEveryWall) {
    using namespace sample::bathhouse;
    Game game({.scene = sample::sceneCode::bathhouse});
    const zNPCMedusor& boss = game.find<zNPCMedusor>(bossName);
    ASSERT_TRUE(crossIntoTheFight(game, boss));
    // Each a step out from the bench before a wall.
    const xVec3 byTheWalls[] = {
        {0, 0, 13.5f}, {12.5f, 0, 2}, {-12.5f, 0, -2}, {8, 0, -13.5f}, {-8, 0, -13.5f}};
    // Corvel seen from the camera's usual distance covers some hundreds of pixels of the picture.
    constexpr int heroInThePicture = 100;
    int beyondAWall = 0;
    for (const xVec3& spot : byTheWalls) {
        game.placePlayer(spot);
        game.runSeconds(1.0f);
        const xVec3 eye = globals.camera.matrix.pos;
        if (std::abs(eye.x) > halfWidth || std::abs(eye.z) > halfDepth) {
            ++beyondAWall;
        }
        const int seen = plumagePixels(game.picture("corvel fighting the jellyfish by a wall"));
        EXPECT_GT(seen, heroInThePicture)
            << "the camera at " << eye.x << ", " << eye.z << " sees a wall, not the hero at "
            << spot.x << ", " << spot.z;
    }
    EXPECT_GE(beyondAWall, 3) << "the camera stayed in the hall";
}

/// The fight's camera stands outside the cubicle behind a hero in it, and looks through whichever
/// panel of the curtain hangs between them.
TEST(Bathhouse, EveryPanelOfTheCurtainIsSeenThroughInTheFight) {
    using namespace sample::bathhouse;
    Game game({.scene = sample::sceneCode::bathhouse});
    const zNPCMedusor& boss = game.find<zNPCMedusor>(bossName);
    ASSERT_TRUE(crossIntoTheFight(game, boss));
    for (int panel = 0; panel < zNPCMedusor::curtainPartCount; ++panel) {
        ASSERT_NE(boss.curtainParts[panel], nullptr) << panel;
        EXPECT_LT(boss.curtainParts[panel]->alpha, 0.5f) << "panel " << panel;
    }
    game.picture("corvel in the jellyfish's cubicle");
}

}  // namespace

/// A hero who stands his ground far out in the cubicle, on the floor, is hurt by the first wave
/// ring of the slam as its band reaches him, and not before.
TEST(Bathhouse, TheSlamsRingHurtsAHeroWhoStandsOnTheFloorAsItReachesHim) {
    using namespace sample::bathhouse;
    Game game({.scene = sample::sceneCode::bathhouse});
    zNPCMedusor& boss = game.find<zNPCMedusor>(bossName);
    ASSERT_TRUE(crossIntoTheFight(game, boss));
    game.placePlayer({-10, 0, -10});
    const float health = globals.player.health;
    const zNPCMedusor::lightning_ring& ring = boss.waveRings[0];
    bool ringActive = false;
    float heroDistance = 0.0f;
    ASSERT_TRUE(game.runUntil(
        [&] {
            const xSphere& hero = globals.player.ent.bound.sphere;
            ringActive = ring.active;
            heroDistance = std::hypot(hero.center.x - ring.center.x, hero.center.z - ring.center.z);
            return globals.player.health < health;
        },
        20.0f))
        << "no slam's ring hurt him";
    EXPECT_EQ(globals.player.health, health - 1);
    ASSERT_TRUE(ringActive) << "hurt by something else than the ring";
    // The band reaches inward from the ring's edge; he is knocked away in the frame he is hurt,
    // which takes him up to a step further from where he stood.
    const xSphere& hero = globals.player.ent.bound.sphere;
    const float step = 0.5f;
    EXPECT_LT(heroDistance, ring.radius + hero.r + step) << "hurt before the ring came";
    EXPECT_GT(heroDistance, ring.radius - medusor::tweak.wave_ring.damage_width - hero.r)
        << "hurt after the ring had passed";
}
