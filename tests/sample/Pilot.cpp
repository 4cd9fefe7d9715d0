#include "tests/sample/Pilot.h"

#include "sample/pieces/travel.h"

#include "platform/host/clock.h"
#include "player/frame/zEntPlayerSteps.h"
#include "player/zEntPlayer.h"
#include "render/anim/xAnimStateNames.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"

bool playerIsGrounded() {
    return globals.player.jumpState == JumpState::Grounded;
}

bool playerHasControl() {
    return globals.player.controlOff.none() && !globals.cutsceneMgr &&
           zGameModeGet() == eGameMode::Game && zGameStateGet() == GameState::Play;
}

bool settle(Game& game, float seconds) {
    game.releaseAll();
    game.runFrames(2);
    // Pulling up onto a ledge counts as standing, but the climb still carries the player up.
    return game.runUntil(
        [&] {
            return playerHasControl() && playerIsGrounded() &&
                   game.animation() != animState::ledgeGrab01;
        },
        seconds);
}

bool follow(Game& game, std::initializer_list<xVec3> places) {
    return std::ranges::all_of(places,
                               [&](const xVec3& place) { return game.walkTo(place, 0.5f); });
}

bool runBy(Game& game, std::initializer_list<xVec3> places, float reach) {
    for (const xVec3& place : places) {
        if (!game.runUntil(
                [&] {
                    const xVec3 way = (place - game.playerLead()).horizontal();
                    game.steer(way);
                    return way.length() < reach;
                },
                20.0f)) {
            game.releaseAll();
            return false;
        }
    }
    game.releaseAll();
    return true;
}

bool runAlong(Game& game, std::initializer_list<xVec3> places, float reach,
              const std::function<xVec3(const xVec3&)>& adjust) {
    constexpr float markAhead = 3.0f;
    constexpr float seconds = 20.0f;
    xVec3 from = game.playerPosition().horizontal();
    for (const xVec3& place : places) {
        const xVec3 line = (place - from).horizontal();
        const float length = line.length();
        const xVec3 along = length > 0.01f ? line * (1.0f / length) : g_Z3;
        const bool passed = game.runUntil(
            [&] {
                const xVec3 lead = game.playerLead().horizontal();
                const float progress = (lead - from).dot(along);
                const float done = std::clamp(progress + markAhead, 0.0f, length);
                const xVec3 way = (from + along * done - lead).horizontal();
                game.steer(adjust ? adjust(way) : way);
                return (place - lead).horizontal().length() < reach || progress >= length;
            },
            seconds);
        if (!passed) {
            game.releaseAll();
            return false;
        }
        from = place.horizontal();
    }
    game.releaseAll();
    return true;
}

bool jumpTo(Game& game, const xVec3& place, Jump jump) {
    return jumpTo(
        game, [=] { return place; }, jump);
}

/// How near the place a jumper lets go of the keys, from where he sees that he will be once they
/// take; in the air he stops where they let go. By keys, whose eight ways may carry him beside the
/// place rather than over it, he also lets go once he sees himself going on past it, and steers
/// again only once both where he is and where he is bound lie further from it than the other
/// reach: a press takes a reaction to let go again, and so carries him well past a place nearer
/// than that.
constexpr float landingSteerReach = 0.25f;
constexpr float keyedLandingReach = 1.0f;
/// How near the place, in height and across, he must come down for the jump to count. Across, a
/// jumper on the keys lets go short of it and may drift as far again; height alone does not tell a
/// landing from a fall back where he jumped from, where the two lie at about one height.
constexpr float landingHeightReach = 0.5f;
constexpr float landingReach = 2.5f;

