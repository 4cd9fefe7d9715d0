#pragma once

/// The `SURF` asset, and the mapper that gives level triangles their surfaces.

#include "world/events/xBaseAsset.h"

/// What `damageType` may be.
enum class SurfaceDamage : u8 {
    None = 0,
    FatalWhileLive = 1,  ///< Harmless on an electric generator that is off.
    Fatal = 2,
    FatalSpare = 3,
    Knock = 4,
    FatalToBoulders = 5,  ///< As well, whatever their hit points.
    KnockSpare = 6,
    Graze = 7,  ///< One point, and no knock.
};

enum class SurfaceDamageFlag : u8 {
    PassThrough = 0x1,
};

enum class SurfacePhysicsFlag : u8 {
    Slide = 0x01,
    MatchOrientation = 0x02,
    Step = 0x04,
    NoStand = 0x08,
    OutOfBounds = 0x10,
    WallJump = 0x20,
    NoLedgeGrab = 0x40,
};

enum class SurfaceMatFXFlag : u32 {
    EnvironmentMap = 0x01,
    BumpMap = 0x02,
    BumpEnvironmentMap = 0x04,
    FollowsCamera = 0x10,  ///< By itself it implies the environment map.
};

/// Which of a surface's two drawing passes an animation runs on.
enum class SurfacePass : u32 {
    First = 0x1,
    Second = 0x2,
};

inline constexpr int surfacePassCount = 2;

/// The pass that animation 0 or 1 belongs to.
constexpr SurfacePass surfacePass(int index) {
    return index == 0 ? SurfacePass::First : SurfacePass::Second;
}

enum class TextureAnimMode : u16 { Forward, Backward, Random };
enum class UVAnimMode : u32 { Scroll, Pulse, Oscillate };

struct zSurfMatFX {
    be<Flags<SurfaceMatFXFlag>> flags;
    be<u32> bumpMapID;
    be<u32> environmentMapID;
    be<float> shininess;
    be<float> bumpiness;
    be<u32> secondPassTextureID;
};

struct zSurfTextureAnim {
    be<u16> unused;
    be<TextureAnimMode> mode;
    be<u32> group;    ///< Its items are texture identifiers.
    be<float> speed;  ///< Frames a second.
};

/// In the vectors x is U and y is V.
struct zSurfUVAnim {
    be<UVAnimMode> mode;
    be<float> rot;  ///< Degrees.
    be<float> rot_speed;
    be<xVec3> trans;
    be<xVec3> trans_speed;
    be<xVec3> scale;
    be<xVec3> scale_speed;
    be<xVec3> min;
    be<xVec3> max;
    be<xVec3> freq;
};

struct zSurfAssetBase : xBaseAsset {
    u8 damageType = 0;  ///< 0 for none.
    u8 sticky = 0;
    Flags<SurfaceDamageFlag> damageFlags;
    u8 unused1[2] = {};
    u8 slideStart = 0;  ///< Degrees.
    u8 slideStop = 0;
    Flags<SurfacePhysicsFlag> physicsFlags;
    be<float> friction;
    zSurfMatFX matFX;
    be<u32> unused2[2];
    be<Flags<SurfacePass>> texture_anim_flags;
    zSurfTextureAnim texture_anim[surfacePassCount];
    be<Flags<SurfacePass>> uv_anim_flags;
    zSurfUVAnim uv_anim[surfacePassCount];
    u8 onAtStart = 0;
    u8 unused3[3] = {};
    be<float> outOfBoundsDelay;
    be<float> wallJumpHeightFactor;
    be<float> wallJumpPushFactor;
    be<float> damageCooldown;  ///< 0 in these two stands for the setting of QZ.INI.
    be<float> damageKnockHeight;
};
static_assert(sizeof(zSurfAssetBase) == 300);

/// Followed by its entries.
struct zSurfaceMapperAsset {
    be<u32> unused;
    be<u32> count;
};

struct zSurfaceMapperEntry {
    be<u32> surfaceID;
    be<u32> key;  ///< The surface index of level triangles.
};
