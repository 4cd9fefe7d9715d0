// The conveyor hall by controller input, from its entrance to the way home. The hero keeps to the
// walk while the boss throws its globs, and runs down the ramp to strike its back each time it sits
// dizzy. Tewla does the same while the floor is dry; once the goo is up she ropes a hook from the
// walk, which drops the box behind the sitting boss, flies across onto it by her copter, chops, and
// flies home.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "bosses/conveyor/zNPCBGrumbo.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruiseShared.h"
#include "player/cruise/cruise_bubble.h"
#include "player/zEntPlayer.h"
#include "render/model/xModel.h"
#include "sample/scenes/conveyorPlan.h"
#include "tests/sample/Pilot.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::conveyorHall;

constexpr xVec3 rampTop = {0, walkHeight, -16};
constexpr xVec3 rampBottom = {0, 0, -8};

/// Behind the sitting boss, within the reach of the wand.
constexpr float strikeDistance = 1.6f;
/// Round the pit, by this much.
constexpr float pitMargin = 1.5f;
/// How long Tewla hangs on a hook waiting for the box to drop before she goes home to try again.
constexpr int swingPatience = 240;
/// At this health or lower the player goes for the walk's underwear, where there is one.
constexpr int mendBelow = 2;

xVec3 level(xVec3 v) {
    v.y = 0.0f;
    return v;
}

bool insidePit(const xVec3& p) {
    return std::fabs(p.x) < pitHalf.x + pitMargin && std::fabs(p.z) < pitHalf.z + pitMargin;
}

bool clearOfThePit(const xVec3& from, const xVec3& to) {
    for (int step = 0; step <= 12; ++step) {
        if (insidePit(from + (to - from) * (static_cast<float>(step) / 12.0f))) {
            return false;
        }
    }
    return true;
}

/// The next place on the way from `from` to `to` over the floor: straight on, or first to the
/// corner round the pit that makes the shortest clear way.
xVec3 roundThePit(const xVec3& from, const xVec3& to) {
    if (clearOfThePit(from, to)) {
        return to;
    }
    const float x = pitHalf.x + pitMargin + 0.6f;
    const float z = pitHalf.z + pitMargin + 0.6f;
    if (insidePit(from)) {
        // Already by its brink (a belt may have carried the player there): straight out first.
        return x - std::fabs(from.x) < z - std::fabs(from.z)
                   ? xVec3{std::copysign(x, from.x), 0, from.z}
                   : xVec3{from.x, 0, std::copysign(z, from.z)};
    }
    xVec3 best = to;
    float shortest = 1.0e9f;
    for (const xVec3 corner :
         {xVec3{x, 0, z}, xVec3{-x, 0, z}, xVec3{x, 0, -z}, xVec3{-x, 0, -z}}) {
        const float way = level(corner - from).length() + level(to - corner).length();
        if (clearOfThePit(from, corner) && clearOfThePit(corner, to) && way < shortest) {
            best = corner;
            shortest = way;
        }
    }
    return best;
}

/// Whether the way between two places on the walk keeps to the walk.
bool onTheWalkAllTheWay(const xVec3& from, const xVec3& to) {
    for (int step = 0; step <= 16; ++step) {
        const xVec3 p = from + (to - from) * (static_cast<float>(step) / 16.0f);
        if (std::fabs(p.x) < floorHalf.x + 0.4f && std::fabs(p.z) < floorHalf.z + 0.4f) {
            return false;
        }
    }
    return true;
}

/// The ring of places round the middle of the walk, in order.
constexpr xVec3 walkRing[] = {
    {-22, walkHeight, -20}, {0, walkHeight, -20}, {22, walkHeight, -20}, {22, walkHeight, 0},
    {22, walkHeight, 20},   {0, walkHeight, 20},  {-22, walkHeight, 20}, {-22, walkHeight, 0},
};
constexpr int walkRingSize = 8;

int nearestOnTheRing(const xVec3& place) {
    int best = 0;
    for (int index = 1; index < walkRingSize; ++index) {
        if (level(walkRing[index] - place).length() < level(walkRing[best] - place).length()) {
            best = index;
        }
    }
    return best;
}

