/*
 * Runs a taxi stand as a state machine, one step per zTaxi_Update. followPlayer and awaitAnswer
 * choose the state, enterState acts once on a change, and runTimers may choose a later state for
 * the next update to enter. A ride goes through Idle, Asking, Riding, PlayerHidden and
 * Teleporting; a refusal goes to Declined instead. The talk box's answer arrives through sAnswer,
 * which all stands share. zTaxi_Init and then zTaxi_Setup must come before the first update.
 */
#include "world/objects/zTaxi.h"

#include <cassert>

#include "foundation/math/xMath3.h"
#include "foundation/text/xStrHash.h"
#include "packages/AssetRefusal.h"
#include "platform/base/report.h"
#include "player/zEntPlayer.h"
#include "player/zEntPlayerSound.h"
#include "ui/talk/zTalkBox.h"
#include "ui/text/zTextBoxNames.h"
#include "world/events/xBaseFromAsset.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zRide.h"
#include "world/scene/zPortal.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneMarker.h"

namespace {

using enum TaxiState;
using Answer = ztalkbox::answer_enum;

constexpr float enterRadius = 1.3f;
constexpr float leaveRadius = 2.5f;
constexpr float halfHeight = 5.0f;

constexpr zPlayerRecord& player = globals.player;

Answer sAnswer = Answer::None;

struct taxiCB final : ztalkbox::callback {
    void on_answer(Answer answer) override { sAnswer = answer; }
} tCB;

void zTaxiEventCB(xBase*, xBase* to, Event event, EventParams, EventWidget) {
    if (event == Event::Enable) {
        xBaseEnable(to);
    } else if (event == Event::Disable) {
        xBaseDisable(to);
    }
}

ztalkbox* talkBoxOf(const zTaxi& stand) {
    return objectCast<ztalkbox>(zSceneFindObject(stand.asset->talkBoxID));
}

/// Without a portal the ride would end with the player hidden and held for good.
bool offersRide(const zTaxi& stand) {
    return talkBoxOf(stand) && objectCast<_zPortal>(zSceneFindObject(stand.asset->portalID));
}

bool holdsPlayer(const zTaxi& stand) {
    xIsect isect;
    iCylinderIsectVec({stand.pos, stand.radius, halfHeight}, xEntGetPos(&player.ent), isect);
    return isect.penned < 0.0f;
}

// He is caught within 1.3 but let go only beyond 2.5, so at a distance of 2 a player who was asked
// is still held, while a newcomer is not. Declined is not Idle, so he must leave the wider circle
// before he is asked again.
void followPlayer(zTaxi& stand) {
    if (!holdsPlayer(stand) || !xBaseIsEnabled(&stand)) {
        stand.state = Idle;
        stand.radius = enterRadius;
    } else if (stand.state == Idle && offersRide(stand)) {
        // Drops the answer of an earlier talk, which awaitAnswer would otherwise take in this same
        // update, before the question is put.
        sAnswer = Answer::None;
        stand.state = Asking;
        stand.radius = leaveRadius;
    }
}

void awaitAnswer(zTaxi& stand) {
    // Only Corvel can ride. An answer that comes while he is off the ground stays in sAnswer and
    // is acted on once he lands.
    if (gCurrentPlayer != Character::Corvel || player.jumpState != JumpState::Grounded) {
        return;
    }
    if (sAnswer == Answer::Yes) {
        stand.state = Riding;
        zEntPlayer_SNDPlay(PlayerSound::BusWhistle);
        zEntPlayer_SNDPlay(PlayerSound::Bus, 0.2f);
    } else if (sAnswer == Answer::No) {
        stand.state = Declined;
    }
}

void ask(const zTaxi& stand) {
    const taxi_asset& asset = *stand.asset;
    // Cannot be null: Asking is entered only after offersRide has found the talk box in this same
    // update.
    ztalkbox& talkBox = *talkBoxOf(stand);
    talkBox.start_talk(asset.textID.get(), &tCB, nullptr);
    if (gCurrentPlayer == Character::Corvel) {
        zEntPlayerControlOff(zControlOwner::Taxi);
        // Hides the taxi, which zRideBegin shows again when it drives up.
        zRideEnd(asset.cameraID, asset.taxiID);
        talkBox.set_text(asset.textID.get());
    } else {
        talkBox.set_text(xStrHash(textName::taxiWarning));
    }
}

void enterState(zTaxi& stand) {
    const taxi_asset& asset = *stand.asset;
    switch (stand.state) {
        case Idle:
            zEntEvent(asset.talkBoxID.get(), Event::EndConversation);
            // Asking took control from Corvel, so leaving it, or Declined, gives it back. Coming
            // from a ride does not.
            if (stand.previousState == Asking || stand.previousState == Declined) {
                zEntPlayerControlOn(zControlOwner::Taxi);
            }
            break;
        case Asking:
            ask(stand);
            break;
        case Declined:
            zEntEvent(asset.talkBoxID.get(), Event::EndConversation);
            break;
        case Riding:
            zEntEvent(asset.talkBoxID.get(), Event::EndConversation);
            zRideBegin(asset.cameraID, asset.taxiID);
            assert(zRideDelayIsSound(asset.hideDelay) && zRideDelayIsSound(asset.teleportDelay));
            stand.hideTimer = asset.hideDelay;
            stand.teleportTimer = asset.teleportDelay;
            break;
        case PlayerHidden:
            xEntHide(&player.ent);
            break;
        case Teleporting:
            zEntEvent(asset.portalID.get(), Event::TeleportPlayer);
            break;
    }
}

void runTimers(zTaxi& stand, float dt) {
    // The timers are tested before they are counted down. With a delay of 0.5 and a dt of 0.25,
    // the update that starts the ride leaves 0.25, the second leaves 0, the third chooses the new
    // state and the fourth enters it.
    if (stand.hideTimer == 0.0f && stand.state == Riding) {
        stand.state = PlayerHidden;
    }
    // Comes second, so that it wins when both timers reach 0 in the same update; PlayerHidden is
    // then never entered.
    if (stand.teleportTimer == 0.0f) {
        stand.state = Teleporting;
    }
    zRideCountDown(stand.teleportTimer, dt);
    zRideCountDown(stand.hideTimer, dt);
}

}  // namespace

