#pragma once

/// Fly-throughs: recorded camera paths that play, letterboxed, while the player's control is off.

#include "render/camera/xCameraAssets.h"
#include "world/events/xBase.h"

struct xCamera;
struct xScene;

/// Plays its path on Run, and is sent Stop when that is over.
struct zCameraFly : xBase {
    static constexpr BaseType kind = BaseType::FlyThrough;

    const CameraFly_asset* asset = nullptr;
};

bool zCameraFly_Init(zCameraFly* fly, AssetView asset);
void zCameraFly_Setup(zCameraFly* fly);
inline void zCameraFly_Update(xBase*, xScene*, float) {}
void zCameraFly_Save(const zCameraFly* fly, xSerial* serial);
void zCameraFly_Load(zCameraFly* fly, xSerial* serial);
void zCameraFlyEventCB(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget);

extern bool zcam_fly;        ///< A fly-through has the camera.
extern bool zcam_flypaused;  ///< Its path is over, and it waits for a cutscene to take over.

/// Does nothing when there is no such `FLY ` asset.
void zCameraFlyStart(u32 assetID);

/// Places the camera for this frame. False when the path is over.
bool zCameraFlyUpdate(xCamera* cam, float dt);

/// Brings the music back and tells the path's object. False when the scene has no such object.
bool zCameraFlyProcessStopEvent();

/// Gives the camera and the control back to the player.
void zCameraFlyEnd(xCamera* cam);

/// Whether the current scene is nothing but a fly-through, which leaves its music at full volume.
bool zCamera_FlyOnly();
