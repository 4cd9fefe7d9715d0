#pragma once

/// A rectangle of marked-up text. Tags stand in curly brackets, as in "{c=FFD34E}gold{~:c}"; see
/// docs/formats.md. A box does not own its texts.

#include <span>

#include "foundation/text/xString.h"
#include "platform/base/Flags.h"
#include "ui/text/xFont.h"

/// Without flags, text is set to the left and wraps between words.
enum class TextFlag : u32 {
    Right = 0x01,
    Centered = 0x02,
    Bottom = 0x04,  ///< These two are for the owner: lines always start at the top.
    Middle = 0x08,
    WrapAnywhere = 0x10,
    NoWrap = 0x20,  ///< The text ends before the first line that is too wide.
    WrapSpare = 0x40,
    NoMerge = 0x80,  ///< Every character stays a jot of its own.
};

struct xtextbox {
    // In xTextMarkup.h.
    struct jot;
    struct callback;
    struct split_tag;
    struct tag_type;
    struct tag_entry;
    using tag_entry_list = std::span<const tag_entry>;

    // In xTextLayout.h.
    struct jot_line;
    class layout;

    /// Draws plain characters.
    static const callback text_cb;

    xfont font;
    basic_rect<float> bounds = screen_bounds;  ///< Its height limits nothing.
    Flags<TextFlag> flags;

    // Kept for the owner. They move no text.
    float line_space = 0.0f;
    float tab_stop = 0.0f;
    float left_indent = 0.0f;
    float right_indent = 0.0f;

    const callback* cb = &text_cb;
    void* context = nullptr;  ///< The owner's.

    static xtextbox create() { return {}; }
    static xtextbox create(const xfont& font, const basic_rect<float>& bounds,
                           Flags<TextFlag> flags, float lineSpace, float tabStop, float leftIndent,
                           float rightIndent);

    /// Set a text again after changing its characters.
    void set_text(const char* text, u32 size = xfont::wholeText);

    /// Texts that follow one another. Without `sizes`, each ends at its zero byte.
    void set_text(const char* const* texts, const u32* sizes, u32 count);

    u32 texts_size() const { return textsSize_; }
    substr textAt(u32 index) const;
    u32 text_hash() const { return textHash_; }

    /// A digest of the texts' addresses: a layout points into them.
    u64 textPlace() const { return textPlace_; }

    /// The one layout that all boxes share, valid until the next call. With `cache` it is made
    /// again only if it differs from what this box needs.
    layout& temp_layout(bool cache) const;

    /// Forgets the shared layout and the models that tags have shown, which point into packages.
    static void clear_layout_cache();

    /// Ranges are of jots, without `end`. An end below the begin means all that follow.
    void render(bool cache) const;
    void render(layout& laidOut, s32 begin, s32 end) const;

    /// The height of the text, or of the lines that fit into `max` and their `count` of jots.
    float yextent(bool cache) const;
    float yextent(const layout& laidOut, s32 begin, s32 end) const;
    float yextent(float max, s32& count, bool cache) const;
    float yextent(float max, s32& count, const layout& laidOut, s32 begin, s32 end) const;

    /// Adds tags for the rest of the run, or replaces those of the same names. Sort them by name.
    static void register_tags(std::span<const tag_type> tags);
    static const tag_type* find_format_tag(substr name);

    /// The same; `index` is the row in the table, or -1.
    static const tag_type* find_format_tag(substr name, s32& index);

    /// The entries of a tag such as "{tex:star;off=2,1}". They last until the next call.
    static tag_entry_list read_tag(substr tag);
    static const tag_entry* find_entry(tag_entry_list entries, substr name);

    /// Converts as many of the entry's arguments as fit, and returns how many.
    static std::size_t read_list(const tag_entry& entry, std::span<float> out);
    static std::size_t read_list(const tag_entry& entry, std::span<s32> out);

private:
    void digestTexts();

    const char* const* texts_ = nullptr;  ///< Null when the one text is `text_`.
    const u32* textSizes_ = nullptr;
    u32 textsSize_ = 0;
    const char* text_ = nullptr;
    u32 textSize_ = 0;
    u32 textHash_ = 0;
    u64 textPlace_ = 0;
};
