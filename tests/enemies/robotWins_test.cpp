/// Every foe of the works, beaten by each hero in the ways that its vulnerabilities allow, by the
/// controller alone: from its yard's gate to the reward that it leaves.
///
/// A row names the foe, where the hero comes in, the hero and the route. A new kind needs only its
/// rows, and a route of its own where none of these fits.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "enemies/duplotron/zNPCTypeDuplotron.h"
#include "enemies/kinds/zNPCSlick.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "enemies/tiki/zNPCTiki.h"
#include "enemies/tubelet/zNPCTubeSlave.h"
#include "npc/brain/xPsyche.h"
#include "npc/goals/zNPCGoalStd.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/manager/zNPCMgr.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruise_bubble.h"
#include "sample/characters/heroes.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/worksPlan.h"
#include "tests/harness/Game.h"
#include "tests/sample/routes.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::works;
using ::Button;

xVec3 wayTo(Game& game, const zNPCCommon& foe) {
    return worksWayTo(game.playerPosition(), foe.Pos());
}

float distanceTo(Game& game, const zNPCCommon& foe) {
    return (foe.Pos() - game.playerPosition()).horizontal().length();
}

zNPCTiki* asTiki(zNPCCommon& foe) {
    return isTiki(&foe) ? static_cast<zNPCTiki*>(&foe) : nullptr;
}

/// A robot that has begun to die; a tiki that has begun to burst.
bool isDown(zNPCCommon& foe) {
    if (const zNPCTiki* tiki = asTiki(foe)) {
        const GoalId goal = tiki->psy_instinct->GIDOfActive();
        return goal == GoalId::TikiDying || goal == GoalId::TikiDead || tiki->IsDead();
    }
    return foe.IsDying() != npcAlive;
}

/// Its reward is out: a robot in its afterlife, a tiki out of the stacks.
bool isGone(zNPCCommon& foe) {
    if (const zNPCTiki* tiki = asTiki(foe)) {
        return tiki->flg_tiki.has(TikiFlag::Gone);
    }
    if (foe.SelfType() == NpcType::Duplotron) {
        return !foe.IsAlive();
    }
    return static_cast<zNPCRobot&>(foe).IsDead();
}

/// The goal that a beaten foe is left in.
GoalId goneGoalOf(zNPCCommon& foe) {
    if (asTiki(foe)) {
        return GoalId::TikiDead;
    }
    return foe.SelfType() == NpcType::Duplotron ? GoalId::DuploDead : GoalId::Afterlife;
}

bool hasZezIraBlobInFlight() {
    for (const NPCHazard& hazard : g_hazards) {
        if (hazard.flags.has(HAZ_FLAG_INUSE) && hazard.kind == NPC_HAZ_TTFLIGHT) {
            return true;
        }
    }
    return false;
}

/// Keeps after the robot, and whenever it is within `reach` and he stands on the ground, does
/// `strike`, until it is beaten or the time runs out.
bool strikeUntilBeaten(Game& game, zNPCCommon& robot, float reach,
                       const std::function<void()>& strike, float seconds = 30.0f) {
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
        if (isDown(robot)) {
            game.releaseAll();
            return true;
        }
        const float distance = distanceTo(game, robot);
        game.steer(wayTo(game, robot), distance < 0.3f ? 0.0f : 1.0f);
        if (distance < reach && playerIsGrounded()) {
            strike();
        }
        game.runFrames(1);
    }
    game.releaseAll();
    return false;
}

void bellyFlop(Game& game) {
    game.tap(Button::A, 8);
    game.tap(Button::X, 1);
}

/// Grumbo's belly flop, which leaves a robot dizzy. The ring of its landing spreads from him and
/// stuns all that it reaches within 5, but only so far at first: a Zez-Ira's next volley would
/// come down before it got further.
constexpr float flopReach = 4.0f;
constexpr float nearFlopReach = 2.5f;

/// A Zez-Ira lobs only at one whom it has noticed, and aims each volley once, at its first blob,
/// landing none nearer to itself than the blobs' least range. He comes on until it notices him and
/// stands still until a volley leaves, aimed where he stands; then he runs in under the blobs while
/// they come down behind him, and flops once the last is down, before the next volley. From beyond
/// its notice or on the run, its first volley would be aimed where he is going.
bool waitForAVolley(Game& game, zNPCRobot& robot) {
    const bool noticed = game.runUntil(
        [&] {
            game.steer(wayTo(game, robot));
            return robot.psy_instinct->GIDOfActive() == GoalId::AlertZivZiv;
        },
        8.0f);
    game.releaseAll();
    return noticed && game.runUntil([] { return !hasZezIraBlobInFlight(); }, 3.0f) &&
           game.runUntil(hasZezIraBlobInFlight, 5.0f);
}

