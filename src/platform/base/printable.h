#pragma once

#include <string>
#include <string_view>

/// The text with each control byte written as "\xNN", for a message that quotes what a user gave:
/// it stays on one line, and a NUL in it does not end it.
std::string printable(std::string_view text);
