#pragma once

/// The ring wrestler: a giant double of Tewla who fights inside an eight-sided ring, over three
/// rounds of three hits each. It elbow-drops a shockwave across the mat, leaps at the player, and
/// from round 2 on runs to the ropes and clotheslines across the ring with its limbs stretched to
/// them. A missed leap leaves it sitting, open to a bubble bounce on its head: in round 1 the head
/// flies up into the scoreboard; in round 2 it comes off, and Grumbo throws it into the electrified
/// hazard board; in round 3 it shoots up on its neck, where bubble bashes hit it.
///
/// It owns thirteen limb bounds that follow its skeleton, and binds the ring's named objects: the
/// ropes, turnbuckles, scoreboards, light rigs, cutscene managers and the head boulder. Without a
/// required one it stands inert: no brain, no camera and no harm.

#include <array>

#include "bosses/base/bossCamera.h"
#include "bosses/base/zNPCBoss.h"
#include "effects/lightning/zLightning.h"
#include "effects/trails/xFXRibbon.h"
#include "foundation/math/xQuat.h"
#include "npc/townsfolk/zNPCNewsLines.h"
#include "packages/AssetView.h"
#include "platform/kit/immediate.h"
#include "render/camera/xBinaryCamera.h"

struct RwTexture;
struct xEntBoulder;
struct xJawTrack;
struct zNPCNewsFish;
struct zScene;

enum class TewlaState : u32 {
    Attacking = 0x1,   ///< Harmful bounds hurt the player on contact this frame.
    PlayerHurt = 0x2,  ///< By the current attack.
    Bounced = 0x4,     ///< The leap's landing bounce has been given.
    LegsStretched = 0x8,
    ArmsStretched = 0x10,
    RoundMayAdvance = 0x20,  ///< While idling or chasing.
    MatSmashCam = 0x40,      ///< From the leap's landing.
    DrawMarker = 0x80,
    Shocked = 0x100,             ///< By damage of the "Kill" kind.
    VisibilityDue = 0x400,       ///< The round's arena must be applied again.
    Shockwave = 0x800,           ///< A ring shockwave is spreading.
    Hidden = 0x1000,             ///< A cutscene plays or the boss is disabled.
    MatSmashCamWas = 0x2000,     ///< The mat-smash camera ran last frame.
    CutsceneJustEnded = 0x4000,  ///< The camera snaps.
};

enum class TewlaBoundFlag : u32 {
    Harmful = 0x1,
    Hit = 0x2,
    HitByBash = 0x4,
    AboveFloor = 0x8,
    Footsteps = 0x10,
};

/// Bits of the comment state: which of the presenter's counted lines were said.
namespace tewlaComment {
inline constexpr int tauntShift = 0;
inline constexpr int reactionShift = 3;
inline constexpr u32 damageDue = 0x4;
inline constexpr u32 clotheslineSaid = 0x20;
/// Each count of lines said takes two bits, at its shift.
inline constexpr u32 countBits = 0x3;
/// The bits of a random draw that are all clear one time in four, when a line is said again.
inline constexpr u32 oneInFourBits = 0x300;
}  // namespace tewlaComment

inline constexpr int tewlaBoundCount = 13;
inline constexpr int tewlaSides = 8;
inline constexpr int tewlaRopesPerSide = 4;
inline constexpr int tewlaLaserMarkers = 16;
inline constexpr int tewlaNewsLines = 30;
inline constexpr int tewlaPickups = 3;
inline constexpr int tewlaRounds = 3;
/// The bones that the bounds and the stretching use run up to 49.
inline constexpr int tewlaBoneCount = 49;
/// Body, head, two unnamed, the right and left foot, and the left and right hand.
inline constexpr int tewlaChainLength = 7;
/// The hazard board's arcs join its bones 5 and 8.
inline constexpr int tewlaHazardBones = 8;

/// The sides that the clothesline may start from: never 0 or 4.
inline constexpr int tewlaHazardSide = 4;

/// One limb bound: a sphere about a bone point, or a box from its bone to the next bound's.
struct TewlaBoundRow {
    int bone;
    float radius;  ///< 0 for a box.
    xVec3 offset;
};

