#include "sample/pieces/views.h"

#include "authoring/objects/Trigger.h"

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

}  // namespace sample
