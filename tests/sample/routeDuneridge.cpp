#include <gtest/gtest.h>

#include <algorithm>

#include "authoring/objects/Player.h"
#include "foundation/math/xVec3.h"
#include "player/rescue/oobShared.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/duneridgePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sound/xSnd.h"
#include "sound/zMusicTracks.h"
#include "tests/sample/routes.h"
#include "ui/talk/zTalkBox.h"
#include "ui/text/zTextBoxNames.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntTeleportBox.h"

namespace {

using namespace sample::duneridge;

/// How far past its middle she walks along a teeter plank, of 3.7 each way, before jumping on:
/// far enough along for it to tip her up toward the next, and short of its end, which a keyboard
/// player runs on past. Anywhere within the slack of that will do.
constexpr float plankWalk = 2.2f;
constexpr float plankWalkSlack = 0.5f;
/// From a crate's middle, where she stands to chop it: near enough for a chop to break it, within
/// 1.3, and a little more than she stands from it when she walks into its side.
constexpr float chopStand = 1.15f;
/// From the kick crate's perch, where she goes round it from its far side.
constexpr xVec3 roundThePerch = {0.5f, 0, -2.5f};

bool steerUntil(Game& game, const xVec3& place, const Game::Condition& done, float seconds = 8.0f) {
    return game.runUntil(
        [&] {
            const xVec3 way = (place - game.playerPosition()).horizontal();
            game.steer(way, way.length() < 0.25f ? 0.0f : 1.0f);
            return done();
        },
        seconds);
}

bool isFalling() {
    return globals.player.ent.frame->vel.y < 0.0f;
}

/// A fresh press of the jump button, held until the player is on the way down. One who reacts
/// late lets go, and so presses for what comes next, as early as that before the top: he sees the
/// rise slow, and his press lands at the top rather than well into the fall.
void pressJumpToward(Game& game, const xVec3& place) {
    game.release(Button::A);
    game.runFrames(1);
    game.hold(Button::A);
    game.runFrames(4);
    const float lag = static_cast<float>(game.reactionFrames());
    float lastRise = globals.player.ent.frame->vel.y;
    steerUntil(game, place, [&] {
        const float rise = globals.player.ent.frame->vel.y;
        const bool topIsDue = !playerIsGrounded() && rise <= (lastRise - rise) * lag;
        lastRise = rise;
        return lag == 0.0f ? isFalling() : topIsDue;
    });
}

/// Two jumps and the copter, from the ground or from a rope.
bool glideTo(Game& game, const xVec3& place) {
    for (int press = 0; press < 3; ++press) {
        pressJumpToward(game, place);
    }
    steerUntil(game, place, [&] {
        return playerIsGrounded() || (place - game.playerPosition()).horizontal().length() < 0.5f;
    });
    return settle(game) && std::abs(game.playerPosition().y - place.y) < 0.5f;
}

/// Turns to it, and throws as soon as it is marked. By the keys she turns by taps on the ground,
/// since a steady push would carry her on toward it, off the edge, before she saw it marked; in
/// the air, where a tap turns nothing, she steers on for it and throws as soon as she sees it
/// marked, before she can have passed under it.
bool throwLassoAt(Game& game, const char* name) {
    const bool marked = game.reactionFrames() == 0 || !playerIsGrounded()
                            ? steerUntil(game, game.position(name),
                                         [&] { return gReticleTarget == &game.object(name); })
                            : turnUntilMarked(game, game.position(name), game.object(name));
    game.tap(Button::X);
    return marked;
}

/// Catches the seed, and swings until she is rising on its side toward `next`.
bool swingOn(Game& game, const char* seed, const xVec3& next) {
    const xVec3 pivot = game.position(seed);
    const xVec3 onward = (next - pivot).horizontal().normal();
    return throwLassoAt(game, seed) && game.runUntilAnimation(animState::lassoSwing, 1.0f) &&
           steerUntil(game, next, [&] {
               return (game.playerPosition() - pivot).dot(onward) > 1.5f &&
                      sPlayer.tewla.sSwingZoruElapsed > 0.55f;
           });
}

void fetchTewla(Game& game) {
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(walkToBusStop(game));
    game.runSeconds(0.5f);
    if (gCurrentPlayer != Character::Tewla) {
        game.tap(Button::R);
        ASSERT_TRUE(game.runUntil([] { return gCurrentPlayer == Character::Tewla; }));
    }
    ASSERT_TRUE(settle(game));
}

void chopAndKick(Game& game) {
    // Up to the crate's west side, square in front of it: from beside its corner the taps that
    // turn her to it slide her along its face.
    ASSERT_TRUE(follow(game, {{2, 0, 8}, {4, 0, 12}}));
    ASSERT_TRUE(game.walkTo(game.position(chopCrateName) - g_X3 * chopStand));
    // The last step by the keys may have been a sideways one: she turns to the crate.
    ASSERT_TRUE(turnToFace(game, game.position(chopCrateName)));
    game.tap(Button::B);
    EXPECT_TRUE(game.runUntil([&] { return !game.isVisible(chopCrateName); }, 1.0f));
    game.runSeconds(0.6f);

    ASSERT_TRUE(follow(game, {{7, 0, 9}, {9, 0, 9}}));
    game.hold(Button::A);
    game.runSeconds(0.2f);
    game.tap(Button::B);
    EXPECT_TRUE(steerUntil(
        game, game.position(kickCrateName), [&] { return !game.isVisible(kickCrateName); }, 1.0f));
    ASSERT_TRUE(settle(game));
    // One slow on the keys may fly on over the perch and come down beyond it: she steps round it
    // by its south side rather than walk on into it.
    const xVec3 perch = game.position(kickCrateName);
    if (game.playerPosition().x > perch.x) {
        ASSERT_TRUE(follow(game, {{perch.x + roundThePerch.x, 0, perch.z + roundThePerch.z}}));
    }
}

void crossToTheYard(Game& game) {
    // Short of the edge, which a keyboard player runs on past.
    ASSERT_TRUE(follow(game, {{1, 0, 13}, {0, 0, 19}}));
    ASSERT_TRUE(glideTo(game, {0, 0, 36}));
    for (const char* crate : {leftCrateName, rightCrateName}) {
        const float x = game.position(crate).x / 2.0f;
        ASSERT_TRUE(follow(game, {{0, 0, 47}, {x, 0, 49}}));
        ASSERT_TRUE(throwLassoAt(game, crate));
        game.releaseAll();
        ASSERT_TRUE(game.runUntil([&] { return !game.isVisible(crate); }, 2.0f)) << crate;
        ASSERT_TRUE(game.runUntilAnimation(animState::idle01));
    }
}

/// How long a hop from the halfway ledge takes to come down on the stone.
constexpr float hopSeconds = 0.8f;

/// From the halfway ledge onto the circling stone, once it has been round to the far side. By the
/// keys, which come late and steer by eighths, she does not chase the stone: she hops for the place
/// where it passes nearest the ledge, as soon as it is as far short of there as it goes while the
/// keys come and she is in the air.
bool hopOntoTheStone(Game& game) {
    const auto stone = [&] { return game.position(orbitName); };
    if (!game.runUntil([&] { return stone().z > orbitHub.z + 1.0f; })) {
        return false;
    }
    if (game.reactionFrames() == 0) {
        return game.runUntil([&] { return stone().z < 91.3f; }) && jumpTo(game, stone);
    }
    // It comes by the ledge going toward +X.
    const float turnWhileHopping =
        twoPi / orbitPeriod *
        (static_cast<float>(game.reactionFrames()) / framesPerSecond + hopSeconds);
    const auto turnedPastNearest = [&] {
        const xVec3 off = stone() - orbitHub;
        return std::atan2(off.x, -off.z);
    };
    return game.runUntil([&] {
        const float turned = turnedPastNearest();
        return turned > -turnWhileHopping && turned < 0.0f;
    }) && jumpTo(game, orbitHub - g_Z3 * orbitRadius, Jump::Single);
}

/// The camera has come to rest once it moves less than this in a frame for some frames in a row.
constexpr float cameraStillStep = 0.02f;
constexpr int cameraStillFrames = 6;
constexpr float cameraRestSeconds = 1.0f;

void awaitTheCamera(Game& game) {
    int stillFrames = 0;
    xVec3 last = globals.camera.matrix.pos;
    game.runUntil(
        [&] {
            const xVec3 now = globals.camera.matrix.pos;
            stillFrames = (now - last).length() < cameraStillStep ? stillFrames + 1 : 0;
            last = now;
            return stillFrames >= cameraStillFrames;
        },
        cameraRestSeconds);
}

void climb(Game& game) {
    // Short of the yard's edge at 52, which the keys run on past.
    ASSERT_TRUE(follow(game, {{0, 0, 49}, {0, 0, 50.8f}}));
    for (const char* plank : {teeter1Name, teeter2Name}) {
        const xVec3 middle = game.position(plank);
        jumpTo(game, middle - g_Z3 * 2.0f);  // It dips, so the height of the landing tells nothing.
        // By keys she waits for the camera to swing round behind her before she walks the plank:
        // the keys take her the way it looks, and while it still looks from aside of the plank
        // they would take her off its side.
        if (game.reactionFrames() > 0) {
            awaitTheCamera(game);
        }
        ASSERT_TRUE(steerUntil(
            game, middle + g_Z3 * plankWalk,
            [&] { return game.playerLead().z > middle.z + plankWalk - plankWalkSlack; }, 3.0f))
            << plank;
        game.releaseAll();
    }
    ASSERT_TRUE(jumpTo(game, game.position(turntableName) - g_Z3));
    // Across the turntable to its far side, wherever on that side it has carried her.
    const float tableFarSide = game.position(turntableName).z + 1.0f;
    ASSERT_TRUE(steerUntil(game, game.position(turntableName) + g_Z3 * 2.0f,
                           [&] { return game.playerPosition().z > tableFarSide; }));
    game.releaseAll();
    ASSERT_TRUE(jumpTo(game, {0, 5, 83}));
    // Toward the ledge's far edge, to about where she hops from: taps by the keys, which a key
    // held long carries farther than meant, may circle a spot closer than that without reaching it.
    constexpr float aboutThere = 0.6f;
    ASSERT_TRUE(game.walkTo({0, 0, 86.6f}, aboutThere));

    ASSERT_TRUE(hopOntoTheStone(game));
    const auto stone = [&] { return game.position(orbitName); };
    ASSERT_TRUE(game.runUntil([&] { return stone().z > 98.0f; }));
    ASSERT_TRUE(jumpTo(game, {0, 8, 102.5f}));
}

/// How far on along the causeway she keeps her eye as she slides across the ice, steering from
/// where she is drifting to: far enough on that each push across the wind is brief. She looks on
/// from where she is drifting to, never back from it: one slow on the keys, whose drift runs ahead
/// of the spot she meant to pass, would otherwise push back across the way, and as she comes off
/// the ice onto the wind top's snow, which grips, that push turns her back onto the ice and off
/// its edge.
constexpr float iceLookAhead = 3.0f;

void crossTheIce(Game& game) {
    ASSERT_TRUE(follow(game, {{-3, 0, 106}, {-5, 0, 110}, {-9, 0, 110}}));
    for (float x = -13.0f; x > -40.0f; x -= 3.0f) {
        ASSERT_TRUE(game.runUntil(
            [&] {
                const xVec3 drift = game.playerLead();
                const xVec3 ahead = {std::min(x, drift.x) - iceLookAhead, 0, 110};
                game.steer((ahead - drift).horizontal());
                return game.playerPosition().x < x;
            },
            8.0f));
    }
    ASSERT_TRUE(collectSpatula(game, windSpatulaName));
}

/// Where she jumps for the first seed from, and how near it she stops: by keys, whose taps so near
/// a mark may carry her to and fro past it until her time runs out, she stops roughly, as a person
/// would, and catches the seed as well from a little aside.
constexpr xVec3 swingFrom = {-53, 0, 110};
constexpr float swingFromReach = 0.3f;
constexpr float keyedSwingFromReach = 0.7f;

void takeTheLongSwing(Game& game) {
    const xVec3 landing = {-97, 15, 110};
    ASSERT_TRUE(
        game.walkTo(swingFrom, game.reactionFrames() == 0 ? swingFromReach : keyedSwingFromReach));
    const char* const seeds[] = {"SEED 1", "SEED 2", "SEED 3", "SEED 4"};
    for (const char* seed : seeds) {
        pressJumpToward(game, landing);
        game.release(Button::A);
        ASSERT_TRUE(swingOn(game, seed, landing)) << seed;
    }
    ASSERT_TRUE(glideTo(game, landing));
    ASSERT_TRUE(collectSpatula(game, summitSpatulaName));
}

}  // namespace

