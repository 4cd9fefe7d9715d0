#pragma once

/// The sample's menus. MNU4 and MNU5 hold what every scene has; MNU3 is the front-end.

#include "authoring/Disc.h"
#include "authoring/objects/Logic.h"
#include "ui/menus/zMenuNames.h"

namespace sample {

void addMenus(authoring::Disc& disc);

/// Rolls the credits when it is sent Run, and gets CreditsEnded when they are over or skipped.
authoring::Dispatcher& creditsRoll(authoring::Scene& scene, const std::string& name);

// The parts of `addMenus`.

void addFrontEnd(authoring::Scene& mnu3);
void addTitleBackdrop(authoring::Scene& mnu3);
void addLoadScreen(authoring::Scene& mnu3);

void addPauseMenu(authoring::Scene& mnu4);
void addSaveScreen(authoring::Scene& mnu4);
void addNotices(authoring::Scene& mnu4);
void addCreditsText(authoring::Package& mnu5);

// Each of these gives its page, and opens the page `parent` when the player leaves it.

authoring::Name addWorldSelect(authoring::Scene& mnu4, const authoring::Name& parent);
authoring::Name addOptions(authoring::Scene& scene, const authoring::Name& parent,
                           const menuName::OptionControls& controls);

}  // namespace sample
