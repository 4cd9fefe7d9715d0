/// What the family's alert goals share, and the Zuruvu's own goals: its alert and its cattle prod.

#include "enemies/fodder/zNPCGoalFodder.h"

#include "enemies/fodder/zNPCFodderSteer.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/brain/xPsyche.h"
#include "npc/support/zNPCGeometry.h"
#include "world/flow/zGlobals.h"

namespace {

/// The Zuruvu walks, flanks and heads home at this, in units a second.
constexpr float zuruvuSpeed = 6.0f;
constexpr float flankTurnRate = 4.0f * pi;  ///< Radians a second.

/// Where the prod reaches: half a second ahead of the player, within 1.5 and nearly straight ahead.
constexpr SpotRule prodReach = {.lead = 0.5f,
                                .mostHeight = 3.4f,
                                .alwaysWithin = 0.35f,
                                .neverBeyond = 1.5f,
                                .leastFacing = 0.86f};

/// Beyond its rim the robot goes back in, until it is within half its radius again. The share is
/// squared: 0.5 is about 0.7 of the radius.
constexpr float outsideShare = 1.0f;
constexpr float backInsideShare = 0.5f;

/// A prod that is about to go out is given the rest of the swing.
constexpr float prodRenewSeconds = 0.35f;

}  // namespace

zNPCGoalAlertFodderKind::zNPCGoalAlertFodderKind(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Pushable, GoalFlag::Suspendable});
}

zNPCRobot& zNPCGoalAlertFodderKind::robot() const {
    return *npc<zNPCRobot>();
}

GoalRequest zNPCGoalAlertFodderKind::requestBeforeStages() {
    return robotTauntOrCalm(robot(), robotJustHurt);
}

ArenaStep zNPCGoalAlertFodderKind::keepToArena(int away, int back) {
    const float share = robot().arena.PctFromHome(robot().Pos());
    if (share > outsideShare) {
        stage = away;
        return ArenaStep::Strayed;
    }
    if (stage == away && share < backInsideShare) {
        stage = back;
        return ArenaStep::Back;
    }
    return ArenaStep::Inside;
}

GoalRequest zNPCGoalAlertFodderKind::Process(float dt, void* ctxt) {
    if (const GoalRequest request = requestBeforeStages()) {
        return request;
    }
    if (!robot().arena.IncludesPlayer(0.0f)) {
        return GoalRequest::set(GoalId::Idle);
    }
    const GoalRequest request = runStages(dt, cue.take(stage));
    cue.settle(stage);
    return request ? request : xGoal::Process(dt, ctxt);
}

zNPCGoalAlertFodder::zNPCGoalAlertFodder(GoalId id) : zNPCGoalAlertFodderKind(id) {}

GoalStep zNPCGoalAlertFodder::Enter(float dt, void* ctxt) {
    stage = Start;
    return zNPCGoalAlertFodderKind::Enter(dt, ctxt);
}

GoalRequest zNPCGoalAlertFodder::runStages(float dt, bool begun) {
    if (keepToArena(BackToArena, Noticed) != ArenaStep::Inside) {
        begun = true;
    }

    switch (stage) {
        case Start:
            stage = Noticed;
            return GoalRequest::push(GoalId::Notice);
        case BackToArena:
            if (begun) {
                playStageAnim();
            }
            GetInArena(dt);
            break;
        case Noticed:
            stage = Flank;
            break;
        case Flank:
            if (CheckSpot(dt) && globals.player.damageCooldown <= 0.0f) {
                stage = Attacked;
                return GoalRequest::push(GoalId::AttackFodder);
            }
            if (begun) {
                playStageAnim();
            }
            FlankPlayer(dt);
            break;
        case Attacked:
            stage = Flank;
            break;
    }
    return {};
}

bool zNPCGoalAlertFodder::CheckSpot(float) {
    return playerInReach(robot(), prodReach);
}

void zNPCGoalAlertFodder::FlankPlayer(float dt) {
    steerToward(robot(), dt, xEntGetPos(&globals.player.ent), NPCC_rightDir(&globals.player.ent),
                {zuruvuSpeed, zNPCCommon::configured, flankTurnRate});
}

void zNPCGoalAlertFodder::GetInArena(float dt) {
    steerToward(robot(), dt, robot().arena.Pos(), NPCC_rightDir(&robot()),
                {zuruvuSpeed, zNPCCommon::configured, zNPCCommon::configured});
}

zNPCGoalAttackFodder::zNPCGoalAttackFodder(GoalId id) : zNPCGoalPushAnim(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalAttackFodder::Enter(float dt, void* ctxt) {
    zNPCRobot& robot = *npc<zNPCRobot>();
    hazard = HAZ_Acquire();
    if (hazard && hazard->ConfigHelper(NPC_HAZ_CATTLEPROD)) {
        hazard->SetNPCOwner(&robot);
        hazard->NotifyCBSet(&notify);
        // Started where it will be held, so that it never flickers up anywhere else.
        const xVec3 tip = robot.vertPosOrAhead(NpcVertex::Attack);
        hazard->Start(&tip, -1.0f);
    } else if (hazard) {
        hazard->Discard();
        hazard = nullptr;
    }
    robot.VelStop();
    return zNPCGoalPushAnim::Enter(dt, ctxt);
}

GoalStep zNPCGoalAttackFodder::Exit(float dt, void* ctxt) {
    if (hazard) {
        hazard->Discard();
    }
    hazard = nullptr;
    return zNPCGoalPushAnim::Exit(dt, ctxt);
}

GoalRequest zNPCGoalAttackFodder::Process(float dt, void* ctxt) {
    if (!hazard) {
        return GoalRequest::pop();
    }
    SyncCattleProd();
    return zNPCGoalPushAnim::Process(dt, ctxt);
}

// A model without the prod's vertex holds the prod in front of it, not wherever the pool left it.
void zNPCGoalAttackFodder::SyncCattleProd() {
    const zNPCRobot& robot = *npc<zNPCRobot>();
    if (hazard->lifeLeft < prodRenewSeconds) {
        hazard->lifeTotal = robot.AnimDuration();
        hazard->lifeLeft = robot.AnimZoruRemain();
    }
    const xVec3 tip = robot.vertPosOrAhead(NpcVertex::Attack);
    hazard->PosSet(&tip);
}

s32 zNPCGoalAttackFodder::CattleNotify::Notify(en_haznote note, NPCHazard*) {
    if (note == HAZ_NOTE_DISCARD || note == HAZ_NOTE_KILL) {
        goal->hazard = nullptr;
    }
    return 0;
}
