// The tube slaves' goals, each chosen by the band state of the slave's master.

#include "effects/game/zFXBubbles.h"
#include "enemies/tubelet/zNPCTubeSlave.h"
#include "foundation/math/xMath.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCParticles.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSoundNames.h"
#include "render/model/xModel.h"
#include "sound/xSnd.h"

#include <algorithm>
#include <cmath>

namespace {

using enum BandState;

/// What a goal does when its slave is at 0 hit points.
enum class WhenDown {
    // The slave's own hit points play no part; the band state alone decides.
    Nothing,
    Bonk,           ///< Push the bonked goal, whatever the band state asks.
    BonkIfNoneSet,  ///< Push it when the band state asks for nothing.
    OnlyIfWhole,    ///< The band state's goals for calm, alert and forming wait until it is whole.
};

/// Each slave goal's goal for band states 1 to 6; `None` keeps it.
struct BandRow {
    // The goal that is asking. tubeletBandCheck looks the row up by it, so a goal without a row
    // gets an empty request back.
    GoalId goal;
    GoalId byState[6];
    WhenDown whenDown;
};

using G = GoalId;
// Marks a column where the asking goal already fits the band state, so that it carries on instead
// of setting itself again.
constexpr G stay = G::None;

// clang-format off
constexpr BandRow bandRows[] = {
    //             calm            alert          lassoed       deflated      dying         forming
    {G::TubePal,      {G::TubeDuckling, G::TubeAttack, G::TubeLasso, G::TubeDying, G::TubeDead,  G::TubeBirth}, WhenDown::Nothing},
    {G::TubeDuckling, {stay,            G::TubeAttack, G::TubeLasso, G::TubeDying, G::TubeDying, G::TubeBirth}, WhenDown::Bonk},
    {G::TubeAttack,   {G::TubeDuckling, stay,          G::TubeLasso, G::TubeDying, G::TubeDying, G::TubeBirth}, WhenDown::BonkIfNoneSet},
    {G::TubeLasso,    {G::TubeDuckling, G::TubeAttack, stay,         G::TubeDying, G::TubeDying, G::TubeBirth}, WhenDown::Nothing},
    {G::TubeBirth,    {G::TubeDuckling, G::TubeAttack, G::TubeLasso, G::TubeDying, G::TubeDying, stay},         WhenDown::Bonk},
    {G::TubeBonked,   {G::TubeDuckling, G::TubeAttack, G::TubeLasso, G::TubeDying, G::TubeDying, G::TubeBirth}, WhenDown::OnlyIfWhole},
    {G::TubeDead,     {G::TubeDuckling, G::TubeAttack, G::TubeLasso, stay,         stay,         G::TubeBirth}, WhenDown::Nothing},
};
// clang-format on

/// Calm, the slaves circle at this height and radius, once in this many seconds.
constexpr float orbitHeight = 1.5f;
// An upper limit: MoveFrolic takes the slave's MoveSpeed instead when that is smaller.
constexpr float orbitRadius = 2.5f;
constexpr float orbitSeconds = 5.0f;
constexpr float stillSeconds = 4.0f;
// Units of bob. With sense at -1 and tmr_hover between 0 and 1, the sine is not negative, so the
// bob dips from 1.5 to as low as 1.15 and does not rise above orbitHeight.
constexpr float orbitBob = 0.35f;
constexpr float hoverSeconds = 1.0f;
constexpr float frolicTurn = -pi / 3.0f;
constexpr float restackTurnFactor = 1.1f;
// Closer to its place than this, a slave counts as stacked, which also keeps DuckStackInterpInit
// from dividing by a length near zero.
constexpr float restackedWithin = 0.001f;

constexpr float lowerFaceRate = 3.0f * pi;
constexpr float upperFaceRate = 2.0f * pi;
/// The upper slave spins up at this, in radians a second each second, to its blast.
constexpr float voskSpinAccel = 2.0f * pi;
// Four turns a second. From rest, at voskSpinAccel, the slave takes about four seconds to pass it.
constexpr float voskBlastSpin = 8.0f * pi;
constexpr const char* voskBlastSound = npcSound::tubePop;
constexpr float voskBlastVolume = 0.77f;
constexpr u32 voskBlastPriority = 0x80;
constexpr float voskBlastNear = 5.0f;
constexpr float voskBlastFar = 15.0f;

/// Roped, the slaves hover this far to the side of and above their master.
constexpr float lassoSide = 2.5f;
constexpr float lassoTether = 3.5355339f;
constexpr float lassoSpeed = 3.5f;

constexpr float bonkSeconds = 3.0f;
// With the spread, a bonked slave starts at between 2 pi and 8 pi radians a second, or one to four
// turns.
constexpr float bonkSpinMiddle = 5.0f * pi;
constexpr float bonkSpinSpread = 3.0f * pi;
// Applied once in each Process call and not scaled by dt: after 60 calls about 55 percent of the
// spin is left.
constexpr float bonkSpinKept = 0.99f;
constexpr float bonkDrift = 1.0f;  ///< Units a second, back over its master.

constexpr float dyingRise = 1.5f;
constexpr float dyingLift = 0.5f;
constexpr s32 dyingLoops = 2;
constexpr float dyingShrink = 0.5f;  ///< Each second.
// Shrinking from 1 at 0.5 a second, the device gets down to this after 1.7 seconds and keeps it.
constexpr float dyingSmallest = 0.15f;
constexpr float dyingSpeedUp = 10.0f;
constexpr float dyingFastest = 10.0f;
constexpr float dyingTurn = 4.0f * pi;
/// Within each second of its flight, the float device turns one way and then back.
constexpr float dyingAlertSwitch = 0.46f;
// Used whenever the master is not alert. Turning 0.51 seconds one way and 0.49 back leaves a net
// turn of about 14 degrees a second; the alert switch leaves about 58, the same way round.
constexpr float dyingCalmSwitch = 0.51f;

zNPCTubeSlave& slaveOf(const zNPCGoalCommon& goal) {
    return *goal.npc<zNPCTubeSlave>();
}

// The angle is the turn for this one frame, so callers multiply their rate by dt first. The mode
// flag goes with it, to have the angle added as a rotation.
void setYawStep(zNPCTubeSlave& slave, float angle) {
    slave.frame->drot.angle = angle;
    slave.frame->mode.set(FrameMode::AddRotation);
}

// Eases in and out between the two values: t = 0.25 gives about 0.16 of the way, and t = 0.5 gives
// half. It does not clamp t, so the caller must keep it between 0 and 1.
float smoothStep(float t, float from, float to) {
    return from + (to - from) * (3.0f * t * t - 2.0f * t * t * t);
}

/// The float device's model.
xModelInstance* floatDevice(zNPCTubeSlave& slave) {
    // May be null; the dying goal tests it before touching the scale.
    return tubeletAtomic(slave, TubeAtomic::FloatDevice);
}

}  // namespace

