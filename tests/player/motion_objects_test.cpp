/// The player on and around objects. They are made by hand and keep still, so that only the
/// player's side of each meeting is under test.

#include <gtest/gtest.h>

#include <algorithm>

#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Surface.h"
#include "collision/grid/zGrid.h"
#include "collision/movers/zPlatform.h"
#include "collision/response/xEntCollis.h"
#include "effects/chains/xFFX.h"
#include "player/zEntPlayerMotion.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/art/textures.h"
#include "tests/harness/Game.h"
#include "world/flow/zFrameClock.h"
#include "world/objects/zEntTrigger.h"
#include "world/scene/zScene.h"

namespace {

zPlayerRecord& player = globals.player;

/// They stay in the game's grids after the test.
zPlatform& placePlatform(const authoring::Name& model, const xVec3& position, PlatformType type) {
    // Both objects are static, so there is one platform for the whole program. A second call sets
    // up the same object again, and a reference from an earlier call then means the new platform.
    static zPlatformAsset asset;
    static zPlatform platform;
    asset.id = xStrHash("PLATFORM");
    asset.baseType = BaseType::Platform;
    asset.baseFlags = {{BaseFlag::Enabled, BaseFlag::Valid}};
    asset.flags = EntFlag::Visible;
    asset.moreFlags = {{MoreFlag::TriangleCollision, MoreFlag::LedgeGrab}};
    asset.pos = position;
    asset.scale = g_Onez;
    asset.modelID = model.id;
    asset.type = type;
    EXPECT_TRUE(zEntInit(&platform, &asset, AssetType::Platform));
    zEntSetup(&platform);
    zEntReset(&platform);
    // These fields are filled in after init, setup and reset, so nothing in those three calls can
    // overwrite them. The grid update comes last, when the entity has its position and flags.
    platform.platformAsset = &asset;
    platform.platformFlags = PlatformFlag::On;
    platform.gatheredBy = platform.pushedBy = characterClasses;
    zGridUpdateEnt(&platform);
    return platform;
}

void shift(zPlatform& platform, const xVec3& step) {
    // This is a copy of the placement. The platform moves only through xEntReposition, not by
    // changing the matrix in place.
    xMat4x3 placement = xEntGetFrame(&platform);
    placement.pos += step;
    xEntReposition(platform, placement);
}

zPlatformAsset& assetOf(zPlatform& platform) {
    // The cast holds for platforms from placePlatform, which initialises them with a
    // zPlatformAsset.
    return *static_cast<zPlatformAsset*>(platform.asset);
}

}  // namespace

/// The player, a second after being set down on a switched-on mechanism platform.
struct OnAPlatform {
    // The members are built in this order, and it matters: the block has to be in the scene before
    // the game is made from it, and the platform needs a running game to be placed in. The block's
    // top is 1 above the platform's position, so the player drops half a unit.
    TestScene scene;
    authoring::Name model = scene.block({4, 1, 4});
    Game game{scene};
    zPlatform& platform = placePlatform(model, {10, 0, 0}, PlatformType::Mechanism);

    OnAPlatform() {
        game.placePlayer({10, 1.5f, 0});
        game.runSeconds(1.0f);
    }
};

TEST(PlayerRiding, MountsIsCarriedAndDismounts) {
    OnAPlatform riding;
    Game& game = riding.game;
    zPlatform& platform = riding.platform;
    EXPECT_EQ(player.drive.driver, &platform);
    EXPECT_EQ(game.count("PLATFORM", Event::Mount), 1);

    const xVec3 step = {0.05f, 0.02f, 0.0f};
    game.runWatching(1.0f, [&] { shift(platform, step); });
    // The last shift may come after the player's own update, so one more frame lets the player
    // catch up before the positions are compared.
    game.runFrames(1);
    EXPECT_LT(xVec3Dist(game.playerPosition(), xEntGetPos(&platform) + g_Y3), 0.02f);

    // Clearing the flags also clears On. The player then jumps and comes down on the same
    // platform, which is still solid but must not become the driver again.
    platform.platformFlags = {};
    game.tap(Button::A);
    game.runSeconds(1.5f);
    EXPECT_EQ(player.drive.driver, nullptr) << "a platform that is off is not mounted again";
    EXPECT_EQ(game.count("PLATFORM", Event::Dismount), 1);
}

