#include <gtest/gtest.h>

#include <optional>

#include "enemies/duplotron/zNPCTypeDuplotron.h"
#include "enemies/fodder/zNPCGoalFodder.h"
#include "enemies/kinds/zNPCChuck.h"
#include "enemies/kinds/zNPCSlick.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "enemies/tubelet/zNPCTubeSlave.h"
#include "npc/brain/xPsyche.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/support/zNPCGeometry.h"
#include "platform/host/clock.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruiseShared.h"
#include "player/cruise/cruise_bubble.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/art/buildings.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/worksPlan.h"
#include "tests/sample/routes.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xCounter.h"

namespace {

using namespace sample::works;

/// Corvel's spin reaches a robot this near, and he starts it as one comes.
constexpr float spinReach = 1.6f;
/// The stick tilted a little, for a walk.
constexpr float walking = 0.4f;
/// He waits for them this far inside the yard's gap, and by the keys, which overshoot, anywhere
/// this near the spot.
constexpr float waitInside = 5.0f;
constexpr float keyedPostReach = 1.5f;

float distanceTo(Game& game, const zNPCRobot& robot) {
    return (robot.Pos() - game.playerPosition()).horizontal().length();
}

/// A burst missile's blast grows for a quarter of a second to a radius of one unit, and takes in
/// what it touches the bounds of: what has its middle this near the missile's is well inside it.
constexpr float blastReach = 1.5f;

/// Of those still standing, the first in the list, or the nearest.
enum class Pick { First, Nearest };

zNPCRobot* standing(Game& game, const std::vector<std::string>& robots, Pick pick) {
    zNPCRobot* chosen = nullptr;
    for (const std::string& name : robots) {
        zNPCRobot& robot = game.find<zNPCRobot>(name);
        if (robot.IsDying() != npcAlive) {
            continue;
        }
        if (pick == Pick::First) {
            return &robot;
        }
        if (!chosen || distanceTo(game, robot) < distanceTo(game, *chosen)) {
            chosen = &robot;
        }
    }
    return chosen;
}

/// Where the Chuck's bombs come down, their splash hurts out to about this, and a person who sees
/// one coming steps out of it. The splash grows for a second, and hurts while it rises.
constexpr float splashReach = 3.0f;
constexpr float splashHurtsFor = 0.75f;

/// Away from the bombs in flight that come down near `place`, and from the splashes that still
/// hurt there; nothing when none does.
xVec3 awayFromBombs(const xVec3& place) {
    xVec3 away;
    for (const NPCHazard& hazard : g_hazards) {
        if (!hazard.flags.has(HAZ_FLAG_INUSE)) {
            continue;
        }
        xVec3 landing;
        if (hazard.kind == NPC_HAZ_CHUCKBOMB) {
            landing = hazard.arc.target;
        } else if (hazard.kind == NPC_HAZ_CHUCKBLAST && hazard.progress < splashHurtsFor) {
            landing = hazard.pos;
        } else {
            continue;
        }
        const xVec3 off = (place - landing).horizontal();
        if (off.length() < splashReach) {
            away += off.length() > 0.01f ? off.normal() * (splashReach - off.length()) : g_X3;
        }
    }
    return away;
}

/// A Chuck that comes to rest from a zoom throws at once. One who reacts late starts his spin as it
/// comes a little nearer than the spin reaches, so that the spin is under way as it stops beside
/// him.
constexpr float keyedChuckSpinReach = 2.0f;

bool isChuck(const zNPCRobot& robot) {
    return robot.psy_instinct->getGoal<zNPCGoalAlertChuck>(GoalId::AlertChuck) != nullptr;
}

/// A puppy that the Rir throws comes at him fast: one who reacts late starts his spin a little
/// further off than the spin reaches, so that it is under way as the puppy reaches him.
constexpr float keyedPuppySpinReach = 2.0f;

bool isPuppy(const zNPCRobot& robot) {
    return robot.psy_instinct->getGoal<xGoal>(GoalId::AlertPuppy) != nullptr;
}

/// Where a robot is going: a Chuck that zooms off is seen to make for the far side of its arena,
/// and is met there; any other robot is where it is.
xVec3 headedFor(const zNPCRobot& robot) {
    const auto* hovering = robot.psy_instinct->getGoal<zNPCGoalAlertChuck>(GoalId::AlertChuck);
    const bool zooming = hovering && robot.psy_instinct->GIDOfActive() == GoalId::AlertChuck &&
                         (hovering->stage == zNPCGoalAlertChuck::ZoomAside ||
                          hovering->stage == zNPCGoalAlertChuck::ZoomAcross);
    return zooming ? robot.Pos() + hovering->dir_zoom * std::max(hovering->dst_zoom, 0.0f)
                   : robot.Pos();
}

/// A BzzT backs away from one who comes into its close ring, as fast as he closes in once he
/// slows to spin: he runs in nearer before he starts the spin, so that it is still within reach as
/// the spin comes round.
constexpr float bzztSpinReach = 1.0f;

bool isBzzt(const zNPCRobot& robot) {
    return robot.psy_instinct->getGoal<zNPCGoalAlertFodBzzt>(GoalId::AlertFodBzzt) != nullptr;
}

/// Whether to wait for the robots or go after them, in the order given. The BzzTs keep their
/// distance, and the Chomper breathes from further off than the spin reaches.
enum class Tactic { Wait, Chase };

/// The Rir swings its arms at anyone this near, again and again as long as he stands there. A
/// person keeps just beyond the swing, and steps in to spin while it is busy throwing a puppy or
/// jumping away.
constexpr float clearOfTheSwing = 3.5f;
constexpr float beyondTheSwing = 4.5f;

/// Whether `robot` would swing at him as he comes near. A Rir that jumps away from a blow takes no
/// other while it flies, and comes down facing him with its arms ready: one who runs after it, a
/// reaction late, is within its swing as it lands.
bool keepsItsGuard(const zNPCRobot& robot) {
    const GoalId doing = robot.psy_instinct->GIDOfActive();
    return robot.psy_instinct->getGoal<xGoal>(GoalId::AttackArfMelee) != nullptr &&
           (doing == GoalId::AlertArf || doing == GoalId::AttackArfMelee ||
            doing == GoalId::Teleport);
}

/// A Rir that is winding up to throw a puppy: spun before the puppy leaves its hand, it is wounded
/// and the throw is lost, so that one who spins it whenever it is near may beat it without ever
/// meeting a puppy. A person who means to beat a puppy too lets the throw go first.
bool windsUpAThrow(const zNPCRobot& robot) {
    return robot.psy_instinct->getGoal<xGoal>(GoalId::AttackArfMelee) != nullptr &&
           robot.psy_instinct->GIDOfActive() == GoalId::AttackArf;
}

/// Among the robots of a yard, the puppies, and whether one has been out of the kennel and gone
/// back, beaten or blown: until then one who spins the Rir lets its throws go. Told once a frame.
class PuppyWatch {
public:
    PuppyWatch(Game& game, const std::vector<std::string>& robots) {
        for (const std::string& name : robots) {
            const zNPCRobot& robot = game.find<zNPCRobot>(name);
            if (isPuppy(robot)) {
                puppies_.push_back({&robot});
            }
        }
    }

    bool waitsForOne() {
        for (Puppy& puppy : puppies_) {
            const bool out = puppy.robot->IsDying() == npcAlive;
            met_ = met_ || (puppy.wasOut && !out);
            puppy.wasOut = out;
        }
        return !puppies_.empty() && !met_;
    }

private:
    struct Puppy {
        const zNPCRobot* robot;
        bool wasOut = false;
    };
    std::vector<Puppy> puppies_;
    bool met_ = false;
};

/// A robot that flies or hovers over a yard's bench is out of his reach: he goes after it only as
/// far as the floor in front of the benches, this far from their fronts, and waits for it there to
/// come round.
constexpr float shortOfTheBenches = 1.0f;

xVec3 onTheFloor(int yard, const xVec3& place) {
    constexpr float across = yardHalfWidth - clearOfTheBenches + shortOfTheBenches;
    const float south = yardSouth(yard) + clearOfTheBenches - shortOfTheBenches;
    const float north = yardExit(yard).z - clearOfTheBenches + shortOfTheBenches;
    return {std::clamp(place.x, -across, across), place.y, std::clamp(place.z, south, north)};
}

/// One held against something in his way, a lump of rubble or a post, steps aside for a moment
/// and goes on. Told each frame the way he means to go, or that he means to stay.
class StepAside {
public:
    explicit StepAside(Game& game) : game_(game), from_(game.playerPosition()) {}

