// The pool of hazards, their life from acquisition to recycling, and the frame's step and drawing.

#include "npc/hazard/zNPCHazard.h"

#include <algorithm>
#include <array>
#include <span>

#include "effects/lightning/zLightning.h"
#include "effects/trails/xFXStreak.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "npc/fx/zNPCSupplement.h"
#include "npc/hazard/zNPCHazardKinds.h"
#include "npc/support/UVAModelInfo.h"
#include "packages/xST.h"
#include "platform/kit/renderState.h"
#include "render/light/xLightKit.h"
#include "render/model/xModel.h"
#include "render/model/zRenderState.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/scene/xEnv.h"
#include "world/scene/zEnv.h"
#include "world/scene/zScene.h"

// The records never move, so a pointer to one stays valid, but after a discard the same record may
// be given out again as another hazard.
NPCHazard g_hazards[hazardPoolSize];

namespace {

// Raised by `HAZ_Acquire` and lowered by `Discard`. At zero, the step and the drawing return at
// once.
int g_cnt_activehaz = 0;

/// The last hazard of each kind in the step's order: its model's texture scrolls once a frame.
std::array<NPCHazard*, NPC_HAZ_NOMORE> g_haz_uvAnimQue = {};

/// The in-use records to visit this frame, in the order of `HAZ_ord_sorttest`.
using HazardList = std::array<NPCHazard*, hazardPoolSize>;

/// Kind by kind, and within a kind in pool order.
bool HAZ_ord_sorttest(const NPCHazard* a, const NPCHazard* b) {
    return a->kind != b->kind ? a->kind < b->kind : a < b;
}

// The list is filled before anything is visited, so a hazard acquired during the step waits for
// the next frame. The returned span points into `list`, which must outlive it.
std::span<NPCHazard*> collectSorted(HazardList& list, auto wanted) {
    std::size_t count = 0;
    for (NPCHazard& hazard : g_hazards) {
        if (wanted(hazard)) {
            list[count++] = &hazard;
        }
    }
    const std::span<NPCHazard*> found(list.data(), count);
    std::ranges::sort(found, HAZ_ord_sorttest);
    return found;
}

bool inUse(const NPCHazard& hazard) {
    return hazard.flags.has(HAZ_FLAG_INUSE);
}

/// Started, past its first step, and not to be recycled.
bool settled(const NPCHazard& hazard) {
    // Compares all four of the lowest flags at once: the two named must be set and the other two
    // clear.
    constexpr Flags<HazardFlag> lifeBits = Flags<HazardFlag>::fromRaw(0xF);
    return (hazard.flags & lifeBits) == Flags<HazardFlag>{HAZ_FLAG_INUSE, HAZ_FLAG_STARTED};
}

void tell(NPCHazard& hazard, en_haznote note) {
    if (hazard.notify) {
        hazard.notify->Notify(note, &hazard);
    }
}

void stopStreak(u32& streak) {
    if (streak != HAZ_NOSTREAK) {
        xFXStreakStop(streak);
        streak = HAZ_NOSTREAK;
    }
}

// A recycle mark is looked for twice: first for one set since the last step, which skips the
// update, and again at the end for one set by the update or by the expiry.
void stepOne(NPCHazard& hazard, float dt) {
    if (hazard.flags.has(HAZ_FLAG_RECYCLE)) {
        hazard.Discard();
        return;
    }
    if (!hazard.flags.has(HAZ_FLAG_STARTED)) {
        return;
    }
    if (hazard.flags.has(HAZ_FLAG_UPDATE)) {
        hazard.Timestep(dt);
    }
    // A hazard reconfigured and started again during its update keeps its first-step mark for one
    // more frame, so the new kind is not drawn before it has had a step of its own.
    if (!hazard.flags.has(HAZ_FLAG_RESTARTED)) {
        hazard.flags.clear(HAZ_FLAG_FIRSTSTEP);
    }
    hazard.flags.clear(HAZ_FLAG_RESTARTED);
    // The floor keeps a hazard that does not expire from counting down without end. Expiry needs
    // less than zero: 0.02 seconds left and a step of 0.03 gives -0.01, and the hazard goes.
    hazard.lifeLeft = std::max(hazard.lifeLeft - dt, -1.0f);
    if (hazard.flags.has(HAZ_FLAG_EXPIRES) && hazard.lifeLeft < 0.0f) {
        hazard.MarkForRecycle();
    }
    if (hazard.flags.has(HAZ_FLAG_RECYCLE)) {
        hazard.Discard();
    } else if (hazard.flags.has(HAZ_FLAG_UVANIM)) {
        g_haz_uvAnimQue[hazard.kind] = &hazard;
    }
}

void scrollQueuedModels(float dt) {
    for (NPCHazard*& queued : g_haz_uvAnimQue) {
        // Emptied while it is read, so no pointer to a hazard is carried over into the next frame.
        NPCHazard* const hazard = std::exchange(queued, nullptr);
        if (hazard && hazard->uvaInfo) {
            hazard->uvaInfo->Update(dt);
        }
    }
}

/// The light kit that the scene's environment holds, as for the glyphs and the NPCs' own drawings.
/// A scene that names none (the sample's do not) lights the hazards as it lights its objects,
/// since a lit model with no kit at all draws black.
xLightKit* sceneLightKit() {
    const zScene& scene = *globals.sceneCur;
    if (xLightKit* const own = scene.env->lightKit) {
        return own;
    }
    return xLightKitFromAsset(xSTFindAsset(scene.zen->asset->objectLightKit));
}

// Leaves the blending and the light kit as the lit hazards need them, since the next one in the
// list may be lit.
void renderUnlit(NPCHazard& hazard) {
    const bool additive = hazard.flags.has(HAZ_FLAG_ADDITIVE);
    if (additive) {
        RwRenderStateSet(rwState::destBlend, RwBlendFunction::One);
    }
    xLightKit_Enable(nullptr, globals.world);
    hazard.Render();
    xLightKit_Enable(sceneLightKit(), globals.world);
    RwRenderStateSet(rwState::destBlend, RwBlendFunction::InvSrcAlpha);
}

/// The position row of the model's frame, or nothing without a model.
xMat4x3* frameOf(const NPCHazard& hazard) {
    return hazard.model ? &xModelGetFrame(hazard.model) : nullptr;
}

}  // namespace