// The shared exit test that the goals run first in Process. An empty request means carry on. Any
// goal other than TubePal gets a request when there is no master, so after an empty answer those
// goals may use npc_master without testing it.
GoalRequest tubeletBandCheck(zNPCTubeSlave& slave, GoalId asking) {
    if (!slave.npc_master) {
        return asking == GoalId::TubePal ? GoalRequest() : GoalRequest::set(GoalId::TubePal);
    }
    const auto row = std::ranges::find(bandRows, asking, &BandRow::goal);
    if (row == std::end(bandRows)) {
        return {};
    }
    const BandState band = slave.npc_master->state_band;
    // Calm is column 0 and the other states follow in the enum's order, so the table's columns
    // must keep that order. A state outside the six asks for nothing.
    const int column = static_cast<int>(band) - static_cast<int>(Calm);
    GoalId wanted = column >= 0 && column < 6 ? row->byState[column] : stay;
    // An alert would send a circling slave straight to TubeAttack, which puts it on the stack at
    // once. It is held here until DuckStackInterp has brought it back and cleared Restacking.
    if (asking == GoalId::TubeDuckling && band == Alert &&
        slave.psy_instinct->getGoal<zNPCGoalTubeDuckling>(asking)->flg_duck.has(
            DuckFlag::Restacking)) {
        wanted = stay;
    }
    const bool down = !slave.isWhole();
    switch (row->whenDown) {
        // Comes before the band state's wish: a slave that is down is bonked even if the master
        // is, say, lassoed.
        case WhenDown::Bonk:
            if (down) {
                return GoalRequest::push(GoalId::TubeBonked);
            }
            break;
        case WhenDown::BonkIfNoneSet:
            if (down && wanted == stay) {
                return GoalRequest::push(GoalId::TubeBonked);
            }
            break;
        // Keeps a bonked slave bonked through calm, alert and forming, while lassoed, deflated and
        // dying still take it out at once.
        case WhenDown::OnlyIfWhole:
            if (down && (band == Calm || band == Alert || band == Forming)) {
                wanted = stay;
            }
            break;
        case WhenDown::Nothing:
            break;
    }
    return wanted == stay ? GoalRequest() : GoalRequest::set(wanted);
}