    xVec3 way(const xVec3& meant) {
        if (asideLeft_ > 0) {
            --asideLeft_;
            return xVec3{meant.z, 0, -meant.x} * side_;
        }
        if (++heldFor_ >= stuckFrames) {
            const bool stuck = (game_.playerPosition() - from_).horizontal().length() < stuckWithin;
            stay();
            if (stuck) {
                side_ = -side_;
                asideLeft_ = stepFrames;
            }
        }
        return meant;
    }

    void stay() {
        heldFor_ = 0;
        from_ = game_.playerPosition();
    }

private:
    /// He has gone no further than this in so many frames with the stick held, and steps aside for
    /// so many, one way and then, if held again, the other.
    static constexpr float stuckWithin = 0.1f;
    static constexpr int stuckFrames = 20;
    static constexpr int stepFrames = 20;

    Game& game_;
    xVec3 from_;
    int heldFor_ = 0;
    int asideLeft_ = 0;
    float side_ = 1.0f;
};

/// Which way to back off `away` from a robot without backing into the benches: where the floor
/// ends that way, he goes along their fronts toward the middle of the yard instead. Backed straight
/// into a corner, he would stay within the Rir's swing, and it would go on swinging and never
/// throw.
xVec3 backOffOnTheFloor(int yard, const xVec3& from, const xVec3& away) {
    constexpr float stepBack = 2.0f;
    xVec3 way = away.normal();
    const xVec3 back = from + way * stepBack;
    const xVec3 onFloor = onTheFloor(yard, back);
    if (onFloor.x != back.x) {
        way.x = 0.0f;
    }
    if (onFloor.z != back.z) {
        way.z = 0.0f;
    }
    constexpr float mostlyBlocked = 0.5f;
    if (way.length() > mostlyBlocked) {
        return way;
    }
    const xVec3 along = g_Y3.cross(away);
    return along.dot(yardCentre(yard) - from) >= 0.0f ? along : -along;
}

/// A BzzT's ray throws one whom it hurts back along its line, and hurts him again as soon as he
/// may be hurt again while he stays in it. One whom a ray has hurt backs away from that BzzT, out
/// of its reach, before he goes after it again.
class BackOffFromRays {
public:
    BackOffFromRays(Game& game, const std::vector<std::string>& robots)
        : game_(game), robots_(robots), health_(globals.player.health) {}

    /// Called once a frame: the way back from the BzzT whose ray hurt him, while he backs off.
    std::optional<xVec3> way() {
        noticeHurt();
        if (framesLeft_ == 0 || hurtBy_->IsDying() != npcAlive) {
            return std::nullopt;
        }
        --framesLeft_;
        return (game_.playerPosition() - hurtBy_->Pos()).horizontal();
    }

private:
    /// From the blow: the knock-back, his reaction, and a step out of the ray's reach.
    static constexpr int backOffFrames = 60;

    void noticeHurt() {
        const u32 health = globals.player.health;
        const bool hurt = health < health_ && health > 0;
        health_ = health;
        if (!hurt) {
            return;
        }
        for (const std::string& name : robots_) {
            const zNPCRobot& robot = game_.find<zNPCRobot>(name);
            if (globals.player.lastDamageSource == &robot && isBzzt(robot)) {
                hurtBy_ = &robot;
                framesLeft_ = backOffFrames;
            }
        }
    }

    Game& game_;
    const std::vector<std::string>& robots_;
    u32 health_;
    const zNPCRobot* hurtBy_ = nullptr;
    int framesLeft_ = 0;
};

/// Spins at each robot that comes near, until all are beaten.
bool spinThrough(Game& game, int yard, const std::vector<std::string>& robots,
                 Tactic tactic = Tactic::Wait, float seconds = 60.0f) {
    const xVec3 post = {0, 0, yardSouth(yard) + waitInside};
    // One who reacts late spins for where the robot and he will be by the time the press comes.
    const float postReach = game.reactionFrames() == 0 ? 0.5f : keyedPostReach;
    const zNPCRobot* watched = nullptr;
    Foresight robotAhead(game);
    StepAside aside(game);
    BackOffFromRays backOff(game, robots);
    PuppyWatch puppies(game, robots);
    const auto go = [&](const xVec3& way) { game.steer(aside.way(way)); };
    const auto stand = [&](const xVec3& facing, float strength) {
        aside.stay();
        game.steer(facing, strength);
    };
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
        const bool waitForAPuppy = puppies.waitsForOne();
        const zNPCRobot* nearest = standing(game, robots, Pick::Nearest);
        if (!nearest) {
            game.releaseAll();
            return true;
        }
        if (nearest != watched) {
            robotAhead.forget();
            watched = nearest;
        }
        const xVec3 toNearest = (robotAhead.ahead(nearest->Pos()) - game.playerLead()).horizontal();
        const xVec3 toPost = (post - game.playerLead()).horizontal();
        const xVec3 dodge = awayFromBombs(game.playerLead());
        const bool guarded = keepsItsGuard(*nearest);
        const bool byKeys = game.reactionFrames() > 0;
        const float reach = isBzzt(*nearest)              ? bzztSpinReach
                            : byKeys && isChuck(*nearest) ? keyedChuckSpinReach
                            : byKeys && isPuppy(*nearest) ? keyedPuppySpinReach
                                                          : spinReach;
        if (const std::optional<xVec3> fromTheRay = backOff.way()) {
            go(*fromTheRay);
        } else if (guarded && toNearest.length() < clearOfTheSwing) {
            go(backOffOnTheFloor(yard, game.playerPosition(), -toNearest));
        } else if (windsUpAThrow(*nearest) && waitForAPuppy) {
            stand(toNearest, 0.0f);
        } else if (toNearest.length() < reach) {
            // By the keys a BzzT, which backs off as he comes, is out of the spin's reach by the
            // time that a slowing reaches him: he runs on at it through the spin.
            stand(toNearest, byKeys && isBzzt(*nearest) ? 1.0f : 0.2f);
            game.tap(Button::B, 1);
        } else if (dodge.length() > 0.0f) {
            go(dodge);
        } else if (guarded && toNearest.length() < beyondTheSwing) {
            stand(toNearest, 0.0f);
        } else if (tactic == Tactic::Chase) {
            go((onTheFloor(yard, headedFor(*standing(game, robots, Pick::First))) -
                game.playerPosition())
                   .horizontal());
        } else if (toPost.length() > postReach) {
            go(toPost);
        } else {
            stand(toNearest, 0.0f);
        }
        game.runFrames(1);
    }
    game.releaseAll();
    return false;
}

/// Yards whose robots he may have to spin again, should a lost life bring them back, and those
/// robots in the order that he takes them: in the Rir's, the puppies first, while the Rir throws
/// them, so that one of them is beaten too. The last is the one that its gate counts.
struct SpinYard {
    int yard;
    std::vector<std::string> robots;
};

const SpinYard zezIraYard = {5, {zezIraName}};
const SpinYard kennelYard = {9, {puppyNames[0], puppyNames[1], rirName}};
const SpinYard bombYard = {chuckYard, {chuckName}};

/// Creeps there, the stick tilted a little, as the Doraro-Zoru's sign says: walking, he does not
/// wake it. False when the time ran out first.
bool creepTo(Game& game, const xVec3& place, float reach, float seconds = 30.0f) {
    const bool there = game.runUntil(
        [&] {
            const xVec3 way = (place - game.playerLead()).horizontal();
            game.steer(way, walking);
            return way.length() <= reach;
        },
        seconds);
    game.releaseAll();
    return there;
}

/// Presses the bubble's button and holds it, as Corvel stops to aim. The bubble is blown only from
/// standing: a press that comes too soon is let go and made again. False, with the button let go,
/// when none took.
bool holdTheBubble(Game& game) {
    constexpr int presses = 5;
    const auto aiming = [] {
        return cruise_bubble::currentState(cruise_bubble::Thread::Player) ==
               cruise_bubble::State::PlayerAim;
    };
    for (int press = 0; press < presses && !aiming(); ++press) {
        game.releaseAll();
        game.runUntil([&] { return game.animation() == animState::idle01; }, 2.0f);
        game.hold(Button::L);
        game.runUntil(aiming, 1.0f);
    }
    if (!aiming()) {
        game.releaseAll();
    }
    return aiming();
}

