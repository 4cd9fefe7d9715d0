/// Tikis: how they stack, fall, ride, are carried and burst, and what each kind does.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "effects/screen/xScrFx.h"
#include "enemies/tiki/zNPCGoalTiki.h"
#include "enemies/tiki/zNPCTiki.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/support/zNPCSoundNames.h"
#include "platform/kit/camera.h"
#include "platform/kit/matrix.h"
#include "render/camera/xCamera.h"
#include "sample/characters/tikis.h"
#include "sample/pieces/breakables.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "tests/sample/Ear.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace authoring;
using sample::tikiHeight;
using sample::TikiKind;

// The lookup asks only for some NPC, and the cast down to a tiki is unchecked: a name that belongs
// to another kind of NPC gives undefined behaviour here, not a failed test.
zNPCTiki& tikiNamed(const Game& game, const std::string& name) {
    return static_cast<zNPCTiki&>(game.find<zNPCCommon>(name));
}

/// Of the stick: the hero walks, and does not run.
constexpr float walkingPush = 0.4f;

// The tests read a tiki's behaviour from the id of its active goal, so they can wait for a change
// of state without knowing how the goal brings it about.
GoalId goalOf(const zNPCTiki& tiki) {
    return tiki.psy_instinct->GIDOfActive();
}

/// Three wooden tikis, one on another, a little apart so that they settle.
struct Stack {
    // `at` is the place of the lowest tiki, and the scene code goes to the scene untouched. Build
    // the Stack, and add any further objects to its scene, before making the Game from it.
    explicit Stack(std::string code = testSceneCode::first, const xVec3& at = {0, 0, 8})
        : scene(std::move(code)) {
        // Each level adds a gap of 0.05 on top of the one before, so the third tiki starts 0.1
        // above the height at which it will rest.
        for (int level = 0; level < 3; ++level) {
            sample::tiki(scene, names[level], TikiKind::Wooden,
                         at + xVec3{0, (tikiHeight + 0.05f) * level, 0});
        }
    }

    // The index is the level, counted from the floor up.
    static constexpr const char* names[] = {"BOTTOM", "MIDDLE", "TOP"};
    TestScene scene;
};

TEST(Tikis, AStackRestsTopOnBottomAndFallsTogetherWhenItsFootBreaks) {
    Stack stack;
    Game game(stack.scene);
    const Ear ear;
    // The tikis were placed with gaps between them, so the exact box heights below hold only once
    // these frames have closed the gaps.
    game.runFrames(2);
    zNPCTiki& bottom = tikiNamed(game, "BOTTOM");
    zNPCTiki& middle = tikiNamed(game, "MIDDLE");
    zNPCTiki& top = tikiNamed(game, "TOP");
    EXPECT_FLOAT_EQ(bottom.boxBottom(), 0.0f) << "stood on the floor";
    EXPECT_FLOAT_EQ(middle.boxBottom(), bottom.boxTop());
    EXPECT_FLOAT_EQ(top.boxBottom(), middle.boxTop());
    // A parent is the tiki underneath and a child the one on top. The link is kept at both ends,
    // so both ends are checked.
    EXPECT_EQ(middle.cnt_parents, 1);
    EXPECT_EQ(middle.lst_parents[0], &bottom);
    EXPECT_EQ(bottom.lst_children[0], &middle);
    EXPECT_EQ(top.lst_parents[0], &middle);

    // The blow does not remove the tiki at once. The test waits for the Gone flag before it looks
    // at the death event, the sound and the broken link.
    bottom.Damage(NpcDamage::Melee, nullptr);
    ASSERT_TRUE(game.runUntil([&] { return bottom.flg_tiki.has(TikiFlag::Gone); }, 1.0f));
    EXPECT_EQ(game.count("BOTTOM", Event::Death), 1);
    EXPECT_EQ(ear.times(npcSound::tikiWdDest), 1);
    EXPECT_EQ(middle.cnt_parents, 0) << "orphaned";
    ASSERT_TRUE(game.runUntil([&] { return !middle.flg_tiki.has(TikiFlag::Falling); }, 2.0f));
    game.runFrames(1);
    EXPECT_NEAR(middle.boxBottom(), 0.0f, 1e-4f) << "down on the floor";
    EXPECT_EQ(ear.times(npcSound::tikiStLand2), 1) << "it fell faster than 0.1";
    // Only the link between the bottom and the middle was cut. The pair above it stays linked
    // throughout, which is why one landing sound is expected and not two.
    EXPECT_EQ(top.lst_parents[0], &middle) << "the top one rode down on it";
    EXPECT_FLOAT_EQ(top.boxBottom(), middle.boxTop());
}

