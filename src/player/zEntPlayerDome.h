#pragma once

/// The dome suit. In a scene that has its assets, the hero wears other meshes and plays other keys.
/// His animation table outlives the scene, so what is patched into it must be taken out again.

/// The hero's table, and the suit's meshes and table, by their asset names.
inline constexpr const char* heroTableName = "corvel_bind.ATBL";
inline constexpr const char* domeSuitModelName = "corvel_bind_airholm.dff";
inline constexpr const char* domeSuitTableName = "corvel_bind_airholm.ATBL";

void zEntPlayerPutOnDomeSuit();

/// Before the scene's packages are unloaded.
void zEntPlayerTakeOffDomeSuit();
