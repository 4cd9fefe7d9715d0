#pragma once

/// Adjustments of the follow camera's pitch and distance. They lie on one stack by priority; the
/// top one counts, and changes blend in. The camera swings about the point that it looks at.

#include "render/camera/xCameraAssets.h"
#include "world/events/xBase.h"

/// Puts its adjustment on the stack on Run and takes it off on Stop.
struct zCameraTweak : xBase {
    static constexpr BaseType kind = BaseType::CameraTweak;

    const CameraTweak_asset* asset = nullptr;
};

/// False for an asset that is too short, whose pitch is not a number, or whose distance scale is
/// not a number up to 100.
bool zCameraTweak_Init(zCameraTweak* tweak, AssetView asset);
void zCameraTweak_Save(const zCameraTweak* tweak, xSerial* serial);
void zCameraTweak_Load(zCameraTweak* tweak, xSerial* serial);
void zCameraTweak_EventCB(xBase* from, xBase* to, Event event, EventParams params,
                          EventWidget widget);

/// Takes the near and far views from the tuning values, so it follows the configuration file.
void zCameraTweakGlobal_Init();
void zCameraTweakGlobal_Reset();

/// The stack holds eight. A ninth pushes out the one of lowest priority, which may be itself.
void zCameraTweakGlobal_Add(u32 id, float priority, float time, float pitchDegrees,
                            float distanceScale);
void zCameraTweakGlobal_Remove(u32 id);
void zCameraTweakGlobal_Update(float dt);

/// The follow camera's distance, height and pitch, as of the last update.
float zCameraTweakGlobal_GetD();
float zCameraTweakGlobal_GetH();
float zCameraTweakGlobal_GetPitch();
