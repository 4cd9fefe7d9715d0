/*
 * Looks up boss goal classes by their code and builds them for the goal factory. Two lists of
 * class and code become arrays of makers at compile time, indexed by a code's distance from the
 * first code of its run. A create call turns the requested type into such an index and calls the
 * maker there, or gives null for an empty or outside slot. Goals whose classes have their own
 * `create` skip the arrays and are registered row by row. Registration must run before the factory
 * can make either kind.
 */
#include "bosses/base/zNPCGoalBoss.h"

#include "bosses/conveyor/zNPCGoalBossGrum.h"
#include "bosses/double/zNPCGoalBossQZ1.h"
#include "bosses/finalRobot/zNPCGoalBossQZ2.h"
#include "bosses/ghost/zNPCGoalGrimwake.h"
#include "bosses/jellyfish/zNPCGoalMedusor.h"
#include "bosses/prawn/zNPCGoalPrawn.h"
#include "bosses/villain/zNPCGoalBDorrig.h"
#include "bosses/wrestler/zNPCGoalBossTewla.h"
#include "npc/goals/zNPCGoals.h"

#include <array>
#include <span>

namespace {

using GoalMaker = xFactoryInst* (*)(u32 type, VrzMemGrow* grow);

/// Gives null when there is no memory for the goal.
template <class Goal>
xFactoryInst* makeGoal(u32 type, VrzMemGrow* grow) {
    // The code is used twice: the allocation takes it raw, and the goal gets it as its `GoalId`.
    // Since each instance of this template has the same signature, its address fits a `GoalMaker`.
    return new (type, grow) Goal(GoalId{type});
}

// One row of the lists below. The order of rows does not matter, because `byOffset` places each
// maker by its code.
struct GoalClass {
    // Must not lie before the first code of the run that the list belongs to.
    GoalId id;
    GoalMaker make;
};

/// The classes of the codes of `GOALCreate_Boss` that the game has.
constexpr GoalClass bossGoalClasses[] = {
    {GoalId::Exist, makeGoal<zNPCGoalExist>},
    {GoalId::BossTewlaIdle, makeGoal<zNPCGoalBossTewlaIdle>},
    {GoalId::BossTewlaTaunt, makeGoal<zNPCGoalBossTewlaTaunt>},
    {GoalId::BossTewlaChase, makeGoal<zNPCGoalBossTewlaChase>},
    {GoalId::BossTewlaMelee, makeGoal<zNPCGoalBossTewlaMelee>},
    {GoalId::BossTewlaNoHead, makeGoal<zNPCGoalBossTewlaNoHead>},
    {GoalId::BossTewlaElbowDrop, makeGoal<zNPCGoalBossTewlaElbowDrop>},
    {GoalId::BossTewlaLeap, makeGoal<zNPCGoalBossTewlaLeap>},
    {GoalId::BossTewlaSit, makeGoal<zNPCGoalBossTewlaSit>},
    {GoalId::BossTewlaGetUp, makeGoal<zNPCGoalBossTewlaGetUp>},
    {GoalId::BossTewlaRunToRope, makeGoal<zNPCGoalBossTewlaRunToRope>},
    {GoalId::BossTewlaClothesline, makeGoal<zNPCGoalBossTewlaClothesline>},
    {GoalId::BossGrumIdle, makeGoal<zNPCGoalBossGrumIdle>},
    {GoalId::BossGrumTaunt, makeGoal<zNPCGoalBossGrumTaunt>},
    {GoalId::BossGrumHit, makeGoal<zNPCGoalBossGrumHit>},
    {GoalId::BossGrumSpit, makeGoal<zNPCGoalBossGrumSpit>},
    {GoalId::BossGrumRun, makeGoal<zNPCGoalBossGrumRun>},
    {GoalId::BossGrumSmack, makeGoal<zNPCGoalBossGrumSmack>},
    {GoalId::BossGrumFreeze, makeGoal<zNPCGoalBossGrumFreeze>},
    {GoalId::BossGrumSpawn, makeGoal<zNPCGoalBossGrumSpawn>},
    {GoalId::BossGrumSpin, makeGoal<zNPCGoalBossGrumSpin>},
    {GoalId::BossGrumFudge, makeGoal<zNPCGoalBossGrumFudge>},
    {GoalId::BossQZ1Idle, makeGoal<zNPCGoalBossQZ1Idle>},
    {GoalId::BossQZ1Taunt, makeGoal<zNPCGoalBossQZ1Taunt>},
    {GoalId::BossQZ1Stomp, makeGoal<zNPCGoalBossQZ1Stomp>},
    {GoalId::BossQZ1Smash, makeGoal<zNPCGoalBossQZ1Smash>},
    {GoalId::BossQZ1Deflate, makeGoal<zNPCGoalBossQZ1Deflate>},
};

/// The same for `GOALCreate_SubBoss`.
constexpr GoalClass subBossGoalClasses[] = {
    {GoalId::Here, makeGoal<zNPCGoalHere>},
    {GoalId::QMIdle, makeGoal<zNPCGoalQMIdle>},
    {GoalId::QMBored, makeGoal<zNPCGoalQMBored>},
    {GoalId::QMSpawnKids, makeGoal<zNPCGoalQMSpawnKids>},
    {GoalId::QMTaunt, makeGoal<zNPCGoalQMTaunt>},
    {GoalId::QMShockGround, makeGoal<zNPCGoalQMShockGround>},
    {GoalId::QMDamage, makeGoal<zNPCGoalQMDamage>},
    {GoalId::QMDeath, makeGoal<zNPCGoalQMDeath>},
    {GoalId::PrawnIdle, makeGoal<zNPCGoalPrawnIdle>},
    {GoalId::PrawnBeam, makeGoal<zNPCGoalPrawnBeam>},
    {GoalId::PrawnBowl, makeGoal<zNPCGoalPrawnBowl>},
    {GoalId::PrawnDamage, makeGoal<zNPCGoalPrawnDamage>},
    {GoalId::PrawnDeath, makeGoal<zNPCGoalPrawnDeath>},
};

/// Each factory function serves a run of consecutive codes from its first.
constexpr u32 bossGoalCount = 52;
// A count must reach the highest listed code: its offset plus one. Here 13 classes are listed for
// 13 slots. The bosses' run has 52 slots for 27 classes, so at least 25 of them stay null.
constexpr u32 subBossGoalCount = 13;

// Codes are compared and subtracted as unsigned numbers, which the range checks below rely on.
constexpr u32 code(GoalId id) {
    return static_cast<u32>(id);
}

/// The codes in the middle of the bosses' run, which the newer bosses make themselves.
constexpr bool hasOwnCreate(GoalId id) {
    // Both ends are included. This holds only while the enumerators of these goals keep their
    // places between the two named here, so a goal added outside them is not recognised.
    return code(id) >= code(GoalId::BossQZ2Intro) && code(id) <= code(GoalId::BDorrigBomb);
}

// Spreads a list over an array of `count` makers, with `first` at index 0. Two rows with the same
// code would share a slot, and the later one would win silently.
template <u32 count>
constexpr std::array<GoalMaker, count> byOffset(GoalId first, std::span<const GoalClass> classes) {
    // The empty braces make every slot null, which `makeByOffset` reads as a code without a class.
    std::array<GoalMaker, count> makers = {};
    for (const GoalClass& goalClass : classes) {
        // `at` rather than `[]` matters: during compile-time evaluation an index past the end
        // stops the build. A code below `first` wraps to a huge unsigned number and is caught in
        // the same way.
        makers.at(code(goalClass.id) - code(first)) = goalClass.make;
    }
    return makers;
}

// The first code given here must be the same one that `GOALCreate_Boss` passes, or every lookup is
// shifted.
constexpr auto bossGoalMakers = byOffset<bossGoalCount>(GoalId::Exist, bossGoalClasses);
constexpr auto subBossGoalMakers = byOffset<subBossGoalCount>(GoalId::Here, subBossGoalClasses);

// Compile-time check that a list and the run of self-made goals do not overlap.
constexpr bool noneHasOwnCreate(std::span<const GoalClass> classes) {
    for (const GoalClass& goalClass : classes) {
        if (hasOwnCreate(goalClass.id)) {
            return false;
        }
    }
    return true;
}
// Adding a class to the bosses' list with a code from the self-made run stops the build here, so
// such a goal cannot get two ways of being made.
static_assert(noneHasOwnCreate(bossGoalClasses));

// The common body of both create functions. Null means that no class answers to the code, or that
// the maker itself returned null.
xFactoryInst* makeByOffset(std::span<const GoalMaker> makers, GoalId first, u32 type,
                           VrzMemGrow* grow) {
    // One comparison covers both ends of the run. A type just below `first` gives 0 - 1, which
    // wraps to 4294967295 and fails the size check like any type beyond the end.
    const u32 offset = type - code(first);
    // The size test must come first, since the second test already reads the slot.
    if (offset >= makers.size() || !makers[offset]) {
        return nullptr;
    }
    return makers[offset](type, grow);
}

/// The codes that the two factory functions make, as the goal factory registers them.
constexpr GoalRange factoryRanges[] = {
    {GoalId::Here, GoalId::PrawnDeath, GOALCreate_SubBoss},
    {GoalId::Exist, GoalId::BossTewlaClothesline, GOALCreate_Boss},
    {GoalId::BossGrumIdle, GoalId::BossGrumFudge, GOALCreate_Boss},
    {GoalId::BossQZ1Idle, GoalId::BossQZ1Deflate, GOALCreate_Boss},
};

/// The goals of the newer bosses, each made by its own class's `create`.
constexpr XGOFTypeInfo ownGoalRows[] = {
    {code(GoalId::GrimwakeNil), zNPCGoalGrimwakeNil::create, GOALDestroy_Goal},
    {code(GoalId::GrimwakeInitiate), zNPCGoalGrimwakeInitiate::create, GOALDestroy_Goal},
    {code(GoalId::GrimwakeIdle), zNPCGoalGrimwakeIdle::create, GOALDestroy_Goal},
    {code(GoalId::GrimwakeDisappear), zNPCGoalGrimwakeDisappear::create, GOALDestroy_Goal},
    {code(GoalId::GrimwakeTeleport), zNPCGoalGrimwakeTeleport::create, GOALDestroy_Goal},
    {code(GoalId::GrimwakeReappear), zNPCGoalGrimwakeReappear::create, GOALDestroy_Goal},
    {code(GoalId::GrimwakeBeam), zNPCGoalGrimwakeBeam::create, GOALDestroy_Goal},
    {code(GoalId::GrimwakeFlame), zNPCGoalGrimwakeFlame::create, GOALDestroy_Goal},
    {code(GoalId::GrimwakePostFlame), zNPCGoalGrimwakePostFlame::create, GOALDestroy_Goal},
    {code(GoalId::GrimwakeCaught), zNPCGoalGrimwakeCaught::create, GOALDestroy_Goal},
    {code(GoalId::GrimwakeDamage), zNPCGoalGrimwakeDamage::create, GOALDestroy_Goal},
    {code(GoalId::GrimwakeDeath), zNPCGoalGrimwakeDeath::create, GOALDestroy_Goal},
    {code(GoalId::BossQZ2Intro), zNPCGoalBossQZ2Intro::create, GOALDestroy_Goal},
    {code(GoalId::BossQZ2Idle), zNPCGoalBossQZ2Idle::create, GOALDestroy_Goal},
    {code(GoalId::BossQZ2Taunt), zNPCGoalBossQZ2Taunt::create, GOALDestroy_Goal},
    {code(GoalId::BossQZ2Dizzy), zNPCGoalBossQZ2Dizzy::create, GOALDestroy_Goal},
    {code(GoalId::BossQZ2Hit), zNPCGoalBossQZ2Hit::create, GOALDestroy_Goal},
    {code(GoalId::BossQZ2Hunt), zNPCGoalBossQZ2Hunt::create, GOALDestroy_Goal},
    {code(GoalId::BossQZ2Swipe), zNPCGoalBossQZ2Swipe::create, GOALDestroy_Goal},
    {code(GoalId::BossQZ2Chop), zNPCGoalBossQZ2Chop::create, GOALDestroy_Goal},
    {code(GoalId::BossQZ2Karate), zNPCGoalBossQZ2Karate::create, GOALDestroy_Goal},
    {code(GoalId::BossQZ2Death), zNPCGoalBossQZ2Death::create, GOALDestroy_Goal},
    {code(GoalId::BDorrigIdle), zNPCGoalBDorrigIdle::create, GOALDestroy_Goal},
    {code(GoalId::BDorrigAttack), zNPCGoalBDorrigAttack::create, GOALDestroy_Goal},
    {code(GoalId::BDorrigAmbush), zNPCGoalBDorrigAmbush::create, GOALDestroy_Goal},
    {code(GoalId::BDorrigFlank), zNPCGoalBDorrigFlank::create, GOALDestroy_Goal},
    {code(GoalId::BDorrigEvade), zNPCGoalBDorrigEvade::create, GOALDestroy_Goal},
    {code(GoalId::BDorrigHunt), zNPCGoalBDorrigHunt::create, GOALDestroy_Goal},
    {code(GoalId::BDorrigTaunt), zNPCGoalBDorrigTaunt::create, GOALDestroy_Goal},
    {code(GoalId::BDorrigMove), zNPCGoalBDorrigMove::create, GOALDestroy_Goal},
    {code(GoalId::BDorrigStun), zNPCGoalBDorrigStun::create, GOALDestroy_Goal},
    {code(GoalId::BDorrigFall), zNPCGoalBDorrigFall::create, GOALDestroy_Goal},
    {code(GoalId::BDorrigDizzy), zNPCGoalBDorrigDizzy::create, GOALDestroy_Goal},
    {code(GoalId::BDorrigBeam), zNPCGoalBDorrigBeam::create, GOALDestroy_Goal},
    {code(GoalId::BDorrigWall), zNPCGoalBDorrigWall::create, GOALDestroy_Goal},
    {code(GoalId::BDorrigMissle), zNPCGoalBDorrigMissle::create, GOALDestroy_Goal},
    {code(GoalId::BDorrigBomb), zNPCGoalBDorrigBomb::create, GOALDestroy_Goal},
};

}  // namespace

// Three of the registered ranges lead here. All are measured from `Exist`, so the codes between
// those ranges simply fall on null slots of the one array.
xFactoryInst* GOALCreate_Boss(u32 type, VrzMemGrow* grow, void*) {
    return makeByOffset(bossGoalMakers, GoalId::Exist, type, grow);
}

// Measured from `Here`, the first code of the sub-bosses' run; passing another first code would
// pick the wrong classes.
xFactoryInst* GOALCreate_SubBoss(u32 type, VrzMemGrow* grow, void*) {
    return makeByOffset(subBossGoalMakers, GoalId::Here, type, grow);
}

// The ranges name the two shared create functions, while the rows pair each self-made goal with
// its own `create` and the common destroy function. Both tables are static data, so they stay
// valid after this call. A new goal needs an entry in one of the two.
void zNPCBossGoalsRegisterTypes(xFactory* factory) {
    registerGoalRanges(factory, factoryRanges);
    factory->RegItemType(ownGoalRows);
}
