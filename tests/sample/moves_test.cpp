// Each character's everyday moves, played on the controller in the sample levels and measured
// against the player's tuning.

#include <gtest/gtest.h>

#include "authoring/objects/Player.h"
#include "collision/movers/zPlatform.h"
#include "foundation/input/xPad.h"
#include "foundation/math/xMatrix.h"
#include "player/anim/zPlayerAnimGround.h"
#include "player/zEntPlayerAnimPrep.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"
#include "render/camera/zCameraFly.h"
#include "sample/characters/heroes.h"
#include "sample/scenes/mirelakePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/townPlan.h"
#include "tests/sample/routes.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

// The tuning that the sample leaves at its built-in values, the same for all three.
constexpr float analogMin = 32.0f;
constexpr float analogMax = 110.0f;
constexpr float walkSpeed = 3.0f;
constexpr float runSpeed = 7.0f;
constexpr float runFrom = 0.5f;
constexpr float jumpHeight = 2.0f;
constexpr float doubleJumpHeight = 1.0f;
constexpr float icePeakRatio = 1.25f;  ///< Pushed on, a slick floor allows this much more.
constexpr float slideStartAccel = 9.0f;
constexpr float slideSlowSpeed = 6.0f;
constexpr float slideSpeedLimit = 12.0f;

constexpr float surfaceCoolDown = 1.0f;

// Where things are.
constexpr xVec3 thistles = {17.8f, 0, 14};
constexpr float terraceHeight = 2.4f;
constexpr float springHeight = 5.5f;
constexpr xVec3 lawn = {-8, 0, -3};
constexpr xVec3 plinth = sample::town::plinth;
constexpr float plinthHeight = 2.6f;
constexpr xVec3 slideTop = {-27.5f, terraceHeight, 46};
constexpr xVec3 slideFoot = {-14.5f, 0, 48};
constexpr xVec3 pond = {-25, 0, 1};
constexpr float pondRadius = 2.5f;
constexpr float bankHeight = 2.0f;
constexpr float bankDepth = 3.0f;

class MovesAs : public testing::TestWithParam<Character> {
protected:
    /// Keeps a picture of what the character is doing, when pictures are asked for.
    void snap(Game& game, std::string_view move) {
        const std::string who[] = {"corvel", "grumbo", "tewla"};
        game.picture(who[static_cast<int>(GetParam())] + "_" + std::string(move));
    }
};

std::string characterName(const testing::TestParamInfo<Character>& info) {
    return sample::heroNames[static_cast<int>(info.param)];
}

/// Along the way taken, however it bends.
float groundSpeed(Game& game, float seconds) {
    xVec3 last = game.playerPosition();
    float distance = 0.0f;
    game.runWatching(seconds, [&] {
        distance += (game.playerPosition() - last).horizontal().length();
        last = game.playerPosition();
    });
    return distance / seconds;
}

/// What the stick's deflection asks for: a walk up to half of its travel, a run beyond.
float speedForStick() {
    const xVec2 stick = {static_cast<float>(globals.pad->mainStick.x),
                         static_cast<float>(globals.pad->mainStick.y)};
    const float deflection = std::max(std::abs(stick.x), std::abs(stick.y));
    const float travel = std::clamp((deflection - analogMin) / (analogMax - analogMin), 0.0f, 1.0f);
    return travel < runFrom
               ? travel * walkSpeed / runFrom
               : walkSpeed + (travel - runFrom) / (1.0f - runFrom) * (runSpeed - walkSpeed);
}

/// Each bus stop swaps Corvel for its passenger and back.
void changeAtTheBusStop(Game& game, Character who) {
    const char* stop = who == Character::Grumbo ? "GRUMBO STOP PLACE" : "TEWLA STOP PLACE";
    ASSERT_TRUE(game.walkTo(stop));
    ASSERT_TRUE(settle(game));
    const Character passenger = who == Character::Grumbo ? Character::Grumbo : Character::Tewla;
    game.tap(Button::R);
    ASSERT_TRUE(settle(game));
    EXPECT_EQ(gCurrentPlayer, passenger);
    if (who == Character::Corvel) {
        game.tap(Button::R);
        ASSERT_TRUE(settle(game));
    }
    EXPECT_EQ(gCurrentPlayer, who);
}

