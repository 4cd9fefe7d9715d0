/*
 * Builds the machine around two helpers: a spawner that releases the robots and a psyche whose
 * goals decide what the machine does. Setup fetches the spawner, SelfSetup the psyche, and
 * ParseLinks then feeds the spawner its points and children. Each frame steps the spawner, the
 * goal and the common NPC code in that order. Messages go to the goals first, and what they leave
 * is turned into notices for the spawner. The effect methods are called by the live goal and share
 * emitters that are looked up for each scene.
 */
#include "enemies/duplotron/zNPCTypeDuplotron.h"

#include "collision/motion/zMovePoint.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCAnimTables.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/spawner/zNPCSpawner.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCOwned.h"
#include "npc/support/zNPCSndLists.h"
#include "npc/support/zNPCSndTable.h"
#include "platform/base/convert.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"

#include <cstdio>
#include <iterator>

namespace {

constexpr const char* g_strz_dupoanim[] = {animState::unknown, animState::idle01,
                                           animState::spawn01, animState::shiver01,
                                           animState::hurt01};
// This checks the number of names, not their order, which must follow DupoAnim because stateOf
// uses the enum value as the index.
static_assert(std::size(g_strz_dupoanim) == static_cast<size_t>(DupoAnim::Count));
// Filled by ZNPC_Duplotron_Startup, which must run before any state is asked for through stateOf.
u32 g_hash_dupoanim[std::size(g_strz_dupoanim)];

u32 stateOf(DupoAnim anim) {
    return g_hash_dupoanim[static_cast<int>(anim)];
}

/// The player's every blow, blasts, thunder and the machine itself, but not the lasso, carrying
/// or throwing.
constexpr Flags<Vulnerable> machineVulnerable =
    (vulnerableToPlayer | Vulnerable::AtAll | Vulnerable::ThunderBlast | Vulnerable::Blast)
        .without({Vulnerable::Carry, Vulnerable::Throw, Vulnerable::Rope});
// Pins the exact bits, so a change to the set above or to the values of Vulnerable stops the
// build.
static_assert(machineVulnerable.raw() == 0x9EFF0007);

/// Players and NPCs bump into it.
constexpr CollisionMask bumpedBy = {CollisionClass::Npc, CollisionClass::Player};

/// What the machine does with the scene events that reach it.
struct MailRow {
    Event event;
    bool tells;  ///< The spawner gets `notice`.
    SpawnerNotice notice;
    // What DupoHandleMail returns. False lets zNPCCommon::NPCMessage see the event as well, as
    // with NPCSetActiveOff.
    bool consumed;
};

constexpr MailRow mailRows[] = {
    {Event::DuplotronPause, true, SpawnerNotice::Pause, true},
    {Event::DuplotronResume, true, SpawnerNotice::Resume, true},
    {Event::DuplotronKillKids, true, SpawnerNotice::CeaseAndCleanUp, true},
    {Event::NPCSetActiveOff, true, SpawnerNotice::Pause, false},
};

// The effects, found again after every scene init.

constexpr int stackBone = 11;
constexpr float smokeReach = 25.0f;
constexpr float smokeBurst = 5.0f;
constexpr float smokeJitter = 0.1f;
constexpr float smokeRise = 0.1f;
constexpr float lampSeconds = 0.5f;
constexpr int overheatEvery = 5;

xParEmitter* g_pemit_smoky = nullptr;
xParEmitter* g_pemit_steam = nullptr;
xParEmitter* g_pemit_overheat = nullptr;
xParEmitterCustomSettings parfSmoky;
xParEmitterCustomSettings g_parf_steam;
xParEmitterCustomSettings parfOverheat;
// One counter for all machines, counted in calls of VFXOverheat and not in time.
int cntOverheat = overheatEvery;

// An emitter that isn't found leaves its pointer null, and the effect methods then skip it. Smoke
// overrides only the position. The other two also override the velocity, and the upward one set
// here is replaced before each emission.
void DUPO_InitEffects() {
    g_pemit_smoky = zParEmitterFind(emitterName::duploSmoke);
    g_pemit_steam = zParEmitterFind(emitterName::duploSteam);
    g_pemit_overheat = zParEmitterFind(emitterName::duploOverheat);
    parfSmoky = {};
    parfSmoky.flags = ParCustomFlag::Position;
    for (xParEmitterCustomSettings* rising : {&g_parf_steam, &parfOverheat}) {
        *rising = {};
        rising->flags = {ParCustomFlag::Position, ParCustomFlag::Velocity};
        rising->vel = g_Y3;
    }
}

void DUPO_KillEffects() {}

}  // namespace

