#pragma once

#include "authoring/Scene.h"
#include "authoring/art/Model.h"

namespace sample {

/// The scene's model of that name, which `make` is asked for on first use.
template <class Make>
authoring::Name sharedModel(authoring::Scene& scene, const authoring::Name& name, Make make) {
    return scene.has(name) ? name : scene.model(name, make());
}

}  // namespace sample
