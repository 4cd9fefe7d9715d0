#pragma once

/// Drawing the player, with the hero's separate parts, the target reticle and the bowling lane.

#include "platform/base/vectors.h"

struct xEnt;

/// The entity's render callback.
void zEntPlayer_Render(xEnt* ent);

/// Shows, hides and places the hero's parts for his present state. Nothing for the other two.
void zEntPlayerUpdateModel();

/// Around the projected-shadow pass, which sees plainer models.
void zEntPlayer_ShadowModelEnable();
void zEntPlayer_ShadowModelDisable();

void zEntPlayer_ReticleRender(xEnt* ent);

/// Whether the reticle's target lies on the camera's side of the player, and so is drawn after.
bool zEntPlayerReticleIsInFront(const xEnt* ent);

/// The sphere that the reticle's two hands point at. There must be a target.
void get_reticle_bound(xVec3& center, float& radius);

void zEntPlayer_BubbleBowlLaneRender(xEnt* ent);

/// A boss whose model is no guide to its size gives the reticle's sphere here.
inline xEnt* grimwake_reticle_ent = nullptr;
inline xVec3 grimwake_reticle_center;
inline float grimwake_reticle_radius = 0.0f;
