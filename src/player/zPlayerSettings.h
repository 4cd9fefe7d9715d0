#pragma once

/// What sets the three playable characters apart. QZ.INI fills one record for each, from the keys
/// that begin with "qz.", "grumbo." and "tewla.".

#include "platform/base/vectors.h"

struct xEnt;

enum class Character : s32 {
    Corvel = 0,
    Grumbo = 1,
    Tewla = 2,
    None = 3,
};

inline constexpr int characterCount = 3;

/// The parts of the hero's model. The keys "QZ.model_index.*" give each its place in the chain.
enum class HeroPart : u8 {
    Body,
    ArmL,
    ArmR,
    Ass,
    Underwear,
    Wand,
    Tongue,
    BubbleHelmet,
    BubbleShoeL,
    BubbleShoeR,
    ShadowBody,
    ShadowArmL,
    ShadowArmR,
    ShadowWand,
};

inline constexpr int heroPartCount = 14;

struct zJumpParam {
    float height = 0.0f;     ///< Of the apex above the take-off point.
    float holdZoru = 0.0f;   ///< Seconds during which the jump gravity applies unchanged.
    float cutWindow = 0.0f;  ///< Seconds during which letting go of the button ends it at once.
    float impulse = 0.0f;    ///< The launch speed that `CalcJumpImpulse` finds for the above.
};

/// A character's way of climbing onto a ledge, and the climb in progress.
struct zLedgeGrabParams {
    static constexpr int maxKeys = 60;

    float animGrab = 0.0f;  ///< Seconds over which the offset at the start of the climb fades out.
    float reach = 0.0f;     ///< How far beyond the ledge point the climb ends.
    xVec3 keys[maxKeys];    ///< The root bone's path in the grab animation.
    s32 keyCount = 0;

    xEnt* ledgeEntity = nullptr;  ///< Null for a ledge of the level itself.
    xMat4x3 ledgeEntityMat;
    float turnZoru = 0.0f;
    float duration = 0.0f;
    float timer = 0.0f;  ///< 0 when idle, -1 when a ledge was found, then the seconds climbed.
    xVec3 start;
    xVec3 ledgePoint;
    xVec3 end;
    float startYaw = 0.0f;
    float endYaw = 0.0f;
};

struct zPlayerSettings {
    static constexpr int maxTalkAnims = 4;

    Character character = Character::Corvel;

    /// The sneaking, walking and running speeds, then the stick deflections at which walking
    /// begins, at which running begins, and at which the running speed is reached.
    float MoveSpeed[6] = {};

    /// The ground speed that an animation was made for, then its least and greatest playing speed.
    float AnimSneak[3] = {};
    float AnimWalk[3] = {};
    float AnimRun[3] = {};

    float JumpGravity = 0.0f;
    float GravSmooth = 0.0f;  ///< Seconds over which the jump gravity gives way to the normal one.
    float FloatSpeed = 0.0f;
    float ButtsmashSpeed = 0.0f;

    zJumpParam Jump;
    zJumpParam Bounce;
    zJumpParam Spring;
    zJumpParam Wall;
    zJumpParam Double;
    float WallJumpVelocity = 0.0f;

    zLedgeGrabParams ledge;

    float spin_damp_xz = 0.0f;  ///< Only the hero spins.
    float spin_damp_y = 0.0f;

    u8 talkAnimCount = 0;
    u8 talkFilterCount = 0;
    u8 talkFilter[maxTalkAnims] = {};  ///< The talk animations that may be chosen at random.
};
