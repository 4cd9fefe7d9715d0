/*
 * A dance floor is laid out as three complete sets of tiles, one for each look, with all three at
 * every cell. The tiles are plain props; the floor object is then given the first name of each set
 * and the patterns that say which cells burn.
 */
#include "sample/pieces/disco.h"

#include "authoring/art/shapes.h"
#include "authoring/objects/Prop.h"
#include "sample/art/colors.h"
#include "sample/pieces/sharedModel.h"

namespace sample {
namespace {

using namespace authoring;

// The tile looks index this table, so its order must be theirs: dark, warning, lit.
constexpr struct {
    const char* name;
    Color color;
} looks[TileLookCount] = {{"DARK", rgb(0x3C4468)}, {"WARM", rgb(0xD08A30)}, {"LIT", rgb(0xE0407C)}};

/// The floor draws its tiles in flat white light, so the shading is painted on.
Mesh tile(Color color, float size) {
    constexpr float height = 0.08f;
    // A lathe with four sides makes a square, but its radius reaches the corners: a tile of size 2
    // needs 1.414. The turn by 45 degrees brings the sides parallel to the axes.
    const auto ring = [size](xVec2 outer, xVec2 inner) {
        const float toCorner = std::sqrt(2.0f) * size / 2.0f;
        return lathe({{outer.x * toCorner, outer.y}, {inner.x * toCorner, inner.y}}, 4).turnedY(45);
    };
    return ring({1.0f, 0}, {0.92f, height}).painted(color * 0.5f) +
           ring({0.92f, height}, {0.62f, height}).painted(color) +
           ring({0.62f, height}, {0.54f, height}).painted(mix(color, colors::ivory, 0.35f)) +
           ring({0.54f, height}, {0, height}).painted(color * 1.12f);
}

std::vector<std::string> rollingBands(int columns, int rows) {
    constexpr int spacing = 3;
    std::vector<std::string> patterns(spacing);
    for (int state = 0; state < spacing; ++state) {
        for (int row = 0; row < rows; ++row) {
            // A band returns every third row and moves one row toward +Z with each state. With 2
            // columns and 4 rows, state 0 is "##....##" and state 1 is "..##....".
            patterns[state].append(columns, row % spacing == state ? '#' : '.');
        }
    }
    return patterns;
}

}  // namespace

DiscoFloor& discoFloor(Scene& scene, const Name& name, const xVec3& center, int columns, int rows,
                       std::vector<std::string> patterns, float tileSize) {
    const auto tileName = [&](int look, int index) {
        return name.text + " " + looks[look].name + " " + std::to_string(index);
    };
    // The middle of the first tile, at the -X and -Z corner: 2 by 2 tiles of size 2 about {0, 0,
    // 9} start at {-1, 0, 8}.
    const xVec3 first = center - xVec3{columns - 1.0f, 0, rows - 1.0f} * (tileSize / 2.0f);
    // Floors of other sizes keep models of their own.
    const std::string sized =
        tileSize == discoTileSize ? "" : " " + std::to_string(static_cast<int>(tileSize * 10));
    for (int look = 0; look < TileLookCount; ++look) {
        const Name model = sharedModel(scene, std::string("disco tile ") + looks[look].name + sized,
                                       [=] { return tile(looks[look].color, tileSize); });
        // X runs fastest, in the order in which patterns are read: with 2 columns, index 3 is
        // column 1 of row 1.
        for (int index = 0; index < columns * rows; ++index) {
            const xVec3 cell = {static_cast<float>(index % columns), 0,
                                static_cast<float>(index / columns)};
            scene.prop(tileName(look, index), model).at(first + cell * tileSize);
        }
    }

    // Only tile 0 of each look is handed over, so the others must keep their consecutive numbers.
    auto& floor = scene.place<DiscoFloor>(name, tileName(TileDark, 0), tileName(TileLighting, 0),
                                          tileName(TileLit, 0));
    for (const std::string& pattern : patterns.empty() ? rollingBands(columns, rows) : patterns) {
        floor.pattern(pattern);
    }
    // A starting tempo, which the caller can replace by calling `tempo` on the result.
    return floor.tempo(1.0f, 0.7f);
}

}  // namespace sample
