#pragma once

/// The hooks of the modules that NPCs share, as one group: hazards, glyphs, the talk prompt, the
/// supplementary effects and fireworks.

void NPCSupport_Startup();
void NPCSupport_Shutdown();
void NPCSupport_ScenePrepare();
void NPCSupport_ScenePostInit();
void NPCSupport_SceneReset();
void NPCSupport_SceneFinish();
void NPCSupport_Timestep(float dt);
