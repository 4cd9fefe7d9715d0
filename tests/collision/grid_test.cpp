/*
 * Tests how entities are filed into the three collision grids and how position, bound, sweep and
 * ray queries read them back, and how a box volume is partitioned. A grid test adds entities,
 * calls setUpScene() to lay the grids, and from then on changes places through moveTo(). The grids
 * are globals, so the fixture's destructor has to empty them between tests. One large test
 * compares the queries with plain loops over the entities; the others pin down cell choice, list
 * order, deferred removal and parking.
 */
#include <deque>
#include <set>

#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"
#include "collision/grid/xPartition.h"
#include "collision/grid/zGrid.h"
#include "collision/shapes/xBound.h"
#include "collision/shapes/xCollis.h"
#include "collision/shapes/xSweptSphere.h"
#include "collision/surfaces/xVolume.h"
#include "foundation/memory/xMemMgr.h"
#include "platform/console/os.h"
#include "tests/collision/near.h"
#include "tests/harness/BareConsole.h"
#include "tests/harness/LoadedGeometry.h"
#include "world/entity/xEnt.h"
#include "world/scene/xScene.h"
#include "world/scene/zScene.h"

namespace {

using testing::ElementsAre;

class EntityGrids : public testing::Test {
protected:
    EntityGrids() {
        OSInit();
        xMemInit();
        xEntSceneInit();
        scene.env = level.env();
    }

    /// The grids are the game's own: empty them while the cells' heap and the entities still
    /// stand, so that the next test does not file into cells that went with this one.
    ~EntityGrids() override {
        // A test that lays no grids, such as the partition one, has nothing to empty. Some tests
        // call zGridExit() themselves and leave the flag set, so this can be a second call on
        // grids that are already empty.
        if (gridsLaid) {
            zGridExit(&scene);
        }
    }

    // The returned reference stays good because a deque does not move its elements when it grows
    // at the back; the entity's pointer to its asset relies on the same. Add entities before
    // setUpScene(), which hands the scene the address and size of `objects`: a later push_back
    // could move that array.
    xEnt& add(const xVec3& center, float radius, CollisionClass kind = CollisionClass::Static) {
        xEntAsset& asset = assets.emplace_back();
        asset.baseType = BaseType::SimpleObject;
        asset.pos = center;
        xEnt& ent = ents.emplace_back();
        xEntInit(&ent, &asset);
        ent.collisionClass = kind;
        ent.gatheredBy = CollisionClass::Player;
        ent.bound = {.kind = XBOUND_SPHERE, .sphere = {center, radius}};
        objects.push_back(&ent);
        return ent;
    }

    /// The scene spans 200 units, so that collision cells measure 10.
    void setUpScene() {
        // Two specks at opposite corners stretch the scene to its full span, whatever a test has
        // added. Nothing gathers them, so loops over `ents` that are compared with a query must
        // skip them by testing gatheredBy.
        add({-100, -50, -100}, 0.1f).gatheredBy = {};
        add({100, 50, 100}, 0.1f).gatheredBy = {};
        scene.base = objects.data();
        scene.num_base = static_cast<u32>(objects.size());
        // Cull codes are measured against the box set here, so the bounds are updated after it.
        // The grids come last, because filing needs the finished bounds.
        xQuickCullInit(xEntGetAllEntsBox());
        for (xEnt& ent : ents) {
            xBoundUpdate(ent.bound);
        }
        zGridInit(&scene);
        gridsLaid = true;
    }

    static void moveTo(xEnt& ent, const xVec3& center) {
        ent.bound.center() = center;
        xBoundUpdate(ent.bound);
        zGridUpdateEnt(&ent);
    }

    static std::vector<xEnt*> around(const xVec3& pos) {
        xQCData everything;
        xQuickCullForEverything(everything);
        std::vector<xEnt*> found;
        xGridCheckPosition(&colls_grid, pos, everything, [&](xEnt* ent) {
            found.push_back(ent);
            return true;
        });
        return found;
    }

