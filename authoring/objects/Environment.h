#pragma once

#include "authoring/Object.h"
#include "authoring/level/Level.h"
#include "world/scene/xEnvAsset.h"

namespace authoring {

/// A scene's level geometry, light kits and weather. Its name is "ENVIRONMENT".
class Environment : public ObjectOf<Environment, xEnvAsset> {
public:
    static constexpr std::string_view objectName = "ENVIRONMENT";

    Environment();

    /// Level geometry that is drawn and collided with, in world coordinates.
    Environment& solid(Mesh mesh, Name surface = {});

    /// Level geometry that is only drawn.
    Environment& scenery(Mesh mesh, Flags<LevelRenderFlag> renderFlags = {});

    Environment& piece(LevelPiece piece, Name surface = {});

    /// A world asset of the graphics kit serves as the level, in place of any pieces.
    Environment& world(const Name& kitWorld);

    /// Taken by the models of the scene's entities.
    Environment& objectLights(const Name& lightKit);
    /// The scene's own light kit, for the NPCs' glyphs, hazards and extra drawings.
    Environment& levelLights(const Name& lightKit);

    /// The strength runs from 0 to 1.
    Environment& weather(ClimateFlag kind, float strength);

    void finish(Scene& scene) override;

private:
    std::vector<LevelPiece> pieces_;
    std::vector<Name> surfaces_;  ///< One for each piece.
};

}  // namespace authoring
