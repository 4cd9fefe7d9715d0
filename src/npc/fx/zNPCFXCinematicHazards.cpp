/// Cinematic hazards: the robots' shots, blasts, steam, oil and cattle prods, launched as the
/// robots launch them but with no owner. Each effect listens to its hazard, so that it lets go of
/// it as soon as the hazard ends by itself and the record is another's.

#include <optional>

#include "foundation/math/xMatrix.h"
#include "npc/fx/zNPCFXCinematicEffects.h"
#include "npc/fx/zNPCParticleFamilies.h"
#include "npc/fx/zNPCSupplement.h"

namespace {

/// A window this short is no window: the hazard gets a quarter of a second.
constexpr float shortestWindow = 0.00001f;
constexpr float lifeOfNoWindow = 0.25f;
constexpr float shortestBlast = 0.5f;  ///< Seconds, however short the window.

constexpr xVec3 steamStart = {0, 1, 0};

constexpr float dogBoomSize = 1.24f;

constexpr u32 oilSplashDrops = 16;
constexpr float oilSplashSpeed = 15.0f;
constexpr float oilSplashLean = 0.25f;   ///< Of a drop from straight up, on each level axis...
constexpr float oilSplashSpread = 0.4f;  ///< ...give or take this much.
/// The puddle lies flat, facing the way the set does.
constexpr xMat3x3 oilPuddleFrame = {.right = {-1, 0, 0}, .up = {0, 1, 0}, .at = {0, 0, 1}};

/// The Zuruvu's prod, on its hand.
constexpr s32 prodModel = 0;
constexpr s32 prodBone = 5;
constexpr xVec3 prodOffset = {0.2f, 0, 0.5f};
constexpr float prodGrows = 2.0f;  ///< A prod that lives this long grows from a spark.
constexpr float prodSparkSize = 0.01f;
constexpr float prodSize = 0.15f;

/// Where the first prod on a bone was carried; every later one is carried there too.
struct ProdGrip {
    s32 bone;
    xVec3 offset;
};

std::optional<ProdGrip> prodGrip;

float lifeOfWindow(const NCINEntry& entry) {
    const float window = entry.window();
    return window < shortestWindow ? lifeOfNoWindow : window;
}

float blastLife(const NCINEntry& entry) {
    return std::max(shortestBlast, entry.window());
}

NPCHazard* heldHazard(NCINEntry& entry) {
    NCINHazard* const held = std::get_if<NCINHazard>(&entry.state);
    return held ? held->hazard : nullptr;
}

/// A configured hazard that listens to the entry; null when there is none to be had, or the kind
/// cannot be made (the pool then recycles the record by itself).
NPCHazard* acquire(NCINEntry& entry, en_npchaz kind) {
    NPCHazard* const hazard = HAZ_Acquire();
    if (!hazard || !hazard->ConfigHelper(kind)) {
        return nullptr;
    }
    NCINHazard& held = entry.state.emplace<NCINHazard>();
    held.hazard = hazard;
    hazard->SetNPCOwner(nullptr);
    hazard->NotifyCBSet(&held);
    return hazard;
}

/// Lets go of the hazard, which the pool recycles, and ends the entry.
void release(NCINEntry& entry) {
    if (NCINHazard* held = std::get_if<NCINHazard>(&entry.state)) {
        held->releaseHazard();
    }
    entry.finish();
}

/// One that is started at once: a blast or a puddle.
void launch(NCINEntry& entry, en_npchaz kind, float life, float endSize = -1.0f) {
    NPCHazard* const hazard = acquire(entry, kind);
    if (!hazard) {
        entry.finish();
        return;
    }
    if (endSize >= 0.0f) {
        hazard->scaleEnd = endSize;
    }
    hazard->Start(&entry.posA[0], life);
}

en_npchaz shotKind(NCINKind kind) {
    switch (kind) {
        case NCINKind::OilShot:
            return NPC_HAZ_OILBUBBLE;
        case NCINKind::BoneShot:
            return NPC_HAZ_BONEFLIGHT;
        default:
            return NPC_HAZ_TTFLIGHT;
    }
}

/// The shot flies its arc to the end whatever it meets.
void ignoreImpacts(NPCHazard& shot) {
    if (shot.kind != NPC_HAZ_TTSPILL) {
        shot.flags.clear({HAZ_FLAG_GROUNDHIT, HAZ_FLAG_HITSOLID});
    }
}

float randomSign() {
    return xrand() & 1 ? 1.0f : -1.0f;
}

xVec3 oilDropVelocity() {
    const auto lean = [] {
        return randomSign() * (oilSplashLean + oilSplashSpread * 2.0f * (xurand() - 0.5f));
    };
    const xVec3 ahead = g_Z3 * lean();
    const xVec3 aside = g_X3 * lean();
    return xVec3Normalized(g_Y3 + ahead + aside) * oilSplashSpeed;
}

void startProd(NCINEntry& entry) {
    NPCHazard* const prod = acquire(entry, NPC_HAZ_CATTLEPROD);
    if (!prod) {
        entry.finish();
        return;
    }
    const float life = blastLife(entry);
    prod->scaleStart = prod->scaleNow = life < prodGrows ? prodSparkSize : prodSize;
    prod->scaleEnd = prodSize;
    prod->Start(&entry.posA[0], life);
}

void prodUpdate(NCINEntry& entry, bool closing) {
    if (closing) {
        release(entry);
    } else if (entry.isFirstUpdate()) {
        startProd(entry);
    }
}

void carry(NPCHazard& hazard, RpAtomic* model, const xMat4x3* matrices, s32 bone,
           const xVec3& offset) {
    const xVec3 pos = ncin::bonePoint(model, matrices, bone, offset);
    hazard.PosSet(&pos);
}

}  // namespace

