/// What the five kinds of the Zuruvu family are made of: their settings, sounds, brains and
/// animations, as rows of one table.

#include "enemies/fodder/zNPCTypeFodder.h"

#include "enemies/robot/zNPCRobotAnims.h"
#include "enemies/robot/zNPCRobotBrain.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/support/zNPCSndLists.h"
#include "npc/support/zNPCSndTable.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"

#include <string>

namespace {

using enum RoboAnim;

/// The animation of a goal at each spot that the kind answers for itself.
struct AnimRow {
    GoalId goal;
    RoboAnim start;
    RoboAnim resume;
    RoboAnim finish;
    RoboAnim cue;  ///< The alert goals' start of a stage.
    RoboAnim other;
};

/// One animation whatever the spot.
constexpr AnimRow always(GoalId goal, RoboAnim anim) {
    return {goal, anim, anim, anim, anim, anim};
}

/// Stands, but moves at the start of a stage.
constexpr AnimRow movesOnCue(GoalId goal) {
    return {goal, Idle01, Idle01, Idle01, Move01, Idle01};
}

constexpr AnimRow zuruvuAnims[] = {
    always(GoalId::Notice, Notice01),       movesOnCue(GoalId::AlertFodder),
    always(GoalId::Idle, Idle01),           always(GoalId::Alert, Idle01),
    always(GoalId::AttackFodder, Attack01),
};
constexpr AnimRow fodBombAnims[] = {movesOnCue(GoalId::Alert), movesOnCue(GoalId::AlertFodBomb)};
constexpr AnimRow bzztAnims[] = {
    always(GoalId::Alert, Attack01),
    always(GoalId::AlertFodBzzt, Attack01),
    {GoalId::HokeyPokey, DanceBegin01, DanceLoop01, DanceEnd01, DanceLoop01, DanceLoop01},
};
constexpr AnimRow chomperAnims[] = {
    movesOnCue(GoalId::Alert),
    movesOnCue(GoalId::AlertChomper),
    always(GoalId::AttackChomper, Attack01),
};

constexpr GoalId zuruvuGoals[] = {GoalId::AlertFodder, GoalId::AttackFodder};
constexpr GoalId fodBombGoals[] = {GoalId::AlertFodBomb};
constexpr GoalId bzztGoals[] = {GoalId::AlertFodBzzt, GoalId::HokeyPokey};
constexpr GoalId chomperGoals[] = {GoalId::AlertChomper, GoalId::AttackChomper};

/// No rope and no hands.
constexpr Flags<Vulnerable> untouchable = {Vulnerable::Rope, Vulnerable::Carry};
constexpr int headBone = 3;
constexpr int noHead = -1;

/// The bones of the model that a kind's effects come from: its blinker, its ray, its wisps and
/// its mouth all hang from the head.
constexpr int effectsBone = 3;
constexpr int mouthBone = 4;
constexpr int headOnly[] = {effectsBone};
constexpr int headAndMouth[] = {effectsBone, mouthBone};

struct FodderKind {
    NpcType type;
    bool hovers;  ///< Feels no gravity, and cannot fall.
    int headBone;
    std::span<const int> bones;  ///< That its model needs.
    bool usesAttackVertex;       ///< Its prod is held there.
    const NPCSndTable* sounds;
    RobotBrain brain;
    std::span<const AnimRow> anims;
};

// clang-format off
const FodderKind fodderKinds[] = {
    {NpcType::Fodder, false, headBone, headOnly, true, &g_sndTrax_Fodder,
     {ROBO_grul_goAlertMelee, FODR_grul_alert, zuruvuGoals}, zuruvuAnims},
    {NpcType::FodBomb, false, headBone, headOnly, false, &g_sndTrax_FodBomb,
     {ROBO_grul_goAlertMelee, BOMB_grul_alert, fodBombGoals}, fodBombAnims},
    {NpcType::FodBzzt, true, noHead, headOnly, false, &g_sndTrax_FodBzzt,
     {ROBO_grul_goAlertMelee, BZZT_grul_alert, bzztGoals}, bzztAnims},
    {NpcType::Chomper, false, noHead, headAndMouth, false, &g_sndTrax_Chomper,
     {ROBO_grul_goAlertMelee, CHMP_grul_alert, chomperGoals}, chomperAnims},
};
// clang-format on

const FodderKind& kindOf(const zNPCRobot& robot) {
    for (const FodderKind& kind : fodderKinds) {
        if (kind.type == robot.SelfType()) {
            return kind;
        }
    }
    return fodderKinds[0];
}

}  // namespace

