/*
 * Exercises the engine kit from start-up to stream reading: plugins, free lists, matrix and
 * quaternion maths, frames, cameras, scene objects, particle arrays and binary models. Most tests
 * build objects by hand, change them and compare positions through isAt. The stream tests write
 * riggedModel or a small mesh to bytes and read it back, either whole to check the contents or
 * damaged to check the refusal through expectRefused. Byte offsets in the damage tests are worked
 * out from riggedModel's exact shape, so changing that model means recounting them. Objects held
 * in Owned are released by the function named beside them, while raw pointers mark places where
 * the order of destruction is itself being tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "authoring/Error.h"
#include "authoring/art/shapes.h"
#include "platform/kit/camera.h"
#include "platform/kit/engine.h"
#include "platform/kit/light.h"
#include "platform/kit/particleTank.h"
#include "platform/kit/skin.h"
#include "platform/kit/streamFormat.h"
#include "tests/platform/kit/kitTools.h"

namespace {

using namespace authoring;
using namespace kitTools;
using testing::ElementsAre;

// Accepts a vector whose distance from the given point is under 0.0001. On a mismatch the listener
// prints the coordinates, which a failed comparison of lengths would not show.
MATCHER_P3(isAt, x, y, z, "") {
    *result_listener << "it is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    // The casts let callers mix whole numbers and doubles, as in isAt(0, 0.38268, 0), which the
    // braces would otherwise refuse as narrowing.
    return (arg - RwV3d{float(x), float(y), float(z)}).length() < 1e-4f;
}

// One triangle on four bones, numbered 0 to 3 in the order they are added. The counts matter
// elsewhere: three vertices, one triangle, four bones and one extra morph target fix the offsets
// used in NonsenseIsRefusedWithOneLine.
Model riggedModel() {
    Rig rig;
    // add gives back the index that later calls name as the parent, so parents have to be added
    // before their children. The positions are in the model's space, not relative to the parent:
    // the hand rests at x = 2, not at 1 + 2.
    const int root = rig.add("root", -1, {});
    const int arm = rig.add("arm", root, {1, 0, 0});
    rig.add("hand", arm, {2, 0, 0});
    rig.add("leg", root, {0, -1, 0});

    Mesh mesh = polygon({{2, 0, 0}, {3, 0, 0}, {2, 1, 0}}).tinted(rgb(0x102030)).unlit();
    // Vertex 0 hangs by 0.75 on the hand and 0.25 on the leg. The used slots lie between empty
    // ones, so code that stops at the first zero weight would miss both.
    mesh.vertices[0].bones = {0, 2, 0, 3};
    mesh.vertices[0].weights = {0.0f, 0.75f, 0.0f, 0.25f};
    // Comes back as morph target 1, because target 0 holds the mesh's own vertices.
    mesh.morphTargets = {{{0, 0, 7}, {1, 0, 7}, {0, 1, 7}}};
    return {mesh, rig};
}

TEST(KitEngine, PluginsOpenInOrderAndAreUndoneWhenOneFails) {
    // Static, as the callbacks below capture nothing and can reach only variables with static
    // storage.
    static std::string calls;
    static bool secondOpens = false;
    EXPECT_FALSE(RpWorldPluginAttach());
    ASSERT_TRUE(RwEngineInit(nullptr, 0, 0));
    EXPECT_TRUE(RpWorldPluginAttach());
    // The comma operator notes the call and then yields the result. Capitals stand for opening and
    // small letters for closing, so the final string shows the order.
    const int first = RwEngineRegisterPlugin(
        3, 1, [](int) { return calls += "A", true; }, [](int) { return calls += "a", true; });
    const int second = RwEngineRegisterPlugin(
        8, 2, [](int) { return calls += "B", secondOpens; },
        [](int) { return calls += "b", true; });
    // The first plugin asked for 3 bytes, so the second one's block may not begin before first +
    // 3.
    EXPECT_GE(second, first + 3);
    // The id 2 is already taken, and a repeated id is answered with a negative offset.
    EXPECT_LT(RwEngineRegisterPlugin(4, 2, nullptr, nullptr), 0);

    // B fails here, so A, already open, is closed again and B is not: the string so far is "ABa".
    // Starting must then be refused, because nothing is open.
    EXPECT_FALSE(RwEngineOpen(nullptr));
    EXPECT_FALSE(RwEngineStart());
    secondOpens = true;
    EXPECT_TRUE(RwEngineOpen(nullptr) && RwEngineStart());
    EXPECT_TRUE(RwEngineStop() && RwEngineClose() && RwEngineTerm());
    // "ABa" from the failed opening, "AB" from the second, and "ba" from closing in reverse order.
    EXPECT_EQ(calls, "ABaABba");
}

TEST(KitEngine, FreeListsAlignGrowAndReuse) {
    // Five entries are taken below, more than the 2 given here, so the list has to grow while
    // earlier entries are still in use.
    const Owned<RwFreeList> list = {RwFreeListCreate(40, 2, 32), RwFreeListDestroy};
    std::vector<std::uintptr_t> entries;
    for (int i = 0; i < 5; ++i) {
        entries.push_back(reinterpret_cast<std::uintptr_t>(rwFreeListTake(list.get())));
        EXPECT_EQ(entries.back() % 32, 0u);
    }
    std::ranges::sort(entries);
    // Once sorted, neighbours less than 40 bytes apart would overlap. The same address handed out
    // twice would show up here too, as a gap of 0.
    EXPECT_EQ(std::ranges::adjacent_find(entries, [](auto a, auto b) { return b - a < 40; }),
              entries.end());
    // Sorting has reordered the entries, so this is the second lowest address and not the second
    // one taken. The next take must give back exactly this entry.
    rwFreeListRelease(list.get(), reinterpret_cast<void*>(entries[1]));
    EXPECT_EQ(rwFreeListTake(list.get()), reinterpret_cast<void*>(entries[1]));
}

TEST(KitMath, InvertsScaledAndShearedMatricesInPlace) {
    // The axes are neither of unit length nor at right angles (right and up have the dot product
    // 1.5), so transposing the rotation part would not invert it.
    RwMatrix matrix = {{.right = {2, 0.5f, 0}, .up = {0, 3, 1}, .at = {1, 0, -4}}, {5, 6, 7}};
    // Worked out before the inversion overwrites the matrix: 1 * right + 2 * up + 3 * at + pos
    // gives (10, 12.5, -3).
    const RwV3d moved = rwV3dTransformPoint({1, 2, 3}, matrix);
    // Source and target are the same object, so the inversion must not read elements that it has
    // already overwritten.
    RwMatrixInvert(matrix, matrix);
    EXPECT_THAT(rwV3dTransformPoint(moved, matrix), isAt(1, 2, 3));
}

TEST(KitMath, SlerpTakesTheShorterArc) {
    const float half = std::sqrt(0.5f);
    RtQuatSlerpCache cache;
    // The target's dot product with the identity is negative, so the cache must turn its sign.
    // That leaves a quarter turn about Y, with omega at 45 degrees.
    RtQuatSetupSlerpCache({}, {{0, -half, 0}, -half}, cache);
    ASSERT_FALSE(cache.nearlyEqual);
    // The cached ends are already divided by sin(omega), so halfway along both need just the
    // factor sin(omega / 2). For y that is 0.70711 / 0.70711 * 0.38268 = 0.38268, the sine of 22.5
    // degrees; the scalar gives its cosine, 0.92388.
    const float weight = std::sin(cache.omega / 2);
    EXPECT_THAT((cache.from.vector + cache.to.vector) * weight, isAt(0, 0.38268, 0));
    EXPECT_NEAR((cache.from.scalar + cache.to.scalar) * weight, 0.92388f, 1e-4f);

    // A scalar of -1 is the same rotation as the identity. After the change of sign the angle is
    // 0, where dividing by its sine is impossible, so the ends are kept unscaled and the target's
    // scalar reads 1.
    RtQuatSetupSlerpCache({}, {{}, -1.0f}, cache);
    EXPECT_TRUE(cache.nearlyEqual);
    EXPECT_EQ(cache.to.scalar, 1.0f);
}

TEST(KitFrames, ChildrenFollowAndAWrittenWorldMatrixStays) {
    // The child needs no owner of its own, because destroying the tree from the parent takes it
    // along.
    const Owned<RwFrame> parent = {RwFrameCreate(), rwFrameDestroyTree};
    RwFrame* const child = RwFrameCreate();
    rwFrameAddChild(parent.get(), child);
    RwFrameTranslate(child, {1, 0, 0}, RwCombine::Replace);
    rwFrameRotate(parent.get(), {0, 1, 0}, 90, RwCombine::Replace);
    RwFrameTranslate(parent.get(), {0, 5, 0}, RwCombine::After);
    // The parent's quarter turn carries the child's (1, 0, 0) to (0, 0, -1), and the translation
    // combined after it adds 5 in y.
    EXPECT_THAT(RwFrameGetLTM(child)->pos, isAt(0, 5, -1));

    // Asking for the matrix above has brought it up to date. With no frame changed since, the sync
    // has no reason to work it out again and must leave the written value standing.
    child->ltm.pos = {9, 9, 9};
    _rwFrameSyncDirty();
    EXPECT_THAT(RwFrameGetLTM(child)->pos, isAt(9, 9, 9));
}

/// A camera twice as wide as it is high, 20 deep, standing 10 back from the origin and looking
/// at it.
struct KitCameras : testing::Test {
    KitCameras() {
        _rwObjectHasFrameSetFrame(camera.get(), frame.get());
        // Half extents at depth 1: at depth d the view reaches d to each side and d / 2 up and
        // down.
        RwCameraSetViewWindow(camera.get(), {1.0f, 0.5f});
        RwCameraSetFarClipPlane(camera.get(), 20);
        // The frame moves after the camera was attached to it, so the camera has to take its place
        // from the frame when asked.
        RwFrameTranslate(frame.get(), {0, 0, -10}, RwCombine::Replace);
    }

    // Declared before the camera so that it outlives it: members are destroyed in reverse order.
    const Owned<RwFrame> frame = {RwFrameCreate(), RwFrameDestroy};
    const Owned<RwCamera> camera = {RwCameraCreate(), RwCameraDestroy};
};

TEST_F(KitCameras, ViewAndFrustumFollowTheFrame) {
    // The frame's +X is the picture's left.
    EXPECT_THAT(rwV3dTransformPoint({10, 5, 0}, rwCameraGetViewMatrix(camera.get())),
                isAt(0, 0, 10));
    // Dividing by the depth in z gives the place in the picture. Here 10 / 10 = 1 is the right and
    // bottom edge, while the point above gives 0, the left and top edge.
    EXPECT_THAT(rwV3dTransformPoint({-10, -5, 0}, rwCameraGetViewMatrix(camera.get())),
                isAt(10, 10, 10));

    using enum RwFrustumTest;
    // The origin lies at depth 10, where the view reaches 10 sideways and 5 up. A sphere of radius
    // 1 at x = 10 sits on the side plane; at x = 12 it is 2 / sqrt(2) = 1.41 away and clear of it.
    // At z = 10.5 the depth is 20.5, so the far plane at 20 still cuts it.
    const std::pair<RwV3d, RwFrustumTest> cases[] = {
        {{0, 0, 0}, Inside},       {{10, 0, 0}, Boundary}, {{12, 0, 0}, Outside},
        {{-12, 0, 0}, Outside},    {{0, 7, 0}, Outside},   {{0, -7, 0}, Outside},
        {{0, 0, 10.5f}, Boundary}, {{0, 0, 12}, Outside},  {{0, 0, -11}, Outside}};
    for (const auto& [center, expected] : cases) {
        EXPECT_EQ(RwCameraFrustumTestSphere(camera.get(), {center, 1.0f}), expected)
            << center.x << " " << center.y << " " << center.z;
    }
}

TEST_F(KitCameras, ViewAndFrustumOnceAskedForFollowEachLaterChange) {
    const auto outside = [&](const RwV3d& center) {
        return RwCameraFrustumTestSphere(camera.get(), {center, 1.0f}) == RwFrustumTest::Outside;
    };
    const auto seenAt = [&](const RwV3d& point) {
        return rwV3dTransformPoint(point, rwCameraGetViewMatrix(camera.get()));
    };
    // Both questions are asked once before any change, so that a result kept from here and not
    // renewed would fail the checks below.
    ASSERT_FALSE(outside({0, 0, 0}));
    ASSERT_THAT(seenAt({0, 0, 0}), isAt(5, 5, 10));

    // Each change comes after both have been worked out.
    RwFrameTranslate(frame.get(), {0, 0, -30}, RwCombine::Replace);
    // The origin is now at depth 30, with the far plane still at 20.
    EXPECT_TRUE(outside({0, 0, 0})) << "past the far plane";
    EXPECT_THAT(seenAt({0, 0, 0}), isAt(15, 15, 30));
    RwCameraSetFarClipPlane(camera.get(), 40);
    EXPECT_FALSE(outside({0, 0, 0})) << "within the far plane";
    RwCameraSetNearClipPlane(camera.get(), 35);
    EXPECT_TRUE(outside({0, 0, 0})) << "before the near plane";
    RwCameraSetNearClipPlane(camera.get(), 1);
    // At depth 30 the wide window reaches 30 sideways, so x = 20 is inside; with half the width it
    // reaches 15.
    EXPECT_FALSE(outside({20, 0, 0})) << "within the wide window";
    RwCameraSetViewWindow(camera.get(), {0.5f, 0.5f});
    EXPECT_TRUE(outside({20, 0, 0})) << "beside the narrow window";
    // The narrow window's left edge at depth 30 is x = 15, hence 0, and y stays in the middle with
    // 15 / 30.
    EXPECT_THAT(seenAt({15, 0, 0}), isAt(0, 15, 30));
    RwCameraSetProjection(camera.get(), RwCameraProjection::Parallel);
    // In parallel projection the window keeps its half width of 0.5 at every depth, so a sphere of
    // radius 1 at x = 2 is 1.5 beyond the edge.
    EXPECT_TRUE(outside({2, 0, 0})) << "beside the parallel window";
    // x and y are no longer scaled by the depth: the left edge is 0 and the middle of the height
    // is 0.5, while z still holds the depth.
    EXPECT_THAT(seenAt({0.5f, 0, 0}), isAt(0, 0.5f, 30));
}

TEST(KitObjects, MayBeDestroyedInAnyOrder) {
    RpWorld* const world = RpWorldCreate({});
    RpLight* const light = RpLightCreate(RpLightType::Point);
    RwCamera* const camera = RwCameraCreate();
    RwFrame* const frame = RwFrameCreate();
    _rwObjectHasFrameSetFrame(light, frame);
    RpWorldAddLight(world, light);
    // Adding the same light a second time must not list it twice.
    RpWorldAddLight(world, light);
    RpWorldAddCamera(world, camera);
    EXPECT_THAT(world->lights, ElementsAre(light));

    // Each object goes while others still refer to it, and every destruction has to clear the
    // pointers held on the other side: the light's frame, the world's list and the camera's world.
    RwFrameDestroy(frame);
    EXPECT_EQ(light->frame, nullptr);
    RpLightDestroy(light);
    EXPECT_TRUE(world->lights.empty());
    RpWorldDestroy(world);
    EXPECT_EQ(camera->world, nullptr);
    // Beginning an update makes the camera the current one and hands it back, so it is destroyed
    // while in use. The engine must then forget it.
    RwCameraDestroy(RwCameraBeginUpdate(camera));
    EXPECT_EQ(rwEngineGetCurrentCamera(), nullptr);
}

TEST(KitObjects, MaterialsKeepTheirTextureAliveUnlessItIsForcedOut) {
    const Owned<RpMaterial> material = {rpMaterialCreate(), rpMaterialDestroy};
    RwTexture* const texture = RwTextureCreate(RwRasterCreate(2, 2, 0, RwRasterKind::Texture));
    RpMaterialSetTexture(material.get(), texture);
    // The same texture serves twice in one material, so each use has to hold its own reference.
    rpMaterialSetEnvMap(material.get(), texture, nullptr, false, 1.0f);
    // Gives up the creator's reference; the material's references keep the raster.
    RwTextureDestroy(texture);
    EXPECT_NE(material->texture->raster, nullptr);

    // Lowering the count by hand makes the next release the last, although the material still
    // points at the texture. The raster goes, but the texture object itself must stay readable,
    // since it is reached through the material below.
    texture->refCount = 1;
    RwTextureDestroy(texture);
    EXPECT_EQ(material->texture->raster, nullptr);
}

TEST(KitObjects, AtomicsMovedLastFirstKeepTheirOrderInFront) {
    const auto first = clumpOf(box({1, 1, 1}));
    auto second = clumpOf(std::vector{box({2, 2, 2}), box({3, 3, 3})});
    // A copy, because the clump's own list shrinks as atomics are removed.
    const std::vector<RpAtomic*> moved = second->atomics;
    RpAtomic* const kept = first->atomics[0];
    // Each added atomic goes to the front, so adding the last one first leaves the two in their
    // old order ahead of the one kept.
    for (RpAtomic* atomic : {moved[1], moved[0]}) {
        RpClumpRemoveAtomic(second.get(), atomic);
        RpClumpAddAtomic(first.get(), atomic);
        // Without this the atomic would still hang on a frame of the second clump, which is
        // destroyed before the visit.
        RpAtomicSetFrame(atomic, first->frame);
    }
    second.reset();

    std::vector<RpAtomic*> visited;
    const auto visit = [](RpAtomic* atomic, void* list) {
        // emplace_back gives back the stored element, so the callback returns the very atomic it
        // was handed.
        return static_cast<std::vector<RpAtomic*>*>(list)->emplace_back(atomic);
    };
    RpClumpForAllAtomics(first.get(), visit, &visited);
    EXPECT_THAT(visited, ElementsAre(moved[0], moved[1], kept));
}

TEST(KitObjects, TankArraysDoNotOverlapInEitherLayout) {
    for (const RpPTankData layout : {RpPTankData::Separate, RpPTankData::Interleaved}) {
        const Owned<RpAtomic> atomic = {
            RpPTankAtomicCreate(4, {RpPTankData::Position, RpPTankData::Size, layout}),
            rpAtomicDestroy};
        const RpPTankArrays arrays = rpPTankAtomicLock(atomic.get());
        // Colours were not asked for, so their array has to test as empty.
        EXPECT_FALSE(arrays.colors);
        // Interleaved arrays step over a whole particle and so share a stride; separate ones step
        // by their own element, and a position is larger than a size.
        EXPECT_EQ(arrays.positions.stride == arrays.sizes.stride,
                  layout == RpPTankData::Interleaved);
        for (int i = 0; i < 4; ++i) {
            arrays.positions[i] = {1, 2, 3};
        }
        // A second loop, so that all positions are written before any size is read. A position
        // spilling into any particle's size would leave it other than zero.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(arrays.sizes[i], RwV2d{});
        }
    }
}

TEST(KitStreams, AModelComesBackWhole) {
    const UserData tags[] = {{"RM_Tags", {1, 0xDEADBEEF}}};
    const auto clump = readClump(writeClump(riggedModel(), tags).view());
    ASSERT_NE(clump, nullptr);
    const RpAtomic* const atomic = clump->atomics.at(0);
    RpGeometry* const geometry = atomic->geometry;
    EXPECT_THAT(geometry->morphTargets.at(1).verts[2], isAt(0, 1, 7));
    // No normals were given: the triangle's winding makes it face +Z.
    EXPECT_THAT(geometry->morphTargets[0].normals[1], isAt(0, 0, 1));
    EXPECT_EQ(geometry->prelitColors.at(2), (RwRGBA{0x10, 0x20, 0x30, 255}));
    EXPECT_THAT(rpGeometryFindUserData(geometry, "RM_Tags")->words, ElementsAre(1, 0xDEADBEEF));
    // The middle of the resting vertices, x from 2 to 3 and y from 0 to 1. The second morph target
    // at z = 7 does not count.
    EXPECT_THAT(atomic->boundingSphere.center, isAt(2.5, 0.5, 0));

    using Node = Flags<RpNodeFlag>;
    // In the order root, arm, hand, leg: the two nodes with children push and the two leaves pop,
    // so the stack ends balanced.
    EXPECT_THAT(rpHierarchyFind(atomic->frame)->nodes,
                ElementsAre(Node(RpNodeFlag::Push), Node(RpNodeFlag::Push), Node(RpNodeFlag::Pop),
                            Node(RpNodeFlag::Pop)));

    // The hand is raised by 4 and the leg stays at rest.
    std::vector<RwMatrix> bones(4, rwIdentityMatrix);
    // These are whole placements, not offsets from rest. The arm's matrix can stay the identity
    // because no vertex hangs on it.
    bones[2].pos = {2, 4, 0};
    bones[3].pos = {0, -1, 0};
    RwV3d posed[3];
    rpSkinPose(RpSkinGeometryGetSkin(geometry), bones.data(), geometry->morphTargets[0].verts,
               nullptr, posed, nullptr);
    // The hand moves vertex 0 up by 4 at weight 0.75 and the leg by nothing at 0.25, so it rises
    // by 3. The other two vertices stay where they were.
    EXPECT_THAT(posed, ElementsAre(isAt(2, 3, 0), isAt(3, 0, 0), isAt(2, 1, 0)));
}

TEST(KitStreams, MaterialsFindTheirTexturesAndGroupTheTriangles) {
    // Static so that the read callback below, which captures nothing, can reach it.
    static RwTexture* stone = nullptr;
    Image image(2, 1, rgb(0x804020));
    image.at(1, 0).a = 7;
    // An unfamiliar chunk of 5 bytes comes first, and the reader must skip it by its stated size
    // to find the texture behind it.
    Bytes stream = writeChunk(0x99, Bytes().addZeros(5)).add(writeTexture("stone", image));
    const auto dictionary = readDictionary(stream.view());
    stone = dictionary->textures.at(0);
    EXPECT_EQ(stone->name, "stone");
    EXPECT_EQ(stone->raster->pixels, image.pixels);
    // One pixel with an alpha of 7 is enough to mark the whole raster.
    EXPECT_TRUE(stone->raster->hasAlpha);

    // Answers for the one known name. "missing" gets null, and its material must load without a
    // texture instead of failing the clump.
    RwTextureSetReadCallBack(
        [](const char* name, const char*) { return name == stone->name ? stone : nullptr; });
    Mesh mesh = {.vertices = std::vector<Vertex>(4),
                 .triangles = {{{0, 1, 2}, 1}, {{1, 2, 3}, 0}, {{3, 2, 0}, 1}},
                 .materials = {{"stone"}, {"missing"}}};
    const auto clump = clumpOf(mesh);
    const RpGeometry* const geometry = clump->atomics[0]->geometry;
    EXPECT_EQ(geometry->materials[0]->texture, stone);
    EXPECT_EQ(geometry->materials[1]->texture, nullptr);
    // Triangles are gathered by material: the one of material 0 first, then both of material 1 in
    // their original order.
    EXPECT_THAT(geometry->meshIndices, ElementsAre(1, 2, 3, 0, 1, 2, 3, 2, 0));
    EXPECT_EQ(geometry->meshes.size(), 2u);

    // The mesh has vertices 0 to 3, so a corner of 4 must already be refused on writing.
    mesh.triangles[0].corners[0] = 4;
    EXPECT_THROW(writeClump(mesh), Error);
}

// Checks that reading fails, that the reason is printed on exactly one line, and that the engine
// reports a bad stream. Just the read is captured, so the messages of failed checks still reach
// the console.
void expectRefused(const Bytes& stream, const std::string& why) {
    testing::internal::CaptureStderr();
    const bool loaded = readClump(stream.view()) != nullptr;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(loaded) << why;
    EXPECT_THAT(said, testing::HasSubstr(why));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_EQ(RwErrorGet(), RwError::BadStream);
}

TEST(KitStreams, EveryTruncationIsRefusedWithOneLine) {
    using kit::format::ChunkHeader;
    const Bytes whole = writeClump(riggedModel());
    // Each length is tried twice. First the header still promises the full size; then it is
    // corrected to fit the shortened data, so the shortage shows up only inside the contents. The
    // second way needs a whole header to write to.
    for (std::size_t size = 1; size < whole.size(); ++size) {
        Bytes cut = whole;
        cut.resize(size);
        expectRefused(cut, "cut short");
        if (size >= sizeof(ChunkHeader)) {
            cut.at<ChunkHeader>(0).size = static_cast<u32>(size - sizeof(ChunkHeader));
            expectRefused(cut, "cut short");
        }
    }
}

TEST(KitStreams, NonsenseIsRefusedWithOneLine) {
    using namespace kit::format;
    // Offsets follow the written order: two frames, a byte for each of the four nodes, the atomic,
    // the material, the geometry. A vertex takes 24 bytes in each of two morph targets, 4 for its
    // colour and 8 more; the one triangle takes 8, and four bone matrices precede the skin.
    constexpr std::size_t secondFrame = sizeof(ChunkHeader) + 4 + sizeof(Frame);
    constexpr std::size_t nodes = secondFrame + sizeof(Frame);
    constexpr std::size_t atomic = nodes + 4 + 4;
    constexpr std::size_t geometry = atomic + 4 + 4 + sizeof(kit::format::Material) + 3;
    constexpr std::size_t positions = geometry + sizeof(Geometry);
    constexpr std::size_t triangle = positions + 3 * (2 * 24 + 4 + 8);
    constexpr std::size_t skinVertex = triangle + 8 + 4 * sizeof(Matrix);

    // Most wrong values are the first past the end: frames run from 0 to 1, vertices from 0 to 2,
    // bones from 0 to 3, and there is just material 0. The second frame naming 1 makes it its own
    // parent.
    const struct {
        std::size_t offset;
        u32 word;
        const char* why;
    } cases[] = {
        {offsetof(ChunkHeader, version), 7, "version"},
        {secondFrame, 1, "do not form a tree"},
        {nodes, 0x01010101, "pops more"},
        {atomic, 2, "names a frame"},
        {geometry + offsetof(Geometry, numVertices), 0x7FFFFFFF, "cut short"},
        {geometry + offsetof(Geometry, numMorphTargets), 0, "out of range"},
        {geometry + offsetof(Geometry, numBones), 300, "too many"},
        {positions, 0x7FC00000, "a vertex is out of range"},
        {triangle, 3, "names a vertex"},
        {triangle + 4, 1, "names a material"},
        {skinVertex, 4, "names a bone"},
    };
    for (const auto& [offset, word, why] : cases) {
        // Written afresh for each case, so that the reason reported belongs to this one change.
        Bytes stream = writeClump(riggedModel());
        // Numbers in the stream are big-endian, whatever the machine running the test uses.
        stream.at<be<u32>>(offset) = word;
        expectRefused(stream, why);
    }
}

}  // namespace
