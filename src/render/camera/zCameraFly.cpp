/*
 * Plays a recorded path by turning elapsed time into a position among its keys and blending the
 * two keys around it. A Run event on an enabled object starts the path, which saves the camera and
 * takes the player's control; the update then places the camera until the keys run out. After that
 * the stop event must go out before zCameraFlyEnd, which forgets the path's ID and restores the
 * saved view.
 */
#include "render/camera/zCameraFly.h"

#include <algorithm>

#include "effects/screen/xScrFx.h"
#include "foundation/input/xPad.h"
#include "packages/xST.h"
#include "player/zEntPlayer.h"
#include "render/camera/zCameraModes.h"
#include "render/camera/zCameraTuning.h"
#include "sound/zMusic.h"
#include "world/events/xBaseFromAsset.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

bool zcam_fly = false;
bool zcam_flypaused = false;

namespace {

constexpr u32 flyOnlyScenes[] = {ballPlaygroundScene, fourCC("WW05"), fourCC("OJ02"),
                                 fourCC("DR02"),      fourCC("DR03"), fourCC("DR04")};
constexpr PadButtons skipButtons = {PadButton::A, PadButton::Y};

// A view that does not own its keys, so they must stay in memory while the path plays.
std::span<const zFlyKey> zcam_flydata;
float zcam_flytime = 0.0f;
u32 zcam_flyasset_current = 0;

/// In units a second.
float travelSpeed(const zFlyKey& from, const zFlyKey& to) {
    return zFlyKeysPerSecond * xVec3Dist(from.pos, to.pos);
}

/// In degrees a second, judged by the axis that turns least.
float turnSpeed(const zFlyKey& from, const zFlyKey& to) {
    const xMat3x3 a = from.rotation();
    const xMat3x3 b = to.rotation();
    const float alignment = std::max(
        {std::fabs(a.right.dot(b.right)), std::fabs(a.up.dot(b.up)), std::fabs(a.at.dot(b.at))});
    return zFlyKeysPerSecond * 2.0f * (180.0f / pi) * xacos(alignment);
}

/// Whether the step from key `index` to the next is far greater than the steps around it.
bool isCut(std::size_t index) {
    if (index == 0) {
        return false;
    }
    const auto keys = zcam_flydata.subspan(index - 1);
    // On the last step there is no further key. The key is then compared with itself, which gives
    // a speed of 0 and leaves the step before as the only measure.
    const zFlyKey& afterNext = keys.size() > 3 ? keys[3] : keys[2];
    const auto spikes = [&](auto speedOf, float threshold) {
        const float neighbours = std::max(speedOf(keys[0], keys[1]), speedOf(keys[2], afterNext));
        // With neighbours at 3 and 4 units a second the limit is 20, so a step at 25 is a cut.
        // With both at 1 the threshold of 10 decides, which keeps small jerks in a slow path from
        // counting.
        return speedOf(keys[1], keys[2]) > std::max(threshold, 5.0f * neighbours);
    };
    return spikes(travelSpeed, 10.0f) || spikes(turnSpeed, 45.0f);
}

}  // namespace

bool zCamera_FlyOnly() {
    return globals.sceneCur && std::ranges::count(flyOnlyScenes, globals.sceneCur->sceneID) != 0;
}

void zCameraFlyStart(u32 assetID) {
    const AssetView path = xSTFindAsset(assetID).ofType(AssetType::FlyThrough);
    if (!path) {
        return;
    }

    zcam_fly = true;
    zcam_flypaused = false;
    zcam_flydata = *path.array<const zFlyKey>(0, path.size() / sizeof(zFlyKey));
    // Starts at key 1, so that isCut has a key before the first step shown.
    zcam_flytime = 1.0f / zFlyKeysPerSecond;
    zcam_flyasset_current = assetID;
    zcam_backupcam = globals.camera;

    zEntPlayerControlOff(zControlOwner::FlyThrough);
    xScrFxLetterbox(true);
    if (!zCamera_FlyOnly()) {
        zMusicSetVolume(0.5f, 0.1f);
    }
}

bool zCameraFlyUpdate(xCamera* cam, float dt) {
    if (globals.pad->pressed.hasAny(skipButtons) && zcam_flytime > gSkipZoruFlythrough) {
        // The size in bytes is no smaller than the number of keys, so the position lands beyond
        // the last key and the check below ends the path in this same call.
        zcam_flytime = static_cast<float>(zcam_flydata.size_bytes()) / zFlyKeysPerSecond;
    }

    const float position = zFlyKeysPerSecond * zcam_flytime;
    const std::size_t index = saturate<u32>(position);
    // The last key serves only as the end of a blend: with 100 keys, index 98 is the last to play.
    // The time stands still from here on, so later calls return false too.
    if (index + 1 >= zcam_flydata.size()) {
        return false;
    }

    const zFlyKey& from = zcam_flydata[index];
    const zFlyKey& to = zcam_flydata[index + 1];
    // Position 12.25 lies a quarter of the way from key 12 to key 13. On a cut the camera holds
    // the earlier key until the index moves on, instead of sweeping across the gap.
    const float t = isCut(index) ? 0.0f : position - std::floor(position);
    xQuatToMat(xQuatSlerp(xQuatFromMat(from.rotation()), xQuatFromMat(to.rotation()), t),
               cam->matrix);
    cam->matrix.pos = xVec3Lerp(from.pos, to.pos, t);

    zcam_flytime += dt;
    return true;
}

bool zCameraFlyProcessStopEvent() {
    if (!zCamera_FlyOnly()) {
        zMusicSetVolume(1.0f, 2.0f);
    }
    for (xBase* object : globals.sceneCur->objects()) {
        const auto* fly = objectCast<zCameraFly>(object);
        // Only the first object with the path's ID is told.
        if (fly && fly->asset->flyID == zcam_flyasset_current) {
            zEntEvent(object, Event::Stop);
            return true;
        }
    }
    return false;
}

void zCameraFlyEnd(xCamera* cam) {
    zcam_fly = zcam_flypaused = false;
    zcam_flyasset_current = 0;
    zEntPlayerControlOn(zControlOwner::FlyThrough);
    xScrFxLetterbox(false);
    zCameraFlyRestoreBackup(&zcam_backupcam);
    xCameraSetFOV(cam, xCameraDefaultFOV);
}

bool zCameraFly_Init(zCameraFly* fly, AssetView asset) {
    fly->asset = xBaseInitFromAsset<CameraFly_asset>(fly, asset, zCameraFlyEventCB);
    return fly->asset != nullptr;
}

void zCameraFly_Setup(zCameraFly* fly) {
    fly->baseFlags.set(BaseFlag::Persistent);
}

void zCameraFly_Save(const zCameraFly* fly, xSerial* serial) {
    xBaseSave(fly, serial);
}

void zCameraFly_Load(zCameraFly* fly, xSerial* serial) {
    xBaseLoad(fly, serial);
}

void zCameraFlyEventCB(xBase* /*from*/, xBase* to, Event event, EventParams, EventWidget) {
    if (event == Event::Enable || event == Event::Disable) {
        // Disabling does not stop a path that is already playing; it only makes later Run events
        // have no effect.
        to->baseFlags.set(BaseFlag::Enabled, event == Event::Enable);
    } else if (event == Event::Run && xBaseIsEnabled(to)) {
        zCameraFlyStart(static_cast<zCameraFly*>(to)->asset->flyID);
    }
}