float highestWhile(Game& game, float seconds) {
    float highest = game.playerPosition().y;
    game.runWatching(seconds, [&] { highest = std::max(highest, game.playerPosition().y); });
    return highest;
}

bool isRising() {
    return player.ent.frame->vel.y > 0.0f;
}

/// With the player switch of QZ.INI on, the D-pad picks the character.
constexpr const char* padPicksCharacter = "g.CheatPlayerSwitch = 1";

void pickByPad(Game& game, Character who) {
    constexpr Button buttons[] = {Button::Up, Button::Left, Button::Right};
    game.tap(buttons[static_cast<int>(who)]);
    ASSERT_TRUE(settle(game));
    ASSERT_EQ(gCurrentPlayer, who);
}

/// Each table names its defeats its own way: "Defeated01", "Defeat01", "GooDefeated".
bool isDefeat(const std::string& state) {
    return state.find("Defeat") != std::string::npos;
}

float distanceOnGround(const xVec3& a, const xVec3& b) {
    return (a - b).horizontal().length();
}

TEST_P(MovesAs, TheTownByController) {
    Game game({.scene = sample::sceneCode::town});
    ASSERT_TRUE(settle(game));
    ASSERT_NO_FATAL_FAILURE(changeAtTheBusStop(game, GetParam()));

    // Sneaking, walking and running east along the lawn, each at the speed its stick asks.
    ASSERT_TRUE(game.walkTo(lawn));
    ASSERT_TRUE(settle(game));
    for (const auto& [push, moveClass, move] : {std::tuple{0.38f, MoveClass::Walk, "sneak"},
                                                {0.5f, MoveClass::Walk, "walk"},
                                                {1.0f, MoveClass::Run, "run"}}) {
        SCOPED_TRACE(move);
        game.steer(g_X3, push);
        game.runSeconds(0.5f);
        float asked = 0.0f;
        float gone = 0.0f;
        xVec3 last = game.playerPosition();
        game.runWatching(0.5f, [&] {
            asked += speedForStick() / framesPerSecond;
            gone += (game.playerPosition() - last).horizontal().length();
            last = game.playerPosition();
        });
        EXPECT_NEAR(gone, asked, 0.03f);
        EXPECT_EQ(player.moveClass, moveClass);
        // Only Corvel moves quietly, to his own tune, and only below a run.
        const bool sneaks = GetParam() == Character::Corvel && moveClass == MoveClass::Walk;
        EXPECT_EQ(zEntPlayer_IsSneaking(), sneaks);
        EXPECT_EQ(zEntPlayerSNDHandle(Character::Corvel, PlayerSound::SneakLoop) != 0, sneaks);
        snap(game, move);
        ASSERT_TRUE(game.walkTo(lawn, 0.5f))
            << game.playerPosition().x << " " << game.playerPosition().z << " " << game.animation();
    }
    ASSERT_TRUE(settle(game));

    // A held jump peaks at its height, and a second press in the air adds the double jump's.
    const float ground = game.playerPosition().y;
    game.hold(Button::A);
    EXPECT_NEAR(highestWhile(game, 1.5f) - ground, jumpHeight, 0.1f);
    ASSERT_TRUE(settle(game));
    game.hold(Button::A);
    ASSERT_TRUE(game.runUntil([] { return !isRising() && !playerIsGrounded(); }, 2.0f));
    game.release(Button::A);
    game.runFrames(1);
    game.hold(Button::A);
    ASSERT_TRUE(game.runUntil(isRising, 0.5f));
    const float doubleFrom = game.playerPosition().y;
    snap(game, "double_jump");
    EXPECT_NEAR(highestWhile(game, 1.0f) - doubleFrom, doubleJumpHeight, 0.1f);
    ASSERT_TRUE(settle(game));

    // A jump at the plinth's wall ends in a grab of its edge and a climb onto it.
    ASSERT_TRUE(follow(game, {{-16, 0, -4}, plinth + xVec3{5.0f, 0, 0}}));
    game.steer(-g_X3);
    game.runSeconds(0.5f);
    game.hold(Button::A);
    ASSERT_TRUE(game.runUntilAnimation(animState::ledgeGrab01, 2.0f));
    game.releaseAll();
    snap(game, "ledge_grab");
    const xAnimState* grab = xAnimTableGetState(
        player.modelByCharacter[static_cast<int>(GetParam())]->anim->table, animState::ledgeGrab01);
    const float climb = grab->file->duration / grab->speed;
    int climbFrames = 0;
    game.runUntil(
        [&] {
            ++climbFrames;
            return player.settings->ledge.timer == 0.0f;
        },
        3.0f);
    EXPECT_NEAR(static_cast<float>(climbFrames) / framesPerSecond, climb, 2 * nominalFrameStep);
    ASSERT_TRUE(settle(game));
    EXPECT_NEAR(game.playerPosition().y, plinthHeight, 0.1f);

    // On the pond the player slips on after the stick is let go; its bank cannot be climbed.
    // Off the plinth's top, and round the bank along its north face.
    ASSERT_TRUE(
        follow(game, {plinth + xVec3{0, plinthHeight, 1.0f}, pond + xVec3{1.5f, 0, -3.5f}}));
    ASSERT_TRUE(settle(game));
    game.steer(g_Z3);
    ASSERT_TRUE(game.runUntil([&] { return game.playerPosition().z > pond.z - 0.5f; }, 2.0f));
    EXPECT_NE(sPlayer.surface.surfSlickRatio, 0.0f);
    EXPECT_EQ(game.animation(), animState::slipRun01);
    game.releaseAll();
    const float sliding = groundSpeed(game, 0.25f);
    EXPECT_GT(sliding, 1.0f) << "the ice does not stop the player at once";
    EXPECT_LE(sliding, icePeakRatio * runSpeed);
    snap(game, "ice");
    game.runSeconds(2);

    // Up the bank from the grass, the way is taken back; let go, the player slides down.
    const float bankFoot = pond.z + pondRadius + 1.5f;
    const xVec3 bankTop = {pond.x, bankHeight, bankFoot + bankDepth};
    ASSERT_TRUE(
        follow(game, {pond - xVec3{pondRadius + 1.5f, 0, 0}, {pond.x - 2, 0, bankFoot - 0.5f}}));
    bool blocked = false;
    float highest = 0.0f;
    game.runWatching(1.5f, [&] {
        game.steer(bankTop - game.playerPosition());
        blocked |= player.slideState == SlideState::BlockedUphill;
        highest = std::max(highest, game.playerPosition().y);
    });
    EXPECT_TRUE(blocked);
    snap(game, "bank");
    EXPECT_LT(highest, bankHeight / 2) << "the bank is too steep to climb";
    game.releaseAll();
    bool slid = false;
    game.runWatching(1.5f, [&] { slid |= player.slideState == SlideState::DownSlope; });
    EXPECT_TRUE(slid);
    EXPECT_LT(game.playerPosition().y, 0.1f);

    // Up the stairs to the mill's terrace.
    ASSERT_TRUE(follow(game, {{-18, 0, 4}, {-22, 0, 22}, {-33, 0, 28}, {-33, terraceHeight, 38}}));
    ASSERT_TRUE(settle(game));

    // The mushroom behind the mill throws whoever lands on it to its height.
    const xVec3 spring = game.position(sample::town::millSpringName);
    // From before it, since the banks of the mill and the crag meet it on either side.
    ASSERT_TRUE(follow(game, {{-28, terraceHeight, 40}, spring + xVec3{1.8f, 0, -2.4f}}));
    ASSERT_TRUE(settle(game));
    game.hold(Button::A);
    ASSERT_TRUE(game.runUntil(
        [&] {
            game.steer((spring - game.playerPosition()).horizontal(), 0.6f);
            return player.bounceSource != nullptr;
        },
        2.0f));
    game.releaseAll();
    const float launchedFrom = game.playerPosition().y;
    // Frame by frame, a launch this fast peaks a little short of the height it was solved for.
    EXPECT_NEAR(highestWhile(game, 1.2f) - launchedFrom, springHeight, 0.2f);
    snap(game, "springboard");
    game.runUntil([&] {
        game.steer(slideTop - game.playerPosition());
        return playerIsGrounded() && player.bounceSource == nullptr;
    });
    ASSERT_TRUE(settle(game));

    // The slide carries the player down to the lane, toward lower v on the track.
    ASSERT_TRUE(game.walkTo(slideTop));
    game.steer(g_X3, 0.6f);
    ASSERT_TRUE(game.runUntil([] { return player.trackFlags.has(TrackFlag::OnTrack); }, 2.0f));
    game.releaseAll();
    EXPECT_GT(player.slideDir.x, 0.9f);
    // Below 6 the slide gains 9 a second. Its limit is 12, which creeps toward 17 only once
    // reached, by 5/6 a second.
    constexpr const char* slideStates[] = {animState::tongueSlide01, animState::buttSlide01,
                                           animState::tailSlide01};
    bool slideShown = false;
    std::vector<float> slideSpeeds;
    const auto slideTo = [&](float x) {
        return game.runUntil(
            [&] {
                slideShown |= game.animation() == slideStates[static_cast<int>(GetParam())];
                slideSpeeds.push_back(player.slideVel.horizontal().length());
                return game.playerPosition().x > x;
            },
            4.0f);
    };
    ASSERT_TRUE(slideTo((slideTop.x + slideFoot.x) / 2));
    snap(game, "slide_track");
    ASSERT_TRUE(slideTo(slideFoot.x));
    EXPECT_TRUE(slideShown);
    ASSERT_GT(slideSpeeds.size(), 15u);
    ASSERT_LT(slideSpeeds[15], slideSlowSpeed);
    EXPECT_NEAR(slideSpeeds[15] - slideSpeeds[0], slideStartAccel * 0.25f, 0.1f);
    EXPECT_GT(slideSpeeds.back(), runSpeed);
    EXPECT_LE(std::ranges::max(slideSpeeds), slideSpeedLimit + 0.05f);
    ASSERT_TRUE(settle(game));
    EXPECT_LT(game.playerPosition().y, 0.2f);
}

