/*
 * Draws fading textured trails as triangle strips through joints that their owners insert.
 * Inserting a joint puts the ribbon on a global list, which the scene's update and render
 * functions walk. Update advances each ribbon's own clock, drops joints that have outlived their
 * life and takes empty ribbons off the list. Render sorts the list by render state when something
 * has changed it, then builds two vertices per joint, with colour and width read from a curve by
 * age. The joints come from one shared pool, which must be set up before a ribbon's `init`.
 */
#include "effects/trails/xFXRibbon.h"

#include <algorithm>
#include <tuple>

#include "effects/effectDrawing.h"
#include "foundation/math/xVec3.h"
#include "foundation/text/xStrHash.h"
#include "platform/kit/renderState.h"
#include "platform/kit/texture.h"

tier_queue_allocator xFXRibbon::joint_alloc;

namespace {

constexpr u32 jointsPerBlock = 32;
constexpr u32 jointBlocks = 128;
// Each joint becomes two vertices, one on either edge, so a strip holds half as many joints as the
// buffer has vertices.
constexpr u32 jointsPerStrip = effectBufferVertices / 2;

std::array<xFXRibbon*, 64> active_ribbons;
std::size_t active_ribbons_size = 0;
bool ribbons_dirty = false;  ///< They must be sorted again.

std::span<xFXRibbon*> activeRibbons() {
    return {active_ribbons.data(), active_ribbons_size};
}

/// False when it was not in the list.
bool unlist(const xFXRibbon* ribbon) {
    const std::span<xFXRibbon*> ribbons = activeRibbons();
    // `std::remove` keeps the order of the ribbons that stay, so a sorted list is still sorted and
    // needs no dirty flag.
    const auto removed = static_cast<std::size_t>(
        ribbons.end() - std::remove(ribbons.begin(), ribbons.end(), ribbon));
    active_ribbons_size -= removed;
    return removed > 0;
}

/// A unit vector square to the unit `direction`, turned about it by `angle`.
xVec3 get_normal(const xVec3& direction, float angle) {
    const xVec3 size = direction.get_abs();
    const xVec3 leastAxis = size.x < size.y && size.x < size.z ? g_X3
                            : size.y < size.z                  ? g_Y3
                                                               : g_Z3;
    // Crossing with the axis that `direction` leans on least keeps this vector well away from zero
    // length. The second cross product is square to it and just as long, so the one division below
    // makes the sum a unit vector at any angle.
    const xVec3 across = direction.cross(leastAxis);
    return (across * icos(angle) + direction.cross(across) * isin(angle)) / across.length();
}

}  // namespace

void xFXRibbon::init(const char* /*name*/, const char* /*debugGroup*/) {
    // Only a listed ribbon's joints are of this scene's pool.
    if (unlist(this)) {
        joints_.clear();
    }
    activated_ = false;
    clock_ = 0;
    joints_.init(joint_alloc);
    // A life set beforehand is kept, but the values derived from it are not computed here; that
    // takes `refresh_config`.
    if (cfg.life <= 0.0f) {
        set_default_config();
    }
}

void xFXRibbon::set_default_config() {
    cfg = {.life = 1.0f, .pivot = 0.5f};
    refresh_config();
}

void xFXRibbon::refresh_config() {
    // The inverse turns an age into a place on the curve, and the milliseconds decide when a joint
    // is dropped: a life of 0.5 gives 2.0 and 500.
    inverseLife_ = divideOr(1.0f, cfg.life, 0.0f);
    lifeMilliseconds_ = saturate<u32>(1000.0f * cfg.life);
    ribbons_dirty |= activated_;
}

void xFXRibbon::set_texture(const char* name) {
    set_texture(xStrHash(name));
}

void xFXRibbon::set_texture(u32 id) {
    set_texture(findEffectTexture(id));
}

void xFXRibbon::set_texture(RwTexture* texture) {
    set_raster(rasterOf(texture));
}

void xFXRibbon::set_raster(RwRaster* raster) {
    raster_ = raster;
    ribbons_dirty |= activated_;
}

void xFXRibbon::insert(const xVec3& position, const xVec3& normal, float widthScale,
                       float alphaScale, Flags<RibbonJointFlag> flags) {
    // The mask lets callers pass only `Break`, so they can't set the ribbon's own bits by
    // accident.
    add({flags & RibbonJointFlag::Break, clock_, position, normal, 0.0f, widthScale, alphaScale});
}

