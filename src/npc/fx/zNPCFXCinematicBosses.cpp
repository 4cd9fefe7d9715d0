/// Cinematic shrapnel, glows and the bosses' own effects: the glove's smash, the Grumbo boss's
/// bursting and freezing breath, the conveyor hidden during a round, the final boss's nodes.

#include <memory>

#include "bosses/conveyor/grumboSceneNames.h"
#include "bosses/conveyor/zNPCBGrumbo.h"
#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "effects/bursts/xFXAura.h"
#include "effects/shrapnel/zShrapnel.h"
#include "effects/shrapnel/zShrapnelNames.h"
#include "enemies/robot/zNPCRobotEffects.h"
#include "foundation/math/xMatrix.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/text/xStrHash.h"
#include "npc/fx/zNPCFXCinematicEffects.h"
#include "packages/xST.h"
#include "platform/kit/atomic.h"
#include "platform/kit/skin.h"
#include "render/cinema/zCutsceneMgr.h"
#include "world/entity/xEnt.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

constexpr const char* gloveShrapnel = shrapnelName::glove;
constexpr u32 gloveBursts = 3;
constexpr const char* grumboShrapnel = "boss_gr_shrapnel";
constexpr u32 grumboBursts = 1;

constexpr const char* beltObjects[] = {grumboObject::belts[2], "ROLLER_MECH 07", "ROLLER_MECH 08",
                                       "ROLLER_MECH 09"};

/// Finds the asset on the first update; the second ends the effect, so that the bursts come in the
/// one frame between.
void shrapnelUpdate(NCINEntry* entry, bool closing, const char* assetName) {
    // The first update leaves the entry active, so the model callback can burst in that frame. The
    // second lands here, and Finished makes startOrContinue drop Active, which ends the callbacks.
    if (closing || !entry->isFirstUpdate()) {
        entry->finish();
        return;
    }
    const AssetView asset = xSTFindAsset(xStrHash(assetName)).ofType(AssetType::Shrapnel);
    entry->state = NCINShrapnel{asset};
    if (!asset) {
        // Finishing at once clears Active before a model is handed over, so shrapnelBursts is not
        // reached without an asset.
        entry->finish();
    }
}

void shrapnelBursts(const NCINEntry* entry, RpAtomic* model, const xMat4x3* matrices,
                    u32 modelOrdinal, u32 bursts) {
    const NCINShrapnel* const shrapnel = std::get_if<NCINShrapnel>(&entry->state);
    // Checks the state as well as the flag, since the entry holds an NCINShrapnel only after its
    // first update. The model test keeps the other models of the scene from bursting too.
    if (!shrapnel || !entry->flags.has(NCINFlag::FirstFrame) ||
        !ncin::isModel(entry->model(), modelOrdinal)) {
        return;
    }
    for (u32 burst = 0; burst < bursts; ++burst) {
        zShrapnel_CinematicInit(shrapnel->asset, model, matrices, nullptr, nullptr);
    }
}

void showBelt(NCINBelt& belt, bool show) {
    for (xEnt* object : belt.objects) {
        // Objects that the scene lookup did not yield are null in the list and are passed over,
        // whether showing or hiding.
        if (object && show) {
            xEntShow(object);
        } else if (object) {
            xEntHide(object);
        }
    }
}

/// The block's bones are turned into the model's frame, as the boss's own matrices are.
void copyIntoModelFrame(const NCINNodes& nodes, const xMat4x3* matrices) {
    nodes.matrices[0] = matrices[0];
    xMat3x3 toModel;
    // The transpose of a pure rotation is its inverse, so multiplying by it takes the frame's turn
    // out of each bone. A bone turned exactly like the frame comes out with no rotation of its
    // own.
    xMat3x3Transpose(toModel, matrices[0]);
    for (u32 bone = 1; bone < nodes.count; ++bone) {
        xMat3x3Mul(nodes.matrices[bone], matrices[bone], toModel);
        // The position is copied as it stands, because it is already relative to matrix 0. The
        // count includes matrix 0, so the loop covers the bones alone.
        nodes.matrices[bone].pos = matrices[bone].pos;
    }
}

/// The bones that the boss's nodes follow: the skin's, none for a rigid model.
u32 skinBoneCount(const RpAtomic* model) {
    const RpSkin* const skin = RpSkinGeometryGetSkin(model->geometry);
    return skin ? RpSkinGetNumBones(skin) : 0;
}

xMat4x3* takeMatrixBlock(u32 count) {
    auto* const block = static_cast<xMat4x3*>(xMemPushTemp(count * sizeof(xMat4x3)));
    if (block) {
        // The pushed memory is raw, so the matrices are constructed in place before use. A failed
        // push returns null, which the caller must handle.
        std::uninitialized_value_construct_n(block, count);
    }
    return block;
}

}  // namespace

void NCIN_RuskBonk(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (!closing && entry->isFirstUpdate()) {
        zNPCRobot_TubeConfetti(entry->posA[0]);
    }
    // Finishes on the very first update, so the confetti is thrown once and the window's length
    // does not matter.
    entry->finish();
}

void NCIN_GloveShrapnel_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    shrapnelUpdate(entry, closing, gloveShrapnel);
}

void NCIN_GloveShrapnel_AR(const zCutsceneMgr*, NCINEntry* entry, RpAtomic* model,
                           xMat4x3* matrices, u32 modelOrdinal, u32) {
    shrapnelBursts(entry, model, matrices, modelOrdinal, gloveBursts);
}

