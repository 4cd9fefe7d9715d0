#pragma once

/// The dome suit. In a scene that has its assets, the hero wears other meshes and plays other keys.
/// His animation table outlives the scene, so what is patched into it must be taken out again.

void zEntPlayer_PutOnDomeSuit();

/// Before the scene's packages are unloaded.
void zEntPlayer_TakeOffDomeSuit();