bool flopBeside(Game& game, zNPCRobot& robot) {
    const bool lobsTar = robot.SelfType() == NpcType::ZivZiv;
    for (int attempt = 0; attempt < 6; ++attempt) {
        game.releaseAll();
        if (lobsTar) {
            waitForAVolley(game, robot);
        }
        if (!game.runUntil([&] {
                game.steer(wayTo(game, robot));
                return distanceTo(game, robot) < (lobsTar ? nearFlopReach : flopReach);
            })) {
            return false;
        }
        game.releaseAll();
        if (lobsTar) {
            game.runUntil([] { return !hasZezIraBlobInFlight(); }, 2.0f);
        }
        bellyFlop(game);
        if (game.runUntil([&] { return robot.psy_instinct->GIDOfActive() == GoalId::Stunned; },
                          1.5f)) {
            return true;
        }
        game.runSeconds(0.5f);
    }
    return false;
}

// The routes.

/// Corvel's spin, and Tewla's chop or kick: the same button.
bool spin(Game& game, zNPCRobot& robot) {
    return strikeUntilBeaten(game, robot, 1.6f, [&] { game.tap(Button::B, 1); });
}

bool bounce(Game& game, zNPCRobot& robot) {
    return bounceOnTop(game, robot);
}

/// The Zuruvu family's `Stun` is `Damage`, so the flop beats them outright.
bool flopOnto(Game& game, zNPCRobot& robot) {
    return strikeUntilBeaten(game, robot, 2.0f, [&] { bellyFlop(game); });
}

/// Grumbo picks up a dizzy robot, carries it and throws it; it dies where it lands.
bool stunCarryAndThrow(Game& game, zNPCRobot& robot) {
    if (!flopBeside(game, robot)) {
        return false;
    }
    game.releaseAll();
    if (!game.walkTo(robot.Pos().horizontal(), 1.3f, 3.0f)) {
        return false;
    }
    game.tap(Button::X);
    if (!game.runUntil([&] { return robot.psy_instinct->GIDOfActive() == GoalId::GrumCarry; },
                       2.0f)) {
        return false;
    }
    game.runSeconds(0.6f);
    game.tap(Button::X);
    return game.runUntil([&] { return robot.IsDying() != npcAlive; }, 6.0f);
}

/// A dizzy robot has no alert goal to turn a hit into a wound. A robot that comes to before he
/// reaches it is flopped on again.
bool stunAndHit(Game& game, zNPCRobot& robot) {
    constexpr int flops = 3;
    for (int flop = 0; flop < flops && robot.IsDying() == npcAlive; ++flop) {
        if (!flopBeside(game, robot)) {
            return false;
        }
        strikeUntilBeaten(
            game, robot, 1.3f,
            [&] {
                game.tap(Button::B, 1);
                game.runSeconds(0.3f);
            },
            4.0f);
    }
    return robot.IsDying() != npcAlive;
}

/// Tewla ropes it from afar and yanks it off its feet.
bool ropeAndYank(Game& game, zNPCRobot& robot) {
    return strikeUntilBeaten(game, robot, 5.0f, [&] {
        game.tap(Button::X, 1);
        game.runSeconds(1.0f);
    });
}

