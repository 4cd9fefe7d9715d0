// A light's asset standing in for one of Mirelake's, built among the scene's lights as the scene
// builds them. It is switched off and on and reset while the hero stands under it and it follows
// what it names; then every light is built again from its own asset.

#include "fuzz/Lights.h"
#include "fuzz/StandIn.h"
#include "sample/scenes/sceneCodes.h"

namespace {

constexpr int stepFrames = 20;

constexpr Command commands[] = {
    {Event::On, {}, stepFrames},
    {Event::Off, {}, stepFrames},
    {Event::On, {}, stepFrames},
    {Event::Reset, {}, stepFrames},
};

/// The scene is left with every light built, since it draws them on the way out.
StandIn& mirelake() {
    static StandIn standIn(sample::sceneCode::mirelake, BaseType::Light);
    standIn.beforeRebuilding([] { rebuildLights(); });
    return standIn;
}

bool buildAmongLights(xBase* light, AssetView asset) {
    return rebuildLights(light, asset);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    StandIn& light = mirelake();
    zLightDestroyAll();
    if (light.build({data, size}, buildAmongLights)) {
        const auto& built = static_cast<const _zLight&>(light.object());
        if (withinLevel(built.light.pos)) {
            light.game().placePlayer(built.light.pos);
        }
        light.play(commands);
        zLightDestroyAll();
        light.putBack();
    }
    // A refused light is put back by the build.
    rebuildLights();
    return 0;
}