/// The next place on the way along the walk from `from` to `to`, never across the floor.
xVec3 alongTheWalk(const xVec3& from, const xVec3& to) {
    if (onTheWalkAllTheWay(from, to)) {
        return to;
    }
    const int here = nearestOnTheRing(from);
    const int there = nearestOnTheRing(to);
    const int ahead = (there - here + walkRingSize) % walkRingSize;
    const int step = ahead <= walkRingSize / 2 ? 1 : walkRingSize - 1;
    // The farthest place round the ring toward the goal that can be walked to straight.
    int reach = here;
    while (reach != there && onTheWalkAllTheWay(from, walkRing[(reach + step) % walkRingSize])) {
        reach = (reach + step) % walkRingSize;
    }
    return walkRing[reach];
}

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
        if (flight_ != Flight::None && (boss_.round != 2 || globals.player.health == 0)) {
            // The round moved on, or the flight ended in the goo: it is over.
            game_.releaseAll();
            secondJump_ = false;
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
            boss_.psy_instinct->GIDOfActive() == GoalId::BossGrumSpin && !wet) {
            strike(me);
        } else if (me.y < walkHeight - 0.5f) {
            climbBack(me);
        } else {
            pace(me);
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
        game_.steer(level(alongTheWalk(me, place) - me));
        return true;
    }

    /// Back and forth along the side of the walk that the player is on, well out from its edge.
    void pace(const xVec3& me) {
        game_.release({Button::B, Button::A, Button::X});
        if (frames_ % 80 == 0) {
            towardTo_ = !towardTo_;
        }
        const float sway = towardTo_ ? 3.5f : -3.5f;
        const bool eastOrWest = std::fabs(me.x) - floorHalf.x > std::fabs(me.z) - floorHalf.z;
        const xVec3 spot = eastOrWest ? xVec3{std::copysign(floorHalf.x + 6, me.x), 0, sway}
                                      : xVec3{sway + 8, 0, std::copysign(floorHalf.z + 8, me.z)};
        game_.steer(level(spot - me));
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

    /// Over the goo: up from the walk to the nearest hook, which drops the box behind the boss;
    /// off it by a jump, across by the copter onto the box, a chop, and by the copter home again.
    enum class Flight {
        None,
        ToLaunch,
        Jumping,
        Swinging,
        LetGo,
        DoubleJump,
        Gliding,
        OnBox,
        Home
    };

    void fly(const xVec3& me) {
        ++flightFrames_;
        const xVec3 box = xEntGetPos(boss_.backBox.ent);
        switch (flight_) {
            case Flight::None:
                hook_ = nearestHook(me);
                flight_ = Flight::ToLaunch;
                flightFrames_ = 0;
                break;
            case Flight::ToLaunch: {
                const xVec3 launch = launchPoint(hook_);
                const xVec3 way = level(launch - me);
                game_.steer(level(alongTheWalk(me, launch) - me));
                if (way.length() < 0.5f) {
                    game_.hold(Button::A);
                    next(Flight::Jumping);
                }
                break;
            }
            case Flight::Jumping:
                game_.steer(level(xEntGetPos(hook_) - me), 0.6f);
                if (flightFrames_ == 12) {
                    game_.release(Button::A);
                }
                game_.release(Button::X);
                if (gReticleTarget == hook_ && flightFrames_ % 2 == 0) {
                    game_.hold(Button::X);
                }
                if (globals.player.lassoInfo.swingTarget == hook_) {
                    next(Flight::Swinging);
                } else if (flightFrames_ > 90) {
                    next(Flight::Home);
                }
                break;
            case Flight::Swinging:
                game_.release({Button::X, Button::A});
                if (flightFrames_ > 45 && boss_.backBox.flags.has(BoxFlag::Released)) {
                    game_.hold(Button::A);
                    next(Flight::LetGo);
                } else if (flightFrames_ > swingPatience ||
                           globals.player.lassoInfo.swingTarget != hook_) {
                    // No box came down, or the rope let go: back to the walk to try again.
                    next(Flight::Home);
                }
                break;
            case Flight::LetGo:
                game_.steer(level(box - me));
                if (flightFrames_ == 4) {
                    game_.release(Button::A);
                }
                if (flightFrames_ == 14) {
                    game_.hold(Button::A);
                    next(Flight::DoubleJump);
                }
                break;
            case Flight::DoubleJump:
                game_.steer(level(box - me));
                if (flightFrames_ == 4) {
                    game_.release(Button::A);
                }
                if (flightFrames_ > 6 && globals.player.ent.frame->vel.y < 0.0f) {
                    game_.hold(Button::A);
                    next(Flight::Gliding);
                }
                break;
            case Flight::Gliding: {
                const xVec3 way = level(box - me);
                game_.steer(way, way.length() < 0.3f ? 0.0f : 1.0f);
                if (way.length() < 0.4f) {
                    game_.release(Button::A);
                }
                if (playerIsGrounded()) {
                    next(Flight::OnBox);
                }
                break;
            }
            case Flight::OnBox:
                game_.steer(level(boss_.Pos() - me), 0.15f);
                game_.release(Button::B);
                if (flightFrames_ % 20 == 10) {
                    game_.hold(Button::B);
                }
                if (boss_.psy_instinct->GIDOfActive() != GoalId::BossGrumSpin) {
                    game_.release(Button::B);
                    if (game_.animation() != "Melee01" && playerIsGrounded()) {
                        game_.hold(Button::A);
                        next(Flight::Home);
                    }
                }
                break;
            case Flight::Home: {
                const xVec3 home = nearestWalk(me);
                game_.steer(level(home - me));
                // The first jump held to its top, a frame off, then the second held on into the
                // copter: the walk stands higher than the box.
                const bool falling = globals.player.ent.frame->vel.y < 0.0f;
                if (flightFrames_ == 1 || (!secondJump_ && !falling)) {
                    game_.hold(Button::A);
                } else if (!secondJump_) {
                    game_.release(Button::A);
                    secondJump_ = true;
                } else {
                    game_.hold(Button::A);
                }
                if (playerIsGrounded() && flightFrames_ > 20) {
                    game_.releaseAll();
                    secondJump_ = false;
                    next(Flight::None);
                }
                break;
            }
        }
    }

    /// The last round: the boss sits by the walk's edge, its back to the walk, and the hero shoots
    /// the bubble missile into it from there.
    enum class Shot { None, Facing, Aiming, Flying };

    void fromTheWalk(const xVec3& me) {
        const bool sitting =
            boss_.has(GrumFlag::Dizzy) && boss_.psy_instinct->GIDOfActive() == GoalId::BossGrumSpin;
        ++shotFrames_;
        if (!sitting && shot_ == Shot::None) {
            pace(me);
            return;
        }
        const xVec3 at = boss_.Center();
        switch (shot_) {
            case Shot::None: {
                const xVec3 stand = nearestWalk(at) + level(nearestWalk(at) - at).normal() * 2.0f;
                const xVec3 way = level(stand - me);
                if (way.length() > 0.5f) {
                    game_.steer(level(alongTheWalk(me, stand) - me));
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
                if (cruise_bubble::current_state(cruise_bubble::Thread::Missle) ==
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
            std::atan2(way.x, way.z) - std::atan2(missile.at.x, missile.at.z), 2.0f * pi);
        const float pitchError = std::atan2(way.y, level(way).length()) -
                                 std::atan2(missile.at.y, level(missile.at).length());
        game_.holdStick({std::clamp(-3.0f * yawError, -1.0f, 1.0f),
                         std::clamp(-3.0f * pitchError, -1.0f, 1.0f)});
    }

    void next(Flight flight) {
        flight_ = flight;
        flightFrames_ = 0;
    }

    xEnt* nearestHook(const xVec3& me) const {
        xEnt* best = nullptr;
        for (xEnt* hook : boss_.hooks) {
            if (!best ||
                level(xEntGetPos(hook) - me).length() < level(xEntGetPos(best) - me).length()) {
                best = hook;
            }
        }
        return best;
    }

    /// On the walk, straight out from the hook, a little in from the walk's edge.
    static xVec3 launchPoint(const xEnt* hook) {
        const xVec3 at = xEntGetPos(hook);
        const float outX = floorHalf.x - std::fabs(at.x);
        const float outZ = floorHalf.z - std::fabs(at.z);
        return outX < outZ ? xVec3{std::copysign(floorHalf.x + 1.2f, at.x), walkHeight, at.z}
                           : xVec3{at.x, walkHeight, std::copysign(floorHalf.z + 1.2f, at.z)};
    }

    static xVec3 nearestWalk(const xVec3& me) {
        const float outX = floorHalf.x - std::fabs(me.x);
        const float outZ = floorHalf.z - std::fabs(me.z);
        return outX < outZ ? xVec3{std::copysign(floorHalf.x + 2.0f, me.x), walkHeight, me.z}
                           : xVec3{me.x, walkHeight, std::copysign(floorHalf.z + 2.0f, me.z)};
    }

    void strike(const xVec3& me) {
        const xVec3 back = boss_.Pos() - level(boss_.model->mat->at).normal() * strikeDistance;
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
        const xVec3 way = level(roundThePit(me, back) - me);
        if (way.length() > 0.4f) {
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
    bool secondJump_ = false;
    int flightFrames_ = 0;
    xEnt* hook_ = nullptr;
    Shot shot_ = Shot::None;
    int taken_ = 0;
    int spinFrames_ = 0;
    int shotFrames_ = 0;
};

}  // namespace

/// Along the walk to a place on it.
bool walkTheWalk(Game& game, const xVec3& place) {
    return game.runUntil(
        [&] {
            const xVec3 me = game.playerPosition();
            game.steer(level(alongTheWalk(me, place) - me));
            return level(place - me).length() < 0.5f;
        },
        30.0f);
}

void playConveyorHall(Game& game) {
    ASSERT_TRUE(settle(game, 20.0f));
    GrumFighter fighter(game);
    zNPCBGrumbo& boss = fighter.boss();
    for (int frames = 0; boss.round < grumWonRound && frames < 900 * 60;) {
        game.runUntil(
            [&] {
                ++frames;
                fighter.step();
                return boss.round >= grumWonRound || fighter.pictureDue || frames >= 900 * 60;
            },
            900.0f);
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
    ASSERT_TRUE(game.runUntil([&] { return globals.player.spatulas > spatulas; }, 5.0f));
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(walkTheWalk(game, homeGate + xVec3{0, 0, -1.5f}));
    ASSERT_TRUE(passGateway(game, "TO TOWN", "MD01"));
}
