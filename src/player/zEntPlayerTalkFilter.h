#pragma once

/// Which of a character's talk animations may be picked at random.

#include <span>

#include "world/entity/zParam.h"

struct xAnimTable;
struct xModelInstance;
struct zPlayerSettings;

/// Fills the talk data of every character in the scene.
void load_player_ini();
void load_player_ini(zPlayerSettings& settings, const xModelInstance& model, ModelParams params);

/// How many of "Talk01" to "Talk04" follow each other in the table.
u32 count_talk_anims(const xAnimTable* table);

/// Writes the numbers of the animations that "NonRandomTalkAnims" does not list, and returns how
/// many. There is always at least one.
u32 load_talk_filter(std::span<u8> out, ModelParams params, u32 animCount);
