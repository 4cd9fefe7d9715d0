/*
 * Finds the scene packages in a disc's folders and lists their codes by level for the help text.
 * The list is sorted, and the description depends on that, since it groups only neighbouring
 * codes.
 */
#include "app/discScenes.h"

#include <algorithm>
#include <cctype>

#include "world/scene/zSceneCode.h"

namespace fs = std::filesystem;

namespace app {
namespace {

constexpr std::size_t levelLetters = 2;

/// Letters and digits, then two digits; the first two are the folder's name.
bool isScenePackage(const fs::path& file) {
    const std::string code = file.stem().string();
    const std::string level = file.parent_path().filename().string();
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    // "SW/SW01.KAV" passes; "SW/DR01.KAV" does not. The size is tested before the digits are
    // looked at, so the indices stay in range.
    return file.extension() == ".KAV" && code.size() == 4 && level.size() == levelLetters &&
           code.starts_with(level) && isDigit(code[2]) && isDigit(code[3]);
}

}  // namespace

std::vector<std::string> scenesOnDisc(const fs::path& disc) {
    std::vector<std::string> codes;
    std::error_code error;
    // An error ends the walk without throwing, and the codes found so far are kept; a folder that
    // cannot be opened gives none.
    for (fs::recursive_directory_iterator entry(disc, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file() && isScenePackage(entry->path())) {
            codes.push_back(entry->path().stem().string());
        }
    }
    std::ranges::sort(codes);
    return codes;
}

std::string describeScenes(const std::vector<std::string>& scenes) {
    constexpr std::size_t codeColumns = 32;
    if (scenes.empty()) {
        return "  none\n";
    }
    std::string text;
    for (auto first = scenes.begin(); first != scenes.end();) {
        const auto sameLevel = [&](const std::string& code) {
            return code.compare(0, levelLetters, *first, 0, levelLetters) == 0;
        };
        const auto last = std::find_if_not(first, scenes.end(), sameLevel);
        std::string line = " ";
        for (auto code = first; code != last; ++code) {
            line += " " + *code;
        }
        // Names line up at column 32 while the codes leave room. Two codes take 11 characters and
        // are padded to 32; seven take 36 and grow to 38.
        line.resize(std::max(line.size() + 2, codeColumns), ' ');
        text += line + zSceneGetLevelName(packSceneCode(first->c_str())) + "\n";
        // `last` is past `first`, which matches its own level, so the loop always moves on.
        first = last;
    }
    return text;
}

}  // namespace app
