/*
 * Checks lights, fog and sky domes, from prepared kit bytes up to the pixels of a picture. The
 * first two kit tests call the prepare, enable and destroy functions directly and compare the
 * device lights that come out. The others author a TestScene, make a Game from it once it is
 * complete, run frames or send events, and then read either the engine's objects or the colour at
 * a world point.
 */
#include <gtest/gtest.h>

#include "authoring/art/shapes.h"
#include "authoring/objects/Lighting.h"
#include "authoring/objects/Player.h"
#include "platform/kit/light.h"
#include "platform/kit/world.h"
#include "render/camera/iCamera.h"
#include "render/light/xLightKit.h"
#include "render/light/xSkyDome.h"
#include "render/light/zLight.h"
#include "render/model/iModel.h"
#include "tests/harness/TestScene.h"
#include "tests/render/Scenery.h"
#include "world/scene/zScene.h"

namespace {

using namespace authoring;

// The asset points into the caller's bytes, so they must outlive the kit and must not be resized
// while it is in use.
AssetView kitAsset(Bytes& bytes) {
    return {1, AssetType::LightKit, bytes.data(), static_cast<u32>(bytes.size())};
}

TEST(LightKits, PreparingMakesEachKnownLightOnce) {
    Bytes bytes = LightKit()
                      .ambient({2.0f, 1.0f, 0.5f, 3.0f})
                      .ambient({})
                      .spot({}, {1.0f, 2.0f, 3.0f}, {0.0f, -2.0f, 0.0f}, 7.0f, 0.5f)
                      .write();
    // Preparing works in place: this span is taken before it and later leads to the device lights.
    // The edits below have to come before it too.
    const std::span lights = bytes.at<xLightKit>(0).lights();
    lights[1].type = KitLightType{9};
    lights[2].handle = 1;  // Not the file's to say.

    xLightKit* kit = xLightKit_Prepare(kitAsset(bytes));
    const RpLight* ambient = xLightKitGetLight(lights[0]);
    // Red, the largest of the three at 2, is brought down to 1 and the others with it: 1 becomes
    // 0.5 and 0.5 becomes 0.25. The fourth value stays 3.
    EXPECT_THAT(ambient->color, testing::FieldsAre(1.0f, 0.5f, 0.25f, 3.0f));
    EXPECT_EQ(ambient->frame, nullptr);
    EXPECT_EQ(xLightKitGetLight(lights[1]), nullptr);

    const RpLight* spot = xLightKitGetLight(lights[2]);
    // The authored direction has length 2, but the frame's axis must come out with length 1.
    EXPECT_THAT(spot->frame->ltm.at, IsNear(g_NY3, 0.001f));
    EXPECT_EQ(spot->frame->ltm.pos, (xVec3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(spot->radius, 7.0f);
    EXPECT_EQ(spot->coneAngle, 0.5f);

    // Preparing a kit again must keep the light it already has.
    xLightKit_Prepare(kit);
    EXPECT_EQ(xLightKitGetLight(lights[2]), spot);
    xLightKit_Destroy(kit);

    bytes.resize(bytes.size() - 1);
    EXPECT_EQ(xLightKit_Prepare(kitAsset(bytes)), nullptr);
}

TEST(LightKits, OneKitIsInTheWorldAtATime) {
    RpWorld* world = RpWorldCreate({});
    Bytes bytes = LightKit().ambient({}).sun({}, g_NY3).write();
    xLightKit* day = xLightKit_Prepare(kitAsset(bytes));
    xLightKitStorage<2> glow;
    glow.lightCount = 1;
    // The copy is taken after day was prepared, so it carries day's light with it. Preparing glow
    // has to replace that with a new one, or destroying day would take glow's light too.
    glow.light[0] = day->lights()[1];
    xLightKit_Prepare(&glow);

    xLightKit_Enable(day, world);
    EXPECT_EQ(world->lights.size(), 2u);
    EXPECT_TRUE(iModelHack_DisablePrelight);
    // Nothing disables day first: enabling a kit takes the former one's lights out of the world.
    xLightKit_Enable(&glow, world);
    EXPECT_THAT(world->lights, testing::ElementsAre(xLightKitGetLight(glow.light[0])));
    xLightKit_Enable(nullptr, world);
    EXPECT_TRUE(world->lights.empty());
    EXPECT_FALSE(iModelHack_DisablePrelight);

    xLightKit_Destroy(day);
    xLightKit_Enable(&glow, world);
    EXPECT_EQ(world->lights.size(), 1u) << "a copied light is a light of its own";
    // Glow is still enabled here, so destroying it also has to clear the world's current kit.
    xLightKit_Destroy(&glow);
    EXPECT_EQ(xLightKit_GetCurrent(world), nullptr);
    RpWorldDestroy(world);
}

TEST(LightKits, ShineTheWayThatTheyWereAuthored) {
    TestScene scene;
    const Name kit =
        LightKit().sun(rgb(0xFF0000), g_NY3).sun(rgb(0x0000FF), g_Z3).addTo(scene, "TWO SUNS");
    // Placed at (3, 0, 3), the block spans 2 to 4 in x and z and 0 to 1 in y. The red sun shines
    // down on its top; the blue one shines along +Z and meets the face at z = 2.
    const Name cube = scene.block({2.0f, 1.0f, 2.0f}, Color{});
    Game game(scene);

    // Static, because the render callback below is a lambda without captures and could not reach
    // an ordinary local.
    static xModelInstance* model = xModelInstanceAlloc(atomicOf(cube));
    xModelSetFrame(model, {g_I3, {3.0f, 0.0f, 3.0f}});
    globals.player.ent.lightKit = xLightKitFromAsset(xSTFindAsset(kit.id));
    globals.player.ent.render = [](xEnt*) { xModelRender(model); };

    const host::Picture picture = game.picture("light-kit");
    const iColor_tag top = colorAt(picture, {3.0f, 1.0f, 3.0f});
    const iColor_tag front = colorAt(picture, {3.0f, 0.5f, 2.0f});
    EXPECT_TRUE(top.r > 200 && top.b < 20);
    EXPECT_TRUE(front.b > 200 && front.r < 20);
}

TEST(LightObjects, ShineOnTheLevelWhileOn) {
    TestScene scene(testSceneCode::first, 0.0f);
    scene.solid(plane(20.0f, 20.0f, 20).tinted(rgb(0x808080)));
    scene.light("LAMP").at({3.0f, 1.0f, 3.0f}).color(rgb(0xFF0000)).radius(4.0f).off();
    Game game(scene);
    constexpr xVec3 under = {3.0f, 0.0f, 3.0f};

    const iColor_tag dark = colorAt(game.picture(), under);
    game.send("LAMP", Event::On);
    const iColor_tag lit = colorAt(game.picture("lamp"), under);
    EXPECT_GT(lit.r, dark.r + 30);
    // The lamp has no blue in it, so blue must stay exactly the same while red rises.
    EXPECT_EQ(lit.b, dark.b);
    EXPECT_TRUE(globals.world->globalLights.empty());

    game.send("LAMP", Event::Reset);
    EXPECT_EQ(colorAt(game.picture(), under), dark);
}

TEST(LightObjects, FollowEntitiesAndRunTheirEffects) {
    TestScene scene;
    scene.light("TORCH")
        .color({0.2f, 1.0f, 0.2f})
        .effect(LightEffect::Flicker)
        .follows(authoring::Player::objectName)
        .off();
    scene.light("BREW").effect(LightEffect::Cauldron);
    // Follows another light, not an entity, and has an effect number far out of the ordinary: it
    // must stay at its authored place in full colour.
    scene.light("ODD").effect(LightEffect{200}).follows("BREW").at({5.0f, 5.0f, 5.0f});
    Game game(scene);
    const iLight& torch = game.find<_zLight>("TORCH").light;
    const iLight& brew = game.find<_zLight>("BREW").light;

    game.placePlayer({4.0f, 0.0f, 0.0f});
    game.runFrames(2);
    EXPECT_THAT(torch.hw->frame->ltm.pos, IsNear(xVec3{4.0f, 1.0f, 0.0f}, 0.1f));

    game.send("TORCH", Event::Off);
    game.placePlayer({});
    int changes = 0;
    float lastFlicker = torch.hw->color.green;
    float lastBrew = brew.hw->color.red;
    game.runWatching(2.0f, [&] {
        EXPECT_GE(torch.hw->color.red, 0.0f);
        // Green is authored as 1 and may flicker between about 0.7 and 0.9. A drop of 0.3 would
        // take the authored red of 0.2 below zero, which the check above rules out.
        EXPECT_NEAR(torch.hw->color.green, 0.8f, 0.101f);
        // The exchange hands back the previous value while storing the new one, so this adds 1
        // whenever the flicker has changed.
        changes += std::exchange(lastFlicker, torch.hw->color.green) != torch.hw->color.green;
        EXPECT_NEAR(std::exchange(lastBrew, brew.hw->color.red), brew.hw->color.red, 0.051f);
    });
    // Over two seconds this means a new value about every 0.05 to 0.29 seconds, even though the
    // torch is off.
    EXPECT_THAT(changes, testing::AllOf(testing::Ge(7), testing::Le(40)));
    EXPECT_LE(brew.hw->color.red, 0.5f);
    EXPECT_NEAR(torch.pos.x, 4.0f, 0.1f) << "a light that is off stays behind";

    const iLight& odd = game.find<_zLight>("ODD").light;
    EXPECT_EQ(odd.pos.x, 5.0f);
    EXPECT_EQ(odd.hw->color.red, 1.0f);
}

TEST(LightObjects, ThoseAfterTheThirtySecondAreLeftOut) {
    TestScene scene;
    for (int number = 1; number <= 33; ++number) {
        scene.light("LAMP " + std::to_string(number));
    }
    Game game(scene);
    EXPECT_NE(zSceneFindObject(xStrHash("LAMP 32")), nullptr);
    EXPECT_EQ(zSceneFindObject(xStrHash("LAMP 33")), nullptr);
}

TEST(Fog, BlendsOverTimeAndSetsTheFarPlane) {
    TestScene scene;
    scene.fog("MURK").color(rgb(0x204020)).range(2.0f, 10.0f).transition(2.0f);
    Game game(scene);
    const RwCamera& camera = *globals.camera.rwCamera;
    const float clear = camera.farPlane;

    game.send("MURK", Event::On);
    game.runSeconds(1.0f);
    // After one of the two seconds the far plane is halfway: between 400 and 10, for instance,
    // that is 205.
    EXPECT_NEAR(camera.farPlane, (clear + 10.0f) / 2.0f, 3.0f);
    game.runSeconds(1.1f);
    EXPECT_EQ(camera.fogPlane, 2.0f);
    EXPECT_EQ(camera.farPlane, 10.0f);
    EXPECT_EQ(colorAt(game.picture("fog"), {0.0f, 30.0f, 90.0f}).g, 0x40);

    game.send("MURK", Event::Off);
    game.runFrames(2);
    EXPECT_EQ(camera.farPlane, 400.0f);
    game.send("MURK", Event::On);
    game.runFrames(2);
    EXPECT_EQ(camera.farPlane, 10.0f) << "from no fog there is no blend";

    // The camera and the render states are global, so the fog would otherwise still be set for
    // whatever runs next.
    xCameraExit(&globals.camera);
    iCameraSetFogRenderStates();
}

TEST(SkyDomes, AreDrawnInOrderAroundTheCamera) {
    TestScene scene;
    const auto backdrop = [&](const char* name, u32 color, float halfWidth) {
        // The walls share one depth, so drawing order decides which of them is seen, not distance.
        const Mesh wall = boxBetween({-halfWidth, 0.0f, 10.0f}, {halfWidth, 9.0f, 11.0f});
        return scene.model(name, wall.painted(rgb(color)).unlit());
    };
    const Name models[] = {backdrop("RED", 0xFF0000, 3.0f), backdrop("GREEN", 0x00FF00, 6.0f),
                           backdrop("BLUE", 0x0000FF, 1.0f)};
    Game game(scene);
    LooseProp red(models[0], {}), green(models[1], {}), blue(models[2], {});
    xSkyDome_AddEntity(&red, 2, true);
    xSkyDome_AddEntity(&green, 1, true);
    xSkyDome_AddEntity(&blue, 2, false);
    // Green is in the list already, and this must not move it: drawn at 3, the widest wall would
    // cover both others.
    xSkyDome_AddEntity(&green, 3, true);

    constexpr xVec3 eye = {20.0f, 5.0f, 20.0f};
    holdCamera(eye, eye + g_Z3);
    game.runFrames(1);
    const host::Picture picture = game.picture("sky-domes");
    // Red and blue share order 2; blue was added later and is drawn over red.
    EXPECT_GT(colorAt(picture, eye + xVec3{0.0f, 2.0f, 10.0f}).b, 200);
    EXPECT_LT(colorAt(picture, eye + xVec3{0.0f, 2.0f, 10.0f}).r, 50);
    // The sample is at height 10. A wall that moves up with the eye spans 5 to 14 and would cover
    // it, while blue stays at 0 to 9.
    EXPECT_LT(colorAt(picture, eye + xVec3{0.0f, 5.0f, 10.0f}).b, 50) << "blue keeps its height";
    // Two units aside, blue has ended and red lies over green; at five, red has ended as well and
    // green is left.
    EXPECT_LT(colorAt(picture, eye + xVec3{2.0f, 2.0f, 10.0f}).g, 50);
    EXPECT_LT(colorAt(picture, eye + xVec3{5.0f, 2.0f, 10.0f}).r, 50);
    EXPECT_EQ(xEntGetPos(&red), g_O3);
    EXPECT_FALSE(red.baseFlags.has(BaseFlag::ReceivesShadows));
}

}  // namespace