void crossDuneridge(Game& game) {
    for (const auto leg :
         {fetchTewla, chopAndKick, crossToTheYard, climb, crossTheIce, takeTheLongSwing}) {
        ASSERT_NO_FATAL_FAILURE(leg(game))
            << "at " << game.playerPosition().x << ", " << game.playerPosition().y << ", "
            << game.playerPosition().z;
    }
    ASSERT_TRUE(passGateway(game, sample::gatewayTo(sample::sceneCode::graveyard),
                            sample::sceneCode::graveyard));
    EXPECT_EQ(gCurrentPlayer, Character::Tewla);
}

void playDuneridge(Game& game) {
    ASSERT_NO_FATAL_FAILURE(crossDuneridge(game));
    ASSERT_NO_FATAL_FAILURE(playGraveyard(game));
}

TEST(Routes, Duneridge) {
    Game game({.scene = sample::sceneCode::duneridge});
    playDuneridge(game);
    EXPECT_EQ(globals.player.spatulas, 3u) << "with the ghost's";
    EXPECT_EQ(game.count(authoring::Player::objectName, Event::OutOfBounds), 0);
}

TEST(Duneridge, BothSocksCanBeFetchedAndTheBoxesLeadBackDown) {
    Game game({.scene = sample::sceneCode::duneridge});
    fetchTewla(game);
    ASSERT_TRUE(follow(game, {{0, 0, 2}, {2.2f, 0, 1.5f}}));

    game.placePlayer({8, 0, 43}, 90);
    ASSERT_TRUE(game.walkTo({10, 0, 43}));
    ASSERT_TRUE(glideTo(game, {25, 0, 43}));
    ASSERT_TRUE(follow(game, {{25, 0, 43}, {23, 0, 43}}) && settle(game));
    ASSERT_TRUE(glideTo(game, {9, 0, 43}));

    const xVec3 hideout = {-46, 11, 135};
    game.placePlayer({-46, 8, 115});
    ASSERT_TRUE(game.walkTo({-46, 0, 118}));
    pressJumpToward(game, hideout);
    game.release(Button::A);
    ASSERT_TRUE(swingOn(game, sideSeedName, hideout));
    ASSERT_TRUE(glideTo(game, hideout));
    ASSERT_TRUE(follow(game, {hideout, {-46, 0, 133}}) && settle(game));
    EXPECT_EQ(globals.player.totalSocks, 2u);
    ASSERT_TRUE(glideTo(game, {-46, 8, 116}));

    const xVec3 box = game.position("SHORT CUT B PLACE");
    ASSERT_TRUE(game.walkTo(box + g_Z3 * 2.0f));
    game.runSeconds(1);
    game.hold(Button::A);
    ASSERT_TRUE(steerUntil(game, box, zEntTeleportBox_playerIn));
    game.releaseAll();
    EXPECT_TRUE(game.runUntil([&] { return game.playerPosition().z < 10 && playerHasControl(); }));
}

