#pragma once

struct xBound;
struct xEnt;
struct zScene;

/// Strikes everything that the sphere `bound` overlaps. Whether the last of them took the hit.
bool MeleeAttackBoundCollide(xEnt* attacker, zScene* scene, const xBound& bound);