inline constexpr TewlaBoundRow tewlaBoundTable[tewlaBoundCount] = {
    {3, 1.4f, {0, 0, 0}},          // body
    {5, 1.3f, {0, 1.1f, 0}},       // head
    {18, 0.0f, {0, 0, 0}},         // left upper limb
    {20, 0.6f, {0, 0.3f, 0}},      // left hand
    {25, 0.0f, {0, 0, 0}},         // right upper limb
    {27, 0.6f, {0, -0.3f, 0}},     // right hand
    {34, 0.6f, {0, 0, 0}},         // belly
    {36, 0.7f, {0, 0.2f, 0}},      // waist
    {38, 0.8f, {0, 0.2f, 0}},      // hips
    {41, 0.0f, {0, 0, 0}},         // left leg
    {43, 0.9f, {0, -0.6f, 0.3f}},  // left foot
    {46, 0.0f, {0, 0, 0}},         // right leg
    {48, 0.9f, {0, -0.6f, 0.3f}},  // right foot
};

enum TewlaBound : int {
    BoundBody = 0,
    BoundHead = 1,
    BoundLeftArm = 2,
    BoundLeftHand = 3,
    BoundRightArm = 4,
    BoundRightHand = 5,
    BoundLeftLeg = 9,
    BoundLeftFoot = 10,
    BoundRightLeg = 11,
    BoundRightFoot = 12,
};

/// Each box runs from its bound's bone to the next bound's.
inline constexpr int tewlaBoxBounds[] = {BoundLeftArm, BoundRightArm, BoundLeftLeg, BoundRightLeg};

inline constexpr int tewlaLeftHandBones[] = {20, 21, 22, 23};
inline constexpr int tewlaRightHandBones[] = {27, 28, 29, 30};
inline constexpr int tewlaLeftFootBones[] = {43, 44};
inline constexpr int tewlaRightFootBones[] = {48, 49};
inline constexpr int tewlaHeadBone = 5;
inline constexpr xVec3 tewlaNeckOffset = {0, 1.1f, 0};

/// The chain's models that are culled by a bound, and that bound.
struct TewlaCulledModel {
    int model;
    int bound;
};
inline constexpr TewlaCulledModel tewlaCulledModels[] = {
    {3, BoundRightFoot}, {4, BoundLeftFoot}, {5, BoundLeftHand}, {6, BoundRightHand}};

namespace tewla {

/// The presenter's lines, in the order that the fight's events index them.
inline constexpr const char* sNFSoundLabel[tewlaNewsLines] = {
    newsLine::fab1006, newsLine::fab1007, newsLine::fab1008,  newsLine::fab1009,  newsLine::fab1010,
    newsLine::fab1011, newsLine::fab1012, newsLine::fab1013,  newsLine::fab1014,  newsLine::fab1015,
    newsLine::fab1016, newsLine::fab1017, newsLine::fab1018,  newsLine::fab1019,  newsLine::fab1020,
    newsLine::fab1021, newsLine::fab1022, newsLine::fab1023,  newsLine::fab1024,  newsLine::fab1025,
    newsLine::fab1026, newsLine::fab1027, newsLine::fab1028,  newsLine::fab1029,  newsLine::fab1030,
    newsLine::fab1031, newsLine::fab1032, newsLine::fab1041A, newsLine::fab1041B, newsLine::fab1065,
};

}  // namespace tewla

/// Where the presenter's counted comments start.
namespace tewlaLine {
inline constexpr int taunt = 0;
inline constexpr int tauntRound2 = 9;
inline constexpr int sitReaction = 3;
inline constexpr int scoreboardHit = 6;  ///< + (9 - health)
inline constexpr int reactionRound2 = 12;
inline constexpr int shock = 15;  ///< + (6 - health)
inline constexpr int clothesline = 19;
inline constexpr int reactionRound3 = 21;
inline constexpr int headHit = 24;  ///< + (3 - health)
}  // namespace tewlaLine

/// The fight's camera, and the one that looks down on the mat after a leap.
inline constexpr xBinaryCamera::Config tewlaBossCamConfig = bossCameraConfigOf({
    .rest = {6, 1.3f, 2},
    .stickDown = {3, 8.2f, 4},
    .stickUp = {4.5f, 0.15f, 2},
    .turnLimit = 10,
    .margin = -0.4f,
});
inline constexpr xBinaryCamera::Config tewlaMatSmashCamConfig = bossCameraConfigOf({
    .rest = {9.7f, 4, 4},
    .stickDown = {10, 7, 0.15f},
    .stickUp = {10, 0.5f, 5},
    .turnLimit = 10,
    .margin = -0.4f,
});

/// One of the four coils drawn along a stretched limb: two compression waves that run to and fro.
struct TewlaLimbSpring {
    float phase0 = 0.0f;
    float speed0 = 0.0f;
    float phase1 = 0.0f;
    float speed1 = 0.0f;
    const xBound* bound = nullptr;  ///< The limb box that it follows; null: not drawn.
};

