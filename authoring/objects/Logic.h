#pragma once

/// The objects that wire a scene.

#include "authoring/Scene.h"
#include "world/logic/logicAssets.h"

namespace authoring {

/// Gets Count1 to Count20 as it reaches those values, and Expired at 0.
class Counter : public ObjectOf<Counter, xCounterAsset> {
public:
    explicit Counter(Name name)
        : ObjectOf(std::move(name), AssetType::Counter, BaseType::Counter) {}

    Counter& startingAt(s16 count);
    int savedBits() const override { return 25; }
};

/// Gets Expired that long after Run. To run again it needs Reset first.
class Timer : public ObjectOf<Timer, xTimerAsset> {
public:
    explicit Timer(Name name) : ObjectOf(std::move(name), AssetType::Timer, BaseType::Timer) {}

    /// The name that makes a timer run while the game is paused. `number` is below 100.
    static Name pauseTimerName(int number);

    Timer& seconds(float duration, float randomRange = 0.0f);

    /// Starts again each time it expires.
    Timer& repeating();
    int savedBits() const override { return 41; }
};

/// Forwards the events that it gets. Members may also be assets, for those who read it as a list.
class Group : public ObjectOf<Group, xGroupAsset> {
public:
    explicit Group(Name name) : ObjectOf(std::move(name), AssetType::Group, BaseType::Group) {}

    Group& add(const Name& member);
    Group& of(std::initializer_list<Name> members);
    Group& oneAtRandom();
    Group& oneInTurn();

protected:
    Bytes beforeLinks() const override { return members_; }

private:
    Bytes members_;
};

/// Answers Evaluate with True or False.
class Conditional : public ObjectOf<Conditional, zCondAsset> {
public:
    explicit Conditional(Name name)
        : ObjectOf(std::move(name), AssetType::Conditional, BaseType::Conditional) {}

    /// `variable` is one of the game's, such as "Golden Spatulas".
    Conditional& tests(std::string_view variable, Comparison comparison, u32 constant);

    /// The object for "Counter Value" and its like.
    Conditional& about(const Name& object);
};

class Dispatcher : public ObjectOf<Dispatcher, xBaseAsset> {
public:
    explicit Dispatcher(Name name)
        : ObjectOf(std::move(name), AssetType::Dispatcher, BaseType::Dispatcher) {}
};

/// A timeline that starts on Run.
class Script : public ObjectOf<Script, xScriptAsset> {
public:
    explicit Script(Name name) : ObjectOf(std::move(name), AssetType::Script, BaseType::Script) {}

    /// A script's widget can only be an object.
    Script& at(float seconds, const Name& target, Event event, EventParams params = {},
               const Name& widget = {});

protected:
    Bytes beforeLinks() const override { return timedEvents_; }

private:
    Bytes timedEvents_;
};

}  // namespace authoring
