// What Grumbo throws, and what Tewla's lasso catches.

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Npc.h"
#include "effects/game/zFXGoo.h"
#include "foundation/math/xVec3.h"
#include "npc/common/zNPCAnimTables.h"
#include "npc/common/zNPCCommon.h"
#include "npc/manager/zNPCMgr.h"
#include "npc/manager/zNPCTypeNames.h"
#include "player/anim/zPlayerAnimGrumbo.h"
#include "player/anim/zPlayerAnimTewla.h"
#include "player/bungee/bungee_state.h"
#include "player/lasso/zLasso.h"
#include "player/lasso/zLassoGuide.h"
#include "player/thrown/zThrownRecord.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/pieces/breakables.h"
#include "sample/pieces/buttons.h"
#include "sample/pieces/contraptions.h"
#include "sample/pieces/hazards.h"
#include "sample/pieces/heights.h"
#include "sample/pieces/platforms.h"
#include "sample/pieces/throwables.h"
#include "sound/xSnd.h"
#include "sound/zWorldSoundNames.h"
#include "tests/harness/FactoryRows.h"
#include "tests/harness/Game.h"
#include "world/objects/zEntButton.h"

namespace {

using namespace authoring;
using ::Button;
using sample::Fruit;

constexpr zPlayerRecord& player = globals.player;

// The cast is not checked, so the name must belong to an entity and not to some other kind of
// object.
xEnt& entity(Game& game, const Name& name) {
    return static_cast<xEnt&>(game.object(name));
}

void become(Game& game, Character who) {
    gCurrentPlayer = who;
    game.runSeconds(0.5f);
}

/// Stands Grumbo before it, facing +Z, and has him lift it.
bool lift(Game& game, const Name& name) {
    // He is put 1.3 short of the object and given 0.4 s to take it as his target. Success needs
    // both the carrying pose and this very object in his hands, so lifting a neighbour counts as a
    // failure.
    game.placePlayer(game.position(name) - g_Z3 * 1.3f);
    game.runSeconds(0.4f);
    game.tap(Button::X);
    return game.runUntilAnimation(animState::carryIdle, 2.0f) &&
           player.carried == &game.object(name);
}

// Returns as soon as the load has left his hands, so a position read straight afterwards is the
// point of launch.
bool throwIt(Game& game) {
    game.runSeconds(0.3f);
    game.tap(Button::X);
    return game.runUntil([] { return !player.carried; }, 1.0f);
}

TEST(Thrown, FruitFliesItsArcBouncesBlinksAndGrowsBack) {
    TestScene scene;
    sample::fruit(scene, "FRUIT", {0, 0, 2});
    Game game(scene);
    become(game, Character::Grumbo);
    ASSERT_TRUE(lift(game, "FRUIT"));
    game.picture("carry");
    ASSERT_TRUE(throwIt(game));

    const xVec3 start = game.position("FRUIT");
    const CollisionMask& solidFor = entity(game, "FRUIT").gatheredBy;
    // The 0.2 s are 12 frames, so the looks are taken after 11 and 13. With 17 more, 30 frames
    // have passed: at 15 up against a gravity of 30, that is the top of the arc, 15 * 15 / 60 =
    // 3.75. After 60 frames the fruit is back at launch height, 10 ahead.
    game.runFrames(11);
    EXPECT_FALSE(solidFor.has(CollisionClass::Player)) << "for 0.2 s it passes through him";
    game.runFrames(2);
    EXPECT_TRUE(solidFor.has(CollisionClass::Player));
    game.runFrames(17);
    EXPECT_NEAR(game.position("FRUIT").y - start.y, 3.75f, 0.1f);
    game.runFrames(30);
    EXPECT_NEAR(game.position("FRUIT").z - start.z, 10.0f, 0.2f);
    const zThrownStruct& fruit = *zThrownFind(&entity(game, "FRUIT"));
    ASSERT_TRUE(game.runUntil([&] { return fruit.vel.y >= 0.0f; }, 0.3f));
    // It falls on below the height of launch, so it lands at about 17.5 instead of 15. The bounce
    // keeps 0.15 of that, about 2.6, and 0.4 of the forward speed.
    EXPECT_NEAR(fruit.vel.y, 0.15f * 17.5f, 0.3f);
    EXPECT_NEAR(fruit.vel.z, 0.4f * 10.0f, 0.01f);
    game.runSeconds(2.0f);
    EXPECT_EQ(fruit.vel, g_O3);
    EXPECT_NEAR(game.position("FRUIT").y, 0.0f, 0.01f);

    const xModelInstance& model = *entity(game, "FRUIT").model;
    ASSERT_TRUE(game.runUntil([&] { return fruit.lifetime < 3.22f; }, 10.0f));
    EXPECT_NEAR(model.redMultiplier, 0.3f, 0.02f);
    // One unit from its home he is in the way: the fruit is back in its place but stays at a scale
    // of 0.00001. Two units away he lets it grow. The scale then reads 0, its thrown record is
    // gone, and it can be lifted again.
    game.placePlayer({0, 0, 1});
    game.runSeconds(4.0f);
    EXPECT_EQ(game.position("FRUIT"), (xVec3{0, 0, 2}));
    EXPECT_EQ(model.scale.x, 0.00001f);
    game.placePlayer({0, 0, 0});
    game.runSeconds(0.6f);
    EXPECT_EQ(model.scale.x, 0.0f);
    EXPECT_EQ(zThrownFind(&entity(game, "FRUIT")), nullptr);
    EXPECT_TRUE(lift(game, "FRUIT"));
}

TEST(Thrown, EveryFruitStacksAndFallsWhenTheOneBelowBursts) {
    TestScene scene;
    constexpr int kinds = 7;
    const auto named = [](const char* what, int kind) { return what + std::to_string(kind); };
    for (int kind = 0; kind < kinds; ++kind) {
        sample::fruit(scene, named("TOP", kind), {8.0f * kind - 24, 0, 2}, Fruit{kind});
        // Each base stands 4 beyond its top and half a unit aside, so a throw straight ahead would
        // not come to rest centred on it. The pairs are 8 apart, to keep them out of each other's
        // way.
        sample::fruit(scene, named("BASE", kind), {8.0f * kind - 23.5f, 0, 6}, Fruit{kind});
    }
    Game game(scene);
    become(game, Character::Grumbo);
    for (int kind = 0; kind < kinds; ++kind) {
        SCOPED_TRACE(kind);
        const Name top = named("TOP", kind);
        const Name base = named("BASE", kind);
        ASSERT_TRUE(lift(game, top));
        ASSERT_TRUE(throwIt(game));
        game.runSeconds(1.5f);
        game.picture(named("stack", kind));
        const float height = Fruit{kind} == Fruit::Frostberry ? 0.77f : 0.92f;
        EXPECT_LT(xVec3Dist(game.position(top), game.position(base) + g_Y3 * height), 0.15f);
        EXPECT_TRUE(zThrown_IsStacked(&entity(game, base)));
    }

    xEnt* base = &entity(game, "BASE6");
    // This base was never thrown, only landed on, so it is added before it is killed. The one on
    // top must then be under zThrown_Update again, which lets it fall.
    zThrown_AddFruit(base);
    ASSERT_TRUE(zThrown_KillFruit(base));
    game.runFrames(2);
    EXPECT_FALSE(zThrown_IsStacked(base));
    EXPECT_EQ(entity(game, "TOP6").update, zThrown_Update);
}

/// Of two at one height, the later must be 0.05 nearer straight ahead to win; one higher up may be
/// that much farther off it.
TEST(Thrown, FruitIsAimedAtTheFruitAheadAndRatherAtAHigherOne) {
    TestScene scene;
    sample::fruit(scene, "LOAD", {0, 0, 2});
    // Seen level from z = 0.7, where lift puts him, the cosines off straight ahead are 1 for
    // AHEAD, 0.970 for ASIDE and 0.939 for HIGHER. AHEAD gains only 0.03 on ASIDE, which came
    // earlier, so ASIDE stays. HIGHER is only 0.031 worse than ASIDE, so its height wins.
    sample::fruit(scene, "ASIDE", {1.5f, 0, 6.7f});
    sample::fruit(scene, "AHEAD", {0, 0, 6.7f});
    scene.solid(boxBetween({-2.7f, 0, 6.2f}, {-1.7f, 1.5f, 7.2f}));
    sample::fruit(scene, "HIGHER", {-2.2f, 1.5f, 6.7f});
    Game game(scene);
    become(game, Character::Grumbo);
    ASSERT_TRUE(lift(game, "LOAD"));
    game.runSeconds(0.3f);

    // He turns toward what he aims at; each question is asked facing +Z.
    const auto targetAhead = [&] {
        xMat4x3& body = *player.ent.model->mat;
        body.right = g_X3;
        body.up = g_Y3;
        body.at = g_Z3;
        return GetGrumboTarget(&player.ent);
    };
    EXPECT_EQ(targetAhead(), &game.object("HIGHER"));
    // Hiding a fruit takes it out of the choice, which brings out the next best. All are shown
    // again before the real throw.
    entity(game, "HIGHER").flags.clear(EntFlag::Visible);
    EXPECT_EQ(targetAhead(), &game.object("ASIDE"));
    entity(game, "ASIDE").flags.clear(EntFlag::Visible);
    EXPECT_EQ(targetAhead(), &game.object("AHEAD"));

    for (const char* fruit : {"ASIDE", "HIGHER"}) {
        entity(game, fruit).flags.set(EntFlag::Visible);
    }
    ASSERT_TRUE(throwIt(game));
    game.runSeconds(1.5f);
    EXPECT_LT(xVec3Dist(game.position("LOAD"), game.position("HIGHER") + g_Y3 * 0.92f), 0.15f);
}

/// A throw rises 3.75; to land on something it must pass half a unit above it.
TEST(Thrown, AThrowAtWhatItCannotClearGoesPlain) {
    TestScene scene;
    sample::fruit(scene, "FRUIT", {0, 0, 2});
    Game game(scene);
    xEnt& fruit = entity(game, "FRUIT");
    // 3.3 + 0.5 is above 3.75, so the call returns false and launches with the plain 15 up and 10
    // forward. At 3.2 the sum is 3.7 and the throw is fitted to the target.
    EXPECT_FALSE(zThrown_LaunchPos(&fruit, {0, 3.3f, 8}, g_Z3));
    EXPECT_EQ(zThrownFind(&fruit)->vel, (xVec3{0, 15, 10}));

    EXPECT_TRUE(zThrown_LaunchPos(&fruit, {0, 3.2f, 8}, g_Z3));
    // The rise takes 0.5 s, and the fall from 3.75 to 3.2 about 0.19 s. The 6 units to the target
    // are then covered at about 8.7 a second; only the forward speed is fitted, while the upward
    // speed stays at 15.
    const float fallSeconds = std::sqrt(2.0f * (3.75f - 3.2f) / 30.0f);
    const xVec3& vel = zThrownFind(&fruit)->vel;
    EXPECT_FLOAT_EQ(vel.y, 15.0f);
    EXPECT_NEAR(vel.z, 6.0f / (0.5f + fallSeconds), 0.001f);
}

TEST(Thrown, RocksAndRubbleBreakWithWhatTheyHit) {
    TestScene scene;
    std::vector<Name> loads = {sample::throwingRock(scene, "ROCK", {-28, 0, 2}),
                               sample::throwingStump(scene, "STUMP", {-20, 0, 2})};
    for (int shape = 0; shape < 6; ++shape) {
        loads.push_back(sample::rubble(scene, "RUBBLE" + std::to_string(shape),
                                       {8.0f * shape - 12, 0, 2}, shape));
    }
    for (std::size_t i = 0; i < loads.size(); ++i) {
        // The crates follow the order of loads: entry i of either stands at x = 8i - 28. A load
        // added out of step would be thrown past its crate.
        sample::crate(scene, loads[i].text + " CRATE", {8.0f * i - 28, 0, 7});
    }
    Game game(scene);
    become(game, Character::Grumbo);
    for (const Name& load : loads) {
        SCOPED_TRACE(load.text);
        ASSERT_TRUE(lift(game, load));
        game.picture("load-" + load.text);
        ASSERT_TRUE(throwIt(game));
        game.runSeconds(1.5f);
        EXPECT_EQ(game.count(load.text + " CRATE", Event::HitByThrowable), 1);
        EXPECT_FALSE(game.isVisible(load));
        EXPECT_EQ(zThrownFind(&entity(game, load)), nullptr);
    }
}

TEST(Thrown, FruitWeighsOnPlatesReboundsFromWallsAndFreezesGoo) {
    TestScene scene;
    sample::fruit(scene, "WEIGHT", {0, 0, 2});
    sample::pressurePlate(scene, "PLATE", {0, 0, 7});
    sample::fruit(scene, "BALL", {12, 0, 2});
    // At 9 high the wall stands well above an arc that rises 3.75, so the ball has to hit it.
    // Ending short of z = 4 shows that it came back.
    scene.solid(boxBetween({8, 0, 6}, {16, 9, 6.1f}));
    sample::fruit(scene, "BERRY", {-12, 0, 2}, Fruit::Frostberry);
    sample::gooPool(scene, "GOO", {-12, 0.5f, 12}, 8, 8);
    Game game(scene);
    become(game, Character::Grumbo);
    for (const char* name : {"WEIGHT", "BALL", "BERRY"}) {
        ASSERT_TRUE(lift(game, name));
        ASSERT_TRUE(throwIt(game));
        game.runSeconds(1.5f);
    }
    // Asked only after the two later throws, so the fruit must have stayed on the plate and kept
    // it down.
    EXPECT_EQ(game.find<_zEntButton>("PLATE").state, ButtonState::Down);
    EXPECT_LT(game.position("BALL").z, 4.0f);
    EXPECT_GE(game.count("GOO", Event::PlatformPause), 1);
    EXPECT_GT(zFXGooFreezeZoruLeft(), 0.0f);
}

TEST(Thrown, FruitOnASeesawThrowsGrumbo) {
    TestScene scene;
    sample::fruit(scene, "FRUIT", {5, 0, 2});
    sample::seesaw(scene, "SEESAW", {0, 0, 10}, 180.0f, 7.0f);
    Game game(scene);
    become(game, Character::Grumbo);
    ASSERT_TRUE(lift(game, "FRUIT"));
    // The fruit is lifted off to the side and carried here. He stands 2 before the seesaw's
    // position, so the fruit comes down beyond him and its weight is what throws him up.
    game.placePlayer({0, 0.8f, 8});
    game.runSeconds(0.5f);
    ASSERT_TRUE(throwIt(game));
    EXPECT_TRUE(game.runUntil([&] { return game.playerPosition().y > 6.0f; }, 3.0f));
}

TEST(Thrown, FruitRidesAMovingFloor) {
    TestScene scene;
    sample::fruit(scene, "FRUIT", {5, 3, 2});
    sample::ferry(scene, "FERRY", {5, 1, 2}, {5, 1, 12}, 10.0f);
    Game game(scene);
    // With no speed of its own the fruit simply drops onto the deck, and nobody has to throw it.
    zThrown_LaunchVel(&entity(game, "FRUIT"), {});
    game.runSeconds(1.5f);
    const xVec3 onDeck = game.position("FRUIT") - game.position("FERRY");
    game.runSeconds(4.0f);
    // Shows that the ferry really moved. On a ferry at rest the unchanged offset below would prove
    // nothing.
    EXPECT_GT(game.position("FRUIT").z, 5.0f);
    EXPECT_LT(xVec3Dist(game.position("FRUIT") - game.position("FERRY"), onDeck), 0.05f);
}

// The lasso.

/// How many pixels have the colour of the rope's light strands.
int ropePixels(const host::Picture& picture) {
    // The differences between channels matter as much as the red itself: 240, 215, 155 counts,
    // while a white or grey of equal brightness does not.
    return static_cast<int>(std::ranges::count_if(picture.pixels, [](const iColor_tag& pixel) {
        return pixel.r > 225 && pixel.r < 248 && pixel.r - pixel.g > 20 && pixel.r - pixel.g < 32 &&
               pixel.g - pixel.b > 55 && pixel.g - pixel.b < 64;
    }));
}

TEST(Lasso, CatchesAnObject) {
    TestScene scene;
    // Five hits are allowed so that the crate outlasts the one it gets.
    sample::crate(scene, "CRATE", {2, 0, 5}).takesHits(5);
    Game game(scene);
    become(game, Character::Tewla);
    game.picture("lasso-reticle");
    game.tap(Button::X);
    ASSERT_TRUE(game.runUntilAnimation(animState::lassoThrow));
    game.runFrames(4);
    game.picture("lasso-throw");
    ASSERT_TRUE(game.runUntilAnimation(animState::lassoDestroy));
    game.runFrames(8);
    game.picture("lasso-catch");
    // The loop's centre is kept relative to the anchor, so the two are added to get a place in the
    // world.
    EXPECT_LT(xVec3Dist(player.lasso.anchor + player.lasso.crCenter, {2, 0.5f, 5}), 0.8f);
    EXPECT_EQ(game.count("CRATE", Event::Hit), 1);
    ASSERT_TRUE(game.runUntilAnimation(animState::idle01));
    EXPECT_TRUE(player.lasso.flags.without(LassoFlag::PhaseOver).none());
}

TEST(Lasso, ItsPhasesLastAsLongAsTheirClipsAndTheFlightGrowsWithTheDistance) {
    TestScene scene;
    sample::crate(scene, "NEAR", {2, 0, 2}).takesHits(5);
    sample::crate(scene, "FAR", {0, 0, -8}).takesHits(5);
    Game game(scene);
    become(game, Character::Tewla);

    for (const auto& [target, yaw] : {std::pair("NEAR", 45.0f), {"FAR", 180.0f}}) {
        SCOPED_TRACE(target);
        game.placePlayer({}, yaw);
        game.runSeconds(0.5f);
        ASSERT_EQ(gReticleTarget, &game.object(target));
        // The range is the distance over 10: about 0.28 for NEAR and 0.8 for FAR. The flight, 0.4
        // s times the range, thus takes about 0.11 s and 0.32 s.
        const float reach = xVec3Dist(game.position(target), game.playerPosition()) / 10.0f;

        std::map<std::string, float> seconds;
        game.tap(Button::X, 1);
        EXPECT_NEAR(player.lassoInfo.range, reach, 0.01f);
        // Adds each frame's time to the animation playing in it, until she idles. The tolerance of
        // 0.02 s is a little over one frame.
        game.runUntil([&] {
            seconds[game.animation()] += globals.frameStep;
            return game.animation() == animState::idle01;
        });
        const float frame = 0.02f;
        EXPECT_NEAR(seconds[animState::lassoWindup], 0.125f, frame);
        EXPECT_NEAR(seconds[animState::lassoThrow], 0.4f, frame);
        EXPECT_NEAR(seconds[animState::lassoFly], 0.4f * reach, frame);
        EXPECT_GE(seconds[animState::lassoDestroy], 0.5f - frame);
        EXPECT_EQ(game.count(target, Event::Hit), 1);
    }
}

TEST(Lasso, IsDrawnFromTheHandToASwingPoint) {
    TestScene scene;
    sample::swingPoint(scene, "SEED", {1, 5.5f, 4});
    Game game(scene);
    become(game, Character::Tewla);
    // The scene may hold pixels of the rope's colour already, so the rope is judged by what it
    // adds to this count.
    const int before = ropePixels(game.picture("swing-before"));
    game.tap(Button::X);
    ASSERT_TRUE(game.runUntilAnimation(animState::lassoSwing, 1.0f));
    game.runSeconds(1.0f);
    EXPECT_GT(ropePixels(game.picture("swing")), before + 20);
    EXPECT_LT(xVec3Dist(player.lasso.anchor + player.lasso.honda, {1, 4.9f, 4}), 0.25f);
    EXPECT_NEAR(player.lasso.currDist, 3.0f, 0.6f);
}

TEST(Lasso, WhirsOverTheCopterAndATautLoopDrawsShut) {
    Game game(TestScene{});
    become(game, Character::Tewla);
    // High enough that she is still falling through the wait and the two presses that start the
    // copter.
    game.placePlayer({0, 20, 0});
    const auto whirs = [] { return xSndIsPlaying(xStrHash(worldSound::ropeWindup)); };
    game.runFrames(20);
    EXPECT_FALSE(whirs());
    game.tap(Button::A, 30);
    game.hold(Button::A);
    ASSERT_TRUE(game.runUntilAnimation(animState::lCopter01));
    EXPECT_TRUE(game.runUntil(whirs, 1.0f));
    game.picture("copter");

    // A copy, so that stepping it by hand leaves the game's own lasso alone.
    zLasso loop = player.lasso;
    loop.flags = {LassoFlag::PhaseOver, LassoFlag::ThenRadiusFollowsSlack};
    loop.crSlack = 0.0f;
    loop.crRadius = 1.0f;
    // With no slack the radius shrinks by 0.75 in half a second, from 1 to 0.25. The next step
    // would carry it to -0.5, so it has to stop at exactly 0.
    zLasso_Update(&loop, &player.ent, 0.5f);
    EXPECT_FLOAT_EQ(loop.crRadius, 0.25f);
    zLasso_Update(&loop, &player.ent, 0.5f);
    EXPECT_EQ(loop.crRadius, 0.0f);
}

TEST(Lasso, APhaseOfNoTimeEndsAtItsTargetsAndTheRopeSlackensAsItShortens) {
    Game game(TestScene{});
    become(game, Character::Tewla);
    zLasso loop = player.lasso;
    zLasso_InitTimer(&loop, 1.0f);
    // The phase is first given a length and then reset to none. One update must end it right on
    // its targets, with finite values.
    zLasso_ResetTimer(&loop, 0.0f);
    loop.flags = {LassoFlag::Active, LassoFlag::SlackFollowsRope};
    loop.tgRadius = 2.0f;
    // The target centre is a place in the world, while crCenter counts from the anchor, hence the
    // plain 0, 1, 0 below. The normal is given a length of 3 to show that it comes out as a unit
    // vector.
    loop.tgCenter = loop.anchor + xVec3{0.0f, 1.0f, 0.0f};
    loop.tgNormal = {0.0f, 0.0f, 3.0f};
    loop.crSlack = 0.2f;
    loop.lastDist = 1.0f;
    loop.currDist = 0.8f;
    zLasso_Update(&loop, &player.ent, 0.5f);

    EXPECT_TRUE(loop.flags.has(LassoFlag::PhaseOver));
    EXPECT_EQ(loop.crRadius, 2.0f);
    EXPECT_EQ(loop.crCenter, (xVec3{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(loop.crNormal, g_Z3);
    // The rope shortened from 1.0 to 0.8. Twice that 0.2 is added to the slack, and 0.6 a second
    // is taken off for half a second: 0.2 + 0.4 - 0.3 = 0.3.
    EXPECT_FLOAT_EQ(loop.crSlack, 0.2f + 2.0f * 0.2f - 0.6f * 0.5f);
    // The hand is off the loop's plane here, so the honda lies toward it, on the rim.
    EXPECT_NEAR(xVec3Dist(loop.honda, loop.crCenter), 2.0f, 0.0001f);
    EXPECT_NEAR((loop.honda - loop.crCenter).dot(g_Z3), 0.0f, 0.0001f);
}

/// An NPC that lets itself be roped and carried, and remembers what was done to it.
struct Captive : zNPCCommon {
    zNPCLassoInfo lasso;
    std::vector<CarryState> carryStates;
    std::vector<NpcDamage> damages;

    using zNPCCommon::zNPCCommon;

    zNPCLassoInfo* PRIV_GetLassoData() override { return &lasso; }
    // The numbers are the places of the two guides among the model's parts, where the body is 0,
    // HOLD 1 and GRAB 2. They are chosen before the common setup runs, and it is skipped if that
    // fails.
    bool LassoSetup() override { return LassoUseGuides(1, 2) && zNPCCommon::LassoSetup(); }
    CollisionMask ColChkByFlags() const override { return characterClasses; }
    CollisionMask ColPenByFlags() const override { return characterClasses; }
    void Damage(NpcDamage type, xBase*, const xVec3*) override { damages.push_back(type); }

    // MayPickUp is left out of the record, so the list holds only what then happened to it.
    // Returning true agrees to every request.
    bool SetCarryState(CarryState state) override {
        if (state != CarryState::MayPickUp) {
            carryStates.push_back(state);
        }
        return true;
    }
};

/// A level fan, with its triangles out of order. Its second shape is half as wide.
Mesh guideFan(float radius, float height, int sides) {
    Mesh fan;
    fan.vertices.push_back({.position = {0, height, 0}});
    for (int side = 0; side < sides; ++side) {
        const float angle = twoPi * side / sides;
        fan.vertices.push_back({.position = {radius * isin(angle), height, radius * icos(angle)}});
        // Steps of three visit each side once as long as the number of sides is no multiple of
        // three. With 8 the order is 0, 3, 6, 1, 4, 7, 2, 5. Vertex 0 is the hub, so the rim
        // starts at 1.
        const u32 first = side * 3 % sides;
        fan.triangles.push_back({{1 + first, 0, 1 + (first + 1) % sides}});
    }
    MorphTarget& narrow = fan.morphTargets.emplace_back();
    for (const Vertex& vertex : fan.vertices) {
        narrow.push_back(vertex.position * xVec3{0.5f, 1.0f, 0.5f});
    }
    return fan;
}

class Captives : public testing::Test {
protected:
    /// The model's name makes it a stone to the thrown objects, which survives its landing.
    void SetUp() override {
        const Rig rig = {{{"root", -1, {}}, {"body", 0, {}}}};
        const Name still = addClip(scene, "STILL", rig, 1.0f, [](Pose&, float) {});
        AnimTable table(AnimTableBuilder::LassoGuide);
        table.play(lassoGrabStateName, still);
        table.play(lassoHoldStateName, still);
        const Name guides = table.addTo(scene, "GUIDE TABLE");
        const auto guide = [&](const std::string& name, float radius) {
            const Name fan = scene.model(name, {guideFan(radius, 0.6f, 8).boundTo(1), rig});
            return ModelInfo::Part{
                addModelInfo(scene, name + " INFO", {.parts = {{fan}}, .animationTable = guides}),
                ModelFlag::FollowBone};
        };
        const Name body = scene.model("BODY", cylinder(0.3f, 1.0f).painted(rgb(0x6070C0)));
        const Name model = NpcModel(body, npcTypeName::basic)
                               .boxBound({0.8f, 1.0f, 0.8f})
                               .with(guide("HOLD", 0.5f))
                               .with(guide("GRAB", 0.8f))
                               .addTo(scene, "tiki_stone_bind.MINF");
        // The two stand in line, 6 apart, so that one thrown from behind NEAR flies toward FAR.
        scene.npc("NEAR", model).at({1, 0, 4});
        scene.npc("FAR", model).at({1, 0, 10});
        sample::bungeeRig(scene, "HOOK", {1, 6, 6}, 0.0f);

        game.emplace(
            GameOptions{.settings = "BOOT = MD99\nShowMenuOnBoot = 0\n", .packages = {&scene}});
        // The row for the basic kind must be replaced after the factory exists and before the
        // scene makes its NPCs. Otherwise NEAR and FAR would not be Captives, and the cast in
        // captive() would be wrong.
        ASSERT_TRUE(game->runUntil([] { return npcFactory() != nullptr; }, 30.0f));
        const XGOFTypeInfo kinds[] = {factoryRow<Captive>(NpcType::Basic)};
        npcFactory()->RegItemType(kinds);
        ASSERT_TRUE(game->runUntil([&] { return game->count("NEAR", Event::SceneEnter); }, 60.0f));
        game->runFrames(10);
    }

    Captive& captive(const char* name) { return static_cast<Captive&>(entity(*game, name)); }

    // The scene is declared first and so outlives the game, which was given its address. The game
    // is optional because it can only be made once SetUp has filled the scene.
    TestScene scene;
    std::optional<Game> game;
};

TEST_F(Captives, TheLoopTakesTheShapeOfTheGuide) {
    become(*game, Character::Tewla);
    game->tap(Button::X);
    ASSERT_TRUE(game->runUntilAnimation(animState::lassoFly));
    EXPECT_NEAR(player.lasso.tgRadius, 0.8f, 0.001f);
    EXPECT_LT(xVec3Dist(player.lasso.tgCenter, {1, 0.6f, 4}), 0.001f);
    EXPECT_NEAR(player.lasso.tgNormal.y, 1.0f, 0.001f);

    ASSERT_TRUE(game->runUntilAnimation(animState::lassoDestroy));
    EXPECT_EQ(captive("NEAR").lasso.stage, LassoStage::Grabbed);
    game->runFrames(3);
    game->picture("roped");
    // Sets the guide's clip between its two shapes. GRAB is 0.8 wide in the first and 0.4 in the
    // second, so halfway the radius is 0.6, and neighbours on a ring of eight lie 2 * 0.6 * sin(pi
    // / 8) apart.
    captive("NEAR").lasso.grabGuide->anim->singles[0].zoru = 2.5f / 30.0f;
    const LassoRing ring = zLassoGuideRing();
    ASSERT_EQ(ring.count, 8);
    // Equal steps show that the rim was put in order although the triangles were not. The last
    // pass asks for ring[8], which has to be the first point again.
    for (int at = 0; at < ring.count; ++at) {
        EXPECT_NEAR(xVec3Dist(ring[at], ring[at + 1]), 2.0f * 0.6f * isin(pi / 8), 0.001f);
    }
    EXPECT_NEAR((player.lasso.anchor + player.lasso.honda).y, 0.6f, 0.001f);
    ASSERT_TRUE(game->runUntilAnimation(animState::idle01));
    EXPECT_EQ(captive("NEAR").lasso.stage, LassoStage::Released);
}

TEST_F(Captives, TheHoldGuideTakesOverAndAnUnknownOneFallsBackToTheFirst) {
    become(*game, Character::Tewla);
    game->tap(Button::X);
    ASSERT_TRUE(game->runUntilAnimation(animState::lassoDestroy));
    // Aims a fresh loop at the guide now in use. The radius tells which it is: 0.8 for GRAB and
    // 0.5 for HOLD.
    const auto radiusOfGuide = [] {
        zLasso aimed;
        zLasso_InterpToGuide(&aimed);
        return aimed.tgRadius;
    };
    EXPECT_NEAR(radiusOfGuide(), 0.8f, 0.001f);
    zEntPlayer_LassoNotify(LassoEvent::GrabEnd);
    EXPECT_NEAR(radiusOfGuide(), 0.5f, 0.001f);

    zLasso_SetGuide(&captive("FAR"), captive("FAR").lasso.grabGuideAnim);
    EXPECT_NEAR(radiusOfGuide(), 0.8f, 0.001f);
    // The guide does not belong to the player's entity, so the first one, HOLD, is taken. The step
    // before left 0.8, so 0.5 is a real change.
    zLasso_SetGuide(&player.ent, captive("FAR").lasso.grabGuideAnim);
    EXPECT_NEAR(radiusOfGuide(), 0.5f, 0.001f);

    // Without any guide the plain loop is drawn.
    zLasso_SetGuide(nullptr, nullptr);
    EXPECT_EQ(zLassoGuideRing().count, 0);
    // The frames run with no guide set, and the rope's length must stay a finite number.
    game->runFrames(2);
    EXPECT_TRUE(std::isfinite(player.lasso.currDist));
}

TEST_F(Captives, OneIsCarriedAndThrownAtTheOther) {
    become(*game, Character::Grumbo);
    ASSERT_TRUE(lift(*game, "NEAR"));
    game->picture("carry-npc");
    ASSERT_TRUE(throwIt(*game));
    game->runSeconds(2.0f);

    using enum CarryState;
    EXPECT_EQ(captive("NEAR").carryStates, (std::vector{PickedUp, Thrown, Dropped}));
    ASSERT_FALSE(captive("FAR").damages.empty());
    EXPECT_EQ(captive("FAR").damages[0], NpcDamage::Blast);
    // Being carried and thrown must not leave its mark: the captive has its box bound and its NPC
    // collision class back.
    EXPECT_EQ(captive("NEAR").bound.kind, XBOUND_BOX);
    EXPECT_EQ(captive("NEAR").collisionClass, CollisionClass::Npc);
}

TEST_F(Captives, OneIsStruckOnceByAHeroOnTheBungee) {
    // He starts in the air above FAR, so falling is enough to bring him down on it. The list of
    // damages must hold exactly one entry when the strike is first seen.
    game->placePlayer({1, 9.5f, 10});
    ASSERT_TRUE(game->runUntil([&] { return !captive("FAR").damages.empty(); }));
    EXPECT_TRUE(bungee_state::active());
    EXPECT_EQ(captive("FAR").damages, std::vector{NpcDamage::Bungee});
    game->runFrames(10);
    EXPECT_GT(game->playerPosition().y, 1.5f) << "a healthy one holds him up";
}

}  // namespace
