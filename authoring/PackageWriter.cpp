/*
 * Builds a package file from nested chunks: contents that describe the assets and layers, then a
 * stream with the assets' data. `writePackage` checks the input, places the data, and builds the
 * contents twice, first to measure them and then with the real offsets. `Layout` carries the
 * placement to the functions that write the tables; its offsets count from the start of the data
 * until `dataStart` is added.
 */
#include "authoring/PackageWriter.h"

#include <algorithm>
#include <initializer_list>
#include <map>

#include "authoring/Error.h"
#include "foundation/util/xUtil.h"
#include "packages/PackageFormat.h"

namespace authoring {
namespace {

constexpr u32 compatibilityVersion = 1;
constexpr u32 defaultAlignment = 16;
// An identifier and a length, each of four bytes.
constexpr u32 chunkHeadSize = 8;

/// Where an asset's data lies among that of all assets.
struct Placement {
    // Points into the caller's layers, which must outlive the layout.
    const PackedAsset* asset;
    u32 offset;
    // Zeros between this asset's end and the next asset of the same layer.
    u32 pad;
    u32 checksum;
};

struct Layout {
    std::vector<Placement> assets;
    Bytes data;
    u32 largestAsset = 0;
    u32 largestLayer = 0;
};

u32 sizeOf(const Bytes& bytes) {
    return static_cast<u32>(bytes.size());
}

u32 alignmentOf(const PackedAsset& asset) {
    return asset.alignment != 0 ? asset.alignment : defaultAlignment;
}

Bytes words(std::initializer_list<be<u32>> values) {
    return Bytes().addAll(values);
}

// Ends with a zero and is padded to an even length: "NTSC" takes 4 + 1 bytes and one more, and an
// empty text takes two.
Bytes text(std::string_view characters) {
    return Bytes().addText(characters).addZeros(1).padTo(2);
}

Bytes chunk(PackageChunk id, std::initializer_list<Bytes> contents) {
    Bytes bytes = words({static_cast<u32>(id), 0});
    bytes.addAll(contents);
    // The length is known only now, so it replaces the 0 written above. It leaves out the head
    // and, being taken before `padTo`, the padding.
    bytes.at<be<u32>>(sizeof(u32)) = sizeOf(bytes) - chunkHeadSize;
    bytes.padTo(2);
    return bytes;
}

void checkAssets(std::span<const PackedLayer> layers) {
    std::map<u32, const PackedAsset*> byId;
    for (const PackedLayer& layer : layers) {
        for (const PackedAsset& asset : layer.assets) {
            const std::string name = '"' + asset.name + '"';
            if (asset.id == 0) {
                throw Error("asset " + name + " has identifier 0");
            }
            // Offsets are aligned within the data, which itself starts on a layer boundary in the
            // file. An alignment therefore holds in the file only if it divides `layerAlignment`.
            if (layerAlignment % alignmentOf(asset) != 0) {
                throw Error("asset " + name + " asks for an alignment that no layer has");
            }
            if (const auto [other, fresh] = byId.emplace(asset.id, &asset); !fresh) {
                throw Error("assets \"" + other->second->name + "\" and " + name +
                            " have the same identifier");
            }
        }
    }
}

void placeLayer(const PackedLayer& layer, Layout& layout) {
    Bytes& data = layout.data;
    const u32 start = sizeOf(data.padTo(layerAlignment));
    for (const PackedAsset& asset : layer.assets) {
        const u32 previousEnd = sizeOf(data);
        const u32 offset = sizeOf(data.padTo(alignmentOf(asset)));
        if (offset != previousEnd) {
            // An asset that ends at 100 before one aligned to 32 gets a pad of 28, as the next
            // starts at 128. The first asset of a layer never comes here, because the layer's
            // start already suits every alignment that `checkAssets` lets through, so `back()` is
            // of this layer.
            layout.assets.back().pad = offset - previousEnd;
        }
        const u32 size = sizeOf(asset.data);
        const u32 checksum = xUtil_crc_update(xUtil_crc_init(), asset.data.data(), s32(size));
        layout.assets.push_back({&asset, offset, 0, checksum});
        layout.largestAsset = std::max(layout.largestAsset, size);
        data.add(asset.data);
    }
    // Counts the padding between assets, but not the padding before the layer.
    layout.largestLayer = std::max(layout.largestLayer, sizeOf(data) - start);
}

/// The times are 0, so that a package depends on nothing but its contents.
Bytes header(const Layout& layout, u32 layerCount, u32 clientVersion) {
    using enum PackageChunk;
    const auto assetCount = static_cast<u32>(layout.assets.size());
    Bytes body;
    body.add(chunk(Versions,
                   {words({packageFormatWithChecksums, clientVersion, compatibilityVersion})}));
    body.add(chunk(Flags, {words({0})}));
    body.add(chunk(Counts,
                   {words({assetCount, layerCount, layout.largestAsset, layout.largestLayer, 0})}));
    body.add(chunk(Created, {words({0}), text("")}));
    body.add(chunk(Modified, {words({0})}));
    body.add(chunk(
        Platform, {words({0}), text("GameCube"), text("NTSC"), text("US Common"), text("Corvel")}));
    return chunk(Header, {body});
}

Bytes assetTable(const Layout& layout, u32 dataStart) {
    using enum PackageChunk;
    Bytes body = chunk(AssetTableInfo, {words({0})});
    for (const auto& [asset, offset, pad, checksum] : layout.assets) {
        const Bytes place = words({asset->id, static_cast<u32>(asset->type), dataStart + offset,
                                   sizeOf(asset->data), pad, 0});
        const Bytes debug = chunk(AssetDebug, {words({alignmentOf(*asset)}), text(asset->name),
                                               text(""), words({checksum})});
        body.add(chunk(Asset, {place, debug}));
    }
    return chunk(AssetTable, {body});
}

// Identifiers are listed in the order in which `placeLayer` stored the data.
Bytes layerTable(std::span<const PackedLayer> layers) {
    using enum PackageChunk;
    Bytes body = chunk(LayerTableInfo, {words({0})});
    for (const PackedLayer& layer : layers) {
        Bytes list = words({static_cast<u32>(layer.type), static_cast<u32>(layer.assets.size())});
        for (const PackedAsset& asset : layer.assets) {
            list.add(be<u32>(asset.id));
        }
        body.add(chunk(Layer, {list, chunk(LayerDebug, {words({0})})}));
    }
    return chunk(LayerTable, {body});
}

}  // namespace

Bytes writePackage(std::span<const PackedLayer> layers, u32 clientVersion) {
    using enum PackageChunk;
    checkAssets(layers);
    Layout layout;
    for (const PackedLayer& layer : layers) {
        placeLayer(layer, layout);
    }
    // The stream chunks are written by hand below, so they miss the even padding that `chunk`
    // gives.
    layout.data.padTo(2);

    const auto contents = [&](u32 dataStart) {
        return chunk(Magic, {})
            .add(header(layout, static_cast<u32>(layers.size()), clientVersion))
            .add(chunk(Dictionary, {assetTable(layout, dataStart), layerTable(layers)}));
    };

    // The table of contents is as long whatever offsets it holds.
    const Bytes streamInfo = chunk(StreamInfo, {words({0})});
    // With contents of 1,000 bytes, the stream's body starts at 1,008. Its information chunk takes
    // 12 bytes and the next head 8, so the data chunk's body starts at 1,028, and the assets at
    // the next layer boundary.
    const u32 streamBody = sizeOf(contents(0)) + chunkHeadSize;
    const u32 dataBody = streamBody + sizeOf(streamInfo) + chunkHeadSize;
    const u32 dataStart = roundUp(dataBody, layerAlignment);
    const u32 fileSize = dataStart + sizeOf(layout.data);

    Bytes file = contents(dataStart);
    file.add(words({static_cast<u32>(Stream), fileSize - streamBody})).add(streamInfo);
    // This length runs from the end of its own head to the end of the file, so it includes the
    // zeros before the first asset.
    file.add(words({static_cast<u32>(StreamData), fileSize - dataBody}));
    // The file is `dataBody` bytes long here, so the padding brings it exactly to `dataStart`,
    // which the asset table already relies on.
    file.padTo(layerAlignment).add(layout.data);
    return file;
}

}  // namespace authoring
