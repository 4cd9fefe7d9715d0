#pragma once

#include "authoring/Object.h"
#include "authoring/Package.h"

namespace authoring {

// The builders, each in its header in authoring/objects/.
class Boulder;
class Button;
class CameraMarker;
class Conditional;
class Counter;
class Destructible;
class Dispatcher;
class Emitter;
class Environment;
class Fog;
class Group;
class Hangable;
class Light;
class MovePoint;
class Npc;
class ParticleSystem;
class Pendulum;
class Pickup;
class Platform;
class Player;
class Portal;
class Prop;
class Script;
class SoundEffect;
class Surface;
class Timer;
class Trigger;
class Volume;

/// A package with objects in it: a level, or a resident package, whose objects are built into every
/// level. Builders stay where they are, so references to them can be kept.
///
///     auto& gate = scene.platform("GATE", gateModel).at({0, 0, 12}).slides(Axis::Y, 4.0f, 1.5f);
///     scene.button("GATE BUTTON", buttonModel).at({3, 0, 8})
///         .on(Event::ButtonPress, gate, Event::Run);
class Scene : public Package {
public:
    using Package::Package;

    /// An object of any kind. The commonest kinds have a short form below.
    template <class Kind, class... Arguments>
    Kind& place(Arguments&&... arguments) {
        auto object = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
        return static_cast<Kind&>(*objects_.emplace_back(std::move(object)));
    }

    /// The scene's one environment, made on first use. It holds the level geometry.
    Environment& environment();
    Player& player(Name model);

    Boulder& boulder(Name name, Name model);
    Button& button(Name name, Name model);
    Destructible& destructible(Name name, Name model);
    Hangable& hangable(Name name, Name model);
    Npc& npc(Name name, Name model);
    Pendulum& pendulum(Name name, Name model);
    Pickup& pickup(Name name, Name kind);
    Platform& platform(Name name, Name model);
    Prop& prop(Name name, Name model);

    CameraMarker& cameraMarker(Name name);
    Conditional& conditional(Name name);
    Counter& counter(Name name);
    Dispatcher& dispatcher(Name name);
    Emitter& emitter(Name name, const Name& system);
    Fog& fog(Name name);
    Group& group(Name name);
    Light& light(Name name);
    MovePoint& movePoint(Name name);
    ParticleSystem& particleSystem(Name name);
    Portal& portal(Name name);
    Script& script(Name name);
    SoundEffect& soundEffect(Name name, const Name& sound);
    Surface& surface(Name name);
    Timer& timer(Name name);
    Trigger& trigger(Name name);
    Volume& volume(Name name);

    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

    /// The builder that was placed under this name, to add to it.
    template <class Kind>
    Kind& find(const Name& name) {
        return dynamic_cast<Kind&>(object(name));
    }

protected:
    void addDescribedAssets() override;

private:
    Object& object(const Name& name);

    std::vector<std::unique_ptr<Object>> objects_;
    Environment* environment_ = nullptr;
};

}  // namespace authoring
