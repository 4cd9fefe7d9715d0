#pragma once

/// The scene's table of volumes.

#include "collision/surfaces/xVolume.h"

struct zVolume : xVolume {};

/// Builds the table from the scene's `VOLU` assets, leaving out those that make no sense.
void zVolumeInit();
bool zVolumeInit(zVolume* volume, const AssetView& asset);
void zVolumeSetup();

u16 zVolumeGetNumVolumes();
zVolume* zVolumeGetVolume(u16 index);

void zVolumeEventCB(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget);
