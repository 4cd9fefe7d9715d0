/// Building a scene from its packages.

#include <algorithm>

#include "collision/grid/xPartition.h"
#include "collision/motion/xEntMotion.h"
#include "collision/shapes/zCollGeom.h"
#include "collision/surfaces/zSurface.h"
#include "effects/bursts/xFXFireworks.h"
#include "effects/chains/xFFX.h"
#include "effects/emitters/zEmitterNames.h"
#include "effects/lightning/zLightning.h"
#include "effects/marks/xDecal.h"
#include "effects/particles/zParCmd.h"
#include "effects/screen/xScrFx.h"
#include "effects/shrapnel/zShrapnel.h"
#include "effects/tanks/xPTankPool.h"
#include "effects/tanks/zParPTank.h"
#include "effects/trails/xFXRibbon.h"
#include "effects/trails/xFXStreak.h"
#include "effects/weather/xClimate.h"
#include "effects/xFX.h"
#include "foundation/input/xPad.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/text/xString.h"
#include "npc/manager/zNPCMgr.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "player/lasso/zLasso.h"
#include "player/zEntPlayerSound.h"
#include "render/anim/zAnimAssets.h"
#include "render/anim/zAnimList.h"
#include "render/camera/zCameraTweak.h"
#include "render/light/xFog.h"
#include "render/light/xLightKit.h"
#include "render/light/zLight.h"
#include "render/model/xModel.h"
#include "render/model/zRenderState.h"
#include "render/shadow/xShadow.h"
#include "sound/iSnd.h"
#include "sound/xSnd.h"
#include "sound/zWorldSoundNames.h"
#include "ui/menus/zUI.h"
#include "ui/menus/zUIWorldSelect.h"
#include "ui/talk/zTalkBox.h"
#include "ui/talk/zTaskBox.h"
#include "ui/text/zTextBox.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGame.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zScreens.h"
#include "world/objects/zActionLine.h"
#include "world/objects/zDiscoFloor.h"
#include "world/objects/zEntDestructObj.h"
#include "world/objects/zEntPickup.h"
#include "world/objects/zGoo.h"
#include "world/scene/xEnv.h"
#include "world/scene/zEnv.h"
#include "world/scene/zSceneInitFuncs.h"
#include "world/scene/zSceneInternal.h"
#include "world/scene/zSceneObjHashtable.h"

// Marks of the two nested memory levels. A reload leaves `sceneStart` as it was, while `package`
// is taken anew on each `zSceneInit`.
SceneMemory gSceneMemory;

namespace {

// A `.KOZ` package for which `xSTPreLoadScene` returns less than this is unloaded again, and the
// scene goes on without it.
constexpr s32 oldestKozVersion = 0xA000F;

constexpr u16 maxTriggers = 200;
constexpr u16 maxStatics = 2048;
constexpr u16 maxDynamics = 2068;
constexpr u16 maxNpcs = 250;
constexpr u32 identifierSlots = 4096;
constexpr int maxGooObjects = 24;
// Added to the scene's NPC count to size the shadow manager: 30 NPCs give 40.
constexpr int shadowCastersBesideNpcs = 10;

// Compared as whole codes with the upper-cased scene code, so entries must be in upper case.
constexpr u32 echoingScenes[] = {
    fourCC("OJ06"), fourCC("XN03"), fourCC("JV01"), fourCC("JV02"), fourCC("JV03"),
    fourCC("JV04"), fourCC("JV05"), fourCC("WW04"), fourCC("QB02"),
};

/// Draws the loading screen's frames and counts its progress.
class LoadingProgress {
public:
    void show(const char* message) const { zGameScreenTransitionUpdate(percent_, message); }

    void advance(const char* message) {
        percent_ += step;
        show(message);
    }

    void finish(const char* message) {
        percent_ = 100.0f;
        show(message);
    }

