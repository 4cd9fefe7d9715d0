/*
 * Loads small scenes built in code, drives them with buttons, events and elapsed time, and checks
 * how teleport boxes, bus stops, taxi stands and disco floors carry, swap, hold or hurt the
 * player. A test fills a TestScene, may damage its assets after finish(), and then constructs
 * Game, which loads it. From then on the game moves only as the test runs frames or seconds, so
 * waits and checks depend on their order. Tests of faulty data capture stderr around that
 * construction, because the complaints are printed there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "authoring/objects/Player.h"
#include "authoring/objects/Portal.h"
#include "authoring/objects/Prop.h"
#include "sample/art/vehicles.h"
#include "sample/pieces/disco.h"
#include "sample/pieces/talk.h"
#include "sample/pieces/transport.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "ui/menus/zMenuNames.h"
#include "ui/talk/zTalkBox.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zBusStop.h"
#include "world/objects/zDiscoFloor.h"
#include "world/objects/zEntSimpleObj.h"
#include "world/objects/zEntTeleportBox.h"
#include "world/objects/zTaxi.h"
#include "world/scene/zScene.h"

namespace {

// Being a reference, it shows the live record at each read; a test that compares with an earlier
// value must copy that value first, as the health test below does.
const zPlayerRecord& player = globals.player;

// Takes no arguments so that it can be handed to runUntil as it stands, to be asked again while
// frames pass.
bool inControl() {
    return player.inControl();
}

/// From two units before it, in -Z.
void jumpInto(Game& game, const xVec3& box) {
    game.placePlayer(box - g_Z3 * 1.9f);
    game.runFrames(5);
    game.hold(Button::A);
    game.steer(g_Z3);
    // The outcome of this wait is not reported: if the player misses the box, it just ends after
    // two seconds. Callers therefore check playerIn, or the loss of control, themselves.
    game.runUntil(zEntTeleportBox_playerIn, 2.0f);
    // Without this, A and the stick would stay held through whatever the caller checks next.
    game.releaseAll();
}

TEST(TeleportBoxes, DeliverOnceBothHaveBeenFound) {
    const xVec3 here = {0, 0, 8};
    const xVec3 there = {25, 0, -10};
    TestScene scene;
    sample::teleportBoxes(scene, "BOX", {here, 0.0f}, {there, 90.0f});
    Game game(scene);
    const auto& box = game.find<_zEntTeleportBox>("BOX A");
    // About 4.1 units from the box at (0, 0, 8), too far to open it; the next walk, to (1, 0, 6),
    // ends about 2.2 units away, near enough.
    game.walkTo({1, 0, 4});
    game.picture("box closed");
    EXPECT_FALSE(box.open);
    game.walkTo({1, 0, 6});
    game.runSeconds(1);
    game.picture("box open");
    EXPECT_TRUE(box.open);
    EXPECT_TRUE(game.isVisible(menuName::teleportBoxPrompt));

    // The second box has not been approached yet, so the jump succeeds but leads nowhere: the
    // player sits in the box and keeps control.
    jumpInto(game, here);
    game.runSeconds(1);
    EXPECT_TRUE(zEntTeleportBox_playerIn());
    EXPECT_TRUE(inControl()) << "its partner is closed";

    // Standing three units before the partner opens it as well, which makes the journeys below
    // possible in both directions.
    game.placePlayer(there - g_Z3 * 3.0f);
    game.runSeconds(1);
    EXPECT_FALSE(game.isVisible(menuName::teleportBoxPrompt));
    // The third value is the direction in which the player leaves the destination: the box at
    // `there` is turned by 90 degrees and faces +X, the one at `here` is not turned and faces +Z.
    for (const auto& [from, to, way] : {std::tuple{here, there, g_X3}, {there, here, g_Z3}}) {
        jumpInto(game, from);
        // A journey has a fixed order: control goes first, then the player is hidden, and on
        // arrival he is shown again before control returns. Each wait begins where the last one
        // ended, so its limit covers that stage alone.
        ASSERT_TRUE(game.runUntil([] { return !inControl(); }, 1.0f));
        ASSERT_TRUE(game.runUntil([] { return !player.drawPlayer; }, 0.5f));
        game.runSeconds(1.15f);
        game.picture("box arrival");
        ASSERT_TRUE(game.runUntil(inControl, 1.2f));
        EXPECT_TRUE(player.drawPlayer);
        EXPECT_FALSE(zEntTeleportBox_playerIn());
        // Measures how far in front of the destination he lands, along its facing. For the box at
        // x = 25 facing +X, that is an x between 27.7 - 0.3 = 27.4 and 28.0.
        EXPECT_NEAR((game.playerPosition() - to).dot(way), 2.7f, 0.3f);
        EXPECT_NEAR(game.playerPosition().y, 0.0f, 0.05f);
        // The camera must have turned as well: a cosine above 0.8 allows it about 37 degrees off
        // the direction of arrival.
        EXPECT_GT(globals.camera.matrix.at.dot(way), 0.8f);
    }

    // A lost life resets the scene, but a box once found has to stay open.
    game.send(authoring::Player::objectName, Event::Kill);
    ASSERT_TRUE(game.runUntil([] { return player.health > 0; }));
    EXPECT_TRUE(zEntTeleportBox_isOpen(&box));
}

// ADRIFT names a marker that nobody places, so no object is built for it. LONELY has its marker
// but leads to the player, who is no teleport box; it is built, and can be jumped into, but
// carries nobody.
TEST(TeleportBoxes, NeedAMarkerAndAPartnerOfTheirKind) {
    TestScene scene;
    sample::addTeleportBox(scene);
    scene.place<authoring::TeleportBox>("ADRIFT", "NOWHERE");
    scene.place<authoring::TeleportBox>("LONELY", scene.marker("PLACE", {0, 0, 3}))
        .leadsTo(authoring::Player::objectName);
    Game game(scene);
    EXPECT_EQ(zSceneFindObject(xStrHash("ADRIFT")), nullptr);
    game.runSeconds(1);
    jumpInto(game, {0, 0, 3});
    game.runSeconds(1);
    EXPECT_TRUE(zEntTeleportBox_playerIn());
    EXPECT_TRUE(inControl());
}

TEST(TeleportBoxes, CarryNobodyWhenAnAnimationEndsBeforeItsCues) {
    const xVec3 here = {0, 0, 4};
    TestScene scene;
    sample::teleportBoxes(scene, "BOX", {here, 0.0f}, {{8, 0, 4}, 0.0f});
    scene.finish();
    // Empties the animation after finish() and before the game loads it, so that it has no length
    // in which its cues could come.
    scene.asset("teleportation_box_jumpin_teleport.anm").data.resize(0);

    testing::internal::CaptureStderr();
    Game game(scene);
    // Events open both boxes, so a closed partner cannot be the reason that the player stays.
    game.send("BOX A", Event::OpenTeleportBox);
    game.send("BOX B", Event::OpenTeleportBox);
    jumpInto(game, here);
    game.runSeconds(1);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(zEntTeleportBox_playerIn());
    EXPECT_TRUE(inControl());
    EXPECT_TRUE(player.drawPlayer);
    // MatchesRegex has to match the whole text, and [^\n]* cannot cross a line end, so this also
    // proves that there is exactly one line although the scene has two boxes.
    EXPECT_THAT(errors,
                testing::MatchesRegex("[^\n]*teleport boxes carry nobody: [^\n]*JumpIn[^\n]*\n"));
}

// Five faulty objects give six lines: ADRIFT is left out, LONELY has no partner, LOST STOP has no
// marker, MUTE TAXI lacks both talk box and portal, and DEAD END lacks only its portal.
TEST(TravelObjects, SayOnceWhatTheirDataLacksAndLeaveThePlayerFree) {
    using namespace authoring;
    TestScene scene;
    sample::addTeleportBox(scene);
    scene.place<TeleportBox>("ADRIFT", "NOWHERE").leadsTo("LONELY");
    scene.place<TeleportBox>("LONELY", scene.marker("BOX PLACE", {0, 0, 3}))
        .leadsTo(authoring::Player::objectName);
    scene.place<BusStop>("LOST STOP", "NOWHERE", BusPassenger::Grumbo);
    scene.place<TaxiStand>("MUTE TAXI", scene.marker("TAXI PLACE", {4, 0, 6}), "NO PORTAL");
    scene.place<TaxiStand>("DEAD END", scene.marker("DEAD END PLACE", {-4, 0, 6}), "NO PORTAL")
        .asks(sample::talkBox(scene, "DEAD END TALK"),
              sample::speech(scene, "DEAD END QUESTION", "Cabs", {"Fly?" + sample::yesOrNo}));

    // The capture also spans both walks onto the stands, so a complaint repeated when the player
    // steps on one would show up as a surplus line.
    testing::internal::CaptureStderr();
    Game game(scene);
    bool walked = game.walkTo({4, 0, 6});
    game.runSeconds(1);
    // The second walk is skipped if the first one failed; either failure leaves `walked` false.
    walked = walked && game.walkTo({-4, 0, 6});
    game.runSeconds(1);
    std::istringstream errors(testing::internal::GetCapturedStderr());
    std::vector<std::string> lines;
    for (std::string line; std::getline(errors, line);) {
        lines.push_back(line);
    }

    EXPECT_TRUE(walked);
    EXPECT_TRUE(inControl());
    for (const char* stand : {"MUTE TAXI", "DEAD END"}) {
        EXPECT_EQ(game.find<zTaxi>(stand).state, TaxiState::Idle) << stand;
    }
    using testing::ContainsRegex;
    // The order of the lines is left open, but their number is not: an additional or a missing
    // line fails.
    EXPECT_THAT(
        lines, testing::UnorderedElementsAre(ContainsRegex("left out"), ContainsRegex("no partner"),
                                             ContainsRegex("bus stop .* no marker"),
                                             ContainsRegex("taxi stand .* no talk box"),
                                             ContainsRegex("taxi stand .* no portal"),
                                             ContainsRegex("taxi stand .* no portal")));
}

TEST(TravelObjects, AStopOrStandWhoseDelayCouldNeverRunOutIsLeftOut) {
    using namespace authoring;
    // Infinity and NaN need cases of their own because plain comparisons let them slip: infinity
    // is not below 0, and any ordered comparison with NaN is false.
    constexpr float never = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float stopDelay;
        float hideDelay;
        float teleportDelay;
        const char* leftOut;
        // Used twice: as the text expected in the message, and as the part of the object names
        // that keeps the five cases apart.
        const char* failedCheck;
    };
    // Each case spoils one delay of the three, so one object must go and its companion must stay.
    // In the first, -1 removes the stop, while the stand with 1 and 2 seconds is kept.
    const Case cases[] = {
        {-1.0f, 1.0f, 2.0f, "STOP", "its delay, -1, is not a finite number of seconds from 0"},
        {never, 1.0f, 2.0f, "STOP", "its delay, inf, is not"},
        {0.5f, -0.5f, 2.0f, "TAXI",
         "its hide delay, -0.5, is not a finite number of seconds from 0"},
        {0.5f, 1.0f, nan, "TAXI", "its teleport delay, nan, is not"},
        {0.5f, 1.0f, -never, "TAXI", "its teleport delay, -inf, is not"},
    };
    TestScene scene;
    float x = -6.0f;
    for (const Case& test : cases) {
        const std::string stop = std::string("STOP ") + test.failedCheck;
        const std::string stand = std::string("TAXI ") + test.failedCheck;
        // x advances here, before the stand reads it, so stop and stand of a case share it: the
        // first pair is at x = -3 and the fifth at x = 9, with the stops at z = 6 and the stands
        // at z = -6.
        scene
            .place<BusStop>(stop, scene.marker(stop + " PLACE", {x += 3.0f, 0, 6}),
                            BusPassenger::Grumbo)
            .servedBy("NO BUS", test.stopDelay);
        scene.place<TaxiStand>(stand, scene.marker(stand + " PLACE", {x, 0, -6}), "NO PORTAL")
            .servedBy("NO TAXI", test.hideDelay, test.teleportDelay);
    }
    testing::internal::CaptureStderr();
    Game game(scene);
    const std::string told = testing::internal::GetCapturedStderr();
    for (const Case& test : cases) {
        EXPECT_THAT(told, testing::HasSubstr(test.failedCheck));
        for (const char* kind : {"STOP", "TAXI"}) {
            const std::string name = std::string(kind) + " " + test.failedCheck;
            const bool kept = zSceneFindObject(xStrHash(name.c_str())) != nullptr;
            // Comparing through string_view compares the characters; two plain char pointers would
            // be compared by address.
            EXPECT_EQ(kept, std::string_view(kind) != test.leftOut) << name;
        }
    }
}

// R is first tapped far from the stop and then in mid-jump, and neither may call the bus. After
// that two rides follow, the first turning the hero into Tewla and the second turning him back
// into Corvel.
TEST(BusStops, SwapTheHeroAndAFriend) {
    TestScene scene;
    sample::busStop(scene, "STOP", {0, 0, 6}, 180.0f, BusPassenger::Tewla);
    Game game(scene);
    game.tap(Button::R);
    game.walkTo({0, 0, 6});
    game.hold(Button::A);
    game.runFrames(10);
    game.tap(Button::R);
    EXPECT_FALSE(gBusStopIsRunning) << "neither from afar nor from the air";
    game.releaseAll();

    for (const Character next : {Character::Tewla, Character::Corvel}) {
        game.runSeconds(1);
        EXPECT_TRUE(game.isVisible(menuName::busStopPrompt));
        game.tap(Button::R);
        EXPECT_TRUE(gBusStopIsRunning);
        EXPECT_FALSE(game.isVisible(menuName::busStopPrompt));
        game.runSeconds(0.8f);
        game.picture("bus coming");
        // Together with the 0.8 s above, this stops 0.15 s before boarding, when the old character
        // must still be there. The 0.2 s that follow end 0.05 s after it, when the new one must
        // have taken over.
        game.runSeconds(sample::boardingTime - 0.95f);
        EXPECT_NE(gCurrentPlayer, next);
        game.runSeconds(0.2f);
        EXPECT_EQ(gCurrentPlayer, next);
        game.picture("bus");
        EXPECT_FALSE(inControl());
        // What is left of the drive once boarding is over; control has to be back by then.
        ASSERT_TRUE(game.runUntil(inControl, sample::driveTime - sample::boardingTime));
        EXPECT_FALSE(game.isVisible("STOP BUS"));
        EXPECT_FALSE(gBusStopIsRunning);
    }
    EXPECT_EQ(game.count("STOP", Event::BusSwitchCharacter), 2);
}

// No object called NO BUS exists, so the stop has to finish on its own delay of 0.5 s instead of
// waiting for a bus to arrive.
TEST(BusStops, NeverLeaveThePlayerFrozen) {
    TestScene scene;
    scene.place<authoring::BusStop>("STOP", scene.marker("PLACE", {}), BusPassenger::Grumbo)
        .servedBy("NO BUS", 0.5f);
    Game game(scene);
    game.runSeconds(0.5f);
    game.tap(Button::R);
    EXPECT_FALSE(inControl());
    // Taking the player away during the delay calls the swap off: control returns and he is still
    // Corvel.
    game.placePlayer({9, 0, 0});
    game.runSeconds(1);
    EXPECT_TRUE(inControl());
    EXPECT_FALSE(gBusStopIsRunning);
    EXPECT_EQ(gCurrentPlayer, Character::Corvel);

    game.walkTo(g_O3);
    game.tap(Button::R);
    // Slightly longer than the delay of 0.5 s; this time he stays, so the swap takes place and
    // control returns with it.
    game.runSeconds(0.6f);
    EXPECT_TRUE(inControl());
    EXPECT_EQ(gCurrentPlayer, Character::Grumbo);
}

// Goes through the answers in turn: two refusals, a stand disabled while it asks, a character who
// is asked but not carried, and finally the hero's ride into the second package's scene.
TEST(Taxis, AskTheHeroAndTakeHimAway) {
    TestScene far(testSceneCode::second);
    far.marker("ARRIVAL", {7, 0, 7});
    TestScene scene;
    sample::taxiStand(scene, "TAXI", {0, 0, 6}, 180.0f, "Far Away",
                      scene.portal("WAY OUT").to(testSceneCode::second, "ARRIVAL"));
    Game game({.scene = testSceneCode::first, .packages = {&scene, &far}});
    const zTaxi& stand = game.find<zTaxi>("TAXI");
    // Puts the player four units short of the stand and walks him on, so that a stand left in
    // Declined by the previous round is approached afresh. It returns with the question open, two
    // seconds after the stand began to ask.
    const auto stepOn = [&] {
        game.placePlayer({0, 0, 2});
        game.runFrames(5);
        game.steer(g_Z3);
        EXPECT_TRUE(game.runUntil([&] { return stand.state == TaxiState::Asking; }, 2.0f));
        game.releaseAll();
        game.runSeconds(2);
        EXPECT_NE(ztalkbox::get_active(), nullptr);
    };

    for (const Button refusal : {Button::Y, Button::B}) {
        stepOn();
        game.picture("taxi question");
        game.tap(refusal);
        EXPECT_TRUE(game.runUntil(inControl, 1.0f));
        EXPECT_EQ(stand.state, TaxiState::Declined);
    }

    // Disabling the stand in the middle of its question must give control back. The player is
    // moved off before it is enabled again, so that it does not find him standing on it.
    stepOn();
    game.send("TAXI", Event::Disable);
    EXPECT_TRUE(game.runUntil(inControl, 1.0f));
    game.placePlayer({});
    game.send("TAXI", Event::Enable);

    // With the other character the stand still asks, but it does not hold the controls, and a yes
    // merely ends the talk. The value 0 further down brings the hero back for the real ride.
    game.send(authoring::Player::objectName, Event::SwitchPlayerCharacter, 1.0f);
    stepOn();
    EXPECT_FALSE(player.controlOff.has(zControlOwner::Taxi));
    game.tap(Button::A);
    EXPECT_TRUE(game.runUntil(inControl, 1.0f));
    game.placePlayer({});
    game.send(authoring::Player::objectName, Event::SwitchPlayerCharacter, 0.0f);

    stepOn();
    game.tap(Button::A);
    // Ends 0.6 s before boarding, with the player still visible; the 0.8 s below lead to 0.2 s
    // after it, when he must be hidden.
    game.runSeconds(sample::boardingTime - 0.6f);
    game.picture("taxi");
    EXPECT_TRUE(game.isVisible(authoring::Player::objectName));
    game.runSeconds(0.8f);
    EXPECT_FALSE(game.isVisible(authoring::Player::objectName));
    ASSERT_TRUE(
        game.runUntil([&] { return game.count("WAY OUT", Event::TeleportPlayer) > 0; }, 2.0f));
    game.runSeconds(3);
    EXPECT_EQ(game.sceneCode(), testSceneCode::second);
    EXPECT_LT(xVec3Dist(game.playerPosition(), {7, 0, 7}), 0.1f);
    EXPECT_TRUE(game.isVisible(authoring::Player::objectName));
    EXPECT_TRUE(inControl());
}

/// A letter for each tile: `.` dark, `+` lighting up, `#` lit.
std::string looksOf(const z_disco_floor& floor) {
    std::string looks;
    for (u32 tile = 0; tile < floor.tileCount; ++tile) {
        for (int look = 0; look < TileLookCount; ++look) {
            const xEnt* ent = floor.tiles[look][tile].ent;
            // Appends one letter for a visible look and none otherwise. A tile showing two looks
            // at once would add two letters and a tile showing none would add nothing, so
            // comparing the whole string also checks that each tile shows exactly one.
            looks.append(ent && xEntIsVisible(ent) ? 1 : 0, ".+#"[look]);
        }
    }
    return looks;
}

TEST(DiscoFloors, StepThroughTheirPatternsAsEventsSay) {
    TestScene scene;
    sample::discoFloor(scene, "FLOOR", {0, 0, 9}, 5, 1,
                       {"#....", "##...", "..#..", "...#.", "?????"})
        .tempo(1.0f, 0.25f);
    Game game(scene);
    const auto& floor = game.find<z_disco_floor>("FLOOR");
    EXPECT_EQ(looksOf(floor), "#....");
    // A step is 1 s of rest and 0.25 s of transition. At 1.1 s the floor is changing to its second
    // pattern: the first tile is lit in both and stays lit, the second is lighting up.
    game.runSeconds(1.1f);
    EXPECT_EQ(looksOf(floor), "#+...");
    game.runSeconds(0.25f);
    EXPECT_EQ(looksOf(floor), "##...");
    // Now at 2.35 s, between 2.25 and 2.5, so in the next transition: tiles that the coming
    // pattern does not light are dark already.
    game.runSeconds(1.0f);
    EXPECT_EQ(looksOf(floor), "..+..");
    // Brings the total to 6.45 s, just past the fifth step's end at 5 x 1.25 = 6.25 s.
    game.runSeconds(4.1f);
    EXPECT_EQ(floor.state, 0u) << "five steps of 1.25 s, and round";
    EXPECT_EQ(floor.stateCounter, 5u);

    // A range is forced into order and into the five states that exist: 3 to 1 becomes 3 to 3, and
    // 10 to 1 becomes 4 to 4, the last state.
    for (const auto& [low, high, stored] : {std::tuple{3.0f, 1.0f, 3u}, {10.0f, 1.0f, 4u}}) {
        game.send("FLOOR", Event::SetStateRange, {low, high});
        game.runSeconds(3);
        EXPECT_EQ(floor.minState, stored);
        EXPECT_EQ(floor.maxState, stored);
        EXPECT_EQ(floor.state, stored);
    }

    game.send("FLOOR", Event::Reset);
    // Without a transition the lighting look is skipped, so a single frame is enough to show the
    // new pattern complete.
    game.send("FLOOR", Event::SetTransitionDelay, 0.0f);
    game.send("FLOOR", Event::SetState, 3.0f);
    game.runFrames(1);
    EXPECT_EQ(looksOf(floor), "...#.");
    game.send("FLOOR", Event::Disable);
    game.runSeconds(3);
    EXPECT_EQ(floor.state, 3u);
    EXPECT_TRUE(floor.culled);
}

// The two rows nearer to the start are dark and the two farther ones lit. Standing on a dark row
// must cost nothing, and stepping on a lit one exactly one point of health.
TEST(DiscoFloors, LitTilesGlowAndHurt) {
    TestScene scene;
    sample::discoFloor(scene, "FLOOR", {0, 0, 6}, 3, 4, {"... ... ### ###"});
    Game game(scene);
    const u32 health = player.health;
    game.runSeconds(1.2f);
    const host::Picture picture = game.picture("disco");
    const auto isPink = [](const auto& pixel) { return pixel.r > 200 && pixel.r > pixel.g + 60; };
    EXPECT_GT(std::ranges::count_if(picture.pixels, isPink), 2000);

    ASSERT_TRUE(game.walkTo({0, 0, 4.5f}));
    EXPECT_EQ(player.health, health);
    // Whether he reaches the spot is not checked, since only the lost health matters here.
    game.walkTo({0, 0, 8}, 0.3f, 1.0f);
    EXPECT_EQ(player.health, health - 1);
}

TEST(DiscoFloors, FindPaddedNamesAndRefuseBadAssets) {
    using authoring::DiscoFloor;
    TestScene scene;
    const authoring::Name tile = scene.block();
    // Tile numbers count up from the one in the prefix, and zeros before them do not matter: D09
    // finds D009 and then D10, and W07 finds W7. W8 exists only as a portal, and the missing L2
    // ends the search before L3.
    for (const char* name : {"D009", "D10", "W7", "L1", "L3"}) {
        scene.prop(name, tile).at({9, 0, 9});
    }
    scene.portal("W8");
    scene.place<DiscoFloor>("PATCHY", "D09", "W07", "L1").pattern("###");
    for (const char* name : {"NO STATES", "TOO MANY TILES", "WILD PREFIX"}) {
        scene.place<DiscoFloor>(name, "A", "B", "C").pattern("#");
    }
    scene.finish();
    const auto record = [&](const char* name) -> z_disco_floor_asset& {
        return scene.asset(name).data.at<z_disco_floor_asset>(0);
    };
    record("NO STATES").stateCount = 0;
    // At two bits a tile, 4294967295 tiles need 1073741824 bytes, rounded up. The message must
    // give that size in full, so the sum may not wrap at 32 bits.
    record("TOO MANY TILES").tileCount = 0xFFFFFFFF;
    // 0xFFFFFFFC is 4294967292, and the expected message speaks of byte 4294967300, eight more. In
    // 32 bits that sum would wrap to 4 and look like a valid place.
    record("WILD PREFIX").prefixOffsets[1] = 0xFFFFFFFC;

    testing::internal::CaptureStderr();
    Game game(scene);
    const std::string errors = testing::internal::GetCapturedStderr();
    using testing::HasSubstr;
    EXPECT_THAT(errors, HasSubstr("left out: it has no states"));
    EXPECT_THAT(errors,
                HasSubstr("left out: the pattern of state 0, of 1073741824 bytes, runs past"));
    EXPECT_THAT(errors,
                HasSubstr("left out: the tile name of look 1, at byte 4294967300, does not"));
    game.runSeconds(2);
    // Of the four floors placed, PATCHY alone is built: gaps among its tiles do not cost a floor
    // its place, while the broken records do.
    EXPECT_EQ(globals.sceneCur->countOf(BaseType::DiscoFloor), 1u);
    const auto& tiles = game.find<z_disco_floor>("PATCHY").tiles;
    EXPECT_EQ(tiles[TileDark][0].ent, &game.object("D009"));
    EXPECT_EQ(tiles[TileDark][1].ent, &game.object("D10"));
    EXPECT_EQ(tiles[TileLighting][1].ent, nullptr) << "no simple object";
    EXPECT_EQ(tiles[TileLit][2].ent, nullptr) << "after a gap";
}

}  // namespace
