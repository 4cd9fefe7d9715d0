#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

/// The codes of the scenes on a disc, such as "MD01", in order: each scene's package lies in the
/// folder of its level, as MD/MD01.KAV. None for a folder that cannot be read.
std::vector<std::string> scenesOnDisc(const std::filesystem::path& disc);

/// For `--help`: the scenes by level, a line for each, with the level's name.
std::string describeScenes(const std::vector<std::string>& scenes);

}  // namespace app
