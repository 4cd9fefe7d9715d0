/*
 * Runs a bus stop as a small state machine, from the player walking up to the change of character.
 * Each update first follows the player's distance, then lets the current state act, and runs the
 * entry actions if the state now differs from previousState. The timer is looked at after that, so
 * a change to Switched has its entry actions in the next update. Control, camera and bus are taken
 * in beginRide and given back in endRide, while the prompt and the running flag are shared by all
 * stops.
 */
#include "world/objects/zBusStop.h"

#include <cassert>

#include "foundation/input/xPad.h"
#include "foundation/text/xStrHash.h"
#include "packages/AssetRefusal.h"
#include "platform/base/report.h"
#include "player/cruise/cruise_bubble.h"
#include "player/zEntPlayer.h"
#include "player/zEntPlayerSound.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"
#include "ui/menus/zMenuNames.h"
#include "world/events/xBaseFromAsset.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zRide.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneMarker.h"

namespace {

using enum BusStopState;

constexpr float reach = 2.5f;

constexpr zPlayerRecord& player = globals.player;

xEnt* sBusStopUI = nullptr;

void zBusStopEventCB(xBase*, xBase*, Event, EventParams, EventWidget) {}

bool playerCallsBus() {
    return player.jumpState == JumpState::Grounded && !cruise_bubble::active() &&
           globals.pad->pressed.has(PadButton::R);
}

void offerPrompt() {
    if (cruise_bubble::active()) {
        zEntEvent(sBusStopUI, Event::Invisible);
    } else if (sBusStopUI && !xEntIsVisible(sBusStopUI)) {
        zEntEvent(sBusStopUI, Event::Visible);
    }
}

// A missing bus, model or animation counts as gone, so that the player is not held at a stop that
// has nothing to wait for.
bool hasBusLeft(const zBusStop& stop) {
    constexpr float nearStart = 0.1f;
    const xAnimPlay* play = stop.bus && stop.bus->model ? stop.bus->model->anim : nullptr;
    return !play || play->singles->zoru < nearStart || play->singles->lastZoru < nearStart;
}

void followPlayer(zBusStop& stop) {
    // Squared distances are compared, 6.25 for the reach of 2.5. Getting out of reach leads to
    // Idle from whatever state the stop is in, a ride included.
    if (xVec3Dist2(xEntGetCenter(&player.ent), stop.pos) >= SQ(reach)) {
        stop.state = Idle;
    } else if (stop.state == Idle) {
        stop.state = PlayerNear;
    }
}

void runState(zBusStop& stop) {
    if (stop.state == PlayerNear) {
        if (playerCallsBus()) {
            stop.state = Called;
            zEntPlayer_SNDPlay(PlayerSound::Bus);
        }
        offerPrompt();
    } else if (stop.state != Idle) {
        // Repeated in each update of the ride, so that speed left from before the call does not
        // carry the player out of reach.
        player.ent.frame->vel = {};
        // Not before the character has changed, however short the bus's animation is.
        if (stop.previousState == Switched && hasBusLeft(stop)) {
            stop.state = PlayerNear;
        }
    }
}

void beginRide(zBusStop& stop) {
    zEntPlayerControlOff(zControlOwner::BusStop);
    zRideBegin(stop.asset->cameraID, stop.asset->busID);
    assert(zRideDelayIsSound(stop.asset->delay));
    stop.timer = stop.asset->delay;
    gBusStopIsRunning = true;
}

void endRide(const zBusStop& stop) {
    zEntPlayerControlOn(zControlOwner::BusStop);
    zRideEnd(stop.asset->cameraID, stop.asset->busID);
    gBusStopIsRunning = false;
}

void switchCharacter(BusPassenger passenger) {
    // Whoever is not Corvel goes back to Corvel, whatever the passenger. At a Tewla stop Corvel
    // becomes Tewla, and the next call there brings Corvel back.
    if (gCurrentPlayer != Character::Corvel) {
        gCurrentPlayer = Character::Corvel;
    } else if (passenger == BusPassenger::Grumbo) {
        gCurrentPlayer = Character::Grumbo;
    } else if (passenger == BusPassenger::Tewla) {
        gCurrentPlayer = Character::Tewla;
    }
}

void enterState(zBusStop& stop) {
    switch (stop.state) {
        case Idle:
            zEntEvent(sBusStopUI, Event::UIFocusOffUnselect);
            // From PlayerNear no ride has begun; from Called or Switched one is cut short and must
            // give control back.
            if (stop.previousState != PlayerNear) {
                endRide(stop);
            }
            break;
        case PlayerNear:
            zEntEvent(sBusStopUI, Event::UIFocusOnSelect);
            endRide(stop);
            break;
        case Called:
            zEntEvent(sBusStopUI, Event::UIFocusOffUnselect);
            beginRide(stop);
            break;
        case Switched:
            switchCharacter(stop.asset->character);
            zEntEvent(&stop, &stop, Event::BusSwitchCharacter);
            break;
    }
}

}  // namespace

bool zBusStop_Init(zBusStop* stop, AssetView asset) {
    stop->asset = xBaseInitFromAsset<busstop_asset>(stop, asset, zBusStopEventCB);
    if (!stop->asset) {
        return false;
    }
    // A delay that never runs out would leave the player frozen at the stop for good.
    if (!zRideDelayIsSound(stop->asset->delay)) {
        return refuseAsset("its delay, %g, is not a finite number of seconds from 0",
                           stop->asset->delay.get());
    }
    const std::optional<xVec3> marker = zSceneFindMarker(stop->asset->markerID);
    if (!marker) {
        reportProblem("bus stop %08X has no marker, and stands at the origin", stop->id);
    }
    stop->pos = marker.value_or(g_O3);
    return true;
}

void zBusStop_Setup(zBusStop* stop) {
    stop->bus = entityCast(zSceneFindObject(stop->asset->busID));
    stop->timer = -1.0f;
    sBusStopUI = entityCast(zSceneFindObject(xStrHash(menuName::busStopPrompt)));
}

void zBusStop_Update(zBusStop* stop, xScene*, float dt) {
    followPlayer(*stop);
    runState(*stop);
    if (stop->state != stop->previousState) {
        enterState(*stop);
    }
    stop->previousState = stop->state;

    // A delay of 0 has already been set by enterState above, so the stop turns Switched in the
    // update of the call and the character changes in the next.
    if (stop->timer == 0.0f && stop->state == Called) {
        stop->state = Switched;
    }
    zRideCountDown(stop->timer, dt);
}
