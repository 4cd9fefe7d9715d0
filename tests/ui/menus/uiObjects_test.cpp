/// UI objects, UI texts, the credits and the text variables, in small scenes of their own.

#include <gmock/gmock.h>

#include <limits>
#include <optional>

#include "authoring/art/shapes.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/UI.h"
#include "authoring/text/Credits.h"
#include "foundation/system/xTRC.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "ui/menus/xCM.h"
#include "ui/menus/zMenuNames.h"
#include "ui/menus/zUIFont.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/logic/zTextVar.h"

namespace {

using namespace authoring;

constexpr Color red = rgb(0xFF0000);
constexpr Color blue = rgb(0x0000FF);

/// How many pixels of a part of the screen have just that colour.
int pixelsOf(const host::Picture& picture, const Color& color, const ScreenRect& area = {}) {
    const iColor_tag wanted = color.bytes();
    int count = 0;
    for (int y = int(area.y); y < area.y + area.height; ++y) {
        for (int x = int(area.x); x < area.x + area.width; ++x) {
            const iColor_tag found = picture.at(x, y);
            // The three channel differences are summed and alpha is ignored: against red, (250,
            // 10, 5) is 20 away and counts, (240, 10, 5) is 30 away and does not.
            count += std::abs(found.r - wanted.r) + std::abs(found.g - wanted.g) +
                         std::abs(found.b - wanted.b) <
                     24;
        }
    }
    return count;
}

Game& settled(Game& game) {
    game.runSeconds(1.2f);
    return game;
}

// The objects differ in their flags: a press must reach those that are selected or that listen
// unselected, and no others. NEXT is selected by a link that the same press sets off, and must
// still not hear that press.
TEST(UIObjects, OnlyListenersHearAPressAndEachHearsItOnce) {
    TestScene scene;
    const auto add = [&](const char* name, Flags<UIFlag> flags) -> UIPicture& {
        return scene.place<UIPicture>(name, ScreenRect{}).withUI(flags);
    };
    add("FOCUSED", UIFlag::Focused);
    add("NEXT", UIFlag::Focused);
    // Hiding itself files it at the far end of the array that is being walked.
    add("SELECTED", {UIFlag::Focused, UIFlag::Selected})
        .on(Event::PadPressUp, "SELECTED", Event::Invisible)
        .on(Event::PadPressUp, "NEXT", Event::UISelect);
    add("EAGER", {UIFlag::Focused, UIFlag::ListensUnselected});
    scene.place<UIText>("TEXT", ScreenRect{}).withUI({UIFlag::Focused, UIFlag::Selected});
    Game game(scene);

    // The three buttons go down together, yet only PadPressUp may come of it.
    game.tap({host::Button::Up, host::Button::Left, host::Button::X}, 5);
    for (const char* listener : {"SELECTED", "EAGER", "TEXT"}) {
        EXPECT_EQ(game.count(listener, Event::PadPressUp), 1) << listener;
        EXPECT_EQ(game.count(listener, Event::PadPressLeft), 0) << listener;
        EXPECT_EQ(game.count(listener, Event::PadPressO), 0) << listener;
    }
    EXPECT_EQ(game.count("FOCUSED", Event::PadPressUp), 0);
    EXPECT_EQ(game.count("NEXT", Event::PadPressUp), 0);

    // With the pad marked missing, X must reach nobody, and Start may only bring the pad back, not
    // pause as well. EAGER is asked because it needs no selection to hear a press.
    gTrcPad[0].state = TRCState::PadMissing;
    game.tap(host::Button::X);
    game.tap(host::Button::Start);
    EXPECT_EQ(game.count("EAGER", Event::PadPressO), 0);
    EXPECT_EQ(gTrcPad[0].state, TRCState::PadInserted);
    EXPECT_FALSE(zGameIsPaused()) << "the Start that chose the controller acted too";
}

TEST(UIObjects, AreDrawnByKindAndThenFromBackToFront) {
    TestScene scene;
    const Name redTexture = scene.bareTexture("red", Image(2, 2, red));
    const Name blueTexture = scene.bareTexture("blue", Image(2, 2, blue));
    const ScreenRect left = {40, 200, 100, 100};
    const ScreenRect middle = {200, 200, 100, 100};
    const ScreenRect right = {400, 200, 100, 100};
    scene.place<UIPicture>("FRONT", left).texture(redTexture).atDepth(5);
    scene.place<UIPicture>("BACK", left).texture(blueTexture).atDepth(10);
    // Depth 99 is far back, yet the text has to cover UNDER, because kind decides before depth
    // does.
    scene.place<UIText>("TEXT", middle).backdrop(red).atDepth(99).hiddenInPause();
    scene.place<UIPicture>("UNDER", middle).texture(blueTexture);
    scene.model("ball.dff", sphere(0.4f).painted(red).unlit());
    scene.place<UIPicture>("MODEL", right).model("ball");
    Game game(scene);

    host::Picture picture = settled(game).picture("ui objects");
    EXPECT_EQ(pixelsOf(picture, red, left), 100 * 100);
    EXPECT_EQ(pixelsOf(picture, red, middle), 100 * 100);
    EXPECT_GT(pixelsOf(picture, red, right), 1000);

    // The next picture shows two changes: FRONT's new texture value leaves no red over BACK, and
    // the pause hides TEXT, which uncovers UNDER.
    game.send("FRONT", Event::ChangeTextureOfUI, EventParams::fromBits(0x7FC01234));
    zGameModeSwitch(eGameMode::Pause);
    game.runFrames(2);
    picture = game.picture();
    EXPECT_EQ(pixelsOf(picture, blue, left), 100 * 100);
    EXPECT_EQ(pixelsOf(picture, blue, middle), 100 * 100);
}

TEST(UITexts, GrowDimAndBringTheirPrompt) {
    TestScene scene;
    // A line is 22 high and growth stops at 70, so three lines fit (66) and a fourth (88) does
    // not. The bottom stays at 322 and the top rises to 256.
    scene.place<UIText>("TALL", ScreenRect{40, 300, 100, 22})
        .says("1\n2\n3\n4\n5\n6")
        .backdrop(blue)
        .grows(UIFontFlag::GrowsUp, 70);
    scene.place<UIText>("FAINT", ScreenRect{400, 300, 200, 40})
        .says("MMMM")
        .color(red)
        .backdrop(rgb(0))
        .dimmedUnlessSelected()
        .withFont(UIFontFlag::DimUnfocused);
    scene.place<UIText>("BANNER", ScreenRect{}).hidden().record.mode = UIFontMode{4};
    Game game(scene);

    const host::Picture picture = settled(game).picture("ui texts");
    EXPECT_EQ(pixelsOf(picture, blue, {130, 0, 1, 480}), 66) << "three lines fit";
    EXPECT_EQ(pixelsOf(picture, blue, {130, 322, 1, 100}), 0);
    EXPECT_EQ(pixelsOf(picture, red), 0);
    // A quarter of red is about (64, 0, 0), which is 191 from full red and 64 from the black
    // backdrop, so it cannot be taken for either.
    EXPECT_GT(pixelsOf(picture, red * 0.25f, {400, 300, 200, 40}), 100);

    game.send("BANNER", Event::Visible, EventParams::fromBits(xStrHash("TALL TXT")));
    EXPECT_TRUE(game.isVisible(menuName::continuePrompt));
    EXPECT_EQ(game.find<zUIFont>("BANNER").text, game.find<zUIFont>("TALL").text);
}

TEST(CreditsRoll, ScrollsWaitsInThePauseAndEndsOnce) {
    TestScene scene;
    Credits(4.0f, 1.0f, 0.0f).colors(red, blue).pair("MMMM", "MMMM").addTo(scene, "ROLL");
    // START sends the start to itself with ROLL as the asset, so START is also the object that is
    // told of the end.
    scene.dispatcher("START").on(Event::Run, "START", Event::CreditsStart, {}, "ROLL");
    Game game(scene);
    settled(game).send("START", Event::Run);

    game.runSeconds(2);
    const host::Picture picture = game.picture();
    EXPECT_GT(pixelsOf(picture, red, {240, 230, 75, 35}), 100);
    EXPECT_GT(pixelsOf(picture, blue, {325, 230, 75, 35}), 100);

    // Paused time must not count: 2 + 1.8 seconds of play stay below the duration of four,
    // although 6.8 have gone by. Two more seconds pass the end.
    zGameModeSwitch(eGameMode::Pause);
    game.runSeconds(3);
    EXPECT_EQ(pixelsOf(game.picture(), red), 0);
    zGameModeSwitch(eGameMode::Game);
    game.runSeconds(1.8f);
    EXPECT_EQ(game.count("START", Event::CreditsEnded), 0);
    game.runSeconds(2);
    EXPECT_EQ(game.count("START", Event::CreditsEnded), 1);
}

TEST(CreditsRoll, ADamagedAssetShowsNothingButStillEnds) {
    constexpr std::size_t section = sizeof(xCreditsData);
    // The first entry lies behind the head, one section head and three presets. Should the credits
    // writer use another number of presets, these offsets would hit the wrong fields.
    constexpr std::size_t entry = section + sizeof(xCMsection) + 3 * sizeof(xCMpreset);
    struct Damage {
        std::size_t offset;
        u32 value;
        const char* failedCheck;
    };
    // Each row must fail the check it names. The huge values also catch sums made in 32 bits: a
    // section at byte 24 with 4294967280 bytes would wrap round to end at byte 8, and 0x40000000
    // presets of a size divisible by four would come to zero bytes. Preset 3 is the first index
    // past the valid 0 to 2.
    const Damage damages[] = {
        {0, 0x12345678, "its magic 12345678 is not the credits'"},
        {offsetof(xCreditsData, size), 0x10000, "its size 65536 is past its"},
        {section, 0, "section 0 is 0 bytes, fewer than its head's"},
        {section, 0xFFFFFFF0, "section 0 of 4294967280 bytes runs past the"},
        {entry, 0, "entry 0 of section 0 is 0 bytes"},
        {section + offsetof(xCMsection, presetCount), 0x40000000,
         "the 1073741824 presets of section 0 run past its end"},
        {section + offsetof(xCMsection, size), sizeof(xCMsection) + 2 * sizeof(xCMpreset),
         "the 3 presets of section 0 run past its end"},
        {entry + offsetof(xCMentry, preset), 3,
         "entry 0 of section 0 takes preset 3, past the "
         "section's 3"},
        {entry + offsetof(xCMentry, texts), 0x10000,
         "the text of column 0 of entry 0 of section 0, at byte 65536, does not end inside it"},
    };
    TestScene scene;
    scene.dispatcher("START");
    Game game(scene);
    settled(game);

    int ends = 0;
    for (const Damage& damage : damages) {
        Bytes bytes = Credits(0.5f).colors(red, red).line("MMMM").write();
        // The asset is big-endian, hence `be`. No row touches the duration, so damaged credits can
        // still end on time.
        bytes.at<be<u32>>(damage.offset) = damage.value;
        testing::internal::CaptureStderr();
        xCMstart({1, AssetType::Credits, bytes.data(), u32(bytes.size())}, 0,
                 &game.object("START"));
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::HasSubstr(std::string("are not shown: ") + damage.failedCheck));
        // After 0.2 seconds the half-second credits are still running and must show no red; after
        // 0.6 they are over. Every row reports to the same START, so its total rises by one each
        // time.
        game.runSeconds(0.2f);
        EXPECT_EQ(pixelsOf(game.picture(), red), 0) << damage.failedCheck;
        game.runSeconds(0.4f);
        EXPECT_EQ(game.count("START", Event::CreditsEnded), ++ends) << damage.failedCheck;
    }
}

