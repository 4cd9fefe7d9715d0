#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "bosses/ghost/grimwakeSounds.h"
#include "bosses/ghost/grimwakeTweak.h"
#include "bosses/ghost/zNPCGoalGrimwake.h"
#include "bosses/ghost/zNPCGrimwake.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xPsyche.h"
#include "player/zEntPlayer.h"
#include "render/camera/zCamera.h"
#include "sample/scenes/graveyardPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sound/xSnd.h"
#include "sound/zMusicTracks.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::graveyard;
using BeamState = zNPCGoalGrimwakeBeam::BeamState;
using PassState = zNPCGoalGrimwakeFlame::PassState;

/// How far from the middle of the ring Tewla keeps, clear of the headstones.
constexpr float roomToRun = 14.2f;
/// Between beams she waits here, on the far side of the middle, with room to dodge either way.
constexpr float keepAwayRadius = 6.0f;
/// Where she waits for a flame pass, and follows it: behind the ghost, off the line of its slime.
constexpr float besideTheSlime = 1.7f;
/// Out of reach of its hands.
constexpr float besideTheHands = 2.6f;
constexpr float waitingBehind = 0.9f;
constexpr float followingBehind = 4.0f;

xVec2 level(const xVec3& v) {
    return {v.x, v.z};
}

xVec3 onGround(const xVec2& v) {
    return {v.x, 0.0f, v.y};
}

/// What Tewla does about the ghost, frame by frame.
class GhostFighter {
public:
    explicit GhostFighter(Game& game) : game_(game), ghost_(game.find<zNPCGrimwake>(ghostName)) {}

    zNPCGrimwake& ghost() const { return ghost_; }

    void step() {
        ++frames_;
        const GoalId goal = ghost_.psy_instinct->GIDOfActive();
        watch(goal);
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

    void steerTo(const xVec2& place, float strength = 1.0f) {
        xVec2 way = place - me();
        // Never into the headstones.
        const xVec2 out = me() - centre();
        if (out.length() > roomToRun && way.dot(out) > 0.0f) {
            way -= out.normal() * way.dot(out.normal());
        }
        game_.steer(onGround(way), way.length() < 0.2f ? 0.0f : strength);
    }

    /// She stands for each beam to be aimed, so that it is aimed where she stands, and runs across
    /// its line once it fires: toward the far side of the middle, away from the ghost.
    void keepAway() {
        releaseLasso();
        const auto* beam = ghost_.psy_instinct->GetGoal<zNPCGoalGrimwakeBeam>(GoalId::GrimwakeBeam);
        const bool beaming = ghost_.psy_instinct->GIDOfActive() == GoalId::GrimwakeBeam;
        const BeamState state = beaming ? beam->state : BeamState::Stop;
        const xVec2 refuge = refugeFromBeams();
        if (state == BeamState::Fire && lastBeam_ != BeamState::Fire) {
            const xVec2 line = beam->beam[0].dir;
            const xVec2 across = {line.y, -line.x};
            dodge_ = across.dot(refuge - me()) >= 0.0f ? across : -across;
        }
        lastBeam_ = state;
        if (state == BeamState::Focus) {
            game_.releaseAll();
        } else if (state == BeamState::Fire || state == BeamState::Unfocus) {
            steerTo(me() + dodge_ * 3.0f);
        } else {
            steerTo(refuge, 0.8f);
        }
    }

    /// Opposite the ghost, past the middle; but where the flame pass comes next, at the edge a
    /// fifth of the way round from it, so as to be behind it in time.
    xVec2 refugeFromBeams() const {
        const xVec2 out = (ghostAt() - centre()).normal();
        if (ghost_.sequenceIndex != 2 * ghost_.round + 3) {
            return centre() - out * keepAwayRadius;
        }
        const xVec2 side = {out.y, -out.x};
        const float way = side.dot(me() - centre()) >= 0.0f ? 1.0f : -1.0f;
        constexpr float cosine = 0.28f;
        constexpr float sine = 0.96f;
        return centre() + (out * cosine + side * (way * sine)) * 12.0f;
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
    xVec2 dodge_;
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

    constexpr int mostFrames = 240 * 60;
    int frames = 0;
    bool beaten = false;
    while (!beaten && frames < mostFrames) {
        game.runUntil(
            [&] {
                ++frames;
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
    EXPECT_EQ(game.count(ghostName, Event::NPCHPDecremented), 3);
    EXPECT_EQ(game.count(livesName, Event::Decrement), 3);
    EXPECT_EQ(fighter.catchesHeard, 3);
    EXPECT_EQ(fighter.shotsInRound, (std::array{2, 3, 4}));

    // It finishes its fidget, and is gone two seconds into its death.
    ASSERT_TRUE(game.runUntil([&] { return !ghost.fightActive; }, 6.0f));
    EXPECT_FALSE(xEntIsVisible(&ghost));
    EXPECT_TRUE(zCameraIsTrackingDisabled().none());
    EXPECT_EQ(game.count(ghostName, Event::Death), 1);
    ASSERT_TRUE(collectSpatula(game, prizeName));
    ASSERT_TRUE(passGateway(game, "TO TOWN", sample::sceneCode::town));
}

TEST(Routes, Graveyard) {
    Game game({.scene = sample::sceneCode::graveyard});
    game.send("PLAYER", Event::SwitchPlayerCharacter, {2.0f});
    playGraveyard(game);
    EXPECT_EQ(globals.player.spatulas, 1u);
}