TEST_P(MovesAs, TheMeadowsThistlesHurtByController) {
    Game game({.scene = sample::sceneCode::stingmeadow, .settings = padPicksCharacter});
    game.runSeconds(0.5f);
    ASSERT_TRUE(game.runUntil([] { return !zcam_fly; }, 20.0f));
    ASSERT_TRUE(settle(game));
    ASSERT_NO_FATAL_FAILURE(pickByPad(game, GetParam()));
    const xVec3 start = game.playerPosition();
    ASSERT_EQ(player.health, player.maxHealth);

    // Each tread on the bed costs one point, and the next can come only after the cool-down.
    std::vector<float> hitTimes;
    float time = 0.0f;
    u32 health = player.health;
    bool flinched = false;
    const auto treadUntil = [&](const Game::Condition& done) {
        return game.runUntil(
            [&] {
                time += nominalFrameStep;
                if (player.health < health) {
                    EXPECT_EQ(player.health, health - 1);
                    hitTimes.push_back(time);
                    health = player.health;
                }
                flinched |= game.animation().starts_with(hitStatePrefix);
                game.steer(thistles - game.playerPosition());
                return done();
            },
            30.0f);
    };
    ASSERT_TRUE(treadUntil([&] { return flinched; }));
    snap(game, "hurt");
    ASSERT_TRUE(treadUntil([] { return player.health == 0; }));
    ASSERT_EQ(player.health, 0u);
    EXPECT_TRUE(flinched);
    ASSERT_EQ(hitTimes.size(), player.maxHealth);
    for (std::size_t hit = 1; hit < hitTimes.size(); ++hit) {
        EXPECT_GE(hitTimes[hit] - hitTimes[hit - 1], surfaceCoolDown);
    }

    // The last point lost, the character falls and comes back at the start, whole.
    game.releaseAll();
    ASSERT_TRUE(game.runUntil([&] { return isDefeat(game.animation()); }, 3.0f));
    snap(game, "defeated");
    EXPECT_EQ(game.count(authoring::Player::objectName, Event::PlayerDeath), 1);
    ASSERT_TRUE(game.runUntil([] { return player.health == player.maxHealth; }, 15.0f));
    ASSERT_TRUE(settle(game));
    EXPECT_EQ(gCurrentPlayer, GetParam());
    EXPECT_LT(distanceOnGround(game.playerPosition(), start), 1.0f);
}

