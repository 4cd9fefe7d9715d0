// Any bytes as marked-up text. The first byte gives the box's flags and the second its width.

#include <cstdlib>
#include <string>

#include "platform/kit/texture.h"
#include "ui/talk/zTalkWait.h"
#include "ui/text/xFontAsset.h"
#include "ui/text/xTextLayout.h"

namespace {

// Global, since a tag's handler is a plain function and is passed only the jot, the boxes and the
// tag.
std::string text;

/// "{self}" stands for a text asset that includes itself.
void insertWholeText(xtextbox::jot& jot, const xtextbox&, const xtextbox&,
                     const xtextbox::split_tag&) {
    jot.insert(text);
    jot.flags.set(JotFlag::Dynamic);
}

/// Conversations read their tags only while they run.
void readWait(xtextbox::jot& jot, const xtextbox&, const xtextbox&,
              const xtextbox::split_tag& split) {
    jot.keep(load_wait_context(xtextbox::read_tag(split.tag)));
}

constexpr xtextbox::tag_type fuzzTags[] = {{"self", insertWholeText}, {"wait", readWait}};

/// Every glyph is a full cell of ink.
void loadBlockFont() {
    // Static, because the texture points at the raster and the font outlives this call: later
    // inputs find it loaded.
    static RwRaster raster = {.width = 256,
                              .height = 256,
                              .pixels = std::vector<RwRGBA>(256 * 256, {255, 255, 255, 255})};
    static RwTexture texture = {.raster = &raster};
    if (xfont::loadedCount() == 0) {
        xfont::load(defaultFontAssets[fontId::body], &texture);
    }
}

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    loadBlockFont();
    xtextbox::register_tags(fuzzTags);
    text.assign(data + 2, data + size);

    xtextbox box;
    box.font = {.width = 0.05f, .height = 0.05f};
    box.flags = Flags<TextFlag>::fromRaw(data[0]);
    // From 0 to 255 / 128, about 1.99; a byte of 128 gives a width of 1.
    box.bounds.w = data[1] / 128.0f;
    // The layout is made for one copy of the text and then brought up to date for two, after which
    // it must agree with the box.
    const char* const texts[] = {text.c_str(), text.c_str()};
    box.set_text(texts, nullptr, 1);
    xtextbox::layout& layout = box.temp_layout(false);
    box.set_text(texts, nullptr, 2);
    layout.refresh_end(box);
    require(!layout.changed(box));

    s32 next = 0;
    // Lines must follow each other from jot 0 without gap or overlap. As `last` is exclusive, a
    // line from 0 to 5 is followed by one that starts at 5.
    for (const xtextbox::jot_line& line : layout.lines()) {
        require(line.first == next && line.last >= line.first && line.last <= layout.jots_size());
        next = line.last;
    }
    // Pages through the jots in heights of 0.5. Where none fits, count is 0, and the step of at
    // least 1 keeps the loop moving.
    for (s32 begin = 0, count = 0; begin < layout.jots_size(); begin += std::max(count, 1)) {
        layout.yextent(0.5f, count, begin, -1);
        require(count >= 0 && begin + count <= layout.jots_size());
    }
    box.render(layout, layout.jots_size() / 2, -1);
    return 0;
}
