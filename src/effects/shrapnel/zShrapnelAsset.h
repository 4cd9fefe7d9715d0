#pragma once

/// What flies apart when something breaks, as it lies on the disc. Fields named `...Slot` are room
/// that the format leaves for the game; what they stand for is found by identifier.

#include "effects/emitters/xParEmitterAsset.h"

/// How an asset's fragments are spawned.
enum class ShrapnelRoutine : u32 { None, Default, Destructible, Floor, FloorChild, Robot, Corvel };

/// A `SHRP` asset. The fragments follow back to back, each as long as its type's record.
struct zShrapnelAsset {
    be<u32> fragmentCount;
    be<u32> routineName;          ///< A hash. An unknown one means the default routine.
    be<ShrapnelRoutine> routine;  ///< Filled in by scene init.
};
static_assert(sizeof(zShrapnelAsset) == 12);

enum class FragType : u32 { Free = 0, Particle = 3, Projectile = 4, Lightning = 5, Sound = 6 };

struct zFragAsset {
    be<FragType> type;
    be<u32> id;
    be<u32> parentID[2];  ///< Earlier fragments of the same asset; 0 is the breaking model.
    be<float> lifetime;
    be<float> delay;
};
static_assert(sizeof(zFragAsset) == 24);

enum class FragLocationKind : u32 {
    Model = 0,  ///< From a bone's position, along the model's axes.
    Bone = 2,   ///< From a bone's position, along its own axes.
    Tag = 4,    ///< A point that follows the skin.
};

/// A point or a direction on a parent model.
struct zFragLocation {
    static constexpr u32 tracksBit = 0x1;

    be<u32> kindWord;
    be<u32> bone;  ///< 0, or one that the model lacks, is the model's frame.
    be<xVec3> offset;
    u8 unused[16] = {};

    FragLocationKind kind() const { return static_cast<FragLocationKind>(kindWord & ~tracksBit); }

    /// Whether it is evaluated again every frame.
    bool tracks() const { return (kindWord & tracksBit) != 0; }

    /// A tag's point starts where the other kinds have their bone.
    be<xVec3>& tagPoint() { return *reinterpret_cast<be<xVec3>*>(&bone); }
    xVec3 tagPoint() const { return *reinterpret_cast<const be<xVec3>*>(&bone); }
};
static_assert(sizeof(zFragLocation) == 36);

struct zFragParticleAsset : zFragAsset {
    zFragLocation source;
    zFragLocation direction;
    xParEmitterCustomSettingsAsset settings;  ///< The locations give its position and velocity.
    be<u32> emitterID;
    be<u32> emitterSlot;
};
static_assert(sizeof(zFragParticleAsset) == 468);

enum class ProjectileFlag : u32 {
    Bounces = 0x01,
    BubbleTrail = 0x02,
    CurveOverLife = 0x04,  ///< The scale curve runs from 0 to 1 over its life, not in seconds.
    Aimed = 0x08,          ///< The direction location is its velocity. Otherwise it is tossed.
    LateLaunch = 0x10,     ///< The path is set up when the delay ends, not at the spawn.
    FacesPath = 0x20,      ///< Otherwise it tumbles.
    NotDrawn = 0x40,
};

struct zFragProjectileAsset : zFragAsset {
    be<u32> modelID;
    be<u32> modelSlot;
    zFragLocation launch;
    zFragLocation direction;
    be<float> restitution;
    be<s32> maxBounces;  ///< Negative for no limit.
    be<Flags<ProjectileFlag>> flags;
    be<u32> impactShrapnelID;  ///< Played on the debris when it ends.
    be<u32> impactShrapnelSlot;
    be<float> startScale;
    be<float> endScale;
    be<u32> scaleCurveID;
    be<u32> scaleCurveSlot;
    be<float> gravity;
};
static_assert(sizeof(zFragProjectileAsset) == 144);

struct zFragLightningAsset : zFragAsset {
    zFragLocation start;  ///< On the first parent.
    zFragLocation end;    ///< On the second.
    u8 unused[8] = {};
};
static_assert(sizeof(zFragLightningAsset) == 104);

struct zFragSoundAsset : zFragAsset {
    be<u32> soundID;
    zFragLocation source;
    be<float> volume;
    be<float> innerRadius;
    be<float> outerRadius;
};
static_assert(sizeof(zFragSoundAsset) == 76);
