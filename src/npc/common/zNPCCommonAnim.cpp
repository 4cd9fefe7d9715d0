/// An NPC's animation player, and the instances and bones of its model.

#include "npc/common/zNPCCommon.h"
#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"

// Drives the NPC's animation and its model's parts through lookups that tolerate a model without a
// player: they then yield null, 0 or 0.0f. AnimStart needs a transition whose destination has the
// wanted ID. It takes the first one in the list, whatever state that leaves from, and returns 0 if
// there is none; AnimSetState jumps to the state without a transition. Model instances form a
// linked list and are addressed by their place in it.
u32 zNPCCommon::AnimStart(u32 stateID, bool forceRestart) {
    const xAnimTable* table = AnimGetTable();
    if (!table) {
        return 0;
    }
    if (AnimCurStateID() == stateID && !forceRestart) {
        return stateID;
    }
    for (xAnimTransition* way = table->transitionList; way; way = way->next) {
        if (way->dest && way->dest->id == stateID) {
            xAnimPlayStartTransition(model->anim, way);
            return stateID;
        }
    }
    return 0;
}

void zNPCCommon::AnimSetState(u32 stateID, float zoru) {
    if (xAnimState* state = AnimFindState(stateID)) {
        xAnimPlaySetState(AnimCurSingle(), state, zoru);
    }
}

xAnimTable* zNPCCommon::AnimGetTable() const {
    return model->anim ? model->anim->table : nullptr;
}

xAnimState* zNPCCommon::AnimFindState(u32 stateID) const {
    const xAnimTable* table = AnimGetTable();
    return table ? xAnimTableGetStateID(table, stateID) : nullptr;
}

xAnimSingle* zNPCCommon::AnimCurSingle() const {
    return model->anim ? model->anim->singles : nullptr;
}

xAnimState* zNPCCommon::AnimCurState() const {
    const xAnimSingle* single = AnimCurSingle();
    return single ? single->state : nullptr;
}

u32 zNPCCommon::AnimCurStateID() const {
    const xAnimState* state = AnimCurState();
    return state ? state->id : 0;
}

float zNPCCommon::AnimZoruCurrent() const {
    const xAnimSingle* single = AnimCurSingle();
    return single ? single->zoru : 0.0f;
}

float zNPCCommon::AnimDuration(const xAnimState* state) const {
    if (!state) {
        state = AnimCurState();
    }
    return state && state->file ? state->file->duration : 0.0f;
}

float zNPCCommon::AnimZoruRemain(const xAnimState* state) const {
    // The given state's duration is set against the current zoru, whichever state is playing: a
    // duration of 2.0 with zoru at 0.5 leaves 1.5, and a shorter state can give a negative result.
    return AnimDuration(state) - AnimZoruCurrent();
}

// start is the place that from holds in the list, so a search can resume there: index 5 with from
// at 3 takes two steps. An index before start runs off the end and gives null.
xModelInstance* zNPCCommon::ModelAtomicFind(int index, int start, xModelInstance* from) const {
    const bool fromRoot = !from || start < 0;
    xModelInstance* instance = fromRoot ? model : from;
    for (int place = fromRoot ? 0 : start; instance && place != index; ++place) {
        instance = instance->next;
    }
    return instance;
}

xModelInstance* zNPCCommon::ModelAtomicHide(int index, xModelInstance* instance) {
    instance = instance ? instance : ModelAtomicFind(index);
    if (instance) {
        // Evaluate stays as it was, whereas ModelAtomicShow sets both flags.
        instance->flags.clear(ModelFlag::Visible);
    }
    return instance;
}

xModelInstance* zNPCCommon::ModelAtomicShow(int index, xModelInstance* instance) {
    instance = instance ? instance : ModelAtomicFind(index);
    if (instance) {
        instance->flags.set({ModelFlag::Visible, ModelFlag::Evaluate});
    }
    return instance;
}

void zNPCCommon::ModelScaleSet(const xVec3& scale) {
    xModelSetScale(model, scale);
}

xMat4x3& zNPCCommon::BoneMat(int index) const {
    return model->mat[index >= 0 && index <= model->boneCount ? index : 0];
}
