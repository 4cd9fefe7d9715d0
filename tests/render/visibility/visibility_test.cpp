/*
 * Checks two ways in which distance from the camera saves work: drawing simpler models or none,
 * and putting far entities to sleep. The detail tests load a scene with detail tables, move the
 * camera and look at which model is shown. The culling tests need no scene: they place matrices by
 * hand, run a pass over a given percentage of the entities and read the outcome from a flag that
 * the callbacks write. Each step starts from the state that the last one left, so the order of the
 * expectations matters.
 */
#include <gtest/gtest.h>

#include "authoring/objects/ModelTables.h"
#include "authoring/objects/Prop.h"
#include "foundation/memory/xMemMgr.h"
#include "render/visibility/xUpdateCull.h"
#include "render/visibility/zLOD.h"
#include "tests/render/Scenery.h"

namespace {

using namespace authoring;

TEST(DetailLevels, FollowTheDistanceFromTheCamera) {
    TestScene scene;
    const Name full = scene.block(), rough = scene.block(), flat = scene.block();
    const Name gappy = scene.block();
    scene.table<DetailTable>()
        .add(full, 30.0f, {{rough, 10.0f}, {flat, 20.0f}})
        .add(gappy, 30.0f, {{rough, 10.0f}, {"MISSING", 15.0f}, {flat, 20.0f}});
    // Four bytes holding the number 1000, with no entries after them: the expectations below must
    // hold with such a table in the scene.
    scene.add(AssetType::DetailTable, "SHORT", Bytes::of(be<u32>(1000)));
    Game game(scene);

    LooseProp plain(full, {}), doubled(full, {}), incomplete(gappy, {});
    xModelInstance* part = xModelInstanceAlloc(atomicOf(flat));
    xModelInstanceAttach(part, plain.model);
    // A model at twice the size keeps its detail twice as far: its levels change at 20 and 40
    // instead of 10 and 20.
    xMat3x3SMul(*doubled.model->mat, g_I3, 2.0f);
    // A copy, so that the longer range set on it later does not reach the table that the game
    // looks up.
    zLODTable endless = *zLOD_Get(&plain);
    for (const LooseProp* prop : {&plain, &doubled, &incomplete}) {
        AddToLODList(prop->model);
    }
    EXPECT_EQ(part->fadeStart, 26.0f);
    EXPECT_EQ(doubled.model->fadeEnd, 60.0f);

    const auto shown = [](const xEnt& ent) {
        return ent.model->flags.has(ModelFlag::Hidden) ? nullptr : ent.model->data;
    };
    // An empty name means that nothing is shown. At 39 the plain prop is past its 30 but not yet
    // hidden; at 41 it is. The incomplete one stays rough at 39, since the level after the missing
    // model is not used either. The step back to 9 shows that hidden models return.
    const struct {
        float distance;
        Name plain, doubled, incomplete;
    } cases[] = {{5.0f, full, full, gappy},   {15.0f, rough, full, rough},
                 {39.0f, flat, rough, rough}, {41.0f, {}, flat, {}},
                 {9.0f, full, full, gappy},   {81.0f, {}, {}, {}}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.distance);
        globals.camera.matrix.pos = g_X3 * expected.distance;
        zLOD_Update(100);
        EXPECT_EQ(shown(plain), atomicOf(expected.plain));
        EXPECT_EQ(shown(doubled), atomicOf(expected.doubled));
        EXPECT_EQ(shown(incomplete), atomicOf(expected.incomplete));
        // The attached part goes with the full model alone, so it is hidden as soon as a simpler
        // one takes over.
        EXPECT_EQ(part->flags.has(ModelFlag::Hidden), expected.plain.id != full.id);
    }

    endless.noRenderDistSq = 1e10f;
    // The camera still stands at 81, where the prop was hidden; the new table takes effect without
    // another update.
    zLOD_UseCustomTable(&plain, &endless);
    EXPECT_EQ(shown(plain), atomicOf(flat));

    globals.camera.matrix.pos = g_O3;
    zLOD_Update(5);
    // Five percent of three props still comes to one. Before this pass the plain prop showed its
    // flat model and the others nothing, so each term counts a prop that was refreshed.
    EXPECT_EQ((plain.model->data == atomicOf(full)) + !!shown(doubled) + !!shown(incomplete), 1);
}

