#pragma once

/// The player's working values: what the frame step, the motion steps and the animation tables'
/// conditions tell each other. Private to the player's code; the rest of the game reads
/// `globals.player`. Timers are seconds.

#include <string_view>

#include "player/zEntPlayer.h"
#include "player/zPlayerAnimFlags.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zGust.h"

struct RpAtomic;
struct RwRaster;
struct xParEmitter;
struct zSurfaceProps;

/// The frame that is being stepped.
struct PlayerStepState {
    float update_dt = nominalFrameStep;
    float last_update_dt = nominalFrameStep;
    xVec3 req_motion;         ///< What the move callback asked for in the latest substep.
    xVec3 precollide_motion;  ///< Since the frame began, before the latest collision pass.
    xVec3 update_motion;      ///< Since the frame began, after all substeps.
    xVec3 lastDeltaPos;       ///< The whole of the last frame's.
    xVec3 sDriveVel;          ///< What the thing ridden gave the player.
    zGustData gust_data;
    float sPlayerCollAdjust = 0.0f;  ///< How far the collision sphere is lifted, up to 0.5.
    xMat4x3 rendermat;               ///< The model's matrix, tilted to `upVector`.
    xMat4x3 sCameraLastMat;          ///< The model's matrix as the frame began.
    Character lastgCurrentPlayer = Character::None;  ///< Whose model the entity wears.
};

/// The floor's grip.
struct PlayerSurfaceState {
    static constexpr float surfPeakRatio = 1.25f;
    static constexpr float surfAccelWalk = 4.0f;
    static constexpr float surfAccelRun = 8.0f;
    static constexpr float surfDecelIdle = 2.0f;
    static constexpr float surfDecelSkid = 8.0f;
    static constexpr float defaultSlideStart = 0.34906587f;
    static constexpr float defaultSlideStop = 0.17453294f;

    float surfFriction = 1.0f;
    s32 surfSlickness = 1;  ///< 1 is not slick.
    s32 lastSlickness = 1;
    s32 surfSticky = 0;
    float surfSlickRatio = 0.0f;  ///< 0 on an ordinary floor.
    float surfSlipTimer = 0.0f;
    float surfMaxSpeed = 0.0f;  ///< The cap on a slick floor; 0 while the stick is not driving.
    float maxVelmag = 0.0f;     ///< The full speed of this frame's stick class.
    float surfSlideStart = defaultSlideStart;
    float surfSlideStop = defaultSlideStop;

    xEnt* lastFloorEnt = nullptr;  ///< The tilting slick deck that the player last stood on.
    xVec3 lastFloorNorm;
    xVec3 floor_safe_vec;  ///< The last position with firm floor under all four corners.

    bool slick() const { return surfSlickRatio != 0.0f; }
};

struct PlayerJumpState {
    float startJump = 0.0f;  ///< The heights at which the last jump and double jump began.
    float startDouble = 0.0f;
    u32 sPlayerAttackInAir = 0;  ///< Attacks since the last landing.

    bool sWallJumpResult = false;  ///< There is a wall to jump from, with these two.
    xVec3 sWallNormal;
    const zSurfaceProps* sWallCollisionSurface = nullptr;
};

/// Mount and Dismount events are held back while they come in quick succession.
struct PlayerMountState {
    float mount_tmr = 0.0f;
    xBase* mount_object = nullptr;
    Event mount_type = {};
};

struct PlayerTrackState {
    float tslide_maxspd = 0.0f;  ///< Grows while the player keeps up with it.
    float tslideMaxspdTmr = 0.0f;
    float tslide_inair_tmr = 0.0f;  ///< Since leaving a track; 0 when not running.
    float tslide_dbl_tmr = 0.0f;    ///< Since a double jump off one; likewise.
    bool tslide_ground = false;     ///< No ordinary ground was stood on since the last track.
    xVec3 tslide_lastrealvel;       ///< How the model really moved in the last frame.
};

/// Ways out of places that the collision response cannot get the player out of.
struct PlayerStuckState {
    float sHackStuckTimer = 0.0f;  ///< While it runs, the player is pushed down the slope.
    xVec3 sHackStuckVel;           ///< The velocity to go on with afterwards.
    xVec3 sHackStuckDir;
    bool sHackStuckSetDir = false;

    float stuck_timer = 0.0f;  ///< In the air against a wall, near `stuck_start_loc`.
    float not_stuck_timer = 0.0f;
    xVec3 stuck_start_loc;

    float sCatchCapsuleTimer = 0.0f;  ///< Starts when the player nearly went through something.
};

struct PlayerGooState {
    bool in_goo = false;
    bool lin_goo = false;  ///< Last frame.
    float in_goo_tmr = 0.0f;
    bool sGooKnockedToSafety = false;  ///< Goo throws the player out only once in a row.
    float sGooKnockedTimer = 0.0f;
};

/// What has happened to the player that the animation tables have yet to act on.
struct PlayerReactionState {
    float idle_tmr = 0.0f;
    float inact_tmr = 0.0f;
    bool player_hit = false;  ///< The hero only; the others are sent to `hitTransitions`.
    u32 player_hitlist_anim = 0;
    bool sPlayerDiedLastZoru = false;
    bool sSpatulaGrabbed = false;
};

/// Transitions into a character's hit states, which are taken in turn.
struct PlayerHitTransitions {
    static constexpr u32 capacity = 8;

