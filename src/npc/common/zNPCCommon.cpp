/// An NPC's way from its asset into the scene, and the hooks that all NPCs share.

#include "npc/common/zNPCCommon.h"
#include "npc/brain/xFactory.h"

#include "collision/level/iCollide.h"
#include "collision/motion/xEntDrive.h"
#include "effects/shrapnel/zShrapnelNames.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCCommonModule.h"
#include "npc/fx/zNPCFXCinematic.h"
#include "npc/support/NPCWidget.h"
#include "npc/support/zNPCSndLists.h"
#include "npc/support/zNPCSndTable.h"
#include "npc/support/zNPCSupport.h"
#include "packages/xST.h"
#include "render/anim/xAnimPlay.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

struct ShrapnelOfType {
    NpcType type;
    const char* name;
};

// Types may share a name, as the first two do. A type without a row leaves no shrapnel.
constexpr ShrapnelOfType shrapnelNames[] = {
    {NpcType::Hammer, shrapnelName::hammer},
    {NpcType::HamSpin, shrapnelName::hammer},
    {NpcType::ZivZiv, shrapnelName::tartar},
    {NpcType::Glove, shrapnelName::glove},
    {NpcType::Monsoon, shrapnelName::monsoon},
    {NpcType::Doraro, shrapnelName::doraro},
    {NpcType::ArfArf, shrapnelName::arfArf},
    {NpcType::Chuck, shrapnelName::chuck},
    {NpcType::Slick, shrapnelName::slick},
    {NpcType::Fodder, shrapnelName::fodder},
    {NpcType::FodBzzt, shrapnelName::fodBzzt},
    {NpcType::Chomper, shrapnelName::chomper},
    {NpcType::Duplotron, shrapnelName::duplotron},
    {NpcType::TikiWood, shrapnelName::tikiWood},
    {NpcType::TikiLovey, shrapnelName::tikiLovey},
    {NpcType::TikiQuiet, shrapnelName::tikiQuiet},
    {NpcType::TikiThunder, shrapnelName::tikiThunder},
    {NpcType::TikiStone, shrapnelName::tikiStone},
};

AssetView findShrapnel(NpcType type) {
    for (const ShrapnelOfType& row : shrapnelNames) {
        if (row.type == type) {
            return xSTFindAsset(xStrHash(row.name)).ofType(AssetType::Shrapnel);
        }
    }
    return {};
}

/// The model has not been placed yet, so these measure it about its own origin.
void measureSphere(NPCConfig& config, const xModelInstance* model) {
    xSphere sphere;
    iSphereForModel(sphere, model);
    // A sphere keeps its radius in x alone. Code that reads the extent has to look at
    // `BoundMainIsBox` first, because a box keeps its three edge lengths there.
    config.BoundMainExtent = {sphere.r, 0.0f, 0.0f};
    // A centre at the origin counts as not configured, so a configured one is kept even when the
    // extent is measured.
    if (config.BoundMainCenter == g_O3) {
        config.BoundMainCenter = sphere.center;
        // Lifts the sphere until it no longer reaches below the model's origin. With a radius of
        // 0.6, a centre at height 0.4 goes up to 0.6, while one at 1.0 stays.
        config.BoundMainCenter.y = std::max(sphere.center.y, sphere.r);
    }
}

void measureBox(NPCConfig& config, const xModelInstance* model) {
    xBox box;
    iBoxForModel(box, model);
    config.BoundMainExtent = box.upper - box.lower;
    if (config.BoundMainCenter == g_O3) {
        config.BoundMainCenter = box.halfExtents();
    }
}

}  // namespace

