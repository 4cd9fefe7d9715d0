// Rings, fireworks, auras, materials, the screen, bubbles, goo, poppers and entrails.

#include "authoring/objects/Environment.h"
#include "authoring/objects/Platform.h"
#include "authoring/objects/Portal.h"
#include "authoring/objects/Surface.h"
#include "authoring/streams/streams.h"
#include "effects/bursts/xFXAura.h"
#include "effects/bursts/xFXFireworks.h"
#include "effects/bursts/xFXRing.h"
#include "effects/chains/xFFX.h"
#include "effects/game/zFX.h"
#include "effects/game/zFXBubbles.h"
#include "effects/game/zFXGoo.h"
#include "effects/lightning/zLightning.h"
#include "effects/marks/xDecal.h"
#include "effects/materials/xFXMaterial.h"
#include "effects/materials/xFXProximityFade.h"
#include "effects/screen/xScrFx.h"
#include "effects/tanks/zParPTank.h"
#include "effects/trails/xFXRibbon.h"
#include "effects/trails/xFXStreak.h"
#include "effects/weather/xClimate.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xMatrix.h"
#include "platform/kit/geometry.h"
#include "platform/kit/light.h"
#include "platform/kit/renderState.h"
#include "platform/kit/world.h"
#include "sample/art/textures.h"
#include "sample/pieces/bubbly.h"
#include "sample/pieces/hazards.h"
#include "sample/pieces/treasure.h"
#include "tests/effects/effectTools.h"
#include "tests/harness/TestScene.h"
#include "ui/text/zTextBox.h"
#include "ui/text/zTextBoxNames.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

