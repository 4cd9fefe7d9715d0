#include <gtest/gtest.h>

#include <cmath>

#include "authoring/objects/Player.h"
#include "foundation/math/xVec3.h"
#include "platform/host/clock.h"
#include "player/bungee/bungeeShared.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruise_bubble.h"
#include "player/zPlayerModelNames.h"
#include "render/anim/xAnimStateNames.h"
#include "render/camera/zCameraFly.h"
#include "render/model/xModel.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/stingmeadowPlan.h"
#include "sound/xSnd.h"
#include "sound/zMusicTracks.h"
#include "tests/sample/routes.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::stingmeadow;

constexpr float greenHeight = 6.0f;
constexpr float crownHeight = 14.0f;
/// Where a keyboard player makes for to bowl: the alley's mouth, since the keys run on past where
/// they let go, and the alley is widest at its foot.
constexpr float keyedBowlFrom = 46.0f;
/// How far from the middle of the cleft the hero comes to a comb, which he meets at 1.4.
constexpr float combReach = 1.2f;
/// Where his middle stands off the cleft's middle as he clings to a comb, and how far past that the
/// keys' late press is reckoned for, so that it comes a frame or two after he lands there.
constexpr float clingsToACombAt = 1.4f;
constexpr float pressAfterLanding = 0.3f;
/// How often he tries the climb up the cleft, and where on the green he comes back to, before its
/// mouth, once he has fallen.
constexpr int cleftClimbs = 3;
constexpr float beforeTheCleft = 58.0f;
/// How near a place on the crown beyond the cleft he comes once he has climbed it.
constexpr float ontoTheCrownReach = 1.0f;
/// How long he lands against a comb, in frames, before he slides down it: about a quarter of a
/// second.
constexpr int combLandingFrames = 16;
/// How near a place on his way across the lookout he comes, by the stick and by keys: a hand that
/// holds the keys a little long taps on past a nearer place again and again, where a person makes
/// for a place near enough and goes on.
constexpr float wayReach = 0.3f;
constexpr float keyedWayReach = 0.8f;

/// Where a keyboard player stands to jump at the first comb, give or take what taps of the keys
/// can close in the cleft.
constexpr float keyedClimbFrom = 0.5f;
constexpr float keyedClimbSlack = 0.5f;

bool arrive(Game& game) {
    game.runSeconds(0.5f);
    return game.runUntil([] { return !zcam_fly; }) && settle(game);
}

/// Steers for the place until `done`, and hovers over it.
bool flyTo(Game& game, const xVec3& place, const Game::Condition& done) {
    return game.runUntil([&] {
        const xVec3 way = (place - game.playerLead()).horizontal();
        game.steer(way, way.length() < 0.25f ? 0.0f : 1.0f);
        return done();
    });
}

bool isPlaying(MusicTrack track) {
    return xSndIsPlaying(xStrHash(musicTrackName(track)));
}

bool tapAUntil(Game& game, const Game::Condition& done) {
    for (int tap = 0; tap < 100 && !done(); ++tap) {
        game.tap(Button::A, 8);
    }
    return done();
}

/// By keys he stands this far short of the mushroom's middle, just clear of its cap's edge at 1.3,
/// and jumps at it. He bounces down as soon as he will be over the middle by the time the keys
/// reach the game, or once he will come no nearer to it, should he drift a little aside of it, or
/// from the top of the jump, which the keys can time better than a place in the air, should he
/// come to the top short of the middle.
constexpr float keyedBounceTakeOff = 2.0f;
/// How near the middle he wants to come down on the cap, which reaches 1.3 from it, and how near
/// will do when he drifts aside.
constexpr float keyedBounceReach = 0.5f;
constexpr float keyedBounceAside = 0.9f;

