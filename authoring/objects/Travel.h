#pragma once

/// Teleport boxes, bus stops and taxi stands. Each stands at a marker. A bus or taxi is a hidden
/// entity whose animation 2 is its drive.

#include "authoring/Object.h"
#include "world/objects/travelAssets.h"

namespace authoring {

/// The game gives it the model "teleportation_box_bind", which always faces +Z.
class TeleportBox : public ObjectOf<TeleportBox, teleport_asset> {
public:
    TeleportBox(Name name, const Name& marker);

    TeleportBox& leadsTo(const Name& partner);

    /// In degrees: where an arrival is thrown, and which way the camera looks at that.
    TeleportBox& throwsToward(float yaw, float cameraYaw);

    int savedBits() const override { return 35; }
};

/// Gets Bus Switch Character when the hero has become the passenger, or a friend the hero.
class BusStop : public ObjectOf<BusStop, busstop_asset> {
public:
    BusStop(Name name, const Name& marker, BusPassenger passenger);

    /// The player is held until the bus's animation is back at time 0.
    BusStop& servedBy(const Name& bus, float switchDelay);
    BusStop& watchedFrom(const Name& cameraMarker);

    int savedBits() const override { return 0; }
};

/// Its portal must lead to another scene, since only a new scene shows the player again.
class TaxiStand : public ObjectOf<TaxiStand, taxi_asset> {
public:
    TaxiStand(Name name, const Name& marker, const Name& portal);

    /// The text must end in a wait for yes or no.
    TaxiStand& asks(const Name& talkBox, const Name& question);
    TaxiStand& servedBy(const Name& taxi, float hideDelay, float teleportDelay);
    TaxiStand& watchedFrom(const Name& cameraMarker);
};

}  // namespace authoring
