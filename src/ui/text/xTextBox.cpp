/*
 * Keeps a box's settings and its text, and leaves measuring and drawing to a layout. The text may
 * be one string or an array of pieces; only pointers are kept, with digests of the contents and of
 * where they lie. Calls that are given no layout use a single shared one, refreshed for the box on
 * each call.
 */
#include "ui/text/xTextBox.h"

#include <cstring>

#include "ui/text/xTextLayout.h"
#include "ui/text/xTextTags.h"

namespace {

constexpr float noLimit = 1e38f;
constexpr s32 toLastJot = -1;

// Shared by all boxes: a reference from `temp_layout` describes a box only until the next box asks
// for one.
xtextbox::layout tl_cache;

void renderCharacters(const xtextbox::jot& jot, const xtextbox& box, float x, float y) {
    box.font.irender(jot.s.data(), jot.s.size(), x, y);
}

}  // namespace

const xtextbox::callback xtextbox::text_cb = {.render = renderCharacters};

xtextbox xtextbox::create(const xfont& font, const basic_rect<float>& bounds, Flags<TextFlag> flags,
                          float lineSpace, float tabStop, float leftIndent, float rightIndent) {
    xtextbox box;
    box.font = font;
    box.bounds = bounds;
    box.flags = flags;
    box.line_space = lineSpace;
    box.tab_stop = tabStop;
    box.left_indent = leftIndent;
    box.right_indent = rightIndent;
    return box;
}

void xtextbox::set_text(const char* text, u32 size) {
    text_ = text;
    textSize_ = size;
    // `text_` must be set before this call, which digests at once. The null array makes `textAt`
    // read `text_`, and a null or empty text counts as no pieces.
    set_text(nullptr, nullptr, text && size > 0 ? 1 : 0);
}

void xtextbox::set_text(const char* const* texts, const u32* sizes, u32 count) {
    // The arrays and their characters must outlive their use here. Characters changed in place do
    // not alter the digests until the text is set again.
    texts_ = texts;
    textSizes_ = sizes;
    textsSize_ = count;
    digestTexts();
}

substr xtextbox::textAt(u32 index) const {
    if (!texts_) {
        return {text_, strnlen(text_, textSize_)};
    }
    const char* text = texts_[index];
    // Without sizes a piece runs to its zero byte; a null piece is empty.
    return {text, text ? strnlen(text, textSizes_ ? textSizes_[index] : xfont::wholeText) : 0};
}

void xtextbox::digestTexts() {
    constexpr u64 spreadingFactor = 0x100000001B3;
    textHash_ = 0;
    textPlace_ = 0;
    for (u32 index = 0; index < textsSize_; ++index) {
        const substr text = textAt(index);
        // The same words at another address change only `textPlace_`. Multiplying before each
        // addition makes the order of the pieces count.
        textHash_ = textHash_ * 131 + xStrHash(text);
        textPlace_ = textPlace_ * spreadingFactor + reinterpret_cast<std::uintptr_t>(text.data());
        textPlace_ = textPlace_ * spreadingFactor + text.size();
    }
}

xtextbox::layout& xtextbox::temp_layout(bool cache) const {
    tl_cache.refresh(*this, !cache);
    return tl_cache;
}

void xtextbox::clear_layout_cache() {
    tl_cache.clear();
    clearModelCache();
}

void xtextbox::render(bool cache) const {
    render(temp_layout(cache), 0, toLastJot);
}

void xtextbox::render(layout& laidOut, s32 begin, s32 end) const {
    laidOut.render(*this, begin, end);
}

float xtextbox::yextent(bool cache) const {
    return yextent(temp_layout(cache), 0, toLastJot);
}

float xtextbox::yextent(const layout& laidOut, s32 begin, s32 end) const {
    // Required by the layout's call, but of no use without a height limit.
    s32 count = 0;
    return laidOut.yextent(noLimit, count, begin, end);
}

float xtextbox::yextent(float max, s32& count, bool cache) const {
    return temp_layout(cache).yextent(max, count, 0, toLastJot);
}

float xtextbox::yextent(float max, s32& count, const layout& laidOut, s32 begin, s32 end) const {
    return laidOut.yextent(max, count, begin, end);
}
