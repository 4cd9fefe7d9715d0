// The west arena: the ring wrestler beaten over its three rounds, as Corvel, Grumbo and Corvel.
// The route keeps clear of the boss, leaps its shockwaves and the clothesline, and strikes while it
// sits after a missed leap.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "authoring/objects/Player.h"
#include "bosses/wrestler/tewlaSceneNames.h"
#include "bosses/wrestler/zNPCBTewla.h"
#include "bosses/wrestler/zNPCGoalBossTewla.h"
#include "collision/movers/xEntBoulder.h"
#include "npc/brain/xPsyche.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/arenaPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/sample/routes.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::arena;

/// How far from the middle the player keeps, inside the ropes.
constexpr float roamRadius = 9.0f;
/// The boss's reach, and a margin beyond it.
constexpr float safeDistance = 6.5f;
/// The wave is leapt this far before it arrives.
constexpr float leapAhead = 1.6f;
/// Round 3's sits tried for each life; a lost life gives the boss the round's points back.
constexpr int roundThreeSitsPerLife = 8;
/// Lives he may lose in round 3 before the route gives up.
constexpr int roundThreeLivesSpared = 2;
/// Long enough for the boss to get up from a sit and turn the round.
constexpr float roundTurnSeconds = 20.0f;

zNPCBTewla& boss() {
    return *sTewlaPtr;
}

GoalId goal() {
    return boss().psy_instinct->GIDOfActive();
}

template <class Goal>
const Goal* activeGoal() {
    return dynamic_cast<const Goal*>(boss().psy_instinct->GetCurGoal());
}

xVec3 flat(const xVec3& v) {
    return {v.x, 0, v.z};
}

/// Inside the ring, at most `radius` from the middle.
xVec3 inRing(xVec3 place, float radius = roamRadius) {
    place = flat(place);
    const float out = place.length();
    return out > radius ? place * (radius / out) : place;
}

/// The controller, pressed and let go frame by frame from inside a watched run.
class Hands {
public:
    explicit Hands(Game& game) : game_(game) {}

    void press(Button button) {
        game_.hold(button);
        pressed_ = button;
        framesLeft_ = 2;
    }

    /// Lets go of a press once its frames are over.
    void tick() {
        if (framesLeft_ > 0 && --framesLeft_ == 0) {
            game_.release(pressed_);
        }
    }

    bool busy() const { return framesLeft_ > 0; }

private:
    Game& game_;
    Button pressed_ = Button::A;
    int framesLeft_ = 0;
};

/// Runs on round the ring, the way that takes him farther from the boss.
xVec3 roundTheRing(const xVec3& me, const xVec3& it) {
    xVec3 along = xVec3{-me.z, 0, me.x}.normal();
    if (along.dot(me - it) < 0.0f) {
        along = -along;
    }
    return inRing(me + along * 3.0f);
}

/// Keeps away from the boss, round the ring from it.
void keepAway(Game& game) {
    const xVec3 me = flat(game.playerPosition());
    const xVec3 it = flat(boss().Pos());
    xVec3 away = me - it;
    if (away.length2() < 0.01f) {
        away = {1, 0, 0};
    }
    // Along the ring as well as out, so as not to be pinned against the ropes.
    const xVec3 side = {-away.z, 0, away.x};
    xVec3 wanted = inRing(it + (away.normal() + side.normal() * 0.6f).normal() * 9.0f);
    // With the boss near the ropes that place lies within his reach, where he swings and misses
    // for as long as one stands there; a person runs on round the ring instead.
    if ((wanted - it).length() < safeDistance) {
        wanted = roundTheRing(me, it);
    }
    const xVec3 way = wanted - me;
    game.steer(way, way.length() < 0.5f ? 0.0f : 1.0f);
}

/// Leaps a spreading shockwave as it comes, once, judged from where it and he will be by the time
/// that the press reaches the game.
class WaveLeaper {
public:
    explicit WaveLeaper(Game& game) : game_(game), radiusAhead_(game) {}

    /// Asked once a frame.
    void watch(Hands& hands) {
        if (!boss().state.has(TewlaState::Shockwave)) {
            radiusAhead_.forget();
            leapt_ = false;
            return;
        }
        const float radius = radiusAhead_.ahead(boss().shockwaveRadius);
        if (leapt_ || hands.busy() || !playerIsGrounded()) {
            return;
        }
        const float apart = (flat(game_.playerLead()) - flat(boss().Pos())).length();
        if (radius > apart - leapAhead && radius < apart) {
            hands.press(Button::A);
            leapt_ = true;
        }
    }

private:
    Game& game_;
    Foresight radiusAhead_;
    bool leapt_ = false;
};

