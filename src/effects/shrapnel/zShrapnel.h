#pragma once

/// Shrapnel: the debris, particle bursts, lightning and sounds that play when something breaks.

#include "packages/AssetView.h"
#include "platform/base/vectors.h"

struct RpAtomic;
struct xModelInstance;
struct zFrag;
struct zFragAsset;
struct zScene;

/// Called with each fragment once it is ready. The records are in zFrag.h.
using zFragCB = void (*)(zFrag* frag, zFragAsset* asset);

void zShrapnel_GameInit();
/// Checks each of the scene's shrapnel assets, as zShrapnelPrepare does.
void zShrapnel_SceneInit(zScene* scene);
/// Picks the routine that the asset names and cuts its count of fragments to those that are well
/// formed, in place. Once for each asset, before it is launched.
void zShrapnelPrepare(const AssetView& asset);

/// Ends all debris, and whatever hangs from it. Other fragments go on.
void zShrapnel_Reset();
void zShrapnel_Update(float dt);
void zShrapnel_Render();

/// Plays a shrapnel asset on a breaking model, by the routine that the asset names. The model must
/// outlive the fragments. False for no such asset.
bool zShrapnelLaunch(AssetView shrapnel, xModelInstance* model, const xVec3* velocity = nullptr,
                     zFragCB callback = nullptr);

/// The same for a cutscene's model, which has no instance. `matrices` are its frame and its bones.
void zShrapnel_CinematicInit(AssetView shrapnel, RpAtomic* atomic, const xMat4x3* matrices,
                             const xVec3* velocity, zFragCB callback);
