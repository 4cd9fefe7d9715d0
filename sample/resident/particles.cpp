/*
 * Registers two textures, the particle systems and then the emitters that feed them, all in the
 * resident boot scene. A system settles how its particles are drawn and how they speed up, slow
 * down or animate. An emitter names one system and settles such things as the number, life, size
 * and colour of the particles it sends there. The emitters are made switched off, and wait to be
 * fired.
 */
#include "sample/resident/particles.h"

#include "effects/emitters/zEmitterNames.h"
#include "effects/zEffectTextureNames.h"
#include "sample/art/colors.h"
#include "sample/art/particleAtlas.h"
#include "sample/resident/resident.h"
#include "world/scene/zSceneCode.h"

namespace sample {
namespace {

using namespace authoring;

constexpr Color white;
constexpr Color sand = rgb(0xE8D8B4);
constexpr Color soot = rgb(0x58545C);
constexpr Color flameYellow = rgb(0xFFC850);
constexpr Color flameRed = rgb(0xE8401C);

/// The game fires these once for each particle, for a thirtieth of a second.
constexpr float onePerCall = 30.0f;

// Keeps the colour and drops only the opacity, so a particle fades out without darkening on the
// way.
constexpr Color gone(Color color) {
    return color.withAlpha(0.0f);
}

constexpr xVec3 upward(float amount) {
    return {0.0f, amount, 0.0f};
}

/// Weather and scenery give way to what tells the player something.
void addSystems(Scene& boot) {
    using namespace particles;
    // Gives every system the same start, which the calls chained after it can change: rain and
    // leaves replace the priority of 100 with 10 and 20.
    const auto system = [&](const char* name, const AtlasCells& cells) -> ParticleSystem& {
        return atlasSystem(boot, name, cells).priority(100).moving();
    };
    // The rain emitter gives 36 / 30 = 1.2 drops a call. At 25 calls a frame and 30 frames a
    // second that makes 900 a second, and with a life of 0.8 seconds about 720 at once, which fits
    // under the limit.
    system(rain, atlas::streak).drawnAs(ParRenderType::QuadStreak).priority(10).atMost(900);
    system(leaves, atlas::leaves)
        .drawnAs(ParRenderType::Ground)
        .tumbling({300, 260, 200})
        .priority(20);
    system(grit, atlas::grit).accelerated(upward(-14.0f));
    system(drops, atlas::droplet).accelerated(upward(-9.8f));
    system(dust, atlas::puffs).slowed(3.5f);
    system(smoke, atlas::puffs).slowed(1.0f).accelerated(upward(1.2f));
    system(webs, atlas::webs).slowed(4.0f).accelerated(upward(-2.0f));
    system(bubbles, atlas::bubbles).slowed(2.0f).accelerated(upward(2.0f)).animated(0.1f);
    system(fire, atlas::flames).slowed(2.5f).accelerated(upward(3.0f)).animated(0.05f);
    system(glows, atlas::glow).additive();
    system(stars, atlas::sparkles)
        .additive()
        .slowed(1.8f)
        .accelerated(upward(-2.5f))
        .animated(0.06f);
    system(sparks, atlas::streak)
        .drawnAs(ParRenderType::QuadStreak)
        .additive()
        .accelerated(upward(-12.0f));
}

/// An emitter that waits to be fired by the game.
Emitter& fired(Scene& boot, const char* name, const char* system) {
    return boot.emitter(name, system).off();
}

// clang-format off
void addPlayerEmitters(Scene& boot) {
    // Here and below, a pair in braces is a range to pick from, and a second argument to size or
    // color is what the particle ends with.
    fired(boot, emitterName::grabBubbles, particles::bubbles)
        .rate(100).life(1).size(0.15f).color(white, gone(white));
    fired(boot, emitterName::bfx, particles::bubbles)
        .rate(60).life(1).size(0.05f, 0.25f).color(white, gone(white));
    fired(boot, emitterName::stank, particles::dust)
        .rate(150).life(1.5f).size(0.2f, {0.7f, 1.1f}).inSphere(0.2f)
        .color(rgb(0xB4D860, 0.4f), gone(colors::deepMoss));
    fired(boot, emitterName::cloud, particles::dust)
        .rate(40).life({0.5f, 0.8f}).size({0.3f, 0.5f}, {0.9f, 1.2f}).bursting(0.15f, 1.0f)
        .color(white.withAlpha(0.8f), gone(white));
    fired(boot, emitterName::shinySparkles, particles::stars)
        .rate(20).life(0.4f).size(0.3f).inSphere(0.3f);
}

void addBreakingEmitters(Scene& boot) {
    fired(boot, emitterName::dobjDust, particles::dust)
        .rate(70).life({0.5f, 0.9f}).size({0.4f, 0.7f}, {1.1f, 1.6f}).bursting(0.3f, 3.0f)
        .color(sand.withAlpha(0.85f), gone(sand));
    // These flames swell as they fade, while those of emitters::fire below shrink to 0.25.
    fired(boot, emitterName::dobjXplo, particles::fire)
        .rate(160).life({0.35f, 0.6f}).size({0.9f, 1.4f}, {1.2f, 1.8f}).bursting(0.3f, 5.5f)
        .color(flameYellow, gone(flameRed));
    fired(boot, emitterName::dobjWeb, particles::webs)
        .rate(50).life({0.8f, 1.3f}).size({0.4f, 0.7f}).bursting(0.3f, 4.0f)
        .color(white, gone(white));
    fired(boot, emitters::fire, particles::fire)
        .rate(40).life({0.4f, 0.7f}).size({0.6f, 0.9f}, 0.25f).inCircle(0.2f)
        .velocity(upward(1.2f), 25).color(flameYellow, gone(flameRed));
    // The name is a literal here, so whatever fires the smoke must use exactly this string. Its
    // puffs live up to 1.6 seconds against 0.7 for the flames, so they outlast them.
    fired(boot, "PAREMIT_FIRESMOKE", particles::smoke)
        .rate(14).life({1.0f, 1.6f}).size(0.4f, {1.0f, 1.5f}).inCircle(0.2f)
        .velocity(upward(1.0f), 30).color(soot.withAlpha(0.6f), gone(soot));
    // A spark thrown straight up at 6 loses 12 a second to its system's pull, so it peaks after
    // half a second, within the longest life of 0.6.
    fired(boot, emitters::sparks, particles::sparks)
        .rate(160).life({0.3f, 0.6f}).size(0.04f).bursting(0.1f, 6.0f, EmitterShape::UpperSphereEdge)
        .color(colors::lampLight, gone(flameRed));
}

void addObjectEmitters(Scene& boot) {
    // onePerCall makes 30 / 30 = 1 chip a call, so how thick the grit gets depends on how often
    // the game fires this.
    fired(boot, emitterName::platTremble, particles::grit)
        .rate(onePerCall).life({0.5f, 0.9f}).size({0.06f, 0.16f}).inCircle(1.3f, 0.3f)
        .velocity(upward(1.0f), 60).color(colors::oldBone);
    fired(boot, emitterName::platBreakaway, particles::dust)
        .rate(onePerCall).life({0.6f, 1.1f}).size(0.6f, {1.2f, 1.7f}).inCircle(1.2f, 1.5f)
        .color(sand.withAlpha(0.75f), gone(sand));
    // Neither this emitter nor the one for leaves below sets a life or a velocity of its own.
    fired(boot, emitterName::gustDust, particles::glows)
        .rate(onePerCall).size({0.15f, 0.35f}).color(white.withAlpha(0.7f), gone(white));
    fired(boot, emitterName::gustDebris, particles::leaves)
        .rate(onePerCall).size({0.25f, 0.4f});
    fired(boot, emitterName::egSpark, particles::sparks)
        .rate(60).life({0.2f, 0.45f}).size(0.03f).bursting(0.05f, 3.5f)
        .color(rgb(0xD0ECFF), gone(rgb(0x4878FF)));
    // Eight a second that live 0.3 seconds each keep two or three flames alight at once.
    fired(boot, emitterName::chandCandle, particles::fire)
        .rate(8).life(0.3f).size(0.25f, 0.1f).velocity(upward(0.2f))
        .color(flameYellow, gone(flameRed));
    fired(boot, emitterName::chandCandleSmoke, particles::smoke)
        .rate(2).life(1).size(0.08f, 0.35f).color(soot.withAlpha(0.5f), gone(soot));
    fired(boot, emitterName::hangableMount, particles::grit)
        .rate(onePerCall).life({0.4f, 0.7f}).size({0.05f, 0.12f}).inSphere(0.25f)
        .velocity({}, 40).color(colors::oldBone);
}

void addSkyEmitters(Scene& boot) {
    fired(boot, emitterName::fireworksTrail, particles::stars)
        .rate(70).life({0.3f, 0.6f}).size(0.45f, 0.1f).bursting(0.05f, 0.6f)
        .color(colors::lampLight, gone(colors::amber));
    // A burst is one frame long, and the game chooses its colour.
    fired(boot, emitterName::fireworks1, particles::sparks)
        .rate(4200).life({0.6f, 0.9f}).size(0.09f).bursting(0.1f, 9.0f);
    // One frame of a thirtieth of a second gives 5400 / 30 = 180 stars here, and 140 streaks at
    // the rate of 4200 above.
    fired(boot, emitterName::fireworks2, particles::stars)
        .rate(5400).life({0.9f, 1.4f}).size(0.9f, 0.5f).bursting(0.1f, 8.0f);
    // Fired up to 25 times a frame.
    fired(boot, emitterName::rain, particles::rain)
        .rate(36).life(0.8f).size(0.035f).velocity({1.5f, -17.0f, 0.0f}, 3)
        .color(rgb(0xDCEBFF, 0.8f));
    // Only switched off, since snow has a tank of its own.
    fired(boot, emitterName::snow, particles::glows);
}
// clang-format on

}  // namespace

void addParticles(Disc& disc) {
    Scene& boot = disc.resident(bootPackageCode);
    boot.bareTexture(atlas::name, particleAtlas());
    boot.bareTexture(effectTexture::particleCloud, cloudImage());
    addSystems(boot);
    addPlayerEmitters(boot);
    addBreakingEmitters(boot);
    addObjectEmitters(boot);
    addSkyEmitters(boot);
}

}  // namespace sample
