#pragma once

/// The hero's giant double. It stands in place and turns to face the player, smashes both arms onto
/// the floor, and stomps when the player comes near its feet. A thrown object that hits the target
/// on an arm lying on the floor makes it reel, and that arm deflates for the rest of the scene.
///
/// It keeps no count of hits and tells no one of them: the arm targets' own links do. Its brain
/// runs for five seconds and rests for five, and another boss may ask it to hold its attacks.
///
/// Its model chain is six models, in `QZ1Model` order, all on one rig. The five helpers are scene
/// objects found by name: two that the player meets by the arms' triangles, a box for the body,
/// and the two targets, which follow the arms while they are down.

#include <array>

#include "bosses/base/zNPCBoss.h"
#include "render/model/iModel.h"

struct xFXRing;

enum class QZ1Model { Body, Feet, LeftArm, RightArm, LeftArmDeflated, RightArmDeflated, Count };
inline constexpr int qz1ModelCount = static_cast<int>(QZ1Model::Count);

enum class QZ1Side { Left, Right };

inline constexpr int qz1TagsPerPart = 4;
inline constexpr int qz1RingSlots = 16;

/// Seconds that the brain runs, and then rests.
inline constexpr float qz1BrainPeriod = 5.0f;

/// Model space, on the arms: the left arm's four, then the right arm's.
inline constexpr xVec3 BossArmTags[2 * qz1TagsPerPart] = {
    {11.507f, 4.523f, 2.53f},  {11.635f, 4.113f, 2.526f},  {11.615f, 4.49f, 2.034f},
    {11.654f, 4.172f, 2.025f}, {-11.507f, 4.523f, 2.53f},  {-11.635f, 4.113f, 2.526f},
    {-11.615f, 4.49f, 2.034f}, {-11.654f, 4.172f, 2.025f},
};

/// Model space, on the feet: heel and toe of the left foot, then of the right.
inline constexpr xVec3 BossFeetTags[qz1TagsPerPart] = {
    {1.188f, 0.011f, -0.154f},
    {1.188f, 0.22f, 1.509f},
    {-1.19f, 0.011f, -0.154f},
    {-1.19f, 0.22f, 1.509f},
};

inline constexpr const char* qz1ArmCollisionNames[] = {"DUMMY_ARMCOLL_LEFT", "DUMMY_ARMCOLL_RIGHT"};
inline constexpr const char* qz1BodyCollisionName = "DUMMY_BODYCOLL";
inline constexpr const char* qz1ArmTargetNames[] = {"DUMMY_ARMTGT_LEFT", "DUMMY_ARMTGT_RIGHT"};

struct zNPCB_QZ1 : zNPCBoss {
    std::array<xModelInstance*, qz1ModelCount> models = {};
    xModelTag leftArmTags[qz1TagsPerPart];
    xModelTag rightArmTags[qz1TagsPerPart];
    xModelTag feetTags[qz1TagsPerPart];
    float tauntCooldown = 0.0f;  ///< Seconds of idling before the next taunt.
    xEnt* armCollLeft = nullptr;
    xEnt* armCollRight = nullptr;
    xEnt* bodyColl = nullptr;
    xEnt* armTargetLeft = nullptr;
    xEnt* armTargetRight = nullptr;
    xFXRing* stompRings[qz1RingSlots] = {};  ///< A ring empties its own slot when it ends.
    bool brainRunning = true;
    float periodTimer = 0.0f;  ///< Seconds into the present run or rest.
    /// Set when the model chain or the arm targets are unusable: then it only stands there.
    bool inert = false;
    /// By `QZ1Side`: how many vertices a deflation blends, measured against both meshes at Init.
    u32 armMorphVertices[2] = {};

    using zNPCBoss::zNPCBoss;

    void Init(xEntAsset* entAsset) override;
    void SelfSetup() override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    void NewZoru(xScene* scene, float dt) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* asker) override;
    float AttackZoruLeft() override;
    void HoldUpDude() override;
    void ThanksImDone() override;

    xModelInstance* part(QZ1Model which) const { return models[static_cast<int>(which)]; }
    xModelInstance* armModel(QZ1Side side) const;
    xModelInstance* deflatedArmModel(QZ1Side side) const;
    const xModelTag* armTags(QZ1Side side) const;
    xEnt* armCollision(QZ1Side side) const;
    xEnt* armTarget(QZ1Side side) const;

    /// Where an arm's target belongs: the middle of its tags, as the arm is posed.
    xVec3 armTagCentre(QZ1Side side) const;
    /// Where the stomp's two rings start: between the heel and the toe of each foot.
    std::array<xVec3, 2> feetRingCentres() const;
};

/// The boss of the scene, or null.
extern zNPCB_QZ1* sQZ1_Ptr;
/// The arm target hit last, or null.
extern xEnt* sQZ1_armTgtHit;
/// By `QZ1Side`.
extern bool sQZ1_deflated[2];

/// Its state names and flags, by boss animation number.
xAnimTable* ZNPC_AnimTable_BossQZ1();

// The module's shared steps, which its goals use.

void QZ1_ResetGlobalStuff();
/// Turns the boss toward the player by at most a quarter turn a second.
void QZ1_FaceTarget(zNPCB_QZ1& boss, float dt);
/// Asks for the stomp when the player is within eight units of the boss.
GoalRequest QZ1_CheckFeetStomp(const zNPCB_QZ1& boss);
/// Starts a ring in the first free slot, if the slots and the ring pool have room.
void AddStompRing(zNPCB_QZ1& boss, const xVec3& pos);

/// The callbacks installed on the helper objects.
void QZ1Dummy_UpdateFunc(xEnt* ent, xScene* scene, float dt);
void QZ1Dummy_BoundFunc(xEnt* ent, const xVec3& pos);
void QZ1Dummy_RenderFunc(xEnt* ent);
void QZ1Dummy_TgtEventFunc(xBase* from, xBase* to, Event event, EventParams params,
                           EventWidget widget);
