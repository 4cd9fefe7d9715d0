#pragma once

/// The Zuruvu family, the five smallest robots: the Zuruvu, which prods the player with a cattle
/// prod; the FodBomb, a walking bomb that homes on him; the BzzT, which hovers round him firing a
/// death ray and now and then dances with the other BzzTs; the Chomper, which rushes him, breathes
/// at him and backs off; and the Critter, which does nothing but wander, and which nothing harms.
///
/// None of them can be roped or carried. A stun knocks the first four out as a blow would, unless
/// they are already wounded. Their goals are in zNPCGoalFodder.h.

#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/support/NPCLights.h"

struct zNPCFodder : zNPCRobot {
    using zNPCRobot::zNPCRobot;

    void Init(xEntAsset* entAsset) override;
    void ParseINI() override;
    void SelfSetup() override;
    void Stun(float seconds) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* which) override;
    zNPCLassoInfo* PRIV_GetLassoData() override { return nullptr; }
    LassoModels LassoModelIndex() const override { return {}; }
};

struct zNPCFodBomb : zNPCRobot {
    /// The warning light, whose texture every FodBomb shares.
    static RwRaster* rast_blink;

    NPCBlinker blinker;

    using zNPCRobot::zNPCRobot;

    void Init(xEntAsset* entAsset) override;
    void Setup() override;
    void RenderExtra() override;
    void ParseINI() override;
    void SelfSetup() override;
    void Stun(float seconds) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* which) override;
    zNPCLassoInfo* PRIV_GetLassoData() override { return nullptr; }
    LassoModels LassoModelIndex() const override { return {}; }

    void BlinkerReset();
    /// Blinks the faster the less of the fuse is left, `fuseLeft` being its share.
    void BlinkerUpdate(float dt, float fuseLeft);
    void BlinkerRender();
};

struct zNPCFodBzzt : zNPCRobot {
    /// The one beam that every BzzT draws its ray with.
    static NPCLaser laser;
    static RwRaster* rast_discoLight;
    /// Seconds left in the dance that runs; negative when none does.
    static float tmr_hokeypokey;
    /// Seconds until the next dance may start.
    static float tmr_nexthokey;
    /// BzzTs whose alert goal is on their stack.
    static int cnt_alerthokey;
    static constexpr xVec2 uv_slice_discoLight = {1.0f, 1.0f};

    RwRGBA rgba_disco = {};
    float tmr_disco = -1.0f;  ///< Seconds the present colour of the disco light has left.
    xVec3 pos_disco;          ///< Where the fan of light gathers.
    xVec2 uv_disco;

    using zNPCRobot::zNPCRobot;

    void Init(xEntAsset* entAsset) override;
    void Setup() override;
    void Process(xScene* scene, float dt) override;
    void RenderExtra() override;
    void ParseINI() override;
    void SelfSetup() override;
    void Stun(float seconds) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* which) override;
    zNPCLassoInfo* PRIV_GetLassoData() override { return nullptr; }
    LassoModels LassoModelIndex() const override { return {}; }

    void DiscoReset() { tmr_disco = -1.0f; }
    void DiscoUpdate(float dt);
    void DiscoRender();
};

struct zNPCChomper : zNPCRobot {
    int cnt_wispWait = 0;  ///< Frames until the next wisps.
    int cnt_wispRun = 0;   ///< Frames of wisps left.

    using zNPCRobot::zNPCRobot;

    void Init(xEntAsset* entAsset) override;
    void Process(xScene* scene, float dt) override;
    void ParseINI() override;
    void SelfSetup() override;
    void Stun(float seconds) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* which) override;
    zNPCLassoInfo* PRIV_GetLassoData() override { return nullptr; }
    LassoModels LassoModelIndex() const override { return {}; }

    /// The wisps that trail from its sides.
    void BreathTrail();
};

struct zNPCCritter : zNPCRobot {
    using zNPCRobot::zNPCRobot;

    void Init(xEntAsset* entAsset) override;
    zNPCLassoInfo* PRIV_GetLassoData() override { return nullptr; }
    LassoModels LassoModelIndex() const override { return {}; }
};

/// The BzzTs' dance party, for the whole scene: once some BzzT has been alert for 14 to 18 s while
/// the player was healthy, unhurt and in control, every alert BzzT dances.
void zNPCFodBzzt_ResetDanceParty();
void zNPCFodBzzt_DoTheHokeyPokey(float dt);

/// A dance-music cue is wanted and not yet played.
extern bool g_needMusician;
/// The cue of the present dance was already asked for.
extern bool g_somebodyplay;

/// Adds or takes |high - low| until `value` lies between them.
void RANGEWRAP(float& value, float low, float high);

/// What the kinds share, each by its row of the family's table.
namespace fodderKind {
void Init(zNPCRobot& robot, xEntAsset* entAsset);
void ParseINI(zNPCRobot& robot);
void SelfSetup(zNPCRobot& robot);
u32 AnimPick(zNPCRobot& robot, GoalId goal, GoalSpot spot, xGoal* which);
/// A stun is a blow from the player, which a wounded robot shrugs off.
void Stun(zNPCRobot& robot);
}  // namespace fodderKind
