// The villain's yard, behind the north arena: Corvel spins the two robots of the first deck, then
// knocks the Baron out of the sky with his bubble missile over each deck in turn, breaks the fuse
// whose cage that lifts, and steps onto the next deck, until the third fuse lights the way on.
//
// He plays it as a person watching the fight would: he runs round a ring on the deck while a beam
// is charging or its bolts are in the air, blows a missile only when the Baron is dodging about
// with time left before his next beam, and after a lost life starts the fight over at the robots.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "bosses/villain/zNPCBDorrig.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruiseShared.h"
#include "player/cruise/cruise_bubble.h"
#include "sample/scenes/villainsYardPlan.h"
#include "tests/sample/routes.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntDestructObj.h"

namespace {

using namespace sample::villainsYard;
using cruise_bubble::State;
using cruise_bubble::Thread;

/// Frames for which L is held at the least, so that the aim's own delay has passed.
constexpr int aimHold = 30;
/// Frames for which L is held to cut the view of a burst short.
constexpr int surveyPress = 2;
/// Frames after which a press of L that has not started the aim is let go and tried again, beyond
/// those that the press takes to reach the game.
constexpr int aimGiveUp = 20;
/// He lets go of L once the camera looks this near the villain, in radians.
constexpr float aimTolerance = 0.25f;
/// How much of the stick the camera gets for each radian that it looks away from the villain.
constexpr float aimSteering = 3.0f;
/// How much of the stick the missile gets for the sideways share of the way to the villain.
constexpr float missileSteering = 8.0f;
/// The missile is let fly straight while it points this near its target, as the sine of the angle.
constexpr float missileDeadBand = 0.03f;
/// Seconds that a missile takes from the press of L to the hit, with something to spare.
constexpr float missileSeconds = 3.5f;
/// Corvel's spin reaches a robot or a fuse this near, and he starts it as a robot comes.
constexpr float spinReach = 1.6f;
/// He spins at a fuse once he is this near it, on his way to the place west of it.
constexpr float fuseReach = 1.1f;
/// By keys he runs to within this of a place and closes the rest by taps.
constexpr float tapReach = 1.5f;
/// Where on each deck he waits for the villain: south of the middle, clear of the fuse's cage.
constexpr xVec3 waitOffset = {-2, 0, -3};
/// While a beam comes he runs round this ring on the deck, west of the middle and clear of the
/// cage. A bolt flies at where he was when it left the gun, and by the time it gets there he is a
/// few units further round.
constexpr xVec3 dodgeCentreOffset = {-1.5f, 0, -1.0f};
constexpr float dodgeRadius = 3.5f;
/// By the keys, which turn him a reaction late, he runs well inside the ring that he steers round,
/// and more bolts find him there: he steers round a wider one, still clear of the cage.
constexpr float keyedDodgeRadius = 4.5f;
/// How far ahead round the ring he steers, in radians.
constexpr float dodgeLead = 0.8f;
/// A missile's blast grows to a radius of one unit and takes in what it touches the bounds of: the
/// villain, with his middle this near, is well inside it.
constexpr float blastReach = 1.5f;
/// How long he keeps at the villain over one deck, beams and missed missiles and all: by the keys,
/// which steer a missile a reaction late, many go by him.
constexpr float shootDownSeconds = 180.0f;
/// From the burst of a missile until he has the controls again, the view cut short, with a margin.
constexpr float viewBackSeconds = 1.0f;
/// The fight starts over at most this many times after a lost life.
constexpr int livesToSpend = 4;

/// How a step of the fight ended.
enum class Outcome { Done, LifeLost, TimedOut };

const dorrig::tweak_group& tweak() {
    return dorrig::tweak;
}

xVec3 level(xVec3 v) {
    v.y = 0.0f;
    return v;
}

/// The signed turn from one level direction to another, in radians.
float turnFrom(const xVec3& from, const xVec3& to) {
    return xrmod(pi + std::atan2(to.x, to.z) - std::atan2(from.x, from.z)) - pi;
}

std::string numbered(const char* what, int territory) {
    return std::string(what) + " " + std::to_string(territory + 1);
}

/// The deck under a place, by how far north it lies.
int deckAt(const xVec3& place) {
    const float decks = (place.z - deckCentre(0).z) / (2.0f * deckHalf);
    return std::clamp(static_cast<int>(std::lround(decks)), 0, territoryCount - 1);
}

class BaronFighter {
public:
    BaronFighter(Game& game, const YardPlay& play)
        : game_(game), play_(play), villain_(game.find<zNPCBDorrig>(villainName)) {}