namespace {

using namespace authoring;
using sample::inBubbles;

// Counts by the room that is lost in the tank, so bubbles that end during `action` are subtracted.
// With 100 free before and 103 after, the result is -3. An action that runs the game should
// therefore be short.
template <class Action>
int bubblesFrom(Action action) {
    const u32 room = zParPTankBubblesAvailable();
    action();
    return static_cast<int>(room - zParPTankBubblesAvailable());
}

// Serves as a probe as well as an effect: the result is the slot that was taken, so 0 means that
// the first slot was free, and `noGlare` that none was. Each successful probe takes up a slot
// itself.
int addGlare(float life = 0.5f) {
    return xScrFXGlareAdd({2, 2, 3}, life, 3.0f, 4.0f, 1.0f, 0.8f, 0.4f, 1.0f);
}

TEST(Rings, SpreadFadeAndTellTheirOwners) {
    TestScene scene;
    Game game(withBackdrop(scene));
    const host::Picture before = settledPicture(game);
    zFXGrumboStun({0, 0, 2});
    zFXPorterWave({3, 0, 4});
    const int bubbles = bubblesFrom([] { zFXHammer({-3, 0, 4}); });
    // The hammer's number of bubbles varies from run to run, so a range is checked.
    EXPECT_TRUE(bubbles >= 32 && bubbles <= 63) << bubbles;
    game.runSeconds(0.25f);
    EXPECT_GT(changedBelowHud(before, game.picture("rings")), clearlyMore);

    xFXRing* wave = zFXMuscleArmWave(g_O3);
    // The ring keeps the address of this pointer and clears the pointer when it ends. The variable
    // must therefore outlive the ring, as it does here.
    wave->owner = &wave;
    EXPECT_FLOAT_EQ(wave->radiusChange, 30.0f);
    EXPECT_TRUE(zFXMuscleArmWave(g_O3));
    // A second wave still finds a place beside the first, while a third is refused with null.
    EXPECT_FALSE(zFXMuscleArmWave(g_O3));
    // The two waits close in on the ring's life: the owner is still set after 2.9 seconds and
    // cleared by 3.1.
    game.runSeconds(2.9f);
    EXPECT_TRUE(wave);
    game.runSeconds(0.2f);
    EXPECT_FALSE(wave);
}

TEST(Fireworks, TenBurstIntoGlaresAndTheEleventhIsDropped) {
    TestScene scene;
    Game game(withBackdrop(scene));
    const host::Picture before = settledPicture(game);
    for (int i = 0; i < 10; ++i) {
        xFXFireworksLaunch(0.1f, {0, 1, 3}, 0.3f);
    }
    // The ten launches before it have filled the pool. The time of 2.0 differs from theirs, so
    // that a burst of this one would come apart from the others.
    xFXFireworksLaunch(2.0f, {0, 1, 3}, 0.3f);
    game.runSeconds(0.6f);
    // No slot is free because the bursts have left their glares behind.
    EXPECT_EQ(addGlare(), noGlare);
    EXPECT_GT(changedBelowHud(before, game.picture("fireworks")), clearlyMore);
    game.runSeconds(1.8f);
    // After 2.4 seconds in all, slot 0 is free again, so the ten glares have ended and none from
    // the eleventh launch is in the way. The probe's own glare is what the next picture shows.
    EXPECT_EQ(addGlare(), 0);
    EXPECT_GT(changedBelowHud(before, game.picture("glare")), clearlyMore);
}

TEST(Auras, ShowOnlyWhileTheyAreAdded) {
    TestScene scene;
    sample::spatula(withBackdrop(scene), "PRIZE", {2, 0, 3}).hidden();
    Game game(scene);
    const host::Picture before = settledPicture(game);

    // Anything can be an owner. The last of these finds no room.
    static char owners[33];
    // An aura lasts only as long as it is added again, so this runs in every frame. The first 32
    // owners use up the room from behind the hero at z = -100. The last alone would be in view at
    // z = 3, so an unchanged picture proves that it was dropped.
    drawAfter(entityOf(game, "BACKDROP"), [] {
        for (char& owner : owners) {
            const xVec3 pos = {-2, 2, &owner == &owners[32] ? 3.0f : -100.0f};
            xFXAuraAdd(&owner, pos, {255, 255, 255, 255}, 4.0f);
        }
    });
    game.runFrames(2);
    EXPECT_LT(changedBelowHud(before, game.picture()), clearlyMore);

    // With nothing added any more the room is free again, and the spatula's own aura can appear.
    drawAfter(entityOf(game, "BACKDROP"), [] {});
    game.send("PRIZE", Event::Visible);
    game.runFrames(3);
    EXPECT_GT(changedBelowHud(before, game.picture("aura")), clearlyMore);
    game.send("PRIZE", Event::Invisible);
    game.runFrames(1);
    EXPECT_LT(changedBelowHud(before, game.picture()), clearlyMore);
}

TEST(MaterialEffects, BubblesAreClearAndChromeIsNot) {
    TestScene scene;
    const Mesh ball =
        sphere(1.2f, 20).withMaterial({effectTexture::cameraReflection, rgb(0xC00000)});
    withBackdrop(scene).prop("frothling", scene.model("soap", ball)).at({2, 2, 4});
    scene.prop("CHROME", scene.model("steel", ball)).at({-2, 2, 4});
    Game game(scene);
    // The backdrop's blue of 0x28 is 40, above the limit of 12, so the wall is never counted. The
    // balls' material has a red of 0xC0 and no blue.
    const auto redPixels = [](const host::Picture& picture) {
        return std::ranges::count_if(picture.pixels,
                                     [](iColor_tag p) { return p.r > 60 && p.b < 12; });
    };
    // Taken while the steel ball is still drawn in the ordinary way, so its red is the measure for
    // the picture with chrome.
    const auto oneBall = redPixels(settledPicture(game));
    entityOf(game, "CHROME").model->data->renderCallBack = xFXShinyRender;
    const host::Picture both = game.picture("bubble and chrome");
    EXPECT_LT(redPixels(both), oneBall / 2);

    game.send("frothling", Event::Invisible);
    game.send("CHROME", Event::Invisible);
    // Hiding both balls must change more pixels than one ball covers, which shows that the bubble
    // was visible although it added little red.
    EXPECT_GT(changedBelowHud(both, game.picture()), oneBall + clearlyMore);
    EXPECT_FALSE(xFXAtomicEnvMapSetup(entityOf(game, "BACKDROP").model->data, 1234, 1.0f));
}

TEST(MaterialEffects, TheHerosHelmetIsABubble) {
    TestScene scene;
    Game game(withBackdrop(scene));
    game.runSeconds(1.0f);
    game.tap(host::Button::Y);
    game.runFrames(12);
    game.picture("helmet");
    const RpAtomic* helmet = globals.player.heroPart(HeroPart::BubbleHelmet)->data;
    // The picture is only kept for looking at. What is checked is the effect on the helmet's first
    // material.
    EXPECT_EQ(helmet->geometry->materials[0]->effect, RpMatFXEffect::EnvMap);
}

TEST(MaterialEffects, ALevelsMaterialsTakeTheirSurfacesEffects) {
    TestScene scene(testSceneCode::first, 0.0f);
    // The order matters: the three planes become materials 0, 1 and 2. The first key handed out
    // below falls on material 1 and the second on material 2, so paving stays without an effect.
    const Mesh floor = plane(4, 20).tiled(sample::tile::paving, 4) +
                       plane(4, 20).tiled(sample::tile::rock, 4).moved({4, 0, 0}) +
                       plane(4, 20).tiled(sample::tile::planks, 4).moved({-4, 0, 0});
    scene.environment().world(scene.add(AssetType::World, "LEVEL", writeWorld(floor.unlit())));
    auto& mapper = scene.table<SurfaceMapper>();
    mapper.keyFor(scene.surface("WET").environmentMap(effectTexture::defaultEnvMap, 0.8f));
    mapper.keyFor(scene.surface("ROUGH").bumpMap("planks.rw3", 2.0f));
    Game game(scene);
    game.runSeconds(1.5f);
    game.picture("level materials");

    const std::vector<RpMaterial*>& materials = zSceneLevelWorld()->materials;
    ASSERT_EQ(materials.size(), 3u);
    EXPECT_EQ(materials[0]->effect, RpMatFXEffect::None);
    EXPECT_EQ(materials[1]->effect, RpMatFXEffect::EnvMap);
    // An environment map is applied at half its authored strength, 0.8 becoming 0.4, while the
    // bump map keeps its 2.0.
    EXPECT_FLOAT_EQ(materials[1]->envMap.coefficient, 0.4f);
    EXPECT_EQ(materials[1]->envMap.frame, MainLight->frame);
    EXPECT_EQ(materials[2]->effect, RpMatFXEffect::BumpMap);
    EXPECT_FLOAT_EQ(materials[2]->bumpMap.coefficient, 2.0f);
}

TEST(MaterialEffects, AScrollingSurfaceMovesItsTexture) {
    TestScene scene;
    scene.prop("BELT", scene.model("wall", box({12, 6, 1}).tiled(sample::tile::paving, 4)))
        .at({0, 0, 5})
        .withSurface(scene.surface("RUNNING").scrolls({0.5f, 0.0f}));
    Game game(scene);
    const host::Picture before = settledPicture(game);
    // At half a tile a second the pattern needs two seconds to match itself again. Here it is part
    // of the way and differs widely. After a whole tile it must look almost as it did at first,
    // hence the lower limit there.
    game.runFrames(50);
    EXPECT_GT(changedBelowHud(before, game.picture()), 5 * clearlyMore);
    game.runFrames(68);  // One whole tile on.
    EXPECT_LT(changedBelowHud(before, game.picture()), 2 * clearlyMore);
}

TEST(ProximityFade, ShowsLessOfAModelTheNearerItIs) {
    TestScene scene;
    const Mesh log = cylinder(1.0f, 8.0f, 24).turnedX(90).painted(rgb(0xFF8000));
    // The log is hidden, so that the only thing drawing it is the callback below.
    withBackdrop(scene).prop("LOG", scene.model("trunk", log)).at({2.5f, 1.5f, -1}).hidden();
    Game game(scene);
    const host::Picture before = settledPicture(game);
    const auto pixelsWith = [&](float near, float far, std::string_view label = {}) {
        // The callback is kept after `pixelsWith` returns, so the distances are captured by value.
        // The render states are put back, since the rest of the frame is drawn after it.
        drawAfter(entityOf(game, "BACKDROP"), [&game, near, far] {
            const RwRenderStates states = gRwRenderStates;
            xFXRenderProximityFade(*entityOf(game, "LOG").model, near, far);
            gRwRenderStates = states;
        });
        return changedBelowHud(before, game.picture(label));
    };
    // All of the log lies beyond 0.2, so it shows in full. Between 6 and 9 it is partly faded.
    const int whole = pixelsWith(0.1f, 0.2f);
    const int part = pixelsWith(6.0f, 9.0f, "proximity fade");
    EXPECT_GT(whole, part + clearlyMore);
    EXPECT_GT(part, clearlyMore);
    // With both distances at 50 the log is nearer than either and vanishes. Equal distances are an
    // edge case, as they leave no range to fade over.
    EXPECT_LT(pixelsWith(50.0f, 50.0f), clearlyMore);
}

TEST(ScreenEffects, AHeldFadeStaysAndCallsBackOnce) {
    Game game{TestScene()};
    xScrFxFade({0, 0, 0, 255}, {}, 0.5f, nullptr, false);
    game.runSeconds(0.4f);
    EXPECT_TRUE(xScrFxIsFading());
    // At 0.6 seconds the half-second fade is over. It was not asked to hold, so it no longer
    // counts as fading.
    game.runSeconds(0.2f);
    EXPECT_FALSE(xScrFxIsFading());

    // Static, because the callback captures nothing.
    static int calls = 0;
    xScrFxFade(
        {255, 0, 0, 255}, {0, 0, 255, 255}, 0.0f, [] { ++calls; }, true);
    // Even a fade that takes no time shows its first colour for one picture before the second one
    // stays. A held fade goes on counting as fading until it is stopped, but calls back only once.
    EXPECT_EQ(game.picture().at(320, 240).r, 255);
    game.runSeconds(1.0f);
    EXPECT_EQ(game.picture().at(320, 240).b, 255);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(xScrFxIsFading());
    xScrFxStopFade();
    EXPECT_GT(game.picture().at(320, 400).r, 20);
}

TEST(ScreenEffects, LetterboxBarsSlideInAndOut) {
    Game game(TestScene(), "ScrFxLetterBoxSize = 50\n");
    game.runSeconds(2.0f);
    const auto barHeight = [&] {
        const host::Picture picture = game.picture("letterbox");
        int height = 0;
        // Counts black rows upward from the bottom row, 479. The limit of 240 ends the loop if the
        // whole picture is black.
        while (height < 240 && picture.at(100, 479 - height).r == 0) {
            ++height;
        }
        return height;
    };
    xScrFxLetterbox(true);
    game.runSeconds(1.0f);
    EXPECT_EQ(barHeight(), 50);
    xScrFxLetterbox(false);
    game.runSeconds(0.25f);
    // A quarter of a second after the switch, about half of the 50 rows are left.
    EXPECT_NEAR(barHeight(), 24, 2);
}

TEST(BubbleSpawners, HandTheirCountsToTheTankUntilItIsFull) {
    TestScene scene;
    Game game(withBackdrop(scene));
    const host::Picture before = settledPicture(game);
    const int spawned = bubblesFrom([] {
        zFX_SpawnBubbleHit({3, 2, 3}, 40);
        zFX_SpawnBubbleHit({3, 2, 3}, 0);
        zFX_SpawnBubbleBlast({-3, 2, 3}, 60, 0.8f, 1.0f, 0.1f);
        zFX_SpawnBubbleTrail({-2, 3, 3}, {2, 3, 3}, 30, nullptr, nullptr);
        zFX_SpawnBubbleTrailNoNegRandVel({0, 2, 3}, 5, nullptr, nullptr);
        zFX_SpawnBubbleWall();  // No camera is current.
    });
    // The counts are 40 + 0 + 60 + 30 + 5 = 135. Asking for none is allowed and adds none.
    EXPECT_EQ(spawned, 135);
    game.runFrames(10);
    EXPECT_GT(changedBelowHud(before, game.picture("bubble-spawners")), clearlyMore);
    // Asking for more than there is room for fills the tank to the last place instead of being
    // refused.
    zFX_SpawnBubbleSlam(g_O3, 5000, 0.0f, 1.0f, 0.0f);
    EXPECT_EQ(zParPTankBubblesAvailable(), 0u);
}

// Goo is known by the atomic that its entity draws, so two props that shared a model could not be
// told apart here.
void freeze(const Game& game, const Name& pool, const xVec3& point) {
    const xModelInstance& model = *entityOf(game, pool).model;
    zFXGooFreeze(model.data, point, &model.mat->pos);
}

// The box can still hold its last text while it is hidden, so an empty result stands for a timer
// that is not shown.
std::string countdownOf(const Game& game) {
    const ztextbox& box = game.find<ztextbox>(textBoxName::freezyTimer);
    char text[8];
    box.get_text(text, sizeof text);
    return box.visible() ? text : "";
}

TEST(FrozenGoo, BearsTheHeroUntilItHasMelted) {
    TestScene scene(testSceneCode::first, 0.0f);
    scene.solid(plane(8, 4));
    sample::gooPool(scene, "POOL", {0, -0.2f, 10}, 16, 16);
    Game game(scene);
    // A reference into the live geometry: each later read gives the height at that moment. Two
    // unequal readings show that the liquid is moving.
    const xVec3& vertex = *entityOf(game, "POOL").model->data->geometry->morphTargets[0].verts;
    game.runSeconds(1.5f);
    const float height = vertex.y;
    game.runSeconds(0.2f);
    EXPECT_NE(vertex.y, height);

    const host::Picture liquid = game.picture("goo");
    freeze(game, "POOL", {0, -0.2f, 6});
    game.runSeconds(0.35f);
    EXPECT_GT(changedBelowHud(liquid, game.picture("goo freezing")), clearlyMore);
    EXPECT_EQ(countdownOf(game), "18");
    EXPECT_EQ(gClimate.strength, 1.0f);
    game.runSeconds(2.0f);
    // Frozen goo is flat: the same vertex has settled at 0.
    EXPECT_NEAR(vertex.y, 0.0f, 0.01f);

    const u32 health = globals.player.health;
    EXPECT_TRUE(game.walkTo({0, 0, 6}, 0.5f));
    // Starts at 1 so that the zero written for frozen goo can be seen.
    float depth = 1.0f;
    EXPECT_FALSE(zFXGooIs(&entityOf(game, "POOL"), depth, true));
    EXPECT_EQ(depth, 0.0f);
    EXPECT_EQ(globals.player.forcedSlipFriction, 0.2f);
    game.picture("goo frozen");
    EXPECT_TRUE(game.runUntil([] { return zFXGooFreezeZoruLeft() < 1.0f; }, 20));
    // The countdown drops fractions, so the last second already reads 00 while some time is left.
    EXPECT_EQ(countdownOf(game), "00");
    EXPECT_EQ(gClimate.strength, 0.0f);
    EXPECT_EQ(globals.player.health, health);
    game.runSeconds(1.3f);
    EXPECT_EQ(countdownOf(game), "");
    EXPECT_EQ(game.count("POOL", Event::PlatformUnpause), 1);
    // The hero has not been moved. The same spot that bore him without harm now costs him health.
    EXPECT_TRUE(game.runUntil([&] { return globals.player.health < health; }, 2));
}

TEST(FrozenGoo, EventsReachAWholeGroupAndNoOther) {
    TestScene scene;
    for (const char* name : {"A", "B", "OTHER"}) {
        // Each prop gets its own model, because freezing and waves work on a model's geometry.
        const Name model = scene.model(std::string(name) + " goo", plane(2, 2, 2).painted({}));
        // A and B belong to group 1, OTHER to group 2.
        scene.prop(name, model).at({5, 1, 0}).asGoo(0.3f, name[0] == 'O' ? 2 : 1);
    }
    Game game(scene);
    const auto isDeadly = [&](const char* name) {
        float depth = 1.0f;
        return zFXGooIs(&entityOf(game, name), depth, false);
    };
    EXPECT_FALSE(entityOf(game, "A").model->data->geometry->prelitColors.empty());
    // Sent to B but read after freezing A, so the duration holds for the whole group. The time
    // left is 100 plus 4 more seconds.
    game.send("B", Event::GooSetFreezeDuration, 100.0f);
    freeze(game, "A", {5, 1, 0});
    EXPECT_FLOAT_EQ(zFXGooFreezeZoruLeft(), 104.0f);
    EXPECT_TRUE(isDeadly("B"));  // The frost has not reached the hero yet.
    // Melting is asked for right after freezing began, and B is still solid 2.5 seconds later. The
    // same event sent to goo that has frozen through makes it deadly within two frames.
    game.send("A", Event::GooMelt);
    game.runSeconds(2.5f);
    EXPECT_FALSE(isDeadly("B"));
    EXPECT_TRUE(isDeadly("OTHER"));
    game.send("A", Event::GooMelt);
    game.runFrames(2);
    EXPECT_TRUE(isDeadly("B"));

    // With these coefficients the wave adds nothing, so the height is exactly 0.
    game.send("A", Event::GooSetWarbCoeffs, {0.0f, 1.0f, 0.0f, 1.0f});
    game.runFrames(1);
    EXPECT_EQ(entityOf(game, "A").model->data->geometry->morphTargets[0].verts->y, 0.0f);
}

TEST(FrozenGoo, ATwentyFifthModelIsNoGoo) {
    TestScene scene;
    for (int i = 0; i < 25; ++i) {
        const std::string name = "GOO " + std::to_string(i);
        scene.prop(name, scene.model(name + " model", plane(2, 2, 2).painted({})))
            .at({5, 1, 0})
            .asGoo(0.3f, 1);
    }
    Game game(scene);
    freeze(game, "GOO 0", {5, 1, 0});
    game.runSeconds(2.5f);
    float depth = 1.0f;
    // All 25 share a group, so freezing the first should reach every one that is registered.
    // Number 23 is the twenty-fourth and freezes. Number 24 found no place and stays deadly.
    EXPECT_FALSE(zFXGooIs(&entityOf(game, "GOO 23"), depth, false));
    EXPECT_TRUE(zFXGooIs(&entityOf(game, "GOO 24"), depth, false));
}

TEST(Poppers, GrowAndDissolveAnObjectAndLeaveItAsItWas) {
    TestScene scene;
    withBackdrop(scene).prop("BOX", scene.block({2, 2, 2})).at({2, 0, 4}).hidden();
    Game game(scene);
    game.runSeconds(2.0f);
    const xModelInstance& model = *entityOf(game, "BOX").model;
    // A copy of the look before any popping, while `model` above is a reference that follows the
    // changes.
    const xModelInstance original = model;
    // Compared for equality, not nearness: the old values must be put back, not merely approached.
    const auto expectOriginalLook = [&] {
        EXPECT_EQ(model.scale, original.scale);
        EXPECT_EQ(model.alpha, 1.0f);
        EXPECT_EQ(model.pipeFlags, original.pipeFlags);
    };

    game.send("BOX", Event::Visible, inBubbles(0.5f));
    EXPECT_GT(bubblesFrom([&] { game.runSeconds(0.25f); }), 10);
    // Halfway through half a second the box has grown to half its size.
    EXPECT_NEAR(model.scale.x, 0.5f, 0.05f);
    game.picture("popping on");

    // It takes over a pop that is half done.
    game.send("BOX", Event::Invisible, inBubbles(0.5f));
    game.runSeconds(0.25f);
    // The dissolve starts from full opacity even though the growing was cut short: after half its
    // time, alpha is 0.5.
    EXPECT_NEAR(model.alpha, 0.5f, 0.05f);
    game.picture("popping off");
    // The object counts as visible until the dissolve is over, and only then is it hidden.
    EXPECT_TRUE(game.isVisible("BOX"));
    game.runSeconds(0.3f);
    EXPECT_FALSE(game.isVisible("BOX"));
    expectOriginalLook();

    // A negative duration means no growing at all: the object is there at once, with exactly the
    // 30 bubbles asked for.
    EXPECT_EQ(bubblesFrom([&] { game.send("BOX", Event::Visible, inBubbles(-1.0f, 30.0f)); }), 30);
    EXPECT_TRUE(game.isVisible("BOX"));
    game.send("BOX", Event::Visible, inBubbles(5.0f));
    // A reset in the middle of a long pop must not leave the box small.
    zFX_SceneReset();
    expectOriginalLook();
}

TEST(Poppers, TheNinthObjectAndALargeModelVanishAtOnce) {
    TestScene scene;
    scene.prop("DENSE", scene.model("grid", plane(2, 2, 20).painted({}))).at({0, 1, 5});
    const Name block = scene.block();
    for (int i = 0; i < 9; ++i) {
        scene.prop("BOX " + std::to_string(i), block).at({2.0f * i, 0, 8});
    }
    Game game(scene);
    // A model with this many vertices is not popped and takes no place, since eight boxes can
    // still dissolve below.
    game.send("DENSE", Event::Invisible, inBubbles());
    EXPECT_FALSE(game.isVisible("DENSE"));
    for (int i = 0; i < 9; ++i) {
        game.send("BOX " + std::to_string(i), Event::Invisible, inBubbles());
        // The first eight are still dissolving and so count as visible. The ninth finds no place
        // and is hidden at once.
        EXPECT_EQ(game.isVisible("BOX " + std::to_string(i)), i < 8);
    }
}

TEST(Entrails, StreamUnderARaftThatIsNearAndVisible) {
    TestScene scene;
    withBackdrop(scene).prop("RAFT", sample::hoverRaftModel(scene)).at({2, 2, 4}).hidden();
    scene.prop("FAR RAFT", sample::hoverRaftModel(scene)).at({0, 2, 35});
    Game game(scene);
    game.runSeconds(2.0f);
    // Neither raft gives bubbles yet: one is hidden, the other visible but 35 away.
    EXPECT_EQ(bubblesFrom([&] { game.runSeconds(0.2f); }), 0);
    game.send("RAFT", Event::Visible);
    // About 14 bubbles in 0.2 seconds make some 70 a second.
    EXPECT_NEAR(bubblesFrom([&] { game.runSeconds(0.2f); }), 14, 2);
    game.runSeconds(0.5f);
    game.picture("entrail");
}

/// Their owners lie in the scene's memory, where a sanitizer sees any use after its end.
void startEverything(Game& game) {
    // Static, so that the curves outlast this call just as the ribbon and the decals do.
    static constexpr xFXRibbon::curve_node ribbonCurve[] = {{0, {}, 1}, {1, {}, 1}};
    static constexpr xDecalEmitter::curve_node decalCurve[] = {{0, {}, 1}, {1, {}, 1}};
    auto* ribbon = xMemNew<xFXRibbon>();
    ribbon->cfg.life = 60.0f;
    // Lives here are mostly 60 seconds, far longer than the test waits, so these effects can only
    // be gone because the scene's end stopped them.
    ribbon->init();
    ribbon->refresh_config();
    ribbon->set_curve(ribbonCurve);
    ribbon->insert(g_O3, 0.0f, 1.0f, 1.0f);
    ribbon->insert(g_X3, 0.0f, 1.0f, 1.0f);

    auto* decals = xMemNew<xDecalEmitter>();
    decals->init(3);
    decals->cfg.life = 60.0f;
    decals->refresh_config();
    decals->set_curve(decalCurve);
    decals->emit(g_I3);

    // The pointer that the ring clears lies in scene memory itself. A ring that ran on past the
    // scene would write there.
    xFXRing** wave = xMemNew<xFXRing*>(zFXMuscleArmWave(g_O3));
    (*wave)->owner = wave;

    _tagLightningAdd bolt;
    bolt.start = &g_O3;
    bolt.end = &g_O3;
    bolt.flags = {LightningFlag::NoTimer, LightningFlag::Sparks};
    zLightningAdd(bolt);
    xFXStreakUpdate(xFXStreakStart(0, 0.01f, 1, 0, nullptr, nullptr, false), g_O3, g_Y3);
    xFXFireworksLaunch(0.0f, g_O3, 5.0f);
    addGlare(60.0f);
    xScrFxFade({0, 0, 0, 255}, {0, 0, 0, 0}, 60.0f, nullptr, true);
    xScrFxLetterbox(true);
    xFXAuraAdd(&entityOf(game, "PRIZE"), {3, 1, 3}, {255, 255, 255, 255}, 2.0f);
    zFX_SpawnBubbleHit({0, 1, 3}, 40);
    zParPTankSpawnSparkles(std::vector<xVec3>(40, {0, 1, 3}));
    freeze(game, "POOL", {0, 0, 20});
    game.send("BOX", Event::Invisible, inBubbles(60.0f));
    // Hidden at once first, so that there is something to pop back into view on the next line.
    game.send("CRATE", Event::Invisible);
    game.send("CRATE", Event::Visible, inBubbles(60.0f));

    xFFXShakeState* const shake = xFFXShakeAlloc();
    *shake = {.direction = g_Y3, .duration = 60, .frequency = 10};
    xFFXAddEffect(&entityOf(game, "CRATE"), xFFXShakeUpdateEnt, shake);
    // A few frames let the effects be updated and drawn before the scene is taken away.
    game.runFrames(3);
}

TEST(EffectsAtSceneEnds, NothingOutlivesALostLifeAPortalOrQuitting) {
    TestScene first(testSceneCode::second);
    TestScene second(testSceneCode::first);
    // Both scenes need the same names, because `startEverything` looks them up in whichever scene
    // is running.
    for (TestScene* scene : {&first, &second}) {
        sample::gooPool(*scene, "POOL", {0, 1, 20}, 8, 8);
        sample::spatula(*scene, "PRIZE", {3, 0, 3});
        scene->prop("BOX", scene->block()).at({-3, 0, 3});
        scene->platform("CRATE", scene->block()).at({-6, 0, 3});
        // This begins a pop of a minute while the scene is already ending, so clearing up has to
        // cope with one that starts that late.
        scene->prop("RAFT", sample::hoverRaftModel(*scene))
            .at({0, 2, 5})
            .on(Event::SceneFinish, "RAFT", Event::Invisible, inBubbles(60.0f));
    }
    first.place<Portal>("WAY OUT").to(testSceneCode::first, second.marker("WAY IN", {}));
    GameOptions options;
    options.scene = testSceneCode::second;
    options.packages = {&first, &second};
    Game game(options);

    startEverything(game);
    // A lost life starts the same scene again, so its objects stay and must get their look back.
    zGameStateSwitch(GameState::LoseChance);
    game.runSeconds(0.5f);
    EXPECT_EQ(zFXGooFreezeZoruLeft(), 0.0f);
    EXPECT_EQ(entityOf(game, "BOX").model->alpha, 1.0f);

    startEverything(game);
    game.send("WAY OUT", Event::TeleportPlayer);
    ASSERT_TRUE(game.runUntil([&] { return game.sceneCode() == testSceneCode::first; }));
    game.runSeconds(4.0f);
    // The glare of 60 seconds would still hold slot 0 if it had come through the portal.
    EXPECT_EQ(addGlare(), 0);

    // Now in the second scene, after the portal. Quitting leads to the front end, where running on
    // and drawing a picture would touch whatever was left behind.
    startEverything(game);
    zGameStateSwitch(GameState::Dead);
    ASSERT_TRUE(game.runUntil([&] { return game.sceneCode() == frontEndSceneCode; }, 30));
    game.runSeconds(4.0f);
    game.picture();
    EXPECT_EQ(addGlare(), 0);
    EXPECT_EQ(zFXGooFreezeZoruLeft(), 0.0f);
}

}  // namespace
