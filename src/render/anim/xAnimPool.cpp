// Players are pooled together with their layers and effect slots:
//
//     player | layers | partner layers | the slots of layer 0, of its partner, of layer 1, ...

#include <cstddef>
#include <memory>

#include "foundation/memory/xMemMgr.h"
#include "foundation/memory/xMemPool.h"
#include "render/anim/xAnimEffects.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"

// Carves players of varying size out of pool blocks and binds them to models. xAnimPoolInit shapes
// the first player by hand; each later one is shaped by reading that first player's pointers and
// counts back into a PlayerLayout, so no separate description of the shape is stored.
// xAnimPoolAlloc hands a player to xAnimPlaySetup, which resets its layers and enters the table's
// starting state, and xAnimPoolFree returns it to the pool recorded in it.
xMemPool gxAnimTempTranPool;

namespace {

struct PlayerLayout {
    u32 layerCount = 0;
    u32 partnerMask = 0;
    u32 effectSlots = 0;

    bool hasPartner(u32 layer) const { return (partnerMask >> layer & 1) != 0; }

    // Mask bits at or above layerCount are ignored: 2 layers with mask 0b110 give 3.
    u32 countWithPartners() const {
        u32 count = layerCount;
        for (u32 layer = 0; layer < layerCount; ++layer) {
            count += hasPartner(layer);
        }
        return count;
    }

    u32 size() const {
        const u32 layerSize = sizeof(xAnimSingle) + effectSlots * sizeof(xAnimActiveEffect);
        return sizeof(xAnimPlay) + countWithPartners() * layerSize;
    }
};

PlayerLayout layoutOf(const xAnimPlay& play) {
    // Needs at least one layer, and takes layer 0's slot count for all, which holds because layOut
    // gives layers and partners the same number.
    PlayerLayout layout = {.layerCount = play.numSingles, .effectSlots = play.singles->activeCount};
    for (u32 layer = 0; layer < play.numSingles; ++layer) {
        layout.partnerMask |= u32{play.singles[layer].partner != nullptr} << layer;
    }
    return layout;
}

void layOut(xAnimPlay& play, const PlayerLayout& layout) {
    play.numSingles = static_cast<u16>(layout.layerCount);
    play.singles = reinterpret_cast<xAnimSingle*>(&play + 1);
    // With 3 layers and mask 0b101, places 0 to 2 are the layers, 3 and 4 the partners of layers 0
    // and 2, and the slots start where place 5 would be.
    xAnimSingle* nextPartner = play.singles + layout.layerCount;
    auto* nextSlots =
        reinterpret_cast<xAnimActiveEffect*>(play.singles + layout.countWithPartners());

    const auto makeLayer = [&](xAnimSingle* place) {
        new (place)
            xAnimSingle{.activeCount = layout.effectSlots, .active = nextSlots, .play = &play};
        nextSlots += layout.effectSlots;
        return place;
    };
    for (u32 index = 0; index < layout.layerCount; ++index) {
        xAnimSingle* const layer = makeLayer(play.singles + index);
        layer->partner = layout.hasPartner(index) ? makeLayer(nextPartner++) : nullptr;
    }
}

/// Every player that joins a pool is shaped like the pool's first.
void layOutLikeFirst(xMemPool* pool, void* element) {
    layOut(*static_cast<xAnimPlay*>(element), layoutOf(*static_cast<xAnimPlay*>(pool->buffer)));
}

u32 growthFor(u32 count) {
    return (count + 1) / 2;
}

/// Whatever a recycled player was doing is forgotten without a callback.
void makeIdle(xAnimSingle& layer) {
    layer.state = nullptr;
    layer.queued = nullptr;
    layer.blendTransition = nullptr;
    layer.blendZoru = 0.0f;
    xAnimEffectsForget(layer);
    if (layer.partner) {
        makeIdle(*layer.partner);
    }
}

}  // namespace

void xAnimInit() {
    iAnimInit();
    gxAnimTempTranPool = {};
}

void xAnimTempTransitionInit(u32 count) {
    xMemPoolSetup(&gxAnimTempTranPool, xMemNewArray<xAnimTransition>(count),
                  offsetof(xAnimTransition, next), {}, nullptr, sizeof(xAnimTransition), count, 0);
}

void xAnimPoolInit(xMemPool* pool, u32 count, u32 numSingles, u32 partnerMask, u32 effectSlots) {
    // The rounded slot count is what layoutOf reads back, so later players match the element size
    // computed here.
    const PlayerLayout layout = {numSingles, partnerMask, roundUp(effectSlots, 2)};
    void* const block = xMemAlloc(gActiveHeap, std::size_t{count} * layout.size());
    // This must precede the pool setup, since layOutLikeFirst reads the shape from the start of
    // the block.
    layOut(*new (block) xAnimPlay, layout);
    xMemPoolSetup(pool, block, offsetof(xAnimPlay, next), {}, layOutLikeFirst, layout.size(), count,
                  growthFor(count));
}

xAnimPlay* xAnimPoolAlloc(xMemPool* pool, void* object, xAnimTable* table, xModelInstance* model) {
    auto* const play = static_cast<xAnimPlay*>(xMemPoolAlloc(pool));
    play->pool = pool;
    // xAnimPlaySetup leaves this field alone, so a recycled player would otherwise keep its former
    // callback.
    play->beforeAnimMatrices = nullptr;
    xAnimPlaySetup(play, object, table, model);
    return play;
}

void xAnimPoolFree(xAnimPlay* play) {
    for (xAnimSingle& layer : play->layers()) {
        xAnimPlaySetState(&layer, nullptr, 0.0f);
    }
    xMemPoolFree(play->pool, play);
}

void xAnimPlaySetup(xAnimPlay* play, void* object, xAnimTable* table, xModelInstance* model) {
    play->boneCount = model->boneCount;
    play->object = object;
    play->table = table;
    play->model = model;
    model->anim = play;
    model->flags.set({ModelFlag::Animate, ModelFlag::ChooseTransitions});
    if (table->morphLayers != 0) {
        model->flags.set(ModelFlag::Morph);
    }

    for (u32 index = 0; index < play->numSingles; ++index) {
        // The bits come from xAnimTableAddFileID, so files added after this do not change the
        // flags set here.
        const bool morphs = (table->morphLayers >> index & 1) != 0;
        play->singles[index].flags = morphs ? AnimLayerFlag::Morph : AnimLayerFlag::Override;
        makeIdle(play->singles[index]);
    }
    // Only layer 0 gets a state. This has to follow the loop, because makeIdle would wipe it.
    xAnimPlaySetState(&play->singles[0], table->stateList, 0.0f);
}
