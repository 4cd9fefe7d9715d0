/*
 * Tests how entities are set up, reset, moved, animated and drawn, mostly by building them from
 * small scenes and comparing the result with positions worked out by hand. Assets go into the
 * scene before start; entities, and any change to live engine data, come after it. Several tests
 * reach into data that belongs to a loaded model rather than to one entity, such as its bounding
 * sphere, its materials or its render callback.
 */
#include "authoring/ModelInfo.h"
#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Surface.h"
#include "collision/surfaces/xSurface.h"
#include "collision/surfaces/zSurface.h"
#include "packages/xST.h"
#include "packages/xSerial.h"
#include "platform/kit/atomic.h"
#include "platform/kit/camera.h"
#include "platform/kit/geometry.h"
#include "platform/kit/material.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/zAnimList.h"
#include "tests/world/entity/EntityStage.h"
#include "world/entity/xEntAnimColl.h"
#include "world/entity/xModelInfoAsset.h"
#include "world/entity/zEntAnim.h"
#include "world/entity/zParam.h"

namespace {

using namespace authoring;
using testing::ElementsAre;

struct Entities : EntityStage {
    // The inner call runs first, so the root is added before the arm, which takes the root's index
    // as its parent and sits one unit above it.
    Entities() { rig.add("arm", rig.add("root", -1, {}), {0.0f, 1.0f, 0.0f}); }

    Name jointedModel(const Name& name) { return scene.model(name, {box({2, 1, 1}), rig}); }
    // Lasts one second and leaves the pose as it was, so tests follow state names and speeds
    // rather than bones.
    Name stillClip() {
        return addClip(scene, "STILL", rig, 1.0f, [](Pose&, float) {});
    }

    static std::string stateOf(const zEnt& ent) { return ent.model->anim->singles->state->name; }

    static std::vector<xModelInstance*> chainOf(const xEnt& ent) {
        std::vector<xModelInstance*> chain;
        for (xModelInstance* model = ent.model; model; model = model->next) {
            chain.push_back(model);
        }
        return chain;
    }

    // Link parameters are raw words, so the float goes in as its bits: mode 1.0 is stored as
    // 0x3F800000, not as the integer 1.
    static xLinkAsset drivenBy(u32 driverID, float mode) {
        return {.dstEvent = Event::DrivenBy,
                .dstAssetID = driverID,
                .param = {std::bit_cast<u32>(mode)}};
    }

