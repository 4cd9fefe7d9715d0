#pragma once

/// The game camera. Once a frame it picks the first mode that applies (cutscene, conversation,
/// reward, fly-through, tracking stopped, follow) and gives the engine camera its goals.

#include "render/camera/xCamera.h"

struct xCamAsset;

/// Those who may take the camera away from the follow mode.
enum class camera_owner_enum : u32 {
    CruiseBubble = 0x02,
    Bungee = 0x04,
    Boss = 0x08,
    OutOfBounds = 0x10,  ///< Drives the engine camera by goals, so that goes on updating.
    Reward = 0x80,
};
using CameraOwner = camera_owner_enum;

/// Any of these selects the near view.
enum class NearView : u8 {
    Chosen = 0x01,
    ForcedByScene = 0x02,
};

extern Flags<NearView> zcam_near;
extern bool zcam_bbounce;  ///< The player is in a bubble bounce.

void zCameraReset(xCamera* cam);
void zCameraUpdate(xCamera* cam, float dt);

/// Carries the camera along when the world under the player is shifted.
void zCameraTranslate(xCamera* cam, const xVec3& offset);
void zCameraTranslate(xCamera* cam, float x, float y, float z);

/// Gives the game camera the place and motion of `backup`. Its target and field of view stay.
void zCameraFlyRestoreBackup(const xCamera* backup);

void zCameraDisableTracking(CameraOwner owner);
void zCameraEnableTracking(CameraOwner owner);
Flags<CameraOwner> zCameraIsTrackingDisabled();
/// Whether the camera still holds the view of a cutscene that has ended: its next update gives back
/// the view from before the cutscene.
bool zCameraHoldsCutsceneView();

/// The player's camera stick and near/far button.
void zCameraDisableInput();
void zCameraEnableInput();

void zCameraSetBbounce(bool bouncing);
void zCameraSetLongbounce(bool bouncing);
void zCameraSetHighbounce(bool bouncing);

/// The pointer is kept.
void zCameraSetPlayerVel(const xVec3* velocity);

/// The factor blends from the near view (0) to the normal one (1).
void zCameraEnableLassoCam();
void zCameraDisableLassoCam();
void zCameraSetLassoCamFactor(float factor);
float zCameraGetLassoCamFactor();

/// The camera looks along the wall, in the direction nearer to its present one.
void zCameraEnableWallJump(xCamera* cam, const xVec3& wallNormal);
void zCameraDisableWallJump(xCamera* cam);

/// Refused while someone else has the camera.
void zCameraSetReward(bool on);

/// The camera does not follow the player below this height.
void zCameraMinTargetHeightSet(float height);
void zCameraMinTargetHeightClear();

/// In a conversation the camera goes only where `zCameraDoTrans` sends it, and afterwards returns
/// to where it was.
void zCameraSetConvers(bool on);
bool zCameraGetConvers();

/// Eases the conversation camera to a marker. A `zoru` of 0 or less takes the marker's own time.
void zCameraDoTrans(const xCamAsset* marker, float zoru);
