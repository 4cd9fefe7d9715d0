/// Entering and leaving a scene of the game.

#include "world/flow/zGame.h"

#include <utility>

#include "effects/game/zFX.h"
#include "effects/screen/xScrFx.h"
#include "foundation/input/xPad.h"
#include "foundation/math/xMath.h"
#include "foundation/system/iTime.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "player/zEntPlayer.h"
#include "render/camera/iDraw.h"
#include "render/camera/zCamera.h"
#include "render/light/xSkyDome.h"
#include "render/model/xModel.h"
#include "sound/xSnd.h"
#include "sound/zMusic.h"
#include "ui/hud/zCombo.h"
#include "ui/hud/zHud.h"
#include "ui/text/xTextBox.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zScreens.h"
#include "world/scene/xPortalAsset.h"
#include "world/scene/zEnv.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneInitFuncs.h"

bool g_kavkozReloadKAV = false;
bool g_kavkozForcePortal = false;

namespace {

/// A portal's angle at or below this leaves the player facing as the scene has it.
constexpr float noStartAngle = -1e8f;

/// Stands the player's asset upright, facing as the portal asks.
void aimPlayerAsset(xEntAsset& asset, const xPortalAsset* arrival) {
    const bool turns = arrival && arrival->ang > noStartAngle;
    // A portal angle of 90 gives a yaw of about 1.571; without one the record's own yaw stays. The
    // result is written into the record itself, so this has to run before the player is built from
    // it.
    const float yaw = turns ? degreesToRadians(arrival->ang) : asset.rotation.get().x;
    asset.rotation = xVec3{yaw, 0.0f, 0.0f};
}

}  // namespace

void zGameEnterScene(u32 sceneID, bool reload) {
    xsrand(static_cast<u32>(iZoruGet()));
    xrand();
    // The scene comes before the camera, because the camera is handed globals.sceneCur below.
    zSceneInit(sceneID, reload);

    xCameraInit(&globals.camera, screenWidth, screenHeight);
    zCameraReset(&globals.camera);
    xCameraSetScene(&globals.camera, globals.sceneCur);
    zMusicInit();
}

void zGameInit(u32 sceneID) {
    xtextbox::clear_layout_cache();
    // The exchange clears the switch as it reads it, so one request to reload holds for one entry
    // only.
    zGameEnterScene(sceneID, std::exchange(g_kavkozReloadKAV, false));
    g_kavkozForcePortal = false;
    zhud::init();
}

void zGameSetup(const xPortalAsset* arrival) {
    zSceneSetup();
    xModel_SceneEnter(zSceneLevelWorld());
    zFX_SceneEnter(zSceneLevelWorld());

    zGameSetupPlayer(arrival);
    zEnvStartingCamera(gCurEnv);
    xScrFxReset();
    // Loading follows the setup of both the scene and the player, so neither can overwrite what it
    // brings in.
    zSceneLoad(globals.sceneCur);

    zMusicNotify(MusicSituation::LevelStart);
    zhud::setup();
    zCombo_Setup();
    xSkyDome_Setup();

    // Broadcasts wait until the player, music, HUD and combo are set up, since handlers may act on
    // them. Level Begin, when due, comes after these three.
    zSceneBroadcast({Event::ScenePrepare, Event::RoomPrepare, Event::SceneEnter});
    if (gLevelChanged) {
        zSceneBroadcast({Event::LevelBegin});
    }
    zSceneRefreshDistances();
    zGameExtras_SceneInit();
}

void zGameSetupPlayer(const xPortalAsset* arrival) {
    zEnt& player = globals.player.ent;
    const AssetView asset = zScenePlayerAsset();
    aimPlayerAsset(*asset.record<xEntAsset>(), arrival);
    if (!zEntPlayer_Init(&player, asset)) {
        // The record was sound, so what is wrong lies in the package of the model it names.
        const u32 model = asset.record<xEntAsset>()->modelID;
        reportStop(xST_xAssetID_KAVFullPath(model) ? xSTPackageOf(model) : xSTPackageOf(asset.id()),
                   "scene %s cannot build its player from PLYR asset %08X",
                   SceneCodeText(globals.sceneCur->sceneID).text, asset.id());
    }
    zSceneReportBrokenLinks(player);

    xEntFrame& frame = *player.frame;
    // Without a portal, or when its marker is missing, the player stays where the asset put it and
    // the camera target is not changed here.
    if (arrival && zGameMovePlayerToMarker(arrival->assetMarkerID)) {
        // The old position is moved along with the new one, so that the jump to the marker does
        // not pass for one frame's movement.
        frame.oldMat.pos = frame.mat.pos;
        xCameraSetTargetMatrix(&globals.camera, &frame.mat);
    }
    zCameraReset(&globals.camera);
    // Stored after the move, so the first checkpoint is the place of arrival and not the asset's
    // own position.
    zEntPlayer_StoreCheckPoint(&frame.mat.pos, frame.rot.angle, globals.camera.id);
}

bool zGameMovePlayerToMarker(u32 markerID) {
    // The id must belong to a marker: an asset of another type counts as none.
    const auto* marker = xSTFindAsset(markerID).ofType(AssetType::Marker).record<xMarkerAsset>();
    if (!marker) {
        return false;
    }
    xEnt& player = globals.player.ent;
    // The position is held both in the frame's matrix and behind xEntGetPos, and the two must
    // agree. The frame's oldMat is left to the caller.
    player.frame->mat.pos = marker->pos;
    xEntGetPos(&player) = marker->pos;
    return true;
}

void zGameExit() {
    zGameExtras_SceneExit();
    xPadDestroyRumbleChain(globals.padPort);
    zhud::destroy();
    zMusicKill();
    xSndStopAll(xSndAllButMusic);
    xSndUpdate();
    xCameraExit(&globals.camera);
    // The scene goes last, after the HUD, sounds and camera have been shut down. The switch is
    // only read here, so the next zGameInit still finds it set and clears it.
    zSceneExit(g_kavkozReloadKAV);
}

void xDrawBegin() {
    iDrawBegin();
}

void xDrawEnd() {
    iDrawEnd();
}