/// What a rescue looked like, by the seconds from the hand's coming.
struct RescueTimes {
    float handHolds = -1.0f;   ///< Come to rest on the player.
    float handLeaves = -1.0f;  ///< With the player.
    float black = -1.0f;
    float lifeLost = -1.0f;
    float droppedOff = -1.0f;  ///< When the hand comes back with him.
    float setDown = -1.0f;     ///< At rest again, at the checkpoint.
    float inControl = -1.0f;
    float cameraDistance = 0.0f;  ///< From the player, while the hand holds him.
};

/// Steers off the edge of the mesa, and waits out the rescue, closing its explanation if it has
/// one. With a label, it stops for a picture when the hand holds him, when the picture is black and
/// when he has been set down, which takes a frame or two from the times.
RescueTimes fallIntoThePit(Game& game, const std::string& label = {}) {
    RescueTimes times;
    game.steer(g_Z3);
    if (!game.runUntil([] { return !oob_state::IsPlayerInControl(); }, 10.0f)) {
        return times;
    }
    game.releaseAll();
    const auto mark = [](float& when, bool now, float time) {
        if (now && when < 0.0f) {
            when = time;
        }
    };
    constexpr float resting = 0.2f + 1e-4f;
    int frames = 0;
    const std::pair<const float*, const char*> shots[] = {
        {&times.handHolds, "-held"}, {&times.black, "-dark"}, {&times.setDown, "-set-down"}};
    int shot = 0;
    const auto shotDue = [&] {
        return !label.empty() && shot < std::ssize(shots) && *shots[shot].first >= 0.0f;
    };
    while (times.inControl < 0.0f &&
           game.runUntil(
               [&] {
                   const float time = static_cast<float>(frames++) / framesPerSecond;
                   const oob_state::RunState& rescue = oob_state::shared;
                   const bool dropping = rescue.state->type == oob_state::state_enum::Drop;
                   const bool handIn = rescue.hand_visible && rescue.hand_loc.x <= resting;
                   mark(times.handHolds, handIn && !dropping, time);
                   mark(times.handLeaves, times.handHolds >= 0 && !handIn && !dropping, time);
                   mark(times.black, rescue.fade_level <= 0.0f, time);
                   mark(times.lifeLost, zGameStateGet() == GameState::LoseChance, time);
                   mark(times.droppedOff, dropping, time);
                   mark(times.setDown, handIn && dropping, time);
                   if (times.handHolds >= 0 && times.handLeaves < 0) {
                       times.cameraDistance =
                           xVec3Dist(globals.camera.matrix.pos, game.playerPosition());
                   }
                   game.release(Button::A);
                   if (ztalkbox::get_active() && frames % 20 == 0) {
                       game.hold(Button::A);
                   }
                   mark(times.inControl, oob_state::IsPlayerInControl(), time);
                   return times.inControl >= 0 || shotDue();
               },
               60.0f)) {
        if (shotDue()) {
            game.picture(label + shots[shot++].second);
        }
    }
    return times;
}

