/*
 * Checks how models are read, pooled, attached, evaluated, culled and drawn. Atomics read through
 * the fixture get a render callback that records the frame, colour and device states of that
 * moment in a shared list, so a test renders instances and then inspects the list. Bucket tests
 * first declare their atomics with makeBuckets and then call renderFrame, which queues the
 * instances and draws the opaque ones before the translucent ones.
 */
#include <gmock/gmock.h>

#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/streams/streams.h"
#include "foundation/math/basic_rect.h"
#include "foundation/math/shapes.h"
#include "foundation/math/xMatrix.h"
#include "foundation/math/xQuat.h"
#include "foundation/memory/xMemMgr.h"
#include "platform/kit/atomic.h"
#include "platform/kit/camera.h"
#include "platform/kit/geometry.h"
#include "platform/kit/renderState.h"
#include "platform/kit/skin.h"
#include "platform/kit/world.h"
#include "render/camera/iCamera.h"
#include "render/light/xLightKit.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "render/model/xModelBucket.h"
#include "render/model/zRenderState.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace authoring;
using testing::ElementsAre;

// Holds copies, because scale, tint and device states are put back once the draw is over.
struct Draw {
    xMat4x3 frame;
    RwRGBA color;
    RwRenderStates states;
    bool prelit;
};

std::vector<Draw> draws;

// A render callback gets nothing but its atomic, so the list it fills has to be global. It notes
// the colour of the first material alone.
RpAtomic* recordDraw(RpAtomic* atomic) {
    const RpGeometry& geometry = *atomic->geometry;
    draws.push_back({atomic->frame->ltm, geometry.materials[0]->color, gRwRenderStates,
                     geometry.flags.has(RpGeometryFlag::Prelit)});
    return atomic;
}

std::vector<float> drawnDepths() {
    std::vector<float> depths;
    for (const Draw& draw : std::exchange(draws, {})) {
        depths.push_back(draw.frame.pos.z);
    }
    return depths;
}

/// A camera at the origin looks along +Z. Atomics note what they would have been drawn with.
struct Models : testing::Test {
    // Memory comes first, then the model system, then a pool of 20 instances with 8 matrices each.
    // The camera comes from its member initializer, so it exists before this body runs.
    Models() {
        xMemInit();
        xModelInit();
        xModelPoolInit(20, 8);
        globals.world = RpWorldCreate({});
        RwCameraSetFarClipPlane(camera, 200.0f);
        RwCameraBeginUpdate(camera);
        zRenderState(RenderPreset::Translucent);
    }

    ~Models() override { std::ranges::for_each(loaded, iModelUnload); }

    // Sends the model through the file format and back. Gives null when the loader refuses it. The
    // recording callback goes on the returned atomic, not on further parts of the same clump.
    RpAtomic* read(const Model& model) {
        const Bytes bytes = writeClump(model);
        RpAtomic* const atomic = iModelFileNew(bytes.data(), bytes.size());
        if (atomic) {
            atomic->renderCallBack = recordDraw;
            loaded.push_back(atomic);
        }
        return atomic;
    }

    /// Each bone hangs one unit above the one before.
    RpAtomic* withBones(int count) {
        Rig rig;
        for (int bone = 0; bone < count; ++bone) {
            rig.add("bone", bone - 1, {0.0f, static_cast<float>(bone), 0.0f});
        }
        return read({cube(), rig});
    }

    static Mesh cube(float size = 1.0f) {
        return boxBetween(xVec3::create(-size / 2), xVec3::create(size / 2));
    }

    static xModelInstance* place(RpAtomic* atomic, float depth, float alpha = 1.0f) {
        xModelInstance* const model = xModelInstanceAlloc(atomic);
        model->mat->pos.z = depth;
        model->alpha = alpha;
        return model;
    }

    static void makeBuckets(const std::vector<std::pair<RpAtomic*, PipeFlags>>& models,
                            u32 alphaCount = 8) {
        // Counting, allocating and inserting must follow in this order, and both loops must go
        // over the same atomics and flags, since the space is allocated from the counts.
        // alphaCount limits how many translucent draws a frame can hold.
        xModelBucket_PreCountReset();
        for (const auto& [atomic, flags] : models) {
            xModelBucket_PreCountBucket(atomic, flags, 1);
        }
        xModelBucket_PreCountAlloc(alphaCount);
        for (const auto& [atomic, flags] : models) {
            xModelBucket_InsertBucket(atomic, flags, 1);
        }
        xModelBucket_Init();
    }

