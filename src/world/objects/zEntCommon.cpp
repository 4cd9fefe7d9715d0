/*
 * Gathers the steps that several kinds of entity share: loading a second model, switching
 * visibility and collision, and answering common events. The event functions are layered, so a
 * kind's own handler deals with its special cases and passes the rest down, with zEntPropEvent as
 * the last stop that ignores what it does not know.
 */
#include "world/objects/zEntCommon.h"

#include <utility>

#include "collision/shapes/zCollGeom.h"
#include "effects/game/zFXGoo.h"
#include "effects/game/zFXPopper.h"
#include "effects/shrapnel/zShrapnel.h"
#include "packages/xST.h"
#include "platform/base/convert.h"
#include "player/zEntPlayerSound.h"
#include "render/light/xSkyDome.h"
#include "world/objects/zGoo.h"

namespace {

bool asksForPop(EventParams params) {
    constexpr int popCode = 77;
    // The added half makes the conversion round to the nearest whole number, so that a float
    // slightly under 77 still matches.
    return saturate<int>(params[0] + 0.5f) == popCode;
}

}  // namespace

xModelInstance* zEntLoadSpareModel(xEnt* ent, u32 modelID) {
    RpAtomic* atomic =
        modelID != 0 ? xSTFindAsset(modelID).object<RpAtomic>(AssetType::Model) : nullptr;
    // xEntLoadModel puts what it loads into the entity's model slot. The entity's own model is
    // therefore kept aside and put back, and the newcomer is returned; without this the entity
    // would change to the spare at once.
    xModelInstance* const own = ent->model;
    xEntLoadModel(ent, atomic);
    return std::exchange(ent->model, own);
}

void zEntRefreshBound(xEnt* ent) {
    const xEntBoundUpdateCB update = ent->boundUpdate ? ent->boundUpdate : xEntDefaultBoundUpdate;
    update(ent, xEntGetPos(ent));
}

void zEntSetSolid(xEnt* ent, bool solid) {
    // Assigns the whole mask, so classes other than the characters are dropped both ways. A kind
    // that must stay in touch with others, as destructible objects do, changes single classes
    // instead.
    ent->gatheredBy = solid ? characterClasses : CollisionMask();
    zEntRefreshBound(ent);
}

void zEntShowWithPop(xEnt* ent, EventParams params) {
    xEntShow(ent);
    if (asksForPop(params)) {
        zFXPopOn(*ent, params[1], params[2]);
    }
}

void zEntHideWithPop(xEnt* ent, EventParams params) {
    xEntHide(ent);
    if (asksForPop(params)) {
        zFXPopOff(*ent, params[1], params[2]);
    }
}

void zEntPropEvent(xEnt* ent, Event event, EventWidget widget) {
    if (event == Event::LaunchShrapnel) {
        zShrapnelLaunch(widget.asset(), ent->model);
    } else if (event == Event::CameraCollideOff) {
        zCollGeom_CamDisable(ent);
    } else if (event == Event::CameraCollideOn) {
        zCollGeom_CamEnable(ent);
    }
}

void zEntSceneryEvent(zEnt* ent, Event event, EventParams params, EventWidget widget) {
    if (isAnimEvent(event)) {
        zEntAnimEvent(ent, event, params);
        return;
    }
    switch (event) {
        case Event::Visible:
        case Event::FastVisible:
            zEntShowWithPop(ent, params);
            break;
        case Event::Invisible:
        case Event::FastInvisible:
            zEntHideWithPop(ent, params);
            break;
        case Event::CollisionVisibleOn:
            zEntShowWithPop(ent, params);
            // The combined events do the visible half and then fall through to the collision half,
            // so the order of these cases must stay.
            [[fallthrough]];
        case Event::CollisionOn:
            zEntSetSolid(ent, true);
            break;
        case Event::CollisionVisibleOff:
            zEntHideWithPop(ent, params);
            [[fallthrough]];
        case Event::CollisionOff:
            zEntSetSolid(ent, false);
            break;
        case Event::SetAsSkydome:
            xSkyDome_AddEntity(ent, saturate<int>(params[0]), saturate<int>(params[1]) != 0);
            break;
        case Event::SetAsGoo:
            zGooAdd(ent, params[0], saturate<int>(params[1]));
            break;
        case Event::GooSetWarbCoeffs:
            zFXGooEventSetWarb(ent, params);
            break;
        case Event::GooSetFreezeDuration:
            zFXGooEventSetFreezeDuration(ent, params[0]);
            break;
        case Event::GooMelt:
            zFXGooEventMelt(ent);
            break;
        default:
            zEntPropEvent(ent, event, widget);
            break;
    }
}

void zEntRemarkOnBoulderHit() {
    using enum _tagePlayerStreamSnd;
    constexpr float delay = 0.1f;
    // All three calls are made each time, every one with its own range. The choice of lines widens
    // from three to four to five.
    zEntPlayer_SNDPlayStreamRandom(0, 16, BowlHit1, BowlHit3, delay);
    zEntPlayer_SNDPlayStreamRandom(16, 35, BowlHit1, BowlHit4, delay);
    zEntPlayer_SNDPlayStreamRandom(36, 100, BowlHit1, BowlHit5, delay);
}
