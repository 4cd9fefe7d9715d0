/*
 * Declares the tables through which the rest of the NPC code reaches the sound rows. The const
 * covers the view and not the rows, whose ids change whenever a table is prepared, so NPCs that
 * share a table share its ids too.
 */
#pragma once

/// The sounds of each kind of NPC, which its `ParseINI` puts into the configuration and prepares.

#include "npc/support/NpcSound.h"

/// Searched after every kind's own.
extern const NPCSndTable g_sndTrax_General;
// Serves only to turn an id back into a type; `NPCS_SndPickSimilar` does not draw from it.
extern const NPCSndTable g_sndTrax_Universal;

extern const NPCSndTable g_sndTrax_Villager;
extern const NPCSndTable g_sndTrax_Orvane;
// Shared by nine types of folk in `soundsOf`, `GrimwakeNpc` among them, which does not get
// `g_sndTrax_Grimwake`.
extern const NPCSndTable g_sndTrax_VillagerCoStar;
extern const NPCSndTable g_sndTrax_VillagerMale;
extern const NPCSndTable g_sndTrax_VillagerFemale;
extern const NPCSndTable g_sndTrax_VillagerElder;
extern const NPCSndTable g_sndTrax_VillagerEldess;
// The balloon boy uses this one as well.
extern const NPCSndTable g_sndTrax_VillagerBoy;
extern const NPCSndTable g_sndTrax_VillagerGirl;
extern const NPCSndTable g_sndTrax_Saltcrown;
extern const NPCSndTable g_sndTrax_Medusor;
extern const NPCSndTable g_sndTrax_Grimwake;
extern const NPCSndTable g_sndTrax_BossTewla;
extern const NPCSndTable g_sndTrax_Jelly;
extern const NPCSndTable g_sndTrax_TikiShared;
extern const NPCSndTable g_sndTrax_TikiThunder;
extern const NPCSndTable g_sndTrax_Duplotron;
extern const NPCSndTable g_sndTrax_Robot;
extern const NPCSndTable g_sndTrax_Fodder;
extern const NPCSndTable g_sndTrax_FodBomb;
extern const NPCSndTable g_sndTrax_FodBzzt;
extern const NPCSndTable g_sndTrax_Chomper;
extern const NPCSndTable g_sndTrax_Hammer;
extern const NPCSndTable g_sndTrax_ZivZiv;
extern const NPCSndTable g_sndTrax_Glove;
extern const NPCSndTable g_sndTrax_Monsoon;
extern const NPCSndTable g_sndTrax_Doraro;
extern const NPCSndTable g_sndTrax_Chuck;
extern const NPCSndTable g_sndTrax_ArfArf;
extern const NPCSndTable g_sndTrax_ArfDog;
extern const NPCSndTable g_sndTrax_Tubelet;
extern const NPCSndTable g_sndTrax_Slick;
