/// Platforms that give way under the player, and the shaking of platforms.

#include "collision/movers/zPlatformTypes.h"
#include "collision/response/xEntCollis.h"
#include "effects/chains/xFFX.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "foundation/memory/xMemMgr.h"
#include "player/anim/zPlayerAnimGround.h"
#include "render/model/xModel.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntCommon.h"

namespace {

// Set together when a fall begins and cleared together when the platform comes to rest or is
// reset.
constexpr Flags<PhysicsFlag> freeFall = {PhysicsFlag::Simulated, PhysicsFlag::Gravity};
// Seconds. It matters only when the respawn time is longer: with 30, the fall is given up while
// the timer still holds 5.
constexpr float longestFall = 25.0f;

// Both are shared by every platform and stay null until zPlatformFindEmitters has run; puff does
// nothing with a null one.
xParEmitter* sEmitTremble = nullptr;
xParEmitter* sEmitBreakaway = nullptr;

// The whole burst of 25 goes out within this one call, all of it at the same position.
void puff(xParEmitter* emitter, const xVec3& pos) {
    if (!emitter) {
        return;
    }
    xParEmitterCustomSettings settings;
    settings.flags = ParCustomFlag::Position;
    settings.pos = pos;
    for (int i = 0; i < 25; ++i) {
        xParEmitterEmitCustom(emitter, 1.0f / 30.0f, &settings);
    }
}

// The state is allocated here and belongs to the effect once that is added. If none can be had,
// the platform simply doesn't shake.
void addShake(zPlatform* platform, const xFFXShakeState& shake) {
    xFFXShakeState* state = xFFXShakeAlloc();
    if (!state) {
        return;
    }
    *state = shake;
    // A negative result means that no effect took the state over, so it has to be freed here or it
    // would be lost.
    if (xFFXAddEffect(platform, xFFXShakeUpdateEnt, state) < 0) {
        xFFXShakeFree(state);
    }
}

void zPlatform_BreakawayFallFX(const zPlatform& platform) {
    puff(sEmitBreakaway, xEntGetCenter(&platform) + g_Y3 * 0.5f);
}

void fall(zPlatform& platform) {
    zPlatform_BreakawayFallFX(platform);
    platform.enter(BreakawayState::Falling);
    platform.physicsFlags.set(freeFall);
    // The timer has just run out as the break delay and starts again as the respawn countdown.
    // Landing doesn't restart it: with 5 seconds, a platform that lands after 2 lies there for 3.
    platform.timer = platform.platformAsset->breakaway().respawnTime;
    if (xModelInstance* broken = platform.brokenModel) {
        // The frame is copied before the models change places, so that the broken one appears
        // where the intact one was. Without a broken model the intact one falls.
        xModelSetFrame(broken, xModelGetFrame(platform.intactModel));
        platform.model = platform.collisionModel = broken;
        platform.bound.mat = broken->mat;
    }
    // Sent last, when state, timer and model are already those of a falling platform.
    zEntEvent(&platform, &platform, Event::Break);
}

// Serves landing, giving up the fall and the reset alike. Clearing the velocity keeps the speed of
// one fall out of the next.
void comeToRest(zPlatform& platform, BreakawayState state) {
    platform.enter(state);
    platform.physicsFlags.clear(freeFall);
    platform.collis->check_mask = {};
    platform.frame->vel = {};
}

// For an enabled platform the reset goes through its own event, which zPlatformEventCB turns into
// the same zPlatform_Reset that a disabled one gets directly.
void respawn(zPlatform& platform, xScene* scene) {
    if (xEntIsEnabled(&platform)) {
        zEntEvent(&platform, &platform, Event::Reset);
    } else {
        zPlatform_Reset(&platform, scene);
    }
    // The update fades it back in.
    platform.model->alpha = 0.0f;
    platform.model->pipeFlags.setDepth(PipeDepth::Prepass);
}

void keepFalling(zPlatform& platform, xScene* scene) {
    // The timer counts down from the respawn time, so the difference is the seconds spent falling.
    const float fallen = platform.platformAsset->breakaway().respawnTime - platform.timer;
    // The floor comes first: a platform that lands in the very update in which its time runs out
    // becomes Landed and respawns an update later.
    if (platform.collis->floor().hit()) {
        comeToRest(platform, BreakawayState::Landed);
    } else if (platform.timer <= 0.0f) {
        respawn(platform, scene);
    } else if (fallen >= longestFall) {
        // The update does nothing for a platform that is Gone, and its timer stands still, so it
        // takes a reset to bring it back.
        comeToRest(platform, BreakawayState::Gone);
    }
}

}  // namespace

