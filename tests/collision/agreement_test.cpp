// Every query that goes through a tree must answer as testing each triangle would.

#include <gtest/gtest.h>

#include "authoring/art/noise.h"
#include "collision/level/iCollide.h"
#include "collision/shapes/xCollide.h"
#include "collision/shapes/xParabola.h"
#include "collision/shapes/xSweptSphere.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "tests/harness/LoadedGeometry.h"

namespace {

using authoring::Dice;
using authoring::Mesh;
using Corners = std::array<xVec3, 3>;

// Throws random rays, spheres, swept spheres and parabolas at a cluttered mesh and compares the
// collision code's answers with those BruteForce works out from each triangle. The first three
// kinds run over four forms of the same triangles: a level with a tree, a level of worlds, and a
// placed model with and without its tree. For a model the truth is built from the mesh moved by
// the same matrix. The dice have fixed seeds, so a case number that fails will fail again. Hits
// are counted, so a query that never hits, or nearly always does, fails too.
constexpr int caseCount = 2000;
constexpr float tolerance = 0.002f;
// The shards, the random start points and the fixed point of the model's placement all centre
// here, so the queries meet the geometry in each form.
constexpr xVec3 middle = {6.0f, 0.0f, 6.0f};

// Each triangle brings three vertices of its own, even where corners coincide. The index of the
// first is taken before they are added.
void addTriangle(Mesh& mesh, const Corners& corners) {
    const auto first = static_cast<u32>(mesh.vertices.size());
    for (const xVec3& corner : corners) {
        mesh.vertices.push_back({.position = corner});
    }
    mesh.triangles.push_back({{first, first + 1, first + 2}});
}

/// Ground with shards all over it. Some have a triangle without area along an edge or at a corner.
Mesh clutter() {
    Mesh mesh = rollingGround(12);
    Dice dice(1);
    for (int shard = 0; shard < 90; ++shard) {
        const xVec3 a = middle + dice.inCube(6.0f);
        const Corners corners = {a, a + dice.inCube(2.0f), a + dice.inCube(2.0f)};
        addTriangle(mesh, corners);
        // Holds for 18 of the 90 shards, 0 to 85, and adds 54 triangles without area: one with a
        // doubled corner, one that is a single point and one with three corners in a line. They
        // have no normal, and a query must not let that spoil its answer.
        if (shard % 5 == 0) {
            addTriangle(mesh, {a, corners[1], corners[1]});
            addTriangle(mesh, {a, a, a});
            addTriangle(mesh, {a, (a + corners[2]) * 0.5f, corners[2]});
        }
    }
    return mesh;
}

/// Answers by looking at every triangle, with arithmetic of its own.
class BruteForce {
public:
    // Copies the corner positions, so the mesh is not needed afterwards.
    explicit BruteForce(const Mesh& mesh) {
        for (const authoring::Triangle& triangle : mesh.triangles) {
            const auto [a, b, c] = triangle.corners;
            triangles.push_back(
                {mesh.vertices[a].position, mesh.vertices[b].position, mesh.vertices[c].position});
        }
    }

    // The distance to the nearest triangle, or noContactDist if nothing is nearer than that.
    float distanceTo(const xVec3& point) const {
        float nearest = noContactDist;
        for (const Corners& corners : triangles) {
            const xVec3 normal = normalOf(corners);
            const float height = std::fabs(normal.dot(point - corners[0]));
            // A triangle is never nearer than its plane, so one whose plane is already too far can
            // be skipped. A triangle without area has a zero normal and height 0, and goes on to
            // the rim.
            if (height >= nearest) {
                continue;
            }
            // Straight above or below the triangle the height is the distance. Elsewhere the
            // nearest point lies on an edge.
            nearest =
                isOver(corners, normal, point) ? height : std::min(nearest, toRim(corners, point));
        }
        return nearest;
    }

    /// The fraction of the way at which a triangle is first crossed.
    std::optional<float> firstCrossing(const xVec3& from, const xVec3& to) const {
        std::optional<float> first;
        for (const Corners& corners : triangles) {
            const xVec3 normal = normalOf(corners);
            const float before = normal.dot(from - corners[0]);
            const float after = normal.dot(to - corners[0]);
            // True only for ends strictly on opposite sides. A line that starts or ends on the
            // plane does not count, nor does a triangle without area, where both values are 0.
            if (before * after < 0.0f) {
                // With 3 before and -1 after, the plane is met at 3 / 4 = 0.75 of the way.
                const float t = before / (before - after);
                if (t < first.value_or(2.0f) && isOver(corners, normal, xVec3Lerp(from, to, t))) {
                    first = t;
                }
            }
        }
        return first;
    }