/// Each of the three, picked with the pad, runs off the mesa into the dunes and is rescued by the
/// hand on its timetable: it comes in at 2 screens a second and brakes over its last 0.05 to hold
/// him at 0.42 s, waits 0.5 s, gathers speed over 0.1 and carries him out at 0.5 a second, while
/// the picture goes black in 2 s, and a life is lost as it leaves the picture at 2.72 s; once the
/// level has been reset it lowers him over 1.8 s, waits 0.5 s, leaves at 2 a second, and he is in
/// control at the checkpoint 2.72 s after it came back. Each change of the hand's step spends the
/// frame's time once more, which brings each end up to a few frames early.
TEST(Duneridge, EachHeroIsRescuedFromThePitOnTime) {
    Game game({.scene = sample::sceneCode::duneridge, .settings = "g.CheatPlayerSwitch = 1\n"});
    ASSERT_TRUE(settle(game));
    const xVec3 start = game.playerPosition();

    // The first rescue of a game stops to explain itself.
    const RescueTimes first = fallIntoThePit(game, "rescue-DR01");
    EXPECT_EQ(game.count(textBoxName::outOfBounds, Event::OnConversationStart), 1);
    EXPECT_GT(first.inControl, 0.0f);
    ASSERT_TRUE(settle(game));

    const std::pair<Character, Button> picks[] = {{Character::Grumbo, Button::Left},
                                                  {Character::Tewla, Button::Right},
                                                  {Character::Corvel, Button::Up}};
    for (const auto& [who, pick] : picks) {
        game.tap(pick);
        ASSERT_TRUE(game.runUntil([&] { return gCurrentPlayer == who; }, 1.0f));
        ASSERT_TRUE(settle(game));
        const RescueTimes times = fallIntoThePit(game);
        const std::string label = "character " + std::to_string(static_cast<int>(who));
        EXPECT_NEAR(times.handHolds, 0.42f, 0.04f) << label;
        EXPECT_NEAR(times.handLeaves - times.handHolds, 0.5f, 0.04f) << label;
        EXPECT_NEAR(times.black, 2.0f, 0.04f) << label;
        EXPECT_NEAR(times.lifeLost, 2.72f, 0.07f) << label;
        EXPECT_GT(times.droppedOff, times.lifeLost) << label;
        EXPECT_NEAR(times.setDown - times.droppedOff, 1.8f, 0.05f) << label;
        EXPECT_NEAR(times.inControl - times.droppedOff, 2.72f, 0.07f) << label;
        EXPECT_NEAR(times.cameraDistance, std::sqrt(3.0f * 3.0f + 1.0f), 0.3f) << label;
        EXPECT_LT(xVec3Dist(game.playerPosition(), start), 0.1f) << label;
        EXPECT_EQ(gCurrentPlayer, who);
        EXPECT_EQ(globals.player.health, globals.player.maxHealth);
        ASSERT_TRUE(settle(game));
    }
    EXPECT_EQ(game.count(authoring::Player::objectName, Event::OutOfBounds), 4);
    EXPECT_EQ(game.count(textBoxName::outOfBounds, Event::OnConversationStart), 1);
}

TEST(Duneridge, TheWindClearsTheIceAndTheTuneOutlastsTheFall) {
    Game game({.scene = sample::sceneCode::duneridge});
    const auto tunePlays = [] { return xSndIsPlaying(xStrHash(musicTrackName(MusicTrack::DR))); };
    EXPECT_TRUE(game.runUntil(tunePlays, 1.0f));
    fetchTewla(game);
    game.placePlayer({0, 8, 110}, 270);
    game.runSeconds(1);
    game.placePlayer({-18, 8, 110}, 270);
    game.runSeconds(1);
    ASSERT_TRUE(game.runUntil(
        [&] { return game.count(authoring::Player::objectName, Event::OutOfBounds) > 0; }));
    EXPECT_LT(game.playerPosition().z, 106.0f);

    // The first rescue comes with an explanation.
    for (int page = 0; page < 10 && !settle(game, 2); ++page) {
        game.tap(Button::A);
    }
    game.runSeconds(1);
    EXPECT_LT(xVec3Dist(game.playerPosition(), {-1, 8, 108}), 2.5f);
    EXPECT_EQ(gCurrentPlayer, Character::Tewla);
    EXPECT_TRUE(tunePlays());
}