    xAnimTransition transitions[capacity];
    u32 count = 0;
};

struct PlayerHeroState {
    float bbash_tmr = 0.0f;  ///< Negative during the delay before he rises.
    float bbash_end_tmr = 0.0f;
    float bbash_vel = 0.0f;  ///< Upward.
    float bbash_start_ht = 0.0f;
    bool bbash_hit = false;
    bool bbounce_hit = false;

    float sBubbleBowlTimer = 0.0f;
    bool sShouldBubbleBowl = false;
    float sBubbleBowlMultiplier = 0.0f;
};

/// The hero as a rolling ball.
struct PlayerBallState {
    xEntBoulder* boulderVehicle = nullptr;  ///< Null in a scene without one.
    bool boulderRollShouldStart = false;
    bool boulderRollShouldEnd = false;
    float bvZoruToIdle = 0.0f;
};

struct PlayerGrumboState {
    xEnt* sGrabFound = nullptr;  ///< What a press of X found in this frame.
    bool sGrabFailed = false;
    float sRingDelay = 0.0f;  ///< Counts down from a stun landing.
    float stun_power_tmr = 0.0f;
    PlayerHitTransitions grumboHitTran;
};

struct PlayerTewlaState {
    static constexpr u32 maxHitches = 32;

    bool sShouldMelee = false;
    float sSwingZoruElapsed = 0.0f;
    bool sLassoCamLinger = false;  ///< The lasso camera is fading out after a swing.
    xEnt* sHitch[maxHitches] = {};
    u32 sNumHitches = 0;
    float sHitchAngle = 0.0f;
    PlayerHitTransitions tewlaHitTran;
};

enum class TargetType : s32 { Lasso, Hitch, Grab, Throw };

/// Goes with `gReticleTarget`.
struct PlayerTargetState {
    TargetType sTypeOfTarget = TargetType::Lasso;
    float sZoruToRetarget = 0.0f;
    float sReticleRot = 0.0f;
    float sReticleAlpha = 0.0f;
};

enum class Limb : s32 { LeftArm, RightArm, LeftLeg, RightLeg };

inline constexpr int limbCount = 4;

struct LimbTags {
    xModelTag tip;    ///< The hand or the foot.
    xModelTag joint;  ///< The elbow or the knee.
};

/// Points that follow the characters' skins.
struct PlayerTags {
    LimbTags limbs[characterCount][limbCount];
    xModelTag sStankTag;  ///< The hero's breath.
    xModelTag sGrumboMelee;

    LimbTags& of(Character who, Limb limb) {
        return limbs[static_cast<int>(who)][static_cast<int>(limb)];
    }
};

/// Found by name in each scene. Any of them may be null.
struct PlayerSceneAssets {
    xParEmitter* sEmitSpinBubbles = nullptr;
    xParEmitter* sEmitSundae = nullptr;
    xParEmitter* sEmitStankBreath = nullptr;
    xParEmitter* gEmitBFX = nullptr;
    RpAtomic* sReticleModel = nullptr;
    RwRaster* sBowlingLaneRast = nullptr;
};

struct zPlayerState {
    PlayerStepState step;
    PlayerSurfaceState surface;
    PlayerJumpState jump;
    PlayerMountState mount;
    PlayerTrackState track;
    PlayerStuckState stuck;
    PlayerGooState goo;
    PlayerReactionState reaction;
    PlayerHeroState hero;
    PlayerBallState ball;
    PlayerGrumboState grumbo;
    PlayerTewlaState tewla;
    PlayerTargetState target;
    PlayerTags tags;
    PlayerSceneAssets assets;
};

inline zPlayerState sPlayer;

/// Forgets the speed that a slide track gave, as when a move in the air takes over.
inline void endTrackFlight() {
    sPlayer.track.tslide_inair_tmr = 0.0f;
    sPlayer.track.tslide_dbl_tmr = 0.0f;
    sPlayer.track.tslide_ground = false;
    globals.player.slideAirTimer = 0.0f;
}

/// Makes the camera follow the player's frame.
void aimCameraAtPlayer();

/// Turns the hero back into himself, if he is a ball.
void stopRollingAsBall();

/// Where a tag of the current character is in the world.
xVec3 playerTagPos(const xModelTag& tag);

/// The instance at that place of a chain, or null.
xModelInstance* chainInstance(xModelInstance* chain, u32 index);

// What the player is doing. Set-up makes sure that every character's model has a base layer.

inline xAnimSingle& playerLayer() {
    return globals.player.ent.model->anim->singles[0];
}

inline std::string_view playerStateName() {
    const xAnimState* state = playerLayer().state;
    return state ? state->name : "";
}

/// Whether the base layer plays one of the states. Case matters.
template <class... Names>
bool playerStateIs(const Names&... names) {
    const std::string_view current = playerStateName();
    return ((current == names) || ...);
}

inline PlayerAnimFlags playerAnimFlags() {
    const xAnimState* state = playerLayer().state;
    return state ? state->user<PlayerAnimFlag>() : PlayerAnimFlags{};
}

inline MoveType playerMoveType() {
    return moveTypeOf(playerAnimFlags());
}

/// Whether the entity wears this character's model. `gCurrentPlayer` can be a frame ahead of that.
inline bool playerWears(Character who) {
    return globals.player.ent.model == globals.player.modelOf(who);
}
