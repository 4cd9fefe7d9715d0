/*
 * Checks how pickups are collected, shown, dropped, respawned and handed out as rewards, and what
 * the player's record holds afterwards. Tests place pickups in a scene, bring the hero or an event
 * to them, and compare the counters in globals.player with the pickups' own states. Credit may
 * come later than the touch because a pickup can fly to the hero first, so many checks run some
 * time before reading the totals. The reward tests call the spawning functions directly and follow
 * the stock that every scene here is expected to hold.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "authoring/objects/Portal.h"

#include "collision/grid/zGrid.h"
#include "render/model/xModel.h"
#include "sample/pieces/breakables.h"
#include "sample/pieces/treasure.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntPickup.h"
#include "world/objects/zEntPickupRewards.h"
#include "world/scene/zScene.h"

namespace {

using enum ShinyColor;

zPlayerRecord& player = globals.player;

// Powers of ten make the total readable digit by digit: 111 means one red, one yellow and one
// green, and a double credit shows as a 2.
const std::string shinyValues =
    "g.ShinyValuePurple = 10000\ng.ShinyValueBlue = 1000\ng.ShinyValueGreen = 100\n"
    "g.ShinyValueYellow = 10\ng.ShinyValueRed = 1\ng.InitialShinyCount = 0\n";

PickupState stateOf(const Game& game, const char* name) {
    return game.find<zEntPickup>(name).state;
}

TEST(Pickups, TheHeroCollectsShiniesOfEveryColourByRunningThroughThem) {
    TestScene scene;
    for (u8 color = 0; color < shinyColorCount; ++color) {
        sample::pickup(scene, "GEM " + std::to_string(color), ShinyColor{color},
                       {0, 0, 4.0f + color});
    }
    // Three units off the hero's line, so it must be left alone while the gems on the line are
    // taken.
    sample::pickup(scene, "ASIDE", Red, {3, 0, 6});
    sample::pickup(scene, "LAST", Purple, {0, 0, 15});
    Game game(scene, shinyValues);

    game.walkTo({0, 0, 10});
    // Leaves time for the last gems touched to be credited.
    game.runSeconds(1);
    EXPECT_EQ(player.shinies, 11111u);
    EXPECT_EQ(game.count("GEM 2", Event::Pickup), 1);
    EXPECT_FALSE(game.isVisible("GEM 2"));
    EXPECT_TRUE(game.isVisible("ASIDE"));

    player.shinies = 95000;
    game.walkTo("LAST");
    game.runSeconds(1);
    // 95000 + 10000 would be 105000, so the total stops at its upper limit.
    EXPECT_EQ(player.shinies, 99999u);
}

TEST(Pickups, EachItemGivesWhatItStandsFor) {
    using enum PickupItem;
    TestScene scene;
    // One pickup for each row of the table, spread 4 apart so that the hero touches one at a time;
    // items and shinies get separate rows.
    for (const auto& [name, kind] : ptranstbl) {
        sample::pickup(scene, name, kind,
                       {4.0f * kind.index - 30, 0, kind.isItem() ? 10.0f : 20.0f});
    }
    Game game(scene, "g.SundaeZoru = 9\ng.SundaeMult = 1.5\n");
    const auto touch = [&](PickupItem item) {
        const authoring::Name name = authoring::nameOf(item);
        game.placePlayer(game.position(name).horizontal());
        game.runSeconds(0.5f);
        // True only if the item has been taken once in all, so a refused item can be tried again
        // later with the same call.
        return game.count(name, Event::Pickup) == 1;
    };

    // At full health the underwear is refused and drawn partly see-through; with health lowered to
    // 1 the same pickup is accepted.
    EXPECT_FALSE(touch(Underwear));
    EXPECT_NEAR(game.find<zEntPickup>("Underwear").model->alpha, 0.74f, 0.03f);
    player.health = 1;
    EXPECT_TRUE(touch(Underwear));
    EXPECT_EQ(player.health, 2u);

    player.maxHealth = 6;
    EXPECT_TRUE(touch(GoldenUnderwear));
    // The maximum is already at its limit of 6, so the golden one fills the health up but does not
    // raise it further.
    EXPECT_EQ(player.maxHealth, 6u);
    EXPECT_EQ(player.health, 6u);

    EXPECT_FALSE(touch(BusTicket));
    EXPECT_TRUE(touch(StallKey));
    EXPECT_TRUE(touch(Sock));
    EXPECT_EQ(player.levelSocks, 1u);
    EXPECT_TRUE(touch(Sundae));
    EXPECT_EQ(player.speedMultiplier, 1.5f);
    // Nine seconds, less the half second that touch() runs.
    EXPECT_NEAR(player.sundaeTimer, 8.5f, 0.2f);
    for (const PickupItem item :
         {Antidote, SteeringWheel, Balloon, ArtPiece, Security, Crystal, Cannon}) {
        EXPECT_TRUE(touch(item));
    }
    // Seven items are touched in the loop, and all but the crystal count.
    EXPECT_EQ(player.levelPickupCount, 6u) << "the crystal counts for nothing";

    // From so far that it covers many times the player's width in a frame.
    game.send("BusTicket", Event::Pickup);
    // Touching the ticket does nothing, but the event sends it to the hero all the same.
    EXPECT_TRUE(
        game.runUntil([&] { return stateOf(game, "BusTicket") == PickupState::Collected; }, 1));
}

TEST(Pickups, ASpatulaIsShownOffBeforeItCountsAndStaysCollected) {
    TestScene scene;
    sample::spatula(scene, "PRIZE", {0, 0, 4}).withheld();
    Game game(scene);
    game.walkTo({0, 0, 7});
    // The hero has run straight through its place, so a withheld spatula can be neither seen nor
    // taken.
    EXPECT_EQ(stateOf(game, "PRIZE"), PickupState::Idle);

    game.send("PRIZE", Event::CollisionVisibleOn);
    game.placePlayer({});
    game.steer({0, 0, 1});
    // Losing control marks the start of the show; the steering is let go so that the hero does not
    // run on afterwards.
    ASSERT_TRUE(game.runUntil([&] { return !player.inControl(); }));
    game.releaseAll();
    game.runSeconds(3);
    // Held up at height 2 but not yet counted: the credit comes between 3 and 3.6 seconds in.
    EXPECT_EQ(player.spatulas, 0u);
    EXPECT_NEAR(game.position("PRIZE").y, 2.0f, 0.1f);
    game.runSeconds(0.6f);
    EXPECT_EQ(player.spatulas, 1u);
    EXPECT_TRUE(game.runUntil([&] { return player.inControl(); }));

    zSceneReset();
    game.send("PRIZE", Event::Visible);
    // Once collected it must ignore even a direct Visible event after a reset.
    EXPECT_FALSE(game.isVisible("PRIZE"));
    EXPECT_EQ(player.spatulas, 1u);
}

TEST(Pickups, OneThatRespawnsComesBackAndOneInFlightIsCreditedOnceByAReset) {
    TestScene scene;
    sample::pickup(scene, "SPRING", Red, {0, 0, 0}).respawns();
    sample::pickup(scene, "FAR", Blue, {0, 0, 30}).persistent();
    Game game(scene, shinyValues);

    game.runSeconds(2.1f);
    // The hero stands on it, so it is taken at about 0, 0.8 and 1.6 seconds.
    EXPECT_EQ(player.shinies, 3u) << "every 0.8 seconds";

    game.send("FAR", Event::Pickup);
    // Resets while the pickup is still on its way from 30 units off, so it must be credited now
    // and not again on arrival.
    zSceneReset();
    game.runSeconds(1);
    // The division drops the reds that go on being collected, leaving the number of blues
    // credited.
    EXPECT_EQ(player.shinies / 1000, 1u);
    EXPECT_EQ(stateOf(game, "FAR"), PickupState::Collected);
}

TEST(Pickups, ASmashedCrateThrowsItsContentsToTheirPlaces) {
    TestScene scene;
    sample::crate(scene, "CRATE", {0, 0, 3}, {Green, Yellow});
    Game game(scene, shinyValues);
    game.runSeconds(0.5f);
    zSceneReset();
    EXPECT_FALSE(game.isVisible("CRATE 0")) << "a lost life does not let it out";

    game.walkTo({0, 0, 1.8f});
    game.tap(Button::B);
    ASSERT_TRUE(game.runUntil([&] { return !game.isVisible("CRATE"); }, 1));
    // Moves the hero out of reach so that the contents can land and be measured before he collects
    // them.
    game.placePlayer({0, 0, -3});
    ASSERT_TRUE(game.runUntil([&] { return stateOf(game, "CRATE 0") == PickupState::Idle; }, 3));
    EXPECT_NEAR(game.position("CRATE 0").x, 1.6f, 0.15f);
    EXPECT_NEAR(game.position("CRATE 0").y, 0.8f, 0.1f);

    game.walkTo("CRATE 0");
    game.walkTo("CRATE 1");
    game.runSeconds(0.5f);
    EXPECT_EQ(player.shinies, 110u);
}

TEST(Pickups, ADroppedOneArcsFromItsDropperAndOthersFollowOrRide) {
    TestScene scene;
    sample::crate(scene, "CRATE", {10, 0, 10}, {Green});
    sample::pickup(scene, "FOLLOWER", Red, {-20, 0, 20});
    sample::pickup(scene, "RIDER", Blue, {-10, 1, 10});
    sample::crate(scene, "CART", {-10, 0, 10});
    Game game(scene, shinyValues);

    game.send("CRATE", Event::Destroy);
    game.runSeconds(0.58f);
    // Caught in mid-flight: well above both the crate and the resting height, and 0.85 out from
    // the crate's x of 10.
    EXPECT_NEAR(game.position("CRATE 0").y, 2.5f, 0.15f);
    EXPECT_NEAR(game.position("CRATE 0").x, 10.85f, 0.1f);

    xEnt* cart = entityCast(&game.object("CART"));
    game.send("RIDER", Event::Mount, {}, cart);
    game.runFrames(2);
    xEntGetPos(cart).x += 3.0f;
    game.runFrames(2);
    // Moving the cart by 3 takes its rider along, from -10 to -7.
    EXPECT_NEAR(game.position("RIDER").x, -7.0f, 0.01f);

    // The offset is added to the cart's place: (-7, 0, 10) + (7, 0.5, -10) is (0, 0.5, 0), right
    // where the hero stands, though the pickup was placed far away.
    game.send("FOLLOWER", Event::FollowTarget, {7.0f, 0.5f, -10.0f}, cart);
    game.runSeconds(0.5f);
    EXPECT_EQ(player.shinies, 1u) << "it is touched where it is seen";
}

TEST(Rewards, FlyInOneAfterAnotherAndAreCreditedOnceWhateverHappens) {
    Game game(TestScene(), shinyValues);
    const auto flying = [] {
        return std::ranges::count(globals.sceneCur->block<zEntPickup>(), PickupState::Flying,
                                  &zEntPickup::state);
    };
    const xVec3 source = {0, 1, 12};
    const ShinyColor three[] = {Red, Yellow, Green};

    zEntPickup_SpawnNRewards(three, source);
    game.runFrames(2);
    EXPECT_EQ(flying(), 1);
    game.runSeconds(0.25f);
    // Rewards of one request leave one at a time, the second within a quarter of a second of the
    // first.
    EXPECT_EQ(flying(), 2);
    game.runSeconds(2);
    EXPECT_EQ(player.shinies, 111u);

    zEntPickup_SpawnNRewards(three, &source);
    game.runFrames(2);
    // Credits the one in flight and the two still waiting at once; the 2 seconds after it show
    // that none is paid again.
    zEntPickup_GiveAllRewardsNow();
    EXPECT_EQ(player.shinies, 222u);
    game.runSeconds(2);
    EXPECT_EQ(player.shinies, 222u);

    for (int request = 0; request < 11; ++request) {
        // Separate requests do not wait for each other. Ten reds fly together, and the eleventh,
        // with none left in stock, is credited on the spot: 222 + 1.
        zEntPickup_SpawnNRewards(std::span(three, 1), source);
    }
    game.runFrames(1);
    EXPECT_EQ(flying(), 10);
    EXPECT_EQ(player.shinies, 223u) << "the stock holds ten of a colour";
}

TEST(Rewards, InStockAreLeftOutOfTheQueriesAboutTheHeroUntilGiven) {
    Game game(TestScene(), shinyValues);
    const auto stockedAround = [] {
        xQCData everything;
        // Opens the query to everything, so a reward that is absent from the result is absent from
        // the grid and not merely filtered out.
        xQuickCullForEverything(everything);
        int stocked = 0;
        for (xGrid* grid : {&colls_grid, &colls_oso_grid}) {
            xGridCheckPosition(grid, xEntGetPos(&globals.player.ent), everything, [&](xEnt* ent) {
                const auto* pickup = objectCast<zEntPickup>(ent);
                stocked += pickup && pickup->isReward && pickup->state == PickupState::Collected;
                // Keeps the search going to the next entity.
                return true;
            });
        }
        return stocked;
    };
    const auto flying = [] {
        return std::ranges::count(globals.sceneCur->block<zEntPickup>(), PickupState::Flying,
                                  &zEntPickup::state);
    };
    // Without this, an empty stock would let the zero counts below pass for nothing.
    ASSERT_GT(std::ranges::count(globals.sceneCur->block<zEntPickup>(), true, &zEntPickup::isReward),
              40);
    game.runFrames(1);
    EXPECT_EQ(stockedAround(), 0);

    const ShinyColor two[] = {Blue, Blue};
    zEntPickup_SpawnNRewards(two, xEntGetPos(&globals.player.ent) + xVec3{0, 1, 3});
    game.runFrames(2);
    EXPECT_EQ(flying(), 1);
    game.runSeconds(2);
    EXPECT_EQ(player.shinies, 2000u) << "both given, flown in and touched";
    EXPECT_EQ(stockedAround(), 0) << "and back at rest";
}

TEST(Pickups, AreDrawnWhileVisibleAndAnUnknownKindIsTheTablesFirst) {
    TestScene scene;
    int place = 0;
    for (const auto& [name, kind] : ptranstbl) {
        // Seven to a row, 0.9 apart: place 8 is the second in the second row, at x = 1.8 and y =
        // 2. The whole-number division picks the row.
        sample::pickup(scene, name, kind, {2.7f - 0.9f * (place % 7), 1.0f + place / 7, 0.5f})
            .untouchable();
        ++place;
    }
    scene.pickup("ODD", "NoSuchKind").at({0, 0, -30});
    Game game(scene);
    EXPECT_EQ(game.find<zEntPickup>("ODD").what, Purple);
    player.health = 1;
    game.runSeconds(1.85f);

    const auto purplePixels = [](const host::Picture& picture) {
        return std::ranges::count_if(picture.pixels, [](iColor_tag pixel) {
            // Blue must lead and red stand clear of green, so white and grey fail however bright
            // they are.
            return pixel.b > 160 && pixel.r > pixel.g + 40 && pixel.b > pixel.r;
        });
    };
    const auto withGem = purplePixels(game.picture("pickups"));
    game.send("PurpleShiny", Event::Invisible);
    // Hiding one gem and comparing the two pictures cancels out other purple in view; the gem must
    // account for over 200 pixels.
    EXPECT_GT(withGem, purplePixels(game.picture()) + 200);
}

TEST(Pickups, WithoutAPickupTableAreLeftOutOfTheNextSceneWithOneLine) {
    TestScene next(testSceneCode::second);
    next.marker("ARRIVAL", {});
    // Lies on the hero's way to z = 4, so it would be collected if it had been built.
    sample::pickup(next, "GEM", Red, {0, 0, 3});
    TestScene scene;
    scene.portal("WAY OUT").to(testSceneCode::second, "ARRIVAL");
    Game game({.scene = testSceneCode::first, .packages = {&scene, &next}});

    // Emptied after the first scene has loaded, so the lack is met while loading the second.
    globals.pickupTable = {};
    testing::internal::CaptureStderr();
    game.send("WAY OUT", Event::TeleportPlayer);
    const bool arrived = game.runUntil([&] { return game.sceneCode() == testSceneCode::second; });
    const bool walks = game.walkTo({0, 0, 4});
    std::istringstream errors(testing::internal::GetCapturedStderr());
    std::vector<std::string> lines;
    for (std::string line; std::getline(errors, line);) {
        lines.push_back(line);
    }

    EXPECT_TRUE(arrived);
    EXPECT_TRUE(walks);
    EXPECT_EQ(globals.sceneCur->countOf(BaseType::Pickup), 0u);
    EXPECT_EQ(player.shinies, 0u);
    // Matches a list of exactly one line, so a message for each pickup would fail.
    EXPECT_THAT(lines, testing::ElementsAre(testing::ContainsRegex("MD98: .*no PICK asset")));
}

}  // namespace