void zNPCCommon::Init(xEntAsset* entAsset) {
    xNPCBasic::Init(entAsset);
    // The asset must really be a `zNPCAsset`, as the cast checks nothing. Its links start right
    // behind it, 108 bytes from its beginning, which is where `record + 1` points.
    auto* record = static_cast<zNPCAsset*>(entAsset);
    entass = record;
    npcass = &record->npc;
    link = linkCount > 0 ? reinterpret_cast<xLinkAsset*>(record + 1) : nullptr;

    parmdata = zEntGetModelParams(record->modelID);
    // NPCs of the same model share one configuration. `parmdata` is fetched and `cfg_npc` is set
    // before `ParseINI` runs, so that it has parameters to read and a record to fill.
    cfg_npc = ConfigFind(record->modelID);
    if (!cfg_npc) {
        cfg_npc = ConfigCreate(record->modelID);
        ParseINI();
    }
    if (cfg_npc->ScaleModel != g_O3) {
        flg_misc.set(NpcMiscFlag::Scaled);
    }
    // Comes after the configuration is complete, because the bound takes its shape from there.
    InitBounds();
}

void zNPCCommon::InitBounds() {
    // An extent of zero means that none was configured. The measured one is written to the shared
    // configuration, so later NPCs of this model find it and skip the measuring.
    if (cfg_npc->BoundMainExtent == g_O3) {
        const auto measure = cfg_npc->BoundMainIsBox ? measureBox : measureSphere;
        measure(*cfg_npc, model);
    }
    placeBound(Pos());
}

// The order matters. The settings must be found before `Reset` copies them, and the links read
// before `SelfSetup`, where a kind builds its brain and `AddScripting` looks at the flag that they
// set. The brain must exist before its immediate transitions can be held back.
void zNPCCommon::Setup() {
    xNPCBasic::Setup();
    npcsetass = zNPCSettings_Find(npcass->settingsID);
    ParseLinks();
    if (LassoInit()) {
        LassoSetup();
    }
    SelfSetup();
    explosion = findShrapnel(SelfType());

    // The first goal must not start before the rest of the scene has been set up.
    const bool wasImmediate = psy_instinct && psy_instinct->ImmTranIsOn();
    if (wasImmediate) {
        psy_instinct->ImmTranOff();
    }
    Reset();
    // Switched on again only if it was on before, so a brain that had it off keeps it off.
    if (wasImmediate) {
        psy_instinct->ImmTranOn();
    }
}

void zNPCCommon::ParseLinks() {
    for (const xLinkAsset& each : links()) {
        const Event trigger = each.srcEvent;
        // Relies on the script events lying next to each other in `Event`; both ends count. One
        // such link is enough.
        if (trigger >= Event::NPCScriptScriptBegin && trigger <= Event::NPCScriptLeadPlayer) {
            flg_misc.set(NpcMiscFlag::Scripted);
        }
    }
}

void zNPCCommon::ParseProps() {
    MvptReset();
}

void zNPCCommon::Reset() {
    // The base version must run first. Through `RestoreColFlags` it overwrites `physicsFlags`, and
    // would undo the choice of gravity made below.
    xNPCBasic::Reset();
    entShadow->dst_cast = cfg_npc->DistShadowCast;
    entShadow->radius[xEntShadow::RADIUS_CACHE] = cfg_npc->ShadowCacheRadius;
    entShadow->radius[xEntShadow::RADIUS_CAMERA] = cfg_npc->ShadowRasterRadius;

    ParseProps();
    // A fresh copy, which drops whatever events have changed in the NPC's own settings since the
    // last reset.
    npcset = zNPCSettings(*npcsetass);
    // Sets or clears the flag to match the asset, so an NPC hidden or shown during play returns to
    // the state that the level gave it.
    flags.set(EntFlag::Visible, entass->flags.has(EntFlag::Visible));
    physicsFlags.set(PhysicsFlag::Gravity, flg_move.has(NpcMoveFlag::Walks));
    // Null for an NPC without an animation player. The others go back to the start of the first
    // state in their table.
    if (xAnimSingle* single = AnimCurSingle()) {
        xAnimPlaySetState(single, AnimGetTable()->stateList, 0.0f);
    }

    // Null unless a kind overrides the getter, and then the NPC has no drive to prepare.
    drv_data = PRIV_GetDriverData();
    if (drv_data) {
        xEntDriveInit(drv_data, this);
        drv_data->flags.set(DriveFlag::FollowYaw);
    }
    if (lassdata) {
        lassdata->stage = LassoStage::Ready;
    }
}

