/// The hazard kinds as they are drawn, and the blasts and the cattle prod, in the running game.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "authoring/objects/Environment.h"
#include "authoring/objects/Lighting.h"
#include "authoring/objects/Player.h"
#include "effects/lightning/zLightning.h"
#include "foundation/input/xPad.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCParticles.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/townsfolk/zNPCFish.h"
#include "render/model/xModel.h"
#include "sample/pieces/townsfolk.h"
#include "tests/harness/Game.h"
#include "tests/npc/hazardHelpers.h"
#include "tests/render/Scenery.h"
#include "world/flow/zGlobals.h"

namespace {

// Runs the hazard kinds in the game and judges them by pictures, by their own progress and by what
// they do to the player and the townsfolk. The drawing tests hide the player, hold the camera and
// compare a picture of the hazard with one of the empty scene, or read a pixel's colour. The
// Blasts fixture sets townsfolk at measured distances from a bomb, and its tests make the game
// themselves. The remaining tests follow explosion balls, tubelet blasts and the cattle prod step
// by step through their lives.
constexpr zPlayerRecord& player = globals.player;

/// The share of a square of the picture around a point that differs from another picture.
float changedAround(const host::Picture& before, const host::Picture& after, const xVec3& point) {
    const xVec3 seen = xMat4x3Toworld(rwCameraGetViewMatrix(globals.camera.rwCamera), point);
    // In view space x / z and y / z run from 0 to 1 across the picture, so for a width of 640 a
    // point at x 1, z 2 falls on column 320.
    const int cx = static_cast<int>(seen.x / seen.z * static_cast<float>(after.size.width));
    const int cy = static_cast<int>(seen.y / seen.z * static_cast<float>(after.size.height));
    // Up to 24 by 24 pixels, 576 in all; the loop bounds cut the square off at the edges of the
    // picture.
    constexpr int reach = 12;
    int changed = 0;
    int all = 0;
    for (int y = std::max(cy - reach, 0); y < std::min(cy + reach, after.size.height); ++y) {
        for (int x = std::max(cx - reach, 0); x < std::min(cx + reach, after.size.width); ++x) {
            const iColor_tag a = before.at(x, y);
            const iColor_tag b = after.at(x, y);
            // The three channel differences are summed, and a sum of 10 or less is taken as
            // unchanged, so slight shifts of shade don't count.
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 10;
            ++all;
        }
    }
    // A point outside the picture can leave no pixels in the square; that gives 0 and not a
    // division by zero.
    return all ? static_cast<float>(changed) / static_cast<float>(all) : 0.0f;
}

TEST(HazardKinds, EachIsConfiguredSteppedAndDrawn) {
    TestScene scene;
    Game game(scene);
    game.send(authoring::Player::objectName, Event::Invisible);
    const xVec3 spot = {0.0f, 1.0f, 5.0f};
    holdCamera({0.0f, 2.0f, 1.0f}, spot);
    game.runFrames(2);
    // The one picture that each kind is compared with, taken before there is any hazard.
    const host::Picture empty = game.picture("hazard kind 0");

    // Those that fly get a long, low hop; the cloud stands still.
    constexpr float flight = 0.4f;
    const std::set<en_npchaz> flying = {NPC_HAZ_TTFLIGHT, NPC_HAZ_CHUCKBOMB, NPC_HAZ_BONEFLIGHT,
                                        NPC_HAZ_OILBUBBLE, NPC_HAZ_ROBOBITS};
    const std::set<en_npchaz> thrown = {NPC_HAZ_CHUCKBLOOSH, NPC_HAZ_FUNFRAG};
    const std::set<en_npchaz> unseen = {NPC_HAZ_MUSHROOM, NPC_HAZ_DECOY, NPC_HAZ_BONEBLAST};
    for (u32 number = NPC_HAZ_BOOMSMOKE; number < NPC_HAZ_NOMORE; ++number) {
        const auto kind = static_cast<en_npchaz>(number);
        SCOPED_TRACE(kind);
        NPCHazard& hazard = *HAZ_Acquire();
        ASSERT_TRUE(hazard.ConfigHelper(kind));
        // Target and start are the same spot, which keeps a flight in front of the held camera.
        hazard.arc.target = spot;
        hazard.cloud.speed = 0.0f;
        hazard.cloud.anchor = spot;
        hazard.Start(&spot, flying.contains(kind) ? flight : -1.0f);
        // A model is missing exactly for the kinds listed as unseen; a kind that gains or loses
        // its model has to be moved in or out of that set.
        EXPECT_EQ(hazard.model == nullptr, unseen.contains(kind));

        // Into the middle of its life, where it is at its largest; what is thrown soon leaves.
        const float life = hazard.lifeTotal;
        if (thrown.contains(kind)) {
            game.runFrames(6);
        } else {
            // The wait also ends if the hazard dies or turns into another kind, which the next
            // assertion then reports. The limit leaves some room: a flight of 0.4 s reaches 0.45
            // at 0.18 s and is given 0.3 s.
            game.runUntil([&] { return !isLive(hazard, kind) || hazard.progress >= 0.45f; },
                          0.5f * life + 0.1f);
        }
        ASSERT_TRUE(isLive(hazard, kind));
        EXPECT_GT(hazard.progress, 0.0f);
        const host::Picture seen = game.picture("hazard kind " + std::to_string(kind));
        if (hazard.model) {
            EXPECT_TRUE(hazard.model->flags.has(ModelFlag::Tinted) ||
                        hazard.model->scale.x != 0.0f);
            // At least a tenth of the square has to differ, about 58 pixels when none of it is cut
            // off.
            EXPECT_GT(changedAround(empty, seen, hazard.pos), 0.1f);
        }
        hazard.Discard();
        // Gives smoke, sparks and other leavings time to clear, since the next kind is compared
        // with the same empty picture.
        game.runSeconds(1.5f);
    }
}

/// The scene's own light kit lights them, not the one that its entities' models take.
TEST(HazardKinds, LitOnesAreDrawnUnderTheScenesOwnLightKit) {
    TestScene scene;
    // With nothing but red ambient light in this kit, a surface lit by it can show hardly any
    // green or blue. Light from another kit would show up in those two channels.
    scene.environment().levelLights(
        authoring::LightKit().ambient(authoring::rgb(0xFF0000)).addTo(scene, "ONLY RED"));
    Game game(scene);
    game.send(authoring::Player::objectName, Event::Invisible);
    const xVec3 spot = {0.0f, 0.1f, 5.0f};
    holdCamera({0.0f, 4.0f, 3.0f}, spot);
    launch(NPC_HAZ_TTSPILL, spot);
    game.runFrames(2);
    const iColor_tag tar = colorAt(game.picture("tar under red light"), spot);
    EXPECT_GT(tar.r, 20);
    EXPECT_LT(tar.g + tar.b, 8);
}

// The townsfolk are added here, but each test makes the game before it launches anything.
class Blasts : public testing::Test {
protected:
    static constexpr xVec3 bombAt = {0.0f, 0.5f, 1.2f};

