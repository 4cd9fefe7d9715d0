// A gust's asset standing in for one of Duneridge's. The scene's gusts find their volumes again, as
// at the scene's start; the gust is switched on with the hero in its volume, toggled and switched
// off, and reset. The hero and the camera must keep places that are numbers.

#include "collision/surfaces/xVolume.h"
#include "fuzz/StandIn.h"
#include "sample/scenes/sceneCodes.h"
#include "world/objects/zGust.h"

namespace {

constexpr int stepFrames = 30;

constexpr Command commands[] = {
    {Event::On, {}, stepFrames * 2}, {Event::Toggle, {}, stepFrames},
    {Event::Toggle, {}, stepFrames}, {Event::Off, {}, stepFrames},
    {Event::Reset, {}, stepFrames},
};

StandIn& duneridge() {
    static StandIn standIn(sample::sceneCode::duneridge, BaseType::Gust);
    return standIn;
}

/// The middle of the gust's volume, when it has one that lies in the level.
void standInVolume(StandIn& standIn) {
    const auto& gust = static_cast<const zGust&>(standIn.object());
    if (!gust.volume) {
        return;
    }
    xBox box;
    xBoundGetBox(box, gust.volume->bound);
    if (withinLevel(box.center())) {
        standIn.game().placePlayer(box.center());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    StandIn& gust = duneridge();
    if (gust.build({data, size})) {
        zGustSetup();
        standInVolume(gust);
        gust.play(commands);
        requireHeroInSight(gust.game());
        gust.putBack();
    }
    zGustSetup();
    return 0;
}