TEST(DetailLevels, ThePictureShowsTheSimplerModelAndThenNone) {
    TestScene scene;
    const xVec3 size = {4.0f, 4.0f, 4.0f};
    const Name red = scene.block(size, rgb(0xFF0000)), blue = scene.block(size, rgb(0x0000FF));
    scene.table<DetailTable>().add(red, 30.0f, {{blue, 15.0f}});
    scene.prop("BLOCK", red).at({10.0f, 0.0f, 10.0f});
    Game game(scene);

    const xVec3 middle = {10.0f, 2.0f, 10.0f};
    const auto seenFrom = [&](float distance, const char* label) {
        holdCamera(middle - g_Z3 * distance, middle);
        game.runSeconds(0.5f);
        const iColor_tag color = colorAt(game.picture(label), middle);
        // Neither block has any green in its colour, so a clearly green pixel means that the
        // background shows through.
        return color.g > 20 ? "neither" : color.r > color.b ? "red" : "blue";
    };
    EXPECT_STREQ(seenFrom(10.0f, "near"), "red");
    EXPECT_STREQ(seenFrom(20.0f, "simpler"), "blue");
    EXPECT_STREQ(seenFrom(33.0f, "faded"), "neither");
    EXPECT_STREQ(seenFrom(10.0f, ""), "red");
}

/// Five entities, a to e, that stand far from the camera until a test brings them near.
class UpdateCulling : public testing::Test {
protected:
    void SetUp() override {
        xMemInit();
        // Each entity reaches its matrix through its model, so moving a frame moves the entity.
        for (std::size_t index = 0; index < ents.size(); ++index) {
            models[index].mat = &frames[index];
            ents[index].model = &models[index];
        }
    }

    void build(std::span<const xUpdateCullMembers> groups = {}) {
        mgr = xUpdateCull_Init(std::array{&a, &b, &c, &d, &e}, groups);
        // Nothing else here writes this flag after the build, so it records which callback came
        // last for an entity.
        mgr->activateCB = [](xEnt* ent) { ent->baseFlags.clear(BaseFlag::UpdateCulled); };
        mgr->deactivateCB = [](xEnt* ent) { ent->baseFlags.set(BaseFlag::UpdateCulled); };
        for (const xEnt& ent : ents) {
            xUpdateCullSetDistance(mgr, &ent, 10.0f);
        }
    }

    std::string awake() const {
        std::string letters;
        for (char letter = 'a'; const xEnt& ent : ents) {
            // Appends the letter once or not at all, but steps on to the next one either way.
            letters.append(ent.baseFlags.has(BaseFlag::UpdateCulled) ? 0 : 1, letter++);
        }
        return letters;
    }

    std::string awakeWithNear(std::string_view near, u32 percent = 100) {
        for (char letter = 'a'; xMat4x3 & frame : frames) {
            // One unit inside or outside the distance of 10 that `build` sets.
            frame.pos.x = near.find(letter++) != near.npos ? 9.0f : 11.0f;
        }
        xUpdateCull_Update(mgr, percent);
        return awake();
    }

    std::array<xEnt, 5> ents;
    std::array<xModelInstance, 5> models;
    std::array<xMat4x3, 5> frames;
    // These bind to elements of `ents`, which must stay declared before them.
    xEnt &a = ents[0], &b = ents[1], &c = ents[2], &d = ents[3], &e = ents[4];
    xUpdateCullMgr* mgr = nullptr;
};

TEST_F(UpdateCulling, TestsAShareEachFrame) {
    e.baseFlags.set(BaseFlag::NeverUpdateCulled);
    build();
    // The share is one entity, a. The next pass goes on from there and puts b and c to sleep.
    EXPECT_EQ(awakeWithNear("", 5), "bcde");
    EXPECT_EQ(awakeWithNear("", 50), "de");
    EXPECT_EQ(awakeWithNear("b"), "be");
    // The active entities come first in the manager's array; e is awake but not among them, as it
    // is exempt from culling.
    EXPECT_THAT(std::span(mgr->ent, mgr->entActive), testing::ElementsAre(&b));

    // A distance of zero keeps c awake however far it is.
    xUpdateCullSetDistance(mgr, &c, 0.0f);
    EXPECT_EQ(awakeWithNear(""), "ce");
    xUpdateCull_Reset(mgr);
    EXPECT_EQ(awake(), "abcde");

    xUpdateCull_Update(xUpdateCull_Init({}, {}), 100);
}

TEST_F(UpdateCulling, GroupsWakeAndSleepTogether) {
    xBase stranger;
    xBase* const first[] = {&a, &b, &c};
    xBase* const second[] = {&c, &stranger, &d};
    xBase* const empty[] = {&stranger};
    // The group that holds only the stranger is dropped, which leaves two; c belongs to both of
    // those.
    build({{{nullptr, first}, {nullptr, empty}, {nullptr, second}}});
    EXPECT_EQ(mgr->grpCount, 2u);

    EXPECT_EQ(awakeWithNear("b"), "abc");
    EXPECT_EQ(awakeWithNear("d"), "cd");
    EXPECT_EQ(awakeWithNear("c"), "abcd");
    EXPECT_EQ(awakeWithNear("e"), "e");
    // Testing a alone wakes its whole group. Now far away, e stays awake because its turn has not
    // come.
    EXPECT_EQ(awakeWithNear("a", 5), "abce");
    EXPECT_EQ(mgr->mgrCurr, 3u) << "a pass skips the rest of its group";
}

}  // namespace
