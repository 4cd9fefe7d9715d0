#pragma once

/// The Rir and its puppies. The Rir stands its ground facing the player and, every half second or
/// so, swings both arms at him when he is near, or else throws one of its ready puppies out to his
/// side. A thrown puppy lands, barks, dashes and pounces, and blows up unless it is hit first;
/// dead, it is ready to be thrown again. A puppy that nobody throws fights the same way on its
/// own.

#include "collision/shapes/xParabola.h"
#include "enemies/robot/zNPCRobotAlert.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/goals/zNPCGoalAnim.h"
#include "npc/support/NPCLights.h"

#include <array>

struct RwRaster;
struct zMovePoint;
struct zNPCArfDog;

enum class KennelFlag : u32 { Ready = 0x1 };

struct zNPCArfArf : zNPCRobot {
    static constexpr int kennelSize = 5;

    std::array<Flags<KennelFlag>, kennelSize> flg_doggie;
    /// Filled as its links are read, and never emptied. Null for an empty slot.
    std::array<zNPCArfDog*, kennelSize> npc_doggie = {};

    using zNPCRobot::zNPCRobot;

    /// Where its teleport goes: its destination move point, or null.
    zMovePoint* GetTelepoint() const { return nav_dest; }

    void Init(xEntAsset* entAsset) override;
    void Reset() override;
    void ParseINI() override;
    void ParseLinks() override;
    void SelfSetup() override;
    void DuploNotice(SpawnerNotice notice, void* data) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* which) override;

    /// Takes in a puppy; anything else that it owns is let be.
    void ParseChild(xBase* child);
    /// The first ready puppy, or null.
    zNPCArfDog* AdoptADoggie() const;
};

/// Faces the player and chooses an attack every half second or so.
class zNPCGoalAlertArf : public zNPCGoalCommon {
public:
    enum Stage : s32 { Notice, Attacking, Wounded };
    enum class Attack : int { None = 0, Throw = 1, Swing = 2 };

    s32 stage = Notice;
    float tmr_attack = -1.0f;  ///< Seconds to the next choice.

    explicit zNPCGoalAlertArf(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Resume(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;

    Attack DecideAttack();

private:
    StageCue cue;
};

enum class ArfThrow : u32 { Bone = 0x1, Puppy = 0x2, Silently = 0x4 };

/// One throw, of a puppy or of a bone.
class zNPCGoalAttackArf : public zNPCGoalPushAnim {
public:
    Flags<ArfThrow> flg_attack;

    explicit zNPCGoalAttackArf(GoalId id);

    /// Before the goal is entered.
    void SetAttackMode(bool puppy, bool silently);
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    /// Each answers whether something left.
    bool LaunchBone();
    bool LaunchDoggie();
};

/// Both arms swung, each hand trailing a cross of streaks.
class zNPCGoalAttackArfMelee : public zNPCGoalPushAnim {
public:
    std::array<u32, 4> id_streak = {HAZ_NOSTREAK, HAZ_NOSTREAK, HAZ_NOSTREAK, HAZ_NOSTREAK};

    explicit zNPCGoalAttackArfMelee(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    void checkHands();
    void StreakUpdate();
};

struct zNPCArfDog : zNPCRobot {
    NPCBlinker headLight;
    NPCBlinker tailLight;

    static RwRaster* rast_blink;

    using zNPCRobot::zNPCRobot;

    void Init(xEntAsset* entAsset) override;
    void Setup() override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    void RenderExtra() override;
    void ParseINI() override;
    void SelfSetup() override;
    void Stun(float seconds) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* which) override;

    void BlinkReset();
    void BlinkUpdate(float dt, float urgency);
    void BlinkRender();
};

/// Bark, dash and pounce, and then a quiet death.
class zNPCGoalAlertPuppy : public zNPCGoalCommon {
public:
    enum Stage : s32 { Bark, Dash, Pounce, Done };

    s32 stage = Bark;

    explicit zNPCGoalAlertPuppy(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

enum class LaunchFlag : u32 { Silent = 0x1, HitsLevel = 0x2 };

/// Thrown: along a parabola to the target, trailing bubbles.
class zNPCGoalDogLaunch : public zNPCGoalCommon {
public:
    Flags<LaunchFlag> flg_launch;
    xVec3 pos_start;
    xVec3 pos_target;
    xParabola parabola;
    float tmr_flight = -1.0f;  ///< Seconds of flight left.

    explicit zNPCGoalDogLaunch(GoalId id);

    /// The thrower's preparation, before it sets the goal.
    void ViciousAttack(const xVec3& start, const xVec3& target, zMovePoint* point, bool silent);
    /// One that lands idle.
    void SilentSwimout(const xVec3& start, const xVec3& target, zMovePoint* point);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    /// Lays the path, and finds where it meets the level.
    void PreCollide();
    /// Whether the flight is over.
    bool BallisticUpdate(float dt);
    void FurryFlurry();
    static void BubTrailCone(const xVec3& centre, int count, const xVec3& posSpread,
                             const xVec3& velSpread, const xMat4x3& frame);
};

class zNPCGoalDogBark : public zNPCGoalLoopAnim {
public:
    explicit zNPCGoalDogBark(GoalId id);

    GoalRequest Process(float dt, void* ctxt) override;
};

class zNPCGoalDogDash : public zNPCGoalLoopAnim {
public:
    explicit zNPCGoalDogDash(GoalId id);

    GoalRequest Process(float dt, void* ctxt) override;

    void HoundPlayer(float dt);
};

/// Its `flgAux` marks a pounce that was hit, which does not go off.
class zNPCGoalDogPounce : public zNPCGoalPushAnim {
public:
    explicit zNPCGoalDogPounce(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;

    void Detonate();
};
