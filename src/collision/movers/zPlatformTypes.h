#pragma once

/// The types of platform that have a file of their own.

#include "collision/movers/zPlatform.h"

// Breakaways.

void zPlatformFindEmitters();
void zPlatformBreakawayInit(zPlatform* platform);
void zPlatformBreakawayReset(zPlatform* platform);
void zPlatformBreakawayUpdate(zPlatform* platform, xScene* scene, float dt);

/// Starts its trembling, unless it is past that already.
void zPlatformBreakawayTrigger(zPlatform* platform);

// Paddles. A direction is +1 for forward and -1 for back.

/// Whether a paddle has from 1 to 6 stops. Says so on standard error when not.
bool zPlatformPaddleCheck(const zPlatformAsset& asset);
void zPlatformPaddleReset(zPlatform* platform);
void zPlatformPaddleUpdate(zPlatform* platform, float dt);

/// With `bump` it only gives a little, and stays at its stop.
void zPlatform_PaddleStartRotate(zPlatform* platform, int direction, bool bump);

/// The event Run: a direction and whether to bump, or 0 and a stop to jump to.
void zPlatformPaddleRun(zPlatform* platform, EventParams params);

// Free motion.

/// The parameters are the distance or the angle in radians, the whole time, and the parts of that
/// for speeding up and for slowing down.
void zPlatFM_EventSetup(zPlatform* platform, EventParams params, int command);
void zPlatFM_Update(zPlatform* platform, float dt);
