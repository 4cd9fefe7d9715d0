/*
 * Collects the packages and loose files of a disc, checks them against one another and writes them
 * to a folder. Packages are finished before they are checked, because objects and tables become
 * assets only then. The checks work on sets of packages that are open together, and the first
 * breach throws an `Error`. `write` runs all of them before it creates a file.
 */
#include "authoring/Disc.h"

#include <algorithm>

#include "authoring/Error.h"

namespace authoring {
namespace {

/// What a scene's stream of 3,200 bits leaves for its objects.
constexpr int savedBitBudget = 3135;

/// The packages that are open together while a scene runs.
using OpenPackages = std::vector<const Package*>;

// Growing a deque at its end leaves references to its elements valid, so callers may keep the
// package they get while others are added.
template <class Kind>
Kind& findOrAdd(std::deque<Kind>& packages, const std::string& code) {
    if (code.size() != 4) {
        throw Error("the package code " + code + " is not four characters long");
    }
    const auto known = std::ranges::find(packages, code, &Package::code);
    return known != packages.end() ? *known : packages.emplace_back(code);
}

// Taking the characters as `u8` keeps those above 127 from turning negative, which `std::toupper`
// does not accept.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b, [](u8 x, u8 y) { return std::toupper(x) == std::toupper(y); });
}

/// One name may stand in two open packages, and the first then serves. Two names may not share an
/// identifier.
void checkHashes(const OpenPackages& open) {
    std::map<u32, const Name*> names;
    for (const Package* package : open) {
        for (const Asset& asset : package->assets()) {
            // For a known identifier `emplace` changes nothing and gives the earlier entry; for a
            // new one it gives this asset itself, which then matches trivially.
            const Name* first = names.emplace(asset.name.id, &asset.name).first->second;
            if (!sameIgnoringCase(first->text, asset.name.text)) {
                throw Error(package->code() + ": " + asset.name.text + " has the hash of " +
                            first->text);
            }
        }
    }
}

void checkLinks(const Scene& scene, const OpenPackages& open) {
    const auto exists = [&](const Name& name) {
        return std::ranges::any_of(open,
                                   [&](const Package* package) { return package->has(name); });
    };
    for (const auto& object : scene.objects()) {
        for (const Link& link : object->links()) {
            for (const Name* name : {&link.target, &link.widget, &link.sender}) {
                // A target is required, so an empty one is looked up too and fails; widget and
                // sender are looked up only when they are given.
                if ((*name || name == &link.target) && !exists(*name)) {
                    throw Error(scene.code() + ": " + object->name().text + " has a link to \"" +
                                name->text + "\", which does not exist");
                }
            }
        }
    }
}

// Residents count against each scene's budget. If they take 3,000 bits and the scene's persistent
// objects one each, 135 fit exactly and the next one throws.
void checkSavedState(const Scene& scene, const std::deque<Scene>& residents) {
    int bits = 0;
    const auto count = [&](const Scene& package) {
        for (const auto& object : package.objects()) {
            bits += object->isPersistent() ? object->savedBits() : 0;
            if (bits > savedBitBudget) {
                throw Error(scene.code() + ": no room is left to save " + object->name().text);
            }
        }
    };
    std::ranges::for_each(residents, count);
    count(scene);
}

// `own` holds the scene and its sibling but no residents, so a player or sound table in a resident
// package does not count.
void checkEssentials(const Scene& scene, const OpenPackages& own) {
    const auto countOf = [&](AssetType type) {
        std::ptrdiff_t count = 0;
        for (const Package* package : own) {
            count += std::ranges::count(package->assets(), type, &Asset::type);
        }
        return count;
    };
    if (countOf(AssetType::Player) == 0) {
        throw Error(scene.code() + " has no player");
    }
    if (countOf(AssetType::Environment) != 1) {
        throw Error(scene.code() + " needs exactly one environment");
    }
    if (countOf(AssetType::SoundInfo) != 1) {
        throw Error(scene.code() + " needs exactly one sound table");
    }
}

}  // namespace

// The first two characters name the folder: "MNU4" gives "MN/MNU4.KAV", while "BOOT" gives plain
// "BOOT.KAV".
std::string packagePath(const std::string& code, std::string_view extension) {
    const bool atRoot = code == "BOOT" || code == "FONT";
    return (atRoot ? "" : code.substr(0, 2) + "/") + code + std::string(extension);
}

Scene& Disc::resident(const std::string& code) {
    return findOrAdd(residents_, code);
}

Scene& Disc::scene(const std::string& code) {
    return findOrAdd(scenes_, code);
}

Package& Disc::sibling(const std::string& code) {
    return findOrAdd(siblings_, code);
}

// A second call with the same path replaces the earlier contents.
void Disc::file(const std::string& path, Bytes contents) {
    files_[path] = std::move(contents);
}

void Disc::check() {
    OpenPackages resident;
    for (Scene& package : residents_) {
        package.finish();
        resident.push_back(&package);
    }
    std::ranges::for_each(siblings_, &Package::finish);
    checkHashes(resident);

    // A resident object may link to one that only some scenes have.
    OpenPackages everything = resident;
    for (Scene& scene : scenes_) {
        scene.finish();
        everything.push_back(&scene);

        OpenPackages open = {&scene};
        const auto sibling = std::ranges::find(siblings_, scene.code(), &Package::code);
        if (sibling != siblings_.end()) {
            open.push_back(&*sibling);
        }
        checkEssentials(scene, open);
        // Residents join only after `checkEssentials`, which must not see them. They go in front
        // so that their names are the ones `checkHashes` meets first.
        open.insert(open.begin(), resident.begin(), resident.end());
        checkHashes(open);
        checkLinks(scene, open);
        checkSavedState(scene, residents_);
    }
    // This has to wait until the loop has finished every scene, since `everything` is complete
    // only then.
    for (const Scene& package : residents_) {
        checkLinks(package, everything);
    }
}

void Disc::write(const std::filesystem::path& folder) {
    check();
    // `check` has already finished these packages, so `pack` adds no more assets and writes what
    // was checked.
    for (auto* packages : {&residents_, &scenes_}) {
        for (Scene& package : *packages) {
            package.pack().writeTo(folder / packagePath(package.code()));
        }
    }
    for (Package& package : siblings_) {
        package.pack().writeTo(folder / packagePath(package.code(), ".KOZ"));
    }
    for (const auto& [path, contents] : files_) {
        contents.writeTo(folder / path);
    }
}

}  // namespace authoring