TEST(PlayerRiding, MountsAndDismountsCloseTogetherArriveAsTheLastOneLate) {
    OnAPlatform riding;
    Game& game = riding.game;
    zPlatform& platform = riding.platform;
    ASSERT_EQ(game.count("PLATFORM", Event::Mount), 1);

    // Gone from under the player, back, and gone again, a frame apart.
    const CollisionMask solid = platform.gatheredBy;
    // An empty mask takes the platform out of what the player collides with, so the ground
    // vanishes without anything moving. The old mask is kept to bring it back.
    platform.gatheredBy = {};
    game.runFrames(1);
    EXPECT_EQ(game.count("PLATFORM", Event::Dismount), 1) << "the first goes at once";
    // The first pass restores the platform and the second removes it again. The mount from the
    // first pass is still waiting when the second dismount replaces it, so the mount count stays
    // at 1 to the end.
    for (const CollisionMask mask : {solid, CollisionMask{}}) {
        platform.gatheredBy = mask;
        game.runFrames(1);
    }
    EXPECT_EQ(game.count("PLATFORM", Event::Mount), 1) << "the mount waits";
    // After five more frames the waiting dismount has still not been sent. It arrives within the
    // following 0.1 seconds, which brackets the delay from both sides.
    game.runFrames(5);
    EXPECT_EQ(game.count("PLATFORM", Event::Dismount), 1);
    game.runSeconds(0.1f);
    EXPECT_EQ(game.count("PLATFORM", Event::Mount), 1) << "the later dismount took its place";
    EXPECT_EQ(game.count("PLATFORM", Event::Dismount), 2);
}

TEST(PlayerRiding, SpringboardLaunchesToItsGreatestHeight) {
    TestScene scene;
    const auto model = scene.block({2, 0.3f, 2});
    Game game(scene);
    zPlatform& board = placePlatform(model, {0, 0, 4}, PlatformType::Springboard);
    // The greatest height is in the middle, so taking the first or the last entry would fail the
    // apex check.
    const zSpringboardAsset spring = {.launchHeights = {2.0f, 5.0f, 3.0f},
                                      .launchDirection = g_Y3,
                                      .flags = {SpringboardFlag::TakesControl}};
    // The asset keeps its type-specific part as raw storage, so the springboard's data is copied
    // in as bytes. This has to follow placePlatform, which supplies the asset.
    std::memcpy(assetOf(board).typeFields, &spring, sizeof spring);
    assetOf(board).platformFlags = PlatformAssetFlag::LaunchOnlyFromAir;

    // The player is set down exactly on the board's top at 0.3, so there is no fall. With
    // LaunchOnlyFromAir this must cause neither a bounce nor a mount.
    game.placePlayer({0, 0.3f, 4});
    game.runSeconds(0.5f);
    EXPECT_EQ(player.bounceSource, nullptr);
    EXPECT_EQ(player.drive.driver, nullptr);

    game.placePlayer({0, 2, 4});
    ASSERT_TRUE(game.runUntil([] { return player.bounceSource != nullptr; }, 2.0f));
    EXPECT_FALSE(player.inControl());
    float apex = 0.0f;
    game.runWatching(1.0f, [&] { apex = std::max(apex, game.playerPosition().y); });
    // The height counts from the board's top: 0.3 + 5.0 = 5.3.
    EXPECT_NEAR(apex, 5.3f, 0.15f);
    EXPECT_TRUE(player.canDoubleJump);

    board.platformFlags.set(PlatformFlag::Seesaw);
    EXPECT_TRUE(game.runUntil([] { return player.inControl(); }, 2.0f));
}

TEST(PlayerWalls, StandingInTheMiddleOfABoundGivesNoPush) {
    TestScene scene;
    const auto model = scene.block({4, 4, 4});
    Game game(scene);
    zPlatform& platform = placePlatform(model, {10, 0, 0}, PlatformType::Mechanism);
    platform.collisionLevel = CollisionLevel::Bound;
    // At the exact centre there is no sideways offset to give a push its direction, so the player
    // has to stay put.
    game.placePlayer({10, 0, 0});
    game.runFrames(5);
    EXPECT_LT(xVec3Dist(game.playerPosition(), {10, 0, 0}), 0.1f);

    game.placePlayer({10.5f, 0, 0});
    game.runSeconds(1.0f);
    // The block reaches 2 from its centre and the player's radius is 0.5, so standing clear means
    // x = 12.5. From 10.5 the player has to be moved about 2 units within the second.
    EXPECT_GT(game.playerPosition().x, 12.4f) << "off the middle, the player is nudged out";
}

