/*
 * The credits roll is the hub of the ending: Run and the end of the credits each set off their own
 * events from it.
 */
#include "sample/pieces/ending.h"

#include "authoring/objects/Player.h"
#include "sample/menus/menus.h"

namespace sample {

using namespace authoring;

Name ending(Scene& scene) {
    Dispatcher& roll = creditsRoll(scene, endingName);
    return roll.on(Event::Run, Player::objectName, Event::ControlOff)
        .on(Event::Run, roll, Event::HideHud)
        .on(Event::CreditsEnded, roll, Event::SetGameStateExit)
        .name();
}

}  // namespace sample
