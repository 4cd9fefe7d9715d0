#pragma once

/// What the cruise bubble's files share. A launch is three threads of states side by side:
///
///     player:  halt -> aim -> fire -> wait
///     missile:                appear -> fly -----------> explode
///     camera:          aim -----------> seize -> attach  survey -> restore
///
/// The burst starts the survey, and the launch is over when the player's thread is.

#include <array>

#include "foundation/input/xPad.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xQuat.h"
#include "packages/AssetView.h"
#include "player/cruise/cruiseTweak.h"
#include "world/events/Event.h"

struct xAnimSingle;
struct xAnimState;
struct xAnimTable;
struct xAnimTransition;
struct xEnt;
struct xModelInstance;

namespace cruise_bubble {

inline constexpr PadButton cruiseButton = PadButton::L;

enum class Flag : u32 {
    Created = 0x001,
    Initialised = 0x002,
    Launched = 0x004,
    Flying = 0x008,
    Active = 0x010,
    Aiming = 0x020,
    Exploding = 0x040,
    Trail = 0x080,
    NewStrip = 0x100,  ///< The next wake samples are not joined to earlier ones.
    Cheat = 0x200,
};

enum class Thread : s32 { Player, Missle, Camera, Count };

enum class State : s32 {
    None = -1,
    PlayerHalt,
    PlayerAim,
    PlayerFire,
    PlayerWait,
    MissleAppear,
    MissleFly,
    MissleExplode,
    CameraAim,
    CameraSeize,
    CameraAttach,
    CameraSurvey,
    CameraRestore,
    Count,
};

class state_type {
public:
    explicit state_type(State number) : number(number) {}

    virtual void start() {}
    virtual void stop() {}

    /// Answers what the thread shall hold next.
    virtual State update(float dt) = 0;

    virtual void render() {}

    /// In place of `stop`, when the thread is torn down without leaving its state.
    virtual void abort() {}

    const State number;

protected:
    ~state_type() = default;
};

struct Shared {
    Flags<Flag> flags = Flag::Created;
    std::array<state_type*, static_cast<int>(Thread::Count)> threads = {};  ///< Null when idle.
    std::array<state_type*, static_cast<int>(State::Count)> states = {};

    xVec2 stick_prev;
    xVec2 stick_now;

    xVec3 impact_point;
    xVec3 impact_normal;                         ///< The heading, for a burst in the air.
    xModelInstance* missile_instance = nullptr;  ///< Null in a scene without the model.
    std::array<xEnt*, 32> hit_ents = {};
    s32 hit_count = 0;

    u32 launch_health = 0;
    xVec3 own_motion;  ///< The player's since the launch, apart from what the ground gave him.
    float saved_fov = 0.0f;
    AssetView droplet_asset;
    float remark_chance = 0.0f;

    // The wake. The carries are fractions of a sample and of a bubble that are still owed.
    float sample_carry = 0.0f;
    float bubble_carry = 0.0f;
    xMat4x3 trail_prev_mat;
    xQuat trail_prev_rot;

    // From the tables that this scene's hero and missile play.
    xAnimState* anim_aim = nullptr;
    xAnimState* anim_fire = nullptr;
    xAnimState* anim_idle = nullptr;
    xAnimState* missile_anim_fire = nullptr;
    xAnimTransition* tran_to_aim = nullptr;
    xAnimTransition* tran_to_fire = nullptr;
    xAnimTransition* tran_to_normal = nullptr;
};

inline Shared shared;

/// Skips the generator's low bits, which repeat quickly.
inline u32 randomBelow(u32 count) {
    return (xrand() >> 13) % count;
}

// Threads.

/// Setting the state that a thread already holds restarts it.
void set_state(Thread thread, State state);
State currentState(Thread thread);

/// Each file of states enters its objects in `shared.states`.
void initPlayerStates();
void initMissleStates();
void initCameraStates();

template <class Kind>
inline Kind stateObject;

template <class... Kinds>
void registerStates() {
    ((shared.states[static_cast<int>(stateObject<Kinds>.number)] = &stateObject<Kinds>), ...);
}

// The hero.

xMat4x3& get_player_mat();
const xVec3& get_player_loc();
xAnimSingle& playerLayer();
void startPlayerTransition(xAnimTransition* transition);
void show_wand();
void hide_wand();

/// From the player to himself, for his links.
void signal_event(Event event);

/// Whether he may launch from that animation state.
bool isStartAnim(const xAnimState& state);

/// Finds the cruise states and transitions in the table that he plays.
void bindPlayerAnimations(const xAnimTable& table);

}  // namespace cruise_bubble
