#pragma once

/// The one player. Its record lies in `globals`, so that health, collectables and the checkpoint
/// outlive the scene. Timers are seconds.

#include "collision/motion/xEntDrive.h"
#include "player/lasso/zLassoRecord.h"
#include "player/zPlayerSettings.h"
#include "render/shadow/xShadowSimple.h"
#include "world/entity/zEnt.h"

struct xAnimState;
struct xEntBoulder;

/// Who has taken control from the player. Input stays off until all have given it back.
enum class zControlOwner : u32 {
    Death = 0x0001,
    Event = 0x0002,  ///< Control Off, and the front-end scene.
    OutOfBounds = 0x0004,
    Boss = 0x0008,
    TalkBox = 0x0010,
    Taxi = 0x0020,
    BusStop = 0x0040,
    TeleportBox = 0x0080,
    SpareLow = 0x0100,  ///< Taken by no owner; the pause menu is allowed while it is held.
    FlyThrough = 0x0200,
    GrumboBoss = 0x0400,
    SpareHigh = 0x0800,  ///< Taken by no owner; the pause menu is allowed while it is held.
    Spatula = 0x1000,
    Bungee = 0x2000,
    Springboard = 0x4000,  ///< Until the next landing, bungee start or hit.
    Cutscene = 0x8000,
};

/// How far the stick is pushed.
enum class MoveClass : u32 { Still, Walk, Run };

enum class JumpState : u32 {
    Grounded,
    WalkedOff,  ///< Left the ground without jumping.
    Airborne,   ///< In a jump or a fall.
    SlopeBlocked,
};

enum class WallJumpState : u32 { None, Launching, Flying, TouchingWall };

/// A scripted walk to a point. The three kinds of walk differ only in the data that asks for them.
enum class ArriveMode : u32 { None, Walk, Run, Jump, Face };

enum class SlideState : u32 { None, DownSlope, Sliding, BlockedUphill };

enum class TrackFlag : u32 {
    OnTrack = 0x1,
    WasOnTrack = 0x2,  ///< Last frame.
};

struct zPlayerRecord {
    static constexpr int levelCount = 15;
    static constexpr int maxTracks = 111;  ///< As many as there are names for them.
    static constexpr u32 maxShinies = 99999;

    zEnt ent;
    xEntShadow entShadow;
    xShadowSimpleCache shadowCache;

    // The characters.
    zPlayerSettings* settings = nullptr;  ///< The current character's.
    zPlayerSettings settingsByCharacter[characterCount];
    xModelInstance* modelByCharacter[characterCount] = {};  ///< Null for one not in the scene.
    u8 partIndex[heroPartCount] = {};  ///< Each hero part's place in his chain.
    xModelInstance* heroParts[heroPartCount] = {};
    bool drawPlayer = false;

    // Progress.
    u32 shinies = 0;
    u32 spatulas = 0;
    u32 socks[levelCount] = {};
    u32 socksAvailable[levelCount] = {};
    u32 levelSocks = 0;  ///< The current level's, copied every frame.
    u32 totalSocks = 0;
    u32 levelPickups[levelCount] = {};
    u32 levelPickupCount = 0;  ///< Likewise.
    bool bubbleBowlUnlocked = false;
    bool cruiseBubbleUnlocked = false;
    bool bubbleBowlUnlockedIni = false;  ///< What a new game starts with.
    bool cruiseBubbleUnlockedIni = false;
    xVec3 checkpointPos;
    float checkpointYaw = 0.0f;
    u32 checkpointId = 0;  ///< The camera object to start with.

    // Health.
    u32 health = 0;
    u32 maxHealth = 0;
    xBase* lastDamageSource = nullptr;
    float damageCooldown = 0.0f;  ///< After death, the wait before the next life.
    float controlGrace = 0.0f;    ///< No damage is taken so soon after losing control.
    float knockBackTimer = 0.0f;
    float knockAirTimer = 0.0f;
    float fallDeathTimer = 0.0f;

    // Control.
    Flags<zControlOwner> controlOff;
    bool controlReturnPending = false;
    ArriveMode arriveMode = ArriveMode::None;
    xVec3 arrivePoint;
    xBase* arriveTarget = nullptr;
    float idleZoru = 0.0f;
    float idleZoru2 = 0.0f;
    float idleLooseZoru = 0.0f;
    float killsVillainTimer = 0.0f;
    float villainNearTimer = 0.0f;

