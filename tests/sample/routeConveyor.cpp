// The conveyor hall by controller input, from its entrance to the way home. The hero keeps to the
// walk while the boss throws its globs, stepping out of the way of those about to come down by him,
// and runs down the ramp to strike its back each time it sits dizzy. Tewla does the same while the
// floor is dry, where the ramp is near enough to be back up it before the goo. Once the goo is up
// she ropes a hook from the walk whose boxes make a way home, which drops the box behind the
// sitting boss; once that box floats she flies across onto it by her copter, chops, and hops home,
// from box to box where the walk is too far. While the boss vomits she keeps behind it, out of
// reach. Each move that fails (a press lost, a box that never came, a boss up too soon) is tried
// again from where the player is.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "bosses/conveyor/zNPCBGrumbo.h"
#include "foundation/input/xPad.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "platform/host/clock.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruiseShared.h"
#include "player/cruise/cruise_bubble.h"
#include "player/zEntPlayer.h"
#include "render/anim/xAnimStateNames.h"
#include "render/model/xModel.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/conveyorPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/sample/GlobWatch.h"
#include "tests/sample/Pilot.h"
#include "tests/sample/conveyorWays.h"
#include "tests/sample/routes.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::conveyorHall;

constexpr xVec3 rampTop = {0, walkHeight, -16};
constexpr xVec3 rampBottom = {0, 0, -8};

/// Behind the sitting boss, within the reach of the wand, and how near that place the hero
/// strikes from: by the keys, anywhere about it.
constexpr float strikeDistance = 1.6f;
constexpr float strikeReach = 0.4f;
constexpr float keyedStrikeReach = 0.8f;
/// How long Tewla hangs on a hook waiting for the box to drop before she goes home to try again.
constexpr int swingPatience = 240;
/// At this health or lower the player goes for the walk's underwear, where there is one.
constexpr int mendBelow = 2;
/// The crates the hooks drop stand this tall, centred on their model's height.
constexpr float crateHeight = 1.0f;
/// Within this of the way to the boss, as a cosine, the hero on the back box faces it.
constexpr float facingTheBoss = 0.9f;
/// How near a place on the walk a hero on the keys stops, such as the one from which he fires
/// the missile.
constexpr float keyedStandReach = 1.5f;
/// How far from the back box a hook may hang for a hero on the keys to rope it.
constexpr float keyedGlideReach = 12.0f;
/// How long a step across a box toward the walk is, in frames, and about how far it takes a hero
/// on the keys.
constexpr int perchStepFrames = 6;
constexpr float perchStepLength = 1.5f;
/// How much longer than meant a hand on the keys may hold a direction, in frames.
constexpr int keyHeldLongFrames = 3;
/// How long the hero keeps at the fight, in seconds: on the keys it has taken ten and a half
/// minutes at the most, four of them in the first round.
constexpr float fightSeconds = 1200.0f;
/// How far west of the home gate the way home turns along the gate's side of the walk, and how far
/// beyond the gate the way through it is aimed.
constexpr float gateApproach = 8.0f;
constexpr float throughTheGate = 4.0f;
/// How far short of the home gate the way home runs along the walk: clear of the banks that reach
/// out beside its feet, which a hand on the keys that comes in a little wide runs into.
constexpr float shortOfTheGate = 2.0f;
/// The back box comes down this far behind the sitting boss.
constexpr float backBoxDistance = 2.01f;

/// Past this angle off the line that the vomiting boss faces along, in radians, the player makes
/// for the far edge of the walk.
constexpr float wellBehind = 2.6f;
/// A glob coming down this near, or a splat lying this near, is stepped away from.
constexpr float dodgeRadius = 2.2f;
/// How soon before a glob comes down the player starts out of its way, in seconds.
constexpr float dodgeWarning = 1.1f;
/// A hero on the keys, who moves only once he has reacted, judges the globs from where he will be
/// by then, starts out of their way that much sooner, and keeps this much farther from them.
constexpr float keyedDodgeMargin = 0.3f;
/// In round 2 the goo rises a few seconds after each point, so the strike on the dry floor is
/// taken only where the way back up the ramp is at most this long.
constexpr float dryStrikeReach = 19.0f;

/// What the hero does about the boss, frame by frame.
class GrumFighter {
public:
    explicit GrumFighter(Game& game) : game_(game), boss_(game.find<zNPCBGrumbo>(bossName)) {}

    zNPCBGrumbo& boss() const { return boss_; }

    /// A picture is taken between frames, so the step only asks for it: once each, the spin, the
    /// boss sitting dizzy, the goo risen, Tewla on a hook as the boxes fall, Tewla on the box
    /// behind the boss, the freeze, and the missile on its way.
    const char* pictureDue = nullptr;