void bounceByKeys(Game& game, const xVec3& mushroom) {
    ASSERT_TRUE(game.walkTo(mushroom - g_Z3 * keyedBounceTakeOff, 0.4f));
    ASSERT_TRUE(settle(game));
    float lastRise = 0.0f;
    xVec3 lastPlace = game.playerPosition();
    float lastOff = hugeFloat;
    const auto bounceIsDue = [&] {
        const float rise = globals.player.ent.frame->vel.y;
        const float slowing = lastRise - rise;
        lastRise = rise;
        // In the air he drifts as he was going: where he will be is seen from how he moves.
        const xVec3 place = game.playerPosition();
        const xVec3 lead = place + (place - lastPlace) * static_cast<float>(game.reactionFrames());
        lastPlace = place;
        const float off = (lead - mushroom).horizontal().length();
        const bool nearest = off < keyedBounceAside && off >= lastOff;
        lastOff = off;
        const bool overTheMiddle = off < keyedBounceReach || nearest;
        return !playerIsGrounded() && (overTheMiddle || rise < 0.0f ||
                                       (slowing > 0.0f && rise <= slowing * game.reactionFrames()));
    };
    game.hold(Button::A);
    ASSERT_TRUE(flyTo(game, mushroom, bounceIsDue));
    game.releaseAll();
    game.tap(Button::X);
    // Once he is seen to spring off it, he makes for the green.
    ASSERT_TRUE(game.runUntil([&] { return game.animation() == animState::bounceStart01; }, 3.0f));
    ASSERT_TRUE(flyTo(game, {0, 0, 36}, [&] { return game.playerPosition().y > greenHeight; }));
}

/// How near the spot under the arch's target he comes to bash it, and by keys, whose taps may
/// each carry him farther than the steering's nearer mark.
constexpr float bashReach = 0.2f;
constexpr float keyedBashReach = 0.3f;

void bashAndBounce(Game& game) {
    ASSERT_TRUE(
        game.walkTo(bashTargetName, game.reactionFrames() == 0 ? bashReach : keyedBashReach));
    ASSERT_TRUE(settle(game));
    game.tap(Button::Y);
    ASSERT_TRUE(game.runUntil([&] { return game.isVisible(mushroomName); }, 2.0f));
    ASSERT_TRUE(settle(game));

    const xVec3 mushroom = game.position(mushroomName);
    if (game.reactionFrames() == 0) {
        ASSERT_TRUE(game.walkTo(mushroom, 2.4f));
        game.hold(Button::A);
        ASSERT_TRUE(flyTo(game, mushroom, [&] {
            return (game.playerPosition() - mushroom).horizontal().length() < 0.5f;
        }));
        game.releaseAll();
        game.tap(Button::X);
        ASSERT_TRUE(game.runUntil([&] { return game.playerPosition().y > greenHeight; }, 3.0f));
    } else {
        ASSERT_NO_FATAL_FAILURE(bounceByKeys(game, mushroom));
    }
    ASSERT_TRUE(flyTo(game, {0, 0, 36}, playerIsGrounded));
    // One who comes down a little short of the green catches its brow and pulls himself up, or
    // lands on its lip: he is on the green once he stands still.
    ASSERT_TRUE(settle(game));
    ASSERT_NEAR(game.playerPosition().y, greenHeight, 0.2f);
}

