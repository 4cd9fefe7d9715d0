#include "sample/art/terrain.h"

#include <cmath>
#include <functional>

#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"
#include "foundation/math/xMath.h"
#include "sample/art/textures.h"

namespace sample {
namespace {

using namespace authoring;

constexpr float groundSpacing = 1.5f;
constexpr float groundTile = 7.0f;
constexpr float rockTile = 9.0f;

u32 seedOf(const Patch& patch) {
    return scramble(std::bit_cast<u32>(patch.centre.x + 3 * patch.centre.y + 7 * patch.centre.z));
}

int countFor(float length, float spacing, int atLeast) {
    return std::max(atLeast, static_cast<int>(std::lround(length / spacing)));
}

int outlinePoints(const Patch& patch) {
    return countFor(1.7f * (patch.width + patch.depth), groundSpacing, 12);
}

/// Joins two rings of vertices, which may have different numbers of them, with triangles.
void stitch(Mesh& mesh, u32 inner, u32 innerCount, u32 outer, u32 outerCount) {
    u32 i = 0;
    u32 o = 0;
    const u32 innerSteps = innerCount > 1 ? innerCount : 0;
    while (i < innerSteps || o < outerCount) {
        const u32 a = inner + i % innerCount;
        const u32 b = outer + o % outerCount;
        if (o < outerCount && (i == innerSteps || (o + 1) * innerCount <= (i + 1) * outerCount)) {
            mesh.triangles.push_back({{a, b, outer + ++o % outerCount}});
        } else {
            mesh.triangles.push_back({{a, b, inner + ++i % innerCount}});
        }
    }
}

/// How the rows of a band may stray from their profile.
enum class Stray {
    Freely,
    /// Never inward of a row above, so that no part of the band overhangs another: a hero pressed
    /// against the foot of such a face is never under a ledge, which would end a jump as a ceiling.
    OutwardGoingDown,
};

/// A band round the patch. `profile` gives, row by row from the top, how far outside the outline
/// and how far above the ground it runs; rows after the first stray by up to `roughness`.
Mesh band(const Patch& patch, const std::vector<xVec2>& profile, float roughness, int columns,
          Stray stray = Stray::Freely) {
    const int rows = static_cast<int>(profile.size()) - 1;
    const auto strayOf = [&](float u, int row) {
        return row ? noise(u, 0.0f, std::max(3, columns / 2), seedOf(patch) + row) : 0.0f;
    };
    const auto outset = [&](float u, int row) {
        float reach = profile[row].x + roughness * strayOf(u, row);
        for (int above = 0; stray == Stray::OutwardGoingDown && above < row; ++above) {
            reach = std::max(reach, profile[above].x + roughness * strayOf(u, above));
        }
        return reach;
    };
    return sheet(columns, rows, [&](float u, float v) {
        const int row = static_cast<int>(std::lround(v * rows));
        const xVec3 edge = patch.edge(u);
        const xVec3 outward = (edge - patch.centre).normal();
        return edge + outward * outset(u, row) + xVec3{0, profile[row].y, 0};
    });
}

constexpr float lipDepth = 0.45f;
constexpr float lipReach = 0.2f;  ///< How far the lip swells out past the outline.

/// A rounded rim that swells out and down into the rock below, with no underside.
Mesh lip(const Patch& patch, std::string_view texture) {
    return band(patch, {{0, 0}, {0.16f, -0.1f}, {lipReach, -lipDepth}}, 0.0f, outlinePoints(patch))
        .tiled(texture, groundTile)
        .tinted(rgb(0xDDE6D5));
}

/// Rock grows darker and cooler toward its foot.
Mesh asRock(const Mesh& mesh, float top, float height) {
    return mesh.faceted().tiled(tile::rock, rockTile).tintedBy([=](const Vertex& vertex) {
        return mix({}, rgb(0xC2C4D2), (top - vertex.position.y) / std::max(height, 5.0f));
    });
}

}  // namespace

xVec3 Patch::edge(float turns) const {
    const float x = std::sin(turns * twoPi);
    const float z = std::cos(turns * twoPi);
    const float reach = std::pow(
        std::pow(std::abs(x), squareness) + std::pow(std::abs(z), squareness), -1.0f / squareness);
    const xVec3 offset = xVec3{x * width, 0.0f, z * depth} * (reach / 2.0f);
    const float stray = noise(turns, 0.0f, countFor(width + depth, 3.0f, 4), seedOf(*this));
    return centre + offset - offset.normal() * (wobble * stray);
}

bool Patch::contains(const xVec3& place, float margin) const {
    const xVec3 offset = (place - centre).horizontal();
    return offset.length() + margin <= (edge(turnsTo(place)) - centre).length();
}

float Patch::turnsTo(const xVec3& place) const {
    const xVec3 offset = place - centre;
    return std::atan2(offset.x / width, offset.z / depth) / twoPi;
}

Mesh ground(const Patch& patch, std::string_view texture) {
    Mesh mesh;
    const auto addVertex = [&](const xVec3& at) {
        mesh.vertices.push_back({.position = at, .uv = xVec2{at.x, at.z} / groundTile});
    };
    addVertex(patch.centre);
    const int rings = countFor((patch.width + patch.depth) / 4.0f, groundSpacing, 1);
    u32 inner = 0;
    for (int ring = 1; ring <= rings; ++ring) {
        const u32 outer = static_cast<u32>(mesh.vertices.size());
        const int count = std::max(6, outlinePoints(patch) * ring / rings);
        for (int point = 0; point < count; ++point) {
            const xVec3 spoke = patch.edge(static_cast<float>(point) / count) - patch.centre;
            addVertex(patch.centre + spoke * (static_cast<float>(ring) / rings));
        }
        stitch(mesh, inner, outer - inner, outer, count);
        inner = outer;
    }
    // Broad patches of warmer and cooler colour hide that the texture repeats.
    return mesh.textured(texture).tintedBy([](const Vertex& vertex) {
        const float warmth = clouds(vertex.position.x / 90.0f, vertex.position.z / 90.0f, 5);
        return mix(rgb(0xD2EBEA), rgb(0xFFFFE6), smoothStep(0.3f, 0.7f, warmth));
    });
}

Mesh plateau(const Patch& patch, float height, std::string_view texture) {
    // The rock starts under the lip's widest line and leans out from there, never in.
    std::vector<xVec2> profile = {{lipReach, -lipDepth}};
    const int rows = countFor(height, 2.0f, 1);
    for (int row = 1; row <= rows; ++row) {
        profile.push_back({lipReach, -std::max(height, lipDepth) * row / rows});
    }
    const Mesh sides = band(patch, profile, 0.4f, outlinePoints(patch), Stray::OutwardGoingDown);
    return ground(patch, texture) + lip(patch, texture) + asRock(sides, patch.centre.y, height);
}

Mesh floatingIsle(const Patch& patch, std::string_view texture) {
    const float size = std::min(patch.width, patch.depth) / 2.0f;
    const Mesh underside =
        band(patch,
             {{lipReach, -lipDepth},
              {-0.3f, -1.2f},
              {-0.3f, -1.2f - 0.5f * size},
              {0, -1.2f - size}},
             0.3f, outlinePoints(patch))
            .warped([&](const xVec3& at) {
                const float narrowing = std::max(0.0f, (patch.centre.y - at.y - 1.2f) / size);
                return at + (patch.centre - at).horizontal() * (narrowing * narrowing);
            });
    return ground(patch, texture) + lip(patch, texture) + asRock(underside, patch.centre.y, size);
}

Mesh notchFooting(const std::vector<xVec2>& outline, float floor, float top) {
    return prism(outline, top).moved({0, floor, 0}).tiled(tile::moss, groundTile);
}

Mesh foldFloor(const std::vector<xVec3>& points, float width) {
    // Solid down into the ground, so that nothing can slip in under its top where that lies a hair
    // over the fold's bottom.
    constexpr float depth = 1.0f;
    const std::vector<xVec3> curve = curveThrough(points, 0.5f);
    const std::size_t last = curve.size() - 1;
    const auto acrossAt = [&](std::size_t index) {
        const xVec3 along = curve[std::min(index + 1, last)] - curve[index == 0 ? 0 : index - 1];
        return xVec3::m_UnitAxisY.cross(along).normal() * (width / 2);
    };
    Mesh floor;
    for (std::size_t step = 0; step < last; ++step) {
        const xVec3& from = curve[step];
        const xVec3& to = curve[step + 1];
        const xVec3 fromAcross = acrossAt(step);
        const xVec3 toAcross = acrossAt(step + 1);
        const auto flat = [](const xVec3& at) { return xVec2{at.x, at.z}; };
        const float bottom = std::min(from.y, to.y) - depth;
        floor += prism({flat(from - fromAcross), flat(to - toAcross), flat(to + toAcross),
                        flat(from + fromAcross)},
                       1.0f)
                     .warped([&](const xVec3& at) {
                         const xVec3 flatAt = {at.x, 0, at.z};
                         const bool nearerFrom = (flatAt - from.horizontal()).length() <
                                                 (flatAt - to.horizontal()).length();
                         const float top = nearerFrom ? from.y : to.y;
                         return xVec3{at.x, at.y < 0.5f ? bottom : top, at.z};
                     });
    }
    return floor.faceted().tiled(tile::moss, groundTile);
}

Mesh valleyWall(const Patch& patch, float height) {
    const auto undulate = [&](const xVec3& at) {
        const float rise = 0.8f + 0.5f * noise(at.x / 80.0f, at.z / 80.0f, 5, seedOf(patch));
        return xVec3{at.x, patch.centre.y + (at.y - patch.centre.y) * rise, at.z};
    };
    const int columns = outlinePoints(patch) / 2;
    const xVec2 brow = {1.2f, height};
    const Mesh face =
        band(patch, {brow, {0.9f, height * 0.66f}, {-0.2f, height * 0.33f}, {-1.2f, -0.5f}}, 1.0f,
             columns);
    const Mesh cap =
        band(patch,
             {{0.9f, height - 0.6f}, {0.7f, height + 0.2f}, {3, height + 1.6f}, {9, height + 2.4f}},
             0.5f, columns);
    return asRock(face.insideOut().warped(undulate), patch.centre.y + height, height) +
           cap.warped(undulate).smoothed().tiled(tile::moss, groundTile);
}

namespace {

/// Square to the outline, where a radius would run along a long patch's sides.
xVec3 outwardAt(const Patch& patch, float turns) {
    constexpr float nearby = 0.001f;
    const xVec3 along = patch.edge(turns + nearby) - patch.edge(turns - nearby);
    return xVec3{-along.z, 0.0f, along.x}.normal();
}

}  // namespace

namespace {

/// A band that follows the patch's outline at height `floor` from the outline toward `fromPlace`
/// on to that toward `toPlace`, with turns rising, in columns about `spacing` apart, and dwindles
/// over `endLength` at its ends. Its
/// cross-section, row by row, is what `rowAt(reach, turns)` gives: across, out from the outline,
/// and up. `reach` rises from 0 at the ends to 1 away from them. With no `endLength`, a band from
/// a place round to the same place closes on itself all round the patch.
class OutlineBand {
public:
    using Section = std::function<xVec2(int row, float reach, float turns)>;

