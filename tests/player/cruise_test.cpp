/*
 * Plays the cruise bubble from aiming to the camera's return in a simulated game and checks its
 * timing, flight, damage, triggers, tuning and picture. Most tests build a scene, start a Game on
 * it, let fire() bring the missile into flight, then steer or wait until it bursts and the effect
 * is over. Progress is read from the states of the missile and camera threads and from the shared
 * state and globals, which the running game updates, so each reading belongs to the frame reached
 * so far. The last test needs no game and checks how droplet directions are spread over a cone.
 */
#include <gtest/gtest.h>

#include <set>

#include "authoring/ModelInfo.h"
#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Npc.h"
#include "authoring/objects/Platform.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Portal.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/Trigger.h"
#include "effects/shrapnel/zFrag.h"
#include "npc/brain/xFactory.h"
#include "npc/common/zNPCCommon.h"
#include "npc/manager/zNPCMgr.h"
#include "npc/manager/zNPCTypeNames.h"
#include "player/cruise/DropletCells.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruiseShared.h"
#include "player/cruise/cruiseTweak.h"
#include "player/cruise/cruise_bubble.h"
#include "player/zEntPlayerDamage.h"
#include "render/anim/xAnimStateNames.h"
#include "render/camera/zCamera.h"
#include "render/model/xModel.h"
#include "sample/art/textures.h"
#include "sample/characters/heroes.h"
#include "sample/pieces/breakables.h"
#include "sample/pieces/buttons.h"
#include "tests/harness/FactoryRows.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "tests/render/Scenery.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zSceneCode.h"

