#pragma once

/// Tikis: the breakable totem blocks that stand where the level puts them, rest on one another in
/// stacks, can be carried and put down, and burst into pieces when destroyed. The five kinds are
/// one class; their brains differ (zNPCGoalTiki.h).
///
/// A stack is a graph: each tiki keeps up to four parents (the tikis it rests on) and up to four
/// children. Stacks step bottom first: a tiki with children waits for its first child to ask for
/// its step, so that every tiki follows a support that has already moved this frame.

#include "npc/common/zNPCCommon.h"

#include <array>

struct xScene;
struct zScene;
struct iAnimSKBHeader;
struct xShadowCache;

enum class TikiFlag : u32 {
    Falling = 0x1,
    BreaksOnLanding = 0x2,  ///< The ground below is goo or hurts.
    Orphan = 0x4,           ///< Lost a parent or its ground, and must look for new parents.
    ProcessRequest = 0x8,   ///< A child is about to run this tiki's step.
    Carried = 0x10,
    RaiseSearchBox = 0x20,  ///< In the next parent search; a stone tiki that was put down.
    OwnAnimPaused = 0x40,
    OwnAnimUnused = 0x80,  ///< Never set; cleared with the pause.
    Dead = 0x100,          ///< The Dead goal was entered.
    Gone = 0x200,          ///< Out of the stacking graph; only the common step runs.
};

/// The bits cleared to let a tiki play its own animation.
inline constexpr Flags<TikiFlag> tikiOwnAnimMask = {TikiFlag::OwnAnimPaused,
                                                    TikiFlag::OwnAnimUnused};
inline constexpr Flags<TikiFlag> tikiLifeMask = {TikiFlag::Dead, TikiFlag::Gone};

/// The vulnerability word of every kind but the stone, which takes only its own damage.
inline constexpr auto tikiVulnerable = Flags<Vulnerable>::fromRaw(0xFFFF0001);
inline constexpr auto stoneTikiVulnerable = Flags<Vulnerable>{Vulnerable::AtAll};

/// Stands for "no ground": far below anything.
inline constexpr float tikiNoFloor = -1e38f;

struct zNPCTiki : zNPCCommon {
    static constexpr int maxLinks = 4;

    Flags<TikiFlag> flg_tiki;
    xVec3 dir_facing;  ///< Its own forward axis, kept from frame to frame.
    xVec3 off_center;  ///< Of its box, from its model position; so are the next two.
    xVec3 off_upper;
    xVec3 off_lower;
    xVec3 dpos_frame;        ///< How far it moved in the last step, for its children.
    float dly_dying = 0.0f;  ///< Seconds the Dying goal waits; a thunder blast sets it.
    float val_phase = 0.0f;  ///< The floating tiki's bob, the thunder tiki's glow or bolt timer.
    float off_cloudX = 0.0f;
    float off_cloudZ = 0.0f;
    xVec3 pos_float;        ///< The point that the floating tiki bobs about.
    float vel_fall = 0.0f;  ///< Units a second, negative downwards.
    float hgt_floor = tikiNoFloor;
    xEnt* ent_ground = nullptr;  ///< What it rests on when it has no parent.
    xVec3 off_ground;            ///< Its anchor on `ent_ground`, in that entity's own axes.
    u8 cnt_parents = 0;
    std::array<zNPCTiki*, maxLinks> lst_parents = {};
    u8 cnt_children = 0;
    std::array<zNPCTiki*, maxLinks> lst_children = {};
    zNPCTiki* nxt_orphan = nullptr;
    u32 flg_parentsDone = 0;  ///< Bit i: the parent in slot i has stepped this frame.
    s32 idx_support = -1;     ///< The slot of the parent that carries it.
    const iAnimSKBHeader* anim_own = nullptr;
    float tmr_ownAnim = 0.0f;
    xShadowCache* iconCache = nullptr;  ///< The floating tiki's, while its mark is drawn.

    using zNPCCommon::zNPCCommon;

