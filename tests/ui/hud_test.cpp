/*
 * Runs a small game for set lengths of time and checks what the HUD's widgets then show: where
 * they stand, how opaque they are and what text they hold. Most tests write straight into the
 * player's globals, let frames pass and compare each widget's current rectangle with its resting
 * one. The waits are tuned to the HUD's own timing, so a change to how long counters stay or how
 * fast they move shows up here. One test measures the area really drawn, to keep counters clear of
 * the pause page and of each other. The last tests call the shake, combo and reward code directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "authoring/objects/Hud.h"
#include "sample/menus/Page.h"
#include "sample/resident/comboCheers.h"
#include "sample/resident/hudSounds.h"
#include "tests/harness/Game.h"
#include "ui/hud/xHudMeter.h"
#include "ui/hud/xHudModel.h"
#include "ui/hud/xHudText.h"
#include "ui/hud/zCombo.h"
#include "ui/hud/zHud.h"
#include "ui/hud/zHudNames.h"
#include "ui/text/xFont.h"
#include "ui/text/xFontAsset.h"
#include "ui/text/zTextBoxNames.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"

namespace {

using testing::ElementsAre;
using xhud::font_meter_widget;
using xhud::unit_meter_widget;

// At home means both back at the resting place and fully opaque; a widget in place but still
// fading in does not count.
bool isHome(const xhud::widget& widget) {
    return (widget.rc.loc - widget.start_rc.loc).length() < 0.001f && widget.rc.a > 0.99f;
}

// Positions are fractions of the screen, with loc as the top left corner. Touching an edge from
// outside counts as off: at x = -0.2 with a width of 0.2 the right side is at 0.0. Opacity plays
// no part, so callers that care about fading check it themselves.
bool isOffScreen(const xhud::widget& widget) {
    const xVec3 corner = widget.rc.loc;
    return corner.x >= 1.0f || corner.y >= 1.0f || corner.x + widget.rc.size.x <= 0.0f ||
           corner.y + widget.rc.size.y <= 0.0f;
}

TEST(Hud, ComesInToCountAndLeavesWhenIdle) {
    Game game(TestScene{});
    auto& shinies = game.find<font_meter_widget>(hudName::shinyCount);
    auto& icon = game.find<xhud::model_widget>(hudName::shinyIcon);
    auto& spatulas = game.find<font_meter_widget>(hudName::spatulaCount);
    // The counters are up when a scene starts. They must still stand at 3.8 seconds and be gone by
    // 7.8.
    game.runSeconds(3.8f);
    EXPECT_TRUE(isHome(shinies));
    game.runSeconds(4.0f);
    EXPECT_TRUE(isOffScreen(shinies) && isOffScreen(icon));

    // Nothing tells the HUD of the change: the counter has to notice the new number itself, and
    // bring its icon along while the spatulas stay away.
    globals.player.shinies = 500;
    game.runSeconds(1.0f);
    EXPECT_TRUE(isHome(shinies) && isHome(icon) && isOffScreen(spatulas));
    EXPECT_TRUE(shinies.changing() && xSndIsPlaying(xStrHash(sample::hudSound::tickUp)));
    // The number runs up rather than jumping: it is still changing after 1 second and must have
    // reached 500 at 2.05.
    game.runSeconds(1.05f);
    EXPECT_STREQ(shinies.text(), "500");
    game.runSeconds(3.7f);
    EXPECT_TRUE(isHome(icon));
    game.runSeconds(4.0f);
    EXPECT_TRUE(isOffScreen(icon));

    // Z calls in counters whose values have not changed. The special one stays invisible even
    // then, as this scene has none.
    game.tap(Button::Z);
    game.runSeconds(0.5f);
    EXPECT_TRUE(isHome(spatulas));
    EXPECT_FALSE(game.find<font_meter_widget>(hudName::specialCount).visible());
}

TEST(Hud, LeavesAtOnceWhenHiddenWhole) {
    Game game(TestScene{});
    auto& shinies = game.find<font_meter_widget>(hudName::shinyCount);
    auto& icon = game.find<xhud::model_widget>(hudName::shinyIcon);
    auto& health = game.find<unit_meter_widget>(hudName::health);
    globals.player.shinies = 20;
    game.runSeconds(0.5f);
    ASSERT_TRUE(isHome(shinies) && isHome(icon) && isHome(health));

    // No frame runs between hiding and the checks below, so the widgets have to be moved out and
    // made transparent within the call itself.
    zhud::hide();
    // The casts give the list a single element type; the three widgets are of different classes,
    // and a braced list of mixed pointers would not compile.
    for (const xhud::widget* widget :
         {static_cast<xhud::widget*>(&shinies), static_cast<xhud::widget*>(&icon),
          static_cast<xhud::widget*>(&health)}) {
        EXPECT_TRUE(isOffScreen(*widget) && widget->rc.a == 0.0f);
    }
    game.tap(Button::Z);
    game.runSeconds(0.5f);
    EXPECT_TRUE(isHome(shinies) && isHome(health)) << "and comes back when asked";
}

TEST(Hud, StaysUpWhileTheGameIsPaused) {
    Game game(TestScene{});
    auto& health = game.find<unit_meter_widget>(hudName::health);
    game.runSeconds(3.0f);
    zGameModeSwitch(eGameMode::Pause);
    // With the 3 seconds before, this makes 9, longer than an idle counter stays in play. After
    // the pause the same two waits apply as after a scene's start.
    game.runSeconds(6.0f);
    EXPECT_TRUE(isHome(health));
    zGameModeSwitch(eGameMode::Game);
    game.runSeconds(3.8f);
    EXPECT_TRUE(isHome(health));
    game.runSeconds(4.0f);
    EXPECT_TRUE(isOffScreen(health));
}

TEST(Hud, ShowsHealthAndTheLevelsSpecial) {
    Game game(TestScene("QB99"));
    auto& health = game.find<unit_meter_widget>(hudName::health);
    globals.player.maxHealth = 6;
    globals.player.health = 4;
    globals.player.shinies = 12480;
    globals.player.spatulas = 17;
    game.runSeconds(2.2f);
    EXPECT_EQ(health.unitCount(), 6);
    // Units are numbered from 0, so with 4 health out of 6 the last full one is number 3 and the
    // first lost one is number 4.
    EXPECT_TRUE(health.isFull(3) && !health.isFull(4));
    EXPECT_STREQ(game.find<font_meter_widget>(hudName::specialCount).text(), "0/5");
    EXPECT_FALSE(game.find<xhud::model_widget>(hudName::antidoteIcon).visible());

    // Compares the red of two pixels in the drawn picture, one in a full unit and one in a lost
    // one. Moving or resizing the health row means choosing these pixels again.
    const host::Picture shown = game.picture("hud");
    EXPECT_GT(shown.at(50, 42).r, shown.at(285, 42).r + 60)
        << "a full unit is bright, a lost one dark";
}

/// The screen rectangle that a widget draws in: a number's is its text's, in the HUD's font of
/// numbers at the widget's size; a row of units is as long as the row.
basic_rect<float> drawnArea(const xhud::widget& widget) {
    basic_rect<float> area = {widget.rc.loc.x, widget.rc.loc.y, widget.rc.size.x, widget.rc.size.y};
    if (widget.is(font_meter_widget::typeId)) {
        // The widget's size is that of the font, not of the whole text, so the length has to be
        // measured from the characters shown at the moment.
        const xfont font = xfont::create(fontId::numbers, widget.rc.size.x, widget.rc.size.y, 0.0f,
                                         {}, screen_bounds);
        const basic_rect<float> text =
            font.bounds(static_cast<const font_meter_widget&>(widget).text());
        area.set_size(text.w, text.h);
    } else if (widget.is(unit_meter_widget::typeId)) {
        // The size is that of one unit: six units 0.05 wide make a row 0.3 wide.
        area.w *= static_cast<float>(static_cast<const unit_meter_widget&>(widget).unitCount());
    }
    return area;
}

/// A counter's widgets, drawn as one: its icon and its number.
struct CounterOnScreen {
    const char* name;
    std::vector<const xhud::widget*> widgets;

    /// Null while it is too faint to be read.
    std::optional<basic_rect<float>> area() const {
        // Begins empty instead of as a zero rectangle, which would stretch the union to the
        // screen's top left corner.
        std::optional<basic_rect<float>> all;
        for (const xhud::widget* widget : widgets) {
            constexpr float faint = 0.1f;
            if (!widget->visible() || widget->rc.a <= faint) {
                continue;
            }
            const basic_rect<float> drawn = drawnArea(*widget);
            if (!all) {
                all = drawn;
                continue;
            }
            // The far edges are taken before x and y move, since they are worked out from the old
            // ones. Joining x 0.2, width 0.1 with x 0.1, width 0.05 gives right = 0.3, then x =
            // 0.1 and width 0.2; moving x first would put the right edge at 0.2.
            const float right = std::max(all->x + all->w, drawn.x + drawn.w);
            const float bottom = std::max(all->y + all->h, drawn.y + drawn.h);
            all->x = std::min(all->x, drawn.x);
            all->y = std::min(all->y, drawn.y);
            all->w = right - all->x;
            all->h = bottom - all->y;
        }
        return all;
    }
};

// Clipping to 0 and 1 leaves out overlaps beyond the screen's edge, where nobody sees them. The
// comparison is strict, so rectangles that only touch do not overlap.
bool overlapOnScreen(const basic_rect<float>& a, const basic_rect<float>& b) {
    const float left = std::max({a.x, b.x, 0.0f});
    const float top = std::max({a.y, b.y, 0.0f});
    const float right = std::min({a.x + a.w, b.x + b.w, 1.0f});
    const float bottom = std::min({a.y + a.h, b.y + b.h, 1.0f});
    return left < right && top < bottom;
}

// The counters show in the pause, above its pages. Each widget leaves along the ray from the
// screen's middle through its own, the farther ever faster: they must lie so that none overtakes
// another on its way out.
TEST(Hud, CountersRestClearOfThePauseAndLeaveWithoutCrossingOneAnother) {
    Game game(TestScene("QB99"));
    globals.player.maxHealth = 6;
    globals.player.health = 6;
    globals.player.shinies = 12480;
    globals.player.spatulas = 17;
    globals.player.totalSocks = 12;
    // Returns null for a name that is not found; the assertion below stops the test before area()
    // would follow such a pointer.
    const auto widget = [](const char* name) {
        return static_cast<const xhud::widget*>(xhud::findWidget<xhud::widget>(xStrHash(name)));
    };
    const std::vector<CounterOnScreen> counters = {
        {"health", {widget(hudName::health)}},
        {"shinies", {widget(hudName::shinyIcon), widget(hudName::shinyCount)}},
        {"spatulas", {widget(hudName::spatulaIcon), widget(hudName::spatulaCount)}},
        {"socks", {widget(hudName::sockIcon), widget(hudName::sockCount)}},
        {"the special", {widget(hudName::balloonIcon), widget(hudName::specialCount)}},
    };
    for (const CounterOnScreen& counter : counters) {
        ASSERT_THAT(counter.widgets, testing::Not(testing::Contains(nullptr))) << counter.name;
    }
    // Counted up, then brought in together, as a scene's start or a pause does.
    game.runSeconds(3.0f);
    zhud::show();
    game.runSeconds(0.5f);
    // Where they rest, whole on the screen and clear of the wide pages of the pause menu.
    constexpr authoring::ScreenRect pixels = sample::widePanel;
    constexpr float width = host::gameScreen.width;
    constexpr float height = host::gameScreen.height;
    // The page is laid out in pixels and the widgets in fractions of the screen, so it is divided
    // down to compare them: 64 pixels of 640 would be 0.1.
    constexpr basic_rect<float> widePage = {pixels.x / width, pixels.y / height,
                                            pixels.width / width, pixels.height / height};
    for (const CounterOnScreen& counter : counters) {
        const auto area = counter.area();
        ASSERT_TRUE(area) << counter.name;
        EXPECT_FALSE(overlapOnScreen(*area, widePage)) << counter.name << " over the page";
        EXPECT_TRUE(area->x >= 0.0f && area->y >= 0.0f && area->x + area->w <= 1.0f)
            << counter.name << " cut by the screen's edge";
    }
    int framesSeen = 0;
    bool crossed = false;
    game.runWatching(9.0f, [&] {
        // Each pair is compared once, since the inner loop starts after the outer one's counter.
        // After a crossing the outer loop stops for good, or the same fault would be reported
        // again on every later frame.
        for (auto one = counters.begin(); one != counters.end() && !crossed; ++one) {
            const auto oneArea = one->area();
            for (auto other = std::next(one); oneArea && other != counters.end(); ++other) {
                const auto otherArea = other->area();
                if (otherArea && overlapOnScreen(*oneArea, *otherArea)) {
                    ADD_FAILURE() << one->name << " over " << other->name << " after " << framesSeen
                                  << " frames";
                    crossed = true;
                }
            }
        }
        ++framesSeen;
    });
    // All must have faded by now, which also shows that the 9 seconds covered the whole way out.
    EXPECT_TRUE(std::ranges::none_of(counters, [](const CounterOnScreen& counter) {
        return counter.area().has_value();
    })) << "all gone";
}

TEST(Hud, WidgetsAnswerEventsAndLongNumbersAreCut) {
    TestScene scene;
    auto& described = scene.place<authoring::HudNumber>("N", 1).at(600, 230).range(0.0f, 1e9f);
    // In this mode the text is the value, "of" and the maximum. In full it would be "1234 of
    // 1000000000"; the widget keeps 11 characters of it.
    described.record.counter_mode = xhud::CounterMode::ValueOfMaximum;
    described.record.start_value = 1234.0f;
    scene.place<authoring::HudModel>("CENTRED", "MISSING").at(300, 220).sized(40, 40);
    Game game(scene);
    auto& number = game.find<font_meter_widget>("N");
    auto& centred = game.find<xhud::model_widget>("CENTRED");

    for (const Event event : {Event::Enable, Event::Invisible, Event::HideHud}) {
        game.send("N", event);
        game.send("CENTRED", event);
    }
    // This widget's middle is at 300 + 20 and 220 + 20, that is 320, 240, the screen's own middle.
    // There is no ray to leave along, so it has to vanish where it stands.
    EXPECT_TRUE(centred.rc.a == 0.0f && centred.rc.loc == centred.start_rc.loc);
    game.runSeconds(6.0f);
    EXPECT_GE(number.rc.loc.x, 1.0f);
    EXPECT_STREQ(number.text(), "1234 of 100");
}

TEST(HudMotives, AShakeEndsWhereItBeganAfter51Frames) {
    xhud::model_widget widget;
    float x = 0.5f;
    xhud::motive shake = {.value = &x, .delta = 0.02f, .accel = 0.5f};
    // Starts at 1 because the call that ends the shake returns false and skips the loop's count:
    // 50 calls that go on and one that ends make 51. The last argument stays 0.0f, so the length
    // rests on the number of calls.
    int frames = 1;
    for (; xhud::shake_motive_update(widget, shake, 0.0f); ++frames) {
        EXPECT_NEAR(x, 0.5f, 0.021f);
    }
    EXPECT_EQ(frames, 51);
    EXPECT_NEAR(x, 0.5f, 1e-6f);
}

TEST(Combos, AreNamedRewardedAndThenLeave) {
    Game game(TestScene{});
    auto& message = game.find<xhud::text_widget>(hudName::comboMessage);
    const u32 before = globals.player.shinies;

    // A single addition is no combo: no message appears. The two below come half a second apart
    // and are joined into one.
    zCombo_Add(3);
    game.runSeconds(1.5f);
    EXPECT_STREQ(message.text(), "");

    zCombo_Add(3);
    game.runSeconds(0.5f);
    zCombo_Add(3);
    game.runSeconds(0.5f);
    EXPECT_STREQ(message.text(), sample::comboCheers[2]);
    game.picture("combo");
    game.runSeconds(2.3f);
    EXPECT_TRUE(isHome(message));

    // Another text box becomes visible while the cheer is still up; the cheer must empty and leave
    // all the same.
    game.send(textBoxName::quit, Event::Visible);
    game.runSeconds(4.0f);
    EXPECT_STREQ(message.text(), "");
    EXPECT_TRUE(isOffScreen(message));
    EXPECT_EQ(globals.player.shinies, before + 5);
}

TEST(Combos, ValuesAreSplitIntoTheDearestShinies) {
    Game game(TestScene{});
    const auto split = [](s32 value) {
        zComboReward reward = {value};
        fillCombo(&reward);
        // Only the first count entries are filled in for this reward, so the rest of the array is
        // left out.
        return std::vector(reward.kinds.begin(), reward.kinds.begin() + reward.count);
    };
    using enum ShinyColor;
    EXPECT_THAT(split(141), ElementsAre(Purple, Blue, Green, Yellow, Red));
    // A value too large for the array stops at its ten places.
    EXPECT_EQ(split(5000).size(), 10u);
    // The values are read from the globals on each call, so this takes effect at once. A kind
    // worth nothing must neither be handed out nor keep the split from ending.
    globals.g.ShinyValueRed = 0;
    EXPECT_THAT(split(7), ElementsAre(Yellow));
}

}  // namespace