    BareConsole console;
    LoadedLevel level{{{authoring::plane(1, 1).moved({0, -40, 0})}}};
    zScene scene;
    std::deque<xEntAsset> assets;
    std::deque<xEnt> ents;
    std::vector<xBase*> objects;
    bool gridsLaid = false;
};

TEST_F(EntityGrids, EntitiesAreFiledBySizeAndClass) {
    // The radii lie around a quarter of a cell. Collision cells measure 200 / 20 = 10, so 2.4
    // stays there and 2.5 goes to the oversize grid. That one's cells are 66.7 wide, and 20
    // exceeds a quarter of them, hence level 2. Npcs has cells of 20, where 5 is exactly a quarter
    // and goes to level 1.
    xEnt& small = add({5, 0, 15}, 2.4f);
    xEnt& large = add(g_O3, 2.5f);
    xEnt& huge = add(g_O3, 20);
    xEnt& npc = add(g_O3, 1, CollisionClass::Npc);
    xEnt& giant = add(g_O3, 5, CollisionClass::Npc);
    xEnt& mat = add(g_O3, 1);
    mat.gatheredBy = {};
    mat.asset->modelID = xStrHash("doormat");
    setUpScene();

    EXPECT_THAT((std::array{colls_grid.cells_x, colls_oso_grid.cells_x, npcs_grid.cells_z}),
                ElementsAre(20, 3, 10));
    const auto placeOf = [](const xEnt& ent) {
        return std::pair<GridID, int>(ent.gridLink.owner_grid, ent.gridLink.oversize_level);
    };
    EXPECT_EQ(placeOf(small), std::pair(GridID::Collision, 0));
    EXPECT_EQ(placeOf(large), std::pair(GridID::OversizeCollision, 1));
    EXPECT_EQ(placeOf(huge), std::pair(GridID::OversizeCollision, 2));
    EXPECT_EQ(placeOf(npc), std::pair(GridID::Npcs, 0));
    EXPECT_EQ(placeOf(giant), std::pair(GridID::Npcs, 1));
    EXPECT_EQ(placeOf(mat), std::pair(GridID::Collision, 0));
    EXPECT_TRUE(mat.baseFlags.has(BaseFlag::ReceivesShadows));

    moveTo(huge, {90, 0, 90});
    EXPECT_EQ(colls_oso_grid.oversize, &huge.gridLink);
    // Places outside the scene are clamped to the border cells: column 19 of 20, and row 0. The x
    // is also far beyond what an integer holds, so it has to be clamped before it is converted.
    moveTo(small, {1e30f, 0, -500});
    EXPECT_THAT((std::array{small.gridLink.cell_x, small.gridLink.cell_z}), ElementsAre(19, 0));
    small.gatheredBy = {};
    zGridUpdateEnt(&small);
    EXPECT_EQ(small.gridLink.head, nullptr);

    zGridExit(&scene);
    EXPECT_EQ(npc.gridLink.owner_grid, GridID::None);
    EXPECT_THAT(around(g_O3), ElementsAre());
}

TEST_F(EntityGrids, APositionSeesTheCellsAtItsNearestCorner) {
    xEnt& own = add({5, 0, 5}, 1);
    xEnt& east = add({15, 0, 5}, 1);
    xEnt& northEast = add({15, 0, 15}, 1);
    xEnt& north = add({5, 0, 15}, 1);
    xEnt& west = add({-5, 0, 5}, 1);
    setUpScene();
    // These cells are 10 wide, so 5 is the middle of one. A position looks into its own cell and
    // the three others that meet at its nearest corner. From {5, 0, 5} that corner is at x = 10, z
    // = 10, since the middle counts to the upper side; at x = 4.9 it is at x = 0, which brings in
    // the west and drops the east.
    EXPECT_THAT(around({5, 0, 5}), ElementsAre(&own, &north, &northEast, &east));
    EXPECT_THAT(around({4.9f, 0, 5}), ElementsAre(&own, &west, &north));
    EXPECT_THAT(around({5, 0, 4.9f}), ElementsAre(&own, &east));
}

TEST_F(EntityGrids, RemovalWaitsForTheIterationToEnd) {
    xEnt& last = add({5, 0, 5}, 1);
    xEnt& doomed = add({5, 0, 5}, 1);
    xEnt& first = add({5, 0, 5}, 1);
    setUpScene();

    xGridIterator it;
    ASSERT_EQ(xGridIterFirstCell(first.gridLink.head, it), &first.gridLink);
    // While an iterator is open, a removal is just marked, because unlinking could pull the list
    // from under it. Readers skip the marked link, but it keeps its head until the outermost
    // iteration ends. The query inside around() starts and ends an iteration of its own, and that
    // must not unlink it.
    EXPECT_FALSE(xGridRemove(&doomed.gridLink));
    EXPECT_FALSE(xGridAdd(&colls_grid, &last.gridLink, 0, 0));
    EXPECT_THAT(around({5, 0, 5}), ElementsAre(&first, &last));
    EXPECT_NE(doomed.gridLink.head, nullptr) << "the outer iteration is still open";

    EXPECT_EQ(xGridIterNextCell(it), &last.gridLink);
    EXPECT_EQ(xGridIterNextCell(it), nullptr);
    EXPECT_EQ(doomed.gridLink.head, nullptr);

    int visits = 0;
    xGridCheckBound(&colls_grid, first.bound, first.bound.cull,
                    [&](xEnt*) { return ++visits < 1; });
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(gGridIterActive, 0);
}

TEST_F(EntityGrids, AHeldLinkGoesBackWhereItWouldHaveStood) {
    xEnt& first = add({5, 0, 5}, 1);
    xEnt& held = add({5, 0, 5}, 1);
    xEnt& last = add({5, 0, 5}, 1);
    xEnt& far = add({55, 0, 55}, 1);
    setUpScene();
    ASSERT_THAT(around({5, 0, 5}), ElementsAre(&last, &held, &first));

    ASSERT_TRUE(xGridPark(&held.gridLink));
    EXPECT_FALSE(xGridPark(&held.gridLink));
    EXPECT_THAT(around({5, 0, 5}), ElementsAre(&last, &first));
    // Filed again after it, the first now stands before it; the far one comes and goes.
    moveTo(first, {55, 0, 55});
    moveTo(first, {5, 0, 5});
    moveTo(far, {5, 0, 5});
    moveTo(far, {55, 0, 55});
    // The list was last, held, first. Refiling put `first` at the front, so the held link returns
    // behind `last`, the neighbour that it stood behind before.
    xGridUnparkWhere([](xEnt*) { return true; });
    EXPECT_THAT(around({5, 0, 5}), ElementsAre(&first, &last, &held));

    // A held link moves, and is removed during an iteration, as one in its list does.
    ASSERT_TRUE(xGridPark(&held.gridLink));
    moveTo(held, {55, 0, 55});
    EXPECT_THAT(around({55, 0, 55}), ElementsAre(&held, &far));
    ASSERT_TRUE(xGridPark(&held.gridLink));
    xGridIterator it;
    ASSERT_EQ(xGridIterFirstCell(first.gridLink.head, it), &first.gridLink);
    EXPECT_FALSE(xGridPark(&far.gridLink)) << "an iteration is open";
    // A parked link that is removed during an iteration is put back in its list, marked, and waits
    // there as an unparked one would.
    EXPECT_FALSE(xGridRemove(&held.gridLink));
    EXPECT_TRUE(held.gridLink.removed);
    EXPECT_EQ(*held.gridLink.head, &held.gridLink) << "back before the far one, filed earlier";
    xGridIterClose(it);
    EXPECT_TRUE(xGridRemove(&held.gridLink));
    EXPECT_THAT(around({55, 0, 55}), ElementsAre(&far));

    ASSERT_TRUE(xGridPark(&last.gridLink));
    zGridExit(&scene);
    EXPECT_EQ(last.gridLink.head, nullptr) << "emptied with its grid";
    EXPECT_FALSE(last.gridLink.parked);
}

/// The distance to the nearest bound along the ray, among the entities that `each` offers.
template <class Offer>
float nearestAlong(const xRay3& ray, Offer each) {
    float nearest = noContactDist;
    each([&](const xEnt& ent) {
        xCollis contact;
        if (xRayHitsBound(ray, ent.bound, contact)) {
            nearest = std::min(nearest, contact.dist);
        }
    });
    return nearest;
}

TEST_F(EntityGrids, QueriesAgreeWithTestingEveryEntity) {
    authoring::Dice dice(11);
    const auto somewhere = [&] { return dice.inCube(100) * xVec3{1, 0.03f, 1}; };
    for (int number = 0; number < 600; ++number) {
        const xVec3 center = somewhere();
        const float radius = dice.between(0.2f, number % 150 == 0 ? 25.0f : 3.0f);
        add(center, radius, number % 7 == 0 ? CollisionClass::Npc : CollisionClass::Static);
    }
    setUpScene();

    int sweepHits = 0;
    int rayHits = 0;
    for (int number = 0; number < 2000; ++number) {
        moveTo(ents[number % 600], somewhere());
        xBound probe = {.kind = XBOUND_SPHERE, .sphere = {somewhere(), dice.between(0.1f, 12)}};
        xBoundUpdate(probe);
        xSweptSphere sweep;
        xSweptSpherePrepare(sweep, probe.center(), probe.center() + dice.inCube(15), 0.0f);

        std::set<xEnt*> expected;
        // The plain loop sweeps a copy that starts out the same. Each accepted hit overwrites
        // hit_ent, so the comparison rests on xSweptSphereToSphere() accepting just those nearer
        // than the best so far.
        xSweptSphere each = sweep;
        for (xEnt& ent : ents) {
            if (ent.gatheredBy.any() && xSphereHitsBound(probe.sphere, ent.bound)) {
                expected.insert(&ent);
            }
            if (ent.gatheredBy.any() && xSweptSphereToSphere(each, ent.bound.sphere)) {
                each.hit_ent = &ent;
            }
        }
        std::set<xEnt*> found;
        int codesApart = 0;
        for (xGrid* grid : {&colls_grid, &colls_oso_grid, &npcs_grid}) {
            xGridCheckBound(grid, probe, probe.cull, [&](xEnt* ent) {
                // Counts entities that are offered although their cull code does not meet the
                // probe's; the grid is expected to filter these itself. In the next line an entity
                // offered twice fails to insert and ends the walk of that grid, so a duplicate can
                // show up as missing entities.
                codesApart += !xQuickCullIsects(ent->bound.cull, probe.cull);
                return !xBoundHitsBound(probe, ent->bound) || found.insert(ent).second;
            });
        }
        ASSERT_EQ(found, expected) << "case " << number;
        ASSERT_EQ(codesApart, 0) << "case " << number;

        sweepHits += xSweptSphereToScene(sweep, &scene, nullptr, CollisionClass::Player);
        ASSERT_EQ(sweep.hit_ent, each.hit_ent) << "case " << number;

        const xRay3 ray = {
            probe.center(), dice.inCube(1).normal(), 0, 30, {RayFlag::HasMin, RayFlag::HasMax}};
        const float expectedDist = nearestAlong(ray, [&](auto visit) {
            for (xEnt& ent : ents) {
                if (ent.gatheredBy.any()) {
                    visit(ent);
                }
            }
        });
        const float foundDist = nearestAlong(ray, [&](auto visit) {
            for (xGrid* grid : {&colls_grid, &colls_oso_grid, &npcs_grid}) {
                xQCData code;
                xQuickCullForRay(code, ray);
                xRay3 walked = ray;
                xRayHitsGrid(
                    grid, &scene, walked,
                    [](xScene*, const xRay3&, const xQCData*, xEnt* ent, void* data) {
                        (*static_cast<decltype(visit)*>(data))(*ent);
                    },
                    code, &visit);
            }
        });
        ASSERT_NEAR(foundDist, expectedDist, 1e-3f) << "case " << number;
        rayHits += expectedDist < noContactDist;
    }
    // Guards against agreement by finding nothing: over a tenth of the 2000 cases must hit.
    EXPECT_GT(sweepHits, 200);
    EXPECT_GT(rayHits, 200);
}

TEST_F(EntityGrids, SweepsChooseWhomTheyHit) {
    xEnt& npc = add({2, 0, 0}, 0.5f, CollisionClass::Npc);
    xEnt& moving = add({4, 0, 0}, 0.5f);
    xEnt& crate = add({8, 0, 0}, 2);
    setUpScene();
    // The box spans 7.5 to 8.5 in x, well inside the crate's sphere, which starts at 6. A hit at
    // 7.5 - 0.25 = 7.25 therefore comes from the triangles; the sphere would have given 5.75.
    xMat4x3 mat = g_I3;
    mat.pos = {8, -0.5f, 0};
    LoadedModel model(authoring::box({1, 1, 1}), mat);
    xEntFrame frame = {.oldMat = g_I3};
    moving.frame = &frame;
    moving.model = crate.model = &model.instance;
    crate.collisionLevel = CollisionLevel::Triangles;

    xSweptSphere sweep;
    const auto hitBy = [&](auto query, const xEnt* mover = nullptr,
                           CollisionMask askers = CollisionClass::Player) {
        // Preparing anew clears the last query's hit and best distance, which would otherwise hide
        // a farther hit. The checks that follow the final hitBy() read `sweep` as that call left
        // it, so their order matters.
        xSweptSpherePrepare(sweep, g_O3, {20, 0, 0}, 0.25f);
        return query(sweep, &scene, mover, askers) ? sweep.hit_ent : nullptr;
    };
    EXPECT_EQ(hitBy(xSweptSphereToScene), &npc);
    EXPECT_EQ(hitBy(xSweptSphereToScene, &npc), &moving);
    EXPECT_EQ(hitBy(xSweptSphereToScene, nullptr, CollisionClass::Npc), nullptr);
    EXPECT_EQ(hitBy(xSweptSphereToNPC, &npc), nullptr);
    EXPECT_EQ(hitBy(xSweptSphereToStatDyn), &moving);
    EXPECT_EQ(hitBy(xSweptSphereToNonMoving), &crate);
    EXPECT_NEAR(sweep.best_dist, 7.25f, 1e-4f);
    EXPECT_EQ(sweep.hit_model, &model.instance);

    xSweptSpherePrepare(sweep, npc.bound.center(), npc.bound.center() + xVec3{0.00005f, 0, 0}, 1);
    EXPECT_FALSE(xSweptSphereToScene(sweep, &scene, nullptr, CollisionClass::Player))
        << "too short to hit anything, even what it starts in";
    EXPECT_EQ(sweep.hit_ent, nullptr);
}

std::vector<void*> objectsIn(const _tagPartSpace& space) {
    std::vector<void*> objects;
    for (const _tagPartLink* link = space.part_head.next; link; link = link->next) {
        objects.push_back(link->data);
    }
    EXPECT_EQ(space.part_entries, std::ssize(objects));
    return objects;
}

TEST_F(EntityGrids, APartitionKeepsItsObjectsInOrderAsTheyMove) {
    xVolume volume;
    volume.bound = {.kind = XBOUND_BOX, .box = {{40, 20, 30}, g_O3}};
    _tagPartition partition;
    // The cells measure 10 units a side and are numbered x + 4z + 12y, so {15, 15, 5} gives 1 + 0
    // + 12 = 13. The upper corner still counts as inside and falls into the last cell, 3 + 8 + 12
    // = 23. A returning object joins the end of its list, so `a` ends up behind `b`.
    xPartitionVolume(&partition, &volume, 4, 2, 3);
    int a = 0;
    int b = 0;
    EXPECT_EQ(xPartitionInsert(&partition, &a, g_O3), 0);
    EXPECT_EQ(xPartitionInsert(&partition, &b, {9, 9, 9}), 0);
    EXPECT_EQ(xPartitionUpdate(&partition, &a, 0, {40, 20, 30}), 23);
    EXPECT_EQ(xPartitionUpdate(&partition, &a, 23, {15, 15, 5}), 13);
    EXPECT_EQ(xPartitionUpdate(&partition, &a, 13, {-0.1f, 0, 0}), partitionOutside);
    EXPECT_THAT(objectsIn(partition.part_outside), ElementsAre(&a));
    EXPECT_EQ(xPartitionUpdate(&partition, &a, partitionOutside, g_Onez), 0);
    EXPECT_THAT(objectsIn(partition.part_spaces[0]), ElementsAre(&b, &a));
    EXPECT_THAT(objectsIn(partition.part_spaces[13]), ElementsAre());
}

}  // namespace
