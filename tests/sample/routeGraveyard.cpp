#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "authoring/objects/Player.h"
#include "bosses/ghost/grimwakeSounds.h"
#include "bosses/ghost/grimwakeTweak.h"
#include "bosses/ghost/zNPCGoalGrimwake.h"
#include "bosses/ghost/zNPCGrimwake.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xPsyche.h"
#include "platform/host/clock.h"
#include "player/zEntPlayer.h"
#include "render/camera/zCamera.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/graveyardPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sound/xSnd.h"
#include "sound/zMusicTracks.h"
#include "tests/sample/routes.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::graveyard;
using BeamState = zNPCGoalGrimwakeBeam::BeamState;
using PassState = zNPCGoalGrimwakeFlame::PassState;

/// How far from the middle of the ring Tewla keeps, clear of the headstones.
constexpr float roomToRun = 14.2f;
/// Where she waits for a flame pass, and follows it: behind the ghost, off the line of its slime.
constexpr float besideTheSlime = 1.7f;
/// Closer than this to the line of its slime, she keeps from crossing it.
constexpr float clearOfTheTrail = 2.5f;
/// Out of reach of its hands.
constexpr float besideTheHands = 2.6f;
constexpr float waitingBehind = 0.9f;
constexpr float followingBehind = 4.0f;
/// Slower than this across a beam's line, she counts as standing when it fires.
constexpr float standingSpeed = 1.5f;
/// Closer than this to a beam's line as it fires, she is on it, and keeps on as she goes.
constexpr float onTheLine = 0.5f;
/// She runs round the middle of the ring this far out, and stays where she is once within this
/// cosine of her place round it.
constexpr float runRadius = 8.0f;
constexpr float inPlace = 0.97f;

xVec2 level(const xVec3& v) {
    return {v.x, v.z};
}

xVec3 onGround(const xVec2& v) {
    return {v.x, 0.0f, v.y};
}

/// What Tewla does about the ghost, frame by frame.
class GhostFighter {
public:
    explicit GhostFighter(Game& game)
        : game_(game), ghost_(game.find<zNPCGrimwake>(ghostName)), lastPlace_(me()) {}

    zNPCGrimwake& ghost() const { return ghost_; }

    void step() {
        ++frames_;
        const GoalId goal = ghost_.psy_instinct->GIDOfActive();
        watch(goal);
        // How she goes, as a person sees it from one picture to the next.
        velocity_ = (me() - lastPlace_) * static_cast<float>(host::framesPerSecond);
        lastPlace_ = me();
        if (!ghost_.fightActive) {
            // A life was lost: back in through the gap.
            releaseLasso();
            game_.steer(ringCentre - game_.playerPosition());
        } else if (goal == GoalId::GrimwakeFlame) {
            followThePass();
        } else if ((goal == GoalId::GrimwakeIdle && flameIsNext()) || lastShotIsOut()) {
            waitForThePass();
        } else if (goal == GoalId::GrimwakeCaught || goal == GoalId::GrimwakeDamage) {
            game_.releaseAll();
        } else {
            keepAway();
        }
    }

    /// The most shots that a beam goal fired, in each round.
    std::array<int, grimwake::roundCount> shotsInRound = {};
    int catchesHeard = 0;  ///< Catches in which the gas was heard.
    const char* pictureDue = nullptr;

private:
    void watch(GoalId goal) {
        const auto& beam =
            *ghost_.psy_instinct->GetGoal<zNPCGoalGrimwakeBeam>(GoalId::GrimwakeBeam);
        if (goal == GoalId::GrimwakeBeam && ghost_.round < grimwake::roundCount) {
            int& most = shotsInRound[ghost_.round];
            most = std::max(most, beam.shots);
        }
        if (goal == GoalId::GrimwakeCaught && lastGoal_ != GoalId::GrimwakeCaught &&
            xSndIsPlaying(xStrHash(grimwakeSound::gkGas))) {
            ++catchesHeard;
        }
        lastGoal_ = goal;
        takePictures(goal, beam);
    }