    void step() {
        ++frames_;
        takePictures();
        const xVec3 me = game_.playerPosition();
        lead_ = sight_.ahead(me);
        globs_.look(boss_);
        if (globals.player.controlOff.has(zControlOwner::OutOfBounds)) {
            // The rescue's hand holds him, and may stop to explain itself: through its words by
            // taps of A, and on from wherever it puts him down.
            throughTheRescue();
            return;
        }
        if (flight_ != Flight::None && (boss_.round != 2 || globals.player.health == 0)) {
            // The round moved on, or the flight ended in the goo: it is over.
            game_.releaseAll();
            next(Flight::None);
        }
        // The boss going for the fudge handle raises the goo: off the floor before it comes.
        const bool wet =
            boss_.gooLevel > 0 || boss_.gooHeight > -0.3f ||
            (boss_.round == 2 && boss_.psy_instinct->GIDOfActive() == GoalId::BossGrumFudge);
        const bool sitting = boss_.psy_instinct->GIDOfActive() == GoalId::BossGrumSpin &&
                             boss_.has(GrumFlag::StandingDizzy);
        if (boss_.round == 2 && (wet || flight_ != Flight::None)) {
            if (flight_ != Flight::None || (sitting && me.y > walkHeight - 0.5f)) {
                fly(me);
                return;
            }
        }
        if (boss_.has(GrumFlag::PlayerFrozen)) {
            // Out of the ice the sooner.
            game_.holdStick({});
            game_.release(Button::L);
            if (frames_ % 4 == 0) {
                game_.hold(Button::A);
            } else {
                game_.release(Button::A);
            }
            return;
        }
        if (globals.player.health <= mendBelow && flight_ == Flight::None && shot_ == Shot::None &&
            me.y > walkHeight - 0.5f && mend(me)) {
            return;
        }
        if (boss_.round == 3) {
            fromTheWalk(me);
            return;
        }
        if (boss_.has(GrumFlag::Dizzy) &&
            boss_.psy_instinct->GIDOfActive() == GoalId::BossGrumSpin && !wet &&
            (boss_.round != 2 || floorWay(strikePlace(), rampBottom).length < dryStrikeReach)) {
            strike(me);
        } else if (me.y < walkHeight - 0.5f) {
            climbBack(me);
        } else if (!dodge(me)) {
            if (boss_.psy_instinct->GIDOfActive() == GoalId::BossGrumFudge) {
                keepBehind(me);
            } else if (boss_.round == 2 && !wet) {
                waitByTheRamp(me);
            } else {
                pace(me);
            }
        }
    }

private:
    void takePictures() {
        const auto take = [&](int moment, bool now, const char* label) {
            if (now && !(taken_ & (1 << moment))) {
                taken_ |= 1 << moment;
                pictureDue = label;
            }
        };
        const bool spinning = boss_.psy_instinct->GIDOfActive() == GoalId::BossGrumSpin &&
                              boss_.has(GrumFlag::Attacking);
        take(0, spinning && boss_.round == 1 && ++spinFrames_ > 150, "conveyor-spin");
        take(1,
             boss_.has(GrumFlag::Dizzy) && boss_.round == 1 &&
                 globals.player.ent.bound.center().y < 2,
             "conveyor-dizzy");
        take(2, boss_.round == 2 && boss_.gooHeight > 1.0f, "conveyor-goo");
        take(3, flight_ == Flight::Swinging && flightFrames_ == 40, "conveyor-hook-boxes");
        take(4, flight_ == Flight::OnBox && flightFrames_ == 10, "conveyor-back-box");
        take(5, boss_.has(GrumFlag::PlayerFrozen), "conveyor-frozen");
        take(6, shot_ == Shot::Flying && shotFrames_ == 50, "conveyor-missile");
    }

    void throughTheRescue() {
        if (flight_ != Flight::None) {
            next(Flight::None);
        }
        game_.holdStick({});
        game_.release({Button::B, Button::X, Button::L});
        if (frames_ % 8 < 4) {
            game_.hold(Button::A);
        } else {
            game_.release(Button::A);
        }
    }

    /// Along the walk to an underwear that is still there. False when none is.
    bool mend(const xVec3& me) {
        const xBase* nearest = nullptr;
        float best = 1.0e9f;
        for (const xBase* pickup : boss_.healthPickups) {
            const auto* ent = static_cast<const xEnt*>(pickup);
            if (!pickup || !xEntIsVisible(ent)) {
                continue;
            }
            const float away = level(xEntGetPos(ent) - me).length();
            if (away < best) {
                best = away;
                nearest = pickup;
            }
        }
        if (!nearest) {
            return false;
        }
        const xVec3 place = xEntGetPos(static_cast<const xEnt*>(nearest));
        game_.release({Button::A, Button::B, Button::L});
        game_.steer(level(alongTheWalk(me, place, walkMargin(game_)) - me));
        return true;
    }

    /// Out of the way of the globs that are about to come down by the player, and of the splats
    /// that lie by him, keeping to the walk. False when none is near.
    bool dodge(const xVec3& me) {
        const bool keyed = game_.reactionFrames() > 0;
        const float warning = dodgeWarning + static_cast<float>(game_.reactionFrames()) /
                                                 static_cast<float>(host::framesPerSecond);
        const float radius = dodgeRadius + (keyed ? keyedDodgeMargin : 0.0f);
        xVec3 away;
        for (int index = 0; index < grumGlobCount; ++index) {
            const bossGrumGlob& glob = boss_.globs[index];
            if (!glob.flags.has(GlobFlag::Active)) {
                continue;
            }
            // A splat lies where it is drawn; a glob in flight comes down where he sees it going.
            xVec3 danger = glob.pos;
            if (GlobWatch::isFlying(glob)) {
                const std::optional<GlobWatch::Fall> fall = globs_.landingOf(index);
                if (!fall || fall->seconds >= warning) {
                    continue;
                }
                danger = fall->place;
            }
            const xVec3 off = level(lead_ - danger);
            if (std::fabs(danger.y - me.y) < 1.5f && off.length() < radius) {
                away +=
                    off.length() > 0.01f ? off.normal() * (radius - off.length()) : xVec3{1, 0, 0};
            }
        }
        if (away.length() < 0.01f) {
            return false;
        }
        // Never off the walk's inner edge: along it instead.
        const xVec3 ahead = me + away.normal() * 2.0f;
        if (std::fabs(ahead.x) < floorHalf.x + 1.5f && std::fabs(ahead.z) < floorHalf.z + 1.5f) {
            const bool eastOrWest = std::fabs(me.x) - floorHalf.x > std::fabs(me.z) - floorHalf.z;
            (eastOrWest ? away.x : away.z) = 0.0f;
        }
        game_.release({Button::B, Button::A, Button::X});
        game_.steer(level(away));
        return true;
    }

