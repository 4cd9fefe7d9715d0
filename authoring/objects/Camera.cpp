/*
 * Builds the camera objects: markers with a fixed view, tweaks of the follow camera, and
 * fly-throughs. A fly-through gathers views at rising times; its finish samples them through
 * frameAt at a fixed key rate and adds the keys as an asset of their own, whose id goes into the
 * record. viewFrom makes the frames for markers and keys alike.
 */
#include "authoring/objects/Camera.h"

#include <algorithm>

#include "authoring/Error.h"

namespace authoring {
namespace {

/// The Catmull-Rom curve from `b` to `c`.
xVec3 curveBetween(const xVec3& a, const xVec3& b, const xVec3& c, const xVec3& d, float t) {
    // The curve is at b for t = 0 and at c for t = 1, while a and d only shape the slopes there.
    // Evenly spaced values 0, 1, 2, 3 give square = cubic = 0, so t = 0.5 yields 1 + 0.25 * 2 =
    // 1.5.
    const xVec3 linear = c - a;
    const xVec3 square = 2.0f * a - 5.0f * b + 4.0f * c - d;
    const xVec3 cubic = 3.0f * (b - c) + d - a;
    return b + 0.5f * t * (linear + t * (square + t * cubic));
}

}  // namespace

xMat4x3 viewFrom(const xVec3& eye, const xVec3& target) {
    // If eye and target coincide there is no direction to normalise, so the view falls back to +Z.
    const xVec3 at = (target - eye).safe_normal({0.0f, 0.0f, 1.0f});
    const xVec3 right = xVec3::m_UnitAxisY.cross(at).right_normalize();
    const xVec3 up = at.cross(right).normal();
    return {{.right = up.cross(at), .up = up, .at = at}, eye};
}

CameraMarker& Scene::cameraMarker(Name name) {
    return place<CameraMarker>(std::move(name));
}

CameraMarker::CameraMarker(Name name)
    : ObjectOf(std::move(name), AssetType::Camera, BaseType::Camera) {
    looks({0.0f, 3.0f, -5.0f}, {0.0f, 1.5f, 0.0f}).fieldOfView(75.0f);
}

CameraMarker& CameraMarker::looks(const xVec3& eye, const xVec3& target) {
    const xMat4x3 view = viewFrom(eye, target);
    record.right = view.right;
    record.up = view.up;
    record.at = view.at;
    record.pos = view.pos;
    return *this;
}

CameraMarker& CameraMarker::fieldOfView(float degrees) {
    record.fov = degrees;
    return *this;
}

CameraMarker& CameraMarker::transition(float seconds) {
    record.transitionTime = seconds;
    return *this;
}

CameraTweak::CameraTweak(Name name)
    : ObjectOf(std::move(name), CameraTweak_asset::typeName, BaseType::CameraTweak) {
    distance(1.0f).blend(1.0f);
}

CameraTweak& CameraTweak::pitch(float degrees) {
    record.pitchDegrees = degrees;
    return *this;
}

CameraTweak& CameraTweak::distance(float scale) {
    record.distanceScale = scale;
    return *this;
}

CameraTweak& CameraTweak::blend(float seconds) {
    record.blendTime = seconds;
    return *this;
}

CameraTweak& CameraTweak::priority(int priority) {
    record.priority = priority;
    return *this;
}

FlyThrough::FlyThrough(Name name)
    : ObjectOf(std::move(name), CameraFly_asset::typeName, BaseType::FlyThrough) {}

FlyThrough& FlyThrough::to(float seconds, const xVec3& eye, const xVec3& target) {
    // Times are running totals, and the first view is at 0 whatever `seconds` says. frameAt relies
    // on this: for times from 0 on, a view always precedes the one it finds.
    views_.push_back({views_.empty() ? 0.0f : views_.back().time + seconds, eye, target});
    return *this;
}

xMat4x3 FlyThrough::frameAt(float time) const {
    const auto next = std::ranges::upper_bound(views_, time, {}, &View::time);
    if (next == views_.end()) {
        return viewFrom(views_.back().eye, views_.back().target);
    }

    // Views on the far side of a cut do not bend the curve.
    const auto last = next - 1;
    // With views at 0, 3, 3 and 5, time 3 finds the view at 5 as next and the second one at 3 as
    // last. The view before it has the same time, so last stands in for it. The divisor below is
    // never zero, since next is strictly later than `time`.
    const auto before = last != views_.begin() && last[-1].time < last->time ? last - 1 : last;
    const auto after = next + 1 != views_.end() && next[1].time > next->time ? next + 1 : next;
    const float t = (time - last->time) / (next->time - last->time);
    return viewFrom(curveBetween(before->eye, last->eye, next->eye, after->eye, t),
                    curveBetween(before->target, last->target, next->target, after->target, t));
}

void FlyThrough::finish(Scene& scene) {
    if (views_.empty() || views_.back().time <= 0.0f) {
        throw Error("the fly-through " + name().text + " takes no time");
    }

    // The game starts to play at the second key.
    const int lastKey = 1 + static_cast<int>(std::ceil(views_.back().time * zFlyKeysPerSecond));
    Bytes keys;
    for (int index = 0; index <= lastKey; ++index) {
        const xMat4x3 view = frameAt(std::max(index - 1, 0) / zFlyKeysPerSecond);
        // The key holds right and at negated, but up and position as they are.
        keys.add(zFlyKey{index, -view.right, view.up, -view.at, view.pos, {}, {}});
    }
    record.flyID = scene.add(AssetType::FlyThrough, name().text + " PATH", std::move(keys)).id;
}

}  // namespace authoring