TEST(CreditsRoll, CreditsTooShortForTheirHeadEndAtOnceAndTheSceneGoesOn) {
    // An asset of no bytes is no asset to its finders, and credits without one do not run.
    const std::size_t sizes[] = {1, sizeof(xCreditsData) - 1};
    const auto nameOf = [](const char* what, std::size_t size) {
        return what + std::to_string(size);
    };
    TestScene scene;
    for (const std::size_t size : sizes) {
        Bytes bytes = Credits(5.0f).line("MMMM").write();
        bytes.resize(size);
        scene.add(AssetType::Credits, nameOf("ROLL ", size), bytes);
        // AFTER hears Run only if the end of the credits sets off START's links, which is how a
        // scene goes on.
        scene.dispatcher(nameOf("START ", size))
            .on(Event::Run, nameOf("START ", size), Event::CreditsStart, {}, nameOf("ROLL ", size))
            .on(Event::CreditsEnded, nameOf("AFTER ", size), Event::Run);
        scene.dispatcher(nameOf("AFTER ", size));
    }
    Game game(scene);
    settled(game);

    for (const std::size_t size : sizes) {
        testing::internal::CaptureStderr();
        game.send(nameOf("START ", size), Event::Run);
        // The credits were written to last five seconds, but with a cut head they must end within
        // this tenth of a second. The longer wait below would reveal a second end.
        game.runSeconds(0.1f);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::HasSubstr("are not shown: its " + std::to_string(size) +
                                       " bytes are fewer than its head's 24"));
        EXPECT_EQ(game.count(nameOf("AFTER ", size), Event::Run), 1) << size;
        game.runSeconds(1);
        EXPECT_EQ(game.count(nameOf("START ", size), Event::CreditsEnded), 1) << size;
    }
}