    /// Round the walk away from the line the boss faces along, which its spray of vomit follows as
    /// it turns slowly after the player, and once well behind it out to the walk's far edge, past
    /// the spray's reach.
    void keepBehind(const xVec3& me) {
        const xVec3 facing = level(boss_.model->mat->at).normal();
        const auto offTheLine = [&](const xVec3& place) {
            return std::acos(
                std::clamp(level(place - boss_.Pos()).normal().dot(facing), -1.0f, 1.0f));
        };
        xVec3 place;
        if (offTheLine(me) > wellBehind) {
            place = me + level(me - boss_.Pos()).normal() * 6.0f;
            place.x = std::clamp(place.x, -walkOuter.x + 1.5f, walkOuter.x - 1.5f);
            place.z = std::clamp(place.z, -walkOuter.z + 1.5f, walkOuter.z - 1.5f);
        } else {
            const int here = nearestOnTheRing(me);
            const xVec3& ahead = walkRing[(here + 1) % walkRingSize];
            const xVec3& back = walkRing[(here + walkRingSize - 1) % walkRingSize];
            place = offTheLine(ahead) > offTheLine(back) ? ahead : back;
        }
        game_.release({Button::B, Button::A, Button::X});
        game_.steer(level(alongTheWalk(me, place, walkMargin(game_)) - me));
    }

    /// Back and forth along the side of the walk that the player is on, well out from its edge.
    void pace(const xVec3& me) {
        const float sway = swayNow();
        const bool eastOrWest = std::fabs(me.x) - floorHalf.x > std::fabs(me.z) - floorHalf.z;
        const xVec3 spot = eastOrWest ? xVec3{std::copysign(floorHalf.x + 6, me.x), 0, sway}
                                      : xVec3{sway + 8, 0, std::copysign(floorHalf.z + 8, me.z)};
        game_.steer(level(spot - me));
    }

    /// The same along the side of the walk by the head of the ramp, and round the walk to there
    /// first: in round 2 the strike on the dry floor is in reach only from near the ramp before
    /// the boss gets up, and a life lost there starts him on the far side.
    void waitByTheRamp(const xVec3& me) {
        const xVec3 spot = {swayNow() + 8, 0, -(floorHalf.z + 8)};
        game_.steer(level(alongTheWalk(me, spot, walkMargin(game_)) - me));
    }

    /// Lets go of the buttons, and gives how far to one side or the other of a place to pace,
    /// turning about every 80 frames.
    float swayNow() {
        game_.release({Button::B, Button::A, Button::X});
        if (frames_ % 80 == 0) {
            towardTo_ = !towardTo_;
        }
        return towardTo_ ? 3.5f : -3.5f;
    }

    void climbBack(const xVec3& me) {
        game_.release(Button::B);
        // Up the ramp once on it or at its foot; from anywhere else, its foot first, so as not to
        // walk into its side from the nook beside it.
        const bool onTheRamp = std::fabs(me.x) < rampWidth / 2 - 0.3f && me.z < rampBottom.z - 0.5f;
        const xVec3 target = level(me - rampBottom).length() < 1.5f || onTheRamp
                                 ? rampTop + xVec3{0, 0, -3}
                                 : roundThePit(me, rampBottom);
        game_.steer(level(target - me));
    }

    /// Over the goo: from the walk up to a hook whose boxes will make a way home, which drops the
    /// box behind the sitting boss; off the hook once that box floats, across by the copter onto
    /// it, a chop, and home again by the copter, from box to box where the walk is too far.
    enum class Flight {
        None,
        ToLaunch,
        Jumping,
        Swinging,
        Hopping,
        Landing,
        OnBox,
        Perched,
    };

    /// A hop is played by feel rather than by sight, as a person plays it: the jump held to its
    /// top, the second jump held to its top, and the copter, each at a set frame from the first
    /// press. The hand is late with all of them alike, so that they reach the game as they should
    /// however late it is, and none is still on its way when she comes down: only the copter's end
    /// is judged by sight, over the place she makes for.
    struct HopBeat {
        int frame;
        bool down;
    };
    static constexpr HopBeat hopBeats[] = {
        {0, true}, {38, false}, {40, true}, {62, false}, {70, true},
    };
    /// Frames after the first press by which, a reaction on, she is seen to have left.
    static constexpr int takeOffFrames = 6;
    /// How far in from a box's edge, or out from the walk's inner edge, she lets the copter go.
    static constexpr float boxDropMargin = 0.35f;
    static constexpr float walkDropMargin = 0.8f;
    /// How far from the place she makes for, seen a reaction on, she stops pushing the stick, and
    /// within how far she pushes it gently, as the keys do with the walking key held.
    static constexpr float hoverReach = 0.3f;
    static constexpr float nearThePerch = 1.5f;
    static constexpr float gentlePush = 0.4f;

