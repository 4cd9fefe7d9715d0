/*
 * Runs small callbacks on an entity and lends out the records they need from three fixed pools.
 * Adding puts a link at the head of the entity's chain, applying works from the tail, and removal
 * returns the link to its pool. The shake is one such callback, and cleans up after itself when it
 * is over. A pool is empty until it is initialised, and taking from it then gives null.
 */
#include "effects/chains/xFFX.h"

#include <utility>

#include "foundation/math/xMath.h"
#include "foundation/memory/xMemMgr.h"
#include "world/entity/xEnt.h"

namespace {

/// Records in the scene's memory, linked through their `next` while they are free.
template <class Record>
class FreeList {
public:
    void init(u32 count) {
        head_ = nullptr;
        for (Record& record : xMemNewSpan<Record>(count)) {
            give(&record);
        }
    }

    Record* take() { return head_ ? std::exchange(head_, head_->next) : nullptr; }
    // A record may be given back just once: a second time would make the list loop.
    void give(Record* record) { record->next = std::exchange(head_, record); }

private:
    Record* head_ = nullptr;
};

FreeList<xFFX> links;
FreeList<xFFXShakeState> shakes;
FreeList<xFFXRotMatchState> rotMatches;

/// The chain has the newest first, so the rest of it runs before each link.
void applyOldestFirst(const xFFX* effect, xEnt* ent, xScene* scene, float dt) {
    if (!effect) {
        return;
    }
    // Older links are done before this one runs, so it may free itself. The calls still waiting
    // are for newer links, which it must not free.
    applyOldestFirst(effect->next, ent, scene, dt);
    if (effect->on) {
        effect->doEffect(ent, scene, dt, effect->data);
    }
}

}  // namespace

void xFFXPoolInit(u32 count) {
    links.init(count);
}

void xFFXShakePoolInit(u32 count) {
    shakes.init(count);
}

void xFFXRotMatchPoolInit(u32 count) {
    rotMatches.init(count);
}

xFFX* xFFXAlloc() {
    return links.take();
}

xFFXShakeState* xFFXShakeAlloc() {
    return shakes.take();
}

xFFXRotMatchState* xFFXRotMatchAlloc() {
    return rotMatches.take();
}

void xFFXFree(xFFX* effect) {
    links.give(effect);
}

void xFFXShakeFree(xFFXShakeState* shake) {
    shakes.give(shake);
}

s32 xFFXAddEffect(xEnt* ent, xFFX* effect) {
    // Overwrites the `next` that still points into the free list.
    effect->next = std::exchange(ent->effects, effect);
    xFFXTurnOn(effect);
    return ent->effectCount++;
}

s32 xFFXAddEffect(xEnt* ent, xFFXEffectCB doEffect, void* data) {
    xFFX* const effect = xFFXAlloc();
    if (!effect) {
        return -1;
    }
    effect->doEffect = doEffect;
    effect->data = data;
    return xFFXAddEffect(ent, effect);
}

bool xFFXRemoveEffectByFData(xEnt* ent, const void* data) {
    for (xFFX** link = &ent->effects; *link; link = &(*link)->next) {
        if ((*link)->data == data) {
            // `next` is read before the record goes back to the pool, which links it anew. With
            // the same data twice in the chain, only the newer link goes.
            xFFXFree(std::exchange(*link, (*link)->next));
            --ent->effectCount;
            return true;
        }
    }
    return false;
}

void xFFXApply(xEnt* ent, xScene* scene, float dt) {
    applyOldestFirst(ent->effects, ent, scene, dt);
}

void xFFXShakeUpdateEnt(xEnt* ent, xScene*, float dt, void* data) {
    auto* const shake = static_cast<xFFXShakeState*>(data);
    const float time = shake->zoru + dt;
    const float swing = isin(shake->frequency * time) * xexp(shake->decay * time);
    if (shake->zoru == 0.0f) {
        shake->lastValue = 0.0f;
    } else if (shake->zoru >= shake->duration && shake->lastValue * swing < 0.0f) {
        // The state is the key for removal, so the link goes first. After the free nothing here
        // may touch `shake`.
        xFFXRemoveEffectByFData(ent, shake);
        xFFXShakeFree(shake);
        return;
    }
    // Adds only the difference, which leaves other movement alone: from a swing of 0.3 to one of
    // 0.5 the entity moves by 0.2 of `direction`.
    xEntAddToPos(ent, shake->direction * (swing - shake->lastValue));
    shake->lastValue = swing;
    shake->zoru = time;
}
