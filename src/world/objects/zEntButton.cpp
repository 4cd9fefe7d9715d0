/*
 * Runs buttons as a loop between a state and a mechanism motion. An accepted blow or hold sends
 * ButtonPress, whose handler only sets the state; the next Update notices the change and starts or
 * stops the motion. When the motion reaches a new phase, that in turn moves the state on, from
 * Pressed to Down and from Returning to Ready. Code that wants to move a button should therefore
 * set the state, not touch the motion. Press buttons come up after a delay if resettable, hold
 * buttons once nothing renews the hold.
 */
#include "world/objects/zEntButton.h"

#include <utility>

#include "foundation/math/xMath3.h"
#include "foundation/text/xStrHash.h"
#include "packages/xSerial.h"
#include "player/zEntPlayerSound.h"
#include "render/model/xModel.h"
#include "render/visibility/xUpdateCull.h"
#include "sound/xSnd.h"
#include "sound/zWorldSoundNames.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntCommon.h"
#include "world/scene/zScene.h"

namespace {

/// A hold button comes up after a whole one of these without a hold, or sooner.
constexpr float holdPeriod = 0.5f;

/// Swings between 0 and 1.
struct Glow {
    float level = 1.0f;
    float direction = 1.0f;

    // Runs from 0.6 to 1.0, so the model never goes dark; a level of 0.5 gives 0.8.
    float brightness() const { return 0.6f + 0.4f * level; }
} sGlow;

bool isReady(const _zEntButton& button) {
    return button.state == ButtonState::Ready;
}

void playSound(const _zEntButton& button, u32 soundID) {
    constexpr float volume = 0.77f;
    constexpr u32 priority = 128;
    constexpr float innerRadius = 10.0f;
    constexpr float outerRadius = 30.0f;
    xSndPlay3D(soundID, volume, 0.0f, priority, {}, &xEntGetPos(&button), innerRadius, outerRadius,
               sound_category::Effects, 0.0f);
}

// A boulder gets its own remark. Other blows, and the empty set that Hold passes, get a line about
// one time in four, so that the player does not comment on every button.
void _PressButtonSound(ButtonHits hit) {
    if (hit.has(ButtonHit::Boulder)) {
        zEntRemarkOnBoulderHit();
    } else if (!hit.has(ButtonHit::NpcStanding) && xrand() % 4 == 3) {
        zEntPlayer_SNDPlayStreamRandom(PlayerVoice::Button1, PlayerVoice::Button3, 0.2f);
    }
}

/// The player's bound touches a plate well before the player stands over it.
bool playerStandsOver(const xBound& bound) {
    // Bounds of other kinds skip the finer test, and touching them is enough.
    if (bound.kind != XBOUND_OBB) {
        return true;
    }
    // In the bound's own frame the box lies along the axes, so a plate that has been turned is
    // tested correctly.
    const xVec3 local = xMat4x3Tolocal(*bound.mat, xEntGetPos(&globals.player.ent));
    return xPointInBox(bound.box, local.horizontal());
}

// Acts once per change of phase, as the exchange records the new phase while comparing it with the
// old one. After a reset oldPhase is empty and equals no phase, so the current one is acted on.
void followMotion(_zEntButton& button) {
    const MechanismState phase = button.motion.mechanism.state;
    if (std::exchange(button.oldPhase, phase) == phase) {
        return;
    }
    // The mechanism repeats, so the start of its next slide forth marks the end of the return. The
    // state must be Returning, or an ordinary press would be taken for a finished return.
    if (phase == MechanismState::SlidingForth && button.state == ButtonState::Returning) {
        button.state = ButtonState::Ready;
    } else if (phase == MechanismState::WaitingToReturn && !xEntMotionIsStopped(&button.motion)) {
        button.state = ButtonState::Down;
    } else if (phase == MechanismState::SlidingBack) {
        button.state = ButtonState::Returning;
    }
}

void enterState(_zEntButton& button) {
    switch (button.state) {
        case ButtonState::Ready:
            // Stops the repeating motion at the start of its new cycle, where it waits for the
            // next press.
            if (button.motion.mechanism.state == MechanismState::SlidingForth) {
                xEntMotionStop(&button.motion);
            }
            // After every reset too, which level data relies on to put things in their place.
            if (button.buttonAsset->method == ButtonMethod::Hold) {
                zEntEvent(&button, &button, Event::ButtonUnpress);
            }
            break;
        case ButtonState::Down:
            // Stopped while waiting to return, the mechanism stays down until Returning sets it
            // running again.
            xEntMotionStop(&button.motion);
            break;
        case ButtonState::Pressed:
        case ButtonState::Returning:
            xEntMotionRun(&button.motion);
            break;
    }
}

void comeUpWhenDue(_zEntButton& button, float dt) {
    const zEntButtonAsset& asset = *button.buttonAsset;
    if (asset.method == ButtonMethod::Press && asset.resettable != 0 && !isReady(button)) {
        // The timer runs from the press, through the slide down as well. With a delay of 1 second
        // and a slide of 0.4, the button rests for about 0.6 seconds; if the slide takes longer
        // than the delay, it comes up as soon as it is down.
        button.holdTimer += dt;
        if (button.holdTimer > asset.resetDelay && button.state == ButtonState::Down) {
            zEntEvent(&button, &button, Event::ButtonUnpress);
        }
    } else if (asset.method == ButtonMethod::Hold && !button.held) {
        // This may set Returning while the mechanism is still sliding forth. The slide goes on,
        // and on its arrival followMotion makes the button Down, where a renewed hold keeps it.
        zEntButton_SetReady(&button);
    }

    // The flag is cleared after the test above, so something still resting on the button has until
    // the next update to set it again.
    button.heldCountdown -= dt;
    if (button.heldCountdown < 0.0f) {
        button.heldCountdown = holdPeriod;
        button.held = false;
    }
}

void zEntButton_Update(xEnt* ent, xScene* scene, float dt) {
    auto& button = static_cast<_zEntButton&>(*ent);
    if (button.pressedModel) {
        xModelSetFrame(button.pressedModel, xEntGetFrame(ent));
        xModelEval(button.pressedModel);
    }
    xEntUpdate(ent, scene, dt);
    followMotion(button);
    // An emptied oldState differs from every state, so the first update after a reset enters Ready
    // and a hold button sends its ButtonUnpress.
    if (std::exchange(button.oldState, button.state) != button.state) {
        enterState(button);
    }
    comeUpWhenDue(button, dt);
}

void zEntButton_Move(xEnt* ent, xScene* scene, float dt, xEntFrame* frame) {
    xEntMotion& motion = static_cast<_zEntButton*>(ent)->motion;
    const xEntFrame* driver = ent->driver ? ent->driver->frame : nullptr;
    if (driver && ent->driveMode == DriveMode::Translation) {
        // Both ends of the slide move with the driver. If it went 0.2 along x this frame, so do
        // start and end, and the button keeps its travel relative to the driver.
        const xVec3 carried = driver->mat.pos - driver->oldMat.pos;
        motion.mechanism.start_pos += carried;
        motion.mechanism.end_pos += carried;
    }
    xEntMotionMove(&motion, scene, dt, frame);
}

void zEntButton_Render(xEnt* ent) {
    const auto& button = static_cast<_zEntButton&>(*ent);
    xModelInstance* const model = ent->model;
    // The pressed model stands in only while drawing, and the entity's own model is put back at
    // the end because the other code works on that one.
    if (button.state == ButtonState::Down && button.pressedModel) {
        ent->model = button.pressedModel;
    } else if (button.buttonAsset->method == ButtonMethod::Press) {
        model->redMultiplier = model->greenMultiplier = model->blueMultiplier = sGlow.brightness();
    }
    if (ent->collisionClass != CollisionClass::Trigger) {
        xEntRender(ent);
    }
    ent->model = model;
}

void zEntButtonEventCB(xBase*, xBase* to, Event event, EventParams params, EventWidget widget) {
    auto* button = static_cast<_zEntButton*>(to);
    if (isAnimEvent(event)) {
        zEntAnimEvent(button, event, params);
        return;
    }
    switch (event) {
        case Event::Visible:
        case Event::CollisionVisibleOn:
        case Event::FastVisible:
            button->gatheredBy.set(CollisionClass::Player);
            zEntRefreshBound(button);
            zEntShowWithPop(button, params);
            break;
        case Event::Invisible:
        case Event::CollisionVisibleOff:
        case Event::FastInvisible:
            button->gatheredBy.clear(CollisionClass::Player);
            zEntHideWithPop(button, params);
            break;
        case Event::Reset:
            zEntButton_Reset(button, globals.sceneCur);
            break;
        case Event::Toggle:
            zEntEvent(button, button, isReady(*button) ? Event::ButtonPress : Event::ButtonUnpress);
            break;
        case Event::ButtonPress:
            zEntButton_Press(button);
            break;
        case Event::ButtonUnpress:
            // A button that is already Ready gets this event too, from enterState after a reset or
            // a return. The test keeps it from playing the sound or starting to move then.
            if (!isReady(*button)) {
                playSound(*button, xStrHash(worldSound::buttonUp));
                zEntButton_SetReady(button);
            }
            break;
        case Event::SetUpdateDistance:
            xUpdateCullSetDistance(globals.updateMgr, button, params[0]);
            break;
        default:
            zEntPropEvent(button, event, widget);
            break;
    }
}

void makeSolidAndMovable(_zEntButton& button) {
    button.physicsFlags.set(PhysicsFlag::Moves);
    button.pushedBy.set(CollisionClass::Player);
    button.gatheredBy.set(CollisionClass::Player);
}

}  // namespace

