#pragma once

/// What a module needs in order to add tags of its own to the markup language.

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "ui/text/xTextBox.h"

enum class JotFlag : u16 {
    Invisible = 0x8000,
    Ethereal = 0x4000,   ///< Takes no room in its line.
    Merge = 0x2000,      ///< May become one jot with the characters beside it.
    WordBreak = 0x1000,  ///< A blank: the line may end after it.
    WordEnd = 0x0800,    ///< A hyphen: the same.
    LineBreak = 0x0400,
    Stop = 0x0200,  ///< The layout ends after it.
    Tab = 0x0100,
    Insert = 0x0080,   ///< Its context is a text, laid out in its place.
    Dynamic = 0x0040,  ///< That text can change: the tag is parsed again to find out.
    PageBreak = 0x0020,
};

/// The unit of layout: a character, a run of them, or a tag.
struct xtextbox::jot {
    /// What a tag's parse function may write to `context`.
    static constexpr std::size_t maxContextSize = 64;

    substr s;
    Flags<JotFlag> flags;
    u16 context_size = 0;
    union {
        void* context = nullptr;
        const char* inserted;
        u8 smallContext[4];
    };
    basic_rect<float> bounds;  ///< Relative to the start of its line's baseline.
    const callback* cb = nullptr;
    const tag_type* tag = nullptr;

    /// Keeps a value for the jot's callbacks, for as long as the layout lasts.
    template <class Value>
    void keep(const Value& value) {
        static_assert(std::is_trivially_copyable_v<Value> && sizeof(Value) <= maxContextSize);
        std::memcpy(isSmall<Value> ? smallContext : context, &value, sizeof(Value));
        context_size = sizeof(Value);
    }

    template <class Value>
    Value kept() const {
        Value value;
        std::memcpy(&value, isSmall<Value> ? smallContext : context, sizeof(Value));
        return value;
    }

    /// Has `text`, which may hold tags and must outlast the layout, laid out after this jot.
    void insert(substr text) {
        inserted = text.data();
        context_size = static_cast<u16>(std::min<std::size_t>(text.size(), 0xFFFF));
        flags.set(JotFlag::Insert);
    }

    /// Ends early at a zero byte.
    substr insertedText() const {
        const bool inserts = flags.has(JotFlag::Insert) && inserted;
        return inserts ? substr(inserted, strnlen(inserted, context_size)) : substr();
    }

private:
    template <class Value>
    static constexpr bool isSmall = sizeof(Value) <= sizeof(smallContext);
};

/// Any may be null. Tags change the `working` copy of the box; `base` is the box as it was given.
struct xtextbox::callback {
    using UpdateFunction = void (*)(const jot&, xtextbox& working, const xtextbox& base);

    void (*render)(const jot&, const xtextbox& working, float x, float y) = nullptr;
    UpdateFunction layout_update = nullptr;
    UpdateFunction render_update = nullptr;
};

/// The parts of "{name=value}".
struct xtextbox::split_tag {
    substr tag;  ///< With its brackets.
    substr name;
    char op = 0;  ///< 0 when the name stands alone.
    substr value;
};

/// `parse` and `reset` get a jot that is ethereal and invisible, and make of it what the tag means.
struct xtextbox::tag_type {
    using ParseFunction = void (*)(jot&, const xtextbox& working, const xtextbox& base,
                                   const split_tag&);

    substr name;
    ParseFunction parse = nullptr;
    ParseFunction reset = nullptr;  ///< For "{~:name}" and "{reset:name}".

    /// For an owner that reveals the text bit by bit: false holds back what follows.
    bool (*trigger)(const jot&) = nullptr;
};

/// One of a tag's entries, which semicolons separate: "name=first,second".
struct xtextbox::tag_entry {
    substr name;
    char op = 0;
    std::span<const substr> args;
};

/// Makes `jot` of the tag or character that `text` begins with; its `s` says how much that took.
void parse_next_jot(xtextbox::jot& jot, const xtextbox& working, const xtextbox& base, substr text);

/// The decimal number that the text begins with, or 0.
float readFloat(substr text);
s32 readInt(substr text);
