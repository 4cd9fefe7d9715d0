/*
 * Places pickups in a scene, singly or in rows, arcs and rings. All of them go through pickup(),
 * which alone adds the hover, so callers pass points on the ground. A row is just an arc of height
 * 0.
 */
#include "sample/pieces/treasure.h"

#include "foundation/math/xVec3.h"

namespace sample {

using namespace authoring;

Pickup& pickup(Scene& scene, Name name, PickupKind kind, const xVec3& ground) {
    const float hover = kind == PickupItem::Spatula ? 0.85f : 0.6f;
    return scene.pickup(std::move(name), nameOf(kind)).at(ground + g_Y3 * hover);
}

void shinyRow(Scene& scene, const std::string& name, const xVec3& from, const xVec3& to, int count,
              ShinyColor color) {
    shinyArc(scene, name, from, to, 0.0f, count, color);
}

void shinyArc(Scene& scene, const std::string& name, const xVec3& from, const xVec3& to,
              float height, int count, ShinyColor color) {
    for (int i = 0; i < count; ++i) {
        // Both ends get a pickup: a count of 5 gives 0, 0.25, 0.5, 0.75 and 1. A lone one goes to
        // the middle, which also avoids dividing by zero.
        const float along = count > 1 ? i / (count - 1.0f) : 0.5f;
        const xVec3 rise = g_Y3 * (4.0f * height * along * (1.0f - along));
        pickup(scene, name + " " + std::to_string(i), color, xVec3Lerp(from, to, along) + rise);
    }
}

void shinyRing(Scene& scene, const std::string& name, const xVec3& center, float radius, int count,
               ShinyColor color) {
    for (int i = 0; i < count; ++i) {
        // Divides by `count`, not `count - 1`, or the last pickup would land on the first. The
        // ring starts at +Z.
        const float angle = twoPi * i / count;
        const xVec3 outward = {std::sin(angle), 0.0f, std::cos(angle)};
        pickup(scene, name + " " + std::to_string(i), color, center + outward * radius);
    }
}

Pickup& spatula(Scene& scene, Name name, const xVec3& ground) {
    return pickup(scene, std::move(name), PickupItem::Spatula, ground).persistent();
}

Pickup& sock(Scene& scene, Name name, const xVec3& ground) {
    return pickup(scene, std::move(name), PickupItem::Sock, ground).persistent();
}

}  // namespace sample