// Sitting on the master.

zNPCGoalTubePal::zNPCGoalTubePal(GoalId id) : zNPCGoalCommon(id) {}

GoalStep zNPCGoalTubePal::Enter(float dt, void* ctxt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    tubeletShowWhole(slave);
    slave.VelStop();
    if (slave.npc_master) {
        slave.placeWithModel(slave.PosStacked());
    }
    return zNPCGoalCommon::Enter(dt, ctxt);
}

// The TubePal row has no column that stays, so a slave with a master in any of the six states
// leaves on its first check.
GoalRequest zNPCGoalTubePal::Process(float dt, void* ctxt) {
    if (const GoalRequest next = tubeletBandCheck(slaveOf(*this), GetID())) {
        return next;
    }
    return xGoal::Process(dt, ctxt);
}

// Circling, and restacking.

zNPCGoalTubeDuckling::zNPCGoalTubeDuckling(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Suspendable);
}

// Shared by Enter and Resume, so a slave coming back from a bonk starts over from where it now is:
// full blend time, present distance from the master, and a restack still to be measured.
void zNPCGoalTubeDuckling::Begin() {
    zNPCTubeSlave& slave = slaveOf(*this);
    tmr_orbit = 0.0f;
    tmr_hover = 0.0f;
    flg_duck.set({DuckFlag::PrepareRestack, DuckFlag::Restacking});
    tmr_blend = 1.0f;
    rad_orbit = slave.npc_master ? slave.XZVecToPos(slave.npc_master->Pos()).length() : 0.0f;
    slave.VelStop();
}

