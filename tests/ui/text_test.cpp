/*
 * Measures glyphs, lays out tagged text and draws text boxes, and compares the results with small
 * numbers that can be worked out by hand. The layout tests make a box with `boxOf`, then read its
 * lines with `linesOf` or the style its tags leave with `styleAfter`, both by way of the box's
 * `temp_layout`. The drawing tests find a box or its words in a picture by colour with `areaOf`.
 * Tests that lay out text first build a Game, even around an empty scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "authoring/art/shapes.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Talk.h"
#include "platform/kit/texture.h"
#include "tests/harness/Game.h"
#include "ui/text/xFontData.h"
#include "ui/text/xTextLayout.h"
#include "ui/text/zTextBox.h"
#include "world/logic/xTimer.h"

namespace {

using authoring::addText;
using authoring::rgb;
using authoring::TextBox;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

// A power of two, so sums of a few letters are exact in floating point and can be compared with
// EXPECT_EQ.
constexpr float letter = 1.0f / 64;

/// In the font whose characters are all one `letter` square.
xtextbox boxOf(float letters, const char* text, Flags<TextFlag> flags = {}) {
    const xfont font = {.id = fontId::tiny, .width = letter, .height = letter};
    xtextbox box = xtextbox::create(font, {0.0f, 0.0f, letters * letter, 1.0f}, flags, 0, 0, 0, 0);
    box.set_text(text);
    return box;
}

Lines linesOf(const xtextbox& box) {
    const xtextbox::layout& layout = box.temp_layout(true);
    Lines lines;
    for (const xtextbox::jot_line& line : layout.lines()) {
        std::string& text = lines.emplace_back();
        // The line's `last` is one past its final jot. Jots that are not text, such as tags, add
        // nothing to the string.
        for (const xtextbox::jot& jot : layout.jots().subspan(line.first, line.last - line.first)) {
            text += jot.cb == &xtextbox::text_cb ? jot.s : "";
        }
        std::erase(text, '\n');
    }
    return lines;
}

/// The box as the text's tags leave it.
xtextbox styleAfter(const xtextbox& box) {
    // The tags change the copy in order, while the untouched box is passed along as the style that
    // a reset goes back to.
    xtextbox working = box;
    for (const xtextbox::jot& jot : box.temp_layout(false).jots()) {
        if (jot.cb && jot.cb->render_update) {
            jot.cb->render_update(jot, working, box);
        }
    }
    return working;
}

/// The box around the pixels of about that colour.
basic_rect<int> areaOf(const host::Picture& picture, iColor_tag color) {
    basic_rect<int> area;
    for (int y = 0; y < picture.size.height; ++y) {
        for (int x = 0; x < picture.size.width; ++x) {
            const iColor_tag at = picture.at(x, y);
            if (std::abs(at.r - color.r) + std::abs(at.g - color.g) + std::abs(at.b - color.b) <
                30) {
                const basic_rect<int> dot = {x, y, 1, 1};
                // The first match replaces the empty rectangle and later ones widen it. With no
                // match the result stays empty, which a hidden box is recognised by.
                area = area.empty() ? dot : area |= dot;
            }
        }
    }
    return area;
}

TEST(Fonts, GlyphsAreMeasuredOnAlphaOrOnRed) {
    constexpr font_asset asset = {.du = 4,
                                  .dv = 4,
                                  .line_size = 2,
                                  .space_x = 1,
                                  .flags = FontFlag::UpperCaseOnly,
                                  .char_set = "AB"};
    RwRaster raster = {.width = 8, .height = 4};
    // The left cell is uniformly light and transparent, the right one black and opaque. So only
    // alpha can mark the glyph of A, and only red that of B.
    for (int index = 0; index < 32; ++index) {
        raster.pixels.push_back(index % 8 < 4 ? RwRGBA{240, 240, 240, 0} : RwRGBA{0, 0, 0, 255});
    }
    // Eight pixels make a row, so these lie in row 1: columns 1 and 2 for A, column 7 for B, whose
    // texture bounds therefore start at 7/8.
    raster.pixels[8 + 1].a = raster.pixels[8 + 2].a = 9;
    raster.pixels[8 + 7].r = 9;
    RwTexture texture = {.raster = &raster};

    font_data font;
    ASSERT_TRUE(init_font_data(font, asset, texture));
    EXPECT_EQ(font.find('A')->bounds, (basic_rect<float>{0.0f, -0.75f, 0.6f, 1.0f}));
    EXPECT_EQ(font.find('B')->texBounds.x, 7.0f / 8);
    EXPECT_EQ(font.find('b'), font.find('B'));
    EXPECT_EQ(font.find(' ')->bounds.w, 0.5f);
    EXPECT_EQ(font.find('\xFF'), nullptr);
}

TEST(Fonts, MeasuringStopsAtTheWidthAndIgnoresFontsThatAreNotLoaded) {
    Game game(TestScene{});
    xfont font = {.id = fontId::tiny, .width = 0.25f, .height = 0.5f, .space = 0.125f};
    // Two letters and one space between them make 0.25 + 0.125 + 0.25 = 0.625; the character the
    // font lacks adds nothing. A third letter would reach 1.0, so the limit of 0.7 below stops
    // after two.
    EXPECT_EQ(font.bounds("a\x01z").w, 0.625f);
    std::size_t used = 0;
    EXPECT_EQ(font.bounds("abcdef", 6, 0.7f, used).w, 0.625f);
    EXPECT_EQ(used, 2u);
    EXPECT_EQ(font.bounds(nullptr).h, 0.5f);

    font.id = 4;
    EXPECT_EQ(font.bounds("abc"), basic_rect<float>{});
}

TEST(TextLayout, WrapsBreaksAndInserts) {
    TestScene scene;
    addText(scene, "INNER", "in{i:INNERMOST}");
    addText(scene, "INNERMOST", "most");
    Game game(scene);

    // Widths end in half a letter to keep clear of rounding at the edge. A word too long for its
    // line is cut after the letter that crosses the edge ("tool" in 3.5), while wrapping anywhere
    // cuts before it ("abc"). Without wrapping, layout stops at the first line that does not fit.
    // "{}" gives a brace, an unknown tag vanishes and an unclosed one stays as text.
    const struct {
        float letters;
        const char* text;
        Lines lines;
        Flags<TextFlag> flags = {};
    } cases[] = {
        {3.5f, "one two", {"one", "two"}},
        {9.5f, "one two three", {"one two", "three"}},
        {6.5f, "well-known", {"well-", "known"}},
        {5.5f, "note{wb}book", {"note", "book"}},
        {3.5f, "toolong", {"tool", "ong"}},
        {3.5f, "ab cdefg", {"ab ", "cde", "fg"}, TextFlag::WrapAnywhere},
        {4.5f, "ab\ntoo wide\ncd", {"ab"}, TextFlag::NoWrap},
        {3.5f, "{wrap=CHAR}abcde", {"abc", "de"}},
        {20, "a\n\nb{n}c{pb}d", {"a", "", "b", "c", "d"}},
        {20, "{}a{nonsense}b{c", {"{ab{c"}},
        {20, "<{i:inner}{i:missing}>", {"<inmost>"}},
        {4.5f, "{w*2}a b{~:w} cd", {"a", "b", "cd"}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(linesOf(boxOf(row.letters, row.text, row.flags)), row.lines) << row.text;
    }
}

TEST(TextLayout, PagesEndAtTheHeightOrAtAPageBreak) {
    Game game(TestScene{});
    const xtextbox box = boxOf(20, "a\nb\nc{pb}d");
    const xtextbox::layout& layout = box.temp_layout(true);
    // Starts at -1 to prove that a count of zero is written even when no line fits. Otherwise it
    // receives the jot at which the page ends.
    s32 count = -1;
    EXPECT_EQ(box.yextent(0.5f * letter, count, true), 0.0f);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(box.yextent(2.5f * letter, count, true), 2 * letter);
    EXPECT_EQ(count, layout.lines()[1].last);
    // The box has room for 64 lines, so the page break after "c" is what ends this page at three.
    EXPECT_EQ(box.yextent(true), 3 * letter);
    EXPECT_EQ(box.yextent(layout, layout.lines()[3].first, -1), letter);
}

TEST(TextLayout, TextsThatOutgrowItAreCutShort) {
    TestScene scene;
    // Each insertion brings two more, so the text would grow without end if nothing stopped it.
    addText(scene, "SELF", "x{i:SELF}{i:SELF}");
    scene.timer("T").seconds(5.0f);
    Game game(scene);

    const auto repeated = [](const char* piece) {
        std::string text;
        for (int count = 0; count < 2000; ++count) {
            text += piece;
        }
        return text;
    };
    for (const std::string& text :
         {std::string("{i:SELF}"), repeated("line\n"), "{w=0}" + repeated("x"),
          repeated("{timer:T}"), repeated("{tex:font_qz}")}) {
        const xtextbox box = boxOf(20, text.c_str());
        const xtextbox::layout& layout = box.temp_layout(true);
        // A shortened layout must still hold lines, and the last one may not reach past the jots
        // that were kept.
        ASSERT_FALSE(layout.lines().empty()) << text.substr(0, 20);
        EXPECT_LE(layout.lines().back().last, layout.jots_size());
    }
}

TEST(TextLayout, IsMadeAgainOnlyWhenItWouldDiffer) {
    TestScene scene;
    scene.timer("T").seconds(75.3f);
    Game game(scene);
    const std::string text = "{w*2}left: {timer:T}";
    xtextbox box = boxOf(40, text.c_str());
    // A reference, not a copy: `linesOf` lays out the text again into this same object, so
    // `changed` turns false afterwards.
    const xtextbox::layout& cached = box.temp_layout(true);

    EXPECT_THAT(linesOf(box), ElementsAre("left: 1:16"));
    box.bounds.x += 0.25f;
    box.font.color.g = 0;
    EXPECT_FALSE(cached.changed(box));

    // Timers show seconds rounded up: 75.3 reads 1:16 and 8.9 reads 09.
    game.find<xTimer>("T").secondsLeft = 8.9f;
    EXPECT_TRUE(cached.changed(box)) << "the timer's text is shorter";
    EXPECT_THAT(linesOf(box), ElementsAre("left: 09"));
    EXPECT_FALSE(cached.changed(box));

    const std::string elsewhere = text;
    box.set_text(elsewhere.c_str());
    EXPECT_TRUE(cached.changed(box)) << "the same words, elsewhere, may change before it is drawn";
}

TEST(TextTags, ChangeAndResetTheStyle) {
    Game game(TestScene{});
    const auto styled = [](const char* text) {
        xtextbox box = boxOf(20, text);
        box.font.color = {200, 100, 50, 128};
        return styleAfter(box);
    };
    // Eight digits are alpha, red, green, blue; six leave alpha at 128. Multiplying by 80 halves,
    // so 200 gives 100, and adding 64 (100 in decimal) to 200 stops at 255. Malformed tags in the
    // last row change nothing.
    const std::pair<const char*, iColor_tag> colors[] = {
        {"{c=FF0000FF}", {0, 0, 255, 255}},          {"{color=00FF00}", {0, 255, 0, 128}},
        {"{c*80808080}", {100, 50, 25, 64}},         {"{c+646464}", {255, 200, 150, 128}},
        {"{a=2}{ red * 0.5 }", {100, 100, 50, 255}}, {"{c=FFFFFF}{reset:g}", {255, 100, 255, 128}},
        {"{c=FFF}{b:1}{g=}", {200, 100, 50, 128}},
    };
    for (const auto& [text, color] : colors) {
        EXPECT_EQ(styled(text).font.color, color) << text;
    }
    EXPECT_EQ(styled("{w=-1}").font.width, 0.0f);
    // Fonts 7 and -1 are refused, so the last valid choice stays; likewise "centre" leaves the
    // text centred.
    EXPECT_EQ(styled("{f=1}{f=7}{f=-1}").font.id, 1u);
    EXPECT_EQ(styled("{xj=right}{xj=center}{xj=centre}").flags, TextFlag::Centered);
    EXPECT_EQ(styled("{h+0.5}{f=0}{~:all}").font.height, letter);
}

TEST(TextTags, PictureArgumentsCarryOverUntilReset) {
    Game game(TestScene{});
    const xtextbox box = boxOf(640,
                               "{tex:font_numbers;scale=size}{tex:font_qz;off=2,1}"
                               "{tex:missing}{~:tex}{tex:font_qz}");
    std::vector<float> widths;
    for (const xtextbox::jot& jot : box.temp_layout(true).jots()) {
        widths.push_back(jot.bounds.w);
    }
    // One width for each tag. The second picture still uses the first one's scale; after the reset
    // the same picture is one letter wide. A missing picture takes no room.
    EXPECT_THAT(widths, ElementsAre(0.2f, 0.8f, 0.0f, 0.0f, letter));
}

TEST(TextTags, AreSplitIntoEntries) {
    const auto entries = xtextbox::read_tag("{sound: a b ; ;Volume=1, ,2.5;need}");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_THAT(std::vector(entries[0].args.begin(), entries[0].args.end()), ElementsAre("a b"));
    EXPECT_EQ(entries[2].op, 0);
    float numbers[3] = {};
    // The empty item between the commas is skipped, so two numbers are read and the third keeps
    // its zero. "volume" finds "Volume".
    EXPECT_EQ(xtextbox::read_list(*xtextbox::find_entry(entries, "volume"), numbers), 2u);
    EXPECT_THAT(numbers, ElementsAre(1.0f, 2.5f, 0.0f));
}

TEST(TextBoxes, GrowUpwardAndClipTheirText) {
    TestScene scene;
    scene.place<TextBox>("BOX")
        .at({100, 300, 200, 30})
        .margins(4, 4)
        .colored(rgb(0xFF0000))
        .backdrop(rgb(0xFF00FF))
        .grows(zTextBoxAsset::Expand::Up, 80);
    const auto text = addText(scene, "TEXT", "one{n}two{n}three{n}four{n}five");
    Game game(scene);

    game.send("BOX", Event::Visible, authoring::textParam(text));
    // Shown again without a text, the box must keep the one it has.
    game.send("BOX", Event::Visible);
    const host::Picture shown = game.picture();
    // With margins of 4 and lines of 22, three lines need 74, while four would need 96 and pass
    // the limit of 80. The bottom stays at 330, so the top is at 256.
    EXPECT_EQ(areaOf(shown, {255, 0, 255}), (basic_rect<int>{100, 256, 200, 74}));
    EXPECT_THAT(areaOf(shown, {255, 0, 0}).bottom(),
                testing::AllOf(testing::Gt(315), testing::Le(330)));

    char start[8];
    game.find<ztextbox>("BOX").get_text(start, sizeof(start));
    // The text comes back with its tags unread, cut to seven characters and a terminator.
    EXPECT_STREQ(start, "one{n}t");

    game.send("BOX", Event::Invisible);
    EXPECT_TRUE(areaOf(game.picture(), {255, 0, 255}).empty());
}

TEST(TextBoxes, ShowEveryFontAndPicturesInTheLine) {
    TestScene scene;
    scene.model("BALL", authoring::sphere(3.0f).tinted(rgb(0x00FF00)).unlit());
    const auto text = addText(
        scene, "TEXT",
        "The quick brown fox jumps over the lazy dog; WAVY JIGS? (50% = 1/2) \"It's\" <a_b> [*] "
        "ÜÂÉÇß üâèîç ~©®™@|{n}"
        "{i:button_A}{i:button_B}{i:button_X}{i:button_Y}{i:button_Z}{i:button_L}{i:button_R}"
        "{i:button_START}{i:button_PAD}{i:button_STICK}{i:button_CAMERA} and a {model:BALL} ball{n}"
        "{f=0}{w=0.028125}The quick brown fox jumps over the lazy dog, 0123456789 {}#&éç?{n}"
        "{h*2}{w*2}Loading...{n}"
        "{f=2}{w=0.009375}{h=0.016667}The quick brown fox jumps over the lazy dog 0123456789 [%]{n}"
        "{f=3}{w=0.05}{h=0.06667}1234567890/{n}{~:all}{xj=right}{n}{c=FF00FF}right");
    scene.place<TextBox>("BOX")
        .at({20, 120, 600, 340})
        .margins(10, 10)
        .showing(text)
        .backdrop(rgb(0x202030));
    Game game(scene);
    game.send("BOX", Event::Visible);

    const host::Picture shown = game.picture("fonts");
    EXPECT_NEAR(areaOf(shown, {0, 255, 0}).w, 19, 2);
    // The box ends at 20 + 600 = 620 and its margin is 10, so right-aligned words end near 610.
    EXPECT_NEAR(areaOf(shown, {255, 0, 255}).right(), 610, 3);
}

}  // namespace