bool zEntButton_Init(_zEntButton* button, AssetView asset) {
    auto* record =
        zEntInitFromAsset<zEntButtonAsset>(button, asset, AssetType::Button, zEntButtonEventCB);
    if (!record) {
        return false;
    }
    button->buttonAsset = record;
    button->pressedModel = zEntLoadSpareModel(button, record->pressedModelID);
    makeSolidAndMovable(*button);
    button->update = zEntButton_Update;
    button->move = zEntButton_Move;
    button->render = zEntButton_Render;
    button->holdTimer = record->resetDelay;

    xEntReset(button);
    xEntMotionInit(&button->motion, button, &record->motion);
    xEntMotionRun(&button->motion);
    // Records the state and phase as already seen, so the first update after Init enters no state
    // and sends no event, unlike the first after a reset.
    button->oldState = button->state;
    button->oldPhase = button->motion.mechanism.state;
    return true;
}

void zEntButton_Setup(_zEntButton* button) {
    zEntSetup(button);
}

void zEntButton_Reset(_zEntButton* button, xScene* scene) {
    xEntReset(button);
    xEntMotionInit(&button->motion, button, &button->buttonAsset->motion);
    xEntMotionReset(&button->motion, scene);
    xEntMotionStop(&button->motion);
    makeSolidAndMovable(*button);
    zEntRefreshBound(button);
    button->state = ButtonState::Ready;
    button->oldState.reset();
    button->oldPhase.reset();
}