/// From the cleft's mouth, up between the combs by wall jumps, and onto the crown beyond them.
/// True once he stands on the crown.
bool climbTheCleft(Game& game) {
    const auto onTheCrown = [&] { return std::abs(game.playerPosition().y - crownHeight) < 0.2f; };
    // By keys he jumps at the first comb from near it, so as to meet it early in the jump, with
    // time left for a late press before he is down again.
    if (game.reactionFrames() > 0 && !game.walkTo({keyedClimbFrom, 0, 64}, keyedClimbSlack)) {
        return false;
    }
    game.steer(g_X3);
    game.tap(Button::A, 18);
    // A jump by keys that come late may only be leaving the ground as the tap ends: he climbs once
    // he is seen in the air.
    if (!game.runUntil([] { return !playerIsGrounded(); }, 1.0f)) {
        return false;
    }
    // By keys he waits to kick off the first comb until he is seen against it, or the press would
    // come too soon and only jump again.
    if (game.reactionFrames() > 0 &&
        !game.runUntil([&] { return playerIsGrounded() || game.playerPosition().x > combReach; },
                       2.0f)) {
        return false;
    }
    // Toward each comb in turn: he presses as he comes to the other and holds the press until he is
    // seen to kick off it, and then waits to be seen landing on this one. One who reacts late
    // kicks later, and so climbs less with each kick. A kick that comes late, as he comes down low
    // against a comb, is grounded for as long as it launches him: he is down only once he stands.
    const auto standing = [&] {
        return playerIsGrounded() && game.animation() != animState::wallLaunch01;
    };
    const auto inAnimation = [&](const char* state) {
        return [&game, &standing, state] { return standing() || game.animation() == state; };
    };
    // He steers from where he is, not from where he will be: against a comb his speed still runs
    // on into it, which would put that place beyond the comb and turn him from it. By keys, once a
    // kick has carried him up over the combs' tops, he steers on up the cleft
    // toward the crown rather than back toward the other comb: keys that still turned him back as
    // he came down on a comb's top, a reaction late, would run him off it into the cleft.
    const auto toward = [&](const xVec3& comb, const Game::Condition& done) {
        return game.runUntil([&] {
            const xVec3 at = game.playerPosition();
            const bool overTheTops = game.reactionFrames() > 0 && at.y > crownHeight;
            game.steer(overTheTops ? g_Z3 : (comb - at).horizontal());
            return done();
        });
    };
    // A kick comes only while he lands against a comb, not once he slides down it. One who reacts
    // more slowly than the landing lasts presses as soon as he sees that he will be against the
    // other comb by the time the press comes, reckoned a little past where he clings, so that the
    // press comes just after he lands rather than just before, which would only jump again.
    const bool pressesAhead = game.reactionFrames() > combLandingFrames;
    const auto comingTo = [&](float side) {
        return [&game, &standing, pressesAhead, side] {
            return standing() || game.animation() == animState::wallLand01 ||
                   (pressesAhead &&
                    side * game.playerLead().x > clingsToACombAt + pressAfterLanding);
        };
    };
    for (float side = -1.0f; !standing(); side = -side) {
        const xVec3 comb = {2.7f * side, 0, 64};
        game.hold(Button::A);
        const bool kicked = toward(comb, inAnimation(animState::wallLaunch01));
        game.release(Button::A);
        if (!kicked || !toward(comb, comingTo(side))) {
            game.releaseAll();
            return false;
        }
    }
    game.releaseAll();
    // Onto the crown from wherever the last kick left him, near enough the place aimed for.
    return settle(game) && onTheCrown() &&
           game.walkTo({game.playerPosition().x, 0, 70}, ontoTheCrownReach) && onTheCrown();
}

void bowlAndClimb(Game& game) {
    ASSERT_TRUE(follow(game, {{0, 0, 40}, {-9, 0, 41}}));
    if (game.reactionFrames() == 0) {
        ASSERT_TRUE(game.walkTo({-9, 0, 47}));
    } else {
        ASSERT_TRUE(game.walkTo({-9, 0, keyedBowlFrom}, 0.5f));
    }
    // By keys his last step may have been a sideways one: he turns up the alley.
    if (game.reactionFrames() > 0) {
        ASSERT_TRUE(turnToFace(game, game.position(bowlTargetName)));
    }
    game.tap(Button::X, 40);
    ASSERT_TRUE(
        game.runUntil([&] { return game.position(risingCombName).y > greenHeight - 0.1f; }));

    ASSERT_TRUE(follow(game, {{-9, 0, 42}, {-2, 0, 42}, {0, 0, 58}, {0, 0, 64}}));
    // One who falls back down into the cleft, or off a comb's top as he comes onto it, walks back
    // out to the cleft's mouth and climbs again, as a person would.
    bool climbed = climbTheCleft(game);
    for (int again = 1; again < cleftClimbs && !climbed; ++again) {
        ASSERT_TRUE(settle(game));
        const float fromTheMiddle = game.playerPosition().x;
        ASSERT_TRUE(
            follow(game, {{fromTheMiddle, 0, beforeTheCleft}, {0, 0, beforeTheCleft}, {0, 0, 64}}));
        climbed = climbTheCleft(game);
    }
    ASSERT_TRUE(climbed);
}

