/*
 * Plays through the town by steering a hero, pressing buttons and sending events, then checks what
 * the running game shows, counts or sounds like. Each test builds its own Game, and only after
 * that sets up the shared state it needs, such as the spatula count or the current character,
 * which live in globals and not in the Game object. The usual path is to place the player, let the
 * game run or settle, act, and compare positions, event counts or goals. Steps that lead into
 * another scene, or load a save, go through awaitScene before anything more is asked of the new
 * scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "authoring/objects/Player.h"
#include "authoring/objects/Portal.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCCommon.h"
#include "sample/art/buildings.h"
#include "sample/pieces/heading.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/danceHallPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/townPlan.h"
#include "sound/zMusic.h"
#include "tests/harness/menuSteps.h"
#include "tests/sample/Sides.h"
#include "tests/sample/routes.h"
#include "ui/menus/zMenuNames.h"
#include "ui/talk/zTaskBox.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xCounter.h"
#include "world/logic/zVar.h"
#include "world/objects/zDiscoFloor.h"
#include "world/objects/zEntPickup.h"
#include "world/scene/zScene.h"

namespace {

using namespace sample::town;

// An alias and not a copy: the tests set the spatula count through it, and conditions that wait on
// it see each frame's value. Having static storage behind it, it can be used in lambdas that
// capture nothing.
constexpr zPlayerRecord& player = globals.player;

// The cast is unchecked, so the name must belong to an NPC.
GoalId goalOf(Game& game, const char* npc) {
    return static_cast<zNPCCommon&>(game.object(npc)).psy_instinct->GIDOfActive();
}

// Lets go of all input first, so that nothing held on the way in steers the hero on arrival. Both
// the scene's code and the player's control are awaited, since the code alone could match before
// he can move. If the scene asked for is the one already running, the code proves nothing, and
// only control is waited for.
bool awaitScene(Game& game, std::string_view code) {
    game.releaseAll();
    return game.runUntil([&] { return game.sceneCode() == code && playerHasControl(); }, 20.0f) &&
           settle(game);
}

class TownAs : public testing::TestWithParam<Character> {};

TEST_P(TownAs, TheErrandEarnsTheSpatulaThatOpensTheWayToTheBell) {
    Game game({.scene = sample::sceneCode::town});
    gCurrentPlayer = GetParam();
    // One short of the bell's price, so that the errand's spatula makes up the difference. The
    // bell's own then comes on top, which is why the count ends at spatulasForTheBell + 1.
    player.spatulas = spatulasForTheBell - 1;
    game.placePlayer({8, 0, 52});
    game.runSeconds(3);
    // The step must still lie at ground level while the price is not met; otherwise the errand
    // would not be what opened the way.
    EXPECT_LT(game.position("BELL STEP 1").y, 0.1f);

    const std::string arrivals[] = {sample::arrivalFrom(sample::sceneCode::mossgate),
                                    sample::arrivalFrom(sample::sceneCode::mirelake),
                                    sample::arrivalFrom(sample::sceneCode::duneridge)};
    // The character's enum value picks the arrival, so each character in the suite needs a value
    // from 0 to 2, and each starts the errand from a different gate.
    game.placePlayer(game.position(arrivals[static_cast<int>(GetParam())]));
    // A fatal failure inside a helper ends only that helper. The wrapper ends the test too, so the
    // bell is not tried after a failed errand.
    ASSERT_NO_FATAL_FAILURE(playTownErrand(game));
    ASSERT_NO_FATAL_FAILURE(ringTheBell(game));
    EXPECT_EQ(player.spatulas, spatulasForTheBell + 1);
    EXPECT_GT(game.count(tollName, Event::Play), 3);
    EXPECT_LT(game.position(northArenaBarsName).y, -3.0f) << "the toll sank them";
    EXPECT_EQ(game.find<_xCounter>(northArenaOpened).count, 1);
    EXPECT_EQ(gCurrentPlayer, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Town, TownAs,
                         testing::Values(Character::Corvel, Character::Grumbo, Character::Tewla));

TEST(Town, EachGateWantsItsSpatulasAndSendsCorvel) {
    // The options keep pointers to these levels. A deque does not move its elements as it grows,
    // where a vector could, and being declared before the Game it also outlives it.
    std::deque<TestScene> levels;
    GameOptions options = {.scene = sample::sceneCode::town};
    for (const Gate& gate : gates) {
        TestScene& level = levels.emplace_back(gate.scene);
        level.marker(sample::startMarker, {});
        // The way back leads to this gate's own arrival in the town, so the loop below can go from
        // one gate to the next within a single Game.
        level.portal("HOME").to(sample::sceneCode::town, sample::arrivalFrom(gate.scene), gate.yaw);
        options.packages.push_back(&level);
    }
    Game game(options);
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.scene);
        const xVec3 outside = game.position(sample::arrivalFrom(gate.scene));
        const xVec3 before = game.playerPosition();
        // One too few: walking onto the gate's ground must leave him in the town. A gate that
        // wants 5 is tried with 4 here and with 5 below.
        player.spatulas = gate.spatulasNeeded - 1;
        game.placePlayer(outside);
        game.walkTo(gate.ground, 0.1f, 3.0f);
        ASSERT_EQ(game.sceneCode(), sample::sceneCode::town);

        game.placePlayer(before);
        player.spatulas = gate.spatulasNeeded;
        // Anyone but Corvel will do here; starting as Corvel, the check after the gate would pass
        // even if the gate changed nobody.
        gCurrentPlayer = Character::Grumbo;
        ASSERT_NO_FATAL_FAILURE(enterLevel(game, gate.scene));
        EXPECT_EQ(gCurrentPlayer, Character::Corvel);
        game.send("HOME", Event::TeleportPlayer);
        ASSERT_TRUE(awaitScene(game, sample::sceneCode::town));
    }
    player.spatulas = spatulasForTheBell;
    // Comes last, with exactly the bell's price in hand, so a fatal failure in it has no later
    // step to hold back.
    ringTheBell(game);
}

/// The bell, which opens the north arena, wants every golden spatula but its own and those behind
/// the arena, so that the credits, which its last fight rolls, need every fight before it too.
TEST(Town, TheBellWantsEverySpatulaBeforeTheNorthArena) {
    const std::set<std::string> pastTheBell = {sample::sceneCode::villainsYard,
                                               sample::sceneCode::finalFight};
    Game game({.scene = sample::sceneCode::town});
    u32 spatulas = 0;
    for (const std::string& code : sampleScenes()) {
        if (pastTheBell.contains(code)) {
            continue;
        }
        ASSERT_TRUE(game.switchScene(code)) << code;
        // Null outside the town, where it matches no pickup and every spatula counts. In the town
        // it leaves out one object by its address, so the errand's spatula is still counted.
        const zEntPickup* bellsOwn =
            code == sample::sceneCode::town ? &game.find<zEntPickup>(bellSpatulaName) : nullptr;
        for (const zEntPickup& pickup : globals.sceneCur->block<zEntPickup>()) {
            if (pickup.what == PickupItem::Spatula && &pickup != bellsOwn) {
                ++spatulas;
            }
        }
    }
    EXPECT_EQ(spatulas, spatulasForTheBell);
}

TEST(Town, TheErrandSurvivesSavesAndLoads) {
    Game game({.scene = sample::sceneCode::town});
    // Looks the task up anew at each call, so no reference to it is held across a load.
    const auto stage = [&] { return game.find<ztaskbox>("KEEPER TASK").StatusGet(); };
    const auto saveAndLoad = [&] {
        menus::saveGame(game);
        game.send(worksHudName, Event::SetGameStateExit);
        menus::loadGame(game);
        ASSERT_TRUE(awaitScene(game, sample::sceneCode::town));
    };
    const auto visit = [&](const xVec3& place) {
        game.placePlayer(place);
        game.runSeconds(0.5f);
    };
    const auto talk = [&] {
        // Stands a little aside from the keeper, and returns the outcome so that each caller can
        // assert it in the test's own body.
        visit(bellKeeper + xVec3{2, 0, -2});
        return talkTo(game, keeperName, "KEEPER TASK TALK");
    };
    ASSERT_TRUE(talk());
    visit(glowWorms[0]);
    saveAndLoad();
    EXPECT_EQ(stage(), TaskStage::Reminder);
    // Names count from 1 and the array from 0, so glowWorms[0] is the worm named with 1. After the
    // load it must be gone from the field and shown at home.
    EXPECT_FALSE(game.isVisible(sample::town::glowWormName(1)));
    EXPECT_TRUE(game.isVisible(sample::town::glowWormAtHome(1)));

    // The first worm's place again: if the load let it be found twice, the tally here would be 1 +
    // 1 + 1 = 3 and the errand would be done with one worm still out.
    visit(glowWorms[0]);
    visit(glowWorms[1]);
    EXPECT_EQ(stage(), TaskStage::Reminder);
    visit(glowWorms[2]);
    ASSERT_TRUE(talk());
    saveAndLoad();
    // This load falls between earning the spatula and taking it, so it must still be there to
    // collect. He starts two units aside and has to go to it.
    visit(game.position(errandSpatulaName).horizontal() + xVec3{2, 0.1f, 0});
    ASSERT_TRUE(collectSpatula(game, errandSpatulaName));
    saveAndLoad();
    EXPECT_FALSE(game.isVisible(errandSpatulaName));
    visit(bellKeeper + xVec3{2, 0, -2});
    EXPECT_TRUE(talkTo(game, keeperName, "KEEPER AFTERWARDS TALK"));
    // Counted once over the three loads: neither lost nor given again.
    EXPECT_EQ(player.spatulas, 1u);
}

TEST(Town, TheFolkGoAboutTheirBusiness) {
    Game game({.scene = sample::sceneCode::town});
    game.placePlayer(square + xVec3{9, 0, 9});
    std::map<std::string, std::set<GoalId>> goals;
    std::map<std::string, float> walked;
    std::map<std::string, xVec3> last;
    game.runWatching(40, [&] {
        for (const char* npc : {skipperName, postieName, romperName, grocerName}) {
            const xVec3 at = game.position(npc);
            goals[npc].insert(goalOf(game, npc));
            // On the first frame try_emplace stores the present place, so the step is zero; later
            // it leaves the stored place alone and yields the previous frame's. An NPC seen at x
            // 3, 3.1 and 3.3 adds 0, 0.1 and 0.2. The place is updated only afterwards.
            walked[npc] += (at - last.try_emplace(npc, at).first->second).length();
            last[npc] = at;
        }
    });
    for (const char* npc : {skipperName, postieName, romperName}) {
        EXPECT_GT(walked[npc], 15.0f) << npc;
    }
    EXPECT_TRUE(goals[romperName].contains(GoalId::Wander));
    // Equality asks for both goals to be seen and no other, so a grocer who leaves his spot for
    // any other goal fails, as does one who never fidgets.
    EXPECT_EQ(goals[grocerName], (std::set{GoalId::Idle, GoalId::Fidget}));
}

TEST(Town, AScriptTakesTheCrierOffHisRoundOnce) {
    Game game({.scene = sample::sceneCode::town});
    ASSERT_TRUE(follow(game, {{0, 0, 7}, {-5, 0, -2}}));
    // Checked at once, without waiting: he must already be speaking when the walk ends. Cheer and
    // Patrol are then awaited in that order, which shows the script handing him back.
    EXPECT_EQ(goalOf(game, crierName), GoalId::Speak);
    EXPECT_TRUE(game.runUntil([&] { return goalOf(game, crierName) == GoalId::Cheer; }));
    EXPECT_TRUE(game.runUntil([&] { return goalOf(game, crierName) == GoalId::Patrol; }));
    // Walks back the way he came once the crier is on patrol again; the script's count must stay
    // at one.
    ASSERT_TRUE(follow(game, {{0, 0, 8}}));
    EXPECT_EQ(game.count(crierScriptName, Event::Run), 1);
}

TEST(Town, BothSocksCanBeFoundAndSold) {
    Game game({.scene = sample::sceneCode::town});
    // The ground under the sock, which floats 0.6 above it.
    const xVec3 crag = game.position(millSockName) - xVec3{0, 0.6f, 0};
    game.placePlayer({-29.4f, 2.4f, 46.6f});
    game.hold(Button::A);
    game.walkTo(millSpringName);
    game.release(Button::A);
    // Waits until the bounce has brought him to within half a unit of the crag's height, or above
    // it, before steering for it; sooner, he would push against its side.
    ASSERT_TRUE(game.runUntil([&] { return game.playerPosition().y > crag.y - 0.5f; }));
    ASSERT_TRUE(game.walkTo(crag));
    ASSERT_TRUE(game.runUntil([] { return player.totalSocks == 1; }));

    game.placePlayer(game.position(sample::arrivalFrom(sample::sceneCode::danceHall)));
    // The walk's own result is left unasked, because the door takes him out of the scene on the
    // way; awaitScene tells whether it worked.
    game.walkTo(danceHallDoor, 0.1f, 1.2f);
    ASSERT_TRUE(awaitScene(game, sample::sceneCode::danceHall));
    ASSERT_TRUE(crossDanceFloor(game, true));
    ASSERT_TRUE(jumpTo(game, {0, 0.6f, 20}));
    game.walkTo(sample::danceHall::stageSockName);
    ASSERT_TRUE(game.runUntil([] { return player.totalSocks == 2; }));
    game.placePlayer({0, 0, -3});
    game.walkTo({0, 0, -6}, 0.1f, 0.8f);
    ASSERT_TRUE(awaitScene(game, sample::sceneCode::town));

    game.placePlayer(square + xVec3{5, 0, -3});
    // Two talks but one payment: with no socks left to sell, a further visit must not give shiny
    // objects again.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(talkTo(game, traderName, "TRADER CHAT TALK"));
        game.runSeconds(1);
    }
    EXPECT_EQ(player.totalSocks, 0u);
    EXPECT_EQ(game.count(authoring::Player::objectName, Event::GiveShinyObjects), 1);
}

/// The wainscot along the dance hall's walls is too thin to stand on: a climb onto it, from the
/// floor before the benches, would end inside the wall.
TEST(Town, NoLedgeOfTheDanceHallLeadsThroughItsWalls) {
    constexpr float wall = 9.0f;
    // Half a unit out from the benches' front edge, so that each jump starts from open floor.
    constexpr float beforeTheBenches = wall - sample::wallBenchDepth - 0.5f;
    Game game({.scene = sample::sceneCode::danceHall});
    settle(game);
    for (const float side : {1.0f, -1.0f}) {
        for (const float z : {-2.0f, 1.5f, 9.0f}) {
            // A full jump and a short tap rise to different heights, and so may catch different
            // ledges. With two sides and three places along each wall that makes twelve tries.
            for (const bool fullHeight : {false, true}) {
                game.placePlayer({side * beforeTheBenches, 0, z}, side * 90.0f);
                game.steer({side, 0, 0});
                game.runSeconds(0.8f);
                fullHeight ? game.hold(Button::A) : game.tap(Button::A, 6);
                float farthest = 0.0f;
                float lowest = 0.0f;
                // He is still steered at the wall throughout. The extremes are kept for every
                // frame, since he might pass into the wall or below the floor and be back out by
                // the end; the absolute value serves both walls.
                game.runWatching(2.5f, [&] {
                    farthest = std::max(farthest, std::abs(game.playerPosition().x));
                    lowest = std::min(lowest, game.playerPosition().y);
                });
                game.releaseAll();
                EXPECT_LT(farthest, wall) << "at " << side * wall << ", z " << z;
                EXPECT_GT(lowest, -0.1f) << "at " << side * wall << ", z " << z;
            }
        }
    }
}

TEST(Town, TheCoachAndTheCabCall) {
    Game game({.scene = sample::sceneCode::town});
    ASSERT_TRUE(game.walkTo("TEWLA STOP PLACE"));
    // Both taps are made at the same stop: the first brings Tewla, the second changes back to
    // Corvel.
    for (const Character who : {Character::Tewla, Character::Corvel}) {
        game.tap(Button::R);
        ASSERT_TRUE(settle(game));
        EXPECT_EQ(gCurrentPlayer, who);
    }
    game.walkTo("TAXI PLACE", 1.2f);
    game.runSeconds(1);
    game.tap(Button::A);
    EXPECT_TRUE(awaitScene(game, sample::sceneCode::mossgate));
}

}  // namespace

namespace {

TEST(Town, IsHeardInStereoAtRest) {
    Game game({.scene = sample::sceneCode::town});
    ASSERT_TRUE(settle(game, 30));
    // The tune's parts stand across the field, so hardly a sample is the same on both sides.
    const Sides withMusic(game.listen(3.0f));
    EXPECT_GT(withMusic.differingShare, 0.9);
    EXPECT_GT(withMusic.difference, 0.1);

    // The nearer birds sing in the trees to the west, on the right as the road comes in.
    zMusicKill();
    const Sides birds(game.listen(3.0f));
    // Samples that are silent on both sides count as alike, so the birds alone are held to an
    // eighth where the music must reach nine tenths.
    EXPECT_GT(birds.differingShare, 0.125) << "the two sides are one";
    EXPECT_GT(birds.right, birds.left);
}

/// The Sound switch of the pause menu's options, in the town at rest.
TEST(Town, TheOptionsSoundSwitchTurnsTheStereoIntoMono) {
    Game game({.scene = sample::sceneCode::town});
    ASSERT_TRUE(settle(game, 30));
    // Flips the switch from whichever way it stands, so the first call relies on the game starting
    // in stereo. It backs out to the pause menu and resumes play before returning, so that what is
    // listened to next is the town and not the menu.
    const auto switchSound = [&] {
        menus::openPauseMenu(game);
        menus::choose(game, menuName::pauseOptions);
        menus::select(game, menuName::pauseOptionControls.sound);
        game.tap(Button::Left);
        game.tap(Button::B);
        menus::await(game, menuName::pauseResume);
        game.tap(Button::Start);
        menus::awaitPlay(game);
        game.runSeconds(0.5f);
    };

    switchSound();
    EXPECT_EQ(zVarEntryCB_SndMode(), 0u);
    const Sides mono(game.listen(3.0f));
    EXPECT_EQ(mono.differingShare, 0.0);
    EXPECT_GT(mono.left, 100.0) << "silence is mono too";

    switchSound();
    EXPECT_EQ(zVarEntryCB_SndMode(), 1u);
    EXPECT_GT(Sides(game.listen(3.0f)).differingShare, 0.9);
}

}  // namespace

namespace {

// The test below unpacks these by position, so the order of the fields matters.
struct LookingAbout {
    Gate gate;
    xVec3 spot;  ///< In the gate's frame.
    float turn;  ///< From the way into the town, in degrees.
};

std::vector<LookingAbout> lookingAbout(std::span<const xVec3> spots) {
    std::vector<LookingAbout> all;
    for (const Gate& gate : gates) {
        for (const xVec3& spot : spots) {
            // Steps of 30 are exact in a float, so this gives twelve turns, 0 to 330. Three spots
            // make 36 stands at each gate.
            for (float turn = 0.0f; turn < 360.0f; turn += 30.0f) {
                all.push_back({gate, spot, turn});
            }
        }
    }
    return all;
}

/// How far a pine's lowest boughs spread where the camera follows a player on the ground.
constexpr float pineReach = 1.6f;

/// Just inside each gate, in its mouth and to either side, a player looks about him; the camera
/// that follows him stands in no pine's boughs.
TEST(Town, NoTreeHasTheCameraAsAPlayerLooksAboutAtAGate) {
    constexpr xVec3 spots[] = {{-3, 0, 1}, {0, 0, 1}, {3, 0, 1}};
    Game game({.scene = sample::sceneCode::town});
    ASSERT_TRUE(settle(game, 30));
    for (const auto& [gate, spot, turn] : lookingAbout(spots)) {
        game.placePlayer(sample::ahead(gate.ground, gate.yaw, spot), gate.yaw + turn);
        ASSERT_TRUE(settle(game));
        // Time for the camera to follow the new facing before its place is read.
        game.runSeconds(1.0f);
        const xVec3 camera = globals.camera.matrix.pos;
        for (std::size_t tree = 0; tree < std::size(trees); ++tree) {
            const xVec3& at = trees[tree].at;
            // Measured level, whatever the camera's height. A camera 1 aside and 1 behind a pine's
            // trunk is 1.41 away and fails; at 1.2 and 1.2 it is 1.70 away and passes.
            EXPECT_TRUE(!isPine(tree) || (camera - at).horizontal().length() > pineReach)
                << "at " << gate.title << ", " << spot.x << " aside, turned " << turn
                << ", in the pine at " << at.x << ", " << at.z;
        }
    }
}

/// One who makes for the slide down from the mill's terrace along its line but beside its mouth,
/// on either side, and then turns down it, is led in and carried to the lane rather than held
/// against the end of its bank.
TEST(Town, TheSlideTakesAHeroWhoComesToItsMouthAside) {
    constexpr xVec3 mouth = {-26, 2.4f, 46};
    constexpr xVec3 downTheSlide = {-22, 0, 46.5f};
    const xVec3 along = (downTheSlide - mouth).horizontal().normal();
    // A quarter turn of the slide's direction on the level, so still of unit length: along is
    // about (0.99, 0, 0.12) and this (-0.12, 0, 0.99).
    const xVec3 across = {-along.z, 0, along.x};
    const auto sliding = [] { return player.trackFlags.has(TrackFlag::OnTrack); };
    Game game({.scene = sample::sceneCode::town});
    ASSERT_TRUE(settle(game, 30));
    for (const float side : {-1.0f, 1.0f}) {
        // Starts 2.5 short of the mouth and 1.6 to one side of its line. For side 1 that is about
        // x -28.7, z 47.3.
        game.placePlayer(mouth - along * 2.5f + across * (side * 1.6f));
        ASSERT_TRUE(settle(game));
        // The result is not asked for: going straight on beside the mouth he may or may not be
        // caught within two seconds, and the turn below must work either way.
        game.runUntil(
            [&] {
                game.steer(along);
                return sliding();
            },
            2.0f);
        EXPECT_TRUE(game.runUntil(
            [&] {
                // Aimed afresh each frame from where he now is, as the way to the slide's foot
                // changes while he moves. Only the fall from 2.4 to near 0 ends the wait.
                game.steer((downTheSlide - game.playerPosition()).horizontal());
                return game.playerPosition().y < 0.2f;
            },
            15.0f))
            << "on the side " << side << ", held at " << game.playerPosition().x << ", "
            << game.playerPosition().z;
        game.releaseAll();
    }
}

/// A slow hand on the keys climbs the mill's stairs as the errand comes to them: from the east,
/// with the camera looking west along his way, so that it swings round behind him as he turns
/// and climbs, turning what the keys mean under him.
TEST(Town, SlowKeysClimbTheMillStairsAsTheCameraSwingsRound) {
    constexpr KeyboardHandSettings slowHand = {.reactionFrames = 28, .overshootFrames = 3};
    constexpr xVec3 fromTheEast = {-22, 0, 22};
    constexpr float facingWest = 270;
    constexpr float terraceHeight = 2.4f;
    constexpr int climbs = 16;
    Game game({.scene = sample::sceneCode::town, .keyboardHand = slowHand});
    ASSERT_TRUE(settle(game, 30));
    for (int climb = 0; climb < climbs; ++climb) {
        // Each climb starts from the same place and facing, so one that fails is reported and does
        // not spoil the next.
        game.placePlayer(fromTheEast, facingWest);
        ASSERT_TRUE(settle(game));
        EXPECT_TRUE(climbTheMillStairs(game)) << "climb " << climb;
        // Allows only 2.3 to 2.5, so a hero stopped on a lower stair does not pass.
        EXPECT_NEAR(game.playerPosition().y, terraceHeight, 0.1f) << "climb " << climb;
    }
}

}  // namespace
