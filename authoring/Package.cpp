/*
 * Keeps a package's assets in the order of adding, with an index by identifier, and sorts them
 * into layers for the package writer. Objects and tables become assets in `finish`, which `pack`
 * calls first so that none is left out.
 */
#include "authoring/Package.h"

#include <algorithm>

#include "authoring/Error.h"
#include "authoring/PackageWriter.h"
#include "authoring/art/Image.h"
#include "authoring/art/Model.h"
#include "authoring/level/Level.h"
#include "authoring/streams/streams.h"
#include "world/events/xBaseAsset.h"

namespace authoring {
namespace {

/// A model finds its textures as it is read, and an animation table its models and clips.
constexpr en_LAYER_TYPE layerOrder[] = {
    en_LAYER_TYPE::Texture,  en_LAYER_TYPE::Bsp,         en_LAYER_TYPE::JspInfo,
    en_LAYER_TYPE::Model,    en_LAYER_TYPE::Animation,   en_LAYER_TYPE::Default,
    en_LAYER_TYPE::Cutscene, en_LAYER_TYPE::CutsceneToc, en_LAYER_TYPE::Sram,
    en_LAYER_TYPE::SoundToc,
};

// Types without a case go to the default layer. A layer returned here must also stand in
// `layerOrder`, or `pack` would drop its assets.
en_LAYER_TYPE layerOf(const Asset& asset) {
    switch (asset.type) {
        case AssetType::Texture:
            return en_LAYER_TYPE::Texture;
        case AssetType::World:
            return en_LAYER_TYPE::Bsp;
        case AssetType::LevelGeometry:
            // Level geometry is split by content: a tree goes to a later layer than the rest.
            return isLevelTree(asset.data) ? en_LAYER_TYPE::JspInfo : en_LAYER_TYPE::Bsp;
        case AssetType::Model:
            return en_LAYER_TYPE::Model;
        case AssetType::Animation:
            return en_LAYER_TYPE::Animation;
        case AssetType::Cutscene:
            return en_LAYER_TYPE::Cutscene;
        case AssetType::CutsceneTable:
            return en_LAYER_TYPE::CutsceneToc;
        case AssetType::Sound:
        case AssetType::StreamedSound:
            return en_LAYER_TYPE::Sram;
        case AssetType::SoundInfo:
            return en_LAYER_TYPE::SoundToc;
        default:
            return en_LAYER_TYPE::Default;
    }
}

/// Sounds and cutscenes are read straight from the disc, which starts reads on such a boundary.
constexpr u32 assetAlignment = 32;

}  // namespace

Name Package::add(AssetType type, Name name, Bytes data) {
    // The index stores the position that the asset is about to take, so assets must never be
    // removed or reordered. For a known identifier the map stays as it is, and `known` leads to
    // the earlier asset.
    const auto [known, isNew] = indexByID_.emplace(name.id, assets_.size());
    if (!isNew) {
        throw Error(code_ + ": " + name.text + " has the hash of " +
                    assets_[known->second].name.text);
    }
    return assets_.emplace_back(Asset{std::move(name), type, std::move(data)}).name;
}

Name Package::model(Name name, const Model& model) {
    return add(AssetType::Model, std::move(name), writeClump(model));
}

Name Package::marker(Name name, const xVec3& position) {
    return add(AssetType::Marker, std::move(name), Bytes::of(xMarkerAsset{position}));
}

Name Package::texture(std::string_view name, const Image& image) {
    // "ROCK" is added as "ROCK.rw3", so the identifier is the hash of the longer text, while the
    // texture data is written with the short name.
    return add(AssetType::Texture, std::string(name) + ".rw3", writeTexture(name, image));
}

Name Package::bareTexture(Name name, const Image& image) {
    // The data is made in a step of its own because arguments are evaluated in no fixed order, and
    // `name` could be moved from before its text is read.
    Bytes data = writeTexture(name.text, image);
    return add(AssetType::Texture, std::move(name), std::move(data));
}

Asset& Package::asset(const Name& name) {
    if (!has(name)) {
        throw Error(code_ + " has no asset " + name.text);
    }
    return assets_[indexByID_.at(name.id)];
}

void Package::finish() {
    // The flag is set before the work starts, so a nested call returns at once, and a call that
    // threw is not repeated.
    if (std::exchange(finished_, true)) {
        return;
    }
    // Objects go first, since finishing them can still add entries to the tables.
    addDescribedAssets();
    // By index: adding a table may start another.
    for (std::size_t index = 0; index < tables_.size(); ++index) {
        tables_[index]->addTo(*this);
    }
}

Bytes Package::pack() {
    finish();
    std::vector<PackedLayer> layers;
    for (const en_LAYER_TYPE type : layerOrder) {
        PackedLayer layer = {type};
        for (const Asset& asset : assets_) {
            if (layerOf(asset) == type) {
                layer.assets.push_back(
                    {asset.name.id, asset.type, asset.name.text, asset.data, assetAlignment});
            }
        }
        // Layers without assets are left out of the file.
        if (!layer.assets.empty()) {
            layers.push_back(std::move(layer));
        }
    }
    return writePackage(layers);
}

}  // namespace authoring
