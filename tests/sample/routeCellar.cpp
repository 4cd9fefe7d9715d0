#include <gtest/gtest.h>

#include <algorithm>

#include "bosses/prawn/zNPCPrawn.h"
#include "npc/brain/xPsyche.h"
#include "sample/characters/prawn.h"
#include "sample/scenes/cellarPlan.h"
#include "sample/scenes/danceHallPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sound/xSnd.h"
#include "sound/zMusicTracks.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zDiscoFloor.h"

namespace {

using FloorState = zNPCPrawn::floor_state_enum;

/// How far off the floor he stops in front of a lane, and where his last stretch to there starts,
/// which runs along the lane. By the keys he stops further back: they carry him on for as long as
/// he takes to react, and he turns to face down the lane only as he runs up; the benches along the
/// walls leave him less room to line up.
struct LaneApproach {
    float stop = 0.0f;
    float lineUp = 0.0f;
};
constexpr LaneApproach byStick = {.stop = 2.5f, .lineUp = 5.5f};
constexpr LaneApproach byKeys = {.stop = 5.5f, .lineUp = 7.0f};
/// How near the floor he lets go of the stick on his run up to bowl.
constexpr float bowlingSpot = 1.8f;
/// Beyond the floor's corners on his way round, and beyond the middle of a side: the keys steer him
/// by where the camera looks, at the prawn, so that along a side he bends in toward the floor.
constexpr float besideTheFloor = 1.5f;
constexpr float besideTheSide = 3.0f;
/// By the keys the corners lie further out: the leg from the middle of a side to a corner bends
/// in as the camera turns after the prawn, and would cross the floor's edge, whose tiles burn
/// once the prawn has been hit.
constexpr float keyedBesideTheFloor = 2.5f;
/// How near a corner he turns for the next, and how long he makes for one at the most: a leg of
/// the way round the floor takes two seconds or so.
constexpr float turnReach = 1.0f;
constexpr float cornerSeconds = 5.0f;
/// How near a place that he only goes by on his way elsewhere.
constexpr float passReach = 2.0f;
/// The last rings of a beam are still near the prawn.
constexpr float ringsClear = 0.6f;
constexpr float settleSeconds = 0.25f;
/// A short tap rolls the bubble at its least speed, which is enough.
constexpr int bowlTap = 12;
constexpr float rollSeconds = 3.0f;
constexpr float reach = 0.3f;
/// How near a place to stand the keys stop him: a hand that holds a key a few frames long now and
/// then taps on past a place as near as the stick stops him, and round it again and again.
constexpr float keyedReach = 0.6f;

float standReach(const Game& game) {
    return asHePlays(game, reach, keyedReach);
}

/// The bowling states of lane k, from the first.
constexpr int firstLaneState = 57;
constexpr int laneStateStep = 9;
constexpr int laneStates = 8;

xVec3 across(const xVec3& way) {
    return {way.z, 0.0f, -way.x};
}

class PrawnBowler {
public:
    PrawnBowler(Game& game, const char* name, const xVec3& middle, const xVec3& refuge)
        : game_(game),
          prawn_(game.find<zNPCPrawn>(name)),
          middle_(middle),
          refuge_(refuge),
          towardRefuge_((refuge - middle).horizontal().normal()) {}

    zNPCPrawn& prawn() const { return prawn_; }
    GoalId goal() const { return prawn_.psy_instinct->GIDOfActive(); }
    bool bowling() const { return goal() == GoalId::PrawnBowl; }

    bool laneLit(int lane) const {
        const u32 first = firstLaneState + laneStateStep * lane;
        const u32 state = prawn_.floor->state;
        return prawn_.floorState == FloorState::Lane && state >= first &&
               state < first + laneStates;
    }

