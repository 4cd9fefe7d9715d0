#pragma once

/// Ready-made effects that NPC, enemy and hazard code starts with one call: lightning and streak
/// presets, a ball of bubbles, a water splash, the oil that makes the player slip, and textures
/// projected onto the ground below an object, with a small pool of ground caches for them. Nothing
/// here keeps per-NPC state. It also carries the scene hooks through which the NPC particle
/// families are driven.

#include "effects/lightning/zLightning.h"
#include "platform/base/vectors.h"

struct RwRaster;
struct xEnt;
struct xShadowCache;
struct zNPCCommon;

// Shape curves over [0, 1], shared by the particle, hazard and cinematic code.

/// 1 at both ends, 0 in the middle.
constexpr float BOWL(float x) {
    return (2.0f * (x - 0.5f)) * (2.0f * (x - 0.5f));
}

/// 0 at both ends, 1 in the middle.
constexpr float ARCH(float x) {
    return 1.0f - BOWL(x);
}

constexpr float QUB(float x) {
    return x * x * x;
}

/// As `BOWL`, with a flatter bottom.
constexpr float BOWL3(float x) {
    return QUB(2.0f * (x < 0.5f ? 0.5f - x : x - 0.5f));
}

/// As `ARCH`, with a flatter top.
constexpr float ARCH3(float x) {
    return 1.0f - BOWL3(x);
}

// Scene hooks, called from the NPC support hooks.

void NPCSupplement_Startup();
void NPCSupplement_Shutdown();
void NPCSupplement_ScenePrepare();
/// Sets up the visual-splash particles, which every scene has.
void NPCSupplement_ScenePostInit();
void NPCSupplement_SceneReset();
void NPCSupplement_SceneFinish();
void NPCSupplement_Timestep(float dt);

// Lightning.

/// Named for their users.
enum class en_npclyt : s32 {
    White,
    PinkJelly,  ///< Also the cinematic zapper's.
    BlueJelly,
    CattleProd,
    Tiki,
    StormWarning,
    StormStrike,  ///< Also the cinematic zapper's.
    BlueSpark,
};

/// Fills a function-shaped bolt's look and a time of 1 s. The caller clears the request first, sets
/// the end points, and adds it itself. A preset outside the list leaves the request alone.
void NPCC_MakeLightningInfo(en_npclyt preset, _tagLightningAdd* request);

// Streaks.

enum class en_npcstreak : s32 {
    Yellow,
    OilBubble,
    HammerGreen,
    HammerPurple,
    Melee,
    KnockBack,
    PinkJelly,
    BlueJelly,
};

/// The arguments of one streak, in the order the streak service takes them.
struct StreakInfo {
    float segmentInterval = 0.0f;  ///< Seconds between segments; 0 or less is every update.
    float fadeRate = 0.0f;         ///< Of a segment's intensity, a second.
    float startIntensity = 0.0f;
    u32 textureID = 0;  ///< 0 is the streak service's own.
    iColor_tag colorA;
    iColor_tag colorB;
    s32 pinch = 0;  ///< The two edges of a segment meet as it fades.

    void Defaults();
};

/// The defaults, changed by the preset. A preset outside the list leaves the defaults.
void NPCC_MakeStreakInfo(en_npcstreak preset, StreakInfo* info);

/// The streak's handle, or the streak service's `noStreak` when all are in use.
u32 NPCC_StreakCreate(en_npcstreak preset);

// Bursts, splashes and slips.

enum class en_npcburst : s32 { OilShieldPop, Bubbles };

/// 320 particles on a ball standing on `center`: 3 in radius at its widest, 5.6 high.
void NPCC_BurstBubble(en_npcburst kind, const xVec3& center);

/// A visual splash of the water at `pos`, as large as `strength` (at least 1.5) and the longer the
/// larger. A negative strength is the usual one. Nothing happens when no hazard is free.
void NPCC_MakeASplash(const xVec3& pos, float strength);

/// The floor turns slippery under the player for at least 4 s. `npc` may be null.
void NPCC_Slick_MakePlayerSlip(zNPCCommon* npc);

// Textures projected straight down.

/// Projects `raster` down the frame's at axis onto the level and the entities that `cache` holds,
/// `radius` wide either way. With `refill` the cache is gathered again below the frame's position,
/// to `depth` below. Without a cache the ground is gathered for this call alone. `skip` receives
/// nothing, nor do NPCs. Without a raster nothing is drawn.
void NPCC_RenderProjTexture(RwRaster* raster, float intensity, const xMat4x3& frame, float radius,
                            float depth, xShadowCache* cache, bool refill, const xEnt* skip);

/// The same from `pos`, with the picture's top towards the far side of the screen.
void NPCC_RenderProjTextureFaceCamera(RwRaster* raster, float intensity, const xVec3& pos,
                                      float radius, float depth, xShadowCache* cache, bool refill,
                                      const xEnt* skip);

// The pool of ground caches.

inline constexpr int shadowCacheCount = 16;

/// Empty, or null when all are lent.
xShadowCache* NPCC_ShadowCacheReserve();

/// A pointer that is not one of the pool's changes nothing.
void NPCC_ShadowCacheRelease(xShadowCache* cache);

/// All are free again.
void NPCC_ShadowCacheReset();
