/*
 * Shapes small debris meshes, registers them as models in the boot package and combines them into
 * named bursts. The mesh builders feed boot.model(), whose names are gathered into a Pieces list.
 * scatter() turns such a list into a ring of tossed debris, to which some callers add a puff of
 * particles before storing the burst under its name. The wood pieces are made once and shared by
 * the splinters and the wooden tikis.
 */
#include "authoring/objects/Shrapnel.h"

#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "effects/emitters/zEmitterNames.h"
#include "effects/shrapnel/zShrapnelNames.h"
#include "foundation/math/xMath.h"
#include "sample/art/colors.h"
#include "sample/characters/corvelLook.h"
#include "sample/resident/particles.h"
#include "sample/resident/resident.h"
#include "sample/resident/scrapModels.h"
#include "world/scene/zSceneCode.h"

namespace sample {
namespace {

using namespace authoring;

using Pieces = std::vector<Name>;

constexpr Color brass = rgb(0xD8A848);
constexpr Color steel = rgb(0x9AA6B8);

// Debris turns about its origin, so each piece is centred on that.

Mesh splinter(float length, Color color) {
    // The box rises from y = 0, so it is lowered by half its length: a splinter of 0.6 reaches
    // from -0.3 to 0.3.
    return box({0.15f, length, 0.05f})
        .moved({0, -length / 2, 0})
        .roughened(0.03f)
        .faceted()
        .painted(color);
}

Mesh chunk(float radius, Color color, u32 seed) {
    // The roughness grows with the radius, so big and small chunks look equally jagged: 0.17 gives
    // 0.051. Different seeds give chunks different dents.
    return sphere(radius, 5).roughened(0.3f * radius, seed).faceted().painted(color);
}

Mesh feather(Color color) {
    const Mesh quill = limb({0, 0, -0.27f}, 0.012f, {0, 0.01f, 0.15f}, 0.008f, 4);
    return ellipsoid({0.075f, 0.012f, 0.2f}, 6).painted(color) + quill.painted(colors::ivory);
}

Mesh cog() {
    const Mesh tooth = box({0.07f, 0.06f, 0.08f}).moved({0, 0, 0.16f});
    // Disc and teeth are both 0.06 tall, so one shift of -0.03 centres the whole cog.
    return (cylinder(0.14f, 0.06f, 8) + tooth.around(6)).moved({0, -0.03f, 0}).painted(brass);
}

Mesh bolt() {
    // Shaft and head start at the same end, the head being the wider, shorter cylinder. The shift
    // leaves the bolt reaching from -0.1 to 0.12.
    return (cylinder(0.035f, 0.22f, 6) + cylinder(0.08f, 0.06f, 6))
        .moved({0, -0.1f, 0})
        .faceted()
        .painted(steel);
}

Mesh wrench() {
    const Mesh jaws = torus(0.07f, 0.025f, 6).moved({0, 0.015f, 0.2f});
    return (box({0.05f, 0.03f, 0.3f}) + jaws.around(2)).painted(steel);
}

/// `count` pieces that start in a ring at chest height, and are tossed from there.
Shrapnel scatter(const Name& routine, const Pieces& pieces, int count, float gravity) {
    // `pieces` must not be empty, because its size is the divisor that picks each piece.
    Shrapnel shrapnel(routine);
    for (int i = 0; i < count; ++i) {
        const float angle = twoPi * static_cast<float>(i) / static_cast<float>(count);
        // Kinds, heights and lifetimes repeat at different steps, so the burst looks uneven
        // without random numbers. Heights run 0.6, 0.75, 0.9 and lifetimes 1.6 to 2.0; piece 4
        // starts at 0.75 and lasts 2.0.
        shrapnel.debris(pieces[i % pieces.size()])
            .from(
                onModel({0.25f * std::sin(angle), 0.6f + 0.15f * (i % 3), 0.25f * std::cos(angle)}))
            .gravity(gravity)
            .bouncing(0.35f)
            .lasting(1.6f + 0.1f * (i % 5));
    }
    return shrapnel;
}

/// What any crate or jar leaves when it names no shrapnel of its own.
void addSplinters(Scene& boot, const Pieces& wood) {
    constexpr const char* name = shrapnelName::destructObj;
    // The count is the size of the list, so each kind of wood flies exactly once.
    scatter(name, wood, static_cast<int>(wood.size()), 16.0f).addTo(boot, name);
}

/// Corvel sometimes goes out in a burst of feathers.
void addFeathers(Scene& boot) {
    constexpr const char* name = shrapnelName::corvel;
    const Pieces feathers = {boot.model("frag_feather_dark", feather(corvel::plumage)),
                             boot.model("frag_feather_blue", feather(corvel::sheen)),
                             boot.model("frag_feather_pale", feather(corvel::down))};
    // Fifteen pieces from three kinds make five of each. The gravity of 4.5, against 16 for
    // splinters, lets them float down.
    Shrapnel burst = scatter(name, feathers, 15, 4.5f);
    burst.particles(emitterName::cloud).from(onModel({0, 0.6f, 0})).lasting(0.25f);
    burst.addTo(boot, name);
}

void addRobotScrap(Scene& boot) {
    const Pieces scrap = {boot.model(scrapModel::cog, cog()), boot.model(scrapModel::bolt, bolt()),
                          boot.model(shrapnelName::wrenchModel, wrench())};
    // One burst is built and then stored under each robot's name in the loop, so a change here
    // alters the scrap of them all.
    Shrapnel burst = scatter(shrapnelName::allRobots, scrap, 6, 18.0f);
    burst.particles(emitters::sparks).from(onModel({0, 0.6f, 0})).lasting(0.15f);
    for (const char* name :
         {shrapnelName::fodder, shrapnelName::hammer, shrapnelName::tartar, shrapnelName::glove,
          shrapnelName::fodBzzt, shrapnelName::chomper, shrapnelName::monsoon, shrapnelName::slick,
          shrapnelName::arfArf, shrapnelName::chuck, shrapnelName::duplotron}) {
        burst.addTo(boot, name);
    }
}

void addTikiRubble(Scene& boot, const Pieces& wood) {
    const Pieces stone = {boot.model("frag_stone", chunk(0.17f, colors::stone, 1)),
                          boot.model("frag_slate", chunk(0.13f, colors::slate, 2))};
    const auto add = [&](const char* name, const Pieces& pieces, const char* emitter) {
        // Six pieces give two of each of the three wood kinds, or three of each of the two stone
        // kinds.
        Shrapnel rubble = scatter({}, pieces, 6, 16.0f);
        rubble.particles(emitter).from(onModel({0, 0.5f, 0})).lasting(0.2f);
        rubble.addTo(boot, name);
    };
    add(shrapnelName::tikiWood, wood, emitterName::dobjDust);
    add(shrapnelName::tikiLovey, wood, emitterName::cloud);
    add(shrapnelName::tikiQuiet, wood, emitterName::cloud);
    add(shrapnelName::tikiThunder, stone, emitterName::dobjXplo);
    add(shrapnelName::tikiStone, stone, emitterName::dobjDust);
}

void addFruitPulp(Scene& boot, const char* name, Color flesh) {
    // The model's name is built from the shrapnel's name, so that the two fruits keep separate
    // models with their own colours.
    const Pieces pulp = {boot.model(std::string(name) + " pulp", chunk(0.14f, flesh, 3))};
    scatter(name, pulp, 8, 16.0f).addTo(boot, name);
}

}  // namespace

void addShrapnel(Disc& disc) {
    Scene& boot = disc.resident(bootPackageCode);
    const Pieces wood = {boot.model("frag_splinter_long", splinter(0.6f, colors::wood)),
                         boot.model("frag_splinter_short", splinter(0.4f, rgb(0xDDAA66))),
                         boot.model("frag_shard", chunk(0.15f, colors::clay, 3))};
    addSplinters(boot, wood);
    addFeathers(boot);
    addFruitPulp(boot, shrapnelName::fruitThrow, colors::amber);
    addFruitPulp(boot, shrapnelName::fruitFreezy, rgb(0xA8E4FF));
    addRobotScrap(boot);
    addTikiRubble(boot, wood);
}

}  // namespace sample
