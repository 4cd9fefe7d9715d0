#pragma once

/// Choosing NPC sounds by type, and keeping a crowd from all saying the same thing at once.

#include "npc/support/NpcSound.h"

struct xEnt;

void NPCS_Startup();
inline void NPCS_Shutdown() {}

/// The hashes of the types' names.
extern u32 g_hash_sndgroup[static_cast<int>(NpcSound::Count)];

/// One repeat timer for each type, shared by all NPCs.
void NPCS_SndTimersReset();
void NPCS_SndTimersUpdate(float dt);
void NPCS_SndTypePlayed(NpcSound type, float delay);
bool NPCS_SndOkToPlay(NpcSound type);

/// Finds out which of the table's sounds the scene has.
void NPCS_SndTablePrepare(NPCSndTable table);
/// Types without properties of their own share a default row, of type `ListEnd`.
const NPCSndProp* NPCS_SndFindProps(NpcSound type);
/// `Any` for a sound in no table. The later table has the last word.
NpcSound NPCS_SndTypeFromHash(u32 id, NPCSndTable own, NPCSndTable other);
/// A random sound of the type, or 0. Of each table, only the first run of its rows counts.
u32 NPCS_SndPickSimilar(NpcSound type, NPCSndTable own, NPCSndTable other);

/// The loops of special effects. Each plays for one NPC at a time.
enum class _tageNPCSnd { GloveHover, DoraroHit, TubeAttack, FodBzztAttack, JellyfishZap, Count };
using NpcLoopSound = _tageNPCSnd;

void zNPC_SNDInit();
void zNPC_SNDPlay3D(NpcLoopSound which, xEnt* ent);
void zNPC_SNDStop(NpcLoopSound which);
