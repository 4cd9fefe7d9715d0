#pragma once

/// The table that finds the current scene's objects by identifier. It is open-addressed, since
/// every link and message goes through it, and lives in the scene's memory.

#include "platform/base/types.h"

struct xBase;

/// `slotCount` is a power of two.
void zSceneObjHashtableInit(u32 slotCount);
void zSceneObjHashtableExit();

/// A full table takes nothing more. Of two objects with one identifier, the first is found.
void zSceneObjHashtableAdd(u32 id, xBase* object);
xBase* zSceneObjHashtableGet(u32 id);

/// The slots in use, or -1 when there is no table.
s32 zSceneObjHashtableUsage();
