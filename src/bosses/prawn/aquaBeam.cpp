/*
 * Launches rings along the beam's direction, flies, draws and frees them, and tests a sphere
 * against them. update() launches at most one ring a call and then moves them all. render() writes
 * each ring's matrix into its model instance, and hits_sphere() reads the place back from there.
 * New rings enter the queue at the front, so the oldest retire from the back. load() must come
 * first, and move() sets where the next ring starts.
 */
#include "bosses/prawn/aquaBeam.h"

#include <cmath>

#include "bosses/prawn/prawnEffects.h"
#include "packages/xST.h"
#include "render/model/xModel.h"

namespace {

/// So long before any time of the beam that the first ring leaves at once.
constexpr float longAgo = -1000000000.0f;

}  // namespace

void aqua_beam::load(const config& cfg, u32 ringAssetID) {
    load(cfg, xSTFindAsset(ringAssetID).object<RpAtomic>(AssetType::Model));
}

// Copies the config, so a later change to the tuning needs another load. Expects no rings in
// flight: unlike reset(), clearing the queue frees no model instance and stops no sound.
void aqua_beam::load(const config& cfg, RpAtomic* ringAtomic) {
    ringAtomic_ = ringAtomic;
    cfg_ = cfg;
    rings_.clear();
}

void aqua_beam::start() {
    on_ = true;
    time_ = 0.0f;
    nextEmitTime_ = longAgo;
}

void aqua_beam::reset() {
    on_ = false;
    while (!rings_.empty()) {
        kill_ring();
    }
    emitted_ = 0;
}

void aqua_beam::update(float dt) {
    time_ += dt;
    if (cfg_.duration >= 0.0f && time_ >= cfg_.duration) {
        on_ = false;
    }
    update_rings(dt);
}

void aqua_beam::update_rings(float dt) {
    if (!on_ && rings_.empty()) {
        return;
    }
    if (on_ && time_ >= nextEmitTime_ + cfg_.emit_delay) {
        // Stepping by the delay, not from the current time, keeps the average rate. With a delay
        // of 0.1, a ring due at 0.1 but launched at 0.11 is still followed by one due at 0.2.
        nextEmitTime_ += cfg_.emit_delay;
        // A beam that fell behind does not catch up on the rings it missed.
        if (time_ >= nextEmitTime_ + cfg_.emit_delay) {
            nextEmitTime_ = time_;
        }
        emit_ring();
    }
    rings_.forEach([&](ring_segment& ring) { update_ring(ring, dt); });
    while (!rings_.empty() && std::fabs(rings_.back().dist) >= cfg_.kill_dist) {
        kill_ring();
    }
}

void aqua_beam::emit_ring() {
    if (rings_.full()) {
        kill_ring();
    }
    // Without a model instance there is nothing to fly, to draw or to hit with.
    xModelInstance* model = ringAtomic_ ? xModelInstanceAlloc(ringAtomic_) : nullptr;
    if (!model) {
        return;
    }
    ring_segment& ring = rings_.push_front();
    ring.model = model;
    ring.origin = origin_;
    ring.dist = 0.0f;
    ring.vel = cfg_.vel;
    // Level and at right angles to the flight. A dir_ straight up or down would leave a zero
    // vector to normalise.
    ring.mat.right = xVec3{dir_.z, 0.0f, -dir_.x}.normal();
    ring.mat.up = dir_.cross(ring.mat.right);
    ring.mat.at = dir_;
    ring.mat.pos = origin_;
    // Until it is first drawn, the hit test finds it where it leaves the mouth.
    renderMatrix(ring, model->mat[0]);

    ring.sound = 0;
    // With an interval of 2, the second, fourth and sixth rings sound. The interval must not be 0,
    // since it divides.
    if (++emitted_ % cfg_.sound_interval == 0) {
        emitted_ = 0;
        ring.sound = prawn::play_sound(prawn::SOUND_RING, ring.mat.pos, 1.0f);
    }
}

void aqua_beam::kill_ring() {
    ring_segment& ring = rings_.back();
    xModelInstanceFree(ring.model);
    ring.model = nullptr;
    if (ring.sound) {
        prawn::kill_sound(prawn::SOUND_RING, ring.sound);
        ring.sound = 0;
    }
    rings_.pop_back();
}

void aqua_beam::update_ring(ring_segment& ring, float dt) const {
    ring.vel += cfg_.accel * dt;
    ring.dist += ring.vel * dt + 0.5f * cfg_.accel * dt * dt;
    ring.mat.pos = ring.origin + ring.mat.at * ring.dist;
}

void aqua_beam::renderMatrix(const ring_segment& ring, xMat4x3& out) const {
    const float scale = cfg_.size + cfg_.grow * ring.dist;
    out = ring.mat;
    out.right *= scale;
    out.up *= scale;
    out.at *= scale;
}

void aqua_beam::render() {
    rings_.forEach([&](ring_segment& ring) { render_ring(ring); });
}

void aqua_beam::render_ring(ring_segment& ring) const {
    xModelInstance& model = *ring.model;
    renderMatrix(ring, model.mat[0]);
    model.alpha = cfg_.alpha;
    const float fading = std::fabs(ring.dist) - cfg_.fade_dist;
    // Fading from 15 to 20, a ring at 17 keeps 1 - 2/5 = 0.6 of its alpha. An empty span takes the
    // 0 branch, so nothing is divided by it.
    if (fading > 0.0f) {
        const float span = cfg_.kill_dist - cfg_.fade_dist;
        model.alpha = fading >= span ? 0.0f : cfg_.alpha * (1.0f - fading / span);
    }
    xModelRender(&model);
}

bool aqua_beam::hits_sphere(const xSphere& sphere) const {
    const xVec3 p = sphere.center - cfg_.hit_offset;
    for (const ring_segment& ring : rings_) {
        // With a hit radius of 0.3 and a grow of 0.15, a ring 10 units out adds 0.3 * 2.5 = 0.75
        // to the sphere's own radius.
        const float reach = cfg_.hit_radius * (cfg_.grow * ring.dist + 1.0f) + sphere.r;
        const xVec3 d = p - ring.model->mat[0].pos;
        if (d.length2() <= reach * reach && std::fabs(d.dot(ring.mat.at)) < reach) {
            return true;
        }
    }
    return false;
}
