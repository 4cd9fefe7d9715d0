#pragma once

/// What the files of the bungee jump share.

#include "player/bungee/bungeeAssets.h"
#include "player/bungee/bungee_state.h"

struct xAnimTransition;
struct xModelInstance;

namespace bungee_state {

struct settings {
    float bottom_anim_frac = 0.0f;  ///< The share of the bounce that has the bottom animation.
    float top_anim_frac = 0.0f;
    float bottom_anim_zoru = 0.0f;  ///< Blend times.
    float top_anim_zoru = 0.0f;
    float hit_anim_zoru = 0.0f;
    float damage_rot = 0.0f;  ///< The range of the spin that a hit gives, in turns a second.
    float death_zoru = 0.0f;
    float vel_blur = 0.0f;
    float fade_dist = 0.0f;  ///< Nearer to the camera than this, the cord fades.
    float player_radius = 0.0f;
    float hook_fade_alpha = 0.0f;
    float hook_fade_zoru = 0.0f;

    struct {
        float edge_zone = 0.0f;  ///< The stick aims by this share beyond the sway square.
        float sway = 0.0f;
        float decay = 0.0f;  ///< Per frame.
    } horizontal;

    struct {
        float zoru = 0.0f;
        float anim_out_zoru = 0.0f;
        float min_dist = 0.0f;  ///< A dive is offered between these shares of the way down.
        float max_dist = 0.0f;
    } dive;

    struct {
        float speed = 0.0f;
    } camera;

    struct {
        float spring = 0.0f;
        float decay = 0.0f;  ///< Per frame.
    } turn;
};

enum class state_enum : s32 { Finished = -1, Attaching, Hanging };

struct state_type {
    const state_enum type;

    explicit constexpr state_type(state_enum ownType) : type(ownType) {}

    virtual void start() {}
    virtual void stop() {}

    /// Returns the state that should run now, and leaves in `dt` the time that is left for it.
    virtual state_enum update(xScene& scene, float& dt) = 0;
    virtual void render() {}

protected:
    ~state_type() = default;
};

enum class JumpFlag : u32 {
    Enabled = 0x1,
    Initialised = 0x2,
    Jumping = 0x4,
    Hanging = 0x8,
    HookFadesIn = 0x20,
    HookFadesOut = 0x40,
};

/// The wishes last one frame. The others say what plays, or will after the hit animation.
enum class AnimFlag : u32 {
    DiveWanted = 0x1,
    Dive = 0x2,
    TopWanted = 0x4,
    Top = 0x8,
    BottomWanted = 0x10,
    Bottom = 0x20,
    Hit = 0x40,
    Death = 0x80,
};

struct RunState {
    static constexpr int maxHooks = 8;
    static constexpr int maxDrops = 32;

    Flags<JumpFlag> flags = JumpFlag::Enabled;
    state_type* state = nullptr;  ///< Null between jumps.
    state_type* states[2] = {};   ///< By `state_enum`.

    xAnimTransition* tran_start = nullptr;
    xAnimTransition* tran_detach = nullptr;
    xAnimTransition* tran_dive = nullptr;
    xAnimTransition* tran_dive_out = nullptr;
    xAnimTransition* tran_top = nullptr;
    xAnimTransition* tran_top_out = nullptr;
    xAnimTransition* tran_bottom = nullptr;
    xAnimTransition* tran_bottom_out = nullptr;
    xAnimTransition* tran_hit = nullptr;

    hook_type* hook = nullptr;  ///< Of the current jump, or the last.
    hook_type* hooks[maxHooks] = {};
    xVec3 drop_locs[maxDrops];
    int hook_count = 0;
    int drop_count = 0;

    xModelInstance* player_model = nullptr;
    xModelInstance* ass_part = nullptr;
    xModelInstance* underwear_part = nullptr;  ///< The cord.
    xModelInstance* fadingHook = nullptr;      ///< Its fade can outlast `hook`.

    xVec3 hook_loc;
    xVec3 drop_loc;
    float settle_zoru = 0.0f;  ///< What is left of the flight to the drop-off point.
    Flags<AnimFlag> anim_flags;

    bool ready() const { return flags.has({JumpFlag::Enabled, JumpFlag::Initialised}); }
};

inline settings fixed;
inline RunState shared;

state_type& attachingState();
state_type& hangingState();

/// Follows a hook that moves.
void updateHookLoc();

/// Sets `drop_loc` to the drop-off point nearest to the hook. False when none is in reach.
bool find_drop_off();

// The animations.

/// Finds the transitions in the table that this scene's hero plays, which need not be the one that
/// was built last. False when it lacks them.
bool bindAnimations(const xAnimTable& table);
void startTransition(xAnimTransition* transition);

/// Chooses between the dive, the ends of the bounce and the plain cycle. `depth` runs from 0 at the
/// top to 1 at the bottom, and `speed` from 0 to 1.
void chooseAnimation(bool diving, float depth, float speed);

// The models.

void init_models();
void show_models();
void hide_models();

/// Stretches the cord from the hero's belt to the hook.
void move_wedgie();
void render_player(bool cord);

/// The hook would be in the camera's way, so it turns see-through for the jump.
void fade_hook_out();
void fade_hook_in();
void fade_hook_update(float dt);
void fade_hook_reset();

// The sounds.

enum class Sound { Attach, AttachRemark, Detach, Dive, Peak, Wind, HurtByEntity, Hurt, Death };

void play_sound(Sound sound, float delay = 0.0f);

/// These two leave voice lines alone.
void stop_sound(Sound sound);
void set_volume(Sound sound, float volume);

}  // namespace bungee_state