TEST(CreditsRoll, CreditsWithoutAnAssetOrAFiniteDurationEndAtOnce) {
    // Elapsed time never reaches infinity, and comparing it with NaN is always false, so credits
    // that simply waited for such a duration would never end.
    struct Case {
        const char* name;
        std::optional<float> duration;  ///< None: the link gives no asset at all.
        const char* report;
    };
    const Case cases[] = {
        {"MISSING", std::nullopt, "credits start without a credits asset: they end at once"},
        {"ENDLESS", std::numeric_limits<float>::infinity(),
         "are not shown: its duration inf is not a finite number of seconds"},
        {"UNTIMED", std::numeric_limits<float>::quiet_NaN(),
         "are not shown: its duration nan is not a finite number of seconds"},
    };
    TestScene scene;
    for (const Case& credits : cases) {
        const std::string roll = std::string("ROLL ") + credits.name;
        const std::string start = std::string("START ") + credits.name;
        if (credits.duration) {
            Bytes bytes = Credits(5.0f).line("MMMM").write();
            bytes.at<be<float>>(offsetof(xCreditsData, duration)) = *credits.duration;
            scene.add(AssetType::Credits, roll, bytes);
        }
        scene.dispatcher(start).on(Event::Run, start, Event::CreditsStart, {},
                                   credits.duration ? Name(roll) : Name());
    }
    Game game(scene);
    settled(game);

    for (const Case& credits : cases) {
        const std::string start = std::string("START ") + credits.name;
        testing::internal::CaptureStderr();
        game.send(start, Event::Run);
        game.runSeconds(0.1f);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(credits.report));
        EXPECT_EQ(game.count(start, Event::CreditsEnded), 1) << credits.name;
    }
}

