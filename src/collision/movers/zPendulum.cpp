/*
 * Swings an entity by its motion and sends it Swoosh when the swing passes its lowest point. Init
 * installs the callbacks; Reset restarts the motion and works out the two times in the period at
 * which the sine crosses zero. Each update moves the entity first and then checks whether either
 * time fell between the motion's last clock reading and the new one. Since only Reset fills in
 * those times, it has to run before the first update.
 */
#include "collision/movers/zPendulum.h"

#include <algorithm>
#include <utility>

#include "render/visibility/xUpdateCull.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntCommon.h"
#include "world/scene/zScene.h"

namespace {

/// When the swing is `cycles` into its sine: later than 0, and at most one period.
float passTime(const PendulumAsset& swing, float cycles) {
    // Adding 1 and taking off the ceiling maps onto (0, 1]. With no phase, 1 cycle gives the whole
    // period and 0.5 gives half of it; a result of 0 becomes a whole period, which the wrapped
    // window in the update can catch.
    const float share = cycles - swing.phase / twoPi;
    return (share + 1.0f - std::ceil(share)) * swing.period;
}

void zPendulum_Update(xEnt* ent, xScene* scene, float dt) {
    auto* pendulum = static_cast<_zPendulum*>(ent);
    xEntUpdate(pendulum, scene, dt);

    const float before = std::exchange(pendulum->lastTime, pendulum->motion.t);
    const float period = pendulum->motion.asset->pendulum.period;
    // The motion's clock starts again after a period. Going from 3.9 to 0.1 with a period of 4,
    // the window is 3.9 to 4.1 and still holds a pass at 4.
    const float now = pendulum->motion.t + (pendulum->motion.t < before ? period : 0.0f);
    // Closed at one end and open at the other, so a pass on the border of two updates counts in
    // one of them only.
    const auto passed = [&](float time) { return before <= time && time < now; };
    if (std::ranges::any_of(pendulum->passTimes, passed)) {
        zEntEvent(pendulum, pendulum, Event::Swoosh);
    }
}

void zPendulum_Move(xEnt* ent, xScene* scene, float dt, xEntFrame* frame) {
    xEntMotionMove(&static_cast<_zPendulum*>(ent)->motion, scene, dt, frame);
}

void zPendulumTranslate(xEnt* ent, const xVec3* dpos, const xMat4x3* dmat) {
    xEntDefaultTranslate(ent, dpos, dmat);
    // The motion gets the same shift as the entity, because it goes on to place the entity in
    // zPendulum_Move.
    xEntMotionTranslate(&static_cast<_zPendulum*>(ent)->motion, dpos, dmat);
}

void zPendulumEventCB(xBase*, xBase* to, Event event, EventParams params, EventWidget widget) {
    auto* pendulum = static_cast<_zPendulum*>(to);
    if (isAnimEvent(event)) {
        zEntAnimEvent(pendulum, event, params);
        return;
    }
    switch (event) {
        case Event::Run:
            xEntMotionRun(&pendulum->motion);
            break;
        case Event::Stop:
            xEntMotionStop(&pendulum->motion);
            break;
        case Event::Reset:
            zPendulum_Reset(pendulum, globals.sceneCur);
            break;
        case Event::Visible:
        case Event::FastVisible:
            xEntShow(pendulum);
            break;
        case Event::Invisible:
        case Event::FastInvisible:
            xEntHide(pendulum);
            break;
        // The combined events set the visibility, then fall through to share the change of
        // solidity.
        case Event::CollisionVisibleOn:
            xEntShow(pendulum);
            [[fallthrough]];
        case Event::CollisionOn:
            zEntSetSolid(pendulum, true);
            break;
        case Event::CollisionVisibleOff:
            xEntHide(pendulum);
            [[fallthrough]];
        case Event::CollisionOff:
            zEntSetSolid(pendulum, false);
            break;
        case Event::SetUpdateDistance:
            xUpdateCullSetDistance(globals.updateMgr, pendulum, params[0]);
            break;
        default:
            zEntPropEvent(pendulum, event, widget);
            break;
    }
}

}  // namespace

bool zPendulum_Init(_zPendulum* pendulum, AssetView asset) {
    auto* record =
        zEntInitFromAsset<zPendulumAsset>(pendulum, asset, AssetType::Pendulum, zPendulumEventCB);
    if (!record) {
        return false;
    }
    pendulum->update = zPendulum_Update;
    pendulum->move = zPendulum_Move;
    pendulum->translate = zPendulumTranslate;
    zEntReset(pendulum);
    xEntMotionInit(&pendulum->motion, pendulum, &record->motion);
    return true;
}

void zPendulum_Setup(_zPendulum* pendulum) {
    zEntSetup(pendulum);
}

void zPendulum_Reset(_zPendulum* pendulum, xScene* scene) {
    zEntReset(pendulum);
    // Reuses the asset pointer that Init stored in the motion, so Init must have succeeded.
    xEntMotionInit(&pendulum->motion, pendulum, pendulum->motion.asset);
    xEntMotionReset(&pendulum->motion, scene);

    const PendulumAsset& swing = pendulum->motion.asset->pendulum;
    pendulum->lastTime = 0.0f;
    pendulum->passTimes[0] = passTime(swing, 1.0f);
    pendulum->passTimes[1] = passTime(swing, 0.5f);
}

// Only the entity's part is written here, not the motion or the pass times.
void zPendulum_Save(const _zPendulum* pendulum, xSerial* serial) {
    zEntSave(pendulum, serial);
}

void zPendulum_Load(_zPendulum* pendulum, xSerial* serial) {
    zEntLoad(pendulum, serial);
}