    OutlineBand(const Patch& patch, float floor, const xVec3& fromPlace, const xVec3& toPlace,
                float spacing, float endLength, Section rowAt)
        : patch_(patch), floor_(floor), rowAt_(std::move(rowAt)) {
        from_ = patch.turnsTo(fromPlace);
        to_ = patch.turnsTo(toPlace);
        if (to_ <= from_) {
            to_ += 1.0f;
        }
        const float length = 1.6f * (patch.width + patch.depth) * (to_ - from_);
        columns_ = countFor(length, spacing, 2);
        endShare_ = std::min(0.5f, endLength / std::max(length, 0.001f));
    }

    /// The sheet between two rows of the section.
    Mesh rows(int first, int last) const {
        return sheet(columns_, last - first, [&](float u, float v) {
            return pointAt(u, first + static_cast<int>(std::lround(v * (last - first))));
        });
    }

private:
    xVec3 pointAt(float u, int row) const {
        const float turns = from_ + (to_ - from_) * u;
        const float reach =
            endShare_ > 0.0f
                ? smoothStep(0.0f, endShare_, u) * smoothStep(0.0f, endShare_, 1.0f - u)
                : 1.0f;
        const xVec2 section = rowAt_(row, reach, turns);
        const xVec3 edge = patch_.edge(turns);
        return xVec3{edge.x, floor_ + section.y, edge.z} + outwardAt(patch_, turns) * section.x;
    }