TEST_P(MovesAs, TheLakesRaftAndWaterByController) {
    Game game({.scene = sample::sceneCode::mirelake, .settings = padPicksCharacter});
    ASSERT_TRUE(settle(game));
    ASSERT_NO_FATAL_FAILURE(pickByPad(game, GetParam()));

    // On the raft, the player goes where it goes.
    const auto onWay = [](float z) { return xVec3{4, 0, z}; };
    const auto raftNear = [&](const xVec3& place, float reach) {
        return game.runUntil(
            [&] {
                return distanceOnGround(game.position(sample::mirelake::raftName), place) < reach;
            },
            30.0f);
    };
    ASSERT_TRUE(follow(game, {{1, 0, 10}, onWay(22), onWay(32.3f)}));
    ASSERT_TRUE(raftNear({1, 0, 36}, 1.0f));
    ASSERT_TRUE(jumpTo(game, [&] { return game.position(sample::mirelake::raftName); }));
    const auto& raft = game.find<zPlatform>(sample::mirelake::raftName);
    EXPECT_EQ(player.drive.driver, &raft);
    const xVec3 playerFrom = game.playerPosition();
    const xVec3 aboard = xMat4x3Tolocal(xEntGetFrame(&raft), playerFrom);
    game.runSeconds(1.0f);
    snap(game, "riding");
    EXPECT_GT(distanceOnGround(game.playerPosition(), playerFrom), 0.5f);
    EXPECT_LT(xVec3Dist(xMat4x3Tolocal(xEntGetFrame(&raft), game.playerPosition()), aboard), 0.02f);

    // Off the raft and into the water, which costs a life; back at the jetty, whole.
    ASSERT_TRUE(raftNear({12, 0, 41}, 0.8f));
    ASSERT_TRUE(jumpTo(game, {16, 0, 41.5f}));
    ASSERT_TRUE(settle(game));
    bool sank = false;
    game.steer(-g_Z3);
    ASSERT_TRUE(game.runUntil(
        [&] {
            sank |= isDefeat(game.animation()) && game.animation().find("Goo") != std::string::npos;
            return game.count(sample::mirelake::lakeName, Event::SceneReset) > 0;
        },
        20.0f));
    EXPECT_TRUE(sank);
    ASSERT_TRUE(settle(game));
    game.runSeconds(1.0f);
    snap(game, "returned");
    EXPECT_EQ(player.health, player.maxHealth);
    EXPECT_EQ(gCurrentPlayer, GetParam());
    EXPECT_LT(distanceOnGround(game.playerPosition(), onWay(23)), 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Sample, MovesAs,
                         testing::Values(Character::Corvel, Character::Grumbo, Character::Tewla),
                         characterName);

}  // namespace
