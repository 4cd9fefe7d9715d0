/// Every kind of object that a scene can hold.

#include <array>

#include "collision/motion/zMovePoint.h"
#include "collision/movers/xBoulderGenerator.h"
#include "collision/movers/xEntBoulder.h"
#include "collision/movers/zPendulum.h"
#include "collision/movers/zPlatform.h"
#include "collision/surfaces/zSurface.h"
#include "collision/surfaces/zVolume.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/particles/xParSys.h"
#include "effects/weather/xClimate.h"
#include "npc/common/xNPCBasic.h"
#include "player/bungee/bungeeAssets.h"
#include "player/bungee/bungee_state.h"
#include "player/hangable/zEntHangable.h"
#include "player/zEntPlayer.h"
#include "render/camera/xCameraAssets.h"
#include "render/camera/zCamMarker.h"
#include "render/camera/zCamera.h"
#include "render/camera/zCameraFly.h"
#include "render/camera/zCameraTweak.h"
#include "render/cinema/zCutsceneMgr.h"
#include "render/light/xFog.h"
#include "render/light/zLight.h"
#include "sound/xSFX.h"
#include "ui/hud/xHudAsset.h"
#include "ui/hud/xHudMeter.h"
#include "ui/hud/xHudModel.h"
#include "ui/hud/xHudText.h"
#include "ui/menus/zUIFont.h"
#include "ui/talk/zTalkBox.h"
#include "ui/talk/zTaskBox.h"
#include "ui/text/zTextBox.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xCounter.h"
#include "world/logic/xGroup.h"
#include "world/logic/xTimer.h"
#include "world/logic/zConditional.h"
#include "world/logic/zDispatcher.h"
#include "world/logic/zScript.h"
#include "world/objects/zBusStop.h"
#include "world/objects/zDiscoFloor.h"
#include "world/objects/zEGenerator.h"
#include "world/objects/zEntButton.h"
#include "world/objects/zEntDestructObj.h"
#include "world/objects/zEntPickup.h"
#include "world/objects/zEntSimpleObj.h"
#include "world/objects/zEntTeleportBox.h"
#include "world/objects/zEntTrigger.h"
#include "world/objects/zGust.h"
#include "world/objects/zTaxi.h"
#include "world/scene/zEnv.h"
#include "world/scene/zPortal.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneInitFuncs.h"
#include "world/scene/zSceneKind.h"