void zPlatformFindEmitters() {
    sEmitTremble = zParEmitterFind(emitterName::platTremble);
    sEmitBreakaway = zParEmitterFind(emitterName::platBreakaway);
}

// The unnamed parameter is ignored; the shake goes downwards and lasts one second whatever the
// caller passes there.
void zPlatform_Shake(zPlatform* platform, float, float amplitude, float frequency) {
    constexpr float duration = 1.0f;
    addShake(platform, {.direction = g_NY3 * amplitude,
                        .duration = duration,
                        .frequency = frequency,
                        .decay = -7.0f / duration});
}

// Shakes sideways as the camera sees it. The direction is worked out once, at the call, and
// doesn't follow the camera afterwards.
void zPlatform_Tremble(zPlatform* platform, float amplitude, float frequency, float duration) {
    addShake(platform, {.direction = globals.camera.matrix.right * amplitude,
                        .duration = duration,
                        .frequency = frequency,
                        .decay = divideOr(1.0f, duration, 0.0f)});
    puff(sEmitTremble, xEntGetCenter(platform));
}

// Has to run before the first reset, since comeToRest writes through the collision data made here.
// Both models are kept so that fall can change from one to the other.
void zPlatformBreakawayInit(zPlatform* platform) {
    platform->collis = xMemNew<xEntCollis>();
    platform->intactModel = platform->model;
    platform->brokenModel =
        zEntLoadSpareModel(platform, platform->platformAsset->breakaway().brokenModelID);
    platform->collisionModel = nullptr;
}

void zPlatformBreakawayReset(zPlatform* platform) {
    comeToRest(*platform, BreakawayState::Intact);
    // The delay is loaded here and not by the trigger. Intact and Marked leave the timer alone, so
    // trembling starts with the full delay.
    platform->timer = platform->platformAsset->breakaway().breakDelay;
    platform->bound.mat = platform->model->mat;
}

void zPlatformBreakawayTrigger(zPlatform* platform) {
    // Relies on the order of the states: past Marked, a trigger changes nothing.
    if (platform->stateAs<BreakawayState>() > BreakawayState::Marked) {
        return;
    }
    platform->enter(BreakawayState::Trembling);
    const float delay = platform->platformAsset->breakaway().breakDelay;
    // The shake outlasts the delay by a second and so runs on into the fall: a delay of 2 shakes
    // for 3. With no delay there is no tremble, and the next update lets the platform fall.
    if (delay != 0.0f) {
        zPlatform_Tremble(platform, 0.06f, 8.0f * pi, 1.0f + delay);
    }
}

void zPlatform_Mount(zPlatform* platform) {
    if (platform->type() != PlatformType::Breakaway ||
        platform->stateAs<BreakawayState>() != BreakawayState::Intact) {
        return;
    }
    const zBreakawayAsset fields = platform->platformAsset->breakaway();
    // A sneaking player only marks the platform; the update then watches for the moment the
    // sneaking ends.
    if (fields.flags.has(BreakawayFlag::AllowsSneaking) && zEntPlayer_IsSneaking()) {
        platform->enter(BreakawayState::Marked);
    } else {
        zPlatformBreakawayTrigger(platform);
    }
}

// Stepping off undoes only the mark. Once the platform trembles, leaving it no longer helps.
void zPlatform_Dismount(zPlatform* platform) {
    if (platform->type() == PlatformType::Breakaway &&
        platform->stateAs<BreakawayState>() == BreakawayState::Marked) {
        platform->enter(BreakawayState::Intact);
    }
}

// The usual path is Intact, perhaps Marked, then Trembling, Falling, Landed and back by respawn.
// One timer serves the last three in turn, so each of them must lower it before testing it.
void zPlatformBreakawayUpdate(zPlatform* platform, xScene* scene, float dt) {
    switch (platform->stateAs<BreakawayState>()) {
        case BreakawayState::Marked:
            if (!zEntPlayer_IsSneaking()) {
                zPlatformBreakawayTrigger(platform);
            }
            break;
        case BreakawayState::Trembling:
            platform->timer -= dt;
            if (platform->timer <= 0.0f) {
                fall(*platform);
            }
            break;
        case BreakawayState::Falling:
            platform->timer -= dt;
            keepFalling(*platform, scene);
            break;
        case BreakawayState::Landed:
            platform->timer -= dt;
            if (platform->timer <= 0.0f) {
                respawn(*platform, scene);
            }
            break;
        case BreakawayState::Intact:
        case BreakawayState::Gone:
            break;
    }
}