/// Where the leap will land: the player's place when it started, and so away from it.
xVec3 leapDodge(const xVec3& target) {
    xVec3 away = flat(target);
    const xVec3 across = away.length2() > 1.0f ? xVec3{-away.z, 0, away.x}.normal() : g_X3;
    return inRing(target + across * 6.0f, 8.0f);
}

/// Stays beyond the ropes' far run point, out of the slide's way.
xVec3 clotheslineShelter() {
    const int far = boss().farSide;
    return boss().sideMid[far] + boss().sideNormal[far] * 2.4f;
}

/// A bubble bounce (or Grumbo's belly flop): up, and down hard once at the top.
bool slam(Game& game) {
    if (!settle(game, 5.0f)) {
        return false;
    }
    game.tap(Button::A);
    game.runUntil([] { return globals.player.ent.frame->vel.y < 0.5f; }, 1.5f);
    game.tap(Button::X);
    return game.runUntil(playerIsGrounded, 3.0f) && settle(game, 3.0f);
}

/// Dodges until the boss sits after a missed leap, or until `enough` holds.
bool dodgeUntilItSits(Game& game, const Game::Condition& enough, float seconds) {
    Hands hands(game);
    WaveLeaper waveLeaper(game);
    xVec3 dodge;
    GoalId was = GoalId::None;
    const bool sat = game.runUntil(
        [&] {
            hands.tick();
            const GoalId now = goal();
            if (now != was && now == GoalId::BossTewlaLeap) {
                dodge = leapDodge(game.playerPosition());
            }
            was = now;
            if (now == GoalId::BossTewlaLeap) {
                const xVec3 way = dodge - flat(game.playerPosition());
                game.steer(way, way.length() < 0.4f ? 0.0f : 1.0f);
            } else if (now == GoalId::BossTewlaRunToRope || now == GoalId::BossTewlaClothesline) {
                const xVec3 way = clotheslineShelter() - flat(game.playerPosition());
                game.steer(way, way.length() < 0.4f ? 0.0f : 1.0f);
            } else {
                keepAway(game);
            }
            waveLeaper.watch(hands);
            return now == GoalId::BossTewlaSit || enough();
        },
        seconds);
    game.releaseAll();
    return sat;
}

/// Whether the boss is at one of its attacks again.
bool fightsOn(GoalId goal) {
    constexpr GoalId attacks[] = {GoalId::BossTewlaMelee, GoalId::BossTewlaElbowDrop,
                                  GoalId::BossTewlaLeap, GoalId::BossTewlaRunToRope,
                                  GoalId::BossTewlaClothesline};
    return std::ranges::find(attacks, goal) != std::end(attacks);
}

/// Round 1: bounces pop the head into the scoreboard until the round is over.
bool winRoundOne(Game& game) {
    for (int sit = 0; sit < 6 && boss().round == 1; ++sit) {
        if (!dodgeUntilItSits(
                game, [] { return boss().round != 1; }, 90.0f)) {
            return false;
        }
        if (goal() == GoalId::BossTewlaSit && !slam(game)) {
            return false;
        }
        game.runUntil([] { return goal() != GoalId::BossTewlaSit; }, 8.0f);
    }
    // The round turns only as the boss next idles or chases, which may come after the last sit
    // tried has taken the last point: wait for what the fight shows, the turn or the next attack.
    game.runUntil([] { return boss().round != 1 || fightsOn(goal()); }, roundTurnSeconds);
    return boss().round == 2;
}

xVec3 headOf() {
    return xEntGetPos(boss().headBoulder);
}

/// Goes up to the head where it rolls, and lifts it. He lets go of the keys as he will be within
/// reach of it once his hand has moved, and presses again only once a press has had time to show
/// whether it lifted the head: a second press that comes after the lift throws it away.
bool grabHead(Game& game) {
    constexpr float reach = 1.6f;
    constexpr int liftFrames = 10;
    const float pressShowsSeconds =
        static_cast<float>(liftFrames + game.reactionFrames()) / framesPerSecond;
    for (int attempt = 0; attempt < 4 && !globals.player.carried; ++attempt) {
        game.runUntil(
            [&] {
                const xVec3 way = flat(headOf() - game.playerLead());
                game.steer(way);
                return way.length() < reach;
            },
            6.0f);
        game.releaseAll();
        game.tap(Button::X);
        game.runUntil([] { return globals.player.carried != nullptr; }, pressShowsSeconds);
    }
    return globals.player.carried && game.runUntilAnimation(animState::carryIdle);
}