// In one scene the stacks never form again: what a broken tiki held up falls and breaks.
TEST(Tikis, InTheVillainsYardOrphansFallAndBreak) {
    // The scene code is all that differs from the stack of the test before: the same three wooden
    // tikis stand in the same place.
    Stack stack("XN04");
    Game game(stack.scene);
    game.runFrames(2);
    tikiNamed(game, "BOTTOM").Damage(NpcDamage::Melee, nullptr);
    // Both counts must be exactly 1 in the same frame, so a tiki that sent its death twice would
    // let the time run out and fail the test.
    EXPECT_TRUE(game.runUntil(
        [&] {
            return game.count("MIDDLE", Event::Death) == 1 && game.count("TOP", Event::Death) == 1;
        },
        3.0f));
}

// The goal factory makes each tiki goal by its id, and an idle goal for any other id given to
// the tikis' create function; clearing a tiki goal leaves it as it was.
TEST(Tikis, TheGoalFactoryMakesEachTikiGoal) {
    TestScene scene;
    Game game(scene);
    struct Row {
        GoalId id;
        // A reference is enough, since the objects that typeid yields live until the program ends.
        const std::type_info& made;
    };
    const Row rows[] = {
        {GoalId::TikiIdle, typeid(zNPCGoalTikiIdle)},
        {GoalId::TikiPatrol, typeid(zNPCGoalTikiPatrol)},
        {GoalId::TikiHide, typeid(zNPCGoalTikiHide)},
        {GoalId::TikiCount, typeid(zNPCGoalTikiCount)},
        {GoalId::TikiDying, typeid(zNPCGoalTikiDying)},
        {GoalId::TikiDead, typeid(zNPCGoalTikiDead)},
    };
    for (const Row& row : rows) {
        xFactoryInst* goal = xBehaveMgr_GoalFactory()->CreateItem(static_cast<u32>(row.id));
        ASSERT_NE(goal, nullptr);
        // Applied to the object behind the pointer, typeid gives the class that was really made,
        // not the factory's base type. A class derived from the expected one would fail too.
        EXPECT_EQ(typeid(*goal), row.made);
        auto* made = static_cast<xGoal*>(goal);
        EXPECT_EQ(made->GetID(), row.id);
        // The state is first set to one that a reset would be expected to change; otherwise a
        // Clear that did reset the goal could go unnoticed.
        made->SetState(GoalState::Suspended);
        made->Clear();
        EXPECT_EQ(made->GetState(), GoalState::Suspended) << "a scene reset leaves it as it was";
    }
    // This id is in none of the rows above. The class falls back to the idle goal, yet the goal
    // keeps the id it was asked for, so code that looks at the id must not infer the class from
    // it. The dynamic_cast gives null if the result is no goal at all.
    const auto* stray = dynamic_cast<xGoal*>(GOALCreate_Tiki(fourCC("NGT9"), nullptr, nullptr));
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(typeid(*stray), typeid(zNPCGoalTikiIdle));
    EXPECT_EQ(stray->GetID(), GoalId{fourCC("NGT9")});
}

// Side by side, or barely overlapping across, no tiki rests on another.
TEST(Tikis, OnlyBoxesThatOverlapByMoreThanATenthStack) {
    struct Case {
        xVec3 offset;
        bool stacks;
    };
    const float width = sample::tikiWidth;
    // The offset is from the lower tiki to the upper. Shifted by the width less 0.11, the boxes
    // still share 0.11 and stack; less 0.09 they share only 0.09 and do not. The third case
    // repeats that along z, and the last stands wholly clear on the floor.
    const Case cases[] = {
        {{width - 0.11f, tikiHeight, 0}, true},
        {{width - 0.09f, tikiHeight, 0}, false},
        {{0, tikiHeight, width - 0.09f}, false},
        {{width + 0.5f, 0, 0}, false},
    };
    TestScene scene;
    for (std::size_t pair = 0; pair < std::size(cases); ++pair) {
        // The pairs stand at x = -9, -3, 3 and 9, far enough apart that no tiki can find a parent
        // in another pair.
        const xVec3 at = {-9.0f + 6.0f * pair, 0, 8};
        sample::tiki(scene, "LOWER " + std::to_string(pair), TikiKind::Wooden, at);
        sample::tiki(scene, "UPPER " + std::to_string(pair), TikiKind::Stone,
                     at + cases[pair].offset);
    }
    Game game(scene);
    game.runFrames(1);
    for (std::size_t pair = 0; pair < std::size(cases); ++pair) {
        const std::string upper = "UPPER " + std::to_string(pair);
        EXPECT_EQ(tikiNamed(game, upper).cnt_parents == 1, cases[pair].stacks) << pair;
    }
}

