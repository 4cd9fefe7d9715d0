#pragma once

/// The objects of the front-end, the pause menu and the resident notices that the game finds by
/// name, as the menu scenes build them. The load and save screens have theirs in
/// `packages/save/zSaveLoadNames.h`.
namespace menuName {

// Resident in every scene, for every menu's links.
inline constexpr const char* dispatcher = "MNU4 DISPATCHER";
inline constexpr const char* moveSound = "MNU4 MOVE SFX";
inline constexpr const char* acceptSound = "MNU4 CONFIRM SFX";
inline constexpr const char* backSound = "MNU4 BACK SFX";
inline constexpr const char* problemSound = "MNU4 PROBLEM SFX";
/// Played when the game pauses.
inline constexpr const char* pauseClick = "techbutton6_click";

// The front-end.
inline constexpr const char* pressStart = "MNU3 PRESS START 02 UIF";
/// The title's older prompt, which the game treats as the one above.
inline constexpr const char* pressStartFirst = "MNU3 PRESS START UIF";
inline constexpr const char* startGroup = "mnu3 start group";
inline constexpr const char* startNewGame = "MNU3 START NEWGAME UIF";
inline constexpr const char* startLoad = "MNU3 START LOAD UIF";
inline constexpr const char* startOptions = "MNU3 START OPTIONS UIF";
inline constexpr const char* startCredits = "MNU3 START CREDITS UIF";
inline constexpr const char* credits = "MNU3 CREDITS";
inline constexpr const char* newGameQuestion = "MNU3 START CREATE NEW GAME";
inline constexpr const char* newGameWithSave = "MNU3 START CREATE NEW GAME YES";
inline constexpr const char* newGameWithoutSave = "MNU3 START CREATE NEW GAME NO";
/// Dims the title's backdrop behind its pages.
inline constexpr const char* frontEndVeil = "BLUE ALPHA 1 UI";

// The pause menu.
inline constexpr const char* pauseBackdrop = "PAUSE OPTIONS BKG GROUP";
inline constexpr const char* pausePage = "PAUSE OPTIONS GROUP";
inline constexpr const char* pauseKeys = "PAUSE OPTION MGR UIF";
inline constexpr const char* pauseResume = "PAUSE OPTION RESUME UIF";
inline constexpr const char* pauseWorlds = "PAUSE OPTION WORLDS UIF";
inline constexpr const char* pauseOptions = "PAUSE OPTION OPTIONS UIF";
inline constexpr const char* pauseSave = "PAUSE OPTION SAVE UIF";
inline constexpr const char* pauseQuit = "PAUSE OPTION QUIT UIF";
inline constexpr const char* quitNo = "PAUSE QUIT NO UIF";
inline constexpr const char* quitYes = "PAUSE QUIT YES UIF";

/// The options page, which the front-end and the pause menu each have.
struct OptionControls {
    const char* music;
    const char* effects;
    const char* sound;
    const char* vibration;
};

inline constexpr OptionControls frontEndOptions = {
    "MNU3 CONTROL MUSIC GC/XB UIF", "MNU3 CONTROL EFFECTS UIF", "MNU3 CONTROL Sound UIF",
    "MNU3 CONTROL Vibration UIF"};
/// The music plays in the pause while its music control is selected.
inline constexpr OptionControls pauseOptionControls = {
    "MNU4 CONTROL MUSIC GC/XB UIF", "MNU4 CONTROL EFFECTS UIF", "MNU4 CONTROL Sound UIF",
    "MNU4 CONTROL Vibration UIF"};

// The world select. A stem is followed by two digits, or by two and two.
inline constexpr const char* worldSelectKeys = "PAUSE MGR UIF";
inline constexpr const char* levelHighlightStem = "LEVEL ON UI ";
inline constexpr const char* taskLockedStem = "TASK NONE UI ";
inline constexpr const char* taskOpenStem = "TASK UI ";
inline constexpr const char* taskDoneStem = "TASK GOLDEN UI ";
/// Followed by the world's number and the task's.
inline constexpr const char* taskDescriptionStem = "PAUSE TASK UIF ";
inline constexpr const char* taskUnknown = "PAUSE TASK NONE UIF";
inline constexpr const char* takeTaxi = "PAUSE TAKE BUS UIF";
inline constexpr const char* taxiConfirmGroup = "TAXI CONFIRM GROUP";
inline constexpr const char* taxiConfirm = "TAXI CONFIRM UIF";
/// A task's counter and the marker that its taxi arrives at: the level's two letters, this, and
/// the task's two digits.
inline constexpr const char* taskCounterInfix = "_TASK_COUNTER_";
inline constexpr const char* taskArrivalInfix = "_SPAT_MARKER_";

// Prompts and notices shown during play.
inline constexpr const char* talkPrompt = "MNU4 NPCTALK";
inline constexpr const char* busStopPrompt = "mnu4 busstop";
inline constexpr const char* teleportBoxPrompt = "mnu4 teleport box";
inline constexpr const char* continuePrompt = "mnu4 xtocontinue";
inline constexpr const char* saveCompleted = "MNU4 SAVE COMPLETED";
inline constexpr const char* autoSaveFailed = "MNU4 AUTO SAVE FAILED";
inline constexpr const char* savingIcon = "SAVING GAME ICON UI";

}  // namespace menuName
