/*
 * Fills the records of counters, timers, groups, conditionals and scripts, and places these and
 * dispatchers in a scene. Groups and scripts also gather a list of bytes, which beforeLinks()
 * hands over, and count its entries in the record as they go.
 */
#include "authoring/objects/Logic.h"

#include "world/logic/xTimer.h"

namespace authoring {

Counter& Counter::startingAt(s16 count) {
    record.count = count;
    return *this;
}

Name Timer::pauseTimerName(int number) {
    const std::string digits = std::to_string(number);
    // The id is given outright, hashed from the stem and the digits, instead of being left to
    // follow from the readable text.
    return {"pause timer " + digits, xStrHashCat(pauseTimerStem, digits)};
}

Timer& Timer::seconds(float duration, float randomRange) {
    record.seconds = duration;
    record.randomRange = randomRange;
    return *this;
}

Timer& Timer::repeating() {
    // Reset is linked before Run because an expired timer does not run again without it.
    return on(Event::Expired, name(), Event::Reset).on(Event::Expired, name(), Event::Run);
}

Group& Group::add(const Name& member) {
    members_.add(be<u32>(member.id));
    // The count must match the ids in members_, so both grow together. A member added twice is
    // listed twice.
    record.itemCount += 1;
    return *this;
}

Group& Group::of(std::initializer_list<Name> members) {
    for (const Name& member : members) {
        add(member);
    }
    return *this;
}

Group& Group::oneAtRandom() {
    // This replaces the flags, as oneInTurn() does, so the later of the two calls decides.
    record.groupFlags = GroupFlag::Random;
    return *this;
}

Group& Group::oneInTurn() {
    record.groupFlags = GroupFlag::InTurn;
    return *this;
}

Conditional& Conditional::tests(std::string_view variable, Comparison comparison, u32 constant) {
    record.variable = xStrHash(variable);
    record.op = comparison;
    record.constant = constant;
    return *this;
}

Conditional& Conditional::about(const Name& object) {
    record.objectID = object.id;
    return *this;
}

Script& Script::at(float seconds, const Name& target, Event event, EventParams params,
                   const Name& widget) {
    // Events are stored in the order of the calls, not sorted by time.
    timedEvents_.add(xScriptEventAsset{
        .time = seconds,
        .targetID = target.id,
        .event = static_cast<u32>(event),
        .param = {params.bits(0), params.bits(1), params.bits(2), params.bits(3)},
        .widgetID = widget.id,
    });
    record.eventCount += 1;
    return *this;
}

Conditional& Scene::conditional(Name name) {
    return place<Conditional>(std::move(name));
}

Counter& Scene::counter(Name name) {
    return place<Counter>(std::move(name));
}

Dispatcher& Scene::dispatcher(Name name) {
    return place<Dispatcher>(std::move(name));
}

Group& Scene::group(Name name) {
    return place<Group>(std::move(name));
}

Script& Scene::script(Name name) {
    return place<Script>(std::move(name));
}

Timer& Scene::timer(Name name) {
    return place<Timer>(std::move(name));
}

}  // namespace authoring
