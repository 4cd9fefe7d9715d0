// The machine's life: working, and the countdown to its explosion once it is hit.

#include "effects/screen/xScrFx.h"
#include "effects/shrapnel/zShrapnel.h"
#include "enemies/duplotron/zNPCTypeDuplotron.h"
#include "npc/brain/xPsyche.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "world/flow/zGlobals.h"

#include <algorithm>

namespace {

// The wait after entering the goal, before the machine first looks for the player.
constexpr float firstCheckSeconds = 20.0f;
constexpr float checkSeconds = 1.0f;
constexpr int clankChannel = 0;

/// The alarm sounds at these frames of the countdown.
constexpr s32 alarmFrames[] = {120, 60, 30, 15};

struct Glare {
    float life;
    float intensity;
    float size;
    float red, green, blue, alpha;
};
constexpr Glare blastGlare = {1.5f, 0.4f, 10.0f, 1.0f, 1.0f, 0.75f, 1.0f};

// The result is dereferenced at once, so these goals may only run on a zNPCDuplotron.
zNPCDuplotron& machineOf(const zNPCGoalCommon& goal) {
    return *goal.npc<zNPCDuplotron>();
}

/// A hazard of `kind` from the pool, started at `at` with the kind's own life. Null when the pool
/// has none left.
NPCHazard* startHazard(en_npchaz kind, zNPCCommon* owner, const xVec3& at,
                       void (*adjust)(NPCHazard&) = nullptr) {
    NPCHazard* hazard = HAZ_Acquire();
    if (!hazard) {
        return nullptr;
    }
    // A hazard that can't be configured is given back, or it would stay taken from the pool.
    if (!hazard->ConfigHelper(kind)) {
        hazard->Discard();
        return nullptr;
    }
    // After the kind's values are filled in and before the start, so that `adjust` can change what
    // the kind has set.
    if (adjust) {
        adjust(*hazard);
    }
    hazard->SetNPCOwner(owner);
    hazard->Start(&at, -1.0f);
    return hazard;
}

}  // namespace

xFactoryInst* GOALCreate_Duplotron(u32 type, VrzMemGrow* grow, void*) {
    switch (GoalId{type}) {
        case GoalId::DuploLive:
            return new (type, grow) zNPCGoalDuploLive(GoalId{type});
        case GoalId::DuploDead:
            return new (type, grow) zNPCGoalDuploDead(GoalId{type});
        default:
            return nullptr;
    }
}

zNPCGoalDuploDead::zNPCGoalDuploDead(GoalId id) : zNPCGoalDead(id) {
    SetFlags(GoalFlag::Recovery);
}

zNPCGoalDuploLive::zNPCGoalDuploLive(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Suspendable, GoalFlag::Recovery});
}