// The pool.

NPCHazard* HAZ_Acquire() {
    // Takes the first free record, or returns null when the pool is full. The record is only
    // marked as in use: it still has to be configured and started before it is stepped or drawn.
    const auto free = std::ranges::find_if(g_hazards, [](const NPCHazard& h) { return !inUse(h); });
    if (free == std::end(g_hazards)) {
        return nullptr;
    }
    free->WipeIt();
    free->flags = HAZ_FLAG_INUSE;
    ++g_cnt_activehaz;
    return &*free;
}

int HAZ_AvailablePool() {
    return hazardPoolSize - g_cnt_activehaz;
}

void HAZ_Iterate(bool (*visit)(NPCHazard&, void*), void* userData, Flags<HazardFlag> anyOf) {
    for (NPCHazard& hazard : g_hazards) {
        if (settled(hazard) && hazard.flags.hasAny(anyOf) && !visit(hazard, userData)) {
            return;
        }
    }
}

// The record's life.

void NPCHazard::WipeIt() {
    // These three outlast the wipe. After a `Cleanup` the model and the shadow cache are already
    // null, so then only the texture animation is really carried over.
    xModelInstance* const keptModel = model;
    UVAModelInfo* const keptInfo = uvaInfo;
    xShadowCache* const keptCache = shadowCache;
    *this = {};
    model = keptModel;
    uvaInfo = keptInfo;
    shadowCache = keptCache;
}

