#include "npc/common/xNPCBasic.h"

#include "collision/grid/zGrid.h"
#include "collision/level/iCollide.h"
#include "collision/response/xEntCollis.h"
#include "effects/chains/xFFX.h"
#include "npc/support/zNPCGeometry.h"
#include "render/model/xModel.h"
#include "world/entity/zEnt.h"

#include <utility>

namespace {

constexpr u8 simpleShadowAlpha = 80;
constexpr float usualFramesBetweenPasses = 15.0f;
constexpr float collisionRadius = 0.75f;

/// Lent, for one collision pass, to each NPC that keeps no contacts of its own.
xEntCollis g_colrec;

/// Clears what the last borrower left in the lent record that a pass reads before it writes: the
/// contacts' ranges and the hooks, and each contact's flags, which a pass that gathers nothing
/// leaves as they are. A pass that gathers writes every contact's flags, object, model and
/// distance first, and the rest of a contact when it is hit, so the whole record (some 1.6 KB, for
/// every pass of every NPC) need not be cleared. Only the triangle data of a contact whose hit test
/// does not fill it is left over, and nothing reads that of an NPC's contacts.
void readyLentRecord(xEntCollis& record) {
    record.level_first = record.level_end = 0;
    record.npc_first = record.npc_end = 0;
    record.dynamic_first = record.dynamic_end = 0;
    record.static_first = record.static_end = 0;
    record.next_slot = 0;
    record.after_collide = nullptr;
    record.push_query = nullptr;
    for (xCollis& contact : record.contacts) {
        contact.flags = {};
    }
}

xNPCBasic* asNpc(xBase* object) {
    return static_cast<xNPCBasic*>(object);
}

void chooseWhetherToPose(xNPCBasic& npc) {
    if (npc.culled) {
        npc.model->flags.clear(ModelFlag::Evaluate);
    } else if (!npc.flg_upward.has(NpcUpwardFlag::KeepEvaluateFlag)) {
        npc.model->flags.set(ModelFlag::Evaluate);
    }
}

void NPC_entwrap_update(xEnt* ent, xScene* scene, float dt) {
    // A long frame would carry the NPC through walls.
    constexpr float longestStep = 0.04f;
    constexpr float stepForLongFrame = 0.025f;
    if (dt > longestStep) {
        dt = stepForLongFrame;
    }

    xNPCBasic* npc = asNpc(ent);
    xEntBeginUpdate(ent, scene, dt);
    npc->flg_inUpdate = true;
    chooseWhetherToPose(*npc);
    npc->Process(scene, dt);
    npc->flg_inUpdate = false;
    xEntEndUpdate(ent, scene, dt);
    npc->NewZoru(scene, dt);
}

void NPC_entwrap_bupdate(xEnt* ent, const xVec3& pos) {
    asNpc(ent)->BUpdate(pos);
}

void NPC_entwrap_move(xEnt* ent, xScene* scene, float dt, xEntFrame* frame) {
    asNpc(ent)->Move(scene, dt, frame);
}

void NPC_entwrap_render(xEnt* ent) {
    asNpc(ent)->Render();
}

void NPC_entwrap_event(xBase* from, xBase* to, Event event, EventParams params,
                       EventWidget widget) {
    bool handled = false;
    asNpc(to)->SysEvent(from, to, event, params, widget, &handled);
}

void NPC_alwaysUseSphere(xEnt* ent, const xVec3& /*pos*/) {
    ent->bound.kind = XBOUND_SPHERE;
    ent->bound.sphere = {xEntGetPos(ent) + g_Y3 * collisionRadius, collisionRadius};
    xBoundUpdate(ent->bound);
    zGridUpdateEnt(ent);
}

/// A fast NPC collides at least once while it crosses its own size, at 30 frames a second.
void NPC_spdBasedColFreq(xNPCBasic& npc, float dt) {
    const float speed = npc.frame->vel.length();
    if (dt < 0.00001f || speed < 0.2f) {
        return;
    }
    const xVec3 edges = npc.bound.box.upper - npc.bound.box.lower;
    const bool round = npc.bound.kind == XBOUND_SPHERE;
    const float size = round ? npc.bound.sphere.r : std::max(edges.x, edges.z);
    npc.colFreq = std::min(npc.colFreq, saturate<int>(30.0f * size / speed));
}

void moveByPhysics(xNPCBasic& npc, xScene* scene, float dt) {
    if (npc.frame && npc.physicsFlags.has(PhysicsFlag::Simulated)) {
        xEntApplyPhysics(&npc, scene, dt);
    }
    if (npc.frame && npc.physicsFlags.has(PhysicsFlag::Moves)) {
        xEntMove(&npc, scene, dt);
    }
    if (npc.effects) {
        xFFXApply(&npc, scene, dt);
    }
}

void keepFromDescending(xEntFrame& frame, float startHeight) {
    for (xVec3* motion : {&frame.dpos, &frame.oldVel, &frame.dvel, &frame.vel}) {
        motion->y = std::max(motion->y, 0.0f);
    }
    frame.mat.pos.y = std::max(frame.mat.pos.y, startHeight);
}

void runCollisionPass(xNPCBasic& npc, xScene* scene, float dt) {
    npc.colFreq = npc.colFreqReset;
    const bool borrows = !npc.collis;
    if (borrows) {
        readyLentRecord(g_colrec);
        npc.collis = &g_colrec;
    }
    npc.collis->check_mask = npc.flg_colCheck;
    npc.collis->push_mask = npc.flg_penCheck;

    const xEntBoundUpdateCB ownBoundUpdate = std::exchange(npc.boundUpdate, NPC_alwaysUseSphere);
    xEntCollide(&npc, scene, dt);
    npc.boundUpdate = ownBoundUpdate;
    npc.CollideReview();

    if (borrows) {
        npc.collis = nullptr;
    }
}

bool isMovingFast(const xNPCBasic& npc) {
    return npc.physicsFlags.hasAny({PhysicsFlag::Moves, PhysicsFlag::Simulated}) &&
           npc.frame->vel.length2() > 0.1f;
}

}  // namespace