    static void renderFrame(const std::vector<xModelInstance*>& models) {
        xModelBucket_Begin();
        std::ranges::for_each(models, xModelRender);
        xModelBucket_RenderOpaque();
        xModelBucket_RenderAlpha();
    }

    std::vector<RpAtomic*> loaded;
    RwCamera* camera = CameraCreate(640, 480, true);
};
using ModelBuckets = Models;

TEST_F(Models, AllPartsShareOneSphereWithAMargin) {
    const xSphere large = iModelBoundingSphere(read(cube(2.0f)));
    EXPECT_NEAR(large.r, 1.05f * std::sqrt(3.0f), 1e-3f);

    RpAtomic* part = read({{cube().moved({6, 0, 0}), cube(2.0f), cube().moved({-2, 0, 0})}});
    int parts = 0;
    for (; part; part = iModelFile_RWMultiAtomic(part), ++parts) {
        EXPECT_EQ(iModelBoundingSphere(part).center, large.center);
        // The centre is that of the largest part. The part at x = 6 reaches farthest: 6 plus its
        // own radius of 0.866, times the margin of 1.05, gives about 7.21.
        EXPECT_NEAR(iModelBoundingSphere(part).r, 1.05f * (6.0f + std::sqrt(0.75f)), 1e-3f);
    }
    EXPECT_EQ(parts, 3);
}

TEST_F(Models, WhatCannotBeAnimatedOrReadIsRefused) {
    EXPECT_NE(withBones(65), nullptr);
    EXPECT_EQ(withBones(66), nullptr);
    EXPECT_EQ(iModelFileNew("no clump in here", 16), nullptr);
    EXPECT_EQ(iModelStreamRead(nullptr), nullptr);
}

