// A short ray against ground of 100,000 triangles should cost at most 2.5 times what it costs
// against 1,000, and less than 0.55 microseconds. No query may allocate.

#include <benchmark/benchmark.h>

#include "authoring/art/noise.h"
#include "bench/allocations.h"
#include "collision/level/iCollide.h"
#include "collision/shapes/xParabola.h"
#include "collision/shapes/xSweptSphere.h"
#include "tests/harness/LoadedGeometry.h"

namespace {

/// So many that neither the caches nor the branch predictor can learn them.
constexpr std::size_t placeCount = 1 << 16;

/// Runs `query`, which must hit, from places half a unit above ground of the state's size.
template <class Query>
void overGround(benchmark::State& state, Query query) {
    const float cells = std::ceil(std::sqrt(static_cast<float>(state.range(0)) / 2.0f));
    LoadedLevel level({{rollingGround(static_cast<int>(cells))}});
    authoring::Dice dice(1);
    std::vector<xVec3> places(placeCount);
    for (xVec3& place : places) {
        place = {dice.between(1.0f, cells - 1.0f), 0.0f, dice.between(1.0f, cells - 1.0f)};
        place.y = rollingGroundHeight(place.x, place.z) + 0.5f;
    }

    std::size_t queries = 0;
    std::size_t hits = 0;
    const std::size_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        hits += query(places[queries++ % placeCount], level.env());
    }
    if (allocationCount() != allocationsBefore) {
        state.SkipWithError("a query allocated");
    } else if (hits != queries) {
        state.SkipWithError("a query missed the ground");
    }
}

void levelRay(benchmark::State& state) {
    overGround(state, [](const xVec3& from, const xEnv* env) {
        xCollis contact = {.flags = XCOLLIS_NORMAL};
        return iRayHitsEnv({from, {0.2f, -2.0f, 0.1f}}, env, contact);
    });
}
BENCHMARK(levelRay)->Arg(1000)->Arg(100000);

void levelSphere(benchmark::State& state) {
    overGround(state, [](const xVec3& center, const xEnv* env) {
        xCollis contacts[3] = {{.flags = xCollisAllVectors}};
        return iSphereHitsEnv3({center, 0.6f}, env, contacts) > 0;
    });
}
BENCHMARK(levelSphere)->Arg(1000)->Arg(100000);

void levelSweep(benchmark::State& state) {
    overGround(state, [](const xVec3& from, const xEnv* env) {
        xSweptSphere sweep;
        xSweptSpherePrepare(sweep, from, from + xVec3{0.2f, -2.0f, 0.1f}, 0.3f);
        return xSweptSphereToEnv(sweep, env);
    });
}
BENCHMARK(levelSweep)->Arg(1000)->Arg(100000);

void levelParabola(benchmark::State& state) {
    overGround(state, [](const xVec3& from, const xEnv* env) {
        xCollis contact;
        return xParabolaHitsEnv({from, {0.7f, 3.0f, 0.4f}, 10.0f, 0.0f, 1.0f}, env, contact);
    });
}
BENCHMARK(levelParabola)->Arg(1000)->Arg(100000);

}  // namespace