    /// Runs by the corners without stopping, and stops at `place`. The keys' eight ways may carry
    /// him round a corner rather than by it: once he has been about one for a while, he goes on.
    /// By the keys he keeps to the lines from corner to corner, so that he comes to each along
    /// the way he goes rather than from aside: made for from aside, a reaction late, a corner is
    /// run round and round, and a beam that comes meanwhile finds him still beside the floor.
    bool goTo(std::initializer_list<xVec3> corners, const xVec3& place) {
        if (game_.reactionFrames() > 0) {
            return runAlong(game_, corners, turnReach) &&
                   game_.walkTo(place, standReach(game_), 10.0f);
        }
        for (const xVec3& corner : corners) {
            const auto turnsFor = [&] {
                const xVec3 ahead = (corner - game_.playerLead()).horizontal();
                game_.steer(ahead);
                return ahead.length() < turnReach;
            };
            game_.runUntil(turnsFor, cornerSeconds);
        }
        game_.releaseAll();
        return game_.walkTo(place, standReach(game_), 10.0f);
    }

    /// Where the lane lies from where he waits: on his side, to one side, or beyond the prawn.
    enum class Side { Near, Aside, Far };
    Side sideOf(int lane) const {
        const float facing = sample::prawnLaneWay(lane).dot(towardRefuge_);
        return facing < -0.5f ? Side::Near : facing > 0.5f ? Side::Far : Side::Aside;
    }

    /// Off the floor at one of its corners: toward `out` and toward the refuge or away from it.
    xVec3 corner(const xVec3& out, float towardRefuge) const {
        const float beside = game_.reactionFrames() > 0 ? keyedBesideTheFloor : besideTheFloor;
        const float r = sample::prawnFloorReach + beside;
        return middle_ + (out + towardRefuge_ * towardRefuge) * r;
    }

    /// Off the middle of the floor's side toward `out`.
    xVec3 besideSide(const xVec3& out) const {
        return middle_ + out * (sample::prawnFloorReach + besideTheSide);
    }

    const LaneApproach& laneApproach() const {
        return game_.reactionFrames() > 0 ? byKeys : byStick;
    }

    /// In front of the lane's end, `offTheFloor` from it.
    xVec3 inFrontOf(int lane, float offTheFloor) const {
        return sample::prawnLaneEnd(middle_, lane) - sample::prawnLaneWay(lane) * offTheFloor;
    }

    /// Off the floor in front of the lane's end, round the floor's corners, so that neither the
    /// beam's tiles nor the prawn's push are in his way: a lane to one side by the nearer corner,
    /// a lane beyond the prawn by two.
    bool goToLane(int lane) {
        const xVec3 way = sample::prawnLaneWay(lane);
        const xVec3 approach = inFrontOf(lane, laneApproach().stop);
        // The last stretch runs along the lane, so that he arrives facing down it.
        const xVec3 lineUp = inFrontOf(lane, laneApproach().lineUp);
        switch (sideOf(lane)) {
            case Side::Near:
                return goTo({}, approach);
            case Side::Aside:
                return goTo({corner(-way, 1.0f), lineUp}, approach);
            case Side::Far:
                break;
        }
        const xVec3 aside = across(way);
        return goTo({corner(aside, 1.0f), besideSide(aside), corner(aside, -1.0f), lineUp},
                    approach);
    }

    /// Back to where he waits, the same way round the floor, whose danger tiles may light again.
    /// By the keys, from a lane to one side or beyond the prawn, he makes for the first corner
    /// straight from where he bowled, rather than back out to where he lined up first: a slow
    /// hand who goes that way round is still beside the floor when the next beam comes.
    bool goBack(int lane, const xVec3& start) {
        const xVec3 way = sample::prawnLaneWay(lane);
        const xVec3 approach = inFrontOf(lane, laneApproach().stop);
        const bool keyed = game_.reactionFrames() > 0;
        switch (sideOf(lane)) {
            case Side::Near:
                return goTo({approach}, start);
            case Side::Aside:
                return keyed ? goTo({corner(-way, 1.0f)}, start)
                             : goTo({approach, corner(-way, 1.0f)}, start);
            case Side::Far:
                break;
        }
        const xVec3 aside = across(way);
        return keyed
                   ? goTo({corner(aside, -1.0f), besideSide(aside), corner(aside, 1.0f)}, start)
                   : goTo({approach, corner(aside, -1.0f), besideSide(aside), corner(aside, 1.0f)},
                          start);
    }

