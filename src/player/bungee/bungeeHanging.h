#pragma once

#include "foundation/math/shapes.h"
#include "player/bungee/BungeeCamera.h"
#include "player/bungee/BungeeSpring.h"
#include "player/bungee/bungeeShared.h"

struct xEnv;
struct xSurface;

namespace bungee_state {

/// The hero on the cord. Positions are local: they count from the hook point.
class hanging_state_type final : public state_type {
public:
    hanging_state_type() : state_type(state_enum::Hanging) {}

    void start() override;
    void stop() override;
    state_enum update(xScene& scene, float& dt) override;
    void render() override { render_player(true); }

private:
    /// The hook's numbers, made safe to divide by and turned into speeds and accelerations.
    struct Tuning {
        float drop_zoru = 0.0f;
        float detach_accel = 0.0f;
        float dive_accel = 0.0f;  ///< Negative.
        float swayLimit = 0.0f;
        float hit_loss = 0.0f;
        float damage_vel = 0.0f;
        float hit_vel = 0.0f;
    };

    struct ent_info {
        xEnt* ent = nullptr;
        int hits = 0;  ///< In this frame.
    };

    struct env_info {
        const xEnv* env = nullptr;
        bool possible = false;  ///< This frame's motion comes near the level.
    };

    static constexpr int maxEnts = 256;

    // bungeeHanging.cpp
    void readHook(const hook_asset& asset);
    void allow_dive(bool allowed);
    void readStick();
    void update_heading(float dt);
    void updateDive(float dt);
    void update_vmovement(float dt);
    void update_hmovement(float dt);
    void update_animation(float dt);
    void updateWindAndBlur() const;
    void start_detaching();
    state_enum detach_update(float dt);
    xSphere playerSphere() const;

    // bungeeCollide.cpp
    void update_collision(const xScene& scene);
    void collide_start(const xScene& scene);
    bool repath();
    bool ents_repath();
    bool env_repath();
    bool boundary_repath();
    float trigger_collision(ent_info& info, float impact);
    void ouchie(bool from_entity);
    void check_damage(bool from_entity);
    void short_drop_sudden_stop();

    Tuning tuning;
    Spring spring;
    HangingCamera camera;

    xVec3 loc;
    xVec3 vel;
    xVec3 last_loc;
    float heading = 0.0f;
    float turn_vel = 0.0f;

    xVec2 input;
    float input_angle = 0.0f;
    float input_mag = 0.0f;
    float control_scale = 1.0f;  ///< Comes back from 0 after a hit.

    float dive_zoru = 0.0f;  ///< What is left of the push.
    bool diving = false;     ///< Until he rises again.
    bool dive_allowed = false;

    u32 last_health = 0;
    float hit_timer = 0.0f;
    float hit_zoru = 0.0f;  ///< What `hit_timer` began with.
    bool dead = false;
    bool fadingOut = false;

    bool detaching = false;
    xVec3 drop_vel;

    ent_info ents[maxEnts];
    int ent_count = 0;
    env_info env;
};

}  // namespace bungee_state
