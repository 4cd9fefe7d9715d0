#pragma once

/// The player's life: set up once a scene, reset for every life, and stepped once a frame. Its
/// record is `globals.player`.

#include "player/zPlayerRecord.h"

/// False when the asset is too short or the hero has no animated model.
bool zEntPlayer_Init(zEnt* ent, AssetView asset);

/// Gives control back from every owner, before the scene's objects are reset.
void zEntPlayerPreReset();

/// Starts a life.
void zEntPlayerReset(zEnt* ent);
void zEntPlayerExit(zEnt* ent);

/// The player's state is in `globals`, so the scene's stream has nothing for it.
inline void zEntPlayer_Load(zEnt*, xSerial*) {}

/// With a null `pos` the checkpoint stays as it is.
void zEntPlayer_StoreCheckPoint(const xVec3* pos, float yaw, u32 cameraID);
void zEntPlayer_LoadCheckPoint();

/// Taking control also makes Grumbo drop what he carries.
void zEntPlayerControlOff(zControlOwner owner);
void zEntPlayerControlOn(zControlOwner owner);
void zEntPlayerKillCarry();

/// Back to what a new game starts with.
void InvReset();
void HealthReset();

/// For so many seconds the player stands and runs scared, or proud.
void TellPlayerVillainIsNear(float seconds);
void SetPlayerKillsVillainTimer(float seconds);

/// The entity's update callback and its event handler.
void zEntPlayer_Update(xEnt* ent, xScene* scene, float dt);
void zEntPlayerEventCB(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget);

/// What the reticle marks: the target of Grumbo's grab or throw, or of Tewla's lasso.
inline xEnt* gReticleTarget = nullptr;

/// The hero rolled as a ball in this frame.
inline bool gCorvelBall = false;
