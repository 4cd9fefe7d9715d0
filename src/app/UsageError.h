#pragma once

#include <stdexcept>

namespace app {

/// A fault in the command line or in an input script. Its text is one line.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace app
