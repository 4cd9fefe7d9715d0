// Loading the layers of the open packages, strictly one after the other.

#include <algorithm>
#include <cstring>

#include "foundation/memory/xMemHeap.h"
#include "packages/PackageFormat.h"
#include "packages/reader/OpenPackage.h"
#include "platform/base/report.h"

namespace {

constexpr s32 triesPerLayer = 4;

struct Loader {
    st_PACKER_READ_DATA* package = nullptr;  ///< Its layers come before those of any other.
    st_PACKER_LTOC_NODE* layerInFlight = nullptr;
    s32 failedReads = 0;  ///< In a row.
};

Loader loader;

bool isShortLived(const st_PACKER_LTOC_NODE& layer) {
    return PKR_layerLoadDest(layer.type) == LayerDestination::ShortLived;
}

// The extra layerAlignment bytes leave room to move the start up to a boundary. temporaryBlock
// keeps the address from before the move, because that is what must go back to xMemPopTemp.
u8* reserveTemporary(st_PACKER_LTOC_NODE& layer) {
    std::size_t room = layer.size + layerAlignment;
    void* memory = layer.temporaryBlock = xMemPushTemp(room);
    return memory ? static_cast<u8*>(std::align(layerAlignment, layer.size, memory, room))
                  : nullptr;
}

void PKR_LayerMemReserve(const st_PACKER_READ_DATA& package, st_PACKER_LTOC_NODE& layer) {
    // A game-heap layer whose read failed still has its block from the last try.
    if (layer.memory) {
        return;
    }
    if (isShortLived(layer)) {
        xMemPushBase();
    }
    layer.memory =
        PKR_layerLoadDest(layer.type) == LayerDestination::Temporary
            ? reserveTemporary(layer)
            : static_cast<u8*>(xMemTryAllocUncleared(gActiveHeap, layer.size, layerAlignment));
    if (!layer.memory) {
        reportFatal("%s: no memory for a layer of %u bytes", package.path.c_str(), layer.size);
    }

    // The read fills all but what lies beyond the end of the file.
    const u32 inFile = std::min(layer.size, package.reader->file->length() - layer.offset);
    // A layer at offset 1000 with 500 bytes in a file of 1300 gets 300 from the read and 200 zeros
    // here.
    std::memset(layer.memory + inFile, 0, layer.size - inFile);
}

void PKR_updateLayerAssets(const st_PACKER_LTOC_NODE& layer) {
    for (st_PACKER_ATOC_NODE* asset : layer.assets) {
        if (asset->provided()) {
            // An asset at file offset 4160 in a layer that starts at 4096 lies 64 bytes into the
            // layer's memory.
            asset->data = layer.memory + (asset->offset - layer.offset);
            asset->flags.set(AssetLoadFlag::Ready);
        }
    }
}

void PKR_xform_asset(st_PACKER_ATOC_NODE& asset, void* userData) {
    if (!asset.handler || !asset.handler->read) {
        return;
    }
    asset.data =
        asset.handler->read(userData, asset.id, asset.data, asset.size, &asset.transformedSize);
    if (asset.size == 0 || asset.transformedSize == 0) {
        asset.data = nullptr;
        asset.flags.set(AssetLoadFlag::Empty);
    }
}

void PKR_xformLayerAssets(const st_PACKER_READ_DATA& package, const st_PACKER_LTOC_NODE& layer) {
    for (st_PACKER_ATOC_NODE* asset : layer.assets) {
        if (asset->flags.has(AssetLoadFlag::Duplicate)) {
            continue;
        }
        // What such a handler takes from the game heap would come between the layer's push and pop
        // of the heap base, and would not outlast the layer.
        if (isShortLived(layer) && asset->handler && asset->handler->readsIntoGameHeap) {
            reportProblem("%s: asset %08X is in the wrong kind of layer and left out",
                          package.path.c_str(), asset->id);
        } else {
            PKR_xform_asset(*asset, package.userData);
        }
        // Without a transformed size the data still points into the layer, which finishLayer is
        // about to release.
        if (isShortLived(layer) && asset->transformedSize == 0) {
            asset->data = nullptr;
        }
    }
}

st_PACKER_LTOC_NODE* nextLayerOf(st_PACKER_READ_DATA* package) {
    if (!package || !package->reader) {
        return nullptr;
    }
    auto& layers = package->contents.layers;
    const auto next = std::ranges::find(layers, false, &st_PACKER_LTOC_NODE::done);
    return next != layers.end() ? &*next : nullptr;
}

/// Makes the layer's package the current one.
st_PACKER_LTOC_NODE* chooseLayer() {
    // Stays with the current package until all its layers are done, then takes the first waiting
    // one in slot order.
    if (!nextLayerOf(loader.package)) {
        const auto waiting = std::ranges::find_if(gOpenPackages, nextLayerOf);
        loader.package = waiting != gOpenPackages.end() ? *waiting : nullptr;
    }
    return nextLayerOf(loader.package);
}

/// The layer will be chosen again. Memory in the game heap cannot go back, so it is kept for that.
void putLayerBack(st_PACKER_LTOC_NODE& layer) {
    PKR_LayerMemRelease(layer);
    // failedReads is left alone, so the count in pollLayer goes on through the retries.
    loader.package = nullptr;
    loader.layerInFlight = nullptr;
}

void startLayer(st_PACKER_LTOC_NODE& layer) {
    // Nothing to read, so no memory is reserved and the layer's assets do not become ready.
    if (layer.size == 0) {
        layer.done = true;
        return;
    }
    st_KAVLOADDATA* reader = loader.package->reader.get();
    PKR_LayerMemReserve(*loader.package, layer);
    KAVLSetSpot(reader, layer.offset);
    if (KAVLReadBytes(reader, layer.memory, static_cast<s32>(layer.size))) {
        loader.layerInFlight = &layer;
    } else {
        putLayerBack(layer);
    }
}

void finishLayer(st_PACKER_LTOC_NODE& layer) {
    // The callbacks need the data pointers set first, and a short-lived layer can go only after
    // they have run.
    PKR_updateLayerAssets(layer);
    PKR_xformLayerAssets(*loader.package, layer);
    if (isShortLived(layer)) {
        PKR_LayerMemRelease(layer);
    }
    layer.done = true;
    loader.layerInFlight = nullptr;
    loader.failedReads = 0;
}

void pollLayer(st_PACKER_LTOC_NODE& layer) {
    const KavReadStatus status = KAVLPollRead(loader.package->reader.get());
    if (status == KavReadStatus::Done) {
        finishLayer(layer);
    } else if (status != KavReadStatus::Reading) {
        // Three failures in a row put the layer back; the fourth ends the program.
        if (++loader.failedReads == triesPerLayer) {
            reportFatal("%s: a layer cannot be read", loader.package->path.c_str());
        }
        putLayerBack(layer);
    }
}

}  // namespace