    /// Somewhere to come down: a floating box or the walk. `top` is what the player stands on.
    struct Perch {
        xVec3 at;
        float top = 0.0f;
        const bossGrumBox* box = nullptr;
    };

    static float boxTop(const bossGrumBox& box, float gooHeight) {
        return std::max(box.restHeight, gooHeight) + crateHeight / 2;
    }

    /// On the walk, straight out from `place`, `inset` in from its edge.
    static xVec3 nearestWalk(const xVec3& place, float inset = 2.0f) {
        const float outX = floorHalf.x - std::fabs(place.x);
        const float outZ = floorHalf.z - std::fabs(place.z);
        return outX < outZ
                   ? xVec3{std::copysign(floorHalf.x + inset, place.x), walkHeight, place.z}
                   : xVec3{place.x, walkHeight, std::copysign(floorHalf.z + inset, place.z)};
    }

    /// Whether `place` lies over the back box, which stands at `box`.
    static bool onTheBackBox(const xVec3& box, const xVec3& place) {
        const xVec3 off = level(place - box);
        return std::max(std::fabs(off.x), std::fabs(off.z)) < backBoxWidth / 2 + 0.2f;
    }

    /// The walk, straight out from `place`, a step in from its edge.
    static Perch walkPerch(const xVec3& place) { return {nearestWalk(place, 1.2f), walkHeight}; }

    static bool onTheWalk(const xVec3& place) {
        return place.y > walkHeight - 0.3f &&
               (std::fabs(place.x) > floorHalf.x || std::fabs(place.z) > floorHalf.z);
    }

    static float toTheWalk(const xVec3& place) {
        return level(walkPerch(place).at - place).length();
    }

    /// The boxes of hook `hook` where they float once dropped, and the walk.
    std::vector<Perch> perchesOf(int hook) const {
        std::vector<Perch> perches;
        for (const bossGrumBox& box : boss_.hookBoxes[hook]) {
            if (box.ent) {
                perches.push_back({xEntGetPos(box.ent), boxTop(box, boss_.gooHeight), &box});
            }
        }
        return perches;
    }

    /// Whether a dropped box other than `onto` stands in the way from `from` to `to` of a jump
    /// from height `top`: one that hangs low enough over it to stop the jump by its underside, or
    /// that stands beside it taller than the player.
    bool overhung(const xVec3& from, float top, const xVec3& to,
                  const bossGrumBox* onto = nullptr) const {
        bool hung = false;
        boss_.forEachBox([&](const bossGrumBox& box) {
            if (!box.ent || !box.flags.has(BoxFlag::Released) || &box == onto) {
                return;
            }
            const float boxTopNow = boxTop(box, boss_.gooHeight);
            const float underside = boxTopNow - crateHeight;
            if (boxTopNow < top + 0.5f || underside > top + 3.2f) {
                return;
            }
            const xVec3 centre = level(xEntGetPos(box.ent));
            const xVec3 way = level(to - from);
            const float length2 = way.dot(way);
            const float along =
                length2 > 0.0f ? std::clamp(way.dot(centre - level(from)) / length2, 0.0f, 1.0f)
                               : 0.0f;
            hung |= level(level(from) + way * along - centre).length() < 1.4f;
        });
        return hung;
    }

    /// The place to make for from `from`, standing at height `top`, on the way to the walk: the
    /// walk if a hop reaches it, straight out or a little to either side, else the nearest perch in
    /// reach that stands nearer the walk than `from`. None when nothing is in reach.
    std::optional<Perch> nextPerch(const xVec3& from, float top,
                                   const std::vector<Perch>& perches) const {
        const Perch straightOut = walkPerch(from);
        const bool eastOrWest = std::fabs(straightOut.at.x) > floorHalf.x;
        for (const float aside : {0.0f, 2.5f, -2.5f, 4.5f, -4.5f}) {
            Perch walk = straightOut;
            (eastOrWest ? walk.at.z : walk.at.x) += aside;
            if (level(walk.at - from).length() < hopReach(top, walk.top) &&
                !overhung(from, top, walk.at)) {
                return walk;
            }
        }
        std::optional<Perch> best;
        for (const Perch& perch : perches) {
            const float away = level(perch.at - from).length();
            if (away > 0.9f && away < hopReach(top, perch.top) &&
                toTheWalk(perch.at) < toTheWalk(from) - 0.5f &&
                !overhung(from, top, perch.at, perch.box) &&
                (!best || away < level(best->at - from).length())) {
                best = perch;
            }
        }
        return best;
    }

    /// Where the back box comes down: behind the boss as it sits.
    xVec3 backBoxPlace() const {
        return boss_.Pos() - level(boss_.model->mat->at).normal() * backBoxDistance;
    }

    /// Whether the back box, which stands at `box`, floats behind the boss as it sits now: the box
    /// of an earlier sit floats on where it came down until the hook drops it anew.
    bool backBoxFloatsBehind(const xVec3& box) const {
        return boss_.backBox.flags.has({BoxFlag::Released, BoxFlag::Landed}) &&
               onTheBackBox(backBoxPlace(), box);
    }

