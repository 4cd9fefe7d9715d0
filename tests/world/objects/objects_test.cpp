/*
 * Plays small authored scenes and checks how placed objects answer to events, to passing time and
 * to the hero. A test fills a TestScene with named objects, builds a Game from it, then sends
 * events, walks the hero or runs frames, and reads positions, states, event counts or drawn pixels
 * back by name. The scene has to be complete before the Game is built from it, and the steps
 * within a test build on one another, so their order matters. Some checks go past the harness to
 * the engine's own functions and to shared state such as globals and gActionLines.
 */
#include <gtest/gtest.h>

#include "authoring/anim/Clip.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/ModelTables.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Platform.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Surface.h"
#include "authoring/objects/Volume.h"
#include "effects/game/zFXGoo.h"
#include "packages/xST.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"
#include "sample/pieces/breakables.h"
#include "sample/pieces/buttons.h"
#include "sample/pieces/checkpoint.h"
#include "sample/pieces/hazards.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xCounter.h"
#include "world/objects/zActionLine.h"
#include "world/objects/zEGenerator.h"
#include "world/objects/zEntButton.h"
#include "world/objects/zEntDestructObj.h"
#include "world/objects/zEntSimpleObj.h"
#include "world/objects/zEntTrigger.h"
#include "world/objects/zGoo.h"
#include "world/objects/zGust.h"
#include "world/scene/zScene.h"

