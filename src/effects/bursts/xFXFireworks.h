#pragma once

/// Rockets that wait, rise and burst into coloured particles. Ten can be under way at once.

#include "platform/base/vectors.h"

/// Takes the names of three emitters and two sounds, any of which the scene may lack.
void xFXFireworksInit(const char* trailEmitter, const char* burstEmitter1,
                      const char* burstEmitter2, const char* burstSound, const char* launchSound);

/// Both times are in seconds.
void xFXFireworksLaunch(float fuse, const xVec3& pos, float flightTime);
void xFXFireworksUpdate(float dt);