    const Patch& patch_;
    float floor_;
    Section rowAt_;
    float from_ = 0.0f;
    float to_ = 0.0f;
    int columns_ = 0;
    float endShare_ = 0.0f;
};

}  // namespace

namespace {

// A hero who backs into a bank of scree stops at its riser, too high to walk up; its top rises
// more gently than the line from his head back to the camera, which therefore passes over it. A
// low riser stands upright, since so low a front that leant out would push one who backs into it
// down into the ground; where it stood, a leaning riser's foot stood.
struct ScreeRiser {
    float height;
    float lean;  ///< How far its foot stands out beyond its brow.
};
constexpr ScreeRiser screeRisers[] = {{.height = 0.75f, .lean = 0.25f},
                                      {.height = 0.4f, .lean = 0.0f}};
constexpr float screeSlope = 0.42f;
/// From the outline, in front of the cliff's foot, for the high riser's brow.
constexpr float screeHighToe = -4.4f;

/// From the outline, for the brow of the riser of that front.
constexpr float screeToe(ScreeFront front) {
    return screeHighToe - (screeRisers[0].lean - screeRisers[static_cast<int>(front)].lean);
}

}  // namespace

xVec3 onScree(const Patch& patch, float floor, const xVec3& place, float in, ScreeFront front) {
    const float turns = patch.turnsTo(place);
    const xVec3 edge = patch.edge(turns);
    const float height = screeRisers[static_cast<int>(front)].height + screeSlope * in;
    return xVec3{edge.x, floor + height, edge.z} + outwardAt(patch, turns) * (screeToe(front) + in);
}

Mesh scree(const Patch& patch, float floor, const xVec3& fromPlace, const xVec3& toPlace,
           ScreeFront front) {
    const auto [riser, riserLean] = screeRisers[static_cast<int>(front)];
    constexpr float slope = screeSlope;
    const float toe = screeToe(front);
    constexpr float back = 0.6f;  ///< Within the cliff.
    /// Deeper within the cliff, where a low one, whose face leans back from its foot, stands over
    /// the top: ended at the back, the top left a groove before such a face that gives footing,
    /// where one who jumped up the bank came to stand with the camera behind him against the rock.
    constexpr float deepBack = 1.2f;
    constexpr float endLength = 3.0f;  ///< Over which the bank dwindles into the cliff at its ends.
    // Down the bank: the top's deep back and back, its middle, the riser's brow, its foot, under
    // the ground.
    constexpr int rows = 6;
    constexpr int brow = 3;
    const OutlineBand bank(
        patch, floor, fromPlace, toPlace, groundSpacing, endLength,
        [&](int row, float reach, float turns) {
            const float front = back + (toe - back) * reach;
            const auto onTop = [&](float across, float rough) {
                return xVec2{across, riser * reach + slope * (across - front) + rough};
            };
            const float rough = 0.05f * noise(turns * 40.0f, 0.0f, 4, seedOf(patch));
            const xVec2 rowAt[rows] = {
                onTop(deepBack, 0.0f),     onTop(back, 0.0f),
                onTop((back + front) / 2, rough),
                onTop(front, 0.0f),        {front - riserLean, 0.0f},
                {front - riserLean - 0.1f, -0.3f},
            };
            return rowAt[row];
        });
    // Turf on top, like the cliff's own, over a rock riser.
    const Mesh top = bank.rows(0, brow).insideOut().smoothed().tiled(tile::moss, groundTile);
    return top + asRock(bank.rows(brow, rows - 1).insideOut(), floor + riser, 2.0f);
}

namespace {

/// The band that `kerb` and `faceBank` lay along a patch's face: a top from within the face out
/// to an upright riser a little beyond `width`, standing `atTheFace` high where it meets the face.
/// Its ends stand steep, since a slope up onto it would lead a hero against the face.
Mesh bandBeforeTheFace(const Patch& patch, float floor, const xVec3& fromPlace,
                       const xVec3& toPlace, float width, float atTheFace,
                       float endLength = 0.3f) {
    // Low enough for the camera to see a hero before it down to his knees, and upright, since so
    // low a front that leant out would push him into the ground.
    constexpr float riser = 0.4f;
    constexpr float riserLean = 0.0f;
    const float brow = width + 0.2f;  ///< From the outline, beyond the face's foot.
    constexpr float back = -0.2f;     ///< Within the face.
    constexpr float spacing = 0.3f;
    // Out from the face: the top's back, the riser's brow, its foot, under the ground.
    constexpr int rows = 4;
    constexpr int browRow = 1;
    const OutlineBand band(patch, floor, fromPlace, toPlace, spacing, endLength,
                           [&](int row, float reach, float) {
                               const xVec2 rowAt[rows] = {
                                   {back, atTheFace * reach},
                                   {brow, riser * reach},
                                   {brow + riserLean, 0.0f},
                                   {brow + riserLean + 0.1f, -0.3f},
                               };
                               return rowAt[row];
                           });
    const Mesh top = band.rows(0, browRow).smoothed().tiled(tile::moss, groundTile);
    return top + asRock(band.rows(browRow, rows - 1), floor + riser, 2.0f);
}

}  // namespace

Mesh kerb(const Patch& patch, float floor, const xVec3& fromPlace, const xVec3& toPlace,
          float width) {
    // Both the kerb's riser and the step from its top up onto the patch are too high to walk up,
    // and its top falls a little toward the patch, so that it never leads up onto it.
    constexpr float atTheFace = 0.3f;
    return bandBeforeTheFace(patch, floor, fromPlace, toPlace, width, atTheFace);
}

namespace {

/// How high `faceBank`'s top stands where it meets the face: it rises toward the face as a wall
/// bench's seat does, more gently than the line from a hero's head back to the camera, from its
/// riser's brow.
float faceBankAtTheFace(float width) {
    constexpr float atTheFaceOfTheWidest = 1.3f;
    constexpr float riser = 0.4f;
    return riser + (atTheFaceOfTheWidest - riser) * width / kerbWidth;
}

}  // namespace

Mesh faceBank(const Patch& patch, float floor, const xVec3& fromPlace, const xVec3& toPlace,
               float width) {
    return bandBeforeTheFace(patch, floor, fromPlace, toPlace, width, faceBankAtTheFace(width));
}

Mesh faceBankRound(const Patch& patch, float floor, float width) {
    constexpr float noEnds = 0.0f;
    return bandBeforeTheFace(patch, floor, patch.centre, patch.centre, width,
                             faceBankAtTheFace(width), noEnds);
}

std::vector<xVec3> curveThrough(const std::vector<xVec3>& points, float spacing) {
    const int last = static_cast<int>(points.size()) - 1;
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    std::vector<xVec3> curve;
    for (int leg = 0; leg < last; ++leg) {
        const xVec3 span = point(leg + 1) - point(leg);
        const xVec3 leaving = (point(leg + 1) - point(leg - 1)) / 2.0f - span;
        const xVec3 arriving = (point(leg + 2) - point(leg)) / 2.0f - span;
        const int steps = countFor(span.length(), spacing, 1);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            curve.push_back(point(leg) + span * t +
                            (leaving * (1 - t) - arriving * t) * (t * (1 - t)));
        }
    }
    curve.push_back(points.back());
    return curve;
}

Mesh trail(const std::vector<xVec3>& points, float width, std::string_view texture) {
    constexpr float thickness = 0.03f;
    const std::vector<xVec3> curve = curveThrough(points, 1.0f);
    const int last = static_cast<int>(curve.size()) - 1;
    const Mesh strip = sheet(4, last, [&](float u, float v) {
        const int index = static_cast<int>(std::lround(v * last));
        const xVec3 along = curve[std::min(index + 1, last)] - curve[std::max(index - 1, 0)];
        const xVec3 across = xVec3::m_UnitAxisY.cross(along).normal();
        const bool isEdge = u == 0.0f || u == 1.0f;
        const float stray = isEdge ? Dice(index * 2 + (u > 0.5f)).between(0.85f, 1.1f) : 1.5f;
        const float taper = index == 0 || index == last ? 0.6f : 1.0f;
        return curve[index] + across * ((u - 0.5f) * width * stray * taper) +
               xVec3{0, isEdge ? 0.0f : thickness, 0};
    });
    return strip.tiled(texture, 4.0f);
}

}  // namespace sample