bool PKRLoadStep() {
    if (loader.layerInFlight) {
        pollLayer(*loader.layerInFlight);
        // Also true for the step that finishes the last layer; the next call returns false if
        // nothing else is waiting.
        return true;
    }
    st_PACKER_LTOC_NODE* layer = chooseLayer();
    if (layer) {
        startLayer(*layer);
    }
    return layer != nullptr;
}

void packageAbandonLoading(st_PACKER_READ_DATA* package) {
    // Must run before the package is deleted, or the loader would keep pointers into it. Another
    // package's loading is not disturbed.
    if (loader.package != package) {
        return;
    }
    if (loader.layerInFlight) {
        PKR_LayerMemRelease(*loader.layerInFlight);
    }
    loader = {};
}

void PKR_LayerMemRelease(st_PACKER_LTOC_NODE& layer) {
    // A second call for the same layer does nothing, since its memory is null by then.
    // PKR_ReadDone relies on that for layers already released.
    if (!layer.memory || PKR_layerLoadDest(layer.type) == LayerDestination::GameHeap) {
        return;
    }
    if (isShortLived(layer)) {
        xMemPopBase(-1);
    }
    xMemPopTemp(layer.temporaryBlock);
    layer.temporaryBlock = nullptr;
    layer.memory = nullptr;
}