TEST(Tikis, OnlyTheTopOneCanBeLiftedAndPuttingDownBreaksAllButStone) {
    Stack stack;
    // These two stand 4 to either side of the stack, so neither rests on it nor holds it up when
    // the tests of lifting begin.
    sample::tiki(stack.scene, "STONE", TikiKind::Stone, {4, 0, 8});
    sample::tiki(stack.scene, "FLOATING", TikiKind::Floating, {-4, 0.5f, 8});
    Game game(stack.scene);
    game.runFrames(2);
    zNPCTiki& middle = tikiNamed(game, "MIDDLE");
    zNPCTiki& top = tikiNamed(game, "TOP");
    // MayPickUp is a question: the answer tells whether the lift is allowed. PickedUp, further
    // down, is what really lifts the tiki and cuts its link to the one below.
    EXPECT_FALSE(middle.SetCarryState(CarryState::MayPickUp)) << "something rests on it";
    EXPECT_TRUE(top.SetCarryState(CarryState::MayPickUp));
    EXPECT_FALSE(tikiNamed(game, "FLOATING").SetCarryState(CarryState::MayPickUp));

    ASSERT_TRUE(top.SetCarryState(CarryState::PickedUp));
    EXPECT_EQ(middle.cnt_children, 0);
    EXPECT_EQ(middle.cnt_parents, 1) << "nothing below is orphaned";
    EXPECT_TRUE(top.SetCarryState(CarryState::Dropped));
    // The wooden tiki breaks because it was put down. Once it is gone, the middle one is the top
    // of the stack, which the stone tiki needs further on.
    ASSERT_TRUE(game.runUntil([&] { return top.flg_tiki.has(TikiFlag::Gone); }, 1.0f));
    EXPECT_FALSE(top.SetCarryState(CarryState::Dropped)) << "not carried";

    // The stone one, put down over the stack, falls onto it and stacks again.
    zNPCTiki& stone = tikiNamed(game, "STONE");
    ASSERT_TRUE(stone.SetCarryState(CarryState::PickedUp));
    // moveBy takes a displacement, not a place: the wanted place, 3 above the middle tiki, less
    // the place where the stone one is now.
    stone.moveBy(middle.Pos() + xVec3{0, 3, 0} - stone.Pos());
    ASSERT_TRUE(stone.SetCarryState(CarryState::Dropped));
    // Both conditions are needed. Having a parent shows that it found the stack, and the cleared
    // Falling flag shows that it has come to rest.
    ASSERT_TRUE(game.runUntil(
        [&] { return stone.cnt_parents == 1 && !stone.flg_tiki.has(TikiFlag::Falling); }, 2.0f));
    EXPECT_EQ(stone.lst_parents[0], &middle);
    EXPECT_TRUE(stone.IsHealthy());
    EXPECT_EQ(stone.bound.kind, XBOUND_BOX);
}

// Whatever breaks it, a stone tiki takes only its own kinds of damage.
TEST(Tikis, StoneBreaksOnlyToItsOwnKindsOfDamage) {
    struct Case {
        NpcDamage type;
        bool breaks;
    };
    // Each kind of damage gets a tiki of its own, so one that breaks cannot hide the result of the
    // next. The first six must leave the stone whole and the last five must break it.
    const Case cases[] = {
        {NpcDamage::Melee, false},          {NpcDamage::FromAbove, false},
        {NpcDamage::Blast, false},          {NpcDamage::Rope, false},
        {NpcDamage::Boulder, false},        {NpcDamage::BubbleBowl, false},
        {NpcDamage::Instakill, true},       {NpcDamage::QuietKill, true},
        {NpcDamage::Missile, true},         {NpcDamage::ThunderBlast, true},
        {NpcDamage::DamagingSurface, true},
    };
    TestScene scene;
    for (std::size_t each = 0; each < std::size(cases); ++each) {
        // Eleven cases, 3 apart, fill the row from x = -15 to x = 15.
        sample::tiki(scene, "STONE " + std::to_string(each), TikiKind::Stone,
                     {-15.0f + 3.0f * each, 0, 8});
    }
    Game game(scene);
    game.runFrames(1);
    for (std::size_t each = 0; each < std::size(cases); ++each) {
        tikiNamed(game, "STONE " + std::to_string(each)).Damage(cases[each].type, nullptr);
    }
    game.runFrames(2);
    for (std::size_t each = 0; each < std::size(cases); ++each) {
        // The flag is compared as a number: false wants no death and true wants exactly one, so a
        // death sent twice fails as well.
        EXPECT_EQ(game.count("STONE " + std::to_string(each), Event::Death), cases[each].breaks)
            << static_cast<int>(cases[each].type);
    }
}