// The factory and the module.

xFactoryInst* ZNPC_Create_Duplotron(u32 type, VrzMemGrow* grow, void*) {
    return new (type, grow) zNPCDuplotron(NpcType{type});
}

void ZNPC_Destroy_Duplotron(xFactoryInst* item) {
    delete item;
}

void ZNPC_Duplotron_Startup() {
    npcHashAnimNames(g_strz_dupoanim, g_hash_dupoanim);
}

void zNPCDuplotron_ScenePostInit() {
    DUPO_InitEffects();
}

void zNPCDuplotron_SceneFinish() {
    DUPO_KillEffects();
}

xAnimTable* ZNPC_AnimTable_Duplotron() {
    using enum AnimStateFlag;
    xAnimTable* table = xAnimTableNew("zNPCDupltron");
    const struct {
        DupoAnim anim;
        Flags<AnimStateFlag> flags;
    } states[] = {{DupoAnim::Idle01, Loop},
                  {DupoAnim::Spawn01, Once},
                  {DupoAnim::Shiver01, Loop},
                  {DupoAnim::Hurt01, Hold}};
    for (const auto& [anim, flags] : states) {
        xAnimTableNewState(table,
                           {.name = g_strz_dupoanim[static_cast<int>(anim)], .flags = flags});
    }
    // These are indices into the names, 1 for Idle01 to 4 for Hurt01. Unknown, at 0, gets neither
    // a state nor a place here.
    constexpr int standard[] = {1, 2, 3, 4};
    constexpr int idle = static_cast<int>(DupoAnim::Idle01);
    NPCC_BuildStandardAnimTran(table, g_strz_dupoanim, standard, idle, 0.2f);
    return table;
}

// The machine.

void zNPCDuplotron::Init(xEntAsset* entAsset) {
    zNPCCommon::Init(entAsset);
    // Set after the common Init, so these values stand whatever it has put there.
    flg_move = NpcMoveFlag::Stationary;
    flg_vuln = machineVulnerable;
}

void zNPCDuplotron::Setup() {
    // This may be null. The machine then still clanks, smokes and explodes, but it spawns nothing
    // and its lamps stay dark, so every use of `spawner` has to test it.
    spawner = zNPCSpawner_GetInstance();
    if (spawner) {
        spawner->Subscribe(this);
    }
    zNPCCommon::Setup();
    if (spawner) {
        // Only 1 chooses separate waves; any other value means continuous spawning.
        const auto mode =
            npcset.duploWaveMode == 1 ? en_SM_WAVE_MODE::Discrete : en_SM_WAVE_MODE::Continuous;
        spawner->SetWaveMode(mode, npcset.duploSpawnDelay, npcset.duploSpawnLifeMax);
    } else {
        std::fprintf(stderr, "machine %08x: no spawner is free, so it spawns nothing\n", id);
    }
    cfg_npc->ownSounds = g_sndTrax_Duplotron;
    NPCS_SndTablePrepare(g_sndTrax_Duplotron);
}

void zNPCDuplotron::Reset() {
    zNPCCommon::Reset();
    if (spawner) {
        spawner->Reset();
    }
    flags.set(EntFlag::NoShadow);
    if (psy_instinct) {
        // Setting the live goal runs its Enter, which takes a machine that was counting down or
        // dead back to work.
        psy_instinct->GoalSet(GoalId::DuploLive, true);
    }
}

void zNPCDuplotron::SelfSetup() {
    psy_instinct = xBehaveMgr_GetSelf()->Subscribe(this);
    xPsyche* psyche = psy_instinct;
    psyche->BrainBegin();
    psyche->AddGoal(GoalId::DuploLive);
    psyche->AddGoal(GoalId::DuploDead);
    psyche->AddGoal(GoalId::Limbo);
    psyche->BrainEnd();
    // The live goal is also the psyche's safety goal.
    psyche->SetSafety(GoalId::DuploLive);
    // This only reports the problem, and the machine goes on without its stack bone.
    if (model->boneCount < stackBone) {
        std::fprintf(stderr,
                     "machine %08x: its model has no bone %d for its stack, so bone 0 stands in\n",
                     id, stackBone);
    }
}

