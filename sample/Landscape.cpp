/*
 * Gathers a level's meshes as pieces placed in the world, then shades and merges them in one go.
 * Until `addTo` is called, the other methods only append pieces or clearings, so nothing is lit
 * while the level is still growing. `addTo` leaves the pieces as they are and builds its merged
 * meshes aside. Clearings are looked at only while scattering, so paths and kept places must be
 * laid before the `scatter` that should respect them.
 */
#include "sample/Landscape.h"

#include <cmath>
#include <tuple>

#include "authoring/art/ShadowMap.h"
#include "authoring/art/noise.h"
#include "authoring/objects/Environment.h"

namespace sample {
namespace {

using namespace authoring;

/// Pieces that start in one square of this size are drawn, and culled, together.
constexpr float districtSize = 32.0f;

// Rounds down, not toward zero: -1 falls in district -1 and 1 in district 0. A bare cast would put
// both in 0 and make that district twice as wide.
int districtOf(float coordinate) {
    return static_cast<int>(std::floor(coordinate / districtSize));
}

}  // namespace

void Landscape::solid(Mesh mesh, Name surface) {
    pieces_.push_back({std::move(mesh), Role::Solid, std::move(surface)});
}

void Landscape::footless(Mesh mesh) {
    pieces_.push_back({std::move(mesh), Role::Footless, {}});
}

void Landscape::put(const Feature& feature, const xVec3& at, float yaw, float scale) {
    const auto add = [&](const Mesh& mesh, Role role) {
        // An empty mesh is left out because `addTo` reads the first vertex of every piece. Scaling
        // and turning come before moving, so they act about the feature's own origin.
        if (!mesh.triangles.empty()) {
            pieces_.push_back({mesh.scaled(scale).turnedY(yaw).moved(at), role});
        }
    };
    add(feature.solid, Role::Solid);
    add(feature.decor, Role::Decor);
    add(feature.glowing, Role::Glowing);
}

void Landscape::path(const std::vector<xVec3>& points, float width, std::string_view texture) {
    solid(trail(points, width, texture));
    for (const xVec3& point : curveThrough(points, 1.0f)) {
        keepClear(point, width / 2.0f + 0.5f);
    }
}

void Landscape::scatter(Feature (*make)(u32 seed), const Patch& patch, int count) {
    for (int index = 0; index < count; ++index) {
        // A seed is used up even when the spot is refused, so a new clearing removes the features
        // under it and leaves the others of the patch as they were.
        const u32 seed = nextSeed_++;
        Dice dice(seed);
        const xVec3 at = patch.centre + dice.inCube(0.5f) * xVec3{patch.width, 0.0f, patch.depth};
        const auto covers = [&](const Clearing& clearing) {
            return (at - clearing.centre).length() < clearing.radius;
        };
        if (patch.contains(at, 0.6f) && std::ranges::none_of(clearings_, covers)) {
            const float yaw = dice.between(0.0f, 360.0f);
            put(make(seed), at, yaw, dice.between(0.8f, 1.25f));
        }
    }
}

void Landscape::addTo(Scene& scene) const {
    // All pieces cast before any is lit; in a single loop the early ones would miss the shadows of
    // the later ones.
    ShadowMap shadows(daylight_.towardSun);
    for (const Piece& piece : pieces_) {
        shadows.cast(piece.mesh);
    }
    const xVec3 towardSun = daylight_.towardSun.normal();
    const auto lightAt = [&](const Vertex& vertex) {
        const float facing = std::max(0.0f, vertex.normal.dot(towardSun));
        const float sunshine = facing > 0.0f ? facing * shadows.openness(vertex) : 0.0f;
        // Sky light varies a little with the slope: full on a face that looks up, 0.84 of it on
        // one that looks down.
        return daylight_.skyLight * (0.92f + 0.08f * vertex.normal.y) + daylight_.sun * sunshine;
    };

    // Within a district, scenery comes first and the solid after it; decor and glowing pieces are
    // drawn alike, so they share a mesh.
    const auto layerOf = [](Role role) {
        return role == Role::Solid ? 1 : role == Role::Footless ? 2 : 0;
    };
    // The map's order is the order in which meshes reach the scene: by district, then layer, then
    // surface. A piece goes whole to the district of its first vertex, however far it stretches.
    std::map<std::tuple<int, int, int, u32>, Piece> districts;
    for (const Piece& piece : pieces_) {
        const xVec3& start = piece.mesh.vertices.at(0).position;
        Piece& district = districts[{districtOf(start.x), districtOf(start.z), layerOf(piece.role),
                                     piece.surface.id}];
        district.role = piece.role;
        district.surface = piece.surface;
        const Mesh unlit = piece.mesh.unlit();
        // Brightness is settled for each piece here, so glowing and shaded pieces can share a
        // mesh, and it doesn't matter which of their roles the district ends up with.
        district.mesh += piece.role == Role::Glowing ? unlit : unlit.tintedBy(lightAt);
    }
    for (auto& [place, district] : districts) {
        if (district.role == Role::Solid || district.role == Role::Footless) {
            district.mesh.lit = true;  // So that light objects shine on it.
            scene.environment().piece(
                {.mesh = std::move(district.mesh), .noStand = district.role == Role::Footless},
                district.surface);
        } else {
            scene.environment().scenery(std::move(district.mesh));
        }
    }
}

}  // namespace sample