    /// Steps straight toward the lane's end, so that he faces the prawn squarely, and lets go where
    /// he will stop short of the floor.
    bool runUp(int lane) {
        const xVec3 end = sample::prawnLaneEnd(middle_, lane);
        const xVec3 way = sample::prawnLaneWay(lane);
        game_.runSeconds(settleSeconds);
        Foresight ahead(game_);
        const bool there = game_.runUntil([&] {
            game_.steer(way);
            return (ahead.ahead(game_.playerPosition()) - end).dot(way) >= -bowlingSpot;
        });
        game_.holdStick({});
        game_.runSeconds(settleSeconds);
        return there;
    }

    /// One bowling phase: out to the marked lane, a bubble down it while it is lit, and back. True
    /// for a hit.
    bool bowlOnce() {
        if (!game_.runUntil([&] { return bowling(); }, 40.0f)) {
            return false;
        }
        const s32 lives = prawn_.life;
        game_.runSeconds(ringsClear);
        const int lane = prawn_.patternIndex;
        const xVec3 start = game_.playerPosition();
        if (!goToLane(lane) || !runUp(lane)) {
            return false;
        }
        while (prawn_.life == lives && bowling()) {
            if (!game_.runUntil([&] { return laneLit(lane) || !bowling(); }) || !bowling()) {
                break;
            }
            game_.tap(Button::X, bowlTap);
            game_.runUntil([&] { return prawn_.life < lives || !bowling(); }, rollSeconds);
        }
        const bool hit = prawn_.life < lives;
        return goBack(lane, start) && hit;
    }

private:
    Game& game_;
    zNPCPrawn& prawn_;
    xVec3 middle_;
    xVec3 refuge_;
    xVec3 towardRefuge_;
};

/// The dance hall's floor: four rows of tiles three deep from z 5 to 17, across the hall, whose
/// fire rolls toward the stage, lighting every third row in turn.
constexpr int danceRows = 4;
constexpr int fireSpacing = 3;

float rowZ(int row) {
    return 6.5f + 3.0f * static_cast<float>(row);
}

/// On the stage, and its stair down at the back.
constexpr xVec3 onStage = {4.5f, 0.6f, 20};
constexpr xVec3 cellarStair = {5, 0.6f, 23.3f};
constexpr xVec3 belowStage = {0, 0, 17.6f};
constexpr xVec3 byTheDoor = {0, 0, 3.5f};
constexpr xVec3 hallDoor = {0, 0, -5.6f};

/// By the keys: where he waits for the fire, two steps short of the floor, how far toward the door
/// from a tile's middle he aims, and how near it will do. Toward the door lies away from the row
/// that burns as he comes to the stage, and from the row that he has just left, which burns next,
/// as he goes back: short of the middle coming, past it going back.
constexpr float keyedWaitZ = 3.0f;
/// By the keys, off the floor on the way back: straight along the hall to well short of its first
/// row, and anywhere near that. Made for the place by the door, a step off the floor, he runs on a
/// reaction past it, and the taps that bring him back carry him onto the first row as it burns.
constexpr float keyedOffTheFloorZ = 2.0f;
constexpr float keyedOffTheFloorReach = 1.5f;
constexpr float keyedTowardTheDoor = 0.3f;
constexpr float keyedTileReach = 0.8f;
/// The fire lights whole rows, which run across the hall: he crosses straight along it wherever he
/// stands across it, as long as that is well clear of the benches, since a turn toward the middle
/// on the keys swings him about a reaction late, into the next row.
constexpr float crossingHalfWidth = 4.5f;
/// Where he comes down from the stage, straight in front of the stair and clear of the east bench.
constexpr float stepDownX = 4.5f;

bool inTransitionTo(const z_disco_floor& floor, u32 state) {
    return floor.state != floor.nextState && floor.nextState == state;
}

bool hearsTheCellar() {
    return xSndIsPlaying(xStrHash(musicTrackName(MusicTrack::UY)));
}

}  // namespace

