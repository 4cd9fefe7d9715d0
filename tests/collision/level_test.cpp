/*
 * Tests the level's collision data from the written bytes to the contacts that queries return.
 * Small meshes go through writeLevel() and LoadedLevel, and some tests change bytes in between to
 * see that flags and stored vertices are obeyed and that damage is refused. The contact tests
 * place triangles around a unit sphere at the origin and check which of them win a record when
 * several compete. The last two tests do the same for models, whose triangle data and bounds
 * depend on a matrix and on posed vertices.
 */
#include "authoring/art/shapes.h"
#include "collision/level/iCollide.h"
#include "collision/level/iCollideTriangle.h"
#include "collision/level/xJSP.h"
#include "collision/shapes/xCollide.h"
#include "collision/shapes/xParabola.h"
#include "collision/shapes/xSweptSphere.h"
#include "platform/kit/atomic.h"
#include "platform/kit/collision.h"
#include "platform/kit/geometry.h"
#include "tests/collision/near.h"
#include "tests/harness/LoadedGeometry.h"

namespace {

using namespace authoring;
using Child = xClumpCollChild;

constexpr std::size_t treeAt = sizeof(JSPChunkHeader);
constexpr std::size_t branchesAt = treeAt + sizeof(JSPTreeRecord);

JSPBranchRecord& branchOf(Bytes& tree, std::size_t index) {
    return tree.at<JSPBranchRecord>(branchesAt + index * sizeof(JSPBranchRecord));
}

// Counts from the end when the index is negative: with 200 triangles, -1 is number 199. The place
// is worked out from the counts in the tree's head, so the head must still be intact when this is
// called.
JSPTriangleRecord& triangleOf(Bytes& tree, int index) {
    const JSPTreeRecord& head = tree.at<JSPTreeRecord>(treeAt);
    const std::size_t place = index < 0 ? head.triangle_count + index : index;
    return tree.at<JSPTriangleRecord>(branchesAt + head.branch_count * sizeof(JSPBranchRecord) +
                                      place * sizeof(JSPTriangleRecord));
}

// The first chunk's size covers what follows its header, so header plus size leads to the second
// chunk, and one more header length to the node list inside it.
JSPNodeListRecord& nodeListOf(Bytes& tree) {
    return tree.at<JSPNodeListRecord>(treeAt + tree.at<JSPChunkHeader>(0).size + treeAt);
}

// Distances come back as a fraction of the 10-unit ray. From a start at height 5, ground at height
// 0 is met at 0.5 and a tile at height 1 at 0.4.
xCollis rayDown(LoadedLevel& level, float x, float z) {
    xCollis contact = {.flags = XCOLLIS_NORMAL};
    iRayHitsEnv({.origin = {x, 5.0f, z}, .dir = {0.0f, -10.0f, 0.0f}}, level.env(), contact);
    return contact;
}

/// One triangle, wide enough to stand for a plane, that lies `dist` from the origin in `heading`.
Mesh facing(const xVec3& heading, float dist) {
    return polygon({{-9, 0, -9}, {0, 0, 9}, {9, 0, -9}})
        .aimed(-heading.normal())
        .moved(heading.normal() * dist);
}

/// A single leaf, so that the triangles are met in this order. Their keys count from 1.
std::vector<LevelPiece> inOrder(std::initializer_list<Mesh> meshes) {
    std::vector<LevelPiece> pieces;
    for (const Mesh& mesh : meshes) {
        pieces.push_back({mesh, static_cast<u16>(pieces.size() + 1)});
    }
    return pieces;
}

TEST(LevelGeometry, PiecesKeepTheirOrderSurfacesAndFlagsAcrossClumps) {
    const Mesh tile = plane(2, 2, 2);
    const std::vector<LevelPiece> pieces = {
        {.mesh = tile, .surfaceKey = 7, .renderFlags = LevelRenderFlag::TwoSided},
        {.mesh = tile.moved({3, 1, 0}), .surfaceKey = 8, .noStand = true},
        {.mesh = tile.moved({6, 0, 0}), .surfaceKey = 9, .collides = false},
        {.mesh = rollingGround(110).moved({10, 0, -5}), .surfaceKey = 10},
    };
    for (const bool storeVertices : {false, true}) {
        const LevelAssets assets = writeLevel(pieces, {16, storeVertices});
        ASSERT_EQ(assets.clumps.size(), 3u);
        LoadedLevel level(assets);

        const xJSPHeader& jsp = level.jsp();
        ASSERT_EQ(jsp.nodes.size(), 5u) << "the ground is too much for one atomic";
        EXPECT_STREQ(jsp.id, "JSP");
        EXPECT_EQ(jsp.nodes[0].render_flags, LevelRenderFlag::TwoSided);
        EXPECT_EQ(jsp.clump->atomics[1]->geometry->morphTargets[0].verts[0].y, 1.0f);

        EXPECT_EQ(rayDown(level, 0.1f, 0.2f).hit_id, 7u);
        EXPECT_FALSE(rayDown(level, 0.1f, 0.2f).flags.has(XCOLLIS_NOSTAND));
        EXPECT_NEAR(rayDown(level, 3.1f, 0.2f).dist, 0.4f, 1e-5f);
        EXPECT_TRUE(rayDown(level, 3.1f, 0.2f).flags.has(XCOLLIS_NOSTAND));
        EXPECT_FALSE(rayDown(level, 6.1f, 0.2f).hit());
        // The ground covers 10 to 120 in x and -5 to 105 in z, so this ray lands close to its far
        // corner. Since the ground is split over two atomics, the key has to hold across the
        // split.
        EXPECT_EQ(rayDown(level, 119.5f, 104.2f).hit_id, 10u);
    }
}

TEST(LevelGeometry, TriangleFlagsReverseTheWindingAndChooseThePass) {
    LevelAssets assets = writeLevel({{facing(g_NY3, 1)}});
    triangleOf(assets.tree, 0).tri_flags = {LevelTriangleFlag::Reversed,
                                            LevelTriangleFlag::ShadowReceiver};
    LoadedLevel level(assets);
    EXPECT_FALSE(rayDown(level, 0, 0).hit());

    // The rays are the same and just the filter has changed, so the miss above was due to the pass
    // and not to the winding. The winding shows in the normal, which points down although the
    // triangle was made to face up.
    xClumpColl_FilterFlags.set(LevelTriangleFlag::ShadowReceiver);
    EXPECT_THAT(rayDown(level, 0, 0).normal, isAbout(0, -1, 0));
}

TEST(LevelGeometry, StoredVerticesAreUsedAndOtherChunksIgnored) {
    LevelAssets assets = writeLevel({{facing(g_NY3, 1)}}, {.storeVertices = true});
    // The stored vertices are the last bytes of the tree file. Raising them by 1 leaves those in
    // the clump at height -1, so the distance tells which set was used: 0.5 for the stored ones,
    // 0.6 for the clump's. Once their chunk carries another type, the raised vertices must have no
    // effect.
    const std::size_t verticesAt = assets.tree.size() - 3 * sizeof(xVec3);
    for (std::size_t i = 0; i < 3; ++i) {
        assets.tree.at<be<xVec3>>(verticesAt + i * sizeof(xVec3)) += g_Y3;
    }
    LoadedLevel raised(assets);
    EXPECT_NEAR(rayDown(raised, 0, 0).dist, 0.5f, 1e-5f);

    assets.tree.at<JSPChunkHeader>(verticesAt - 4 - treeAt).type = JSPChunk::NodeList;
    LoadedLevel plain(assets);
    EXPECT_NEAR(rayDown(plain, 0, 0).dist, 0.6f, 1e-5f);
}

TEST(LevelGeometry, AnEmptyTreeHitsNothing) {
    LoadedLevel level({{.mesh = plane(2, 2), .collides = false, .takesShadows = false}});
    ASSERT_TRUE(level.jsp().tree->triangles.empty());
    xCollis contact;
    EXPECT_FALSE(rayDown(level, 0, 0).hit());
    EXPECT_FALSE(iSphereHitsEnv({g_O3, 1.0f}, level.env(), contact));
}

/// Makes the first `depth` branches a chain in which every line goes both ways.
void chainBranches(Bytes& tree, u32 depth) {
    const Child leaf = Child::of(Child::Leaf, 0, 0);
    // The left side reaches up to 1000 and the right side starts at -1000, so a line near the
    // origin belongs to both and has to walk the whole chain. The last branch has two leaves. The
    // tree needs at least `depth` branches, or the writes would run into its triangles.
    for (u32 i = 0; i < depth; ++i) {
        const Child next = i + 1 < depth ? Child::of(Child::Branch, 0, i + 1) : leaf;
        branchOf(tree, i) = {leaf, next, 1000.0f, -1000.0f};
    }
}

TEST(LevelGeometry, DamageIsRefusedWithAReason) {
    struct Damage {
        const char* reason;
        void (*apply)(LevelAssets& level);
    };
    // Each entry spoils one thing in a fresh copy of a sound level and names a part of the message
    // expected for it. The 10 by 10 ground has 200 triangles, so 199 is the last valid index and
    // 200 the first bad one. A branch reached twice covers both a loop (branch 1 leading back to
    // 0) and two sides sharing one child; a walk through a loop would not end.
    constexpr Damage damages[] = {
        {"before any clump", [](auto& level) { level.clumps.clear(); }},
        {"sound clump", [](auto& level) { level.clumps[0].resize(40); }},
        {"sound clump", [](auto& level) { level.tree.resize(8); }},
        {"its collision tree's 0 bytes are fewer than its head's",
         [](auto& level) { level.tree.resize(100); }},
        {"branches and 200 triangles of its collision tree run past",
         [](LevelAssets& l) { l.tree.at<JSPTreeRecord>(treeAt).branch_count = ~0u; }},
        {"starts at triangle 0 of 0",
         [](LevelAssets& l) { l.tree.at<JSPTreeRecord>(treeAt).triangle_count = 0; }},
        {"branch 0 of its collision tree is reached twice",
         [](auto& l) { branchOf(l.tree, 1).right_info = Child::of(Child::Branch, 0, 0); }},
        {"branch 1 of its collision tree is reached twice",
         [](auto& l) { branchOf(l.tree, 0).right_info = branchOf(l.tree, 0).left_info; }},
        {"splits along axis 3, not x, y or z",
         [](auto& l) { branchOf(l.tree, 0).left_info = Child::of(Child::Leaf, 3, 0); }},
        {"starts at triangle 200 of 200",
         [](auto& l) { branchOf(l.tree, 0).left_info = Child::of(Child::Leaf, 0, 200); }},
        {"neither a branch nor a leaf", [](auto& l) { branchOf(l.tree, 0).left_info = Child{}; }},
        {"collision tree is deeper than",
         [](auto& l) { chainBranches(l.tree, collisionTreeDepthLimit + 1); }},
        {"last triangle runs on past it",
         [](auto& l) { triangleOf(l.tree, -1).tri_flags = LevelTriangleFlag::LeafContinues; }},
        {"one node for each", [](auto& l) { nodeListOf(l.tree).node_count = 2; }},
        {"do not exist", [](auto& l) { triangleOf(l.tree, 5).atomic = 1; }},
        {"do not exist", [](auto& l) { triangleOf(l.tree, 5).vertex = 598; }},
        {"too few vertices", [](auto& l) { l.tree.resize(l.tree.size() - 1); }},
    };
    const LevelAssets sound = writeLevel({{rollingGround(10)}}, {.storeVertices = true});
    for (const Damage& damage : damages) {
        LevelAssets assets = sound;
        damage.apply(assets);
        EXPECT_THAT([&] { LoadedLevel level(assets); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(damage.reason)))
            << "damage " << &damage - damages;
    }

    LevelAssets deepest = sound;
    // A chain of exactly the limit must load, as one branch more is refused above. The ray passes
    // beside the ground but still goes down the full chain, which a traversal stack has to hold.
    chainBranches(deepest.tree, collisionTreeDepthLimit);
    LoadedLevel level(deepest);
    EXPECT_FALSE(rayDown(level, -5, -5).hit());
}

TEST(LevelGeometry, TheWriterKeepsLopsidedLevelsWithinTheDepthLimit) {
    Mesh mesh;
    // Makes 120 tiles, each twice the size of the one before and twice as far out. Halving the
    // space again and again would split off about one tile at a time and grow a very deep tree.
    // The ray lands on the tile of step 0, which has size 1 and was moved to x = 2.
    for (int step = -100; step < 20; ++step) {
        const float size = std::ldexp(1.0f, step);
        mesh += plane(1, 1, 3).moved({2, 0, 0}).scaled(size);
    }
    LoadedLevel level({{mesh}});
    EXPECT_TRUE(rayDown(level, 2.1f, 0.2f).hit());
}

TEST(LevelContacts, ThreeContactsAreOneVerticalAndTwoDistinctWalls) {
    struct Case {
        const char* what;
        std::vector<LevelPiece> pieces;
        std::vector<u32> keys;
    };
    const Mesh floor = facing(g_NY3, 0.8f);
    const Mesh tilted = facing({0.3f, -1, 0}, 0.8005f);
    const Mesh ceiling = facing(g_Y3, 0.2f);
    const Mesh east = facing(g_X3, 0.6f);
    const Mesh corner = facing({1, 0, 1.5f}, 0.7f);
    const Mesh between = facing({1, 0, 0.5f}, 0.3f);
    // Keys give the records in order. In the merge, `between` at 0.3 is like both `east` at 0.6
    // and `corner` at 0.7 and nearer than either, so it takes the first record and the second
    // goes. With a floor in the third record, the floor moves up into the gap, which gives 4, 3.
    // Ties are distances that differ by 0.0005, as 0.8 and 0.8005 do.
    const Case cases[] = {
        {"a like wall takes no record", inOrder({floor, east, facing({1, 0, 0.2f}, 0.7f)}), {1, 2}},
        {"a nearer like wall replaces", inOrder({east, between}), {2}},
        {"below wins over above", inOrder({floor, ceiling}), {1}},
        {"below replaces above", inOrder({ceiling, floor}), {2}},
        {"a tie goes to the flatter", inOrder({facing({0.3f, -1, 0}, 0.7995f), floor}), {2}},
        {"and stays with it", inOrder({floor, tilted}), {1}},
        {"the far wall is replaced", inOrder({corner, east, facing(g_Z3, 0.65f)}), {3, 2}},
        {"two walls merge", inOrder({east, corner, between}), {3}},
        {"the floor fills their gap", inOrder({east, corner, floor, between}), {4, 3}},
    };
    for (const Case& test : cases) {
        LoadedLevel level(test.pieces);
        xCollis contacts[4];
        const int taken = iSphereHitsEnv3({g_O3, 1.0f}, level.env(), contacts);
        std::vector<u32> keys;
        for (const xCollis& contact : std::span(contacts, taken)) {
            keys.push_back(contact.hit() ? contact.hit_id : 0);
        }
        EXPECT_EQ(keys, test.keys) << test.what;
        // At most three records are taken, so the fourth element exists to be looked at here and
        // must hold no hit.
        EXPECT_FALSE(contacts[taken].hit()) << test.what;
    }

    LoadedLevel level(inOrder({floor, east, corner}));
    xCollis two[2];
    EXPECT_EQ(iSphereHitsEnv3({g_O3, 1.0f}, level.env(), two), 2);
}

TEST(LevelContacts, TheNearestPointOfATriangleIsOnItsFaceOrASide) {
    const xVec3 corners[] = {{0, 0, 0}, {4, 0, 0}, {0, 0, 4}};
    const RpCollisionTriangle triangle = {
        g_NY3, corners[0], 0, {&corners[0], &corners[1], &corners[2]}};
    struct Case {
        const char* what;
        xVec3 center;
        xVec3 toHit;
    };
    // The last column leads from the center to the nearest point. From {3, 1, 3} the nearest point
    // of the side x + z = 4 is {2, 0, 2}, hence {-1, -1, -1} and a distance of the square root of
    // 3.
    const Case cases[] = {
        {"over the face", {1, 2, 1}, {0, -2, 0}},
        {"beside the long side", {3, 1, 3}, {-1, -1, -1}},
        {"beyond a corner", {6, 0, -1}, {-2, 0, 1}},
        {"beyond the first side", {2, -1, -3}, {0, 1, 3}},
    };
    for (const auto& [what, center, toHit] : cases) {
        xVec3 found;
        float dist = noContactDist;
        properSphereIsectTri(center, 4.0f, found, dist, triangle);
        EXPECT_THAT(found, isAbout(toHit.x, toHit.y, toHit.z)) << what;
        EXPECT_FLOAT_EQ(dist, toHit.length()) << what;
    }
    xVec3 found;
    float dist = noContactDist;
    properSphereIsectTri({9, 0, 0}, 2.0f, found, dist, triangle);
    EXPECT_GT(dist, 2.0f) << "sides beyond the radius are not taken";

    // The other half of the square belongs to the next triangle. A point on the diagonal that they
    // share, or on its line beyond them, belongs to exactly one of them or to neither.
    const xVec3 far = {4, 0, 4};
    const xVec3* const first[] = {&corners[0], &corners[1], &corners[2]};
    const xVec3* const second[] = {&corners[1], &far, &corners[2]};
    // Steps of an eighth are exact in floating point, so the points lie precisely on the diagonal.
    // Between its ends exactly one triangle must own a point, or something standing there would be
    // counted twice or fall through. The two ends and the points beyond belong to neither.
    for (float x = -1.0f; x <= 5.0f; x += 0.125f) {
        const xVec3 onDiagonal = {x, 0, 4 - x};
        const int owners = PointWithinTriangle(onDiagonal, first, g_Y3) +
                           PointWithinTriangle(onDiagonal, second, g_Y3);
        EXPECT_EQ(owners, x > 0.0f && x < 4.0f ? 1 : 0) << x;
    }
}

std::array<xCollis, SideCount> sideContacts(LoadedLevel& level, const xMat3x3& frame = g_I3) {
    std::array<xCollis, SideCount> contacts;
    std::ranges::for_each(contacts, &xCollis::forgetHit);
    const int hits = iSphereHitsEnv4({g_O3, 1.0f}, level.env(), frame, contacts);
    EXPECT_EQ(hits, std::ranges::count(contacts, true, &xCollis::hit));
    return contacts;
}

TEST(LevelContacts, SixContactsGoBySideAndTheSteeperWinsATie) {
    std::vector<LevelPiece> pieces =
        inOrder({facing(g_NY3, 0.8f), facing({0.3f, -1, 0}, 0.8005f),
                 facing(g_X3, 0.6f).insideOut(), facing({0, -1, -0.2f}, 0.5f)});
    pieces[3].noStand = true;
    LoadedLevel level(pieces);
    const auto contacts = sideContacts(level);

    // Among near ties the tilted triangle wins here, the opposite of iSphereHitsEnv3(). The wall
    // was turned inside out, yet its normal still points back at the sphere, and the push out is 1
    // - 0.6 = 0.4 long. The fourth piece lies mostly below, but as noStand it goes to the back and
    // not to the floor.
    EXPECT_EQ(contacts[SideFloor].hit_id, 2 | hitIDWorldBit);
    EXPECT_FALSE(contacts[SideCeiling].hit());
    EXPECT_THAT(contacts[SideRight].normal, isAbout(-1, 0, 0));
    EXPECT_THAT(contacts[SideRight].depenetration, isAbout(-0.4f, 0, 0));
    EXPECT_TRUE(contacts[SideBack].flags.has(XCOLLIS_HIT | XCOLLIS_NOSTAND));

    xMat3x3 facingEast;
    xMat3x3RotY(facingEast, halfPi);
    EXPECT_EQ(sideContacts(level, facingEast)[SideFront].hit_id, 3 | hitIDWorldBit);
}

TEST(LevelContacts, ASecondWorldIsSearchedAndMarked) {
    const Mesh floor = facing(g_NY3, 0.8f);
    LoadedLevel level = LoadedLevel::ofWorlds(facing(g_X3, 0.6f), &floor);
    const auto contacts = sideContacts(level);
    // The bit tells the worlds apart: the second world's floor comes back with it and the first
    // world's wall with a plain 0.
    EXPECT_EQ(contacts[SideFloor].hit_id, hitIDWorldBit);
    EXPECT_TRUE(contacts[SideRight].hit());
    EXPECT_EQ(contacts[SideRight].hit_id, 0u);
    EXPECT_TRUE(rayDown(level, -1, 0).hit());

    xSweptSphere sweep;
    xSweptSpherePrepare(sweep, g_O3, {0, -5, 0}, 0.1f);
    EXPECT_FALSE(xSweptSphereToEnv(sweep, level.env())) << "sweeps see only the first";
    xCollis contact;
    EXPECT_FALSE(xParabolaHitsEnv({g_O3, g_X3, 10.0f, 0.0f, 9.0f}, level.env(), contact));
}

TEST(LevelContacts, ARecordWithoutFlagsAsksOnlyWhetherAnythingTouches) {
    LoadedLevel level({{plane(4, 4).moved(g_NY3)}});
    xCollis contact;
    EXPECT_TRUE(iSphereHitsEnv({g_O3, 1.5f}, level.env(), contact));
    // With no flags set, the answer is yes or no and the distance is left untouched.
    EXPECT_EQ(contact.dist, noContactDist);

    contact.flags = XCOLLIS_DIST;
    EXPECT_FALSE(iSphereHitsEnv({g_O3, 1.0f}, level.env(), contact)) << "exactly at the radius";
}

TEST(ModelContacts, TriangleDataFollowsTheModel) {
    LoadedModel model(facing(g_NY3, 0.5f));
    // Doubled in scale, the triangle lies at height -1, and sphere and ray both meet it at {1, -1,
    // 2}. Raising the posed vertices by 1 then lifts that point by 2 in the world, and the new
    // position adds 10 in x, which gives {11, 1, 2}. The contacts were taken before either change,
    // so the point has to be worked out again from the triangle.
    xMat3x3ScaleC(model.mat, 2, 2, 2);
    xCollis sphereContact = {.flags = XCOLLIS_TRIDATA};
    xCollis rayContact = sphereContact;
    ASSERT_TRUE(xSphereHitsModel({{1, 0, 2}, 1.5f}, &model.instance, sphereContact));
    ASSERT_TRUE(iRayHitsModel({{0, 0, 2}, {2, -2, 0}}, &model.instance, rayContact));

    const xVec3* rest = model.instance.data->geometry->morphTargets[0].verts;
    xVec3 posed[] = {rest[0] + g_Y3, rest[1] + g_Y3, rest[2] + g_Y3};
    model.instance.animCollVerts = posed;
    model.mat.pos = {10, 0, 0};
    EXPECT_THAT(xCollisTriHit(sphereContact.tri, model.instance), isAbout(11, 1, 2));
    EXPECT_THAT(xCollisTriHit(rayContact.tri, model.instance), isAbout(11, 1, 2));
}

TEST(ModelContacts, BoundsEncloseTheVerticesAndOnlyMoveWithTheModel) {
    LoadedModel model(boxBetween({-1, 0, -2}, {1, 3, 2}));
    xMat3x3ScaleC(model.mat, 2, 2, 2);
    model.mat.pos = {10, 0, 0};
    xBox box;
    iBoxForModel(box, &model.instance);
    EXPECT_THAT(box.lower, isAbout(9, 0, -2));
    EXPECT_THAT(box.upper, isAbout(11, 3, 2));

    // The corner is compared where the mesh has it, without the model's 10 units in x, so the
    // sphere is in the model's own space. The upper limit of 4 rejects a sphere that encloses the
    // box too loosely, as half its diagonal is about 2.7.
    xSphere sphere;
    iSphereForModel(sphere, &model.instance);
    EXPECT_LE(xVec3Dist(sphere.center, {1, 3, 2}), sphere.r + 0.001f);
    EXPECT_LT(sphere.r, 4.0f);
}

}  // namespace
