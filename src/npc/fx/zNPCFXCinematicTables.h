#pragma once

/// The cutscenes that have NPC effects, and their tables.

#include "npc/fx/zNPCFXCinematic.h"

struct NCINCutMap {
    const char* name = nullptr;  ///< Of the cutscene's data; null ends the map.
    NCINEntry* table = nullptr;
    u32 hash = 0;  ///< Of the name, worked out on first use.
};

extern NCINCutMap g_cutmap[];
