#pragma once

/// The objects of the load and save screens that the game shows, hides and focuses by name, as the
/// menu scenes build them. Each screen has its own, under a name of its own.

#include "packages/save/iSaveGame.h"

namespace saveload {

enum class Screen { Save, Load };

/// An object that each screen has under a name of its own. Either may be null.
struct ScreenObject {
    const char* load = nullptr;
    const char* save = nullptr;

    const char* on(Screen screen) const { return screen == Screen::Load ? load : save; }
};

// The pages of choices.
inline constexpr ScreenObject cardGroup = {"ld memcards group", "sv memcards group"};
inline constexpr ScreenObject cardChoices[cardSlotCount] = {
    {"mnu3 ld mc1", "sv mc1"},
    {"mnu3 ld mc2", "sv mc2"},
};
inline constexpr ScreenObject slotGroup = {"ld gameslot group", "sv gameslot group"};
inline constexpr ScreenObject slotRows[gameSlotCount] = {
    {"ld gameslot 0", "sv gameslot 0"},
    {"ld gameslot 1", "sv gameslot 1"},
    {"ld gameslot 2", "sv gameslot 2"},
};
inline constexpr ScreenObject diskFree = {"mnu3 disk free", "mnu4 disk free"};
inline constexpr ScreenObject thumbIcon = {"MNU3 THUMBICON", "MNU4 THUMBICON"};
/// Asks the player to leave the card in while it is read or written.
inline constexpr ScreenObject dontRemoveNotice = {"ld mc dontremove", "sv mc dontremove"};

/// Both screens ask this one.
inline constexpr const char* formatQuestion = "sv format group";
inline constexpr const char* formatNo = "sv format no";
inline constexpr const char* formatYes = "sv format yes";

// The prompts, in the order of `Prompt`.
inline constexpr ScreenObject noCardPrompt = {"ld mc missing", "sv mc missing"};
inline constexpr ScreenObject noSpacePrompt = {.save = "sv nospace"};
inline constexpr ScreenObject noGamesPrompt = {.load = "ld nogames"};
inline constexpr ScreenObject overwritePrompt = {.save = "sv overwrite"};
inline constexpr ScreenObject overwriteDamagedPrompt = {.save = "sv overwrite damaged"};
inline constexpr ScreenObject errorPrompt = {"ld badload", "sv badsave"};
inline constexpr ScreenObject damagedSaveGamePrompt = {.load = "ld damaged save game"};
inline constexpr ScreenObject wrongDevicePrompt = {"ld wrong device", "sv wrong device"};
inline constexpr ScreenObject cardDamagedPrompt = {"ld damaged card", "sv damaged card"};
inline constexpr ScreenObject saveDamagedPrompt = {.save = "sv card damaged"};
inline constexpr ScreenObject cardYankedPrompt = {.save = "sv badsavenocard"};
inline constexpr ScreenObject formatErrorPrompt = {"mnu3 badformat", "mnu4 badformat"};
inline constexpr ScreenObject formatCardYankedPrompt = {"mnu3 badformatnocard",
                                                        "mnu4 badformatnocard"};

}  // namespace saveload
