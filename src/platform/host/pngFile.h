#pragma once

#include <string>

#include "platform/host/display.h"

namespace host {

/// Ends the program if the file cannot be written.
void writePng(const Picture& picture, const std::string& path);

}  // namespace host
