// A teleport box's asset standing in for one of Duneridge's pair. The box is opened, the hero
// steps into it and is carried for as long as that takes, and the box is closed.

#include "fuzz/StandIn.h"
#include "sample/scenes/sceneCodes.h"
#include "world/entity/xEnt.h"
#include "world/events/zEvent.h"

namespace {

constexpr int openFrames = 30;
constexpr int carryFrames = 240;

StandIn& duneridge() {
    static StandIn standIn(sample::sceneCode::duneridge, BaseType::TeleportBox);
    return standIn;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    StandIn& box = duneridge();
    if (!box.build({data, size})) {
        return 0;
    }
    zEntEvent(&box.object(), Event::OpenTeleportBox);
    box.game().runFrames(openFrames);
    box.game().placePlayer(xEntGetPos(static_cast<xEnt*>(&box.object())));
    box.game().runFrames(carryFrames);
    zEntEvent(&box.object(), Event::CloseTeleportBox);
    box.game().runFrames(openFrames);
    box.putBack();
    return 0;
}