    /// Once each: the beams burning the ground, a flame pass, and a fade. A picture is taken
    /// between frames, so the step only asks for it.
    void takePictures(GoalId goal, const zNPCGoalGrimwakeBeam& beam) {
        const auto take = [&](bool& taken, bool now, const char* label) {
            if (now && !taken) {
                taken = true;
                pictureDue = label;
            }
        };
        take(beamsSeen_,
             goal == GoalId::GrimwakeBeam && beam.state == BeamState::Fire &&
                 ghost_.beam[0].size > 0 && beam.beam[0].dist > 14.0f,
             "graveyard-beams");
        take(passSeen_,
             goal == GoalId::GrimwakeFlame && ghost_.slime.size() > 6 && ghost_.waves.size() >= 2,
             "graveyard-flame-pass");
        take(fadeSeen_,
             goal == GoalId::GrimwakeReappear &&
                 ghost_.fadeState == zNPCGrimwake::FadeState::Coalescing && ghost_.alpha > 0.4f,
             "graveyard-fade");
    }

    xVec2 me() const { return level(game_.playerPosition()); }
    xVec2 ghostAt() const { return level(ghost_.get_center()); }
    xVec2 centre() const { return level(ringCentre); }

    bool flameIsNext() const {
        // The idle goal before a flame pass is the second to last of its row that lasts a second.
        const float delay = ghost_.goal_delay();
        return delay > 0.5f && ghost_.sequenceIndex > 0;
    }

    /// In each round's row the beam goal before the flame pass is the last, at 2 × round + 3.
    bool lastShotIsOut() const {
        if (ghost_.psy_instinct->GIDOfActive() != GoalId::GrimwakeBeam ||
            ghost_.sequenceIndex != 2 * ghost_.round + 3) {
            return false;
        }
        const auto& beam =
            *ghost_.psy_instinct->GetGoal<zNPCGoalGrimwakeBeam>(GoalId::GrimwakeBeam);
        const bool lastShot = beam.shots == grimwake::tweak.beam.shots[ghost_.round] - 1;
        // Once its sweep has passed her, she may cross its line near the ghost, where it runs high.
        const float myDistance = (me() - ghostAt()).length();
        const bool swept = beam.state == BeamState::Fire && beam.beam[0].dist > myDistance + 2.0f &&
                           beam.beam[1].dist > myDistance + 2.0f;
        return (lastShot && (swept || beam.state == BeamState::Unfocus)) ||
               beam.state == BeamState::Done;
    }

    /// While the eyes glow, whether the beam fires before keys pressed now would change her way.
    bool glowEndsAsSheTurns() const {
        const float glowLeft = grimwake::tweak.beam.focus_zoru - ghost_.stepTime;
        return glowLeft * static_cast<float>(host::framesPerSecond) <=
               static_cast<float>(game_.reactionFrames());
    }

    void steerTo(const xVec2& place, float strength = 1.0f) {
        xVec2 way = place - me();
        // Never into the headstones.
        const xVec2 out = me() - centre();
        if (out.length() > roomToRun && way.dot(out) > 0.0f) {
            way -= out.normal() * way.dot(out.normal());
        }
        way = besideTheTrail(way);
        game_.steer(onGround(way), way.length() < 0.2f ? 0.0f : strength);
    }

    /// Nor onto the slime that a flame pass leaves, while it lasts: near its line she steps away
    /// from it before she goes on.
    xVec2 besideTheTrail(const xVec2& way) const {
        if (ghost_.slime.size() < 2) {
            return way;
        }
        const xVec2 origin = level(ghost_.slimeOrigin);
        const xVec2 along = level(ghost_.slimeDir).normal();
        const xVec2 across = {along.y, -along.x};
        // Where she will be by the time the keys change.
        const xVec2 soon = me() + velocity_ * (static_cast<float>(game_.reactionFrames()) /
                                               static_cast<float>(host::framesPerSecond));
        const float far = along.dot(soon - origin);
        const float aside = across.dot(soon - origin);
        if (std::fabs(aside) > clearOfTheTrail ||
            far < ghost_.slime.back().dist - clearOfTheTrail ||
            far > ghost_.slime.front().dist + clearOfTheTrail) {
            return way;
        }
        const float away = aside >= 0.0f ? 1.0f : -1.0f;
        return along * way.dot(along) +
               across * (away * std::max(away * way.dot(across), clearOfTheTrail));
    }

