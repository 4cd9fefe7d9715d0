/*
 * Builds smashable objects and stocks them. A maker fetches its models under fixed names, places
 * the destructible and passes it to the shared filling step, which makes a pickup for each kind in
 * the contents and has the holder drop it. Placing comes first, as the landing points are reckoned
 * from the holder's position.
 */
#include "sample/pieces/breakables.h"

#include "authoring/art/shapes.h"
#include "foundation/math/xMath.h"
#include "sample/art/colors.h"
#include "sample/art/textures.h"
#include "sample/pieces/sharedModel.h"
#include "sample/pieces/treasure.h"

namespace sample {
namespace {

using namespace authoring;

Mesh crateModel() {
    // One side is modelled and then repeated four times about the axis, so a single post gives all
    // the corners. Its outer faces lie at 0.43 + 0.07 = 0.5, which makes the crate one unit wide.
    const Mesh post = box({0.14f, 1.0f, 0.14f}).moved({0.43f, 0, 0.43f});
    const Mesh rail = box({0.72f, 0.13f, 0.14f}).moved({0, 0, 0.43f});
    const Mesh brace = boxBetween({-0.055f, -0.54f, 0.42f}, {0.055f, 0.54f, 0.48f})
                           .turnedZ(45)
                           .moved({0, 0.5f, 0});
    const Mesh frame = (post + rail + rail.moved({0, 0.87f, 0}) + brace).around(4);
    return box({0.9f, 0.96f, 0.9f}).tiled(tile::planks, 1.3f) + frame.painted(rgb(0xDDAA66));
}

Mesh jarModel() {
    const Mesh body = lathe({{0, 0},
                             {0.26f, 0},
                             {0.41f, 0.26f},
                             {0.45f, 0.44f},
                             {0.44f, 0.54f},
                             {0.36f, 0.74f},
                             {0.21f, 0.88f},
                             {0.3f, 1.0f},
                             {0.22f, 1.0f},
                             {0, 0.86f}});
    const Mesh handle = torus(0.12f, 0.035f, 8).turnedX(90).moved({0.34f, 0.81f, 0});
    // The ivory band's limits are heights taken from the profile above, so they must move with it.
    return (body + handle.around(2)).paintedBy([](const xVec3& at, const xVec3&) {
        return at.y > 0.44f && at.y < 0.54f ? colors::ivory
               : at.y < 0.44f               ? colors::brick * 1.1f
                                            : colors::teal;
    });
}

Mesh crackedJarModel() {
    // The crack keeps to the body's surface: at height 0.74 it runs about 0.355 from the axis,
    // where the jar's radius is 0.36.
    const Mesh crack = tube({{0, 0.87f, 0.22f},
                             {0.06f, 0.74f, 0.35f},
                             {-0.06f, 0.56f, 0.43f},
                             {0.06f, 0.42f, 0.44f},
                             {-0.02f, 0.24f, 0.4f}},
                            0.028f, 0.012f, 4);
    return jarModel() + crack.around(3).painted(colors::ink);
}

Destructible& fill(Scene& scene, Destructible& holder, const Contents& contents) {
    constexpr float scatter = 1.6f;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        // Four pickups land a quarter turn apart, and a lone one at +x. With no contents the loop
        // never runs, so nothing is divided by zero.
        const float angle = twoPi * i / contents.size();
        const xVec3 landing =
            holder.position() + xVec3{std::cos(angle), 0, std::sin(angle)} * scatter;
        // Only its saved state keeps a pickup waiting over a lost life.
        holder.drops(
            pickup(scene, holder.name().text + " " + std::to_string(i), contents[i], landing)
                .persistent());
    }
    return holder;
}

}  // namespace

Destructible& crate(Scene& scene, const Name& name, const xVec3& ground, const Contents& contents) {
    const Name model = sharedModel(scene, "breakable crate", crateModel);
    return fill(scene, scene.destructible(name, model).at(ground), contents);
}

Destructible& jar(Scene& scene, const Name& name, const xVec3& ground, const Contents& contents) {
    const Name whole = sharedModel(scene, "breakable jar", jarModel);
    const Name cracked = sharedModel(scene, "breakable jar, cracked", crackedJarModel);
    return fill(scene, scene.destructible(name, whole).at(ground).takesHits(2, cracked), contents);
}

}  // namespace sample
