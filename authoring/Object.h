#pragma once

#include "authoring/Bytes.h"
#include "authoring/Name.h"
#include "world/events/xBaseAsset.h"

namespace authoring {

class Scene;

struct Link {
    Event trigger;
    Name target;
    Event action;
    EventParams params;
    Name widget;
    Name sender;  ///< When given, only events from this object fire the link.
};

/// A scene object in the making. Kinds derive from `ObjectOf` or `EntityOf`.
class Object {
public:
    Object(Name name, AssetType type) : name_(std::move(name)), type_(type) {}
    Object(const Object&) = delete;
    virtual ~Object() = default;

    const Name& name() const { return name_; }
    operator const Name&() const { return name_; }
    AssetType assetType() const { return type_; }
    const std::vector<Link>& links() const { return links_; }

    /// What the object takes of its scene's saved state when it is persistent.
    virtual int savedBits() const { return 1; }

    /// The whole asset: the record, what the kind puts after it, and the links.
    Bytes write() const;

    /// The last chance to add the further assets and objects that this one needs.
    virtual void finish(Scene&) {}

    virtual bool isPersistent() const = 0;

protected:
    virtual Bytes recordBytes() const = 0;
    virtual Bytes beforeLinks() const { return {}; }
    virtual Bytes afterLinks() const { return {}; }

    void addLink(Link link) { links_.push_back(std::move(link)); }

private:
    Name name_;
    AssetType type_;
    std::vector<Link> links_;
};

/// The builder `Self` of a kind whose asset starts with `Record`. Setters give the builder back.
template <class Self, class Record>
class ObjectOf : public Object {
public:
    /// The record that the game reads, for what no setter covers.
    Record record{};

    ObjectOf(Name name, AssetType type, BaseType baseType) : Object(std::move(name), type) {
        record.id = this->name().id;
        record.baseType = baseType;
        record.baseFlags = {BaseFlag::Enabled, BaseFlag::Valid};
    }

    /// For the kinds that are stored as dynamic assets, such as "game_object:Taxi".
    ObjectOf(Name name, std::string_view dynamicType, BaseType baseType)
        : ObjectOf(std::move(name), AssetType::Dynamic, baseType) {
        record.type = xStrHash(dynamicType);
    }

    /// When this object gets `trigger`, it sends `action` to `target`.
    Self& on(Event trigger, Name target, Event action, EventParams params = {}, Name widget = {}) {
        return link({trigger, std::move(target), action, params, std::move(widget)});
    }

    Self& link(Link link) {
        addLink(std::move(link));
        return self();
    }

    /// Deaf and idle until it is sent Enable.
    Self& disabled() {
        record.baseFlags.clear(BaseFlag::Enabled);
        return self();
    }

    /// Keeps its state over a lost life, a scene change and a save.
    Self& persistent() {
        record.baseFlags.set(BaseFlag::Persistent);
        return self();
    }

    bool isPersistent() const override { return record.baseFlags.has(BaseFlag::Persistent); }

protected:
    Self& self() { return static_cast<Self&>(*this); }
    Bytes recordBytes() const override { return Bytes::of(record); }
};

}  // namespace authoring