bool jumpTo(Game& game, const std::function<xVec3()>& place, Jump jump) {
    const bool byKeys = game.reactionFrames() > 0;
    const float strayReach = byKeys ? keyedLandingReach : landingSteerReach;
    xVec3 before = game.playerPosition();
    bool steering = true;
    // By keys he lets go once he sees that, coming down onto the place, he will be down before
    // the keys could change again: keys still held as he lands run him on across where he lands,
    // off a cap as small as a toadstool's.
    const float reaction = static_cast<float>(game.reactionFrames()) / host::framesPerSecond;
    const auto downWithinAReaction = [&](const xVec3& now, const xVec3& target) {
        const float falling = -globals.player.ent.frame->vel.y;
        const float over = now.y - target.y;
        return byKeys && falling > 0.0f && over > 0.0f && over < falling * reaction;
    };
    const auto flyUntil = [&](const Game::Condition& done) {
        return game.runUntil(
            [&] {
                const xVec3 now = game.playerPosition();
                const xVec3 target = place();
                const xVec3 way = (target - game.playerLead()).horizontal();
                const bool passing = byKeys && (now - before).dot(way) < 0.0f;
                before = now;
                if (steering) {
                    steering = way.length() >= landingSteerReach && !passing;
                } else {
                    steering = way.length() > strayReach &&
                               (target - now).horizontal().length() > strayReach;
                }
                steering = steering && !downWithinAReaction(now, target);
                game.steer(way, steering ? 1.0f : 0.0f);
                return done();
            },
            4.0f);
    };
    const auto isFalling = [] { return globals.player.ent.frame->vel.y < 0.0f; };
    // One who reacts late presses again as soon as he sees the top of the jump coming, so that the
    // press comes at the top.
    float lastRise = 0.0f;
    const auto topIsDue = [&] {
        const float rise = globals.player.ent.frame->vel.y;
        const float slowing = lastRise - rise;
        lastRise = rise;
        return isFalling() || (slowing > 0.0f && rise <= slowing * game.reactionFrames());
    };

    game.hold(Button::A);
    flyUntil([&] { return !playerIsGrounded() && !isFalling(); });
    flyUntil(game.reactionFrames() == 0 ? Game::Condition(isFalling) : Game::Condition(topIsDue));
    game.release(Button::A);
    if (jump == Jump::Double) {
        game.runFrames(1);
        game.hold(Button::A);
    }
    const bool landed = flyUntil(playerIsGrounded);
    if (!settle(game) || !landed) {
        return false;
    }
    const xVec3 miss = game.playerPosition() - place();
    return std::abs(miss.y) < landingHeightReach && miss.horizontal().length() < landingReach;
}

/// A push on the keys that turns the hero toward something, and how many he tries before he gives
/// up on facing it.
constexpr int faceTapFrames = 8;
constexpr int faceTaps = 6;
constexpr int faceStopFrames = 6;
/// Within this of a direction, as a cosine, he faces it: the keys turn him by eighths of a turn.
constexpr float facedCosine = 0.9f;
/// Where a keyboard player stops before a load, from its middle, and how near that he must come:
/// well within the reach of Grumbo's hands, from 0.675 to 1.9.
constexpr float keyedLiftStandOff = 1.25f;
constexpr float keyedLiftReach = 0.4f;

namespace {

/// Whether the game's reticle is on it. The game looks again only so often, so what it marked a
/// moment ago may be out of date.
bool isMarked(Game& game, const xBase& target) {
    game.runSeconds(retargetInterval + 1.0f / host::framesPerSecond);
    return gReticleTarget == &target;
}

/// Taps toward the place until `done`, a push at a time, since a wide turn takes more than one.
bool tapToward(Game& game, const xVec3& place, const Game::Condition& done) {
    for (int tap = 0; tap < faceTaps; ++tap) {
        if (done()) {
            return true;
        }
        game.steer(place - game.playerPosition());
        game.runFrames(faceTapFrames);
        game.releaseAll();
        // Until the keys have been let go and he has stopped, or he is seen to stand too soon.
        game.runFrames(game.reactionFrames() + faceStopFrames);
        if (!settle(game)) {
            return false;
        }
    }
    return done();
}

}  // namespace

bool turnUntilMarked(Game& game, const xVec3& place, const xBase& target) {
    return tapToward(game, place, [&] { return isMarked(game, target); });
}

bool turnToFace(Game& game, const xVec3& place) {
    return tapToward(game, place, [&] {
        const xVec3 facing = globals.player.ent.frame->mat.at.horizontal().normal();
        return facing.dot((place - game.playerPosition()).horizontal().normal()) >= facedCosine;
    });
}