TEST_F(Models, APopWithNothingPushedStartsFromTheFrame) {
    RpAtomic* const atomic = withBones(3);
    // Bone 1 pops although nothing was pushed. It still adds up to 1 + 2 = 3 itself, but bone 2
    // then starts over from the frame and lands at 4, not at 7.
    rpHierarchyFind(atomic->frame)->nodes = {{}, RpNodeFlag::Pop, {}};
    const xQuat rotations[3] = {};
    const xVec3 translations[] = {{1, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    xMat4x3 bones[3];
    iModelAnimMatrices(atomic, rotations, translations, bones);
    EXPECT_EQ(bones[1].pos.x, 3.0f);
    EXPECT_EQ(bones[2].pos.x, 4.0f);
}

TEST_F(Models, InstancesComeFromTheTightestPoolThatHasRoom) {
    // Initializing again drops the fixture's pool, whose 20 places would keep the allocations
    // below from failing. The new pools are not added in order of size.
    xModelInit();
    xModelPoolInit(1, 8);
    xModelPoolInit(1, 1);
    xModelPoolInit(1, 64);
    xModelInstance* const rigid = xModelInstanceAlloc(read(cube()));
    EXPECT_NE(xModelInstanceAlloc(withBones(1)), nullptr);
    EXPECT_NE(xModelInstanceAlloc(withBones(9)), nullptr);
    EXPECT_EQ(xModelInstanceAlloc(rigid->data), nullptr);
    xModelInstanceFree(rigid);
    // The place just freed has a single matrix. A bone needs one besides the root's, so this fails
    // while the rigid cube fits.
    EXPECT_EQ(xModelInstanceAlloc(withBones(1)), nullptr);
    EXPECT_EQ(xModelInstanceAlloc(rigid->data), rigid);
}

TEST_F(Models, FreeingTakesTheAttachedAndLeavesTheRest) {
    RpAtomic* const atomic = read(cube());
    xModelInstance* chain[5];
    std::ranges::generate(chain, [&] { return xModelInstanceAlloc(atomic); });
    const auto [root, arm, hat, hand, feather] = chain;
    xModelInstanceAttach(arm, root);
    xModelInstanceAttach(hat, root);
    xModelInstanceAttach(hand, arm);
    xModelInstanceAttach(feather, hat);
    xModelInstanceFree(arm);
    EXPECT_EQ(root->next, hat);
    EXPECT_EQ(hat->next, feather);
    EXPECT_EQ(xModelInstanceAlloc(atomic), arm);
    EXPECT_EQ(xModelInstanceAlloc(atomic), hand);
}

TEST_F(Models, AttachedInstancesFollowTheirParent) {
    using enum ModelFlag;
    // A bone's matrix comes one after the root's, so entry 3 means the body's mat[4], and it fills
    // the cloak's mat[1]. The second entry, 200, names a bone that the body does not have.
    constexpr u8 remap[] = {3, 200};
    xModelInstance* const body = place(withBones(4), 10.0f);
    xMat3x3RotY(body->mat[0], 3.14159265f);
    body->mat[4].pos = {1.0f, 2.0f, 0.0f};
    xModelInstance* const hat =
        xModelInstanceAlloc(read(cube()), nullptr, {FollowBone, OffsetMatrix}, 3);
    hat->mat[1].pos.z = 0.5f;
    xModelInstance* const cloak = xModelInstanceAlloc(withBones(2), nullptr, RemapParent, 0, remap);
    xModelInstance* const copy = xModelInstanceAlloc(body->data, nullptr, ShareParent);
    // With this switch on, an instance that shares its parent uses the parent's matrices
    // themselves. The one allocated before it has its own and receives the values.
    xModelInstStaticAlloc = true;
    xModelInstance* const shared = xModelInstanceAlloc(body->data, nullptr, ShareParent);
    for (xModelInstance* child : {hat, cloak, copy, shared}) {
        xModelInstanceAttach(child, body);
    }
    xModelEval(body);

    // Half a turn about Y takes the bone's (1, 2, 0) to (-1, 2, 0), and the body's depth makes it
    // (-1, 2, 10). The offset of 0.5 is turned as well, which leaves 9.5.
    EXPECT_LT((hat->mat->pos - xVec3{-1.0f, 2.0f, 9.5f}).length(), 1e-4f);
    EXPECT_EQ(xModelGetBoneLocation(cloak, 1), xModelGetBoneLocation(body, 4));
    EXPECT_NE(copy->mat, body->mat);
    EXPECT_EQ(copy->mat[4].pos, body->mat[4].pos);
    EXPECT_EQ(shared->mat, body->mat);
    xModelInstanceUpgradeBrotherShared(shared, Visible);
    EXPECT_NE(shared->mat, body->mat);
}

TEST_F(Models, ScaleAndTintLastForOneDraw) {
    xModelInstance* const model = place(read(cube()), 10.0f, 0.5f);
    RwRGBA& color = model->data->geometry->materials[0]->color;
    color = {100, 100, 100, 200};
    model->scale = {2.0f, 1.0f, 1.0f};
    model->redMultiplier = 9.0f;
    model->blueMultiplier = 0.5f;
    xModelRender(model);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].frame.right.x, 2.0f);
    // Red is 100 * 9 = 900 and is held at 255, green stays 100, blue halves to 50. Alpha is 0.5 *
    // 255, cut to 127: the instance's alpha replaces the material's 200 and does not multiply it.
    EXPECT_EQ(draws[0].color, (RwRGBA{255, 100, 50, 127}));
    EXPECT_EQ(model->mat->right.x, 1.0f);
    EXPECT_EQ(color, (RwRGBA{100, 100, 100, 200}));

    iModelSetMaterialAlpha(model->data, 1);
    // Another model's alpha is set between the first set and its reset, so the reset no longer
    // brings back 200 and the 1 stays.
    iModelSetMaterialAlpha(read(cube()), 2);
    iModelResetMaterial(model->data);
    EXPECT_EQ(color.a, 1);
}

TEST_F(Models, AShadowCanBeInViewWhenItsModelIsNot) {
    const xModelInstance* const model = place(read(cube()), -5.0f);
    bool shadowCulled = true;
    EXPECT_TRUE(iModelCullPlusShadow(model->data, model->mat[0], {0.0f, 0.0f, 5.0f}, shadowCulled));
    EXPECT_FALSE(shadowCulled);
    EXPECT_TRUE(
        iModelCullPlusShadow(model->data, model->mat[0], {0.0f, -9.0f, -5.0f}, shadowCulled));
    EXPECT_TRUE(shadowCulled);
    // The bounding sphere has to grow with the longest axis: a radius of about 0.91 becomes 9.1,
    // enough to reach from -5 past the camera.
    model->mat->up *= 10.0f;
    EXPECT_FALSE(iModelCull(model->data, model->mat[0]));
}

