/*
 * Collects a scene's level pieces, light kits and weather into its environment record. Pieces and
 * their surfaces wait in two parallel lists until finish, which turns surfaces into mapper keys
 * and writes the level asset. Scene::environment creates the object on first use and then returns
 * the same one.
 */
#include "authoring/objects/Environment.h"

#include "authoring/Scene.h"
#include "authoring/objects/Surface.h"

namespace authoring {

Environment::Environment() : ObjectOf(objectName, AssetType::Environment, BaseType::Environment) {}

Environment& Environment::solid(Mesh mesh, Name surface) {
    return piece({.mesh = std::move(mesh)}, std::move(surface));
}

Environment& Environment::scenery(Mesh mesh, Flags<LevelRenderFlag> renderFlags) {
    return piece({.mesh = std::move(mesh),
                  .collides = false,
                  .takesShadows = false,
                  .renderFlags = renderFlags});
}

Environment& Environment::piece(LevelPiece piece, Name surface) {
    // Both lists must grow together, since finish pairs them by index.
    pieces_.push_back(std::move(piece));
    surfaces_.push_back(std::move(surface));
    return *this;
}

Environment& Environment::world(const Name& kitWorld) {
    record.bspAssetID = kitWorld.id;
    return *this;
}

Environment& Environment::objectLights(const Name& lightKit) {
    record.objectLightKit = lightKit.id;
    return *this;
}

Environment& Environment::levelLights(const Name& lightKit) {
    record.bspLightKit = lightKit.id;
    return *this;
}

Environment& Environment::weather(ClimateFlag kind, float strength) {
    record.climateFlags = kind;
    record.climateStrengthMin = strength;
    record.climateStrengthMax = strength;
    return *this;
}

void Environment::finish(Scene& scene) {
    SurfaceMapper& mapper = scene.table<SurfaceMapper>();
    record.bspMapperID = SurfaceMapper::nameIn(scene).id;
    for (std::size_t index = 0; index < pieces_.size(); ++index) {
        // A piece without a named surface keeps the key it came with.
        if (surfaces_[index]) {
            pieces_[index].surfaceKey = mapper.keyFor(surfaces_[index]);
        }
    }
    // Keys must be set by now, because addLevel reads the pieces. A world given through world()
    // leaves the id nonzero, so the pieces are then not written.
    if (record.bspAssetID == 0 && !pieces_.empty()) {
        record.bspAssetID = addLevel(scene, scene.code() + " LEVEL", pieces_).id;
    }
}

Environment& Scene::environment() {
    if (!environment_) {
        environment_ = &place<Environment>();
    }
    return *environment_;
}

}  // namespace authoring