/// Each of the hero's moves, tried on it a few times. True when it was never hurt, dizzied or
/// roped.
bool tryEveryMove(Game& game, zNPCRobot& robot) {
    const std::function<void()> spinOrChop = [&] { game.tap(Button::B, 1); };
    const std::function<void()> bash = [&] { game.tap(Button::Y, 1); };
    const std::function<void()> bounceDown = [&] {
        game.tap(Button::A, 8);
        game.tap(Button::X, 1);
    };
    const std::function<void()> rope = [&] { game.tap(Button::X, 1); };
    std::vector<std::function<void()>> moves = {spinOrChop};
    switch (gCurrentPlayer) {
        case Character::Corvel:
            moves.insert(moves.end(), {bash, bounceDown});
            break;
        case Character::Grumbo:
            moves.push_back(bounceDown);
            break;  // The belly flop.
        case Character::Tewla:
            moves.push_back(rope);
            break;
        case Character::None:
            break;
    }
    // It hurts on touch, and he touches it over and over to try each move on it: here he loses no
    // health by it, or the lives that it costs him would take him back to the gate between tries.
    struct Unhurt {
        const bool before = globals.g.TakeDamage;
        Unhurt() { globals.g.TakeDamage = false; }
        ~Unhurt() { globals.g.TakeDamage = before; }
    } unhurt;
    bool harmed = false;
    const auto watch = [&] {
        const GoalId goal = robot.psy_instinct->GIDOfActive();
        harmed = harmed || robot.IsDying() != npcAlive || goal == GoalId::Stunned ||
                 goal == GoalId::LassoBase || goal == GoalId::LassoGrab ||
                 goal == GoalId::LassoThrow;
    };
    constexpr int tries = 3;
    for (const auto& move : moves) {
        for (int attempt = 0; attempt < tries && !harmed; ++attempt) {
            if (!game.runUntil([&] {
                    game.steer(wayTo(game, robot));
                    return distanceTo(game, robot) < 0.8f && playerIsGrounded();
                })) {
                return false;
            }
            game.releaseAll();
            move();
            game.runWatching(1.0f, watch);
        }
    }
    return !harmed;
}

// The second hall's robots.

bool sneakUpAndSpin(Game& game, zNPCRobot& robot) {
    return walkUpToTheSleeper(game, robot);
}

/// Grumbo is never quiet: he throws a lump of the yard's rubble at it from beyond its cone.
bool throwFromBeyondTheCone(Game& game, zNPCRobot& robot) {
    const float cone = robot.cfg_npc->DetectRadius;
    const std::string rubble = yard8RubbleName;
    if (!lift(game, rubble.c_str()) ||
        !game.walkTo(robot.Pos().horizontal() - xVec3{0, 0, cone + 1.0f}, 0.3f)) {
        return false;
    }
    game.steer((robot.Pos() - game.playerPosition()).horizontal(), 0.4f);
    game.runFrames(8);
    game.releaseAll();
    game.runFrames(4);
    return hurl(game) && game.runUntil([&] { return isDown(robot); }, 4.0f);
}

/// Tewla ropes it from outside its cone and yanks it.
bool ropeFromBeyondTheCone(Game& game, zNPCRobot& robot) {
    const float cone = robot.cfg_npc->DetectRadius;
    if (!game.walkTo(robot.Pos().horizontal() - xVec3{0, 0, cone + 0.5f}, 0.3f)) {
        return false;
    }
    for (int attempt = 0; attempt < 6 && !isDown(robot); ++attempt) {
        game.steer((robot.Pos() - game.playerPosition()).horizontal(), 0.4f);
        game.runFrames(6);
        game.releaseAll();
        game.tap(Button::X, 1);
        game.runSeconds(1.0f);
    }
    return game.runUntil([&] { return isDown(robot); }, 3.0f);
}

/// A thrown puppy: the hero steps up to the Rir until it notices him and goes back to where he
/// came from, waits there for a puppy to land, and strikes it before its pounce ends.
bool strikeAPuppy(Game& game, zNPCRobot& puppy, const std::function<void()>& strike, float reach) {
    const zNPCCommon& rir = *puppy.npc_duplodude;
    const xVec3 start = game.playerPosition();
    const bool noticed = game.runUntil(
        [&] {
            game.steer(wayTo(game, rir), 0.5f);
            return rir.psy_instinct->GIDInStack(GoalId::AlertArf) != nullptr;
        },
        10.0f);
    if (!noticed || !game.walkTo(start, 0.5f)) {
        return false;
    }
    if (!game.runUntil(
            [&] {
                const GoalId now = puppy.psy_instinct->GIDOfActive();
                return now == GoalId::DogBark || now == GoalId::DogDash;
            },
            20.0f)) {
        return false;
    }
    for (int frame = 0; frame < 4 * framesPerSecond && !isDown(puppy); ++frame) {
        const float distance = distanceTo(game, puppy);
        game.steer(wayTo(game, puppy), distance < 0.3f ? 0.0f : 1.0f);
        if (distance < reach && playerIsGrounded()) {
            strike();
        }
        game.runFrames(1);
    }
    game.releaseAll();
    return isDown(puppy) && puppy.psy_instinct->GIDOfActive() != GoalId::Afterlife;
}

bool spinAPuppy(Game& game, zNPCRobot& puppy) {
    return strikeAPuppy(
        game, puppy, [&] { game.tap(Button::B, 1); }, 1.4f);
}

bool flopOnAPuppy(Game& game, zNPCRobot& puppy) {
    return strikeAPuppy(
        game, puppy, [&] { bellyFlop(game); }, 2.0f);
}

