#pragma once

#include "authoring/objects/Entity.h"
#include "world/objects/zEGeneratorAsset.h"

namespace authoring {

/// An electric generator. It begins off, and answers On, Off and Toggle.
///
///     scene.place<Generator>("COIL", coil).arcsFrom({0, 2, 0}).arcsTo(post, {0, 2,
///     0}).switchedOn();
class Generator : public EntityOf<Generator, zEGeneratorAsset> {
public:
    Generator(Name name, const Name& model)
        : EntityOf(std::move(name), model, AssetType::ElectricGenerator,
                   BaseType::ElectricGenerator) {}

    /// In its own frame.
    Generator& arcsFrom(const xVec3& offset) {
        record.sourceOffset = offset;
        return *this;
    }

    /// An entity or a move point. Among several it picks one each time that it comes on.
    Generator& arcsTo(Name target, const xVec3& offset = {}) {
        return on(Event::Unknown, std::move(target), Event::Arcto, {offset.x, offset.y, offset.z});
    }

    Generator& switchedOn() {
        record.generatorFlags.set(GeneratorFlag::On);
        return *this;
    }

    /// It then sends itself Off.
    Generator& staysOnFor(float seconds) {
        record.onTime = seconds;
        return *this;
    }
};

}  // namespace authoring