bool xNPCBasic::initModel(xEntAsset* entAsset) {
    xVec3 scale = entAsset->scale;
    for (int axis = 0; axis < 3; ++axis) {
        scale[axis] = scale[axis] == 0.0f ? 1.0f : scale[axis];
    }
    entAsset->scale = scale;

    xEntInit(this, entAsset);
    collisionClass = CollisionClass::Npc;
    collisionLevel = CollisionLevel::Bound;
    bound.kind = XBOUND_SPHERE;
    flags.set(EntFlag::FullShadow);
    return zEntParseModelInfo(this, entAsset->modelID);
}

void xNPCBasic::Init(xEntAsset*) {
    xEntInitForType(this);
    xEntInitShadow(*this, entShadow_embedded);
    simpleShadow = &simpShadow_embedded;
    xShadowSimple_CacheInit(simpleShadow, this, simpleShadowAlpha);

    if (bound.kind == XBOUND_BOX) {
        iBoxForModel(bound.box, modelForCollision());
    } else if (bound.kind == XBOUND_OBB) {
        iBoxForModelLocal(bound.box, modelForCollision());
    }
    if (flg_basic.has(NpcBasicFlag::OwnContacts)) {
        collis = xMemNew<xEntCollis>();
    }
    if (!flg_basic.has(NpcBasicFlag::NoMotionFrame)) {
        frame = xMemNew<xEntFrame>();
    }
    RestoreColFlags();

    eventFunc = NPC_entwrap_event;
    update = NPC_entwrap_update;
    boundUpdate = NPC_entwrap_bupdate;
    move = NPC_entwrap_move;
    render = NPC_entwrap_render;
    baseFlags.clear(BaseFlag::ReceivesShadows);
}

void xNPCBasic::Reset() {
    xEntReset(this);
    if (frame) {
        frame->oldRot = {g_Y3, 0.0f};
        frame->rot = {g_Y3, asset->rotation.get().x};
    }
    flg_basic.set(NpcBasicFlag::JustReset);
    colFreqReset = saturate<int>(jittered(usualFramesBetweenPasses));
    RestoreColFlags();
}

void xNPCBasic::Process(xScene* scene, float dt) {
    const bool collides = flg_colCheck.any() || flg_penCheck.any();
    colFreq = collides ? colFreq - 1 : 1;

    // Between passes nothing would stop a fall.
    const bool feelsGravity = physicsFlags.has(PhysicsFlag::Gravity);
    if (colFreq >= 0) {
        physicsFlags.clear(PhysicsFlag::Gravity);
    }

    const float startHeight = xEntGetPos(this).y;
    moveByPhysics(*this, scene, dt);
    if (frame && flg_upward.has(NpcUpwardFlag::NeverDescend)) {
        keepFromDescending(*frame, startHeight);
    }
    if (frame && colFreq < 0) {
        runCollisionPass(*this, scene, dt);
    }
    if (frame && isMovingFast(*this)) {
        NPC_spdBasedColFreq(*this, dt);
    }

    if (feelsGravity) {
        physicsFlags.set(PhysicsFlag::Gravity);
    }
}

void xNPCBasic::BUpdate(const xVec3& pos) {
    xEntDefaultBoundUpdate(this, pos);
}

void xNPCBasic::NewZoru(xScene*, float) {
    flg_basic.clear(NpcBasicFlag::JustReset);
}

bool xNPCBasic::SysEvent(xBase*, xBase*, Event, EventParams, EventWidget, bool*) {
    return true;
}

void xNPCBasic::Render() {
    xEntRender(this);
}

void xNPCBasic::RestoreColFlags() {
    flg_colCheck = ColChkFlags();
    flg_penCheck = ColPenFlags();
    gatheredBy = ColChkByFlags();
    pushedBy = ColPenByFlags();
    physicsFlags = PhysicsFlags();
    colFreq = -1;
}

void NPC_entwrap_setup(xEnt* npc) {
    asNpc(npc)->Setup();
}

void npcEntitySave(xEnt* npc, xSerial* serial) {
    asNpc(npc)->Save(serial);
}

void npcEntityLoad(xEnt* npc, xSerial* serial) {
    asNpc(npc)->Load(serial);
}