/// Grumbo runs in on the calm Tubelet from outside its arena and flops beside it before its flame
/// has wound up, which leaves the band calm; then he punches the two slaves circling it and the
/// Tubelet, each before the band can get up again. A flop that misses sends him back out of the
/// arena, where the band calms down, to try again.
bool flopAndStrikeTheBand(Game& game, zNPCRobot& robot) {
    auto& tubelet = static_cast<zNPCTubelet&>(robot);
    const xVec3 outside =
        tubelet.arena.Pos().horizontal() - xVec3{0, 0, tubelet.arena.Radius(1.0f) + 0.6f};
    const auto beaten = [&] { return tubelet.IsDying() != npcAlive; };
    const auto standing = [&]() -> zNPCRobot* {
        for (zNPCRobot* member : {static_cast<zNPCRobot*>(tubelet.npc_slave[0]),
                                  static_cast<zNPCRobot*>(tubelet.npc_slave[1])}) {
            if (member && member->hitpoints > 0) {
                return member;
            }
        }
        return tubelet.hitpoints > 0 ? &tubelet : nullptr;
    };
    for (int attempt = 0; attempt < 4 && !beaten(); ++attempt) {
        if (!game.walkTo(outside, 0.8f) ||
            !game.runUntil([&] { return tubelet.state_band == BandState::Calm; }, 6.0f) ||
            !game.runUntil([&] {
                game.steer(wayTo(game, tubelet));
                return distanceTo(game, tubelet) < nearFlopReach;
            })) {
            return false;
        }
        game.releaseAll();
        bellyFlop(game);
        if (!game.runUntil([&] { return tubelet.psy_instinct->GIDOfActive() == GoalId::Stunned; },
                           1.5f)) {
            continue;
        }
        for (int frame = 0; frame < 6 * framesPerSecond && !beaten(); ++frame) {
            if (zNPCRobot* next = standing()) {
                const float distance = distanceTo(game, *next);
                game.steer(wayTo(game, *next), distance < 0.3f ? 0.0f : 1.0f);
                if (distance < 1.3f && playerIsGrounded()) {
                    game.tap(Button::B, 1);
                }
            }
            game.runFrames(1);
        }
        game.releaseAll();
    }
    return beaten();
}

// The tikis' routes. A tiki stands still, and the hero comes in by the court's gate.

/// Of the stick: the hero walks, and does not run.
constexpr float walkingPush = 0.4f;
/// The quiet tiki hides from a noisy player within this.
constexpr float quietHearing = 5.0f;

/// Steers at `point`, with the stick pushed so far, until he is within `reach` of it.
bool closeIn(Game& game, const xVec3& point, float reach, float push = 1.0f) {
    const bool near = game.runUntil([&] {
        game.steer(worksWayTo(game.playerPosition(), point), push);
        return (point - game.playerPosition()).horizontal().length() < reach;
    });
    game.releaseAll();
    return near;
}

bool closeIn(Game& game, const zNPCCommon& foe, float reach, float push = 1.0f) {
    return closeIn(game, foe.Pos(), reach, push);
}

/// Turns him toward `point` with a step or two.
void face(Game& game, const xVec3& point) {
    game.steer((point - game.playerPosition()).horizontal(), walkingPush);
    game.runFrames(8);
    game.releaseAll();
    game.runFrames(4);
}

void face(Game& game, const zNPCCommon& foe) {
    face(game, foe.Pos());
}

bool spinTiki(Game& game, zNPCTiki& tiki) {
    return strikeUntilBeaten(game, tiki, 1.3f, [&] { game.tap(Button::B, 1); });
}

/// The hero walks up to the quiet tiki, which does not hear him, and spins.
bool walkUpAndSpin(Game& game, zNPCTiki& tiki) {
    if (!closeIn(game, tiki, quietHearing + 2.0f)) {
        return false;
    }
    game.runSeconds(0.5f);
    if (tiki.psy_instinct->GIDOfActive() != GoalId::TikiIdle ||
        !closeIn(game, tiki, 1.2f, walkingPush)) {
        return false;
    }
    game.tap(Button::B, 1);
    return game.runUntil([&] { return isDown(tiki); }, 1.0f);
}

/// Tewla ropes it from where she stands, `distance` away.
bool ropeFrom(Game& game, zNPCTiki& tiki, float distance) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!closeIn(game, tiki, distance)) {
            return false;
        }
        face(game, tiki);
        game.tap(Button::X, 1);
        if (game.runUntil([&] { return isDown(tiki); }, 3.0f)) {
            return true;
        }
    }
    return false;
}

