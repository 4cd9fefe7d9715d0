#pragma once

/// What the hazard files share among themselves: the kind table, the assets found at scene start,
/// and the small curves and pacing counters of the kinds.

#include <optional>

#include "npc/hazard/zNPCHazard.h"
#include "packages/AssetView.h"

enum class en_npclyt : s32;
struct RpAtomic;
struct RwRaster;
struct xParEmitter;
struct xParEmitterCustomSettings;

/// How a kind's model turns each step, chosen at configuration. The angles are Euler angles (yaw,
/// pitch, roll) per second, stored as a turn per step; the one-way spins turn about the upright.
enum class HazSpin : u8 {
    None,
    HalfTurnish,  ///< Yaw by pi one way or only pi/4 the other.
    TwoTurns,     ///< Yaw by 4 pi either way.
    EighthTurn,   ///< Yaw by pi/4 either way.
    Tumble,       ///< Yaw by up to a turn, pitch and roll by up to an eighth.
    Random,       ///< Yaw and roll by up to two turns, pitch by up to an eighth.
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
const HazKind* hazardKindOf(en_npchaz kind);

// The assets of the scene, found at post-init.

enum class HazShrapnel : u32 { None, TarGunshot, TarSplatter, OilSpill, WaterSplash, Count };

/// Before and after a scene: `drop` lets go of the scrolling records instead of clearing them.
void hazardForgetAssets(bool drop);

RpAtomic* hazardRawModel(en_hazmodel model);
UVAModelInfo& hazardUVAnimInfo(en_hazmodel model);
/// Null when the scene lacks it.
RwRaster* hazardShadowRaster(en_hazmodel model);
/// No asset when the scene lacks it.
AssetView hazardShrapnel(HazShrapnel which);
/// Plays the shrapnel on `model` (a hazard's or the player's), if the scene has both.
void hazardLaunchShrapnel(HazShrapnel which, xModelInstance* model, const xVec3* velocity);

/// "PAREMIT_CLOUD" and "PAREMIT_ROMON_ZAPWARN" fired at a point for one step. Nothing without them.
void hazardEmitCloud(const xVec3& at, float dt);
void hazardEmitZapWarn(const xVec3& at, float dt);

// Shapes over a hazard's life.

/// A random number from -1 to 1.
float hazSpread();

/// +1 or -1, by one bit.
float hazSign();

/// Comes due on every `period`-th call. A counter that all hazards of a kind share is one static
/// per kind, so two hazards together are paced as one.
bool hazPaced(s32& counter, s32 period);

/// A bolt of an NPC lightning preset for `seconds`, or null when the lightning pool is full. It is
/// kept, hidden once its time is up, until the hazard kills it: so no other effect ever gets its
/// slot while the hazard still holds it.
zLightning* hazardStartBolt(en_npclyt preset, const xVec3& from, const xVec3& to, float seconds);

/// Kills a bolt that the hazard holds, if any, and forgets it.
void hazardKillBolt(zLightning*& bolt);

/// The hurt test: only for harmful kinds and while the player may be hurt again.
bool hazardPlayerMayBeHurt(const NPCHazard& hazard);

inline constexpr float hazSmallLength = 0.00001f;

// Flights along a parabola, and what lands (zNPCHazardFlight.cpp).

/// On the first step: aims at `arc.target` so as to arrive after the flight time, `lifeLeft`, and
/// predicts the impact.
void hazardLaunchArc(NPCHazard& hazard);

/// Puts the hazard where its path is after the time elapsed, with the path's velocity there.
void hazardPlaceOnPath(NPCHazard& hazard);

/// The tar's and the oil's flight, looking where they go. Once the flight is over it calls
/// `landed` after a predicted ground hit and `endedInAir` otherwise, and answers false.
bool hazardFly(NPCHazard& hazard, void (*landed)(NPCHazard&), void (*endedInAir)(NPCHazard&));

/// The way back along the path's end, for a splash, or the model's up when there is none.
xVec3 hazardBackFromEnd(const NPCHazard& hazard);

/// Where and how fast the path ends.
xVec3 hazardPathEndPos(const NPCHazard& hazard);
xVec3 hazardPathEndVel(const NPCHazard& hazard);

/// Stands the model up on a surface of that normal; nothing for a zero normal.
void hazardStandOn(NPCHazard& hazard, const xVec3& normal);

/// As `hazardStandOn`, turned at random about the normal; on a wall or a steep slope, half the
/// size.
void hazardSplat(NPCHazard& hazard, const xVec3& normal);

/// The axes of a burst of spray. `up` is `dir`, or the model's up without one.
struct HazBurstFrame {
    xVec3 up;
    xVec3 at;
    xVec3 right;
};
HazBurstFrame hazardBurstFrame(const NPCHazard& hazard, const xVec3* dir);

/// 16 particles thrown mostly along `dir` (or the model's up), at 15 a second.
void hazardSplashOut(const NPCHazard& hazard, const xVec3* dir,
                     void (*emit)(const xVec3& pos, const xVec3& vel));

/// Eight sprays from a ring across the model's face, each thrown along its up at `speed`.
void hazardSprayAcross(const NPCHazard& hazard, float speed,
                       void (*emit)(const xVec3& pos, const xVec3& vel));

/// A point near the hazard across its model's face, within `reach` of it, and `lift` above.
xVec3 hazardAcrossFace(const NPCHazard& hazard, float reach, float lift = 0.0f);

/// What a hazard's own launches answer.
enum HazKick : s32 { HazKickNone, HazKickFailed, HazKickStarted };

/// A new hazard of `kind` with the launcher's owner, configured and for the caller to start; null
/// when none could be had or configured, and `result` says which.
NPCHazard* hazardKickNew(const NPCHazard& launcher, en_npchaz kind, HazKick& result);

/// The same, started at once.
HazKick hazardKick(const NPCHazard& launcher, en_npchaz kind, const xVec3& at, float life);

/// The few spare records that hazards leave for the NPCs' attacks.
inline constexpr int hazSpareRecords = 5;

inline bool hazardRoomToSpare() {
    return HAZ_AvailablePool() > hazSpareRecords;
}

/// Hurts the player on contact, if the kind may.
bool hazardHurtTest(NPCHazard& hazard, float radius);

/// The step after which the hazard has lost its first-step mark.
inline bool hazardIsFirstStep(const NPCHazard& hazard) {
    return hazard.flags.has(HAZ_FLAG_FIRSTSTEP);
}