namespace {

// Starts a row for a kind whose objects `zSceneInitFunc_Default` creates. At this point the row
// holds just its name, types, builder, record size and `construct`; each chained call then returns
// a copy with one more function filled in, or two for `state`. `plain<xTimer>("Timer", ...)` thus
// gives `sizeof(xTimer)` and a `construct` that makes an `xTimer`, and no `init` until `.init`
// adds it. With `AssetType::Dynamic` the constructor also hashes the name into `dynamicType`, so
// the name of a dynamic row is a key that must match the assets and not a mere label.
template <class Record>
constexpr Kind<Record> plain(const char* name, BaseType baseType, AssetType assetType) {
    // The braces convert to `Kind<Record>` through its constructor, which therefore has to stay
    // non-explicit.
    return {name, baseType, assetType, zSceneInitFunc_Default};
}

/// A kind whose objects are filed in the scene's entity arrays.
template <class Record>
constexpr Kind<Record> entity(const char* name, BaseType baseType, AssetType assetType) {
    // The builder is the sole difference from `plain`, so the choice between the two helpers
    // decides whether the objects reach the entity arrays. Kinds with a builder of their own, such
    // as pickups, surfaces and the player, name it by using `Kind` directly.
    return {name, baseType, assetType, zSceneInitFunc_DefaultEnt};
}

// Passes the update on to the function pointer that the object itself holds, so that objects of
// one kind may behave differently. `Kind::call` casts to the record first, and the record then
// converts to its base `xEnt`, so one function serves every entity row that needs it. Since the
// row's `update` is set, `BaseTypeNeedsUpdate` answers true for the whole kind, even if some of
// its objects have no callback.
void ownCallback(xEnt* ent, xScene* scene, float dt) {
    // An object without a callback is passed over here, since the row cannot tell which of its
    // objects have one.
    if (ent->update) {
        ent->update(ent, scene, dt);
    }
}

// For `inPauseIf` on a kind whose objects all keep running during a pause. It takes `xBase`, to
// which a record pointer converts, so it is not tied to the one row that uses it.
bool always(const xBase*) {
    return true;
}

// Decided for each surface rather than for the kind: a surface of kind `Interface` goes on through
// `zSurfaceUpdate` while the game is paused, and the others stand still until it resumes.
bool belongsToInterface(const xSurface* surface) {
    return surface->kind == SurfaceKind::Interface;
}

// The first setup step of an environment, so `gCurEnv` is already set when `zEnvSetup` and
// `startClimate` run. Each call overwrites the pointer: with two environments in a scene, the one
// set up last stays current. The pointer leads into the scene's objects and is cleared by
// `forgetScene` when the scene goes.
void becomeCurrent(_zEnv* env) {
    gCurEnv = env;
}

// Shared by setup and reset, so that the climate starts from the asset's values both when the
// scene is built and after a lost life. It reads `env->asset`, and so can run only once the
// environment has been initialised.
void startClimate(_zEnv* env) {
    xClimateInitAsset(&gClimate, env->asset);
}

// The environment's `reset` function. Because the row has one, `resetObjects` calls it in place of
// sending the environment a forced Reset event.
void restartEnvironment(_zEnv* env) {
    // The camera is reset only if the asset's start camera is an object of this scene. An
    // identifier of 0, or one that no object carries, finds null and leaves the camera as it is.
    if (zSceneFindObject(env->asset->startCameraAssetID)) {
        zCameraReset(&globals.camera);
    }
    // Outside the condition, since the climate has to start over whether or not there is a start
    // camera.
    startClimate(env);
}

// The order is relied on. Saved games hold the objects' states in it, and the entity arrays begin
// with the triggers, the pickups and the simple objects.
// clang-format off
constexpr SceneKind assetKinds[] = {
    entity<zEntTrigger>("Trig", BaseType::Trigger, AssetType::Trigger)
        .init<zEntTriggerInit>()
        .state<zEntTriggerSave, zEntTriggerLoad>()
        .update<ownCallback>(),
    Kind<zMovePoint>("Move Point", BaseType::MovePoint, AssetType::MovePoint,
                     zSceneInitFunc_MovePoint)
        .init<zMovePointInit>()
        .setup<zMovePointSetup>()
        .state<zMovePointSave, zMovePointLoad>(),
    Kind<zEntPickup>("Pickup", BaseType::Pickup, AssetType::Pickup, zSceneInitFuncPickup)
        .init<zEntPickupInit>()
        .setup<zEntSetup, zEntPickup_Reset>()
        .state<zEntPickup_Save, zEntPickup_Load>()
        .update<ownCallback>(),
    entity<zEntSimpleObj>("Simple", BaseType::SimpleObject, AssetType::SimpleObject)
        .init<zEntSimpleObj_Init>()
        .setup<zEntSimpleObj_Setup>()
        .state<zEntSimpleObj_Save, zEntSimpleObj_Load>(),
    plain<xParSys>("ParticleSystem", BaseType::ParticleSystem, AssetType::ParticleSystem)
        .init<xParSysInit>()
        .setup<xParSysSetup>()
        .update<xParSysUpdate>(),
    plain<xParEmitter>("ParticleEmitter", BaseType::ParticleEmitter, AssetType::ParticleEmitter)
        .init<xParEmitterInit>()
        .setup<xParEmitterSetup>()
        .update<xParEmitterUpdate>(),
    entity<zEntSimpleObj>("Track", BaseType::Track, AssetType::Track)
        .init<zEntTrackPhysics_Init>()
        .setup<zEntSimpleObj_Setup>(),
    entity<zPlatform>("Platform", BaseType::Platform, AssetType::Platform)
        .init<zPlatform_Init>()
        .setup<zPlatform_Reset, zPlatform_Setup>()
        .reset<zPlatform_Reset>()
        .state<zPlatform_Save, zPlatform_Load>()
        .update<ownCallback>(),
    entity<_zPendulum>("Pendulum", BaseType::Pendulum, AssetType::Pendulum)
        .init<zPendulum_Init>()
        .setup<zPendulum_Reset, zPendulum_Setup>()
        .reset<zPendulum_Reset>()
        .state<zPendulum_Save, zPendulum_Load>()
        .update<ownCallback>(),
    entity<zEntHangable>("Hanger", BaseType::Hangable, AssetType::Hangable)
        .init<zEntHangable_Init>()
        .setup<zEntSetup>()
        .reset<zEntHangable_Reset>()
        .state<zEntHangable_Save, zEntHangable_Load>()
        .update<ownCallback>(),
    entity<zEntDestructObj>("DestructObj", BaseType::Destructible, AssetType::Destructible)
        .init<zEntDestructObj_Init>()
        .setup<zEntDestructObj_Setup>()
        .state<zEntDestructObj_Save, zEntDestructObj_Load>()
        .update<ownCallback>(),
    entity<xEntBoulder>("Boulder", BaseType::Boulder, AssetType::Boulder)
        .init<xEntBoulder_Init>()
        .setup<xEntBoulder_Setup>()
        .update<ownCallback>(),
    Kind<xEnt>("NPC", BaseType::Npc, AssetType::Npc, zSceneInitFunc_QZNPC)
        .setup<NPC_entwrap_setup>()
        .state<npcEntitySave, npcEntityLoad>()
        .update<ownCallback>(),
    entity<_zEntButton>("Button", BaseType::Button, AssetType::Button)
        .init<zEntButton_Init>()
        .setup<zEntButton_Reset, zEntButton_Setup>()
        .state<zEntButton_Save, zEntButton_Load>()
        .update<ownCallback>(),
    Kind<zEnt>("Player", BaseType::Player, AssetType::Player, zSceneInitFunc_Player)
        .reset<zEntPlayerReset>(),
    plain<xTimer>("Timer", BaseType::Timer, AssetType::Timer)
        .init<xTimerInit>()
        .state<xTimerSave, xTimerLoad>()
        .update<xTimerUpdate>()
        .inPauseIf<&xTimer::runsInPause>(),
    plain<_xCounter>("Counter", BaseType::Counter, AssetType::Counter)
        .init<xCounterInit>()
        .reset<xCounterReset>()
        .state<xCounterSave, xCounterLoad>(),
    plain<xSFX>("SFX", BaseType::SoundEffect, AssetType::SoundEffect)
        .init<xSFXInit>()
        .state<xSFXSave, xSFXLoad>(),
    plain<xGroup>("Group", BaseType::Group, AssetType::Group)
        .init<xGroupInit>()
        .setup<xGroupSetup>()
        .state<xGroupSave, xGroupLoad>(),
    plain<_zPortal>("Portal", BaseType::Portal, AssetType::Portal)
        .init<zPortalInit>()
        .state<zPortalSave, zPortalLoad>(),
    plain<zCamMarker>("Camera", BaseType::Camera, AssetType::Camera)
        .init<zCamMarkerInit>()
        .state<zCamMarkerSave, zCamMarkerLoad>(),
    Kind<xSurface>("Surface", BaseType::Surface, AssetType::Surface, zSceneInitFunc_Surface)
        .setup<zSurfaceSetup>()
        .state<zSurfaceSave, zSurfaceLoad>()
        .update<zSurfaceUpdate>()
        .inPauseIf<belongsToInterface>(),
    plain<zGust>("Gust", BaseType::Gust, AssetType::Gust)
        .init<zGustInit>()
        .state<zGustSave, zGustLoad>(),
    Kind<zVolume>("Volume", BaseType::Volume, AssetType::Volume, zSceneInitFunc_Volume)
        .state<&xVolume::Save, &xVolume::Load>(),
    plain<_zConditional>("Conditional", BaseType::Conditional, AssetType::Conditional)
        .init<zConditionalInit>()
        .state<zConditionalSave, zConditionalLoad>(),
    // Packages may hold these, but the game makes nothing of them.
    plain<xBase>("Lob Master", BaseType::LobMaster, AssetType::LobMaster),
    plain<_zEnv>("Env", BaseType::Environment, AssetType::Environment)
        .init<zEnvInit>()
        .setup<becomeCurrent, zEnvSetup, startClimate>()
        .reset<restartEnvironment>()
        .state<zEnvSave, zEnvLoad>(),
    plain<st_ZDISPATCH_DATA>("Dispatcher", BaseType::Dispatcher, AssetType::Dispatcher)
        .init<zDispatcher_Init>()
        .state<zDispatcher_Save, zDispatcher_Load>(),
    entity<_zUI>("UI", BaseType::UI, AssetType::UI)
        .init<zUIInitObject>()
        .setup<zEntSetup>()
        .state<zUI_Save, zUI_Load>(),
    // Called directly rather than through the object's own callback, which is always this one:
    // in most frames the update has nothing to do, and then it leaves the object unread.
    plain<zUIFont>("UI Font", BaseType::UIFont, AssetType::UIFont)
        .init<zUIFont_Init>()
        .state<zUIFont_Save, zUIFont_Load>()
        .update<zUIFont_Update>()
        .inPauseIf<always>(),
    plain<_xFog>("Fog", BaseType::Fog, AssetType::Fog)
        .init<xFogInit>()
        .state<xFogSave, xFogLoad>()
        .update<xFogUpdate>(),
    plain<_zLight>("Light", BaseType::Light, AssetType::Light)
        .init<zLightInit>()
        .state<zLightSave, zLightLoad>()
        .update<zLightUpdate>(),
    plain<zCutsceneMgr>("CutSceneMgr", BaseType::CutsceneManager, AssetType::CutsceneManager)
        .init<zCutsceneMgrInit>(),
    entity<zEGenerator>("EGenerator", BaseType::ElectricGenerator, AssetType::ElectricGenerator)
        .init<zEGenerator_Init>()
        .setup<zEGenerator_Setup, zEGenerator_Reset>()
        .reset<zEGenerator_Reset>()
        .state<zEGenerator_Save, zEGenerator_Load>()
        .update<ownCallback>(),
    plain<_zScript>("Script", BaseType::Script, AssetType::Script)
        .init<zScriptInit>()
        .state<zScriptSave, zScriptLoad>()
        .update<zScriptUpdate>(),
    plain<z_disco_floor>("Disco Floor", BaseType::DiscoFloor, AssetType::DiscoFloor)
        .init<&z_disco_floor::load>()
        .setup<&z_disco_floor::setup>()
        .update<&z_disco_floor::update>(),
};

// The name is the one whose hash the assets carry.
constexpr SceneKind dynamicKinds[] = {
    entity<_zEntTeleportBox>("game_object:Teleport", BaseType::TeleportBox, AssetType::Dynamic)
        .init<zEntTeleportBox_Init>()
        .setup<zEntTeleportBox_Setup>()
        .state<zEntTeleportBox_Save, zEntTeleportBox_Load>()
        .update<ownCallback>(),
    plain<zBusStop>("game_object:BusStop", BaseType::BusStop, AssetType::Dynamic)
        .init<zBusStop_Init>()
        .setup<zBusStop_Setup>()
        .update<zBusStop_Update>(),
    plain<ztextbox>("game_object:text_box", BaseType::TextBox, AssetType::Dynamic)
        .init<&ztextbox::load>(),
    plain<ztalkbox>("game_object:talk_box", BaseType::TalkBox, AssetType::Dynamic)
        .init<&ztalkbox::load>(),
    plain<ztaskbox>("game_object:task_box", BaseType::TaskBox, AssetType::Dynamic)
        .init<&ztaskbox::load>()
        .state<&ztaskbox::write, &ztaskbox::read>(),
    plain<xBoulderGenerator>("game_object:BoulderGenerator", BaseType::BoulderGenerator,
                             AssetType::Dynamic)
        .init<xBoulderGenerator_Init>(),
    plain<zTaxi>("game_object:Taxi", BaseType::Taxi, AssetType::Dynamic)
        .init<zTaxi_Init>()
        .setup<zTaxi_Setup>()
        .state<zTaxi_Save, zTaxi_Load>()
        .update<zTaxi_Update>(),
    plain<xhud::model_widget>(xhud::model_asset::typeName, BaseType::HudModel, AssetType::Dynamic)
        .init<&xhud::model_widget::load>(),
    plain<xhud::font_meter_widget>(xhud::font_meter_asset::typeName, BaseType::HudFontMeter, AssetType::Dynamic)
        .init<&xhud::font_meter_widget::load>(),
    plain<xhud::unit_meter_widget>(xhud::unit_meter_asset::typeName, BaseType::HudUnitMeter, AssetType::Dynamic)
        .init<&xhud::unit_meter_widget::load>(),
    plain<xhud::text_widget>(xhud::text_asset::typeName, BaseType::HudText, AssetType::Dynamic)
        .init<&xhud::text_widget::load>(),
    plain<bungee_state::hook_type>(bungee_state::hookTypeName, BaseType::BungeeHook,
                                   AssetType::Dynamic)
        .init<bungee_state::load>(),
    plain<zCameraFly>(CameraFly_asset::typeName, BaseType::FlyThrough, AssetType::Dynamic)
        .init<zCameraFly_Init>()
        .setup<zCameraFly_Setup>()
        .state<zCameraFly_Save, zCameraFly_Load>()
        .update<zCameraFly_Update>(),
    plain<zCameraTweak>(CameraTweak_asset::typeName, BaseType::CameraTweak, AssetType::Dynamic)
        .init<zCameraTweak_Init>()
        .state<zCameraTweak_Save, zCameraTweak_Load>(),
};
// clang-format on

constexpr auto kindsByBaseType = [] {
    // Slots that neither loop fills keep the default member values: no name, `BaseType::Unknown`
    // and null functions. That is the row `zSceneKindOf` gives for a base type that scenes do not
    // build. All of this runs at compile time, so a base type at or beyond `baseTypeCount` in
    // either table stops the build instead of writing past the array.
    std::array<SceneKind, baseTypeCount> kinds;
    // Base types must be unique across both tables, for a second row with the same one would
    // silently replace the first. Sharing a record type is fine: "Simple" and "Track" both use
    // `zEntSimpleObj`, yet keep separate rows, and only "Simple" saves a state.
    for (const SceneKind& kind : assetKinds) {
        // The position comes from the enumerator's value, so the order of the tables, which
        // matters for building and saving, has no effect here.
        kinds[static_cast<int>(kind.baseType)] = kind;
    }
    // The dynamic rows share a single asset type, which is one reason the array is indexed by base
    // type: that still tells them apart.
    for (const SceneKind& kind : dynamicKinds) {
        kinds[static_cast<int>(kind.baseType)] = kind;
    }
    // The array holds copies of the rows. A row from `zSceneKindOf` therefore equals the one in
    // `sInitTable` or `dynamic_types` but has another address, so compare rows by `baseType` and
    // not by pointer.
    return kinds;
}();

}  // namespace

// `constinit` makes sure the span is filled before any code runs, so even the initialiser of a
// global in another file can read it. The `extern` declaration in the header is what gives this
// const object external linkage; without that include it would be private to the file.
constinit const std::span<const SceneKind> sInitTable = assetKinds;
// All these rows carry `AssetType::Dynamic`, so the asset type alone cannot choose between them;
// `dynamicType`, the hash of the name, does. A new row needs both a name of its own and a base
// type of its own.
constinit const std::span<const SceneKind> dynamic_types = dynamicKinds;

// A plain array lookup, cheap enough to be made for each object, as `resetObjects` does. `type`
// must be below `baseTypeCount`. There is always a row to return, so callers test the function
// they want for null and not the row. The reference is to constant data and stays valid after the
// scene is gone.
const SceneKind& zSceneKindOf(BaseType type) {
    // For `BaseType::Timer` the row has `xTimerUpdate`, so `BaseTypeNeedsUpdate` is true. For
    // `BaseType::LobMaster` it has a name and a builder but no `update`, so the answer is false,
    // just as for a type with no row.
    return kindsByBaseType[static_cast<int>(type)];
}