bool ropeTiki(Game& game, zNPCTiki& tiki) {
    return ropeFrom(game, tiki, 3.0f);
}

bool ropeFromBeyondHearing(Game& game, zNPCTiki& tiki) {
    return ropeFrom(game, tiki, quietHearing + 0.8f);
}

/// Grumbo lifts it and throws it, and it breaks where it lands.
bool liftAndThrow(Game& game, zNPCTiki& tiki) {
    if (!closeIn(game, tiki, 1.3f)) {
        return false;
    }
    face(game, tiki);
    game.tap(Button::X);
    if (!game.runUntil([&] { return globals.player.carried == &tiki; }, 2.0f)) {
        return false;
    }
    game.runSeconds(0.6f);
    game.tap(Button::X);
    return game.runUntil([&] { return isDown(tiki); }, 5.0f);
}

/// Grumbo lifts a lump of the court's rubble, carries it to `from` and throws it toward the tiki.
bool throwRubbleFrom(Game& game, zNPCTiki& tiki, const xVec3& from) {
    // From the court's side: the bench along its south wall stands behind the rubble.
    if (!lift(game, "COURT RUBBLE 1", g_Z3) || !game.walkTo(from, 0.3f)) {
        return false;
    }
    face(game, tiki);
    return hurl(game) && game.runUntil([&] { return isDown(tiki); }, 4.0f);
}

/// Grumbo is never quiet: he throws from beyond the tiki's hearing.
bool throwRubbleFromAfar(Game& game, zNPCTiki& tiki) {
    const xVec3 from = tiki.Pos() + xVec3{2.0f, 0, -(quietHearing + 0.5f)};
    return throwRubbleFrom(game, tiki, from.horizontal());
}

/// Grumbo lifts the stone tiki and throws it onto the bed of thistles beyond it, which breaks it.
bool throwOntoThistles(Game& game, zNPCTiki& stone) {
    const xVec3 thistles = game.position(courtThistlesName);
    const xVec3 away = (stone.Pos() - thistles).horizontal().normal();
    if (!game.walkTo(stone.Pos().horizontal() + away * 1.2f, 0.2f)) {
        return false;
    }
    face(game, stone);
    game.tap(Button::X);
    if (!game.runUntil([&] { return globals.player.carried == &stone; }, 2.0f)) {
        return false;
    }
    game.runSeconds(0.6f);
    game.tap(Button::X);
    return game.runUntil([&] { return isDown(stone); }, 5.0f);
}

/// Corvel blows a bubble missile from a few paces off and lets it fly into the tiki.
bool missileInto(Game& game, zNPCTiki& tiki) {
    constexpr float standOff = 4.0f;
    const xVec3 start = tiki.Pos().horizontal() + xVec3{0, 0, -standOff};
    // Round the court's junk, which lies across the way in.
    if (!game.walkTo({0, 0, start.z}, 0.3f) || !game.walkTo(start, 0.3f)) {
        return false;
    }
    face(game, tiki);
    return flyMissileInto(game, tiki, [&] { return isDown(tiki); });
}

/// Touched, a thunder tiki counts three seconds: the hero runs beyond its blast.
bool touchAndFlee(Game& game, zNPCTiki& thunder) {
    constexpr float clearOfTheBlast = 6.5f;
    if (!closeIn(game, thunder, 1.0f) ||
        !game.runUntil([&] { return thunder.psy_instinct->GIDOfActive() == GoalId::TikiCount; },
                       1.0f)) {
        return false;
    }
    const bool clear = game.runUntil([&] {
        game.steer(-wayTo(game, thunder));
        return distanceTo(game, thunder) > clearOfTheBlast;
    });
    game.releaseAll();
    return clear && game.runUntil([&] { return isDown(thunder); }, 4.0f);
}

/// Tewla sets off the thunder tiki beside the stone one, whose blast breaks the stone.
bool setOffItsNeighbour(Game& game, zNPCTiki& stone) {
    auto& thunder = static_cast<zNPCTiki&>(game.find<zNPCCommon>(thunderTiki1Name));
    return touchAndFlee(game, thunder) && game.runUntil([&] { return isDown(stone); }, 2.0f);
}

