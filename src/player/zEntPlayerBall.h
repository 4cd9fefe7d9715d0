#pragma once

/// The hero as a rolling ball. The ball is a boulder of the scene; the hidden player is carried
/// along in it, so that the camera, triggers and pickups go on working.

#include "world/events/xBase.h"

struct xEnt;
struct xEntFrame;
struct xScene;

/// Allows a ride to start, or asks the present one to end.
void zEntPlayer_setBoulderMode(bool on);

/// The player's callbacks during a ride.
void zEntPlayer_BoulderVehicleUpdate(xEnt* ent, xScene* scene, float dt);
void zEntPlayer_BoulderVehicleMove(xEnt* ent, xScene* scene, float dt, xEntFrame* frame);
void zEntPlayer_BoulderVehicleRender(xEnt* ent);

/// The ball's event handler.
void BoulderVEventCB(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget);
