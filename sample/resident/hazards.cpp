// What robots throw and blow up, and what it leaves: the hazard models with the textures that slide
// across them, the shrapnel of tar, oil and water, the storm cloud's warning sparks and shadow.

#include <cmath>

#include "authoring/ModelInfo.h"
#include "authoring/art/Image.h"
#include "authoring/art/Model.h"
#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Particles.h"
#include "authoring/objects/Shrapnel.h"
#include "effects/emitters/zEmitterNames.h"
#include "effects/shrapnel/zShrapnelNames.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xMath.h"
#include "npc/fx/zNPCTextureNames.h"
#include "npc/hazard/zNPCHazardModelNames.h"
#include "sample/art/colors.h"
#include "sample/resident/particles.h"
#include "sample/resident/resident.h"
#include "world/scene/zSceneCode.h"

namespace sample {
namespace {

using namespace authoring;

constexpr Color white;
// Tar, water and oil each colour both a texture and the drops in `addSplatters`, so a change here
// keeps a splash matched to what it came from.
constexpr Color tar = rgb(0x3A3028);
constexpr Color water = rgb(0x58B8F0);
constexpr Color foam = rgb(0xE6FAFF);
constexpr Color oil = rgb(0x1C1A24);
constexpr Color flame = rgb(0xFFB040);
constexpr Color spark = rgb(0xC8D8FF);
constexpr Color storm = rgb(0x5A5A6E);

// The textures. Their v runs up the models, the way that most of them scroll.

/// Bands that wander, for anything that should seem to boil.
float bands(float u, float v, float count, u32 seed) {
    // The sine is brought into 0 to 1, so callers can use the result directly as a blend or an
    // alpha. The noise shifts the phase by up to 0.6 of a band, which bends the stripes; a
    // different seed bends them differently.
    return 0.5f + 0.5f * std::sin(twoPi * (count * v + 0.6f * noise(u, v, 4, seed)));
}

Color fireball(float u, float v) {
    // Colour and opacity use different counts and seeds, so the bright bands and the dense ones do
    // not coincide.
    return mix(flame, rgb(0xFFF4C8), bands(u, v, 3.0f, 1))
        .withAlpha(0.6f + 0.4f * bands(u, v, 2, 2));
}

Color crackle(float u, float v) {
    // A thread shows where the bands pass through 0.5, which happens twice in each, so 5 bands
    // give about ten threads. At 0.08 to either side the thread has fallen to 0.37, and the alpha
    // to about 0.53.
    const float thread = std::exp(-SQ((bands(u, v, 5.0f, 3) - 0.5f) / 0.08f));
    return spark.withAlpha(0.25f + 0.75f * thread);
}

Color smoke(float u, float v) {
    return mix(rgb(0x8C8680), rgb(0xD8D4CC), noise(u, v, 5, 4)).withAlpha(0.7f);
}

Color steam(float u, float v) {
    return white.withAlpha(0.35f + 0.45f * noise(u, v, 6, 5));
}

Color waterFilm(float u, float v) {
    // Squaring keeps the foam to the crests: halfway up a band it is only a quarter of the mix.
    return mix(water, foam, SQ(bands(u, v, 4.0f, 6))).withAlpha(0.55f + 0.4f * bands(u, v, 2, 7));
}

/// Dark with a rainbow sheen.
Color oilFilm(float u, float v) {
    const float sheen = bands(u, v, 3.0f, 8);
    const Color rainbow = mix(rgb(0x7040A0), rgb(0x40A070), bands(u, v, 1.5f, 9));
    // The rainbow never exceeds 35 percent, and halfway up a band it is under 9, so the oil stays
    // dark. Alpha is left alone here, unlike in the water.
    return mix(oil, rainbow, 0.35f * SQ(sheen));
}

Color tarLump(float u, float v) {
    return mix(tar, rgb(0x7A6450), SQ(noise(u, v, 6, 10)));
}

Color stormCloud(float u, float v) {
    return mix(storm, rgb(0x9A98B0), noise(u, v, 4, 11)).withAlpha(0.85f);
}

/// Dark in the middle and soft at the rim.
Color cloudShadow(float u, float v) {
    // 0 in the middle, 1 halfway along an edge and about 1.4 in the corners. The shadow holds its
    // full 0.8 out to 0.4, is down to 0.4 at 0.7, and has gone by 1, so the square of the picture
    // does not show.
    const float radius = 2.0f * std::hypot(u - 0.5f, v - 0.5f);
    return rgb(0x101018).withAlpha(0.8f * smoothStep(1.0f, 0.4f, radius));
}

// The models. Round ones are centred on their origin, and about a unit across.

const PipeFlags glowing = PipeFlags().setBlend(PipeBlend::SrcAlpha, PipeBlend::One);
const PipeFlags unlit = PipeFlags().setLighting(PipeLighting::OwnKit);
// Starts as a copy of `glowing`, so it must stay below it: constants in a file are initialised in
// the order they are written.
const PipeFlags glowingUnlit = PipeFlags(glowing).setLighting(PipeLighting::OwnKit);

// Registers the mesh and, if `pipe` is given, attaches the flags to the name that this returned,
// hence the order. A null `pipe` leaves the model with the default flags.
Name addModel(Scene& boot, const char* name, const Mesh& mesh, const PipeFlags* pipe = nullptr) {
    const Name model = boot.model(name, mesh);
    if (pipe) {
        setPipeFlags(boot, model, *pipe);
    }
    return model;
}

// The radius of 0.5 makes it one unit across, so a scale given to the model is also its diameter.
Mesh ball(const char* texture) {
    return sphere(0.5f, 12).textured(texture);
}

Mesh flatDisc(const char* texture) {
    return cylinder(0.5f, 0.04f, 14).textured(texture);
}

Mesh puffs(const char* texture) {
    return (ellipsoid({0.5f, 0.3f, 0.45f}, 10) + sphere(0.3f, 8).moved({0.28f, 0.12f, 0.05f}) +
            sphere(0.27f, 8).moved({-0.26f, 0.1f, -0.08f}))
        .textured(texture);
}

// Lies along z. The shaft is 0.44 long and is moved back by half of that, to run from -0.22 to
// 0.22. The knobs are made for one end and mirrored for the other, so a new shaft length needs
// both offsets changed.
Mesh bone() {
    const Mesh knob = sphere(0.09f, 6);
    const Mesh ends = knob.moved({0.06f, 0, 0.22f}) + knob.moved({-0.06f, 0, 0.22f});
    return (cylinder(0.05f, 0.44f, 6).turnedX(90).moved({0, 0, -0.22f}) + ends +
            ends.scaled({1, 1, -1}))
        .painted(colors::ivory);
}

// The body reaches back to z = -0.45 and the cone is set at -0.4, so they overlap and leave no
// gap.
Mesh missile() {
    return (ellipsoid({0.22f, 0.22f, 0.45f}, 10).textured("fx_haz_water") +
            cone(0.14f, 0.2f, 8).turnedX(-90).moved({0, 0, -0.4f}).painted(colors::slate));
}

Mesh splashColumn() {
    return taper(0.5f, 0.3f, 0.5f, 14).textured("fx_haz_water").unlit();
}

Mesh cogBits() {
    const Mesh cog = cylinder(0.12f, 0.05f, 8).painted(rgb(0xD8A848));
    return cog.moved({0.15f, 0, 0}) +
           box({0.08f, 0.08f, 0.2f}).painted(colors::stone).moved({-0.1f, 0.05f, 0}) +
           cog.turnedZ(90).moved({0, 0.1f, 0.15f});
}

// The mesh builders ask for these textures by the same literal names, so a name has to change in
// both places.
void addTextures(Scene& boot) {
    boot.texture("fx_haz_fire", Image::painted(32, 32, fireball));
    boot.texture("fx_haz_spark", Image::painted(32, 32, crackle));
    boot.texture("fx_haz_smoke", Image::painted(32, 32, smoke));
    boot.texture("fx_haz_steam", Image::painted(32, 32, steam));
    boot.texture("fx_haz_water", Image::painted(32, 32, waterFilm));
    boot.texture("fx_haz_oil", Image::painted(32, 32, oilFilm));
    boot.texture("fx_haz_tar", Image::painted(16, 16, tarLump));
    boot.texture("fx_haz_cloud", Image::painted(32, 32, stormCloud));
    boot.bareTexture(effectTexture::monsoonCloudShadow, Image::painted(32, 32, cloudShadow));
}

// The glowing models add their colour, scaled by alpha, to what is behind them. Overlapping blasts
// therefore brighten, and the thin parts of a texture almost vanish. Each mesh made `unlit()` here
// also gets flags with `OwnKit` lighting; keep the two together.
void addBlastModels(Scene& boot) {
    addModel(boot, npcEffectModel::boomBubble, ball("fx_haz_water").unlit(), &glowingUnlit);
    // The smoke keeps the default flags, since added light could only brighten the scenery and
    // never dim it.
    addModel(boot, npcEffectModel::boomSmoke, puffs("fx_haz_smoke"));
    addModel(boot, hazardModel::fodBomb, ball("fx_haz_fire").unlit(), &glowingUnlit);
    addModel(boot, hazardModel::tubeletBlast,
             taper(0.5f, 0.4f, 0.6f, 14).textured("fx_haz_fire").unlit(), &glowingUnlit);
    addModel(boot, hazardModel::duploBlast, ball("fx_haz_fire").unlit(), &glowingUnlit);
    addModel(boot, hazardModel::cattleProd, ball("fx_haz_spark").unlit(), &glowingUnlit);
    // Shares the crackle texture with `cattleProd`; the tint alone turns it green.
    addModel(boot, hazardModel::puppyNuke, ball("fx_haz_spark").tinted(rgb(0xA0FF80)).unlit(),
             &glowingUnlit);
}

// These are drawn with the default flags, except for the two splash columns, whose meshes are
// unlit.
void addThrownModels(Scene& boot) {
    addModel(boot, hazardModel::tarShot,
             sphere(0.5f, 8).scaled({0.8f, 0.8f, 1.2f}).textured("fx_haz_tar"));
    addModel(boot, hazardModel::tarSplat, flatDisc("fx_haz_tar"));
    addModel(boot, hazardModel::steam, dome(0.5f, 12).textured("fx_haz_steam"));
    addModel(boot, hazardModel::missile, missile());
    addModel(boot, hazardModel::chuckSplish, ball("fx_haz_water"));
    addModel(boot, hazardModel::chuckSplash, splashColumn(), &unlit);
    addModel(boot, hazardModel::bone, bone());
    addModel(boot, hazardModel::slickBubble, ball("fx_haz_oil"));
    addModel(boot, hazardModel::oilPuddle, flatDisc("fx_haz_oil"));
    addModel(boot, hazardModel::oilBurst, dome(0.5f, 12).textured("fx_haz_oil"));
    addModel(boot, hazardModel::oilGlob, ball("fx_haz_oil"));
    addModel(boot, hazardModel::cloud, puffs("fx_haz_cloud"));
    addModel(boot, hazardModel::roboBits, cogBits());
    addModel(boot, hazardModel::visSplashWave, splashColumn(), &unlit);
}

/// The junk in a robot. The wrench is the robots' shrapnel's.
void addJunk(Scene& boot) {
    addModel(boot, hazardModel::fragJoystick,
             box({0.2f, 0.06f, 0.2f}).painted(colors::ink) +
                 limb({0, 0.03f, 0}, 0.02f, {0, 0.2f, 0}, 0.04f, 6).painted(colors::brick));
    addModel(boot, hazardModel::fragSink,
             taper(0.12f, 0.2f, 0.12f, 8).painted(white) +
                 cylinder(0.02f, 0.12f, 4).painted(colors::stone));
    // The beak starts at z = 0.15, which is the head's centre at 0.08 plus its radius of 0.07.
    // Moving or resizing the head means moving the beak.
    addModel(boot, hazardModel::fragDuck,
             sphere(0.12f, 8).painted(colors::gold) +
                 sphere(0.07f, 6).moved({0, 0.12f, 0.08f}).painted(colors::gold) +
                 cone(0.03f, 0.06f, 5).turnedX(90).moved({0, 0.12f, 0.15f}).painted(colors::amber));
    addModel(boot, hazardModel::fragBra,
             (dome(0.08f, 8).turnedX(90).moved({0.09f, 0, 0}) +
              dome(0.08f, 8).turnedX(90).moved({-0.09f, 0, 0}))
                 .painted(colors::rose));
    // The cups sit at 0.13 and -0.17 because a cylinder is placed by its end and both are turned
    // the same way. The extra 0.04 is their height, so each spans 0.13 to 0.17 on its own side.
    addModel(boot, hazardModel::fragHeadphones,
             torus(0.13f, 0.015f, 10).turnedX(90).painted(colors::ink) +
                 (cylinder(0.05f, 0.04f, 8).turnedZ(90).moved({0.13f, 0, 0}) +
                  cylinder(0.05f, 0.04f, 8).turnedZ(90).moved({-0.17f, 0, 0}))
                     .painted(colors::brick));
    addModel(boot, hazardModel::fragCellphone, box({0.08f, 0.16f, 0.02f}).painted(colors::slate));
    addModel(boot, hazardModel::fragShoe,
             (box({0.1f, 0.06f, 0.24f}) + box({0.09f, 0.08f, 0.1f}).moved({0, 0.05f, -0.07f}))
                 .painted(colors::wood));
}

/// Drops thrown up from where a splash or a splatter lands.
Shrapnel splatter(const Name& drop, int count, float speed) {
    // Spaces the drops evenly round a ring and throws each up at `speed` and outwards at 0.35 of
    // it: a speed of 4 gives 4 up and 1.4 out. Under gravity 18 such a drop is back at its
    // starting height after 2 * 4 / 18 = 0.44 seconds, within its life of 0.7 to 0.8. Above a
    // speed of about 6.3 the shortest-lived drops would vanish before that. A `count` of 0 gives
    // an empty burst.
    Shrapnel burst;
    for (int i = 0; i < count; ++i) {
        const float angle = twoPi * static_cast<float>(i) / static_cast<float>(count);
        burst.debris(drop)
            .from(onModel({0.1f * std::sin(angle), 0.1f, 0.1f * std::cos(angle)}))
            .thrown({0.35f * speed * std::sin(angle), speed, 0.35f * speed * std::cos(angle)})
            .gravity(18.0f)
            .scaled(1.0f, 0.3f)
            .lasting(0.7f + 0.05f * (i % 3));
    }
    return burst;
}

// The drops are registered first, because each burst refers to its drop by the returned name. Both
// tar bursts share one drop and differ only in count and speed.
void addSplatters(Scene& boot) {
    const Name tarDrop = boot.model("frag_tar_drop", sphere(0.06f, 5).painted(tar));
    const Name oilDrop = boot.model("frag_oil_drop", sphere(0.07f, 5).painted(oil));
    const Name waterDrop = boot.model("frag_water_drop", sphere(0.06f, 5).painted(water));
    splatter(tarDrop, 5, 4.0f).addTo(boot, shrapnelName::tartarGunshot);
    splatter(tarDrop, 8, 5.0f).addTo(boot, shrapnelName::tartarSplatter);
    splatter(oilDrop, 8, 4.5f).addTo(boot, shrapnelName::oilSpill);
    splatter(waterDrop, 10, 6.0f).addTo(boot, shrapnelName::waterSplash);
}

}  // namespace

// Everything goes into the one boot package, where the models find their textures by name.
void addHazards(Disc& disc) {
    Scene& boot = disc.resident(bootPackageCode);
    addTextures(boot);
    addBlastModels(boot);
    addThrownModels(boot);
    addJunk(boot);
    addSplatters(boot);
    // Sparks at the foot of a storm cloud's warning bolt.
    boot.emitter(emitterName::romonZapwarn, particles::sparks)
        .off()
        .rate(90)
        .life({0.2f, 0.4f})
        .size(0.05f)
        .bursting(0.15f, 3.0f, EmitterShape::UpperSphereEdge)
        .color(rgb(0xF0B0FF), rgb(0x9640C0).withAlpha(0.0f));
}

}  // namespace sample
