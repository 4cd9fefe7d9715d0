// Surfaces, volumes and collision tables, from their builders through a loaded package.

#include "authoring/Scene.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/CollisionTable.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Surface.h"
#include "authoring/objects/Volume.h"
#include "collision/shapes/xCollis.h"
#include "collision/shapes/zCollGeom.h"
#include "collision/surfaces/zSurface.h"
#include "collision/surfaces/zVolume.h"
#include "foundation/memory/xMemMgr.h"
#include "packages/AssetTypeHandler.h"
#include "packages/xST.h"
#include "packages/zAssetReaders.h"
#include "platform/console/dvd.h"
#include "platform/console/os.h"
#include "platform/kit/atomic.h"
#include "render/model/xModel.h"
#include "tests/collision/near.h"
#include "tests/harness/BareConsole.h"
#include "tests/harness/Game.h"
#include "world/entity/xEnt.h"
#include "world/events/zEvent.h"
#include "world/flow/zGame.h"

namespace {

using namespace authoring;

// The tests add their assets to `scene` first and then call `load()`, which packs the scene,
// writes it to the console's disc and reads it back. What is added after `load()` never reaches
// the package. Only the parts of the game that these assets need are started, without a full
// `Game`.
class CollisionAssets : public testing::Test {
protected:
    void load() {
        // Only models name a reader, so the tests can ask for them as finished `RpAtomic` objects,
        // while the other types are listed by kind alone.
        static constexpr st_PACKER_ASSETTYPE types[] = {{AssetType::Surface},
                                                        {AssetType::SurfaceMapper},
                                                        {AssetType::Volume},
                                                        {AssetType::CollisionTable},
                                                        {AssetType::Model, Model_Read}};
        constexpr u32 code = fourCC("TEST");
        scene.pack().writeTo(console.disc() / "TEST.KAV");
        OSInit();
        DVDInit();
        xMemInit();
        xSTStartup(types);
        xSTPreLoadScene(code, nullptr, PackageKind::Kav);
        // Loading goes on in steps, and each call returns the progress so far. The managers below
        // look for their assets in the package, so they may start only once it has reached 1.
        while (xSTLoadStep(code) < 1.0f) {
        }
        zSurfaceInit();
        // Keys mean nothing until a mapper is registered. The id is taken from the authored
        // mapper's name, so it matches the asset that was just loaded.
        zSurfaceRegisterMapper(SurfaceMapper::nameIn(scene).id);
        zVolumeInit();
        zVolumeSetup();
        zCollGeom_Init();
    }

