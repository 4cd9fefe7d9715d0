#pragma once

/// The animation system as its users see it: code builds a table of states and transitions, an
/// asset gives each state a file to play, and every animated model walks the table with a player.

#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimTable.h"