TEST(PlayerLedges, ClimbFollowsAMovingLedge) {
    TestScene scene;
    const auto model = scene.block({6, 2.7f, 6});
    Game game(scene);
    zPlatform& platform = placePlatform(model, {0, 0, 5}, PlatformType::Mechanism);
    // The near face is at z = 2, so the player walks up against it before jumping.
    game.steer(g_Z3);
    game.runSeconds(1.0f);
    game.hold(Button::A);
    ASSERT_TRUE(game.runUntilAnimation(animState::ledgeGrab01, 2.0f));
    // With the input released, the climb has to finish by itself while the ledge moves.
    game.releaseAll();

    const xVec3 step = {0.05f, 0.0f, 0.0f};
    game.runWatching(2.5f, [&] { shift(platform, step); });
    EXPECT_NEAR(game.playerPosition().y, 2.7f, 0.01f);
    // Player and platform both start at x = 0, so the difference is what the climb failed to
    // follow. At 60 frames a second the ledge moves 7.5 units, far beyond the 0.4 allowed.
    EXPECT_NEAR(game.playerPosition().x, xEntGetPos(&platform).x, 0.4f);
}

TEST(PlayerTracks, CarryThePlayerTowardLowerVAndLetGoAtTheEnd) {
    TestScene scene;
    const auto ribbon = authoring::sheet(1, 8, [](float u, float v) {
        // x falls as v rises, so lower v lies towards positive x. Placed at x = -1, the ribbon
        // runs from -1 to 19, and the player is expected to slide along +X.
        return xVec3{20.0f - 20.0f * v, 0.02f, 4.0f * u - 2.0f};
    });
    const auto model = scene.model("RIBBON", ribbon.textured(sample::tile::paving));
    Game game(scene);
    zPlatform& track = placePlatform(model, {-1, 0, 5}, PlatformType::Mechanism);
    // Normal gathering must not find the ribbon, as it is to act only as a track. It is entered by
    // hand in the player's list of tracks instead.
    track.gatheredBy = {};
    player.tracks[player.trackCount++] = &track;

    game.placePlayer({0, 1.5f, 5}, 90.0f);
    ASSERT_TRUE(game.runUntil([] { return player.trackLanded; }, 2.0f));
    // Landing is noted before the slide begins: the flags are still empty here, and OnTrack is set
    // by the time the next second is over.
    EXPECT_TRUE(player.trackFlags.none());
    game.runSeconds(1.0f);
    EXPECT_TRUE(player.trackFlags.has(TrackFlag::OnTrack));
    EXPECT_LT(xVec3Dist(player.slideDir, g_X3), 0.001f);
    EXPECT_EQ(game.animation(), animState::tongueSlide01);

    ASSERT_TRUE(game.runUntil([] { return player.trackFlags.none(); }));
    // The ribbon ends at x = 19, so the player is let go a little beyond its edge.
    EXPECT_NEAR(game.playerPosition().x, 20.0f, 0.7f);
    EXPECT_FALSE(sPlayer.track.tslide_ground);
    EXPECT_TRUE(game.runUntilAnimation(animState::idle01));
}

