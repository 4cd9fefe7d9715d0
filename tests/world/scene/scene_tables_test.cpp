/*
 * Tests three kinds of lookup without running a game: objects by identifier, levels by scene code,
 * and render pipes by model. They share the rule that unknown, surplus or truncated input gives an
 * empty or default answer.
 */
#include <gmock/gmock.h>

#include "authoring/Bytes.h"
#include "foundation/memory/xMemMgr.h"
#include "sample/scenes/sceneCodes.h"
#include "world/events/xBase.h"
#include "world/scene/zSceneCode.h"
#include "world/scene/zSceneObjHashtable.h"
#include "world/scene/zScenePipes.h"

namespace {

// The identifiers are all equal modulo the table's four slots (0x13 % 4 = 3), so they compete for
// the last slot and later ones have to wrap to the front. A repeated identifier still finds the
// object added first.
TEST(IdentifierTable, ProbesPastCollisionsAndAroundTheEnd) {
    xMemInit();
    xBase objects[5];
    zSceneObjHashtableInit(4);
    zSceneObjHashtableAdd(0x13, &objects[0]);
    zSceneObjHashtableAdd(0x23, &objects[1]);
    zSceneObjHashtableAdd(0x13, &objects[2]);
    EXPECT_EQ(zSceneObjHashtableGet(0x13), &objects[0]);
    EXPECT_EQ(zSceneObjHashtableGet(0x23), &objects[1]);
    EXPECT_EQ(zSceneObjHashtableGet(0), nullptr);

    for (const u32 id : {0x33, 0x43, 0x53}) {
        zSceneObjHashtableAdd(id, &objects[3]);
    }
    EXPECT_EQ(zSceneObjHashtableUsage(), 4);
    // The table is full by now, so the search for an absent identifier meets no free slot to stop
    // at and must still end.
    EXPECT_EQ(zSceneObjHashtableGet(0x53), nullptr);

    zSceneObjHashtableExit();
    EXPECT_EQ(zSceneObjHashtableGet(0x13), nullptr);
}

TEST(SceneCodes, NameTheirLevelByTwoCharacters) {
    EXPECT_EQ(zSceneGetLevelIndex(fourCC("XN02")), 2u);
    EXPECT_STREQ(zSceneGetLevelName(fourCC(sample::sceneCode::conveyorHall)), "Industrial Park");
    // An unknown code gives index 0, which is a valid index too; the name tells the two cases
    // apart.
    EXPECT_EQ(zSceneGetLevelIndex(fourCC("ZZ01")), 0u);
    EXPECT_STREQ(zSceneGetLevelName(fourCC("ZZ01")), "Level Not Found");
    EXPECT_EQ(zSceneGetLevelPrefix(levelCount), nullptr);
}

TEST(PipeTables, EachAtomicGoesToTheFirstRecordThatNamesIt) {
    using Groups = std::vector<PipeGroup>;
    const zPipeRecord first[] = {{1, 0b0011, 0xA}, {2, ~0u, 0xB}, {1, 0b0001, 0xC}};
    const zPipeRecord second[] = {{1, 0b0110, 0xD}};
    const PipeTable tables[] = {first, second};

    // The first record takes atomics 0 and 1, so the third gets nothing and forms no group. The
    // second table asks for 1 and 2 but receives only 2, and atomic 3, named by nobody, falls to
    // pipe 0.
    EXPECT_EQ(pipeGroupsOf(1, 4, tables), (Groups{{0xA, 0b0011}, {0xD, 0b0100}, {0, 0b1000}}));
    EXPECT_EQ(pipeGroupsOf(2, 32, tables), (Groups{{0xB, ~0u}}));
    EXPECT_EQ(pipeGroupsOf(3, 2, tables), (Groups{{0, 0b11}}));
}

TEST(PipeTables, HoldNoMoreRecordsThanTheirAsset) {
    auto bytes = authoring::Bytes::of(be<u32>(1000)).add(zPipeRecord{}).addZeros(5);
    testing::internal::CaptureStderr();
    // Four bytes of count, a record of 12 and five spare ones make 21, so one whole record fits,
    // whatever the count claims.
    EXPECT_EQ(pipeTableOf({1, AssetType::PipeTable, bytes.data(), 21}).size(), 1u);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("counts 1000 records, but its 21 bytes hold 1; only those"));
    testing::internal::CaptureStderr();
    EXPECT_TRUE(pipeTableOf({1, AssetType::PipeTable, bytes.data(), 3}).empty());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("is not used: its 3 bytes are fewer than its count's 4"));
}

}  // namespace
