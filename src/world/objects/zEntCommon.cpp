#include "world/objects/zEntCommon.h"

#include <utility>

#include "collision/shapes/zCollGeom.h"
#include "packages/xST.h"
#include "platform/base/convert.h"
#include "player/zEntPlayerSound.h"
#include "unbuilt/effects.h"

namespace {

bool asksForPop(EventParams params) {
    constexpr int popCode = 77;
    return saturate<int>(params[0] + 0.5f) == popCode;
}

}  // namespace

xModelInstance* zEntLoadSpareModel(xEnt* ent, u32 modelID) {
    RpAtomic* atomic =
        modelID != 0 ? xSTFindAsset(modelID).object<RpAtomic>(AssetType::Model) : nullptr;
    xModelInstance* const own = ent->model;
    xEntLoadModel(ent, atomic);
    return std::exchange(ent->model, own);
}

void zEntRefreshBound(xEnt* ent) {
    const xEntBoundUpdateCB update = ent->boundUpdate ? ent->boundUpdate : xEntDefaultBoundUpdate;
    update(ent, xEntGetPos(ent));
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
        zShrapnel_Launch(widget.asset(), ent->model);
    } else if (event == Event::CameraCollideOff) {
        zCollGeom_CamDisable(ent);
    } else if (event == Event::CameraCollideOn) {
        zCollGeom_CamEnable(ent);
    }
}

void zEntRemarkOnBoulderHit() {
    using enum _tagePlayerStreamSnd;
    constexpr float delay = 0.1f;
    zEntPlayer_SNDPlayStreamRandom(0, 16, BowlHit1, BowlHit3, delay);
    zEntPlayer_SNDPlayStreamRandom(16, 35, BowlHit1, BowlHit4, delay);
    zEntPlayer_SNDPlayStreamRandom(36, 100, BowlHit1, BowlHit5, delay);
}
