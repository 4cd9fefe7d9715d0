/*
 * Blends the top adjustment of a priority-ordered list into the near or far view, and so gets the
 * follow camera's distance, height and pitch. Run and Stop events add and remove entries, and a
 * blend starts only when the front of the list changes. The update advances that blend and stores
 * the three values that the getters return, so a change shows there only after the next update.
 * The list and the blend are shared by all tweak objects. The global init must run before the
 * first update, since it works out both views.
 */
#include "render/camera/zCameraTweak.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "packages/AssetRefusal.h"
#include "render/camera/zCamera.h"
#include "render/camera/zCameraTuning.h"
#include "world/events/xBaseFromAsset.h"

namespace {

constexpr std::size_t stackCapacity = 8;
constexpr float smallest = 0.001f;  // Of a blend time and of a distance scale.
constexpr float firstBlendTime = 0.1f;
/// Far beyond any level: the camera's sums give out at about a million times.
constexpr float largestDistanceScale = 100.0f;

struct Adjustment {
    float pitch = 0.0f;
    float distanceScale = 1.0f;
};

struct zCamTweak {
    u32 id;
    float priority;
    float time;
    Adjustment adjustment;
};

/// A view as seen from the point above the target at which it looks.
struct zCamTweakLook {
    float height = 0.0f;
    float distance = 0.0f;
    float pitch = 0.0f;
};

float sCamTweakLerp = 0.0f;  // The weight of the blend's source, which falls from 1 to 0.
float sCamTweakZoru = firstBlendTime;

// With no source given, source equals target, so the weight makes no difference. At weight 0.25, a
// target of 0 and a source of 0.4 show 0.1.
struct Blended {
    float target;
    float source = target;

    float shown() const { return LERP(sCamTweakLerp, target, source); }
};

std::vector<zCamTweak> sCamTweakList;  // Highest priority first.
Blended sCamTweakPitch = {0.0f};
Blended sCamTweakDistMult = {1.0f};
zCamTweakLook zcam_neartweak;
zCamTweakLook zcam_fartweak;
float sCamD = 0.0f;
float sCamH = 0.0f;
float sCamPitch = 0.0f;

/// Starts from what is shown now, even in the middle of another blend.
void blendTo(const Adjustment& goal, float seconds) {
    // Both shown values must be taken before the weight goes back to 1. After that, `shown()`
    // would give the old source and the view would jump.
    sCamTweakPitch = {goal.pitch, sCamTweakPitch.shown()};
    sCamTweakDistMult = {goal.distanceScale, sCamTweakDistMult.shown()};
    sCamTweakLerp = 1.0f;
    sCamTweakZoru = seconds;
}

zCamTweakLook zCameraTweak_LookPreCalc(float distance, float height, float pitch) {
    const float drop = distance * itan(pitch);
    return {height - drop, xsqrt(SQ(distance) + SQ(drop)), pitch};
}

auto findTweak(u32 id) {
    return std::ranges::find(sCamTweakList, id, &zCamTweak::id);
}

}  // namespace

void zCameraTweakGlobal_Init() {
    zcam_neartweak = zCameraTweak_LookPreCalc(zcam_near_d, zcam_near_h, zcam_near_pitch);
    zcam_fartweak = zCameraTweak_LookPreCalc(zcam_far_d, zcam_far_h, zcam_far_pitch);
    zCameraTweakGlobal_Reset();
}

void zCameraTweakGlobal_Reset() {
    sCamTweakList.clear();
    sCamTweakPitch = {0.0f};
    sCamTweakDistMult = {1.0f};
    sCamTweakLerp = 0.0f;
    sCamTweakZoru = firstBlendTime;
}

