/// The bases of the bosses and sub-bosses, and the factories of their goals, in the running game.

#include <gtest/gtest.h>

#include <optional>
#include <typeinfo>
#include <utility>

#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Npc.h"
#include "bosses/base/zNPCBoss.h"
#include "bosses/base/zNPCGoalBoss.h"
#include "bosses/base/zNPCSubBoss.h"
#include "bosses/conveyor/zNPCGoalBossGrum.h"
#include "bosses/double/zNPCGoalBossQZ1.h"
#include "bosses/jellyfish/zNPCGoalMedusor.h"
#include "bosses/prawn/zNPCGoalPrawn.h"
#include "bosses/wrestler/zNPCGoalBossTewla.h"
#include "effects/emitters/zEmitterNames.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/manager/zNPCMgr.h"
#include "npc/manager/zNPCTypeNames.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"
#include "render/anim/zAnimAssets.h"
#include "render/anim/zAnimTableAsset.h"
#include "tests/harness/FactoryRows.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/events/zEvent.h"

namespace {

using namespace authoring;

/// A sub-boss that notes what its base's scene flag was when it set up.
struct SetupWitness : zNPCSubBoss {
    // Shared by all witnesses and not emptied between scenes, so a reader sees one entry for each
    // witness set up so far in the process, in order of setup. That is why the test below compares
    // the whole list again after a scene switch instead of only its tail.
    static inline std::vector<int> flagsSeen;

    using zNPCSubBoss::zNPCSubBoss;

    // The flag is read before the base's Setup runs, because the base call is what clears it. Read
    // after the call, it would be 0 for the first sub-boss as well, and the first could not be
    // told from the rest.
    void Setup() override {
        flagsSeen.push_back(g_contract_for_hire);
        zNPCSubBoss::Setup();
    }
};

// The witnesses borrow a type name that has no class of its own.
constexpr const char* witnessType = npcTypeName::badguy;

/// The type names of the model-to-type table, for the eight boss codes.
constexpr const char* bossTypeNames[] = {
    npcTypeName::medusor,  npcTypeName::grimwake, npcTypeName::prawn,     npcTypeName::bosstewla,
    npcTypeName::bossgrum, npcTypeName::bossQz1,  npcTypeName::bosscorvy, npcTypeName::bossdorrig,
};

// A test fills `scene` with its objects first and then calls start(), which builds the game from
// that scene. The game is therefore optional and stays empty until then; `game->` may be used only
// after start().
class BossBase : public testing::Test {
protected:
    /// Starts from power-on, so that the witness can be registered before the scene is built.
    void start() {
        // The options hold a pointer to `scene`, not a copy, so the scene has to stay alive for as
        // long as the game does.
        game.emplace(
            GameOptions{.settings = "BOOT = MD99\nShowMenuOnBoot = 0\n", .packages = {&scene}});
        // The factory exists only after the game has run for a while, so the row can't be
        // registered straight after construction.
        ASSERT_TRUE(game->runUntil([] { return npcFactory() != nullptr; }, 30.0f));
        // The row ties the borrowed type to SetupWitness, so an NPC placed with `witnessType`
        // comes out of the factory as a witness.
        const XGOFTypeInfo kinds[] = {factoryRow<SetupWitness>(NpcType::BadGuy)};
        npcFactory()->RegItemType(kinds);
        // A move point that has received SceneEnter proves that the scene was built and entered,
        // and that the NPCs in it can be looked up. This is the one use of `witness`.
        const auto entered = [&] { return game->count(witness, Event::SceneEnter) > 0; };
        ASSERT_TRUE(game->runUntil(entered, 60.0f));
    }

    // Gives the name of a plain block model for the type, adding the model to the scene on the
    // first request only. Two NPCs of one type thus share a model: FIRST and SECOND below both ask
    // for `witnessType`, and the second call finds the name already there.
    Name model(const char* type) {
        const Name name = std::string(type) + " MODEL";
        if (!scene.has(name)) {
            NpcModel(scene.block(), type).addTo(scene, name);
        }
        return name;
    }

