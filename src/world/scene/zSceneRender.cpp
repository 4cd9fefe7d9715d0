/// The order in which a frame is drawn. The other subsystems supply the steps and rely on it.

#include "effects/bursts/xFXAura.h"
#include "effects/bursts/xFXRing.h"
#include "effects/game/zFXBubbles.h"
#include "effects/lightning/zLightning.h"
#include "effects/marks/xDecal.h"
#include "effects/particles/xParMgr.h"
#include "effects/particles/xParSys.h"
#include "effects/screen/xScrFx.h"
#include "effects/shrapnel/zShrapnel.h"
#include "effects/tanks/xPTankPool.h"
#include "effects/tanks/zParPTank.h"
#include "effects/trails/xFXRibbon.h"
#include "effects/trails/xFXStreak.h"
#include "foundation/math/xMath.h"
#include "foundation/system/xTRC.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/manager/zNPCMgr.h"
#include "npc/support/zNPCGlyph.h"
#include "packages/xST.h"
#include "platform/kit/camera.h"
#include "platform/kit/renderState.h"
#include "player/cruise/cruise_bubble.h"
#include "player/rescue/oob_state.h"
#include "player/zEntPlayerRender.h"
#include "render/cinema/xCutscene.h"
#include "render/cinema/zCutsceneMgr.h"
#include "render/light/xLightKit.h"
#include "render/light/xSkyDome.h"
#include "render/light/zLight.h"
#include "render/model/xModelBucket.h"
#include "render/model/zRenderState.h"
#include "render/shadow/xShadow.h"
#include "render/shadow/xShadowSimple.h"
#include "ui/hud/zHud.h"
#include "ui/menus/xCM.h"
#include "ui/menus/zUI.h"
#include "ui/talk/zTalkBox.h"
#include "ui/text/zTextBox.h"
#include "world/flow/zGame.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zMenu.h"
#include "world/objects/zActionLine.h"
#include "world/objects/zDiscoFloor.h"
#include "world/objects/zEntPickup.h"
#include "world/objects/zEntPickupRender.h"
#include "world/objects/zEntSimpleObj.h"
#include "world/scene/zEnv.h"
#include "world/scene/zSceneInternal.h"

// Draws a frame of the current scene in two passes with the screen effects between them: first the
// world, then what lies over it, such as text boxes, menus and the HUD. In the world pass opaque
// things come before shadows and shadows before translucent things, and translucent models wait in
// the model bucket until that last stage. Steps draw under the preset that zRenderState selected
// last, so a step moved to another group would draw with other settings. The scene, the world and
// the camera are taken from globals. The setters at the end only store values, which later frames
// or the scene's save read.
ScreenAdjustment gScreenAdjustment;

