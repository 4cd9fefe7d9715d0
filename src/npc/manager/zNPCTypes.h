#pragma once

/// The registry of NPC kinds: which model makes which type, and which class each type is.

#include "npc/manager/NpcType.h"

class xFactory;

/// By the hash of the type name that the model information gives, or else by the hash of the
/// model's name. What is in neither table is a plain NPC.
NpcType NPCTypeForModel(u32 brainID, u32 modelID);

void zNPCTypes_RegisterTypes(xFactory* factory);
/// The shared data of every family.
void zNPCTypes_StartupTypes();
void zNPCTypes_ShutdownTypes();
