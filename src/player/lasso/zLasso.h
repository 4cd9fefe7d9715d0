#pragma once

/// Tewla's lasso: the shape of its loop and rope from frame to frame, and their drawing. The
/// caller starts a phase and then sets its flags and targets.

#include "player/lasso/zLassoRecord.h"

struct RwRaster;
struct xAnimState;

/// Of the texture `lassoRopeTexture`, if the scene has that.
inline RwRaster* sLassoRaster = nullptr;

/// Where the hand was, relative to the anchor. The latest update is 0 frames ago.
inline const xVec3& pastHand(const zLasso& lasso, int framesAgo) {
    return lasso.lastRefs[lasso.reindex[framesAgo]];
}

/// The point is the owner's hand, in model space.
void zLasso_Init(zLasso* lasso, xModelInstance* model, float x, float y, float z);

/// Starts a phase with the rope coiled in the hand.
void zLasso_InitTimer(zLasso* lasso, float seconds);

/// Starts a phase from the present shape.
void zLasso_ResetTimer(zLasso* lasso, float seconds);

void zLasso_Update(zLasso* lasso, xEnt* owner, float dt);

/// Also measures the rope, which the next update takes its slack from.
void zLasso_Render(zLasso* lasso);

// Around an NPC, the loop takes the shape of a guide: a hidden model that is a closed fan of up to
// 16 triangles, with a morph target for every thirtieth of a second.

/// Forgets all guides.
void zLasso_scenePrepare();

/// A model that is no such fan is left out, and so is a 65th owner or an owner's fourth guide.
void zLasso_AddGuide(xEnt* owner, xAnimState* state, xModelInstance* model);

/// Nulls choose none. A guide that is not known falls back to the scene's first.
void zLasso_SetGuide(const xEnt* owner, const xAnimState* state);

/// Aims the phase at the current guide's first shape.
void zLasso_InterpToGuide(zLasso* lasso);
