/*
 * Pairs a camera tweak with a trigger box that runs it when the player enters and stops it when he
 * leaves. The view from above only works out such a box round a doorway and adds its pitch to the
 * tweak.
 */
#include "sample/pieces/views.h"

#include "authoring/objects/Trigger.h"
#include "sample/pieces/heading.h"

namespace sample {

using namespace authoring;

CameraTweak& viewWithin(Scene& scene, const std::string& name, const xVec3& lower,
                        const xVec3& upper, float yaw) {
    constexpr float blendSeconds = 0.8f;
    auto& tweak = scene.place<CameraTweak>(name).blend(blendSeconds);
    scene.trigger(viewWithinZone(name))
        .box(lower, upper)
        .facing(yaw)
        .on(Event::EnterPlayer, tweak, Event::Run)
        .on(Event::ExitPlayer, tweak, Event::Stop);
    return tweak;
}

std::string viewWithinZone(const std::string& name) {
    return name + " ZONE";
}

CameraTweak& viewFromAboveAbout(Scene& scene, const std::string& name, const xVec3& ground,
                                float yaw, const DoorwayReach& reach) {
    constexpr float below = -1.0f;
    constexpr float above = 4.0f;
    // With 4 before and 2 behind, the middle lies 1 ahead and the half depth is 3, so the box
    // spans -2 to 4.
    const xVec3 middle = ahead(ground, yaw, {0, 0, (reach.before - reach.behind) / 2});
    const xVec3 half = {reach.aside, 0, (reach.before + reach.behind) / 2};
    return viewWithin(scene, name, middle + xVec3{-half.x, below, -half.z},
                      middle + xVec3{half.x, above, half.z}, yaw)
        .pitch(fromAbovePitch);
}

}  // namespace sample
