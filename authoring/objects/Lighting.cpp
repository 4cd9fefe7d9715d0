/*
 * Builds light kits, level lights and fog. A kit gathers its lights in a vector and becomes one
 * asset when it is written, while lights and fogs are objects placed in a scene, whose setters
 * write straight into their records. Colors are stored as float channels for lights and as bytes
 * for fog.
 */
#include "authoring/objects/Lighting.h"

#include "authoring/objects/Camera.h"

namespace authoring {
namespace {

constexpr xVec3 down = {0.0f, -1.0f, 0.0f};

iLightColor lightColor(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

xLightKitLight& LightKit::addLight(KitLightType type, const Color& color, const xVec3& position,
                                   const xVec3& direction) {
    // The reference holds until the next light is added, since the vector may then move its
    // elements. The callers finish with it at once.
    xLightKitLight& light = lights_.emplace_back();
    light.type = type;
    light.color = lightColor(color);
    // The second point lies behind the light, against its travel: for down at the origin it is {0,
    // 1, 0}. A zero direction would make both points the same.
    light.matrix = viewFrom(position, position - direction);
    return light;
}

LightKit& LightKit::ambient(const Color& color) {
    // An ambient light takes no direction from the caller; down merely gives the matrix a valid
    // one.
    addLight(KitLightType::Ambient, color, {}, down);
    return *this;
}

LightKit& LightKit::sun(const Color& color, const xVec3& direction) {
    addLight(KitLightType::Directional, color, {}, direction);
    return *this;
}

LightKit& LightKit::point(const Color& color, const xVec3& position, float radius) {
    addLight(KitLightType::Point, color, position, down).radius = radius;
    return *this;
}

LightKit& LightKit::spot(const Color& color, const xVec3& position, const xVec3& direction,
                         float radius, float coneAngle) {
    xLightKitLight& light = addLight(KitLightType::SoftSpot, color, position, direction);
    light.radius = radius;
    light.coneAngle = coneAngle;
    return *this;
}

Bytes LightKit::write() const {
    xLightKit head;
    head.lightCount = static_cast<u32>(lights_.size());
    // The count leads and the lights follow in the order in which they were added. Writing leaves
    // the kit unchanged, so it can be added again under another name.
    return Bytes::of(head).addAll(lights_);
}

Name LightKit::addTo(Package& package, Name name) const {
    return package.add(AssetType::LightKit, std::move(name), write());
}

Light& Scene::light(Name name) {
    return place<Light>(std::move(name));
}

Light::Light(Name name) : ObjectOf(std::move(name), AssetType::Light, BaseType::Light) {
    record.flags = {LightAssetFlag::StartsOn, LightAssetFlag::LightsLevel};
    color({}).radius(5.0f);
}

Light& Light::at(const xVec3& position) {
    record.pos = position;
    return *this;
}

Light& Light::color(const Color& color) {
    record.color = lightColor(color);
    return *this;
}

Light& Light::radius(float radius) {
    record.radius = radius;
    return *this;
}

Light& Light::spot(float coneAngle) {
    record.shape = LightShape::Spot;
    record.coneAngle = coneAngle;
    return *this;
}

Light& Light::effect(LightEffect effect) {
    record.effect = effect;
    return *this;
}

Light& Light::follows(const Name& entity) {
    record.attachID = entity.id;
    return *this;
}

Light& Light::off() {
    // LightsLevel stays set, so the light still belongs to the level once it is switched on.
    record.flags.clear(LightAssetFlag::StartsOn);
    return *this;
}

Fog& Scene::fog(Name name) {
    return place<Fog>(std::move(name));
}

Fog::Fog(Name name) : ObjectOf(std::move(name), AssetType::Fog, BaseType::Fog) {
    record.density = 1.0f;
    color(rgb(0xA0B8C8)).range(30.0f, 150.0f);
}

Fog& Fog::color(const Color& color) {
    record.fogColor = color.bytes();
    // The background follows the fog color, so a different background() must be given after
    // color(), or it is overwritten.
    return background(color);
}

Fog& Fog::background(const Color& color) {
    record.backgroundColor = color.bytes();
    return *this;
}

Fog& Fog::range(float start, float end) {
    record.start = start;
    record.end = end;
    return *this;
}

Fog& Fog::transition(float seconds) {
    record.transitionTime = seconds;
    return *this;
}

Fog& Fog::fromTheStart() {
    // The fog links to itself: when the scene is prepared, it sends itself On.
    return on(Event::ScenePrepare, name(), Event::On);
}

}  // namespace authoring