// Entering again, as after a reset of the machine, puts it back to work and restarts the long
// first wait. The frame count needs no reset, since SDS_BigRedButton sets it.
GoalStep zNPCGoalDuploLive::Enter(float dt, void* ctxt) {
    mode_destruct = Working;
    tmr_check = firstCheckSeconds;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

// Runs either the countdown or the daily work, then the effects that both share. When the
// countdown ends, it asks for DuploDead at once and skips the rest of the frame.
GoalRequest zNPCGoalDuploLive::Process(float dt, void* ctxt) {
    zNPCDuplotron& machine = machineOf(*this);
    machine.VelStop();
    if (mode_destruct == SelfDestructing) {
        if (SDS_Countdown(dt)) {
            return GoalRequest::set(GoalId::DuploDead);
        }
    } else {
        if (tmr_check < 0.0f) {
            CheckPlayer();
        }
        countDown(tmr_check, dt);
        if (!machine.SndChanIsBusy(clankChannel)) {
            machine.SndPlayRandom(NpcSound::Clanking);
        }
    }
    machine.flg_xtrarend.set(ExtraRender::AfterScene);
    // Counting down, the lamps flicker; the steady chase would hide that.
    if (mode_destruct == Working) {
        machine.VFXCycleLights(dt, 0);
    }
    machine.VFXSmokeStack(dt);
    return xGoal::Process(dt, ctxt);
}

void zNPCGoalDuploLive::CheckPlayer() {
    zNPCDuplotron& machine = machineOf(*this);
    // With xurand between 0 and 1 this gives 0.875 to 1.125 seconds, so that several machines
    // don't all check on the same frame.
    tmr_check = checkSeconds + 0.25f * (xurand() - 0.5f);
    // A spawn animation isn't cut short. The timer is already set, so the next look comes about a
    // second later.
    if (machine.AnimCurStateID() == machine.AnimPick(GetID(), GoalSpot::SecondCue, this)) {
        return;
    }
    const bool near = machine.XYZDstSqToPlayer() <= SQ(machine.cfg_npc->DetectRadius);
    DoAutoAnim(near ? GoalSpot::FirstCue : GoalSpot::Resume);
}

// Returning true ends the message's way through zNPCDuplotron::NPCMessage; false passes it on to
// the machine's own handling.
bool zNPCGoalDuploLive::NPCMessage(NPCMsg* msg) {
    zNPCDuplotron& machine = machineOf(*this);
    if (msg->isEvent(Event::DuplotronNPCBorn)) {
        const u32 spawning = machine.AnimPick(GetID(), GoalSpot::SecondCue, this);
        if (mode_destruct == Working && machine.AnimCurStateID() != spawning) {
            DoAutoAnim(GoalSpot::SecondCue);
        }
        return true;
    }
    if (msg->msgid == NpcMsgId::Damage) {
        // Between the end of the countdown and the change of goal, a further hit has nothing left
        // to start.
        if (GetPsyche()->GIDOfPending() != GoalId::DuploDead) {
            SDS_BigRedButton();
        }
        return true;
    }
    return false;
}

void zNPCGoalDuploLive::SDS_BigRedButton() {
    // A second hit must not set the count back to 120, or steady blows would put off the
    // explosion.
    if (mode_destruct == SelfDestructing) {
        return;
    }
    mode_destruct = SelfDestructing;
    cnt_countdown = countdownFrames;
    DoAutoAnim(GoalSpot::ThirdCue);
    machineOf(*this).tellSpawner(SpawnerNotice::Cease, this);
}

// Counted in frames: about two seconds at sixty a second.
bool zNPCGoalDuploLive::SDS_Countdown(float dt) {
    zNPCDuplotron& machine = machineOf(*this);
    // Tested before counting down, so 120 calls show the overheating and the next one explodes.
    // The first alarm sounds on the very first call, when the count is still 120.
    if (cnt_countdown == 0) {
        SDS_StartExplode();
        return true;
    }
    if (std::ranges::find(alarmFrames, cnt_countdown) != std::end(alarmFrames)) {
        machine.SndPlayRandom(NpcSound::WarnBang);
    }
    machine.VFXOverheat(dt);
    machine.VFXCycleLights(dt, 1);
    --cnt_countdown;
    return false;
}

void zNPCGoalDuploLive::SDS_StartExplode() {
    zNPCDuplotron& machine = machineOf(*this);
    const xVec3 centre = machine.Center();
    const Glare& glare = blastGlare;
    xScrFXGlareAdd(centre, glare.life, glare.intensity, glare.size, glare.red, glare.green,
                   glare.blue, glare.alpha);
    // The hazards start in this order, and the chain ends at the first one that fails. Debris and
    // reward then don't follow, while hazards already started carry on.
    if (!startHazard(NPC_HAZ_DUPLOBOOM, &machine, centre) ||
        !startHazard(NPC_HAZ_DUPLOBOOM, &machine, centre,
                     [](NPCHazard& echo) {
                         // The second blast is for show: it does no harm of its own and grows to
                         // half the end size its kind sets.
                         echo.flags.clear(HAZ_FLAG_HURTS);
                         echo.scaleEnd *= 0.5f;
                     }) ||
        !startHazard(NPC_HAZ_MUSHROOM, nullptr, centre)) {
        return;
    }
    zShrapnelLaunch(machine.explosion, machine.model);
    machine.GiveReward();
}
