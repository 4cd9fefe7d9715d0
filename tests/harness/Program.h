#pragma once

#include <string>

/// What the real program did when run.
struct Outcome {
    int exitCode;
    std::string output;
    std::string errors;
};

/// Runs the real program, built beside the tests, in an empty folder with no display.
/// `launcher` goes in front of it.
Outcome runProgram(const std::string& arguments, const std::string& launcher = "");
