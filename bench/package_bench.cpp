// Loading a package of plain assets should cost at most three times as much as reading its file.

#include <benchmark/benchmark.h>

#include <fstream>

#include "authoring/PackageWriter.h"
#include "foundation/memory/xMemMgr.h"
#include "packages/AssetTypeHandler.h"
#include "packages/xST.h"
#include "platform/console/dvd.h"
#include "platform/console/os.h"
#include "platform/host/host.h"
#include "tests/harness/TempFolder.h"

namespace {

// Two benchmarks work on the same package, which is written to a temporary folder on first use.
// One reads the file whole through a plain stream, as the yardstick; the other starts the console
// on that folder and takes the package through a full load and unload in each pass.
constexpr u32 scene = fourCC("BULK");
constexpr u32 assetCount = 2048;
constexpr u32 assetSize = 8192;
constexpr st_PACKER_ASSETTYPE types[] = {{AssetType::Raw}};

/// A disc with one package of 16 MiB.
struct BulkDisc {
    TempFolder folder;
    const std::filesystem::path package = folder / "BULK.KAV";

    BulkDisc() {
        authoring::PackedLayer layer;
        for (u32 id = 1; id <= assetCount; ++id) {
            layer.assets.push_back(
                {id, AssetType::Raw, "RAW", authoring::Bytes().addZeros(assetSize)});
        }
        authoring::writePackage({&layer, 1}).writeTo(package);
    }
};

const BulkDisc& bulkDisc() {
    static const BulkDisc disc;
    return disc;
}

void powerOn() {
    host::start({.disc = bulkDisc().folder.path()});
    OSInit();
    DVDInit();
    xMemInit();
    xSTStartup(types);
}

void packageReadFile(benchmark::State& state) {
    std::vector<char> bytes(std::filesystem::file_size(bulkDisc().package));
    for (auto _ : state) {
        std::ifstream(bulkDisc().package, std::ios::binary).read(bytes.data(), std::ssize(bytes));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(packageReadFile)->Unit(benchmark::kMillisecond);

void packageLoad(benchmark::State& state) {
    // The library may call this function several times while it settles the number of passes. The
    // static's initialiser starts the console on the first call only.
    [[maybe_unused]] static const bool poweredOn = (powerOn(), true);
    for (auto _ : state) {
        // Popping back to this level at the end of the pass gives each load the same heap to start
        // from.
        const s32 level = xMemPushBase();
        xSTPreLoadScene(scene, nullptr, PackageKind::Kav);
        while (xSTLoadStep(scene) < 1.0f) {
        }
        // Ids run from 1, so the count is also the last asset's id. An error here only marks the
        // run, and the unload and pop below still happen.
        if (xSTFindAsset(assetCount).size() != assetSize) {
            state.SkipWithError("the package did not load");
        }
        xSTUnLoadScene(scene, PackageKind::Kav);
        xMemPopBase(level);
    }
}
BENCHMARK(packageLoad)->Unit(benchmark::kMillisecond);

}  // namespace