    Blasts() {
        // About 2.12 from the bomb, closer than the one at the edge, so the owner is within the
        // blast and is spared for being the owner and not for standing far off.
        sample::townsperson(scene, "OWNER", sample::Folk::Hedgehog, {-1.0f, 0.0f, 3.0f});
        sample::townsperson(scene, "NEIGHBOUR", sample::Folk::Mole, {1.5f, 0.0f, 2.0f});
        // 2.65 and 2.94 from the bomb: inside its end size and beyond it.
        sample::townsperson(scene, "AT THE EDGE", sample::Folk::Beetle, {2.6f, 0.0f, 1.2f});
        sample::townsperson(scene, "BEYOND", sample::Folk::Beetle, {2.9f, 0.0f, 1.2f});
    }

    // Looks for the hurt goal anywhere in the townsperson's goal stack, so it still counts when
    // another goal lies on top. It needs the game to exist.
    bool flinches(const char* name) const {
        return game->find<zNPCFish>(name).psy_instinct->GIDInStack(GoalId::Hurt);
    }

    TestScene scene;
    std::unique_ptr<Game> game;
};

TEST_F(Blasts, ABombBlastsItsNeighboursOnceAndHurtsThePlayer) {
    game = std::make_unique<Game>(scene);
    auto& owner = game->find<zNPCFish>("OWNER");
    // Empties the pad's queue first, so that a rumble found later comes from the bomb.
    xPadDestroyRumbleChain(globals.pad);
    NPCHazard& bomb = launch(NPC_HAZ_FODBOMB, bombAt, -1.0f, &owner);
    EXPECT_EQ(bomb.lifeTotal, 0.4f);

    float progressBefore = 0.0f;
    float progressAtBlast = -1.0f;
    // Watches for the step in which kindCount turns 1, keeping the progress of the step before.
    // The two values have to straddle 0.7, which for a life of 0.4 s is 0.28 s after the start.
    game->runUntil([&] {
        if (bomb.kindCount == 1) {
            progressAtBlast = bomb.progress;
            return true;
        }
        progressBefore = bomb.progress;
        return false;
    });
    EXPECT_GT(progressAtBlast, 0.7f);
    EXPECT_LE(progressBefore, 0.7f);
    // Leaves the townsfolk time to take up their hurt goal.
    game->runFrames(2);
    EXPECT_TRUE(flinches("NEIGHBOUR"));
    EXPECT_TRUE(flinches("AT THE EDGE")) << "the blast reaches the bomb's end size";
    EXPECT_FALSE(flinches("BEYOND"));
    EXPECT_FALSE(flinches("OWNER"));

    EXPECT_EQ(player.health, 2u);
    EXPECT_GT(player.knockBackTimer, 0.0f);
    EXPECT_LT(player.ent.frame->vel.z, 0.0f) << "pushed away from the bomb";
    bool rumbled = false;
    for (const _tagxRumble* r = globals.pad->rumbleQueue; r; r = r->next) {
        rumbled |= r->kind == _tagRumbleType::MediumSharp;
    }
    EXPECT_TRUE(rumbled);
    // Still 1 after further steps in which progress stayed past 0.7, so the blast isn't sent
    // again.
    EXPECT_EQ(bomb.kindCount, 1);
}

TEST_F(Blasts, WithoutAnOwnerABombSendsNoBlastAndDoesNotPush) {
    game = std::make_unique<Game>(scene);
    NPCHazard& bomb = launch(NPC_HAZ_FODBOMB, bombAt);
    // Longer than the bomb's life of 0.4 s, so it has run its whole course.
    game->runSeconds(0.5f);
    EXPECT_FALSE(isLive(bomb, NPC_HAZ_FODBOMB));
    EXPECT_EQ(bomb.kindCount, 0);
    EXPECT_FALSE(flinches("NEIGHBOUR"));
    // The player still loses one health without an owner; what is missing is the push and the
    // blast to the neighbours.
    EXPECT_EQ(player.health, 2u);
    EXPECT_EQ(player.knockBackTimer, 0.0f);
}

TEST(HazardBlasts, ExplosionBallsSwellAndShrinkAndNeverHurt) {
    Game game{TestScene()};
    const xVec3 onPlayer = player.ent.bound.sphere.center;
    for (const auto kind : {NPC_HAZ_BOOMSMOKE, NPC_HAZ_BOOMBUBBLE}) {
        NPCHazard& ball = launch(kind, onPlayer);
        float largest = 0.0f;
        float largestAt = 0.0f;
        float last = 0.0f;
        // Follows one ball until its slot no longer holds that kind. The strict comparison keeps
        // the first moment of the largest size, and `last` is left with the size from the final
        // live step.
        game.runUntil([&] {
            if (!isLive(ball, kind)) {
                return true;
            }
            if (ball.scaleNow > largest) {
                largest = ball.scaleNow;
                largestAt = ball.progress;
            }
            last = ball.scaleNow;
            return false;
        });
        // The ball grows from scaleStart to scaleEnd by half its life and is back near scaleStart
        // when it ends.
        EXPECT_NEAR(largest, ball.scaleEnd, 0.01f);
        EXPECT_NEAR(largestAt, 0.5f, 0.01f);
        EXPECT_NEAR(last, ball.scaleStart, 0.1f);
    }
    EXPECT_EQ(player.health, 3u);
}

TEST(HazardBlasts, TubeletBlastsShareOneSparkCounter) {
    Game game{TestScene()};
    const NPARMgmt& sparks = *NPAR_PartySetup(en_nparptyp::TubeConfetti);
    launch(NPC_HAZ_TUBELETBLAST, {3.0f, 1.0f, 6.0f});
    launch(NPC_HAZ_TUBELETBLAST, {-3.0f, 1.0f, 6.0f});
    // Two blasts make two calls a frame. Calls 1 and 2 give one spark and calls 3 to 6 one more,
    // which fits a single counter that lets every fourth call through; two separate counters would
    // act in step and add sparks in pairs.
    game.runFrames(1);
    EXPECT_EQ(sparks.count, 1);
    game.runFrames(2);
    EXPECT_EQ(sparks.count, 2) << "every fourth call of the two between them";
}

/// The prod of a Zuruvu, whose goal keeps it going while it attacks.
TEST(HazardBlasts, TheProdHurtsOnlyLateAndKeepsItsOwnBolts) {
    Game game{TestScene()};
    NPCHazard& prod = launch(NPC_HAZ_CATTLEPROD, player.ent.bound.sphere.center);
    game.runFrames(1);
    ASSERT_NE(prod.prod.bolt, nullptr);
    ASSERT_NE(prod.prod.boltMirror, nullptr);
    zLightning* const bolt = prod.prod.bolt;
    zLightning* const mirror = prod.prod.boltMirror;

    constexpr float attack = 1.2f;
    // One frame has already been run to get the bolts, so the clock starts at one step.
    float elapsed = globals.frameStep;
    float hurtAt = -1.0f;
    // Plays the part of the attacking goal. When little life is left it rewrites total and
    // remainder to match an attack of 1.2 s: at 0.3 s elapsed, 0.9 s is left. The runs below end
    // near 0.8 s, so the prod doesn't die on the way.
    const auto keepAttacking = [&] {
        elapsed += globals.frameStep;
        if (prod.lifeLeft < 0.35f) {
            prod.lifeTotal = attack;
            prod.lifeLeft = attack - elapsed;
        }
        if (hurtAt < 0.0f && player.health < 3) {
            hurtAt = elapsed;
        }
    };
    game.runWatching(0.6f, keepAttacking);
    // The prod sits on the player from its first step, yet the first harm has to fall between 0.25
    // and 0.3 s.
    EXPECT_GT(hurtAt, 0.25f);
    EXPECT_LT(hurtAt, 0.3f);

    // Its bolts have outlived their own time, and stay its own.
    std::vector<zLightning*> others;
    const xVec3 a = {5, 1, 5};
    const xVec3 b = {6, 1, 5};
    // Drains the bolt pool. A bolt that the prod had let go would be handed out here and counted
    // below.
    while (zLightning* other =
               zLightningAdd({.start = &a, .end = &b, .totalPoints = 4, .time = 5})) {
        others.push_back(other);
    }
    EXPECT_EQ(std::ranges::count(others, bolt) + std::ranges::count(others, mirror), 0);
    game.runWatching(0.2f, keepAttacking);
    // The prod keeps updating its two bolts meanwhile; a start point that moved would mean it had
    // written to someone else's.
    for (const zLightning* other : others) {
        EXPECT_EQ(other->chain.basePoints[0], a);
    }
    // Discarding has to release both bolts of the prod and leave the others active.
    prod.Discard();
    EXPECT_FALSE(bolt->flags.has(LightningFlag::Active));
    EXPECT_FALSE(mirror->flags.has(LightningFlag::Active));
    EXPECT_TRUE(std::ranges::all_of(
        others, [](const zLightning* other) { return other->flags.has(LightningFlag::Active); }));
}

}  // namespace