TEST(TextVariables, ExpandAndKeepATextOnScreenUpToDate) {
    TestScene scene;
    const ScreenRect area = {40, 300, 400, 30};
    scene.place<UIText>("COUNT", area).says("{var:shinycount}{var:x}{var:None}").color(red);
    Game game(scene);
    const int oneDigit = pixelsOf(settled(game).picture(), red, area);
    EXPECT_STREQ(var_text("ShinyCountText"), "{i:text_noshinies}");
    // Only the global changes and no event is sent, so the text has to notice by itself. Going
    // from one digit to four must more than double the red.
    globals.player.shinies = 1000;
    game.runFrames(2);
    EXPECT_GT(oneDigit, 0);
    EXPECT_GT(pixelsOf(game.picture(), red, area), 2 * oneDigit);

    // Fractions are cut off towards zero: -3.7 gives -3, where rounding would give -4, and 0.9
    // gives 0.
    game.placePlayer({-3.7f, 10.2f, 0.9f});
    // An empty string stands for a known variable with nothing to say, since EXPECT_STREQ does not
    // accept null for it. The lower-case "shinycounttext" shows that case is ignored.
    const std::pair<const char*, const char*> expansions[] = {
        {"ActivePad", "1"},
        {"BadCard", "A or B"},
        {"CorruptFileName", ""},
        {"CurrentScene", testSceneCode::first},
        {"MCAccessType", "Accessing"},
        {"MCAutoSaveCard", "A"},
        {"MCName", ""},
        {"PlayerName", "{i:text_corvel_name}"},
        {"PlayerPosition", "-3,10,0"},
        {"SelectedArea", "Temp"},
        {"shinycounttext", "1000 {i:text_shinies}"},
        {"TotalGrumsSocks", "0"},
    };
    for (const auto& [name, text] : expansions) {
        EXPECT_STREQ(var_text(name), text);
    }
    // The beginning of a name is not enough to find a variable, and an unknown name gives null.
    EXPECT_EQ(var_text("Shiny"), nullptr);
}

}  // namespace
