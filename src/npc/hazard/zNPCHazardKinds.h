#pragma once

/// What the hazard files share among themselves: the kind table, the assets found at scene start,
/// and the small curves and pacing counters of the kinds.

#include <optional>

#include "npc/hazard/zNPCHazard.h"
#include "packages/AssetView.h"

struct RpAtomic;
struct RwRaster;
struct xParEmitter;
struct xParEmitterCustomSettings;

/// How a kind's model turns each step, chosen at configuration.
enum class HazSpin : u8 {
    None,
    HalfTurnish,  ///< About x by pi or -pi/4 a second, as a coin falls.
    TwoTurns,     ///< About x by 4 pi or -4 pi.
    EighthTurn,   ///< About x by pi/4 or -pi/4.
    Tumble,       ///< Up to a turn about x and an eighth about y and z.
    Random,
};

enum class HazExtra : u8 { None, LaunchUp, StormCloud, FunFragment };

using HazUpdate = void (NPCHazard::*)(float dt);

/// One kind: what `ConfigHelper` gives it, and its step. How it is drawn is in
/// zNPCHazardRender.cpp.
struct HazKind {
    Flags<HazardFlag> flags;  ///< Besides `UPDATE` and `VISIBLE`.
    std::optional<en_hazmodel> model;
    xVec2 uvVel;        ///< Texture repeats a second, for kinds with `UVANIM`.
    float life = 0.0f;  ///< Seconds.
    bool lifeJitters = false;
    float scaleStart = 0.0f;
    float scaleEnd = 0.0f;
    std::optional<float> scaleNow;  ///< Else `scaleStart`.
    HazSpin spin = HazSpin::None;
    u8 staggerMask = 0;
    float gravity = 10.0f;  ///< For a flight, in units a second squared.
    xVec3 driftVel;
    xVec3 driftAccel;
    HazExtra extra = HazExtra::None;
    HazUpdate update = nullptr;
};

/// Null for no kind.
const HazKind* HAZ_KindOf(en_npchaz kind);

// The assets of the scene, found at post-init.

enum class HazShrapnel : u32 { None, TarGunshot, TarSplatter, OilSpill, WaterSplash, Count };

/// Before and after a scene: `drop` lets go of the scrolling records instead of clearing them.
void HAZ_ForgetAssets(bool drop);

RpAtomic* HAZ_RawModel(en_hazmodel model);
UVAModelInfo& HAZ_UVAnimInfo(en_hazmodel model);
/// Null when the scene lacks it.
RwRaster* HAZ_ShadowRaster(en_hazmodel model);
/// No asset when the scene lacks it.
AssetView HAZ_Shrapnel(HazShrapnel which);
/// Plays the shrapnel on `model` (a hazard's or the player's), if the scene has both.
void HAZ_LaunchShrapnel(HazShrapnel which, xModelInstance* model, const xVec3* velocity);

/// "PAREMIT_CLOUD" and "PAREMIT_ROMON_ZAPWARN" fired at a point for one step. Nothing without them.
void HAZ_EmitCloud(const xVec3& at, float dt);
void HAZ_EmitZapWarn(const xVec3& at, float dt);

// Shapes over a hazard's life.

/// A random number from -1 to 1.
float hazSpread();

/// +1 or -1, by one bit.
float hazSign();

/// Comes due on every `period`-th call. A counter that all hazards of a kind share is one static
/// per kind, so two hazards together are paced as one.
bool hazPaced(s32& counter, s32 period);

/// The hurt test: only for harmful kinds and while the player may be hurt again.
bool HAZ_PlayerMayBeHurt(const NPCHazard& hazard);

inline constexpr float hazSmallLength = 0.00001f;
