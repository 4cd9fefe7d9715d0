#pragma once

/// The animation states of the ambient creatures, and their tables.

struct xAnimTable;

/// No table has a state for the dance or the prayer.
inline constexpr const char* g_strz_ambianim[] = {
    "Unknown",  "Idle01", "Idle02",   "Idle03",  "Fidget01", "Fidget02",
    "Fidget03", "Move01", "Bumped01", "Dance01", "Pray01",   "Attack01",
};

xAnimTable* ZNPC_AnimTable_Ambient();
xAnimTable* ZNPC_AnimTable_Jelly();
xAnimTable* ZNPC_AnimTable_Saltcrown();
