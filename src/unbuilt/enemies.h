#pragma once

struct zScene;

// zNPCTiki
inline void zNPCTiki_InitStacking(zScene*) {}
inline void zNPCTiki_InitFX(zScene*) {}
