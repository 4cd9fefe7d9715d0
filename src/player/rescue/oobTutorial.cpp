// The rescue is explained the first time in a game, and once more in each of a few scenes.

#include <span>
#include <utility>

#include "foundation/text/xStrHash.h"
#include "packages/xSerial.h"
#include "player/rescue/oobShared.h"
#include "ui/talk/zTalkBox.h"
#include "ui/text/zTextBoxNames.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

namespace oob_state {
namespace {

struct TutorialPlace {
    u32 sceneID;
    bool shown = false;
};

/// The first row stands for the whole game. Saved games rely on the order.
TutorialPlace idiot_levels[] = {
    {0}, {townScene}, {fourCC("SW01")}, {fourCC("SW03")}, {fourCC("XN01")}, {fourCC("QB01")},
};

}  // namespace

bool assume_player_is_stupid() {
    shared.talk_box = objectCast<ztalkbox>(zSceneFindObject(xStrHash(textBoxName::outOfBounds)));
    if (!shared.talk_box) {
        return false;
    }
    const bool firstInGame = !std::exchange(idiot_levels[0].shown, true);
    for (TutorialPlace& place : std::span(idiot_levels).subspan(1)) {
        if (place.sceneID == globals.sceneCur->sceneID) {
            return !std::exchange(place.shown, true) || firstInGame;
        }
    }
    return firstInGame;
}

void read_persistent(xSerial& serial) {
    for (TutorialPlace& place : idiot_levels) {
        serial.Read_b1(&place.shown);
    }
}

void write_persistent(xSerial& serial) {
    for (const TutorialPlace& place : idiot_levels) {
        serial.Write_b1(place.shown);
    }
}

}  // namespace oob_state
