#pragma once

/// Straight, fast bolts that hurt what they hit. The owner updates and draws its emitter itself,
/// and hangs particles, decals and callbacks on the moments of a bolt's life.

#include <array>
#include <span>

#include "effects/containers/static_queue.h"
#include "platform/kit/types.h"

class TriangleBatch;
class xDecalEmitter;
struct xEnt;
struct xParEmitter;

class xLaserBoltEmitter {
public:
    /// Call `refresh_config` after changing it.
    struct config {
        float radius = 0.0f;  ///< The full width, despite its name.
        float length = 0.0f;  ///< How far the streak reaches behind last frame's head.
        float vel = 0.0f;
        float fade_dist = 0.0f;
        float kill_dist = 0.0f;
        float safe_dist = 0.0f;   ///< Nothing that moves is hit nearer than this.
        float hit_radius = 0.0f;  ///< For the owner.
        float rand_ang = 0.0f;    ///< Radians, from one extreme of the spread to the other.
        float scar_life = 0.0f;   ///< For the owner.
        xVec2 bolt_uv[2];         ///< At the tail and at the head.
        s32 hit_interval = 0;     ///< Frames between a bolt's tests. With 0 it hits nothing.
        float damage = 0.0f;
    };

    /// Distances are measured from the origin.
    struct bolt {
        xVec3 origin;
        xVec3 dir;
        xVec3 loc;  ///< The head.
        xVec3 hitNormal;
        float dist = 0.0f;
        float hitDist = 0.0f;  ///< Where the head stops.
        float prevDist = 0.0f;
        float testedDist = 0.0f;
        xEnt* hitObject = nullptr;  ///< To be hurt when the head arrives.
        float trailRemainder = 0.0f;
        u32 user = 0;  ///< For the owner's callbacks.

        xVec3 pointAt(float distance) const { return origin + dir * distance; }
    };

    enum fx_when_enum {
        FX_LAUNCH,
        FX_IMPACT,
        FX_BIRTH,        ///< While the streak is still leaving the muzzle.
        FX_IMPACT_HOLD,  ///< While the tail catches up with the stopped head.
        FX_HEAD,
        FX_TAIL,
        FX_KILL,
        MAX_FX_WHEN,
    };

    enum class EffectType : u32 { Particles, Decal, DecalTrail, Callback };

    /// Where particles fly. Decals follow the bolt for all but `HitNormal`.
    enum class Orientation : u32 { Unchanged, Forward, Backward, HitNormal };

    /// One whose type's target is null does nothing.
    struct effect_data {
        EffectType type = EffectType::Particles;
        Orientation orientation = Orientation::Unchanged;
        float rate = 0.0f;  ///< Of a trail: decals per unit of distance.
        xParEmitter* particles = nullptr;
        xDecalEmitter* decals = nullptr;
        void (*callback)(bolt&, void* context) = nullptr;
        void* context = nullptr;
        float inverseRate = 0.0f;  ///< The emitter's own.
    };

    config cfg;

    /// Once a scene.
    void init(u32 maxBolts, const char* name = nullptr);
    void refresh_config();

    void set_texture(const char* name);
    void set_texture(u32 id);
    void set_texture(RwTexture* texture);
    void set_texture(RwRaster* raster) { raster_ = raster; }

    /// The owner keeps the list alive.
    void attach_effects(fx_when_enum when, std::span<effect_data> effects);

    /// Kills every bolt.
    void reset();

    /// `dir` is a unit vector. When the emitter is full, its oldest bolt vanishes.
    void emit(const xVec3& origin, const xVec3& dir);
    void update(float dt);

    /// The owner sets the blending.
    void render() const;
    bool visible() const { return !bolts_.empty(); }

    /// The newest first.
    const static_queue<bolt>& bolts() const { return bolts_; }

private:
    void update(bolt& b, float dt) const;
    void pre_collide(bolt& b) const;
    void collide_update(bolt& b) const;
    void apply_damage(const bolt& b) const;
    void update_fx(bolt& b, float dt) const;
    void emit_fx(fx_when_enum when, bolt& b, float from, float to, float dt) const;
    void reset_fx(fx_when_enum when);
    void render(const bolt& b, TriangleBatch& batch) const;

    static_queue<bolt> bolts_;
    float inverseFade_ = 0.0f;
    RwRaster* raster_ = nullptr;
    u32 counter_ = 0;  ///< Of emissions and updates: it shifts which bolts are tested.
    std::array<std::span<effect_data>, MAX_FX_WHEN> effects_;
};
