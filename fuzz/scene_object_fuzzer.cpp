// An asset standing in for one of the town's objects, of a kind that has no fuzz target of its own.
// The first byte of the input chooses the kind, and the rest is the asset. The object is sent the
// events that most kinds answer.

#include <array>
#include <memory>

#include "fuzz/StandIn.h"
#include "sample/scenes/sceneCodes.h"

namespace {

// Entities are left out: each is listed where it is built, in the grids, and a stand-in cannot take
// its place there. The menus' objects and the HUD's widgets have targets of their own.
constexpr BaseType kinds[] = {
    BaseType::MovePoint,  BaseType::Timer,  BaseType::Counter, BaseType::SoundEffect,
    BaseType::Group,      BaseType::Portal, BaseType::Camera,  BaseType::Conditional,
    BaseType::Dispatcher, BaseType::Fog,    BaseType::TextBox, BaseType::TalkBox,
    BaseType::TaskBox,    BaseType::Taxi,   BaseType::BusStop, BaseType::FlyThrough,
};
constexpr std::size_t kindCount = std::size(kinds);

constexpr int stepFrames = 10;

constexpr Command commands[] = {
    {Event::Enable, {}, stepFrames},    {Event::On, {}, stepFrames},
    {Event::Run, {1.0f}, stepFrames},   {Event::Increment, {}, stepFrames},
    {Event::Toggle, {}, stepFrames},    {Event::Hit, {}, stepFrames},
    {Event::Decrement, {}, stepFrames}, {Event::Stop, {}, stepFrames},
    {Event::Off, {}, stepFrames},       {Event::Disable, {}, stepFrames},
    {Event::Reset, {}, stepFrames},
};

/// One stand-in for each kind, made when first needed.
StandIn* standInFor(std::size_t index) {
    static std::array<std::unique_ptr<StandIn>, kindCount> standIns;
    enteredGame(sample::sceneCode::town);
    if (!standIns[index] && StandIn::canStandIn(kinds[index])) {
        standIns[index] = std::make_unique<StandIn>(sample::sceneCode::town, kinds[index]);
    }
    return standIns[index].get();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    StandIn* const standIn = standInFor(data[0] % kindCount);
    if (!standIn || !standIn->build({data + 1, size - 1})) {
        return 0;
    }
    standIn->play(commands);
    standIn->putBack();
    return 0;
}
