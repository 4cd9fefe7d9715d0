#pragma once

/// Writes level geometry in the engine's own form: clumps to draw, and a tree to collide with.

#include "authoring/Package.h"
#include "authoring/art/Mesh.h"
#include "collision/level/xJSPAsset.h"

namespace authoring {

/// A part of a level that is of one kind throughout.
struct LevelPiece {
    Mesh mesh;           ///< In world coordinates, and of any size.
    u16 surfaceKey = 0;  ///< From the scene's `SurfaceMapper`; 0 for the default surface.
    bool collides = true;
    bool takesShadows = true;
    bool noStand = false;
    Flags<LevelRenderFlag> renderFlags = {};
};

/// The contents of a level's `JSP ` assets, in the order in which the game must read them.
struct LevelAssets {
    std::vector<Bytes> clumps;
    Bytes tree;
};

struct LevelOptions {
    std::size_t trianglesPerClump = 20000;  ///< A clump is closed once it has that many.
    bool storeVertices = false;  ///< In the tree asset too, rather than in the clumps alone.
};

/// The pieces are drawn in their order.
LevelAssets writeLevel(const std::vector<LevelPiece>& pieces, const LevelOptions& options = {});

/// Adds those assets, and gives the name of the one that the environment must refer to.
Name addLevel(Package& package, const std::string& name, const std::vector<LevelPiece>& pieces,
              const LevelOptions& options = {});

/// Whether a `JSP ` asset is a level's tree, which belongs in a later layer than its clumps.
bool isLevelTree(const Bytes& asset);

}  // namespace authoring
