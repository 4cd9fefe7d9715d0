#pragma once

/// The dynamic assets of the three ways to travel.

#include "world/events/xBaseAsset.h"

/// "game_object:Teleport". Links are not read.
struct teleport_asset : xDynAsset {
    be<u32> markerID;
    be<u32> unused;
    be<u32> launchAngle;  ///< Degrees: the heading on which it throws the player out.
    be<u32> cameraAngle;  ///< Degrees: the heading along which that is watched.
    be<u32> partnerID;
};
static_assert(sizeof(teleport_asset) == 36);

/// Whom the bus brings in exchange for the hero.
enum class BusPassenger : u32 { Grumbo, Tewla };

/// "game_object:BusStop". The links follow.
struct busstop_asset : xDynAsset {
    be<u32> markerID;
    be<BusPassenger> character;
    be<u32> cameraID;
    be<u32> busID;
    be<float> delay;  ///< Seconds from the call to the change of character.
};
static_assert(sizeof(busstop_asset) == 36);

/// "game_object:Taxi". The links follow.
struct taxi_asset : xDynAsset {
    be<u32> markerID;
    be<u32> cameraID;
    be<u32> portalID;
    be<u32> talkBoxID;
    be<u32> textID;
    be<u32> taxiID;
    be<float> hideDelay;  ///< Both in seconds from the answer yes.
    be<float> teleportDelay;
};
static_assert(sizeof(taxi_asset) == 48);
