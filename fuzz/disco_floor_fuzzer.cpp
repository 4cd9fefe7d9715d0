// A disco floor's asset standing in for the dance hall's. The floor is enabled and runs through its
// states, is held to ranges of them, sent to states within and past them, and has its delays
// changed.

#include <limits>

#include "fuzz/StandIn.h"
#include "sample/scenes/sceneCodes.h"

namespace {

constexpr float huge = std::numeric_limits<float>::max();

StandIn& danceHall() {
    static StandIn standIn(sample::sceneCode::danceHall, BaseType::DiscoFloor);
    return standIn;
}

constexpr Command commands[] = {
    {Event::Enable, {}},
    {Event::SetStateDelay, {0.05f}},
    {Event::SetTransitionDelay, {0.01f}},
    {Event::SetStateRange, {1.0f, 3.0f}},
    {Event::SetState, {2.0f}},
    {Event::SetStateRange, {3.0f, 1.0f}},
    {Event::SetStateRange, {-huge, huge}},
    {Event::SetState, {huge}},
    {Event::SetStateDelay, {-1.0f}},
    {Event::SetTransitionDelay, {0.0f}},
    {Event::Disable, {}},
    {Event::Reset, {}},
    {Event::Enable, {}},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    StandIn& floor = danceHall();
    if (!floor.build({data, size})) {
        return 0;
    }
    floor.play(commands);
    floor.putBack();
    return 0;
}
