#pragma once

#include "world/events/xBase.h"

struct xEnt;
struct xScene;
struct zScene;

// zVar and the text variables
inline void var_init() {}