void zCameraTweakGlobal_Add(u32 id, float priority, float time, float pitchDegrees,
                            float distanceScale) {
    // A repeated Run neither restarts the blend nor changes the entry's place.
    if (findTweak(id) != sCamTweakList.end()) {
        return;
    }

    // The lower limit on the time keeps the update from dividing by zero.
    const zCamTweak tweak = {id,
                             priority,
                             std::max(smallest, time),
                             {degreesToRadians(pitchDegrees), std::max(smallest, distanceScale)}};
    // Among equal priorities the newest goes in front and so counts. In an empty list the place is
    // also the beginning, so a first entry blends in from the plain view.
    const auto place = std::ranges::find_if(
        sCamTweakList, [&](const zCamTweak& other) { return other.priority <= priority; });
    if (place == sCamTweakList.begin()) {
        blendTo(tweak.adjustment, tweak.time);
    }
    sCamTweakList.insert(place, tweak);
    if (sCamTweakList.size() > stackCapacity) {
        sCamTweakList.pop_back();
    }
}

void zCameraTweakGlobal_Remove(u32 id) {
    const auto tweak = findTweak(id);
    if (tweak == sCamTweakList.end()) {
        return;
    }
    // Only the front entry shows. The view blends to the one behind it, or to no adjustment, over
    // the removed entry's own time, which must be read before the erase.
    if (tweak == sCamTweakList.begin()) {
        const bool last = sCamTweakList.size() == 1;
        blendTo(last ? Adjustment{} : sCamTweakList[1].adjustment, tweak->time);
    }
    sCamTweakList.erase(tweak);
}

void zCameraTweakGlobal_Update(float dt) {
    sCamTweakLerp = std::max(sCamTweakLerp - dt / sCamTweakZoru, 0.0f);

    const zCamTweakLook& look = zcam_near.any() ? zcam_neartweak : zcam_fartweak;
    // Scaling the reach moves the camera along its line of sight: in the example above, a scale of
    // 2 gives distance 6 and height 2.33.
    const float reach = sCamTweakDistMult.shown() * look.distance;
    sCamPitch = look.pitch + sCamTweakPitch.shown();
    sCamD = reach * icos(sCamPitch);
    sCamH = look.height + reach * isin(sCamPitch);
}

float zCameraTweakGlobal_GetD() {
    return sCamD;
}

float zCameraTweakGlobal_GetH() {
    return sCamH;
}

float zCameraTweakGlobal_GetPitch() {
    return sCamPitch;
}

bool zCameraTweak_Init(zCameraTweak* tweak, AssetView asset) {
    const auto* record = xBaseInitFromAsset<CameraTweak_asset>(tweak, asset, zCameraTweak_EventCB);
    if (!record) {
        return false;
    }
    // Both go into the camera's place, and the hero is steered by the camera.
    if (!std::isfinite(record->pitchDegrees.get())) {
        return refuseAsset("its pitch %g is not a number of degrees", record->pitchDegrees.get());
    }
    // Written as a negation so that a NaN is refused too. Zero and negative scales pass here and
    // are raised to 0.001 when added.
    if (!(record->distanceScale <= largestDistanceScale)) {
        return refuseAsset("its distance scale %g is not a number up to %g",
                           record->distanceScale.get(), largestDistanceScale);
    }
    tweak->asset = record;
    return true;
}

void zCameraTweak_Save(const zCameraTweak* tweak, xSerial* serial) {
    xBaseSave(tweak, serial);
}

void zCameraTweak_Load(zCameraTweak* tweak, xSerial* serial) {
    xBaseLoad(tweak, serial);
}

void zCameraTweak_EventCB(xBase* /*from*/, xBase* to, Event event, EventParams, EventWidget) {
    const CameraTweak_asset& asset = *static_cast<zCameraTweak*>(to)->asset;
    // Enable and Disable decide whether later Run and Stop events count; they do not touch the
    // list.
    if (event == Event::Enable || event == Event::Disable) {
        to->baseFlags.set(BaseFlag::Enabled, event == Event::Enable);
    } else if (event == Event::Run && xBaseIsEnabled(to)) {
        zCameraTweakGlobal_Add(to->id, static_cast<float>(asset.priority), asset.blendTime,
                               asset.pitchDegrees, asset.distanceScale);
    } else if (event == Event::Stop && xBaseIsEnabled(to)) {
        zCameraTweakGlobal_Remove(to->id);
    }
}
