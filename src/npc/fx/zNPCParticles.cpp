/*
 * Holds one manager per party type in a table indexed by the type's value, and runs the busy ones
 * once a frame. A scene must go through NPAR_ScenePrepare before the first NPAR_PartySetup,
 * because a manager that still counts as ready keeps its old array. After that, emitters take
 * slots with NextAvail, and NPAR_Timestep refreshes the date globals and calls each family's
 * update through g_npar_info. NparBatch is the drawing end: it is opened for one party, filters
 * the particles handed to it and flushes the tank writer when it goes out of scope.
 */
#include "npc/fx/zNPCParticles.h"

#include <algorithm>
#include <memory>

#include "effects/zEffectTextureNames.h"
#include "foundation/memory/xMemMgr.h"
#include "npc/fx/zNPCParticleFamilies.h"
#include "npc/fx/zNPCTextureNames.h"
#include "npc/support/zNPCGeometry.h"
#include "platform/kit/camera.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr Flags<NparFlag> inCutscenes = NparFlag::RunsInCutscene;

/// The days that colour the flames: all but mid-March.
constexpr Flags<DateFlag> specialDays = Flags<DateFlag>::fromRaw(0x1F7);

constexpr std::size_t particleAlignment = 16;

std::array<NPARMgmt, nparPartyCount> g_npar_mgmt;

NPARMgmt& managerOf(en_nparptyp type) {
    return g_npar_mgmt[static_cast<std::size_t>(type)];
}

// None passes as well as the real families. Its row has no capacity, so its manager never becomes
// ready and NextAvail on it gives null.
bool validType(en_nparptyp type) {
    return type >= en_nparptyp::None && type < en_nparptyp::Count;
}

template <class Visit>
void forEachManager(const Visit& visit) {
    std::ranges::for_each(g_npar_mgmt, visit);
}

// An empty party is skipped, which also keeps None out, whose row has no update to call. When a
// pause and a cutscene coincide, a party needs both flags. A skipped party is neither aged nor
// drawn, so its particles keep the time they had left.
bool mayRun(const NPARMgmt& mgmt, bool paused, bool cutscene) {
    return mgmt.count >= 1 && (!paused || mgmt.flags.has(NparFlag::RunsInPause)) &&
           (!cutscene || mgmt.flags.has(NparFlag::RunsInCutscene));
}

}  // namespace

// Indexed by en_nparptyp, so the rows must stay in the order of that enum. No row sets
// RunsInPause, so every party stands still in a pause; the fireworks also stand still in
// cutscenes.
const std::array<NPARInfo, nparPartyCount> g_npar_info = {{
    {nullptr, 0, nullptr, {}},
    {NPAR_Upd_OilBubble, 128, npcTexture::oilBubble, inCutscenes},
    {NPAR_Upd_TubeSpiral, 256, npcTexture::tubeletFlame, inCutscenes},
    {NPAR_Upd_TubeConfetti, 64, npcTexture::tubeletConfetti, inCutscenes},
    {NPAR_Upd_GloveDust, 64, npcTexture::gloveDust, inCutscenes},
    {NPAR_Upd_MonsoonRain, 64, npcTexture::monsoonRain, inCutscenes},
    {NPAR_Upd_DoraroZeez, 32, npcTexture::doraroZeez, inCutscenes},
    {NPAR_Upd_ChuckSplash, 128, npcTexture::chuckDripDrop, inCutscenes},
    {NPAR_Upd_ZivZivGunk, 256, npcTexture::tartarGunk, inCutscenes},
    {NPAR_Upd_DogBreath, 64, npcTexture::chomperBreath, inCutscenes},
    {NPAR_Upd_VisSplash, 32, npcTexture::visSplash, inCutscenes},
    {NPAR_Upd_Fireworks, 128, effectTexture::firework, {}},
}};

Flags<DateFlag> g_gameExtrasFlags;
s32 g_mon = 0;
s32 g_day = 0;
Flags<DateFlag> g_isSpecialDay;
bool g_doNPARCull = true;

void NPARMgmt::Init(en_nparptyp partyType, void** user, NPARXtraData* extra) {
    const NPARInfo& info = g_npar_info[static_cast<std::size_t>(partyType)];
    const std::size_t bytes = sizeof(NPARData) * static_cast<std::size_t>(info.capacity);
    NPARData* array = nullptr;
    if (bytes != 0) {
        array = static_cast<NPARData*>(xMemAlloc(gActiveHeap, bytes, particleAlignment));
        // The heap hands back raw memory, so the particles are constructed in place rather than
        // assigned.
        std::uninitialized_fill_n(array, info.capacity, NPARData{});
    }
    *this = {
        .type = partyType,
        .flags = info.flags,
        .particles = array,
        .count = 0,
        .capacity = info.capacity,
        .texture = info.textureName ? NPCC_FindRWTexture(info.textureName) : nullptr,
        .xtraData = extra,
        .userData = user,
    };
}