    /// Without the triangles whose plane comes within `dist` of the point.
    BruteForce clearOf(const xVec3& point, float dist) const {
        BruteForce rest = *this;
        // Goes by the plane and not the triangle, so a distant triangle is dropped as well if its
        // plane passes near the point. Those without area have height 0 and go too.
        std::erase_if(rest.triangles, [&](const Corners& corners) {
            return std::fabs(normalOf(corners).dot(point - corners[0])) < dist;
        });
        return rest;
    }

    std::vector<Corners> triangles;

private:
    static xVec3 normalOf(const Corners& corners) {
        const xVec3 area = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
        // The cross product of two sides is twice the area in length. Below the limit it has no
        // usable direction, and the zero vector makes the callers treat the triangle as its edges
        // alone.
        return area.length2() > 1e-9f ? area.normal() : g_O3;
    }

    static bool isOver(const Corners& corners, const xVec3& normal, const xVec3& point) {
        for (int i = 0; i < 3; ++i) {
            // The point must be on the inner side of all three edges. The normal comes from the
            // same corner order, so either winding works. A point exactly on an edge is not over
            // the triangle, and with a zero normal no point is.
            if ((corners[(i + 1) % 3] - corners[i]).cross(point - corners[i]).dot(normal) <= 0.0f) {
                return false;
            }
        }
        return true;
    }

    static float toRim(const Corners& corners, const xVec3& point) {
        float nearest = noContactDist;
        for (int i = 0; i < 3; ++i) {
            const xVec3 edge = corners[(i + 1) % 3] - corners[i];
            // The nearest point of the edge as a fraction of its length. An edge of length 2 with
            // the point 3 along it gives 6 / 4 = 1.5, which is limited to 1, the far corner. An
            // edge of no length gives 0, its one corner.
            const float t = divideOr(edge.dot(point - corners[i]), edge.length2(), 0.0f);
            nearest =
                std::min(nearest, xVec3Dist(point, corners[i] + edge * range_limit(t, 0.f, 1.f)));
        }
        return nearest;
    }
};

// The order matters: isModel() takes everything from Model on as a model, and PrintTo uses the
// value as an index into its names.
enum class Form { Tree, World, Model, ModelWithoutTree };

// gtest calls this by its name when it prints a parameter, so a failure shows the form in words.
void PrintTo(Form form, std::ostream* out) {
    constexpr const char* names[] = {"Tree", "World", "Model", "ModelWithoutTree"};
    *out << names[static_cast<int>(form)];
}

/// The same triangles in each of the forms that the game collides with.
class CollisionAgreement : public testing::TestWithParam<Form> {
protected:
    static xMat4x3 placement() {
        xMat4x3 mat;
        xMat3x3Euler(mat, 0.7f, 0.2f, -0.4f);
        xMat3x3SMul(mat, mat, 1.25f);
        // Keeps the middle where it was while the rest turns and grows around it. In one
        // dimension, 6 scaled by 1.25 is 7.5, and a shift of -1.5 brings it back to 6.
        mat.pos = middle - xMat3x3RMulVec(mat, middle);
        return mat;
    }

    CollisionAgreement() {
        // The members are already built when this runs, so the model loses a tree it had and its
        // queries must manage without.
        if (GetParam() == Form::ModelWithoutTree) {
            model.instance.data->geometry->collisionTree.reset();
        }
    }

    bool isModel() const { return GetParam() >= Form::Model; }
    xEnv* env() { return GetParam() == Form::Tree ? tree.env() : world.env(); }
    // Reaches a tenth further out to the sides than the shards' first corners, so some queries
    // start outside the clutter, and less far up and down.
    xVec3 somewhere() { return middle + dice.inCube(6.0f) * xVec3{1.1f, 0.6f, 1.1f}; }