bool zTaxi_Init(zTaxi* stand, AssetView asset) {
    stand->asset = xBaseInitFromAsset<taxi_asset>(stand, asset, zTaxiEventCB);
    if (!stand->asset) {
        return false;
    }
    // A delay that never runs out would leave the hero riding, out of control, for good.
    if (!zRideDelayIsSound(stand->asset->hideDelay)) {
        return refuseAsset("its hide delay, %g, is not a finite number of seconds from 0",
                           stand->asset->hideDelay.get());
    }
    if (!zRideDelayIsSound(stand->asset->teleportDelay)) {
        return refuseAsset("its teleport delay, %g, is not a finite number of seconds from 0",
                           stand->asset->teleportDelay.get());
    }
    if (const std::optional<xVec3> marker = zSceneFindMarker(stand->asset->markerID)) {
        stand->pos = *marker;
        stand->radius = enterRadius;
    } else {
        reportProblem("taxi stand %08X has no marker, so nobody can step into it", stand->id);
    }
    return true;
}

void zTaxi_Setup(zTaxi* stand) {
    // Negative means not started. At the default of 0, runTimers would choose Teleporting in the
    // very first update.
    stand->teleportTimer = -1.0f;
    stand->baseFlags.set(BaseFlag::Persistent);
    if (!talkBoxOf(*stand)) {
        reportProblem("taxi stand %08X has no talk box and offers no ride", stand->id);
    }
    if (!objectCast<_zPortal>(zSceneFindObject(stand->asset->portalID))) {
        reportProblem("taxi stand %08X has no portal and offers no ride", stand->id);
    }
}

void zTaxi_Update(zTaxi* stand, xScene*, float dt) {
    followPlayer(*stand);
    if (stand->state == Asking) {
        awaitAnswer(*stand);
    } else if (stand->state == Declined) {
        zEntPlayerControlOn(zControlOwner::Taxi);
    }
    if (stand->state != stand->previousState) {
        enterState(*stand);
    }
    stand->previousState = stand->state;
    runTimers(*stand, dt);
}

void zTaxi_Save(const zTaxi* stand, xSerial* serial) {
    xBaseSave(stand, serial);
}

void zTaxi_Load(zTaxi* stand, xSerial* serial) {
    xBaseLoad(stand, serial);
}