void NPCHazard::Reconfigure(en_npchaz newKind) {
    // Cleaning up must come before the wipe, because it needs the old kind to know which effects
    // to stop. The position is set after the configuration, so that it also reaches a model taken
    // there. The hazard keeps its place in the pool and in the count, but has to be started again.
    HAZNotify* const keptNotify = notify;
    zNPCCommon* const keptOwner = owner;
    const xVec3 keptPos = pos;
    Cleanup();
    WipeIt();
    flags = {HAZ_FLAG_INUSE, HAZ_FLAG_RESTARTED};
    ConfigHelper(newKind);
    PosSet(&keptPos);
    notify = keptNotify;
    owner = keptOwner;
    tell(*this, HAZ_NOTE_RECONFIG);
}

void NPCHazard::Start(const xVec3* position, float life) {
    // A life of zero or less keeps the time that is already in the record.
    if (life > 0.0f) {
        lifeLeft = life;
    }
    lifeTotal = lifeLeft;
    if (position) {
        PosSet(position);
    }
    flags.set({HAZ_FLAG_STARTED, HAZ_FLAG_FIRSTSTEP});
}

void NPCHazard::PosSet(const xVec3* position) {
    // With null, the stored position is just copied into the model's frame again.
    if (position) {
        pos = *position;
    }
    if (xMat4x3* frame = frameOf(*this)) {
        frame->pos = pos;
    }
}

void NPCHazard::Discard() {
    // Makes a second discard harmless: without it the listener would be told twice and the count
    // lowered twice.
    if (!inUse(*this)) {
        return;
    }
    // The listener is told first, while the record still has its flags, model and effects.
    tell(*this, HAZ_NOTE_DISCARD);
    Cleanup();
    g_cnt_activehaz = std::max(g_cnt_activehaz - 1, 0);
}

void NPCHazard::Kill() {
    if (inUse(*this)) {
        // The listener of a killed hazard gets two notes, this one and then the one from
        // `Discard`.
        tell(*this, HAZ_NOTE_KILL);
        Discard();
    }
}

void NPCHazard::Cleanup() {
    flags = {};
    FreeModel();
    if (shadowCache) {
        NPCC_ShadowCacheRelease(shadowCache);
        shadowCache = nullptr;
    }
    // The kind tells which of the effect data is in use, so a new kind that holds a bolt or a
    // streak needs a case here.
    switch (kind) {
        case NPC_HAZ_CATTLEPROD:
            hazardKillBolt(prod.bolt);
            hazardKillBolt(prod.boltMirror);
            break;
        case NPC_HAZ_MONCLOUD:
            hazardKillBolt(cloud.strike);
            hazardKillBolt(cloud.warn);
            break;
        case NPC_HAZ_TTFLIGHT:
        case NPC_HAZ_OILBUBBLE:
            stopStreak(arc.streak);
            break;
        default:
            break;
    }
}

zLightning* hazardStartBolt(en_npclyt preset, const xVec3& from, const xVec3& to, float seconds) {
    _tagLightningAdd request;
    NPCC_MakeLightningInfo(preset, &request);
    request.start = &from;
    request.end = &to;
    request.time = seconds;
    // The caller keeps the pointer and ends the bolt with `hazardKillBolt`, which also clears the
    // pointer so that a second call does nothing.
    request.flags.set(LightningFlag::Keep);
    return zLightningAdd(request);
}

void hazardKillBolt(zLightning*& bolt) {
    if (bolt) {
        zLightningKill(bolt);
        bolt = nullptr;
    }
}