GoalStep zNPCGoalTubeDuckling::Enter(float dt, void* ctxt) {
    Begin();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalTubeDuckling::Resume(float dt, void* ctxt) {
    Begin();
    return zNPCGoalCommon::Resume(dt, ctxt);
}

GoalRequest zNPCGoalTubeDuckling::Process(float dt, void* ctxt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    if (const GoalRequest next = tubeletBandCheck(slave, GetID())) {
        return next;
    }
    if (slave.npc_master->state_band == Alert) {
        // Done once per alert: the distance and direction back to the stack are measured on its
        // first frame, and DuckStackInterp then only shortens the distance.
        if (flg_duck.has(DuckFlag::PrepareRestack)) {
            flg_duck.clear(DuckFlag::PrepareRestack);
            DuckStackInterpInit();
        }
        DuckStackInterp(dt);
        // Kept fresh during the alert, so that if calm returns, MoveFrolic starts its blend from
        // the slave's present distance.
        tmr_blend = 1.0f;
        rad_orbit = slave.XZVecToPos(slave.npc_master->Pos()).length();
    } else {
        // Arms the next restack, so each new alert measures the way back afresh.
        flg_duck.set({DuckFlag::PrepareRestack, DuckFlag::Restacking});
        MoveFrolic(dt);
    }
    return xGoal::Process(dt, ctxt);
}

void zNPCGoalTubeDuckling::DuckStackInterpInit() {
    zNPCTubeSlave& slave = slaveOf(*this);
    const xVec3 away = slave.Pos() - slave.PosStacked();
    dst_restack = away.length();
    if (dst_restack < restackedWithin) {
        // A negative distance tells DuckStackInterp that there is no way left to go; dir_restack
        // is then not read.
        dst_restack = -1.0f;
    } else {
        dir_restack = away / dst_restack;
    }
}

void zNPCGoalTubeDuckling::DuckStackInterp(float dt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    const float rate = restackTurnFactor * slave.cfg_npc->TurnSpeed;
    slave.TurnToFace(dt, NPCC_faceDir(slave.npc_master), rate);
    // The offset is laid on a fresh PosStacked each frame, so the slave closes in even on a moving
    // master. With 0.3 left, a speed of 6 and dt 0.1, it is placed 0.3 away and the distance
    // becomes -0.3; the next call puts it on the stack and clears Restacking, which lets the band
    // check go on to TubeAttack.
    if (dst_restack >= 0.0f) {
        slave.placeWithModel(slave.PosStacked() + dir_restack * dst_restack);
        dst_restack = std::max(-1.0f, dst_restack - slave.cfg_npc->MoveSpeed * dt);
    } else {
        slave.placeWithModel(slave.PosStacked());
        flg_duck.clear(DuckFlag::Restacking);
    }
}

void zNPCGoalTubeDuckling::MoveFrolic(float dt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    zNPCTubelet& master = *slave.npc_master;
    setYawStep(slave, frolicTurn * dt);

    // When the master is not calm, height, radius and sense are all 0, so the slave eases to the
    // master's own position and stays there.
    const bool calm = master.state_band == Calm;
    const float height = calm ? orbitHeight : 0.0f;
    const float radius = calm ? std::min(orbitRadius, slave.cfg_npc->MoveSpeed) : 0.0f;
    const float period = calm ? orbitSeconds : stillSeconds;
    const float sense = calm ? -1.0f : 0.0f;

    // Runs from 0 to 1 as tmr_blend runs down from 1. Clamping keeps smoothStep within its range.
    const float blend = 1.0f - std::clamp(tmr_blend, 0.0f, 1.0f);
    // Eases from the starting distance to the orbit's: from 0.5 to a radius of 2.5, halfway
    // through the blend gives 1.5.
    const float r = rad_orbit + smoothStep(blend, 0.0f, radius - rad_orbit);
    countDown(tmr_blend, dt);
    NPCC_TmrCycle(tmr_orbit, dt, period);
    NPCC_TmrCycle(tmr_hover, dt, hoverSeconds);

    const float a = twoPi * sense * tmr_orbit / period;
    float y = height + blend * orbitBob * sense * std::sin(pi * tmr_hover);
    // Until the blend is done it eases from the height it had toward the orbit's, so that a slave
    // leaving the stack glides down to its orbit rather than dropping onto it.
    if (blend < 1.0f) {
        // Read from the slave's present position each frame, so the easing builds on itself: at a
        // blend of 0.1, one frame closes a tenth of the gap that is left.
        const float wasAbove = slave.Pos().y - master.Pos().y;
        y += (1.0f - blend) * (wasAbove - y);
    }
    // Doubling the angle for x makes the path a figure of eight, not a circle: the slave crosses
    // over its master twice each period. A quarter of the way round, x is 0 and z is a full r from
    // the master.
    const xVec3 offset = {r * std::sin(2.0f * a), y, r * std::sin(a)};
    slave.placeWithModel(master.Pos() + offset);
}

// The stack: facing the player, and the upper slave's blast.

zNPCGoalTubeAttack::zNPCGoalTubeAttack(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Suspendable);
}

// Run on both Enter and Resume, so an upper slave that was interrupted while spinning up goes back
// to watching with no spin.
void zNPCGoalTubeAttack::AttackDataReset() {
    if (slaveOf(*this).spot == TubeSpot::Upper) {
        stage_vosk = VoskStage::Watch;
        spd_spin = 0.0f;
    } else {
        stage_vosk = VoskStage::SpinUp;
        lenReach = 10.0f;
    }
}

