#pragma once

/// The counters that every scene shares. They lie in the menus' resident package, and the game
/// saves them with whichever scene it saves.

#include <string>

/// One for each kind of robot, named by the stem and two digits counted from 01.
inline constexpr int robotCounterCount = 15;
inline constexpr const char* robotCounterStem = "MD09 ROBOT COUNTER ";

/// `number` counts from 1.
inline std::string robotCounterName(int number) {
    return robotCounterStem + std::string{char('0' + number / 10), char('0' + number % 10)};
}

inline constexpr const char* reminderSockCounter = "REMINDER_SOCK_CNTR";
