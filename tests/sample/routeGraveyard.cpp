#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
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
#include "sample/pieces/heading.h"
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
/// Going back past them once its flames have started, with room for a key held long.
constexpr float pastTheHands = 3.0f;
constexpr float waitingBehind = 0.9f;
constexpr float followingBehind = 4.0f;
/// Slower than this across a beam's line, she counts as standing when it fires.
constexpr float standingSpeed = 1.5f;
/// Closer than this to a beam's line as it fires, she is on it, and keeps on as she goes.
constexpr float onTheLine = 0.5f;
/// Within this of where she makes for, she is there.
constexpr float closeEnough = 0.2f;
/// A flame wave runs out this far from the line of its pass before it dies, and a hero this far
/// from that line is out of its reach.
constexpr float clearOfTheWaves = 13.2f;
/// Standing aside, she keeps within this far of the middle along the line of the pass, and makes
/// for this much beyond the waves' reach, so as to stop short of the headstones past it.
constexpr float asideAlong = 2.5f;
constexpr float asideOvershoot = 0.8f;
/// Once it is this far past her, she falls in behind it.
constexpr float passedBy = 1.5f;
/// How fast she runs at full tilt, and how much time she leaves herself over the run.
constexpr float runSpeed = 6.9f;
constexpr float sparedTime = 0.3f;
/// While a beam burns she keeps off its line: from where it runs as low as her, this share of the
/// way out to its end, it sweeps this far either side.
constexpr float lowShare = 0.5f;
constexpr float beamReach = 2.6f;
/// Her way takes her steeply off a beam's line when it runs within 45 degrees of straight away.
constexpr float steeplyOff = 0.7071f;
/// Farther than this from a beam's line she steps aside from it to the side she is on.
constexpr float offTheLine = 1.0f;
/// She runs round the middle of the ring this far out, and stays where she is once within this
/// cosine of her place round it.
constexpr float runRadius = 8.0f;
constexpr float inPlace = 0.97f;
/// How far on round the ring she makes for, as she runs round it.
constexpr float runAhead = 3.0f;

/// Outside the railing, she comes back in by the mouth: from this far out in front of it, once
/// within this far either side of its middle, whose posts stand 5.3 from it.
constexpr float besideTheMouth = 2.0f;
constexpr float linedUpWithTheMouth = 2.5f;
constexpr float withinTheRailing = ringRadius - 1.0f;

/// On the line through the middle of the ring and its mouth, `out` from the middle.
xVec3 byTheMouth(float out) {
    return sample::ahead(ringCentre, 360.0f * mouthTurns, {0, 0, out});
}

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
            steer(level(backInByTheMouth()) - me());
        } else if (goal == GoalId::GrimwakeFlame) {
            followThePass();
        } else if ((goal == GoalId::GrimwakeIdle && flameIsNext()) || lastShotIsOut()) {
            waitForThePass(goal == GoalId::GrimwakeIdle
                               ? std::optional(ghost_.goal_delay() - ghost_.stepTime +
                                               grimwake::tweak.flame.start_delay)
                               : std::nullopt);
        } else if (goal == GoalId::GrimwakeCaught || goal == GoalId::GrimwakeDamage) {
            game_.releaseAll();
            asked_ = {};
        } else {
            keepAway();
        }
        pressed_[frames_ % pressedKept] = asked_;
        if (goal != GoalId::GrimwakeFlame && goal != GoalId::GrimwakeIdle) {
            standingAside_ = false;
        }
    }

    /// The most shots that a beam goal fired, in each round.
    std::array<int, grimwake::roundCount> shotsInRound = {};
    int catchesHeard = 0;  ///< Catches in which the gas was heard.
    const char* pictureDue = nullptr;

