#pragma once

#include <string>

/// The cutscene managers that open the rounds of the wrestler's and the conveyor boss's fights, by
/// round; levels name them so.
inline constexpr const char* bossRoundManagerNames[] = {"CSNMGR_ROUND1", "CSNMGR_ROUND2",
                                                        "CSNMGR_ROUND3"};

/// The health pickups that the wrestler's and the conveyor boss's levels hold are named from this
/// by setting its last character to their number, from 1.
inline constexpr const char* bossHealthPickupStem = "HEALTH_00";

/// `number` is 1 to 9.
inline std::string bossHealthPickupName(int number) {
    std::string name = bossHealthPickupStem;
    name.back() = static_cast<char>('0' + number);
    return name;
}