void zNPCCommon::SelfDestroy() {
    if (psy_instinct) {
        // The manager has to let go of the brain while the pointer is still known. Clearing it
        // afterwards makes a second call do nothing.
        xBehaveMgr_GetSelf()->UnSubscribe(psy_instinct);
        psy_instinct = nullptr;
    }
}

// A kind calls this while it builds its brain. Limbo is the one goal here for which the kind
// supplies no callback.
void zNPCCommon::AddBaseline(xPsyche* psyche, const BaselineCallbacks& callbacks) {
    psyche->addGoalWith(GoalId::Idle, callbacks.idle);
    psyche->addGoalWith(GoalId::Wander, callbacks.wander);
    psyche->addGoalWith(GoalId::Patrol, callbacks.patrol);
    psyche->addGoalWith(GoalId::Waiting, callbacks.waiting);
    psyche->addGoalWith(GoalId::Fidget, callbacks.fidget);
    psyche->AddGoal(GoalId::Limbo);
    AddDEVGoals(psyche);
}

void zNPCCommon::AddScripting(xPsyche* psyche, const ScriptCallbacks& callbacks) {
    // The flag comes from `ParseLinks`, so a call before that would add nothing even to a scripted
    // NPC.
    if (!flg_misc.has(NpcMiscFlag::Scripted)) {
        return;
    }
    psyche->addGoalWith(GoalId::Script, callbacks.script);
    psyche->addGoalWith(GoalId::ScriptAnim, callbacks.anim);
    psyche->addGoalWith(GoalId::ScriptAttack, callbacks.attack);
    psyche->addGoalWith(GoalId::ScriptMove, callbacks.move);
    psyche->addGoalWith(GoalId::ScriptFollow, callbacks.follow);
    psyche->addGoalWith(GoalId::ScriptLead, callbacks.lead);
    psyche->addGoalWith(GoalId::ScriptWait, callbacks.wait);
}

xFactoryInst* ZNPC_Create_Common(u32 type, VrzMemGrow* grow, void*) {
    static constexpr FactoryClass only[] = {classRow<zNPCCommon>(NpcType::Common)};
    return createFromClasses(only, type, grow);
}

void ZNPC_Destroy_Common(xFactoryInst* item) {
    delete item;
}

void ZNPC_Common_Startup() {
    NPCSupport_Startup();
    NPCS_Startup();
    zNPCSettings_MakeDummy();
    zNPCFXStartup();
}

// Takes the systems down in the reverse of the order in which `ZNPC_Common_Startup` brought them
// up.
void ZNPC_Common_Shutdown() {
    zNPCFXShutdown();
    NPCS_Shutdown();
    NPCSupport_Shutdown();
}

void zNPCCommon_ScenePrepare() {
    NPCS_SndTimersReset();
    NPCS_SndTablePrepare(g_sndTrax_General);
    NPCSupport_ScenePrepare();
    zNPCCommon_WonderReset();
}

void zNPCCommon_ScenePostInit() {
    NPCSupport_ScenePostInit();
}

void zNPCCommon_SceneReset() {
    NPCSupport_SceneReset();
    zNPCPlyrSnd_Reset();
}

void zNPCCommon_SceneFinish() {
    ConfigSceneDone();
    NPCSupport_SceneFinish();
}

void zNPCCommon_Timestep(xScene*, float dt) {
    NPCSupport_Timestep(dt);
    NPCS_SndTimersUpdate(dt);
    zNPCPlyrSnd_Update(dt);
}

// Switches off a visible talk prompt once the scene has a portal pending. Without one it leaves
// the prompt alone, so it can be called at any time during a scene.
void zNPCCommon_EjectPhlemOnPawz() {
    if (!globals.sceneCur->pendingPortal) {
        return;
    }
    NPCWidget* prompt = NPCWidget_Find(en_NPC_UI_WIDGETS::Talk);
    if (prompt && prompt->IsVisible()) {
        prompt->Off(nullptr, true);
    }
}