    /// The whole fight, started over at the robots after each lost life. True once the third
    /// fuse is out.
    bool win() {
        for (int life = 0; life < livesToSpend; ++life) {
            resetsSeen_ = game_.count(villainName, Event::SceneReset);
            const Outcome outcome = fightOnce(life == 0);
            if (outcome == Outcome::Done) {
                return true;
            }
            if (outcome == Outcome::TimedOut || !comeBack()) {
                return false;
            }
        }
        ADD_FAILURE() << "every life lost";
        return false;
    }

private:
    struct Step {
        const char* what;
        std::function<Outcome()> run;
    };

    Outcome fightOnce(bool firstLife) {
        if (const Outcome guards = beatGuards(); guards != Outcome::Done) {
            return failed(guards, 0, "the guards");
        }
        for (int territory = 0; territory < territoryCount; ++territory) {
            const bool takeAHit = territory == 0 && firstLife && play_.standUntilABoltStrikes;
            const Step steps[] = {
                {"stepping onto it",
                 [&] { return territory == 0 ? Outcome::Done : stepOnto(territory); }},
                {"shooting the villain down", [&] { return shootDown(territory, takeAHit); }},
                {"breaking its fuse",
                 [&] {
                     const bool dawdle =
                         territory == 0 && play_.lingerByTheFirstFuse && !dawdledByTheFirstFuse_;
                     return breakFuse(territory, dawdle);
                 }},
                {"taking its health", [&] { return mendOn(territory); }},
            };
            for (const Step& step : steps) {
                if (const Outcome outcome = step.run(); outcome != Outcome::Done) {
                    return failed(outcome, territory, step.what);
                }
            }
        }
        return Outcome::Done;
    }

    Outcome failed(Outcome outcome, int territory, const char* what) const {
        if (outcome == Outcome::TimedOut) {
            ADD_FAILURE() << "deck " << territory + 1 << ": " << what;
        }
        return outcome;
    }

    /// After a lost life: until he stands at the checkpoint again with the controls in hand.
    bool comeBack() {
        game_.releaseAll();
        const bool back =
            game_.runUntil([&] { return globals.player.health > 0 && playerHasControl(); }, 20.0f);
        if (!back || !settle(game_)) {
            ADD_FAILURE() << "no new life";
            return false;
        }
        return true;
    }

    bool lifeLost() const {
        return globals.player.health == 0 ||
               game_.count(villainName, Event::SceneReset) > resetsSeen_;
    }

    GoalId goal() const { return villain_.psy_instinct->GIDOfActive(); }

    /// The gun charging, firing or cooling, or its bolts still in the air.
    bool beamComing() const { return goal() == GoalId::BDorrigBeam || villain_.bolts.visible(); }

    /// Dodging about between beams, with time for a missile before the next.
    bool openToAMissile() const {
        return xEntIsVisible(&villain_) && goal() == GoalId::BDorrigEvade &&
               !villain_.bolts.visible() &&
               tweak().evade.duration - villain_.goal_zoru > missileSeconds;
    }

