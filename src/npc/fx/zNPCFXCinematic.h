#pragma once

/// Robot and boss effects in streamed cutscenes. Cutscene data knows nothing of lightning, hazards
/// or bubbles, so each cutscene that needs them has a table of timed entries here, found by the
/// cutscene's name. The cutscene manager calls prepare when a cutscene starts, the frame step while
/// it plays and done when it ends; entries that follow animated models are handed each model's
/// bone matrices through an observer that the cutscene player calls while it draws.
///
/// Bone matrices: matrix 0 is the model's world frame. Every other matrix has its rotation in the
/// world already, but its position is relative to matrix 0's.

#include "npc/fx/zNPCFXCinematicState.h"
#include "platform/base/Flags.h"
#include "platform/base/convert.h"
#include "platform/base/vectors.h"
#include "render/cinema/xCutscene.h"

struct RpAtomic;
struct xScene;
struct zCutsceneMgr;
struct NCINEntry;

/// The effect's number. A few effects choose their variant by it.
enum class NCINKind : s32 {
    End = 0,  ///< Ends a table.
    BubSlamLarge = 2,
    BubSlamSmall = 3,
    BubTrailBone = 6,
    BubWipe = 7,
    JellyZap = 8,
    WaterSplash = 9,
    TarShot = 10,
    OilShot = 11,
    BoneShot = 12,
    BoneTrail = 13,
    BombTrail = 14,
    OilHazard = 15,
    TarSteam = 16,
    ArfDogBoom = 17,
    ShieldPop = 18,
    TarGunSmoke = 19,
    SpatulaGlow = 20,
    HookRecoil = 21,
    FodderProd = 22,
    HammerShock = 27,
    HammerStreak = 28,
    MonsoonZap = 29,
    MidFish = 30,
    GloveSmash = 31,
    VoskBoom = 32,
    RuskBonk = 33,
    FireSpiral = 34,
    DoraroLamp = 35,
    DoraroDRay = 36,
    QZEnter = 37,
    GrumEnter = 38,
    LandShockwave = 39,
    RoundShock1 = 40,
    RoundShock2 = 41,
    RoundShock3 = 42,
    EndingNeck = 43,
    LeftShoulder = 44,
    HelmetBall = 45,
    RightShoulder = 46,
    FallShockwave = 47,
    OpeningFreezeBreath = 48,
    RoundFreezeBreath = 49,
    HideConveyor = 50,
    GooLever = 51,
    GrumSplode = 52,
    QZBoss = 53,  ///< The final boss's nodes and leaks.
    BoneParticles = 54,
};

enum class NCINFlag : u32 {
    Active = 0x1,
    FirstUpdate = 0x2,  ///< The next update is the first.
    Finished = 0x4,
    FirstFrame = 0x8,  ///< Set at prepare, cleared by the second update.
};

/// `closing` is true for the last call, which releases what the effect holds and sets Finished.
using NCINUpdate = void(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
using NCINUpdateCB = NCINUpdate*;

/// For each animated model, once its matrices are evaluated: its frame and its bones.
using NCINModel = void(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                       xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);
using NCINModelCB = NCINModel*;

/// Once after every model is drawn.
using NCINRenderCB = void (*)(const zCutsceneMgr* manager, NCINEntry* entry);

/// One timed effect. The two pairs of parameters mean what the effect says. An effect that follows
/// a model keeps the model ordinal in `posA[1].x` and the bone in `posA[1].y`, each plus 0.1 and
/// read by truncation. Updates may rewrite the parameters, so the tables are not constant.
struct NCINEntry {
    NCINKind kind = NCINKind::End;
    NCINUpdateCB cbUpdate = nullptr;
    NCINModelCB cbModel = nullptr;
    NCINRenderCB cbRender = nullptr;
    float tym_beg = 0.0f;  ///< Seconds of cutscene time.
    float tym_end = 0.0f;
    xVec3 posA[2];
    xVec3 posB[2];
    const char* name = nullptr;  ///< A label only: two entries may share one.
    Flags<NCINFlag> flags;
    NCINState state;  ///< Cleared at prepare; the effect's own while it is active.

    bool isFirstUpdate() const { return flags.has(NCINFlag::FirstUpdate); }
    void finish() { flags.set(NCINFlag::Finished); }

    /// For effects that hold nothing: they end on their closing call.
    void finishOnClose(bool closing) {
        if (closing) {
            finish();
        }
    }

    s32 model() const;
    s32 bone() const;

    /// Seconds.
    float window() const { return tym_end - tym_beg; }
};

namespace ncin {

/// The model ordinal or bone that a parameter stores.
inline s32 storedIndex(float stored) {
    return saturate<s32>(stored);
}

/// Whether the model being drawn is the one wanted.
inline bool isModel(s32 wanted, u32 modelOrdinal) {
    return wanted >= 0 && static_cast<u32>(wanted) == modelOrdinal;
}

/// The bone's matrix in the world, for a bone that the model has (else the frame's).
xMat4x3 boneMatrix(RpAtomic* model, const xMat4x3* matrices, s32 bone);

/// A point given in the bone's frame, taken into the world.
xVec3 bonePoint(RpAtomic* model, const xMat4x3* matrices, s32 bone, const xVec3& offset);

}  // namespace ncin

inline s32 NCINEntry::model() const {
    return ncin::storedIndex(posA[1].x);
}

inline s32 NCINEntry::bone() const {
    return ncin::storedIndex(posA[1].y);
}

/// The bone itself when the model has it, else 0: the frame and the skin's bones are all there is.
u32 clamp_bone_index(s32 bone, RpAtomic* model);

/// The matrix of the entry's bone.
void get_bone_matrix(xMat4x3& out, const NCINEntry* entry, RpAtomic* model,
                     const xMat4x3* matrices);

/// Hands the animated models to the entries that follow them, while a table is served.
class NCINBeNosey final : public XCSNNosey {
public:
    void Init(const zCutsceneMgr* manager, NCINEntry* table, Flags<Interest> mode);
    void Done();
    void CanRenderNow() override;
    void UpdatedAnimated(RpAtomic* model, xMat4x3* matrices, u32 modelOrdinal,
                         u32 dataIndex) override;

private:
    const zCutsceneMgr* manager_ = nullptr;
    NCINEntry* table_ = nullptr;
};

/// The one observer, once the NPC code has started.
inline NCINBeNosey* g_noz_ncin = nullptr;

void zNPCFXStartup();
void zNPCFXShutdown();

/// Null for a cutscene that has no effects.
NCINEntry* zNPCFXCutscenePickTable(const zCutsceneMgr* manager);

/// True when the cutscene has effects, which are then made ready to play from the start.
bool zNPCFXCutscenePrep(const xScene* scene, float dt, const zCutsceneMgr* manager);
void zNPCFXCutscene(const xScene* scene, float dt, const zCutsceneMgr* manager);

/// Closes whatever is still running.
void zNPCFXCutsceneDone(const xScene* scene, float dt, const zCutsceneMgr* manager);