    /// Whether a way home leads from the back box by the walk and the boxes of hook `hook`.
    bool wayHomeBy(int hook) const {
        const std::vector<Perch> perches = perchesOf(hook);
        xVec3 at = backBoxPlace();
        float top = boxTop(boss_.backBox, boss_.gooHeight);
        for (int hop = 0; hop < 3; ++hop) {
            const std::optional<Perch> perch = nextPerch(at, top, perches);
            if (!perch) {
                return false;
            }
            if (!perch->box) {
                return true;
            }
            at = perch->at;
            top = perch->top;
        }
        return false;
    }

    /// The hook to rope for this sit: one with a way home from the back box, nearest the player
    /// along the walk; none when no hook gives one, or when the box would fall outside the floor.
    xEnt* hookFor(const xVec3& me) const {
        const xVec3 box = backBoxPlace();
        if (std::fabs(box.x) > floorHalf.x - 0.8f || std::fabs(box.z) > floorHalf.z - 0.8f) {
            return nullptr;
        }
        xEnt* best = nullptr;
        float nearest = 1.0e9f;
        // By the keys, whose copter starts late, only from a hook near enough to the box.
        const float glide = game_.reactionFrames() > 0 ? keyedGlideReach : 1.0e9f;
        for (int hook = 0; hook < grumHookCount; ++hook) {
            xEnt* ent = boss_.hooks[hook];
            const float away = ent ? level(launchPoint(ent) - me).length() : 1.0e9f;
            if (ent && away < nearest && level(xEntGetPos(ent) - box).length() < glide &&
                wayHomeBy(hook)) {
                best = ent;
                nearest = away;
            }
        }
        return best;
    }

    /// Plays the beats of the hop that are due now.
    void playHopBeats() {
        for (const HopBeat& beat : hopBeats) {
            if (beat.frame == flightFrames_) {
                beat.down ? game_.hold(Button::A) : game_.release(Button::A);
            }
        }
    }

    /// Off toward `perch_`: the first press of the hop goes down at once.
    void startHop(const Perch& perch) {
        perch_ = perch;
        tookOff_ = false;
        game_.hold(Button::A);
        next(Flight::Hopping);
    }

    /// Half the width of a box: the back box is the wider.
    float boxHalfWidth(const bossGrumBox* box) const {
        return (box == &boss_.backBox ? backBoxWidth : hookBoxWidth) / 2;
    }

    /// Whether the hero, sinking as she sinks now, comes down by `above` within `frames`.
    static bool landsWithin(float above, int frames) {
        const float sinking = -globals.player.ent.frame->vel.y;
        return sinking > 0.0f &&
               above < sinking * static_cast<float>(frames) / host::framesPerSecond;
    }

    /// Whether the hero, hovering by the copter, is over `perch_` and has stopped there, as seen
    /// now and a reaction on: let go of, the copter drops her straight down onto it.
    bool overThePerch(const xVec3& me, const xVec3& lead) const {
        if (!perch_.box) {
            return outFromTheEdge(me) > walkDropMargin && outFromTheEdge(lead) > walkDropMargin;
        }
        const float within = boxHalfWidth(perch_.box) - boxDropMargin;
        return level(perch_.at - me).length() < within && level(perch_.at - lead).length() < within;
    }

    /// Whether every change of the keys asked for has reached the game: the last one asked was to
    /// let go of them all, `frames` ago, and the jump key is up. A hand knows when its own key has
    /// gone up.
    bool keysHaveCaughtUp(int frames) const {
        return frames > game_.reactionFrames() + keyHeldLongFrames &&
               !globals.pad->on.has(PadButton::A);
    }