namespace {

/// What the card lacked at start-up.
struct CardShortage {
    s32 bytesNeeded = 0;
    s32 availOnDisk = 0;
    s32 neededFiles = 0;
} cardShortage;

// The callers pass null after a lit group, so that its kit is not still the last one chosen when
// the next step draws.
void lightWith(xLightKit* kit) {
    xLightKit_Enable(kit, globals.world);
}

void renderLevel(const zScene& scene) {
    zRenderState(RenderPreset::SkyDome);
    xSkyDome_Render();

    zRenderState(RenderPreset::Level);
    // The local lights are there for the environment alone: they go before the disco floor and the
    // models are drawn.
    zLightAddLocalEnv();
    zEnvRender(scene.env);
    zLightRemoveLocalEnv();

    zRenderState(RenderPreset::Opaque);
    z_disco_floor::render_all();
}

/// Draws those that have no manager to draw them, except the player. Returns whether it met that.
bool renderEntities(const zScene& scene) {
    // Simple objects are skipped, since their manager draws them in renderModels. With 4 triggers,
    // 10 pickups and 50 simple objects among 100 entities, the loop covers indices 64 to 99, from
    // the last to the first.
    const std::span<xEnt*> entities =
        zSceneEntitiesAfterPickups(&scene).subspan(zSceneSimpleObjects(&scene).size());
    bool metPlayer = false;
    for (auto entry = entities.rbegin(); entry != entities.rend(); ++entry) {
        xEnt* ent = *entry;
        if (ent->collisionClass == CollisionClass::Player) {
            // Only noted here, because renderModels draws the player later, after the opaque
            // models of the bucket and the pickup list.
            metPlayer = true;
        } else if (ent->collisionClass != CollisionClass::Trigger && ent->render &&
                   !interfaceCast(ent)) {
            lightWith(ent->lightKit);
            ent->render(ent);
        }
    }
    return metPlayer;
}

void renderPlayer() {
    xEnt& player = globals.player.ent;
    // Where oob_state::render returns true, it takes the place of the player's own render call.
    if (!oob_state::render()) {
        lightWith(player.lightKit);
        player.render(&player);
        lightWith(nullptr);
    }
}

/// Translucent models are only collected here.
void renderModels(const zScene& scene) {
    const std::span<zEntPickup> pickups = scene.block<zEntPickup>();

    // The bucket must be open before the first step that may put a model in it. Its opaque models
    // are drawn at the end of this group, its translucent ones only in renderTranslucent.
    xModelBucket_Begin();
    zEntSimpleObj_MgrUpdateRender(globals.world, globals.frameStep);
    zEntSimpleObj_MgrCustomRender();
    const bool hasPlayer = renderEntities(scene);
    zShrapnel_Render();
    zEntPickup_Render(pickups);
    xModelBucket_RenderOpaque();

    // Glyphs and hazards are drawn in two halves: true asks for the one that belongs here, false
    // for the one in renderTranslucent.
    zNPCCommon_Glyphs_RenderAll(true);
    zNPCCommon_Hazards_RenderAll(true);
    lightWith(nullptr);
    zEntPickup_RenderList(pickups);
    if (hasPlayer) {
        renderPlayer();
    }
}

void renderCutscene(const zScene& scene) {
    // zSceneSetup sets the manager to null, so a scene may have none. Nothing is drawn either
    // while the cutscene is not ready.
    xCutscene* cutscene = globals.cutsceneMgr ? globals.cutsceneMgr->cutscene : nullptr;
    if (cutscene && cutscene->ready) {
        lightWith(xLightKitFromAsset(xSTFindAsset(scene.zen->asset->objectLightKit)));
        xCutscene_Render(cutscene);
        lightWith(nullptr);
    }
}

void renderShadows() {
    zEntPlayer_ShadowModelEnable();
    xShadowManager_Render();
    zEntPlayer_ShadowModelDisable();
    xShadowSimple_Render();
}

void renderTranslucent(const zScene& scene) {
    zRenderState(RenderPreset::Translucent);
    xModelBucket_RenderAlpha();
    z_disco_floor::effects_render_all();
    xFXRingRender();

    zRenderState(RenderPreset::Lightning);
    zLightningRender();
    zActionLineRender();

    zRenderState(RenderPreset::Streaks);
    xFXStreakRender();
    xFXShineRender();
    xFXRibbonRender();
    xFXAuraRender();

    zRenderState(RenderPreset::Particles);
    for (const xParSys& system : scene.block<xParSys>()) {
        xParSysRender(&system);
    }
    lightWith(nullptr);

    zRenderState(RenderPreset::NpcTranslucent);
    zNPCMgr_scenePostRender();
    zNPCCommon_Glyphs_RenderAll(false);
    zNPCCommon_Hazards_RenderAll(false);

    // Selected again, since four other presets have replaced it since the top of the function.
    zRenderState(RenderPreset::Translucent);
    xParMgrRender();
    zParPTankRender();
    xPTankPoolRender();
    zNPCMgr_scenePostParticleRender();
    xDecalRender();
}

void zSceneRenderPreFX() {
    const zScene& scene = *globals.sceneCur;
    // Must come before the first lightWith, which enables kits on globals.world.
    globals.world = zSceneLevelWorld();
    lightWith(nullptr);

    renderLevel(scene);
    renderModels(scene);
    renderCutscene(scene);
    renderShadows();
    renderTranslucent(scene);
}

bool inIntroState(GameState state) {
    return zGameModeGet() == eGameMode::Intro && zGameStateGet() == state;
}

void renderCardReminder() {
    const bool withText = inIntroState(GameState::IntroPlatform);
    if (withText || inIntroState(GameState::IntroPublisher)) {
        render_mem_card_no_space(cardShortage.bytesNeeded, cardShortage.availOnDisk,
                                 cardShortage.neededFiles, withText);
    }
}

void renderTextBoxes() {
    zRenderState(RenderPreset::TextBox);
    ztextbox::render_all();
    ztalkbox::render_all();
    zRenderState(RenderPreset::TextBox);
}

/// So that what follows lies over everything.
void clearDepth() {
    xDrawEnd();
    xDrawBegin();
    RwCamera* camera = globals.camera.rwCamera;
    RwCameraEndUpdate(camera);
    // Only the depth flag is given, so the picture drawn so far stays. The clear has to stand
    // between the end of one camera update and the start of the next.
    RwCameraClear(camera, {}, RwClear::Depth);
    RwCameraBeginUpdate(camera);
}

/// Now and then a trail of bubbles rises from just below the picture.
void zSceneSpawnRandomBubbles() {
    const RwCamera* camera = rwEngineGetCurrentCamera();
    if (!camera || zMenuIsFirstBoot()) {
        return;
    }
    const float chance = xurand();
    // If xurand spreads evenly from 0 to 1, about 3 calls in 200 get past this test.
    if (chance <= 0.985f) {
        return;
    }
    // The fourth decimal of the same random number picks the side: 0.98735 gives 9873, which is
    // odd, so the trail starts towards view.right; 0.99125 gives 9912, which is even, so it starts
    // on the other side.
    const float side = static_cast<int>(10000.0f * chance) % 2 != 0 ? 1.0f : -1.0f;
    const xMat4x3& view = rwObjectGetLTM(camera);
    const xVec3 start = view.pos + view.right * (side * xurand()) - view.up * 0.7f + view.at * 1.5f;
    zFX_SpawnBubbleMenuTrail(start, 1, nullptr, nullptr);
}

void renderMenuBubbles(eGameMode mode) {
    if (mode == eGameMode::Game || mode == eGameMode::Stall) {
        return;
    }
    RwRenderStateSet(rwState::textureRaster, nullptr);
    zSceneSpawnRandomBubbles();
    // While the game is paused, zSceneUpdate leaves out updateEffects and the zParPTankUpdate in
    // it. The step here keeps the bubbles moving in these modes.
    if (mode == eGameMode::Pause || mode == eGameMode::Save) {
        zParPTankUpdate(globals.frameStep);
    }
    zParPTankRender();
}

void zSceneRenderPostFX() {
    zRenderState(RenderPreset::Glare);
    xScrFXGlareRender(&globals.camera);
    xScrFXFullScreenGlareRender();
    renderCardReminder();
    cruise_bubble::render_screen();
    oob_state::fx_render();
    renderTextBoxes();

    clearDepth();
    zUIRenderAll();
    renderMenuBubbles(zGameModeGet());
    if (zGameModeGet() != eGameMode::Load) {
        zRenderState(RenderPreset::Hud);
        zhud::render();
    }
    xParMgrRender();
    if (!zGameIsPaused()) {
        xCMrender();
    }

    // Drawn a second time, so that the reminder also lies over the menus and the HUD that came
    // after the first.
    renderCardReminder();
    xTRCRender();
    if (inIntroState(GameState::IntroLicense)) {
        xScrFxDrawScreenSizeRectangle();
    }
}

}  // namespace

void zSceneRender() {
    zSceneRenderPreFX();
    xScrFxRender(globals.camera.rwCamera);
    zSceneRenderPostFX();
}

void zSceneCardCheckStartup_set(s32 bytesNeeded, s32 availOnDisk, s32 neededFiles) {
    cardShortage = {bytesNeeded, availOnDisk, neededFiles};
}

void zSceneEnableScreenAdj(bool enable) {
    gScreenAdjustment.enableScreenAdj = enable;
}

bool zScene_ScreenAdjustMode() {
    return gScreenAdjustment.enableScreenAdj;
}

// To be called before the offsets change; called afterwards, it would keep the changed values as
// the old ones.
void zSceneSetOldScreenAdj() {
    gScreenAdjustment.oldOffsetx = gScreenAdjustment.offsetx;
    gScreenAdjustment.oldOffsety = gScreenAdjustment.offsety;
}
