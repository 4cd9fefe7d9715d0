#pragma once

/// The timed effects of the state that a layer plays. Private to the animation player.

struct xAnimSingle;

/// For a state just entered: deals with the effects that begin before the layer's time.
void xAnimEffectsEnter(xAnimSingle& layer);

/// Starts the effects that the layer's time has reached.
void xAnimEffectsRun(xAnimSingle& layer);

/// Updates the active effects, and stops those that are over.
void xAnimEffectsUpdate(xAnimSingle& layer);

/// For a looping state at its end: finishes this round and prepares the next.
void xAnimEffectsWrap(xAnimSingle& layer);

/// For a state being left.
void xAnimEffectsStop(xAnimSingle& layer);

/// Empties the slots, without telling their effects.
void xAnimEffectsForget(xAnimSingle& layer);