    /// Spins at each guard that comes near the place where he waits, until both are beaten.
    Outcome beatGuards() {
        const xVec3 post = deckCentre(guardedDeck) + waitOffset;
        float lastDistance = 0.0f;
        return runSteering(60.0f, [&] {
            const zNPCRobot* nearest = nearestGuard();
            if (!nearest) {
                return true;
            }
            const xVec3 toGuard = level(nearest->Pos() - game_.playerPosition());
            // A guard that closes in is met where it will be once his hand has moved.
            const float closing = std::max(lastDistance - toGuard.length(), 0.0f);
            lastDistance = toGuard.length();
            const float reach = spinReach + closing * static_cast<float>(game_.reactionFrames());
            const xVec3 toPost = level(post - game_.playerLead());
            if (toGuard.length() < reach) {
                game_.steer(toGuard, 0.2f);
                game_.tap(Button::B, 1);
            } else if (toPost.length() > 0.5f) {
                game_.steer(toPost);
            } else {
                game_.holdStick({});
            }
            return false;
        });
    }

    /// Waits on the deck for the villain, out of the way of his beams, and blows missiles at him
    /// while he dodges about, until one knocks him down. Taking a hit, he first stands still in
    /// the open, through as many beams as it takes, until a bolt strikes him.
    Outcome shootDown(int territory, bool takeAHit) {
        takingAHit_ = takeAHit;
        const u32 healthBefore = globals.player.health;
        const xVec3 post = deckCentre(territory) + waitOffset;
        const Outcome outcome = runSteering(shootDownSeconds, [&] {
            if (takingAHit_) {
                game_.holdStick({});
                takingAHit_ = globals.player.health >= healthBefore;
                return false;
            }
            if (goal() == GoalId::BDorrigFall) {
                game_.releaseAll();
                return true;
            }
            if (cruise_bubble::active()) {
                flyMissile();
                return false;
            }
            if (lHeldFrames_ > 0) {
                // The press did not start an aim: he was not yet at rest.
                if (++lHeldFrames_ > aimGiveUp + game_.reactionFrames()) {
                    game_.release(Button::L);
                    lHeldFrames_ = 0;
                }
                return false;
            }
            if (openToAMissile()) {
                game_.holdStick({});
                game_.hold(Button::L);
                lHeldFrames_ = 1;
                return false;
            }
            const xVec3 toPost = level(post - game_.playerLead());
            if (toPost.length() > 0.8f && !xEntIsVisible(&villain_)) {
                game_.steer(toPost);
            } else {
                game_.holdStick({});
            }
            return false;
        });
        takingAHit_ = false;
        game_.releaseAll();
        lHeldFrames_ = 0;
        return outcome;
    }

