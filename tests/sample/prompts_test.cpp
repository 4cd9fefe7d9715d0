// Prompts and signs' boxes both use the foot of the screen, so no sign may be read where a prompt
// shows. Checked on each scene's data: a sign's trigger must not reach into the ground around a
// bus stop or a teleport box from which its prompt shows. Nor may a sign's words or a counter
// show under the bars of a cutscene, which hides the HUD.

#include <gtest/gtest.h>

#include <functional>

#include "authoring/objects/Entity.h"
#include "bosses/base/bossSceneNames.h"
#include "effects/screen/xScrFx.h"
#include "render/cinema/xCutscene.h"
#include "render/cinema/zCutsceneMgr.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/stingmeadowPlan.h"
#include "sample/scenes/townPlan.h"
#include "tests/sample/Pilot.h"
#include "ui/hud/xHud.h"
#include "ui/hud/zHudNames.h"
#include "ui/menus/zMenuNames.h"
#include "ui/talk/zTalkBox.h"
#include "ui/text/zTextBox.h"
#include "ui/text/zTextBoxNames.h"
#include "world/entity/xEnt.h"
#include "world/events/zEvent.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zBusStop.h"
#include "world/objects/zEntTeleportBox.h"
#include "world/objects/zEntTrigger.h"
#include "world/scene/zScene.h"