void xFXRibbon::insert(const xVec3& position, float angle, float widthScale, float alphaScale,
                       Flags<RibbonJointFlag> flags) {
    using enum RibbonJointFlag;
    // The direction of the trail depends on the neighbouring joints, so the normal is left pending
    // until the joint is first drawn.
    const Flags<RibbonJointFlag> kept = (flags & Break) | FromAngle | NormalPending;
    add({kept, clock_, position, g_O3, angle, widthScale, alphaScale});
}

/// When the pool is empty a ribbon pays with its own oldest joints.
void xFXRibbon::add(const joint_data& joint) {
    while (joints_.front_full() && !joints_.empty()) {
        joints_.pop_back();
    }
    // Still full with no joints of its own left to give up: the new joint is dropped.
    if (joints_.front_full()) {
        return;
    }
    joints_.push_front();
    joints_.front() = joint;
    activate();
}

void xFXRibbon::activate() {
    // `add` calls this for every joint; the flag keeps the ribbon from being listed twice.
    if (!activated_ && active_ribbons_size < active_ribbons.size()) {
        active_ribbons[active_ribbons_size++] = this;
        ribbons_dirty = true;
    }
    activated_ = true;
}

void xFXRibbon::deactivate() {
    unlist(this);
    activated_ = false;
}

float xFXRibbon::get_age(const joint_data& joint) const {
    return 0.001f * static_cast<float>(clock_ - joint.birth);
}

void xFXRibbon::update(float dt) {
    clock_ += saturate<u32>(1000.0f * dt);
    dropOldJoints();
    if (joints_.empty()) {
        deactivate();
    }
}

/// The oldest joint lingers at full age until the next one is as old, so that the tail ends on the
/// curve's last node.
void xFXRibbon::dropOldJoints() {
    const auto isSpent = [this](const joint_data& joint) {
        return clock_ - joint.birth >= lifeMilliseconds_;
    };
    while (!joints_.empty() && isSpent(joints_.back())) {
        // Pins the joint at exactly full age. With a life of 500 and the clock at 1200, a joint
        // born at 600 is moved to 700; if the next was born at 800, its age is 400 and the pinned
        // joint stays. At 1300 the next is spent too, and the older one goes. A lone spent joint
        // goes at once.
        joints_.back().birth = clock_ - lifeMilliseconds_;
        if (joints_.size() > 1 && !isSpent(joints_[joints_.size() - 2])) {
            return;
        }
        joints_.pop_back();
    }
}

int xFXRibbon::render_compare(const xFXRibbon& other) const {
    // Rasters go by when they were made, not by address, so that pictures repeat.
    const auto statesOf = [](const xFXRibbon& ribbon) {
        return std::tuple(ribbon.raster_ ? ribbon.raster_->serial : 0u, ribbon.cfg.srcBlend,
                          ribbon.cfg.destBlend);
    };
    return (statesOf(*this) > statesOf(other)) - (statesOf(*this) < statesOf(other));
}

void xFXRibbon::start_render() const {
    RwRenderStateSet(rwState::srcBlend, cfg.srcBlend);
    RwRenderStateSet(rwState::destBlend, cfg.destBlend);
    RwRenderStateSet(rwState::textureRaster, raster_);
}

/// Strips that follow each other share a joint, unless a break parts them.
void xFXRibbon::render() {
    // Two nodes make the one segment that interpolation needs; with fewer, the unsigned
    // subtraction below would wrap.
    if (curve_.size() < 2) {
        return;
    }
    curveCursor_ = curve_.size() - 2;
    for (u32 left = joints_.size(); left > 1;) {
        const u32 oldest = left - 1;
        const u32 most = std::min(left, jointsPerStrip);
        u32 count = 1;
        while (count < most && !joints_[oldest - count].flags.has(RibbonJointFlag::Break)) {
            ++count;
        }
        if (count > 1) {
            render_strip(oldest, count);
        }
        const bool broken = count < most;
        // After a break the next strip starts at the breaking joint, so all `count` joints are
        // done. Otherwise the last joint is kept to start the next strip: with 10 left and a limit
        // of 4, joints 9 to 6 are drawn and 7 are left, starting again at 6. At the end this
        // leaves 1, which stops the loop.
        left -= broken ? count : count - 1;
    }
}