private:
    void watch(GoalId goal) {
        const auto& beam =
            *ghost_.psy_instinct->getGoal<zNPCGoalGrimwakeBeam>(GoalId::GrimwakeBeam);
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

    /// Where she makes for to come back into the ring: its middle, unless she stands outside the
    /// railing and not in front of the mouth, where a person walks round to the mouth first
    /// rather than into the bars beside it.
    xVec3 backInByTheMouth() const {
        const xVec2 mouthWay = (level(byTheMouth(1.0f)) - centre()).normal();
        const xVec2 fromCentre = me() - centre();
        const float aside = std::fabs(fromCentre.x * mouthWay.y - fromCentre.y * mouthWay.x);
        if (fromCentre.length() > withinTheRailing && aside > linedUpWithTheMouth) {
            return byTheMouth(ringRadius + besideTheMouth);
        }
        return ringCentre;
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
            *ghost_.psy_instinct->getGoal<zNPCGoalGrimwakeBeam>(GoalId::GrimwakeBeam);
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

    /// Frames until the beam fires, while the eyes glow.
    int glowFramesLeft() const {
        const float glowLeft = grimwake::tweak.beam.focus_zoru - ghost_.stepTime;
        return std::max(0, static_cast<int>(glowLeft * static_cast<float>(host::framesPerSecond)));
    }

    /// How long the hand takes to change the keys, in seconds.
    float reactionTime() const {
        return static_cast<float>(game_.reactionFrames()) /
               static_cast<float>(host::framesPerSecond);
    }

    /// How far she carries on after she means to stop, before the keys let go.
    float carriesOn() const { return velocity_.length() * reactionTime(); }

    /// The keys pushed along `way`, as hard as `strength`, or let go at 0. She knows which way
    /// she pressed before she sees herself go.
    void steer(const xVec2& way, float strength = 1.0f) {
        asked_ =
            strength > 0.0f && way.length() > 0.0f ? way.normal() * (runSpeed * strength) : xVec2{};
        game_.steer(onGround(way), strength);
    }

    /// Her velocity as the keys make it `frames` from now: what she pressed a reaction before
    /// then, or what she presses now if that lies ahead.
    xVec2 pressedFor(int frames) const {
        const int ago = std::clamp(game_.reactionFrames() - frames, 0, pressedKept - 1);
        return pressed_[(frames_ - ago + pressedKept) % pressedKept];
    }

    /// Where the keys that she has pressed will have taken her by the time keys pressed now
    /// reach the game.
    xVec2 whereKeysTakeHer() const {
        xVec2 place = me();
        for (int frame = 1; frame <= game_.reactionFrames(); ++frame) {
            place += pressedFor(frame) / static_cast<float>(host::framesPerSecond);
        }
        return place;
    }

    /// Toward `place`, letting go as close to it as she will carry on.
    void steerTo(const xVec2& place, float strength = 1.0f) {
        xVec2 way = place - me();
        if (way.length() < std::max(closeEnough, carriesOn())) {
            steer({}, 0.0f);
            return;
        }
        // Never into the headstones.
        const xVec2 out = me() - centre();
        if (out.length() > roomToRun && way.dot(out) > 0.0f) {
            way -= out.normal() * way.dot(out.normal());
        }
        way = besideTheTrail(way);
        steer(way, way.length() < closeEnough ? 0.0f : strength);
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
        const xVec2 soon = me() + velocity_ * reactionTime();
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
        const auto* beam = ghost_.psy_instinct->getGoal<zNPCGoalGrimwakeBeam>(GoalId::GrimwakeBeam);
        const bool beaming = ghost_.psy_instinct->GIDOfActive() == GoalId::GrimwakeBeam;
        const BeamState state = beaming ? beam->state : BeamState::Stop;
        const xVec2 fromCentre = me() - centre();
        const xVec2 outward = fromCentre.length() > 0.1f ? fromCentre.normal() : xVec2{1.0f, 0.0f};
        const xVec2 roundward = {-outward.y, outward.x};
        const float going = roundward.dot(velocity_);
        if (state == BeamState::Focus && !turnedAtTheGlow_ && glowEndsAsSheTurns()) {
            // The eyes light up: the beam will be aimed where she is going, which for a slow hand
            // is where her keys already send her, so she turns back from that in time for the
            // keys to change as it fires, or sets off if she stands, and steps across the line
            // that it will take.
            turnedAtTheGlow_ = true;
            const float pressed = roundward.dot(pressedFor(glowFramesLeft()));
            if (std::fabs(pressed) > standingSpeed) {
                wayRound_ = pressed > 0.0f ? -1.0f : 1.0f;
            } else if (wayRound_ == 0.0f) {
                wayRound_ = 1.0f;
            }
            stepAside_ = sideAwayFromTheAim();
        } else if (state == BeamState::Fire && lastBeam_ != BeamState::Fire) {
            // She sees the line that the beam takes and runs away from it, whichever way she went,
            // from the side that her keys will have taken her to by the time they change.
            const xVec2 line = beam->beam[0].dir;
            const xVec2 across = {line.y, -line.x};
            const float aside = across.dot(whereKeysTakeHer() - level(ghost_.get_center()));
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
        if (state != BeamState::Focus && state != BeamState::Fire && state != BeamState::Unfocus) {
            stepAside_ = 0.0f;
        }
        lastBeam_ = state;
        const float wayIn = runRadius - fromCentre.length();
        // Far enough on round the ring that she does not let go of the keys for having come as
        // near it as she would carry on: for a slow hand that is farther than a fixed step.
        const float onRound = std::max(runAhead, carriesOn() + runAhead / 2);
        const xVec2 way = roundward * (wayRound_ * onRound) + outward * wayIn;
        if (beaming && state == BeamState::Focus && turnedAtTheGlow_) {
            steerTo(me() + heldOffTheLine(lineToHer(), way));
        } else if (beaming && (state == BeamState::Fire || state == BeamState::Unfocus)) {
            steerTo(me() + heldOffTheLine(beam->beam[0], way));
        } else {
            steerTo(me() + way);
        }
    }

    /// While the eyes glow, the line that the beam will take, as a person guesses it: from the
    /// ghost through her, and on.
    zNPCGoalGrimwakeBeam::beam_data lineToHer() const {
        const xVec2 out = me() - ghostAt();
        return {.origin = ghostAt(),
                .dir = out.length() > 0.1f ? out.normal() : xVec2{1.0f, 0.0f},
                .dist = out.length()};
    }

    /// Which side of the beam's coming line she steps to as the eyes light up: it is aimed ahead
    /// of her, so back across the line from the way she steps across it; standing, or running
    /// along it, toward the middle of the ring, where there is room.
    float sideAwayFromTheAim() const {
        const zNPCGoalGrimwakeBeam::beam_data line = lineToHer();
        const xVec2 across = {line.dir.y, -line.dir.x};
        const float stepping = pressedFor(glowFramesLeft()).dot(across);
        const float from =
            std::fabs(stepping) > standingSpeed ? -stepping : across.dot(centre() - me());
        return from >= 0.0f ? 1.0f : -1.0f;
    }

    /// Her `way`, unless she is within reach of a beam that still burns where its line runs low
    /// enough to touch her, and her way does not take her steeply off the line: then straight
    /// away from it, as a person steps aside from a beam that runs out toward her.
    xVec2 heldOffTheLine(const zNPCGoalGrimwakeBeam::beam_data& beam, const xVec2& way) {
        const xVec2 across = {beam.dir.y, -beam.dir.x};
        const xVec2 fromGhost = me() - beam.origin;
        const float aside = across.dot(fromGhost);
        const bool runsLow = beam.dir.dot(fromGhost) > lowShare * beam.dist;
        if (!runsLow || std::fabs(aside) > beamReach + carriesOn()) {
            return way;
        }
        // Near the line she keeps to the side she took, lest the keys, which change late, carry
        // her to and fro across it. On it she takes the way she steps already, or else the way
        // hers leans; clear of it, the side she is on.
        const float leaning = way.dot(across);
        if (stepAside_ == 0.0f || std::fabs(aside) > offTheLine) {
            const float stepping = velocity_.dot(across);
            float from = aside;
            if (std::fabs(aside) < onTheLine) {
                from = std::fabs(stepping) > standingSpeed ? stepping : leaning;
            }
            stepAside_ = from >= 0.0f ? 1.0f : -1.0f;
        }
        if (leaning * stepAside_ > steeplyOff * way.length()) {
            return way;
        }
        return across * (stepAside_ * way.length());
    }

    /// How far back from `from` against `heading` she can go, up to `most`, before the headstones:
    /// as the pass starts, the ghost has them close behind.
    float behindWithin(const xVec2& from, const xVec2& heading, float most) const {
        // Where the line back from `from` leaves the room to run, from |from - c - b h| = r.
        const xVec2 out = from - centre();
        const float along = out.dot(heading);
        const float leftOver = SQ(along) - out.length2() + SQ(roomToRun);
        if (leftOver < 0.0f) {
            return 0.0f;
        }
        return std::clamp(along + std::sqrt(leftOver), 0.0f, most);
    }

    xVec2 sideOfPass(const xVec2& heading) const {
        const xVec2 side = {heading.y, -heading.x};
        return side.dot(me() - ghostAt()) >= 0.0f ? side : -side;
    }

    /// Just behind where the pass will start, beside its line, if she can be there before the
    /// flames start `flamesIn` seconds from now; if not, she stands aside out of reach of its
    /// waves until it has gone by, unless that is farther still. Before she knows when they
    /// start, she makes for behind it.
    void waitForThePass(std::optional<float> flamesIn) {
        releaseLasso();
        const xVec2 heading = (centre() - ghostAt()).normal();
        const xVec2 side = sideOfPass(heading);
        const xVec2 spot = ghostAt() - heading * waitingBehind + side * besideTheHands;
        if (flamesIn && !standingAside_) {
            const float behindIn = (spot - me()).length();
            const float asideIn = clearOfTheWaves - side.dot(me() - centre());
            const float runFor = behindIn / runSpeed + reactionTime();
            standingAside_ = runFor + sparedTime > *flamesIn && asideIn < behindIn;
        }
        if (standingAside_) {
            standAside(heading);
        } else {
            steerTo(spot);
        }
    }

    /// Beside the middle of the ring, across from the line of the pass: she makes for a little
    /// beyond the waves' reach and stands once past it.
    void standAside(const xVec2& heading) {
        const xVec2 fromCentre = me() - centre();
        const xVec2 side = sideOfPass(heading);
        if (side.dot(fromCentre) >= clearOfTheWaves) {
            steer({}, 0.0f);
            return;
        }
        const float along = std::clamp(heading.dot(fromCentre), -asideAlong, asideAlong);
        steerTo(centre() + heading * along + side * (clearOfTheWaves + asideOvershoot));
    }

    void followThePass() {
        const auto& pass =
            *ghost_.psy_instinct->getGoal<zNPCGoalGrimwakeFlame>(GoalId::GrimwakeFlame);
        if (pass.state == PassState::Wait) {
            waitForThePass(grimwake::tweak.flame.start_delay - ghost_.stepTime);
            return;
        }
        const xVec2 heading = pass.passDir;
        const xVec2 side = sideOfPass(heading);
        const xVec2 fromGhost = me() - ghostAt();
        if (standingAside_ && fromGhost.dot(heading) > -passedBy) {
            releaseLasso();
            standAside(heading);
            return;
        }
        standingAside_ = false;
        if (fromGhost.dot(heading) > -1.0f) {
            // Ahead of it or beside it: back past its flames and hands to fall in behind, rather
            // than out along the way that its waves run.
            const xVec2 beside = ghostAt() + side * std::max(pastTheHands, fromGhost.dot(side));
            steerTo(beside - heading * behindWithin(beside, heading, followingBehind));
            releaseLasso();
            return;
        }
        const xVec2 spot = ghostAt() - heading * followingBehind + side * besideTheSlime;
        if ((spot - me()).length() > 0.4f) {
            steerTo(spot);
        } else {
            // Facing the ghost, so that the reticle takes it.
            steer(ghostAt() - me(), 0.15f);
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
    bool standingAside_ = false;    ///< Out of the way of the coming flame pass.
    float wayRound_ = 1.0f;         ///< One way round the middle, or back, or 0 to stay put.
    float stepAside_ = 0.0f;        ///< Off the line of the burning beam, to one side, or 0.
    xVec2 lastPlace_;
    xVec2 velocity_;  ///< Hers, as seen from one frame to the next.
    xVec2 asked_;     ///< Her velocity as the keys that she last pressed will make it.
    /// What she pressed over the last frames, by frame.
    static constexpr int pressedKept = 64;
    std::array<xVec2, pressedKept> pressed_ = {};
    GoalId lastGoal_ = GoalId::None;
    bool beamsSeen_ = false;
    bool passSeen_ = false;
    bool fadeSeen_ = false;
};

/// Back into the ring by its mouth, for one whom the fight left outside the railing: a person walks
/// round to the gap rather than into the bars.
bool backIntoTheRing(Game& game) {
    if ((game.playerPosition() - ringCentre).horizontal().length() < withinTheRailing) {
        return true;
    }
    return follow(
        game, {byTheMouth(ringRadius + besideTheMouth), byTheMouth(ringRadius - besideTheMouth)});
}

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

    // A life that Tewla loses starts the fight afresh, so the fight, and the time it may take, are
    // counted from her last, for at most three tries.
    constexpr int mostFrames = 240 * framesPerSecond;
    constexpr int mostTries = 3;
    int frames = 0;
    int tries = 1;
    int deaths = game.count(authoring::Player::objectName, Event::PlayerDeath);
    int hitsBefore = 0;
    int ghostLivesBefore = 0;
    const auto startAfresh = [&] {
        deaths = game.count(authoring::Player::objectName, Event::PlayerDeath);
        hitsBefore = game.count(ghostName, Event::NPCHPDecremented);
        ghostLivesBefore = game.count(livesName, Event::Decrement);
        fighter.catchesHeard = 0;
        frames = 0;
        ++tries;
    };

    bool beaten = false;
    const auto outOfTime = [&] { return frames >= mostFrames || tries > mostTries; };
    while (!beaten && !outOfTime()) {
        game.runUntil(
            [&] {
                ++frames;
                if (game.count(authoring::Player::objectName, Event::PlayerDeath) != deaths) {
                    startAfresh();
                }
                fighter.step();
                beaten = game.count(ghostName, Event::Death) > 0;
                return beaten || fighter.pictureDue || outOfTime();
            },
            mostTries * 240.0f);
        if (fighter.pictureDue) {
            game.picture(std::exchange(fighter.pictureDue, nullptr));
        }
    }
    game.releaseAll();
    ASSERT_TRUE(beaten) << "lives left " << ghost.life << ", player's health "
                        << globals.player.health << ", try " << tries;
    EXPECT_EQ(game.count(ghostName, Event::NPCHPDecremented) - hitsBefore, 3);
    EXPECT_EQ(game.count(livesName, Event::Decrement) - ghostLivesBefore, 3);
    EXPECT_EQ(fighter.catchesHeard, 3);
    EXPECT_EQ(fighter.shotsInRound, (std::array{2, 3, 4}));

    // It finishes its fidget, and is gone two seconds into its death.
    ASSERT_TRUE(game.runUntil([&] { return !ghost.fightActive; }, 6.0f));
    EXPECT_FALSE(xEntIsVisible(&ghost));
    EXPECT_TRUE(zCameraIsTrackingDisabled().none());
    EXPECT_EQ(game.count(ghostName, Event::Death), 1);
    ASSERT_TRUE(backIntoTheRing(game));
    ASSERT_TRUE(collectSpatula(game, prizeName));
    ASSERT_TRUE(passGateway(game, sample::homeGateway, sample::sceneCode::town));
}

TEST(Routes, Graveyard) {
    Game game({.scene = sample::sceneCode::graveyard});
    game.send(authoring::Player::objectName, Event::SwitchPlayerCharacter, {2.0f});
    playGraveyard(game);
    EXPECT_EQ(globals.player.spatulas, 1u);
}