// Ready and Returning are both written as two false values, so a button saved on its way up does
// not load as pressed. Load has to read the two in the same order.
void zEntButton_Save(const _zEntButton* button, xSerial* serial) {
    zEntSave(button, serial);
    serial->Write_b1(button->state == ButtonState::Down);
    serial->Write_b1(button->state == ButtonState::Pressed);
}

void zEntButton_Load(_zEntButton* button, xSerial* serial) {
    zEntLoad(button, serial);
    bool down = false;
    bool pressed = false;
    serial->Read_b1(&down);
    serial->Read_b1(&pressed);
    if (down || pressed) {
        button->state = ButtonState::Pressed;  // It settles again, without an event.
    }
}

void zEntButton_Press(_zEntButton* button, ButtonHits hit) {
    if (zEntButtonAccepts(button, hit) && isReady(*button)) {
        // The state changes when the event reaches the handler, which calls the other overload. A
        // button that is not Ready ignores the blow, sound included.
        zEntEvent(button, Event::ButtonPress);
        _PressButtonSound(hit);
    }
}

void zEntButton_Hold(_zEntButton* button, ButtonHits hit) {
    if (!zEntButtonAccepts(button, hit) ||
        (hit.has(ButtonHit::PlayerStanding) && !playerStandsOver(button->bound))) {
        return;
    }
    // The first contact counts as a press, and later ones only renew the hold. The held flag
    // matters to hold buttons alone, since comeUpWhenDue ignores it for the others.
    if (isReady(*button)) {
        zEntEvent(button, Event::ButtonPress);
        _PressButtonSound({});
    } else {
        button->held = true;
    }
}

void zEntButton_Press(_zEntButton* button) {
    playSound(*button, xStrHash(worldSound::buttonPress));
    if (isReady(*button)) {
        button->state = ButtonState::Pressed;
        button->holdTimer = 0.0f;
    }
}

void zEntButton_SetReady(_zEntButton* button) {
    if (!isReady(*button)) {
        // Only starts the way up. Ready itself is set by followMotion once the mechanism has
        // finished its return.
        button->state = ButtonState::Returning;
    }
}

void zEntButton_SceneUpdate(float dt) {
    sGlow.level += 2.5f * dt * sGlow.direction;
    if (sGlow.level > 1.0f || sGlow.level < 0.0f) {
        sGlow.level = range_limit(sGlow.level, 0.0f, 1.0f);
        sGlow.direction = -sGlow.direction;
    }
}
