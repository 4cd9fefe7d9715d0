#pragma once

/// The particle commands that know of the player, the camera and the scene.

/// Registers them, and the engine's.
void zParCmdInit();

/// Collects the scene's volumes "PARTICLE_CLIP_1", "PARTICLE_CLIP_2" and so on, up to the first
/// gap.
void zParCmdFindClipVolumes();