TEST(PlayerTracks, AJumpOffKeepsThePaceAWhileAndThenLosesItEvenly) {
    TestScene scene;
    const auto ribbon = authoring::sheet(1, 8, [](float u, float v) {
        return xVec3{40.0f - 40.0f * v, 0.02f, 4.0f * u - 2.0f};
    });
    const auto model = scene.model("RIBBON", ribbon.textured(sample::tile::paving));
    // Short enough to play out within one jump.
    constexpr float hold = 0.2f;
    constexpr float slow = 0.4f;
    // The two settings have to equal hold and slow above. Every expected time and speed below is
    // worked out from those constants.
    Game game(scene, "g.SlideAirHoldZoru = 0.2\ng.SlideAirSlowZoru = 0.4\n");
    zPlatform& track = placePlatform(model, {-1, 0, 5}, PlatformType::Mechanism);
    track.gatheredBy = {};
    player.tracks[player.trackCount++] = &track;
    game.placePlayer({0, 0.5f, 5}, 90.0f);
    game.runSeconds(1.5f);
    ASSERT_TRUE(player.trackFlags.has(TrackFlag::OnTrack));

    game.hold(Button::A);
    // The timer leaves zero once the player is off the track and in the air, which marks the start
    // of the part to measure.
    ASSERT_TRUE(game.runUntil([] { return sPlayer.track.tslide_inair_tmr != 0.0f; }, 0.5f));
    struct Sample {
        float time;
        float speed;
    };
    std::vector<Sample> samples;
    xVec3 last = game.playerPosition();
    // A frame passes before sampling so that the first step is a real one. A first sample of zero
    // speed would be taken for the stop by the search below.
    game.runFrames(1);
    game.runUntil([&] {
        const xVec3 step = game.playerPosition() - last;
        last = game.playerPosition();
        EXPECT_GE(step.x, 0.0f) << "the brake never turns the player round";
        // The speed comes from the horizontal distance between samples times the frame rate, so it
        // shows what the player really did and not what a velocity field says.
        samples.push_back(
            {sPlayer.track.tslide_inair_tmr, step.horizontal().length() * framesPerSecond});
        return player.jumpState == JumpState::Grounded;
    });
    const auto speedAt = [&](float time) {
        // Samples fall on frames and not on exact times, so the one nearest to the wanted time is
        // used.
        const auto at = std::ranges::min_element(
            samples, {}, [&](const Sample& sample) { return std::abs(sample.time - time); });
        return at->speed;
    };
    const float kept = speedAt(hold);
    EXPECT_GT(kept, 5.0f);
    EXPECT_NEAR(speedAt(hold / 2), kept, 0.1f * kept);
    // An even loss means half the pace is left halfway through the slowing: at 0.2 + 0.2 = 0.4
    // seconds. The stop is due at 0.2 + 0.4 = 0.6, give or take two frames.
    EXPECT_NEAR(speedAt(hold + slow / 2), kept / 2, 0.1f * kept);
    const auto stopped =
        std::ranges::find_if(samples, [](const Sample& s) { return s.speed == 0; });
    // This has to be an assertion that ends the test, since the next line reads through the
    // iterator.
    ASSERT_NE(stopped, samples.end());
    EXPECT_NEAR(stopped->time, hold + slow, 2.0f / framesPerSecond);
    // Once stopped in the air, the player must not pick up speed again before landing.
    EXPECT_TRUE(std::all_of(stopped, samples.end(), [](const Sample& s) { return s.speed == 0; }));
}

TEST(PlayerTriggers, HearOfComingGoingAndTheActionButton) {
    Game game{TestScene()};
    static xTriggerAsset asset;
    // The scene is given this object's address, and static storage keeps that address valid after
    // the test returns.
    static zEntTrigger trigger;
    asset.points[0] = xVec3{0, 0, 5};
    asset.points[1] = xVec3{2, 0, 0};
    asset.direction = g_Z3;
    trigger.id = xStrHash("TRIGGER");
    trigger.baseType = BaseType::Trigger;
    trigger.baseFlags = BaseFlag::Enabled;
    trigger.asset = &asset;
    trigger.subtype = static_cast<u8>(TriggerShape::Sphere);
    trigger.collisionClass = CollisionClass::Trigger;
    xSceneAddEnt(globals.sceneCur, &trigger);

    // This press happens outside the sphere and must not be heard. Only the second one, at z = 5,
    // may count, so the loop expects exactly one ButtonPressAction.
    game.tap(Button::X);
    ASSERT_TRUE(game.walkTo({0, 0, 5}));
    game.tap(Button::X);
    ASSERT_TRUE(game.walkTo({0, 0, 9}));
    // Each crossing has to send both events, the one for the player and the one for Corvel.
    for (const Event event : {Event::EnterPlayer, Event::EnterCorvel, Event::ButtonPressAction,
                              Event::ExitPlayer, Event::ExitCorvel}) {
        EXPECT_EQ(game.count("TRIGGER", event), 1) << static_cast<int>(event);
    }

    asset.triggerFlags = TriggerFlag::OneSided;
    // Walking back from z = 9 goes against the +Z direction and adds the second EnterPlayer. The
    // walk out again goes along it and must add none, so the total stays at 2.
    ASSERT_TRUE(game.walkTo({0, 0, 0}));
    ASSERT_TRUE(game.walkTo({0, 0, 9}));
    EXPECT_EQ(game.count("TRIGGER", Event::EnterPlayer), 2) << "only against its direction";
}

