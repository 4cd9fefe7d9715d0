#pragma once

/// The record of one goo model, shared by its update and its drawing.

#include <array>
#include <span>

#include "platform/kit/types.h"

/// They follow each other in this order, in a circle.
enum class GooState : u32 { Liquid, Freezing, Frozen, Melting };

inline constexpr u32 gooStateCount = 4;

/// A wave that runs over liquid goo.
struct GooWave {
    float amplitude = 0.0f;
    float frequency = 0.0f;
};

struct zFXGooInstance {
    RpAtomic* atomic = nullptr;  ///< Null for a free record.
    int group = 0;
    std::span<xVec3> restPositions;
    std::span<RwTexCoords> texCoords;

    GooState state = GooState::Liquid;
    float time = 0.0f;      ///< Since the freeze.
    float stateEnd = 0.0f;  ///< On that clock.
    std::array<float, gooStateCount> durations = {};

    std::array<GooWave, 2> waves;  ///< Along x and along z, as they are without frost.
    float phase = 0.0f;

    float frost = 0.0f;  ///< From 0 when liquid to 1 when frozen.
    xVec3 freezePoint;
    float innerRadius2 = 0.0f;      ///< Frost is seen within it.
    float outerRadius2 = 0.0f;      ///< The goo bears the player within it.
    const xVec3* offset = nullptr;  ///< Where the model stands.
    xVec3 offsetAtFreeze;

    float& durationOf(GooState of) { return durations[static_cast<u32>(of)]; }
    float durationOf(GooState of) const { return durations[static_cast<u32>(of)]; }
};

/// Null when the atomic is not goo.
zFXGooInstance* zFXGooFind(const RpAtomic* atomic);

/// Gives a geometry that has no prelit colours white ones, by replacing it.
void zFXGooEnsurePrelit(RpAtomic* atomic);

/// Moves the vertices to where the waves are.
void zFXGooDeform(const zFXGooInstance& goo);

void zFXGooForgetFrostTexture();

/// Goo's render callback: the model, and frost over it.
RpAtomic* zFXGooRenderAtomic(RpAtomic* atomic);
