/// Telling triggers that the player has come or gone.

#include "foundation/input/xPad.h"
#include "player/zEntPlayerMotion.h"
#include "player/zPlayerState.h"
#include "world/events/zEvent.h"
#include "world/objects/zEntTrigger.h"
#include "world/scene/xScene.h"

namespace {

// Compares, for each enabled trigger, whether the player's center is inside now with what was
// recorded last time, and sends events on a change. A crossing is told twice, once for any player
// and once for the current character. A press of X inside is passed on after the entering events
// of the same frame.
struct CrossingEvents {
    Event anyone;
    // Indexed by gCurrentPlayer, so the order must match the values of that enum.
    Event byCharacter[characterCount];
};

constexpr CrossingEvents entering = {Event::EnterPlayer,
                                     {Event::EnterCorvel, Event::EnterGrumbo, Event::EnterTewla}};
constexpr CrossingEvents leaving = {Event::ExitPlayer,
                                    {Event::ExitCorvel, Event::ExitGrumbo, Event::ExitTewla}};

void announce(zEntTrigger& trigger, const xEnt* ent, const CrossingEvents& events) {
    const xTriggerAsset& asset = zEntTriggerAsset(trigger);
    // A player facing along the trigger's direction is not announced, whether coming or going.
    if (asset.isOneSided() && xEntGetFrame(ent).at.dot(asset.direction) > 0.0f) {
        return;
    }
    zEntEvent(&trigger, events.anyone);
    zEntEvent(&trigger, events.byCharacter[static_cast<int>(gCurrentPlayer)]);
}

}  // namespace

void zEntPlayerCollTrigger(xEnt* ent, xScene* scene) {
    for (xEnt* filed : scene->triggers) {
        auto* trigger = objectCast<zEntTrigger>(filed);
        if (!trigger || !xBaseIsEnabled(trigger)) {
            continue;
        }
        const bool inside = zEntTriggerContains(*trigger, ent->bound.center());
        if (inside != trigger->entered.has(TriggerVisitor::Player)) {
            announce(*trigger, ent, inside ? entering : leaving);
        }
        if (inside && globals.player.inControl() && globals.pad->pressed.has(PadButton::X)) {
            zEntEvent(trigger, Event::ButtonPressAction);
        }
        // Recorded even when announce stayed silent, so a crossing that was held back is not told
        // later, when the player turns round.
        trigger->entered.set(TriggerVisitor::Player, inside);
    }
}