/// A thunder tiki with wooden ones at 1 and 4 and 5.5, and a crate at 2.5.
struct ThunderRing {
    // Each neighbour stands on a different side and straight along an axis, so its distance from
    // the centre can be read off its offset and nothing stands between it and the burst.
    ThunderRing() {
        sample::tiki(scene, "THUNDER", TikiKind::Thunder, centre);
        sample::tiki(scene, "NEAR", TikiKind::Wooden, centre + xVec3{-1, 0, 0});
        sample::tiki(scene, "FAR", TikiKind::Wooden, centre + xVec3{0, 0, 4});
        sample::tiki(scene, "BEYOND", TikiKind::Wooden, centre + xVec3{5.5f, 0, 0});
        sample::crate(scene, "CRATE", centre + xVec3{0, 0, -2.5f});
    }

    static constexpr xVec3 centre = {0, 0, 10};
    TestScene scene;
};

// The order matters here: touch the tiki to start the count, move the player away and note his
// health while the count still runs, then look at the neighbours just after the burst and again
// when their delays have passed.
TEST(Tikis, TouchedThunderCountsThreeSecondsThenSetsOffItsNeighboursFromTheCentreOut) {
    ThunderRing ring;
    Game game(ring.scene);
    const Ear ear;
    game.runFrames(10);
    zNPCTiki& thunder = tikiNamed(game, "THUNDER");
    const float idleRed = thunder.model->redMultiplier;
    EXPECT_GE(idleRed, 0.75f);
    EXPECT_LE(idleRed, 1.0f);
    game.runFrames(20);
    EXPECT_NE(thunder.model->redMultiplier, idleRed) << "it pulses";

    game.placePlayer(ThunderRing::centre + xVec3{1.2f, 0, 0});
    ASSERT_TRUE(game.runUntil([&] { return goalOf(thunder) == GoalId::TikiCount; }, 0.5f));
    // From here he is the root of 2 * 2 + 4 * 4, about 4.47, from the tiki: no longer touching it,
    // but still within the blast.
    game.placePlayer(ThunderRing::centre + xVec3{-2.0f, 0, -4.0f});
    const u32 health = globals.player.health;
    int frames = 0;
    ASSERT_TRUE(game.runUntil(
        [&] {
            ++frames;
            return goalOf(thunder) != GoalId::TikiCount;
        },
        4.0f));
    EXPECT_NEAR(static_cast<float>(frames) / framesPerSecond, 3.0f, 0.05f);
    EXPECT_TRUE(ear.heard(npcSound::tikiThLight)) << "lightning during the count";
    game.runFrames(1);
    // The delay grows with the square of the distance: 1 * 1 = 1 unit for the near one and 4 * 4 =
    // 16 for the far one. The one at 5.5 is out of reach and keeps a delay of 0, so a delay of 0
    // does not mean that it dies at once.
    EXPECT_EQ(tikiNamed(game, "NEAR").dly_dying, thunderChainDelay * 1.0f);
    EXPECT_NEAR(tikiNamed(game, "FAR").dly_dying, thunderChainDelay * 16.0f, 1e-4f);
    EXPECT_EQ(tikiNamed(game, "BEYOND").dly_dying, 0.0f);
    EXPECT_TRUE(tikiNamed(game, "BEYOND").IsHealthy());
    EXPECT_EQ(game.count("CRATE", Event::Hit), 1);
    game.runFrames(15);
    EXPECT_LT(globals.player.health, health) << "the blast reaches him at 4.5";
    game.runSeconds(0.5f);
    EXPECT_EQ(game.count("NEAR", Event::Death), 1);
    EXPECT_EQ(game.count("FAR", Event::Death), 1);
    EXPECT_EQ(game.count("BEYOND", Event::Death), 0);
}

