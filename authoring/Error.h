#pragma once

#include <stdexcept>

namespace authoring {

/// Thrown for content that cannot be written or that the game could not run. The message names the
/// object at fault; `make_disc` prints it and fails the build.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace authoring
