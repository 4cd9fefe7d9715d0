// A surface's asset standing in for one of the conveyor hall's, built into its place in the scene's
// table. It is turned off and on, its texture animations are started, stepped, sped up, given a
// group and stopped, and it is reset, while the hero stands in the hall.

#include "collision/surfaces/zSurface.h"
#include "fuzz/StandIn.h"
#include "sample/scenes/sceneCodes.h"

namespace {

StandIn& conveyorHall() {
    static StandIn standIn(sample::sceneCode::conveyorHall, BaseType::Surface);
    return standIn;
}

bool init(xBase* surface, AssetView asset) {
    return zSurfaceInit(static_cast<xSurface*>(surface), asset);
}

/// The second pass is chosen by a fourth parameter other than 0.
constexpr Command commands[] = {
    {Event::Off, {}},
    {Event::Toggle, {}},
    {Event::TextureAnimateOn, {}},
    {Event::TextureAnimateOn, {0, 0, 0, 1}},
    {Event::SetTextureAnimSpeed, {30.0f}},
    {Event::TextureAnimateStep, {3.0f}},
    {Event::TextureAnimateStep, {-1e9f, 0, 0, 1}},
    {Event::SetTextureAnimGroup, {}},
    {Event::SetTextureAnimGroup, {0, 0, 0, 1}},
    {Event::SetTextureAnimSpeed, {-1e30f, 0, 0, 1}, 60},
    {Event::TextureAnimateToggle, {}},
    {Event::TextureAnimateOff, {0, 0, 0, 1}},
    {Event::Reset, {}},
    {Event::On, {}},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    StandIn& surface = conveyorHall();
    if (!surface.build({data, size}, init)) {
        return 0;
    }
    const std::span<xBase*> groups = globals.sceneCur->objectsOf(BaseType::Group);
    surface.play(commands, groups.empty() ? nullptr : groups.front());
    surface.putBack();
    return 0;
}