    /// Loads what has been queued, and closes the package's file.
    void waitFor(u32 sceneID, PackageKind kind) {
        // The percentage counts steps and not bytes: it begins at 2, and three passes bring it to
        // 8. The body runs before the test, so even a package that loads in one step gets a frame.
        // Only `finish` sets the value to 100.
        do {
            percent_ += step;
            zGameScreenTransitionUpdate(percent_, "... scene loading ...\n", clearBlack);
        } while (xSTLoadStep(sceneID) < 1.0f);
        xSTDisconnect(sceneID, kind);
    }

private:
    static constexpr float step = 2.0f;
    float percent_ = step;
};

// Unpacks the code to text, raises it and packs it again, so "b101" becomes the code of "B101".
// The level table and the list of echoing scenes compare exactly and would miss a lower-case code.
u32 upperCased(u32 sceneID) {
    SceneCodeText code(sceneID);
    xStrupr(code.text);
    return packSceneCode(code.text);
}

void loadSiblingPackage(u32 sceneID, LoadingProgress& progress) {
    progress.show("... scene preload ...\n");
    if (xSTPreLoadScene(sceneID, nullptr, PackageKind::Koz) >= oldestKozVersion) {
        xSTQueueSceneAssets(sceneID, PackageKind::Koz);
        progress.waitFor(sceneID, PackageKind::Koz);
    } else {
        // Every load step advances all open packages, so it cannot be left open.
        xSTUnLoadScene(sceneID, PackageKind::Koz);
    }
}

void loadMainPackage(u32 sceneID, LoadingProgress& progress) {
    xSTPreLoadScene(sceneID, nullptr, PackageKind::Kav);
    xSTQueueSceneAssets(sceneID, PackageKind::Kav);
    progress.advance("... scene asset queue ...\n");
    progress.waitFor(sceneID, PackageKind::Kav);
}

// `globals.sceneCur` and `sceneID` are set before any object is built, because the builders'
// reports and the test for resident packages read them. The record is made after the `package`
// level is pushed, and so belongs to that level.
zScene* createSceneRecord(u32 sceneID) {
    auto* scene = xMemNew<zScene>();
    globals.sceneCur = scene;
    xSceneInit(scene, maxTriggers, maxStatics, maxDynamics, maxNpcs);
    scene->env = xMemNew<xEnv>();
    scene->sceneID = sceneID;
    return scene;
}

void startSoundAndRumble() {
    zEntPlayer_LoadSounds();
    iSndInitSceneLoaded();
    xPadRumbleEnable(globals.padPort, globals.rumbleOn);
}

void makeCurrent(zScene* scene) {
    xSTSwitchScene(scene->sceneID, nullptr, nullptr);
    // These hooks let code that knows only `xScene` find objects and names. `zSceneGetName` is
    // overloaded, and the type of each field picks the version that it gets.
    scene->resolveID = zSceneFindObject;
    scene->idToName = zSceneGetName;
    scene->baseToName = zSceneGetName;
    g_xSceneCur = scene;
}

void prepareSubsystems() {
    xPTankPoolSceneEnter();
    zParPTankSceneEnter();
    xDecalInit();
    xFXScenePrepare();
    zLasso_scenePrepare();
    // The count comes from the loaded assets, so this must run after `loadMainPackage`.
    zNPCMgr_scenePrepare(xSTAssetCountByType(AssetType::Npc));
    zAnimListInit();
    zGooInit(maxGooObjects);
}

/// Gives each object asset the base type of its kind, whatever the package says, since that byte
/// chooses what the object is cast to. Returns how many there are.
u32 stampBaseTypes(std::span<const SceneKind> kinds) {
    u32 count = 0;
    for (const SceneKind& kind : kinds) {
        for (const AssetView& asset : zSceneAssetsOf(kind)) {
            if (auto* head = asset.record<xBaseAsset>()) {
                head->baseType = kind.baseType;
            }
            // Counted even when the asset has no readable head. The sum sizes the `base` array, so
            // it may come out higher than the number of objects built, but must not come out
            // lower.
            ++count;
        }
    }
    return count;
}

void prepareKinds() {
    zCollGeom_Init();
    zUI_Init();
    ztextbox::init();
    ztalkbox::init();
    ztaskbox::init();
    // `zSceneInitFunc_Surface` makes no surfaces, but files those it can get by index, so they
    // must exist before the kinds are built.
    zSurfaceInit();
    z_disco_floor::init();
}

void createPools() {
    // `zSceneSet` enters each object here, so the table must be ready before the first kind is
    // built.
    zSceneObjHashtableInit(identifierSlots);
    xFFXPoolInit(12);
    xFFXShakePoolInit(3);
    xFFXRotMatchPoolInit(1);
    xEntSceneInit();
    xEntMotionDebugInit(static_cast<u16>(xSTAssetCountByType(AssetType::Platform) +
                                         xSTAssetCountByType(AssetType::Pendulum) +
                                         xSTAssetCountByType(AssetType::Button)));
    // Starts without a volume. `zSceneInitFunc_Volume` later passes in each volume of the scene.
    zLightSetVolume(nullptr);
    xPartitionReset();
    xFXRibbonSceneEnter();
}

// The order of the table is the order of the objects in `base`. Each kind is built in one go,
// which keeps its objects in the unbroken run that `objectsOf` relies on.
void buildKinds(zScene* scene, std::span<const SceneKind> kinds) {
    for (const SceneKind& kind : kinds) {
        kind.sceneInit(scene, kind);
    }
}

// Counts first and copies second, so that the array is allocated at its exact size. `copy_if`
// keeps the order, so the list leaves here in the order of building.
void buildUpdateList(zScene* scene) {
    const auto needsUpdate = [](const xBase* object) {
        return BaseTypeNeedsUpdate(object->baseType);
    };
    const std::span<xBase*> objects = scene->objects();
    scene->num_update_base =
        static_cast<u32>(std::count_if(objects.begin(), objects.end(), needsUpdate));
    scene->update_base = xMemNewArray<xBase*>(scene->num_update_base);
    std::copy_if(objects.begin(), objects.end(), scene->update_base, needsUpdate);
}

void buildObjects(zScene* scene) {
    // Stamping comes first, since whatever is built afterwards may be cast by that byte. The two
    // tables together give the room needed in `base`.
    const u32 assetCount = stampBaseTypes(sInitTable) + stampBaseTypes(dynamic_types);
    prepareKinds();

    // On only while the pools and objects are made. It must be cleared at the end, or model
    // instances made later would still be created under it.
    xModelInstStaticAlloc = true;
    // `zSceneSet` appends at `num_base`, so the array needs its full size before the first object
    // arrives.
    scene->base = xMemNewArray<xBase*>(assetCount);
    createPools();
    buildKinds(scene, sInitTable);
    buildKinds(scene, dynamic_types);
    buildUpdateList(scene);
    xModelInstStaticAlloc = false;
}

/// The lines before the last have said what was left out of the packages.
void requireEssentials(const zScene& scene) {
    const SceneCodeText code(scene.sceneID);
    const char* package = xSTPackageOfScene(scene.sceneID);
    // This check has to stay first, because the next one reads the world's identifier through
    // `zen`.
    if (!scene.zen) {
        reportStop(package, "scene %s has no usable ENV asset", code.text);
    }
    if (!scene.env->geom) {
        const u32 world = scene.zen->asset->bspAssetID;
        // Blames the package that holds the world if one does, and otherwise the scene's own
        // package.
        reportStop(xST_xAssetID_KAVFullPath(world) ? xSTPackageOf(world) : package,
                   "scene %s has no level world: its ENV asset names %08X", code.text, world);
    }
    if (scene.countOf(BaseType::Player) == 0) {
        reportStop(package, "scene %s has no usable PLYR asset", code.text);
    }
}

void prepareLightKits() {
    const s32 count = xSTAssetCountByType(AssetType::LightKit);
    for (s32 i = 0; i < count; ++i) {
        xLightKit_Prepare(xSTFindAssetByType(AssetType::LightKit, i));
    }
}

sound_effect environmentalEffectOf(u32 sceneID) {
    const bool echoes = std::count(std::begin(echoingScenes), std::end(echoingScenes), sceneID) > 0;
    return echoes ? sound_effect::Cave : sound_effect::None;
}

/// The subsystems that look for objects, which all exist by now.
void startSubsystems(zScene* scene) {
    zUI_ScenePortalInit(scene);
    zLightResolveLinks();
    zRenderStateInit();
    xFXStreakInit();
    xFXShineInit();
    xFXFireworksInit(emitterName::fireworksTrail, emitterName::fireworks1, emitterName::fireworks2,
                     worldSound::fireworksExplode, worldSound::fireworksTrail);
    zFeetGetIDs();
    zLightningInit();
    zParCmdFindClipVolumes();
    zEntDestructObj_FindFX();
    zShrapnel_SceneInit(scene);
    zCameraTweakGlobal_Reset();
    zActionLineInit();
    xScrFxLetterboxReset();
    // Needs the final NPC count, so it cannot move ahead of `buildObjects`.
    xShadowManager_Init(static_cast<int>(scene->countOf(BaseType::Npc)) + shadowCastersBesideNpcs);
    prepareLightKits();
    xClimateInit(&gClimate);
    xSndSetEnvironmentalEffect(environmentalEffectOf(scene->sceneID));
    gFrameClock.startSmoothing();
    FootstepHackSceneEnter();
    zEntPickup_SceneEnter();
    xFXSceneInit();
    iSndSuspendCD(false);
}

}  // namespace

