#pragma once

#include <numbers>

#include "authoring/Object.h"
#include "authoring/art/Color.h"
#include "world/entity/xEntAsset.h"

namespace authoring {

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

/// The builder `Self` of an entity kind, whose `Record` starts with an `xEntAsset`. It begins
/// visible, at the origin and facing +Z. Angles are degrees.
template <class Self, class Record>
class EntityOf : public ObjectOf<Self, Record> {
public:
    using ObjectOf<Self, Record>::record;

    EntityOf(Name name, const Name& model, AssetType type, BaseType baseType)
        : ObjectOf<Self, Record>(std::move(name), type, baseType) {
        record.baseFlags.set({BaseFlag::Entity, BaseFlag::ReceivesShadows});
        record.flags = EntFlag::Visible;
        record.modelID = model.id;
        // Not through the setters: they give back `Self`, which is not built yet.
        record.scale = xVec3::create(1.0f);
        paint({});
    }

    Self& at(const xVec3& position) {
        record.pos = position;
        return self();
    }

    /// 0 faces +Z and 90 faces +X.
    Self& facing(float yaw) { return turned(yaw, 0.0f, 0.0f); }

    Self& turned(float yaw, float pitch, float roll) {
        record.rotation = xVec3{radians(yaw), radians(pitch), radians(roll)};
        return self();
    }

    Self& scaled(float factor) { return scaled(xVec3::create(factor)); }

    Self& scaled(const xVec3& factors) {
        record.scale = factors;
        return self();
    }

    Self& tinted(Color color) {
        paint(color);
        return self();
    }

    Self& hidden() {
        record.flags.clear(EntFlag::Visible);
        return self();
    }

    Self& withSurface(const Name& surface) {
        record.surfaceID = surface.id;
        return self();
    }

    Self& withAnimations(const Name& animationList) {
        record.animListID = animationList.id;
        return self();
    }

    /// Collides by its model's triangles rather than by its bound.
    Self& collidesExactly() { return with(MoreFlag::TriangleCollision); }

    Self& with(Flags<MoreFlag> flags) {
        record.moreFlags.set(flags);
        return self();
    }

    Self& with(Flags<EntFlag> flags) {
        record.flags.set(flags);
        return self();
    }

    /// Carried along by another entity; turning with it too, if `turning`.
    Self& drivenBy(Name driver, bool turning = false) {
        return this->on(Event::Unknown, std::move(driver), Event::DrivenBy, turning ? 1.0f : 0.0f);
    }

    xVec3 position() const { return record.pos; }
    int savedBits() const override { return 2; }

protected:
    using ObjectOf<Self, Record>::self;

private:
    void paint(Color color) {
        record.red = color.r;
        record.green = color.g;
        record.blue = color.b;
        record.alpha = color.a;
    }
};

}  // namespace authoring