bool crossDanceFloor(Game& game, bool towardStage) {
    const auto& floor = game.find<z_disco_floor>(sample::danceHall::danceFloorName);
    const u32 health = globals.player.health;
    // By the keys, which overshoot, he waits a step further back, stops for a tile's middle a
    // little toward the door, and is content anywhere near it.
    const bool keyed = game.reactionFrames() > 0;
    const float towardTheDoor = keyed ? keyedTowardTheDoor : 0.0f;
    const float reach = keyed ? keyedTileReach : 0.3f;
    // Straight along the hall from wherever he stands across it, at each row afresh: aimed at the
    // place across the hall where he started from, the keys that steer him back toward it after a
    // sideways drift turn him a reaction late, swinging him round into the row he left.
    const auto along = [&](float z) {
        return xVec3{std::clamp(game.playerPosition().x, -crossingHalfWidth, crossingHalfWidth), 0,
                     z};
    };
    if (towardStage) {
        // Keeps to the row that the rolling fire has just left.
        game.walkTo(along(keyed ? keyedWaitZ : 4.0f), reach);
        game.runUntil([&] { return floor.state == 0; });
        for (int row = 0; row < danceRows; ++row) {
            game.runUntil([&] { return floor.state == static_cast<u32>((row + 1) % fireSpacing); });
            game.walkTo(along(rowZ(row) - towardTheDoor), reach);
        }
    } else {
        // Against the fire, a row at each change, while the coming row only warns.
        for (int row = danceRows - 1; row >= -1; --row) {
            const auto next = static_cast<u32>((row + 1) % fireSpacing);
            game.runUntil([&] { return inTransitionTo(floor, next); });
            if (row >= 0) {
                game.walkTo(along(rowZ(row) - towardTheDoor), reach);
            } else if (keyed) {
                game.walkTo(along(keyedOffTheFloorZ), keyedOffTheFloorReach);
            } else {
                game.walkTo(byTheDoor, reach);
            }
        }
    }
    return globals.player.health == health;
}

void playCellar(Game& game) {
    using namespace sample::cellar;
    ASSERT_NO_FATAL_FAILURE(enterDanceHall(game));
    ASSERT_TRUE(crossDanceFloor(game, true));
    ASSERT_TRUE(jumpTo(game, onStage));
    ASSERT_TRUE(follow(game, {{cellarStair.x, cellarStair.y, 21.5f}}));
    ASSERT_TRUE(passDoorway(game, cellarStair, sample::sceneCode::cellar));
    EXPECT_TRUE(game.runUntil(hearsTheCellar, 5.0f)) << "the cellar's own tune";

    const u32 health = globals.player.health;
    const u32 spatulas = globals.player.spatulas;
    ASSERT_TRUE(beatPrawn(game, prawnName, middle, refuge));
    EXPECT_EQ(globals.player.health, health) << "no ring or tile touched him";
    // The prize may appear where he stands at the end, and be his at once.
    if (globals.player.spatulas == spatulas) {
        ASSERT_TRUE(collectSpatula(game, prizeName));
    }
    // Past where he waited, which lies in front of the stair, and up it. By the keys' eight ways
    // he may pass a unit or more beside it.
    ASSERT_TRUE(runBy(game, {refuge}, passReach));
    ASSERT_TRUE(passDoorway(game, {0, 0, southWall + 1.0f}, sample::sceneCode::danceHall));

    // Down from the stage, straight off its front, a step from which he stops for the floor. By
    // the keys anywhere near the place a step back from the brow will do to set off from: a hand
    // that holds a key long taps round a place as near as the stick stops him.
    const xVec3 stepDown = belowStage + xVec3{stepDownX, 0, 0};
    ASSERT_TRUE(game.walkTo(stepDown + xVec3{0, 0, beforeTheStagesBrow}, standReach(game)));
    ASSERT_TRUE(game.walkTo(stepDown));
    ASSERT_TRUE(crossDanceFloor(game, false));
    ASSERT_TRUE(passDoorway(game, hallDoor, sample::sceneCode::town));
}

bool beatPrawn(Game& game, const char* prawn, const xVec3& middle, const xVec3& refuge) {
    PrawnBowler bowler(game, prawn, middle, refuge);
    if (!game.walkTo(refuge, standReach(game))) {
        return false;
    }
    constexpr int mostPhases = 6;
    for (int phase = 0; phase < mostPhases && bowler.prawn().life > 0; ++phase) {
        bowler.bowlOnce();
    }
    return bowler.prawn().life == 0;
}