namespace {

/// The one box in which every sign's words appear.

// How near the player's middle must be for each prompt to show.
constexpr float busStopReach = 2.5f;
constexpr float teleportBoxReach = 3.4f;

struct Prompt {
    const char* what;
    xVec3 place;
    float reach;
};

std::vector<Prompt> promptsOfScene() {
    std::vector<Prompt> prompts;
    for (const zBusStop& stop : globals.sceneCur->block<zBusStop>()) {
        prompts.push_back({"a bus stop", stop.pos, busStopReach});
    }
    for (const _zEntTeleportBox& box : globals.sceneCur->block<_zEntTeleportBox>()) {
        prompts.push_back({"a teleport box", xEntGetPos(&box), teleportBoxReach});
    }
    return prompts;
}

/// Whether the trigger shows words in the sign's box when the player walks in.
bool startsASign(const zEntTrigger& trigger, const ztextbox& signBox) {
    return std::ranges::any_of(trigger.links(), [&](const xLinkAsset& link) {
        const auto* talk = objectCast<ztalkbox>(zSceneFindObject(link.dstAssetID));
        return link.srcEvent == Event::EnterPlayer && talk && talk->dialog_box == &signBox;
    });
}

bool signShows(const ztextbox& signBox) {
    const ztalkbox* talk = ztalkbox::get_active();
    return talk && talk->visible() && talk->dialog_box == &signBox;
}

class Prompts : public testing::TestWithParam<const char*> {};

TEST_P(Prompts, NoSignIsReadWhereAPromptShows) {
    Game game({.scene = GetParam()});
    const ztextbox& signBox = game.find<ztextbox>(textBoxName::hint);
    int signs = 0;
    for (const zEntTrigger& trigger : globals.sceneCur->block<zEntTrigger>()) {
        if (TriggerShape{trigger.subtype} != TriggerShape::Sphere ||
            !startsASign(trigger, signBox)) {
            continue;
        }
        ++signs;
        const xSphere reach = zEntTriggerAsset(trigger).sphere();
        for (const Prompt& prompt : promptsOfScene()) {
            const float apart = (reach.center - prompt.place).horizontal().length();
            EXPECT_GT(apart, reach.r + prompt.reach)
                << "a sign at " << reach.center.x << ", " << reach.center.z << " is read beside "
                << prompt.what << " at " << prompt.place.x << ", " << prompt.place.z;
        }
    }
    EXPECT_GT(signs, 0);
}

/// A townsperson's talk prompt is drawn in the foot of the screen too. Walked round the inside of
/// each sign's reach, the player never reads the sign while the prompt shows.
TEST_P(Prompts, NoSignIsReadWhereTheTalkPromptShows) {
    Game game({.scene = GetParam()});
    ASSERT_TRUE(settle(game, 40.0f));
    const ztextbox& signBox = game.find<ztextbox>(textBoxName::hint);
    std::vector<xSphere> reaches;
    for (const zEntTrigger& trigger : globals.sceneCur->block<zEntTrigger>()) {
        if (TriggerShape{trigger.subtype} == TriggerShape::Sphere &&
            startsASign(trigger, signBox)) {
            reaches.push_back(zEntTriggerAsset(trigger).sphere());
        }
    }
    ASSERT_FALSE(reaches.empty());
    constexpr int headings = 8;
    constexpr float insideTheReach = 0.8f;
    for (const xSphere& reach : reaches) {
        for (int heading = 0; heading < headings; ++heading) {
            const float yawDegrees = 360.0f * heading / headings;
            const float yaw = authoring::radians(yawDegrees);
            const xVec3 place =
                reach.center + xVec3{std::sin(yaw), 0, std::cos(yaw)} * (reach.r * insideTheReach);
            game.placePlayer(place, yawDegrees);
            int framesOverlapping = 0;
            game.runWatching(1.0f, [&] {
                framesOverlapping += signShows(signBox) && game.isVisible(menuName::talkPrompt);
            });
            EXPECT_EQ(framesOverlapping, 0)
                << "at " << place.x << ", " << place.z << " by the sign at " << reach.center.x
                << ", " << reach.center.z;
        }
    }
}

// Every scene with a sign; the dance hall has none.
INSTANTIATE_TEST_SUITE_P(Sample, Prompts,
                         testing::Values(sample::sceneCode::mossgate, sample::sceneCode::town,
                                         sample::sceneCode::cellar, sample::sceneCode::stingmeadow,
                                         sample::sceneCode::mirelake, sample::sceneCode::bathhouse,
                                         sample::sceneCode::dream, sample::sceneCode::duneridge,
                                         sample::sceneCode::graveyard, sample::sceneCode::works,
                                         sample::sceneCode::westArena,
                                         sample::sceneCode::conveyorHall,
                                         sample::sceneCode::villainsYard,
                                         sample::sceneCode::finalFight));

/// Once it has loaded: until then the scene goes on as it was.
bool cutscenePlays() {
    return globals.cutsceneMgr && globals.cutsceneMgr->cutscene &&
           globals.cutsceneMgr->cutscene->ready;
}

/// Steps the game while `lasts` holds, for `seconds` at most, and gives the frames stepped. A
/// frame in which `shown` names something drawn on the bars fails the test and ends the watch.
int watchTheBars(Game& game, const std::function<bool()>& lasts, float seconds,
                 const std::function<const char*()>& shown) {
    const float lastFrame = seconds * framesPerSecond;
    int frames = 0;
    for (; lasts() && frames < lastFrame; ++frames) {
        if (const char* what = shown()) {
            ADD_FAILURE() << what << " after " << frames << " frames behind the bars";
            break;
        }
        game.runFrames(1);
    }
    return frames;
}

/// A cutscene plays, or its bars are still sliding off.
bool cutsceneOrItsBars() {
    return cutscenePlays() || xScrFxLetterboxShows();
}

/// Names the sign while its words show, for `watchTheBars`.
std::function<const char*()> theSignWhileItShows(const ztextbox& signBox) {
    return [&signBox] { return signShows(signBox) ? "the sign's words" : nullptr; };
}

/// The arenas open with a cutscene while the player stands beside the sign.
class SignsBesideOpenings : public testing::TestWithParam<const char*> {};

TEST_P(SignsBesideOpenings, ShowOnlyOnceTheOpeningIsDone) {
    Game game({.scene = GetParam()});
    const ztextbox& signBox = game.find<ztextbox>(textBoxName::hint);
    const auto signShows = [&] { return ::signShows(signBox); };
    ASSERT_TRUE(game.runUntil(cutscenePlays, 5.0f));
    watchTheBars(game, cutsceneOrItsBars, 30.0f, theSignWhileItShows(signBox));
    ASSERT_FALSE(cutsceneOrItsBars());
    EXPECT_TRUE(game.runUntil(signShows, 1.0f)) << "the sign is read once the opening is done";
}

INSTANTIATE_TEST_SUITE_P(Sample, SignsBesideOpenings,
                         testing::Values(sample::sceneCode::westArena,
                                         sample::sceneCode::conveyorHall,
                                         sample::sceneCode::finalFight));

/// The HUD's counters that every scene has, and the level's own count where it has one.
constexpr const char* counterWidgets[] = {
    hudName::health,      hudName::shinyCount, hudName::shinyIcon, hudName::spatulaCount,
    hudName::spatulaIcon, hudName::sockCount,  hudName::sockIcon,  hudName::specialCount};

const char* counterOnScreen() {
    for (const char* name : counterWidgets) {
        const auto* widget = xhud::findWidget<xhud::widget>(xStrHash(name));
        if (!widget || !widget->visible() || widget->rc.a <= 0.0f) {
            continue;
        }
        const xVec3 corner = widget->rc.loc;
        if (corner.x < 1.0f && corner.y < 1.0f && corner.x + widget->rc.size.x > 0.0f &&
            corner.y + widget->rc.size.y > 0.0f) {
            return name;
        }
    }
    return nullptr;
}

constexpr const char* promptNames[] = {menuName::talkPrompt, menuName::busStopPrompt,
                                       menuName::teleportBoxPrompt};

/// A counter or a prompt that would be drawn, or null.
const char* shownOverTheBars(const Game& game) {
    if (const char* counter = counterOnScreen()) {
        return counter;
    }
    const auto shown =
        std::ranges::find_if(promptNames, [&](const char* name) { return game.isVisible(name); });
    return shown == std::end(promptNames) ? nullptr : *shown;
}

/// These scenes open behind the bars, as the counters of a scene just entered show: nothing shows
/// until the bars have slid all the way off, and then the counters come in.
class UnderTheBars : public testing::TestWithParam<const char*> {};

TEST_P(UnderTheBars, NoCounterOrPromptShowsWhileTheOpeningPlays) {
    Game game({.scene = GetParam()});
    ASSERT_TRUE(game.runUntil(xScrFxIsLetterbox, 5.0f));
    const int frames =
        watchTheBars(game, xScrFxLetterboxShows, 30.0f, [&] { return shownOverTheBars(game); });
    EXPECT_GT(frames, framesPerSecond) << "the opening played";
    EXPECT_FALSE(xScrFxLetterboxShows());
    EXPECT_TRUE(game.runUntil([] { return counterOnScreen() != nullptr; }, 0.5f))
        << "the counters come in once the bars have gone";
}

INSTANTIATE_TEST_SUITE_P(Sample, UnderTheBars,
                         testing::Values(sample::sceneCode::mossgate,
                                         sample::sceneCode::stingmeadow,
                                         sample::sceneCode::westArena,
                                         sample::sceneCode::conveyorHall,
                                         sample::sceneCode::finalFight));

/// The bell's flight over the town is no cutscene, but shows the bars as one does; the count of
/// the spatula that starts it is not drawn on them.
TEST(UnderTheBars, NoCounterShowsWhileTheBellsFlightPlays) {
    Game game({.scene = sample::sceneCode::town});
    ASSERT_TRUE(settle(game));
    globals.player.spatulas += 1;
    game.send(sample::town::bellFinaleName, Event::Run);
    ASSERT_TRUE(game.runUntil(xScrFxIsLetterbox, 1.0f));
    EXPECT_GT(watchTheBars(game, xScrFxLetterboxShows, 15.0f, counterOnScreen), framesPerSecond);
}

/// The bell's flight over the town starts while a sign is read: its words stay off the bars.
TEST(Signs, HideUnderAFlyThroughThatStartsWhileTheyAreRead) {
    Game game({.scene = sample::sceneCode::town});
    ASSERT_TRUE(settle(game));
    const ztextbox& signBox = game.find<ztextbox>(textBoxName::hint);
    const std::span<zEntTrigger> triggers = globals.sceneCur->block<zEntTrigger>();
    const auto sign = std::ranges::find_if(triggers, [&](const zEntTrigger& trigger) {
        return TriggerShape{trigger.subtype} == TriggerShape::Sphere &&
               startsASign(trigger, signBox);
    });
    ASSERT_NE(sign, triggers.end());
    game.placePlayer(zEntTriggerAsset(*sign).sphere().center);
    ASSERT_TRUE(game.runUntil([&] { return signShows(signBox); }, 1.0f));
    globals.player.spatulas += 1;
    game.send(sample::town::bellFinaleName, Event::Run);
    ASSERT_TRUE(game.runUntil(xScrFxIsLetterbox, 1.0f));
    EXPECT_GT(watchTheBars(game, xScrFxLetterboxShows, 15.0f, theSignWhileItShows(signBox)),
              framesPerSecond);
}

/// Stingmeadow opens with a flight. A sign that starts late in it, and so is still read when the
/// flight ends, shows only once the flight's bars have slid all the way off.
TEST(Signs, ShowOnlyOnceAFlightsBarsHaveGone) {
    Game game({.scene = sample::sceneCode::stingmeadow});
    const ztextbox& signBox = game.find<ztextbox>(textBoxName::hint);
    const auto& links = game.find<zEntTrigger>(sample::stingmeadow::bashSignName).links();
    const auto readsTheSign = std::ranges::find_if(
        links, [](const xLinkAsset& link) { return link.srcEvent == Event::EnterPlayer; });
    ASSERT_NE(readsTheSign, links.end());
    ASSERT_TRUE(game.runUntil(xScrFxIsLetterbox, 5.0f));
    // The flight takes 6.8 seconds and a sign is read for 5.
    constexpr float intoTheFlight = 4.0f;
    game.runSeconds(intoTheFlight);
    ASSERT_TRUE(xScrFxIsLetterbox()) << "the flight is still on";
    // As walking into it does; setting the player down would take the camera off its flight.
    zEntEvent(readsTheSign->dstAssetID, readsTheSign->dstEvent, readsTheSign->params());
    watchTheBars(game, xScrFxLetterboxShows, 10.0f, theSignWhileItShows(signBox));
    ASSERT_FALSE(xScrFxLetterboxShows());
    EXPECT_TRUE(game.runUntil([&] { return signShows(signBox); }, 1.0f))
        << "the sign is read once the bars have gone";
}

/// A round's cutscene takes off the counters that a count has just brought in.
TEST(UnderTheBars, NoCounterShowsWhileARoundsCutscenePlays) {
    Game game({.scene = sample::sceneCode::conveyorHall});
    ASSERT_TRUE(game.runUntil(cutscenePlays, 5.0f));
    ASSERT_TRUE(game.runUntil([] { return !cutscenePlays(); }, 30.0f));
    globals.player.shinies += 10;
    ASSERT_TRUE(game.runUntil([] { return counterOnScreen() != nullptr; }, 1.0f));
    game.send(bossRoundManagerNames[0], Event::Preload);
    ASSERT_TRUE(game.runUntil(cutscenePlays, 2.0f));
    EXPECT_GT(watchTheBars(game, cutscenePlays, 5.0f, counterOnScreen), 0);
}

/// A round's cutscene that starts while the sign is read hides its words, and shows them again
/// after, if they are still being read.
TEST(Signs, HideUnderACutsceneThatStartsWhileTheyAreRead) {
    Game game({.scene = sample::sceneCode::conveyorHall});
    const ztextbox& signBox = game.find<ztextbox>(textBoxName::hint);
    ASSERT_TRUE(game.runUntil(cutscenePlays, 5.0f));
    ASSERT_TRUE(game.runUntil([&] { return !cutscenePlays() && signShows(signBox); }, 10.0f));
    game.send(bossRoundManagerNames[0], Event::Preload);
    ASSERT_TRUE(game.runUntil(cutscenePlays, 2.0f));
    EXPECT_GT(watchTheBars(game, cutsceneOrItsBars, 5.0f, theSignWhileItShows(signBox)), 0);
    EXPECT_TRUE(game.runUntil([&] { return signShows(signBox); }, 0.5f)) << "back after it";
}

}  // namespace
