/// Building a brain, asking about it, and making requests of it.

#include "npc/brain/xPsyche.h"

#include "npc/brain/xBehaveMgr.h"

namespace {

/// The time that a goal is given when a request from outside is carried out at once.
constexpr float forcedStep = 0.01f;

}  // namespace

void xPsyche::BrainBegin() {
    psystat = BuildState::Begun;
    xBehaveMgr_GoalFactory()->GrowDataEnable(&fakebase, false);
}

void xPsyche::BrainExtend() {
    psystat = BuildState::Extended;
    xBehaveMgr_GoalFactory()->GrowDataEnable(&fakebase, true);
}

void xPsyche::BrainEnd() {
    xBehaveMgr_GoalFactory()->GrowDataDisable();
    psystat = BuildState::Ended;
}

xGoal* xPsyche::AddGoal(GoalId id, void* userData) {
    xFactoryInst* item = xBehaveMgr_GoalFactory()->CreateItem(static_cast<u32>(id), userData);
    // The cast keeps a null null, so a type that the factory lacks falls through to the check
    // below.
    auto* goal = static_cast<xGoal*>(item);
    if (goal) {
        // The first goal stays at the head and later ones go in right behind it: adding A, B and C
        // gives the order A, C, B.
        goal->joinList(goallist);
        goal->SetPsyche(this);
    }
    return goal;
}

void xPsyche::addGoalWith(GoalId id, xGoalProcessCB process) {
    if (xGoal* goal = AddGoal(id)) {
        goal->SetCallbacks(process);
    }
}

void xPsyche::SetOwner(xBase* owner, void* context) {
    constexpr int standInTypeOffset = 128;
    clt_owner = owner;
    userContext = context;
    if (owner) {
        // The sum is cut to eight bits: type 43 gives 171, while 200 would give 328 and wrap to
        // 72.
        const int type = static_cast<int>(owner->baseType) + standInTypeOffset;
        fakebase = {.id = owner->id, .baseType = BaseType{static_cast<u8>(type)}};
    }
}

// Resets the stack and the links to the outside, but leaves `goallist` and the goals in it alone.
void xPsyche::FreshWipe() {
    std::ranges::fill(goalstak, nullptr);
    std::ranges::fill(tmr_stack, 0.0f);
    staktop = -1;
    pendgoal = nullptr;
    pendtype = Pending::None;
    gid_safegoal = GoalId::None;
    clt_owner = nullptr;
    userContext = nullptr;
    fun_remap = nullptr;
    cb_notice = nullptr;
    psystat = BuildState::Fresh;
    ImmTranOn();
}

void xPsyche::KillBrain(xFactory* factory) {
    Lobotomy(factory);
    fun_remap = nullptr;
}

void xPsyche::Lobotomy(xFactory* factory) {
    // `RemHead` moves `goallist` on before the goal is destroyed, so the loop never reads a
    // destroyed item. Only the list is emptied here, not `goalstak`.
    while (goallist) {
        factory->DestroyItem(xGoal::RemHead(goallist));
    }
}

void xPsyche::Amnesia(bool all) {
    for (xGoal* goal = goallist; goal; goal = goal->Next()) {
        if (all || !GIDInStack(goal->GetID())) {
            goal->Clear();
        }
    }
}

// Searches from the bottom, so a goal that is stacked twice is found at its lower level.
int xPsyche::IndexInStack(GoalId id) const {
    for (int level = 0; level <= staktop; ++level) {
        if (goalstak[level]->GetID() == id) {
            return level;
        }
    }
    return -1;
}

xGoal* xPsyche::GIDInStack(GoalId id) const {
    const int level = IndexInStack(id);
    return level < 0 ? nullptr : goalstak[level];
}

xGoal* xPsyche::goalWithID(GoalId id) const {
    xGoal* goal = goallist;
    while (goal && goal->GetID() != id) {
        goal = goal->Next();
    }
    return goal;
}

xGoal* xPsyche::FindGoal(GoalId id) const {
    xGoal* goal = goalWithID(id);
    return goal ? goal : goalWithID(gid_safegoal);
}

xGoal* xPsyche::highestRecoveryBelow(int level) const {
    // The decrement comes first, so `level` itself is left out: 2 looks at levels 1 and 0, and
    // `staktop + 1` takes in the top. An empty stack gives null.
    while (--level >= 0) {
        if (goalstak[level]->GetFlags().has(GoalFlag::Recovery)) {
            return goalstak[level];
        }
    }
    return nullptr;
}

xGoal* xPsyche::GetPrevRecovery(GoalId above) const {
    if (above == GoalId::None) {
        return highestRecoveryBelow(staktop + 1);
    }
    for (int level = staktop; level > 1; --level) {
        if (goalstak[level]->GetID() == above) {
            return highestRecoveryBelow(level);
        }
    }
    return nullptr;
}

// `id` is a reference so that a goal put in its place by the filter is the one that the caller
// then looks up.
bool xPsyche::filterAllows(GoalId& id, en_trantype kind, bool forced) const {
    en_trantype answer = kind;
    if (fun_remap) {
        fun_remap(&id, &answer, forced);
    }
    return answer == kind;
}

