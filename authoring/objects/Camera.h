#pragma once

/// The objects that steer the camera.

#include "authoring/Scene.h"
#include "render/camera/xCameraAssets.h"

namespace authoring {

/// The upright frame of someone at `eye` who looks at `target`.
xMat4x3 viewFrom(const xVec3& eye, const xVec3& target);

/// A place for the conversation camera. Send it StartConversation, then Switch, and at last
/// EndConversation.
class CameraMarker : public ObjectOf<CameraMarker, xCamAsset> {
public:
    explicit CameraMarker(Name name);

    CameraMarker& looks(const xVec3& eye, const xVec3& target);
    CameraMarker& fieldOfView(float degrees);

    /// How long the camera takes to get here, unless the event says. It cuts by default.
    CameraMarker& transition(float seconds);
};

/// Changes the follow camera between Run and Stop.
class CameraTweak : public ObjectOf<CameraTweak, CameraTweak_asset> {
public:
    explicit CameraTweak(Name name);

    /// Positive looks further down.
    CameraTweak& pitch(float degrees);
    CameraTweak& distance(float scale);
    CameraTweak& blend(float seconds);
    CameraTweak& priority(int priority);
};

/// A smooth flight through some views. It plays on Run, and gets Stop when it is over.
///
///     scene.place<FlyThrough>("TOUR").from({0, 9, -9}, {0, 0, 0}).to(3.0f, {9, 4, 0}, {0, 1, 5});
class FlyThrough : public ObjectOf<FlyThrough, CameraFly_asset> {
public:
    explicit FlyThrough(Name name);

    FlyThrough& from(const xVec3& eye, const xVec3& target) { return to(0.0f, eye, target); }

    /// The next view, `seconds` after the last. With no time the camera cuts to it.
    FlyThrough& to(float seconds, const xVec3& eye, const xVec3& target);

    void finish(Scene& scene) override;

private:
    struct View {
        float time = 0.0f;
        xVec3 eye;
        xVec3 target;
    };

    xMat4x3 frameAt(float time) const;

    std::vector<View> views_;
};

}  // namespace authoring