TEST(Tikis, CarryingAThunderTikiAddsThreeSecondsOnce) {
    TestScene scene;
    sample::tiki(scene, "THUNDER", TikiKind::Thunder, {0, 0, 8});
    Game game(scene);
    game.runFrames(10);
    zNPCTiki& thunder = tikiNamed(game, "THUNDER");
    game.placePlayer({1.2f, 0, 8});
    ASSERT_TRUE(game.runUntil([&] { return goalOf(thunder) == GoalId::TikiCount; }, 0.5f));
    auto* count = thunder.psy_instinct->getGoal<zNPCGoalTikiCount>(GoalId::TikiCount);
    game.placePlayer({0, 0, -4});
    game.runSeconds(1);
    // The pointer is set by hand for a single frame, without a real pick-up, so that only the
    // count's own look at what the player carries is tested. After about 1 s some 2 s are left,
    // and the 3 added make 5.
    globals.player.carried = &thunder;
    game.runFrames(1);
    globals.player.carried = nullptr;
    EXPECT_EQ(count->flg_carried, 1);
    EXPECT_NEAR(count->tmr_count, 5.0f, 0.05f);
    // Carried a second time, the count must just run on. Adding again would bring it to about 8,
    // far outside the tolerance.
    globals.player.carried = &thunder;
    game.runFrames(1);
    globals.player.carried = nullptr;
    EXPECT_NEAR(count->tmr_count, 5.0f - nominalFrameStep, 0.05f) << "only the first time";
}

TEST(Tikis, WithTheHazardPoolFullAThunderBurstIsOnlyAGlare) {
    ThunderRing ring;
    Game game(ring.scene);
    game.runFrames(2);
    std::vector<NPCHazard*> taken;
    // Acquiring until null comes back empties the pool, however large it is. The hazards are kept
    // in a list because they must be handed back at the end.
    while (NPCHazard* hazard = HAZ_Acquire()) {
        taken.push_back(hazard);
    }
    const Ear ear;
    tikiNamed(game, "THUNDER").Damage(NpcDamage::Melee, nullptr);
    game.runFrames(3);
    EXPECT_EQ(game.count("THUNDER", Event::Death), 1) << "its reward is still given";
    EXPECT_TRUE(tikiNamed(game, "NEAR").IsHealthy()) << "no chain";
    EXPECT_FALSE(ear.heard(npcSound::tikiWdDest));
    // Glares take the first free slot, and the burst's still burns in the first.
    EXPECT_EQ(xScrFXGlareAdd(g_O3, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f), 1)
        << "the glare is all there is of the burst";
    // The pool outlives this scene's use of it, so what was taken is given back. The checks above
    // are EXPECTs, which do not leave the test, so a failed one still lets this loop run.
    for (NPCHazard* hazard : taken) {
        hazard->Discard();
    }
}

TEST(Tikis, QuietTikiHidesFromANoisyPlayerAndGrowsBack) {
    TestScene scene;
    sample::tiki(scene, "QUIET", TikiKind::Quiet, {0, 0, 8});
    Game game(scene);
    game.runFrames(2);
    zNPCTiki& quiet = tikiNamed(game, "QUIET");
    game.placePlayer({0, 0, 0});
    game.runSeconds(0.5f);
    ASSERT_TRUE(game.runUntil(
        [&] {
            // The push is given anew in each frame until he is within 2 of the tiki, so he comes
            // close at a walk the whole way.
            game.steer({0, 0, 1}, walkingPush);
            return game.playerPosition().z > 6.0f;
        },
        10.0f));
    game.releaseAll();
    EXPECT_EQ(goalOf(quiet), GoalId::TikiIdle) << "walking is quiet";
    // Back to 12 away from the tiki, so that he has room to get up to a run before he is near it.
    game.placePlayer({0, 0, -4});
    game.runSeconds(1);
    game.steer({0, 0, 1});
    ASSERT_TRUE(game.runUntil([&] { return goalOf(quiet) == GoalId::TikiHide; }, 3.0f));
    game.releaseAll();
    EXPECT_FALSE(quiet.IsHealthy());
    // This blow lands while the tiki hides. Had it counted, the goal would have changed to dying;
    // the check after the shrinking finds it still hiding.
    quiet.Damage(NpcDamage::Melee, nullptr);
    ASSERT_TRUE(game.runUntil([&] { return !xEntIsVisible(&quiet); }, 1.0f)) << "shrunk away";
    EXPECT_EQ(goalOf(quiet), GoalId::TikiHide) << "hidden, it cannot be hurt";

    game.placePlayer({0, 0, -4});
    int frames = 0;
    ASSERT_TRUE(game.runUntil(
        [&] {
            ++frames;
            // A scale of 0 goes here with a tiki that is back and visible, as the check below
            // shows, so it stands for a model drawn unscaled and not for one shrunk to nothing.
            return goalOf(quiet) == GoalId::TikiIdle && quiet.model->scale.x == 0.0f;
        },
        3.0f));
    EXPECT_NEAR(static_cast<float>(frames) / framesPerSecond, 1.33f, 0.1f);
    EXPECT_TRUE(xEntIsVisible(&quiet));
}

