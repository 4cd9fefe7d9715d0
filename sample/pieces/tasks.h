#pragma once

/// What a level owes the world-select screen for each of its tasks in worlds.h. Tasks are counted
/// from 1 within their world.
///
///     taskArrival(scene, 1, {4, 0, 12});
///     opensTask(scene, 1);
///     completesTask(scene, 1, spatula(scene, "PRIZE", {9, 3, 30}), Event::Pickup);

#include "authoring/Scene.h"
#include "sample/worlds.h"

namespace sample {

/// Where the taxi sets the player down. The table's scene for the task must have this.
void taskArrival(authoring::Scene& scene, int task, const xVec3& ground);

/// The counter of a task of the scene's world.
authoring::Name taskCounter(const authoring::Scene& scene, int task);

/// Lets the taxi go there once the player has been in this scene.
void opensTask(authoring::Scene& scene, int task);

/// The same, once `object` gets `event`. A task that is done stays so.
void opensTask(const authoring::Scene& scene, int task, auto& object, Event event) {
    object.on(event, taskCounter(scene, task), Event::Count1);
}

void completesTask(const authoring::Scene& scene, int task, auto& object, Event event) {
    object.on(event, taskCounter(scene, task), Event::Count2);
}

}  // namespace sample
