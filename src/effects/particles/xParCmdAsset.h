#pragma once

/// The command blocks of a particle system's asset. Rates are per second, but what they change is
/// a velocity per update, so accelerations are a sixtieth of what they would be in the world.

#include "platform/base/endian.h"
#include "platform/base/vectors.h"

enum class ParCmdType : u32 {
    Move,
    MoveRandom,
    Accelerate,
    VelocityApply,
    Jet,
    Spare,
    KillSlow,
    Follow,
    OrbitPoint,
    OrbitLine,
    MoveRandomPar,
    Scale3rdPolyReg,
    Tex,
    TexAnim,
    PlayerCollision,
    RandomVelocityPar,
    Custom,
    KillDistance,
    Age,
    Alpha3rdPolyReg,
    ApplyWind,
    RotPar,
    ApplyCamMat,
    RotateAround,
    SmokeAlpha,
    Scale,
    ClipVolumes,
    Magnetism,
    DamagePlayer,
    CollideFall,
    Shaper,
    AlphaInOut,
    SizeInOut,
    DampenSpeed,
    CollideFallSticky,
};

inline constexpr u32 parCmdTypeCount = 35;

/// The head of every block, and all of a VelocityApply.
struct xParCmdAsset {
    be<ParCmdType> type;
    u8 enabled = 1;  ///< Heeded only by Shaper, AlphaInOut, SizeInOut and DampenSpeed.
    u8 option = 0;   ///< For Jet: use the block's point, not the player's position.
    u8 unused[2] = {};
};
static_assert(sizeof(xParCmdAsset) == 8);

/// Age, ApplyWind, Magnetism and DampenSpeed. ClipVolumes has the size, but not the use.
struct xParCmdScalar : xParCmdAsset {
    be<float> value;
};

/// Move, MoveRandom, Accelerate, MoveRandomPar, RandomVelocityPar and ApplyCamMat.
struct xParCmdVector : xParCmdAsset {
    be<xVec3> value;
};

struct xParCmdJet : xParCmdAsset {
    be<xVec3> point;
    be<xVec3> scale;
    be<float> strength;
    be<float> bias;
    be<float> radius2;
};
static_assert(sizeof(xParCmdJet) == 44);

struct xParCmdKillSlow : xParCmdAsset {
    be<float> limit;  ///< Times the frame time, it is compared with the squared velocity.
    be<u32> killBelow;
};

struct xParCmdFollow : xParCmdAsset {
    be<float> strength;
    be<float> bias;
};

/// How hard, and how far, an orbit pulls.
struct xParCmdPull {
    be<float> strength;
    be<float> bias;
    be<float> radius2;
};

struct xParCmdOrbitPoint : xParCmdAsset {
    be<xVec3> center;
    xParCmdPull pull;
};
static_assert(sizeof(xParCmdOrbitPoint) == 32);

struct xParCmdOrbitLine : xParCmdAsset {
    be<xVec3> point;
    be<xVec3> axis;
    xParCmdPull pull;
};
static_assert(sizeof(xParCmdOrbitLine) == 44);

/// Values from 2 to 6 also mean the first cell, and higher ones leave the cell alone.
enum class FirstTexCell : u8 { First, Random, Untouched = 7 };

/// A part of the system's texture, cut into cells of which each particle shows one.
struct xParCmdTex : xParCmdAsset {
    be<float> uMin;
    be<float> vMin;
    be<float> uMax;
    be<float> vMax;
    FirstTexCell firstCell = FirstTexCell::First;
    u8 rows = 1;
    u8 columns = 1;

    // Filled in by xParCmdTexInit.
    u8 cellCount = 0;
    be<float> cellWidth;
    be<float> cellHeight;
};
static_assert(sizeof(xParCmdTex) == 36);

enum class TexAnimMode : u8 { Random, NextColumn, PreviousColumn, PreviousRow, NextRow };

/// What the other coordinate does when the stepped one wraps.
enum class TexAnimWrap : u8 {
    Stay,
    Next,
    Previous,
    NextUntilLast,  ///< Only with `NextColumn`: it stops on the last cell.
};

struct xParCmdTexAnim : xParCmdAsset {
    TexAnimMode mode = TexAnimMode::Random;
    TexAnimWrap wrap = TexAnimWrap::Stay;
    u8 padding[6] = {};
    be<float> period;  ///< 0 or less steps every frame.
    be<float> timer;   ///< Runs here, in the asset, and so outlasts a reset.
};
static_assert(sizeof(xParCmdTexAnim) == 24);

enum class CustomCmdMode : s32 { SizeByPlayer = 0, Stop = 2, Grass = 10, Drag = 11 };

struct xParCmdCustom : xParCmdAsset {
    be<CustomCmdMode> mode;
    u8 padding[16] = {};
};
static_assert(sizeof(xParCmdCustom) == 28);

struct xParCmdKillDistance : xParCmdAsset {
    be<float> dist2;  ///< From the camera.
    be<u32> killBeyond;
};

/// Degrees per second about each axis.
struct xParCmdRotPar : xParCmdAsset {
    be<xVec3> minSpin;
    be<xVec3> maxSpin;
};

struct xParCmdRotateAround : xParCmdAsset {
    be<xVec3> center;
    be<u32> padding;
    be<float> radialSpeed;
    be<float> degreesPerSecond;
};
static_assert(sizeof(xParCmdRotateAround) == 32);

struct xParCmdDamagePlayer : xParCmdAsset {
    be<u32> padding;
    be<s32> stride;  ///< Only every so-manyth particle is tested.
};

struct xParCmdCollideFall : xParCmdAsset {
    be<float> floorHeight;
    be<float> bounce;
};

struct xParCmdCollideFallSticky : xParCmdCollideFall {
    be<float> stickiness;
};

/// Values at birth, at a third and at two thirds of a particle's life, and at its end.
struct ParLifeKeys {
    float at[4];
};

/// AlphaInOut and SizeInOut.
struct xParCmdLifeCurve : xParCmdAsset {
    be<ParLifeKeys> keys;
};

/// A negative first key switches that curve off.
struct xParCmdShaper : xParCmdAsset {
    be<ParLifeKeys> alpha;
    be<ParLifeKeys> size;
    be<float> drag;  ///< Negative slows down.
    be<float> gravity;
};
static_assert(sizeof(xParCmdShaper) == 48);