    Rig rig;
};

TEST_F(Entities, ResetPutsBackWhatTheAssetSaysAndSavedStateOverridesIt) {
    const Name ice = scene.surface("SLICK");
    start();
    xEntAsset& asset = describe(cube, {3.0f, 1.0f, 5.0f});
    asset.rotation = xVec3{halfPi, 0.0f, 0.0f};
    asset.scale = xVec3{1.0f, 2.0f, 3.0f};
    asset.red = 0.5f;
    asset.surfaceID = ice.id;
    asset.moreFlags = MoreFlag::TriangleCollision;
    zEnt& ent = build(asset, AssetType::Platform);
    EXPECT_EQ(ent.collisionLevel, CollisionLevel::Triangles);
    EXPECT_EQ(ent.model->surf->owner, &ent);

    // The identity matrix drops the asset's scale along with its place, so the centre falls to
    // half the height of an unscaled cube.
    xEntReposition(ent, g_I3);
    EXPECT_THAT(xEntGetCenter(&ent), isAt(0.0f, 0.5f, 0.0f));
    ent.frame->vel = g_X3;
    ent.model->redMultiplier = 0.0f;
    // Everything spoiled above must come back with the reset below, while the state saved here has
    // to survive it.
    ent.flags.set(EntFlag::ForcedHidden);
    xSerial serial(fourCC("TEST"));
    zEntSave(&ent, &serial);

    zEntReset(&ent);
    EXPECT_TRUE(xEntIsVisible(&ent));
    // A quarter turn points the forward axis along x, and the z scale of 3 gives it its length.
    EXPECT_THAT(xEntGetFrame(&ent).at, isAt(3.0f, 0.0f, 0.0f));
    // The cube's centre is 0.5 above its origin. Doubled by the y scale and added to the
    // position's height of 1, that makes 2.
    EXPECT_THAT(xEntGetCenter(&ent), isAt(3.0f, 2.0f, 5.0f));
    EXPECT_EQ(ent.frame->vel, g_O3);
    EXPECT_EQ(ent.model->redMultiplier, 0.5f);

    serial.setClient(fourCC("TEST"));
    zEntLoad(&ent, &serial);
    EXPECT_TRUE(xEntIsEnabled(&ent));
    // ForcedHidden was set when the state was saved, and loading brings the entity back with
    // Visible itself cleared, though still enabled.
    EXPECT_FALSE(ent.flags.has(EntFlag::Visible));
}

TEST_F(Entities, KindLinksAndModelDecideWhatIsHittableAndTakesShadows) {
    const Name listedPath = jointedModel("oj03_path_m");
    const Name unlistedPath = jointedModel("oj03_path_n");
    start();
    // Asks for shadows on each entity it builds, so a missing ReceivesShadows afterwards means
    // that setup or reset took it away.
    const auto make = [&](BaseType type, const Name& model, u8 subtype = 0,
                          std::span<xLinkAsset> links = {}) -> zEnt& {
        xEntAsset& asset = describe(model);
        asset.baseType = type;
        asset.subtype = subtype;
        asset.baseFlags.set(BaseFlag::ReceivesShadows);
        return build(asset, AssetType::SimpleObject, links);
    };
    const auto hittable = [](const zEnt& ent) { return ent.moreFlags.has(MoreFlag::Hittable); };
    const auto shadowed = [](const zEnt& ent) {
        return ent.baseFlags.has(BaseFlag::ReceivesShadows);
    };

    // Only the second link listens for a hit. Passing a span of one leaves it out, which separates
    // the two simple objects below.
    xLinkAsset links[] = {{.srcEvent = Event::Run}, {.srcEvent = Event::HitCruiseBubble}};
    EXPECT_TRUE(hittable(make(BaseType::Platform, cube, 12)));
    EXPECT_FALSE(hittable(make(BaseType::SimpleObject, cube, 12, {links, 1})));
    EXPECT_TRUE(hittable(make(BaseType::SimpleObject, cube, 0, links)));

    // These two models differ in nothing but their names, so the name alone decides whether a
    // pendulum keeps its shadows.
    EXPECT_TRUE(shadowed(make(BaseType::Pendulum, listedPath)));
    EXPECT_FALSE(shadowed(make(BaseType::Pendulum, unlistedPath)));
    zEnt& glass = make(BaseType::Platform, cube);
    EXPECT_TRUE(shadowed(glass));
    // The blend changes after the entity was built with shadows, so the next reset has to decide
    // anew from the model as it is now.
    glass.model->pipeFlags.setBlend(PipeBlend::SrcAlpha, PipeBlend::One);
    zEntReset(&glass);
    EXPECT_FALSE(shadowed(glass));
}

TEST_F(Entities, LinkedRidersFollowTheirDriversByTheirMode) {
    const Name surface = scene.surface("NO ENTITY");
    start();
    zEnt& wall = build(AssetType::SimpleObject, cube);
    zEnt& driver = build(AssetType::Platform, cube);
    // Over one second the steps add up to a rise of 1 and a quarter turn about the vertical axis.
    driver.move = [](xEnt*, xScene*, float step, xEntFrame* frame) {
        frame->mode = {FrameMode::AddPosition, FrameMode::AddRotation, FrameMode::EulerRotation};
        frame->dpos = g_Y3 * step;
        frame->drot.axis = {halfPi * step, 0.0f, 0.0f};
    };
    // The last two have nothing to follow: the wall never moves, and a surface is no entity, so
    // that rider ends up without a driver.
    xLinkAsset links[] = {drivenBy(driver.id, 0.0f), drivenBy(driver.id, 1.0f),
                          drivenBy(wall.id, 1.0f), drivenBy(surface.id, 1.0f)};
    std::vector<zEnt*> riders;
    for (xLinkAsset& link : links) {
        // Each rider gets a span over its own element of the array, which lives until the test
        // ends. The driver was built earlier, so run updates it before its riders in each frame.
        riders.push_back(&build(describe(cube, {0, 0, 2}), AssetType::Platform, {&link, 1}));
    }

    run(1.0f);
    EXPECT_EQ(driver.drivenByCount, 2);
    // Mode 0 takes over the movement but not the turn, so only the height changes.
    EXPECT_THAT(xEntGetPos(riders[0]), isAt(0.0f, 1.0f, 2.0f));
    // Mode 1 also swings the rider round the driver: 2 units along z become 2 units along x, at
    // the same height of 1.
    EXPECT_THAT(xEntGetPos(riders[1]), isAt(2.0f, 1.0f, 0.0f));
    EXPECT_THAT(xEntGetPos(riders[2]), isAt(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(riders[3]->driver, nullptr);
}

TEST_F(Entities, StackableOnesLandOnTheLevelOrMountWhatIsDynamic) {
    start();
    zEnt& support = build(AssetType::Platform, cube, {10.0f, 0.0f, 0.0f});
    const auto drop = [&](const xVec3& from) -> zEnt& {
        xEntAsset& asset = describe(cube, from);
        asset.flags.set(EntFlag::Stackable);
        return build(asset, AssetType::SimpleObject);
    };
    zEnt& onFloor = drop({5.0f, 3.0f, 0.0f});
    zEnt& onSupport = drop({10.0f, 3.0f, 0.0f});
    // The support has to be built by now, as the grids are laid over what exists at this point.
    layGrids();

    run(1.0f);
    EXPECT_THAT(xEntGetPos(&onFloor), isAt(5.0f, 0.0f, 0.0f));
    // The level carries the entity without becoming its driver, and physics is switched off once
    // it has come to rest.
    EXPECT_EQ(onFloor.driver, nullptr);
    EXPECT_TRUE(onFloor.physicsFlags.none());
    // The support is one unit high and stands at 0, so the upper cube rests at 1 and is counted as
    // its rider.
    EXPECT_THAT(xEntGetPos(&onSupport), isAt(10.0f, 1.0f, 0.0f));
    EXPECT_EQ(onSupport.driver, &support);
    EXPECT_EQ(support.drivenByCount, 1);
}

TEST_F(Entities, AnimatedCollisionEnlargesBoundsOnceAndMovesByTheRootBone) {
    const Name model = jointedModel("BRIDGE");
    start();
    const RwSphere& sphere =
        xSTFindAsset(model.id).object<RpAtomic>(AssetType::Model)->boundingSphere;
    // A copy, because the sphere above is a reference into the model and grows with the builds
    // below.
    const float restRadius = sphere.radius;
    // Two entities share the jointed model and each is reset twice here, yet the radius may grow
    // only by 3, not by 9 or more. The cube goes last as the case without bones.
    for (const Name& name : {model, model, cube}) {
        xEntAsset& asset = describe(name, {4.0f, 0.0f, 0.0f});
        asset.moreFlags = MoreFlag::AnimatedCollision;
        zEntReset(&build(asset, AssetType::Platform));
    }
    zEnt& bridge = entities().front();
    EXPECT_EQ(sphere.radius, 3.0f * restRadius);
    EXPECT_THAT(bridge.bound.box.upper, isAt(4.0f, 4.0f, 3.5f));
    for (int lostLife = 0; lostLife < 2; ++lostLife) {
        zEntReset(&bridge);
    }
    EXPECT_EQ(sphere.radius, 3.0f * restRadius) << "a reset enlarges from the original";
    EXPECT_THAT(bridge.bound.box.upper, isAt(4.0f, 4.0f, 3.5f));

    for (int frame = 0; frame < 3; ++frame) {
        // The root bone is raised to 1 before each step and the entity stays at 1 instead of
        // climbing to 2 and 3, so the offset is not added to the previous frame's result.
        bridge.model->mat[1].pos = g_Y3;
        run(nominalFrameStep);
        EXPECT_THAT(xEntGetPos(&bridge), isAt(4.0f, 1.0f, 0.0f));
    }
    EXPECT_THAT(xEntGetPos(&entities().back()), isAt(4.0f, 0.0f, 0.0f)) << "it has no bones";

    // The enlarged sphere belongs to the model, so leaving the scene has to give it its first
    // radius back.
    xEntSceneExit();
    EXPECT_EQ(sphere.radius, restRadius);
}

TEST_F(Entities, OnlyWhatIsVisibleAndInViewIsDrawnButAShadowKeepsACharacterUnculled) {
    start();
    // Static, because the callback is a plain function pointer and its lambda can capture nothing.
    static int draws = 0;
    xSTFindAsset(cube.id).object<RpAtomic>(AssetType::Model)->renderCallBack =
        [](RpAtomic* atomic) {
            ++draws;
            return atomic;
        };
    RwCamera* alongZ = CameraCreate(640, 480, true);
    RwCameraSetFarClipPlane(alongZ, 200.0f);
    // Makes the camera current; the entities below must be rendered before the matching end.
    RwCameraBeginUpdate(alongZ);

    constexpr xVec3 ahead = {0.0f, 0.0f, 5.0f};
    constexpr xVec3 overhead = {0.0f, 10.0f, 5.0f};
    // Not drawn and culled are separate results. A hidden entity in view is not drawn but not
    // culled either, and a character overhead is not drawn yet stays unculled unless NoShadow is
    // set. Behind the camera even a character with a shadow is culled.
    const struct {
        BaseType type;
        Flags<EntFlag> flags;
        xVec3 pos;
        int draws;
        bool culled;
    } cases[] = {
        {BaseType::Platform, EntFlag::Visible, ahead, 1, false},
        {BaseType::Platform, {EntFlag::Visible, EntFlag::ForcedHidden}, ahead, 0, false},
        {BaseType::Platform, EntFlag::Visible, overhead, 0, true},
        {BaseType::Npc, EntFlag::Visible, ahead, 1, false},
        {BaseType::Npc, EntFlag::Visible, overhead, 0, false},
        {BaseType::Npc, {EntFlag::Visible, EntFlag::NoShadow}, overhead, 0, true},
        {BaseType::Npc, EntFlag::Visible, -ahead, 0, true},
    };
    for (const auto& row : cases) {
        // The row's index comes from its address, which works only because the loop takes rows by
        // reference.
        SCOPED_TRACE(&row - cases);
        xEntAsset& asset = describe(cube, row.pos);
        asset.baseType = row.type;
        asset.flags = row.flags;
        zEnt& ent = build(asset, AssetType::Platform);
        ent.render(&ent);
        // Reading the count also zeroes it for the next row.
        EXPECT_EQ(std::exchange(draws, 0), row.draws);
        EXPECT_EQ(ent.culled, row.culled);
    }
    RwCameraEndUpdate(alongZ);
    CameraDestroy(alongZ);
}

TEST_F(Entities, SurfacesLendATextureFromTheirGroupOnlyWhileThereIsOne) {
    const Name pages = scene.group("PAGES").of({"moss.rw3", "earth.rw3"});
    scene.surface("FLIPPING").flipBook(pages, 4.0f);
    // Names a group that does not exist, so this surface has no texture to lend.
    scene.surface("ORPHAN").flipBook("NO PAGES", 4.0f);
    start();
    /// What the entity's first material is drawn with, and whether it has its own again after.
    const auto drawnWith = [&](const char* surface) {
        xEntAsset& asset = describe(cube);
        asset.surfaceID = xStrHash(surface);
        zEnt& ent = build(asset, AssetType::SimpleObject);
        const RpMaterial& material = *ent.model->data->geometry->materials[0];
        // Remembered before the pipeline is set up, since setup swaps the texture in the material
        // itself and restoring must bring back this very pointer.
        RwTexture* const own = material.texture;
        xEntSetupPipeline(ent.model);
        RwTexture* const drawn = material.texture;
        xEntRestorePipeline(ent.model);
        EXPECT_EQ(material.texture, own) << surface;
        return std::pair(drawn, own);
    };

    const RwTexture* moss =
        xSTFindAsset(xStrHash("moss.rw3")).object<RwTexture>(AssetType::Texture);
    ASSERT_NE(moss, nullptr);
    EXPECT_EQ(drawnWith("FLIPPING").first, moss);
    // The group has two pages, frames 0 and 1, so frame 2 lies just past the end and the material
    // must keep its own texture.
    objectCast<xSurface>(zSceneFindObject(xStrHash("FLIPPING")))->props->texture_anim[0].frame = 2;
    for (const char* unusable : {"FLIPPING", "ORPHAN"}) {
        const auto [drawn, own] = drawnWith(unusable);
        EXPECT_EQ(drawn, own) << unusable;
    }
}

TEST_F(Entities, ACheckpointCollidesAsAPole) {
    const Name model = jointedModel(checkpointModelName);
    start();
    xEntAsset& asset = describe(model, {2.0f, 0.0f, 0.0f});
    // Both kinds of collision are asked for, and the checkpoint's name overrides them: the entity
    // ends up with a plain box and neither flag.
    asset.moreFlags = {MoreFlag::AnimatedCollision, MoreFlag::TriangleCollision};
    const zEnt& ent = build(asset, AssetType::SimpleObject);

    EXPECT_EQ(ent.bound.kind, XBOUND_BOX);
    // The box reaches half a unit to each side of x = 2 and is 5 high, whatever the model's own
    // size. The shadow's centre below is at half that height.
    EXPECT_THAT(ent.bound.box.upper, isAt(2.5f, 5.0f, 0.5f));
    EXPECT_TRUE(ent.miscFlags.has(MiscFlag::PyramidTop));
    EXPECT_TRUE(ent.moreFlags.none());
    EXPECT_FALSE(ent.model->flags.has(ModelFlag::AnimColl));

    xVec3 center;
    float radius = 0.0f;
    zEntGetShadowParams(&ent, center, radius, xEntShadow::RADIUS_CACHE);
    EXPECT_THAT(center, isAt(2.0f, 2.5f, 0.0f));
    EXPECT_FLOAT_EQ(radius, 2.4f * 0.167f * 7.0f);
}

TEST_F(Entities, ModelInformationBuildsATreeAndLeavesOutMissingBranches) {
    // Two atomics in one model give two instances, so the body takes up the first two places of
    // the chain.
    const Name body = scene.model("BODY", {{box({1, 1, 1}), box({2, 2, 2})}, rig});
    const Name hat = addModelInfo(scene, "HAT", {.parts = {{cube}}});
    // Parts name their parent by position. The hat hangs from part 0 at bone 1, and the last cube
    // from part 2, which is missing, so the cube is left out with it. Two instances of the body
    // and one for the hat remain.
    const Name figure = addModelInfo(
        scene, "FIGURE",
        {.parts = {{body}, {hat, ModelFlag::FollowBone, 0, 1}, {"LOST"}, {cube, {}, 2}}});
    start();

    const auto chain = chainOf(build(AssetType::Npc, figure));
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[0]->modelID, body.id);
    EXPECT_TRUE(chain[1]->flags.has(ModelFlag::ShareParent));
    EXPECT_TRUE(chain[2]->flags.has(ModelFlag::FollowBone));
    EXPECT_EQ(chain[2]->boneIndex, 1);
    EXPECT_EQ(chain[2]->parent, chain[0]);
    // Built directly instead of through model information, the second atomic is marked CopyParent
    // rather than ShareParent.
    EXPECT_TRUE(chainOf(build(AssetType::Npc, body)).at(1)->flags.has(ModelFlag::CopyParent));
}

TEST_F(Entities, OneWithAMissingOrDamagedModelIsRefused) {
    addModelInfo(scene, "NO ROOT", {.parts = {{"LOST"}, {cube}}});
    // Holding itself twice would make an unchecked descent branch at each level as well as never
    // end.
    addModelInfo(scene, "HOLDS ITSELF", {.parts = {{cube}, {"HOLDS ITSELF"}, {"HOLDS ITSELF"}}});
    addModelInfo(scene, "LATE PARENT", {.parts = {{cube}, {cube}}});
    // A parent has to come before its child. With parts 0 and 1 only, a parent of 1 is either the
    // part itself or one that comes later.
    scene.asset("LATE PARENT").data.at<xModelAssetInst>(20 + 56).parent = 1;
    addModelInfo(scene, "SHORT", {.parts = {{cube}}});
    // In 32-bit arithmetic this count times an even record size wraps to the size of a single
    // record, which is really there. A check that multiplies first would therefore accept it.
    scene.asset("SHORT").data.at<xModelAssetInfo>(0).instanceCount = 0x80000001;
    // The asset exists but is a marker, so finding the identifier is not enough.
    scene.marker("NO MODEL", {});
    start();

    for (const char* name :
         {"LOST", "NO ROOT", "HOLDS ITSELF", "LATE PARENT", "SHORT", "NO MODEL"}) {
        zEnt ent;
        // Calls zEntInit itself because build throws when it is refused.
        EXPECT_FALSE(zEntInit(&ent, &describe(name), AssetType::Platform)) << name;
    }
    EXPECT_FALSE(zEntGetModelParams(xStrHash("SHORT")));
}

TEST_F(Entities, ParametersAreFoundByNameAndNeverReadPastTheirBlock) {
    const Name tuned = addModelInfo(
        scene, "TUNED",
        {.parts = {{cube}},
         .parameters = {{"Hits", "3"}, {"Hits", "4"}, {"Reach", "{1, -2.5}"}, {"Speed", "12.5"}}});
    start();
    const ModelParams params = zEntGetModelParams(tuned.id);

    // Names match without regard to case, and the first of two equal names wins, so the result is
    // 3 and not 4.
    EXPECT_EQ(zParamGetInt(params, "HITS", 0), 3);
    EXPECT_EQ(zParamGetInt(params, "Absent", 7), 7);
    EXPECT_EQ(zParamGetFloat(params, "Speed", 0.0f), 12.5f);
    xVec3 reach;
    // The text holds two numbers, so 2 is returned and the third component comes from the default,
    // 9.
    EXPECT_EQ(zParamGetVector(params, "Reach", {7.0f, 8.0f, 9.0f}, reach), 2);
    EXPECT_EQ(reach, (xVec3{1.0f, -2.5f, 9.0f}));
    float list[3] = {};
    EXPECT_EQ(zParamGetFloatList(params, "Hits", std::array{7.0f, 8.0f, 9.0f}, list), 1);
    EXPECT_THAT(list, ElementsAre(3.0f, 8.0f, 9.0f));

    // Dropping four bytes cuts into the last value. The lookup must then give the default instead
    // of reading on beyond the view.
    const ModelParams cutInTheLastText = {params.bytes.first(params.bytes.size() - 4)};
    EXPECT_EQ(zParamGetFloat(cutInTheLastText, "Speed", -1.0f), -1.0f);
}

TEST_F(Entities, AnimationEventsPlayTheList) {
    const Name model = jointedModel("FLAG");
    const Name clip = stillClip();
    // One clip for idle and nine more make ten entries, so 10 is the highest number that can be
    // played and 11 changes nothing.
    const Name list = addAnimList(scene, "LIST", clip, std::vector<Name>(9, clip));
    start();
    xEntAsset& asset = describe(model);
    asset.animListID = list.id;
    zEnt& ent = build(asset, AssetType::SimpleObject);

    const struct {
        Event event;
        EventParams params;
        const char* state;
        float speed = 1.0f;
    } steps[] = {
        {Event::AnimStop, {}, animListIdleState},
        {Event::AnimPlay, {}, animListIdleState},
        {Event::AnimPlay, 11.0f, animListIdleState},
        {Event::AnimPlay, 2.9f, "stop1"},
        {Event::AnimPlayLoop, 10.0f, "loop9"},
        {Event::AnimStop, {}, "stop9"},
        {Event::AnimTogglePause, {}, "stop9", 0.0f},
        {Event::AnimTogglePause, {}, "stop9"},
        {Event::AnimPlayRandom, {3.0f, 3.0f}, "stop2"},
        {Event::AnimPlayRandom, {5.0f, 4.0f}, "stop2"},
        {Event::AnimPlayMaybe, {5.0f, 0.0f}, "stop2"},
        {Event::AnimPlayMaybe, {5.0f, 101.0f}, "stop4"},
        {Event::AnimPause, {}, "stop4", 0.0f},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        zEntAnimEvent(&ent, step.event, step.params);
        EXPECT_EQ(stateOf(ent), step.state);
        EXPECT_EQ(ent.model->anim->singles->speed, step.speed);
    }
    zEntReset(&ent);
    EXPECT_EQ(stateOf(ent), animListIdleState);
}

TEST_F(Entities, AutoAnimationsReturnToIdleUnlessTheyLoop) {
    AnimTable table(AnimTableBuilder::AutoEventSmall);
    table.play(animState::idle01, stillClip());
    const Name model = addModelInfo(
        scene, "MILL",
        {.parts = {{jointedModel("SAILS")}}, .animationTable = table.addTo(scene, "T")});
    start();
    zEnt& ent = build(AssetType::SimpleObject, model);

    zEntAnimEvent(&ent, Event::AnimPlay, 4.0f);
    // Here the number is the state's own, 4 for anim04, unlike the animation list, where it is one
    // higher.
    EXPECT_EQ(stateOf(ent), animState::anim04);
    // Longer than the one-second clip, so an animation played once has ended by then, while a
    // looping one is still in its state.
    run(1.5f);
    EXPECT_EQ(stateOf(ent), animState::idle01);

    zEntAnimEvent(&ent, Event::AnimPlayLoop, 4.0f);
    run(1.5f);
    EXPECT_EQ(stateOf(ent), animState::anim04);

    zEntAnimEvent(&ent, Event::AnimStop, {});
    EXPECT_EQ(stateOf(ent), animState::idle01);
    // Stopping goes to idle at once and also freezes it, where a finished animation merely returns
    // there.
    EXPECT_EQ(ent.model->anim->singles->speed, 0.0f);
}

}  // namespace