TEST(Tikis, QuietTikiHidesFromTheFriendsAtAnyPace) {
    TestScene scene;
    sample::tiki(scene, "QUIET", TikiKind::Quiet, {0, 0, 4});
    Game game(scene);
    // The player is never steered in this test, so noise from running cannot be the cause: who he
    // is decides it.
    gCurrentPlayer = Character::Tewla;
    game.runFrames(5);
    EXPECT_EQ(goalOf(tikiNamed(game, "QUIET")), GoalId::TikiHide) << "standing still";
}

TEST(Tikis, FloatingTikiBobsAndGlidesBetweenItsPointsWaitingAtEach) {
    TestScene scene;
    // The two points lead to each other, but a point can name only one that already exists. So the
    // first is made without a next point, and gets it once the second is there.
    const Name first = scene.movePoint("A").at({0, 0.5f, 8}).waits(1.0f);
    const Name second = scene.movePoint("B").at({4, 0.5f, 8}).waits(1.0f).leadsTo(first);
    scene.find<MovePoint>(first).leadsTo(second);
    sample::tiki(scene, "FLOATING", TikiKind::Floating, {0, 0.5f, 8}).follows(first);
    Game game(scene);
    zNPCTiki& floating = tikiNamed(game, "FLOATING");
    // Both start beyond any height the tiki can reach here, so the first frame watched replaces
    // both.
    float lowest = 10.0f;
    float highest = -10.0f;
    // Watching for 0.8 s stays within the 1 s wait at the first point, so the bobbing is measured
    // before the glide begins.
    game.runWatching(0.8f, [&] {
        lowest = std::min(lowest, floating.Pos().y);
        highest = std::max(highest, floating.Pos().y);
    });
    EXPECT_NEAR(highest - lowest, 0.4f, 0.02f) << "0.2 either way";
    EXPECT_EQ(floating.pos_float.x, 0.0f) << "still waiting";
    ASSERT_TRUE(game.runUntil([&] { return goalOf(floating) == GoalId::TikiPatrol; }, 3.0f));
    ASSERT_TRUE(game.runUntil([&] { return goalOf(floating) == GoalId::TikiIdle; }, 5.0f));
    // pos_float is the place on the glide without the bobbing, which is why it can equal the point
    // exactly, height included, while the tiki itself moves up and down.
    EXPECT_EQ(floating.pos_float, (xVec3{4, 0.5f, 8}));
}

TEST(Tikis, ATikiWithNoGroundStaysWhereItWasPlacedAndSaysSo) {
    TestScene scene;
    sample::tiki(scene, "ADRIFT", TikiKind::Wooden, {100, 5, 100});
    // The capture starts before the Game is made, so that a complaint during the start of the
    // scene is caught as well as one in the first frame.
    testing::internal::CaptureStderr();
    Game game(scene);
    game.runFrames(1);
    const std::string complaint = testing::internal::GetCapturedStderr();
    EXPECT_NE(complaint.find("no ground within 300"), std::string::npos) << complaint;
    EXPECT_FLOAT_EQ(tikiNamed(game, "ADRIFT").Pos().y, 5.0f);
}

// The first parameter of Visible asks for the popping effect when it rounds to 77; any bits, a
// NaN or a huge value among them, are safe to read.
TEST(Tikis, VisibleAndInvisibleReadAnyFirstParameterSafely) {
    TestScene scene;
    sample::tiki(scene, "TIKI", TikiKind::Wooden, {0, 0, 8});
    Game game(scene);
    game.runFrames(1);
    // 76.6 and 77.4 both round to 77 and so ask for the effect. The NaN and the two huge values
    // fit no integer, and converting them unchecked would be undefined behaviour in C++.
    const float odd[] = {std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f, 76.6f, 77.4f};
    for (const float first : odd) {
        // Each value goes through both events, hiding first, so the tiki is visible again when the
        // next round starts.
        game.send("TIKI", Event::Invisible, {first, 0.2f, 0.2f});
        EXPECT_FALSE(game.isVisible("TIKI"));
        game.send("TIKI", Event::Visible, {first, 0.2f, 0.2f});
        EXPECT_TRUE(game.isVisible("TIKI"));
    }
}

}  // namespace

