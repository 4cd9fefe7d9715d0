#pragma once

/// The sound layer's work that goes by the clock: delayed plays and fades.

void xSndDelayedInit();
void xSndDelayedPause(bool paused);
void xSndDelayedUpdate(float dt);

void resetFaders();
void update_faders(float dt);
