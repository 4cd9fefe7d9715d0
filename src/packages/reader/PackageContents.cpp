/*
 * Turns a package's nested chunks into an asset table sorted by identifier and a list of layers,
 * each with the one disc read that loads it. The parser first collects assets and the identifiers
 * that layers list, then sorts the assets, links the layers to them and measures each layer. The
 * links are pointers into `contents.assets`, so that vector must not grow or be reordered
 * afterwards. The first problem found is kept, and it makes `enterChunk` report the end, which
 * winds down the nested loops.
 */
#include "packages/reader/PackageContents.h"

#include <algorithm>

#include "packages/PackageFormat.h"
#include "packages/reader/xKavLoad.h"
#include "platform/base/endian.h"

namespace {

/// Layers are read in whole sectors of the disc.
constexpr u32 layerSizeStep = 2048;
constexpr u32 chunkHeadSize = 8;

/// How an `Asset` chunk begins.
struct AssetHead {
    // Filled directly from the file's bytes, so the order and widths of these fields must stay as
    // they are.
    be<u32> id;
    be<AssetType> type;
    be<u32> offset;
    be<s32> size;
    be<s32> pad;
    be<u32> infoFlags;
};

class ContentsParser {
public:
    ContentsParser(st_KAVLOADDATA* reader, PackageContents& contents)
        : reader_(reader), contents_(contents) {}

    const char* parse() {
        if (reader_->file->length() < chunkHeadSize) {
            return "it is cut short";
        }
        const bool hasMagic = enterChunk() == PackageChunk::Magic;
        // Does nothing if no chunk was entered, since the depth is then 0.
        KAVLBlockExit(reader_);
        if (hasMagic && !parseUpToDictionary()) {
            refuse("it has no table of contents");
        }
        // A read error outranks the recorded problem, because data missing after a failed read can
        // look like a malformed table.
        return reader_->file->error() == BinaryReadError::None ? problem_ : "it cannot be read";
    }

private:
    void refuse(const char* problem) {
        if (!problem_) {
            problem_ = problem;
        }
    }

    PackageChunk enterChunk() {
        return problem_ ? PackageChunk::None : PackageChunk{KAVLBlockEnter(reader_)};
    }

    /// Calls `parseChunk` inside each chunk that the open one still holds.
    void forEachChunk(auto parseChunk) {
        for (PackageChunk id = enterChunk(); id != PackageChunk::None; id = enterChunk()) {
            parseChunk(id);
            // Leaving the chunk skips whatever `parseChunk` did not read, so unknown chunks and
            // extra trailing fields need no handling.
            KAVLBlockExit(reader_);
        }
    }

    s32 optionalWord(s32 fallback) {
        s32 value = fallback;
        // With fewer than four bytes left in the chunk nothing is stored, and the fallback stands.
        KAVLReadLongs(reader_, &value, 1);
        return value;
    }

    template <class Record>
    Record required() {
        Record record;
        // A short chunk is only recorded, and a record is returned regardless. Code that loops on
        // such a value must also test `problem_`, as `parseLayer` does.
        if (KAVLReadBytes(reader_, &record, sizeof record) != sizeof record) {
            refuse("its table of contents is cut short");
        }
        return record;
    }

    s32 word() { return required<be<s32>>(); }

    bool hasChecksums() const { return contents_.formatVersion >= packageFormatWithChecksums; }

    bool parseUpToDictionary() {
        for (PackageChunk id = enterChunk(); id != PackageChunk::None; id = enterChunk()) {
            if (id == PackageChunk::Dictionary) {
                parseDictionary();
                // The dictionary stays open because nothing behind it is read. The header has to
                // come before it: its counts limit the tables, and its format version decides
                // whether checksums are read.
                return true;
            }
            if (id == PackageChunk::Header) {
                forEachChunk([this](PackageChunk part) { parseHeaderPart(part); });
            }
            KAVLBlockExit(reader_);
        }
        return false;
    }

    /// The flags, the date's text and the platform's strings have no bearing on loading.
    void parseHeaderPart(PackageChunk id) {
        if (id == PackageChunk::Versions) {
            contents_.formatVersion = word();
            contents_.clientVersion = word();
            contents_.compatibilityVersion = optionalWord(1);
        } else if (id == PackageChunk::Counts) {
            assetCount_ = word();
            layerCount_ = word();
        } else if (id == PackageChunk::Created) {
            contents_.creationTime = optionalWord(0);
        } else if (id == PackageChunk::Modified) {
            contents_.modificationTime = optionalWord(0);
        }
    }

    /// The two tables come in either order, so the layers' lists are resolved after both.
    void parseDictionary() {
        forEachChunk([this](PackageChunk table) {
            forEachChunk([this, table](PackageChunk entry) {
                if (table == PackageChunk::AssetTable && entry == PackageChunk::Asset) {
                    parseAsset();
                } else if (table == PackageChunk::LayerTable && entry == PackageChunk::Layer) {
                    parseLayer();
                }
            });
        });
        // The header's counts are upper limits; a table with fewer entries passes.
        if (std::ssize(contents_.assets) > assetCount_ ||
            std::ssize(contents_.layers) > layerCount_) {
            refuse("it holds more than its header counts");
        }
        if (assetCount_ > 0 && layerCount_ > 0 && contents_.layers.empty()) {
            refuse("it has no layer table");
        }

        // `find` needs this order, and linking must wait for it because sorting moves the assets.
        // Layers are left unsorted, so that index `i` still matches `listedIds_`.
        std::ranges::stable_sort(contents_.assets, {}, &st_PACKER_ATOC_NODE::id);
        for (std::size_t i = 0; i < contents_.layers.size() && !problem_; ++i) {
            resolveAssets(contents_.layers[i], listedIds_[i]);
            measure(contents_.layers[i]);
        }
    }