void crossTheShelves(Game& game) {
    ASSERT_TRUE(follow(game, {{0, 0, 72}, {0, 0, 78}, {-12.5f, 0, 80}}));
    // By keys a single jump from each to the next, level with it: the press for a second jump,
    // which a late hand gives only as the first comes down, carried him on to the shelf's far edge
    // or past it.
    const Jump hop = game.reactionFrames() == 0 ? Jump::Double : Jump::Single;
    for (const char* shelf : {"SHELF 0", "SHELF 1", "SHELF 2"}) {
        ASSERT_TRUE(jumpTo(game, game.position(shelf), hop)) << shelf;
    }
    ASSERT_TRUE(jumpTo(game, {-34, crownHeight, 80}));
}

/// How the missile is steered at the alarm, from how far its heading is off, to the right and up.
struct MissileAim {
    /// By keys, which turn it at full tilt, he lets it be while it is this nearly on its way.
    static constexpr float keyedSlack = 0.05f;
    /// Frames of a person's reaction, for which the slack is reckoned.
    static constexpr float personsReaction = 12.0f;

    xVec2 lastOff;

    xVec2 stick(const Game& game, const xVec2& off) {
        if (game.reactionFrames() == 0) {
            lastOff = off;
            return {std::clamp(8.0f * off.x, -1.0f, 1.0f), std::clamp(8.0f * off.y, -1.0f, 1.0f)};
        }
        // One who reacts late steers for where its heading will be by the time the keys reach it.
        const float reaction = static_cast<float>(game.reactionFrames());
        const xVec2 ahead = off + (off - lastOff) * reaction;
        lastOff = off;
        // A hand slower than a person's lets it be while it is further off still: each press of
        // his runs on for longer before he sees what it did, and swings it further past its way.
        const float slower = std::max(reaction / personsReaction, 1.0f);
        const float slack = keyedSlack * slower * slower;
        const auto key = [slack](float by) {
            return std::abs(by) < slack ? 0.0f : std::copysign(1.0f, by);
        };
        return {key(ahead.x), key(ahead.y)};
    }
};

/// Where he sends the missile from, beside the sign and clear of the slide's arch.
constexpr xVec3 shotFrom = {-43, 0, 78};

void shootTheAlarm(Game& game) {
    const xVec3 alarm = game.position(alarmName);
    ASSERT_TRUE(follow(game, {{-40, 0, 80}, shotFrom}));
    ASSERT_TRUE(settle(game));
    // The missile sets out the way he faces, and by keys his last step may have turned him aside.
    if (game.reactionFrames() > 0) {
        ASSERT_TRUE(turnToFace(game, alarm));
    }
    game.tap(Button::L, 30);
    MissileAim aim;
    ASSERT_TRUE(game.runUntil([&] {
        const xMat4x3& missile = cruise_bubble::get_missle_mat();
        const xVec3 way = (alarm - missile.pos).normal();
        game.holdStick(aim.stick(game, {-way.dot(missile.right), -way.dot(missile.up)}));
        return game.position(greatHiveName).y > 0.0f;
    }));
    game.releaseAll();
    ASSERT_TRUE(game.runUntil([] { return !cruise_bubble::active(); }));
    ASSERT_TRUE(settle(game));
}

/// Two short of the slide's mouth at 72.5: clear of its pull, which starts 0.74 before it, by more
/// than a tap by keys may overshoot.
constexpr float keyedSlideFrom = 74.5f;
/// How near to it a keyboard player lines up: taps that overshoot may circle a nearer place between
/// the banks of the arch's feet without coming to it.
constexpr float keyedSlideLineUp = 0.5f;