/// Corvel holding the bubble's button turns with the view, and the view with the stick across: he
/// turns it until it looks along the way to what he aims at, given each frame. The stick turns the
/// view only beyond its dead zone; the view gathers speed as it turns and runs on a little once let
/// go: one who reacts late cannot stop it on the mark, so he nudges it, a short press for a small
/// error, and watches it come to rest before the next; and a long way off, he sweeps it round
/// first.
class ViewAim {
public:
    ViewAim(Game& game, std::function<xVec3()> wayTo)
        : game_(game),
          wayTo_(std::move(wayTo)),
          aimGood_(game.reactionFrames() == 0 ? 0.003f : 0.025f),
          errorAhead_(game),
          errorBefore_(error()) {}

    /// Radians, from the view round to the way.
    float error() const {
        const xVec3& view = globals.camera.matrix.at;
        const xVec3 way = wayTo_();
        return xDangleClamp(std::atan2(way.x, way.z) - std::atan2(view.x, view.z));
    }

    bool onTheMark() const { return std::fabs(error()) < aimGood_; }

    /// Once a frame.
    void step() {
        if (game_.reactionFrames() > 0) {
            nudge();
            return;
        }
        const float ahead = errorAhead_.ahead(error());
        const float push = std::fabs(ahead) < aimGood_
                               ? 0.0f
                               : std::clamp(std::fabs(aimTurn * ahead), leastPush, 1.0f);
        game_.holdStick({ahead < 0.0f ? push : -push, 0.0f});
    }

private:
    /// Of the stick across, for each radian that the view is off, and at least this much.
    static constexpr float aimTurn = 3.0f;
    static constexpr float leastPush = 0.3f;
    /// By the keys: radians a frame below which the view is at rest, frames it rests before the
    /// next nudge, and a nudge's length for each radian that the view is off, and at most.
    static constexpr float viewAtRest = 0.0005f;
    static constexpr int restBeforeNudge = 3;
    static constexpr int keyHeldLong = 3;
    static constexpr float nudgeFramesPerRadian = 60.0f;
    static constexpr int longestNudge = 30;
    /// By the keys, radians: the view starts where the camera looked, which may be far off. So far
    /// off, he holds the key down fully, and lets go once it is this near, the view running on by
    /// his reaction and as it slows to about the mark.
    static constexpr float sweepBeyond = 1.0f;
    static constexpr float sweepUntil = 0.9f;

    void nudge() {
        const float now = error();
        const bool turning = std::fabs(now - errorBefore_) > viewAtRest;
        errorBefore_ = now;
        sweeping_ = sweeping_ && std::fabs(now) > sweepUntil;
        if (sweeping_) {
            game_.holdStick({now < 0.0f ? 1.0f : -1.0f, 0.0f});
            restingFor_ = -game_.reactionFrames() - keyHeldLong;
            return;
        }
        if (nudgeLeft_ > 0) {
            --nudgeLeft_;
            game_.holdStick({now < 0.0f ? leastPush : -leastPush, 0.0f});
            restingFor_ = -game_.reactionFrames() - keyHeldLong;
            return;
        }
        game_.holdStick({});
        restingFor_ = turning ? std::min(restingFor_, 0) : restingFor_ + 1;
        if (restingFor_ >= restBeforeNudge && std::fabs(now) > sweepBeyond) {
            sweeping_ = true;
        } else if (restingFor_ >= restBeforeNudge && std::fabs(now) >= aimGood_) {
            nudgeLeft_ = std::clamp(static_cast<int>(std::fabs(now) * nudgeFramesPerRadian), 1,
                                    longestNudge);
        }
    }

    Game& game_;
    std::function<xVec3()> wayTo_;
    /// Radians. By the keys, which turn the view a reaction late, about a degree and a half.
    float aimGood_;
    Foresight errorAhead_;
    float errorBefore_;
    int nudgeLeft_ = 0;
    int restingFor_ = 0;
    bool sweeping_ = false;
};

/// By the keys: holds the bubble's button, turns the view until its mark is on `target`, and lets
/// the bubble go only then and once `letGo` says so, keeping the mark on it meanwhile; then flies
/// it, letting it fly on while it will pass within the blast's reach. Flown at from wherever the
/// camera happened to look, a small target is passed by before a hand a reaction late has steered
/// onto it, and each full press of the keys throws the bubble further off. False when no bubble
/// was blown, or it struck nothing.
bool aimMissileInto(Game& game, const zNPCCommon& target, const Game::Condition& letGo,
                    const Game::Condition& struck, const Game::Condition& burstNow) {
    constexpr float aimSeconds = 4.0f;
    if (!holdTheBubble(game)) {
        return false;
    }
    ViewAim aim(game,
                [&] { return (xEntGetCenter(&target) - game.playerPosition()).horizontal(); });
    game.runUntil(
        [&] {
            aim.step();
            return aim.onTheMark() && letGo();
        },
        aimSeconds);
    game.releaseAll();
    return steerMissile(
        game, [&] { return xEntGetCenter(&target); }, struck, burstNow, blastReach);
}

/// The Chuck hovers over the benches, out of the spin's reach, for much of its fight, and zooms off
/// from one who comes near: by the keys, which come to it late, he blows missiles at it first from
/// just inside the way in, where it has not noticed him. He walks the last steps there straight
/// toward it, so that the camera looks at it from behind him, as the missile's aim turns him, and
/// no faster, so as not to run on into its notice. He stands near the middle of the way in: a
/// little further aside, the camera looks down on him from over the wall beside the gap, and the
/// aim, which turns him the way that the camera looks, would send the missile off sideways. Should
/// it notice him, or the missiles miss, he spins it after all.
constexpr xVec3 launchAtTheChuck = {-0.4f, 0, yardSouth(chuckYard) + 1.0f};
constexpr float walkUpToTheLaunch = 2.0f;
constexpr int missilesAtTheChuck = 6;

bool missileTheChuck(Game& game) {
    const zNPCRobot& chuck = game.find<zNPCRobot>(chuckName);
    const auto beaten = [&] { return chuck.IsDying() != npcAlive; };
    const auto unnoticed = [&] { return chuck.psy_instinct->GIDInStack(GoalId::Alert) == nullptr; };
    // Small and still, it is met by bursting the missile a reaction before it would get there,
    // or a little sooner: the blast reaches a little beyond it.
    constexpr float burstEarlyBy = 0.5f;
    Foresight missileAhead(game);
    const auto arriving = [&] {
        const xVec3 now = cruise_bubble::get_missle_mat().pos;
        const float flownInAReaction = (missileAhead.ahead(now) - now).length();
        return (xEntGetCenter(&chuck) - now).length() <= flownInAReaction + burstEarlyBy;
    };
    for (int missile = 0; missile < missilesAtTheChuck && unnoticed() && !beaten(); ++missile) {
        if (!game.walkTo(launchAtTheChuck - xVec3{0, 0, walkUpToTheLaunch}, 0.5f) ||
            !creepTo(game, launchAtTheChuck, 0.3f, 5.0f) || !settle(game)) {
            return false;
        }
        game.runFrames(game.reactionFrames());
        game.runUntil([&] { return game.animation() == animState::idle01; }, 2.0f);
        missileAhead.forget();
        if (game.reactionFrames() > 0) {
            aimMissileInto(
                game, chuck, [] { return true; }, beaten, arriving);
        } else {
            flyMissileInto(game, chuck, beaten, arriving);
        }
    }
    return beaten() ? settle(game) : spinThrough(game, chuckYard, {chuckName}, Tactic::Chase);
}

bool spinThrough(Game& game, const SpinYard& yard) {
    if (yard.yard == chuckYard && game.reactionFrames() > 0) {
        return missileTheChuck(game);
    }
    return spinThrough(game, yard.yard, yard.robots, Tactic::Chase);
}

/// On past each place in turn, as `runBy` goes, stepping aside for a moment when held against a
/// gate's pillar, a checkpoint pole or a lump of rubble: the keys' eight ways, turned with the
/// camera, may point him into one beside the gap he makes for, and hold him there.
bool runPast(Game& game, std::initializer_list<xVec3> places, float reach) {
    constexpr float seconds = 20.0f;
    StepAside aside(game);
    for (const xVec3& place : places) {
        const bool passed = game.runUntil(
            [&] {
                const xVec3 way = (place - game.playerLead()).horizontal();
                game.steer(aside.way(way));
                return way.length() < reach;
            },
            seconds);
        if (!passed) {
            game.releaseAll();
            return false;
        }
    }
    game.releaseAll();
    return true;
}

