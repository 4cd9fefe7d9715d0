#include "sample/art/buildings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "authoring/art/shapes.h"
#include "sample/art/textures.h"
#include "sample/pieces/heading.h"

namespace sample {
namespace {

using namespace authoring;

constexpr float cottageWall = 3.0f;
constexpr float roofPitch = 0.55f;  ///< Rise over width.

/// A square timber between two points.
Mesh beam(const xVec3& from, const xVec3& to, float thickness, Color color = colors::darkWood) {
    return box({thickness, (to - from).length(), thickness})
        .aimed(to - from)
        .moved(from)
        .painted(color);
}

/// An upright slab that faces +Z and has a round top.
Mesh archedSlab(float width, float height, float thickness) {
    const float radius = width / 2.0f;
    std::vector<xVec2> outline = {{-radius, 0}, {radius, 0}};
    for (int step = 0; step <= 6; ++step) {
        const float angle = static_cast<float>(step) * 3.14159f / 6.0f;
        outline.push_back({radius * std::cos(angle), radius - height - radius * std::sin(angle)});
    }
    return prism(outline, thickness).turnedX(90);
}

Mesh door() {
    return archedSlab(1.5f, 2.2f, 0.08f).painted(colors::darkWood) +
           archedSlab(1.2f, 2.05f, 0.12f).tiled(tile::planks, 1.6f) +
           sphere(0.07f, 5).painted(colors::gold).moved({0.38f, 0.95f, 0.16f});
}

/// Adds a lit window, with a box of flowers, at a place on a wall that faces `yaw`.
void addWindow(Feature& house, const xVec3& at, float yaw) {
    const Mesh frame =
        archedSlab(0.95f, 1.1f, 0.06f).painted(colors::darkWood) +
        beam({0, 0, 0.08f}, {0, 1.05f, 0.08f}, 0.06f) +
        beam({-0.42f, 0.55f, 0.08f}, {0.42f, 0.55f, 0.08f}, 0.06f) +
        box({1.1f, 0.2f, 0.3f}).moved({0, -0.2f, 0.15f}).painted(colors::wood) +
        ellipsoid({0.5f, 0.14f, 0.14f}, 5).moved({0, 0.03f, 0.17f}).painted(colors::rose);
    const Mesh pane =
        archedSlab(0.75f, 0.92f, 0.08f).moved({0, 0.08f, 0}).painted(colors::lampLight);
    house.decor += frame.moved(at).turnedY(yaw);
    house.glowing += pane.moved(at).turnedY(yaw);
}

/// Two slopes whose ridge runs along Z, `rise` above eaves at height 0.
Mesh pitchedRoof(float width, float depth, float rise, Color color) {
    const float x = width / 2.0f;
    const float z = depth / 2.0f;
    Mesh slope = sheet(1, 3, [=](float u, float v) {
        const float sag = 0.5f * v * (1.0f - v);
        return xVec3{x * v, rise * (1.0f - v) - sag, z * (1.0f - 2.0f * u)};
    });
    for (Vertex& vertex : slope.vertices) {
        vertex.uv = {vertex.position.z / 3.0f, vertex.uv.y * std::hypot(x, rise) / 3.0f};
    }
    const Mesh half = slope.textured(tile::shingles).tinted(color * 1.15f) +
                      slope.insideOut().moved({0, -0.05f, 0}).painted(colors::darkWood) +
                      beam({x, -0.06f, z}, {0, rise - 0.12f, z}, 0.2f) +
                      beam({x, -0.06f, -z}, {0, rise - 0.12f, -z}, 0.2f);
    return half + half.mirroredX() + beam({0, rise, -z - 0.2f}, {0, rise, z + 0.2f}, 0.24f);
}

}  // namespace

xVec3 cottageChimneyTop(float width, float depth) {
    return {width * 0.25f, cottageWall + width * roofPitch + 0.9f, depth * -0.2f};
}

CottageRoof cottageRoof(float width, float depth) {
    constexpr float overhangAside = 0.6f;
    constexpr float overhangFrontAndBack = 0.5f;
    constexpr float eavesUnderTheWallTop = 0.45f;
    constexpr float overTheWallsRise = 0.9f;
    return {.halfWidth = width / 2.0f + overhangAside,
            .halfDepth = depth / 2.0f + overhangFrontAndBack,
            .eaves = cottageWall - eavesUnderTheWallTop,
            .rise = width * roofPitch + overTheWallsRise};
}

Feature cottage(float width, float depth, Color roof) {
    constexpr float wall = cottageWall;
    const xVec3 chimney = cottageChimneyTop(width, depth);
    const float x = width / 2.0f;
    const float z = depth / 2.0f;
    const float rise = width * roofPitch;
    const Mesh shell = prism({{-x, 0}, {x, 0}, {x, -wall}, {0, -wall - rise}, {-x, -wall}}, depth);
    const CottageRoof over = cottageRoof(width, depth);

    Feature house;
    house.solid = shell.turnedX(90).moved({0, 0, -z}).tiled(tile::plaster, 4.0f) +
                  pitchedRoof(2 * over.halfWidth, 2 * over.halfDepth, over.rise, roof)
                      .moved({0, over.eaves, 0});
    const Mesh timbers = beam({x, 0, z}, {x, wall, z}, 0.28f) +
                         beam({-x, 0, z}, {-x, wall, z}, 0.28f) +
                         beam({-x, wall - 0.2f, z}, {x, wall - 0.2f, z}, 0.2f);
    house.decor =
        timbers.around(2) + door().moved({-x * 0.35f, 0, z}) +
        beveledBox({width + 0.2f, 0.55f, depth + 0.12f}, 0.05f).tiled(tile::paving, 3.0f) +
        boxBetween({chimney.x - 0.35f, wall, chimney.z - 0.35f}, chimney + xVec3{0.35f, 0, 0.35f})
            .tiled(tile::paving, 2.0f);
    addWindow(house, {x * 0.48f, 1.2f, z}, 0);
    addWindow(house, {0, wall + 0.35f, z}, 0);
    addWindow(house, {0, 1.2f, z}, 180);
    addWindow(house, {0, 1.2f, x}, 90);
    addWindow(house, {0, 1.2f, x}, -90);
    return house;
}

Feature roundHouse(float radius, float height, Color roof) {
    constexpr int sides = 12;
    const float peak = height + radius * 1.7f;
    Mesh hat =
        lathe({{radius + 0.7f, height - 0.3f}, {radius * 0.55f, height + radius * 0.6f}, {0, peak}},
              sides);
    for (Vertex& vertex : hat.vertices) {
        vertex.uv = {vertex.uv.x * 4.0f, vertex.uv.y * radius * 0.8f};
    }

    Feature house;
    house.solid = lathe({{radius, 0}, {radius, height}}, sides).tiled(tile::plaster, 4.0f) +
                  hat.textured(tile::shingles).tinted(roof * 1.15f) +
                  lathe({{radius, height - 0.5f}, {radius + 0.7f, height - 0.3f}}, sides)
                      .painted(colors::darkWood);
    house.decor = door().moved({0, 0, radius - 0.02f}) +
                  sphere(0.22f, 6).painted(colors::gold).moved({0, peak, 0}) +
                  lathe({{radius + 0.08f, 0}, {radius + 0.08f, 0.5f}, {radius, 0.55f}}, sides)
                      .tiled(tile::paving, 3.0f);
    for (float sill = 1.3f; sill + 1.6f < height; sill += 2.6f) {
        for (const float yaw : {60.0f, 180.0f, -60.0f}) {
            addWindow(house, {0, sill, radius - 0.02f}, yaw);
        }
    }
    return house;
}

Feature fence(float length) {
    Feature fence;
    for (const float height : {0.35f, 0.75f}) {
        fence.solid += beam({0, height, 0}, {length, height, 0}, 0.1f, colors::wood);
    }
    const int spans = std::max(1, static_cast<int>(length / 1.8f));
    for (int post = 0; post <= spans; ++post) {
        const float x = length * post / spans;
        fence.decor += beam({x, 0, 0}, {x, 0.95f, 0}, 0.18f, colors::wood * 0.8f);
    }
    return fence;
}

namespace wallBenchShape {
constexpr float slope = wallBenchSlope;
constexpr float back = -0.2f;  ///< Within the wall.
static_assert(std::abs(wallBenchTopOf(usualBench) - wallBenchTop) < 0.01f);

/// Out from the wall: the seat's back and its middle, its end at the brow, the riser's foot, and
/// under the floor.
using Profile = std::array<xVec2, 5>;
constexpr Profile profileOf(const BenchSection& section) {
    const float brow = wallBenchDepth - section.riserLean;
    return {{{0.0f, wallBenchSeatAt(section, 0.0f)},
             {brow / 2, wallBenchSeatAt(section, brow / 2)},
             {brow, section.riser},
             {wallBenchDepth, 0.0f},
             {wallBenchDepth + 0.1f, -0.3f}}};
}
constexpr int profileRows = static_cast<int>(std::tuple_size_v<Profile>) - 1;

xVec2 profileRow(const Profile& profile, float v) {
    return profile[static_cast<std::size_t>(std::lround(v * profileRows))];
}

/// Where the wall runs along `direction`, the way out of it into the room.
xVec3 intoTheRoom(const xVec3& direction) {
    return {-direction.z, 0, direction.x};
}

/// Whether the walls go all round: their first corner is also their last.
bool goesAllRound(const std::vector<xVec3>& corners) {
    return (corners.front() - corners.back()).length() < 0.01f;
}

/// The way out of the wall from that corner to the next, into the room.
xVec3 outOfWall(const std::vector<xVec3>& corners, std::size_t wall) {
    return intoTheRoom((corners[wall + 1] - corners[wall]).normal());
}

/// A section across a bench, out from the wall and up from the floor, stood up and laid along the
/// wall from `from` to `to`.
Mesh alongTheWall(std::vector<xVec2> section, const xVec3& from, const xVec3& to) {
    const xVec3 along = to - from;
    const xVec3 direction = along.normal();
    const float yawDegrees =
        std::atan2(-direction.x, -direction.z) * 180.0f / std::numbers::pi_v<float>;
    return prism(std::move(section), along.length()).turnedX(-90).turnedY(yawDegrees).moved(from);
}

/// Round the outside of a corner of the walls, from the bench along the wall that leaves the
/// corner out of the room `before` to that along the wall out of the room `after`: the bench's own
/// section, swept about the corner.
Mesh roundTheCorner(const Profile& profile, const xVec3& corner, const xVec3& before,
                    const xVec3& after) {
    constexpr float step = std::numbers::pi_v<float> / 12.0f;  ///< In radians: 15 degrees.
    const float turn = std::acos(std::clamp(before.dot(after), -1.0f, 1.0f));
    const xVec3 sideways = (after - before * before.dot(after)).normal();
    const int columns = std::max(1, static_cast<int>(std::ceil(turn / step)));
    return sheet(columns, profileRows, [&](float u, float v) {
        const float angle = turn * u;
        const xVec3 out = before * std::cos(angle) + sideways * std::sin(angle);
        const xVec2 point = profileRow(profile, v);
        return corner + out * point.x + xVec3{0, point.y, 0};
    });
}

/// The bench's section standing up along `along` from an end of its wall, to close a rounded end
/// on the wall's side, where no wall goes on.
Mesh closeTheEnd(const Profile& profile, const xVec3& corner, const xVec3& along) {
    return sheet(1, profileRows,
                 [&](float u, float v) {
                     const xVec2 point = profileRow(profile, v);
                     return corner + along * (point.x * u) + xVec3{0, point.y, 0};
                 })
        .twoSided();
}
}  // namespace wallBenchShape

Mesh loweredBenchEnd(const xVec3& full, const xVec3& end, const xVec3& out,
                     const BenchSection& section) {
    using wallBenchShape::back;
    const float brow = wallBenchDepth - section.riserLean;
    const float top = wallBenchSeatAt(section, back);
    const xVec3 up = {0, 1, 0};
    // Along u from the end to the whole section, along v from the brow back to the wall. The sheet's
    // one diagonal runs from the end's brow to the whole section's back, so that both of its
    // triangles reach up to the back.
    const Mesh seat = sheet(1, 1, [&](float u, float v) {
        const xVec3 foot = end + (full - end) * u + out * (brow + (back - brow) * v);
        return foot + up * (section.riser + (top - section.riser) * u * v);
    });
    const auto at = [&](const xVec3& along, float across, float height) {
        return along + out * across + up * height;
    };
    const Mesh endFace = polygon({at(end, back, 0), at(end, wallBenchDepth, 0),
                                  at(end, brow, section.riser), at(end, back, section.riser)});
    const Mesh front = polygon({at(end, wallBenchDepth, 0), at(full, wallBenchDepth, 0),
                                at(full, brow, section.riser), at(end, brow, section.riser)});
    return (seat + endFace + front).twoSided().faceted();
}

Mesh wallBench(const xVec3& from, const xVec3& to, const BenchSection& section) {
    using wallBenchShape::back;
    using wallBenchShape::slope;
    using wallBenchShape::alongTheWall;
    const float brow = wallBenchDepth - section.riserLean;
    return alongTheWall({{back, 0},
                         {wallBenchDepth, 0},
                         {brow, section.riser},
                         {back, section.riser + slope * (brow - back)}},
                        from, to);
}

Mesh wallBenchRound(const std::vector<xVec3>& corners, BenchEnds ends,
                    const BenchSection& section) {
    return wallBenchRound(corners, ends, ends, section);
}

Mesh wallBenchRound(const std::vector<xVec3>& corners, BenchEnds first, BenchEnds last,
                    const BenchSection& section) {
    using namespace wallBenchShape;
    const Profile profile = profileOf(section);
    const std::size_t end = corners.size() - 1;
    const bool closed = goesAllRound(corners);
    const auto outOf = [&](std::size_t wall) { return outOfWall(corners, wall); };
    Mesh bench;
    for (std::size_t wall = 0; wall < end; ++wall) {
        const xVec3& from = corners[wall];
        const xVec3& to = corners[wall + 1];
        // A lowered end comes down over the whole of its wall, or over half of a lone wall that is
        // lowered at both ends.
        const bool lowFrom = wall == 0 && first == BenchEnds::Lowered && !closed;
        const bool lowTo = wall + 1 == end && last == BenchEnds::Lowered && !closed;
        const xVec3 middle = (from + to) / 2.0f;
        if (lowFrom) {
            bench += loweredBenchEnd(lowTo ? middle : to, from, outOf(wall), section);
        }
        if (lowTo) {
            bench += loweredBenchEnd(lowFrom ? middle : from, to, outOf(wall), section);
        }
        if (!lowFrom && !lowTo) {
            bench += wallBench(from, to, section);
        }
        if (wall + 1 < end) {
            bench += roundTheCorner(profile, corners[wall + 1], outOf(wall), outOf(wall + 1));
        }
    }
    if (closed) {
        bench += roundTheCorner(profile, corners.front(), outOf(end - 1), outOf(0));
    } else {
        // As if the walls turned on round the ends, the way that they turn at every corner.
        if (first == BenchEnds::Rounded) {
            const xVec3 initial = (corners[1] - corners[0]).normal();
            bench += roundTheCorner(profile, corners.front(), -initial, outOf(0)) +
                     closeTheEnd(profile, corners.front(), -initial);
        }
        if (last == BenchEnds::Rounded) {
            const xVec3 final = (corners[end] - corners[end - 1]).normal();
            bench += roundTheCorner(profile, corners.back(), outOf(end - 1), final) +
                     closeTheEnd(profile, corners.back(), final);
        }
    }
    return bench;
}

Mesh wallBenchLipRound(const std::vector<xVec3>& corners, const BenchSection& section,
                       float width) {
    using namespace wallBenchShape;
    // Laid a little over the seat, so that one who stands on it is clear of the seat beneath.
    constexpr float lift = 0.03f;
    constexpr float under = 0.05f;
    const float brow = wallBenchDepth - section.riserLean;
    const float inner = brow - width;
    const float innerTop = wallBenchSeatAt(section, inner) + lift;
    const float outerTop = section.riser + lift;
    // Across from its inner edge to the brow, up from below the seat to over it.
    const Profile profile = {{{inner, innerTop},
                              {(inner + brow) / 2, (innerTop + outerTop) / 2},
                              {brow, outerTop},
                              {brow, section.riser - under},
                              {inner, innerTop - lift - under}}};
    const std::size_t end = corners.size() - 1;
    Mesh lip;
    for (std::size_t wall = 0; wall < end; ++wall) {
        lip += alongTheWall({profile[4], profile[3], profile[2], profile[0]}, corners[wall],
                            corners[wall + 1]);
        if (wall + 1 < end) {
            lip += roundTheCorner(profile, corners[wall + 1], outOfWall(corners, wall),
                                  outOfWall(corners, wall + 1));
        }
    }
    if (goesAllRound(corners)) {
        lip += roundTheCorner(profile, corners.front(), outOfWall(corners, end - 1),
                              outOfWall(corners, 0));
    }
    return lip;
}

std::vector<xVec3> cottageWalls(const xVec3& ground, float yaw, float width, float depth) {
    const float x = width / 2.0f;
    const float z = depth / 2.0f;
    std::vector<xVec3> corners;
    for (const xVec3& corner : {xVec3{x, 0, z}, {x, 0, -z}, {-x, 0, -z}, {-x, 0, z}, {x, 0, z}}) {
        corners.push_back(ahead(ground, yaw, corner));
    }
    return corners;
}

Mesh cottageBank(const xVec3& ground, float yaw, float width, float depth,
                 const BenchSection& section) {
    return wallBenchRound(cottageWalls(ground, yaw, width, depth), BenchEnds::Square, section)
        .tiled(tile::moss, tile::turfTileSize);
}

Feature lampPost() {
    return {.solid = lathe({{0.2f, 0}, {0.09f, 0.4f}, {0.06f, 2.5f}}, 6).painted(colors::slate),
            .decor = cone(0.36f, 0.28f, 6).faceted().moved({0, 3.0f, 0}).painted(colors::teal),
            .glowing = taper(0.14f, 0.24f, 0.5f, 6).moved({0, 2.5f, 0}).painted(colors::lampLight)};
}

Feature well() {
    // The roof stands high enough for the camera beyond the well to look under it at one on the
    // near side.
    constexpr float eaves = 2.9f;
    const Mesh ring = lathe({{1.2f, 0}, {1.2f, 0.9f}, {0.9f, 0.9f}, {0.9f, 0.5f}}, 10).faceted();
    const Mesh post = beam({0, 0.9f, 1.05f}, {0, eaves + 0.7f, 1.05f}, 0.16f);
    return {
        .solid = ring.tiled(tile::paving, 2.5f) +
                 lathe({{0.9f, 0.6f}, {0, 0.6f}}, 10).painted(colors::teal),
        .decor = post.around(2) + pitchedRoof(2.6f, 2.8f, 1.0f, colors::brick).moved({0, eaves, 0})};
}

/// The counter stands low, so that the camera behind one who backs into it from before the stall
/// or beside it looks over it at his knees.
constexpr float stallCounterTop = 0.5f;

Feature marketStall(Color awning) {
    const Mesh cloth = sheet(6, 2, [](float u, float v) {
        return xVec3{3.4f * (u - 0.5f), 2.9f - 0.7f * v * v, 2.2f * v - 0.9f};
    });
    const auto stripes = [=](const xVec3& at, const xVec3&) {
        return static_cast<int>((at.x + 1.7f) / 3.4f * 6.0f) % 2 ? colors::ivory : awning;
    };
    const Mesh posts = beam({1.5f, 0, -0.8f}, {1.5f, 2.9f, -0.8f}, 0.12f) +
                       beam({1.5f, 0, 1.0f}, {1.5f, 2.3f, 1.0f}, 0.12f);
    Feature stall = {.solid = box({3.0f, stallCounterTop, 1.0f})
                                  .moved({0, 0, 0.5f})
                                  .tiled(tile::planks, 2.0f),
                     .decor = cloth.twoSided().paintedBy(stripes) + posts + posts.mirroredX()};
    constexpr Color wares[] = {colors::brick, colors::amber, colors::moss, colors::plum};
    for (int item = 0; item < 8; ++item) {
        const xVec3 at = {item * 0.34f - 1.2f, stallCounterTop + 0.14f, item % 2 ? 0.7f : 0.4f};
        stall.decor += sphere(0.16f, 5).moved(at).painted(wares[item / 2]);
    }
    return stall;
}

Feature bridge(const xVec3& from, const xVec3& to, float width) {
    const xVec3 span = to - from;
    const xVec3 side = xVec3::m_UnitAxisY.cross(span).normal() * (width / 2.0f);
    const xVec3 up = xVec3::m_UnitAxisY;
    const int bays = std::max(1, static_cast<int>(span.length() / 2.0f));
    Mesh deck =
        sheet(1, bays, [&](float u, float v) { return from + span * v + side * (2 * u - 1); });
    for (Vertex& vertex : deck.vertices) {
        vertex.uv = {vertex.uv.y * span.length() / 2.5f, vertex.uv.x};
    }

    Feature bridge = {.solid = deck.textured(tile::planks) +
                               deck.insideOut().moved(up * -0.15f).painted(colors::darkWood)};
    for (const xVec3& edge : {from + side, from - side}) {
        bridge.decor += beam(edge - up * 0.1f, edge + span - up * 0.1f, 0.24f);
        bridge.solid += beam(edge + up * 0.7f, edge + span + up * 0.7f, 0.1f, colors::wood);
        for (int post = 0; post <= bays; ++post) {
            const xVec3 foot = edge + span * (static_cast<float>(post) / bays);
            bridge.decor += beam(foot, foot + up * 0.9f, 0.16f);
        }
    }
    return bridge;
}

Mesh seenFromWithin(const Mesh& walls, const xVec3& middle) {
    constexpr float upward = 0.5f;
    Mesh kept = walls;
    kept.triangles.clear();
    for (const Triangle& triangle : walls.triangles) {
        xVec3 centre = {};
        for (const u32 corner : triangle.corners) {
            centre += walls.vertices[corner].position / 3.0f;
        }
        const xVec3 normal = walls.normalOf(triangle);
        if (normal.y > upward || normal.dot((middle - centre).horizontal()) > 0.0f) {
            kept.triangles.push_back(triangle);
        }
    }
    return kept;
}

Feature stairs(const xVec3& size) {
    Feature stairs = {.solid = ramp(size).tiled(tile::paving, 4.0f)};
    const int count = std::max(2, static_cast<int>(size.y / 0.2f));
    const xVec3 step = {size.x + 0.1f, size.y / count, size.z / count};
    for (int index = 0; index < count; ++index) {
        const xVec3 at = {0, step.y * index - step.y / 2.0f,
                          step.z * (index + 0.5f) - size.z / 2.0f};
        stairs.decor += box(step).moved(at + xVec3{0, step.y * 0.3f, 0}).tiled(tile::paving, 4.0f);
    }
    return stairs;
}

}  // namespace sample
