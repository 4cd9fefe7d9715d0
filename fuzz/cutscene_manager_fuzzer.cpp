// A cutscene manager's asset standing in for one of the ring's. Its cutscene is loaded and played
// for a while, skipped from the controller, and the manager reset; then it is loaded once more and
// reset while its cutscene may still be on its way from the disc.

#include "fuzz/StandIn.h"
#include "render/cinema/zCutsceneMgr.h"
#include "sample/scenes/sceneCodes.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr int playFrames = 180;
constexpr int stepFrames = 30;

constexpr Command commands[] = {
    {Event::Preload, {}, playFrames},
    {Event::Reset, {}, stepFrames},
    {Event::Preload, {}, 1},
    {Event::Reset, {}, stepFrames},
};

StandIn& ring() {
    static StandIn standIn(sample::sceneCode::westArena, BaseType::CutsceneManager);
    return standIn;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    StandIn& manager = ring();
    if (!manager.build({data, size})) {
        return 0;
    }
    const std::span<const Command> all(commands);
    manager.play(all.first(1));
    manager.game().tap(Button::A);
    manager.game().runFrames(stepFrames);
    manager.play(all.subspan(1));
    if (globals.cutsceneMgr && globals.cutsceneMgr == &manager.object()) {
        std::abort();  // Reset leaves the cutscene playing.
    }
    manager.putBack();
    return 0;
}
