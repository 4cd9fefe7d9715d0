#pragma once

/// The Doraro-Zoru: it dozes under a floating night light, whose cone of light on the ground is
/// as wide as it can see. It snores while the player keeps out of the cone; a player who runs
/// into it wakes it, and it beams him back out. A rolling ball that comes near is shoved away with
/// the same beam.

#include "enemies/robot/zNPCRobotAlert.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/goals/zNPCGoalCommon.h"
#include "platform/kit/types.h"

struct RwRaster;
struct xEntBoulder;

enum class DoraroFlag : u32 { PushedBall = 0x1 };

struct zNPCDoraro : zNPCRobot {
    Flags<DoraroFlag> flg_doraro;
    xEnt* ent_missile = nullptr;  ///< Nothing fills it: no missile is ever repelled.
    float tmr_repelMissile = -1.0f;
    RwRGBA rgba_cone = {};  ///< Its alpha is always 0.
    float tmr_zeez = 0.0f;  ///< Seconds to the next letter.
    float cnt_zeez = 0.0f;  ///< Letters left in the burst.

    /// The lamp's height above every Doraro-Zoru.
    static float hyt_NightLightCurrent;
    static RwRaster* rast_killcone;
    static xVec2 uv_deathcone;
    static constexpr xVec2 uv_slice_deathcone = {0.25f, 0.25f};

    using zNPCRobot::zNPCRobot;

    void Init(xEntAsset* entAsset) override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    void NewZoru(xScene* scene, float dt) override;
    void RenderExtra() override;
    void ParseINI() override;
    void SelfSetup() override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* which) override;

    xVec3 NightLightPos() const;
    void NightLightUVStep(float dt);
    void SnoreNZeez(float dt);
    /// Each answers 1 when it counts as anger.
    int RepelMissile(float dt);
    int RepelBowlBall(float dt);
    void ConeOfRange(float dt, int anger);
    /// To the ball, or to the player.
    void RendConeOfDeath(bool toBall);
    void RendConeRange();

    /// Where the beam leaves it: its attack vertex, or else the bound's centre.
    xVec3 beamStart() const;
};

/// Awake: it notices, then beams the player until he is out of the cone, and laughs at him dead.
class zNPCGoalAlertDoraro : public zNPCGoalCommon {
public:
    enum Stage : s32 { Notice, Beam, Taunt };

    s32 stage = Notice;
    float tmr_beam = 0.0f;  ///< Seconds of beam still owed.

    explicit zNPCGoalAlertDoraro(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;

private:
    StageCue cue;
};

/// The shared step of all Doraro-Zorus: the lamp's rising and sinking.
void zNPCDoraro_Timestep(float dt);
