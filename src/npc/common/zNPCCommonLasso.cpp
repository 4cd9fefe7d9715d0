/// The NPC's end of the player's lasso.

#include "foundation/text/xStrHash.h"
#include "npc/common/zNPCAnimTables.h"
#include "npc/common/zNPCCommon.h"
#include "player/lasso/zLasso.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"

namespace {

// Prepares the guide models for the player's lasso and tracks the stage the lasso is in. LassoInit
// comes first; LassoUseGuides then picks the two guides and finds their states, and LassoSetup
// registers them and opens the NPC to rope damage. After that LassoSyncAnims puts a guide at the
// NPC's own zoru, and LassoNotify moves the stage. They share lassdata, which stays null if
// PRIV_GetLassoData gives none.
xAnimPlay* findGuidePlayer(const xModelInstance* chain) {
    for (; chain; chain = chain->next) {
        const char* tableName = chain->anim ? chain->anim->table->name : nullptr;
        if (tableName && std::string_view(tableName) == lassoGuideTableName) {
            return chain->anim;
        }
    }
    return nullptr;
}

void addGuide(xEnt* owner, xAnimState* state, xModelInstance* guide) {
    zLasso_AddGuide(owner, state, guide);
    guide->flags.clear(ModelFlag::Visible);
    // The guide is not drawn but stays marked for evaluation; clearing Visible alone would not
    // ensure that.
    guide->flags.set(ModelFlag::Evaluate);
}

}  // namespace

bool zNPCCommon::LassoInit() {
    lassdata = PRIV_GetLassoData();
    // The assignment resets the other members too, so guides chosen earlier are lost and
    // LassoUseGuides has to follow.
    if (lassdata) {
        *lassdata = {.stage = LassoStage::Ready, .npc = this};
    }
    return lassdata != nullptr;
}

bool zNPCCommon::LassoSetup() {
    const bool complete = lassdata && lassdata->holdGuide && lassdata->holdGuideAnim &&
                          lassdata->grabGuide && lassdata->grabGuideAnim;
    if (complete) {
        addGuide(this, lassdata->holdGuideAnim, lassdata->holdGuide);
        addGuide(this, lassdata->grabGuideAnim, lassdata->grabGuide);
    }
    // An incomplete setup clears the flag, and Damage then refuses NpcDamage::Rope.
    flg_vuln.set(Vulnerable::Rope, complete);
    return complete;
}

// Call this only after LassoInit has returned true.
bool zNPCCommon::LassoUseGuides(int holdIndex, int grabIndex) {
    lassdata->holdGuide = ModelAtomicFind(holdIndex);
    lassdata->grabGuide = ModelAtomicFind(grabIndex);
    return lassdata->holdGuide && lassdata->grabGuide &&
           LassoGetAnims(lassdata->holdGuide, lassdata->grabGuide);
}

bool zNPCCommon::LassoGetAnims(xModelInstance* holdModel, xModelInstance* grabModel) {
    xAnimPlay* player = holdModel->anim ? holdModel->anim : grabModel->anim;
    if (!player) {
        player = findGuidePlayer(model);
    }
    if (!player) {
        return false;
    }
    for (xModelInstance* guide : {holdModel, grabModel}) {
        // A guide keeps its own player, and one without borrows the chosen player. This comes
        // before the states are stored, so LassoSyncAnims can count on guide->anim once it has a
        // state.
        guide->anim = guide->anim ? guide->anim : player;
    }
    lassdata->grabGuideAnim = xAnimTableGetStateID(player->table, xStrHash(lassoGrabStateName));
    lassdata->holdGuideAnim = xAnimTableGetStateID(player->table, xStrHash(lassoHoldStateName));
    return lassdata->grabGuideAnim && lassdata->holdGuideAnim;
}

void zNPCCommon::LassoSyncAnims(LassoGuide which) {
    if (!lassdata) {
        return;
    }
    const bool holding = which == LassoGuide::Hold;
    xModelInstance* guide = holding ? lassdata->holdGuide : lassdata->grabGuide;
    xAnimState* state = holding ? lassdata->holdGuideAnim : lassdata->grabGuideAnim;
    if (guide && state) {
        xAnimPlaySetState(guide->anim->singles, state, AnimZoruCurrent());
    }
}

void zNPCCommon::LassoNotify(LassoEvent event) {
    // Free ends the sequence: a Yank that arrives after Abort is dropped, and only Begin starts
    // again.
    if (!lassdata || (lassdata->stage == LassoStage::Free && event != LassoEvent::Begin)) {
        return;
    }
    switch (event) {
        case LassoEvent::Begin:
            lassdata->stage = LassoStage::Ready;
            break;
        case LassoEvent::GrabStart:
            lassdata->stage = LassoStage::Grabbed;
            break;
        case LassoEvent::Yank:
            lassdata->stage = LassoStage::Released;
            break;
        case LassoEvent::Ended:
        case LassoEvent::Abort:
            lassdata->stage = LassoStage::Free;
            break;
        case LassoEvent::GrabEnd:
            break;
    }
}