    /// In the aim, turns the camera onto the villain and lets go of L once it looks at him. In
    /// flight, steers the missile into where he will be when it gets there, and bursts it at once
    /// when a beam comes. Then a press cuts the view of the burst short.
    void flyMissile() {
        lHeldFrames_ = 0;
        const State hero = cruise_bubble::currentState(Thread::Player);
        if (hero == State::PlayerHalt || hero == State::PlayerAim) {
            aimFrames_ += 1;
            const xVec3 toVillain = level(villain_.location() - game_.playerPosition());
            const float off = turnFrom(level(globals.camera.matrix.at), toVillain);
            // How far off the view will look once his hand has moved: it goes on turning the
            // way it turns now, and he lets go of the keys before it comes round.
            const float turning = aimOffAtLastFrame_ ? off - *aimOffAtLastFrame_ : 0.0f;
            aimOffAtLastFrame_ = off;
            const float due = off + turning * static_cast<float>(game_.reactionFrames());
            game_.holdStick({std::clamp(-aimSteering * due, -1.0f, 1.0f), 0.0f});
            if (aimFrames_ >= aimHold && std::fabs(due) < aimTolerance) {
                game_.release(Button::L);
                game_.holdStick({});
            }
            return;
        }
        aimFrames_ = 0;
        aimOffAtLastFrame_.reset();
        if (cruise_bubble::currentState(Thread::Missle) == State::MissleFly) {
            const xMat4x3& frame = cruise_bubble::get_missle_mat();
            const xVec3 target = villain_.bound.center();
            const float flight =
                (target - frame.pos).length() / cruise_bubble::current_tweak->missle.fly.max_vel;
            const xVec3 way = (target + villainVelocity_ * flight - frame.pos).normal();
            // How far off the missile points, across and up, as it will be once his hand has
            // moved: it goes on turning the way it turns now.
            const xVec2 off = {way.dot(frame.right), way.dot(frame.up)};
            const xVec2 drift = offAtLastFrame_ ? off - *offAtLastFrame_ : xVec2{};
            offAtLastFrame_ = off;
            const xVec2 due = off + drift * static_cast<float>(game_.reactionFrames());
            // Asked every frame, so that its step is a frame's.
            const bool blastTakesHimIn = blastWillTakeHimIn(frame.pos, target);
            bursting_ = bursting_ || beamComing() || blastTakesHimIn || beamDueBeforeHeIsBack();
            if (bursting_) {
                // He stops steering as he bursts it: keys that turn it still, coming after the
                // burst, would swing the view of the burst away, and the press that cuts that view
                // short would then launch another missile.
                game_.hold(Button::L);
                game_.holdStick({});
            } else {
                game_.holdStick({missileStick(due.x), missileStick(due.y)});
            }
            return;
        }
        bursting_ = false;
        offAtLastFrame_.reset();
        missileAhead_.forget();
        game_.holdStick({});
        if (cruise_bubble::currentState(Thread::Camera) == State::CameraSurvey) {
            cutTheSurveyShort();
        } else {
            surveyFrames_ = 0;
        }
    }

    /// One press of L, timed to reach the game just as the view of the burst may first be cut
    /// short: a press that comes once the view has ended would launch another missile.
    void cutTheSurveyShort() {
        const int shortest = static_cast<int>(
            std::ceil(cruise_bubble::current_tweak->camera.survey.min_duration * framesPerSecond));
        const int pressAt = std::max(shortest + 1 - game_.reactionFrames(), 1);
        const bool pressing = surveyFrames_ >= pressAt && surveyFrames_ < pressAt + surveyPress;
        pressing ? game_.hold(Button::L) : game_.release(Button::L);
        surveyFrames_ += 1;
    }

    /// By the keys he bursts a missile that has not found the villain while there is still time,
    /// before the next beam's bolts, for his press to reach the game and for the view of the burst
    /// to come back to him: one who is still watching it as the bolts fly stands in them. The gun
    /// warms up before it fires, and he is back in time to run from it as it does: cut short
    /// before the warm-up too, most missiles were burst a second into their flight, short of him.
    bool beamDueBeforeHeIsBack() const {
        if (game_.reactionFrames() == 0 || goal() != GoalId::BDorrigEvade) {
            return false;
        }
        const float reaction = static_cast<float>(game_.reactionFrames()) / framesPerSecond;
        return tweak().evade.duration - villain_.goal_zoru <
               reaction + viewBackSeconds - tweak().beam.zoru_warm_up;
    }

    /// By keys, which steer the missile a reaction late, it may go by him rather than into him: he
    /// bursts it as it comes by, where it and he will be by the time that his press comes.
    bool blastWillTakeHimIn(const xVec3& missile, const xVec3& villain) {
        const float reaction = static_cast<float>(game_.reactionFrames()) / framesPerSecond;
        const xVec3 missileThen = missileAhead_.ahead(missile);
        const xVec3 villainThen = villain + villainVelocity_ * reaction;
        return game_.reactionFrames() > 0 && (missileThen - villainThen).length() < blastReach;
    }

