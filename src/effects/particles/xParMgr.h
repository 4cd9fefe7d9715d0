#pragma once

/// The start-up and frame entry of the particle system. The work of a frame is done by the scene's
/// systems and emitters.

void xParMgrInit();
void xParMgrUpdate(float dt);
void xParMgrRender();

/// Does nothing: each system gives back its own particles when its scene ends.
void xParMgrKillAllParticles();
