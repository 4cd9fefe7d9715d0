#pragma once

#include "npc/brain/xGoal.h"
#include "npc/goals/GoalSpot.h"

struct NPCMsg;
struct zNPCCommon;

enum class GoalAutoAnim : u32 {
    OnEnter = 0x2,
    OnResume = 0x4,  ///< Only together with `OnEnter`.
    Watched = 0x8,   ///< Keeps `GoalInfo::AnimationDue`. Needs `GoalFlag::RunsPreCalc`.
};

enum class GoalAbility : u32 { ReviewsCollisions = 0x1 };

enum class GoalInfo : u16 {
    AnimationDue = 0x8,      ///< The goal has started no animation since this step began.
    InputGiven = 0x10,       ///< Whoever asked for the goal has handed it its data.
    AnimationsGiven = 0x20,  ///< And its animations, so that the NPC is not asked to pick them.
};

/// The base of every NPC goal. When it is entered or resumed it starts the animation that its NPC
/// picks for it.
class zNPCGoalCommon : public xGoal {
public:
    Flags<GoalAutoAnim> flg_npcgauto = {GoalAutoAnim::OnEnter, GoalAutoAnim::OnResume};
    Flags<GoalAbility> flg_npcgable;
    u32 anid_played = 0;  ///< The state that it last started; 0 if that failed.
    Flags<GoalInfo> flg_info;
    u16 flgAux = 0;  ///< A mark whose meaning belongs to each goal.

    using xGoal::xGoal;

    void Clear() override;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Resume(float dt, void* ctxt) override;
    void PreCalc(float dt, void* ctxt) override;

    /// Whether the goal took the message.
    virtual bool NPCMessage(NPCMsg* /*msg*/) { return false; }
    /// Whether the goal has dealt with the contacts, so that its NPC need not.
    virtual bool CollReview(void* /*data*/) { return false; }

    /// Both return `anid_played`.
    u32 DoAutoAnim(GoalSpot spot, bool forceRestart = false);
    u32 DoExplicitAnim(u32 animID, bool forceRestart = false);

    /// The owner. A goal that belongs to one kind names its class.
    template <class Npc = zNPCCommon>
    Npc* npc() const {
        return static_cast<Npc*>(GetOwner());
    }

protected:
    /// For goals that choose the moment themselves.
    void noAutoAnims() { flg_npcgauto.clear({GoalAutoAnim::OnEnter, GoalAutoAnim::OnResume}); }
    /// Whether the animation playing will be over within this step.
    bool animEndsWithin(float dt) const;
    /// For goals that count the loops of their animation: whether a loop ends within this step.
    /// An end that the slack of `animEndsWithin` sees a step early counts once, not again in the
    /// step where it falls.
    bool animLoopEnds(float dt);

private:
    bool wantsAutoAnim(Flags<GoalAutoAnim> needed) const;

    bool loopEndSeenEarly = false;  ///< The last step counted an end that falls in this one.
};