    void Init(xEntAsset* entAsset) override;
    void Setup() override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    void BUpdate(const xVec3& pos) override;
    void Move(xScene*, float, xEntFrame*) override {}
    bool SysEvent(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget,
                  bool* handled) override;
    CollisionMask ColChkFlags() const override { return {}; }
    CollisionMask ColPenFlags() const override { return {}; }
    CollisionMask ColChkByFlags() const override {
        return {CollisionClass::Npc, CollisionClass::Player};
    }
    CollisionMask ColPenByFlags() const override {
        return {CollisionClass::Npc, CollisionClass::Player};
    }
    Flags<PhysicsFlag> PhysicsFlags() const override { return {}; }
    void ParseINI() override;
    void SelfSetup() override;
    bool IsHealthy() const override { return flg_vuln.any(); }
    bool IsAlive() const override { return !flg_tiki.has(TikiFlag::Gone); }
    void Damage(NpcDamage type, xBase* who, const xVec3* dir = nullptr) override;
    bool CanRope() const override { return true; }
    bool SetCarryState(CarryState state) override;
    u32 AnimPick(GoalId, GoalSpot, xGoal*) override;

    // The stacking graph (zNPCTikiStack.cpp).

    /// The caller makes sure that a slot is free.
    void AddChild(zNPCTiki* child);
    void RemoveChild(zNPCTiki* child);
    void RemoveParent(zNPCTiki* parent);
    void FindParents(zScene* scene);
    void ParentUpdated(zNPCTiki* parent);
    void RemoveFromFamily();

    bool IsDead() const { return (flg_tiki & tikiLifeMask).any(); }
    float boxTop() const { return bound.box.upper.y; }
    float boxBottom() const { return bound.box.lower.y; }
    /// Moves the model, the box and its centre together.
    void moveBy(const xVec3& step);
    /// Puts the box, its centre and its corners where the model stands.
    void fitBoxToModel();
    void playOwnAnim() { flg_tiki.clear(tikiOwnAnimMask); }

private:
    void stepOwnAnim(float dt);
    void stepParents(xScene* scene, float dt);
    void chooseSupport();
    void fall(float dt);
    void land();
    void followSupport();
    void followGround();
    void greetPlayer();
};

inline bool isTiki(const xBase* object) {
    return isNpcOfFamily(object, NpcFamily::Tiki);
}

/// Whether a tiki of this kind stands in stacks; the floating one never does.
inline bool tikiStacks(const zNPCTiki& tiki) {
    return tiki.SelfType() != NpcType::TikiLovey;
}

xFactoryInst* ZNPC_Create_Tiki(u32 type, VrzMemGrow* grow, void* userData);
void ZNPC_Destroy_Tiki(xFactoryInst* item);
xAnimTable* ZNPC_AnimTable_Tiki();

void ZNPC_Tiki_Startup();
void ZNPC_Tiki_Shutdown();
/// After every NPC of the scene has been set up or reset: links the stacks and stands the
/// unsupported tikis on the ground below them.
void zNPCTiki_InitStacking(zScene* scene);
void zNPCTiki_InitFX(zScene* scene);
/// Once a frame, from the NPC manager: picks the tikis that animate and re-parents orphans.
void zNPCTiki_Timestep(xScene* scene, float dt);

/// Puts a tiki at the head of the orphan list, unless it is on it already.
void zNPCTikiListOrphan(zNPCTiki* tiki);
/// Empties the orphan list, at scene set-up.
void zNPCTikiForgetOrphans();

/// Fades the model out in front of the camera, and back in; false once it has faded out.
bool tikiFadeBeforeCamera(xModelInstance& model, const xVec3& centre);
void genericTikiRender(xEnt* ent);
void loveyTikiRender(xEnt* ent);

// The module's frame data, for the goals and for tests.

/// Tikis near the player counted during this frame's steps.
inline s32 numTikisOnScreen = 0;
/// The 1-based number of the near tiki that starts its own animation this frame; -1 for none.
inline s32 whichTikiToAnimate = -1;
/// Seconds until a tiki may greet the player again.
inline float g_tmr_talkytiki = -1.0f;