s32 NCINHazard::Notify(en_haznote note, NPCHazard* ending) {
    if (note == HAZ_NOTE_DISCARD && ending == hazard) {
        hazard = nullptr;
    }
    return 0;
}

void NCINHazard::releaseHazard() {
    if (hazard) {
        hazard->NotifyCBSet(nullptr);
        std::exchange(hazard, nullptr)->MarkForRecycle();
    }
}

NCINHazard::~NCINHazard() {
    if (hazard) {
        hazard->NotifyCBSet(nullptr);
    }
}

void NCIN_HazProjShoot(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (closing) {
        release(*entry);
        return;
    }
    if (entry->isFirstUpdate()) {
        NPCHazard* const shot = acquire(*entry, shotKind(entry->kind));
        if (!shot) {
            entry->finish();
            return;
        }
        shot->arc.staggerMask = 0;
        shot->arc.target = entry->posA[1];
        shot->Start(&entry->posA[0], lifeOfWindow(*entry));
    }
    if (NPCHazard* shot = heldHazard(*entry)) {
        ignoreImpacts(*shot);
    }
}

void NCIN_HazTTSteam_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (closing) {
        release(*entry);
    } else if (entry->isFirstUpdate()) {
        if (NPCHazard* steam = acquire(*entry, NPC_HAZ_TTSTINK)) {
            steam->Start(&steamStart, lifeOfWindow(*entry));
        } else {
            entry->finish();
        }
    }
}

void NCIN_HazTTSteam_AR(const zCutsceneMgr*, NCINEntry* entry, RpAtomic* model, xMat4x3* matrices,
                        u32 modelOrdinal, u32) {
    NPCHazard* const steam = heldHazard(*entry);
    if (steam && ncin::isModel(entry->model(), modelOrdinal)) {
        carry(*steam, model, matrices, entry->bone(), entry->posA[0]);
    }
}

void NCIN_ArfDogBoom(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (closing) {
        release(*entry);
    } else if (entry->isFirstUpdate()) {
        launch(*entry, NPC_HAZ_PUPPYNUKE, blastLife(*entry), dogBoomSize);
    }
}

void NCIN_VoskBoom(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (closing) {
        release(*entry);
    } else if (entry->isFirstUpdate()) {
        launch(*entry, NPC_HAZ_TUBELETBLAST, blastLife(*entry));
    }
}

void NCIN_OilHazard(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (closing) {
        release(*entry);
        return;
    }
    if (!entry->isFirstUpdate()) {
        return;
    }
    for (u32 drop = 0; drop < oilSplashDrops; ++drop) {
        const xVec3 velocity = oilDropVelocity();
        NPAR_EmitOilSplash(entry->posA[0], velocity);
    }
    NPCHazard* const puddle = acquire(*entry, NPC_HAZ_OILOOZE);
    if (!puddle) {
        entry->finish();
        return;
    }
    puddle->TypData_RotMatSet(oilPuddleFrame);
    puddle->Start(&entry->posA[0], blastLife(*entry));
}

void NCIN_FodProd_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    prodUpdate(*entry, closing);
}

void NCIN_FodProd_AR(const zCutsceneMgr*, NCINEntry* entry, RpAtomic* model, xMat4x3* matrices,
                     u32 modelOrdinal, u32) {
    NPCHazard* const prod = heldHazard(*entry);
    if (prod && ncin::isModel(prodModel, modelOrdinal)) {
        carry(*prod, model, matrices, prodBone, prodOffset);
    }
}

void NCIN_FodProdBone_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    prodUpdate(*entry, closing);
}

void NCIN_FodProdBone_AR(const zCutsceneMgr*, NCINEntry* entry, RpAtomic* model, xMat4x3* matrices,
                         u32 modelOrdinal, u32) {
    NPCHazard* const prod = heldHazard(*entry);
    if (!prod || !ncin::isModel(entry->model(), modelOrdinal)) {
        return;
    }
    if (!prodGrip) {
        prodGrip = ProdGrip{entry->bone(), entry->posA[0]};
    }
    carry(*prod, model, matrices, prodGrip->bone, prodGrip->offset);
}

void NCIN_WaterSplash(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (!closing && entry->isFirstUpdate()) {
        NPCC_MakeASplash(entry->posA[0], -1.0f);
    }
    entry->finish();
}
