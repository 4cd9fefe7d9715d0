#pragma once

/// The animation tables that any family can use, and the usual way to wire one up.

#include <span>

struct xAnimTable;

inline constexpr const char* lassoGuideTableName = "LassoGuides";
inline constexpr const char* lassoGrabStateName = "LassoGuide_Grab01";
inline constexpr const char* lassoHoldStateName = "LassoGuide_Hold01";

xAnimTable* ZNPC_AnimTable_Common();
xAnimTable* ZNPC_AnimTable_LassoGuide();

/// Lets each of the states in `list` be started from `idle`, be left for it, and return to it at
/// its end. `list` and `idle` are indices into `names`; an index of 0 ends the list early.
void NPCC_BuildStandardAnimTran(xAnimTable* table, std::span<const char* const> names,
                                std::span<const int> list, int idle, float blend);
