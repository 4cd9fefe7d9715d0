#pragma once

/// What lights a scene: kits for its models, lights for its level, and fog.

#include "authoring/Scene.h"
#include "authoring/art/Color.h"
#include "render/light/xFogAsset.h"
#include "render/light/zLightAsset.h"

namespace authoring {

/// The lights by which models are drawn. The environment and entities name theirs.
///
///     Name day = LightKit().ambient(rgb(0x506070)).sun(rgb(0xFFF0D0), {1, -2, 1})
///         .addTo(scene, "DAY");
class LightKit {
public:
    LightKit& ambient(const Color& color);

    /// `direction` is the way in which the light travels.
    LightKit& sun(const Color& color, const xVec3& direction);
    LightKit& point(const Color& color, const xVec3& position, float radius);

    /// `coneAngle` is in radians.
    LightKit& spot(const Color& color, const xVec3& position, const xVec3& direction, float radius,
                   float coneAngle);

    Bytes write() const;
    Name addTo(Package& package, Name name) const;

private:
    xLightKitLight& addLight(KitLightType type, const Color& color, const xVec3& position,
                             const xVec3& direction);

    std::vector<xLightKitLight> lights_;
};

/// A light that shines on the level geometry, at the vertices of those meshes that are `lit`. It
/// starts as a white point light that is on.
class Light : public ObjectOf<Light, zLightAsset> {
public:
    explicit Light(Name name);

    Light& at(const xVec3& position);
    Light& color(const Color& color);
    Light& radius(float radius);

    /// Spot lights shine along +z. The angle is in radians.
    Light& spot(float coneAngle);
    Light& effect(LightEffect effect);
    Light& follows(const Name& entity);

    /// Until it is sent On. A flicker or cauldron light starts on all the same.
    Light& off();
};

/// Fog that comes when it is sent On.
class Fog : public ObjectOf<Fog, xFogAsset> {
public:
    explicit Fog(Name name);

    /// Of the fog, and of the background behind everything.
    Fog& color(const Color& color);
    Fog& background(const Color& color);

    /// Nothing is drawn beyond `end`.
    Fog& range(float start, float end);

    /// How long it takes to replace another fog.
    Fog& transition(float seconds);

    /// Comes on by itself when the scene starts.
    Fog& fromTheStart();
};

}  // namespace authoring
