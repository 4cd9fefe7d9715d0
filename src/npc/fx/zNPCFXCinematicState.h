#pragma once

/// What each cinematic effect holds while its entry is active. Prepare puts every entry back to
/// `std::monostate`, and an effect makes its own state on its first update.

#include <array>
#include <variant>

#include "npc/hazard/zNPCHazard.h"
#include "packages/AssetView.h"
#include "platform/base/vectors.h"

struct RwRaster;
struct xEnt;
struct xParEmitter;
struct zLightning;

/// A hazard of the pool, which the effect lets go of when the hazard ends by itself: its record is
/// then another's.
struct NCINHazard final : HAZNotify {
    NPCHazard* hazard = nullptr;

    NCINHazard() = default;
    NCINHazard(const NCINHazard&) = delete;
    NCINHazard& operator=(const NCINHazard&) = delete;
    ~NCINHazard() override;

    s32 Notify(en_haznote note, NPCHazard* ending) override;

    /// Marks it for recycling and stops listening.
    void releaseHazard();
};

/// A bolt, killed on the closing call.
struct NCINBolt {
    zLightning* bolt = nullptr;
};

/// A bolt that jumps to a new random end whenever it has flickered out.
struct NCINFlicker {
    zLightning* bolt = nullptr;
    xVec3 endOffset;  ///< In the bone's frame.
};

/// The hammer's two swooshes.
struct NCINStreaks {
    u32 first = 0;
    u32 second = 0;
};

/// A particle emitter of the scene, which the effect drives or rewrites.
struct NCINEmitter {
    xParEmitter* emitter = nullptr;
};

/// The sleep lamp, whose cone falls on the ground below the lamp.
struct NCINLamp {
    xVec3 ground;
    RwRaster* raster = nullptr;
};

/// The sleep beam's texture.
struct NCINBeam {
    RwRaster* raster = nullptr;
};

struct NCINShrapnel {
    AssetView asset;
};

/// The conveyor and rollers hidden while the boss's belt is out of the picture.
struct NCINBelt {
    std::array<xEnt*, 4> objects = {};
};

/// A stream of bubbles: what is owed of the next one, and where the last ones left from.
struct NCINLeak {
    float owed = 0.0f;
    bool started = false;  ///< Whether the previous position and velocity are set.
    xVec3 previousPos;
    xVec3 previousVel;
};

/// The final boss's nodes, bound to a cutscene model's matrices while the effect runs.
struct NCINNodes {
    xMat4x3* matrices = nullptr;  ///< Outside the heaps, one more than the skin's bones.
    u32 count = 0;
};

using NCINState =
    std::variant<std::monostate, NCINHazard, NCINBolt, NCINFlicker, NCINStreaks, NCINEmitter,
                 NCINLamp, NCINBeam, NCINShrapnel, NCINBelt, NCINLeak, NCINNodes>;
