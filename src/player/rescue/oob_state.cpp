// When a rescue starts: the countdown on an out-of-bounds floor, and the calls from outside.

#include "collision/surfaces/zSurface.h"
#include "foundation/text/xStrHash.h"
#include "packages/save/zAutoSave.h"
#include "packages/xST.h"
#include "player/bungee/bungee_state.h"
#include "player/rescue/oobShared.h"
#include "world/flow/zGlobals.h"

namespace oob_state {
namespace {

constexpr zPlayerRecord& player = globals.player;

bool heldByCutscene() {
    return player.controlOff.has(zControlOwner::Cutscene);
}

/// A floor with another delay changes the running countdown by the difference.
void update_max_out_zoru(const xSurface& floor) {
    const float ownDelay = zSurfaceGetOutOfBoundsDelay(floor);
    const float delay = ownDelay < 0.0f ? fixed.out_zoru : ownDelay;
    // The time already spent still counts. With 6 of 9 seconds left, a floor with a delay of 4
    // takes off 5 and leaves 1, which is 4 less the 3 spent.
    shared.out_timer -= shared.max_out_zoru - delay;
    shared.max_out_zoru = delay;
}

// More than a test: on true it has also taken over the floor's delay, from which
// `out_state_type::start` begins its countdown.
bool checkOutOfBounds() {
    const xSurface* floor = player.floorSurface;
    if (!floor || heldByCutscene() || !zSurfaceOutOfBounds(*floor)) {
        return false;
    }
    update_max_out_zoru(*floor);
    return true;
}

struct in_state_type final : state_type {
    constexpr in_state_type() : state_type(state_enum::In) {}

    void start() override {
        shared.out_timer = shared.reset_timer = 0.0f;
        shared.holding_player = false;
    }

    state_enum update(xScene&, float&) override {
        if (checkOutOfBounds()) {
            return state_enum::Out;
        }
        start();
        return state_enum::In;
    }
};

struct out_state_type final : state_type {
    constexpr out_state_type() : state_type(state_enum::Out) {}

    void start() override {
        shared.out_timer = shared.max_out_zoru;
        shared.reset_timer = fixed.reset_zoru;
    }

    /// The countdown runs on in the air, so that hopping about does not put the hand off.
    state_enum update(xScene&, float& dt) override {
        const bool outside = checkOutOfBounds();
        shared.out_timer -= dt;
        if (outside) {
            shared.reset_timer = fixed.reset_zoru;
            return shared.out_timer <= 0.0f ? state_enum::Grab : state_enum::Out;
        }
        if (player.jumpState == JumpState::Grounded) {
            // On the ground and no longer out of bounds, the countdown ends in this very frame, as
            // zero less `dt` passes the test below. In the air, `reset_zoru` has to run out first.
            shared.reset_timer = 0.0f;
        }
        shared.reset_timer -= dt;
        return shared.reset_timer <= 0.0f ? state_enum::In : state_enum::Out;
    }
};

in_state_type inState;
out_state_type outState;

void switchTo(state_enum next) {
    shared.state->stop();
    // The enum value is the index, so the table built in `init` must keep the order of
    // `state_enum`.
    shared.state = shared.states[static_cast<int>(next)];
    shared.state->start();
}

xModelInstance* loadHand() {
    auto* atomic = xSTFindAsset(xStrHash(fixed.hand_model)).object<RpAtomic>(AssetType::Model);
    return atomic ? xEntLoadModel(nullptr, atomic) : nullptr;
}

}  // namespace

// Members not named in the new value get their defaults, so the timers are zero and a pending
// rescue is gone. `inState` needs no `start` here, since those defaults are what it would write.
void init() {
    if (!shared.flags.has(RescueFlag::Enabled)) {
        return;
    }
    // The last scene may have been left in the middle of a rescue.
    shared = {.flags = {RescueFlag::Enabled, RescueFlag::Initialised},
              .state = &inState,
              .states = {&inState, &outState, &grabState(), &dropState()},
              .max_out_zoru = fixed.out_zoru,
              .hand_instance = loadHand()};
}

bool update(xScene* scene, float dt) {
    if (!shared.ready() || zSaveLoadGetPreAutoSave()) {
        return false;
    }
    // Only a teleport after the request cancels it, since `force_start` lowers this flag when it
    // puts a rescue off.
    if (oob_player_teleported) {
        shared.flags.clear(RescueFlag::Pending);
    }
    if (shared.flags.has(RescueFlag::Pending) && !heldByCutscene()) {
        force_start();
    }

    // Repeats until a state names itself, so a change takes effect in the same frame: entering Out
    // already takes this frame's `dt` off the countdown.
    while (true) {
        const state_enum next = shared.state->update(*scene, dt);
        if (next == shared.state->type) {
            return shared.holding_player;
        }
        switchTo(next);
    }
}

void force_start() {
    if (!shared.ready() || shared.flags.has(RescueFlag::Running) || bungee_state::active()) {
        return;
    }
    // Set while the cutscene lasts, and cleared when `update` calls again after it, just before
    // the grab starts.
    shared.flags.set(RescueFlag::Pending, heldByCutscene());
    if (heldByCutscene()) {
        oob_player_teleported = false;
    } else {
        switchTo(state_enum::Grab);
    }
}

bool IsPlayerInControl() {
    return !shared.holding_player;
}

float oob_timer() {
    // Exact comparison works because Out copies `reset_zoru` into the timer on each frame out of
    // bounds, and time in the air takes away from it.
    return shared.reset_timer == fixed.reset_zoru ? shared.out_timer : -1.0f;
}

}  // namespace oob_state
