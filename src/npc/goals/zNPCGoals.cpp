#include "npc/goals/zNPCGoals.h"

#include "bosses/base/zNPCGoalBoss.h"
#include "enemies/duplotron/zNPCTypeDuplotron.h"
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
#include "enemies/tiki/zNPCGoalTiki.h"
#include "enemies/tubelet/zNPCTubeSlave.h"
#include "npc/ambient/zNPCGoalAmbient.h"
#include "npc/goals/zNPCGoalDev.h"
#include "npc/goals/zNPCGoalPatrol.h"
#include "npc/goals/zNPCGoalScript.h"
#include "npc/goals/zNPCGoalStd.h"
#include "npc/goals/zNPCGoalWander.h"
#include "npc/townsfolk/zNPCGoalBalloon.h"
#include "npc/townsfolk/zNPCGoalPlayerNear.h"
#include "npc/townsfolk/zNPCGoalVillager.h"

namespace {

/// A row for each goal that brains can add.
constexpr XGOFTypeInfo goalTypes[] = {
    factoryRow<zNPCGoalIdle>(GoalId::Idle),
    factoryRow<zNPCGoalWander>(GoalId::Wander),
    factoryRow<zNPCGoalPatrol>(GoalId::Patrol),
    factoryRow<zNPCGoalFidget>(GoalId::Fidget),
    factoryRow<zNPCGoalWaiting>(GoalId::Waiting),
    factoryRow<zNPCGoalDead>(GoalId::Dead),
    factoryRow<zNPCGoalNoManLand>(GoalId::NoManLand),
    factoryRow<zNPCGoalLimbo>(GoalId::Limbo),

    factoryRow<zNPCGoalDEVAnimCycle>(GoalId::DEVAnimCycle),
    factoryRow<zNPCGoalDEVAnimSpin>(GoalId::DEVAnimSpin),
    factoryRow<zNPCGoalDEVHero>(GoalId::DEVHero),

    factoryRow<zNPCGoalScript>(GoalId::Script),
    factoryRow<zNPCGoalScriptAnim>(GoalId::ScriptAnim),
    factoryRow<zNPCGoalScriptAttack>(GoalId::ScriptAttack),
    factoryRow<zNPCGoalScriptMove>(GoalId::ScriptMove),
    factoryRow<zNPCGoalScriptTalk>(GoalId::ScriptTalk),
    factoryRow<zNPCGoalScriptFollow>(GoalId::ScriptFollow),
    factoryRow<zNPCGoalScriptLead>(GoalId::ScriptLead),
    factoryRow<zNPCGoalScriptWait>(GoalId::ScriptWait),

    factoryRow<zNPCGoalCheer>(GoalId::Cheer),
    factoryRow<zNPCGoalHurt>(GoalId::Hurt),
    factoryRow<zNPCGoalPlayerNear>(GoalId::PlayerNear),
    factoryRow<zNPCGoalTalk>(GoalId::Talk),
    factoryRow<zNPCGoalChatter>(GoalId::Chatter),
    factoryRow<zNPCGoalSpeak>(GoalId::Speak),
    factoryRow<zNPCGoalBalloon>(GoalId::Balloon),
    factoryRow<zNPCGoalBoyRide>(GoalId::BoyRide),
    factoryRow<zNPCGoalBoyFall>(GoalId::BoyFall),
    factoryRow<zNPCGoalBoyWeep>(GoalId::BoyWeep),
    factoryRow<zNPCGoalBoySwim>(GoalId::BoySwim),

    factoryRow<zNPCGoalJellyAttack>(GoalId::JellyAttack),
    factoryRow<zNPCGoalJellyBumped>(GoalId::JellyBumped),
    factoryRow<zNPCGoalJellyBirth>(GoalId::JellyBirth),

    factoryRow<zNPCGoalNotice>(GoalId::Notice),
    factoryRow<zNPCGoalTaunt>(GoalId::Taunt),
    factoryRow<zNPCGoalEvade>(GoalId::Evade),
    factoryRow<zNPCGoalGoHome>(GoalId::GoHome),
    factoryRow<zNPCGoalAlert>(GoalId::Alert),
    factoryRow<zNPCGoalAlertFodder>(GoalId::AlertFodder),
    factoryRow<zNPCGoalAlertFodBomb>(GoalId::AlertFodBomb),
    factoryRow<zNPCGoalAlertFodBzzt>(GoalId::AlertFodBzzt),
    factoryRow<zNPCGoalAlertChomper>(GoalId::AlertChomper),
    factoryRow<zNPCGoalAlertHammer>(GoalId::AlertHammer),
    factoryRow<zNPCGoalAlertZivZiv>(GoalId::AlertZivZiv),
    factoryRow<zNPCGoalAlertGlove>(GoalId::AlertGlove),
    factoryRow<zNPCGoalAlertMonsoon>(GoalId::AlertMonsoon),
    factoryRow<zNPCGoalAlertDoraro>(GoalId::AlertDoraro),
    factoryRow<zNPCGoalAlertArf>(GoalId::AlertArf),
    factoryRow<zNPCGoalAlertPuppy>(GoalId::AlertPuppy),
    factoryRow<zNPCGoalAlertChuck>(GoalId::AlertChuck),
    factoryRow<zNPCGoalAlertTubelet>(GoalId::AlertTubelet),
    factoryRow<zNPCGoalAlertSlick>(GoalId::AlertSlick),
    factoryRow<zNPCGoalTeleport>(GoalId::Teleport),
    factoryRow<zNPCGoalHokeyPokey>(GoalId::HokeyPokey),
    factoryRow<zNPCGoalChase>(GoalId::Chase),
    factoryRow<zNPCGoalAttackCQC>(GoalId::AttackCQC),
    factoryRow<zNPCGoalAttackFodder>(GoalId::AttackFodder),
    factoryRow<zNPCGoalAttackChomper>(GoalId::AttackChomper),
    factoryRow<zNPCGoalAttackHammer>(GoalId::AttackHammer),
    factoryRow<zNPCGoalAttackZivZiv>(GoalId::AttackZivZiv),
    factoryRow<zNPCGoalAttackMonsoon>(GoalId::AttackMonsoon),
    factoryRow<zNPCGoalAttackArf>(GoalId::AttackArf),
    factoryRow<zNPCGoalAttackArfMelee>(GoalId::AttackArfMelee),
    factoryRow<zNPCGoalAttackChuck>(GoalId::AttackChuck),
    factoryRow<zNPCGoalAttackSlick>(GoalId::AttackSlick),
    factoryRow<zNPCGoalDeflate>(GoalId::Deflate),
    factoryRow<zNPCGoalTubePal>(GoalId::TubePal),
    factoryRow<zNPCGoalTubeDuckling>(GoalId::TubeDuckling),
    factoryRow<zNPCGoalTubeAttack>(GoalId::TubeAttack),
    factoryRow<zNPCGoalTubeLasso>(GoalId::TubeLasso),
    factoryRow<zNPCGoalTubeBirth>(GoalId::TubeBirth),
    factoryRow<zNPCGoalTubeBonked>(GoalId::TubeBonked),
    factoryRow<zNPCGoalTubeDying>(GoalId::TubeDying),
    factoryRow<zNPCGoalTubeDead>(GoalId::TubeDead),
    factoryRow<zNPCGoalDogLaunch>(GoalId::DogLaunch),
    factoryRow<zNPCGoalDogBark>(GoalId::DogBark),
    factoryRow<zNPCGoalDogDash>(GoalId::DogDash),
    factoryRow<zNPCGoalDogPounce>(GoalId::DogPounce),
    factoryRow<zNPCGoalLassoBase>(GoalId::LassoBase),
    factoryRow<zNPCGoalLassoGrab>(GoalId::LassoGrab),
    factoryRow<zNPCGoalLassoThrow>(GoalId::LassoThrow),
    factoryRow<zNPCGoalEvilGrum>(GoalId::EvilGrum),
    factoryRow<zNPCGoalStunned>(GoalId::Stunned),
    factoryRow<zNPCGoalGrumCarry>(GoalId::GrumCarry),
    factoryRow<zNPCGoalGrumThrow>(GoalId::GrumThrow),
    factoryRow<zNPCGoalDamage>(GoalId::Damage),
    factoryRow<zNPCGoalKnock>(GoalId::Knock),
    factoryRow<zNPCGoalBashed>(GoalId::Bashed),
    factoryRow<zNPCGoalWound>(GoalId::Wound),
    factoryRow<zNPCGoalAfterlife>(GoalId::Afterlife),
    factoryRow<zNPCGoalRespawn>(GoalId::Respawn),

    {static_cast<u32>(GoalId::TikiIdle), GOALCreate_Tiki, GOALDestroy_Goal},
    {static_cast<u32>(GoalId::TikiPatrol), GOALCreate_Tiki, GOALDestroy_Goal},
    {static_cast<u32>(GoalId::TikiHide), GOALCreate_Tiki, GOALDestroy_Goal},
    {static_cast<u32>(GoalId::TikiCount), GOALCreate_Tiki, GOALDestroy_Goal},
    {static_cast<u32>(GoalId::TikiDying), GOALCreate_Tiki, GOALDestroy_Goal},
    {static_cast<u32>(GoalId::TikiDead), GOALCreate_Tiki, GOALDestroy_Goal},

    {static_cast<u32>(GoalId::DuploLive), GOALCreate_Duplotron, GOALDestroy_Goal},
    {static_cast<u32>(GoalId::DuploDead), GOALCreate_Duplotron, GOALDestroy_Goal},
};

}  // namespace

void zNPCGoals_RegisterTypes(xFactory* factory) {
    factory->RegItemType(goalTypes);
    zNPCBossGoals_RegisterTypes(factory);
}

void GOALDestroy_Goal(xFactoryInst* goal) {
    delete goal;
}
