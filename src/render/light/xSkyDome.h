#pragma once

/// Sky domes: entities that are drawn before everything else, centred on the camera.

struct xEnt;

/// Empties the list. Former domes stay undrawn.
void xSkyDome_Setup();

/// Lower `sortorder`s are drawn first. With `lockY` the dome also follows the camera's height.
/// There is room for eight; a ninth stays an ordinary entity.
void xSkyDome_AddEntity(xEnt* ent, int sortorder, bool lockY);

void xSkyDome_Render();

/// A dome's render callback.
void xSkyDome_EmptyRender(xEnt* ent);
