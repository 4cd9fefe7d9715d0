#pragma once

#include "authoring/objects/Entity.h"
#include "world/objects/zEntSimpleObjAsset.h"

namespace authoring {

/// What props and tracks share. They begin solid.
template <class Self, class Record>
class SimpleObjectOf : public EntityOf<Self, Record> {
public:
    SimpleObjectOf(Name name, const Name& model, AssetType type, BaseType baseType)
        : EntityOf<Self, Record>(std::move(name), model, type, baseType) {
        this->record.collision = PropCollision::Solid;
    }

    /// Nothing bumps into it, until it is sent Collision On.
    Self& passable() {
        this->record.collision = {};
        return this->self();
    }
};

/// A simple object: scenery that links can show, hide and animate.
class Prop : public SimpleObjectOf<Prop, xSimpleObjAsset> {
public:
    Prop(Name name, const Name& model)
        : SimpleObjectOf(std::move(name), model, AssetType::SimpleObject, BaseType::SimpleObject) {}

    /// Plays one clip for ever, which is cheaper than an animation list.
    Prop& loops(const Name& clip) { return withAnimations(clip); }

    /// Drawn before all else and centred on the camera; lower orders first.
    Prop& asSkyDome(int order = 0, bool followsHeight = true);

    /// A deadly liquid into which things sink by `depth`. Goo of one group freezes together.
    Prop& asGoo(float depth, int group = 0);
};

class Track : public SimpleObjectOf<Track, xTrackAsset> {
public:
    Track(Name name, const Name& model)
        : SimpleObjectOf(std::move(name), model, AssetType::Track, BaseType::Track) {}

    int savedBits() const override { return 0; }
};

}  // namespace authoring