/// A red flash on a model chain, with the colours to put back.
struct BDErecord {
    static constexpr int maxChannels = 64;
    float saved[maxChannels] = {};
    float timeLeft = 0.0f;
    xModelInstance* chain = nullptr;  ///< Null when free.
};
inline constexpr int tewlaDamageFlashes = 4;

/// The four kinds of spark about a scoreboard.
inline constexpr int tewlaSparkKinds = 4;
inline constexpr int tewlaSparkSlots = 2;

struct zNPCBTewla : zNPCBoss {
    std::array<xEnt, tewlaBoundCount> boundEnts;
    std::array<xMat4x3, tewlaBoundCount> boxMatrices;  ///< Of the box bounds.
    std::array<Flags<TewlaBoundFlag>, tewlaBoundCount> boundFlags = {};
    std::array<float, tewlaBoundCount> stepTimers = {};
    Flags<TewlaState> state;
    s32 health = 9;
    s32 round = 1;

    std::array<xVec3, tewlaSides> corners;
    std::array<xVec3, tewlaSides> sideMid;
    std::array<xVec3, tewlaSides> sideNormal;
    std::array<xVec3, tewlaSides> sideRunPoint;
    xEnt* ropes[tewlaSides][tewlaRopesPerSide] = {};
    /// Entry 8 keeps side 4's intact low rope; entry 4 is whichever the round shows.
    std::array<xEnt*, tewlaSides + 1> lowRopes = {};
    xEnt* damagedLowRope = nullptr;
    std::array<xEnt*, tewlaSides> turnbuckles = {};
    std::array<float, tewlaSides> sideAlphaTarget = {};
    float hazardAlphaTarget = 1.0f;
    s32 runSide = 1;
    s32 farSide = 5;

    RwTexture* targetTexture = nullptr;
    RwTexture* footTargetTexture = nullptr;
    RwTexture* markerTexture = nullptr;
    std::array<RxObjSpace3DVertex, 4> markerQuad = {};
    xVec3 markerPos;

    xQuat headTargetRot;
    xQuat headStartRot;
    xVec3 headTargetPos;
    xVec3 headStartPos;
    float headReturnTime = 0.0f;
    xVec3 savedHeadPos;

    xParEmitterCustomSettings dustSettings;
    xParEmitter* dustEmitter = nullptr;
    xParEmitter* shockwaveEmitter = nullptr;
    xEnt* scoreboard = nullptr;
    xEnt* bustedScoreboard = nullptr;
    xEnt* hazardScoreboard = nullptr;
    xEntBoulder* headBoulder = nullptr;
    std::array<AssetView, 4> shrapnel;
    std::array<xEnt*, 4> lightRigs = {};
    std::array<xBase*, tewlaRounds> roundManagers = {};

    std::array<_tagLightningAdd, tewlaSparkKinds> sparks;
    std::array<_tagLightningAdd, 2> arcDescs;
    std::array<zLightning*, 2> arcs = {};
    std::array<std::array<xVec3, 2>, tewlaSparkKinds> sparkEnds;
    std::array<xMat4x3, 4> sparkFrames;
    std::array<float, tewlaSparkSlots> sparkTimers = {};
    std::array<float, tewlaSparkSlots> sparkIntensity = {};
    /// The endpoints of the standing arcs, which they point at.
    std::array<xVec3, 2> arcStart;
    std::array<xVec3, 2> arcEnd;

    u32 feetLoopSound = 0;
    float musicTime = 0.0f;
    float fastLevel = 0.0f;
    float slowLevel = 0.0f;
    const xJawTrack* musicJaw = nullptr;
    s32 beat = 0;
    std::array<xVec3, tewlaLaserMarkers> laserMarkers;
    xFXRibbon laser;
    std::array<xFXRibbon::curve_node, 2> laserCurve = {};
    float laserFlash = 1.0f;
    std::array<float, 3> laserColor = {};

    zNPCNewsFish* newsFish = nullptr;
    u32 commentState = 0;
    float shockwaveRadius = 0.0f;
    float shockwaveGrowth = 20.0f;
    float shockwaveMax = 10.0f;
    float elbowDropTurnTime = 1.0f;
    float elbowDropShockwaveTime = 2.25f;
    float headBoulderRadius = 1.25f;
    xVec3 headBoulderCentre = {0, 0.036f, 0.11f};
    s32 firstRound = 1;
    s32 roundStartDue = 0;
    std::array<xBase*, tewlaPickups> healthPickups = {};
    xBinaryCamera bossCam;
    xBinaryCamera matSmashCam;