void fodderKind::Init(zNPCRobot& robot, xEntAsset* entAsset) {
    robot.zNPCRobot::Init(entAsset);
    const FodderKind& kind = kindOf(robot);
    if (kind.hovers) {
        robot.flg_move.clear(NpcMoveFlag::Walks);
        robot.flg_move.set(NpcMoveFlag::Flies);
    }
    robot.flg_vuln.clear(untouchable);
    robot.idx_headBone = kind.headBone;
}

void fodderKind::ParseINI(zNPCRobot& robot) {
    robot.zNPCRobot::ParseINI();
    robot.cfg_npc->ownSounds = *kindOf(robot).sounds;
    NPCS_SndTablePrepare(robot.cfg_npc->ownSounds);
}

// Where the model lacks what the kind's effects need, they come from its root or its bound.
void fodderKind::SelfSetup(zNPCRobot& robot) {
    const FodderKind& kind = kindOf(robot);
    for (const int bone : kind.bones) {
        if (bone > robot.model->boneCount) {
            const std::string lacks = "bone " + std::to_string(bone);
            robot.complainOfModel(lacks.c_str(), "bone 0 stands in");
        }
    }
    xVec3 tip;
    if (kind.usesAttackVertex && !robot.GetVertPos(NpcVertex::Attack, tip)) {
        robot.complainOfModel(npcTuningKey::vtxAttack,
                              "its prod is held before its bound's centre");
    }
    robot.zNPCRobot::SelfSetup();
    robot.extendBrain(kind.brain);
}

namespace {

RoboAnim animAt(const AnimRow& row, GoalSpot spot) {
    switch (spot) {
        case GoalSpot::Start:
            return row.start;
        case GoalSpot::Resume:
            return row.resume;
        case GoalSpot::Finish:
            return row.finish;
        case GoalSpot::FirstCue:
            return row.cue;
        default:
            return row.other;
    }
}

}  // namespace

u32 fodderKind::AnimPick(zNPCRobot& robot, GoalId goal, GoalSpot spot, xGoal* which) {
    for (const AnimRow& row : kindOf(robot).anims) {
        if (row.goal == goal) {
            return stateIDOf(animAt(row, spot));
        }
    }
    return robot.zNPCRobot::AnimPick(goal, spot, which);
}

void fodderKind::Stun(zNPCRobot& robot) {
    if (robot.IsWounded() != 0) {
        return;
    }
    const xVec3 fromPlayer = (robot.Pos() - xEntGetPos(&globals.player.ent)).normal();
    robot.Damage(NpcDamage::Melee, &globals.player.ent, &fromPlayer);
}

void zNPCFodder::Init(xEntAsset* entAsset) {
    fodderKind::Init(*this, entAsset);
}

void zNPCFodder::ParseINI() {
    fodderKind::ParseINI(*this);
}

void zNPCFodder::SelfSetup() {
    fodderKind::SelfSetup(*this);
}

void zNPCFodder::Stun(float) {
    fodderKind::Stun(*this);
}

u32 zNPCFodder::AnimPick(GoalId goal, GoalSpot spot, xGoal* which) {
    return fodderKind::AnimPick(*this, goal, spot, which);
}

// Nothing at all can harm a Critter. Its brain is the plain robot's.
void zNPCCritter::Init(xEntAsset* entAsset) {
    zNPCRobot::Init(entAsset);
    flg_vuln = {};
}
