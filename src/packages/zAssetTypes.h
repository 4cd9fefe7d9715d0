#pragma once

/// Starts and stops the scene package service with the game's table of asset types.
void zAssetStartup();
void zAssetShutdown();
