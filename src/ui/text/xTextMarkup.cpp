/*
 * Turns the front of a text into one jot at a time: a tag if it can be read as one, otherwise a
 * single character. A tag's name is looked up in one table that all boxes share, and the row's
 * parse or reset function then shapes the jot. Such a function can take the tag apart with
 * read_tag(), find_entry() and read_list(). The entries lie in static storage, so they have to be
 * used up before the next read_tag(). The lookup is a binary search by icompare(), so lists of
 * tags have to come in sorted.
 */
#include "ui/text/xTextMarkup.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/base/convert.h"
#include "ui/text/xTextTags.h"

namespace {

using tag_type = xtextbox::tag_type;

constexpr substr blanks = " \t\n";

/// Sorted by name.
class TagTable {
public:
    // The built-in tags go in first, so a module's tag of the same name replaces them.
    TagTable() { add(builtinTagList()); }

    std::span<const tag_type> rows() const {
        return {format_tags_buffer[active_].data(), format_tags_size};
    }

    /// Rows that there is no room for are dropped.
    void add(std::span<const tag_type> added) {
        // Taken before the buffers change places, and kept as a span because the loop counts the
        // size anew.
        std::span<const tag_type> old = rows();
        active_ = 1 - active_;
        auto& merged = format_tags_buffer[active_];
        for (format_tags_size = 0;
             format_tags_size < merged.size() && !(old.empty() && added.empty());
             ++format_tags_size) {
            // Merges two sorted lists: on a tie the added row is taken and both move on. Old "c",
            // "tex" and added "model", "tex" give "c", "model" and the added "tex".
            const s32 order =
                old.empty() ? 1 : (added.empty() ? -1 : icompare(old[0].name, added[0].name));
            merged[format_tags_size] = order < 0 ? old[0] : added[0];
            old = old.subspan(order <= 0 ? 1 : 0);
            added = added.subspan(order >= 0 ? 1 : 0);
        }
    }

private:
    // Two, so that one is read while the other is written. Jots point at rows in here: a row
    // outlives the next add(), but the one after that writes over it.
    std::array<std::array<tag_type, 128>, 2> format_tags_buffer;
    int active_ = 0;
    std::size_t format_tags_size = 0;
};

TagTable& format_tags() {
    static TagTable table;
    return table;
}

substr skipBlanks(substr text) {
    return text.substr(std::min(text.find_first_not_of(blanks), text.size()));
}

substr trimmed(substr text) {
    text = skipBlanks(text);
    // For blanks alone, npos + 1 is 0, which gives an empty text.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// Takes what stands before the first of `delimiters`, and leaves the rest in `text`.
substr takeUntil(substr& text, substr delimiters) {
    const substr taken = text.substr(0, text.find_first_of(delimiters));
    text.remove_prefix(taken.size());
    return taken;
}

/// Takes the next character; 0 at the end.
char takeCharacter(substr& text) {
    if (text.empty()) {
        return 0;
    }
    const char character = text.front();
    text.remove_prefix(1);
    return character;
}

// From "{c=FFD34E}gold" it takes "c", '=' and "FFD34E", and `tag` is the first 14 - 4 = 10
// characters. Without a closing bracket, or with another opening one right after the name, there
// is no tag and the bracket becomes a plain character.
std::optional<xtextbox::split_tag> parse_split_tag(substr text) {
    xtextbox::split_tag split;
    substr rest = skipBlanks(text.substr(1));
    split.name = takeUntil(rest, " \t\n{}=*+:;,");
    rest = skipBlanks(rest);

    const char next = takeCharacter(rest);
    if (next == 0 || next == '{') {
        return std::nullopt;
    }
    if (next != '}') {
        const std::size_t close = rest.find('}');
        if (close == substr::npos) {
            return std::nullopt;
        }
        split.op = next;
        split.value = trimmed(rest.substr(0, close));
        rest.remove_prefix(close + 1);
    }
    split.tag = text.substr(0, text.size() - rest.size());
    return split;
}

void parseNextTagJot(xtextbox::jot& jot, const xtextbox& working, const xtextbox& base,
                     const xtextbox::split_tag& split) {
    jot.s = split.tag;
    jot.flags = {JotFlag::Ethereal, JotFlag::Invisible};

    // For "{~:c}" the tag to look up is the value, "c".
    const bool resets = split.name == "~" || icompare(split.name, "reset") == 0;
    jot.tag = xtextbox::find_format_tag(resets ? split.value : split.name);
    // An unknown tag stays as set above: it takes no room and shows nothing.
    if (!jot.tag) {
        return;
    }
    if (const auto parse = resets ? jot.tag->reset : jot.tag->parse) {
        parse(jot, working, base, split);
    }
}

void parseNextTextJot(xtextbox::jot& jot, const xtextbox& working, substr text) {
    const char character = text.front();
    jot.s = text.substr(0, 1);
    jot.cb = &xtextbox::text_cb;
    jot.bounds = working.font.bounds(character);
    jot.flags = JotFlag::Merge;
    jot.flags.set(JotFlag::LineBreak, character == '\n');
    jot.flags.set(JotFlag::Tab, character == '\t');
    jot.flags.set(JotFlag::WordEnd, character == '-');
    // Invisible but not ethereal: a blank is not drawn, yet has its width. A line break counts as
    // a blank too, so trim_line() can drop it.
    jot.flags.set({JotFlag::WordBreak, JotFlag::Invisible}, blanks.find(character) != substr::npos);
}

// A `substr` need not end in a zero byte, which the C functions rely on. At most 31 characters are
// copied, so the last byte stays zero.
std::array<char, 32> terminated(substr number) {
    std::array<char, 32> copy{};
    number.copy(copy.data(), copy.size() - 1);
    return copy;
}

template <class Number>
std::size_t convertAll(std::span<const substr> texts, std::span<Number> out,
                       Number (*convert)(substr)) {
    const std::size_t count = std::min(texts.size(), out.size());
    std::transform(texts.begin(), texts.begin() + count, out.begin(), convert);
    return count;
}

}  // namespace

void parse_next_jot(xtextbox::jot& jot, const xtextbox& working, const xtextbox& base,
                    substr text) {
    if (const auto split = text.front() == '{' ? parse_split_tag(text) : std::nullopt) {
        parseNextTagJot(jot, working, base, *split);
    } else {
        parseNextTextJot(jot, working, text);
    }
    if (working.flags.has(TextFlag::NoMerge)) {
        jot.flags.clear(JotFlag::Merge);
    }
}

float readFloat(substr text) {
    const float number = xatof(terminated(text).data());
    // Infinite and undefined results become 0, so they cannot spread through the sums of a layout.
    return std::isfinite(number) ? number : 0.0f;
}

s32 readInt(substr text) {
    // A double holds each s32 exactly, so clamping there loses nothing: "3000000000" becomes
    // 2147483647.
    return saturate<s32>(static_cast<double>(std::strtol(terminated(text).data(), nullptr, 10)));
}

void xtextbox::register_tags(std::span<const tag_type> tags) {
    format_tags().add(tags);
}

const tag_type* xtextbox::find_format_tag(substr name) {
    s32 index = 0;
    return find_format_tag(name, index);
}

const tag_type* xtextbox::find_format_tag(substr name, s32& index) {
    const std::span<const tag_type> rows = format_tags().rows();
    const auto row = std::partition_point(rows.begin(), rows.end(), [&](const tag_type& tag) {
        return icompare(tag.name, name) < 0;
    });
    const bool found = row != rows.end() && icompare(row->name, name) == 0;
    index = found ? static_cast<s32>(row - rows.begin()) : -1;
    return found ? &*row : nullptr;
}

xtextbox::tag_entry_list xtextbox::read_tag(substr tag) {
    static std::array<tag_entry, 16> entries;
    static std::array<substr, 32> arguments;
    std::size_t entryCount = 0;
    std::size_t argumentCount = 0;

    takeUntil(tag, "{");
    for (char next = takeCharacter(tag); next != 0 && next != '}';) {
        tag_entry entry = {.name = trimmed(takeUntil(tag, "=:+*;}"))};
        next = takeCharacter(tag);

        const std::size_t firstArgument = argumentCount;
        const auto endsEntry = [&] { return next == 0 || next == ';' || next == '}'; };
        entry.op = endsEntry() ? 0 : next;
        // "{tex:star;off=2,1}" gives "tex", ':' with "star", then "off", '=' with "2" and "1".
        // Empty arguments are skipped, so those after them move up.
        for (; !endsEntry(); next = takeCharacter(tag)) {
            const substr argument = trimmed(takeUntil(tag, ",;}"));
            if (!argument.empty() && argumentCount < arguments.size()) {
                arguments[argumentCount++] = argument;
            }
        }
        entry.args = std::span(arguments).subspan(firstArgument, argumentCount - firstArgument);

        if (!entry.name.empty() && entryCount < entries.size()) {
            entries[entryCount++] = entry;
        }
    }
    return {entries.data(), entryCount};
}

const xtextbox::tag_entry* xtextbox::find_entry(tag_entry_list entries, substr name) {
    for (const tag_entry& entry : entries) {
        if (icompare(entry.name, name) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

std::size_t xtextbox::read_list(const tag_entry& entry, std::span<float> out) {
    return convertAll(entry.args, out, readFloat);
}

std::size_t xtextbox::read_list(const tag_entry& entry, std::span<s32> out) {
    return convertAll(entry.args, out, readInt);
}
