#pragma once

#include "authoring/Object.h"
#include "authoring/Package.h"
#include "collision/surfaces/zSurfaceAsset.h"

namespace authoring {

/// What ground, walls or an entity are like. It starts out as the default surface is.
class Surface : public ObjectOf<Surface, zSurfAssetBase> {
public:
    explicit Surface(Name name);

    /// Must be above 0. Ordinary ground has 1, and less is slippery.
    Surface& friction(float friction);

    /// The player starts to slide on slopes steeper than the first angle, and stops below the
    /// second.
    Surface& slide(u8 startDegrees = 20, u8 stopDegrees = 10);
    Surface& damaging(u8 damageType, bool passesThrough = false);

    /// For the damage types that knock: 0 leaves either to QZ.INI.
    Surface& knocks(float height, float cooldownSeconds = 0.0f);
    Surface& outOfBounds(float delaySeconds);
    Surface& wallJump(float heightFactor = 1.0f, float pushFactor = 1.0f);
    Surface& sticky();
    Surface& step() { return with(SurfacePhysicsFlag::Step); }
    Surface& noStand() { return with(SurfacePhysicsFlag::NoStand); }
    Surface& noLedgeGrab() { return with(SurfacePhysicsFlag::NoLedgeGrab); }
    Surface& matchOrientation() { return with(SurfacePhysicsFlag::MatchOrientation); }

    /// Without effect until it is sent On.
    Surface& startsOff();

    Surface& environmentMap(const Name& texture, float shininess);
    Surface& bumpMap(const Name& texture, float bumpiness);

    /// Shows the textures that a group lists, one after the other.
    Surface& flipBook(const Name& group, float framesPerSecond,
                      TextureAnimMode mode = TextureAnimMode::Forward,
                      SurfacePass pass = SurfacePass::First);

    /// Texture coordinates that drift, in tiles and degrees a second.
    Surface& scrolls(const xVec2& speed, float turnSpeed = 0.0f,
                     SurfacePass pass = SurfacePass::First);
    Surface& pulses(SurfacePass pass = SurfacePass::First);

    /// They swing from `min` to `max` and back every 2 / `frequency` seconds.
    Surface& oscillates(const xVec2& min, const xVec2& max, const xVec2& frequency,
                        SurfacePass pass = SurfacePass::First);

private:
    Surface& with(SurfacePhysicsFlag flag);
    zSurfUVAnim& startUVAnim(UVAnimMode mode, SurfacePass pass);
};

/// Gives level triangles their surfaces. A scene's is `scene.table<SurfaceMapper>()`.
class SurfaceMapper : public Table {
public:
    /// What the environment calls the mapper of this package.
    static Name nameIn(const Package& package) { return package.code() + " SURFACE MAPPER"; }

    /// The surface key for level pieces of this surface; for no surface, that of the default one.
    u16 keyFor(const Name& surface);

    void addTo(Package& package) const override;

private:
    std::vector<Name> surfaces_;  ///< Keys count from 1.
};

}  // namespace authoring