    /// Every fourth runs along an axis, where slopes and cut points are at their worst.
    xVec3 someMove(int number) {
        const xVec3 move = dice.inCube(5.0f);
        const xVec3 axes[] = {g_X3, g_Y3, g_Z3};
        // Multiplying by an axis leaves one component. Cases 0, 4 and 8 take x, y and z in turn,
        // so all three axes come up.
        return number % 4 == 0 ? move * axes[number % 3] : move;
    }

    // Members are built in the order they are declared, so the mesh has to come before the levels,
    // the model and the truth made from it.
    const Mesh mesh = clutter();
    LoadedLevel tree{authoring::writeLevel({{mesh}})};
    LoadedLevel world = LoadedLevel::ofWorlds(mesh);
    LoadedModel model{mesh, placement()};
    const BruteForce truth{isModel() ? mesh.transformed(placement()) : mesh};
    Dice dice{7};
    int hits = 0;

    void TearDown() override {
        // More than 200 and fewer than 1800 of the 2000 cases must hit, so both answers are really
        // tested. gtest makes a new fixture for each test, so the count starts at 0.
        EXPECT_GT(hits, caseCount / 10);
        EXPECT_LT(hits, caseCount * 9 / 10);
    }
};

TEST_P(CollisionAgreement, Rays) {
    for (int number = 0; number < caseCount; ++number) {
        const xRay3 ray = {
            somewhere(), someMove(number), 0.25f, 1.5f, {RayFlag::HasMin, RayFlag::HasMax}};
        // Covers just the part of the ray between its minimum and maximum, so a triangle before
        // 0.25 or beyond 1.5 must not be reported.
        const auto expected =
            truth.firstCrossing(ray.origin + ray.dir * 0.25f, ray.origin + ray.dir * 1.5f);
        xCollis contact = {.flags = XCOLLIS_NORMAL};
        const bool hit = isModel() ? iRayHitsModel(ray, &model.instance, contact)
                                   : iRayHitsEnv(ray, env(), contact);
        ASSERT_EQ(hit, expected.has_value()) << "case " << number;
        if (hit) {
            // The truth is a fraction of that stretch and is turned into the ray's own measure
            // first: 0.4 of the way is 0.25 + 0.4 * 1.25 = 0.75.
            ASSERT_NEAR(contact.dist, LERP(*expected, 0.25f, 1.5f), tolerance) << "case " << number;
            ASSERT_NEAR(contact.normal.length(), 1.0f, tolerance) << "case " << number;
            ++hits;
        }
    }
}

TEST_P(CollisionAgreement, Spheres) {
    for (int number = 0; number < caseCount; ++number) {
        const xSphere sphere = {somewhere(), dice.between(0.1f, 1.5f)};
        const float expected = truth.distanceTo(sphere.center);
        xCollis contact = {.flags = xCollisAllVectors};
        const bool hit = isModel() ? xSphereHitsModel(sphere, &model.instance, contact)
                                   : iSphereHitsEnv(sphere, env(), contact);
        ASSERT_EQ(hit, expected < sphere.r) << "case " << number;
        if (!hit) {
            continue;
        }
        ++hits;
        ASSERT_NEAR(contact.dist, expected, tolerance) << "case " << number;
        // The contact must lie on some triangle. It need not be the same one as the truth's, since
        // two can be equally near.
        ASSERT_NEAR(truth.distanceTo(sphere.center + contact.to_hit), 0.0f, tolerance);
        // With radius 1 and a floor 0.4 below the centre, to_hit is (0, -0.4, 0) and the way out
        // is (0, 0.6, 0), which are 1 apart.
        ASSERT_NEAR(xVec3Dist(contact.depenetration, contact.to_hit), sphere.r, tolerance);

        xCollis sorted[4] = {{.flags = xCollisAllVectors}};
        const int taken = isModel() ? iSphereHitsModel3(sphere, &model.instance, sorted)
                                    : iSphereHitsEnv3(sphere, env(), sorted);
        // The single query found a hit, so the one that gathers several must find at least one as
        // well.
        ASSERT_GT(taken, 0) << "case " << number;
        for (const xCollis& one : std::span(sorted, taken)) {
            ASSERT_TRUE(one.hit()) << "case " << number;
            // These contacts need not be the nearest, so each is only required to end on a
            // triangle.
            ASSERT_NEAR(truth.distanceTo(sphere.center + one.heading * one.dist), 0.0f, tolerance);
        }
    }
}

TEST_P(CollisionAgreement, SweptSpheres) {
    for (int number = 0; number < caseCount; ++number) {
        const xVec3 start = somewhere();
        const xVec3 end = start + someMove(number);
        // Clear of everything, also by a radius behind the start.
        const float radius = std::min(dice.between(0.05f, 1.0f), 0.45f * truth.distanceTo(start));

        xSweptSphere sweep;
        xSweptSpherePrepare(sweep, start, end, radius);
        // Copied after preparing and before any triangle is tested, so both sweeps start from the
        // same best distance.
        xSweptSphere each = sweep;
        for (const auto& [a, b, c] : truth.triangles) {
            xSweptSphereToTriangle(each, a, b, c);
        }
        const bool hit = isModel() ? xSweptSphereToModel(sweep, model.instance.data, model.mat)
                                   : xSweptSphereToEnv(sweep, env());
        // Compared on a miss too, when neither sweep may have shortened its distance.
        ASSERT_NEAR(sweep.best_dist, each.best_dist, tolerance) << "case " << number;

        // A sweep may pass the rim of a triangle whose plane it starts in.
        const xVec3 stop = start + sweep.basis.at * sweep.best_dist;
        const BruteForce obstacles = truth.clearOf(start, 2.0f * radius);
        // Three places on the way to the stop, besides comparing the two sweeps, which could both
        // be wrong in the same manner.
        for (const float part : {0.33f, 0.67f, 1.0f}) {
            ASSERT_GT(obstacles.distanceTo(xVec3Lerp(start, stop, part)), radius - tolerance)
                << "case " << number;
        }
        // Works the contact and centre out from the finished sweep, so it has to run before they
        // are read.
        xSweptSphereGetResults(sweep);
        ASSERT_EQ(sweep.hit_found, hit);
        if (hit) {
            ASSERT_NEAR(truth.distanceTo(sweep.world_contact), 0.0f, tolerance)
                << "case " << number;
            ASSERT_NEAR(xVec3Dist(sweep.world_center, sweep.world_contact), radius, tolerance);
            ++hits;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, CollisionAgreement,
                         testing::Values(Form::Tree, Form::World, Form::Model,
                                         Form::ModelWithoutTree));

// A reported hit must lie on a triangle, and the path before it, or the whole path on a miss, must
// cross none.
TEST(ParabolaAgreement, HitsWhatAChainOfShortLinesHits) {
    // Over 0.6 seconds a link lasts at most 0.025. With the strongest pull of 20 the curve then
    // bulges 20 * 0.025 * 0.025 / 8, about 0.0016, away from its line.
    constexpr int links = 24;
    const Mesh mesh = clutter();
    const BruteForce truth(mesh);
    LoadedLevel level({{mesh}});
    Dice dice(3);
    int hits = 0;
    int grazes = 0;
    for (int number = 0; number < 1000; ++number) {
        const xVec3 spread = number % 5 == 0 ? g_Y3 : g_Onez;
        const xParabola path = {middle + dice.inCube(5.0f), dice.inCube(8.0f) * spread,
                                dice.between(0.0f, 20.0f), 0.1f, 0.7f};
        xCollis contact;
        const bool hit = xParabolaHitsEnv(path, level.env(), contact);
        // Stops just short of the hit, so that the triangle that was hit does not count as a
        // crossing.
        const float clearUntil = hit ? contact.dist - 0.001f : path.endTime;
        if (hit) {
            xVec3 point;
            xParabolaEvalPos(path, point, contact.dist);
            ASSERT_NEAR(truth.distanceTo(point), 0.0f, tolerance) << "case " << number;
            ++hits;
        }
        // Runs no links when the hit comes right at the start and leaves no path before it.
        for (int link = 0; link < links && clearUntil > path.startTime; ++link) {
            xVec3 from;
            xVec3 to;
            xParabolaEvalPos(path, from, LERP(float(link) / links, path.startTime, clearUntil));
            xParabolaEvalPos(path, to, LERP(float(link + 1) / links, path.startTime, clearUntil));
            grazes += truth.firstCrossing(from, to).has_value();
        }
    }
    EXPECT_GT(hits, 200);
    // The lines cut the curve short by up to 0.002, which can take one through a shard's very edge.
    EXPECT_LE(grazes, 2);
}

}  // namespace
