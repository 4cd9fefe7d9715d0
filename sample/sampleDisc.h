#pragma once

#include <filesystem>

namespace sample {

/// Writes the whole sample game into `folder`.
void writeDisc(const std::filesystem::path& folder);

}  // namespace sample
