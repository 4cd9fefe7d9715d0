/*
 * Turns event numbers into readable names by their position in one table of string literals. The
 * number is the only link between an event and its text, so the table must follow the numbering
 * entry for entry: a name put in or taken out in the middle shifts all the later ones. The build
 * compares the table's length with eventCount, which catches a missing or extra entry. It also
 * catches a lost comma, since the compiler would join the two neighbouring literals into one. Two
 * names that have changed places pass unnoticed. zEventName reads the table, and nothing writes to
 * it.
 */
#include "world/events/Event.h"

#include <iterator>

namespace {

// Each paragraph starts at a multiple of fifty.
// clang-format off
constexpr const char* sEventTable[] = {
    "Unknown", "Enable", "Disable", "Visible", "Invisible", "EnterPlayer", "ExitPlayer",
    "TouchPlayer", "ControlOff", "ControlOn", "Reset", "Increment", "Decrement", "Open", "Close",
    "Toggle", "Teleport Player", "OutOfBounds", "Run", "Stop", "Expired", "Move", "Destroy",
    "Pause", "Play", "PlayOne", "PlayMaybe", "RoomStart", "Invalidate", "Tilt", "Untilt", "Arrive",
    "Mount", "Dismount", "Break", "Pickup", "Death", "Kill", "On", "Off", "Patrol On", "Patrol Off",
    "Wander On", "Wander Off", "Detect Player On", "Detect Player Off", "Chase Player On",
    "Chase Player Off", "Go To Sleep", "Wake Up Villain",

    "Respawn", "PlayerDeath", "GiveChance", "GiveShinyObjects", "GiveHealth", "ButtonPress",
    "ButtonUnpress", "ArriveHalfway", "Hit", "ButtonPressAction", "Evaluate", "True", "False",
    "PadPressX", "PadPressSquare", "PadPressO", "PadPressTriangle", "PadPressL1", "PadPressL2",
    "PadPressR1", "PadPressR2", "PadPressStart", "PadPressSelect", "PadPressUp", "PadPressDown",
    "PadPressRight", "PadPressLeft", "FontBackdropOn", "FontBackdropOff", "UI Select",
    "UI Unselect", "UI Focus On", "UI Focus Off", "Collision On", "Collision Off",
    "Collision+Visible On", "Collision+Visible Off", "Scene Prepare", "Scene Finish",
    "Room Prepare", "Room Finish", "LobMaster Shoot", "LobMaster Reset", "FallToDeath",
    "UI Focus On+Select", "UI Focus Off+Unselect", "Set Pad Config to Preset A",
    "Set Pad Config to Preset B", "Set Pad Config to Preset C", "Set Pad Config to Preset D",

    "Pad Vibrate On", "Pad Vibrate Off", "Mono Sound", "Stereo Sound", "Increase Master Volume",
    "Decrease Master Volume", "Increase Music Volume", "Decrease Music Volume",
    "Increase SFX Volume", "Decrease SFX Volume", "IntroState_Sony", "IntroState_Publisher",
    "IntroState_Developer", "IntroState_License", "IntroState_Count", "TitleState_Start",
    "TitleState_Attract", "TitleState_Count", "LoadState_SelectMemCard", "LoadState_SelectSlot",
    "LoadState_Loading", "LoadState_Count", "OptionsState_Options", "OptionsState_Count",
    "SaveState_SelectMemCard", "SaveState_SelectSlot", "SaveState_Saving", "SaveState_Count",
    "PauseState_Pause", "PauseState_Options", "PauseState_Count", "GameState_FirstZoru",
    "GameState_Play", "GameState_LoseChance", "GameState_GameOver", "GameState_SceneSwitch",
    "GameState_Dead", "SetIntroState_Sony", "SetIntroState_Publisher", "SetIntroState_Developer",
    "SetIntroState_License", "SetIntroState_Count", "SetTitleState_Start", "SetTitleState_Attract",
    "SetTitleState_Count", "SetLoadState_SelectMemCard", "SetLoadState_SelectSlot",
    "SetLoadState_Loading", "SetLoadState_Count", "SetOptionsState_Options",

    "SetOptionsState_Count", "SetSaveState_SelectMemCard", "SetSaveState_SelectSlot",
    "SetSaveState_Saving", "SetSaveState_Count", "SetPauseState_Pause", "SetPauseState_Options",
    "SetPauseState_Count", "SetGameState_FirstZoru", "SetGameState_Play", "SetGameState_LoseChance",
    "SetGameState_GameOver", "SetGameState_SceneSwitch", "SetGameState_Dead", "Digup",
    "GameState_Exit", "SetGameState_Exit", "LobMaster Shoot From Widget", "Back", "Cancel", "Retry",
    "Select Card", "Select Slot", "OK", "VilHurtBoss", "Attack", "AttackOn", "AttackOff",
    "Drop pickup", "VilReport_StartingIdle", "VilReport_StartingSleep", "VilReport_StartingGuard",
    "VilReport_StartingPatrol", "VilReport_StartingDazed", "VilReport_StartingLook",
    "VilReport_StartingListen", "VilReport_StartingInvestigate", "VilReport_StartingChase",
    "VilReport_StartingAttack", "VilReport_StartingRetreat", "Preload", "Done", "Arcto",
    "Digup Reaction", "Set Check Point", "AnimPlay", "AnimPlayLoop", "AnimStop", "AnimPause",
    "AnimResume",

    "AnimTogglePause", "AnimPlayRandom", "AnimPlayMaybe", "SetSpeed", "Accelerate", "MoveToTarget",
    "SwingerFollow", "BrindoMount", "BrindoWitchDrop", "BrindoSwap", "BrindoState", "BrindoAction",
    "EnterEntity", "ExitEntity", "ENTER FLAGGED - DO NOT USE", "EXIT FLAGGED - DO NOT USE",
    "Drivenby", "FollowTarget", "FaceTarget", "WatchTarget", "BrindoCollideOnly",
    "Brindo1_ThrowTarget", "Brindo8_CallEnable", "Brindo8_CallDisable", "Brindo8_SetMagnet",
    "Brindo8_ClearMagnet", "StartMoving", "StopMoving", "Swoosh", "BrindoSetDown",
    "BrindoGrabEnable", "BrindoGrabDisable", "BrindoGrabbed", "BrindoThrown", "VilDoAction",
    "GangDoBossAction", "VilFakeChaseOn", "VilFakeChaseOff", "BossHCPushButton",
    "VilReport_DecayComplete", "VilGuardWidget", "TextureAnimateOn", "TextureAnimateOff",
    "TextureAnimateToggle", "ColorEffectOn", "ColorEffectOff", "ColorEffectToggle",
    "SetTextureAnimGroup", "SetTextureAnimSpeed", "TextureAnimateStep",

    "Emit", "Emitted", "TranslucentOn", "TranslucentOff", "TranslucentToggle", "VilGangTalkOn",
    "VilGangTalkOff", "Give PowerUp", "Unlock R001", "Unlock S001", "Unlock E001", "Unlock F001",
    "Disable Group Contents", "BrindoPhysHack", "OccludeOn", "OccludeOff",
    "WaveSetLinear - OBSOLETE", "WaveSetRipple - OBSOLETE", "SituationLaugh",
    "SituationBossBattlePalewisp", "SituationBossBattleCinderjaw", "SituationBossBattleHollowcrest",
    "SituationBossBattleDuskrider", "SituationPlayerScare", "SituationPlayerSafe",
    "SituationPlayerDanger", "SituationPlayerChaseBegin", "SituationPlayerChaseEnd",
    "SituationPlayerSeeBrindo", "SituationPlayerSeeFood", "SituationPlayerSeeToken",
    "SituationPlayerSeeTarlowSnack", "SituationPlayerSeePowerup", "SituationPlayerSeeMonster",
    "SituationPlayerSuccess", "SituationPlayerFailure", "Show Hud", "Hide Hud", "      FADE OUT",
    "SetRain", "SetSnow", "BrindoMowerStopMode", "ScriptReset", "WaitForInput", "Play Movie",
    "Hollowcrest is defeated", "SetGameState_Exit", "PlayMusic", "Forward", "Reverse",

    "PlayerRumbleTest", "PlayerRumbleLight", "PlayerRumbleMedium", "PlayerRumbleHeavy",
    "Screen Adjustment ON", "Screen Adjustment OFF", "Set as Skydome", "Connect_IOwnYou",
    "Duplotron_WaveBegin", "Duplotron_WaveComplete", "Duplotron_NPCBorn", "Duplotron_NPCKilled",
    "Duplotron_MaxNPCExpired", "Duplotron_Pause", "Duplotron_Resume", "Set as Goo",
    "NPCScript_ScriptBegin", "NPCScript_ScriptEnd", "NPCScript_ScriptReady", "NPCScript_Halt",
    "NPCScript_SetPos", "NPCScript_SetDir", "NPCScript_LookNormal", "NPCScript_LookAlert",
    "NPCScript_FaceWidget", "NPCScript_FaceWidgetDone", "NPCScript_GotoWidget",
    "NPCScript_GotoWidgetDone", "NPCScript_AttackWidget", "NPCScript_AttackWidgetDone",
    "NPCScript_FollowWidget", "NPCScript_PlayAnim", "NPCScript_PlayAnimDone",
    "NPCScript_LeadPlayer", "Set Text", "Start Conversation", "End Conversation", "Switch",
    "Add Text", "Clear Text", "Open Teleport Box", "Close Teleport Box", "On Signal 0",
    "On Signal 1", "On Signal 2", "On Signal 3", "On Signal 4", "On Signal 5", "On Signal 6",
    "On Signal 7",

    "On Signal 8", "On Signal 9", "Stop Wait", "On Conversation Start", "On Conversation End",
    "Hit Melee", "Hit Bubble Bounce", "Hit Bubble Bash", "Hit Bubble Bowl", "Hit Grumbo Slam",
    "Hit By Throwable", "Paddle Hit Left", "Paddle Hit Right", "Initiate Task", "Set Success",
    "Set Failure", "On Accept", "On Decline", "On Complete", "Generate Boulder",
    "Launch Boulder At Widget", "Launch Boulder At Point", "Launch Boulder At Player",
    "Duplotron_SuperDuperDone", "Duplotron_DuperIsDoner", "Bus Switch Character",
    "Group Update Together", "Set Update Distance", "Translate, Local X", "Translate, Local Y",
    "Translate, Local Z", "Translate, World X", "Translate, World Y", "Translate, World Z",
    "Rotate, Local X", "Rotate, Local Y", "Rotate, Local Z", "Rotate, World X", "Rotate, World Y",
    "Rotate, World Z", "Translate, Local X Done", "Translate, Local Y Done",
    "Translate, Local Z Done", "Translate, World X Done", "Translate, World Y Done",
    "Translate, World Z Done", "Rotate, Local X Done", "Rotate, Local Y Done",
    "Rotate, Local Z Done", "Rotate, World X Done",

    "Rotate, World Y Done", "Rotate, World Z Done", "Count1", "Count2", "Count3", "Count4",
    "Count5", "Count6", "Count7", "Count8", "Count9", "Count10", "Count11", "Count12", "Count13",
    "Count14", "Count15", "Count16", "Count17", "Count18", "Count19", "Count20", "Set State",
    "Enter Corvel", "Enter Grumbo", "Enter Tewla", "Exit Corvel", "Exit Grumbo", "Exit Tewla",
    "NPCSpecial_PlatformSnap", "NPCSpecial_PlatformFall", "Goo set warb coeffs",
    "Goo set freeze duration", "Goo melt", "Set State Range", "Set State Delay",
    "Set Transition Delay", "NPC Fight On", "NPC Fight Off", "NPC Patrol Spline On",
    "NPC Patrol Spline Off", "NPC Kill Quietly", "Hit (General)", "Hit (Head)", "Hit (Left Arm)",
    "Hit (Right Arm)", "Hit (Left Leg)", "Hit (Right Leg)", "Hit (Lower Body)",
    "GiveSocks (current level)",

    "GiveCollectables (current level)", "SetSocks (current level)",
    "SetCollectables (current level)", "On Answer Yes", "On Answer No", "Hit Cruise Bubble",
    "Duplotron_KillKids", "On Signal10", "On Signal11", "On Signal12", "On Signal13", "On Signal14",
    "On Signal15", "On Signal16", "On Signal17", "On Signal18", "On Signal19", "Corvelball On",
    "Corvelball Off", "Launch Shrapnel", "NPC HP Incremented", "NPC HP Decremented",
    "NPC Set Active On", "NPC Set Active Off", "Switch Player Character", "Level Begin",
    "Scene Reset (death)", "Scene Enter", "Destroyed Tiki", "Destroyed Robot", "See Wood Tiki",
    "See Lovey Tiki", "See Shhh Tiki", "See Thunder Tiki", "See Stone Tiki", "See Zuruvu",
    "See Hammer", "See Zez-Ira", "See V-Evuv", "See Zudiduz", "See Vovevi Ravi", "See Rir",
    "See Zuzavezo", "See Dodav", "See Medusor", "See Ravid", "See Grimwake", "See Tewla Boss",
    "See Grumbo Boss", "See Corvel Boss",

    "See Robot Dorrig", "Change Texture of UI", "NPC Cheer For Me", "Fast Visible",
    "Fast Invisible", "ZipLine Mount", "ZipLine Dismount", "Target", "Fire", "Camera FX Shake",
    "Bullet Zoru", "Thrown", "UpdateAnimMatrices", "EnterCruise", "ExitCruise", "CruiseFired",
    "CruiseDied", "CruiseAddLife", "CruiseSetLife", "CruiseResetLife", "Camera Collide Off",
    "Camera Collide On", "Slide On", "Slide Off", "Timer Set", "Timer Add",
    "NPC Force Conversation", "Make A Splash", "Credits start", "Credits stop", "Credits ended",
    "Bubble Wipe", "Set Lightkit", "Set Opacity", "Take Socks", "Debug BREAK", "Born",
    "Platform Pause", "Platform Unpause", "Store Options", "Restore Options",
};
// clang-format on
static_assert(std::size(sEventTable) == eventCount);

}  // namespace

