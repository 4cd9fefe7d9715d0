#pragma once

/// The cutscene managers that open the rounds of the wrestler's and the conveyor boss's fights, by
/// round; levels name them so.
inline constexpr const char* bossRoundManagerNames[] = {"CSNMGR_ROUND1", "CSNMGR_ROUND2",
                                                        "CSNMGR_ROUND3"};
