#include "enemies/tubelet/zNPCTubelet.h"

#include "enemies/robot/zNPCRobotAnims.h"
#include "enemies/robot/zNPCRobotBrain.h"
#include "enemies/tubelet/zNPCTubeSlave.h"
#include "foundation/math/xMath.h"
#include "npc/fx/zNPCParticles.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCOwned.h"
#include "npc/support/zNPCSndLists.h"
#include "npc/support/zNPCSndTable.h"
#include "render/model/xModel.h"

#include <algorithm>

namespace {

constexpr GoalId tubeletGoals[] = {GoalId::AlertTubelet, GoalId::Deflate};

/// The band state that entering or resuming each goal brings. Goals not listed make the band
/// calm, unless it is in the rope.
struct BandOfGoal {
    GoalId goal;
    BandState state;
};

constexpr BandOfGoal bandOfGoals[] = {
    {GoalId::AlertTubelet, BandState::Alert}, {GoalId::LassoBase, BandState::Lassoed},
    {GoalId::LassoGrab, BandState::Lassoed},  {GoalId::LassoThrow, BandState::Lassoed},
    {GoalId::Deflate, BandState::Deflated},   {GoalId::Damage, BandState::Deflated},
    {GoalId::Knock, BandState::Deflated},     {GoalId::Afterlife, BandState::Dying},
    {GoalId::Respawn, BandState::Forming},
};

/// A hit Tubelet's spin, in radians a second: 2 pi to 6 pi.
constexpr float bonkSpin = 4.0f * pi;

/// Members' hit points together at most this, and a calm band gets up again.
constexpr int mostDownForRecovery = 2;

}  // namespace

xModelInstance* tubeletAtomic(zNPCRobot& member, TubeAtomic which) {
    return member.ModelAtomicFind(static_cast<int>(which));
}

void tubeletShowWhole(zNPCRobot& member) {
    member.ModelAtomicShow(static_cast<int>(TubeAtomic::Body));
    member.ModelAtomicHide(static_cast<int>(TubeAtomic::Deflated));
    member.ModelAtomicHide(static_cast<int>(TubeAtomic::FloatDevice));
}

void tubeletShowDeflated(zNPCRobot& member) {
    member.ModelAtomicHide(static_cast<int>(TubeAtomic::Body));
    member.ModelAtomicShow(static_cast<int>(TubeAtomic::Deflated));
    member.ModelAtomicHide(static_cast<int>(TubeAtomic::FloatDevice));
}

void TubeNotice::Notice(en_psynote note, xGoal* goal, void*) {
    if (!tubelet || !goal || (note != en_psynote::Resumed && note != en_psynote::Entered)) {
        return;
    }
    const GoalId id = goal->GetID();
    const auto row = std::ranges::find(bandOfGoals, id, &BandOfGoal::goal);
    if (row != std::end(bandOfGoals)) {
        tubelet->state_band = row->state;
    } else if (tubelet->state_band != BandState::Lassoed) {
        tubelet->state_band = BandState::Calm;
    }
}

void zNPCTubelet::Init(xEntAsset* entAsset) {
    zNPCRobot::Init(entAsset);
    flg_move.set(NpcMoveFlag::Walks);
    flg_vuln.clear({Vulnerable::Carry, Vulnerable::Throw});
    idx_headBone = -1;
    notice.tubelet = this;
    NPAR_PartySetup(en_nparptyp::TubeSpiral);
    NPAR_PartySetup(en_nparptyp::TubeConfetti);
    if (xModelInstance* deflated = tubeletAtomic(*this, TubeAtomic::Deflated)) {
        deflated->flags.clear(ModelFlag::FollowBone);
        deflated->flags.set(ModelFlag::CopyParent);
    }
}

void zNPCTubelet::Reset() {
    state_band = BandState::Forming;
    zNPCRobot::Reset();
    hitpoints = cfg_npc->HitPoints;
    tubeletShowWhole(*this);
}

void zNPCTubelet::ParseINI() {
    zNPCRobot::ParseINI();
    useSounds(g_sndTrax_Tubelet);
}

void zNPCTubelet::ParseLinks() {
    zNPCRobot::ParseLinks();
    zNPCOwnedWalk(*this, [&](xBase& object) { ParseChild(object); });
}

void zNPCTubelet::ParseChild(xBase& object) {
    auto* npc = objectCast<xNPCBasic>(&object);
    if (!npc || npc->SelfType() != NpcType::TubeSlave) {
        return;
    }
    auto* slave = static_cast<zNPCTubeSlave*>(npc);
    for (int index = 0; index < slaveCount; ++index) {
        if (npc_slave[index] == slave) {
            return;
        }
        if (!npc_slave[index]) {
            npc_slave[index] = slave;
            slave->SetMaster(this, index == 0 ? TubeSpot::Lower : TubeSpot::Upper);
            return;
        }
    }
}

void zNPCTubelet::SelfSetup() {
    zNPCRobot::SelfSetup();
    extendBrain(
        {.detect = ROBO_grul_goAlertMelee, .alert = TUBE_grul_alert, .goals = tubeletGoals});
    psy_instinct->SetNotify(&notice);
    xVec3 nozzle;
    if (!GetVertPos(NpcVertex::Attack, nozzle)) {
        complainOfModel("attack vertex for its flame", "the flame leaves its centre");
    }
}