// To find a name by hand, take the paragraph that starts at the nearest multiple of fifty below
// the number and count on from zero. Event 195 is 45 places after "SetOptionsState_Count", which
// is 150, and so is "AnimPlay"; 200 opens the next paragraph with "AnimTogglePause". The result is
// a string literal, valid for the whole run, and the caller must not free it. Names do not lead
// back to numbers, because they are not unique: "SetGameState_Exit" stands at both 166 and 296.
const char* zEventName(Event event) {
    // The number serves as the index just as it is, with no offset and no search. Related events
    // need not be neighbours: "On Signal 0" to "On Signal 9" are 342 to 351, but "On Signal10" to
    // "On Signal19" are 457 to 466. One base number plus the signal's own number would therefore
    // give a wrong name from the tenth signal on.
    const int number = static_cast<int>(event);
    // The eleven paragraphs hold 541 names, so 540, "Restore Options", is the last with a text of
    // its own. From 541 up the result is entry 0, "Unknown", and the table is not read beyond its
    // end. A caller can thus print the result without a null test, but cannot tell event 0 from a
    // number that is too high. An event added at the end needs its name here and a higher
    // eventCount together, or the build stops; 541 would then have its own name, and 542 would be
    // the first to read as "Unknown".
    return sEventTable[number < eventCount ? number : 0];
}