TEST_F(Models, VerticesAndTagsStayWithinWhatTheGeometryHas) {
    RpAtomic* const atomic = read(cube().unlit());
    const u32 count = iModelVertCount(atomic);
    xVec3 out[4];
    // There is room for four vertices, and four are left from this start, so the request for 100
    // must be cut to 4. A start beyond the end gives 0; the unsigned difference would wrap there.
    EXPECT_EQ(iModelVertEval(atomic, count - 4, 100, &g_I3, nullptr, out), 4u);
    EXPECT_EQ(iModelVertEval(atomic, count + 1, 100, &g_I3, nullptr, out), 0u);

    xModelTagWithNormal tag;
    tag.normal.y = 1.0f;
    atomic->geometry->morphTargets[0].normals = nullptr;
    iModelTagSetup(tag, atomic, 1.0f, 2.0f, 3.0f);
    EXPECT_EQ(tag.normal, xVec3());

    atomic->geometry->morphTargets[0].verts = nullptr;
    // The first word is the number of tags, which follow with eight words each, so 17 words hold
    // two although the count claims 1000. Word 9 is the second tag's x. The point at x = 4 is
    // nearer to that tag at 5 than to the first at 0, hence the result 1.
    std::vector<u32>& words = rpGeometryAddUserData(atomic->geometry, "RM_Tags", 17)->words;
    words[0] = 1000;
    words[9] = std::bit_cast<u32>(5.0f);
    EXPECT_EQ(iModelTagSetup(tag, atomic, 4.0f, 0.0f, 0.0f), 1u);
    EXPECT_EQ(tag.position, (xVec3{5.0f, 0.0f, 0.0f}));
}

TEST_F(Models, ARectangleHasTheModelInItsMiddle) {
    const xModelInstance* const model = place(read(cube()), 0.0f);
    const xVec3 eye = {0.0f, 0.0f, 3.0f};
    // This rectangle begins beyond the screen's right edge at 1 and the next has no width, so
    // neither may draw anything.
    xModelRender2D(model, {1.2f, 0.0f, 0.5f, 0.5f}, {}, eye);
    xModelRender2D(model, {0.5f, 0.5f, 0.0f, 0.5f}, {}, eye);
    xModelRender2D(model, {0.7f, 0.1f, 0.2f, 0.4f}, {}, eye);
    ASSERT_EQ(draws.size(), 1u);
    const xVec3 seen = xMat4x3Toworld(rwCameraGetViewMatrix(camera), draws[0].frame.pos);
    // After division by depth the screen runs from 0 to 1. The third rectangle's middle is 0.7 +
    // 0.2 / 2 = 0.8 across and 0.1 + 0.4 / 2 = 0.3 down.
    EXPECT_NEAR(seen.x / seen.z, 0.8f, 1e-4f);
    EXPECT_NEAR(seen.y / seen.z, 0.3f, 1e-4f);
    EXPECT_EQ(model->mat->pos, xVec3());
}

TEST_F(ModelBuckets, OpaqueComesFirstAndThenLayersFromFarToNear) {
    RpAtomic* const small = read(cube());
    RpAtomic* const room = read(cube(44.0f));
    RpAtomic* const early = read(cube());
    makeBuckets({{small, {}}, {room, {}}, {early, PipeFlags().setLayer(5)}}, 4);
    xModelInstance* const twice = place(small, 2.0f);
    // The cube at 7 has no bucket and is drawn at once, -9 is out of view, and the opaque one at 2
    // comes twice. Of the translucent ones the fifth, at 99, finds the four places taken. Layer 5
    // goes first; then the far side of the sphere counts, so the room at 11, reaching to about 51,
    // precedes the cube at 30.
    const std::vector<xModelInstance*> models = {place(small, 10.0f, 0.999f),
                                                 place(small, 30.0f, 0.5f),
                                                 place(room, 11.0f, 0.5f),
                                                 place(early, 3.0f, 0.5f),
                                                 place(small, 99.0f, 0.5f),
                                                 place(small, -9.0f),
                                                 twice,
                                                 twice,
                                                 place(read(cube()), 7.0f)};
    for (int frame = 0; frame < 2; ++frame) {
        renderFrame(models);
        EXPECT_THAT(drawnDepths(), ElementsAre(7.0f, 2.0f, 2.0f, 3.0f, 11.0f, 30.0f, 10.0f));
    }
}

TEST_F(ModelBuckets, DistanceFadesAnInstanceAway) {
    RpAtomic* const atomic = read(cube());
    makeBuckets({{atomic, {}}});
    xModelInstance* const model = place(atomic, 0.0f);
    model->fadeStart = 10.0f;
    model->fadeEnd = 20.0f;
    for (const float depth : {10.0f, 15.0f, 20.0f}) {
        model->mat->pos.z = depth;
        renderFrame({model});
    }
    ASSERT_EQ(draws.size(), 2u);
    // Alpha is full up to 10. At 15 it is (20 - 15) / (20 - 10) = 0.5, or 127. At 20 the instance
    // is gone and is not drawn, hence two draws for three frames.
    EXPECT_EQ(draws[0].color.a, 255);
    EXPECT_EQ(draws[1].color.a, 127);
}