namespace {

/// Four wooden tikis round the player, within 20 of him.
TestScene& ringOfTikis() {
    static TestScene scene;
    for (int tiki = 0; tiki < 4; ++tiki) {
        sample::tiki(scene, "RING " + std::to_string(tiki), TikiKind::Wooden,
                     {-6.0f + 4.0f * tiki, 0, 8});
    }
    return scene;
}

// About once in 64 frames one of the tikis near the player starts its own animation, and the
// rest of the time they stand still; meanwhile they turn toward him.
TEST(Tikis, NearTikisTurnToThePlayerAndNowAndThenOneAnimates) {
    Game game(ringOfTikis());
    game.runFrames(2);
    zNPCTiki& first = tikiNamed(game, "RING 0");
    const xVec3 toPlayer = (game.playerPosition() - first.Pos()).horizontal().normal();
    // Both vectors being of length 1, the product is the cosine of the angle between the tiki's
    // facing and the player: it grows toward 1 as the tiki turns to him.
    const float facingBefore = xModelGetFrame(first.model).at.dot(toPlayer);
    constexpr int frames = 64 * 100;
    int picked = 0;
    int started = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // The flags are noted before the frame runs, because a start shows only as a change from
        // paused to not paused across that frame.
        std::vector<bool> pausedBefore;
        for (int tiki = 0; tiki < 4; ++tiki) {
            pausedBefore.push_back(tikiNamed(game, "RING " + std::to_string(tiki))
                                       .flg_tiki.has(TikiFlag::OwnAnimPaused));
        }
        game.runFrames(1);
        // -1 means that no tiki was picked in this frame. The comparison adds 1 for a pick and 0
        // otherwise.
        picked += whichTikiToAnimate != -1;
        for (int tiki = 0; tiki < 4; ++tiki) {
            const bool paused = tikiNamed(game, "RING " + std::to_string(tiki))
                                    .flg_tiki.has(TikiFlag::OwnAnimPaused);
            started += pausedBefore[tiki] && !paused;
        }
    }
    // The game's random numbers decide, so the rate is only about one in 64.
    EXPECT_GT(picked, frames / 128);
    EXPECT_LT(picked, frames / 32);
    EXPECT_GT(started, picked / 2) << "a pick starts a paused tiki";
    EXPECT_LE(started, picked);
    EXPECT_GT(xModelGetFrame(first.model).at.dot(toPlayer), facingBefore + 0.1f)
        << "it has turned toward him";
}

// The greetings ("See Wood Tiki" and its kin) share one pause of 78.75 to 101.25 s.
TEST(Tikis, TikisGreetThePlayerAtMostOnceAPause) {
    Game game(ringOfTikis());
    std::vector<float> greetings;
    // Long enough for three greetings even at the longest pause: after the first, two pauses of
    // 101.25 s take 202.5 s.
    game.runSeconds(300.0f);
    for (const SeenEvent& seen : game.events()) {
        if (seen.event == Event::SeeWoodTiki) {
            greetings.push_back(static_cast<float>(seen.frame) / framesPerSecond);
        }
    }
    ASSERT_GE(greetings.size(), 3u);
    // The list holds the greetings of all the tikis together, so two tikis that each kept a pause
    // of their own would soon show a gap that is too short. The bounds are 90 s less and plus an
    // eighth, with 0.05 s allowed for whole frames.
    for (std::size_t greeting = 1; greeting < greetings.size(); ++greeting) {
        const float pause = greetings[greeting] - greetings[greeting - 1];
        EXPECT_GE(pause, 78.75f - 0.05f);
        EXPECT_LE(pause, 101.25f + 0.05f);
    }
}

