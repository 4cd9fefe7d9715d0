#include "render/camera/zCameraTweak.h"

#include <algorithm>
#include <vector>

#include "render/camera/zCameraModes.h"
#include "render/camera/zCameraTuning.h"
#include "world/events/xBaseFromAsset.h"

namespace {

constexpr std::size_t stackCapacity = 8;
constexpr float smallest = 0.001f;  // Of a blend time and of a distance scale.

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

struct Blend {
    Adjustment source;
    Adjustment target;
    float sourceWeight = 0.0f;  ///< Falls from 1 to 0.
    float time = 0.1f;

    Adjustment shown() const {
        return {LERP(sourceWeight, target.pitch, source.pitch),
                LERP(sourceWeight, target.distanceScale, source.distanceScale)};
    }

    void headFor(const Adjustment& goal, float seconds) { *this = {shown(), goal, 1.0f, seconds}; }
};

std::vector<zCamTweak> sCamTweakList;  // Highest priority first.
Blend sCamTweakBlend;
zCamTweakLook zcam_neartweak;
zCamTweakLook zcam_fartweak;
zCameraView sCamView;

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
    sCamTweakBlend = {};
}

void zCameraTweakGlobal_Add(u32 id, float priority, float time, float pitchDegrees,
                            float distanceScale) {
    if (findTweak(id) != sCamTweakList.end()) {
        return;
    }

    const zCamTweak tweak = {id,
                             priority,
                             std::max(smallest, time),
                             {degreesToRadians(pitchDegrees), std::max(smallest, distanceScale)}};
    const auto place = std::ranges::find_if(
        sCamTweakList, [&](const zCamTweak& other) { return other.priority <= priority; });
    if (place == sCamTweakList.begin()) {
        sCamTweakBlend.headFor(tweak.adjustment, tweak.time);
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
    if (tweak == sCamTweakList.begin()) {
        const bool last = sCamTweakList.size() == 1;
        sCamTweakBlend.headFor(last ? Adjustment{} : sCamTweakList[1].adjustment, tweak->time);
    }
    sCamTweakList.erase(tweak);
}

void zCameraTweakGlobal_Update(float dt) {
    Blend& blend = sCamTweakBlend;
    blend.sourceWeight = std::max(blend.sourceWeight - dt / blend.time, 0.0f);

    const Adjustment adjustment = blend.shown();
    const zCamTweakLook& look = zcam_near.any() ? zcam_neartweak : zcam_fartweak;
    const float reach = adjustment.distanceScale * look.distance;
    const float pitch = look.pitch + adjustment.pitch;
    sCamView = {reach * icos(pitch), look.height + reach * isin(pitch), pitch};
}

float zCameraTweakGlobal_GetD() {
    return sCamView.distance;
}

float zCameraTweakGlobal_GetH() {
    return sCamView.height;
}

float zCameraTweakGlobal_GetPitch() {
    return sCamView.pitch;
}

bool zCameraTweak_Init(zCameraTweak* tweak, AssetView asset) {
    tweak->asset = xBaseInitFromAsset<CameraTweak_asset>(tweak, asset, zCameraTweak_EventCB);
    return tweak->asset != nullptr;
}

void zCameraTweak_Save(const zCameraTweak* tweak, xSerial* serial) {
    xBaseSave(tweak, serial);
}

void zCameraTweak_Load(zCameraTweak* tweak, xSerial* serial) {
    xBaseLoad(tweak, serial);
}

void zCameraTweak_EventCB(xBase* /*from*/, xBase* to, Event event, EventParams, EventWidget) {
    const CameraTweak_asset& asset = *static_cast<zCameraTweak*>(to)->asset;
    if (event == Event::Enable || event == Event::Disable) {
        to->baseFlags.set(BaseFlag::Enabled, event == Event::Enable);
    } else if (event == Event::Run && xBaseIsEnabled(to)) {
        zCameraTweakGlobal_Add(to->id, static_cast<float>(asset.priority), asset.blendTime,
                               asset.pitchDegrees, asset.distanceScale);
    } else if (event == Event::Stop && xBaseIsEnabled(to)) {
        zCameraTweakGlobal_Remove(to->id);
    }
}