void NCIN_GrumBossShrapnel_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    shrapnelUpdate(entry, closing, grumboShrapnel);
}

void NCIN_GrumBossShrapnel_AR(const zCutsceneMgr*, NCINEntry* entry, RpAtomic* model,
                              xMat4x3* matrices, u32 modelOrdinal, u32) {
    shrapnelBursts(entry, model, matrices, modelOrdinal, grumboBursts);
}

void NCIN_SpatGlow_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    entry->finishOnClose(closing);
}

void NCIN_SpatGlow_AR(const zCutsceneMgr*, NCINEntry* entry, RpAtomic* model, xMat4x3* matrices,
                      u32 modelOrdinal, u32) {
    if (!ncin::isModel(entry->model(), modelOrdinal)) {
        return;
    }
    xMat4x3 bone;
    get_bone_matrix(bone, entry, model, matrices);
    // Here posB[0] holds red, green and blue on a byte scale, posB[1].x the alpha, and posB[1].y
    // goes to the aura as its last argument.
    const xVec3& rgb = entry->posB[0];
    const iColor_tag color = {saturate<u8>(rgb.x), saturate<u8>(rgb.y), saturate<u8>(rgb.z),
                              saturate<u8>(entry->posB[1].x)};
    xFXAuraAdd(entry, bone.pos, color, entry->posB[1].y);
}

void NCIN_FreezeBreath_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (closing) {
        // Pairs with the start on the first update. Done also makes a closing call for an active
        // entry, so a cutscene that ends early still stops the breath.
        StopFreezeBreath();
        entry->finish();
    } else if (entry->isFirstUpdate()) {
        StartFreezeBreath();
    }
}

void NCIN_FreezeBreath_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                          xMat4x3* matrices, u32 modelOrdinal, u32) {
    if (!ncin::isModel(entry->model(), modelOrdinal)) {
        return;
    }
    xMat4x3 bone;
    get_bone_matrix(bone, entry, model, matrices);
    // Measured from the entry's start, not the cutscene's: with a window of 3 to 7 and a time of
    // 4.5, the breath is 1.5 into its 4 seconds.
    const float elapsed = manager->cutscene->time - entry->tym_beg;
    // The origin goes through the whole matrix, but the direction through the rotation only, as
    // the bone's position must not be added to it.
    EmitFreezeBreath(xMat4x3Toworld(bone, entry->posA[0]), xMat3x3RMulVec(bone, entry->posB[0]),
                     globals.frameStep, elapsed, entry->window());
}

void NCIN_B201HideBelt_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (closing) {
        if (NCINBelt* belt = std::get_if<NCINBelt>(&entry->state)) {
            showBelt(*belt, true);
        }
        entry->finish();
    } else if (entry->isFirstUpdate()) {
        NCINBelt& belt = entry->state.emplace<NCINBelt>();
        for (std::size_t index = 0; index < belt.objects.size(); ++index) {
            // Looked up once and kept in the entry's state, so that the closing call shows the
            // same objects that were hidden here.
            belt.objects[index] = entityCast(zSceneFindObject(xStrHash(beltObjects[index])));
        }
        showBelt(belt, false);
    }
}

void NCIN_QZBNode_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    // Ordinary updates have nothing to do: the matrix block depends on the model's bone count,
    // which only the model callback knows.
    if (!closing) {
        return;
    }
    NCINNodes* const nodes = std::get_if<NCINNodes>(&entry->state);
    zNPCB_QZ2* const boss = zNPCB_QZ2::singleton();
    if (nodes && nodes->matrices) {
        if (boss) {
            // The boss is bound back to its own nodes before the block is popped; in the other
            // order it would still refer to released memory. The block is popped even when the
            // boss is gone, and the exchange leaves null so that it cannot be popped twice.
            boss->bind_nodes();
        }
        xMemPopTemp(std::exchange(nodes->matrices, nullptr));
    }
    entry->finish();
}

void NCIN_QZBNode_AR(const zCutsceneMgr*, NCINEntry* entry, RpAtomic* model, xMat4x3* matrices,
                     u32 modelOrdinal, u32) {
    zNPCB_QZ2* const boss = zNPCB_QZ2::singleton();
    if (!boss || !ncin::isModel(entry->model(), modelOrdinal)) {
        return;
    }
    // The block is taken at the first matching draw of the first frame. The empty state guards
    // against a second push if the model is handed over again before the next update.
    if (entry->flags.has(NCINFlag::FirstFrame) &&
        std::holds_alternative<std::monostate>(entry->state)) {
        const u32 boneCount = skinBoneCount(model);
        xMat4x3* const block = takeMatrixBlock(boneCount + 1);
        // Stored even when the block is null, so a failed push is not tried again and the check
        // below ends each later call. A skin of 30 bones needs 31 matrices, the extra one for the
        // frame.
        entry->state = NCINNodes{block, boneCount + 1};
        if (block) {
            boss->rebind_nodes(model, block);
        }
    }
    const NCINNodes* const nodes = std::get_if<NCINNodes>(&entry->state);
    if (!nodes || !nodes->matrices) {
        return;
    }
    // Refreshed at each draw, as the model's matrices change with the animation. The copy must
    // precede move_nodes, which would otherwise work from the previous pose, and the nodes are
    // moved before they are rendered.
    copyIntoModelFrame(*nodes, matrices);
    boss->move_nodes();
    boss->render_nodes();
}