/// Straight to `target`, or round the end of the low wall in the BzzTs' yard when it is in the way.
/// On the keys he runs up to it as `runPast` goes, since their eight ways may point him into a lump
/// of rubble by a yard's way in and hold him there, and closes the rest by taps.
bool walkRound(Game& game, const xVec3& target, float reach) {
    const xVec3 from = game.playerPosition();
    const xVec3 way = worksWayTo(from, target);
    if (way != (target - from).horizontal() && !game.walkTo(from + way, 0.8f)) {
        return false;
    }
    constexpr float runUpReach = 1.5f;
    if (game.reactionFrames() > 0 && !runPast(game, {target}, runUpReach)) {
        return false;
    }
    return game.walkTo(target, reach);
}

/// Whether anything that the robots threw or left burning is still about the place.
bool hazardNear(const xVec3& place, float within) {
    for (const NPCHazard& hazard : g_hazards) {
        if (hazard.flags.has(HAZ_FLAG_INUSE) &&
            (hazard.pos - place).horizontal().length() < within) {
            return true;
        }
    }
    return false;
}

/// A life lost since he came this way has brought back the robots that he spun, and those of the
/// Rir and the Chuck would be on him at the gate as he comes to it, and the Chuck along the bench
/// too; the Zez-Ira's gate stays shut until it is beaten again: he beats them again first. False
/// only if they are not beaten.
bool beatAgain(Game& game, int yard,
               std::initializer_list<const SpinYard*> spuns = {&zezIraYard, &kennelYard,
                                                               &bombYard}) {
    for (const SpinYard* spun : spuns) {
        if (spun->yard == yard && game.find<zNPCRobot>(spun->robots.back()).IsDying() == npcAlive &&
            !spinThrough(game, *spun)) {
            return false;
        }
    }
    return true;
}

/// Through the yard's gate, once it has sunk and the last of what its robots threw has burst, and
/// on this far into the next yard. A puppy's or a bomb's last blast may have cost him a life while
/// he waited, and brought the Rir or the Chuck back between him and the gate; a life lost beside
/// a robot as it falls brings it back, and its gate does not sink: he beats it again and waits
/// afresh.
constexpr float intoTheNextYard = 3.0f;

bool leaveYard(Game& game, int yard, float past = intoTheNextYard) {
    constexpr float clearOfTheGate = 4.0f;
    const std::string gate = gateName(yardName(yard));
    const auto opens = [&] {
        return game.runUntil([&] { return game.position(gate).y < -3.0f; }, 5.0f) &&
               game.runUntil([&] { return !hazardNear(yardExit(yard), clearOfTheGate); }, 8.0f);
    };
    const bool open = opens() || (settle(game) && beatAgain(game, yard) && opens());
    return open && settle(game) && beatAgain(game, yard) &&
           walkRound(game, yardExit(yard) + xVec3{0, 0, past}, 0.8f);
}

/// Walks over the shorts, unless he is whole, when they are faint and cannot be taken, or the way
/// out of the last yard went over them.
bool mend(Game& game, const std::string& shorts) {
    const bool mended = game.runUntil(
        [&] {
            game.steer((game.position(shorts) - game.playerPosition()).horizontal());
            return globals.player.health == globals.player.maxHealth || !game.isVisible(shorts);
        },
        10.0f);
    game.releaseAll();
    return mended;
}

/// The shorts at the gate of each of the later yards.
bool mend(Game& game, int yard) {
    return mend(game, shortsBeforeYard(yard));
}

/// On toward `place`, steered from where he will be a reaction on, until that is within `reach` of
/// it, spinning at any puppy that comes within the spin's reach on the way: a Rir that a lost life
/// has brought back throws them at one who passes near it, and they run after him. False when the
/// time ran out first.
bool runFendingOffPuppies(Game& game, const xVec3& place, float reach, float seconds) {
    const float spinAt = game.reactionFrames() > 0 ? keyedPuppySpinReach : spinReach;
    Foresight puppyAhead[std::size(puppyNames)] = {Foresight(game), Foresight(game)};
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
        const xVec3 lead = game.playerLead();
        bool spun = false;
        for (std::size_t index = 0; index < std::size(puppyNames) && !spun; ++index) {
            const zNPCRobot& puppy = game.find<zNPCRobot>(puppyNames[index]);
            const xVec3 toPuppy = (puppyAhead[index].ahead(puppy.Pos()) - lead).horizontal();
            spun = puppy.IsDying() == npcAlive && toPuppy.length() < spinAt;
            if (spun) {
                game.steer(toPuppy, 0.0f);
                game.tap(Button::B, 1);
            }
        }
        if (spun) {
            continue;
        }
        const xVec3 way = (place - lead).horizontal();
        if (way.length() < reach) {
            game.releaseAll();
            return true;
        }
        game.steer(way);
        game.runFrames(1);
    }
    game.releaseAll();
    return false;
}

/// Clear of the low wall in the BzzTs' yard, on the way home.
constexpr xVec3 besideTheWall = {-5, 0, -3};

/// Back through a yard of the second hall along the foot of its west bench, out of its robots'
/// reach: by the time that he comes back from the machine hall they may be awake again. The
/// Doraro-Zoru's cone of light reaches as far as the way along the bench: in its yard he creeps
/// while it is back under its lamp.
bool skirtYard(Game& game, int yard) {
    constexpr int sleeperYard = 8;
    constexpr float alongTheFence = -(yardHalfWidth - clearOfTheBenches);
    const float north = yardExit(yard).z - clearOfTheBenches;
    // Along the south bench he keeps a little further in where a lump of rubble lies in front of
    // it by the way in: between the lump and the bench there is no room to pass.
    constexpr const char* lumpsByTheWayIn[] = {yard8RubbleName, yard12Rubble1Name,
                                               yard12Rubble2Name};
    constexpr float pastTheRubble = 2.0f;
    float south = yardSouth(yard) + clearOfTheBenches;
    for (const char* lump : lumpsByTheWayIn) {
        const xVec3 at = game.position(lump);
        if (game.isVisible(lump) && std::fabs(at.z - south) < pastTheRubble) {
            south = at.z + pastTheRubble;
        }
    }
    // A Rir that a lost life has brought back faces the way in and throws its puppies at one who
    // comes within its reach of its home, which takes in the middle of the south bench's front: he
    // keeps as near the bench as the checkpoint pole in its front lets him pass, and comes to the
    // gap from its side. Nearer, he would run into the pole's square, which the keys' eight ways
    // do not take him round.
    float gapSide = 0.0f;
    if (yard == kennelYard.yard && game.find<zNPCRobot>(rirName).IsDying() == npcAlive) {
        constexpr float pastThePole = 0.75f;
        constexpr float insideTheGap = 1.0f;
        south = yardSouth(yard) + poleBeyondTheGate.z + poleHalfWidth + pastThePole;
        gapSide = -(gapHalfWidth - insideTheGap);
    }
    const bool creeping =
        yard == sleeperYard && game.find<zNPCRobot>(doraroTimeName).IsDying() == npcAlive;
    // Held at the corner of a bench, where the keys' eight ways run him into it, he steps back
    // toward the middle of the yard and goes again.
    constexpr int tries = 3;
    constexpr float trySeconds = 8.0f;
    constexpr int stepBackFrames = 20;
    const bool rirIsBack =
        yard == kennelYard.yard && game.find<zNPCRobot>(rirName).IsDying() == npcAlive;
    const auto goTo = [&](const xVec3& place) {
        if (creeping) {
            return creepTo(game, place, 0.8f);
        }
        for (int attempt = 0; attempt < tries; ++attempt) {
            if (rirIsBack ? runFendingOffPuppies(game, place, 0.8f, trySeconds)
                          : game.walkTo(place, 0.8f, trySeconds)) {
                return true;
            }
            game.steer((yardCentre(yard) - game.playerPosition()).horizontal());
            game.runFrames(stepBackFrames);
            game.releaseAll();
        }
        return false;
    };
    // The last steps into the gap, from wherever a slick or a blow has left him: by the keys he
    // runs on into it and steps aside when held against the pole or a lump of rubble beside it,
    // rather than tap at the spot from behind them.
    const auto intoTheGap = [&] {
        const xVec3 inTheGap = {gapSide, 0, yardSouth(yard) + 0.5f};
        constexpr float reach = 0.8f;
        constexpr float passBy = 1.5f;
        return game.reactionFrames() == 0 ? game.walkTo(inTheGap, reach)
                                          : runPast(game, {inTheGap}, passBy);
    };
    // The Rir does not notice him along the bench, nor throw its puppies so far.
    const auto beatAgainOnTheBench = [&](int yard) { return beatAgain(game, yard, {&bombYard}); };
    return game.walkTo(yardExit(yard), 0.8f) && beatAgainOnTheBench(yard) && goTo({0, 0, north}) &&
           goTo({alongTheFence, 0, north}) && goTo({alongTheFence, 0, south}) &&
           goTo({gapSide, 0, south}) && beatAgainOnTheBench(yard - 1) && intoTheGap();
}

