#pragma once

/// Objects that appear or vanish in a burst of bubbles from their surface. Eight can do so at once,
/// of at most 768 triangles each; any other keeps the visibility that it has.

struct xEnt;

/// `rate` is bubbles per second and unit of area, with 0 for 200. A duration of 0 is a quarter of a
/// second, and a negative one pops at once.
void zFXPopOn(xEnt& ent, float rate, float duration);
void zFXPopOff(xEnt& ent, float rate, float duration);

/// Forgets all pops, without touching their entities.
void init_poppers();

/// The same, but running pops first give their models' looks back.
void reset_poppers();
void update_poppers(float dt);
