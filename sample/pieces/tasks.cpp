/*
 * Names arrival markers and task counters by the first two characters of the scene's code and the
 * task's number, so that scenes sharing those characters share one count of tasks.
 */
#include "sample/pieces/tasks.h"

#include "authoring/objects/Camera.h"
#include "authoring/objects/Environment.h"
#include "ui/menus/zMenuNames.h"
#include "ui/menus/zUIWorldSelect.h"

namespace sample {

using namespace authoring;

void taskArrival(Scene& scene, int task, const xVec3& ground) {
    scene.marker(scene.code().substr(0, 2) + menuName::taskArrivalInfix + twoDigits(task), ground);

    // Without a camera object, the place of arrival would not become the checkpoint.
    const Name camera = taskCameraName;
    const auto isCamera = [&](const auto& object) { return object->name().id == camera.id; };
    // A second arrival in the scene keeps the first one's camera. For ground {4, 0, 12} a new one
    // stands at {4, 3, 7}.
    if (std::ranges::none_of(scene.objects(), isCamera)) {
        scene.cameraMarker(camera).looks(ground + xVec3{0, 3, -5}, ground);
    }
}

Name taskCounter(const Scene& scene, int task) {
    return taskCounter(scene.code().substr(0, 2), task);
}

void opensTask(Scene& scene, int task) {
    opensTask(scene, task, scene.environment(), Event::SceneEnter);
}

}  // namespace sample
