// The cruise bubble's life: set-up, launch, the frame step over its threads, and tear-down.

#include "player/cruise/cruise_bubble.h"

#include "effects/shrapnel/zShrapnelNames.h"
#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "player/cruise/cruiseCamera.h"
#include "player/cruise/cruiseDamage.h"
#include "player/cruise/cruiseEffects.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruiseOverlay.h"
#include "player/cruise/cruiseShared.h"
#include "player/zEntPlayerMinimal.h"
#include "render/anim/xAnimPlay.h"
#include "render/camera/zCamera.h"
#include "render/model/xModel.h"
#include "sound/xSnd.h"
#include "ui/talk/zTalkBox.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGlobals.h"
#include "world/scene/xScene.h"

namespace cruise_bubble {
namespace {

// What a launch leaves behind: kill assigns this set whole, which drops Active, Launched, Trail,
// Cheat and any other flag of the launch at once.
constexpr Flags<Flag> ready = {Flag::Created, Flag::Initialised};
constexpr Flags<TalkPermission> allTalk = Flags<TalkPermission>::fromRaw(~0u);
constexpr Thread allThreads[] = {Thread::Player, Thread::Missle, Thread::Camera};

/// How far the hero may be shoved before he loses hold of the bubble.
constexpr float maxOwnMotion = 0.5f;

// Gives the slot itself by reference, so that callers can empty or refill it. A null slot means
// that the thread is idle.
state_type*& heldBy(Thread thread) {
    return shared.threads[static_cast<int>(thread)];
}

const xVec2& stick() {
    return globals.pad->analog[0].offset;
}

void stopThreads(bool abort) {
    for (const Thread thread : allThreads) {
        if (!abort) {
            set_state(thread, State::None);
        } else if (state_type*& state = heldBy(thread); state) {
            state->abort();
            state = nullptr;
        }
    }
}

// Any other animation is left to play on, since something else has then already taken the hero
// over.
void leaveCruiseAnimations() {
    const xAnimState* playing = playerLayer().state;
    if (playing == shared.anim_aim || playing == shared.anim_fire || playing == shared.anim_idle) {
        startPlayerTransition(shared.tran_to_normal);
    }
}

// The one way in which a running launch ends. The states are stopped while the flags still
// describe the launch; after that active() is false, which is how update notices that a thread has
// ended everything.
void kill(bool restoreCamera = true, bool abort = false) {
    stopThreads(abort);
    shared.flags = ready;

    zCameraEnableTracking(CameraOwner::CruiseBubble);
    ztalkbox::permit(allTalk, {});
    if (restoreCamera) {
        zCameraEnableInput();
        xCameraSetFOV(&globals.camera, shared.saved_fov);
    }

    hide_wand();
    hide_missle();
    hide_hud();
    stop_trail();
    xSndSelectListenerMode(sound_listener_game_mode::Player);
    leaveCruiseAnimations();
    exit_triggers(*g_xSceneCur);
}

/// A launch that its scene ended under. Its states must not signal into the next one.
void forgetLastScene() {
    if (active()) {
        // The slots are emptied directly, because set_state would call stop() on states that
        // belong to the old scene.
        shared.threads = {};
        shared.flags = ready;
        release_camera();
        xCameraSetFOV(&globals.camera, shared.saved_fov);
    }
}

bool checkLaunch() {
    const zPlayerRecord& player = globals.player;
    return player.inControl() && player.cruiseBubbleUnlocked &&
           player.settings->character == Character::Corvel &&
           globals.pad->pressed.has(cruiseButton) && isStartAnim(*playerLayer().state);
}

// Threads run in the order player, missile, camera, and each slot is read only when its turn
// comes. A state that the player's thread starts on the camera's is therefore updated in the same
// frame.
void updateThreads(float dt) {
    for (const Thread thread : allThreads) {
        if (state_type* state = heldBy(thread)) {
            const State next = state->update(dt);
            // A state may empty its own slot during its update, for instance by ending the launch.
            // Its answer is then ignored, or the thread would start again after the tear-down.
            if (heldBy(thread) && next != currentState(thread)) {
                set_state(thread, next);
            }
        }
    }
    // The other two threads cannot outlive the player's: once his state answers None, the whole
    // launch ends.
    if (!heldBy(Thread::Player)) {
        kill();
    }
}

void updatePlayer(xScene* scene, float dt) {
    const xVec3 before = get_player_loc();
    xVec3 rideDelta;
    const bool mustEnd = zEntPlayer_MinimalUpdate(&globals.player.ent, scene, dt, rideDelta);
    // Only motion that the ride does not explain is counted. If a platform carries him 0.3 and he
    // moves 0.35 the same way, 0.05 is added. The sum is a vector, so shoves in opposite
    // directions cancel.
    shared.own_motion += get_player_loc() - before - rideDelta;

    // The measure is his health at launch, not in the last frame: if he starts at 3, gains one and
    // loses one, he is back at 3 and the launch goes on.
    const bool hurt = globals.player.health < shared.launch_health;
    // Squares are compared, so the limit is 0.25: a drift of 0.3 on two axes gives 0.18 and
    // passes, while 0.4 on two gives 0.32 and ends the launch.
    if (mustEnd || hurt || shared.own_motion.length2() > SQ(maxOwnMotion)) {
        kill();
    }
}

}  // namespace

// The old state is still in the slot while its stop() runs, and the new one is already there when
// its start() runs, so currentState answers accordingly in both. None just leaves the slot empty.
void set_state(Thread thread, State state) {
    state_type*& held = heldBy(thread);
    if (held) {
        held->stop();
        held = nullptr;
    }
    if (state != State::None) {
        held = shared.states[static_cast<int>(state)];
        held->start();
    }
}

State currentState(Thread thread) {
    const state_type* held = heldBy(thread);
    return held ? held->number : State::None;
}

// The settings are loaded before anything that reads them, such as remark_chance below.
void init() {
    forgetLastScene();
    shared.flags.set(Flag::Initialised);
    load_settings();

    initPlayerStates();
    initMissleStates();
    initCameraStates();

    bindPlayerAnimations(*globals.player.modelOf(Character::Corvel)->anim->table);
    init_missle_model();
    init_wake_ribbons();
    init_explode_decal();
    shared.droplet_asset = xSTFindAsset(xStrHash(shrapnelName::cruiseDroplet));
    init_hud();

    // Read after forgetLastScene, which may just have put the field of view back. Taken earlier,
    // it would record that of the interrupted launch.
    shared.saved_fov = xCameraGetFOV(&globals.camera);
    shared.remark_chance = current_tweak->dialog.freq;
}

void reset() {
    if (shared.flags.has(ready)) {
        kill();
    }
}

void launch() {
    if (!shared.flags.has(ready) || active() || !shared.missile_instance || !shared.tran_to_aim) {
        return;
    }

    // The flag and the record are settled before the resets below, since the ribbons pick their
    // curve by the flag.
    const bool cheating = zGameExtras_CheatFlags().has(CheatFlag::CruiseControl);
    shared.flags.set(Flag::Cheat, cheating);
    current_tweak = cheating ? &cheat_tweak : &normal_tweak;
    reset_wake_ribbons();
    reset_explode_decal();

    shared.flags.set({Flag::Active, Flag::Launched});
    // Both samples start equal, so a stick that is already held over does not count as a change.
    shared.stick_prev = shared.stick_now = stick();
    shared.launch_health = globals.player.health;
    shared.own_motion = {};
    shared.saved_fov = xCameraGetFOV(&globals.camera);
    ztalkbox::permit({}, allTalk);
    // Only the player's thread starts here; the missile's and the camera's slots are still empty.
    set_state(Thread::Player, State::PlayerHalt);
}

bool active() {
    return shared.flags.has(Flag::Active);
}

// A new launch gets its first step in the same call. The second test of active() is needed because
// launch may refuse.
bool update(xScene* scene, float dt) {
    if (!active() && checkLaunch()) {
        launch();
    }
    if (!active()) {
        return false;
    }
    if (!globals.player.inControl()) {
        kill();
        return false;
    }

    shared.stick_prev = shared.stick_now;
    shared.stick_now = stick();
    updateThreads(dt);
    // A thread has ended the launch, and the player has not been updated yet, so false lets his
    // usual update run this frame.
    if (!active()) {
        return false;
    }

    // If this ends the launch the answer is still true, because his update for the frame has been
    // done.
    updatePlayer(scene, dt);
    update_missle(dt);
    update_hud(dt);
    return true;
}

bool render() {
    if (!shared.flags.has(Flag::Launched)) {
        return false;
    }
    for (state_type* state : shared.threads) {
        if (state) {
            state->render();
        }
    }
    zEntPlayer_MinimalRender(&globals.player.ent);
    render_missle();
    return true;
}

void render_screen() {
    if (shared.flags.has(Flag::Launched)) {
        render_hud();
    }
}

bool event_handler(xBase* /*from*/, Event event, EventParams params, xBase* /*to*/) {
    switch (event) {
        // These two are claimed but need no action. The life events are claimed as well, even when
        // no missile is flying to take them.
        case Event::CruiseFired:
        case Event::CruiseDied:
            return true;
        case Event::CruiseAddLife:
            add_life(params[0], params[1]);
            return true;
        case Event::CruiseSetLife:
            set_life(params[0]);
            return true;
        case Event::CruiseResetLife:
            reset_life();
            return true;
        default:
            return false;
    }
}

}  // namespace cruise_bubble