void slideDown(Game& game) {
    const auto sliding = [] { return globals.player.trackFlags.has(TrackFlag::OnTrack); };
    ASSERT_TRUE(game.walkTo({-38, 0, 76}, asHePlays(game, wayReach, keyedWayReach)));
    // By keys, which steer in eighths of a turn, he lines up at the slide's mouth before he goes
    // in, or he may drift off its line onto the grass beside it, where its pull holds him against
    // the end of its bank.
    if (game.reactionFrames() > 0) {
        ASSERT_TRUE(game.walkTo({-38, 0, keyedSlideFrom}, keyedSlideLineUp));
    }
    ASSERT_TRUE(flyTo(game, {-38, 0, 66}, sliding));
    game.releaseAll();
    EXPECT_TRUE(game.runUntil([] { return isPlaying(MusicTrack::Slide); }, 2.0f));
    ASSERT_TRUE(game.runUntil([&] { return !sliding() && game.playerPosition().y < 0.2f; }, 15.0f));
    ASSERT_TRUE(settle(game));
    ASSERT_NEAR(game.playerPosition().y, 0.0f, 0.2f);
    EXPECT_TRUE(isPlaying(MusicTrack::SW));
}

}  // namespace

void playStingmeadow(Game& game) {
    ASSERT_TRUE(arrive(game));
    ASSERT_NO_FATAL_FAILURE(bashAndBounce(game));
    ASSERT_NO_FATAL_FAILURE(bowlAndClimb(game));
    ASSERT_NO_FATAL_FAILURE(crossTheShelves(game));
    ASSERT_TRUE(game.walkTo({-40, 0, 80}, asHePlays(game, wayReach, keyedWayReach)));
    ASSERT_TRUE(collectSpatula(game, lookoutSpatulaName));
    ASSERT_NO_FATAL_FAILURE(shootTheAlarm(game));
    ASSERT_NO_FATAL_FAILURE(slideDown(game));
    ASSERT_TRUE(collectSpatula(game, hiveSpatulaName));
    ASSERT_TRUE(follow(game, {{-3, 0, 9}, {0, 0, 4}, {0, 0, -2}}));
    ASSERT_TRUE(passGateway(game, sample::homeGateway, sample::sceneCode::town));
}

TEST(Routes, Stingmeadow) {
    Game game({.scene = sample::sceneCode::stingmeadow});
    playStingmeadow(game);
    EXPECT_EQ(globals.player.spatulas, 2u);
    EXPECT_EQ(game.count(tourName, Event::Run), 1);
    EXPECT_EQ(game.count(cleftViewName, Event::Run), game.count(cleftViewName, Event::Stop));
    EXPECT_EQ(game.count(cleftFloorViewName, Event::Run),
              game.count(cleftFloorViewName, Event::Stop));
}

/// A bowl from the foot of the alley, from this far aside of its middle and turned this many
/// degrees off its line, as a player on a keyboard may well send it: the rails see it to the
/// target.
struct AskewBowlFrom {
    const char* name;
    float aside;
    float yaw;
};

class AskewBowl : public testing::TestWithParam<AskewBowlFrom> {};

TEST_P(AskewBowl, StillRaisesTheComb) {
    Game game({.scene = sample::sceneCode::stingmeadow});
    ASSERT_TRUE(arrive(game));
    game.placePlayer({-9 + GetParam().aside, greenHeight, 47}, GetParam().yaw);
    ASSERT_TRUE(settle(game));
    game.tap(Button::X, 40);
    EXPECT_TRUE(
        game.runUntil([&] { return game.position(risingCombName).y > greenHeight - 0.1f; }, 10.0f));
}

INSTANTIATE_TEST_SUITE_P(Stingmeadow, AskewBowl,
                         testing::Values(AskewBowlFrom{"Left", 0.0f, -20.0f},
                                         AskewBowlFrom{"Right", 0.0f, 20.0f},
                                         AskewBowlFrom{"FromTheLeftTowardItsRail", -0.8f, -22.5f},
                                         AskewBowlFrom{"FromTheRightTowardItsRail", 0.8f, 22.5f}),
                         [](const testing::TestParamInfo<AskewBowlFrom>& info) {
                             return std::string(info.param.name);
                         });