/// Round 2: the belly flop knocks the head off; Grumbo throws it into the hazard board.
bool throwHeadAtBoard(Game& game) {
    const auto headless = [] { return goal() == GoalId::BossTewlaNoHead; };
    if (!game.runUntil(headless, 4.0f)) {
        return false;
    }
    const auto* noHead = activeGoal<zNPCGoalBossTewlaNoHead>();
    if (!game.runUntil([&] { return noHead->stage == NoHeadStage::Headless; }, 4.0f)) {
        return false;
    }
    // Once it has come down on the mat.
    if (!game.runUntil([] { return headOf().y < 1.6f; }, 3.0f) || !grabHead(game)) {
        return false;
    }
    const xVec3 throwFrom = {0, 0, hazardBoard.z + 8.0f};
    if (!game.walkTo(throwFrom, 0.6f, 10.0f)) {
        return false;
    }
    game.runWatching(0.6f, [&] { game.steer(hazardBoard - game.playerPosition()); });
    game.releaseAll();
    const int shocks = game.count(tewlaObject::hazardScoreboard, Event::HitByThrowable);
    return hurl(game) &&
           game.runUntil(
               [&] {
                   return game.count(tewlaObject::hazardScoreboard, Event::HitByThrowable) > shocks;
               },
               3.0f);
}

bool winRoundTwo(Game& game) {
    for (int sit = 0; sit < 8 && boss().round == 2; ++sit) {
        if (!settle(game, 30.0f) || !dodgeUntilItSits(
                                        game, [] { return boss().round != 2; }, 90.0f)) {
            return false;
        }
        if (goal() != GoalId::BossTewlaSit) {
            continue;
        }
        if (!slam(game)) {
            return false;
        }
        const s32 before = boss().health;
        // A miss is made up for at the next sit.
        throwHeadAtBoard(game);
        game.runUntil([&] { return goal() == GoalId::BossTewlaIdle || boss().health < before; },
                      20.0f);
    }
    return boss().round == 3;
}

/// Round 3's head hangs out ahead of the sitting boss, over the mat between its boots: from behind
/// or beside, the body, hands and boots stand in the straight way there. Places to run by on the way
/// round, across and ahead of the marker in the boss's frame: behind, beside, and in front.
struct MarkerApproach {
    float across;
    float ahead;
};
constexpr MarkerApproach behindTheBoss = {4.0f, -3.5f};
constexpr MarkerApproach besideTheBoss = {4.5f, -0.5f};
constexpr MarkerApproach beforeTheBoots = {1.5f, 2.5f};
/// A bubble bash strikes the head wherever its bound overhangs the hero: within the two radii, 1.3
/// and 0.5, of the marker. Near enough, with a margin for the head's sway.
constexpr float bashReach = 0.8f;
/// Near enough to a place run by to turn for the next. By the keys, which go only eight ways and
/// a reaction late, he passes a place less near: he turns for the next once he is as near as that.
constexpr float approachReach = 1.0f;
constexpr float keyedApproachReach = 1.8f;
/// The ring's sides lie 12 from the middle; a hero keeps half a unit and a margin inside them.
constexpr float ropesReach = 10.5f;

/// Runs round the boss to the marker below its head, and stops on it.
void walkToMarker(Game& game) {
    const xVec3 marker = flat(boss().markerPos);
    const xVec3 ahead = (marker - flat(boss().Pos())).normal();
    const xVec3 across = {-ahead.z, 0, ahead.x};
    const xVec3 fromMarker = flat(game.playerPosition()) - marker;
    const float side = fromMarker.dot(across) < 0.0f ? -1.0f : 1.0f;
    const auto place = [&](const MarkerApproach& at) {
        return inRing(marker + across * (side * at.across) + ahead * at.ahead, ropesReach);
    };
    std::vector<xVec3> places;
    const float seenAhead = fromMarker.dot(ahead);
    if (seenAhead < behindTheBoss.ahead + 1.0f) {
        places.push_back(place(behindTheBoss));
    }
    if (seenAhead < 1.0f) {
        places.push_back(place(besideTheBoss));
        places.push_back(place(beforeTheBoots));
    }
    const float reach = game.reactionFrames() > 0 ? keyedApproachReach : approachReach;
    for (const xVec3& by : places) {
        if (!game.runUntil(
                [&] {
                    const xVec3 way = flat(by - game.playerLead());
                    game.steer(way);
                    return way.length() < reach;
                },
                3.0f)) {
            break;
        }
    }
    game.walkTo(marker, bashReach, 4.0f);
}

