/*
 * Builds the menus by handing three parts of the disc to the functions that fill them. The
 * resident MNU4 takes the pictures, the sounds and texts that the pages refer to by name, the
 * saved counters, the pause menu, the save screen and the notices. MNU5 takes the text of the
 * credits, and the front-end scene takes its backdrop, its menu and the load screen.
 */
#include "sample/menus/menus.h"

#include "authoring/objects/SoundEffect.h"
#include "authoring/text/Text.h"
#include "sample/audio/sounds.h"
#include "sample/characters/heroes.h"
#include "sample/menus/Page.h"
#include "sample/menus/pictures.h"
#include "sample/worlds.h"
#include "world/scene/zSceneCode.h"
#include "world/scene/zSharedCounters.h"

namespace sample {

using namespace authoring;

namespace {

/// What the game's text variables stand for.
constexpr std::pair<const char*, const char*> variableTexts[] = {
    {"LD MC1 TXT", "Memory card in slot A"},
    {"LD MC2 TXT", "Memory card in slot B"},
    {"text_corvel_name", corvelName},
    {"text_grumbo_name", grumboName},
    {"text_tewla_name", tewlaName},
    {"text_player_he", "he"},
    {"text_player_she", "she"},
    {"text_noshinies", "no shinies"},
    {"text_shiny", "shiny"},
    {"text_shinies", "shinies"},
};

void addSharedObjects(Scene& mnu4) {
    mnu4.dispatcher(menuName::dispatcher);
    mnu4.place<SoundEffect>(menuName::moveSound, sounds::menuMove);
    mnu4.place<SoundEffect>(menuName::acceptSound, sounds::menuAccept);
    mnu4.place<SoundEffect>(menuName::backSound, sounds::menuBack);
    mnu4.place<SoundEffect>(menuName::problemSound, sounds::menuDenied);
    // The pause click is the same sound as a move, under a name of its own.
    mnu4.place<SoundEffect>(menuName::pauseClick, sounds::menuMove);
    for (const auto& [name, text] : variableTexts) {
        addText(mnu4, name, text);
    }
}

/// The game saves these itself, whatever the scene.
void addCounters(Scene& mnu4) {
    for (const World& world : worlds) {
        // Tasks count from 1 up to and including the world's task count, so a world with three
        // gets counters 1, 2 and 3, and one with none gets none.
        for (int task = 1; task <= world.taskCount(); ++task) {
            mnu4.counter(taskCounter(world.prefix, task));
        }
    }
    for (int kind = 1; kind <= robotCounterCount; ++kind) {
        mnu4.counter(robotCounterName(kind));
    }
    mnu4.counter(reminderSockCounter);
}

}  // namespace

void addMenus(Disc& disc) {
    Scene& mnu4 = disc.resident(mnu4PackageCode);
    addMenuPictures(mnu4);
    addSharedObjects(mnu4);
    addCounters(mnu4);
    addPauseMenu(mnu4);
    addSaveScreen(mnu4);
    addNotices(mnu4);
    addCreditsText(disc.resident(mnu5PackageCode));

    Scene& mnu3 = disc.scene(frontEndSceneCode);
    addTitleBackdrop(mnu3);
    addFrontEnd(mnu3);
    addLoadScreen(mnu3);
}

}  // namespace sample