/// Grumbo carries the yard's rubble in from beyond the Chuck's notice and throws it at the Chuck
/// from well outside where it would zoom away. A throw comes down ten paces off, and passes through
/// the Chuck's height a pace or so short of that.
bool throwUpAtIt(Game& game, zNPCRobot& robot) {
    constexpr float throwFrom = 9.0f;
    // From the way in, to its west: the south wall stands behind it.
    if (!lift(game, yard10RubbleName, -g_X3)) {
        return false;
    }
    const bool near = game.runUntil([&] {
        game.steer(wayTo(game, robot));
        return distanceTo(game, robot) < throwFrom;
    });
    game.releaseAll();
    if (!near) {
        return false;
    }
    face(game, robot);
    return hurl(game) && game.runUntil([&] { return isDown(robot); }, 4.0f);
}

/// Grumbo throws a lump of the yard's rubble at a Dodav from beyond its notice, which pops its
/// shield without knocking him back, and a second lump once the shield shrugs off no more blows.
bool throwTwice(Game& game, zNPCRobot& robot) {
    auto& dodav = static_cast<zNPCSlick&>(robot);
    constexpr float standOff = 7.0f;
    const xVec3 stand = dodav.arena.Pos().horizontal() - xVec3{0, 0, standOff};
    for (const char* lump : {yard12Rubble1Name, yard12Rubble2Name}) {
        if (!lift(game, lump) || !game.walkTo(stand, 0.3f)) {
            return false;
        }
        face(game, dodav);
        const bool shielded = dodav.IsShield();
        if (!hurl(game) ||
            !game.runUntil([&] { return shielded ? !dodav.IsShield() : isDown(dodav); }, 4.0f)) {
            return false;
        }
        game.runUntil([&] { return dodav.tmr_invuln < 0.0f; }, 2.0f);
    }
    return isDown(dodav);
}

// The table.

enum class Ending { Beaten, Unharmed };

struct Route {
    const char* name;
    bool (*play)(Game&, zNPCRobot&) = nullptr;
    Ending ending = Ending::Beaten;
    bool (*playTiki)(Game&, zNPCTiki&) = nullptr;  ///< In place of `play`, for a tiki.
    /// In place of `play`, for a foe that is no robot.
    bool (*playOn)(Game&, zNPCCommon&) = nullptr;
};

constexpr Route spinning = {"Spin", spin};
constexpr Route chopping = {"ChopOrKick", spin};
constexpr Route bouncing = {"Bounce", bounce};
constexpr Route bellyFlopping = {"BellyFlop", flopOnto};
constexpr Route throwing = {"StunCarryAndThrow", stunCarryAndThrow};
constexpr Route stunning = {"StunAndHit", stunAndHit};
constexpr Route roping = {"RopeAndYank", ropeAndYank};
constexpr Route nothingHarms = {"NothingHarmsIt", tryEveryMove, Ending::Unharmed};
constexpr Route walkingUpToTheSleeper = {"WalkUpAndSpin", sneakUpAndSpin};
constexpr Route throwingFromBeyondTheCone = {"ThrowFromBeyondTheCone", throwFromBeyondTheCone};
constexpr Route ropingFromBeyondTheCone = {"RopeFromBeyondTheCone", ropeFromBeyondTheCone};
constexpr Route spinningAPuppy = {"SpinBeforeThePounceEnds", spinAPuppy};
constexpr Route choppingAPuppy = {"ChopBeforeThePounceEnds", spinAPuppy};
constexpr Route floppingOnAPuppy = {"BellyFlop", flopOnAPuppy};
constexpr Route spinningTiki = {.name = "Spin", .playTiki = spinTiki};
constexpr Route choppingTiki = {.name = "ChopOrKick", .playTiki = spinTiki};
constexpr Route punchingTiki = {.name = "Punch", .playTiki = spinTiki};
constexpr Route walkingUp = {.name = "WalkUpAndSpin", .playTiki = walkUpAndSpin};
constexpr Route ropingTiki = {.name = "Rope", .playTiki = ropeTiki};
constexpr Route ropingFromAfar = {.name = "RopeFromAfar", .playTiki = ropeFromBeyondHearing};
constexpr Route liftingAndThrowing = {.name = "LiftAndThrow", .playTiki = liftAndThrow};
constexpr Route throwingFromAfar = {.name = "ThrowRubbleFromAfar", .playTiki = throwRubbleFromAfar};
constexpr Route missiling = {.name = "BubbleMissile", .playTiki = missileInto};
constexpr Route throwingOntoThistles = {.name = "ThrowOntoThistles", .playTiki = throwOntoThistles};
constexpr Route touchingAndFleeing = {.name = "TouchAndFlee", .playTiki = touchAndFlee};
constexpr Route settingOffTheThunder = {.name = "SetOffTheThunderBeside",
                                        .playTiki = setOffItsNeighbour};