// An unset manager has count and capacity both 0 and so gives null before its null array is
// touched. The pointer is good only until the next removal, which may put another particle in that
// slot.
NPARData* NPARMgmt::NextAvail() {
    if (count == capacity) {
        return nullptr;
    }
    NPARData& par = particles[count++];
    // The slot may still hold a particle that died earlier.
    par = {};
    return &par;
}

// With 5 live and index 1, count drops to 4 and particles[4] is copied over particles[1]. A loop
// that removes must look at the same index again, as npcParticleUpdateParty does, or the moved
// particle misses its turn.
void NPARMgmt::PromoteTail(int index) {
    --count;
    particles[index] = particles[count];
}

void NPARMgmt::UpdateAndRender(float dt) {
    g_npar_info[static_cast<std::size_t>(type)].update(*this, dt);
}

void NPAR_ScenePrepare() {
    forEachManager([](NPARMgmt& mgmt) { mgmt.Clear(); });
}

void NPAR_SceneReset() {
    forEachManager([](NPARMgmt& mgmt) { mgmt.Reset(); });
}

void NPAR_SceneFinish() {
    forEachManager([](NPARMgmt& mgmt) { mgmt.Done(); });
    g_gameExtrasFlags = {};
    g_mon = 0;
    g_day = 0;
}

void NPAR_Timestep(float dt) {
    const bool paused = zGameIsPaused();
    const bool cutscene = npcCutsceneIsPlaying();
    // Comes before the parties, so that their updates see this frame's flags. It runs in a pause
    // too.
    NPAR_CheckSpecials();
    forEachManager([&](NPARMgmt& mgmt) {
        if (mayRun(mgmt, paused, cutscene)) {
            mgmt.UpdateAndRender(dt);
        }
    });
}

NPARMgmt* NPAR_PartySetup(en_nparptyp type, void** user, NPARXtraData* extra) {
    if (!validType(type)) {
        return nullptr;
    }
    NPARMgmt& mgmt = managerOf(type);
    // For a party that is already set up, `user` and `extra` are ignored and the first caller's
    // stay.
    if (!mgmt.IsReady()) {
        mgmt.Init(type, user, extra);
    }
    return &mgmt;
}

NPARMgmt* NPAR_FindParty(en_nparptyp type) {
    if (!validType(type)) {
        return nullptr;
    }
    NPARMgmt& mgmt = managerOf(type);
    return mgmt.IsReady() ? &mgmt : nullptr;
}

void NPAR_CheckSpecials() {
    g_gameExtrasFlags = zGameExtras_ExtrasFlags();
    zGameExtras_MoDay(g_mon, g_day);
    g_isSpecialDay = g_gameExtrasFlags & specialDays;
}

// A particle born with 2 s that has 0.5 s left gives 0.25. Time below zero counts as zero, so a
// rule's last call on an expiring particle sees 0 and not a negative share.
float npcParticleLifeLeft(const NPARData& par) {
    return divideOr(std::max(0.0f, par.timeLeft), par.life, 0.0f);
}

NparBatch::NparBatch(const NPARMgmt& mgmt, NparBlend blend) : textured_(mgmt.texture != nullptr) {
    writer_.texture = mgmt.texture;
    writer_.srcBlend = RwBlendFunction::SrcAlpha;
    writer_.destBlend =
        blend == NparBlend::Additive ? RwBlendFunction::One : RwBlendFunction::InvSrcAlpha;
    writer_.reset();
}

NparBatch::~NparBatch() {
    writer_.flush();
}

void NparBatch::add(const NPARData& par) {
    // Without its picture a party lives on unseen.
    if (!textured_) {
        return;
    }
    const RwCamera* const camera = globals.camera.rwCamera;
    // With no camera the test is skipped and the particle goes on to the tanks.
    if (g_doNPARCull && camera &&
        RwCameraFrustumTestSphere(camera, {par.pos, par.width}) == RwFrustumTest::Outside) {
        return;
    }
    // Once the writer has run out, the rest of the batch is dropped for this frame. Those
    // particles still age and move, and get another chance with the next frame's batch.
    if (full_) {
        return;
    }
    writer_.next();
    if (!writer_.valid()) {
        full_ = true;
        return;
    }
    NPAR_CopyNPARToPTPool(par, writer_);
}

void NPAR_CopyNPARToPTPool(const NPARData& par, ptank_pool__pos_color_size_uv2& writer) {
    *writer.pos = par.pos;
    *writer.color = par.color;
    *writer.size = {par.width, par.height};
    *writer.uv = par.uv;
}
