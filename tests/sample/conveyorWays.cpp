#include "tests/sample/conveyorWays.h"

#include <algorithm>
#include <cmath>

using namespace sample::conveyorHall;

namespace {

/// Round the pit, by this much.
constexpr float pitMargin = 1.5f;
/// How far out from the walk's inner edge a hero on the keys keeps on his way along it, and how
/// much nearer the edge he may drift before he makes back out.
constexpr float keyedWalkMargin = 1.5f;
constexpr float driftAllowed = 0.5f;

bool clearOfThePit(const xVec3& from, const xVec3& to) {
    for (int step = 0; step <= 12; ++step) {
        if (insidePit(from + (to - from) * (static_cast<float>(step) / 12.0f))) {
            return false;
        }
    }
    return true;
}

/// Whether the way between two places on the walk keeps to the walk, `margin` out from its inner
/// edge, or as far as the nearer of the two places lies by it.
bool onTheWalkAllTheWay(const xVec3& from, const xVec3& to, float margin) {
    constexpr float leastMargin = 0.4f;
    const float kept = std::max(
        leastMargin, std::min({margin, outFromTheEdge(from) - 0.05f, outFromTheEdge(to) - 0.05f}));
    for (int step = 0; step <= 16; ++step) {
        const xVec3 p = from + (to - from) * (static_cast<float>(step) / 16.0f);
        if (std::fabs(p.x) < floorHalf.x + kept && std::fabs(p.z) < floorHalf.z + kept) {
            return false;
        }
    }
    return true;
}

}  // namespace

float hopReach(float from, float to) {
    return std::max(0.0f, 6.0f * (from + 2.7f - to)) + 0.5f;
}

xVec3 level(xVec3 v) {
    v.y = 0.0f;
    return v;
}

bool insidePit(const xVec3& p) {
    return std::fabs(p.x) < pitHalf.x + pitMargin && std::fabs(p.z) < pitHalf.z + pitMargin;
}

FloorWay floorWay(const xVec3& from, const xVec3& to) {
    if (clearOfThePit(from, to)) {
        return {to, level(to - from).length()};
    }
    const float x = pitHalf.x + pitMargin + 0.6f;
    const float z = pitHalf.z + pitMargin + 0.6f;
    if (insidePit(from)) {
        // Already by its brink (a belt may have carried the player there): straight out first.
        const xVec3 out = x - std::fabs(from.x) < z - std::fabs(from.z)
                              ? xVec3{std::copysign(x, from.x), 0, from.z}
                              : xVec3{from.x, 0, std::copysign(z, from.z)};
        return {out, level(out - from).length() + level(to - out).length()};
    }
    // Round the pit's corners in order, so that neighbours share a side.
    const xVec3 corners[] = {{x, 0, z}, {-x, 0, z}, {-x, 0, -z}, {x, 0, -z}};
    FloorWay best = {to, 1.0e9f};
    for (int first = 0; first < 4; ++first) {
        const xVec3& c = corners[first];
        if (!clearOfThePit(from, c)) {
            continue;
        }
        const float toCorner = level(c - from).length();
        if (clearOfThePit(c, to) && toCorner + level(to - c).length() < best.length) {
            best = {c, toCorner + level(to - c).length()};
        }
        for (const int side : {1, 3}) {
            const xVec3& d = corners[(first + side) % 4];
            const float way = toCorner + level(d - c).length() + level(to - d).length();
            if (clearOfThePit(d, to) && way < best.length) {
                best = {c, way};
            }
        }
    }
    return best;
}

xVec3 roundThePit(const xVec3& from, const xVec3& to) {
    return floorWay(from, to).next;
}

float outFromTheEdge(const xVec3& place) {
    return std::max(std::fabs(place.x) - floorHalf.x, std::fabs(place.z) - floorHalf.z);
}

int nearestOnTheRing(const xVec3& place) {
    int best = 0;
    for (int index = 1; index < walkRingSize; ++index) {
        if (level(walkRing[index] - place).length() < level(walkRing[best] - place).length()) {
            best = index;
        }
    }
    return best;
}

xVec3 alongTheWalk(const xVec3& from, const xVec3& to, float margin) {
    // Out from the edge first, where the keys have let him drift in close to it, unless the place
    // he makes for is near.
    const float out = outFromTheEdge(from);
    if (out < margin - driftAllowed && level(to - from).length() > 2 * margin) {
        const bool eastOrWest = std::fabs(from.x) - floorHalf.x > std::fabs(from.z) - floorHalf.z;
        const xVec3 outward = eastOrWest ? xVec3{std::copysign(1.0f, from.x), 0, 0}
                                         : xVec3{0, 0, std::copysign(1.0f, from.z)};
        return from + outward * (margin - out + driftAllowed);
    }
    if (onTheWalkAllTheWay(from, to, margin)) {
        return to;
    }
    const int here = nearestOnTheRing(from);
    const int there = nearestOnTheRing(to);
    const int ahead = (there - here + walkRingSize) % walkRingSize;
    const int step = ahead <= walkRingSize / 2 ? 1 : walkRingSize - 1;
    // The farthest place round the ring toward the goal that can be walked to straight.
    int reach = here;
    while (reach != there &&
           onTheWalkAllTheWay(from, walkRing[(reach + step) % walkRingSize], margin)) {
        reach = (reach + step) % walkRingSize;
    }
    return walkRing[reach];
}

float walkMargin(const Game& game) {
    return game.reactionFrames() > 0 ? keyedWalkMargin : 0.0f;
}
