#pragma once

/// Particles, and the one pool that they all come from. A particle is always on exactly one list:
/// the pool's, or the live or dead list of a group.

#include <array>

#include "platform/base/convert.h"
#include "platform/base/vectors.h"

struct xPar {
    static constexpr int alphaChannel = 3;
    static constexpr float fullColor = 255.0f;

    xPar* next = nullptr;  ///< On a live list, the next older one.
    xPar* prev = nullptr;
    float life = 0.0f;  ///< Seconds left. Below 0, the next animate step removes it.
    iColor_tag color = {255, 255, 255, 255};
    xVec3 pos;
    float size = 0.0f;  ///< A sprite's full width.
    xVec3 vel;          ///< A displacement per update, not per second.
    float sizeRate = 0.0f;
    u8 flag = 0;
    u8 texColumn = 0;
    u8 texRow = 0;
    std::array<u8, 3> rotation = {};  ///< Euler angles, 255 to the turn.
    float totalLife = 0.0f;

    /// Red, green, blue and alpha: the change per second, and what `color` is truncated from.
    std::array<float, 4> colorRate = {};
    std::array<float, 4> exactColor = {fullColor, fullColor, fullColor, fullColor};

    void kill() { life = -1.0f; }
};

/// The whole part of a float, wrapped into a byte.
constexpr u8 lowByte(float value) {
    return static_cast<u8>(saturate<s32>(value));
}

/// The particles from `head` on, for a loop that leaves the list as it is.
struct xParList {
    struct Iterator {
        xPar* particle;

        xPar& operator*() const { return *particle; }
        void operator++() { particle = particle->next; }
        bool operator==(const Iterator&) const = default;
    };

    xPar* head;

    Iterator begin() const { return {head}; }
    Iterator end() const { return {nullptr}; }
};

void xParListPush(xPar*& head, xPar* particle);
void xParListRemove(xPar*& head, xPar* particle);

inline constexpr int parPoolSize = 2000;

extern std::array<xPar, parPoolSize> gParPool;
extern xPar* gParDead;  ///< The free list.

void xParMemInit();

/// Null when the pool is empty.
xPar* xParAlloc();
void xParFree(xPar* particle);

inline void xParInit(xPar* particle) {
    *particle = {};
}
