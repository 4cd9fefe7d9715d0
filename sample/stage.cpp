/*
 * Gives a scene its common start: light, sky, fog, sounds and hero, with helpers for lamplit
 * rooms, benches and music. One light kit is made and shared by the scene's objects and the hero,
 * so both are lit alike.
 */
#include "sample/stage.h"

#include "authoring/art/Model.h"
#include "authoring/objects/Environment.h"
#include "authoring/objects/Lighting.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/Surface.h"
#include "authoring/sound/SoundBank.h"
#include "sample/art/sky.h"
#include "sample/characters/heroes.h"

namespace sample {

using namespace authoring;

Player& setStage(Scene& scene, const Daylight& daylight) {
    // A faint light from the far side keeps the shaded half of a model from going flat.
    const xVec3 fillDirection = {daylight.towardSun.x, -0.2f, daylight.towardSun.z};
    // A sun takes the way its light travels, so `towardSun` is negated. The fill keeps its x and
    // z, and so shines back towards the sun, slightly downwards.
    const Name lights = LightKit()
                            .ambient(daylight.skyLight * 0.9f)
                            .sun(daylight.sun * 1.2f, -daylight.towardSun)
                            .sun(daylight.skyLight * 0.25f, fillDirection)
                            .addTo(scene, scene.code() + " DAYLIGHT");
    scene.environment().objectLights(lights);
    scene.prop("SKY", scene.model(scene.code() + " SKY", skyDome(daylight))).asSkyDome();
    scene.fog("HAZE").color(daylight.haze).range(daylight.fogStart, daylight.fogEnd).fromTheStart();
    addSoundTable(scene);
    return scene.player(corvelModel).litBy(lights);
}

Color lampLightAt(const Vertex& vertex, Color ambient, std::span<const Lamp> lamps, float core,
                  float spread) {
    Color light = ambient;
    for (const auto& [at, color] : lamps) {
        const xVec3 way = at - vertex.position;
        // For a unit normal this runs from 0.2, facing away, to 1, facing the lamp, so a face
        // turned away still gets some light.
        const float facing = 0.6f + 0.4f * vertex.normal.dot(way.normal());
        // With `core` 1 and `spread` 4, a lamp 2 units away is divided by 1 + 4 / 4 = 2. `core`
        // limits the light close to the lamp.
        light = light + color * (facing / (core + way.dot(way) / spread));
    }
    return light;
}

void footlessBenches(Scene& scene, std::span<const Mesh> benches) {
    const Name noFooting = scene.surface("BENCH SURFACE").noStand();
    int number = 0;
    for (const Mesh& bench : benches) {
        const std::string name = "BENCH " + std::to_string(++number);
        scene.prop(name, scene.model(name + " model", bench))
            .collidesExactly()
            .withSurface(noFooting);
    }
}

void playTune(Scene& scene, Dispatcher& game, MusicTrack track) {
    constexpr float afterThePrepare = 0.05f;
    const Name cue = scene.timer("TUNE CUE")
                         .seconds(afterThePrepare)
                         .on(Event::Expired, game, Event::PlayMusic, static_cast<float>(track));
    // Scene Prepare only runs the timer; its expiry then sends Play Music back to the dispatcher,
    // with the track as the event's value.
    game.on(Event::ScenePrepare, cue, Event::Run);
}

}  // namespace sample