    /// The push that turns the missile toward a target this far off to one side: none when it is
    /// nearly straight ahead, so that keys held full on do not swing it past. By keys it is full
    /// on, since the gentle key is for walking.
    float missileStick(float off) const {
        if (std::fabs(off) < missileDeadBand) {
            return 0.0f;
        }
        if (game_.reactionFrames() > 0) {
            return off > 0.0f ? -1.0f : 1.0f;
        }
        return std::clamp(-missileSteering * off, -1.0f, 1.0f);
    }

    /// Round the ring on the deck under him.
    void dodge() {
        const xVec3 centre = deckCentre(deckAt(game_.playerPosition())) + dodgeCentreOffset;
        const xVec3 out = level(game_.playerLead() - centre);
        const float round = std::atan2(out.x, out.z) + dodgeLead;
        const float radius = game_.reactionFrames() > 0 ? keyedDodgeRadius : dodgeRadius;
        const xVec3 ahead = centre + xVec3{std::sin(round), 0, std::cos(round)} * radius;
        game_.release(Button::L);
        lHeldFrames_ = 0;
        game_.steer(level(ahead - game_.playerLead()));
    }

    /// Once the cage has lifted, up to the fuse from the west and a spin. Dawdling, he waits by
    /// it until the villain has moved on and the presenter has had time to point the fuse out.
    Outcome breakFuse(int territory, bool dawdle) {
        const std::string cage = numbered(cageStem, territory);
        const xVec3 resting = game_.position(cage);
        const Outcome lifted =
            runSteering(3.0f, [&] { return game_.position(cage).y > resting.y + 2.5f; });
        if (lifted != Outcome::Done) {
            return lifted;
        }
        const xVec3 spot = fusePlace(territory) - xVec3{0.9f, 0, 0};
        if (dawdle) {
            constexpr float pointedOut = 0.5f;
            if (const Outcome there = walkTo(spot, 0.4f, 15.0f); there != Outcome::Done) {
                return there;
            }
            const Outcome movedOn = runSteering(8.0f, [&] {
                game_.holdStick({});
                return villain_.territory > territory;
            });
            if (movedOn != Outcome::Done) {
                return movedOn;
            }
            game_.runSeconds(tweak().help.fuse_delay + pointedOut);
            dawdledByTheFirstFuse_ = true;
        }
        const auto& fuse = game_.find<zEntDestructObj>(numbered(fuseStem, territory));
        return runSteering(15.0f, [&] {
            if (zEntDestructObj_isDestroyed(&fuse)) {
                game_.releaseAll();
                return true;
            }
            const xVec3 toFuse = level(fusePlace(territory) - game_.playerLead());
            if (toFuse.length() > fuseReach) {
                game_.steer(level(spot - game_.playerLead()));
                return false;
            }
            game_.steer(toFuse, 0.2f);
            game_.tap(Button::B, 1);
            return false;
        });
    }

    /// The deck's health, as much as he is short of and it has.
    Outcome mendOn(int territory) {
        for (const char* kind : {deckHealthName, deckSpareHealthName}) {
            const std::string health = numbered(kind, territory);
            if (globals.player.health >= globals.player.maxHealth || !game_.isVisible(health)) {
                continue;
            }
            const Outcome taken = runSteering(10.0f, [&] {
                game_.steer(level(game_.position(health) - game_.playerLead()));
                return !game_.isVisible(health);
            });
            game_.releaseAll();
            if (taken != Outcome::Done) {
                return taken;
            }
        }
        return Outcome::Done;
    }

    /// Onto the next deck, which brings the villain there.
    Outcome stepOnto(int territory) {
        // Anywhere about the place will do: it is well inside the deck.
        constexpr float reach = 2.0f;
        if (const Outcome there = walkTo(deckCentre(territory) + waitOffset, reach, 20.0f);
            there != Outcome::Done) {
            return there;
        }
        return runSteering(15.0f, [&] {
            game_.holdStick({});
            return villain_.territory == territory;
        });
    }

