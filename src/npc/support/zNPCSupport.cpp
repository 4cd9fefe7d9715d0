/*
 * Passes each stage of the game's life on to the modules that NPCs share, so that the caller needs
 * to know only this group. Hazards go first in every stage but the time step, and nothing is kept
 * here between calls.
 */
#include "npc/support/zNPCSupport.h"

#include "npc/fx/zNPCSupplement.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/support/Firework.h"
#include "npc/support/NPCWidget.h"
#include "npc/support/zNPCGlyph.h"
#include "npc/support/zNPCSndTable.h"

void NPCSupport_Startup() {
    zNPCHazard_Startup();
    zNPCGlyph_Startup();
    NPCWidget_Startup();
    NPCSupplement_Startup();
}

void NPCSupport_Shutdown() {
    zNPCHazard_Shutdown();
    zNPCGlyph_Shutdown();
    NPCWidget_Shutdown();
    NPCSupplement_Shutdown();
}

// Fireworks join in from here: they have hooks for scenes, but none in startup or shutdown.
void NPCSupport_ScenePrepare() {
    zNPCHazard_ScenePrepare();
    zNPCGlyph_ScenePrepare();
    NPCWidget_ScenePrepare();
    NPCSupplement_ScenePrepare();
    Firework_ScenePrepare();
}

void NPCSupport_ScenePostInit() {
    zNPCHazard_ScenePostInit();
    zNPCGlyph_ScenePostInit();
    NPCWidget_ScenePostInit();
    NPCSupplement_ScenePostInit();
    // Hashes the names of the looping sounds, so `zNPC_SNDPlay3D` starts nothing before this has
    // run once.
    zNPC_SNDInit();
}

void NPCSupport_SceneReset() {
    zNPCHazard_SceneReset();
    zNPCGlyph_SceneReset();
    NPCWidget_SceneReset();
    NPCSupplement_SceneReset();
    Firework_SceneReset();
}

void NPCSupport_SceneFinish() {
    zNPCHazard_SceneFinish();
    zNPCGlyph_SceneFinish();
    NPCWidget_SceneFinish();
    NPCSupplement_SceneFinish();
    Firework_SceneFinish();
}

// Glyphs move before hazards here, unlike in the other stages, and the widgets get no step.
void NPCSupport_Timestep(float dt) {
    zNPCGlyph_Timestep(dt);
    zNPCHazard_Timestep(dt);
    NPCSupplement_Timestep(dt);
    Firework_Timestep(dt);
}
