#include <benchmark/benchmark.h>

#include "platform/kit/texture.h"
#include "ui/text/xFontAsset.h"
#include "ui/text/xTextLayout.h"

namespace {

/// Every glyph is a full cell of ink.
void loadBlockFont() {
    static RwRaster raster = {.width = 256,
                              .height = 256,
                              .pixels = std::vector<RwRGBA>(256 * 256, {255, 255, 255, 255})};
    static RwTexture texture = {.raster = &raster};
    if (xfont::loadedCount() == 0) {
        xfont::load(defaultFontAssets[fontId::body], &texture);
    }
}

/// Asks for the layout of a page of dialogue, with the cache (1) or without (0).
void layOutAPage(benchmark::State& state) {
    loadBlockFont();
    const bool cache = state.range(0) != 0;

    xtextbox box;
    box.font = {.width = NSCREENX(10), .height = NSCREENY(22)};
    box.bounds.w = 0.8f;
    box.set_text(
        "{c=FFD34E}{h*1.2}Old Wren{~:all}{n}Morning, Corvel! The robots have made off with my "
        "three lanterns. Jump with {c=3FA34D}A{~:c} and you might just reach them.");

    for (auto _ : state) {
        benchmark::DoNotOptimize(box.temp_layout(cache).lines().size());
    }
}
BENCHMARK(layOutAPage)->Arg(0)->Arg(1);

}  // namespace