    /// She runs round the middle of the ring, on the far side of it from the ghost. A beam is
    /// aimed where she will be if she keeps on as she goes, so she turns back as soon as its eyes
    /// light up, and once it fires runs away from its line, holding that way round until the
    /// next: a person sees the glow and the beam, too late to do more than turn. Between beams
    /// she makes for her place round the ring.
    void keepAway() {
        releaseLasso();
        const auto* beam = ghost_.psy_instinct->GetGoal<zNPCGoalGrimwakeBeam>(GoalId::GrimwakeBeam);
        const bool beaming = ghost_.psy_instinct->GIDOfActive() == GoalId::GrimwakeBeam;
        const BeamState state = beaming ? beam->state : BeamState::Stop;
        const xVec2 fromCentre = me() - centre();
        const xVec2 outward = fromCentre.length() > 0.1f ? fromCentre.normal() : xVec2{1.0f, 0.0f};
        const xVec2 roundward = {-outward.y, outward.x};
        const float going = roundward.dot(velocity_);
        if (state == BeamState::Focus && !turnedAtTheGlow_ && glowEndsAsSheTurns()) {
            // The eyes light up: the beam will be aimed where she is going, so she turns back in
            // time for the keys to change as it fires, or sets off if she stands.
            turnedAtTheGlow_ = true;
            if (std::fabs(going) > standingSpeed) {
                wayRound_ = going > 0.0f ? -1.0f : 1.0f;
            } else if (wayRound_ == 0.0f) {
                wayRound_ = 1.0f;
            }
        } else if (state == BeamState::Fire && lastBeam_ != BeamState::Fire) {
            // She sees the line that the beam takes and runs away from it, whichever way she went.
            const xVec2 line = beam->beam[0].dir;
            const xVec2 across = {line.y, -line.x};
            const float aside = across.dot(me() - level(ghost_.get_center()));
            if (std::fabs(aside) > onTheLine) {
                wayRound_ = roundward.dot(across) * aside >= 0.0f ? 1.0f : -1.0f;
            } else if (std::fabs(going) > standingSpeed) {
                wayRound_ = going > 0.0f ? 1.0f : -1.0f;
            } else if (wayRound_ == 0.0f) {
                wayRound_ = 1.0f;
            }
        } else if (!beaming) {
            const xVec2 ghostOut = (ghostAt() - centre()).normal();
            const xVec2 ghostSide = {-ghostOut.y, ghostOut.x};
            // Opposite the ghost; but before its flame pass a quarter of the way round from it,
            // so as to be behind it in time.
            const bool passIsNext = ghost_.sequenceIndex == 2 * ghost_.round + 3;
            const float onItsSide = ghostSide.dot(fromCentre) >= 0.0f ? 1.0f : -1.0f;
            const xVec2 place = passIsNext ? ghostSide * onItsSide : -ghostOut;
            const float ahead = roundward.dot(place);
            if (outward.dot(place) > inPlace) {
                wayRound_ = 0.0f;
            } else {
                wayRound_ = ahead >= 0.0f ? 1.0f : -1.0f;
            }
        }
        if (state != BeamState::Focus) {
            turnedAtTheGlow_ = false;
        }
        lastBeam_ = state;
        const float wayIn = runRadius - fromCentre.length();
        steerTo(me() + roundward * (wayRound_ * 3.0f) + outward * wayIn);
    }

    xVec2 sideOfPass(const xVec2& heading) const {
        const xVec2 side = {heading.y, -heading.x};
        return side.dot(me() - ghostAt()) >= 0.0f ? side : -side;
    }

    /// Just behind where the pass will start, beside its line.
    void waitForThePass() {
        releaseLasso();
        const xVec2 heading = (centre() - ghostAt()).normal();
        steerTo(ghostAt() - heading * waitingBehind + sideOfPass(heading) * besideTheHands);
    }

    void followThePass() {
        const auto& pass =
            *ghost_.psy_instinct->GetGoal<zNPCGoalGrimwakeFlame>(GoalId::GrimwakeFlame);
        if (pass.state == PassState::Wait) {
            waitForThePass();
            return;
        }
        const xVec2 heading = pass.passDir;
        const xVec2 side = sideOfPass(heading);
        const xVec2 fromGhost = me() - ghostAt();
        if (fromGhost.dot(heading) > -1.0f) {
            // Ahead of it or beside it: round its flames, wide of it, to fall in behind.
            const float wide = std::max(5.0f, fromGhost.dot(side));
            steerTo(ghostAt() + side * wide - heading * followingBehind);
            releaseLasso();
            return;
        }
        const xVec2 spot = ghostAt() - heading * followingBehind + side * besideTheSlime;
        if ((spot - me()).length() > 0.4f) {
            steerTo(spot);
        } else {
            // Facing the ghost, so that the reticle takes it.
            game_.steer(onGround(ghostAt() - me()), 0.15f);
        }
        const bool marked = gReticleTarget == static_cast<xEnt*>(&ghost_) && ghost_.CanRope();
        if (marked && frames_ % 8 == 0) {
            game_.hold(Button::X);
        } else {
            releaseLasso();
        }
    }