    void fly(const xVec3& me) {
        ++flightFrames_;
        const int lag = game_.reactionFrames();
        // A hero in the air is carried by her moves, and the game keeps no speed across for her:
        // she is led by how she is seen to go.
        const xVec3& lead = lead_;
        const xVec3 box = xEntGetPos(boss_.backBox.ent);
        if (flight_ == Flight::Hopping && tookOff_ && globals.player.lassoInfo.swingTarget) {
            // The rope caught a hook on the way: hang there and start again from it.
            game_.releaseAll();
            next(Flight::Landing);
        }
        const bool late = !boss_.has(GrumFlag::StandingDizzy);
        if (late && perch_.box == &boss_.backBox && flight_ == Flight::Hopping) {
            // Too late: the boss is up again, and will run into the box. Home instead.
            if (const std::optional<Perch> home = nextPerch(me, me.y, landedBoxes())) {
                perch_ = *home;
            }
        }
        switch (flight_) {
            case Flight::None:
                hook_ = hookFor(me);
                if (!hook_) {
                    // No way home from where the box would fall: wait for the next sit.
                    if (!dodge(me)) {
                        pace(me);
                    }
                    return;
                }
                next(Flight::ToLaunch);
                break;
            case Flight::ToLaunch: {
                const xVec3 launch = launchPoint(hook_);
                const xVec3 way = level(launch - me);
                game_.steer(level(alongTheWalk(me, launch, walkMargin(game_)) - me));
                if (!boss_.has(GrumFlag::StandingDizzy)) {
                    next(Flight::None);
                } else if (way.length() < 0.5f) {
                    game_.hold(Button::A);
                    next(Flight::Jumping);
                }
                break;
            }
            case Flight::Jumping:
                // The jump held to its top, so that she is still in the air when a rope thrown a
                // reaction late goes out.
                game_.steer(level(xEntGetPos(hook_) - me), 0.6f);
                if (flightFrames_ == hopBeats[1].frame) {
                    game_.release(Button::A);
                }
                game_.release(Button::X);
                if (gReticleTarget == hook_ && flightFrames_ % 2 == 0) {
                    game_.hold(Button::X);
                }
                if (globals.player.lassoInfo.swingTarget == hook_ && !playerIsGrounded()) {
                    next(Flight::Swinging);
                } else if (flightFrames_ > 90) {
                    game_.releaseAll();
                    next(Flight::Landing);
                }
                break;
            case Flight::Swinging:
                game_.release({Button::X, Button::A});
                if (globals.player.lassoInfo.swingTarget != hook_) {
                    // The rope let go.
                    game_.releaseAll();
                    next(Flight::Landing);
                } else if (!late && backBoxFloatsBehind(box)) {
                    // Off only once the box has come down onto the goo: while it falls there is
                    // nothing to land on.
                    startHop({box, boxTop(boss_.backBox, boss_.gooHeight), &boss_.backBox});
                } else if (late || flightFrames_ > swingPatience) {
                    // No box came down, or the boss is up again: off toward the walk, to try
                    // again at the next sit.
                    if (const std::optional<Perch> home = nextPerch(me, me.y, landedBoxes())) {
                        startHop(*home);
                    }
                }
                break;
            case Flight::Hopping: {
                playHopBeats();
                const bool inTheAir = !playerIsGrounded() && !globals.player.lassoInfo.swingTarget;
                tookOff_ = tookOff_ || inTheAir;
                if (!tookOff_ && flightFrames_ >= lag + takeOffFrames) {
                    // Still standing, or hanging, once the press should have been seen: it was
                    // lost, or came as she was landing. Let go, and again from where she is.
                    game_.releaseAll();
                    next(Flight::Landing);
                    break;
                }
                // Steered from where she will be by the time a change of the stick tells, gently
                // once near, and not at all as she is about to come down: a push that reaches the
                // game after she has come down on a box runs her off it.
                const xVec3 way = level(perch_.at - lead);
                const bool copterOn = flightFrames_ > hopBeats[std::size(hopBeats) - 1].frame + lag;
                const bool over = copterOn && overThePerch(me, lead);
                const bool comingDown =
                    tookOff_ && landsWithin(me.y - perch_.top, lag + keyHeldLongFrames);
                const float push = way.length() < hoverReach || over || comingDown ? 0.0f
                                   : way.length() < nearThePerch                   ? gentlePush
                                                                                   : 1.0f;
                game_.steer(way, push);
                if (over) {
                    game_.release(Button::A);
                }
                if (tookOff_ && playerIsGrounded()) {
                    // Wherever the player came down: the walk, the back box, or another box. On
                    // the back box the boss sits only so long: the chop at once.
                    game_.releaseAll();
                    if (perch_.box == &boss_.backBox && onTheBackBox(box, me)) {
                        boxStep_.forget();
                        next(Flight::OnBox);
                    } else {
                        next(Flight::Landing);
                    }
                }
                break;
            }
            case Flight::Landing:
                // Nothing more until every press asked for has reached the game, so that the next
                // hop is judged from where she stands and no press of the last comes into it.
                game_.steer({}, 0.0f);
                if (!keysHaveCaughtUp(flightFrames_)) {
                    break;
                }
                if (globals.player.lassoInfo.swingTarget) {
                    hook_ = globals.player.lassoInfo.swingTarget;
                    next(Flight::Swinging);
                } else if (!playerIsGrounded()) {
                    break;
                } else if (onTheWalk(me)) {
                    next(Flight::None);
                } else if (perch_.box == &boss_.backBox && onTheBackBox(box, me)) {
                    boxStep_.forget();
                    next(Flight::OnBox);
                } else {
                    goHome(me);
                }
                break;
            case Flight::OnBox: {
                // Toward the box's near edge, turned to the boss, and the chop. The keys push
                // gently or not at all, and the gentle push walks: he lets go where he will be
                // near the edge, and there pushes only to turn to the boss.
                const xVec3 ahead = boxStep_.ahead(me);
                const xVec3 toBoss = level(boss_.Pos() - ahead);
                // The edge toward the boss: one who came down by the far edge, or ran on to it,
                // walks across first.
                const bool nearEdge =
                    level(ahead - box).dot(level(boss_.Pos() - box).normal()) > 0.45f;
                const bool facing =
                    level(globals.player.ent.frame->mat.at).normal().dot(toBoss.normal()) >
                    facingTheBoss;
                const float atTheEdge = lag > 0 && facing ? 0.0f : 0.15f;
                game_.steer(toBoss,
                            toBoss.length() > strikeDistance && !nearEdge ? 0.5f : atTheEdge);
                game_.release(Button::B);
                // A chop every so often while the boss sits, and none once it is up, so that a
                // hand that reacts as late as the chops come still sees the last of them.
                const bool bossUp = boss_.psy_instinct->GIDOfActive() != GoalId::BossGrumSpin;
                if (!bossUp && flightFrames_ % 20 == 10) {
                    game_.hold(Button::B);
                    choppedAt_ = flightFrames_;
                }
                // Home once the boss is up, and once the last press of the wand has been seen, so
                // that no chop comes in the way of the jump.
                if (bossUp && game_.animation() != animState::melee01 && playerIsGrounded() &&
                    flightFrames_ - choppedAt_ > lag) {
                    goHome(me);
                }
                break;
            }
            case Flight::Perched: {
                // Nothing in reach yet: a short step across the box toward the walk, while the
                // step leaves him on the box, and else a wait for the goo to lift the box.
                const xVec3 towardTheWalk = level(walkPerch(me).at - me).normal();
                const bool roomToStep =
                    perch_.box && level(me - perch_.at).dot(towardTheWalk) + perchStepLength <
                                      boxHalfWidth(perch_.box);
                // Never on under a box that stands in the way, against which the next hop would
                // stop; and out from under one, back toward the middle of his own box.
                const bool stepIsClear =
                    !overhung(me, me.y, me + towardTheWalk * perchStepLength, perch_.box);
                const bool underABox = perch_.box && overhung(me, me.y, me, perch_.box);
                if (underABox && flightFrames_ <= perchStepFrames) {
                    game_.steer(level(perch_.at - me));
                } else if (roomToStep && stepIsClear && flightFrames_ <= perchStepFrames) {
                    game_.steer(towardTheWalk);
                } else {
                    game_.steer({}, 0.0f);
                }
                if (flightFrames_ % 30 == 0) {
                    goHome(me);
                }
                break;
            }
        }
    }

