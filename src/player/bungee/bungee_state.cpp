// The scene's hooks and drop-off points, and the life of a jump.

#include <cmath>
#include <utility>

#include "effects/screen/iScrFX.h"
#include "foundation/math/xVec3.h"
#include "foundation/text/xStrHash.h"
#include "packages/AssetRefusal.h"
#include "packages/xST.h"
#include "player/bungee/bungeeShared.h"
#include "player/zEntPlayerMotion.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "render/camera/zCamera.h"
#include "world/events/xBaseFromAsset.h"
#include "world/scene/zScene.h"

namespace bungee_state {
namespace {

constexpr zPlayerRecord& player = globals.player;
constexpr Flags<JumpFlag> idleFlags = {JumpFlag::Enabled, JumpFlag::Initialised};

// Without the bungee transitions in Corvel's table the count stays 0, so `find_nearest_hook` finds
// nothing and no jump can begin.
void findHooks() {
    shared.hook_count = 0;
    if (!bindAnimations(*player.modelOf(Character::Corvel)->anim->table)) {
        return;
    }
    for (hook_type& hook : globals.sceneCur->block<hook_type>()) {
        // `hookPoint` reads `ent` without a check, so a hook without one must not enter the list.
        // Hooks beyond the eighth are left out.
        if (hook.ent && shared.hook_count < RunState::maxHooks) {
            shared.hooks[shared.hook_count++] = &hook;
        }
    }
}

const xMarkerAsset* dropOffMarker(const AssetView& asset) {
    const drop_asset* drop = asset.record<drop_asset>();
    if (!drop || drop->type != xStrHash(dropTypeName)) {
        return nullptr;
    }
    const AssetView marker = xSTFindAsset(drop->marker);
    // The marker is used only when its size matches the record exactly; otherwise the drop-off
    // point is skipped.
    return marker.size() == sizeof(xMarkerAsset) ? marker.record<xMarkerAsset>() : nullptr;
}

void findDropOffs() {
    shared.drop_count = 0;
    const s32 count = xSTAssetCountByType(AssetType::Dynamic);
    for (s32 index = 0; index < count && shared.drop_count < RunState::maxDrops; ++index) {
        if (const auto* marker = dropOffMarker(xSTFindAssetByType(AssetType::Dynamic, index))) {
            shared.drop_locs[shared.drop_count++] = marker->pos;
        }
    }
}

/// The name of the first of the hook's numbers that is none, or null. The hero's flight, bounce and
/// sway and the camera's place are all worked out from them.
const char* firstNotANumber(const hook_asset& asset) {
    const xVec3 center = asset.center;
    const std::pair<const char*, float> numbers[] = {
        {"hook point's x", center.x},
        {"hook point's y", center.y},
        {"hook point's z", center.z},
        {"attach radius", asset.attach_radius},
        {"attach time", asset.attach_zoru},
        {"drop radius", asset.drop_radius},
        {"drop time", asset.drop_zoru},
        {"detach acceleration", asset.detach_accel},
        {"bounce frequency", asset.vertical.frequency},
        {"bounce gravity", asset.vertical.gravity},
        {"dive", asset.vertical.dive},
        {"least drop", asset.vertical.min_dist},
        {"greatest drop", asset.vertical.max_dist},
        {"bounce damping", asset.vertical.damp},
        {"sway", asset.horizontal.max_dist},
        {"camera's distance", asset.camera.rest_dist},
        {"camera's view angle", asset.camera.view_angle},
        {"camera's offset", asset.camera.offset},
        {"camera's offset angle", asset.camera.offset_dir},
        {"camera's turn speed", asset.camera.turn_speed},
        {"camera's speed scale", asset.camera.vel_scale},
        {"camera's roll speed", asset.camera.roll_speed},
        {"hit loss", asset.collision.hit_loss},
        {"damage speed", asset.collision.damage_vel},
        {"hit speed", asset.collision.hit_vel},
    };
    for (const auto& [name, number] : numbers) {
        // This turns away infinities as well as NaN. A NaN would make the later comparisons false
        // and spread through whatever is worked out from it.
        if (!std::isfinite(number)) {
            return name;
        }
    }
    return nullptr;
}

xVec3 hookPoint(const hook_type& hook) {
    // A hook with a model is followed where the model is now, and one without stays where its
    // asset put it. The centre is added along the world's axes, so turning the entity doesn't turn
    // it.
    const xVec3 origin = hook.ent->model ? xEntGetPos(hook.ent) : xVec3(hook.ent->asset->pos);
    return origin + hook.asset->center;
}

hook_type* find_nearest_hook(const xVec3& position) {
    hook_type* nearest = nullptr;
    float nearestDistance2 = hugeFloat;
    for (hook_type* hook : std::span(shared.hooks, shared.hook_count)) {
        const float distance2 = xVec3Dist2(hookPoint(*hook), position);
        // Each hook is held to its own radius before distances are compared. One 3 away with a
        // radius of 2 loses to one 5 away with a radius of 6. Both sides are squared, which saves
        // the root.
        if (distance2 <= SQ(hook->asset->attach_radius) && distance2 < nearestDistance2) {
            nearest = hook;
            nearestDistance2 = distance2;
        }
    }
    return nearest;
}

// A springboard's hold on the controls is tolerated, so he can be caught out of its launch. Any
// other hold rules the catch out.
bool canBeCaught() {
    return player.settings == &player.settingsOf(Character::Corvel) &&
           playerStateIs(animState::jumpStart01, animState::jumpLift01, animState::jumpApex01,
                         animState::dJumpStart01, animState::dJumpLift01, animState::fall01,
                         animState::fallHigh01) &&
           player.controlOff.without(zControlOwner::Springboard).none();
}

void enter(state_enum next) {
    // The state is made current before it starts, so `active()` is already true inside `start`.
    // `Finished` is -1 and must not get here as an index; `runStates` handles it first.
    shared.state = shared.states[static_cast<int>(next)];
    shared.state->start();
}

void start() {
    if (shared.flags.has(JumpFlag::Jumping)) {
        return;
    }
    // `stop` leaves `hook` set. The first call after a jump only clears it, and a new catch has to
    // wait for a later update.
    if (shared.hook) {
        shared.hook = nullptr;
        return;
    }
    if (!canBeCaught()) {
        return;
    }
    shared.hook = find_nearest_hook(player.ent.frame->mat.pos);
    if (shared.hook) {
        // This lifts the one hold that `canBeCaught` let pass.
        zEntPlayerControlOn(zControlOwner::Springboard);
        fade_hook_out();
        shared.flags.set(JumpFlag::Jumping);
        enter(state_enum::Attaching);
    }
}

/// Counts the flight to the drop-off point down. True while it lasts.
bool settle(float dt) {
    if (shared.settle_zoru <= 0.0f) {
        return false;
    }
    shared.settle_zoru -= dt;
    if (shared.settle_zoru > 0.0f) {
        return true;
    }
    // Camera collisions come back in the call in which the time runs out. That call returns false,
    // so the same update goes on and may catch him again.
    xCameraDoCollisions(true, CameraCollisionOwner::Bungee);
    return false;
}

void runStates(xScene& scene, float dt) {
    // A state that ends early leaves the rest of the frame in `dt`, and the loop gives it to the
    // next one. `Finished` ends the loop too, since `stop` clears the state.
    while (shared.state) {
        const state_enum next = shared.state->update(scene, dt);
        // The null test comes first because `state` may have been cleared by `stop` during the
        // update.
        if (!shared.state || next == shared.state->type) {
            return;
        }
        if (next == state_enum::Finished) {
            stop();
        } else {
            shared.state->stop();
            enter(next);
        }
    }
}

void releaseCamera() {
    iCameraSetBlurriness(0.0f);
    zCameraEnableTracking(CameraOwner::Bungee);
    xCameraDoCollisions(true, CameraCollisionOwner::Bungee);
}

}  // namespace

void updateHookLoc() {
    // `hook` must be set. `find_drop_off` measures from the place stored here, so this has to run
    // before it.
    shared.hook_loc = hookPoint(*shared.hook);
}

bool find_drop_off() {
    bool found = false;
    // The search starts from the hook's drop radius, and the comparison is strict, so a point
    // exactly on the radius is out of reach. When nothing is found, `drop_loc` keeps its old
    // value.
    float nearestDistance2 = SQ(shared.hook->asset->drop_radius);
    for (const xVec3& place : std::span(shared.drop_locs, shared.drop_count)) {
        const float distance2 = xVec3Dist2(place, shared.hook_loc);
        if (distance2 < nearestDistance2) {
            found = true;
            nearestDistance2 = distance2;
            shared.drop_loc = place;
        }
    }
    return found;
}

bool load(hook_type* hook, AssetView asset) {
    const hook_asset* record = xBaseInitFromAsset<hook_asset>(hook, asset, nullptr);
    if (!record) {
        return false;
    }
    // The numbers are checked before `asset` is set, so a refused hook doesn't get the record.
    if (const char* name = firstNotANumber(*record)) {
        return refuseAsset("its %s is not a number", name);
    }
    hook->asset = record;
    hook->ent = entityCast(zSceneFindObject(record->entity));
    return true;
}

void init() {
    if (!shared.flags.has(JumpFlag::Enabled)) {
        return;
    }
    shared.flags = idleFlags;
    shared.state = nullptr;
    shared.hook = nullptr;
    shared.fadingHook = nullptr;
    shared.settle_zoru = 0.0f;
    shared.states[static_cast<int>(state_enum::Attaching)] = &attachingState();
    shared.states[static_cast<int>(state_enum::Hanging)] = &hangingState();
    // Hooks and drop-off points are held as plain arrays for the scene, so they are gathered anew
    // here rather than at each jump.
    findHooks();
    findDropOffs();
}

void reset() {
    if (!shared.ready()) {
        return;
    }
    // The player has been placed for his new life, and must not be flung from the hook.
    const xEntFrame placed = *player.ent.frame;
    // His place is kept twice, in the frame and in the matrix he is drawn with. Both are copied
    // before `stop` and put back after it, or one would disagree with the other.
    const xMat4x3 drawn = xEntGetFrame(&player.ent);
    stop();
    *player.ent.frame = placed;
    xEntGetFrame(&player.ent) = drawn;

    // `stop` has just begun to fade the hook in, so the fade is reset after it and not before.
    fade_hook_reset();
    releaseCamera();
    shared.flags = idleFlags;
}

void destroy() {
    stop();
    releaseCamera();
    shared.flags = idleFlags;
}

bool update(xScene* scene, float dt) {
    if (!shared.ready()) {
        return false;
    }
    // The fade runs ahead of the early returns, since it goes on between jumps and during the
    // flight to the drop-off point.
    fade_hook_update(dt);
    if (settle(dt)) {
        return false;
    }
    // The jump's own hold must be gone before `start`, because `canBeCaught` would refuse while it
    // lasts.
    zEntPlayerControlOn(zControlOwner::Bungee);
    start();
    if (!active()) {
        return false;
    }
    runStates(*scene, dt);
    zEntPlayerCollTrigger(&player.ent, scene);
    // Asked again, since the states may have ended the jump in this very step.
    return active();
}

bool render() {
    if (active()) {
        shared.state->render();
    }
    return active();
}

bool active() {
    return shared.state != nullptr;
}

bool landed() {
    return !active() && shared.settle_zoru <= 0.0f;
}

void stop() {
    // `reset` and `destroy` call this whether or not a jump is on, so without one it must do
    // nothing.
    if (!active()) {
        return;
    }
    fade_hook_in();
    // The state still counts as the current one while it cleans up, and is cleared only
    // afterwards.
    shared.state->stop();
    shared.state = nullptr;
    shared.flags.clear(JumpFlag::Jumping);
}

}  // namespace bungee_state
