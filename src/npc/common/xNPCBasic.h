#pragma once

#include "npc/brain/xFactory.h"
#include "npc/manager/NpcType.h"
#include "render/shadow/xShadowSimple.h"
#include "world/entity/xEnt.h"
#include "world/entity/xEntShadow.h"

enum class NpcBasicFlag : u16 {
    OwnContacts = 0x1,  ///< Keeps its contacts between passes. Set before `Init`, like the next.
    NoMotionFrame = 0x2,
    JustReset = 0x4,            ///< No frame has finished since.
    ShadowOnOneReceiver = 0x8,  ///< Its projected shadow falls on the entity right below it.
    ShadowOnAllReceivers = 0x10,
};

enum class NpcUpwardFlag : u8 {
    KeepEvaluateFlag = 0x1,  ///< The update does not switch its model's evaluation on.
    NeverDescend = 0x2,      ///< In this frame.
};

/// An entity whose callbacks are virtual functions, and which moves itself. To save time it
/// collides only every dozen frames or so, sooner when it is fast, and as a small sphere.
///
/// The entity does not lie at the start of the object. Convert with `static_cast` or `objectCast`,
/// and hand untyped slots the `xEnt*`, never `this`.
struct xNPCBasic : xEnt, xFactoryInst {
    static constexpr BaseType kind = BaseType::Npc;

    Flags<NpcBasicFlag> flg_basic;
    bool flg_inUpdate = false;
    Flags<NpcUpwardFlag> flg_upward;
    int colFreq = 0;       ///< Frames until the next collision pass, which runs once it is below 0.
    int colFreqReset = 0;  ///< Drawn at reset, so that the NPCs' passes fall on different frames.
    CollisionMask flg_colCheck;
    CollisionMask flg_penCheck;
    const NpcType myNPCType;
    xEntShadow entShadow_embedded;
    xShadowSimpleCache simpShadow_embedded;

    explicit xNPCBasic(NpcType type) : myNPCType(type) {}

    NpcType SelfType() const { return myNPCType; }
    NpcFamily npcFamily() const { return familyOf(myNPCType); }

    /// Comes before `Init`, and is the one step that can fail. After it, every NPC has a model.
    [[nodiscard]] bool initModel(xEntAsset* entAsset);

    virtual void Init(xEntAsset* entAsset);
    virtual void PostInit() {}
    virtual void Setup() {}
    virtual void PostSetup() {}
    virtual void Reset();
    /// Physics, movement and collision. A kind does its own work first.
    virtual void Process(xScene* scene, float dt);
    virtual void BUpdate(const xVec3& pos);
    /// The end of the frame, when the model has been placed and posed.
    virtual void NewZoru(xScene* scene, float dt);
    virtual void Move(xScene*, float /*dt*/, xEntFrame*) {}
    virtual bool SysEvent(xBase* from, xBase* to, Event event, EventParams params,
                          EventWidget widget, bool* handled);
    virtual void Render();
    virtual void Save(xSerial*) const {}
    virtual void Load(xSerial*) {}
    /// After each collision pass, while `collis` holds its contacts.
    virtual void CollideReview() {}

    /// What it gathers, what pushes it, who gathers it, whom it pushes, and how it moves.
    virtual CollisionMask ColChkFlags() const { return {}; }
    virtual CollisionMask ColPenFlags() const { return {}; }
    virtual CollisionMask ColChkByFlags() const { return {}; }
    virtual CollisionMask ColPenByFlags() const { return {}; }
    virtual Flags<PhysicsFlag> PhysicsFlags() const { return {}; }
    /// Asks those five again, and makes the next frame collide.
    void RestoreColFlags();
};

inline bool isNpcOfFamily(const xBase* object, NpcFamily family) {
    return object && object->baseType == BaseType::Npc &&
           static_cast<const xNPCBasic*>(object)->npcFamily() == family;
}

/// For the scene, which knows NPCs only as entities.
void NPC_entwrap_setup(xEnt* npc);
void npcEntitySave(xEnt* npc, xSerial* serial);
void npcEntityLoad(xEnt* npc, xSerial* serial);
