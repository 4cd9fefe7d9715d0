// The Doraro-Zoru awake: its notice, its beam and its laugh.

#include "enemies/kinds/zNPCDoraro.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSndTable.h"
#include "player/zEntPlayerDamage.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntTeleportBox.h"

namespace {

constexpr int beamingAtomic = 1;
constexpr float faceRate = 3.0f * pi;  ///< Radians a second.
/// However briefly the player is caught, he is beamed this long.
constexpr float leastBeamSeconds = 0.3f;
constexpr u32 beamHit = 1;

zNPCDoraro& doraroOf(const zNPCGoalCommon& goal) {
    return *goal.npc<zNPCDoraro>();
}

const xVec3& playerPos() {
    return xEntGetPos(&globals.player.ent);
}

}  // namespace

zNPCGoalAlertDoraro::zNPCGoalAlertDoraro(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Pushable, GoalFlag::Suspendable});
}

// The beaming part of the model and the looping sound are started here and stopped in `Exit`, so
// they last through the notice and the laugh as well as the beam.
GoalStep zNPCGoalAlertDoraro::Enter(float dt, void* ctxt) {
    zNPCDoraro& robot = doraroOf(*this);
    stage = Notice;
    robot.VelStop();
    robot.ModelAtomicShow(beamingAtomic);
    zNPC_SNDPlay3D(NpcLoopSound::DoraroHit, &robot);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalAlertDoraro::Exit(float dt, void* ctxt) {
    doraroOf(*this).ModelAtomicHide(beamingAtomic);
    zNPC_SNDStop(NpcLoopSound::DoraroHit);
    return xGoal::Exit(dt, ctxt);
}

GoalRequest zNPCGoalAlertDoraro::Process(float dt, void* ctxt) {
    zNPCDoraro& robot = doraroOf(*this);
    // Measured on the ground only: however high or low the player is, he counts as inside within
    // the radius.
    const bool outOfCone =
        robot.XZVecToPos(playerPos()).length2() > SQ(robot.cfg_npc->DetectRadius);
    // Going into a teleport box ends the beam at once. Walking out of the radius ends it only
    // after the least time has run out.
    if (zEntTeleportBox_playerIn() || (tmr_beam < 0.0f && outOfCone)) {
        return GoalRequest::set(GoalId::Idle);
    }

    const bool begun = cue.take(stage);
    GoalRequest request;
    switch (stage) {
        case Notice:
            stage = Beam;
            request = GoalRequest::push(GoalId::Notice);
            break;
        case Beam:
            // Set only as the stage begins. Set in every frame, it would never run out, and the
            // player could not get away.
            if (begun) {
                tmr_beam = leastBeamSeconds;
            }
            // It beams him back twice a frame: the second push lands while the first is still
            // being felt.
            zEntPlayer_DamageNPCKnockBack(&robot, beamHit, robot.Pos());
            robot.SndPlayRandom(NpcSound::Attack);
            robot.FacePlayer(dt, faceRate);
            countDown(tmr_beam, dt);
            zEntPlayer_DamageNPCKnockBack(&robot, beamHit, robot.Pos());
            // As long as the player lives, the beam goes on. Once he is dead it waits for the end
            // of the animation before it laughs.
            if (tmr_beam < 0.0f && animEndsWithin(dt) && globals.player.health == 0) {
                stage = Taunt;
            }
            break;
        case Taunt:
            // Should the laugh ever end, it starts over from its notice.
            stage = Notice;
            robotTauntForever(robot);
            request = GoalRequest::push(GoalId::Taunt);
            break;
    }
    cue.settle(stage);
    return request ? request : xGoal::Process(dt, ctxt);
}

// Only a direct melee or blast hit, with more than one hit point left, is claimed and answered
// with a wound. Everything else is passed on, the last blow among them.
bool zNPCGoalAlertDoraro::NPCMessage(NPCMsg* msg) {
    const bool wounding =
        msg->msgid == NpcMsgId::Damage && msg->infotype == NpcMsgInfo::Damage &&
        (msg->damage.type == NpcDamage::Melee || msg->damage.type == NpcDamage::Blast) &&
        doraroOf(*this).hitpoints > 1;
    if (!wounding) {
        return false;
    }
    // After the wound it notices the player afresh, and the beam then begins anew with its full
    // least time.
    stage = Notice;
    cue.raise();
    psyche->GoalPush(GoalId::Wound);
    return true;
}