    void parseAsset() {
        st_PACKER_ATOC_NODE& asset = contents_.assets.emplace_back();
        const auto head = required<AssetHead>();
        asset.id = head.id;
        asset.type = head.type;
        asset.offset = head.offset;
        // A negative size becomes 0, and the asset is then flagged empty.
        asset.size = std::max<s32>(head.size, 0);
        asset.pad = head.pad;
        asset.infoFlags = head.infoFlags;
        asset.flags.set(AssetLoadFlag::Empty, asset.size == 0);
        // Added in 64 bits: offset 0xFFFFFFF0 with size 0x20 would wrap to 0x10 in 32 bits and
        // pass.
        if (asset.size > 0 && u64{asset.offset} + asset.size > reader_->file->length()) {
            refuse("an asset lies beyond the end of the file");
        }

        forEachChunk([this, &asset](PackageChunk id) {
            if (id == PackageChunk::AssetDebug) {
                asset.alignment = optionalWord(0);
                // Both strings are read only to get to the checksum behind them.
                KAVLReadString(reader_, {});  // Its name.
                KAVLReadString(reader_, {});  // Its source file.
                asset.checksum = hasChecksums() ? optionalWord(0) : 0;
            }
        });
    }

    void parseLayer() {
        st_PACKER_LTOC_NODE& layer = contents_.layers.emplace_back();
        std::vector<u32>& ids = listedIds_.emplace_back();
        layer.type = static_cast<en_LAYER_TYPE>(word());
        // The count need not be checked first: once the chunk runs out of words, `word` records a
        // problem and the loop ends.
        for (u32 left = word(); left > 0 && !problem_; --left) {
            ids.push_back(word());
        }

        forEachChunk([this, &layer](PackageChunk id) {
            if (id == PackageChunk::LayerDebug && hasChecksums()) {
                layer.debugValue = optionalWord(0);
            }
        });
    }

    void resolveAssets(st_PACKER_LTOC_NODE& layer, const std::vector<u32>& ids) {
        for (const u32 id : ids) {
            st_PACKER_ATOC_NODE* asset = contents_.find(id);
            if (!asset) {
                refuse("a layer lists an asset that the package does not have");
            } else if (asset->flags.has(AssetLoadFlag::Listed)) {
                // The flag spans the whole package, so an asset belongs to at most one layer and
                // appears in it once.
                refuse("an asset is listed twice");
            } else {
                asset->flags.set(AssetLoadFlag::Listed);
                layer.assets.push_back(asset);
            }
        }
    }

    // Works out the single read that covers a layer. The last asset's pad is left out: sizes 100
    // and 200 with pads 28 and 56 give -56 + 128 + 256 = 328 bytes, rounded up to 2048.
    void measure(st_PACKER_LTOC_NODE& layer) {
        const auto first = std::ranges::find_if(layer.assets, &st_PACKER_ATOC_NODE::size);
        if (first == layer.assets.end() ||
            PKR_layerLoadDest(layer.type) == LayerDestination::Skipped) {
            // Offset and size stay 0, which marks the layer as having nothing to load.
            return;
        }
        layer.offset = (*first)->offset;

        s64 length = -s64{layer.assets.back()->pad};
        for (const st_PACKER_ATOC_NODE* asset : layer.assets) {
            length += s64{asset->size} + asset->pad;
        }
        // Not negative, because `parseAsset` has refused any asset with bytes that ends beyond the
        // file.
        const s64 restOfFile = reader_->file->length() - layer.offset;
        layer.size =
            static_cast<u32>(roundUp(std::clamp<s64>(length, 0, restOfFile), layerSizeStep));

        for (const st_PACKER_ATOC_NODE* asset : layer.assets) {
            // The comparison with the layer's offset must precede the subtraction, which would
            // wrap for an asset lying before it. The first asset with bytes must thus have the
            // lowest offset among those that have any.
            const bool inside = asset->offset > 0 && asset->offset >= layer.offset &&
                                asset->offset - layer.offset + asset->size <= layer.size;
            if (asset->size > 0 && !inside) {
                refuse("an asset lies outside its layer");
            }
        }
    }

    st_KAVLOADDATA* reader_;
    PackageContents& contents_;
    const char* problem_ = nullptr;
    s32 assetCount_ = 0;
    s32 layerCount_ = 0;
    std::vector<std::vector<u32>> listedIds_;  ///< For each layer.
};

}  // namespace

// Decides where a layer's data goes. `Skipped` also makes `measure` leave the layer without a
// read; types not named here go to the game heap.
LayerDestination PKR_layerLoadDest(en_LAYER_TYPE type) {
    switch (type) {
        case en_LAYER_TYPE::Texture:
        case en_LAYER_TYPE::Bsp:
        case en_LAYER_TYPE::Model:
            return LayerDestination::ShortLived;
        case en_LAYER_TYPE::Animation:
        case en_LAYER_TYPE::JspInfo:
            return LayerDestination::Temporary;
        case en_LAYER_TYPE::Sram:
        case en_LAYER_TYPE::Cutscene:
            return LayerDestination::Skipped;
        default:
            return LayerDestination::GameHeap;
    }
}

// A binary search, valid only once `parseDictionary` has sorted the assets.
st_PACKER_ATOC_NODE* PackageContents::find(u32 id) {
    const auto found = std::ranges::lower_bound(assets, id, {}, &st_PACKER_ATOC_NODE::id);
    return found != assets.end() && found->id == id ? &*found : nullptr;
}

// Pass fresh contents, since the parser appends to them. After a refusal they may be partly
// filled. The returned text is a literal and needs no freeing.
const char* readPackageContents(st_KAVLOADDATA* reader, PackageContents& contents) {
    return ContentsParser(reader, contents).parse();
}