    /// Runs to the place, dodging any beam on the way, and lets go of the stick there. By keys he
    /// closes the last of the way with the hand's own taps, since eight directions at full tilt
    /// only circle a small spot.
    Outcome walkTo(const xVec3& place, float reach, float seconds) {
        const bool byTaps = game_.reactionFrames() > 0 && reach < tapReach;
        const float runReach = byTaps ? tapReach : reach;
        const Outcome outcome = runSteering(seconds, [&] {
            const xVec3 way = level(place - game_.playerLead());
            game_.steer(way);
            return way.length() <= runReach;
        });
        game_.holdStick({});
        if (outcome != Outcome::Done || !byTaps) {
            return outcome;
        }
        constexpr float tapSeconds = 5.0f;
        return game_.walkTo(place, reach, tapSeconds) ? Outcome::Done : Outcome::TimedOut;
    }

    const zNPCRobot* nearestGuard() const {
        const zNPCRobot* nearest = nullptr;
        float best = 1e9f;
        for (const char* name : {guard1Name, guard2Name}) {
            const auto& guard = game_.find<zNPCRobot>(name);
            if (guard.IsDying() != npcAlive) {
                continue;
            }
            const float distance = level(guard.Pos() - game_.playerPosition()).length();
            if (distance < best) {
                nearest = &guard;
                best = distance;
            }
        }
        return nearest;
    }

    /// Runs a step a frame until it says it is done, or a life is lost. While a beam comes he
    /// leaves the step to dodge it, unless a missile of his is under way or he means to be hit.
    template <class StepFunction>
    Outcome runSteering(float seconds, StepFunction step) {
        for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
            if (lifeLost()) {
                game_.releaseAll();
                return Outcome::LifeLost;
            }
            watchTheVillain();
            if (beamComing() && !takingAHit_ && !cruise_bubble::active()) {
                dodge();
            } else if (step()) {
                return Outcome::Done;
            }
            game_.runFrames(1);
        }
        game_.releaseAll();
        return Outcome::TimedOut;
    }

    void watchTheVillain() {
        // A step of more than this in a frame is him being put somewhere, not flying.
        constexpr float jump = 1.0f;
        const xVec3 place = villain_.location();
        const xVec3 step = place - lastVillainPlace_;
        villainVelocity_ = step.length() < jump ? step * framesPerSecond : xVec3{};
        lastVillainPlace_ = place;
    }

    Game& game_;
    const YardPlay play_;
    zNPCBDorrig& villain_;
    int resetsSeen_ = 0;
    bool takingAHit_ = false;
    bool dawdledByTheFirstFuse_ = false;  ///< Once is enough, whatever lives are lost after.
    int lHeldFrames_ = 0;                 ///< Since L went down for a missile that has not started.
    int aimFrames_ = 0;                   ///< Since the aim began.
    std::optional<float> aimOffAtLastFrame_;  ///< How far off the view looked in the aim.
    std::optional<xVec2> offAtLastFrame_;  ///< How far off the flying missile pointed.
    bool bursting_ = false;                ///< L is down to burst the flying missile.
    int surveyFrames_ = 0;  ///< Since the view of the burst began.
    xVec3 lastVillainPlace_ = {};
    xVec3 villainVelocity_ = {};  ///< Units a second.
    Foresight missileAhead_{game_};
};

}  // namespace

void playVillainsYard(Game& game, const YardPlay& play) {
    ASSERT_TRUE(settle(game));
    BaronFighter fighter(game, play);
    ASSERT_TRUE(fighter.win());
    ASSERT_TRUE(game.runUntil([&] { return game.isVisible("TO THE FINAL FIGHT LIGHT"); }, 3.0f));
    ASSERT_TRUE(game.isVisible(prizeName)) << "the third fuse shows the prize";
    ASSERT_TRUE(collectSpatula(game, prizeName));
    ASSERT_TRUE(game.walkTo(wayOn + xVec3{0, 0, -7}, 0.8f));
}
