/*
 * Splits a feature into a colliding prop and drawn decor at one spot and turn. The first call for
 * a model name fixes its mesh and its camera rule, and later calls reuse both.
 */
#include "sample/pieces/slender.h"

#include "authoring/art/Model.h"
#include "authoring/objects/CollisionTable.h"
#include "authoring/objects/Prop.h"

namespace sample {

using namespace authoring;

void slender(Scene& scene, Landscape& land, const Name& name, const Name& model,
             const Feature& feature, const xVec3& ground, float yaw) {
    if (!scene.has(model)) {
        scene.model(model, feature.solid);
        scene.table<CollisionTable>().letsCameraThrough(model);
    }
    scene.prop(name, model).at(ground).facing(yaw).collidesExactly();
    land.put({.decor = feature.decor, .glowing = feature.glowing}, ground, yaw);
}

}  // namespace sample