/// The second hall's yard that `place` lies in, or the one past the last for the machine hall.
int secondHallYardAt(const xVec3& place) {
    for (int yard = firstHallYards + 1; yard <= lastYard; ++yard) {
        if (place.z < yardExit(yard).z) {
            return yard;
        }
    }
    return lastYard + 1;
}

/// Back through the second hall's yards to the court, from well in front of the machine hall's
/// way out. A life lost on the way, to a robot that an earlier one brought back, brings him back
/// by a gate further north that he came through on the way in: he starts again from the yard
/// where he finds himself.
bool skirtTheSecondHall(Game& game) {
    bool lost = false;
    game.watchEachFrame([&] { lost = lost || globals.player.health == 0; });
    constexpr int lives = 3;
    bool through = false;
    for (int life = 0; life < lives && !through; ++life) {
        lost = false;
        through = settle(game);
        for (int yard = std::min(secondHallYardAt(game.playerPosition()), lastYard);
             through && yard > firstHallYards; --yard) {
            through = skirtYard(game, yard);
        }
        if (!through && !lost) {
            break;
        }
    }
    game.watchEachFrame({});
    return through;
}

/// Back through the gaps of the yards, round the BzzTs' wall, into the hall. On the keys he runs
/// down each yard along the floor's west edge, as far from its robot's home as the benches let
/// him: its robot may be awake again, and a Zez-Ira does not notice him there. He comes to each
/// gap from in front of it, on its line, runs straight through it until he is out from between
/// the benches either side of it, and only then turns: turned for the next place as he comes into
/// the gap, the keys' eight ways take him on a slant into the end of a bench or the pole before it.
bool walkHome(Game& game) {
    if (game.reactionFrames() == 0) {
        for (int yard = yardCount; yard >= 1; --yard) {
            if (!game.walkTo(yardExit(yard), 0.8f) ||
                !game.walkTo(yardCentre(yard) + besideTheWall, 1.0f) ||
                !game.walkTo(yardExit(yard - 1) + xVec3{0, 0, 1}, 0.8f)) {
                return false;
            }
        }
        return true;
    }
    constexpr float passBy = 1.5f;
    constexpr float alongTheBenches = -(yardHalfWidth - clearOfTheBenches + shortOfTheBenches);
    /// In front of a gap, on its line, this far out from the benches that flank it; through it,
    /// this far out from those on its far side; and along the side, this far out from the benches
    /// along the walls across.
    constexpr float lineUpOut = 1.5f;
    constexpr float throughOut = 1.3f;
    constexpr float sideOut = 2.5f;
    constexpr float beforeTheGap = benchFrontBeyondTheWall + lineUpOut;
    constexpr float beyondTheGap = benchFrontBeyondTheWall + throughOut;
    constexpr float alongTheSide = benchFrontBeyondTheWall + sideOut;
    for (int yard = yardCount; yard >= 1; --yard) {
        const float north = yardExit(yard).z;
        const float south = yardSouth(yard);
        StepAside aside(game);
        const bool through = runAlong(game,
                                      {{0, 0, north + beforeTheGap},
                                       {0, 0, north - beyondTheGap},
                                       {alongTheBenches, 0, north - alongTheSide},
                                       {alongTheBenches, 0, south + alongTheSide},
                                       {0, 0, south + beforeTheGap}},
                                      passBy, [&](const xVec3& way) { return aside.way(way); });
        if (!through) {
            return false;
        }
    }
    return runAlong(game, {{0, 0, hallEnd - beyondTheGap}}, passBy);
}

}  // namespace

/// The Doraro-Zoru never notices the hero walking: he runs to the edge of its cone, walks up to it
/// from there, and spins.
bool walkUpToTheSleeper(Game& game, const zNPCRobot& robot, float seconds) {
    const float outside = robot.cfg_npc->DetectRadius + 2.0f;
    const xVec3 edge =
        robot.Pos() + (game.playerPosition() - robot.Pos()).horizontal().normal() * outside;
    if (!game.walkTo(edge.horizontal(), 0.8f)) {
        return false;
    }
    for (int frame = 0; frame < seconds * framesPerSecond && robot.IsDying() == npcAlive; ++frame) {
        const xVec3 way = (robot.Pos() - game.playerPosition()).horizontal();
        if (way.length() < spinReach - 0.3f) {
            game.steer(way, 0.0f);
            game.tap(Button::B, 1);
        } else {
            game.steer(way, walking);
            game.runFrames(1);
        }
    }
    game.releaseAll();
    return robot.IsDying() != npcAlive;
}

/// The court's gate counts the stack of three wooden tikis by its west wall: he spins the bottom
/// one until none is left, each dropping onto the floor in turn.
bool breakTheStack(Game& game) {
    constexpr xVec3 underTheStack = {-6, 0, 170.8f};
    // From the shorts by the court's way in, the gate's checkpoint pole stands in the way to the
    // stack: he goes up the court past it first. And he walks the last steps up to the stack from
    // straight in front: running, one who stops a reaction late runs into it and on round it, and
    // is held behind it.
    constexpr xVec3 pastThePole = yardExit(firstHallYards) + xVec3{-1, 0, 6};
    constexpr xVec3 beforeTheStack = underTheStack - xVec3{0, 0, 2.5f};
    constexpr float spinsFromWithin = 0.3f;
    if (!game.walkTo(pastThePole, 0.8f) || !game.walkTo(beforeTheStack, 0.8f) ||
        !creepTo(game, underTheStack, spinsFromWithin, 10.0f)) {
        return false;
    }
    const auto sunk = [&] { return game.position("COURT GATE").y < -3.0f; };
    for (int spin = 0; spin < 30 && !sunk(); ++spin) {
        // The creep ends where his lead was near enough: one who reacts late may stop short of
        // that, where the spin does not reach the stack, and seeing it miss he steps up again.
        const float offTheSpot = (underTheStack - game.playerPosition()).horizontal().length();
        if (spin > 0 && offTheSpot > spinsFromWithin) {
            creepTo(game, underTheStack, spinsFromWithin, 5.0f);
            settle(game);
        }
        game.steer(g_Z3, 0.0f);
        game.tap(Button::B, 1);
        game.runFrames(30);
    }
    game.releaseAll();
    return game.runUntil(sunk, 5.0f) && game.walkTo(courtExit - xVec3{0, 0, 2}, 0.8f);
}

xVec3 worksWayTo(const xVec3& from, const xVec3& target) {
    constexpr float clearOfTheEnd = 1.5f;
    const xVec3 way = (target - from).horizontal();
    const bool acrossTheWall = (from.z - cover.z) * (target.z - cover.z) < 0.0f;
    const float alongAtTheWall = from.x + way.x * (cover.z - from.z) / way.z;
    if (!acrossTheWall || std::fabs(alongAtTheWall - cover.x) > coverHalfLength + 0.8f) {
        return way;
    }
    const float side = alongAtTheWall < cover.x ? -1.0f : 1.0f;
    const xVec3 end = cover + xVec3{side * (coverHalfLength + clearOfTheEnd), 0, 0};
    return (end - from).horizontal();
}