// Records the transition and marks the top goal, since `leaveTop` goes by that state to choose
// between `Suspend` and `Exit`. On an empty stack there is nothing to mark. During a step
// `Timestep` has immediate transitions off, so a goal's request is only stored here and does not
// start a nested step.
bool xPsyche::beginTransition(Pending kind, xGoal* goal) {
    pendgoal = goal;
    pendtype = kind;
    SetTopState(kind == Pending::Push ? GoalState::Suspending : GoalState::Exiting);
    if (ImmTranIsOn()) {
        ForceTran(forcedStep, nullptr);
    }
    // True means accepted. The transition may still be pending if a goal has asked for more time.
    return true;
}

bool xPsyche::GoalSet(GoalId id, bool forced) {
    if (!ExpTranIsOn() || !filterAllows(id, en_trantype::Set, forced)) {
        return false;
    }
    // This comes after the filter, so a goal that it has substituted is the one that becomes the
    // safety goal.
    if (gid_safegoal == GoalId::None) {
        gid_safegoal = id;
    }
    xGoal* goal = FindGoal(id);
    return goal && beginTransition(Pending::ReplaceAll, goal);
}

bool xPsyche::GoalPush(GoalId id, bool forced) {
    if (!ExpTranIsOn() || !filterAllows(id, en_trantype::Push, forced)) {
        return false;
    }
    const xGoal* top = GetCurGoal();
    // The stack is full at level 4. An empty stack has no top goal that could object to being
    // covered.
    if (staktop == stackSize - 1 || (top && !top->GetFlags().has(GoalFlag::Suspendable))) {
        return false;
    }
    xGoal* goal = FindGoal(id);
    // `FindGoal` may have answered with the safety goal, which must then be pushable itself.
    return goal && goal->GetFlags().has(GoalFlag::Pushable) && beginTransition(Pending::Push, goal);
}

bool xPsyche::GoalPop(GoalId id, bool forced) {
    // A plain pop names no goal, so the filter is not asked.
    if (!ExpTranIsOn() || (id != GoalId::None && !filterAllows(id, en_trantype::PopTo, forced))) {
        return false;
    }
    // Covers both an empty stack (-1) and a lone goal (0).
    if (staktop < 1) {
        return false;
    }
    if (id == GoalId::None) {
        return beginTransition(Pending::PopOne, nullptr);
    }
    // Looks on the stack only, so the safety goal does not stand in here. Popping to the goal that
    // is already on top is refused.
    xGoal* goal = GIDInStack(id);
    return goal && id != GIDOfActive() && beginTransition(Pending::PopTo, goal);
}

bool xPsyche::GoalPopToBase(bool forced) {
    if (!ExpTranIsOn() || staktop < 1) {
        return false;
    }
    GoalPop(goalstak[0]->GetID(), forced);
    return true;
}

bool xPsyche::GoalPopRecover(bool forced) {
    const xGoal* recovery = highestRecoveryBelow(staktop);
    return recovery && GoalPop(recovery->GetID(), forced);
}

bool xPsyche::GoalSwap(GoalId id, bool forced) {
    if (!ExpTranIsOn() || !filterAllows(id, en_trantype::Swap, forced)) {
        return false;
    }
    // Unlike a push, this asks for neither flag. On an empty stack the goal is simply stacked.
    xGoal* goal = FindGoal(id);
    return goal && beginTransition(Pending::ReplaceTop, goal);
}

bool xPsyche::GoalNone(bool /*forced*/, bool locked) {
    if (!ExpTranIsOn()) {
        return false;
    }
    // With nothing to exit, this just cancels a goal that is still waiting to be stacked.
    if (staktop < 0) {
        pendgoal = nullptr;
        pendtype = Pending::None;
        return true;
    }
    // Must be raised before the transition begins, because the goals' `Exit` may run inside that
    // call. The check at the top showed that requests were allowed, so lowering it again
    // afterwards restores what was there.
    flg_psyche.set(Flag::RefusesRequests, locked);
    beginTransition(Pending::Clear, nullptr);
    if (locked) {
        ExpTranOn();
    }
    return true;
}

bool xPsyche::ParseTranRequest(GoalRequest request) {
    // Kinds that need a goal are refused without one. Otherwise a `PopTo` without a goal would
    // reach `GoalPop` as `GoalId::None` and pop a single level.
    const bool named = request.goal != GoalId::None;
    switch (request.kind) {
        case en_trantype::None:
            return !named;
        case en_trantype::Set:
            return named && GoalSet(request.goal, true);
        case en_trantype::Push:
            return named && GoalPush(request.goal, true);
        case en_trantype::PopTo:
            return named && GoalPop(request.goal, true);
        case en_trantype::Swap:
            return named && GoalSwap(request.goal, true);
        case en_trantype::Pop:
            return GoalPop();
        case en_trantype::Clear:
            return GoalNone();
        case en_trantype::PopToBase:
            return GoalPopToBase();
        case en_trantype::PopToRecovery:
            return GoalPopRecover();
    }
    return false;
}
