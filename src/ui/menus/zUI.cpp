/*
 * Turns controller presses into events on menu pictures, and applies the events that reach them.
 * The pre-update stores a press in the object's `buttons`, the update sends it on as one event,
 * and the event callback changes the visible, selected and focused state that decides which object
 * listens next. The callback reports those changes to `gUIMgr`, which files objects by whether
 * they listen and are visible. Text objects share the set-up, the reset, the hearing and the
 * sending.
 */
#include "ui/menus/zUI.h"

#include <algorithm>

#include "foundation/system/xTRC.h"
#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "platform/console/pad.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/zAnimList.h"
#include "render/model/xModel.h"
#include "sound/xSnd.h"
#include "ui/hud/xHud.h"
#include "ui/menus/padPressEvents.h"
#include "ui/menus/zMenuNames.h"
#include "ui/menus/zUIMgr.h"
#include "world/entity/zEntAnim.h"
#include "world/events/zEvent.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

// The table's order is a priority: of several buttons heard in one frame, only the one listed
// first is sent.
constexpr auto pressEvents = padPressEvents(PadButton::B, PadButton::Y);

/// The music plays in the pause while this is selected, so that its volume can be judged.
constexpr u32 musicVolumeControl = xStrHash(menuName::pauseOptionControls.music);
constexpr u32 musicCategoryMask = 1u << static_cast<u32>(sound_category::Music);

TRCState& padState() {
    return gTrcPad[globals.padPort].state;
}

/// The modes whose screens are menus.
constexpr eGameMode menuModes[] = {eGameMode::Title, eGameMode::Load, eGameMode::Options,
                                   eGameMode::Save, eGameMode::Pause};

bool isPressStart(const _zUI& ui) {
    return ui.id == xStrHash(menuName::pressStartFirst) || ui.id == xStrHash(menuName::pressStart);
}

/// Of the directions, only the first counts.
void hear(_zUI& ui, PadButtons pressed) {
    for (const auto& press : pressEvents) {
        // `buttons` already holds what this object heard earlier in the loop. With two directions
        // pressed at once, the one listed first is stored and the other dropped, while a button
        // that is no direction is still added beside it.
        const bool secondDirection =
            padDirections.has(press.button) && ui.buttons.hasAny(padDirections);
        if (pressed.has(press.button) && !secondDirection) {
            ui.buttons.set(press.button);
            // The manager is told the old state and the new one, so the flag has to be read here
            // before it is set.
            gUIMgr.NoteHadInput(ui.uiFlags.has(UIFlag::HadInput), true);
            ui.uiFlags.set(UIFlag::HadInput);
            gUIMgr.NoteHeard();
        }
    }
}

/// While there is no controller, Start chooses the one that it is pressed on.
void chooseController(_zUI& ui, _tagxPad& pad) {
    if (globals.padChosen) {
        // The state set below sends the objects that come later in this pass to `hear`. With Start
        // still in `pressed`, they would take it as a menu press.
        pad.pressed.clear(PadButton::Start);
        padState() = TRCState::PadInserted;
        xTRCReset();
    } else if (isPressStart(ui)) {
        globals.pad = xPadEnable(globals.padPort);
        xPadRumbleEnable(globals.padPort, true);
        padState() = TRCState::PadInserted;
        // Stored as a heard press, so that the prompt's own update sends Start, which the state
        // set above now allows.
        ui.buttons.set(PadButton::Start);
        gUIMgr.NoteHeard();
        globals.padChosen = true;
    }
}

void loadModel(_zUI& ui) {
    ui.model = xhud::load_model(ui.asset->modelID);
    const u32 listID = ui.asset->animListID;
    if (ui.model && listID != 0 && zAnimListGetNumUsed(listID) > 0) {
        ui.animTable = zAnimListGetTable(listID);
        xAnimPoolAlloc(&g_xSceneCur->animPool, &ui, ui.animTable, ui.model);
    }
}

/// The model and the visibility, which lie near the start of the object, are read first: most UI
/// objects are hidden menus without a model.
void animate(_zUI& ui, float dt) {
    if (!ui.model || !xEntIsVisible(&ui)) {
        return;
    }
    // Such an object shows its texture instead of its model, so there is no pose to work out.
    const bool showsTexture = ui.uiFlags.has(UIFlag::Flat) && ui.uiAsset->textureID != 0;
    if (!showsTexture) {
        xModelUpdate(ui.model, dt);
        xModelEval(ui.model);
    }
}

void select(_zUI& ui, bool selected) {
    ui.uiFlags.set(UIFlag::Selected, selected);
    if (ui.id == musicVolumeControl) {
        xSndPauseCategory(musicCategoryMask, !selected);
    }
    // This follows the flag change because the manager files the object by `listens()`, which
    // reads the flag.
    gUIMgr.Touch(&ui);
}

void focus(_zUI& ui, bool focused) {
    ui.uiFlags.set(UIFlag::Focused, focused);
    gUIMgr.Touch(&ui);
    // Each direction has its own flag, so an object can appear with the focus and yet stay when
    // the focus leaves, or the reverse.
    if (ui.uiFlags.has(focused ? UIFlag::ShowsOnFocus : UIFlag::HidesOnBlur)) {
        zEntEvent(&ui, &ui, focused ? Event::Visible : Event::Invisible);
    }
}

}  // namespace

basic_rect<float> _zUI::screenRect() const {
    const xVec3 corner = uiAsset->pos;
    return {NSCREENX(corner.x), NSCREENY(corner.y), NSCREENX(uiAsset->width),
            NSCREENY(uiAsset->height)};
}

