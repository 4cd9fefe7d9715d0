#pragma once

/// The ghost's twelve goals, 'NGM=' to 'NGMH'. Each but the nil goal keeps the ghost that owns it,
/// which is the user pointer of its `create`.

#include "bosses/base/bossOwnGoal.h"
#include "npc/goals/zNPCGoalCommon.h"
#include "platform/base/vectors.h"

struct zNPCGrimwake;

/// Waiting for the fight, and nothing more.
class zNPCGoalGrimwakeNil : public zNPCGoalCommon {
public:
    using zNPCGoalCommon::zNPCGoalCommon;
    static xFactoryInst* create(u32 type, VrzMemGrow* grow, void* user);
};

/// The goals that know their ghost.
class zNPCGoalGrimwake : public BossOwnGoal<zNPCGrimwake> {
public:
    using BossOwnGoal::BossOwnGoal;
};

template <class Goal>
using zNPCGoalGrimwakeOf = BossOwnGoalOf<Goal, zNPCGoalGrimwake>;

/// The fight's opening: it rises from its first move point to its orbit, hidden.
class zNPCGoalGrimwakeInitiate : public zNPCGoalGrimwakeOf<zNPCGoalGrimwakeInitiate> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Faces the player for the time that the fight's sequence gives.
class zNPCGoalGrimwakeIdle : public zNPCGoalGrimwakeOf<zNPCGoalGrimwakeIdle> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

class zNPCGoalGrimwakeDisappear : public zNPCGoalGrimwakeOf<zNPCGoalGrimwakeDisappear> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Moves, hidden, to a point of the orbit a quarter to a half turn away.
class zNPCGoalGrimwakeTeleport : public zNPCGoalGrimwakeOf<zNPCGoalGrimwakeTeleport> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

class zNPCGoalGrimwakeReappear : public zNPCGoalGrimwakeOf<zNPCGoalGrimwakeReappear> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Both eyes' beams, for the round's number of shots. Each shot aims, focuses, sweeps out to the
/// beams' reach and fades.
class zNPCGoalGrimwakeBeam : public zNPCGoalGrimwakeOf<zNPCGoalGrimwakeBeam> {
public:
    enum class BeamState : s32 { Stop, Focus, Fire, Unfocus, Done };

    struct beam_data {
        xVec2 origin;  ///< The ghost's centre when aimed.
        xVec2 dir;
        float dist = 0.0f;
        float vel = 0.0f;
        float phase = 0.0f;
        s32 missed = 0;  ///< The last point was outside the arena.
        xVec3 loc;       ///< On the ground. Its sound follows it.
        u32 beamSound = 0;
        u32 hummSound = 0;  ///< At the eye.
    };

    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    BeamState state = BeamState::Stop;
    s32 shots = 0;
    beam_data beam[2];

private:
    void update_stop();
    void update_focus();
    void update_fire(float dt);
    void update_unfocus();
    void aim_beam(beam_data& data, const xVec3& target, float phase);
    xVec2 calc_beam_loc(const beam_data& data, float dist) const;
    void refresh_beam(beam_data& data);
    void update_beam(float dt, beam_data& data, int eye);
    void start_effects(int eye, float dt);
    void add_effects(int eye, float dt);
    void add_miss_effects(int eye);
    void add_blast_effects(int eye, float dt);
    xVec3 predict_target() const;
    void setBeamVolumes(float volume);
    void stopSounds();
};

/// The pass across the arena with flames, during which the lasso can catch the ghost.
class zNPCGoalGrimwakeFlame : public zNPCGoalGrimwakeOf<zNPCGoalGrimwakeFlame> {
public:
    enum class PassState : s32 { Wait, Move, Stop, Done };

    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    PassState state = PassState::Wait;
    xVec2 passDir;  ///< From the arena's centre toward the pass's end.
    bool endedEarly = false;

private:
    void startPass();
    void endPass();
    void refreshLassoWindow();
};

/// After a pass: reports the defeat, or wipes its nose when nothing caught it.
class zNPCGoalGrimwakePostFlame : public zNPCGoalGrimwakeOf<zNPCGoalGrimwakePostFlame> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// On the rope: it stops, and turns away from the player until it breaks free.
class zNPCGoalGrimwakeCaught : public zNPCGoalGrimwakeOf<zNPCGoalGrimwakeCaught> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Free of the rope, it fades and flies back to its orbit.
class zNPCGoalGrimwakeDamage : public zNPCGoalGrimwakeOf<zNPCGoalGrimwakeDamage> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

class zNPCGoalGrimwakeDeath : public zNPCGoalGrimwakeOf<zNPCGoalGrimwakeDeath> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};