constexpr Route bursting = {"MissileOnTheStack", burstOnTheStack};
constexpr Route floppingAndStriking = {"FlopAndStrikeTheBand", flopAndStrikeTheBand};
constexpr Route throwingUp = {"ThrowRubbleUpAtIt", throwUpAtIt};
constexpr Route throwingTwice = {"TwoThrows", throwTwice};
constexpr Route missilingTwice = {"TwoBubbleMissiles", missileTwice};
constexpr Route striking = {.name = "OneBlowAndAway", .playOn = strikeTheMachine};

struct Win {
    const char* foe;  ///< Its name in the works.
    xVec3 start;      ///< Where the hero comes in to fight it.
    Character who;
    Route route;
};

/// Just inside the tiki court, through the seventh yard's gate.
constexpr xVec3 courtGate = yardExit(firstHallYards) + xVec3{0, 0, 1};

/// Just inside the yard, numbered from 1, through the gate of the one before; the eighth yard's
/// gate is the court's.
constexpr xVec3 gateOf(int yard) {
    return (yard == firstHallYards + 1 ? courtExit : yardExit(yard - 1)) + xVec3{0, 0, 1};
}

/// Inside the machine hall, through the last yard's gate.
constexpr xVec3 machineHallWayIn = yardExit(lastYard) + xVec3{0, 0, 2};

constexpr Character corvel = Character::Corvel;
constexpr Character grumbo = Character::Grumbo;
constexpr Character tewla = Character::Tewla;

// clang-format off
constexpr Win wins[] = {
    {zuruvu1Name,  gateOf(1), corvel, spinning},
    {zuruvu1Name,  gateOf(1), grumbo, bellyFlopping},
    {zuruvu1Name,  gateOf(1), tewla,  chopping},
    {critterName,   gateOf(1), corvel, nothingHarms},
    {critterName,   gateOf(1), grumbo, nothingHarms},
    {critterName,   gateOf(1), tewla,  nothingHarms},
    {fodbomb1Name, gateOf(2), corvel, spinning},
    {fodbomb1Name, gateOf(2), grumbo, bellyFlopping},
    {fodbomb1Name, gateOf(2), tewla,  chopping},
    {chomperName,   gateOf(2), corvel, spinning},
    {chomperName,   gateOf(2), grumbo, bellyFlopping},
    {chomperName,   gateOf(2), tewla,  chopping},
    {bzztNames[1], gateOf(3), corvel, spinning},
    {bzztNames[1], gateOf(3), grumbo, bellyFlopping},
    {bzztNames[1], gateOf(3), tewla,  chopping},
    {hammerName,    gateOf(4), corvel, spinning},
    {hammerName,    gateOf(4), grumbo, throwing},
    {hammerName,    gateOf(4), tewla,  roping},
    {zezIraName,   gateOf(5), corvel, spinning},
    {zezIraName,   gateOf(5), grumbo, stunning},
    {zezIraName,   gateOf(5), tewla,  roping},
    {vEvuvName,    gateOf(6), corvel, bouncing},
    {vEvuvName,    gateOf(6), grumbo, throwing},
    {vEvuvName,    gateOf(6), tewla,  roping},
    {zudiduzName,   gateOf(7), corvel, spinning},
    {zudiduzName,   gateOf(7), grumbo, stunning},
    {zudiduzName,   gateOf(7), tewla,  roping},
    {doraroTimeName, gateOf(8), corvel, walkingUpToTheSleeper},
    {doraroTimeName, gateOf(8), grumbo, throwingFromBeyondTheCone},
    {doraroTimeName, gateOf(8), tewla,  ropingFromBeyondTheCone},
    {rirName,       gateOf(9), corvel, spinning},
    {rirName,       gateOf(9), grumbo, stunning},
    {rirName,       gateOf(9), tewla,  roping},
    {puppyNames[0], gateOf(9), corvel, spinningAPuppy},
    {puppyNames[0], gateOf(9), grumbo, floppingOnAPuppy},
    {puppyNames[0], gateOf(9), tewla,  choppingAPuppy},
    {chuckName,     gateOf(10), corvel, spinning},
    {chuckName,     gateOf(10), grumbo, throwingUp},
    {chuckName,     gateOf(10), tewla,  roping},
    {plateTikiName,     courtGate, corvel, spinningTiki},
    {plateTikiName,     courtGate, grumbo, liftingAndThrowing},
    {plateTikiName,     courtGate, tewla,  choppingTiki},
    {plateTikiName,     courtGate, tewla,  ropingTiki},
    {floatingTikiName,  courtGate, corvel, spinningTiki},
    {floatingTikiName,  courtGate, grumbo, punchingTiki},
    {floatingTikiName,  courtGate, tewla,  ropingTiki},
    {quietTikiName,     courtGate, corvel, walkingUp},
    {quietTikiName,     courtGate, grumbo, throwingFromAfar},
    {quietTikiName,     courtGate, tewla,  ropingFromAfar},
    {thunderTiki2Name, courtGate, corvel, touchingAndFleeing},
    {thunderTiki2Name, courtGate, grumbo, touchingAndFleeing},
    {thunderTiki2Name, courtGate, tewla,  touchingAndFleeing},
    {stoneTikiName,     courtGate, corvel, missiling},
    {stoneTikiName,     courtGate, grumbo, throwingOntoThistles},
    {stoneTikiName,     courtGate, tewla,  settingOffTheThunder},
    {tubeletName,   gateOf(11), corvel, bursting},
    {tubeletName,   gateOf(11), grumbo, floppingAndStriking},
    {tubeletName,   gateOf(11), tewla,  roping},
    {dodavName,     gateOf(12), corvel, missilingTwice},
    {dodavName,     gateOf(12), grumbo, throwingTwice},
    {dodavName,     gateOf(12), tewla,  roping},
    {duplotronName, machineHallWayIn, corvel, striking},
    {duplotronName, machineHallWayIn, grumbo, striking},
    {duplotronName, machineHallWayIn, tewla,  striking},
};
// clang-format on

