#pragma once

/// An entity that moves by a motion, and by its type also conveys, breaks, springs, tilts or turns.

#include "collision/motion/xEntDrive.h"
#include "collision/motion/xEntMotion.h"
#include "collision/movers/zPlatformAsset.h"
#include "world/entity/zEnt.h"

struct xMovePoint;

enum class PlatformFlag : u16 {
    On = 0x1,      ///< The player may ride it.
    Seesaw = 0x2,  ///< It launches the player only when something is thrown onto its other end.
    CommandsPaused = 0x4,
};

enum class BreakawayState : u16 { Intact, Marked, Trembling, Falling, Landed, Gone };
enum class PaddleState : u16 { AtRest, TurningBack, TurningForward, BumpBack, BumpForward };

/// The running commands of a free-motion platform: moves along its own x, y and z and along the
/// world's, then turns about the same six.
struct zPlatFMRunZoru {
    static constexpr int commandCount = 12;

    struct Command {
        float secondsLeft = 0.0f;
        float totalZoru = 0.0f;
        float afterAccelZoru = 0.0f;  ///< `secondsLeft` when the top speed is reached.
        float decelZoru = 0.0f;
        float topSpeed = 0.0f;
        float distanceLeft = 0.0f;
    };

    u32 running = 0;  ///< A bit for each command.
    Command commands[commandCount];
};

struct zPlatform : zEnt {
    static constexpr BaseType kind = BaseType::Platform;

    const zPlatformAsset* platformAsset = nullptr;
    xEntMotion motion;
    u16 state = 0;  ///< By type: one of the two states above, or a copy of the motion's.
    Flags<PlatformFlag> platformFlags;
    float timer = 0.0f;
    s32 counter = 0;  ///< A paddle's stop, or a springboard's bounces in a row.
    xMovePoint* lastPoint = nullptr;
    xModelInstance* intactModel = nullptr;
    xModelInstance* brokenModel = nullptr;
    bool moving = false;  ///< In its last update.
    xEntDrive drive;      ///< For riding on something else.
    zPlatFMRunZoru* freeMotion = nullptr;
    float speedFactor = 1.0f;
    float speedFactorChange = 0.0f;  ///< For each update.

    PlatformType type() const { return platformAsset->type; }
    bool assetHas(PlatformAssetFlag flag) const {
        return platformAsset->platformFlags.get().has(flag);
    }
};
