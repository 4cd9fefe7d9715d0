/*
 * Describes surfaces and numbers them for level geometry. A Surface starts with a full set of
 * defaults, and its setters overwrite fields, most of them raising the flag that goes with the
 * feature. Texture animation is kept per pass, with a flag and an array slot that have to agree.
 * SurfaceMapper hands out keys through keyFor() while pieces are being built, and addTo() later
 * writes the table that turns those keys back into surface IDs.
 */
#include "authoring/objects/Surface.h"

#include <algorithm>

#include "authoring/Error.h"
#include "authoring/Scene.h"

namespace authoring {
namespace {

// Slot in the per-pass arrays: First is 0, and anything else is 1.
int indexOf(SurfacePass pass) {
    return pass == SurfacePass::First ? 0 : 1;
}

xVec3 widened(const xVec2& uv) {
    return {uv.x, uv.y, 0.0f};
}

}  // namespace

Surface& Scene::surface(Name name) {
    return place<Surface>(std::move(name));
}

Surface::Surface(Name name) : ObjectOf(std::move(name), AssetType::Surface, BaseType::Surface) {
    record.slideStart = 20;
    record.slideStop = 10;
    record.friction = 1.0f;
    record.onAtStart = true;
    record.outOfBoundsDelay = -1.0f;
    record.wallJumpHeightFactor = 1.0f;
    record.wallJumpPushFactor = 1.0f;
    // Starting an animation sets its mode but not its scale, so each transform gets a scale of 1
    // in u and v up front.
    for (zSurfUVAnim& transform : record.uv_anim) {
        transform.scale = xVec3{1.0f, 1.0f, 0.0f};
    }
}

Surface& Surface::with(SurfacePhysicsFlag flag) {
    record.physicsFlags.set(flag);
    return *this;
}

// Zero is refused along with negative values, and the check comes first so that a throw leaves the
// record unchanged.
Surface& Surface::friction(float friction) {
    if (friction <= 0.0f) {
        throw Error(name().text + " needs a friction above 0");
    }
    record.friction = friction;
    return *this;
}

Surface& Surface::slide(u8 startDegrees, u8 stopDegrees) {
    record.slideStart = startDegrees;
    record.slideStop = stopDegrees;
    return with(SurfacePhysicsFlag::Slide);
}

Surface& Surface::damaging(u8 damageType, bool passesThrough) {
    record.damageType = damageType;
    // The flag is written either way, so a later damaging(type) with the default argument clears
    // an earlier pass-through.
    record.damageFlags.set(SurfaceDamageFlag::PassThrough, passesThrough);
    return *this;
}

Surface& Surface::knocks(float height, float cooldownSeconds) {
    record.damageKnockHeight = height;
    record.damageCooldown = cooldownSeconds;
    return *this;
}

Surface& Surface::outOfBounds(float delaySeconds) {
    record.outOfBoundsDelay = delaySeconds;
    return with(SurfacePhysicsFlag::OutOfBounds);
}

Surface& Surface::wallJump(float heightFactor, float pushFactor) {
    record.wallJumpHeightFactor = heightFactor;
    record.wallJumpPushFactor = pushFactor;
    return with(SurfacePhysicsFlag::WallJump);
}

Surface& Surface::sticky() {
    record.sticky = true;
    return *this;
}

Surface& Surface::startsOff() {
    record.onAtStart = false;
    return *this;
}

// Environment and bump maps have separate flags and fields, so one surface can carry both.
Surface& Surface::environmentMap(const Name& texture, float shininess) {
    record.matFX.flags.set(SurfaceMatFXFlag::EnvironmentMap);
    record.matFX.environmentMapID = texture.id;
    record.matFX.shininess = shininess;
    return *this;
}

Surface& Surface::bumpMap(const Name& texture, float bumpiness) {
    record.matFX.flags.set(SurfaceMatFXFlag::BumpMap);
    record.matFX.bumpMapID = texture.id;
    record.matFX.bumpiness = bumpiness;
    return *this;
}

Surface& Surface::flipBook(const Name& group, float framesPerSecond, TextureAnimMode mode,
                           SurfacePass pass) {
    record.texture_anim_flags.set(pass);
    zSurfTextureAnim& anim = record.texture_anim[indexOf(pass)];
    anim.mode = mode;
    anim.group = group.id;
    anim.speed = framesPerSecond;
    return *this;
}

// Marks the pass as animated and returns its slot for the caller to fill. A slot holds one mode,
// so scrolls() followed by oscillates() on the same pass ends up oscillating, with the scroll
// speeds still stored. Different passes don't disturb each other.
zSurfUVAnim& Surface::startUVAnim(UVAnimMode mode, SurfacePass pass) {
    record.uv_anim_flags.set(pass);
    zSurfUVAnim& anim = record.uv_anim[indexOf(pass)];
    anim.mode = mode;
    return anim;
}

Surface& Surface::scrolls(const xVec2& speed, float turnSpeed, SurfacePass pass) {
    zSurfUVAnim& anim = startUVAnim(UVAnimMode::Scroll, pass);
    anim.trans_speed = widened(speed);
    anim.rot_speed = turnSpeed;
    return *this;
}

Surface& Surface::pulses(SurfacePass pass) {
    startUVAnim(UVAnimMode::Pulse, pass);
    return *this;
}

Surface& Surface::oscillates(const xVec2& min, const xVec2& max, const xVec2& frequency,
                             SurfacePass pass) {
    zSurfUVAnim& anim = startUVAnim(UVAnimMode::Oscillate, pass);
    anim.min = widened(min);
    anim.max = widened(max);
    anim.freq = widened(frequency);
    return *this;
}

// Finds the surface by ID or appends it, so asking for A, B and A again gives 1, 2 and 1. Key 0 is
// kept for no surface.
u16 SurfaceMapper::keyFor(const Name& surface) {
    if (!surface) {
        return 0;
    }
    // Kept as a number rather than an iterator, it stays valid after push_back; when nothing
    // matches, it already equals the position that the new surface will take.
    const auto index = std::ranges::find(surfaces_, surface.id, &Name::id) - surfaces_.begin();
    if (index == std::ssize(surfaces_)) {
        surfaces_.push_back(surface);
    }
    return static_cast<u16>(index + 1);
}

// Call it after the last keyFor(), since a surface first seen later would have a key without an
// entry. Entries repeat keyFor()'s index + 1, so the order of surfaces_ must not change once keys
// are in use.
void SurfaceMapper::addTo(Package& package) const {
    const auto count = static_cast<u32>(surfaces_.size());
    Bytes bytes = Bytes::of(zSurfaceMapperAsset{.unused = 0, .count = count});
    for (u32 index = 0; index < count; ++index) {
        bytes.add(zSurfaceMapperEntry{.surfaceID = surfaces_[index].id, .key = index + 1});
    }
    package.add(AssetType::SurfaceMapper, nameIn(package), std::move(bytes));
}

}  // namespace authoring