TEST(PlayerSwing, StaysOnARopeOfFourAndCanBePumped) {
    TestScene scene;
    const auto model = scene.block();
    Game game(scene);
    const xVec3 pivot = {0, 10, 0};
    // The swing target is set directly, so no lasso throw is needed to start swinging.
    player.lassoInfo.swingTarget = &placePlatform(model, pivot, PlatformType::Mechanism);
    game.placePlayer({0, 4, 1});

    const auto widestSwing = [&](float stick) {
        float widest = 0.0f;
        for (int frame = 0; frame < 360; ++frame) {
            // The swing update is called on its own, without the game's frame. The line after it
            // therefore copies the new position from the frame to the entity, or the next step
            // would start from the old place.
            PlayerSwingUpdate(&player.ent, stick, 0.0f, nominalFrameStep);
            xEntGetPos(&player.ent) = player.ent.frame->mat.pos;
            widest = std::max(widest, std::fabs(game.playerPosition().z));
        }
        return widest;
    };
    // Without the stick, the swing must not grow wider than the 1.0 it began with.
    EXPECT_LE(widestSwing(0.0f), 1.0f);
    // The rope ends half a unit above the player's position. At the start that point is about 5.6
    // from the pivot, so the length of 4 is something the update has to bring about.
    const xVec3 rope = pivot - (game.playerPosition() + g_Y3 * 0.5f);
    EXPECT_NEAR(rope.length(), 4.0f, 0.01f);
    EXPECT_LT(xVec3Dist(player.upTarget, rope.normal()), 0.001f);
    EXPECT_GT(widestSwing(1.0f), 2.0f);
}

TEST(PlayerTilt, FollowsAMatchingFloorUpToTheLimitAndRelaxes) {
    TestScene scene;
    scene.solid(authoring::ramp({10.0f, 5.77f, 10.0f}).moved({0.0f, 0.0f, 8.0f}),
                scene.surface("BANK").matchOrientation());
    Game game(scene);
    ASSERT_TRUE(game.walkTo({0, 0, 8}));
    game.runSeconds(0.5f);

    xFFXRotMatchState match;
    // These times belong to this test's own state, so the tilt does not depend on what the game's
    // frames use.
    match.matchZoru = 0.1f;
    match.relaxZoru = 0.3f;
    const auto tiltAfter = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            PlayerRotMatchUpdateEnt(&player.ent, nullptr, nominalFrameStep, &match);
        }
        // A slope rising towards +Z tips the up vector towards -Z, hence the minus sign. For the
        // 30 degree ramp the normal is (0, 0.866, -0.5), which gives +30.
        return std::atan2(-player.upTarget.z, player.upTarget.y) * 180.0f / pi;
    };
    // The walk may already have tilted the player, so the measurement starts from upright.
    player.upTarget = g_Y3;
    match.maxAngle = degreesToRadians(20.0f);
    EXPECT_NEAR(tiltAfter(60), 20.0f, 0.2f);
    // The ramp's 30 degrees lie above the first limit and below this one, so the tilt ends first
    // at the limit and then at the slope.
    match.maxAngle = degreesToRadians(45.0f);
    EXPECT_NEAR(tiltAfter(60), 30.0f, 0.5f);

    // Without a floor the tilt is held for a few frames before it relaxes, so a brief loss of
    // contact does not make the player jerk upright.
    player.ent.collis->floor().setHit(false);
    EXPECT_NEAR(tiltAfter(5), 30.0f, 0.5f);
    EXPECT_LT(tiltAfter(120), 10.0f);
}
