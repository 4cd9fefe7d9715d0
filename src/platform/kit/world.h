#pragma once

/// A world is the lights that its cameras see by and, when it comes from a stream, static geometry.

#include <vector>

#include "platform/kit/types.h"

/// A piece of a world that is culled as one.
struct RpWorldSector {
    RwBBox boundingBox;
    RpGeometry* geometry = nullptr;  ///< In world space; `matIndex` counts the world's materials.
};

struct RpWorld {
    RwBBox boundingBox;
    std::vector<RpMaterial*> materials;
    std::vector<RpWorldSector> sectors;
    std::vector<RpLight*> lights;
    std::vector<RwCamera*> cameras;

    /// The game appends lights here while it draws the level, and takes them off again. Those with
    /// RpLightFlag::LightsWorld shine on all that is drawn meanwhile, since a level may be atomics.
    std::vector<RpLight*> globalLights;
};

/// An empty world.
RpWorld* RpWorldCreate(const RwBBox& boundingBox);

/// Its lights and cameras are left without a world.
void RpWorldDestroy(RpWorld* world);

/// A light or a camera is in one world at a time: adding moves it, and removing it from a world
/// that it is not in does nothing.
void RpWorldAddLight(RpWorld* world, RpLight* light);
void RpWorldRemoveLight(RpWorld* world, RpLight* light);
void RpWorldAddCamera(RpWorld* world, RwCamera* camera);
void RpWorldRemoveCamera(RpWorld* world, RwCamera* camera);

/// Draws the sectors that the current camera can see.
void RpWorldRender(RpWorld* world);
