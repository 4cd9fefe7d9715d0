#pragma once

/// The animation tables that any family can use, and the usual way to wire one up.

#include "platform/base/types.h"

#include <span>

struct xAnimStateRow;
struct xAnimTable;

inline constexpr const char* lassoGuideTableName = "LassoGuides";
inline constexpr const char* lassoGrabStateName = "LassoGuide_Grab01";
inline constexpr const char* lassoHoldStateName = "LassoGuide_Hold01";

xAnimTable* ZNPC_AnimTable_Common();
xAnimTable* ZNPC_AnimTable_LassoGuide();
xAnimTable* ZNPC_AnimTable_Test();

/// A family keeps the hashes of its states' names, since that is what `AnimPick` answers with.
void npcHashAnimNames(std::span<const char* const> names, std::span<u32> hashes);

/// Lets each of the states in `list` be started from `idle`, be left for it, and return to it at
/// its end. `list` and `idle` are indices into `names`; an index of 0 ends the list early.
void NPCC_BuildStandardAnimTran(xAnimTable* table, std::span<const char* const> names,
                                std::span<const int> list, int idle, float blend);

/// Adds the states, and lets each be started from "Idle01", be left for it and return to it at its
/// end. The table must have that state already, or else it must be one of these.
void npcAddStandardStates(xAnimTable* table, std::span<const xAnimStateRow> states, float blend);

/// Makes `from` lead on to `to` at its end, instead of returning to idle.
void npcAddFollowUp(xAnimTable* table, const char* from, const char* to, float blend);