bool NPCHazard::GrabModel(en_hazmodel which) {
    // The old model goes first, so after a failure the hazard has none.
    FreeModel();
    RpAtomic* const atomic = hazardRawModel(which);
    if (!atomic) {
        return false;
    }
    model = xModelInstanceAlloc(atomic);
    if (!model) {
        flags.clear(HAZ_FLAG_VISIBLE);
        return false;
    }
    // The new model stands at the origin, unturned, until `PosSet` and the orientation calls write
    // to its frame.
    xMat4x3 identity;
    xMat4x3Identity(identity);
    xModelSetFrame(model, identity);
    flags.set(HAZ_FLAG_VISIBLE);

    // The model may add to what the kind asks for, but takes nothing away.
    const PipeFlags pipe = xModelGetPipeFlags(atomic);
    if (pipe.destBlend() == PipeBlend::One) {
        flags.set(HAZ_FLAG_ADDITIVE);
    }
    if (pipe.lighting() == PipeLighting::OwnKit) {
        flags.set(HAZ_FLAG_UNLIT);
    }
    return true;
}

void NPCHazard::FreeModel() {
    if (model) {
        xModelInstanceFree(model);
        model = nullptr;
    }
}

UVAModelInfo* NPCHazard::GetUVAInfo(en_hazmodel which, float u, float v) {
    UVAModelInfo& info = hazardUVAnimInfo(which);
    if (!info.Valid()) {
        // Without the flag, the step does not queue this hazard for scrolling.
        flags.clear(HAZ_FLAG_UVANIM);
        return nullptr;
    }
    info.UVVelSet(u, v);
    return &info;
}

void NPCHazard::SetAlpha(float alpha) {
    if (model) {
        model->flags.set(ModelFlag::Tinted);
        model->alpha = alpha;
    }
}

// The frame.

void NPCHazard::TypData_RotMatStore(const xVec3* angles) {
    // The turn is for one step, not for one second: the random rates are scaled by the nominal
    // step here, and `Timestep` applies the result once per call whatever its `dt`.
    const xVec3 turn =
        angles ? *angles
               : xVec3{4.0f * pi * hazSpread(), 0.25f * pi * hazSpread(), 4.0f * pi * hazSpread()} *
                     nominalFrameStep;
    xMat3x3Euler(spin, turn);
    flags.set(HAZ_FLAG_SPINSET);
}

void NPCHazard::TypData_RotMatSet(const xMat3x3& m) {
    if (xMat4x3* frame = frameOf(*this)) {
        static_cast<xMat3x3&>(*frame) = m;
    }
}

void NPCHazard::TypData_RotMatApply(const xMat3x3& m) {
    if (xMat4x3* frame = frameOf(*this)) {
        xMat3x3Mul(*frame, m, *frame);
    }
}

void NPCHazard::OrientToDir(const xVec3& dir, bool roll) {
    xMat4x3* const frame = frameOf(*this);
    const float length = dir.length();
    // A direction of almost no length cannot be normalised, so the model keeps the orientation it
    // had.
    if (!frame || length < hazSmallLength) {
        return;
    }
    xMat3x3 look;
    xMat3x3LookVec(look, -(dir / length));
    if (roll) {
        xMat3x3 turn;
        // One full turn for each second lived: after 0.25 seconds the model has rolled by a
        // quarter.
        xMat3x3Rot(turn, look.at, twoPi * (lifeTotal - lifeLeft));
        xMat3x3Mul(look, look, turn);
    }
    // Only the rotation part is written, so the position in the frame stays.
    static_cast<xMat3x3&>(*frame) = look;
}

xVec3 NPCHazard::At() const {
    return model ? xModelGetFrame(model).at : g_Z3;
}

xVec3 NPCHazard::Right() const {
    return model ? xModelGetFrame(model).right : g_X3;
}

xVec3 NPCHazard::Up() const {
    return model ? xModelGetFrame(model).up : g_Y3;
}

// The position as last written to the model, which can lag behind `pos` during an update.
xVec3 NPCHazard::framePos() const {
    return model ? xModelGetFrame(model).pos : pos;
}

float NPCHazard::lifeElapsed() const {
    // `lifeLeft` runs on to -1, so a life of 2 seconds could otherwise give 3.
    return std::min(lifeTotal - lifeLeft, lifeTotal);
}