namespace {

using authoring::Generator;
using authoring::Gust;
using authoring::Name;
using authoring::rgb;

// The cast's result is dereferenced at once, so the name must belong to an entity; a counter, for
// one, will not do.
xEnt& entity(const Game& game, const Name& name) {
    return *entityCast(&game.object(name));
}

// Compares addresses, not shapes: blocks of the same size are told apart because each is an asset
// of its own, which the detail test below relies on.
bool shows(const Game& game, const Name& name, const Name& model) {
    return entity(game, name).model->data ==
           xSTFindAsset(model.id).object<RpAtomic>(AssetType::Model);
}

template <class Test>
int countPixels(const host::Picture& picture, Test passes) {
    return std::ranges::count_if(picture.pixels, passes);
}

// The limits leave room for shading: magenta lit at half strength, about (127, 0, 127), still
// passes, while a grey of (130, 130, 130) fails on its green.
bool isMagenta(iColor_tag pixel) {
    return pixel.r > 120 && pixel.b > 120 && pixel.g < 60;
}

// Simple objects.

TEST(SimpleObjects, AreSeenAndBumpedIntoAsTheirEventsSay) {
    TestScene scene;
    // The wall stands across the straight line from the hero's start to z = 7, and is wide enough
    // that walking ahead runs into it.
    scene.prop("WALL", scene.block({6, 3, 1}, rgb(0xFF00FF))).at({0, 0, 4});
    Game game(scene);
    game.runSeconds(1);
    EXPECT_GT(countPixels(game.picture("wall"), isMagenta), 5000);

    // Destroy only hides the wall. It takes CollisionOff as well before the hero gets through, and
    // Reset undoes both.
    game.send("WALL", Event::Destroy);
    EXPECT_EQ(countPixels(game.picture(), isMagenta), 0);
    EXPECT_FALSE(game.walkTo({0, 0, 7}, 0.3f, 2)) << "Destroy leaves its collision";
    game.send("WALL", Event::CollisionOff);
    EXPECT_TRUE(game.walkTo({0, 0, 7}));
    game.send("WALL", Event::Reset);
    EXPECT_TRUE(game.isVisible("WALL"));
    // The hero is now beyond the wall, so the way back to the start is what the restored collision
    // has to block.
    EXPECT_FALSE(game.walkTo({0, 0, 0}, 0.3f, 2));
}

TEST(SimpleObjects, ChooseTheirDetailByDistanceAndScale) {
    TestScene scene;
    const Name fine = scene.block();
    const Name rough = scene.block();
    const Name crude = scene.block();
    // The fine model serves up close, rough from 15 and crude from 30. Depths of 5, 18 and 35 put
    // one prop well inside each band.
    scene.table<authoring::DetailTable>().add(fine, 60.0f, {{rough, 15.0f}, {crude, 30.0f}});
    scene.prop("NEAR", fine).at({0, 0, 5});
    scene.prop("MIDDLE", fine).at({0, 0, 18});
    scene.prop("FAR", fine).at({0, 0, 35});
    // As deep in the scene as MIDDLE, yet expected to keep the fine model: a larger scale
    // stretches the distances at which the detail drops.
    scene.prop("GIANT", fine).at({3, 0, 18}).scaled(2.0f);
    Game game(scene);
    game.runSeconds(1);
    EXPECT_TRUE(shows(game, "NEAR", fine));
    EXPECT_TRUE(shows(game, "MIDDLE", rough));
    EXPECT_TRUE(shows(game, "FAR", crude));
    EXPECT_TRUE(shows(game, "GIANT", fine));
}

TEST(SimpleObjects, LoopAClipWhileDrawnAndAreCarriedByTheirDriver) {
    TestScene scene;
    authoring::Rig rig;
    const int arm = rig.add("arm", rig.add("root", -1, {}), {});
    const Name mill = scene.model("mill", {authoring::box({1, 1, 1}).boundTo(arm), rig});
    // The arm's height equals the clip's time, so a bone position can be read as a clock. The clip
    // is 2 seconds long and starts over after that.
    const Name clip = addClip(scene, "rise", rig, 2.0f, [](authoring::Pose& pose, float time) {
        pose.move("arm", {0, time, 0});
    });
    scene.prop("AHEAD", mill).at({0, 0, 6}).loops(clip);
    // Out of view behind the hero, so it is not drawn and its clip must stay at time 0.
    scene.prop("BEHIND", mill).at({0, 0, -30}).loops(clip);
    // A plain block has no rig for the clip to move, so the prop is built but gets no animation
    // keys.
    scene.prop("MISFIT", scene.block()).at({2, 0, 6}).loops(clip);
    scene.button("LIFT", scene.block()).at({8, 0, 8}).slides(Axis::Y, 2.0f, 0.5f);
    scene.prop("RIDER", scene.block()).at({8, 1, 8}).drivenBy("LIFT");
    // Starts above the crate with a gap, so it must first drop to the crate's top at 1, then to
    // the floor once the crate is destroyed.
    scene.prop("FRUIT", scene.block({0.5f, 0.5f, 0.5f}))
        .at({-8, 3, 8})
        .with(EntFlag::Stackable)
        .with(MoreFlag::Grabbable);
    sample::crate(scene, "STAND", {-8, 0, 8});
    Game game(scene);

    game.send("LIFT", Event::ButtonPress);
    game.runSeconds(2.5f);
    // After 2.5 seconds a 2 second loop is 0.5 into its second round, and the arm is that high.
    // Bone locations are numbered one above the rig's own indices, hence arm + 1.
    EXPECT_NEAR(xModelGetBoneLocation(entity(game, "AHEAD").model, arm + 1).y, 0.5f, 0.1f);
    EXPECT_EQ(game.find<zEntSimpleObj>("BEHIND").anim.time, 0.0f);
    EXPECT_EQ(game.find<zEntSimpleObj>("MISFIT").anim.keys, nullptr);
    // The rider starts at 1 and its driver rises by 2.
    EXPECT_NEAR(game.position("RIDER").y, 3.0f, 0.05f);

    EXPECT_NEAR(game.position("FRUIT").y, 1.0f, 0.01f);
    game.send("STAND", Event::Destroy);
    game.runSeconds(1);
    EXPECT_NEAR(game.position("FRUIT").y, 0.0f, 0.01f);
}

TEST(SimpleObjects, ThoseWithoutAModelAreLeftOutAndTracksAreBuilt) {
    TestScene scene;
    scene.prop("GHOST", "no such model");
    // Only the damaged look is missing here. Unlike GHOST, whose main model cannot be found, POT
    // is still built and still takes hits.
    scene.destructible("POT", scene.block()).at({5, 0, 5}).takesHits(2, "no such model");
    scene.place<authoring::Track>("RAIL", scene.block())
        .at({-5, 0, 5})
        .on(Event::Hit, "POT", Event::Hit);
    Game game(scene);
    EXPECT_EQ(zSceneFindObject(xStrHash("GHOST")), nullptr);
    EXPECT_EQ(game.object("RAIL").baseType, BaseType::Track);
    // RAIL passes the hit on through its link, which shows that a track is a working object: POT
    // goes from 2 hit points to 1.
    game.send("RAIL", Event::Hit);
    EXPECT_EQ(game.find<zEntDestructObj>("POT").hitPoints, 1u);
}

// Triggers.

TEST(Triggers, WatchAnEntityInAndOutOfATurnedBox) {
    TestScene scene;
    scene.prop("CART", scene.block()).at({20, 0, 0});
    scene.counter("TALLY");
    // The box is centred on (10, 10) with half sides of 2. Turned by 45 degrees, its corners point
    // along x and z and reach about 2.83 from the centre.
    scene.trigger("YARD")
        .box({8, -1, 8}, {12, 1, 12})
        .facing(45)
        .onEntering("CART", "TALLY", Event::Increment)
        .onLeaving("CART", "TALLY", Event::Decrement)
        .onEntering("TALLY", "TALLY", Event::Reset);  // No entity, so never inside.
    Game game(scene);
    const auto moveTo = [&](const xVec3& pos) {
        // Written straight into the entity, so the cart jumps without crossing the places between;
        // the frames after it let the trigger notice and its events arrive.
        xEntGetPos(&entity(game, "CART")) = pos;
        game.runFrames(3);
        return std::pair(game.count("TALLY", Event::Increment),
                         game.count("TALLY", Event::Decrement));
    };

    // Inside the box if it were not turned, but 1.9 * 1.414 = 2.69 along a turned axis, beyond the
    // half side of 2.
    EXPECT_EQ(moveTo({11.9f, 0, 11.9f}), std::pair(0, 0));
    // Outside the box if it were not turned. An offset of 2.6 along x splits into 1.84 on both
    // turned axes, so this is inside; the next move, 3 along x, splits into 2.12 and is out again.
    EXPECT_EQ(moveTo({12.6f, 0, 10}), std::pair(1, 0));
    EXPECT_EQ(moveTo({13, 0, 10}), std::pair(1, 1));
    game.send("YARD", Event::Disable);
    EXPECT_EQ(moveTo({10, 0, 10}), std::pair(1, 1));
    game.send("YARD", Event::Enable);
    // The cart has not moved, yet an entry is counted: the disabled trigger did not take note that
    // the cart was inside.
    EXPECT_EQ(moveTo({10, 0, 10}), std::pair(2, 1));
    EXPECT_EQ(game.count("TALLY", Event::Reset), 0);
}

TEST(Triggers, MeetASphereByTheirShapeAndSide) {
    TestScene scene;
    scene.trigger("HOOP").circle({0, 5, 0}, 2);
    scene.trigger("GATE").sphere({0, 5, 0}, 2).oneSided({0, 0, 1});
    Game game(scene);
    const auto& hoop = game.find<zEntTrigger>("HOOP");
    const auto& gate = game.find<zEntTrigger>("GATE");
    // Its centre is 1.5 from the triggers' centre, within their radius of 2, but its lowest point
    // is 1 above the hoop's level.
    const xSphere above = {{0, 6.5f, 0}, 0.5f};

    EXPECT_TRUE(zEntTriggerContains(hoop, above.center));
    // The hoop is a flat ring here: a sphere 1.5 above its plane with radius 0.5 misses it, though
    // the plain containment test accepts that centre. The sphere in the next check is 0.2 from the
    // plane and touches.
    EXPECT_FALSE(zEntTriggerHitsSphere(hoop, above, g_Z3));
    EXPECT_TRUE(zEntTriggerHitsSphere(hoop, {{1, 5.2f, 0}, 0.5f}, g_Z3));
    EXPECT_TRUE(zEntTriggerHitsSphere(gate, above, g_Z3));
    // A one-sided trigger answers to the direction passed in: along its side vector it is hit,
    // against it the same sphere is refused.
    EXPECT_FALSE(zEntTriggerHitsSphere(gate, above, g_NZ3));
    game.send("GATE", Event::Disable);
    EXPECT_FALSE(zEntTriggerHitsSphere(gate, above, g_Z3));
}

TEST(Triggers, ACheckpointIsWhereTheNextLifeStarts) {
    TestScene scene;
    sample::checkpoint(scene, "CAMP", {-2, 0, 12});
    Game game(scene);
    game.walkTo({0, 0, 10});
    game.runSeconds(1.5f);
    // The pole's animation state is the visible sign that the checkpoint has been reached.
    EXPECT_STREQ(entity(game, "CAMP POLE").model->anim->singles->state->name, "loop2");
    game.picture("checkpoint");

    // Dying far from the checkpoint keeps the place of death from being mistaken for the place of
    // the new start.
    game.walkTo({10, 0, 0});
    game.send(scene.hero(), Event::Kill);
    ASSERT_TRUE(game.runUntil([] { return globals.player.health == 0; }));
    EXPECT_TRUE(game.runUntil([&] { return xVec3Dist(game.playerPosition(), {0, 0, 12}) < 0.2f; }));
}

// Buttons.

ButtonState stateOf(const Game& game, const Name& name) {
    return game.find<_zEntButton>(name).state;
}

TEST(Buttons, AFloorButtonStaysDownEvenOverALostLife) {
    TestScene scene;
    // Stands beside the hero's path, so hiding it shows that the press was passed on without
    // affecting the walk.
    auto& gate = scene.prop("GATE", scene.block()).at({5, 0, 8});
    sample::floorButton(scene, "BUTTON", {0, 0, 4})
        .persistent()
        .on(Event::ButtonPress, gate, Event::CollisionVisibleOff);
    Game game(scene);
    game.walkTo("BUTTON");
    // Walking on off the button matters: it has to stay down with nobody on it.
    game.walkTo({0, 0, 8});
    game.runSeconds(1);
    EXPECT_FALSE(game.isVisible("GATE"));
    EXPECT_EQ(stateOf(game, "BUTTON"), ButtonState::Down);

    // Puts the scene back as a lost life does. The persistent button must remain 0.1 down, without
    // sending a second ButtonPress that would set off its links again.
    zSceneReset();
    game.runSeconds(1);
    EXPECT_NEAR(game.position("BUTTON").y, -0.1f, 0.001f);
    EXPECT_EQ(game.count("BUTTON", Event::ButtonPress), 1);

    game.send("BUTTON", Event::Toggle);
    game.runSeconds(1);
    EXPECT_EQ(stateOf(game, "BUTTON"), ButtonState::Ready);
    EXPECT_NEAR(game.position("BUTTON").y, 0.0f, 0.001f);
}

TEST(Buttons, APlateIsDownOnlyWhileTheHeroStandsOnIt) {
    TestScene scene;
    sample::pressurePlate(scene, "PLATE", {0, 0, 4});
    Game game(scene);
    game.runFrames(2);
    EXPECT_EQ(game.count("PLATE", Event::ButtonUnpress), 1) << "as after every reset";

    game.walkTo("PLATE");
    // Standing on the plate for many frames must still count as a single press.
    game.runSeconds(3);
    EXPECT_EQ(stateOf(game, "PLATE"), ButtonState::Down);
    EXPECT_EQ(game.count("PLATE", Event::ButtonPress), 1);
    game.walkTo({0, 0, 7});
    game.runSeconds(0.8f);
    EXPECT_EQ(stateOf(game, "PLATE"), ButtonState::Ready);
    // One from the start of the scene and one from stepping off.
    EXPECT_EQ(game.count("PLATE", Event::ButtonUnpress), 2);
}

TEST(Buttons, AStruckWallButtonComesUpAfterItsDelay) {
    TestScene scene;
    sample::wallButton(scene, "TARGET", {0, 0.7f, 3}, 180).comesUpAfter(3);
    Game game(scene);
    // A hit of a kind this button does not accept must leave it unpressed, which the zero count
    // after the walk confirms.
    zEntButton_Press(&game.find<_zEntButton>("TARGET"), ButtonHit::Bungee);
    game.walkTo({0, 0, 1.9f});
    EXPECT_EQ(game.count("TARGET", Event::ButtonPress), 0);

    game.tap(Button::B);
    // The blow takes time to land, so the delay is measured from the frame the press is counted,
    // not from the tap.
    ASSERT_TRUE(game.runUntil([&] { return game.count("TARGET", Event::ButtonPress) == 1; }, 1));
    // Just short of the 3 second delay: the button is still pushed in by 0.1, from z = 3 to 3.1.
    // The further 0.5 covers the rest of the delay and the way back out.
    game.runSeconds(2.9f);
    EXPECT_NEAR(game.position("TARGET").z, 3.1f, 0.001f);
    EXPECT_EQ(game.count("TARGET", Event::ButtonUnpress), 0);
    game.runSeconds(0.5f);
    EXPECT_EQ(game.count("TARGET", Event::ButtonUnpress), 1);
    EXPECT_EQ(stateOf(game, "TARGET"), ButtonState::Ready);
}

// Destructibles.

TEST(StackedObjects, RideTheirSupportAndFallWhenItBreaks) {
    TestScene scene;
    const Name block = scene.block();
    scene.destructible("STAND", block).at({4, 0, 6});
    scene.platform("LIFT", scene.block({2, 1, 2})).at({-4, 0, 6}).slides(Axis::Y, 2, 1);
    // Placed a whole unit above its support, so reaching 1 shows that it fell and came to rest on
    // top.
    scene.destructible("ON STAND", block).at({4, 2, 6}).with(EntFlag::Stackable);
    auto& onLift = scene.prop("ON LIFT", block).at({-4, 1.1f, 6}).with(EntFlag::Stackable);
    onLift.with(MoreFlag::Grabbable);  // Or it would be plain scenery, which is never updated.
    Game game(scene);
    // Lets both stacked objects settle before the lift moves; a rider that starts at 1 must then
    // end at 1 + 2 = 3.
    game.runSeconds(2);
    game.send("LIFT", Event::Run);
    game.runSeconds(2);
    EXPECT_NEAR(game.position("ON STAND").y, 1.0f, 0.01f);
    EXPECT_NEAR(game.position("LIFT").y, 2.0f, 0.01f);
    EXPECT_NEAR(game.position("ON LIFT").y, 3.0f, 0.05f);

    game.send("STAND", Event::Destroy);
    game.runSeconds(1);
    EXPECT_NEAR(game.position("ON STAND").y, 0.0f, 0.01f);
}

TEST(Destructibles, ShowTheirDamageBreakOnceAndAreWholeAfterAReset) {
    TestScene scene;
    // The three models differ in height, so the bounds can tell which of them the object collides
    // as.
    const Name whole = scene.block({1, 2, 1});
    const Name dented = scene.block({1, 1.5f, 1});
    const Name wreck = scene.block({1, 0.2f, 1});
    scene.destructible("URN", whole)
        .at({0, 0, 6})
        .takesHits(3, dented)
        .leaves(wreck)
        .brokenBy({DestructHit::BubbleBash, DestructHit::Throwable});
    scene.destructible("WALL", scene.block({5, 1, 1})).at({0, 0, 12});
    Game game(scene);
    auto& urn = game.find<zEntDestructObj>("URN");
    EXPECT_TRUE(urn.liftable);
    EXPECT_FALSE(game.find<zEntDestructObj>("WALL").liftable);

    // Bouncing is not among the hits that break this urn, so it costs no hit point.
    game.send("URN", Event::HitBubbleBounce);
    EXPECT_TRUE(shows(game, "URN", whole));
    // Three hit points go 2, 1, 0: dented after the first two hits, a wreck after the third. The
    // fourth finds it already broken and must not send Destroy again.
    for (const Name& expected : {dented, dented, wreck, wreck}) {
        game.send("URN", Event::HitBubbleBash);
        game.runFrames(2);
        EXPECT_TRUE(shows(game, "URN", expected));
    }
    EXPECT_EQ(game.count("URN", Event::Destroy), 1);
    EXPECT_TRUE(zEntDestructObj_isDestroyed(&urn));
    // The bounds have followed the wreck, 0.2 high, rather than stayed with the whole urn's 2.
    EXPECT_NEAR(urn.bound.box.upper.y, 0.2f, 0.01f);

    zSceneReset();
    EXPECT_TRUE(shows(game, "URN", whole));
    EXPECT_EQ(urn.hitPoints, 3u);
    // The walk must fail because the restored urn is solid and stands on the goal itself.
    EXPECT_FALSE(game.walkTo({0, 0, 6}, 0.3f, 3));
}

// Generators.

TEST(Generators, APairHurtsTheHeroOnlyWhileItIsOn) {
    TestScene scene;
    // The arc crosses the hero's path at z = 3, on for 1 second and off for 2.
    sample::generatorPair(scene, "FENCE", {-3, 0, 3}, {3, 0, 3}, 1.0f, 2.0f);
    Game game(scene);
    const auto& fence = game.find<zEGenerator>("FENCE");
    const u32 health = globals.player.health;
    EXPECT_TRUE(fence.isOn());
    EXPECT_EQ(fence.arcTarget, (xVec3{3, 0.8f, 3}));

    // Past the 1 second it is on, so nearly the whole off time is left for walking through the
    // gap.
    game.runSeconds(1.1f);
    EXPECT_EQ(game.count("FENCE", Event::Off), 1);
    game.walkTo({0, 0, 5});
    EXPECT_EQ(globals.player.health, health);

    // Waiting for the moment it comes on gives the walk back a full second of arc to run into.
    // Exactly one health is lost, not one for each frame of contact.
    ASSERT_TRUE(game.runUntil([&] { return fence.isOn(); }, 2));
    game.walkTo({0, 0, 1}, 0.3f, 0.9f);
    EXPECT_EQ(globals.player.health, health - 1);
}

TEST(Generators, PickAmongUsableTargetsAndFollowEntities) {
    TestScene scene;
    scene.prop("POST", scene.block()).at({10, 0, 20}).facing(90);
    scene.movePoint("POINT").at({-10, 0, 20});
    // A trigger has no model to aim at, so it is dropped from the list and two of the three
    // targets remain.
    scene.trigger("NO MODEL").sphere({0, 0, 30}, 1);
    scene.place<Generator>("COIL", scene.block())
        .at({0, 0, 20})
        .arcsTo("NO MODEL")
        .arcsTo("POST", {0, 0, 1})
        .arcsTo("POINT", {0, 2, 0});
    Game game(scene);
    const auto& coil = game.find<zEGenerator>("COIL");
    EXPECT_EQ(coil.targetCount, 2);

    int atPoint = 0;
    // Runs at least 100 turns, then on until POST is the target, because the check after the loop
    // needs an entity that can move.
    for (int turn = 0; turn < 100 || coil.target != &game.object("POST"); ++turn) {
        game.send("COIL", Event::On);
        atPoint += coil.arcTarget == xVec3{-10, 2, 20};
    }
    // An even pick between two gives about 50 in 100 turns with a standard deviation of 5, so a
    // margin of 20 hardly ever fails by chance.
    EXPECT_NEAR(atPoint, 50, 20);
    xEntGetPos(&entity(game, "POST")).y = 4.0f;
    game.runFrames(1);
    // The offset (0, 0, 1) is in the post's own space: facing 90 turns it to +x, giving 10 + 1 =
    // 11. The height of 4 shows that the arc follows the post without a new On.
    EXPECT_LT(xVec3Dist(coil.arcTarget, {11, 4, 20}), 0.001f);
}

// Gusts.

TEST(Gusts, BlowTheHeroAlongASlickFloor) {
    TestScene scene(testSceneCode::first, 0.0f);
    // So little friction that the floor neither holds the hero back nor hides what the wind does.
    scene.solid(authoring::plane(60, 60), scene.surface("SLICK").friction(0.01f));
    const Name here = scene.volume("HERE").box({-5, -1, -5}, {20, 5, 5});
    // With no fade the gust has its full speed at once and loses it at once, so distances can be
    // worked out: 4 a second for one second is 4.
    scene.place<Gust>("EAST", here, xVec3{4, 0, 0}).fadesOver(0).blowsDust();
    Game game(scene);
    game.runSeconds(0.5f);
    const float start = game.playerPosition().x;
    game.runSeconds(1);
    EXPECT_NEAR(game.playerPosition().x - start, 4.0f, 0.3f);

    game.send("EAST", Event::Off);
    const float stop = game.playerPosition().x;
    game.runSeconds(0.5f);
    // Once the gust is off, hardly any drift may remain even on the slick floor: the wind moves
    // the hero without leaving him its speed.
    EXPECT_NEAR(game.playerPosition().x, stop, 0.1f);
}

TEST(Gusts, BuildUpAddUpAndDieAway) {
    TestScene scene;
    const Name here = scene.volume("HERE").box({-5, -1, -5}, {5, 5, 5});
    scene.place<Gust>("EAST", here, xVec3{6, 0, 0});
    scene.place<Gust>("NORTH", here, xVec3{0, 0, 2}).fadesOver(0).switchedOff();
    // Tied to no volume, so its upward 9 must not appear in any of the sums below.
    scene.place<Gust>("LOST", Name(), xVec3{0, 9, 0}).blowsDust();
    scene.hero().at({20, 0, 20});
    Game game(scene);

    // A bare entity with just a frame and a sphere is enough to be blown about. The gust data
    // lives outside the lambda because it carries the wind's strength from one call to the next.
    xEntFrame frame;
    xEnt leaf;
    leaf.frame = &frame;
    leaf.bound.kind = XBOUND_SPHERE;
    zGustData data;
    const auto windAfter = [&](int frames, float x) {
        leaf.bound.sphere = {{x, 0, 0}, 0.5f};
        xBoundUpdate(leaf.bound);
        for (int i = 0; i < frames; ++i) {
            // Clearing the position each time leaves the last frame's shift alone, which times the
            // frame rate is the wind's present speed.
            frame.mat.pos = {};
            zGustUpdateEnt(&leaf, globals.sceneCur, nominalFrameStep, &data);
        }
        return frame.mat.pos * framesPerSecond;
    };

    // The gust builds up over 30 frames, so the first gives 6 / 30 = 0.2. After 30 more it is held
    // at 6 and does not overshoot.
    EXPECT_NEAR(windAfter(1, 0).x, 0.2f, 0.001f);
    EXPECT_NEAR(windAfter(30, 0).x, 6.0f, 0.001f);
    game.send("NORTH", Event::Toggle);
    EXPECT_LT(xVec3Dist(windAfter(1, 0), {6, 0, 2}), 0.001f);
    game.send("NORTH", Event::Off);
    // At x = 9 the leaf is outside the volume, which ends at 5. Half of the 30 frame fade leaves 3
    // of EAST's 6, while NORTH, which has no fade, is gone at once.
    EXPECT_LT(xVec3Dist(windAfter(15, 9), {3, 0, 0}), 0.001f);
    // Frames 16 to 31 of the fade: the wind must end at exactly zero and the data be marked idle.
    EXPECT_EQ(windAfter(16, 9), xVec3{});
    EXPECT_FALSE(data.active);
}

// Goo.

TEST(Goo, CatchesTheHeroAndIsPutBackAfterEachCollisionPass) {
    TestScene scene(testSceneCode::first, 0.0f);
    scene.solid(authoring::plane(8, 8));
    sample::gooPool(scene, "POOL", {0, -0.2f, 9}, 12, 12);
    const Name block = scene.block();
    for (int i = 0; i < 24; ++i) {
        scene.prop("BLOB " + std::to_string(i), block).at({30, 0, 2.0f * i});
    }
    Game game(scene);
    const u32 health = globals.player.health;
    game.steer({0, 0, 1});
    EXPECT_TRUE(game.runUntil([&] { return globals.player.health < health; }, 3));
    // The hero sinks to the goo's depth below its surface, while the pool's own position still
    // reads as placed.
    EXPECT_NEAR(game.playerPosition().y, -0.2f - sample::gooDepth, 0.15f);
    EXPECT_NEAR(game.position("POOL").y, -0.2f, 0.001f);

    float level = -1.0f;
    EXPECT_FALSE(zGooIs(&entity(game, "BLOB 0"), level, 0));
    // A refusal must leave the caller's level untouched, which the odd starting value of -1 makes
    // visible.
    EXPECT_EQ(level, -1.0f);
    game.send("POOL", Event::SetAsGoo, 2.0f);
    EXPECT_TRUE(zGooIs(&entity(game, "POOL"), level, 0));
    // POOL is goo already, so asking again with a depth of 2 changes nothing and takes no second
    // place.
    EXPECT_EQ(level, sample::gooDepth);
    for (int i = 0; i < 24; ++i) {
        // There is room for 24 in all. POOL holds one place, so blobs 0 to 22 fit and the last is
        // turned away.
        EXPECT_EQ(zGooAdd(&entity(game, "BLOB " + std::to_string(i)), 0.0f, 0), i < 23);
    }
    zGooStopTide();
    EXPECT_GE(game.count("BLOB 0", Event::PlatformPause), 1);
}

TEST(Goo, CanStillBeFrozenAfterALostLife) {
    TestScene scene;
    sample::gooPool(scene, "POOL", {0, 0.1f, 15}, 12, 12);
    Game game(scene);
    zGameStateSwitch(GameState::LoseChance);
    // The reset arrives some frames after the state switch, and the freeze must be tried after it,
    // not before.
    ASSERT_TRUE(game.runUntil([&] { return game.count("POOL", Event::SceneReset) == 1; }));

    // The freeze is asked for by model data rather than by entity, so it depends on the goo still
    // being known under that model after the reset.
    zFXGooFreeze(entity(game, "POOL").model->data, {0, 0.1f, 15}, nullptr);
    game.runFrames(3);
    EXPECT_GT(zFXGooFreezeZoruLeft(), 0.0f);
}

TEST(ActionLines, AreDrawnUntilTheirTimeIsUp) {
    TestScene scene;
    scene.prop("BACKDROP", scene.block({20, 10, 1}, rgb(0x000000))).at({0, 0, 6});
    Game game(scene);
    game.runSeconds(1.5f);
    // Red alone is enough to tell them apart, since the backdrop has none and the line adds some.
    const auto isBlack = [](iColor_tag pixel) { return pixel.r < 12; };
    const int black = countPixels(game.picture(), isBlack);

    _tagActionLine line = {true, {{-4, 0, 5}, {-4, 4, 5}, {4, 0, 5}, {4, 4, 5}}, 0.5f};
    gActionLines[3] = &line;
    // Compared with a count taken from the same view, so whatever else is dark in the picture
    // cancels out.
    EXPECT_LT(countPixels(game.picture("action line"), isBlack), black - 2000);
    // The line's whole lifetime, after which the backdrop must show again.
    game.runSeconds(0.5f);
    EXPECT_NEAR(countPixels(game.picture(), isBlack), black, 500);
}

// All kinds.

TEST(ObjectKinds, OneCutShortIsLeftOutWithOneLineAndTheRestPlayOn) {
    TestScene scene;
    const Name block = scene.block();
    const Name volume = scene.volume("AREA").box({-1, -1, -1}, {1, 1, 1});
    scene.counter("COUNTER");
    scene.timer("TIMER").seconds(1);
    scene.group("GROUP").of({"COUNTER", "TIMER"});
    scene.conditional("CONDITIONAL").tests("Room", Comparison::Equal, 1399);
    scene.script("SCRIPT").at(0.5f, "COUNTER", Event::Increment);
    scene.dispatcher("DISPATCHER");
    scene.button("BUTTON", block).at({5, 0, 5});
    scene.trigger("TRIGGER").sphere({0, 0, 9}, 1);
    scene.destructible("DESTRUCTIBLE", block).at({-5, 0, 5});
    scene.prop("PROP", block).at({-5, 0, 9});
    scene.place<Generator>("GENERATOR", block).at({5, 0, 9});
    scene.place<Gust>("GUST", volume, xVec3{1, 0, 0});
    const char* const kinds[] = {"COUNTER",      "TIMER",      "GROUP",     "CONDITIONAL",
                                 "SCRIPT",       "DISPATCHER", "BUTTON",    "TRIGGER",
                                 "DESTRUCTIBLE", "PROP",       "GENERATOR", "GUST"};
    // Left uncut. It is linked to itself: one Increment makes the count 1, Count1 sends another,
    // and the count ends at 2, which shows that links still work.
    scene.counter("WHOLE").on(Event::Count1, "WHOLE", Event::Increment);
    scene.finish();
    for (const char* kind : kinds) {
        authoring::Bytes& data = scene.asset(kind).data;
        // A single missing byte at the end is the smallest cut, so a loader that checks just the
        // start of an asset would let it through.
        data.resize(data.size() - 1);
    }

    testing::internal::CaptureStderr();
    // Loading happens in here, so the capture has to begin before it to see the errors.
    Game game(scene);
    game.runSeconds(1);
    game.send("WHOLE", Event::Increment);
    const std::string errors = testing::internal::GetCapturedStderr();
    // One newline for each shortened asset: the errors must be neither silent nor repeated.
    EXPECT_EQ(std::ranges::count(errors, '\n'), std::ssize(kinds)) << errors;
    for (const char* kind : kinds) {
        EXPECT_EQ(zSceneFindObject(Name(kind).id), nullptr) << kind;
    }
    EXPECT_EQ(game.find<_xCounter>("WHOLE").count, 2);
}

}  // namespace
