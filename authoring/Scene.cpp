/*
 * Finds a scene's objects by identifier and turns them into assets when the package is finished.
 */
#include "authoring/Scene.h"

#include "authoring/Error.h"

namespace authoring {

Object& Scene::object(const Name& name) {
    for (const auto& object : objects_) {
        if (object->name().id == name.id) {
            return *object;
        }
    }
    throw Error(code() + " has no object " + name.text);
}

void Scene::addDescribedAssets() {
    // By index: finishing an object may place more.
    for (std::size_t index = 0; index < objects_.size(); ++index) {
        objects_[index]->finish(*this);
    }
    // Writing waits until all objects are finished, because `finish` gets the whole scene and may
    // still change other objects.
    for (const auto& object : objects_) {
        add(object->assetType(), object->name(), object->write());
    }
}

}  // namespace authoring