bool bounceOnTop(Game& game, zNPCRobot& robot) {
    // Frames from the press of the bounce, high in a double jump, to its landing; and from the
    // press of the jump to the top of the double jump. It lands best a little after the robot has
    // come to rest under him.
    constexpr float bounceFrames = 40.0f;
    constexpr float leapFrames = 60.0f;
    constexpr float restFrames = 8.0f;
    // By the keys each press comes a reaction after he sees that it is due: the double jump's,
    // pressed at the first jump's top, reaches the game so many frames after the first press did,
    // and the bounce's is pressed on seeing the double jump begin, which is two reactions in all
    // from the leap to the landing. The robot is seldom still under one who stopped a reaction
    // late, and he lands as it passes under him.
    constexpr float keyedJumpToDoubleJump = 48.0f;
    constexpr float keyedBounceFrames = 45.0f;
    /// It is under him once this near, middle to middle.
    constexpr float underReach = 0.1f;
    const float reaction = static_cast<float>(game.reactionFrames());
    const bool byKeys = game.reactionFrames() > 0;
    const float leapDue = byKeys ? 2.0f * reaction + keyedJumpToDoubleJump + keyedBounceFrames
                                 : leapFrames + bounceFrames - restFrames;
    const float bounceDueIn =
        byKeys ? reaction + keyedBounceFrames : reaction + bounceFrames - restFrames;
    const auto wayTo = [&] { return (robot.Pos() - game.playerPosition()).horizontal(); };
    const auto isFalling = [] { return globals.player.ent.frame->vel.y < 0.0f; };
    const auto beaten = [&] { return robot.IsDying() != npcAlive; };
    // It whirls at the spot where he stood as he came into its arena. He runs to just outside and
    // walks in from there, so that by the keys, which stop late, he is still near that spot. So he
    // does again after a leap that missed: knocked about by its whirl, or come down beside it, he
    // gets up and goes back out to the same place, on the side he came in by, before he tries
    // again, rather than leap from wherever he lies.
    constexpr float outsideTheArena = 1.5f;
    const xVec3 home = robot.arena.Pos().horizontal();
    const xVec3 fromHome = (game.playerPosition() - home).horizontal().normal();
    const xVec3 outside = home + fromHome * (robot.arena.Radius(1.0f) + outsideTheArena);
    const auto backOutside = [&] {
        return settle(game) && game.walkTo(outside, 0.8f) && settle(game);
    };
    // How soon it will pass under him, going on as it came since he last looked; never while it
    // goes elsewhere.
    xVec3 lastPos = robot.Pos();
    u32 lastLook = host::frame();
    const auto framesUntilUnder = [&] {
        const xVec3 step = (robot.Pos() - lastPos).horizontal();
        const auto frames = static_cast<float>(std::max(host::frame() - lastLook, 1u));
        lastPos = robot.Pos();
        lastLook = host::frame();
        if (wayTo().length() < underReach) {
            return 0.0f;
        }
        const float speed = step.length() / frames;
        const float along = speed > 0.0f ? -wayTo().dot(step) / speed : 0.0f;
        return along > 0.0f ? along / speed : hugeFloat;
    };
    // Where a whirl has left it near the edge of its arena, he walks round it rather than into it:
    // held against it there, he would never be far enough in for it to notice him.
    constexpr float roundItWithin = 2.0f;
    const auto wayIn = [&] {
        const xVec3 toRobot = wayTo();
        if (toRobot.length() > roundItWithin) {
            return toRobot;
        }
        const xVec3 aside = {toRobot.z, 0, -toRobot.x};
        return aside.dot(home - game.playerPosition()) >= 0.0f ? aside : -aside;
    };
    for (int attempt = 0; attempt < 8 && !beaten(); ++attempt) {
        if (!backOutside()) {
            return false;
        }
        // In far enough for it to notice him, and then still.
        if (!game.runUntil(
                [&] {
                    const bool noticed = robot.psy_instinct->GIDOfActive() == GoalId::AlertGlove;
                    game.steer(noticed ? wayTo() : wayIn(), noticed ? 0.0f : walking);
                    return noticed || beaten();
                },
                8.0f)) {
            return false;
        }
        game.releaseAll();
        // He leaps as it comes, so that he bounces as it comes under him, a reaction sooner by the
        // keys.
        if (!game.runUntil([&] { return framesUntilUnder() < leapDue || beaten(); }, 6.0f)) {
            continue;
        }
        // Up, and up again at the top, a reaction before it by the keys; but where it started
        // near him, it comes under him before a double jump would be over, and he bounces from the
        // first.
        const auto bounceDue = [&] { return framesUntilUnder() < bounceDueIn; };
        game.hold(Button::A);
        game.runUntil([&] { return !playerIsGrounded() && !isFalling(); }, 1.0f);
        float lastRise = 0.0f;
        bool due = false;
        game.runUntil(
            [&] {
                const float rise = globals.player.ent.frame->vel.y;
                const float slowing = lastRise - rise;
                lastRise = rise;
                due = bounceDue();
                return due || isFalling() || (slowing > 0.0f && rise <= slowing * reaction);
            },
            1.0f);
        game.release(Button::A);
        if (!due) {
            game.runFrames(2);
            game.hold(Button::A);
            game.runUntil([&] { return globals.player.highJumpFlag; }, 0.5f);
            game.runUntil([&] { return bounceDue() || isFalling() || playerIsGrounded(); }, 1.5f);
        }
        game.releaseAll();
        game.tap(Button::X, 1);
        game.runUntil([&] { return playerIsGrounded() || beaten(); }, 2.0f);
    }
    return beaten() && settle(game);
}

namespace {

/// When a slave of the Tubelet's band last passed over the Tubelet's middle, as a person watching
/// them circle sees it: the frame on which it came nearest, once it is going away again.
class CrossingWatch {
public:
    CrossingWatch(const zNPCTubelet& tubelet, const zNPCTubeSlave& slave)
        : tubelet_(tubelet), slave_(slave) {}

    /// Called once a frame.
    void look() {
        if (tubelet_.state_band != BandState::Calm) {
            // Stacked or breaking up, the band is not circling: what was seen no longer holds.
            seen_ = false;
            last_.reset();
            return;
        }
        const float apart =
            (xEntGetCenter(&slave_) - xEntGetCenter(&tubelet_)).horizontal().length();
        // The nearest of an approach lies one frame back, once the slave is going away again.
        if (last_ && closing_ && apart > *last_ && *last_ < overTheMiddle) {
            crossedOn_ = host::frame() - 1;
            seen_ = true;
        }
        closing_ = last_ && apart < *last_;
        last_ = apart;
    }

    bool seen() const { return seen_; }

    /// Seconds since that crossing.
    float secondsSince() const {
        return static_cast<float>(host::frame() - crossedOn_) / host::framesPerSecond;
    }

private:
    /// Nearer than this, across, a slave is over the middle: it passes within a fraction of it,
    /// while the figure of eight's other near points lie its whole radius away.
    static constexpr float overTheMiddle = 0.5f;

    const zNPCTubelet& tubelet_;
    const zNPCTubeSlave& slave_;
    std::optional<float> last_;  ///< How far apart they were in the frame before.
    bool closing_ = false;
    u32 crossedOn_ = 0;
    bool seen_ = false;
};

}  // namespace

