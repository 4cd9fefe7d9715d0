#pragma once

#include "platform/base/Flags.h"
#include "render/model/iModel.h"

struct xEnt;
struct xModelInstance;

/// The lasso moves through timed phases. Each part of its shape either runs to its target or
/// follows something, and may do one during the phase and the other after it.
enum class LassoFlag : u32 {
    Active = 0x0001,
    CenterFollowsHand = 0x0002,
    NormalFollowsHand = 0x0004,
    RadiusFollowsSlack = 0x0008,
    HondaTrails = 0x0010,
    SlackFollowsRope = 0x0020,
    ThenCenterFollowsHand = 0x0040,
    ThenNormalFollowsHand = 0x0080,
    ThenRadiusFollowsSlack = 0x0100,
    ThenHondaTrails = 0x0200,
    ThenSlackFollowsRope = 0x0400,
    PhaseOver = 0x0800,
    SkipDrawOnce = 0x1000,
    GuideShape = 0x2000,
    ThenGuideShape = 0x4000,
};

/// Tewla's rope. "st" is a value at the start of the phase, "tg" its target and "cr" the current.
struct zLasso {
    static constexpr int handHistory = 5;

    Flags<LassoFlag> flags;
    float secsTotal = 0.0f;
    float secsLeft = 0.0f;

    float stRadius = 0.0f;
    float tgRadius = 0.0f;
    float crRadius = 0.0f;
    xVec3 stCenter;
    xVec3 tgCenter;
    xVec3 crCenter;  ///< Relative to `anchor`, unlike the two above.
    xVec3 stNormal;
    xVec3 tgNormal;
    xVec3 crNormal;
    xVec3 honda;  ///< The knot that closes the loop, relative to `anchor`.
    float stSlack = 0.0f;
    float tgSlack = 0.0f;
    float crSlack = 0.0f;

    float currDist = 0.0f;  ///< From the honda to the hand.
    float lastDist = 0.0f;

    /// The hand's place i frames ago, relative to `anchor`, is `lastRefs[reindex[i]]`.
    xVec3 lastRefs[handHistory];
    u8 reindex[handHistory] = {};

    xVec3 anchor;   ///< The owner's position this frame.
    xModelTag tag;  ///< The hand.
    xModelInstance* model = nullptr;
};

/// What the lasso is aimed at.
struct zPlayerLassoInfo {
    xEnt* target = nullptr;
    float range = 0.0f;       ///< The distance when chosen, as a share of the reach.
    bool hitPending = false;  ///< An object was caught and has not been told yet.
    bool npcRoped = false;
    float targetYaw = 0.0f;
    xEnt* swingTarget = nullptr;
    float copterZoru = 0.0f;  ///< Seconds of copter left; -1 when off.
    bool groundFlag = false;  ///< The copter may be started.
};
