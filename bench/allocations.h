#pragma once

#include <cstddef>

/// How often `new` has been called since the program started.
std::size_t allocationCount();