bool burstOnTheStack(Game& game, zNPCRobot& robot) {
    auto& tubelet = static_cast<zNPCTubelet&>(robot);
    // While he blows the bubble the band pays him no heed, and its slaves circle the Tubelet in a
    // figure of eight that crosses over its middle twice in each turn. He stands outside its yard's
    // arena, watches the slaves pass over the Tubelet, and times the bubble to meet the next
    // crossing there.
    constexpr float standOff = 9.6f;
    constexpr float crossingEvery = 2.5f;
    constexpr float launchSeconds = 0.667f;
    /// Between the Tubelet's middle and those of its slaves as they cross over it.
    constexpr float crossingHeight = 1.2f;
    const float reaction = static_cast<float>(game.reactionFrames()) / host::framesPerSecond;
    /// Over the way to the Tubelet, as it speeds up from its start.
    constexpr float bubbleSpeed = 5.0f;
    const xVec3 stand = tubelet.arena.Pos() - xVec3{0, 0, standOff};
    const auto wayTo = [&] { return (tubelet.Pos() - game.playerPosition()).horizontal(); };
    // The two slaves need not cross together: the one may come over the middle a little before
    // the other, and the blast takes in both at the moment between.
    CrossingWatch crossings(tubelet, *tubelet.npc_slave[0]);
    CrossingWatch otherCrossings(tubelet, *tubelet.npc_slave[1]);
    game.watchEachFrame([&] {
        crossings.look();
        otherCrossings.look();
    });
    const auto bothSeen = [&] { return crossings.seen() && otherCrossings.seen(); };
    const auto untilCrossing = [&] {
        // Seconds from the one's crossing to the other's nearest it, before or after.
        const float since = crossings.secondsSince();
        float apart = otherCrossings.secondsSince() - since;
        apart -= crossingEvery * std::round(apart / crossingEvery);
        return crossingEvery - std::fmod(since + apart / 2.0f + crossingEvery, crossingEvery);
    };
    // One who reacts late bursts it where it and the band will be by the time the press comes.
    Foresight missileAhead(game);
    Foresight membersAhead[] = {Foresight(game), Foresight(game), Foresight(game)};
    const auto blastTakesInTheBand = [&] {
        const xVec3 missile = missileAhead.ahead(cruise_bubble::get_missle_mat().pos);
        const zNPCCommon* members[] = {&tubelet, tubelet.npc_slave[0], tubelet.npc_slave[1]};
        bool all = true;
        for (int member = 0; member < 3; ++member) {
            all = (!members[member] ||
                   (membersAhead[member].ahead(xEntGetCenter(members[member])) - missile).length() <
                       blastReach) &&
                  all;
        }
        return all;
    };
    for (int attempt = 0; attempt < 8 && tubelet.IsDying() == npcAlive; ++attempt) {
        if (!game.walkTo(stand, game.reactionFrames() == 0 ? 0.3f : keyedPostReach, 10.0f)) {
            game.watchEachFrame({});
            return false;
        }
        for (int frame = 0; frame < 12; ++frame) {
            game.steer(wayTo(), 0.2f);
            game.runFrames(1);
        }
        game.releaseAll();
        // Without the bubble, the stick would walk him in.
        if (!holdTheBubble(game)) {
            continue;
        }
        // He turns with the view, and the view with the stick, until it looks at the Tubelet.
        ViewAim aim(game, wayTo);
        game.runUntil(
            [&] {
                aim.step();
                return aim.onTheMark();
            },
            3.0f);
        const float flight =
            std::fmod(launchSeconds + (wayTo().length() - 0.5f) / bubbleSpeed, crossingEvery);
        game.runUntil(
            [&] {
                aim.step();
                const float untilLaunch =
                    std::fmod(untilCrossing() - reaction + crossingEvery, crossingEvery);
                return bothSeen() && std::fabs(untilLaunch - flight) < nominalFrameStep;
            },
            6.0f);
        game.releaseAll();
        // On its way he keeps it on where the slaves cross over the Tubelet, and bursts it as soon
        // as its blast would take in all three.
        steerMissile(
            game,
            [&] {
                return tubelet.Pos() + xVec3{0, crossingHeight, 0};
            },
            [&] { return tubelet.IsDying() != npcAlive; }, [&] { return blastTakesInTheBand(); });
        game.runUntil([&] { return tubelet.IsDying() != npcAlive; }, 3.0f);
    }
    game.watchEachFrame({});
    return tubelet.IsDying() != npcAlive && settle(game);
}

bool steerMissile(Game& game, const std::function<xVec3()>& aim, const Game::Condition& struck,
                  const Game::Condition& burstNow, float passWithin) {
    constexpr float steering = 8.0f;
    /// As the sine of the angle between where it points and the way to its aim.
    constexpr float keyedDeadBand = 0.03f;
    /// Frames of a person's reaction, for which the dead band is reckoned.
    constexpr float personsReaction = 12.0f;
    /// How long a turn goes on once the keys are let go, as so many of his reactions.
    constexpr float turnGoesOnInReactions = 1.0f;
    // Once the missile has flown and is gone, the stick is his own again: held on, it would walk
    // him on toward what he aimed at. One on the keys lets go and watches for the blow to tell; the
    // exact route keeps its timing as it is.
    const bool byKeys = game.reactionFrames() > 0;
    // The keys turn it full on or not at all, a reaction late, and a turn dies away only slowly
    // once they are let go: he steers by how far off it will point once his hand has moved and the
    // turn has died away, going on turning as it turns now, and lets it fly straight while that is
    // near enough, so that it does not swing past.
    // A hand slower than a person's lets it fly straight while it is further off still: each press
    // of his runs on for longer before he sees what it did.
    const float slower =
        std::max(static_cast<float>(game.reactionFrames()) / personsReaction, 1.0f);
    const float deadBand = keyedDeadBand * slower;
    // One who has aimed it well lets it fly on while it will pass near enough, however it swings
    // about the line: each press of his would throw it further off.
    float band = deadBand;
    const auto onTheKeys = [&](float off) {
        return std::fabs(off) < band ? 0.0f : (off > 0.0f ? -1.0f : 1.0f);
    };
    Foresight offAhead(game);
    bool launched = false;
    // Once it is gone he watches this many frames for the blow to tell, and then knows that it
    // missed, rather than wait out the flight's whole time.
    constexpr int blowTellsFrames = 30;
    int goneFrames = 0;
    bool missed = false;
    const bool hit = game.runUntil(
        [&] {
            const bool flying = cruise_bubble::currentState(cruise_bubble::Thread::Missle) ==
                                cruise_bubble::State::MissleFly;
            launched = launched || flying;
            if (byKeys && launched && !cruise_bubble::active()) {
                game.releaseAll();
                missed = !struck() && ++goneFrames > blowTellsFrames;
                return struck() || missed;
            }
            const xMat4x3& missile = cruise_bubble::get_missle_mat();
            const xVec3 toAim = aim() - missile.pos;
            const xVec3 way = toAim.normal();
            band = std::max(deadBand, passWithin / std::max(toAim.length(), passWithin));
            const xVec2 off = {way.dot(missile.right), way.dot(missile.up)};
            if (!byKeys) {
                game.holdStick({std::clamp(-steering * off.x, -1.0f, 1.0f),
                                std::clamp(-steering * off.y, -1.0f, 1.0f)});
            } else if (flying) {
                const xVec3 offNow = {off.x, off.y, 0};
                const xVec3 due = offAhead.ahead(offNow);
                const xVec3 settled = due + (due - offNow) * turnGoesOnInReactions;
                game.holdStick({onTheKeys(settled.x), onTheKeys(settled.y)});
            } else {
                offAhead.forget();
                game.holdStick({});
            }
            // A press bursts it: L goes down for one frame.
            if (burstNow && burstNow() && flying) {
                game.hold(Button::L);
            } else {
                game.release(Button::L);
            }
            return struck();
        },
        6.0f);
    game.releaseAll();
    return game.runUntil([] { return !cruise_bubble::active(); }) && hit && !missed;
}

bool flyMissileInto(Game& game, const zNPCCommon& target, const Game::Condition& struck,
                    const Game::Condition& burstNow) {
    constexpr int blowFrames = 30;
    game.tap(Button::L, blowFrames);
    return steerMissile(
        game, [&] { return xEntGetCenter(&target); }, struck, burstNow);
}

