/*
 * Lets callers run these NPC hooks at no cost, since each body is empty.
 */
#pragma once

#include "platform/base/Flags.h"
#include "platform/base/vectors.h"

struct zNPCCommon;

// zNPCFrothling
inline void zNPCFrothling_AlphaUpdate(float /*dt*/) {}

// zNPCTypeAmbient
inline void ZNPC_Ambient_Startup() {}
inline void ZNPC_Ambient_Shutdown() {}
