#pragma once

/// The `PLAT` asset.

#include <cstring>

#include "collision/motion/xEntMotionAsset.h"
#include "world/entity/xEntAsset.h"

/// What a platform does beyond its motion. Other numbers stand for the motion alone.
enum class PlatformType : u8 {
    ExtendRetract = 0,
    Orbit = 1,
    Spline = 2,
    MovePoint = 3,
    Mechanism = 4,
    Pendulum = 5,
    Conveyor = 6,
    Breakaway = 9,
    Springboard = 10,
    Teeter = 11,
    Paddle = 12,
    FreeMotion = 13,  ///< Moves and turns as events command.
};

enum class PlatformAssetFlag : u16 {
    ShakeOnMount = 0x1,
    LaunchOnlyFromAir = 0x2,  ///< A springboard that can be walked onto.
    Solid = 0x4,              ///< NPCs and the player collide with it.
};

struct zConveyorAsset {
    be<float> speed;  ///< Along its right axis.
};

enum class BreakawayFlag : u32 {
    AllowsSneaking = 0x1,
};

struct zBreakawayAsset {
    be<float> breakDelay;  ///< Seconds of trembling before it falls.
    be<u32> brokenModelID;
    be<float> respawnTime;
    be<Flags<BreakawayFlag>> flags;
};

enum class SpringboardFlag : u32 {
    HighCamera = 0x1,
    HighCameraOnlyForBounce = 0x2,  ///< With the above: only after a bounce attack.
    TakesControl = 0x4,             ///< Until the player lands.
};

struct zSpringboardAsset {
    be<float> launchHeights[3];  ///< The greatest is used.
    be<float> bounceHeight;      ///< After a bounce attack; 0 for the same.
    be<u32> springAnimID;
    be<u32> idleAnimID;
    be<xVec3> launchDirection;  ///< Multiplies the launch speed.
    be<Flags<SpringboardFlag>> flags;
};

struct zTeeterAsset {
    be<float> unused;
    be<float> maxTilt;   ///< Radians.
    be<float> tiltRate;  ///< Degrees a second, for each unit that the rider is off centre.
};

enum class PaddleFlag : u32 {
    TurnsForward = 0x001,
    TurnsBackward = 0x002,
    Wraps = 0x004,

    // What may strike it.
    BySpin = 0x008,
    ByBowl = 0x010,
    ByCruiseBubble = 0x020,
    ByTewla = 0x040,
    ByGrumbo = 0x080,
    ByBash = 0x100,
    ByBounce = 0x200,
};

/// Angles are degrees.
struct zPaddleAsset {
    static constexpr s32 maxStops = 6;

    be<u32> startStop;
    be<s32> stopCount;
    be<float> wrapAngle;  ///< Of stop 0 when that is reached by wrapping.
    be<float> stops[maxStops];
    be<Flags<PaddleFlag>> flags;
    be<float> speed;
    be<float> accelTime;
    be<float> decelTime;
};

/// The links follow.
struct zPlatformAsset : xEntAsset {
    PlatformType type = PlatformType::ExtendRetract;
    u8 unused = 0;
    be<Flags<PlatformAssetFlag>> platformFlags;
    u8 typeFields[56] = {};
    xEntMotionAsset motion;

    zConveyorAsset conveyor() const { return fieldsAs<zConveyorAsset>(); }
    zBreakawayAsset breakaway() const { return fieldsAs<zBreakawayAsset>(); }
    zSpringboardAsset springboard() const { return fieldsAs<zSpringboardAsset>(); }
    zTeeterAsset teeter() const { return fieldsAs<zTeeterAsset>(); }
    zPaddleAsset paddle() const { return fieldsAs<zPaddleAsset>(); }

    template <class Fields>
    Fields fieldsAs() const {
        static_assert(sizeof(Fields) <= sizeof(typeFields));
        Fields fields;
        std::memcpy(static_cast<void*>(&fields), typeFields, sizeof(Fields));
        return fields;
    }
};
static_assert(sizeof(zPlatformAsset) == 84 + 108);