    /// The hooks' boxes that float where they came down.
    std::vector<Perch> landedBoxes() const {
        std::vector<Perch> perches;
        for (int hook = 0; hook < grumHookCount; ++hook) {
            for (const Perch& perch : perchesOf(hook)) {
                if (perch.box->flags.has({BoxFlag::Released, BoxFlag::Landed})) {
                    perches.push_back(perch);
                }
            }
        }
        return perches;
    }

    /// From wherever the player stands or hangs, the next hop toward the walk.
    void goHome(const xVec3& me) {
        const std::optional<Perch> perch = nextPerch(me, me.y, landedBoxes());
        game_.releaseAll();
        if (!perch) {
            next(Flight::Perched);
            return;
        }
        startHop(*perch);
    }

    /// The last round: the boss sits by the walk's edge, its back to the walk, and the hero shoots
    /// the bubble missile into it from there.
    enum class Shot { None, Facing, Aiming, Flying };

    void fromTheWalk(const xVec3& me) {
        const bool sitting =
            boss_.has(GrumFlag::Dizzy) && boss_.psy_instinct->GIDOfActive() == GoalId::BossGrumSpin;
        ++shotFrames_;
        if (!sitting && shot_ == Shot::None) {
            if (!dodge(me)) {
                pace(me);
            }
            return;
        }
        const xVec3 at = boss_.Center();
        switch (shot_) {
            case Shot::None: {
                const xVec3 stand = nearestWalk(at) + level(nearestWalk(at) - at).normal() * 2.0f;
                const xVec3 way = level(stand - me);
                // By the keys, which run on, he stops anywhere near it: the missile is steered.
                const float standReach = game_.reactionFrames() > 0 ? keyedStandReach : 0.5f;
                if (way.length() > standReach) {
                    game_.steer(level(alongTheWalk(me, stand, walkMargin(game_)) - me));
                    return;
                }
                shot_ = Shot::Facing;
                shotFrames_ = 0;
                break;
            }
            case Shot::Facing:
                // A step toward it turns him to face it.
                game_.steer(level(at - me), 0.3f);
                if (shotFrames_ > 8) {
                    game_.steer({}, 0.0f);
                    game_.hold(Button::L);
                    shot_ = Shot::Aiming;
                    shotFrames_ = 0;
                }
                break;
            case Shot::Aiming:
                if (shotFrames_ > 40) {
                    game_.release(Button::L);
                    shot_ = Shot::Flying;
                    shotFrames_ = 0;
                }
                break;
            case Shot::Flying: {
                if (cruise_bubble::currentState(cruise_bubble::Thread::Missle) ==
                    cruise_bubble::State::MissleFly) {
                    steerTheMissile(at);
                }
                if (shotFrames_ > 60 && !cruise_bubble::active()) {
                    game_.holdStick({});
                    shot_ = Shot::None;
                }
                break;
            }
        }
    }

    /// Turns the missile toward `target` by the stick.
    void steerTheMissile(const xVec3& target) {
        const xMat4x3& missile = cruise_bubble::get_missle_mat();
        const xVec3 way = target - missile.pos;
        const float yawError = std::remainder(
            std::atan2(way.x, way.z) - std::atan2(missile.at.x, missile.at.z), twoPi);
        const float pitchError = std::atan2(way.y, level(way).length()) -
                                 std::atan2(missile.at.y, level(missile.at).length());
        game_.holdStick({std::clamp(-3.0f * yawError, -1.0f, 1.0f),
                         std::clamp(-3.0f * pitchError, -1.0f, 1.0f)});
    }

    void next(Flight flight) {
        flight_ = flight;
        flightFrames_ = 0;
    }

    /// On the walk, straight out from the hook, a little in from the walk's edge.
    static xVec3 launchPoint(const xEnt* hook) {
        const xVec3 at = xEntGetPos(hook);
        const float outX = floorHalf.x - std::fabs(at.x);
        const float outZ = floorHalf.z - std::fabs(at.z);
        return outX < outZ ? xVec3{std::copysign(floorHalf.x + 1.2f, at.x), walkHeight, at.z}
                           : xVec3{at.x, walkHeight, std::copysign(floorHalf.z + 1.2f, at.z)};
    }

    /// Behind the sitting boss, where the wand reaches its back.
    xVec3 strikePlace() const {
        return boss_.Pos() - level(boss_.model->mat->at).normal() * strikeDistance;
    }