u32 zNPCTubelet::AnimPick(GoalId goal, GoalSpot spot, xGoal* which) {
    if (goal == GoalId::Deflate || goal == GoalId::AlertTubelet) {
        return stateIDOf(RoboAnim::Move01);
    }
    return zNPCRobot::AnimPick(goal, spot, which);
}

bool zNPCTubelet::Respawn(const xVec3* pos, zMovePoint* mvptFirst, zMovePoint* mvptSecond) {
    const bool agreed = zNPCRobot::Respawn(pos, mvptFirst, mvptSecond);
    if (agreed) {
        PrepTheBand();
    }
    return agreed;
}

void zNPCTubelet::PrepTheBand() {
    state_band = BandState::Forming;
    hitpoints = cfg_npc->HitPoints;
    tubeletShowWhole(*this);
    for (zNPCTubeSlave* slave : npc_slave) {
        if (slave) {
            slave->WeGotAGig();
        }
    }
}

bool zNPCTubelet::RoboHandleMail(NPCMsg* msg) {
    if (msg->isEvent(Event::NPCSetActiveOn) || msg->isEvent(Event::NPCSetActiveOff)) {
        for (zNPCTubeSlave* slave : npc_slave) {
            if (slave) {
                NPCMsg copy = *msg;
                copy.from = id;
                copy.sendto = slave->id;
                slave->NPCMessage(&copy);
            }
        }
        return zNPCRobot::RoboHandleMail(msg);
    }
    if (msg->msgid == NpcMsgId::Damage) {
        Bonk();
        return true;
    }
    return zNPCRobot::RoboHandleMail(msg);
}

void zNPCTubelet::LassoNotify(LassoEvent event) {
    if (IsDead()) {
        return;
    }
    zNPCRobot::LassoNotify(event);
    if (event == LassoEvent::Begin) {
        state_band = BandState::Lassoed;
        return;
    }
    const bool letGo = event == LassoEvent::Ended || event == LassoEvent::Abort;
    const LassoStage stage = lassdata.stage;
    if (letGo && state_band == BandState::Lassoed && hitpoints >= 1 &&
        (stage == LassoStage::Free || stage == LassoStage::Ready)) {
        PrepTheBand();
        state_band = psy_instinct && psy_instinct->GIDInStack(GoalId::Alert) ? BandState::Alert
                                                                             : BandState::Calm;
    }
}

int zNPCTubelet::IsDying() const {
    return state_band == BandState::Dying ? npcDead : npcAlive;
}

// Blows and getting up again.

void zNPCTubelet::Bonk() {
    if (hitpoints <= 0) {
        return;
    }
    tubeletShowDeflated(*this);
    hitpoints = 0;
    physicsFlags.set(PhysicsFlag::StandOnTop);
    spd_spin = bonkSpin + bonkSpin * (xurand() - 0.5f);
    ShowerConfetti(nullptr);
    PainInTheBand();
    SndPlayRandom(NpcSound::Bonked);
    zNPC_SNDStop(NpcLoopSound::TubeAttack);
    flg_ruskAttack = false;
}

void zNPCTubelet::Unbonk() {
    tubeletShowWhole(*this);
    hitpoints = cfg_npc->HitPoints;
    physicsFlags.clear(PhysicsFlag::StandOnTop);
    spd_spin = -1.0f;
}

int zNPCTubelet::slaveHitPoints(int index) const {
    return npc_slave[index] ? npc_slave[index]->hitpoints : 0;
}

bool zNPCTubelet::Chk_IsBonked() {
    if (state_band == BandState::Deflated || state_band == BandState::Dying) {
        return true;
    }
    spd_spin = 0.0f;
    int down = hitpoints <= 0 ? 1 : 0;
    for (int index = 0; index < slaveCount; ++index) {
        down += slaveHitPoints(index) <= 0 ? 1 : 0;
    }
    if (down == 1 + slaveCount) {
        hitpoints = 0;
        for (zNPCTubeSlave* slave : npc_slave) {
            if (slave) {
                slave->hitpoints = 0;
            }
        }
        state_band = BandState::Deflated;
        return true;
    }
    if (hitpoints > 0) {
        Unbonk();
    }
    return hitpoints <= 0;
}

void zNPCTubelet::Chk_NonAlertBonk(float dt) {
    if (state_band != BandState::Calm) {
        return;
    }
    countDown(tmr_pain, dt);
    const int together =
        std::max(hitpoints, 0) + std::max(slaveHitPoints(0), 0) + std::max(slaveHitPoints(1), 0);
    if (tmr_pain < 0.0f && together <= mostDownForRecovery) {
        Unbonk();
        for (zNPCTubeSlave* slave : npc_slave) {
            if (slave) {
                slave->PartyOn();
            }
        }
    }
}

void zNPCTubelet::Process(xScene* scene, float dt) {
    zNPCRobot::Process(scene, dt);
    if (IsDead() || !psy_instinct) {
        return;
    }
    Chk_NonAlertBonk(dt);
    Chk_IsBonked();
    const auto setUnlessThere = [&](GoalId goal) {
        if (psy_instinct->GIDOfActive() != goal && psy_instinct->GIDOfPending() != goal) {
            psy_instinct->GoalSet(goal);
        }
    };
    if (state_band == BandState::Deflated) {
        setUnlessThere(GoalId::Deflate);
    } else if (state_band == BandState::Dying) {
        setUnlessThere(GoalId::Afterlife);
    }
}