namespace {

using namespace cruise_bubble;
using authoring::Name;

constexpr float frame = nominalFrameStep;
constexpr float flightHeight = 1.728f;
constexpr std::string_view hero = authoring::Player::objectName;

bool holds(Thread thread, State state) {
    return currentState(thread) == state;
}

/// Negative when it does not come to that.
float secondsUntil(Game& game, const Game::Condition& done) {
    // Starting at -1 makes the first check count as zero frames, so a condition that already holds
    // gives 0 and not one frame.
    int frames = -1;
    const auto counted = [&] {
        ++frames;
        return done();
    };
    return game.runUntil(counted) ? static_cast<float>(frames) * frame : -1.0f;
}

float secondsUntil(Game& game, Thread thread, State state) {
    return secondsUntil(game, [=] { return holds(thread, state); });
}

float secondsUntilOver(Game& game) {
    return secondsUntil(game, [] { return !active(); });
}

// A fatal assertion ends only this helper, not the test that called it. The strict comparison also
// demands that the missile was not yet flying when the waiting began, so the launch must take at
// least one frame.
void fire(Game& game) {
    game.runSeconds(0.5f);
    game.tap(Button::L, 4);
    ASSERT_GT(secondsUntil(game, Thread::Missle, State::MissleFly), 0.0f);
}

void flyUntilBurst(Game& game) {
    ASSERT_GE(secondsUntil(game, Thread::Missle, State::MissleExplode), 0.0f);
}

/// Holds the stick as a player would, to bring a point into the middle of the view.
void flyAt(Game& game, const xVec3& point) {
    // The condition doubles as the pilot: each check aims the stick anew from the missile's
    // present matrix, and the loop ends once the missile is no longer flying.
    game.runUntil([&] {
        const xMat4x3& missile = get_missle_mat();
        const xVec3 way = (point - missile.pos).normal();
        // The error is the sideways part of a unit vector, so full stick is reached at 0.125,
        // about 7 degrees off, and the push fades in proportion below that. The sign is negative
        // because stick left turns the flight toward +X.
        const auto push = [](float error) { return range_limit(-8.0f * error, -1.0f, 1.0f); };
        game.holdStick({push(way.dot(missile.right)), push(way.dot(missile.up))});
        return !holds(Thread::Missle, State::MissleFly);
    });
    game.holdStick({});
}

// All three must be back together: the effect is over, no owner still blocks camera tracking, and
// the field of view has returned from its flight value to 75.
void expectControlBack() {
    EXPECT_FALSE(active());
    EXPECT_TRUE(zCameraIsTrackingDisabled().none());
    EXPECT_EQ(globals.camera.fov, 75.0f);
}

// Zero when facing +Z, growing toward +X, in radians.
float yawOf(const xMat3x3& matrix) {
    return std::atan2(matrix.at.x, matrix.at.z);
}

// Follows one undisturbed flight through its whole timetable. Each wait starts where the last one
// stopped, so the expected times are lengths of phases and not times since the shot.
TEST(CruiseBubble, AimsFiresFliesAndComesBackOnTime) {
    Game game(TestScene(testSceneCode::first, 200.0f));
    game.runSeconds(1);
    const xVec3 view = globals.camera.matrix.pos;

    game.hold(Button::L);
    game.runSeconds(2);
    EXPECT_EQ(game.animation(), animState::cruiseBubbleAim);
    EXPECT_LT(xVec3Dist(globals.camera.matrix.pos, {0.0f, 1.5f, -2.0f}), 0.01f);

    // Letting go of the button is what ends the aim and starts the launch.
    game.releaseAll();
    secondsUntil(game, Thread::Missle, State::MissleAppear);
    EXPECT_LT(xVec3Dist(get_missle_mat().pos, {-0.049f, flightHeight, 0.922f}), 0.01f);
    EXPECT_FALSE(shared.missile_instance->isDrawn());
    EXPECT_NEAR(secondsUntil(game, Thread::Missle, State::MissleFly), 0.667f, 2 * frame);
    EXPECT_EQ(game.count(hero, Event::CruiseFired), 1);
    EXPECT_EQ(shared.remark_chance, 0.75f);

    EXPECT_NEAR(secondsUntil(game, Thread::Camera, State::CameraAttach), 1.5f, 2 * frame);
    // Speed grows by 6 a second up to 12, so 1.5 seconds of flight give 9.
    EXPECT_NEAR(missleSpeed(), 9.0f, 0.2f);
    EXPECT_EQ(globals.camera.fov, 95.0f);
    EXPECT_FALSE(shared.missile_instance->isDrawn());
    EXPECT_EQ(game.animation(), animState::cruiseBubbleIdle);

    // Two seconds of gathering speed and four at the top.
    EXPECT_NEAR(secondsUntil(game, Thread::Missle, State::MissleExplode), 4.5f, 2 * frame);
    // The launch point is at z 0.922. The two-second climb to speed 12 averages 6 and covers 12
    // units, and four seconds at full speed cover another 48.
    EXPECT_NEAR(shared.impact_point.z, 0.922f + 12.0f + 48.0f, 0.3f);
    EXPECT_EQ(game.count(hero, Event::CruiseDied), 1);
    EXPECT_GE(sNumActiveFrags, 10);
    EXPECT_LT(sNumActiveFrags, 20);
    EXPECT_NEAR(shared.impact_point.z - globals.camera.matrix.pos.z, 6.0f, 0.05f);

    // Twelve frames make 0.2 seconds, so 118 frames are just short of two seconds. The camera has
    // by then drawn back from 6 to 8 units behind the burst, and the survey ends within the next
    // few frames.
    game.runFrames(118);
    EXPECT_NEAR(shared.impact_point.z - globals.camera.matrix.pos.z, 8.0f, 0.05f);
    EXPECT_LT(secondsUntil(game, Thread::Camera, State::CameraRestore), 3 * frame);
    EXPECT_LT(xVec3Dist(globals.camera.matrix.pos, view), 0.02f);
    EXPECT_NEAR(secondsUntilOver(game), 0.25f, 2 * frame);
    expectControlBack();
    EXPECT_TRUE(game.walkTo({3.0f, 0.0f, 3.0f}));
}

TEST(CruiseBubble, TheStickOrbitsTheAimAndSteersTheFlight) {
    TestScene scene;
    // The wall's face is at x = -1.2, beside the place where the camera swings when the view turns
    // toward +X.
    scene.solid(authoring::boxBetween({-9, 0, -9}, {-1.2f, 4, 0.5f}));
    Game game(scene);
    game.runSeconds(0.5f);
    game.hold(Button::L);
    game.runSeconds(1.5f);

    // Left turns the view toward +X, which swings the camera against the wall.
    game.holdStick({-1.0f, 0.0f});
    // Half a second of stick first lets the turn reach its full rate, so that the next 12 frames
    // measure a steady 135 degrees a second, or 27 degrees.
    game.runSeconds(0.5f);
    const float before = yawOf(globals.camera.matrix);
    game.runFrames(12);
    EXPECT_NEAR(yawOf(globals.camera.matrix) - before, degreesToRadians(135.0f * 0.2f), 0.03f);
    game.holdStick({});
    game.runSeconds(2);
    // The wall stops the camera 0.07 short of its face.
    EXPECT_NEAR(globals.camera.matrix.pos.x, -1.2f + 0.07f, 0.01f);
    EXPECT_NEAR(yawOf(get_player_mat()), yawOf(globals.camera.matrix), 0.01f);

    // The turn speed settles where the stick's 5 radians a second squared meet the decay.
    game.releaseAll();
    secondsUntil(game, Thread::Missle, State::MissleFly);
    game.holdStick({-1.0f, 0.0f});
    game.runSeconds(1);
    const float yaw = yawOf(get_missle_mat());
    game.runFrames(6);
    // Six frames are a tenth of a second. The difference is wrapped so that a yaw passing from pi
    // to -pi does not look like a full turn.
    const float turnSpeed = xDangleClamp(yawOf(get_missle_mat()) - yaw) / 0.1f;
    // Decay leaves a hundredth of the speed after one second, which is a rate of ln 100, about
    // 4.6. At balance 5 / 4.6 gives some 1.09 radians a second, and the bank is then about -0.24.
    EXPECT_NEAR(turnSpeed, 5.0f / std::log(100.0f), 0.05f);
    EXPECT_NEAR(missle_record.front().bank, -0.2f * SQ(turnSpeed), 0.03f);

    game.holdStick({0.0f, -1.0f});
    game.runSeconds(4);
    // Four seconds of stick run the climb into its limit: 0.6 of a right angle, or 54 degrees.
    EXPECT_NEAR(std::asin(get_missle_mat().at.y), 0.6f * halfPi, 0.03f);
}

TEST(CruiseBubble, APressBurstsItAndOnlyFarBurstsAreSurveyed) {
    Game game{TestScene()};
    fire(game);
    // After one second the missile has gone about 3 units, and the camera goes straight to
    // restoring. With nothing struck, the impact normal is simply the missile's heading.
    game.runSeconds(1);
    game.tap(Button::L, 1);
    EXPECT_TRUE(holds(Thread::Camera, State::CameraRestore));
    EXPECT_EQ(shared.impact_normal, get_missle_mat().at);
    secondsUntilOver(game);

    for (const bool byStick : {false, true}) {
        fire(game);
        // By 2.5 seconds the missile has covered about 18 units, enough for a survey. The second
        // tap comes at once and must not cut that survey short.
        game.runSeconds(2.5f);
        game.tap(Button::L, 1);
        game.tap(Button::L, 1);
        game.runFrames(3);
        xVec3 center;
        float radius = -1.0f;
        get_explode_sphere(center, radius);
        // The burst takes a quarter of a second, and exploding() counts down what is left of it:
        // with 0.2 seconds to go the radius is 0.2, and at zero it is the full 1.
        EXPECT_NEAR(radius, 1.0f - exploding() / 0.25f, 0.001f);
        EXPECT_EQ(center, shared.impact_point);

        game.runSeconds(0.4f);
        EXPECT_TRUE(holds(Thread::Camera, State::CameraSurvey)) << "too early to skip";
        EXPECT_LT(exploding(), 0.0f);
        // By now either the button or the stick is enough to end the survey, and each pass of the
        // loop tries one of them.
        byStick ? game.holdStick({1.0f, 0.0f}) : game.hold(Button::L);
        EXPECT_LT(secondsUntil(game, Thread::Camera, State::CameraRestore), 3 * frame);
        game.releaseAll();
        game.holdStick({});
        secondsUntilOver(game);
        expectControlBack();
    }
}

TEST(CruiseBubble, SlidesAlongAWallThatItGrazesAndBurstsOnOneThatItMeets) {
    TestScene scene;
    scene.solid(authoring::boxBetween({2, 0, -5}, {3, 6, 30}));
    scene.solid(authoring::boxBetween({-9, 0, 30}, {9, 6, 31}));
    Game game(scene);

    // At 25 degrees the missile meets the side wall at a slant, turns along it to under 5 degrees,
    // and bursts on the end wall. Its centre stays 0.3 from both faces, hence 2 - 0.3 and 30 -
    // 0.3.
    game.placePlayer({}, 25.0f);
    fire(game);
    flyUntilBurst(game);
    EXPECT_NEAR(shared.impact_point.x, 1.7f, 0.05f);
    EXPECT_NEAR(shared.impact_point.z, 29.7f, 0.05f);
    EXPECT_LT(yawOf(get_missle_mat()), degreesToRadians(5.0f));
    secondsUntilOver(game);

    // Ten degrees steeper counts as a crash into the same side wall. The path reaches x = 1.7 at
    // about z = 1.7 / tan 35, which is 2.4, and the normal points back out of the wall toward -X.
    game.placePlayer({}, 35.0f);
    fire(game);
    flyUntilBurst(game);
    EXPECT_LT(shared.impact_point.z, 3.0f);
    EXPECT_NEAR(shared.impact_normal.x, -1.0f, 0.001f);
}

TEST(CruiseBubble, IsSteeredIntoATargetThatNothingElseAnswers) {
    TestScene scene;
    sample::cruiseTarget(scene, "TARGET", {-4, 0, 30}, 7.0f, 180.0f);
    Game game(scene);
    fire(game);
    // Returns as soon as the missile has left its flying state, so the press must have been sent
    // by the time of the burst.
    flyAt(game, game.position("TARGET"));
    EXPECT_EQ(game.count("TARGET", Event::ButtonPress), 1);
}

TEST(CruiseBubble, TheBurstDamagesWhatIsNearOnceEach) {
    TestScene scene;
    // Bases half a unit below the flight line put the pieces in the missile's way instead of under
    // it.
    const float base = flightHeight - 0.5f;
    // The jar stands on the flight line and sets off the burst. The crate and the gong are beside
    // the path, within reach of the full radius of 1, while FAR, 3 units aside, is not.
    sample::jar(scene, "STRUCK", {0, base, 12});
    sample::crate(scene, "NEAR", {1.25f, base, 11.5f});
    sample::crate(scene, "FAR", {3, base, 12});
    scene.prop("GONG", scene.block()).at({-1.2f, base, 11.5f}).with(MoreFlag::Hittable);
    const Name vanes =
        scene.model("VANES", authoring::box({4, 3, 0.4f}) + authoring::box({0.4f, 3, 4}));
    scene.platform("PADDLE", vanes).at({1.2f, 0, -12}).paddle({0, 90}, 180.0f).wrapsAt(180.0f);
    Game game(scene);

    fire(game);
    flyUntilBurst(game);
    EXPECT_EQ(game.count("STRUCK", Event::Hit), 1);
    EXPECT_EQ(game.count("NEAR", Event::Hit), 0) << "the burst has yet to grow";
    // Thirteen frames are about 0.22 of the burst's 0.25 seconds, so the sphere is nearly full
    // grown and the list of hits can still be read. Three hits match the three objects that answer
    // below.
    game.runFrames(13);
    int hits = 0;
    ASSERT_NE(get_explode_hits(hits), nullptr);
    EXPECT_EQ(hits, 3);
    secondsUntilOver(game);
    EXPECT_EQ(game.count("STRUCK", Event::Hit), 1);
    EXPECT_EQ(game.count("NEAR", Event::Destroy), 1);
    EXPECT_EQ(game.count("GONG", Event::HitCruiseBubble), 1);
    EXPECT_EQ(game.count("FAR", Event::Hit), 0);

    // Turned about, the player fires toward -Z and strikes a vane 1.2 units off the paddle's axis.
    // A quarter turn brings its forward axis onto X, and the absolute value accepts either
    // direction.
    game.placePlayer({}, 180.0f);
    fire(game);
    secondsUntilOver(game);
    EXPECT_GT(std::fabs(xEntGetFrame(entityCast(&game.object("PADDLE"))).at.x), 0.99f);
}

// Stands in for an NPC and records each blow without passing it to the base class, so that the
// test can count the blows and see their directions once the burst is over. The direction is
// copied because it arrives by pointer.
struct Victim : zNPCCommon {
    std::vector<xVec3> blows;