// Memory is stacked in the order of loading: the outer level with the `.KOZ` package, then the
// inner level with the scene record, the main package and the objects. A reload finds the outer
// level still in place and builds only the inner one. The subsystems start last, since they search
// for finished objects.
void zSceneInit(u32 sceneID, bool reload) {
    // Must come before anything uses the code, as packages, level lookup and sound effect all take
    // this value.
    sceneID = upperCased(sceneID);
    xFogClearFog();
    xSndSceneInit();
    if (!reload) {
        // Pushed before the sibling package is loaded, so that the package lies inside this level.
        // On a reload the level already exists, and a second push would lose its mark.
        gSceneMemory.sceneStart = xMemPushBase();
    }

    zGameScreenTransitionBegin();
    zParPTankInit();
    LoadingProgress progress;
    if (globals.enableKavKoz && !reload) {
        loadSiblingPackage(sceneID, progress);
    }

    // Pushed after the sibling package, so that dropping back to this mark leaves that package in
    // memory.
    gSceneMemory.package = xMemPushBase();
    zScene* scene = createSceneRecord(sceneID);
    loadMainPackage(sceneID, progress);

    progress.advance("...initializing scene - sound\n");
    startSoundAndRumble();
    makeCurrent(scene);
    zSceneInitPipes();
    prepareSubsystems();

    progress.finish("...initializing scene - base types\n");
    buildObjects(scene);
    // Stops here when the environment, level world or player is absent, before the subsystems
    // start.
    requireEssentials(*scene);
    zGameScreenTransitionEnd();

    startSubsystems(scene);
}
