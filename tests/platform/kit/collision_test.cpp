/*
 * Checks the kit's collision queries against slower or hand-worked answers. Random triangle soups
 * are written out, read back as a world and as a clump, and queried with random lines, spheres and
 * boxes; the hits must equal those found by trying the triangles one by one. That reference rests
 * on the single-triangle functions, so these get tests of their own, with hand-picked cases and
 * with a distance worked out in double precision. The last tests cover the callback's arguments,
 * stopping early, and vertices that change between two queries. Random input comes from seeded
 * dice, so a failing case number can be found again.
 */
#include "platform/kit/collision.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"
#include "platform/kit/geometry.h"
#include "tests/platform/kit/kitTools.h"

namespace {

using namespace authoring;
using namespace kitTools;

using Hits = std::multiset<std::size_t>;

/// Each triangle has a material of its own, by which it is known again in a world's sectors.
Mesh triangleSoup(u32 count, Dice& dice) {
    // One material per triangle, made up front, so that material i exists when triangle i names
    // it.
    Mesh mesh = {.materials = std::vector<Material>(count)};
    for (u32 i = 0; i < count; ++i) {
        const xVec3 middle = dice.inCube(10.0f);
        for (int corner = 0; corner < 3; ++corner) {
            // Triangles 0, 50, 100 and so on are spread far wider than the rest, so even the soup
            // of one triangle has a large one. Large triangles are likely to straddle the splits
            // of a tree, which small ones seldom do.
            mesh.vertices.push_back({middle + dice.inCube(i % 50 == 0 ? 9.0f : 1.5f)});
        }
        // No corners are shared: triangle i owns vertices 3i to 3i + 2, so triangle 2 has 6, 7 and
        // 8.
        mesh.triangles.push_back({{3 * i, 3 * i + 1, 3 * i + 2}, i});
    }
    return mesh;
}

// The remainder of the number picks the kind: a free line, a line straight down, a sphere or a
// box. Callers that count up therefore get the four kinds in equal shares, and can use the same
// remainder to tell them apart.
RpIntersection randomShape(int number, Dice& dice) {
    const RwV3d place = dice.inCube(11.0f);
    // Taken absolute because it serves as a radius and as half a box's size; a negative value
    // would turn the box inside out.
    const RwV3d reach = dice.inCube(3.0f).get_abs();
    switch (number % 4) {
        case 0:
            return RpIntersection::of(RwLine{place, dice.inCube(11.0f)});
        case 1:
            return RpIntersection::of(RwLine{place, {place.x, -12.0f, place.z}});
        case 2:
            return RpIntersection::of(RwSphere{place, reach.x});
        default:
            // The upper corner comes first and the lower one second.
            return RpIntersection::of(RwBBox{place + reach, place - reach});
    }
}

// The reference answer: no tree, just the single-triangle test for the shape's kind on each
// triangle in turn. It returns material numbers, which equal triangle indices only for meshes
// numbered as in triangleSoup.
Hits testEveryTriangle(const Mesh& mesh, const RpIntersection& shape) {
    // A multiset rather than a set, so that a triangle reported twice by a query makes the
    // comparison fail.
    Hits hits;
    for (const auto& [corners, material] : mesh.triangles) {
        const RwV3d& a = mesh.vertices[corners[0]].position;
        const RwV3d& b = mesh.vertices[corners[1]].position;
        const RwV3d& c = mesh.vertices[corners[2]].position;
        RwV3d normal;
        float measure = 0.0f;
        // Whatever is neither a line nor a sphere is taken for a box, so a new kind in randomShape
        // needs a branch here too.
        if (shape.type == RpIntersectionType::Line
                ? rtIntersectionLineTriangle(shape.line, a, b, c, measure)
            : shape.type == RpIntersectionType::Sphere
                ? RtIntersectionSphereTriangle(shape.sphere, a, b, c, normal, measure)
                : RtIntersectionBBoxTriangle(shape.box, a, b, c)) {
            hits.insert(material);
        }
    }
    return hits;
}

// Takes the shape by value because the kit wants a pointer to one it may write to; the caller's
// shape stays as it was for the reference test.
Hits query(RpAtomic* atomic, RpIntersection shape) {
    Hits hits;
    const auto note = [](RpIntersection*, RpCollisionTriangle* triangle, float, void* data) {
        static_cast<Hits*>(data)->insert(triangle->index);
        // Returning the triangle asks for the next one; a null pointer would end the walk at the
        // first hit.
        return triangle;
    };
    RpAtomicForAllIntersections(atomic, &shape, note, &hits);
    return hits;
}

Hits query(RpWorld* world, RpIntersection shape) {
    Hits hits;
    const auto note = [](RpIntersection*, RpWorldSector* sector, RpCollisionTriangle* triangle,
                         float, void* data) {
        // The index counts within one sector's geometry, so it can repeat between sectors. The
        // material leads back to the number the triangle had in the soup, which makes the result
        // comparable with testEveryTriangle.
        static_cast<Hits*>(data)->insert(sector->geometry->triangles[triangle->index].matIndex);
        return triangle;
    };
    RpCollisionWorldForAllIntersections(world, &shape, note, &hits);
    return hits;
}

TEST(KitCollision, TreesAgreeWithTestingEveryTriangle) {
    std::size_t hitsOfKind[4] = {};
    for (const u32 count : {1, 7, 700}) {
        Dice dice(count);
        const Mesh mesh = triangleSoup(count, dice);
        const auto world = readWorld(writeWorld(mesh, 100).view());
        const auto clump = clumpOf(mesh);
        RwMatrix place = rwIdentityMatrix;
        // Scale, turn and shift are each applied after what is already there, so their order
        // matters: a shift made first would itself be scaled and turned.
        RwMatrixScale(place, RwV3d::create(0.8f), RwCombine::After);
        rwMatrixRotate(place, {1, 2, 3}, 50, RwCombine::After);
        rwMatrixTranslate(place, {1, -2, 0.5f}, RwCombine::After);
        RwFrameTransform(clump->atomics[0]->frame, place, RwCombine::Replace);
        // The atomic is queried with shapes in world space, so its reference is the soup with the
        // same matrix applied to the vertices.
        const Mesh placed = mesh.transformed(place);

        for (int i = 0; i < 600; ++i) {
            const RpIntersection shape = randomShape(i, dice);
            const Hits expected = testEveryTriangle(mesh, shape);
            hitsOfKind[i % 4] += expected.size();
            ASSERT_EQ(query(world.get(), shape), expected) << "shape " << i;
            ASSERT_EQ(query(clump->atomics[0], shape), testEveryTriangle(placed, shape))
                << "shape " << i;
        }
    }
    // Two empty answers also agree. This makes sure that each kind of shape really met triangles,
    // more than 40 over the three soups.
    EXPECT_THAT(hitsOfKind, testing::Each(testing::Gt(40u)));
}

TEST(KitCollision, TheCapsuleWalkMissesNothingWithinItsRadius) {
    Dice dice(3);
    const Mesh mesh = triangleSoup(500, dice);
    const auto clump = clumpOf(mesh);
    const RpCollBSPTree* const tree = rpGeometryGetCollisionTree(clump->atomics[0]->geometry);
    for (int i = 0; i < 30; ++i) {
        const RwLine line = {dice.inCube(10.0f), dice.inCube(10.0f)};
        Hits visited;
        const auto note = [](std::span<const u16> triangles, void* data) {
            static_cast<Hits*>(data)->insert(triangles.begin(), triangles.end());
            return true;
        };
        _rpCollBSPTreeForAllCapsuleLeafNodeIntersections(tree, line, 1.0f, note, &visited);
        // Visiting all the triangles would satisfy the check below without any use of the tree, so
        // at least one must have been passed by.
        EXPECT_LT(visited.size(), mesh.triangles.size());
        // Steps of 1/16 are exact in binary, so the loop takes 17 samples and does reach the
        // line's end at 1.0.
        for (float along = 0.0f; along <= 1.0f; along += 0.0625f) {
            const RwSphere ball = {line.start + (line.end - line.start) * along, 1.0f};
            EXPECT_TRUE(
                std::ranges::includes(visited, testEveryTriangle(mesh, RpIntersection::of(ball))));
        }
    }
}

TEST(KitCollision, SingleTrianglesGiveExactAnswers) {
    const RwV3d a = {0, 0, 0};
    const RwV3d b = {4, 0, 0};
    const RwV3d c = {0, 4, 0};

    // In turn the nearest point lies on the face, on side ab at (2, 0, 0), at corner b, and on the
    // long side. For the second, 3 down and 4 up give 5; for the fourth, (3 + 3 - 4) / √2 is √2.
    const std::pair<RwV3d, float> distances[] = {
        {{1, 1, -2}, 2.0f}, {{2, -3, 4}, 5.0f}, {{7, -4, 0}, 5.0f}, {{3, 3, 0}, std::sqrt(2.0f)}};
    for (const auto& [center, expected] : distances) {
        RwV3d normal;
        float distance = 0.0f;
        EXPECT_FALSE(
            RtIntersectionSphereTriangle({center, expected - 0.01f}, a, b, c, normal, distance));
        // A sphere that just touches counts as a hit, while one smaller by 0.01 misses.
        ASSERT_TRUE(RtIntersectionSphereTriangle({center, expected}, a, b, c, normal, distance));
        EXPECT_FLOAT_EQ(distance, expected);
        // The normal follows the winding and not the side the sphere is on: the first center lies
        // at z = -2 and still gets +Z.
        EXPECT_EQ(normal, (RwV3d{0, 0, 1}));
    }

    float ratio = 0.0f;
    // The line falls from z = 1 to z = -3 and meets the plane after 1 of its 4 units, hence 0.25.
    EXPECT_TRUE(rtIntersectionLineTriangle({{1, 2, 1}, {1, 2, -3}}, a, b, c, ratio));
    EXPECT_FLOAT_EQ(ratio, 0.25f);
    // Limits count as inside: this line ends exactly on the plane, at a point on the long side,
    // where x + y = 4.
    EXPECT_TRUE(rtIntersectionLineTriangle({{2, 2, 1}, {2, 2, 0}}, a, b, c, ratio));
    // The first hit's line turned round: triangles are met from the front only. The next three
    // stop short of the plane or pass outside the sides.
    EXPECT_FALSE(rtIntersectionLineTriangle({{1, 2, -3}, {1, 2, 1}}, a, b, c, ratio));
    EXPECT_FALSE(rtIntersectionLineTriangle({{1, 2, 3}, {1, 2, 1}}, a, b, c, ratio));
    EXPECT_FALSE(rtIntersectionLineTriangle({{3, 2, 1}, {3, 2, -1}}, a, b, c, ratio));
    EXPECT_FALSE(rtIntersectionLineTriangle({{-1, 2, 1}, {-1, 2, -1}}, a, b, c, ratio));

    // Over the face only; beside the long edge; beside a slanting plane; without area.
    EXPECT_TRUE(RtIntersectionBBoxTriangle({{1.2f, 1.2f, 1}, {1, 1, -1}}, a, b, c));
    // The box overlaps the triangle's bounds, but its nearest corner has x + y = 4.2, beyond the
    // long side at 4.
    EXPECT_FALSE(RtIntersectionBBoxTriangle({{4, 4, 1}, {2.1f, 2.1f, -1}}, a, b, c));
    // The plane here is x + y + z = 4, and the box's farthest corner reaches just 3.9.
    EXPECT_FALSE(RtIntersectionBBoxTriangle({{1.3f, 1.3f, 1.3f}, {1, 1, 1}}, {0, 0, 4}, b, c));
    EXPECT_FALSE(RtIntersectionBBoxTriangle({{9, 9, 9}, {-9, -9, -9}}, a, b, b));
}

/// The distance from a point to a triangle, worked out in double precision the plain way: to the
/// plane when the point lies over the face, and otherwise to the nearest of the three sides.
double distanceToTriangle(const RwV3d& point, const std::array<RwV3d, 3>& corners) {
    using Vector = std::array<double, 3>;
    const auto of = [](const RwV3d& v) { return Vector{v.x, v.y, v.z}; };
    const auto minus = [](const Vector& u, const Vector& v) {
        return Vector{u[0] - v[0], u[1] - v[1], u[2] - v[2]};
    };
    const auto dot = [](const Vector& u, const Vector& v) {
        return u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
    };
    const auto cross = [](const Vector& u, const Vector& v) {
        return Vector{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                      u[0] * v[1] - u[1] * v[0]};
    };
    const Vector p = of(point);
    const Vector normal = cross(minus(of(corners[1]), of(corners[0])),
                                minus(of(corners[2]), of(corners[0])));
    // Stays true while the point is on the inner side of all three sides, seen along the normal.
    // Because the normal comes from the same winding, either winding works.
    bool overFace = true;
    double nearest2 = INFINITY;
    for (int side = 0; side < 3; ++side) {
        const Vector from = of(corners[side]);
        const Vector edge = minus(of(corners[(side + 1) % 3]), from);
        const Vector offset = minus(p, from);
        overFace = overFace && dot(cross(edge, offset), normal) >= 0.0;
        // Clamping keeps the nearest point on the side itself, so past an end the distance is to
        // the corner. A side of no length would divide zero by zero; the corners must differ.
        const double along = std::clamp(dot(offset, edge) / dot(edge, edge), 0.0, 1.0);
        const Vector toSide = {offset[0] - edge[0] * along, offset[1] - edge[1] * along,
                               offset[2] - edge[2] * along};
        nearest2 = std::min(nearest2, dot(toSide, toSide));
    }
    if (overFace) {
        // The normal is not of unit length, so its length is divided out.
        return std::fabs(dot(minus(p, of(corners[0])), normal)) / std::sqrt(dot(normal, normal));
    }
    return std::sqrt(nearest2);
}

TEST(KitCollision, SpheresMeetTheTrianglesWithinTheirRadius) {
    // Floor tiles and long thin rails, with spheres about them at every height, so that the quick
    // tests that pass a triangle by are each tried near their limits.
    Dice dice(11);
    int hits = 0;
    int misses = 0;
    for (int i = 0; i < 20000; ++i) {
        const bool rail = i % 2 == 1;
        const RwV3d a = dice.inCube(1.0f);
        const RwV3d along = rail ? RwV3d{6, dice.between(-0.1f, 0.1f), 0} : dice.inCube(2.0f);
        const RwV3d across = rail ? RwV3d{0, 0.1f, dice.between(-0.1f, 0.1f)} : dice.inCube(2.0f);
        const std::array<RwV3d, 3> corners = {a, a + along, a + across};
        const RwSphere sphere = {a + dice.inCube(rail ? 1.0f : 2.5f), dice.between(0.2f, 1.2f)};

        const double expected = distanceToTriangle(sphere.center, corners);
        RwV3d normal;
        float distance = 0.0f;
        const bool hit = RtIntersectionSphereTriangle(sphere, corners[0], corners[1], corners[2],
                                                      normal, distance);
        // Floats and doubles may disagree when the sphere all but touches, so cases within this
        // band of the radius are held to neither answer.
        constexpr double doubtful = 1e-4;
        if (expected < sphere.radius - doubtful) {
            ASSERT_TRUE(hit) << "case " << i;
            EXPECT_NEAR(distance, expected, doubtful) << "case " << i;
            ++hits;
        } else if (expected > sphere.radius + doubtful) {
            ASSERT_FALSE(hit) << "case " << i;
            ++misses;
        }
    }
    // Both outcomes must be common, or the loop would prove little about one of them.
    EXPECT_GT(hits, 2000);
    EXPECT_GT(misses, 2000);
}

TEST(KitCollision, ReportsInModelSpaceAndStopsWhenTold) {
    const auto clump = clumpOf(plane(8, 8, 8));
    RpAtomic* const atomic = clump->atomics[0];
    // A scale of 2 and a lift of 10 put the ball at height (13 - 10) / 2 = 1.5 in model space,
    // with radius 3.
    RwMatrixScale(atomic->frame->matrix, RwV3d::create(2), RwCombine::Replace);
    RwFrameTranslate(atomic->frame, {0, 10, 0}, RwCombine::After);

    int calls = 0;
    const auto stop = [](RpIntersection*, RpCollisionTriangle* triangle, float ratio,
                         void* data) -> RpCollisionTriangle* {
        ++*static_cast<int*>(data);
        EXPECT_EQ(triangle->normal, (RwV3d{0, 1, 0}));
        EXPECT_EQ(triangle->vertices[1]->y, 0.0f);
        // The ratio is distance over radius. The plane is 1.5 away from a ball of radius 3, so no
        // triangle can come nearer than 0.5, and 1 is a bare touch.
        EXPECT_GE(ratio, 0.5f);
        EXPECT_LE(ratio, 1.0f);
        return nullptr;
    };
    RpIntersection ball = RpIntersection::of(RwSphere{{0, 13, 0}, 6.0f});
    RpAtomicForAllIntersections(atomic, &ball, stop, &calls);
    // One call, because the callback returned null.
    EXPECT_EQ(calls, 1);
}

TEST(KitCollision, FollowsVerticesThatAreSwappedOrRewritten) {
    const auto clump = clumpOf(plane(8, 8, 8));
    RpAtomic* const atomic = clump->atomics[0];
    RpGeometry* const geometry = atomic->geometry;
    const auto probe = RpIntersection::of(RwLine{{17.3f, 1, 0.1f}, {17.3f, -1, 0.1f}});
    // A miss at first, which also means that a query has run on the old vertices before they
    // change.
    EXPECT_EQ(query(atomic, probe).size(), 0u);

    RwV3d* const own = geometry->morphTargets[0].verts;
    std::vector<RwV3d> shifted(own, own + geometry->numVertices);
    for (RwV3d& vertex : shifted) {
        vertex.x += 20.0f;
    }
    geometry->morphTargets[0].verts = shifted.data();
    // Only the pointer was swapped, with no lock, and the query must already see the new
    // positions: 17.3 now falls where -2.7 was.
    EXPECT_EQ(query(atomic, probe).size(), 1u);

    // Back to the geometry's own array, which is then rewritten in place. The pointer is the same
    // as at the first query, so here the lock is what announces the change.
    geometry->morphTargets[0].verts = own;
    RpGeometryLock(geometry, RpGeometryPart::Vertices);
    std::ranges::copy(shifted, own);
    rpGeometryUnlock(geometry);
    EXPECT_EQ(query(atomic, probe).size(), 1u);
}

}  // namespace
