/*
 * Checks the stack of goals in an NPC's brain and the factory that makes them. The fixture starts
 * memory and the behaviour manager, then gives one brain six goals, A to F, which write what they
 * are told into a shared diary. A test lays out a stack, makes a request from outside or has a
 * goal return one, and compares the diary and the stack with what it expects. Since stack() and
 * step() clear the diary, it shows just what happened after them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "foundation/memory/xMemMgr.h"
#include "npc/brain/xBehaveGoalSimple.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "tests/harness/FactoryRows.h"
#include "world/flow/zFrameClock.h"

namespace {

constexpr float frame = nominalFrameStep;

// Puts the letter in the lowest byte, so a cast of the ID to char gives it back for the diary. No
// goal is registered for '?', which serves as an unknown ID.
constexpr GoalId goalID(char letter) {
    return GoalId{fourCC("TST\0") + static_cast<u32>(letter)};
}

std::string diary;

/// Notes what it is told, as in "+A" for entering: - exit, < suspend, > resume, . process.
struct DiaryGoal : xGoal {
    // A request for one Process only, used before always. Handing it out empties it, so the goal
    // does not repeat it in the next step.
    GoalRequest once;
    GoalRequest always;
    int stepsToEnter = 0;
    int stepsToExit = 0;
    void (*onExit)(xPsyche*) = nullptr;

    explicit DiaryGoal(GoalId id) : xGoal(id) {
        SetFlags({GoalFlag::Pushable, GoalFlag::Suspendable});
    }

    // Writes the entry first and then counts down. With stepsLeft at 2 it answers AskAgain twice
    // and Done the third time, leaving three entries.
    GoalStep note(char what, int& stepsLeft) {
        diary += {what, static_cast<char>(GetID())};
        return stepsLeft-- > 0 ? GoalStep::AskAgain : GoalStep::Done;
    }
    GoalStep note(char what) {
        int none = 0;
        return note(what, none);
    }

    GoalStep Enter(float, void*) override { return note('+', stepsToEnter); }
    GoalStep Suspend(float, void*) override { return note('<'); }
    GoalStep Resume(float, void*) override { return note('>'); }
    GoalStep Exit(float, void*) override {
        if (onExit) {
            // Runs while the exit is still under way, so it can make a request in the middle of a
            // transition.
            onExit(psyche);
        }
        return note('-', stepsToExit);
    }
    GoalRequest Process(float, void*) override {
        note('.');
        return once ? std::exchange(once, {}) : always;
    }
};

class Brains : public testing::Test {
protected:
    // Memory has to be ready before the manager starts. A goal's row is registered before AddGoal
    // asks the factory for it, and goals are added between BrainBegin and BrainEnd.
    void SetUp() override {
        xMemInit();
        xBehaveMgr_Startup();
        psyche = xBehaveMgr_GetSelf()->Subscribe(&owner);
        psyche->BrainBegin();
        for (const char letter : std::string("ABCDEF")) {
            const XGOFTypeInfo row[] = {factoryRow<DiaryGoal>(goalID(letter))};
            xBehaveMgr_GoalFactory()->RegItemType(row);
            psyche->AddGoal(goalID(letter));
        }
        psyche->BrainEnd();
    }

    DiaryGoal& goal(char letter) { return *psyche->getGoal<DiaryGoal>(goalID(letter)); }

    // Sets the first letter as the bottom goal and pushes the others on it, so "ABCD" leaves D on
    // top. The letters must not be empty.
    void stack(const std::string& letters) {
        psyche->GoalSet(goalID(letters[0]));
        for (const char letter : letters.substr(1)) {
            psyche->GoalPush(goalID(letter));
        }
        diary.clear();
    }

    // Rebuilds the stack from the place each goal reports, bottom first. Only A to F are looked
    // for.
    std::string stacked() const {
        std::string letters;
        for (int level = 0; level < xPsyche::stackSize; ++level) {
            for (const char letter : std::string("ABCDEF")) {
                if (psyche->IndexInStack(goalID(letter)) == level) {
                    letters += letter;
                }
            }
        }
        return letters;
    }

    std::string step() {
        diary.clear();
        psyche->Timestep(frame);
        return diary;
    }

    xBase owner;
    xPsyche* psyche = nullptr;
};

// In ".D-D-C-B-A+E.E", D asks for E, the stack is left from the top down, and E enters and already
// runs in the same step. The unknown '?' falls back to A, the bottom goal. Popping to the top goal
// itself or to one not on the stack, and setting None, change nothing.
TEST_F(Brains, EveryKindOfTransitionFinishesWithinTheStep) {
    const struct {
        GoalRequest request;
        const char* diary;
        const char* stack;
    } cases[] = {
        {GoalRequest::set(goalID('E')), ".D-D-C-B-A+E.E", "E"},
        {GoalRequest::set(goalID('?')), ".D-D-C-B-A+A.A", "A"},
        {GoalRequest::push(goalID('E')), ".D<D+E.E", "ABCDE"},
        {GoalRequest::swap(goalID('E')), ".D-D+E.E", "ABCE"},
        {GoalRequest::pop(), ".D-D>C.C", "ABC"},
        {GoalRequest{en_trantype::PopTo, goalID('B')}, ".D-D-C>B.B", "AB"},
        {GoalRequest{en_trantype::PopToRecovery}, ".D-D-C>B.B", "AB"},
        {GoalRequest{en_trantype::PopToBase}, ".D-D-C-B>A.A", "A"},
        {GoalRequest::clear(), ".D-D-C-B-A", ""},
        {GoalRequest{en_trantype::PopTo, goalID('D')}, ".D", "ABCD"},
        {GoalRequest{en_trantype::PopTo, goalID('E')}, ".D", "ABCD"},
        {GoalRequest::set(GoalId::None), ".D", "ABCD"},
    };
    goal('B').AddFlags(GoalFlag::Recovery);
    for (const auto& each : cases) {
        stack("ABCD");
        goal('D').once = each.request;
        EXPECT_EQ(step(), each.diary);
        EXPECT_EQ(stacked(), each.stack) << each.diary;
    }
}

TEST_F(Brains, RefusedRequestsChangeNothing) {
    stack("A");
    EXPECT_FALSE(psyche->GoalPop());
    EXPECT_FALSE(psyche->GoalPopToBase());
    EXPECT_FALSE(psyche->GoalPopRecover());

    // Without its flags F can neither be pushed nor have another goal pushed on it. It can still
    // be set, as stack("F") does.
    goal('F').SetFlags({});
    EXPECT_FALSE(psyche->GoalPush(goalID('F')));
    stack("F");
    EXPECT_FALSE(psyche->GoalPush(goalID('B')));

    stack("ABCDE");
    EXPECT_FALSE(psyche->GoalPush(goalID('A')));
    psyche->ExpTranOff();
    EXPECT_FALSE(psyche->GoalSet(goalID('A')));
    EXPECT_FALSE(psyche->GoalNone());
    EXPECT_EQ(diary, "");
    EXPECT_EQ(stacked(), "ABCDE");
}

TEST_F(Brains, NothingRunsWhileAGoalTakesItsTime) {
    stack("A");
    goal('A').once = GoalRequest::set(goalID('B'));
    // A's exit takes three calls and B's entry two. Both the last exit and the first entry fall in
    // the third step, and B first runs in the fourth, so the timer then shows a single frame.
    goal('A').stepsToExit = 2;
    goal('B').stepsToEnter = 1;
    EXPECT_EQ(step(), ".A-A");
    EXPECT_EQ(step(), "-A");
    EXPECT_EQ(psyche->GIDOfPending(), goalID('B'));
    EXPECT_EQ(step(), "-A+B");
    EXPECT_EQ(step(), "+B.B");
    EXPECT_FLOAT_EQ(psyche->TimerGet(), frame);
}

TEST_F(Brains, RequestsFromOutsideActAtOnceUnlessToldToWait) {
    stack("A");
    psyche->GoalPush(goalID('B'));
    EXPECT_EQ(diary, "<A+B.B");

    // Requests now wait for the next step, and a later one replaces an earlier one: the push of C
    // is lost, and D takes B's place.
    psyche->ImmTranOff();
    psyche->GoalPush(goalID('C'));
    psyche->GoalSwap(goalID('D'));
    EXPECT_EQ(stacked(), "AB");
    EXPECT_EQ(step(), "-B+D.D");
}

TEST_F(Brains, AClearedStackRestsAndCanStartAgain) {
    stack("AB");
    // B asks for C while the stack is being cleared. The clearing wins, and C never enters.
    goal('B').onExit = [](xPsyche* brain) { brain->GoalSet(goalID('C')); };
    psyche->GoalNone(true, true);
    EXPECT_EQ(diary, "-B-A");
    EXPECT_EQ(step(), "");
    EXPECT_EQ(psyche->TimerGet(), -1.0f);

    EXPECT_TRUE(psyche->GoalSet(goalID('D')));
    EXPECT_EQ(stacked(), "D");
}

TEST_F(Brains, GoalsThatDisagreeCannotHangTheGame) {
    stack("A");
    goal('A').always = GoalRequest::swap(goalID('B'));
    goal('B').always = GoalRequest::swap(goalID('A'));
    // That this returns at all is the point: the step gives up on the endless swaps and leaves one
    // pending.
    step();
    EXPECT_NE(psyche->GIDOfPending(), GoalId::None);

    goal('B').always = {};
    step();
    EXPECT_EQ(step(), ".B");
}

TEST_F(Brains, RulesAndPreCalculationComeBeforeTheProcess) {
    stack("A");
    goal('A').SetCallbacks(
        nullptr, [](xGoal*, void*, float, void*) { return GoalRequest::push(goalID('B')); },
        [](xGoal*, void*, float, void*) { diary += "pre"; });
    EXPECT_EQ(step(), ".A");
    // Until these flags are set the callbacks are ignored. Afterwards the rule's push comes before
    // A's own Process, so no ".A" is written.
    goal('A').AddFlags({GoalFlag::RunsPreCalc, GoalFlag::RunsRules});
    EXPECT_EQ(step(), "pre<A+B.B");
}

TEST_F(Brains, TheSafetyGoalStandsInForRequestsOnly) {
    stack("CA");
    // FindGoal gives the goal at the bottom of the stack in place of one it lacks, while getGoal
    // and HasGoal report it as missing.
    EXPECT_EQ(psyche->FindGoal(GoalId::Limbo), &goal('C'));
    EXPECT_EQ(psyche->getGoal(GoalId::Limbo), nullptr);
    EXPECT_FALSE(psyche->HasGoal(GoalId::Limbo));
    EXPECT_EQ(psyche->AddGoal(goalID('?')), nullptr);
}

TEST_F(Brains, RecoveryGoalsAreWalkedFromTheTop) {
    for (const char letter : std::string("ABD")) {
        goal(letter).AddFlags(GoalFlag::Recovery);
    }
    stack("ABCD");
    EXPECT_EQ(psyche->GetPrevRecovery(), &goal('D'));
    EXPECT_EQ(psyche->GetPrevRecovery(goalID('D')), &goal('B'));
    // A has the flag too, but as the bottom goal it is not offered.
    EXPECT_EQ(psyche->GetPrevRecovery(goalID('B')), nullptr);
}

TEST_F(Brains, AListenerHearsEachGoalEnteredAndReturnedTo) {
    struct : xPSYNote {
        void Notice(en_psynote note, xGoal*, void*) override {
            diary += note == en_psynote::Entered ? "(in)" : "(back)";
        }
    } listener;
    stack("A");
    psyche->SetNotify(&listener);
    psyche->GoalPush(goalID('B'));
    psyche->GoalPop();
    // The listener is told after a goal has entered or resumed and before it runs.
    EXPECT_EQ(diary, "<A+B(in).B-B>A(back).A");
}

TEST_F(Brains, AResetClearsOnlyTheGoalsOffTheStack) {
    stack("ABC");
    psyche->GoalPop();
    xBehaveMgr_SceneReset();
    EXPECT_EQ(goal('A').GetState(), GoalState::Suspended);
    EXPECT_EQ(goal('B').GetState(), GoalState::Active);
    EXPECT_EQ(goal('C').GetState(), GoalState::Idle);
}

TEST_F(Brains, GoalsLieSideBySideAndGoWithTheirBrain) {
    // Goals are laid out in memory in the order they were added. One added after BrainExtend still
    // lands right behind F.
    EXPECT_EQ(&goal('A') + 1, &goal('B'));
    psyche->BrainExtend();
    auto* generic = static_cast<xGoalGeneric*>(psyche->AddGoal(GoalId::Generic));
    psyche->BrainEnd();
    EXPECT_EQ(static_cast<void*>(&goal('F') + 1), generic);

    generic->fun_exit = [](xGoal*, void*, float, void*) { return GoalStep::AskAgain; };
    EXPECT_EQ(generic->Enter(frame, nullptr), GoalStep::Done);
    EXPECT_EQ(generic->Exit(frame, nullptr), GoalStep::AskAgain);

    xBehaveMgr_GetSelf()->UnSubscribe(psyche);
}

TEST_F(Brains, OneTooManyStopsTheProgramWithAReason) {
    // The fixture's brain is the first, so these 249 calls fill the manager up to 250. The next
    // one ends the process, which EXPECT_EXIT runs as a child.
    for (int count = 1; count < 250; ++count) {
        xBehaveMgr_GetSelf()->Subscribe(&owner);
    }
    EXPECT_EXIT(xBehaveMgr_GetSelf()->Subscribe(&owner), testing::ExitedWithCode(1), "250 NPCs");
}

TEST_F(Brains, AFactoryRefusesBadRowsAndKeepsItsListWhole) {
    xFactory factory(2);
    const auto add = [&](char letter) {
        const XGOFTypeInfo row = factoryRow<DiaryGoal>(goalID(letter));
        return factory.RegItemType(row.tid, row.creator, row.destroyer);
    };
    EXPECT_EQ(factory.RegItemType({}), Registration::Unusable);
    EXPECT_EQ(factory.RegItemType(1, nullptr, nullptr), Registration::Unusable);
    EXPECT_EQ(add('B'), Registration::Done);
    EXPECT_EQ(add('B'), Registration::Duplicate);
    EXPECT_EQ(add('A'), Registration::Done);
    EXPECT_EQ(add('C'), Registration::PoolFull);

    const auto make = [&](char letter) {
        return factory.CreateItem(static_cast<u32>(goalID(letter)));
    };
    xFactoryInst* first = make('A');
    xFactoryInst* second = make('B');
    xFactoryInst* third = make('A');
    EXPECT_EQ(make('C'), nullptr);
    factory.DestroyItem(second);
    // The newest item comes first, so the list was A, B, A. Taking out the middle one has to join
    // its neighbours in both directions.
    EXPECT_EQ(third->nextprod, first);
    EXPECT_EQ(first->prevprod, third);
    factory.DestroyAll();
    xFactoryInst* const fresh = make('B');
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->nextprod, nullptr) << "nothing is left of the ones before";
    factory.DestroyAll();
}

}  // namespace
