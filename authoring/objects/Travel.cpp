/*
 * Fills the records of teleport boxes, bus stops and taxi stands, which store their markers,
 * vehicles and cameras as the IDs of other objects. Constructors take the links that each kind
 * starts with, and the chained setters add the rest. Teleport boxes and taxi stands also mark
 * themselves persistent, while bus stops do not.
 */
#include "authoring/objects/Travel.h"

#include <cmath>

namespace authoring {
namespace {

// Wraps the angle into one turn before rounding, because a negative value cast to u32 would come
// out huge. For -90, floor(-0.25) is -1, so the result is -90 + 360 = 270; 450 gives 90.
u32 wholeDegrees(float degrees) {
    return static_cast<u32>(std::lround(degrees - 360.0f * std::floor(degrees / 360.0f)));
}

}  // namespace

TeleportBox::TeleportBox(Name name, const Name& marker)
    : ObjectOf(std::move(name), "game_object:Teleport", BaseType::TeleportBox) {
    record.markerID = marker.id;
    persistent();
}

TeleportBox& TeleportBox::leadsTo(const Name& partner) {
    record.partnerID = partner.id;
    return *this;
}

// Either angle may be negative or beyond a full turn, as both are wrapped and rounded to whole
// degrees.
TeleportBox& TeleportBox::throwsToward(float yaw, float cameraYaw) {
    record.launchAngle = wholeDegrees(yaw);
    record.cameraAngle = wholeDegrees(cameraYaw);
    return *this;
}

BusStop::BusStop(Name name, const Name& marker, BusPassenger passenger)
    : ObjectOf(std::move(name), "game_object:BusStop", BaseType::BusStop) {
    record.markerID = marker.id;
    record.character = passenger;
}

BusStop& BusStop::servedBy(const Name& bus, float switchDelay) {
    record.busID = bus.id;
    record.delay = switchDelay;
    return *this;
}

BusStop& BusStop::watchedFrom(const Name& cameraMarker) {
    record.cameraID = cameraMarker.id;
    return *this;
}

TaxiStand::TaxiStand(Name name, const Name& marker, const Name& portal)
    : ObjectOf(std::move(name), "game_object:Taxi", BaseType::Taxi) {
    record.markerID = marker.id;
    record.portalID = portal.id;
    persistent();
}

TaxiStand& TaxiStand::asks(const Name& talkBox, const Name& question) {
    record.talkBoxID = talkBox.id;
    record.textID = question.id;
    return *this;
}

TaxiStand& TaxiStand::servedBy(const Name& taxi, float hideDelay, float teleportDelay) {
    record.taxiID = taxi.id;
    record.hideDelay = hideDelay;
    record.teleportDelay = teleportDelay;
    return *this;
}

TaxiStand& TaxiStand::watchedFrom(const Name& cameraMarker) {
    record.cameraID = cameraMarker.id;
    return *this;
}

}  // namespace authoring