/// The other foes of the works go quietly, so that the fight is the row's alone: a knocked robot
/// may fly over its gate into the next yard, and the hero after its reward. A puppy's Rir stays,
/// to throw it.
void leaveAlone(const zNPCCommon& foe) {
    for (zNPCCommon* npc : zNPCMgr_GetNPCList()) {
        if (npc == foe.npc_duplodude) {
            continue;
        }
        auto* dead = npc->psy_instinct ? npc->psy_instinct->getGoal<zNPCGoalDead>(GoalId::Afterlife)
                                       : nullptr;
        if (npc != &foe && dead) {
            dead->DieQuietly();
            npc->psy_instinct->GoalSet(GoalId::Afterlife, true);
        }
    }
}

const char* nameOf(Character who) {
    return sample::heroNames[static_cast<int>(who)];
}

std::string testName(const testing::TestParamInfo<Win>& info) {
    std::string name =
        std::string(info.param.foe) + "_" + nameOf(info.param.who) + "_" + info.param.route.name;
    for (char& letter : name) {
        letter = std::isalnum(static_cast<unsigned char>(letter)) ? letter : '_';
    }
    return name;
}

class RobotWins : public testing::TestWithParam<Win> {};

TEST_P(RobotWins, ByTheControllerAlone) {
    const Win& win = GetParam();
    Game game({.scene = sample::sceneCode::works});
    zNPCCommon& foe = game.find<zNPCCommon>(win.foe);
    leaveAlone(foe);
    gCurrentPlayer = win.who;
    game.placePlayer(win.start);
    game.runSeconds(0.5f);
    const u32 shinies = globals.player.shinies;
    ASSERT_TRUE(win.route.playTiki ? win.route.playTiki(game, *asTiki(foe))
                : win.route.playOn ? win.route.playOn(game, foe)
                                   : win.route.play(game, static_cast<zNPCRobot&>(foe)));
    game.picture(testName({win, 0}));
    if (win.route.ending == Ending::Unharmed) {
        EXPECT_EQ(foe.IsDying(), npcAlive);
        return;
    }
    xVec3 burst = foe.Pos();
    ASSERT_TRUE(game.runUntil(
        [&] {
            burst = isGone(foe) ? burst : foe.Pos();
            return isGone(foe);
        },
        8.0f));
    EXPECT_EQ(foe.psy_instinct->GIDOfActive(), goneGoalOf(foe));
    // Its reward lies where it burst.
    game.walkTo({burst.x, 0, burst.z}, 0.3f, 6.0f);
    EXPECT_TRUE(game.runUntil([&] { return globals.player.shinies > shinies; }, 3.0f))
        << "its reward";
    EXPECT_GT(globals.player.health, 0u);
}

INSTANTIATE_TEST_SUITE_P(Works, RobotWins, testing::ValuesIn(wins), testName);

}  // namespace
