/// The tags that change the style, break lines and insert text.

#include "ui/text/xTextTags.h"

#include <array>
#include <cstdio>

#include "platform/base/convert.h"
#include "ui/text/xTextAsset.h"
#include "world/logic/xTimer.h"
#include "world/scene/zScene.h"

namespace {

using jot = xtextbox::jot;
using split_tag = xtextbox::split_tag;
using tag_type = xtextbox::tag_type;

// Selects the pass in which a property's callback runs. updateIn turns Layout into a layout_update
// alone, Render into a render_update alone and Both into the same function for the two.
enum class Phase : u8 { Layout, Render, Both };

// A property is a value of the text box that tags set and reset. It has `get`, `set` and the
// `phase` in which it matters. Numbers run from its `minimum` to 1.

template <u8 iColor_tag::*Channel>
struct ColorChannel {
    // Both passes, as the channel is part of the box's font, which FontField treats the same way.
    static constexpr Phase phase = Phase::Both;
    static constexpr float minimum = 0.0f;
    static float get(const xtextbox& box) { return box.font.color.*Channel / 255.0f; }
    static void set(xtextbox& box, float value) {
        // The added half makes the cut to a whole number round to the nearest step: 0.5 gives
        // 127.5 + 0.5 = 128.
        box.font.color.*Channel = saturate<u8>(255.0f * value + 0.5f);
    }
};

// Field is a member of xfont, not of the box. The get and set functions use auto because the same
// template carries floats, the font's id and its colour.
template <auto Field, int Minimum = 0>
struct FontField {
    static constexpr Phase phase = Phase::Both;
    static constexpr float minimum = Minimum;
    static auto get(const xtextbox& box) { return box.font.*Field; }
    static void set(xtextbox& box, auto value) { box.font.*Field = value; }
};

// Minimum is a whole number that becomes a float bound. With -1 a tag may set a negative spacing;
// with 0 it cannot.
template <float xtextbox::*Field, int Minimum>
struct Spacing {
    static constexpr Phase phase = Phase::Layout;
    static constexpr float minimum = Minimum;
    static float get(const xtextbox& box) { return box.*Field; }
    static void set(xtextbox& box, float value) { box.*Field = value; }
};

/// One of three: neither flag, the first or the second.
template <TextFlag First, TextFlag Second, Phase When>
struct Choice {
    static constexpr Phase phase = When;
    // Runs parallel to the words array of each derived struct: parseKeyword uses one index for
    // both, so reordering either one changes what a word means.
    static constexpr Flags<TextFlag> values[] = {{}, First, Second};
    static constexpr Flags<TextFlag> mask = {First, Second};
    static Flags<TextFlag> get(const xtextbox& box) { return box.flags & mask; }
    static void set(xtextbox& box, Flags<TextFlag> value) {
        // Both flags are cleared before the new one goes in. Without that, going from the first
        // choice to the second would leave both set.
        box.flags = box.flags.without(mask) | value;
    }
};

// Serves the reset of all properties at once: resetProperty copies the whole base box over the
// working one, so values set by earlier tags are all replaced together.
struct Everything {
    static constexpr Phase phase = Phase::Both;
    static const xtextbox& get(const xtextbox& box) { return box; }
    static void set(xtextbox& box, const xtextbox& value) { box = value; }
};

using Red = ColorChannel<&iColor_tag::r>;
using Green = ColorChannel<&iColor_tag::g>;
using Blue = ColorChannel<&iColor_tag::b>;
using Alpha = ColorChannel<&iColor_tag::a>;
using Color = FontField<&xfont::color>;
using Font = FontField<&xfont::id>;
using Width = FontField<&xfont::width>;
using Height = FontField<&xfont::height>;
using GlyphSpace = FontField<&xfont::space, -1>;
using LineSpace = Spacing<&xtextbox::line_space, -1>;
using LeftIndent = Spacing<&xtextbox::left_indent, -1>;
using RightIndent = Spacing<&xtextbox::right_indent, -1>;
using TabStop = Spacing<&xtextbox::tab_stop, 0>;

// "word" pairs with no flag, "char" with WrapAnywhere and "none" with NoWrap.
struct Wrap : Choice<TextFlag::WrapAnywhere, TextFlag::NoWrap, Phase::Layout> {
    static constexpr substr words[] = {"word", "char", "none"};
};

struct JustifyX : Choice<TextFlag::Right, TextFlag::Centered, Phase::Render> {
    static constexpr substr words[] = {"left", "right", "center"};
};

struct JustifyY : Choice<TextFlag::Bottom, TextFlag::Middle, Phase::Render> {
    static constexpr substr words[] = {"top", "bottom", "center"};
};

// A null entry means that the property has nothing to do in that pass.
constexpr xtextbox::callback updateIn(Phase phase, xtextbox::callback::UpdateFunction update) {
    return {.layout_update = phase == Phase::Render ? nullptr : update,
            .render_update = phase == Phase::Layout ? nullptr : update};
}

/// Makes `tag` a jot that gives the property that value.
template <class Property, class Value>
void assign(jot& tag, Value value) {
    // The callback is static, so the pointer put in the jot stays valid after this function
    // returns. There is one per pair of Property and Value; the lambda captures nothing, and the
    // value itself travels in the jot.
    static constexpr xtextbox::callback callback =
        updateIn(Property::phase, [](const jot& self, xtextbox& working, const xtextbox&) {
            // The type asked for must be the one that was kept, which holds because both use the
            // same Value.
            Property::set(working, self.kept<Value>());
        });
    tag.keep(value);
    tag.cb = &callback;
}

// Unlike assign, this stores no value: the base box is read when the callback runs, not when the
// tag is parsed.
template <class Property>
void resetProperty(jot& tag, const xtextbox&, const xtextbox&, const split_tag&) {
    static constexpr xtextbox::callback callback =
        updateIn(Property::phase, [](const jot&, xtextbox& working, const xtextbox& base) {
            Property::set(working, Property::get(base));
        });
    tag.cb = &callback;
}

// Despite the name, plain assignment counts too. parseNumber and parseTagColor use this to turn
// away other operators before they combine values.
bool isArithmetic(char op) {
    return op == '=' || op == '+' || op == '*';
}

// The operator works on the value in the working box, so tags build on each other. With a width of
// 0.5, "+0.1" gives 0.6 and "*3" gives 1.5, which is clamped to 1. A wrong operator or an empty
// value returns early and leaves the jot without a new callback.
template <class Property>
void parseNumber(jot& tag, const xtextbox& working, const xtextbox&, const split_tag& split) {
    if (!isArithmetic(split.op) || split.value.empty()) {
        return;
    }
    float value = readFloat(split.value);
    if (split.op == '+') {
        value += Property::get(working);
    } else if (split.op == '*') {
        value *= Property::get(working);
    }
    // The sum or product is worked out now and kept as a final number, so the callback only has to
    // store it.
    assign<Property>(tag, std::clamp(value, Property::minimum, 1.0f));
}

// Accepts '=' alone. A word that is not in the list matches nothing, and the jot then changes no
// property.
template <class Property>
void parseKeyword(jot& tag, const xtextbox&, const xtextbox&, const split_tag& split) {
    for (std::size_t index = 0; index < std::size(Property::words); ++index) {
        if (split.op == '=' && icompare(split.value, Property::words[index]) == 0) {
            assign<Property>(tag, Property::values[index]);
        }
    }
}

// The sum is taken as int and capped, so 200 + 100 gives 255 instead of wrapping to 44. For a
// product 255 counts as one: 128 * 128 / 255 = 64. Any other operator replaces the channel, so
// callers check it first.
u8 combineChannel(char op, u8 current, u8 given) {
    if (op == '+') {
        return static_cast<u8>(std::min(current + given, 255));
    }
    return op == '*' ? static_cast<u8>(current * given / 255) : given;
}

/// The value is RRGGBB or AARRGGBB.
void parseTagColor(jot& tag, const xtextbox& working, const xtextbox&, const split_tag& split) {
    if (!isArithmetic(split.op) || split.value.size() < 6) {
        return;
    }
    const u32 given = atox(split.value);
    iColor_tag color = working.font.color;
    color.r = combineChannel(split.op, color.r, static_cast<u8>(given >> 16));
    color.g = combineChannel(split.op, color.g, static_cast<u8>(given >> 8));
    color.b = combineChannel(split.op, color.b, static_cast<u8>(given));
    // With fewer than eight characters the alpha of the working colour stays as it was.
    if (split.value.size() >= 8) {
        color.a = combineChannel(split.op, color.a, static_cast<u8>(given >> 24));
    }
    assign<Color>(tag, color);
}

// A negative number becomes a very large one when made unsigned, so the single comparison with
// loadedCount rejects it too.
void parseTagFont(jot& tag, const xtextbox&, const xtextbox&, const split_tag& split) {
    const auto id = static_cast<u32>(readInt(split.value));
    if (split.op == '=' && !split.value.empty() && id < xfont::loadedCount()) {
        assign<Font>(tag, id);
    }
}

// Turns the tag back into an ordinary character: one character of its source is kept, its flags
// are cleared, its size is measured in the current font, and it takes over the callback of the
// working box.
void parseTagOpenCurly(jot& tag, const xtextbox& working, const xtextbox&, const split_tag&) {
    tag.s = tag.s.substr(0, 1);
    tag.flags = {};
    tag.bounds = working.font.bounds('{');
    tag.cb = working.cb;
}

void parseTagNewline(jot& tag, const xtextbox& working, const xtextbox&, const split_tag&) {
    // Assigned, not added, so any flags the jot had before are dropped; parseMark keeps them.
    tag.flags = JotFlag::LineBreak;
    tag.bounds = working.font.bounds('\n');
}

template <JotFlag Flag>
void parseMark(jot& tag, const xtextbox&, const xtextbox&, const split_tag&) {
    tag.flags.set(Flag);
}

// Insertions use ':' where properties use '=', '+' or '*', so a tag such as {i=name} inserts
// nothing.
bool namesSomething(const split_tag& split) {
    return split.op == ':' && !split.value.empty();
}

// The lookup runs only if the tag names something. An unknown id inserts nothing, and the text
// taken is at most the asset's len.
void insertAsset(jot& tag, const split_tag& split, u32 id) {
    if (const xTextAsset* asset = namesSomething(split) ? xTextAssetFind(id) : nullptr) {
        tag.insert(substr(asset->text()).substr(0, asset->len));
    }
}

void parseTagInsert(jot& tag, const xtextbox&, const xtextbox&, const split_tag& split) {
    insertAsset(tag, split, xStrHash(split.value));
}

// Here the value is the id itself in written form, where parseTagInsert hashes a name to get it.
void parseTagInsertHash(jot& tag, const xtextbox&, const xtextbox&, const split_tag& split) {
    insertAsset(tag, split, atox(split.value));
}

void parseTagTimer(jot& tag, const xtextbox&, const xtextbox&, const split_tag& split) {
    const auto* timer = objectCast<xTimer>(zSceneFindObject(xStrHash(split.value)));
    if (!namesSomething(split) || !timer) {
        return;
    }
    // Whole seconds plus one, so a running timer reads high: 59.2 left gives 60 and shows "1:00",
    // and 0.3 gives "01".
    const s32 seconds = saturate<s32>(std::trunc(timer->secondsLeft) + 1.0f);
    // Sixteen characters hold the longest result: the largest s32 prints as "35791394:07", eleven
    // characters and the zero byte.
    std::array<char, 16> text{};
    if (seconds >= 60) {
        std::snprintf(text.data(), text.size(), "%d:%02d", seconds / 60, seconds % 60);
    } else {
        std::snprintf(text.data(), text.size(), "%02d", seconds);
    }
    // The array is local, so its contents are kept in the jot and outlive this call.
    tag.keep(text);
    tag.flags.set({JotFlag::Insert, JotFlag::Dynamic});
}

// Pairs the parse and reset functions of one property, so that a table entry cannot mix two of
// them.
template <class Property>
constexpr tag_type number(substr name) {
    return {name, parseNumber<Property>, resetProperty<Property>};
}

template <class Property>
constexpr tag_type keyword(substr name) {
    return {name, parseKeyword<Property>, resetProperty<Property>};
}

// Each entry holds a name, a parse function and a reset function; those left out are null, as both
// are for "pop". Long and short names are separate entries with the same functions.
constexpr tag_type builtinTags[] = {
    {"", parseTagOpenCurly},
    number<Alpha>("a"),
    {"all", nullptr, resetProperty<Everything>},
    number<Alpha>("alpha"),
    number<Blue>("b"),
    number<Blue>("blue"),
    {"c", parseTagColor, resetProperty<Color>},
    {"color", parseTagColor, resetProperty<Color>},
    {"f", parseTagFont, resetProperty<Font>},
    {"font", parseTagFont, resetProperty<Font>},
    number<Green>("g"),
    number<Green>("green"),
    number<Height>("h"),
    number<Height>("height"),
    {"i", parseTagInsert},
    {"ih", parseTagInsertHash},
    {"insert", parseTagInsert},
    number<LeftIndent>("left_indent"),
    number<LeftIndent>("li"),
    {"model", parseTagModel, resetTagModel},
    {"n", parseTagNewline},
    {"newline", parseTagNewline},
    {"page_break", parseMark<JotFlag::PageBreak>},
    {"pb", parseMark<JotFlag::PageBreak>},
    {"pop"},
    number<Red>("r"),
    number<Red>("red"),
    number<RightIndent>("ri"),
    number<RightIndent>("right_indent"),
    {"t", parseMark<JotFlag::Tab>},
    {"tab", parseMark<JotFlag::Tab>},
    number<TabStop>("tab_stop"),
    {"tex", parseTagTex, resetTagTex},
    {"timer", parseTagTimer},
    number<TabStop>("ts"),
    number<Width>("w"),
    {"wb", parseMark<JotFlag::WordBreak>},
    number<Width>("width"),
    {"word_break", parseMark<JotFlag::WordBreak>},
    keyword<Wrap>("wrap"),
    keyword<JustifyX>("xj"),
    keyword<JustifyX>("xjustify"),
    number<GlyphSpace>("xs"),
    number<GlyphSpace>("xspace"),
    keyword<JustifyY>("yj"),
    keyword<JustifyY>("yjustify"),
    number<LineSpace>("ys"),
    number<LineSpace>("yspace"),
};
// An entry put in the wrong place stops the build. Equal neighbours still pass, so a name entered
// twice is not caught here.
static_assert(std::ranges::is_sorted(builtinTags, {}, &tag_type::name));

}  // namespace

// The span refers to a constant array with static storage, so it stays valid for the whole run.
std::span<const tag_type> builtinTagList() {
    return builtinTags;
}
