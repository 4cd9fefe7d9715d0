#pragma once

/// Eleven small particle families (parties) that robots, their hazards, fireworks and cutscenes
/// emit into. Each is one manager over a fixed array, set up at most once a scene by whoever needs
/// it. Every frame the NPC step ages and moves each party's particles and hands the visible ones to
/// the particle tanks, which draw them. The families' rows and rules are in
/// zNPCParticleFamilies.h.

#include <array>

#include "effects/tanks/xPTankPool.h"
#include "platform/base/Flags.h"
#include "platform/base/vectors.h"
#include "platform/kit/particleTank.h"
#include "world/flow/zGameExtras.h"

struct RwTexture;

enum class en_nparptyp : s32 {
    None,
    OilBubble,
    TubeSpiral,
    TubeConfetti,
    GloveDust,
    MonsoonRain,
    DoraroZeez,
    ChuckSplash,
    ZivZivGunk,
    DogBreath,
    VisSplash,
    Firework,
    Count,
};

inline constexpr int nparPartyCount = static_cast<int>(en_nparptyp::Count);

/// The row of its family that a particle follows. Each family names its own.
enum class en_nparmode : s8 {};

template <class FamilyMode>
constexpr en_nparmode nparMode(FamilyMode mode) {
    return static_cast<en_nparmode>(mode);
}

enum class NparFlag : u32 {
    RunsInPause = 0x1,
    RunsInCutscene = 0x2,
};

enum class NparDataFlag : u8 {
    CellFixed = 0x2,  ///< Its texture corners stay as born.
};

/// One particle. Copied whole; a new one is cleared before its family fills it.
struct NPARData {
    xVec3 pos;
    float width = 0.0f;
    float height = 0.0f;
    RpPTankTexCorners uv = {{0.0f, 0.0f}, {1.0f, 1.0f}};
    RwRGBA color;
    float timeLeft = 0.0f;    ///< Seconds.
    float life = 0.0f;        ///< Seconds, as born.
    float randFactor = 0.0f;  ///< From 0.5 to 1, drawn at birth.
    xVec3 vel;
    u8 spare[2] = {};
    Flags<NparDataFlag> flags;
    en_nparmode mode = {};
    u32 spareWords[3] = {};
};

/// Nothing reads it; set-up keeps what it is given.
struct NPARXtraData {};

struct NPARMgmt;
using NparUpdate = void (*)(NPARMgmt& mgmt, float dt);

struct NPARInfo {
    NparUpdate update;
    s32 capacity;
    const char* textureName;  ///< Null for none.
    Flags<NparFlag> flags;
};

extern const std::array<NPARInfo, nparPartyCount> g_npar_info;

/// One party. Its live particles are always the first `count` of the array.
struct NPARMgmt {
    en_nparptyp type = en_nparptyp::None;
    Flags<NparFlag> flags;
    NPARData* particles = nullptr;  ///< In the scene's memory; forgotten, not freed.
    s32 count = 0;
    s32 capacity = 0;
    RwTexture* texture = nullptr;  ///< Null when the scene lacks it.
    NPARXtraData* xtraData = nullptr;
    void** userData = nullptr;

    void Init(en_nparptyp partyType, void** user, NPARXtraData* extra);
    void Clear() { *this = {}; }
    void Done() { Clear(); }
    void Reset() { KillAll(); }
    void KillAll() { count = 0; }
    bool IsReady() const { return capacity != 0 && particles != nullptr; }

    /// A cleared particle, or null when the party is full.
    NPARData* NextAvail();

    /// Moves the last live particle into the hole: order is not kept.
    void PromoteTail(int index);

    void UpdateAndRender(float dt);
};

void NPAR_ScenePrepare();
/// Every particle dies, but the parties stay set up.
void NPAR_SceneReset();
void NPAR_SceneFinish();
void NPAR_Timestep(float dt);

/// Sets the party up unless it is, and returns it.
NPARMgmt* NPAR_PartySetup(en_nparptyp type, void** user = nullptr, NPARXtraData* extra = nullptr);

/// Null unless it was set up in this scene.
NPARMgmt* NPAR_FindParty(en_nparptyp type);

/// The game-extras flags of the day, refreshed every frame. The tube flames colour by them.
void NPAR_CheckSpecials();
extern Flags<DateFlag> g_gameExtrasFlags;
extern s32 g_mon;
extern s32 g_day;
extern Flags<DateFlag> g_isSpecialDay;  ///< The extras flags but `MidMarch`.
extern bool g_doNPARCull;               ///< Particles outside the view are not drawn.

// What every family's update does around its own rules.

enum class NparBlend { Normal, Additive };

/// The party's tank batch for one frame.
class NparBatch {
public:
    NparBatch(const NPARMgmt& mgmt, NparBlend blend);
    ~NparBatch();
    NparBatch(const NparBatch&) = delete;

    /// Draws the particle unless it is out of view.
    void add(const NPARData& par);

private:
    ptank_pool__pos_color_size_uv2 writer_;
    bool textured_;
    bool full_ = false;  ///< The tanks had no room left this frame.
};

/// Position, colour, size and texture corners, in that order.
void NPAR_CopyNPARToPTPool(const NPARData& par, ptank_pool__pos_color_size_uv2& writer);

/// The share of life left, from 1 at birth to 0 at death.
float npcParticleLifeLeft(const NPARData& par);

/// Ages every live particle by `step`, applies `rule(par, t, age)` with t the share of life left
/// and age = 1 - t, removes the expired and draws the rest.
template <class Rule>
void npcParticleUpdateParty(NPARMgmt& mgmt, float step, NparBlend blend, const Rule& rule) {
    NparBatch batch(mgmt, blend);
    int index = 0;
    while (index < mgmt.count) {
        NPARData& par = mgmt.particles[index];
        par.timeLeft -= step;
        const float t = npcParticleLifeLeft(par);
        rule(par, t, 1.0f - t);
        if (par.timeLeft < 0.0f) {
            mgmt.PromoteTail(index);
            continue;
        }
        batch.add(par);
        ++index;
    }
}
