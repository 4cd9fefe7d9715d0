#pragma once

#include "platform/base/types.h"

/// What all NPCs share: the hooks of their common module, and the state of conversation.

struct VrzMemGrow;
struct xFactoryInst;
struct xScene;

/// A plain NPC, for 'NT01' only: null for any other code, or when there is no memory.
xFactoryInst* ZNPC_Create_Common(u32 type, VrzMemGrow* grow, void* user);
void ZNPC_Destroy_Common(xFactoryInst* item);

void ZNPC_Common_Startup();
void ZNPC_Common_Shutdown();
void zNPCCommon_ScenePrepare();
void zNPCCommon_ScenePostInit();
void zNPCCommon_SceneReset();
void zNPCCommon_SceneFinish();
void zNPCCommon_Timestep(xScene* scene, float dt);

/// Takes the talk prompt off the screen when the scene is about to change. Called every frame.
void zNPCCommon_EjectPhlemOnPawz();

bool NPCC_NPCIsConversing();
void zNPCCommon_WonderReset();

/// The pause between the player's comments on NPCs.
void zNPCPlyrSnd_Reset();
void zNPCPlyrSnd_Update(float dt);