    void strike(const xVec3& me) {
        const xVec3 back = strikePlace();
        if (insidePit(back)) {
            // It sits over the goo of the pit: wait for the next spin.
            if (me.y < walkHeight - 0.5f) {
                climbBack(me);
            } else {
                pace(me);
            }
            return;
        }
        if (me.y > 1.0f && boss_.round == 2) {
            // Off the walk's edge, down to the floor, and round the pit.
            game_.steer(level(roundThePit(me, back) - me));
            return;
        }
        if (me.y > 1.0f) {
            // Down the ramp first.
            const xVec3 target = me.z < rampTop.z + 0.5f ? rampTop + xVec3{0, 0, 1} : rampBottom;
            game_.steer(level(target - me));
            return;
        }
        // By the keys, from where he sees himself bound a reaction on, which the belts carry too,
        // and anywhere near the place: the wand reaches its back from all about it, and a hand
        // that makes for the place itself circles it while the boss sits. He strikes as well once
        // he stands that near it himself: running across the belts, where he will be a reaction
        // on may swing about the place, never within reach of it, while he runs round it until
        // the boss is up.
        const bool keyed = game_.reactionFrames() > 0;
        const xVec3 from = keyed ? lead_ : me;
        const xVec3 way = level(roundThePit(from, back) - from);
        const bool there = keyed ? way.length() <= keyedStrikeReach ||
                                       level(back - me).length() <= keyedStrikeReach
                                 : way.length() <= strikeReach;
        if (!there) {
            game_.steer(way);
            game_.release(Button::B);
            return;
        }
        // Turned to its back, and the wand.
        game_.steer(level(boss_.Pos() - me), 0.2f);
        if (frames_ % 20 == 0) {
            game_.hold(Button::B);
        } else {
            game_.release(Button::B);
        }
    }

    Game& game_;
    zNPCBGrumbo& boss_;
    int frames_ = 0;
    bool towardTo_ = false;
    Flight flight_ = Flight::None;
    bool tookOff_ = false;
    int flightFrames_ = 0;
    xEnt* hook_ = nullptr;
    Perch perch_;
    Shot shot_ = Shot::None;
    Foresight boxStep_{game_};
    /// Where the hero will be by the time a change of the controller tells; asked every frame.
    Foresight sight_{game_};
    xVec3 lead_;
    GlobWatch globs_;
    int choppedAt_ = 0;
    int taken_ = 0;
    int spinFrames_ = 0;
    int shotFrames_ = 0;
};

}  // namespace

/// Along the walk to a place on it. By the keys, which run on, anywhere near it will do.
bool walkTheWalk(Game& game, const xVec3& place) {
    const float reach = game.reactionFrames() > 0 ? keyedStandReach : 0.5f;
    const bool there = game.runUntil(
        [&] {
            // A gateway on the way, run into by the keys, ends the walk as well.
            if (zGameStateGet() != GameState::Play) {
                return true;
            }
            // From where he will be by the time a change of the stick tells: one who turns only
            // once there runs on past the place, along the north walk into the bank beside a foot
            // of the home gate.
            const xVec3 me = game.playerLead();
            game.steer(level(alongTheWalk(me, place, walkMargin(game)) - me));
            return level(place - me).length() < reach;
        },
        30.0f);
    game.releaseAll();
    return there;
}

void playConveyorHall(Game& game) {
    ASSERT_TRUE(settle(game, 20.0f));
    GrumFighter fighter(game);
    zNPCBGrumbo& boss = fighter.boss();
    const int fightFrames = static_cast<int>(fightSeconds) * framesPerSecond;
    for (int frames = 0; boss.round < grumWonRound && frames < fightFrames;) {
        game.runUntil(
            [&] {
                ++frames;
                fighter.step();
                return boss.round >= grumWonRound || fighter.pictureDue || frames >= fightFrames;
            },
            fightSeconds);
        if (fighter.pictureDue) {
            game.picture(std::exchange(fighter.pictureDue, nullptr));
        }
    }
    ASSERT_EQ(boss.round, grumWonRound)
        << "the boss has " << boss.health << " points left in round " << boss.round;
    game.releaseAll();
    // The ending, the prize by the safe ground, and the way home across the north walk.
    ASSERT_TRUE(game.runUntil([] { return globals.cutsceneMgr != nullptr; }, 5.0f));
    ASSERT_TRUE(settle(game, 30.0f));
    const u32 spatulas = globals.player.spatulas;
    ASSERT_TRUE(walkTheWalk(game, game.position(prizeName)));
    // By the keys the walk may stop a step or so short of it: then on onto it.
    if (!game.runUntil([&] { return globals.player.spatulas > spatulas; }, 1.0f)) {
        ASSERT_TRUE(collectSpatula(game, prizeName));
    }
    ASSERT_TRUE(settle(game));
    // Along the inner side of the north walk to the gate, and straight on through it, aimed at a
    // place beyond: a hand on the keys that steers for the gateway itself from close by, late to
    // turn, runs rings round it.
    ASSERT_TRUE(walkTheWalk(game, homeGate + xVec3{-gateApproach, 0, -shortOfTheGate}));
    ASSERT_TRUE(walkTheWalk(game, homeGate + xVec3{0, 0, -shortOfTheGate}));
    ASSERT_TRUE(passDoorway(game, homeGate + xVec3{0, 0, throughTheGate}, sample::sceneCode::town));
}
