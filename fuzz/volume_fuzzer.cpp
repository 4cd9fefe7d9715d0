// A volume's asset standing in for one of Duneridge's, the areas of its gusts. The volume is set up
// as the scene sets its volumes up, and the hero is set down at its middle and blown about for a
// second; then it is reset.

#include <cmath>

#include "collision/shapes/xQuickCull.h"
#include "collision/surfaces/zVolume.h"
#include "fuzz/StandIn.h"
#include "sample/scenes/sceneCodes.h"

namespace {

constexpr int blowFrames = 60;
/// The hero is set down only so far from the scene's middle.
constexpr float reach = 1e4f;

bool isWithinReach(const xVec3& place) {
    return std::fabs(place.x) < reach && std::fabs(place.y) < reach && std::fabs(place.z) < reach;
}

StandIn& duneridge() {
    static StandIn standIn(sample::sceneCode::duneridge, BaseType::Volume);
    return standIn;
}

bool init(xBase* volume, AssetView asset) {
    return zVolumeInit(static_cast<zVolume*>(volume), asset);
}

constexpr Command resets[] = {{Event::Reset, {}}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    StandIn& standIn = duneridge();
    if (!standIn.build({data, size}, init)) {
        return 0;
    }
    auto& volume = static_cast<zVolume&>(standIn.object());
    xQuickCullForEverything(volume.bound.cull);
    const xVec3 middle = volume.bound.center();
    if (isWithinReach(middle)) {
        standIn.game().placePlayer(middle);
    }
    standIn.game().runFrames(blowFrames);
    standIn.play(resets);
    standIn.putBack();
    return 0;
}