// Each frame.

void NPCHazard::Timestep(float dt) {
    // A flight whose impact was found at its start has no length: it is over.
    progress = lifeTotal == 0.0f ? 1.0f : std::clamp(1.0f - lifeLeft / lifeTotal, 0.0f, 1.0f);
    if (model && flags.has({HAZ_FLAG_SPINSET, HAZ_FLAG_PHYSICAL})) {
        TypData_RotMatApply(spin);
    }
    if (const HazKind* row = hazardKindOf(kind); row && row->update) {
        (this->*row->update)(dt);
    }
    // Comes last, so that a position changed by the kind's update reaches the model in the same
    // frame.
    PosSet(nullptr);
}

void zNPCHazard_Timestep(float dt) {
    if (g_cnt_activehaz == 0) {
        return;
    }
    HazardList list;
    for (NPCHazard* hazard : collectSorted(list, inUse)) {
        stepOne(*hazard, dt);
    }
    // Runs after all the steps, when the queue holds at most one hazard of each kind.
    scrollQueuedModels(dt);
}

// Draws either the opaque hazards or the others, so showing them all takes a call for each. The
// preset found on entry is put back at the end.
void zNPCCommon_Hazards_RenderAll(bool opaque) {
    if (g_cnt_activehaz == 0) {
        return;
    }
    const RenderPreset previous = zRenderStateCurrent();
    zRenderState(opaque ? RenderPreset::Opaque : RenderPreset::NpcTranslucent);
    xLightKit_Enable(sceneLightKit(), globals.world);

    // Only started ones: a configured hazard that nobody started is not drawn.
    HazardList list;
    const auto drawable = [](const NPCHazard& hazard) {
        return hazard.flags.has({HAZ_FLAG_INUSE, HAZ_FLAG_STARTED}) &&
               !hazard.flags.hasAny({HAZ_FLAG_RECYCLE, HAZ_FLAG_FIRSTSTEP});
    };
    for (NPCHazard* hazard : collectSorted(list, drawable)) {
        if (hazard->flags.has(HAZ_FLAG_OPAQUE) != opaque) {
            continue;
        }
        if (hazard->flags.has(HAZ_FLAG_UNLIT)) {
            renderUnlit(*hazard);
        } else {
            hazard->Render();
        }
        // Set again after each hazard, so that a cull mode changed by one drawing does not affect
        // the next.
        RwRenderStateSet(rwState::cullMode, RwCullMode::None);
    }

    xLightKit_Enable(nullptr, globals.world);
    zRenderState(previous);
}

// The module's hooks.

void zNPCHazard_Startup() {}

void zNPCHazard_Shutdown() {}

void zNPCHazard_KillEffects() {}

void zNPCHazard_ScenePrepare() {
    std::ranges::fill(g_hazards, NPCHazard{});
    g_cnt_activehaz = 0;
    g_haz_uvAnimQue = {};
    hazardForgetAssets(false);
}

void zNPCHazard_ScenePostInit() {
    zNPCHazard_InitEffects();
}

void zNPCHazard_SceneReset() {
    for (NPCHazard& hazard : g_hazards) {
        // `Kill` itself passes over records that are not in use: a discarded hazard keeps its
        // kind, so this test alone would let it through.
        if (hazard.kind != NPC_HAZ_NONE) {
            hazard.Kill();
        }
    }
    g_cnt_activehaz = 0;
}

void zNPCHazard_SceneFinish() {
    // Must come before the records are overwritten: models, shadow caches, bolts and streaks are
    // released through the pointers and handles in them.
    zNPCHazard_SceneReset();
    zNPCHazard_KillEffects();
    std::ranges::fill(g_hazards, NPCHazard{});
    g_cnt_activehaz = 0;
    g_haz_uvAnimQue = {};
    hazardForgetAssets(true);
}
