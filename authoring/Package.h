#pragma once

#include <map>
#include <memory>

#include "authoring/Bytes.h"
#include "authoring/Name.h"
#include "packages/AssetType.h"
#include "platform/base/vectors.h"

namespace authoring {

struct Image;
struct Model;
class Package;

/// Something that gathers entries while a package is described and becomes assets only when it is
/// written, such as the sound table.
class Table {
public:
    virtual ~Table() = default;
    virtual void addTo(Package& package) const = 0;
};

struct Asset {
    Name name;
    AssetType type = AssetType::None;
    Bytes data;
};

/// The assets of one package file. Each goes into the layer where the game expects its type, in the
/// order in which they were added.
class Package {
public:
    explicit Package(std::string code) : code_(std::move(code)) {}
    Package(Package&&) = default;
    virtual ~Package() = default;

    const std::string& code() const { return code_; }

    /// Each of these gives the name under which the game finds the asset. Two assets with one
    /// identifier are an error.
    Name add(AssetType type, Name name, Bytes data);
    Name model(Name name, const Model& model);
    Name marker(Name name, const xVec3& position);

    /// A texture for materials, which the game finds as "name.rw3".
    Name texture(std::string_view name, const Image& image);

    /// A texture that the game asks for by exactly this name.
    Name bareTexture(Name name, const Image& image);

    bool has(const Name& name) const { return indexByID_.contains(name.id); }
    const std::vector<Asset>& assets() const { return assets_; }

    /// An asset that was added earlier, for tests that want it damaged.
    Asset& asset(const Name& name);

    /// This package's one table of a kind, made on first use.
    template <class Kind>
    Kind& table() {
        for (const auto& known : tables_) {
            if (auto* match = dynamic_cast<Kind*>(known.get())) {
                return *match;
            }
        }
        return static_cast<Kind&>(*tables_.emplace_back(std::make_unique<Kind>()));
    }

    /// Turns all that is still a description into assets. Doing so again adds nothing.
    void finish();

    /// The package file.
    Bytes pack();

protected:
    /// The step of `finish` before the tables are added.
    virtual void addDescribedAssets() {}

private:
    std::string code_;
    std::vector<Asset> assets_;
    std::map<u32, std::size_t> indexByID_;
    std::vector<std::unique_ptr<Table>> tables_;
    bool finished_ = false;
};

}  // namespace authoring