    /// Set while a required object is missing: it then stands inert.
    bool inert = false;
    bool boundsBuilt = false;  ///< The rig was whole at `Init`.
    /// Set once the beaten boss stopped blocking the player; a reset makes them solid
    /// again.
    bool standingAside = false;

    using zNPCBoss::zNPCBoss;

    void Init(xEntAsset* entAsset) override;
    void Setup() override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    void NewZoru(xScene* scene, float dt) override;
    void Render() override;
    void ParseINI() override;
    void SelfSetup() override;
    void Damage(NpcDamage type, xBase* who, const xVec3* dir = nullptr) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* asker) override;

    xEnt& bound(int index) { return boundEnts[index]; }
    const xEnt& bound(int index) const { return boundEnts[index]; }
    xModelInstance* chainModel(int index) const;

    /// Applies the current round's arena: pickups, boards, side 4's low rope and the character.
    void hiddenByCutscene();

    // The ring, the player and the presenter (tewlaRing.cpp).

    bool controlOn() const;
    bool playerOnGround() const;
    float distSqToPlayer() const;
    /// Knocks the player away from the boss, for one point.
    void knockPlayer();
    /// Says a counted comment: `shift` is that of its 2-bit counter in the comment state.
    void comment(int shift, int firstLine);
    void say(int line);
    /// Sets a shockwave off from the boss's place on the mat, at its start radius.
    void startShockwave();
    void playSound(const char* name, float volume, float radius, float delay = 0.0f) const;
    void turnToward(const xVec3& point, float weight);
    void keepOnMat();
    void setHarmful(std::initializer_list<int> bounds);
    void setHarmfulRange(int first, int last);
    void setFootsteps(bool on);
    void sendSelf(Event event);
    bool isHidden() const;
    /// The last round's points are used up: the fight is won.
    bool defeated() const;
    /// The beaten boss's body and limbs no longer block or push the player, who can reach the prize
    /// that appears at its feet; `solid` makes them block again.
    void setLimbsSolid(bool solid);
    /// The head bone's world matrix.
    xMat4x3 headMatrix() const;
    xVec3 neckPoint() const;

    // Cameras, drawing and effects (tewlaDraw.cpp).

    void InitFX();
    void UpdateFX(float dt);
    void CalcMagnetizeInfo();
};

/// The boss of the scene, or null.
extern zNPCBTewla* sTewlaPtr;

/// The module's own state. The conveyor boss has state of the same names.
namespace tewla {

extern bool sOthersHaventBeenAdded;
extern const xVec3* sCamSubTarget;
extern float sCurrYaw;
extern float sCurrHeight;
extern float sCurrRadius;
extern float sCurrPitch;
extern bool sUseBossCam;
extern bool sWasUsingBossCam;
extern float sChaseTimer;
extern s32 sNumAttacks;
extern float sRadiusOfRing;
extern bool sPCWasBubbleBouncing;
extern float sHeadPopOffFactor;
extern u32 sNFSoundValue[tewlaNewsLines];
/// The line that the presenter's tuning action says.
extern s32 sCurrNFSound;
extern float sSinTable[16];
extern TewlaLimbSpring sLeftArmSpring;
extern TewlaLimbSpring sRightArmSpring;
extern TewlaLimbSpring sLeftLegSpring;
extern TewlaLimbSpring sRightLegSpring;

}  // namespace tewla

xAnimTable* ZNPC_AnimTable_BossTewla();
xAnimTable* ZNPC_AnimTable_BossTewlaHead();
xAnimTable* ZNPC_AnimTable_BossTewlaScoreboard();

/// The limb bounds' event handler: the player's blows mark the bound.
void BoundEventCB(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget);

void zNPCBTewla_AddBoundEntsToGrid(zScene* scene);
void zNPCBTewla_GameIsPaused(zScene* scene);

/// A bone's point in the world: `offset` turned by the bone's world matrix, plus its position.
xVec3 GetBonePos(const xMat4x3* matrices, int bone, const xVec3* offset);
/// The box of bound `a` along the limb from its bone to bound `b`'s.
void MakeOBBFor(int a, int b, xEnt& bound, xMat4x3& boxMatrix, const xMat4x3* matrices);

/// The tuning actions: the presenter says the selected line; a shockwave starts at the boss.
void on_change_newsfish(zNPCBTewla& boss);
void on_change_shockwave(zNPCBTewla& boss);

void UpdateTewlaBossCam(zNPCBTewla& boss, float dt);
void SpringRender(TewlaLimbSpring& spring);
void zNPCBTewla_BossDamageEffect_Init();
void zNPCBTewla_BossDamageEffect(xModelInstance* chain, bool restore);
void zNPCBTewla_BossDamageEffect_Update(float dt);
