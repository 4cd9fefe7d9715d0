#pragma once

/// The creatures that populate a level without a word for the player: jellyfish that drift, glow
/// and sting, the sea king who watches, and the mime who performs.

#include "npc/common/zNPCCommon.h"

struct _tagLightningAdd;

/// The base of the ambient creatures. Mail that its goals leave goes to `AmbiHandleMail` before
/// the common NPC.
struct zNPCAmbient : zNPCCommon {
    using zNPCCommon::zNPCCommon;

    void Init(xEntAsset* entAsset) override;
    void Reset() override;
    void SelfSetup() override;
    void Process(xScene* scene, float dt) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* asker) override;
    bool NPCMessage(NPCMsg* msg) override;
    /// Whether it was taken.
    virtual bool AmbiHandleMail(NPCMsg*) { return false; }

    CollisionMask ColChkFlags() const override { return {}; }
    CollisionMask ColPenFlags() const override { return {}; }
    CollisionMask ColChkByFlags() const override { return characterClasses; }
    CollisionMask ColPenByFlags() const override { return characterClasses; }
    Flags<PhysicsFlag> PhysicsFlags() const override {
        return {PhysicsFlag::Moves, PhysicsFlag::Simulated};
    }
};

/// Floats along its path, glowing, and zaps a player who lingers. Each blow pushes it away and
/// costs it a hit point; the last one fades it out. A boss's jellyfish waits dead until its boss
/// spawns it.
struct zNPCJelly : zNPCAmbient {
    /// Matrix 0 is the model's own and 1 its root: the bones of the bell come after them.
    static constexpr int firstBellBone = 2;

    int cnt_angry = 0;  ///< Frames spent near the player, less those spent away.
    int hitpoints = 0;  ///< Alive while above 0.
    float tmr_pulse = 0.0f;
    zNPCCommon* npc_king = nullptr;  ///< The boss it belongs to, if any.

    using zNPCAmbient::zNPCAmbient;

    void Init(xEntAsset* entAsset) override;
    void ParseINI() override;
    void Reset() override;
    void SelfSetup() override;
    void Process(xScene* scene, float dt) override;
    void BUpdate(const xVec3& pos) override;
    bool IsAlive() const override { return hitpoints > 0; }
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* asker) override;
    bool AmbiHandleMail(NPCMsg* msg) override;

    // What its boss calls.

    /// It is born at `pos` and sinks to its path; `time` 0 or less means a second.
    void JellySpawn(const xVec3& pos, float time);
    void JellyKill();
    void MeetTheKing(zNPCCommon* king) { npc_king = king; }

    // Shared with its goals.

    bool isBlue() const { return SelfType() == NpcType::JellyBlue; }
    /// Below 1 picks a bone of the bell at random. A bone that the model lacks is its root.
    xVec3 JellyBoneWorldPos(int bone) const;
    void PlayWithAlpha(float dt);
    void SetAlpha(float alpha);
    void PlayWithAnimSpd();
    void PumpFaster();
    void PlayWithLightnin();
    /// Bubbles stream from all over it.
    void ActLikeOctopus();
    /// Clears the request and gives it the look of this one's lightning.
    void fillLightning(_tagLightningAdd& info) const;
};

/// Stands on his rock, turns to face the player wherever he goes, and fidgets. He has no brain.
struct zNPCSaltcrown : zNPCAmbient {
    using zNPCAmbient::zNPCAmbient;

    void ParseINI() override;
    void Reset() override;
    void SelfSetup() override {}
    void Process(xScene* scene, float dt) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* asker) override;

    CollisionMask ColChkByFlags() const override { return {}; }
    CollisionMask ColPenByFlags() const override { return {}; }
};

/// Plays his act on the spot, and nothing else.
struct zNPCMimeFish : zNPCAmbient {
    using zNPCAmbient::zNPCAmbient;

    void Reset() override;
    void SelfSetup() override {}
    void Process(xScene*, float) override {}
    u32 AnimPick(GoalId, GoalSpot, xGoal*) override;
};

/// The anger rule of the jellyfish's standard goals.
GoalRequest JELY_grul_getAngry(xGoal* goal, void* data, float dt, void* ctxt);

/// The class of an ambient code ('NTS0', 'NTA0' to 'NTA4'): null for any other code, or when
/// there is no memory.
xFactoryInst* ZNPC_Create_Ambient(u32 type, VrzMemGrow* grow, void* user);
void ZNPC_Destroy_Ambient(xFactoryInst* item);
void ZNPC_Ambient_Startup();
inline void ZNPC_Ambient_Shutdown() {}
