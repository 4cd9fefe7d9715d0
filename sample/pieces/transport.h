#pragma once

/// The three ways to get about. A `yaw` is the way that a traveller faces.

#include "authoring/Scene.h"
#include "authoring/objects/Travel.h"

namespace sample {

struct BoxPlace {
    xVec3 ground;
    float yaw = 0.0f;  ///< Arrivals land about 3 that way.
};

/// "NAME A" and "NAME B". Each takes 35 bits of the scene's saved state.
void teleportBoxes(authoring::Scene& scene, const std::string& name, const BoxPlace& a,
                   const BoxPlace& b);

/// A sign where R calls the snail coach. Keep the ground clear for 8 ahead, and 12 to both sides
/// of the lane that passes 2.2 ahead.
authoring::BusStop& busStop(authoring::Scene& scene, const authoring::Name& name,
                            const xVec3& ground, float yaw, BusPassenger passenger);

/// A pad that offers Corvel a flight to `destination`, as the question calls it, through a portal
/// to another scene. The camera watches from 8 ahead.
authoring::TaxiStand& taxiStand(authoring::Scene& scene, const authoring::Name& name,
                                const xVec3& ground, float yaw, const std::string& destination,
                                const authoring::Name& portal);

}  // namespace sample