TEST_F(ModelBuckets, PipeFlagsSetTheDeviceAndPutItBack) {
    RpAtomic* const glass = read(cube());
    RpAtomic* const glow = read(cube());
    makeBuckets({{glass, PipeFlags::fromRaw(0x6508)}, {glow, PipeFlags::fromRaw(0x40002234)}});
    renderFrame({place(glass, 20.0f), place(glow, 10.0f)});

    ASSERT_EQ(draws.size(), 4u);
    // Two models give four draws. The first pair is drawn without colour and then with it; the
    // second shows back faces before front faces, by culling Front and then Back.
    EXPECT_FALSE(draws[0].states.colorWrite);
    EXPECT_TRUE(draws[1].states.colorWrite && draws[1].states.depthWrite);
    EXPECT_EQ(draws[2].states.cullMode, RwCullMode::Front);
    EXPECT_EQ(draws[3].states.cullMode, RwCullMode::Back);
    EXPECT_EQ(draws[3].states.destBlend, RwBlendFunction::One);
    EXPECT_EQ(draws[3].states.alphaReference, 0x40);
    EXPECT_FALSE(draws[3].states.depthWrite);

    const RwRenderStates& after = gRwRenderStates;
    EXPECT_EQ(after.cullMode, RwCullMode::None);
    EXPECT_EQ(after.srcBlend, RwBlendFunction::SrcAlpha);
    EXPECT_EQ(after.alphaReference, 1);
    EXPECT_TRUE(after.depthWrite && after.depthBeforeTexturing);
}

TEST_F(ModelBuckets, AModelMayLeaveTheFogAndKeepItsPrelightUnderAKit) {
    RpAtomic* const lamp = read(cube());
    RpAtomic* const plain = read(cube());
    for (RpAtomic* atomic : {lamp, plain}) {
        atomic->geometry->prelitColors.resize(iModelVertCount(atomic));
        atomic->geometry->flags.set(RpGeometryFlag::Prelit);
    }
    // The pipe information of a PIPT record, whose bit 16 leaves the fog.
    constexpr u32 leavesFog = 1u << 16;
    makeBuckets({{lamp, PipeFlags::fromRaw(leavesFog).setLighting(PipeLighting::KeepPrelight)},
                 {plain, {}}});
    const iFogParams fog = {.kind = FogKind::Linear, .end = 100.0f};
    iCameraSetFogParams(&fog, 0.0f);
    iCameraSetFogRenderStates();
    // A kit without lights is enough: that a kit is enabled is what switches prelight off.
    xLightKit kit;
    xLightKit_Enable(&kit, globals.world);

    // Alpha 1 goes through the opaque pass and 0.5 through the sorted one, and both have to honour
    // the flags. At 20 the lamp is the farther one, so the sorted pass draws it first.
    for (const float alpha : {1.0f, 0.5f}) {
        draws.clear();
        renderFrame({place(lamp, 20.0f, alpha), place(plain, 10.0f, alpha)});
        ASSERT_EQ(draws.size(), 2u);
        EXPECT_TRUE(draws[0].prelit && !(draws[0].states.*rwState::fogEnable)) << alpha;
        EXPECT_TRUE(!draws[1].prelit && draws[1].states.*rwState::fogEnable) << alpha;
        EXPECT_TRUE(plain->geometry->flags.has(RpGeometryFlag::Prelit));
    }
}

TEST_F(Models, APresetUndoesTheLastButIsNotSetTwice) {
    zRenderState(RenderPreset::TextBox);
    zRenderState(RenderPreset::Lightning);
    EXPECT_TRUE(gRwRenderStates.depthTest && !gRwRenderStates.depthWrite);
    EXPECT_EQ(gRwRenderStates.srcBlend, RwBlendFunction::SrcAlpha);
    EXPECT_EQ(gRwRenderStates.destBlend, RwBlendFunction::One);
    // Changes a state without the preset's knowledge. The same preset is still current, so asking
    // for it again does nothing and the change stays; code that sets a state directly has to undo
    // it itself.
    RwRenderStateSet(rwState::depthWrite, true);
    zRenderState(RenderPreset::Lightning);
    EXPECT_TRUE(gRwRenderStates.depthWrite);
}

}  // namespace