GoalStep zNPCGoalTubeAttack::Enter(float dt, void* ctxt) {
    slaveOf(*this).VelStop();
    AttackDataReset();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalTubeAttack::Resume(float dt, void* ctxt) {
    slaveOf(*this).VelStop();
    AttackDataReset();
    return zNPCGoalCommon::Resume(dt, ctxt);
}

GoalRequest zNPCGoalTubeAttack::Process(float dt, void* ctxt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    if (const GoalRequest next = tubeletBandCheck(slave, GetID())) {
        return next;
    }
    // Placed anew every frame, so that the stack moves with the master.
    slave.placeWithModel(slave.PosStacked());
    if (slave.spot == TubeSpot::Lower) {
        slave.FacePlayer(dt, lowerFaceRate);
    } else {
        VoskAttack(dt);
    }
    return xGoal::Process(dt, ctxt);
}

void zNPCGoalTubeAttack::VoskAttack(float dt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    switch (stage_vosk) {
        case VoskStage::Watch: {
            // Slot 0 is taken as the lower slave, and may be empty. The upper one starts its spin
            // when either the master or that slave is down.
            const zNPCTubeSlave* lower = slave.npc_master->npc_slave[0];
            const bool lowerDown = lower && !lower->isWhole();
            if (slave.npc_master->hitpoints <= 0 || lowerDown) {
                stage_vosk = VoskStage::SpinUp;
                slave.SndPlayRandom(NpcSound::WarnBang);
            } else {
                slave.FacePlayer(dt, upperFaceRate);
            }
            break;
        }
        case VoskStage::SpinUp:
            VoskSpinUp(dt);
            break;
        case VoskStage::SpinDown:
            VoskSpinDown(dt);
            break;
    }
}

void zNPCGoalTubeAttack::VoskSpinUp(float dt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    // The speed is raised before it is tested, so the blast comes in the same frame that passes
    // the limit. Changing the stage there keeps it to one blast for each spin.
    if (spd_spin <= voskBlastSpin) {
        spd_spin += voskSpinAccel * dt;
    }
    setYawStep(slave, dt * spd_spin);
    if (spd_spin > voskBlastSpin) {
        VoskzFury();
        VoskzBlessing();
        stage_vosk = VoskStage::SpinDown;
    }
}

void zNPCGoalTubeAttack::VoskSpinDown(float dt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    // Slows to the slave's ordinary TurnSpeed rather than to rest. What is left stays in spd_spin,
    // and the next spin-up starts from it.
    if (spd_spin >= slave.cfg_npc->TurnSpeed) {
        spd_spin -= voskSpinAccel * dt;
    }
    setYawStep(slave, dt * spd_spin);
    if (spd_spin < slave.cfg_npc->TurnSpeed) {
        stage_vosk = VoskStage::Watch;
    }
}

void zNPCGoalTubeAttack::VoskzFury() {
    zNPCTubeSlave& slave = slaveOf(*this);
    // With no hazard to be had there is no blast and no sound, but VoskSpinUp still goes on to
    // VoskzBlessing.
    NPCHazard* blast = HAZ_Acquire();
    if (!blast) {
        return;
    }
    if (!blast->ConfigHelper(NPC_HAZ_TUBELETBLAST)) {
        // An acquired hazard that cannot be configured must be given back before leaving.
        blast->Discard();
        return;
    }
    blast->SetNPCOwner(&slave);
    blast->Start(&slave.Center(), -1.0f);
    xSndPlay3D(xStrHash(voskBlastSound), voskBlastVolume, 0.0f, voskBlastPriority, {}, &blast->pos,
               voskBlastNear, voskBlastFar, sound_category::Effects, 0.0f);
}

// Puts the whole band back at 1 hit point, whether or not the blast came. That ends the condition
// that started the spin, and a lower slave held in TubeBonked for being down can move on at its
// next check.
void zNPCGoalTubeAttack::VoskzBlessing() {
    zNPCTubeSlave& slave = slaveOf(*this);
    zNPCTubelet& master = *slave.npc_master;
    slave.hitpoints = 1;
    master.hitpoints = 1;
    if (zNPCTubeSlave* lower = master.npc_slave[0]) {
        lower->hitpoints = 1;
    }
}

// Beside the roped master.

zNPCGoalTubeLasso::zNPCGoalTubeLasso(GoalId id) : zNPCGoalCommon(id) {}

GoalStep zNPCGoalTubeLasso::Enter(float dt, void* ctxt) {
    slaveOf(*this).VelStop();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalTubeLasso::Exit(float dt, void* ctxt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    // Leaves the slave's last roped position with the dying goal, whose Enter starts the flight
    // there rather than at the model's position.
    if (auto* dying = slave.psy_instinct->getGoal<zNPCGoalTubeDying>(GoalId::TubeDying)) {
        dying->DeathByLasso(slave.Pos());
    }
    return xGoal::Exit(dt, ctxt);
}

GoalRequest zNPCGoalTubeLasso::Process(float dt, void* ctxt) {
    if (const GoalRequest next = tubeletBandCheck(slaveOf(*this), GetID())) {
        return next;
    }
    MoveTryToEscape(dt);
    return xGoal::Process(dt, ctxt);
}

void zNPCGoalTubeLasso::MoveTryToEscape(float dt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    const zNPCTubelet& master = *slave.npc_master;
    // The upper slave pulls to the master's right and the lower to its left, so they do not make
    // for the same spot.
    const float side = slave.spot == TubeSpot::Upper ? 1.0f : -1.0f;
    const xVec3 target = master.Pos() + NPCC_rightDir(&master) * (lassoSide * side) +
                         NPCC_upDir(&master) * lassoSide;
    const xVec3 way = target - slave.Pos();
    const float distance = way.length();
    const float step = lassoSpeed * dt;
    // Within one step it lands exactly on the target, which avoids overshooting and also a
    // division by zero below.
    if (distance <= step) {
        slave.placeWithModel(target);
        return;
    }
    xVec3 next = slave.Pos() + way * (step / distance);
    // Limits how far it can trail behind when the master is moved quickly: a slave still 9.9 from
    // its target after its step is brought to about 3.54 from it, on the same line.
    const xVec3 fromTarget = next - target;
    if (fromTarget.length() > lassoTether) {
        next = target + fromTarget * (lassoTether / fromTarget.length());
    }
    slave.TurnToFace(dt, way, zNPCCommon::configured);
    slave.placeWithModel(next);
}

// Forming.

zNPCGoalTubeBirth::zNPCGoalTubeBirth(GoalId id) : zNPCGoalCommon(id) {}

GoalStep zNPCGoalTubeBirth::Enter(float dt, void* ctxt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    // Must be refilled before Process runs: the TubeBirth row pushes the bonked goal on any slave
    // that is down.
    slave.hitpoints = slave.cfg_npc->HitPoints;
    slave.VelStop();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalTubeBirth::Process(float dt, void* ctxt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    if (const GoalRequest next = tubeletBandCheck(slave, GetID())) {
        return next;
    }
    slave.sitStacked();
    return xGoal::Process(dt, ctxt);
}

// Hit.

zNPCGoalTubeBonked::zNPCGoalTubeBonked(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalTubeBonked::Enter(float dt, void* ctxt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    tubeletShowDeflated(slave);
    // Being at 0 is what holds the slave in this goal through calm, alert and forming; see
    // WhenDown::OnlyIfWhole.
    slave.hitpoints = 0;
    slave.VelStop();
    tmr_bonk = bonkSeconds;
    spd_spin = -(bonkSpinMiddle + bonkSpinSpread * 2.0f * (xurand() - 0.5f));
    if (slave.npc_master) {
        slave.npc_master->PainInTheBand();
        // Points from the slave to the master, which is why Process subtracts it to find the
        // slave's place.
        ofs_master = slave.npc_master->Pos() - slave.Pos();
    }
    slave.SndPlayRandom(NpcSound::Bonked);
    slave.ShowerConfetti(nullptr);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalTubeBonked::Exit(float dt, void* ctxt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    tubeletShowWhole(slave);
    slave.ShowerConfetti(nullptr);
    slave.SndPlayRandom(NpcSound::Unbonked);
    return xGoal::Exit(dt, ctxt);
}

GoalRequest zNPCGoalTubeBonked::Process(float dt, void* ctxt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    if (const GoalRequest next = tubeletBandCheck(slave, GetID())) {
        return next;
    }
    zNPCTubelet& master = *slave.npc_master;
    // The bonk time runs only while the master is alert; in other states that leave the slave
    // here, it waits.
    if (master.state_band == Alert) {
        if (tmr_bonk < 0.0f) {
            master.Unbonk();
            // When one slave's time is up the whole band recovers with it, so slaves bonked later
            // do not wait out their own time.
            for (zNPCTubeSlave* each : master.npc_slave) {
                if (each) {
                    each->hitpoints = 1;
                }
            }
        }
        countDown(tmr_bonk, dt);
    }
    setYawStep(slave, dt * spd_spin);
    const xVec3 across = ofs_master.horizontal();
    const float drift = bonkDrift * dt;
    // Only the horizontal part shrinks and the height is kept. At 2 units away with dt 0.1, the
    // drift is 0.1 and 1.9 remain. Once no more than one drift is left it becomes zero, which
    // avoids passing the master or dividing by zero.
    const xVec3 shrunk =
        across.length() > drift ? across * (1.0f - drift / across.length()) : xVec3{};
    ofs_master = {shrunk.x, ofs_master.y, shrunk.z};
    slave.placeWithModel(master.Pos() - ofs_master);
    spd_spin *= bonkSpinKept;
    return xGoal::Process(dt, ctxt);
}

// Beaten.

zNPCGoalTubeDying::zNPCGoalTubeDying(GoalId id) : zNPCGoalCommon(id) {}

// Called before this goal is entered. The position serves for one Enter, which clears the flag
// again.
void zNPCGoalTubeDying::DeathByLasso(const xVec3& pos) {
    flg_dying.set(DyingFlag::InTheLasso);
    pos_lasso = pos;
}

GoalStep zNPCGoalTubeDying::Enter(float dt, void* ctxt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    slave.ModelAtomicHide(static_cast<int>(TubeAtomic::Body));
    slave.ModelAtomicHide(static_cast<int>(TubeAtomic::Deflated));
    xModelInstance* device = slave.ModelAtomicShow(static_cast<int>(TubeAtomic::FloatDevice));
    // The start when no roped position was left: where the model is now.
    xVec3 from = slave.model->mat[0].pos;
    if (flg_dying.has(DyingFlag::InTheLasso)) {
        from = pos_lasso;
        flg_dying.clear(DyingFlag::InTheLasso);
    }
    from.y += dyingLift;
    slave.placeWithModel(from);
    if (device) {
        // The device has a matrix of its own, so it is moved to the starting point as well as the
        // slave.
        device->mat[0].pos = from;
    }
    hgtFloat = from.y;
    spd_fly = 0.0f;
    cnt_loops = dyingLoops;
    scl_shrink = 1.0f;
    // From here until Exit calls RestoreColFlags, the slave flies with no collision or penetration
    // checks.
    slave.flg_colCheck = {};
    slave.flg_penCheck = {};
    slave.gatheredBy = {};
    slave.pushedBy = {};
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalTubeDying::Exit(float dt, void* ctxt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    if (xModelInstance* device = floatDevice(slave)) {
        // Undoes the shrinking done in Process, so the device has its full size when it is next
        // shown.
        device->scale = {1.0f, 1.0f, 1.0f};
    }
    slave.RestoreColFlags();
    return xGoal::Exit(dt, ctxt);
}

GoalRequest zNPCGoalTubeDying::Process(float dt, void* ctxt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    // The count drops only when an animation loop ends, so the second loop's end leads to
    // TubeDead. There is no band check here: the flight runs its course whatever the master does.
    if (animLoopEnds(dt) && --cnt_loops < 1) {
        return GoalRequest::set(GoalId::TubeDead);
    }
    xVec3 velocity = NPCC_faceDir(&slave) * spd_fly;
    velocity.y = dyingRise;
    slave.frame->vel = velocity;
    slave.frame->mode.set(FrameMode::VelocitySet);

    const float elapsed = GetPsyche()->TimerGet();
    // The fraction of the current second: at 3.6 seconds it is 0.6, which is forward under an
    // alert master (above 0.46) and backward otherwise (above 0.51).
    const float withinSecond = elapsed - std::floor(elapsed);
    const bool alert = slave.npc_master && slave.npc_master->state_band == Alert;
    const bool forward = alert ? withinSecond > dyingAlertSwitch : withinSecond <= dyingCalmSwitch;
    setYawStep(slave, (forward ? dyingTurn : -dyingTurn) * dt);

    if (xModelInstance* device = floatDevice(slave)) {
        device->scale = xVec3::create(scl_shrink);
    }
    // Lowered after the scale is applied, so the first frame shows the device at full size.
    scl_shrink = std::max(dyingSmallest, scl_shrink - dyingShrink * dt);
    spd_fly = std::min(dyingFastest, spd_fly + dyingSpeedUp * dt);
    xVec3 propel;
    if (!slave.GetVertPos(NpcVertex::Propel, propel)) {
        propel = slave.Center();
    }
    zFX_SpawnBubbleTrail(propel, 1);
    return xGoal::Process(dt, ctxt);
}

// Gone.

zNPCGoalTubeDead::zNPCGoalTubeDead(GoalId id) : zNPCGoalCommon(id) {}

// Its float device has flown off: nothing of it is left to see.
GoalStep zNPCGoalTubeDead::Enter(float dt, void* ctxt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    for (const TubeAtomic part :
         {TubeAtomic::Body, TubeAtomic::Deflated, TubeAtomic::FloatDevice}) {
        slave.ModelAtomicHide(static_cast<int>(part));
    }
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalTubeDead::Process(float dt, void* ctxt) {
    zNPCTubeSlave& slave = slaveOf(*this);
    // The row stays for deflated and dying, so the slave remains gone until the master is calm,
    // alert, lassoed or forming.
    if (const GoalRequest next = tubeletBandCheck(slave, GetID())) {
        return next;
    }
    // Though hidden, it keeps its place on the stack, so that it is already there when the band
    // forms again.
    slave.sitStacked();
    return xGoal::Process(dt, ctxt);
}