void zNPCDuplotron::ParseLinks() {
    zNPCCommon::ParseLinks();
    // ParseChild uses the spawner without a test, so this check must stay, and Setup must have run
    // before the links are parsed.
    if (spawner) {
        zNPCOwnedWalk(*this, [&](xBase& object) { ParseChild(object); });
    }
}

// Sorts one linked object: a move point becomes a place to spawn at, an NPC becomes a child to
// release, and anything else is ignored. A refused object is only reported, and the links after it
// are still read.
void zNPCDuplotron::ParseChild(xBase& object) {
    if (auto* point = objectCast<zMovePoint>(&object)) {
        if (!spawner->AddSpawnPoint(point)) {
            std::fprintf(stderr, "machine %08x: a seventeenth spawn point %08x is refused\n", id,
                         point->id);
        }
    } else if (auto* npc = objectCast<xNPCBasic>(&object)) {
        if (!spawner->AddSpawnNPC(static_cast<zNPCCommon*>(npc))) {
            std::fprintf(stderr, "machine %08x: a seventeenth child %08x is refused\n", id,
                         npc->id);
        }
    }
}

void zNPCDuplotron::Process(xScene* scene, float dt) {
    // The spawner is stepped whatever the goal is doing, also during the countdown. What ends the
    // spawning is the Cease notice from SDS_BigRedButton, not a missing step.
    if (spawner) {
        spawner->Timestep(dt);
    }
    if (psy_instinct) {
        psy_instinct->Timestep(dt);
    }
    zNPCCommon::Process(scene, dt);
}

CollisionMask zNPCDuplotron::ColChkByFlags() const {
    return bumpedBy;
}

CollisionMask zNPCDuplotron::ColPenByFlags() const {
    return bumpedBy;
}

// The machine counts as alive through its whole countdown, until DuploDead is the active goal.
// Without a psyche it is always alive.
bool zNPCDuplotron::IsAlive() const {
    return !psy_instinct || psy_instinct->GIDOfActive() != GoalId::DuploDead;
}

void zNPCDuplotron::tellSpawner(SpawnerNotice notice, void* data) {
    if (spawner) {
        spawner->Notify(notice, data);
    }
}

void zNPCDuplotron::DuploNotice(SpawnerNotice notice, void* data) {
    tellSpawner(notice, data);
}

// Turns a goal and a cue into an animation state. The live goal uses it both to play a cue and to
// find out whether the spawn animation is already running, so a changed cue must be changed in
// CheckPlayer and NPCMessage too. Resume falls to the default and gives the idle state.
u32 zNPCDuplotron::AnimPick(GoalId goal, GoalSpot spot, xGoal*) {
    if (goal == GoalId::DuploDead) {
        return stateOf(DupoAnim::Hurt01);
    }
    if (goal != GoalId::DuploLive) {
        return stateOf(DupoAnim::Idle01);
    }
    switch (spot) {
        case GoalSpot::FirstCue:
            return stateOf(DupoAnim::Shiver01);
        case GoalSpot::SecondCue:
            return stateOf(DupoAnim::Spawn01);
        case GoalSpot::ThirdCue:
            return stateOf(DupoAnim::Hurt01);
        default:
            return stateOf(DupoAnim::Idle01);
    }
}

// Offers the message to the current goal, then to the last recovery goal, then to the machine and
// at last to the common code; the first to return true ends it. Both casts rely on every goal of
// this psyche being a zNPCGoalCommon.
bool zNPCDuplotron::NPCMessage(NPCMsg* msg) {
    if (psy_instinct) {
        auto* current = static_cast<zNPCGoalCommon*>(psy_instinct->GetCurGoal());
        if (current && current->NPCMessage(msg)) {
            return true;
        }
        auto* recovery = static_cast<zNPCGoalCommon*>(psy_instinct->GetPrevRecovery());
        // When both are the same goal, it has already turned the message down and must not get it
        // twice.
        if (recovery && recovery != current && recovery->NPCMessage(msg)) {
            return true;
        }
    }
    return DupoHandleMail(msg) || zNPCCommon::NPCMessage(msg);
}

bool zNPCDuplotron::DupoHandleMail(NPCMsg* msg) {
    // Damage that no goal took ends here, so the common code never handles a blow to this machine.
    if (msg->msgid == NpcMsgId::Damage) {
        return true;
    }
    if (msg->msgid != NpcMsgId::SysEvent) {
        return false;
    }
    const Event event = msg->sysevent.event;
    // This takes in every event between the two, so it depends on their order in the Event enum.
    // They are swallowed without telling the spawner.
    if (event >= Event::DuplotronWaveBegin && event <= Event::DuplotronMaxNPCExpired) {
        return true;
    }
    for (const MailRow& row : mailRows) {
        if (row.event == event) {
            tellSpawner(row.notice, nullptr);
            return row.consumed;
        }
    }
    return false;
}