    // Running.
    MoveClass moveClass = MoveClass::Still;
    float speedMultiplier = 0.0f;
    float sundaeTimer = 0.0f;  ///< -1 when the power-up is off.
    float lean = 0.0f;         ///< 1 is upright.
    float skidStartSpeed = 0.0f;
    float skidSpeed = 0.0f;
    xVec3 predictedDir;
    float predictedSpeed = 0.0f;
    float predictedTurnRate = 0.0f;
    xVec3 predictedTurnOffset;  ///< From the centre of the turn to the player.
    xVec3 predictedTurnCentre;

    // Jumping.
    JumpState jumpState = JumpState::Grounded;
    JumpState prevJumpState = JumpState::Grounded;
    float airZoru = 0.0f;  ///< Since walking off an edge.
    float jumpGravity = 0.0f;
    float jumpCutTimer = 0.0f;
    float jumpHoldTimer = 0.0f;  ///< Negative while the gravity blends back; 0 when that is over.
    bool canJump = false;
    bool canDoubleJump = false;
    bool highJumpFlag = false;
    bool landHigh = false;
    bool wallJumpLatch = false;
    WallJumpState wallJumpState = WallJumpState::None;
    bool bounceRequested = false;
    bool bounceLatch = false;  ///< In the air from `bounceSource`, a springboard.
    xEnt* bounceSource = nullptr;
    bool gravityOff = false;

    // The floor.
    bool floorStandFlag = false;
    xSurface* floorSurface = nullptr;
    xVec3 floorNormal;
    SlideState slideState = SlideState::None;
    float slideTimer = 0.0f;
    float slipOffTimer = 0.0f;
    float forcedSlipTimer = 0.0f;  ///< While positive, the floor has `forcedSlipFriction`.
    float forcedSlipFriction = 0.0f;
    xEntDrive drive;
    xEnt* launchPlatform = nullptr;  ///< A seesaw that is about to throw the player.
    xVec3 upVector;                  ///< As drawn.
    xVec3 upTarget;
    float tiltFactor = 0.0f;  ///< How fast `upVector` follows `upTarget`.

    // Slide tracks.
    u32 trackCount = 0;
    xEnt* tracks[maxTracks] = {};
    Flags<TrackFlag> trackFlags;
    xVec3 slideDir;
    xVec3 slideVel;
    float slideAirTimer = 0.0f;  ///< While it runs, the stick steers as on the track.
    float slideLean = 0.0f;
    bool trackLanded = false;  ///< In this frame.

    // The hero's moves.
    xModelInstance* wandModel = nullptr;
    xModelTag wandTag0;
    xModelTag wandTag1;
    bool spinActive = false;
    bool shoePop = false;
    bool helmetPop = false;
    bool bubbleBowlActive = false;
    float bowlSpeed = 0.0f;
    xEntBoulder* bowlBoulder = nullptr;
    xEnt* hangable = nullptr;

    // Grumbo's.
    bool meleeArmed = false;
    xEnt* carried = nullptr;
    xMat4x3 carryMatrix;        ///< How `carried` lay, as seen along `grabYaw`.
    bool grabLerp = false;      ///< He is stepping up to what he grabbed, by `grabOffset`.
    float grabLerpTime = 0.0f;  ///< The animation time up to which that step has been taken.
    bool grabLifted = false;
    xVec3 grabOffset;      ///< From the object to where his hands will be.
    float grabYaw = 0.0f;  ///< Toward what he grabs or throws at.
    float throwTurnRate = 0.0f;
    xEnt* throwTarget = nullptr;
    xEnt* lastThrowTarget = nullptr;

    // Tewla's.
    zPlayerLassoInfo lassoInfo;
    zLasso lasso;
    xAnimState* lassoNpcState = nullptr;  ///< The roped NPC's when the loop closed.
    bool lassoCopter = false;
    xVec3 swingVel;
    float swingBlend = 0.0f;

    bool inControl() const { return controlOff.none(); }

    /// On the ground, or off it so briefly that it still counts.
    bool hasFooting() const {
        return jumpState == JumpState::Grounded || jumpState == JumpState::WalkedOff;
    }

    xModelInstance* heroPart(HeroPart part) const { return heroParts[static_cast<int>(part)]; }
    zPlayerSettings& settingsOf(Character who) {
        return settingsByCharacter[static_cast<int>(who)];
    }
    xModelInstance* modelOf(Character who) const { return modelByCharacter[static_cast<int>(who)]; }
};

/// Whom the player is playing. Changing it switches the model at the next frame.
inline Character gCurrentPlayer = Character::Corvel;