// Close in front of the camera a tiki fades out, at 3 a second, and back in once it is clear.
TEST(Tikis, ATikiFadesOutInFrontOfTheCamera) {
    TestScene scene;
    sample::tiki(scene, "TIKI", TikiKind::Wooden, {0, 0, 8});
    Game game(scene);
    game.placePlayer({0, 0, 16}, 180);
    game.runSeconds(1.0f);
    const zNPCTiki& tiki = tikiNamed(game, "TIKI");
    EXPECT_EQ(tiki.model->alpha, 1.0f);
    // The camera follows 5 behind him.
    game.placePlayer({0, 0, 12.5f}, 0);
    // The fade goes by the frames' time, which a frame that waits on the disc stretches: so it is
    // timed in seconds, not counted in frames.
    float fading = 0.0f;
    float lastStep = 0.0f;
    bool started = false;
    ASSERT_TRUE(game.runUntil(
        [&] {
            // The first check only starts the clock. From then on each frame adds its own step,
            // and the last step is kept for the lower bound below.
            if (started) {
                lastStep = globals.frameStep;
                fading += lastStep;
            }
            started = true;
            const xMat4x3& camera = globals.camera.matrix;
            // The product is the distance of the tiki along the camera's line of sight. With the
            // camera 5 behind a player at 12.5 it stands at 7.5, so the tiki at 8 is about 0.5
            // ahead of it.
            return (tiki.bound.center() - camera.pos).dot(camera.at) < 1.5f &&
                   tiki.model->alpha == 0.0f;
        },
        2.0f))
        << "the camera behind him is at the tiki";
    // One step is added because the frame before the clock started may already have faded the tiki
    // a little, and that time was not counted.
    EXPECT_GE(fading + lastStep, 1.0f / 3.0f) << "a third of a second to fade";
    EXPECT_LE(fading, 1.0f / 3.0f + nominalFrameStep);
    game.placePlayer({0, 0, 16}, 180);
    ASSERT_TRUE(game.runUntil([&] { return tiki.model->alpha == 1.0f; }, 1.0f));
}

/// The floating tiki over the floor, and the player beside the point below it.
class FloatingTikiMark : public testing::TestWithParam<Character> {};

/// Where a point of the world is in the picture that was drawn last, in pixels from its top left.
xVec2 onScreen(const xVec3& point, const host::Picture& picture) {
    // Dividing by the depth gives the place as a fraction of the picture's width and height. The
    // point must lie in front of the camera, as a depth of 0 is not caught, and no frame may run
    // between taking the picture and this call, or the camera will have moved on.
    const xVec3 view = rwV3dTransformPoint(point, rwCameraGetViewMatrix(globals.camera.rwCamera));
    return {view.x / view.z * static_cast<float>(picture.size.width),
            view.y / view.z * static_cast<float>(picture.size.height)};
}

// The mean of red and green less blue: a grey pixel gives 0, one of 200, 180, 60 gives 190 - 60 =
// 130, and a bluish one goes below 0.
float yellowness(iColor_tag pixel) {
    return 0.5f * (pixel.r + pixel.g) - pixel.b;
}

/// The pixels in a box about `centre` that are clearly yellower than the floor beside it.
int yellowPixels(host::Picture& picture, const xVec2& centre, float floor) {
    // Both ends of the ranges count, so the box is 61 by 25, or 1525 pixels. Nothing here clips it
    // to the picture, so the centre must lie well inside.
    constexpr int halfWidth = 30;
    constexpr int halfHeight = 12;
    constexpr float clearly = 12.0f;
    int count = 0;
    for (int y = static_cast<int>(centre.y) - halfHeight;
         y <= static_cast<int>(centre.y) + halfHeight; ++y) {
        for (int x = static_cast<int>(centre.x) - halfWidth;
             x <= static_cast<int>(centre.x) + halfWidth; ++x) {
            count += yellowness(picture.at(x, y)) > floor + clearly;
        }
    }
    return count;
}

// Only the hero sees the yellow mark on the ground under the floating tiki.
TEST_P(FloatingTikiMark, IsSeenByTheHeroAlone) {
    TestScene scene;
    sample::tiki(scene, "FLOATING", TikiKind::Floating, {0, 1.5f, 6});
    Game game(scene);
    gCurrentPlayer = GetParam();
    game.placePlayer({1.5f, 0, 3});
    game.runSeconds(1.0f);
    host::Picture picture = game.picture();
    const xVec2 mark = onScreen({0, 0, 6}, picture);
    // The sample of bare floor is taken 3 to the side at the same z, and gives the level against
    // which the pixels at the mark are judged, so the floor's own tint does not count as yellow.
    const xVec2 beside = onScreen({-3, 0, 6}, picture);
    const float floor =
        yellowness(picture.at(static_cast<int>(beside.x), static_cast<int>(beside.y)));
    const int marked = yellowPixels(picture, mark, floor);
    // The two limits, over 100 and under 40 of the 1525 pixels, leave a gap between them, so a few
    // stray yellowish pixels do not pass for a mark.
    if (GetParam() == Character::Corvel) {
        EXPECT_GT(marked, 100);
    } else {
        EXPECT_LT(marked, 40);
    }
}

// The test runs once for each character: the hero, who must see the mark, and the two friends, who
// must not.
INSTANTIATE_TEST_SUITE_P(Tikis, FloatingTikiMark,
                         testing::Values(Character::Corvel, Character::Grumbo, Character::Tewla));

}  // namespace
