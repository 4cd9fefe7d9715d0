#include "authoring/objects/Portal.h"

#include <algorithm>

#include "authoring/Error.h"
#include "authoring/Scene.h"

namespace authoring {

Portal& Portal::to(std::string_view sceneCode, const Name& marker, float yawDegrees) {
    if (sceneCode.size() != sizeof record.sceneID) {
        throw Error(name().text + " leads to a scene code that is not four characters long");
    }
    // Back to front, so that the game can tell a change of level from a change of scene.
    std::ranges::reverse_copy(sceneCode, record.sceneID);
    record.assetMarkerID = marker.id;
    record.ang = yawDegrees;
    return *this;
}

Portal& Scene::portal(Name name) {
    return place<Portal>(std::move(name));
}

}  // namespace authoring