bool missileTwice(Game& game, zNPCRobot& robot) {
    auto& dodav = static_cast<zNPCSlick&>(robot);
    // Out here it takes no notice of him and floats still in its bubble. The first missile pops
    // the bubble; the second, once the shield shrugs off no more blows, finds the robot bare.
    // By the keys he stands further off: his hand, a reaction late to let go once the missile has
    // gone, walks him on toward it, and the taps back to his place may overshoot it, and it
    // notices one who comes within one and a half of its arena's radius of its home.
    constexpr float standOff = 8.0f;
    constexpr float keyedStandOff = 9.5f;
    const bool byKeys = game.reactionFrames() > 0;
    const xVec3 stand =
        dodav.arena.Pos().horizontal() - xVec3{0, 0, byKeys ? keyedStandOff : standOff};
    const auto beaten = [&] { return dodav.IsDying() != npcAlive; };
    const auto bare = [&] { return dodav.tmr_invuln < 0.0f; };
    // By the keys, which steer it a reaction late, it may not fly straight into the robot, bare
    // and small: he bursts it as it comes by, where it will be by the time that the press comes.
    Foresight missileAhead(game);
    const auto blastTakesItIn = [&] {
        return byKeys &&
               (missileAhead.ahead(cruise_bubble::get_missle_mat().pos) - xEntGetCenter(&dodav))
                       .length() < blastReach;
    };
    for (int attempt = 0; attempt < 6 && !beaten(); ++attempt) {
        if (!game.walkTo(stand, 0.8f) || !settle(game)) {
            return false;
        }
        if (byKeys && !dodav.IsShield()) {
            // The shield grows back some seconds after it pops: he blows the second bubble at
            // once, aims it while the shield still shrugs off blows, and lets it go as that ends.
            missileAhead.forget();
            aimMissileInto(game, dodav, bare, beaten, blastTakesItIn);
            continue;
        }
        game.steer((dodav.Pos() - game.playerPosition()).horizontal(), 0.2f);
        game.runFrames(8);
        game.releaseAll();
        // The bubble is blown only from standing: by the keys he waits until his hand has let go
        // of them before he looks for that, or the press comes while he still turns, and is lost.
        game.runFrames(game.reactionFrames());
        game.runUntil([&] { return game.animation() == animState::idle01; }, 2.0f);
        missileAhead.forget();
        if (dodav.IsShield()) {
            // The bubble is big enough to meet: set off early, a reaction late, the press would
            // come after the missile has burst on it, and blow another that flies off on its own.
            flyMissileInto(game, dodav, [&] { return !dodav.IsShield(); });
            if (!byKeys) {
                game.runUntil(bare, 2.0f);
            }
        } else {
            flyMissileInto(game, dodav, beaten, blastTakesItIn);
        }
    }
    return beaten() && settle(game);
}

bool strikeTheMachine(Game& game, zNPCCommon& machine) {
    constexpr float reach = 1.6f;
    const xVec3 front = machine.Pos() + NPCC_faceDir(&machine) * 2.0f;
    if (!game.walkTo(front, 0.5f, 10.0f)) {
        return false;
    }
    auto* live = machine.psy_instinct->getGoal<zNPCGoalDuploLive>(GoalId::DuploLive);
    for (int attempt = 0; attempt < 20 && live->mode_destruct == zNPCGoalDuploLive::Working;
         ++attempt) {
        const xVec3 way = (machine.Pos() - game.playerPosition()).horizontal();
        game.steer(way, way.length() > reach ? 0.5f : 0.0f);
        game.runFrames(3);
        game.tap(Button::B, 1);
        game.runSeconds(0.4f);
    }
    game.releaseAll();
    if (live->mode_destruct != zNPCGoalDuploLive::SelfDestructing) {
        return false;
    }
    // Back from the blast, toward the way in.
    game.walkTo(machine.Pos() + NPCC_faceDir(&machine) * 9.0f, 0.8f, 4.0f);
    return game.runUntil([&] { return !machine.IsAlive(); }, 6.0f) && settle(game);
}

void playWorks(Game& game) {
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(game.walkTo({0, 0, yardSouth(1) + waitInside},
                            game.reactionFrames() == 0 ? 0.8f : keyedPostReach));
    ASSERT_TRUE(spinThrough(game, 1, {zuruvu1Name, zuruvu2Name}));
    ASSERT_TRUE(leaveYard(game, 1));
    ASSERT_TRUE(spinThrough(game, 2, {chomperName, fodbomb1Name, fodbomb2Name}, Tactic::Chase));
    ASSERT_TRUE(leaveYard(game, 2));
    // The BzzTs back off and circle, and one who reacts late meets each only now and then, and may
    // stand in a ray and lose a life among them: he keeps at them longer.
    const float atTheBzzts = game.reactionFrames() > 0 ? 120.0f : 60.0f;
    ASSERT_TRUE(spinThrough(game, 3, {bzztNames[0], bzztNames[1], bzztNames[2]}, Tactic::Chase,
                            atTheBzzts));
    ASSERT_TRUE(leaveYard(game, 3));
    ASSERT_TRUE(mend(game, 4));
    ASSERT_TRUE(spinThrough(game, 4, {hammerName}, Tactic::Chase));
    ASSERT_TRUE(leaveYard(game, 4));
    ASSERT_TRUE(mend(game, 5));
    ASSERT_TRUE(spinThrough(game, zezIraYard));
    // Only just into the V-Evuv's yard, short of its arena: woken now, it would whirl at him there
    // and be left near the edge of its arena, too near for a leap as it comes at him again.
    ASSERT_TRUE(leaveYard(game, 5, 0.5f));
    ASSERT_TRUE(mend(game, 6));
    // Into its arena by the middle of the way in, whatever the shorts left him: from beside a
    // gatepost the way to the edge of its arena runs into the post.
    ASSERT_TRUE(game.walkTo(yardExit(5) + xVec3{0, 0, 0.5f}, 0.8f));
    ASSERT_TRUE(bounceOnTop(game, game.find<zNPCRobot>(vEvuvName)));
    ASSERT_TRUE(leaveYard(game, 6));
    ASSERT_TRUE(mend(game, 7));
    ASSERT_TRUE(spinThrough(game, 7, {zudiduzName}, Tactic::Chase));
    ASSERT_TRUE(leaveYard(game, 7));
    ASSERT_TRUE(mend(game, 8));
    ASSERT_TRUE(breakTheStack(game));
    ASSERT_TRUE(walkUpToTheSleeper(game, game.find<zNPCRobot>(doraroTimeName)));
    ASSERT_TRUE(leaveYard(game, 8));
    ASSERT_TRUE(mend(game, 9));
    ASSERT_TRUE(spinThrough(game, kennelYard));
    // Only just into the Chuck's yard, short of its notice: woken as he makes for a spot further
    // in, it would bomb him back through the gate again and again.
    ASSERT_TRUE(leaveYard(game, 9, 0.5f));
    // The shorts lie at the edge of its notice: one on the keys, who runs on a reaction past them,
    // would wake it. He takes them once it is beaten.
    const bool mendFirst = game.reactionFrames() == 0;
    ASSERT_TRUE(!mendFirst || mend(game, 10));
    ASSERT_TRUE(spinThrough(game, bombYard));
    ASSERT_TRUE(mendFirst || mend(game, 10));
    // Only a step into the Tubelet's yard: one who runs on a reaction late past a spot further in
    // comes within its notice, and the slave that restacks first circles out of step with the
    // other.
    constexpr float shortOfTheTubelet = 1.0f;
    ASSERT_TRUE(leaveYard(game, 10, shortOfTheTubelet));
    ASSERT_TRUE(mend(game, 11));
    ASSERT_TRUE(burstOnTheStack(game, game.find<zNPCRobot>(tubeletName)));
    ASSERT_TRUE(leaveYard(game, 11));
    ASSERT_TRUE(mend(game, 12));
    ASSERT_TRUE(missileTwice(game, game.find<zNPCRobot>(dodavName)));
    ASSERT_TRUE(leaveYard(game, 12));
    ASSERT_TRUE(game.walkTo(yardExit(lastYard) + xVec3{0, 0, 3}, 0.8f));
    // The lever strikes down the machine's robots, and it sends out no more.
    ASSERT_TRUE(game.walkTo(game.position(machineLeverName), 0.5f));
    ASSERT_TRUE(game.runUntil(
        [&] { return game.count(duplotronName, Event::DuplotronKillKids) > 0; }, 1.0f));
    ASSERT_TRUE(strikeTheMachine(game, game.find<zNPCCommon>(duplotronName)));
    for (const char* shorts : {"MACHINE HALL SHORTS 1", "MACHINE HALL SHORTS 2"}) {
        ASSERT_TRUE(mend(game, shorts));
    }
    ASSERT_TRUE(game.walkTo(prize + xVec3{-5, 0, -3}, 0.8f));
    ASSERT_TRUE(collectSpatula(game, worksSpatulaName));
    ASSERT_TRUE(game.walkTo(machineHallCentre + xVec3{-5, 0, 0}, 0.8f));
    // Well in front of the way out, on its line, before going through it: the keys, eight ways
    // only, would take him down the hall beside it and on a slant at the end into the last gate's
    // checkpoint pole.
    ASSERT_TRUE(game.walkTo(yardExit(lastYard) + xVec3{0, 0, 6}, 0.8f));
    ASSERT_TRUE(skirtTheSecondHall(game));
    ASSERT_TRUE(game.walkTo(courtExit - xVec3{0, 0, 2}, 0.8f));
    ASSERT_TRUE(walkHome(game));
    ASSERT_TRUE(passGateway(game, sample::homeGateway, sample::sceneCode::town));
}