// Effects.

void zNPCDuplotron::VFXSmokeStack(float dt) {
    // The phase moves on before the early return, so the rhythm keeps running while no smoke is
    // shown.
    const float phase = NPCC_TmrCycle(tmr_smoke, dt, 1.0f);
    if (!g_pemit_smoky || IsAttackFrame(-1.0f, 0) == 0 || NPCC_ds2_toCam(Pos()) > SQ(smokeReach)) {
        return;
    }
    // The sine makes the bursts: at a phase of 0.25 it gives 5 puffs a frame, and through the
    // second half of each second it is negative and gives none.
    const int puffs = saturate<int>(smokeBurst * std::sin(twoPi * phase));
    if (puffs < 1) {
        return;
    }
    // Worked from the inside out: the stack bone's matrix takes its origin into the space of bone
    // 0, and bone 0's matrix takes that into the world.
    const xVec3 top = xMat4x3Toworld(BoneMat(0), xMat4x3Toworld(BoneMat(stackBone), g_O3));
    for (int puff = 0; puff < puffs; ++puff) {
        // Each puff is shifted by up to 0.1 either way in x and z, and starts 0.1 above the stack.
        parfSmoky.pos = top + xVec3{smokeJitter * 2.0f * (xurand() - 0.5f), smokeRise,
                                    smokeJitter * 2.0f * (xurand() - 0.5f)};
        xParEmitterEmitCustom(g_pemit_smoky, dt, &parfSmoky);
    }
}

void zNPCDuplotron::VFXOverheat(float dt) {
    if (!xEntIsVisible(this) || model->flags.has(ModelFlag::Hidden)) {
        return;
    }
    // Vents on every fifth call, so a single visible machine vents 24 times in its 120 frames. A
    // hidden one returns above and leaves the count alone.
    if (--cntOverheat > 0) {
        return;
    }
    cntOverheat = overheatEvery;
    const auto vent = [&](NpcVertex vertex, xParEmitter* emitter, xParEmitterCustomSettings& how) {
        xVec3 at;
        if (!emitter || !GetVertPos(vertex, at)) {
            return;
        }
        // Only the speed comes from the emitter's own velocity: (0, 3, 4) gives 5. The direction
        // runs from the machine's centre out through the vertex, so each vent blows away from the
        // body.
        const xVec3 configured = emitter->asset->vel;
        const float speed = configured.length();
        how.pos = at;
        how.vel = xVec3Normalized(at - Center()) * speed;
        xParEmitterEmitCustom(emitter, dt, &how);
    };
    for (const NpcVertex smoke :
         {NpcVertex::DmgSmokeA, NpcVertex::DmgSmokeB, NpcVertex::DmgSmokeC}) {
        vent(smoke, g_pemit_overheat, parfOverheat);
    }
    vent(NpcVertex::DmgFlameC, g_pemit_steam, g_parf_steam);
}

void zNPCDuplotron::VFXCycleLights(float dt, int urgency) {
    if (tmr_lights < 0.0f) {
        idx_light = (idx_light + 1) % lampCount;
        tmr_lights = lampSeconds;
    }
    // Urgency speeds up the chase by counting the same frame more than once: 0 counts it once, 1
    // twice, and 2 or more three times. At 1, half a second of lamp time passes in a quarter.
    const int counts = 1 + (urgency != 0 ? 1 : 0) + (urgency > 1 ? 1 : 0);
    for (int count = 0; count < counts; ++count) {
        countDown(tmr_lights, dt);
    }
    const bool dark = !spawner || spawner->flg_spawner.has(SpawnerFlag::Paused);
    for (int lamp = 0; lamp < lampCount; ++lamp) {
        // No spawner or a paused one darkens all lamps, even in the countdown. Otherwise urgency
        // lights each lamp at random on every call, and without it only the lamp at `idx_light` is
        // lit.
        const bool lit = dark ? false : urgency > 0 ? (xrand() & 1) != 0 : lamp == idx_light;
        if (lit) {
            // The lamps are atomics 1 to 5 of the model; atomic 0 is left alone.
            ModelAtomicShow(lamp + 1);
        } else {
            ModelAtomicHide(lamp + 1);
        }
    }
}