    using zNPCCommon::zNPCCommon;
    CollisionMask ColChkByFlags() const override { return CollisionClass::Player; }
    void Damage(NpcDamage type, xBase*, const xVec3* dir) override {
        EXPECT_EQ(type, NpcDamage::Missile);
        blows.push_back(*dir);
    }
};

TEST(CruiseBubble, PushesNpcsAlongItsHeadingOrAwayFromTheBurst) {
    TestScene scene;
    const Name model = authoring::NpcModel(scene.block(), npcTypeName::basic)
                           .sphereBound(0.6f)
                           .addTo(scene, "VICTIM");
    scene.npc("STRUCK", model).at({0, flightHeight - 0.6f, 8});
    // Level with the place where the missile bursts on STRUCK, near z = 7.1, so the push away from
    // the burst points almost wholly along +X.
    scene.npc("BESIDE", model).at({1.3f, flightHeight - 0.6f, 7.2f});
    Game game(GameOptions{.settings = "BOOT = MD99\nShowMenuOnBoot = 0\n", .packages = {&scene}});
    // The order matters. Victim can be registered for its type only once the factory exists, and
    // it has to be there before the scene creates its NPCs, or find<Victim> would have nothing of
    // that class to return.
    ASSERT_TRUE(game.runUntil([] { return npcFactory() != nullptr; }, 30.0f));
    const XGOFTypeInfo kinds[] = {factoryRow<Victim>(NpcType::Basic)};
    npcFactory()->RegItemType(kinds);
    ASSERT_TRUE(game.runUntil([&] { return game.count(hero, Event::SceneEnter) > 0; }, 60.0f));

    fire(game);
    secondsUntilOver(game);
    const auto& struck = game.find<Victim>("STRUCK").blows;
    const auto& beside = game.find<Victim>("BESIDE").blows;
    ASSERT_EQ(struck.size(), 1u);
    ASSERT_EQ(beside.size(), 1u);
    // The NPC that the missile ran into is pushed along the heading, +Z, and the one beside it
    // away from the centre of the burst.
    EXPECT_NEAR(struck[0].z, 1.0f, 0.01f);
    EXPECT_NEAR(beside[0].x, 1.0f, 0.02f);
}

TEST(CruiseBubble, TriggersSeeItComeAndGoAndMayLengthenItsLife) {
    TestScene scene;
    const auto gate = [&](const char* name, float z) -> authoring::Trigger& {
        return scene.trigger(name).sphere({0, flightHeight, z}, 1.5f);
    };
    // The missile enters at about z = 4.5, some 1.1 seconds into its flight, with 4.9 seconds
    // left. Adding 3 would make 7.9, but the life is held at the full 6.
    gate("REFILL", 6).on(Event::EnterCruise, hero, Event::CruiseAddLife, {3.0f, -1.0f});
    gate("EXIT ONLY", 10).on(Event::ExitCruise, hero, Event::CruiseSetLife, 0.0f);
    // Entered at about z = 14.5 at full speed, where 0.05 seconds of life allow roughly 0.6 units
    // more. The burst inside the sphere counts as leaving it, and the reset of the life that this
    // brings does not revive the missile.
    gate("LAST", 16)
        .on(Event::EnterCruise, hero, Event::CruiseSetLife, 0.05f)
        .on(Event::ExitCruise, hero, Event::CruiseResetLife);
    Game game(scene);

    fire(game);
    game.runUntil([&] { return game.count("REFILL", Event::EnterCruise) > 0; });
    EXPECT_EQ(missleLife(), 6.0f);
    flyUntilBurst(game);
    EXPECT_NEAR(shared.impact_point.z, 14.8f, 0.4f);
    EXPECT_EQ(game.count("LAST", Event::ExitCruise), 1);
    secondsUntilOver(game);
    EXPECT_EQ(game.count("REFILL", Event::EnterCruise), 1);
    // REFILL is linked only for entering and EXIT ONLY only for leaving, and neither is told of
    // the exit. LAST is linked for both and is told once. Had EXIT ONLY answered, its zero life
    // would have ended the flight before LAST.
    EXPECT_EQ(game.count("REFILL", Event::ExitCruise), 0);
    EXPECT_EQ(game.count("EXIT ONLY", Event::ExitCruise), 0);
    EXPECT_EQ(game.count("LAST", Event::ExitCruise), 1);
}

TEST(CruiseBubble, StartsOnlyFromTheGroundAndEndsWhenTheHeroIsDisturbed) {
    Game game{TestScene()};
    game.runSeconds(0.5f);
    game.tap(Button::A, 10);
    game.tap(Button::L);
    EXPECT_FALSE(active()) << "in a jump";

    game.runSeconds(1.5f);
    globals.player.cruiseBubbleUnlocked = false;
    game.tap(Button::L);
    EXPECT_FALSE(active());
    globals.player.cruiseBubbleUnlocked = true;

    game.steer(g_Z3);
    game.runSeconds(1);
    game.hold(Button::L);
    EXPECT_TRUE(game.runUntilAnimation(animState::cruiseBubbleAim, 0.5f)) << "out of a run";
    game.releaseAll();
    game.holdStick({});
    secondsUntil(game, Thread::Missle, State::MissleFly);
    game.tap(Button::L);
    secondsUntilOver(game);

    // Being thrown upward, being hurt and losing control must each end the flight within six
    // frames. ControlOff comes last because nothing in the loop gives control back for another
    // round.
    const std::function<void()> disturbances[] = {
        [] { globals.player.ent.frame->vel.y = 9.0f; },
        [] { zEntPlayer_Damage(nullptr, 1); },
        [&] { game.send(hero, Event::ControlOff); },
    };
    for (const auto& disturb : disturbances) {
        game.runSeconds(1);
        game.placePlayer({});
        fire(game);
        // Two seconds are past the 1.5 at which the camera attaches, so the wide field of view and
        // the camera's tracking both have to be given back.
        game.runSeconds(2);
        // The game's counts run on through the loop, so each round compares with its own starting
        // value.
        const int deaths = game.count(hero, Event::CruiseDied);
        disturb();
        game.runFrames(6);
        expectControlBack();
        EXPECT_EQ(game.count(hero, Event::CruiseDied), deaths + 1);
        EXPECT_FALSE(game.animation().starts_with("cruise"));
    }
}

TEST(CruiseBubble, GivesUpTheSurveyWhenAnotherOwnerTakesTheCamera) {
    Game game{TestScene()};
    fire(game);
    game.runSeconds(2.5f);
    game.tap(Button::L, 1);
    ASSERT_TRUE(holds(Thread::Camera, State::CameraSurvey));

    zCameraDisableTracking(CameraOwner::Bungee);
    game.runFrames(2);
    EXPECT_TRUE(holds(Thread::Camera, State::CameraRestore));
    // Exact equality shows both sides: the cruise bubble has dropped its own claim on the camera
    // and has left the new owner's alone.
    EXPECT_EQ(zCameraIsTrackingDisabled(), CameraOwner::Bungee);
}

TEST(CruiseBubble, LeavesNothingBehindWhenTheSceneEndsInFlight) {
    TestScene first;
    TestScene second(testSceneCode::second);
    first.portal("DOOR").to(testSceneCode::second, second.marker("ARRIVAL", {}));
    Game game(GameOptions{.scene = testSceneCode::first, .packages = {&first, &second}});
    fire(game);
    game.runSeconds(2);
    game.send("DOOR", Event::TeleportPlayer);
    ASSERT_TRUE(game.runUntil([&] { return game.sceneCode() == testSceneCode::second; }));
    game.runSeconds(3);
    expectControlBack();
    // A saved value of 95 would mean that the flight's wide view had been taken for the normal
    // one, and a later restore would then bring back the wrong view.
    EXPECT_EQ(shared.saved_fov, 75.0f);
    // Firing again shows that the interrupted flight does not block one in the new scene.
    fire(game);
}

/// A disc whose resident package has the hero, but none of the cruise bubble's assets.
struct BareDisc {
    TestScene scene;
    authoring::Scene boot{bootPackageCode};

