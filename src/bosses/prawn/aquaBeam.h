#pragma once

/// The prawn's sonic beam: glowing rings that leave its mouth one after another, each flying on
/// along the way the beam pointed when it left, speeding up, growing and fading with distance. A
/// ring that touches the player hurts him.

#include "bosses/prawn/prawnTweak.h"
#include "foundation/math/shapes.h"
#include "foundation/util/fixed_queue.h"

struct RpAtomic;
struct xModelInstance;

class aqua_beam {
public:
    using config = prawn::BeamConfig;
    static constexpr u32 maxRings = 31;

    struct ring_segment {
        xModelInstance* model = nullptr;
        xVec3 origin;
        float dist = 0.0f;
        float vel = 0.0f;
        u32 sound = 0;
        xMat4x3 mat;  ///< `at` is the way it flies.
    };

    /// Finds the ring model by its asset's identifier. Without it the beam fires no rings.
    void load(const config& cfg, u32 ringAssetID);
    void load(const config& cfg, RpAtomic* ringAtomic);

    void start();
    /// The rings in flight fly on.
    void stop() { on_ = false; }
    void reset();
    void update(float dt);
    void render();
    /// Whether a ring touches the sphere where the ring was last drawn.
    bool hits_sphere(const xSphere& sphere) const;
    /// On, or with rings in flight.
    bool active() const { return on_ || !rings_.empty(); }
    void move(const xVec3& origin, const xVec3& dir) {
        origin_ = origin;
        dir_ = dir;
    }

    bool on() const { return on_; }
    const xVec3& origin() const { return origin_; }
    const xVec3& dir() const { return dir_; }
    RpAtomic* ringAtomic() const { return ringAtomic_; }
    /// The rings in flight, the newest first.
    const fixed_queue<ring_segment, maxRings>& rings() const { return rings_; }

private:
    void update_rings(float dt);
    void emit_ring();
    void kill_ring();
    void update_ring(ring_segment& ring, float dt) const;
    void render_ring(ring_segment& ring) const;
    /// The ring's frame, scaled for how far it has flown.
    void renderMatrix(const ring_segment& ring, xMat4x3& out) const;

    config cfg_;
    bool on_ = false;
    xVec3 origin_;
    xVec3 dir_ = {0, 0, 1};
    float time_ = 0.0f;
    RpAtomic* ringAtomic_ = nullptr;
    float nextEmitTime_ = 0.0f;
    fixed_queue<ring_segment, maxRings> rings_;
    int emitted_ = 0;
};