_zUI* findUI(zScene*, u32 id) {
    _zUI* ui = objectCast<_zUI>(zSceneFindObject(id));
    return ui && xBaseIsValid(ui) ? ui : nullptr;
}

void zUIUpdateMenuKeys() {
    const bool menuMode = std::ranges::count(menuModes, zGameModeGet()) > 0;
    // Until a controller is chosen, the menus hear nothing but the START that chooses it.
    console::padUseMenuKeys(menuMode && padState() == TRCState::PadInserted);
}

void zUI_Init() {
    gUIMgr = {};
    zUIForgetDrawOrder();
}

void zUIInitCommon(_zUI* ui, AssetView asset, std::size_t recordSize) {
    ui->uiAsset = asset.record<zUIAsset>();
    xEntInit(ui, ui->uiAsset);
    xEntInitForType(ui);
    xBaseBindLinks(ui, asset, recordSize);
    if (ui->baseType == BaseType::UI && ui->asset->modelID != 0) {
        loadModel(*ui);
    }
    // The reset comes last because it reads `uiAsset` and sets the frame of the model loaded
    // above.
    zUI_Reset(ui);
}

bool zUIInitObject(_zUI* ui, AssetView asset) {
    if (!objectRecord<zUIAsset>(asset)) {
        return false;
    }
    zUIInitCommon(ui, asset, sizeof(zUIAsset));
    ui->update = zUI_Update;
    ui->render = zUI_Render;
    ui->eventFunc = zUIEventCB;
    return true;
}

void zUI_Reset(_zUI* ui) {
    zEntReset(ui);
    if (ui->model) {
        xMat4x3 frame;
        xEntEulerWithScale(frame, ui->asset->rotation, ui->asset->scale);
        frame.pos = {};
        xModelSetFrame(ui->model, frame);
    }
    // The next line puts back the asset's flags, dropping any selection or focus gained since, so
    // the old input state must be read before it.
    const bool hadInput = ui->uiFlags.has(UIFlag::HadInput);
    ui->uiFlags = ui->uiAsset->uiFlags;
    gUIMgr.NoteHadInput(hadInput, ui->uiFlags.has(UIFlag::HadInput));
    zUIForgetDrawOrder();
}

void zUI_Save(const _zUI* ui, xSerial* serial) {
    zEntSave(ui, serial);
}

void zUI_Load(_zUI* ui, xSerial* serial) {
    zEntLoad(ui, serial);
}

// Adds to `buttons` without emptying them. The caller must do that first, or an old press would be
// sent again.
void zUI_PreUpdate(_zUI* ui, xScene*, float) {
    _tagxPad& pad = mPad[globals.padPort];
    if (pad.pressed.none() || !ui->listens()) {
        return;
    }
    if (padState() == TRCState::PadInserted) {
        hear(*ui, pad.pressed);
    } else if (pad.pressed.has(PadButton::Start)) {
        chooseController(*ui, pad);
    }
}

// Sends one event at most and leaves `buttons` as they are. Nothing goes out unless the controller
// is in its inserted state at this moment, whatever was heard before.
Event zUISendPress(_zUI* ui) {
    if (ui->buttons.none() || padState() != TRCState::PadInserted) {
        return Event::Unknown;
    }
    for (const auto& press : pressEvents) {
        if (ui->buttons.has(press.button)) {
            zEntEvent(ui, ui, press.event);
            return press.event;
        }
    }
    return Event::Unknown;
}

void zUIForgetHadInput(_zUI* ui) {
    gUIMgr.NoteHadInput(ui->uiFlags.has(UIFlag::HadInput), false);
    ui->uiFlags.clear(UIFlag::HadInput);
}

void zUI_Update(xEnt* ent, xScene*, float dt) {
    auto* ui = static_cast<_zUI*>(ent);
    animate(*ui, dt);
    if (gUIMgr.MayHoldInput()) {
        zUISendPress(ui);
        zUIForgetHadInput(ui);
    }
}

void zUIEventCB(xBase*, xBase* to, Event event, EventParams params, EventWidget) {
    auto* ui = static_cast<_zUI*>(to);
    switch (event) {
        case Event::Visible:
        case Event::Invisible:
            ui->flags.set(EntFlag::Visible, event == Event::Visible);
            gUIMgr.Touch(ui);
            break;
        case Event::Reset:
            zUI_Reset(ui);
            break;
        case Event::UISelect:
        case Event::UIUnselect:
            select(*ui, event == Event::UISelect);
            break;
        case Event::UIFocusOn:
        case Event::UIFocusOff:
            focus(*ui, event == Event::UIFocusOn);
            break;
        case Event::UIFocusOnSelect:
            // Both go out as events of their own, so that a text object's callback sees them too,
            // and the focus is in place before the selection.
            zEntEvent(ui, ui, Event::UIFocusOn);
            zEntEvent(ui, ui, Event::UISelect);
            break;
        case Event::UIFocusOffUnselect:
            zEntEvent(ui, ui, Event::UIFocusOff);
            zEntEvent(ui, ui, Event::UIUnselect);
            break;
        case Event::ChangeTextureOfUI:
            // A texture that cannot be found becomes 0, which brings the model back. The change is
            // made in the asset itself, so a reset does not undo it.
            ui->uiAsset->textureID = xSTFindAsset(params.bits(0)) ? params.bits(0) : 0;
            break;
        default:
            break;
    }
}