void xFXRibbon::render_strip(u32 oldest, u32 count) {
    const std::span<RxObjSpace3DVertex> strip = gRenderBuffer.vertices.first(2 * count);
    for (std::size_t step = 0; step < count; ++step) {
        const u32 index = oldest - static_cast<u32>(step);
        refresh_joint(index);
        const joint_data& joint = joints_[index];
        const auto [color, width] = eval_joint(joint);

        // By the global index, so that the texture stays with the joints as the trail moves on.
        const float u = joints_.global_index(index) % 2 == 0 ? 1.0f : 0.0f;
        // The pivot splits the width about the joint: at 0.5 half lies on each side, at 0 all of
        // it lies opposite the normal.
        const xVec3 edge = joint.position + joint.normal * (cfg.pivot * width);
        strip[2 * step] = effectVertex(edge, color, u, 0.0f);
        strip[2 * step + 1] = effectVertex(edge - joint.normal * width, color, u, 1.0f);
    }
    drawInWorld(RwPrimitive::TriangleStrip, strip);
}

void xFXRibbon::refresh_joint(u32 index) {
    joint_data& joint = joints_[index];
    if (!joint.flags.has(RibbonJointFlag::NormalPending)) {
        return;
    }
    joint.flags.clear(RibbonJointFlag::NormalPending);
    // Index 0 is the newest. At either end of the trail the joint stands in for its missing
    // neighbour, so a lone joint gives a zero direction and takes the fallback normal in the XY
    // plane.
    const joint_data& newer = joints_[index > 0 ? index - 1 : index];
    const joint_data& older = joints_[std::min(index + 1, joints_.size() - 1)];
    const xVec3 along = newer.position - older.position;
    joint.normal = along.length2() > 0.00001f ? get_normal(along.normal(), joint.angle)
                                              : xVec3{icos(joint.angle), isin(joint.angle), 0.0f};
}

/// Joints come oldest first, so the cursor only moves down.
xFXRibbon::JointLook xFXRibbon::eval_joint(const joint_data& joint) {
    const float age = std::min(get_age(joint) * inverseLife_, 1.0f);
    // With nodes at 0, 0.5 and 1 the cursor starts at 1. An age of 0.75 stays there with a
    // fraction of 0.5; an age of 0.25 moves it to 0, again with 0.5. Drawing joints newest first
    // would leave the cursor stuck too low.
    while (curveCursor_ > 0 &&
           !(curve_[curveCursor_].zoru <= age && age <= curve_[curveCursor_ + 1].zoru)) {
        --curveCursor_;
    }
    const curve_node& from = curve_[curveCursor_];
    const curve_node& to = curve_[curveCursor_ + 1];
    const float fraction = divideOr(age - from.zoru, to.zoru - from.zoru, 0.0f);
    return {mixColors(from.color, to.color, fraction, joint.alphaScale),
            LERP(fraction, from.width, to.width) * joint.widthScale};
}

void xFXRibbonSceneEnter() {
    xFXRibbon::joint_alloc.init(sizeof(xFXRibbon::joint_data), jointsPerBlock, jointBlocks);
    // Forgets the old ribbons without touching them. `init` then finds them unlisted and leaves
    // their old joints alone.
    active_ribbons_size = 0;
}

void xFXRibbonUpdate(float dt) {
    // A copy, since ribbons leave the list as they run out.
    const auto listed = active_ribbons;
    // Walking the live list would skip ribbons: when the first of three leaves, the second moves
    // into its place and the loop goes on to the third.
    for (xFXRibbon* ribbon : std::span(listed).first(active_ribbons_size)) {
        ribbon->update(dt);
    }
}

void xFXRibbonRender() {
    if (ribbons_dirty) {
        std::ranges::sort(activeRibbons(), [](const xFXRibbon* a, const xFXRibbon* b) {
            return a->render_compare(*b) < 0;
        });
        ribbons_dirty = false;
    }
    RwRenderStateSet(rwState::depthWrite, false);
    RwRenderStateSet(rwState::depthTest, true);
    RwRenderStateSet(rwState::shadeMode, RwShadeMode::Gouraud);
    RwRenderStateSet(rwState::cullMode, RwCullMode::None);

    const xFXRibbon* previous = nullptr;
    for (xFXRibbon* ribbon : activeRibbons()) {
        if (!ribbon->visible()) {
            continue;
        }
        // `previous` is the last ribbon drawn, not the last one listed, so it matches the states
        // now set. Neighbours with equal states share one setup, which is what the sorting is for.
        if (!previous || ribbon->render_compare(*previous) != 0) {
            ribbon->start_render();
        }
        ribbon->render();
        previous = ribbon;
    }
}