    BareDisc() {
        sample::addCommonTextures(boot);
        sample::addHeroes(boot);
    }
    // The options point at this object's own scenes, so it has to outlive the Game made from them.
    // The tests declare it first for that reason.
    GameOptions options() { return {.scene = testSceneCode::first, .packages = {&boot, &scene}}; }
};

TEST(CruiseBubble, DoesNotStartInASceneWithoutTheMissile) {
    BareDisc disc;
    Game game(disc.options());
    game.runSeconds(0.5f);
    game.hold(Button::L);
    game.runWatching(0.5f, [] { EXPECT_FALSE(active()); });
    // With no model to read parameters from, the tuning keeps its default life.
    EXPECT_EQ(normal_tweak.missle.life, 6.0f);
    EXPECT_TRUE(game.walkTo({3.0f, 0.0f, 3.0f}));
}

TEST(CruiseBubble, TakesItsTuningFromAModelWithShortClipsAndNoOverlay) {
    using namespace authoring;
    BareDisc disc;
    const Rig rig = {{{"root", -1, {}}, {"body", 0, {}}}};
    AnimTable table(AnimTableBuilder::CruiseBubble);
    // The clip poses nothing and lasts a mere 0.2 seconds, so the launch must also work with an
    // animation this brief.
    table.play(animState::fire, addClip(disc.scene, "BLINK", rig, 0.2f, [](Pose&, float) {}));
    addModelInfo(disc.scene, cruise_bubble::missileModelName,
                 {.parts = {{disc.scene.model("BALL", {sphere(0.3f).boundTo(1), rig})}},
                  .animationTable = table.addTo(disc.scene, "BALL TABLE"),
                  .parameters = {{"missle.life", "2"},
                                 {"missle.crash_angle", "90"},
                                 {"missle.fly.flash_interval", "0"},
                                 {"camera.survey.duration", "0"},
                                 {"droplet.emit_max", "99"}}});
    Game game(disc.options());
    // Values out of range are clamped: 90 degrees becomes 60, and 99 droplets become 30. The
    // cheat's tuning takes the life from the model as well but keeps its own crash angle.
    EXPECT_FLOAT_EQ(normal_tweak.missle.crash_angle, pi / 3.0f);
    EXPECT_EQ(normal_tweak.droplet.emit_max, 30u);
    EXPECT_EQ(cheat_tweak.missle.life, 2.0f);
    EXPECT_EQ(cheat_tweak.missle.crash_angle, 0.7536f);

    fire(game);
    EXPECT_NEAR(secondsUntil(game, Thread::Missle, State::MissleExplode), 2.0f, 2 * frame);
    // A survey of zero length leaves just the quarter second of camera restoring. The missile was
    // some 12 units out, so a camera within 10 of the origin has come back.
    EXPECT_NEAR(secondsUntilOver(game), 0.25f, 2 * frame);
    EXPECT_LT(globals.camera.matrix.pos.length(), 10.0f);
}

TEST(CruiseBubble, TheCheatMakesItQuickerOffTheWand) {
    Game game{TestScene()};
    game.runSeconds(2);
    game.tap(Button::Start);
    // The letters are entered while the game is paused and both shoulder buttons are held. Start
    // then resumes the game before the shot.
    game.hold({Button::L, Button::R});
    game.runSeconds(0.5f);
    for (const char letter : std::string_view("YYYYYYYYXYYY")) {
        game.tap(letter == 'X' ? Button::X : Button::Y);
    }
    game.releaseAll();
    game.tap(Button::Start);
    game.runSeconds(1);

    game.tap(Button::L, 4);
    EXPECT_NEAR(secondsUntil(game, Thread::Missle, State::MissleFly), 0.167f, 2 * frame);
    game.runSeconds(0.5f);
    // Half a second of ordinary flight would give a speed of 3.
    EXPECT_NEAR(missleSpeed(), 6.0f, 0.2f);
}

/// How many pixels within `reach` of a place have about that colour.
int countPixels(const host::Picture& picture, int x, int y, int reach, u32 hex) {
    const iColor_tag wanted = authoring::rgb(hex).bytes();
    int count = 0;
    for (int row = y - reach; row < y + reach; ++row) {
        for (int column = x - reach; column < x + reach; ++column) {
            const iColor_tag c = picture.at(column, row);
            count += abs(c.r - wanted.r) + abs(c.g - wanted.g) + abs(c.b - wanted.b) < 60;
        }
    }
    return count;
}

TEST(CruiseBubble, ShowsTheBubbleTheOverlayAndTheSplash) {
    constexpr u32 lockGold = 0xFFD34E;
    constexpr u32 timerRed = 0x983030;
    TestScene scene;
    scene.prop("GONG", scene.block({1, 1, 1}, authoring::rgb(0x303060)))
        .at({1.2f, flightHeight - 0.5f, 30})
        .with(MoreFlag::Hittable);
    sample::cruiseTarget(scene, "TARGET", {-6, 0, 32}, 5.0f, 180.0f);
    Game game(scene);
    game.runSeconds(0.5f);
    game.hold(Button::L);
    game.runSeconds(1.5f);
    const host::Picture aiming = game.picture("1 aiming");
    game.releaseAll();
    game.runSeconds(0.55f);
    const host::Picture blowing = game.picture("2 blowing");
    // A little up and to the side of the missile's centre. The same place in the world is looked
    // up in both pictures, so a change of colour there comes from the bubble being blown.
    const xVec3 film = get_missle_mat().pos + xVec3{0.15f, 0.15f, 0.0f};
    EXPECT_NE(colorAt(blowing, film), colorAt(aiming, film));
    game.runSeconds(0.7f);
    game.picture("3 leaving");

    game.runUntil([] { return get_missle_mat().pos.z > 13.0f; });
    const host::Picture riding = game.picture("4 riding");
    // The gong, 1.2 units toward +X, appears left of the middle of the screen, which is why the
    // gold mark is sought around x = 300 and not 320.
    EXPECT_GT(countPixels(riding, 300, 240, 45, lockGold), 100);
    EXPECT_GT(countPixels(riding, 500, 413, 40, timerRed), 50);

    game.runUntil([] { return get_missle_mat().pos.z > 24.0f; });
    // Bursts short of the gong at z = 30. Ten frames later the splash is still growing and fills
    // the middle with white, while the lock and the timer must already be gone.
    game.tap(Button::L, 1);
    game.runFrames(10);
    const host::Picture splash = game.picture("5 splash");
    EXPECT_GT(countPixels(splash, 320, 240, 30, 0xFFFFFF), 1000);
    EXPECT_EQ(countPixels(splash, 300, 240, 45, lockGold), 0);
    EXPECT_EQ(countPixels(splash, 500, 413, 40, timerRed), 0);
    game.runSeconds(0.6f);
    game.picture("6 survey");
}

TEST(CruiseDroplets, EachTakesItsOwnCellOfTheCone) {
    constexpr float halfAngle = pi / 3.0f;
    for (u32 droplets = 1; droplets <= 30; ++droplets) {
        DropletCells cells;
        cells.reset_quadrants(droplets, halfAngle);
        std::set<std::pair<float, float>> taken;
        // Asking for twice as many cells as there are droplets goes round a second time. Three
        // droplets make six calls that must yield three distinct cells, so the second round has to
        // repeat the first exactly.
        for (u32 i = 0; i < 2 * droplets; ++i) {
            const DropletCells::Cell cell = cells.get_next_quadrant();
            taken.insert({cell.lowest, cell.firstAngle});
            const xVec3 dir = perturb_direction(g_Z3, cell);
            EXPECT_NEAR(dir.length(), 1.0f, 0.001f);
            // Within 60 degrees of the axis the forward part of a unit vector is at least cos 60,
            // or 0.5.
            EXPECT_GE(dir.z, std::cos(halfAngle) - 0.001f);
        }
        EXPECT_EQ(taken.size(), droplets);
    }
}

}  // namespace
