/*
 * Turns a goal code into a new goal object for a robot's brain. The table ties each listed GoalId
 * to one class, and the creator below hands it to createFromClasses with the code asked for. Goals
 * name one another by code alone, as when the lasso throw asks for GoalId::Damage, so a class can
 * be made here only through its row. The includes follow from this: a row names its class, so the
 * header that declares the class must come in with it.
 */
#include "enemies/fodder/zNPCGoalFodder.h"
#include "enemies/kinds/zNPCArfArf.h"
#include "enemies/kinds/zNPCChuck.h"
#include "enemies/kinds/zNPCDoraro.h"
#include "enemies/kinds/zNPCGlove.h"
#include "enemies/kinds/zNPCHammer.h"
#include "enemies/kinds/zNPCMonsoon.h"
#include "enemies/kinds/zNPCSlick.h"
#include "enemies/kinds/zNPCZivZiv.h"
#include "enemies/robot/zNPCGoalRobo.h"
#include "enemies/robot/zNPCGoalRoboDamage.h"
#include "enemies/robot/zNPCGoalRoboLasso.h"
#include "enemies/tubelet/zNPCTubeSlave.h"
#include "npc/brain/xFactory.h"

namespace {

/// The two codes of the run that have no class are left out, and so make nothing.
constexpr FactoryClass roboticGoalClasses[] = {
    classRow<zNPCGoalNotice>(GoalId::Notice),
    classRow<zNPCGoalTaunt>(GoalId::Taunt),
    classRow<zNPCGoalEvade>(GoalId::Evade),
    classRow<zNPCGoalGoHome>(GoalId::GoHome),
    classRow<zNPCGoalAlert>(GoalId::Alert),
    classRow<zNPCGoalAlertFodder>(GoalId::AlertFodder),
    classRow<zNPCGoalAlertFodBomb>(GoalId::AlertFodBomb),
    classRow<zNPCGoalAlertFodBzzt>(GoalId::AlertFodBzzt),
    classRow<zNPCGoalAlertChomper>(GoalId::AlertChomper),
    classRow<zNPCGoalAlertHammer>(GoalId::AlertHammer),
    classRow<zNPCGoalAlertZivZiv>(GoalId::AlertZivZiv),
    classRow<zNPCGoalAlertGlove>(GoalId::AlertGlove),
    classRow<zNPCGoalAlertMonsoon>(GoalId::AlertMonsoon),
    classRow<zNPCGoalAlertDoraro>(GoalId::AlertDoraro),
    classRow<zNPCGoalAlertArf>(GoalId::AlertArf),
    classRow<zNPCGoalAlertPuppy>(GoalId::AlertPuppy),
    classRow<zNPCGoalAlertChuck>(GoalId::AlertChuck),
    classRow<zNPCGoalAlertTubelet>(GoalId::AlertTubelet),
    classRow<zNPCGoalAlertSlick>(GoalId::AlertSlick),
    classRow<zNPCGoalTeleport>(GoalId::Teleport),
    classRow<zNPCGoalHokeyPokey>(GoalId::HokeyPokey),
    classRow<zNPCGoalChase>(GoalId::Chase),
    classRow<zNPCGoalAttackCQC>(GoalId::AttackCQC),
    classRow<zNPCGoalAttackFodder>(GoalId::AttackFodder),
    classRow<zNPCGoalAttackChomper>(GoalId::AttackChomper),
    classRow<zNPCGoalAttackHammer>(GoalId::AttackHammer),
    classRow<zNPCGoalAttackZivZiv>(GoalId::AttackZivZiv),
    classRow<zNPCGoalAttackMonsoon>(GoalId::AttackMonsoon),
    classRow<zNPCGoalAttackArf>(GoalId::AttackArf),
    classRow<zNPCGoalAttackArfMelee>(GoalId::AttackArfMelee),
    classRow<zNPCGoalAttackChuck>(GoalId::AttackChuck),
    classRow<zNPCGoalAttackSlick>(GoalId::AttackSlick),
    classRow<zNPCGoalDeflate>(GoalId::Deflate),
    classRow<zNPCGoalTubePal>(GoalId::TubePal),
    classRow<zNPCGoalTubeDuckling>(GoalId::TubeDuckling),
    classRow<zNPCGoalTubeAttack>(GoalId::TubeAttack),
    classRow<zNPCGoalTubeLasso>(GoalId::TubeLasso),
    classRow<zNPCGoalTubeBirth>(GoalId::TubeBirth),
    classRow<zNPCGoalTubeBonked>(GoalId::TubeBonked),
    classRow<zNPCGoalTubeDying>(GoalId::TubeDying),
    classRow<zNPCGoalTubeDead>(GoalId::TubeDead),
    classRow<zNPCGoalDogLaunch>(GoalId::DogLaunch),
    classRow<zNPCGoalDogBark>(GoalId::DogBark),
    classRow<zNPCGoalDogDash>(GoalId::DogDash),
    classRow<zNPCGoalDogPounce>(GoalId::DogPounce),
    classRow<zNPCGoalLassoBase>(GoalId::LassoBase),
    classRow<zNPCGoalLassoGrab>(GoalId::LassoGrab),
    classRow<zNPCGoalLassoThrow>(GoalId::LassoThrow),
    classRow<zNPCGoalEvilGrum>(GoalId::EvilGrum),
    classRow<zNPCGoalStunned>(GoalId::Stunned),
    classRow<zNPCGoalGrumCarry>(GoalId::GrumCarry),
    classRow<zNPCGoalGrumThrow>(GoalId::GrumThrow),
    classRow<zNPCGoalDamage>(GoalId::Damage),
    classRow<zNPCGoalKnock>(GoalId::Knock),
    classRow<zNPCGoalBashed>(GoalId::Bashed),
    classRow<zNPCGoalWound>(GoalId::Wound),
    classRow<zNPCGoalAfterlife>(GoalId::Afterlife),
    classRow<zNPCGoalRespawn>(GoalId::Respawn),
};

}  // namespace

// The code arrives as a plain u32, not as a GoalId, so nothing in the signature stops a caller
// from passing a number that has no row. The result is typed as the factory's base class,
// xFactoryInst, whichever goal was made. The unnamed last parameter is ignored: the choice of
// class depends on the code alone.
xFactoryInst* GOALCreate_Robotic(u32 type, VrzMemGrow* grow, void*) {
    // With type equal to the code of GoalId::Stunned, for example, the row
    // classRow<zNPCGoalStunned> decides the class. A new robot goal needs its own row in the
    // table, and this call stays as it is.
    return createFromClasses(roboticGoalClasses, type, grow);
}