    // The order of these members matters. `witness` is made by calling `scene`, so it has to come
    // after it; and members are destroyed in reverse, so the game goes before the scene that it
    // points to.
    TestScene scene;
    Name witness = scene.movePoint("WITNESS");
    std::optional<Game> game;
};

// Places one NPC of each type in a row and checks what all of them share, with the three that
// start in a special state handled on the way to the common checks.
TEST_F(BossBase, EveryBossTypeIsMadeOnItsBase) {
    float x = -14.0f;
    for (const char* type : bossTypeNames) {
        // The position is stepped before it is used, so the eight stand at x = -11, -8, -5 and so
        // on up to 10, three units apart. Each is named after its type, which is how the loop
        // below finds it.
        scene.npc(type, model(type)).at({x += 3.0f, 0, 20});
    }
    start();

    for (const char* type : bossTypeNames) {
        auto& npc = game->find<zNPCCommon>(type);
        const bool isBoss = familyOf(npc.SelfType()) == NpcFamily::Boss;
        // The family of the type decides which base is expected, and the two checks together
        // demand exactly one of them: a boss must not be a sub-boss too.
        EXPECT_EQ(dynamic_cast<zNPCBoss*>(&npc) != nullptr, isBoss) << type;
        EXPECT_EQ(dynamic_cast<zNPCSubBoss*>(&npc) != nullptr, !isBoss) << type;
        EXPECT_EQ(npc.flg_colCheck, CollisionMask()) << type;
        EXPECT_EQ(npc.flg_penCheck, CollisionMask()) << type;
        // The ghost waits for its fight vanished, and then nothing meets it.
        if (npc.SelfType() == NpcType::Grimwake) {
            EXPECT_EQ(npc.gatheredBy, CollisionMask()) << type;
            EXPECT_EQ(npc.physicsFlags, Flags<PhysicsFlag>()) << type;
            // Puts back the flags that were held off for the wait, so that the common checks at
            // the end of the loop hold for this one as well.
            npc.RestoreColFlags();
        }
        // The final robot, with one model of its four, waits in limbo, met by nothing.
        if (npc.SelfType() == NpcType::BossQZ2) {
            EXPECT_EQ(npc.gatheredBy, CollisionMask()) << type;
            EXPECT_EQ(npc.pushedBy, CollisionMask()) << type;
            // Its masks are left empty, so the common checks below, which expect the player in
            // both, would fail.
            continue;
        }
        // The prawn stands still in its place, moved by nothing but its own turning.
        if (npc.SelfType() == NpcType::Prawn) {
            EXPECT_EQ(npc.physicsFlags, Flags<PhysicsFlag>()) << type;
            // Only the physics flags differ here. After the restore the prawn must show the same
            // Moves and Simulated as the others.
            npc.RestoreColFlags();
        }
        EXPECT_EQ(npc.gatheredBy, CollisionMask(CollisionClass::Player)) << type;
        EXPECT_EQ(npc.pushedBy, CollisionMask(CollisionClass::Player)) << type;
        EXPECT_EQ(npc.physicsFlags,
                  Flags<PhysicsFlag>({PhysicsFlag::Moves, PhysicsFlag::Simulated}))
            << type;
    }

    // A type that the game has no class for is a plain boss.
    const u32 code = fourCC("NTB5");
    // The factory function is called directly, with no scene object behind the boss, so the result
    // depends on the type code alone.
    xFactoryInst* made = ZNPC_Create_Boss(code, nullptr, nullptr);
    ASSERT_NE(made, nullptr);
    auto* boss = dynamic_cast<zNPCBoss*>(made);
    ASSERT_NE(boss, nullptr);
    // Compares the exact dynamic type. The cast above would also succeed for a class derived from
    // zNPCBoss, and so would not show that this one is plain.
    EXPECT_EQ(typeid(*boss), typeid(zNPCBoss));
    EXPECT_EQ(static_cast<u32>(boss->SelfType()), code);
    // The plain base reports a time so large that it doesn't run out, and neither a hold nor a
    // release changes it. A boss with a timed brain, such as the hero's double, answers with its
    // real remaining time instead.
    EXPECT_EQ(boss->AttackZoruLeft(), 1.0e38f);
    boss->HoldUpDude();
    boss->ThanksImDone();
    EXPECT_EQ(boss->AttackZoruLeft(), 1.0e38f);
    // Made by hand, so it must be given back by hand, to the destroy function that pairs with its
    // create function.
    ZNPC_Destroy_Boss(made);
    xFactoryInst* plain = ZNPC_Create_SubBoss(fourCC("NTH3"), nullptr, nullptr);
    EXPECT_EQ(typeid(*dynamic_cast<zNPCSubBoss*>(plain)), typeid(zNPCSubBoss));
    ZNPC_Destroy_SubBoss(plain);
}

TEST_F(BossBase, TheFirstSubBossOfASceneSetsUpTheEffectsAlone) {
    scene.npc("FIRST", model(witnessType)).at({-3, 0, 12});
    scene.npc("SECOND", model(witnessType)).at({3, 0, 12});
    start();

    // The first witness saw the flag raised, and its base Setup lowered it before the second came
    // along, hence 1 and then 0.
    EXPECT_EQ(SetupWitness::flagsSeen, (std::vector<int>{1, 0}));
    EXPECT_EQ(g_contract_for_hire, 0);
    EXPECT_NE(zNPCSubBoss::g_pemit_holder, nullptr);
    EXPECT_EQ(zNPCSubBoss::g_pemit_holder, zParEmitterFind(emitterName::cloud));
    EXPECT_EQ(zNPCSubBoss::g_parf_holder.flags, ParCustomFlag::Position);
    EXPECT_EQ(g_boss_is_in_the_house, 1) << "the bosses' set is a set of its own";
    EXPECT_EQ(zNPCBoss::g_pemit_holder, nullptr);

    // The new scene must raise the flag again, or its first sub-boss would set up no effects. The
    // second scene therefore appends another 1, 0.
    ASSERT_TRUE(game->switchScene(testSceneCode::first));
    EXPECT_EQ(SetupWitness::flagsSeen, (std::vector<int>{1, 0, 1, 0}));
}

/// The classes of the two factories' runs that the game has; every other code of a run gives null.
const std::pair<u32, const std::type_info*> landedGoals[] = {
    {fourCC("NGB0"), &typeid(zNPCGoalExist)},
    {fourCC("NGB1"), &typeid(zNPCGoalBossTewlaIdle)},
    {fourCC("NGB2"), &typeid(zNPCGoalBossTewlaTaunt)},
    {fourCC("NGB3"), &typeid(zNPCGoalBossTewlaChase)},
    {fourCC("NGB4"), &typeid(zNPCGoalBossTewlaMelee)},
    {fourCC("NGB5"), &typeid(zNPCGoalBossTewlaNoHead)},
    {fourCC("NGB6"), &typeid(zNPCGoalBossTewlaElbowDrop)},
    {fourCC("NGB7"), &typeid(zNPCGoalBossTewlaLeap)},
    {fourCC("NGB8"), &typeid(zNPCGoalBossTewlaSit)},
    {fourCC("NGB9"), &typeid(zNPCGoalBossTewlaGetUp)},
    {fourCC("NGB:"), &typeid(zNPCGoalBossTewlaRunToRope)},
    {fourCC("NGB;"), &typeid(zNPCGoalBossTewlaClothesline)},
    {fourCC("NGB<"), &typeid(zNPCGoalBossQZ1Idle)},
    {fourCC("NGB="), &typeid(zNPCGoalBossQZ1Taunt)},
    {fourCC("NGB>"), &typeid(zNPCGoalBossQZ1Stomp)},
    {fourCC("NGB?"), &typeid(zNPCGoalBossQZ1Smash)},
    {fourCC("NGB@"), &typeid(zNPCGoalBossQZ1Deflate)},
    {fourCC("NGBZ"), &typeid(zNPCGoalBossGrumIdle)},
    {fourCC("NGB["), &typeid(zNPCGoalBossGrumTaunt)},
    {fourCC("NGB\\"), &typeid(zNPCGoalBossGrumHit)},
    {fourCC("NGB]"), &typeid(zNPCGoalBossGrumSpit)},
    {fourCC("NGB^"), &typeid(zNPCGoalBossGrumRun)},
    {fourCC("NGB_"), &typeid(zNPCGoalBossGrumSmack)},
    {fourCC("NGB`"), &typeid(zNPCGoalBossGrumFreeze)},
    {fourCC("NGBa"), &typeid(zNPCGoalBossGrumSpawn)},
    {fourCC("NGBb"), &typeid(zNPCGoalBossGrumSpin)},
    {fourCC("NGBc"), &typeid(zNPCGoalBossGrumFudge)},
    {fourCC("NGM0"), &typeid(zNPCGoalHere)},
    {fourCC("NGM1"), &typeid(zNPCGoalQMIdle)},
    {fourCC("NGM2"), &typeid(zNPCGoalQMBored)},
    {fourCC("NGM3"), &typeid(zNPCGoalQMSpawnKids)},
    {fourCC("NGM4"), &typeid(zNPCGoalQMTaunt)},
    {fourCC("NGM5"), &typeid(zNPCGoalQMShockGround)},
    {fourCC("NGM6"), &typeid(zNPCGoalQMDamage)},
    {fourCC("NGM7"), &typeid(zNPCGoalQMDeath)},
    {fourCC("NGM8"), &typeid(zNPCGoalPrawnIdle)},
    {fourCC("NGM9"), &typeid(zNPCGoalPrawnBeam)},
    {fourCC("NGM:"), &typeid(zNPCGoalPrawnBowl)},
    {fourCC("NGM;"), &typeid(zNPCGoalPrawnDamage)},
    {fourCC("NGM<"), &typeid(zNPCGoalPrawnDeath)},
};

// Returns null for a code with no class, and the test reads that null as "the factory must give
// null here too".
const std::type_info* landedClassOf(u32 code) {
    for (const auto& [landed, made] : landedGoals) {
        if (landed == code) {
            return made;
        }
    }
    return nullptr;
}

TEST_F(BossBase, TheGoalFactoriesMakeTheirRangesByOffset) {
    start();

    using Create = xFactoryInst* (*)(u32, VrzMemGrow*, void*);
    // Covers the codes from `first` up to but not including `first + count`.
    struct Run {
        Create create;
        u32 first;
        u32 count;
    };
    // Codes are counted up through their last character. '0' is 48, so 52 codes end at 99, which
    // is 'c', and 13 codes end at 60, which is '<'. In the first run, 'A' to 'Y' is a gap of 25
    // codes that have no class.
    for (const Run& run :
         {Run{GOALCreate_Boss, fourCC("NGB0"), 52}, Run{GOALCreate_SubBoss, fourCC("NGM0"), 13}}) {
        for (u32 code = run.first; code < run.first + run.count; ++code) {
            // A cast of null gives null, so the same line serves the codes that have a class and
            // those that don't.
            const xGoal* goal = dynamic_cast<xGoal*>(run.create(code, nullptr, nullptr));
            if (const std::type_info* expected = landedClassOf(code)) {
                ASSERT_NE(goal, nullptr) << std::hex << code;
                EXPECT_EQ(typeid(*goal), *expected) << std::hex << code;
                // The goal has to carry the code it was asked for, since the brain knows its goals
                // by that ID.
                EXPECT_EQ(static_cast<u32>(goal->GetID()), code);
            } else {
                EXPECT_EQ(goal, nullptr) << std::hex << code;
            }
        }
    }
    // The neighbours on both sides of the run, a code of the other factory, and zero. For codes
    // below the first, an unsigned offset wraps round to a huge number, which must count as
    // outside too.
    for (const u32 outside : {fourCC("NGB/"), fourCC("NGBd"), fourCC("NGM0"), 0u}) {
        EXPECT_EQ(GOALCreate_Boss(outside, nullptr, nullptr), nullptr) << std::hex << outside;
    }
    for (const u32 outside : {fourCC("NGM/"), fourCC("NGM="), fourCC("NGMH"), fourCC("NGB0")}) {
        EXPECT_EQ(GOALCreate_SubBoss(outside, nullptr, nullptr), nullptr) << std::hex << outside;
    }

    // Through the goal factory's rows, the double's goals among them.
    xFactory* factory = xBehaveMgr_GoalFactory();
    // The same table again, but through the registered rows, which shows that each code reaches
    // the right create function and not merely that the function works.
    for (const auto& [code, made] : landedGoals) {
        xFactoryInst* goal = factory->CreateItem(code);
        ASSERT_NE(goal, nullptr) << std::hex << code;
        EXPECT_EQ(typeid(*goal), *made) << std::hex << code;
    }
    EXPECT_EQ(factory->CreateItem(fourCC("NGBA")), nullptr) << "the final robot's own need it";
}

TEST_F(BossBase, NameTablesAreHashedAtStartUpAndTheArmTableIsBuilt) {
    start();

    // Entry 0 and one entry deep in each table are checked. A name added or dropped in between
    // would shift the deep one and break the match between index and enum value.
    EXPECT_EQ(g_hash_bossanim[0], xStrHash(animState::unknown));
    EXPECT_EQ(g_hash_bossanim[77], xStrHash(animState::attackBomb));
    EXPECT_EQ(bossAnimHash(BossAnim::SmashHitRight), xStrHash(animState::smashHitRight));
    EXPECT_EQ(g_hash_subbanim[0], xStrHash(animState::unknown));
    EXPECT_EQ(g_hash_subbanim[22], xStrHash(animState::lassoFree01));
    EXPECT_EQ(subBossAnimHash(SubBossAnim::Attack02End01), xStrHash(animState::attack02End01));

    // The table is built by calling its builder directly, so no NPC that uses it has to stand in
    // the scene.
    const xAnimTableBuilder build = zAnimFindTableBuilder(AnimTableBuilder::BossSCorvyArm);
    ASSERT_NE(build, nullptr);
    const xAnimTable* table = build();
    EXPECT_STREQ(table->name, "zNPCBCorvyArm");
    const xAnimState* idle = xAnimTableGetState(table, animState::idle01);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->endMode(), AnimStateFlag::Loop);
    EXPECT_EQ(idle->speed, 1.0f);
    EXPECT_EQ(idle->next, nullptr) << "one state";
    EXPECT_EQ(table->transitionList, nullptr) << "an idle state has no others to reach";
}

}  // namespace
