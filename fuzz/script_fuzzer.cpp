// A script asset standing in for one of the works' own scripts. It runs for two seconds, sending
// its timed events to the works' objects, is made to wait for the controller, which answers, and is
// rewound and stopped.

#include "fuzz/StandIn.h"
#include "sample/scenes/sceneCodes.h"
#include "world/events/zEvent.h"

namespace {

constexpr int runFrames = 120;
constexpr int waitFrames = 10;

StandIn& works() {
    static StandIn standIn(sample::sceneCode::works, BaseType::Script);
    return standIn;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    StandIn& script = works();
    if (!script.build({data, size})) {
        return 0;
    }
    zEntEvent(&script.object(), Event::Run);
    script.game().runFrames(runFrames);
    zEntEvent(&script.object(), Event::WaitForInput);
    script.game().tap(Button::Y);
    script.game().runFrames(waitFrames);
    zEntEvent(&script.object(), Event::ScriptReset);
    zEntEvent(&script.object(), Event::Stop);
    script.putBack();
    return 0;
}