/// Round 3: the bounce shoots the head up on its neck, and a bash from the marker below hits it.
bool winRoundThree(Game& game) {
    const int deathsBefore = game.count(authoring::Player::objectName, Event::PlayerDeath);
    const auto livesLost = [&] {
        return game.count(authoring::Player::objectName, Event::PlayerDeath) - deathsBefore;
    };
    for (int sit = 0; sit < roundThreeSitsPerLife * (1 + livesLost()) &&
                      livesLost() <= roundThreeLivesSpared && boss().health > 0;
         ++sit) {
        if (!settle(game, 30.0f) || !dodgeUntilItSits(
                                        game, [] { return boss().health <= 0; }, 90.0f)) {
            return false;
        }
        if (goal() != GoalId::BossTewlaSit) {
            continue;
        }
        if (!slam(game) || !game.runUntil([] { return goal() == GoalId::BossTewlaNoHead; }, 3.0f)) {
            continue;
        }
        if (!game.runUntil([] { return boss().state.has(TewlaState::DrawMarker); }, 3.0f)) {
            continue;
        }
        const s32 before = boss().health;
        walkToMarker(game);
        settle(game, 2.0f);
        for (int bash = 0; bash < 3 && boss().health == before; ++bash) {
            game.tap(Button::Y);
            game.runUntil([&] { return boss().health < before; }, 1.2f);
            settle(game, 3.0f);
            walkToMarker(game);
        }
        game.runUntil([] { return goal() != GoalId::BossTewlaNoHead; }, 6.0f);
    }
    return boss().health <= 0;
}

}  // namespace

void winWestArena(Game& game) {
    ASSERT_TRUE(settle(game, 20.0f));
    ASSERT_NE(sTewlaPtr, nullptr);
    ASSERT_EQ(gCurrentPlayer, Character::Corvel);
    ASSERT_TRUE(winRoundOne(game)) << "health " << boss().health;
    ASSERT_TRUE(settle(game, 30.0f));
    ASSERT_EQ(gCurrentPlayer, Character::Grumbo) << "round 2's cutscene hands over to Grumbo";
    ASSERT_TRUE(winRoundTwo(game)) << "health " << boss().health;
    ASSERT_TRUE(settle(game, 30.0f));
    ASSERT_EQ(gCurrentPlayer, Character::Corvel);
    ASSERT_TRUE(winRoundThree(game)) << "health " << boss().health;
    // A lost life gives the boss back the points of its round, which are then taken again.
    if (game.count(authoring::Player::objectName, Event::PlayerDeath) == 0) {
        EXPECT_EQ(game.count(hitsName, Event::Decrement), 9) << "each point taken once";
    }
    ASSERT_TRUE(game.runUntil([&] { return game.isVisible(prizeName); }, 30.0f))
        << "the ending shows the prize";
    ASSERT_TRUE(settle(game, 10.0f));
    ASSERT_TRUE(collectSpatula(game, prizeName));
    EXPECT_TRUE(xBaseIsEnabled(&game.object(sample::gatewayDoorway(farDoorName))))
        << "the far door opens";
}

void playWestArena(Game& game) {
    ASSERT_NO_FATAL_FAILURE(winWestArena(game));
    ASSERT_TRUE(passGateway(game, sample::homeGateway, sample::sceneCode::town));
}

TEST(Routes, WestArena) {
    Game game({.scene = sample::sceneCode::westArena});
    playWestArena(game);
    EXPECT_EQ(globals.player.spatulas, 1u);
    // The win is saved with the scene: the far door is open at once on the next visit.
    ASSERT_TRUE(game.switchScene(sample::sceneCode::westArena));
    EXPECT_TRUE(xBaseIsEnabled(&game.object(sample::gatewayDoorway(farDoorName))));
}
