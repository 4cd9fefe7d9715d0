/*
 * Moves the player within a scene, or marks a portal as pending so that another scene can follow.
 * Teleport Player reaches zSceneSwitch through the event callback, and there the destination's
 * code is compared with that of the current scene. On a match the player goes to the marker at
 * once and the pending portal is cleared. Otherwise it stays set.
 */
#include "world/scene/zPortal.h"

#include <algorithm>

#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "foundation/text/xString.h"
#include "player/rescue/oob_state.h"
#include "render/camera/zCamera.h"
#include "world/flow/zGame.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

bool gLevelChanged = false;

namespace {

void zPortalEventCB(xBase*, xBase* to, Event event, EventParams, EventWidget) {
    auto* portal = static_cast<_zPortal*>(to);
    if (event == Event::Reset) {
        zPortalReset(portal);
    } else if (event == Event::TeleportPlayer && globals.player.health != 0) {
        zSceneSwitch(portal, false);
    }
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Scene codes end in a digit.
void putInReadingOrder(char (&code)[4]) {
    // "10DM" ends in a letter and becomes "MD01". A second call leaves that as it is, so a portal
    // can be used repeatedly.
    if (!isDigit(code[3])) {
        std::reverse(std::begin(code), std::end(code));
    }
}

void carryPlayerAndCamera(const xPortalAsset& asset) {
    const xVec3& playerPos = xEntGetPos(&globals.player.ent);
    // `playerPos` is a reference and shows the new position after the move, so the old one has to
    // be copied first. The camera then shifts by the same offset as the player.
    const xVec3 before = playerPos;
    if (zGameMovePlayerToMarker(asset.assetMarkerID)) {
        xCameraMove(&globals.camera, globals.camera.matrix.pos + (playerPos - before));
    }
}

void placeAndTurnPlayer(const xPortalAsset& asset) {
    xEnt& player = globals.player.ent;
    xEntFrame& frame = *player.frame;
    if (zGameMovePlayerToMarker(asset.assetMarkerID)) {
        xCameraSetTargetMatrix(&globals.camera, &frame.mat);
    }
    // The turn happens even if the marker is missing. 90 degrees are stored as about 1.571
    // radians.
    frame.rot = {xVec3::m_UnitAxisY, degreesToRadians(asset.ang)};
    xMat3x3Euler(frame.mat, frame.rot.angle, 0.0f, 0.0f);
    // The model's matrix must get the new rotation too, and the camera is reset only after both
    // agree.
    xMat3x3Copy(xEntGetFrame(&player), frame.mat);
    zCameraReset(&globals.camera);
}

void jumpWithinScene(const xPortalAsset& asset) {
    if (zSceneFindObject(asset.assetCameraID)) {
        globals.player.checkpointId = asset.assetCameraID;
    }
    if (asset.ang >= xPortalAsset::keepFacing) {
        carryPlayerAndCamera(asset);
    } else {
        placeAndTurnPlayer(asset);
    }
    oob_player_teleported = true;
}

}  // namespace

bool zPortalInit(_zPortal* portal, AssetView asset) {
    xPortalAsset* record = objectRecord<xPortalAsset>(asset);
    if (!record) {
        return false;
    }
    xBaseInit(portal, record);
    xBaseBindLinks(portal, asset, sizeof(xPortalAsset));
    portal->asset = record;
    portal->eventFunc = zPortalEventCB;
    return true;
}

void zPortalReset(_zPortal* portal) {
    xBaseReset(portal, portal->asset);
}

void zPortalSave(const _zPortal* portal, xSerial* serial) {
    xBaseSave(portal, serial);
}

void zPortalLoad(_zPortal* portal, xSerial* serial) {
    xBaseLoad(portal, serial);
}

void zSceneSwitch(_zPortal* portal, bool force) {
    zScene& scene = *globals.sceneCur;
    xPortalAsset& asset = *portal->asset;
    // zSceneLeavingLevel reads the pending portal, so this comes first. It must also see the code
    // as stored, before putInReadingOrder rewrites the asset.
    scene.pendingPortal = portal;
    gLevelChanged = zSceneLeavingLevel();

    putInReadingOrder(asset.sceneID);
    if (!force && packSceneCode(asset.sceneID) == scene.sceneID) {
        jumpWithinScene(asset);
        scene.pendingPortal = nullptr;
    }
}

bool zSceneLeavingLevel() {
    // This compares first letters only when the code is stored back to front. One in reading order
    // always counts as another level, and Level Begin links are made with that in mind.
    const zScene& scene = *globals.sceneCur;
    const SceneCodeText current(scene.sceneID);
    SceneCodeText destination(packSceneCode(scene.pendingPortal->asset->sceneID));
    xStrupr(destination.text);
    // From "MD01", a stored "20DM" compares M with M and stays in the level, while "MD02" compares
    // M with 2. Only the destination is put in upper case, so the scene's own code must already
    // be.
    return current.text[0] != destination.text[3];
}