    BareConsole console;
    Scene scene{"TEST"};
};

TEST_F(CollisionAssets, ContactsFindTheirSurfaces) {
    // This surface is all zeros and 299 bytes long. The count of 1 after loading shows that it is
    // passed over and that SLICK alone remains.
    scene.add(AssetType::Surface, "SHORT", Bytes().addZeros(299));
    auto& mapper = scene.table<SurfaceMapper>();
    const u16 iceKey = mapper.keyFor(scene.surface("SLICK").friction(0.3f).slide(30, 15).noStand());
    // The mapper hands out a key for any name, even one that no surface in the scene has. Looking
    // such a key up must end at the default surface.
    const u16 lostKey = mapper.keyFor("NOWHERE");
    load();
    ASSERT_EQ(xSurfaceGetNumSurfaces(), 1);

    // Only the low 16 bits of an identifier form the key, so the extra bit 16 changes nothing.
    xSurface* ice = zSurfaceGetSurface(iceKey | 0x10000u);
    ASSERT_EQ(ice->id, xStrHash("SLICK"));
    EXPECT_TRUE(zSurfaceGetSlide(ice));
    // Slide angles are authored in degrees and read back in radians: 30 degrees become pi / 6.
    EXPECT_FLOAT_EQ(zSurfaceGetSlideStartAngle(ice), pi / 6);
    EXPECT_EQ(zSurfaceGetSlickness(ice), 3);

    xSurface* plain = zSurfaceGetSurface(lostKey);
    ASSERT_EQ(plain, zSurfaceGetDefault());
    EXPECT_TRUE(zSurfaceGetStandOn(plain));
    // The default surface stops a slide at 10 degrees, which is 0.17453294 in radians.
    EXPECT_FLOAT_EQ(zSurfaceGetSlideStopAngle(plain), 0.17453294f);
    EXPECT_EQ(zSurfaceGetOutOfBoundsDelay(*plain), -1.0f);

    xEnt ent;
    xModelInstance model;
    // The key is filled in before the hit flag is set, to show that `hit_id` is ignored until the
    // contact counts as a hit.
    xCollis contact = {.hit_id = iceKey};
    EXPECT_EQ(zSurfaceGetSurface(contact), plain) << "no hit";
    contact.setHit(true);
    EXPECT_EQ(zSurfaceGetSurface(contact), ice);
    // With an entity and a model in the contact, the surface comes from `model.surf` instead of
    // `hit_id`. That is still null here, so the default answers until ice is assigned below.
    contact.object = &ent;
    contact.model = &model;
    EXPECT_EQ(zSurfaceGetSurface(contact), plain) << "an entity's identifier is no key";
    EXPECT_EQ(xCollideGetCollsIdx(contact, g_NY3, g_I3), SideFloor);
    model.surf = ice;
    EXPECT_EQ(zSurfaceGetSurface(contact), ice);
    // The direction is the same as before, straight down. Only the surface has changed, and
    // `noStand()` keeps ice from counting as a floor.
    EXPECT_NE(xCollideGetCollsIdx(contact, g_NY3, g_I3), SideFloor);

    zSurfaceExit();
    // The key was good a moment ago. After the exit it falls back to the default surface, which
    // can still be asked for.
    EXPECT_EQ(zSurfaceGetSurface(iceKey), plain);
}

TEST_F(CollisionAssets, SurfacesAnswerEvents) {
    scene.surface("LAVA").friction(0.5f).startsOff();
    load();
    xSurface* lava = xSurfaceGetByIdx(0);
    EXPECT_FALSE(lava->isOn());
    zEntEvent(lava, Event::Toggle);
    EXPECT_TRUE(lava->isOn());
    // The surface is switched off and its friction spoiled, so that Reset has two things to put
    // back. Reset leaves it on, although it was built to start off.
    zEntEvent(lava, Event::Off);
    lava->friction = 0.0f;
    // Slickness grows as friction falls: 0.3 gives 3 in the test above, and zero friction gives
    // the largest integer instead of failing.
    EXPECT_EQ(zSurfaceGetSlickness(lava), INT32_MAX);
    zEntEvent(lava, Event::Reset);
    EXPECT_TRUE(lava->isOn());
    EXPECT_EQ(lava->friction, 0.5f);

    const zSurfacePropTexAnim& second = lava->props->texture_anim[1];
    // The 0.25 serves both as the speed and as the size of a step, and the last 1 picks the second
    // animation for the events that take an index.
    const EventParams ofSecond(0.25f, 0, 0, 1);
    xBase group = {.id = 42};
    zEntEvent(lava, Event::TextureAnimateOn, ofSecond);
    zEntEvent(lava, Event::SetTextureAnimSpeed, ofSecond);
    zEntEvent(lava, Event::SetTextureAnimGroup, ofSecond, &group);
    zEntEvent(lava, Event::TextureAnimateStep, ofSecond);
    EXPECT_EQ(lava->props->texture_anim_flags, SurfacePass::Second);
    EXPECT_EQ(second.speed, 0.25f);
    EXPECT_EQ(second.group_id, 42u);
    EXPECT_EQ(second.frame_zoru, 0.0f) << "the first animation is off";
    // Without parameters the toggle works on the first animation. Once that is on, the same step
    // event that did nothing before moves the second one's frame from 0 to 0.25.
    zEntEvent(lava, Event::TextureAnimateToggle);
    zEntEvent(lava, Event::TextureAnimateStep, ofSecond);
    EXPECT_EQ(second.frame_zoru, 0.25f);
}

TEST_F(CollisionAssets, TextureCoordinatesScrollPulseAndOscillate) {
    scene.surface("RIVER").scrolls({1.25f, -0.25f}, -30).pulses(SurfacePass::Second);
    scene.surface("WEED").oscillates({1, 2}, {3, 4}, {0.5f, 0});
    load();
    xSurface* river = xSurfaceGetByIdx(0);
    auto& [scroll, pulse] = river->props->uv_anim;
    // The pulse follows the frame count and not the time passed to the update: 15 frames give
    // isin(0.5).
    gFrameCount = 15;
    // One update of a whole second shows the wrapping: a shift of 1.25 ends at 0.25, -0.25 at
    // 0.75, and a turn of -30 at 330. Scale wraps too, and an infinite speed yields 0, so it
    // cannot spoil later frames.
    scroll.scale_speed = {8.5f, INFINITY, 0};
    zSurfaceUpdate(river, nullptr, 1.0f);
    EXPECT_THAT(scroll.trans, isAbout(0.25f, 0.75f, 0));
    EXPECT_THAT(scroll.scale, isAbout(1.5f, 0, 0));
    EXPECT_EQ(scroll.rot, 330.0f);
    EXPECT_THAT(pulse.trans, isAbout(isin(0.5f), isin(0.5f), 0));

    xSurface* weed = xSurfaceGetByIdx(1);
    // At speed 0.5 an update of 2 seconds carries u all the way from 1 to 3, and the next one
    // brings it back. The speed of v is 0, so it stays at 2 although its range reaches 4.
    for (const float u : {3.0f, 1.0f, 3.0f, 1.0f}) {
        zSurfaceUpdate(weed, nullptr, 2.0f);
        EXPECT_THAT(weed->props->uv_anim[0].trans, isAbout(u, 2, 0));
    }
}

TEST(SurfacesInTheGame, FlipBooksTurnTheirPagesBothWays) {
    TestScene scene;
    const Name pages = scene.group("PAGES").of({"moss.rw3", "earth.rw3", "rock.rw3"});
    scene.surface("FORTH").flipBook(pages, 4.0f);
    scene.surface("BACK").flipBook(pages, 4.0f, TextureAnimMode::Backward);
    Game game(scene);
    const auto page = [&](const char* name) {
        return objectCast<xSurface>(&game.object(name))->props->texture_anim[0].frame;
    };
    ASSERT_TRUE(game.runUntil([&] { return page("FORTH") == 1; }, 0.3f));
    // Four pages a second last 0.25 seconds each. Moving a few frames past a turn keeps the
    // samples below away from the moment of turning, where rounding could tip them to either page.
    game.runFrames(5);
    for (const s32 expected : {1, 2, 0, 1}) {
        EXPECT_EQ(page("FORTH"), expected);
        // The backward book mirrors the forward one: for pages 1, 2, 0 it shows 2, 1, 0. The
        // remainder turns 3 into 0.
        EXPECT_EQ(page("BACK"), (3 - expected) % 3);
        game.runSeconds(0.25f);
    }
}

TEST_F(CollisionAssets, VolumesHoldTheirBounds) {
    // No volume is made for a bound of unknown kind, so BALL gets index 0 and ROOM index 1,
    // although ODD was added first.
    scene.volume("ODD").record.bound.kind = static_cast<xBoundKind>(3);
    scene.volume("BALL").sphere({5, 0, 0}, 2);
    Volume& room = scene.volume("ROOM").box({0, 0, 0}, {4, 2, 6});
    room.record.bound.kind = XBOUND_OBB;
    // The stored slot holds rubbish on purpose. The queries below only come out right if setting
    // up the volume gives the bound a matrix of its own.
    room.record.bound.matrixSlot = 0xDEADBEEF;
    load();

    ASSERT_EQ(zVolumeGetNumVolumes(), 2);
    // The ball reaches from x = 3 to x = 7, so 6.9 lies just inside.
    EXPECT_TRUE(xVecHitsBound({6.9f, 0, 0}, zVolumeGetVolume(0)->GetBound()));
    const xBound& bound = zVolumeGetVolume(1)->GetBound();
    EXPECT_THAT(bound.center(), isAbout(2, 1, 3));
    EXPECT_TRUE(xVecHitsBound({3, 1, 5}, bound));
    EXPECT_FALSE(xVecHitsBound({5, 1, 5}, bound));
    EXPECT_TRUE(xQuickCullIsects(bound.cull, {-127, 127, 9, 9, -127, 127, 9, 9}));
}

TEST_F(CollisionAssets, ShortTablesAreLeftOutWithTheFailedCheck) {
    scene.add(AssetType::CollisionTable, "STUB", Bytes::of(u8{0}));
    // A head that announces three entries with none behind it. The table must be refused by its
    // size before any entry is read.
    scene.add(AssetType::CollisionTable, "CUT", Bytes::of(zCollGeomTableAsset{.count = 3}));
    // The complaints are written while loading, so the capture has to begin before `load()`.
    testing::internal::CaptureStderr();
    load();
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_THAT(complaints,
                testing::HasSubstr("is left out: its 1 bytes are fewer than its head's"));
    EXPECT_THAT(complaints, testing::HasSubstr("is left out: its 3 entries run past its 4 bytes"));
}

TEST_F(CollisionAssets, TablesSubstituteCollisionModels) {
    // The single models share this one shape, so the checks below tell them apart by their atomics
    // and not by their geometry.
    const Mesh cube = box({1, 1, 1});
    for (const char* name : {"TREE", "ARCH", "GRASS", "ROCK", "SHELL"}) {
        scene.model(name, cube);
    }
    scene.model("TRUNK", Model(std::vector{cube, cube}));
    scene.add(AssetType::CollisionTable, "EMPTY", Bytes::of(zCollGeomTableAsset{}));
    scene.table<CollisionTable>()
        .collidesAs("TREE", "TRUNK")
        .blocksCameraAs("ARCH", "SHELL")
        .letsCameraThrough("GRASS");
    load();
    xModelInstStaticAlloc = true;

    const auto atomic = [](const char* name) {
        return xSTFindAsset(xStrHash(name)).object<RpAtomic>(AssetType::Model);
    };
    xEnt ent;
    ent.baseType = BaseType::SimpleObject;
    // The result tells whether a substitute for ordinary collision was found: true for TREE, but
    // false for ARCH, whose entry concerns only the camera.
    const auto setUp = [&](const char* name) {
        ent.model = xModelInstanceAlloc(atomic(name));
        return zCollGeom_EntSetup(&ent);
    };

    ASSERT_TRUE(setUp("TREE"));
    EXPECT_EQ(ent.collisionModel->data, atomic("TRUNK"));
    ASSERT_NE(ent.collisionModel->next, nullptr);
    // TRUNK has two parts, which become a chain of instances. The second shares the matrix of the
    // drawn model and so moves along with it.
    EXPECT_EQ(ent.collisionModel->next->mat, ent.model->mat);
    EXPECT_EQ(ent.cameraCollisionModel, ent.model);

    EXPECT_FALSE(setUp("ARCH"));
    EXPECT_EQ(ent.collisionModel, ent.model);
    EXPECT_EQ(ent.cameraCollisionModel->data, atomic("SHELL"));
    // Disabling and enabling does not bring SHELL back: the camera then collides with the drawn
    // model.
    zCollGeom_CamDisable(&ent);
    zCollGeom_CamEnable(&ent);
    EXPECT_EQ(ent.cameraCollisionModel, ent.model);

    setUp("GRASS");
    EXPECT_EQ(ent.cameraCollisionModel, nullptr);
    setUp("ROCK");
    // ROCK has no entry in the table, so the camera meets the model that is drawn. A null camera
    // model, as for GRASS, lets the camera pass.
    EXPECT_EQ(ent.cameraCollisionModel, ent.model);
}

}  // namespace
