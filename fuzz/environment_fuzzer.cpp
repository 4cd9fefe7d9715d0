// An environment asset standing in for Mirelake's, built as a scene builds it: before the scene's
// lights, which are built again after it. Rain and snow are called for and the environment is
// reset while the hero runs about, who like the camera must keep a place that is a number; then the
// scene's own environment and lights are built again.

#include "fuzz/Lights.h"
#include "fuzz/StandIn.h"
#include "packages/AssetRefusal.h"
#include "sample/scenes/sceneCodes.h"
#include "world/scene/zEnv.h"

namespace {

constexpr int stepFrames = 30;
constexpr xVec2 runAbout = {0.7f, 1.0f};

constexpr Command commands[] = {
    {Event::SetRain, {1.0f}, stepFrames},
    {Event::SetSnow, {1.0f}, stepFrames},
    {Event::SetRain, {0.0f}, stepFrames},
    {Event::Reset, {}, stepFrames},
};

/// A scene whose environment names no level world stops with a message at its end.
bool buildBeforeLights(xBase* object, AssetView asset) {
    auto* env = static_cast<_zEnv*>(object);
    if (!zEnvInit(env, asset)) {
        return false;
    }
    if (!globals.sceneCur->env->geom) {
        return refuseAsset("the scene would stop: its main world %08X is no level world",
                           static_cast<u32>(env->asset->bspAssetID));
    }
    rebuildLights();
    return true;
}

/// The scene's own environment and lights, after the stand-in's have gone.
void rebuildOwn(StandIn& env) {
    auto* own = &env.object();
    if (!env.kind().init(own, env.ownAsset())) {
        std::abort();  // The disc's own environment is refused.
    }
    env.kind().setup(own, globals.sceneCur);
    rebuildLights();
}

/// The scene is left with its own environment and lights, since it draws them on the way out.
StandIn& mirelake() {
    static StandIn standIn(sample::sceneCode::mirelake, BaseType::Environment);
    standIn.beforeRebuilding([] { rebuildOwn(standIn); });
    return standIn;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    StandIn& env = mirelake();
    zLightDestroyAll();
    if (env.build({data, size}, buildBeforeLights)) {
        env.game().holdStick(runAbout);
        env.play(commands);
        requireHeroInSight(env.game());
        env.game().releaseAll();
        zLightDestroyAll();
        env.putBack();
    }
    rebuildOwn(env);
    return 0;
}
