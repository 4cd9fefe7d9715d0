/*
 * Keeps a fixed pool of streaks, each a ring of edges drawn as a fading band. An owner takes a
 * slot with the start call, hands in its edge through the update that takes a handle, and ends
 * with the stop call. The update that takes a time step ages the streaks in use, and only there
 * does a stopped one become free again.
 */
#include "effects/trails/xFXStreak.h"

#include <algorithm>

#include "effects/effectDrawing.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/text/xStrHash.h"
#include "platform/kit/renderState.h"

namespace {

constexpr u32 edgesPerStreak = 50;
constexpr iColor_tag white = {255, 255, 255, 255};

enum class StreakState { Free, Running, Stopping };

struct Edge {
    bool alive = false;
    xVec3 a;
    xVec3 b;
    float life = 0.0f;
};

struct Streak {
    StreakState state = StreakState::Free;
    bool shrinks = false;
    float interval = 0.0f;
    float fadeRate = 0.0f;
    float initialLife = 0.0f;
    iColor_tag colorA = {};
    iColor_tag colorB = {};
    RwRaster* raster = nullptr;
    float sinceAdvance = 0.0f;
    u32 head = 0;  ///< The newest edge, which follows the owner until the next advance.
    std::array<Edge, edgesPerStreak> edges = {};
};

// A handle is an index into this array, so 0 to 9 are real and `noStreak` is one past the end.
std::array<Streak, noStreak> sStreakList;

void age(Streak& streak, float dt) {
    streak.sinceAdvance += dt;
    const float loss = streak.fadeRate * dt;
    for (Edge& edge : streak.edges) {
        if (streak.shrinks) {
            // Both ends move inwards by the same step, worked out before either moves. With a loss
            // of 0.1, an edge 2 long moves each end by 0.1 and keeps 1.8.
            const xVec3 inward = (edge.a - edge.b) * (0.5f * loss);
            edge.a -= inward;
            edge.b += inward;
        }
        edge.life -= loss;
        if (edge.life < 0.01f) {
            edge.life = 0.0f;
            edge.alive = false;
        }
    }
    if (streak.state == StreakState::Stopping && std::ranges::none_of(streak.edges, &Edge::alive)) {
        streak.state = StreakState::Free;
    }
}

void drawQuad(const Streak& streak, const Edge& newer, const Edge& older) {
    const u8 newerAlpha = lowByteOf(255.0f * newer.life);
    const u8 olderAlpha = lowByteOf(255.0f * older.life);
    const RxObjSpace3DVertex quad[] = {
        effectVertex(newer.a, withAlpha(streak.colorA, newerAlpha), 0.0f, 0.0f),
        effectVertex(newer.b, withAlpha(streak.colorB, newerAlpha), 0.0f, 1.0f),
        effectVertex(older.a, withAlpha(streak.colorA, olderAlpha), 1.0f, 0.0f),
        effectVertex(older.b, withAlpha(streak.colorB, olderAlpha), 1.0f, 1.0f),
    };
    RwRenderStateSet(rwState::textureRaster, streak.raster);
    drawInWorld(RwPrimitive::TriangleStrip, quad);
}

void draw(const Streak& streak) {
    u32 newer = streak.head;
    for (u32 quad = 0; quad < edgesPerStreak - 1; ++quad) {
        // One step back around the ring without taking the unsigned index below zero: 0 gives 49.
        const u32 older = (newer + edgesPerStreak - 1) % edgesPerStreak;
        // Edges start with equal life and fade at one rate, so nothing behind the first dead one
        // is left to draw.
        if (!streak.edges[newer].alive || !streak.edges[older].alive) {
            return;
        }
        drawQuad(streak, streak.edges[newer], streak.edges[older]);
        newer = older;
    }
}

}  // namespace

void xFXStreakInit() {
    sStreakList = {};
}

u32 xFXStreakStart(float interval, float fadeRate, float life, u32 textureID,
                   const iColor_tag* colorA, const iColor_tag* colorB, bool shrink) {
    // The slot found is written anew as a whole, which also empties its ring, so no edge of its
    // last user shows.
    const auto streak = std::ranges::find(sStreakList, StreakState::Free, &Streak::state);
    if (streak == sStreakList.end()) {
        return noStreak;
    }
    *streak = {
        .state = StreakState::Running,
        .shrinks = shrink,
        .interval = interval,
        .fadeRate = fadeRate,
        .initialLife = life,
        .colorA = colorA ? *colorA : white,
        .colorB = colorB ? *colorB : white,
        .raster = rasterOf(
            findEffectTexture(textureID != 0 ? textureID : xStrHash(effectTexture::streak))),
    };
    return static_cast<u32>(streak - sStreakList.begin());
}

void xFXStreakUpdate(u32 handle, const xVec3& a, const xVec3& b) {
    if (handle >= noStreak) {
        return;
    }
    Streak& streak = sStreakList[handle];
    // Subtracting the interval carries the rest over: with 0.02 and frames of 0.0167, the second
    // frame reaches 0.0333, advances and leaves 0.0133.
    if (streak.sinceAdvance > streak.interval) {
        streak.sinceAdvance -= streak.interval;
        streak.head = (streak.head + 1) % edgesPerStreak;
    }
    // Without an advance this overwrites the newest edge, which therefore stays at full life until
    // the head moves on.
    streak.edges[streak.head] = {true, a, b, streak.initialLife};
}

void xFXStreakStop(u32 handle) {
    if (handle < noStreak && sStreakList[handle].state == StreakState::Running) {
        sStreakList[handle].state = StreakState::Stopping;
    }
}

void xFXStreakUpdate(float dt) {
    for (Streak& streak : sStreakList) {
        if (streak.state != StreakState::Free) {
            age(streak, dt);
        }
    }
}

void xFXStreakRender() {
    for (const Streak& streak : sStreakList) {
        if (streak.state != StreakState::Free) {
            draw(streak);
        }
    }
}
