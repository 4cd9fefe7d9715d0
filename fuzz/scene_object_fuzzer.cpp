// An asset standing in for one of the town's objects, of a kind that has no fuzz target of its own.
// The first byte of the input chooses the kind, and the rest is the asset. The object is sent the
// events that most kinds answer.

#include "fuzz/StandIn.h"
#include "sample/scenes/sceneCodes.h"

namespace {

// Entities, the menus' objects and the HUD's widgets have targets of their own.
constexpr BaseType kinds[] = {
    BaseType::MovePoint,  BaseType::Timer,  BaseType::Counter, BaseType::SoundEffect,
    BaseType::Group,      BaseType::Portal, BaseType::Camera,  BaseType::Conditional,
    BaseType::Dispatcher, BaseType::Fog,    BaseType::TextBox, BaseType::TalkBox,
    BaseType::TaskBox,    BaseType::Taxi,   BaseType::BusStop, BaseType::FlyThrough,
};

constexpr int stepFrames = 10;

constexpr Command commands[] = {
    {Event::Enable, {}, stepFrames},    {Event::On, {}, stepFrames},
    {Event::Run, {1.0f}, stepFrames},   {Event::Increment, {}, stepFrames},
    {Event::Toggle, {}, stepFrames},    {Event::Hit, {}, stepFrames},
    {Event::Decrement, {}, stepFrames}, {Event::Stop, {}, stepFrames},
    {Event::Off, {}, stepFrames},       {Event::Disable, {}, stepFrames},
    {Event::Reset, {}, stepFrames},
};

StandInsOfKinds& town() {
    static StandInsOfKinds standIns(sample::sceneCode::town, kinds);
    return standIns;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    StandIn* const standIn = town().build({data, size});
    if (!standIn) {
        return 0;
    }
    standIn->play(commands);
    standIn->putBack();
    return 0;
}
