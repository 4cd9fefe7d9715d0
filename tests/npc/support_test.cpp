/*
 * Checks NPC helper functions directly, by their arguments and results, without a scene or a
 * running game. The type test goes from hashed names to a type, the geometry tests compare vectors
 * and bounds that the helpers return or write back, and the sound tests cover hold-back timers and
 * picks from tables. Those timers are shared state, so the test that uses them resets them first.
 */
#include <gtest/gtest.h>

#include "foundation/text/xStrHash.h"
#include "npc/manager/zNPCTypeNames.h"
#include "npc/manager/zNPCTypes.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSndTable.h"

namespace {

void expectNear(const xVec3& actual, const xVec3& expected) {
    EXPECT_LT(xVec3Dist(actual, expected), 0.0001f)
        << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(NpcTypes, TheTypeNameWinsOverTheModelName) {
    // A known type name decides, and an unknown one falls back on the model. Names arrive as
    // hashes, so a model has to match whole: one fish_h name gives FishMale and another Common.
    const struct {
        const char* typeName;
        const char* model;
        NpcType type;
    } cases[] = {
        {"NPC_TYPE_HAMMER", npcModelName::cowBind, NpcType::Hammer},
        {"NO SUCH TYPE", "critter_q_bind", NpcType::Critter},
        {"NPC_TYPE_UNKNOWN", npcModelName::cowBind, NpcType::Cow},
        {"", "fish_j_snow_bind03", NpcType::FishMale},
        {"", "fish_h_uy02_bind01", NpcType::FishMale},
        {"", "fish_e_bind", NpcType::FishFemale},
        {"", "fish_d_beach_bind02", NpcType::FishBoy},
        {"", npcModelName::fishDBalloonKidBind, NpcType::BalloonBoy},
        {"", "fish_h_camp_bind01", NpcType::Common},
        {"", "", NpcType::Common},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(NPCTypeForModel(xStrHash(each.typeName), xStrHash(each.model)), each.type)
            << each.model;
    }
}

TEST(NpcGeometry, AimingMissesAsAsked) {
    xVec3 dir;
    xVec3 aim;
    // The distance returned is to the target, 10, not to the point aimed at, which is 10.05 away.
    EXPECT_FLOAT_EQ(NPCC_aimMiss(dir, {}, {0, 0, 10}, 1.0f, &aim), 10.0f);
    expectNear(aim, {1, 0, 10});
    expectNear(dir, aim.normal());

    EXPECT_EQ(NPCC_aimVary(dir, {}, {}, 1.0f, {}), 0.0f);
    expectNear(dir, g_X3);
    NPCC_aimVary(dir, {}, {0, 0, 0.0005f}, 1.0f, {});
    expectNear(dir, g_Z3);

    for (int shot = 0; shot < 20; ++shot) {
        NPCC_aimVary(dir, {}, {0, 0, 10}, 2.0f, AimFlag::VaryDown, &aim);
        EXPECT_TRUE(aim.y <= 0.0f && aim.y >= -2.0f && std::fabs(aim.x) <= 2.0f);
    }
}

TEST(NpcGeometry, TimersBouncesCurvesAndPlanes) {
    float timer = 0.95f;
    // It returns the value from before the step, and the timer keeps the overshoot: 1.05 - 1.0
    // leaves 0.05.
    EXPECT_FLOAT_EQ(NPCC_TmrCycle(timer, 0.1f, 1.0f), 0.95f);
    EXPECT_NEAR(timer, 0.05f, 0.0001f);

    xVec3 vel = {1, -2, 3};
    NPCC_Bounce(vel, g_Y3, 0.5f);
    expectNear(vel, {0.5f, 1.0f, 1.5f});

    // The curve runs from the second point to the third in quarters, 5 to 8; the start at 4 is
    // left out.
    const auto steps = NPCC_GenSmooth({g_O3, g_X3 * 4.0f, g_X3 * 8.0f, g_X3 * 12.0f});
    expectNear(steps[0], g_X3 * 5.0f);
    expectNear(steps[3], g_X3 * 8.0f);

    for (const xVec3& normal : {g_Y3, g_Onez.normal()}) {
        xVec3 first;
        xVec3 second;
        NPCC_MakeArbPlane(normal, first, second);
        expectNear(second.cross(first), normal);
    }

    xMat3x3 mat;
    NPCC_rotHPB(mat, halfPi, pi / 6.0f, 1.0f);
    expectNear(mat.at, {icos(pi / 6.0f), 0.5f, 0.0f});
}

TEST(NpcGeometry, ABoundComesBackExactly) {
    // Heights such as 1.234 would lose digits if a large offset were added and taken off again, so
    // the exact comparison below needs the saved heights put back.
    const xBound sphere = {.kind = XBOUND_SPHERE, .sphere = {{0.0f, 1.234f, 5.0f}, 2.0f}};
    xBound box = {.kind = XBOUND_BOX, .box = {{1.0f, 2.345f, 6.0f}, {-1.0f, 0.123f, 4.0f}}};
    box.center() = box.box.center();
    for (xBound bound : {sphere, box}) {
        const xBound before = bound;
        EXPECT_TRUE(NPCC_LineHitsBound({0, 1, 0}, {0, 1, 10}, bound));
        const NPCBoundHeights heights = NPCC_xBoundAway(bound);
        EXPECT_FALSE(NPCC_LineHitsBound({0, 1, 0}, {0, 1, 10}, bound));
        NPCC_xBoundBack(bound, heights);
        EXPECT_EQ(bound.center(), before.center());
        EXPECT_EQ(bound.box.upper, before.box.upper);
        EXPECT_EQ(bound.box.lower, before.box.lower);
    }
}

TEST(NpcSounds, ATypeIsHeldBackAfterItHasPlayed) {
    NPCS_SndTimersReset();
    NPCS_SndTypePlayed(NpcSound::Ouch, NPCS_SndFindProps(NpcSound::Ouch)->tym_delay);
    // Both get a delay of 0, yet Alert may repeat at once and TikiExplode is still held back after
    // 1.9 seconds, so the type itself can add a wait.
    NPCS_SndTypePlayed(NpcSound::TikiExplode, 0.0f);
    NPCS_SndTypePlayed(NpcSound::Alert, 0.0f);
    EXPECT_FALSE(NPCS_SndOkToPlay(NpcSound::Ouch));
    EXPECT_TRUE(NPCS_SndOkToPlay(NpcSound::Alert));

    NPCS_SndTimersUpdate(1.9f);
    EXPECT_TRUE(NPCS_SndOkToPlay(NpcSound::Ouch));
    EXPECT_FALSE(NPCS_SndOkToPlay(NpcSound::TikiExplode));
    EXPECT_FALSE(NPCS_SndOkToPlay(NpcSound::ListEnd));
}

TEST(NpcSounds, PicksFavourTheKindsOwnTable) {
    using enum en_NPC_SOUND;
    NPCSndTrax own[] = {{Ouch, "", 0}, {Ouch, "", 1}, {Alert, "", 2}, {Ouch, "", 3}};
    NPCSndTrax other[] = {{Ouch, "", 4}, {Laugh, "", 2}};

    int picks[5] = {};
    for (int draw = 0; draw < 3500; ++draw) {
        ++picks[NPCS_SndPickSimilar(Ouch, own, other)];
    }
    // The kind's own table is favoured 4 to 3, and 3500 * 4 / 7 is 2000; the margin of 120 is
    // about four standard deviations.
    EXPECT_NEAR(picks[1], 2000, 120);
    EXPECT_EQ(picks[1] + picks[4], 3500);
    EXPECT_EQ(NPCS_SndPickSimilar(Dizzy, own, other), 0u);
    // Id 2 is Alert in own and Laugh in other: in this lookup the other table wins.
    EXPECT_EQ(NPCS_SndTypeFromHash(2, own, other), Laugh);
    EXPECT_EQ(NPCS_SndTypeFromHash(9, own, {}), Any);
}

}  // namespace