    void releaseLasso() { game_.release(Button::X); }

    Game& game_;
    zNPCGrimwake& ghost_;
    int frames_ = 0;
    BeamState lastBeam_ = BeamState::Stop;
    bool turnedAtTheGlow_ = false;  ///< For the beam whose eyes glow now.
    float wayRound_ = 1.0f;  ///< One way round the middle, or back, or 0 to stay put.
    xVec2 lastPlace_;
    xVec2 velocity_;  ///< Hers, as seen from one frame to the next.
    GoalId lastGoal_ = GoalId::None;
    bool beamsSeen_ = false;
    bool passSeen_ = false;
    bool fadeSeen_ = false;
};

}  // namespace

void playGraveyard(Game& game) {
    ASSERT_TRUE(settle(game));
    const u32 tune = xStrHash(musicTrackName(MusicTrack::GY));
    EXPECT_TRUE(game.runUntil([&] { return xSndIsPlaying(tune); }, 5.0f)) << "its own music";
    GhostFighter fighter(game);
    zNPCGrimwake& ghost = fighter.ghost();
    ASSERT_TRUE(game.runUntil(
        [&] {
            game.steer(ringCentre - game.playerPosition());
            return ghost.fightActive;
        },
        10.0f));

    // A life that Tewla loses starts the fight afresh, so the fight is counted from her last.
    int deaths = game.count(authoring::Player::objectName, Event::PlayerDeath);
    int hitsBefore = 0;
    int ghostLivesBefore = 0;
    const auto startAfresh = [&] {
        deaths = game.count(authoring::Player::objectName, Event::PlayerDeath);
        hitsBefore = game.count(ghostName, Event::NPCHPDecremented);
        ghostLivesBefore = game.count(livesName, Event::Decrement);
        fighter.catchesHeard = 0;
    };

    constexpr int mostFrames = 240 * framesPerSecond;
    int frames = 0;
    bool beaten = false;
    while (!beaten && frames < mostFrames) {
        game.runUntil(
            [&] {
                ++frames;
                if (game.count(authoring::Player::objectName, Event::PlayerDeath) != deaths) {
                    startAfresh();
                }
                fighter.step();
                beaten = game.count(ghostName, Event::Death) > 0;
                return beaten || fighter.pictureDue || frames >= mostFrames;
            },
            240.0f);
        if (fighter.pictureDue) {
            game.picture(std::exchange(fighter.pictureDue, nullptr));
        }
    }
    game.releaseAll();
    ASSERT_TRUE(beaten) << "lives left " << ghost.life << ", player's health "
                        << globals.player.health;
    EXPECT_EQ(game.count(ghostName, Event::NPCHPDecremented) - hitsBefore, 3);
    EXPECT_EQ(game.count(livesName, Event::Decrement) - ghostLivesBefore, 3);
    EXPECT_EQ(fighter.catchesHeard, 3);
    EXPECT_EQ(fighter.shotsInRound, (std::array{2, 3, 4}));

    // It finishes its fidget, and is gone two seconds into its death.
    ASSERT_TRUE(game.runUntil([&] { return !ghost.fightActive; }, 6.0f));
    EXPECT_FALSE(xEntIsVisible(&ghost));
    EXPECT_TRUE(zCameraIsTrackingDisabled().none());
    EXPECT_EQ(game.count(ghostName, Event::Death), 1);
    ASSERT_TRUE(collectSpatula(game, prizeName));
    ASSERT_TRUE(passGateway(game, sample::homeGateway, sample::sceneCode::town));
}

TEST(Routes, Graveyard) {
    Game game({.scene = sample::sceneCode::graveyard});
    game.send(authoring::Player::objectName, Event::SwitchPlayerCharacter, {2.0f});
    playGraveyard(game);
    EXPECT_EQ(globals.player.spatulas, 1u);
}