/// The combs' tops bear the hero to their very edges, the raised one's as well as the other's, so
/// that one who comes to a comb too near its top to kick off it again climbs onto it.
TEST(Stingmeadow, TheCombsTopsAreGroundToTheirEdges) {
    Game game({.scene = sample::sceneCode::stingmeadow});
    ASSERT_TRUE(arrive(game));
    game.send(bowlTargetName, Event::ButtonPress);
    ASSERT_TRUE(
        game.runUntil([&] { return game.position(risingCombName).y > greenHeight - 0.1f; }));
    for (const float side : {-1.0f, 1.0f}) {
        for (const float fromTheFace : {0.1f, 0.8f}) {
            const xVec3 onTop = {(1.9f + fromTheFace) * side, crownHeight + 0.3f, 64};
            game.placePlayer(onTop);
            ASSERT_TRUE(settle(game));
            EXPECT_NEAR(game.playerPosition().y, crownHeight, 0.2f) << "from " << onTop.x;
        }
    }
}

/// One who makes for the slide's mouth off its line, toward the grass beside its bank, is led in
/// and carried down rather than held there.
TEST(Stingmeadow, TheSlideTakesAHeroWhoComesToItsMouthAside) {
    const auto sliding = [] { return globals.player.trackFlags.has(TrackFlag::OnTrack); };
    Game game({.scene = sample::sceneCode::stingmeadow});
    ASSERT_TRUE(arrive(game));
    game.placePlayer({-38.4f, crownHeight, 76.1f});
    ASSERT_TRUE(settle(game));
    game.runUntil(
        [&] {
            game.steer((xVec3{-40.2f, 0, 72.9f} - game.playerPosition()).horizontal());
            return sliding();
        },
        2.0f);
    ASSERT_TRUE(flyTo(game, {-38, 0, 66}, sliding));
    game.releaseAll();
    EXPECT_TRUE(game.runUntil([&] { return game.playerPosition().y < 0.2f; }, 15.0f));
}

TEST(Stingmeadow, TheTurnstileAndTheBungeeEachLeadToASock) {
    Game game({.scene = sample::sceneCode::stingmeadow});
    ASSERT_TRUE(arrive(game));
    game.placePlayer({9.6f, greenHeight, 44.2f});
    game.runFrames(5);
    game.tap(Button::B);
    game.runSeconds(3);
    ASSERT_TRUE(follow(game, {{7, 0, 44}, {7, 0, 51}, {16, 0, 52}, game.position(isleSockName)}));
    EXPECT_TRUE(game.runUntil([&] { return game.count(isleSockName, Event::Pickup) == 1; }));
    ASSERT_TRUE(settle(game));

    game.placePlayer({9, crownHeight, 82}, 90);
    ASSERT_TRUE(flyTo(game, {18, 0, 82}, [&] { return game.playerPosition().x > 12.8f; }));
    game.hold(Button::A);
    ASSERT_TRUE(game.runUntil(bungee_state::active, 1.0f));
    game.releaseAll();
    game.runSeconds(1.5f);
    game.picture("bungee");
    game.holdStick({1, 0});
    EXPECT_TRUE(tapAUntil(game, [&] { return game.count(bungeeSockName, Event::Pickup) == 1; }));
    game.releaseAll();
    game.tap(Button::B);
    ASSERT_TRUE(game.runUntil([] { return !bungee_state::active(); }));
    ASSERT_TRUE(settle(game));
    EXPECT_NEAR(game.playerPosition().y, crownHeight, 0.2f);
}

/// A swing of the crown's hook: its lowest point, the highest after it, and the time between.
struct Swing {
    float lowest = hugeFloat;
    float highest = -hugeFloat;
    float seconds = 0.0f;
};

/// From a fall to the next rise, tapping A all the while when `diving`.
Swing watchSwing(Game& game, bool diving) {
    Swing swing;
    int frame = 0, lowestFrame = 0, highestFrame = 0;
    bool rising = false;
    game.runUntil(
        [&] {
            const float y = game.playerPosition().y;
            ++frame;
            if (!rising && y < swing.lowest) {
                swing.lowest = y;
                lowestFrame = frame;
            } else if (frame > lowestFrame + 10 && y > swing.highest) {
                rising = true;
                swing.highest = y;
                highestFrame = frame;
            }
            game.release(Button::A);
            if (diving && !rising && frame % 4 == 0) {
                game.hold(Button::A);
            }
            return rising && frame > highestFrame + 10;
        },
        8.0f);
    game.releaseAll();
    swing.seconds = static_cast<float>(highestFrame - lowestFrame) / framesPerSecond;
    return swing;
}