bool lift(Game& game, const char* load, const xVec3& from) {
    const xVec3 place = game.position(load);
    // By keys, which run on past where they let go, he makes for a spot in front of the load, not
    // for the load itself, so as not to end up beside it or beyond it.
    const auto stepUp = [&] {
        return game.reactionFrames() == 0
                   ? game.walkTo(place, 1.2f)
                   : game.walkTo(place + from * keyedLiftStandOff, keyedLiftReach);
    };
    if (!follow(game, {place + from * 2.8f}) || !stepUp() || !settle(game)) {
        return false;
    }
    // The last step by the keys may have been a sideways one: he turns to face the load.
    if (game.reactionFrames() > 0 && !turnUntilMarked(game, place, game.object(load))) {
        return false;
    }
    // A press in the very frame in which he stops, or starts to fidget, is lost.
    for (int attempt = 0; attempt < 3 && !globals.player.carried; ++attempt) {
        game.tap(Button::X);
        game.runFrames(10 + game.reactionFrames());
    }
    return game.runUntilAnimation(animState::carryIdle);
}

bool hurl(Game& game, const xBase* onlyAt) {
    game.runSeconds(0.3f);
    if (onlyAt && gReticleTarget != onlyAt) {
        return false;
    }
    game.tap(Button::X);
    return game.runUntil([] { return !globals.player.carried; }, 1.0f);
}

/// Within this of a spatula, heights aside, the hero has it.
constexpr float spatulaReach = 0.3f;
/// How wide a way round he takes, and how long he tries each way.
constexpr float spatulaDetour = 4.0f;
constexpr float spatulaSeconds = 6.0f;

/// A bus stop serves one whose middle lies within 2.5 of its mark. He stops within this of it, as
/// a person walks up to a sign rather than onto a spot: by keys a stop on the mark itself may take
/// him longer than he has, tapping to and fro about it.
constexpr float busStopReach = 1.0f;

bool walkToBusStop(Game& game) {
    return game.walkTo("BUS STOP PLACE", busStopReach);
}

bool collectSpatula(Game& game, const char* name) {
    const u32 before = globals.player.spatulas;
    const xVec3 place = game.position(name);
    const auto taken = [&] { return !playerHasControl() || globals.player.spatulas > before; };
    bool reached = false;
    if (game.reactionFrames() == 0) {
        reached = game.runUntil([&] {
            game.steer(place - game.playerPosition());
            return taken();
        });
    } else {
        // By keys he walks onto it; if something stands in the way, he goes round it by one side
        // or the other.
        const xVec3 across =
            (place - game.playerPosition()).horizontal().normal().cross(xVec3::m_UnitAxisY);
        for (const float side : {0.0f, 1.0f, -1.0f}) {
            if (side != 0.0f) {
                game.walkTo(place + across * (side * spatulaDetour), 0.5f, spatulaSeconds);
            }
            game.walkTo(place, spatulaReach, spatulaSeconds);
            if ((reached = game.runUntil(taken, 1.0f))) {
                break;
            }
        }
    }
    game.releaseAll();
    return reached && game.runUntil([&] { return globals.player.spatulas > before; }) &&
           settle(game);
}

bool passGateway(Game& game, const std::string& name, std::string_view sceneCode) {
    return passDoorway(game, game.position(sample::gatewayLight(name)), sceneCode);
}

bool passDoorway(Game& game, const xVec3& doorway, std::string_view sceneCode) {
    const bool entered = game.runUntil(
        [&] {
            if (zGameStateGet() == GameState::Play) {
                game.steer(doorway - game.playerLead());
            }
            return zGameStateGet() != GameState::Play;
        },
        20.0f);
    game.releaseAll();
    return entered &&
           game.runUntil([&] { return game.sceneCode() == sceneCode && playerHasControl(); },
                         20.0f) &&
           settle(game);
}

bool talkTo(Game& game, const char* who, const char* talkBox) {
    const auto pressUntil = [&](Button button, Event event, int before) {
        for (int tries = 0; tries < 60 && game.count(talkBox, event) == before; ++tries) {
            game.runFrames(12);
            game.tap(button);
        }
        return game.count(talkBox, event) > before;
    };
    const int started = game.count(talkBox, Event::OnConversationStart);
    const int ended = game.count(talkBox, Event::OnConversationEnd);
    return game.walkTo(who, 1.7f) && pressUntil(Button::R, Event::OnConversationStart, started) &&
           pressUntil(Button::A, Event::OnConversationEnd, ended) && settle(game);
}
