#pragma once

/// The prawn's sonic beam: glowing rings that leave its mouth one after another, each flying on
/// along the way the beam pointed when it left, speeding up, growing and fading with distance. A
/// ring that touches the player hurts him.

#include <array>

#include "bosses/prawn/prawnTweak.h"
#include "foundation/math/shapes.h"

struct RpAtomic;
struct xModelInstance;

/// A ring buffer that holds one fewer than its slots, fixed in place.
template <class T, int Capacity>
class fixed_queue {
public:
    static constexpr int slots = Capacity + 1;

    bool empty() const { return first_ == last_; }
    int size() const { return (last_ + slots - first_) % slots; }
    bool full() const { return size() == Capacity; }

    /// The new front, the newest.
    T& push_front() {
        first_ = (first_ + slots - 1) % slots;
        return items_[first_];
    }
    void pop_back() { last_ = (last_ + slots - 1) % slots; }
    T& front() { return items_[first_]; }
    /// The oldest.
    T& back() { return items_[(last_ + slots - 1) % slots]; }
    void clear() { first_ = last_ = 0; }

    /// From the newest to the oldest.
    template <class Visit>
    void forEach(Visit&& visit) {
        for (int at = first_; at != last_; at = (at + 1) % slots) {
            visit(items_[at]);
        }
    }
    template <class Visit>
    void forEach(Visit&& visit) const {
        for (int at = first_; at != last_; at = (at + 1) % slots) {
            visit(items_[at]);
        }
    }

private:
    std::array<T, slots> items_ = {};
    int first_ = 0;
    int last_ = 0;
};

class aqua_beam {
public:
    using config = prawn::BeamConfig;
    static constexpr int maxRings = 31;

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
    int ringCount() const { return rings_.size(); }
    const xVec3& origin() const { return origin_; }
    const xVec3& dir() const { return dir_; }
    RpAtomic* ringAtomic() const { return ringAtomic_; }
    template <class Visit>
    void forEachRing(Visit&& visit) const {
        rings_.forEach(visit);
    }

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