/// The hook of the crown, by controller alone from the start, measured against its tuning (3 to 17
/// below the hook, damping 0.08, a period of 3 s, a sway of 3, a drop-off flight of 1 s). The cord
/// holds him between the bounce's top, 1.26 below the hook, and its bottom, 17 below, and each
/// half swing about the middle of those keeps 0.777 of its reach and lasts 1.44 s, which brings a
/// fall from the very bottom back to 3 below the hook; dives deepen the bounce, though never past
/// the bottom; the stick sways him out to 3 and no farther; and the throw lands him on the
/// drop-off point a second after he leaves the hook.
TEST(Stingmeadow, TheBungeeKeepsToItsTuning) {
    constexpr xVec3 hookPoint = {17.4f, crownHeight + 3.0f, 82.0f};
    constexpr xVec3 dropOff = {11.4f, crownHeight, 82.0f};
    constexpr float bottom = hookPoint.y - 17.0f;
    constexpr float wantedTop = hookPoint.y - 3.0f;
    const float damping = 0.08f;
    const float kept = std::exp(-pi * damping * std::sqrt(1.0f - damping * damping));
    const float top = hookPoint.y + (2.0f * -3.0f + (kept - 1.0f) * -17.0f) / (1.0f + kept);
    const float middle = 0.5f * (top + bottom);
    const auto nextTurn = [&](float from) {
        return middle +
               (middle - from) * std::exp(-pi * damping / std::sqrt(1.0f - damping * damping));
    };
    const auto hanging = [] {
        return bungee_state::shared.flags.has(bungee_state::JumpFlag::Hanging);
    };
    Game game({.scene = sample::sceneCode::stingmeadow});
    const auto offset = [&] { return game.playerPosition() - hookPoint; };

    ASSERT_TRUE(arrive(game));
    ASSERT_NO_FATAL_FAILURE(bashAndBounce(game));
    ASSERT_NO_FATAL_FAILURE(bowlAndClimb(game));
    ASSERT_TRUE(follow(game, {{0, 0, 78}, {9, 0, 82}}) && settle(game));
    ASSERT_TRUE(flyTo(game, {18, 0, 82}, [&] { return game.playerPosition().x > 12.8f; }));
    game.hold(Button::A);
    ASSERT_TRUE(game.runUntil(bungee_state::active, 1.0f));
    game.releaseAll();
    const float reach = offset().length();
    EXPECT_LT(reach, 2.5f);

    // The flight to the hook is as long as the hook asks, or longer at 10 a second.
    int flight = 0;
    ASSERT_TRUE(game.runUntil([&] { return ++flight, hanging(); }, 2.0f));
    EXPECT_NEAR(static_cast<float>(flight) / framesPerSecond, std::max(0.4f, reach / 10.0f),
                2.5f / framesPerSecond);

    game.runFrames(2);
    EXPECT_NEAR(game.playerPosition().y, top, 0.05f);
    const Swing free = watchSwing(game, false);
    EXPECT_NEAR(free.lowest, nextTurn(top), 0.05f);
    EXPECT_NEAR(free.highest, nextTurn(free.lowest), 0.05f);
    EXPECT_NEAR(nextTurn(bottom), wantedTop, 0.02f);
    EXPECT_NEAR(free.seconds, 1.44f, 0.04f);
    game.picture("bungee-sample-hanging");

    Swing dived;
    for (int swing = 0; swing < 3; ++swing) {
        dived = watchSwing(game, true);
    }
    EXPECT_LT(dived.lowest, free.lowest - 1.0f);
    EXPECT_GT(dived.lowest, bottom - 0.01f);
    EXPECT_NEAR(dived.highest, nextTurn(dived.lowest), 0.05f);
    ASSERT_TRUE(game.runUntil([&] {
        game.tap(Button::A, 1);
        return game.animation() == animState::bungeeDive0;
    }));
    game.runSeconds(0.3f);
    game.picture("bungee-sample-dive");

    game.holdStick({1, 0});
    float widest = 0.0f;
    game.runWatching(9.0f, [&] { widest = std::max(widest, offset().horizontal().length()); });
    EXPECT_LT(widest, 3.001f);
    EXPECT_NEAR(offset().horizontal().length(), 3.0f, 0.05f);
    game.picture("bungee-sample-sway");
    game.releaseAll();

    game.tap(Button::B);
    ASSERT_TRUE(game.runUntil([] { return !bungee_state::active(); }, 3.0f));
    EXPECT_LT(offset().length(), 0.5f);
    const u32 leftTheHook = host::frame();
    game.runSeconds(0.4f);
    game.picture("bungee-sample-flung");
    ASSERT_TRUE(game.runUntil(playerIsGrounded, 2.0f));
    EXPECT_NEAR(static_cast<float>(host::frame() - leftTheHook) / framesPerSecond, 1.0f, 0.1f);
    EXPECT_LT(xVec3Dist(game.playerPosition(), dropOff), 0.6f);
    ASSERT_TRUE(settle(game, 1.0f));
    EXPECT_EQ(globals.player.health, globals.player.maxHealth);
}

