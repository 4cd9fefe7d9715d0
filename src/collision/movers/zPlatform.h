#pragma once

/// An entity that moves by a motion, and by its type also conveys, breaks, springs, tilts or turns.

#include "collision/motion/xEntDrive.h"
#include "collision/motion/xEntMotion.h"
#include "collision/movers/zPlatformAsset.h"
#include "render/anim/xAnimStateNames.h"
#include "world/entity/zEnt.h"

/// A platform of this model tilts under its riders.
inline constexpr const char* seesawModelName = "teeter_totter_grum";

/// The states of the table that a springboard makes from its two animations.
namespace springboardState {
inline constexpr const char* idle = animState::idle;
inline constexpr const char* spring = "Spring";
}  // namespace springboardState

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
struct zPlatFMRun {
    static constexpr int commandCount = 12;

    struct Command {
        float secondsLeft = 0.0f;
        float totalTime = 0.0f;
        float afterAccelTime = 0.0f;  ///< `secondsLeft` when the top speed is reached.
        float decelTime = 0.0f;
        float topSpeed = 0.0f;
        float distanceLeft = 0.0f;
    };

    u32 running = 0;  ///< A bit for each command.
    Command commands[commandCount];

    bool isRunning(int command) const { return (running >> command & 1u) != 0; }
};

struct zPlatform : zEnt {
    static constexpr BaseType kind = BaseType::Platform;

    /// The speed factor of a paused platform, whose time never quite stands still.
    static constexpr float pausedFactor = 0.000001f;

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
    zPlatFMRun* freeMotion = nullptr;
    float speedFactor = 1.0f;
    float speedFactorChange = 0.0f;  ///< For each update.

    PlatformType type() const { return platformAsset->type; }
    bool assetHas(PlatformAssetFlag flag) const {
        return platformAsset->platformFlags.get().has(flag);
    }

    template <class State>
    State stateAs() const {
        return static_cast<State>(state);
    }

    template <class State>
    void enter(State next) {
        state = static_cast<u16>(next);
    }
};

bool zPlatform_Init(zPlatform* platform, AssetView asset);
void zPlatform_Setup(zPlatform* platform);
void zPlatform_Reset(zPlatform* platform, xScene* scene);
void zPlatform_Save(const zPlatform* platform, xSerial* serial);
void zPlatform_Load(zPlatform* platform, xSerial* serial);

void zPlatform_Update(xEnt* ent, xScene* scene, float dt);
void zPlatformEventCB(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget);

/// The player has landed on it, or left it. Only a breakaway cares.
void zPlatform_Mount(zPlatform* platform);
void zPlatform_Dismount(zPlatform* platform);

/// A dip that dies away within a second. The frequency is in radians a second.
void zPlatform_Shake(zPlatform* platform, float dt, float amplitude, float frequency);

/// A wobble across the picture that grows, with a puff of dust.
void zPlatform_Tremble(zPlatform* platform, float amplitude, float frequency, float duration);

/// A blow from `point` along `push` that made `contact` with a platform. True when that is a paddle
/// and has been turned or bumped. Without `worldNormal` the contact's normal is in its own frame.
bool zPlatform_PaddleCollide(const xCollis& contact, const xVec3& point, const xVec3& push,
                             bool worldNormal);
