/*
 * Makes repeatable patterns by seeding a `Dice` from the grid position of each lattice point, so
 * nothing is stored between calls. `noise` blends the values at four lattice points, `clouds`
 * layers it, and `cellAt` scatters one point in each grid cell and measures distances to them.
 */
#include "authoring/art/noise.h"

#include <algorithm>
#include <cmath>

namespace authoring {
namespace {

Dice diceAt(int column, int row, int cells, u32 seed) {
    // Adding `cells` mends the negative remainder: of 4 cells, -1 becomes 3, and 4 becomes 0. This
    // makes the patterns repeat.
    const auto wrap = [cells](int index) {
        return static_cast<u32>((index % cells + cells) % cells);
    };
    // Scrambling between the additions keeps (1, 2) and (2, 1) apart, which a plain sum would not.
    return Dice(wrap(column) + scramble(wrap(row) + scramble(seed)));
}

// A bare cast would round -0.5 up to 0 and put it in the wrong cell.
int floorOf(float value) {
    return static_cast<int>(std::floor(value));
}

}  // namespace

float smoothStep(float from, float to, float value) {
    // The ends must differ, as their difference divides. From 1 to 0, the value 0.25 gives t =
    // 0.75 and a result of about 0.84.
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float noise(float u, float v, int cells, u32 seed) {
    const int column = floorOf(u * cells);
    const int row = floorOf(v * cells);
    const auto corner = [&](int right, int down) {
        return diceAt(column + right, row + down, cells, seed).between(0.0f, 1.0f);
    };
    // The curve is level at both ends, so neighbouring cells meet without a crease.
    const float across = smoothStep(0.0f, 1.0f, u * cells - column);
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), across),
                     std::lerp(corner(0, 1), corner(1, 1), across),
                     smoothStep(0.0f, 1.0f, v * cells - row));
}

float clouds(float u, float v, int cells, u32 seed) {
    // The weights add up to 7, which keeps the result from 0 to 1. Doubling a whole number of
    // cells keeps the repeat.
    return (4.0f * noise(u, v, cells, seed) + 2.0f * noise(u, v, cells * 2, seed + 1) +
            noise(u, v, cells * 4, seed + 2)) /
           7.0f;
}

Cell cellAt(float u, float v, int cells, u32 seed) {
    const xVec2 point = xVec2{u, v} * static_cast<float>(cells);
    float nearest = INFINITY;
    float secondNearest = INFINITY;
    float shade = 0.0f;
    for (int row = floorOf(point.y) - 1; row <= floorOf(point.y) + 1; ++row) {
        for (int column = floorOf(point.x) - 1; column <= floorOf(point.x) + 1; ++column) {
            Dice dice = diceAt(column, row, cells, seed);
            // The unwrapped column and row keep distances right across the seam, while the dice
            // wrap.
            const xVec2 middle = {column + dice.between(0.2f, 0.8f),
                                  row + dice.between(0.2f, 0.8f)};
            const float distance = (middle - point).length();
            // Must come before `nearest` changes. With 0.3 and 0.6 so far, a distance of 0.2 hands
            // the old 0.3 down to second place; 0.4 would itself become second.
            secondNearest = std::min(secondNearest, std::max(nearest, distance));
            if (distance < nearest) {
                nearest = distance;
                shade = dice.between(0.0f, 1.0f);
            }
        }
    }
    // On a border two points are equally near, so the difference is 0.
    return {(secondNearest - nearest) / 2.0f, shade};
}

}  // namespace authoring