TEST(Stingmeadow, TheBallFlattensSkittlesAndSlabsBearOnlyACreep) {
    Game game({.scene = sample::sceneCode::stingmeadow});
    ASSERT_TRUE(arrive(game));
    game.placePlayer({13, 0, -1});
    ASSERT_TRUE(
        flyTo(game, game.position(skittleName), [&] { return !game.isVisible(skittleName); }));
    EXPECT_TRUE(game.isVisible(boulderVehicleName));
    game.releaseAll();
    game.tap(Button::B);

    game.placePlayer({0, crownHeight, 75});
    ASSERT_TRUE(game.walkTo({0, 0, 91}));
    ASSERT_TRUE(settle(game));
    game.steer(g_Z3, 0.4f);
    ASSERT_TRUE(game.runUntil([&] { return game.playerPosition().z > 104.0f; }, 20.0f));
    EXPECT_NEAR(game.playerPosition().y, crownHeight, 0.2f);

    ASSERT_TRUE(game.walkTo("SLAB 2"));
    ASSERT_TRUE(game.runUntil([&] { return game.playerPosition().y < 0.0f; }));
    ASSERT_TRUE(tapAUntil(game, [&] { return game.playerPosition().y > 13.0f; }));
    ASSERT_TRUE(settle(game));
    EXPECT_LT(xVec3Dist(game.playerPosition(), game.position("CROWN CHECKPOINT START")), 0.5f);
}

TEST(Stingmeadow, FarHivesAreDrawnPlainly) {
    Game game({.scene = sample::sceneCode::stingmeadow});
    ASSERT_TRUE(arrive(game));
    const auto shape = [&](const char* hive) {
        return static_cast<xEnt&>(game.object(hive)).model->data;
    };
    game.runSeconds(1);
    EXPECT_NE(shape(gateHiveName), shape(greenHiveName));
    EXPECT_EQ(shape(crownHiveName), shape(greenHiveName));
}

TEST(Stingmeadow, ABallThatRollsOffTheLawnIsRescued) {
    Game game({.scene = sample::sceneCode::stingmeadow});
    ASSERT_TRUE(arrive(game));
    game.placePlayer({13, 0, -1});
    ASSERT_TRUE(flyTo(game, game.position(ballName),
                      [&] { return !game.isVisible(authoring::Player::objectName); }));
    ASSERT_TRUE(flyTo(game, {-4, 0, 14}, [&] { return game.playerPosition().x < 0.0f; }));
    ASSERT_TRUE(flyTo(game, {-40, 0, 33}, [&] { return game.playerPosition().y < -5.0f; }));
    game.releaseAll();
    game.runSeconds(1);
    game.picture("ball rescue");
    ASSERT_TRUE(tapAUntil(game, [&] { return game.playerPosition().length() < 0.5f; }));
    ASSERT_TRUE(settle(game));
    EXPECT_TRUE(game.isVisible(authoring::Player::objectName));
    EXPECT_FALSE(game.isVisible(boulderVehicleName));
    EXPECT_TRUE(game.walkTo({0, 0, 4}));
}
