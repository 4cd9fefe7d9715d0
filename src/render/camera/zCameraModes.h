#pragma once

/// The game camera's modes, as `zCameraUpdate` and `zCameraReset` see them.

#include "render/camera/zCamera.h"

/// Where the follow camera stands and how far it looks down.
struct zCameraView {
    float distance = 0.0f;
    float height = 0.0f;
    float pitch = 0.0f;
};

/// The camera as it was when a fly-through or a cutscene took it.
extern xCamera zcam_backupcam;

void zCameraFollowReset();

/// The view that the player's state and the tweaks ask for, before free look.
zCameraView zCameraCurrentView();

/// `translation` is what `zCameraTranslate` has moved the camera by since the last frame.
void zCameraFollowUpdate(xCamera* cam, const xVec3& translation, float dt);

void zCameraConversReset();
void zCameraConversUpdate(xCamera* cam, float dt);
