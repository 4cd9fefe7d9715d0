#pragma once

#include <deque>

#include "authoring/Scene.h"

namespace authoring {

/// Everything on a disc: packages and loose files.
class Disc {
public:
    /// A package that stays loaded for the whole run: FONT, BOOT, PLAT, MNU4 or MNU5. Asking for
    /// one again gives the same.
    Scene& resident(const std::string& code);

    /// A scene that can be entered.
    Scene& scene(const std::string& code);

    /// The `.KOZ` package of a code: a scene's sibling, or a character's sounds.
    Package& sibling(const std::string& code);

    void file(const std::string& path, Bytes contents);

    /// Every scene made so far, in the order they were asked for.
    std::deque<Scene>& scenes() { return scenes_; }

    /// Throws an `Error` for a link to nothing, two names with one hash, a scene over its budget of
    /// saved state, or a scene without its player, environment or sound table.
    void check();

    /// Checks, then writes. The same description gives the same bytes.
    void write(const std::filesystem::path& folder);

private:
    std::deque<Scene> residents_;
    std::deque<Scene> scenes_;
    std::deque<Package> siblings_;
    std::map<std::string, Bytes> files_;
};

/// Where on a disc the main package of a code lies, such as "MD/MD01.KAV".
std::string packagePath(const std::string& code, std::string_view extension = ".KAV");

}  // namespace authoring
