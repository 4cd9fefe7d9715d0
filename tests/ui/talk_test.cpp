/*
 * Plays conversations, hints and tasks in a running game and checks the words in the text boxes,
 * the events that objects received and the calls that a listener recorded. `say` starts a text
 * directly on the box named TALK, `answer` waits for the prompt before it presses a button, and
 * `hear` sends a task its start event, reads the dialog box and then answers. One talk box at most
 * is active at a time, and the tests share that state, and the player's control, through globals.
 * Much of the checking depends on elapsed time, so the waits belong to the cases as much as the
 * texts do.
 */
#include "sample/pieces/talk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "authoring/objects/Logic.h"
#include "authoring/objects/Trigger.h"
#include "authoring/sound/SoundBank.h"
#include "sample/resident/resident.h"
#include "sound/xSnd.h"
#include "tests/harness/Game.h"
#include "ui/talk/zTalkBox.h"
#include "ui/talk/zTaskBox.h"
#include "ui/text/zTextBox.h"
#include "ui/text/zTextBoxNames.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

namespace {

using authoring::addText;
using authoring::TaskBox;
using authoring::textParam;
using testing::ElementsAre;

struct Listener final : ztalkbox::callback {
    std::vector<std::string> heard;

    // Signals arrive together as a bit mask: {signal:3,15} is heard as 8 + 32768 = 32776, and
    // {signal:2} as 4.
    void on_signal(u32 signals) override { heard.push_back("signal " + std::to_string(signals)); }
    void on_start() override { heard.push_back("start"); }
    void on_stop() override { heard.push_back("stop"); }
    void on_answer(ztalkbox::answer_enum answer) override {
        heard.push_back(answer == ztalkbox::answer_enum::Yes ? "yes" : "no");
    }
};

TestScene sceneWithTalkBox() {
    TestScene scene;
    sample::talkBox(scene, "TALK");
    return scene;
}

void say(Game& game, const char* text, ztalkbox::callback* listener = nullptr) {
    game.find<ztalkbox>("TALK").start_talk(text, listener, nullptr);
}

/// Once the prompt has had time to appear.
void answer(Game& game, Button button) {
    // A press before the prompt is up does not turn the page, as the first test shows by tapping
    // at once.
    game.runSeconds(0.4f);
    game.tap(button);
}

bool talking() {
    return ztalkbox::get_active() != nullptr;
}

// Text beyond 127 characters is cut off, as the buffer also holds the terminator.
std::string textOf(Game& game, const char* textBox) {
    char text[128];
    game.find<ztextbox>(textBox).get_text(text, sizeof(text));
    return text;
}

/// What the task says when it is spoken to and heard out.
std::string hear(Game& game, const char* task) {
    game.send(task, Event::StartConversation);
    // The dialog box is read only during a talk, so words left from an earlier one are not taken
    // for this task's. A silent task gives an empty string.
    const std::string text = talking() ? textOf(game, textBoxName::dialog) : "";
    answer(game, Button::A);
    return text;
}

TEST(Talk, PagesTurnWithTheButtonWhileThePlayerIsHeld) {
    TestScene scene;
    const sample::Talk talk = sample::conversation(
        scene, "HELLO", {"Old Wren", &sample::voices::elder},
        {"Morning, Corvel! The robots have made off with my " + sample::stressed("three lanterns") +
             ". Jump with {i:button_A} and you might just reach them.",
         "Will you fetch them for me?" + sample::yesOrNo});
    scene.dispatcher("PORCH").link(talk.startedBy(Event::Run));
    Game game(scene);

    game.send("PORCH", Event::Run);
    EXPECT_FALSE(globals.player.inControl());
    // This early tap must be lost: the prompt and the first page's voice are still there 0.4
    // seconds later.
    game.tap(Button::A);
    EXPECT_FALSE(game.find<ztextbox>(textBoxName::prompt).visible()) << "too soon";
    game.runSeconds(0.4f);
    EXPECT_THAT(textOf(game, textBoxName::prompt), testing::HasSubstr("Go on"));
    EXPECT_TRUE(xSndIsPlaying(xStrHash("HELLO TXT VOICE 1")));
    game.picture("talk");

    game.tap(Button::A);
    game.runSeconds(0.4f);
    EXPECT_THAT(textOf(game, textBoxName::prompt), testing::HasSubstr("Yes"));
    game.picture("question");
    // Y answers no, and as the question is on the last page, the same press ends the talk and
    // frees the player.
    game.tap(Button::Y);
    EXPECT_EQ(game.count("HELLO", Event::OnAnswerNo), 1);
    EXPECT_EQ(game.count("HELLO", Event::OnConversationEnd), 1);
    EXPECT_TRUE(globals.player.inControl());
    EXPECT_FALSE(game.find<ztextbox>(textBoxName::quit).visible());
}

TEST(Talk, AHintGrowsToItsTextAndLeavesByItself) {
    TestScene scene;
    const sample::Talk hint = sample::hint(
        scene, "HINT",
        "Press {i:button_A} in the air to jump again, and {i:button_B} to spin your wand.", 1.0f);
    Game game(scene);
    game.send("HINT", Event::StartConversation, textParam(hint.text));
    // The hint lasts one second: it is still up at 0.8 and gone at 1.1 without a button, and the
    // player is never held.
    game.runSeconds(0.8f);
    game.picture("hint");
    EXPECT_TRUE(talking() && globals.player.inControl());
    game.runSeconds(0.3f);
    EXPECT_FALSE(talking());
}

/// Words in ivory on dark glass: how many pixels of the hint box's text area are light.
int lightPixelsInHintBox(const Game& game, const host::Picture& picture) {
    // The bounds are fractions of the screen, so they are scaled by the picture's size to give
    // pixels.
    const basic_rect<float> text = game.find<ztextbox>(textBoxName::hint).tb.bounds;
    const basic_rect<int> inside = {
        saturate<int>(text.x * picture.size.width), saturate<int>(text.y * picture.size.height),
        saturate<int>(text.w * picture.size.width), saturate<int>(text.h * picture.size.height)};
    int light = 0;
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        for (int x = inside.x; x < inside.x + inside.w; ++x) {
            light += picture.at(x, y).r > 160 ? 1 : 0;
        }
    }
    return light;
}

TEST(Talk, AHintThatTakesThePlaceOfAnotherShowsItsWordsFromItsFirstFrame) {
    TestScene scene;
    const sample::Talk first = sample::hint(scene, "FIRST", "The bell hangs up the hill.", 5.0f);
    const sample::Talk second = sample::hint(scene, "SECOND", "Mind the ice.", 5.0f);
    constexpr xVec3 pond = {0, 0, 12};
    scene.trigger("POND").sphere(pond, 1.5f).link(second.startedBy(Event::EnterPlayer));
    Game game(scene);
    game.send("FIRST", Event::StartConversation, textParam(first.text));
    game.runSeconds(0.5f);

    // The trigger starts the second hint in the frame that the picture shows.
    game.placePlayer(pond);
    const host::Picture arriving = game.picture("hint given way");
    // Without this stop, the light pixels could be those of the first hint, which lasts five
    // seconds and would still be up.
    ASSERT_EQ(ztalkbox::get_active(), &game.object("SECOND"));
    EXPECT_GT(lightPixelsInHintBox(game, arriving), 100) << "an empty box";
}

TEST(Talk, TagsActWhenTheyAreRevealed) {
    TestScene scene = sceneWithTalkBox();
    authoring::addPointer(scene, "SPOT", {5.0f, 0.0f, 7.0f}, 90.0f);
    Game game(scene);
    Listener listener;
    // The text stops twice: one second after "a", and then until event 4 arrives. Only after that
    // do the teleport and the release of the player take effect. A page holds four lines, so "5"
    // and its signal wait for the button.
    say(game,
        "a{wait=1}b{signal:3,15}{wait;event=4}{teleport:SPOT}{trap=off}1{n}2{n}3{n}4{n}5{signal:0}",
        &listener);

    game.runSeconds(0.9f);
    EXPECT_THAT(listener.heard, ElementsAre("start"));
    game.runSeconds(0.2f);
    EXPECT_THAT(listener.heard, ElementsAre("start", "signal 32776"));
    EXPECT_EQ(game.count("TALK", Event::OnSignal3) + game.count("TALK", Event::OnSignal15), 2);

    // A StopWait with another number than the awaited 4 must leave the player held.
    game.send("TALK", Event::StopWait, 5.0f);
    game.runFrames(2);
    EXPECT_FALSE(globals.player.inControl());
    game.send("TALK", Event::StopWait, 4.0f);
    game.runFrames(2);
    EXPECT_TRUE(globals.player.inControl());
    EXPECT_NEAR(game.playerPosition().z, 7.0f, 0.01f);
    // SPOT is turned by 90 degrees, so the player has to face along x after the teleport.
    EXPECT_NEAR(globals.player.ent.frame->mat.at.x, 1.0f, 0.01f);

    EXPECT_EQ(game.count("TALK", Event::OnSignal0), 0) << "the fifth line is on the next page";
    answer(game, Button::A);
    EXPECT_EQ(game.count("TALK", Event::OnSignal0), 1);
}

TEST(Talk, WaitsForAStreamedLineButNotForOneThatIsMissing) {
    authoring::Disc disc;
    sample::addDialogBoxes(disc);
    // As many samples as the full rate make a sound of one second. Signal 2 is thus still due at
    // 0.9 seconds and sent by 1.5, when the second playing of LINE is under way.
    const authoring::Wave second = {.samples = std::vector(authoring::Wave::fullRate, 0.25f)};
    addStream(disc.resident(mnu5PackageCode), "LINE", second);
    TestScene scene = sceneWithTalkBox();
    Game game({.scene = scene.code(), .packages = {&scene, &disc.resident(mnu5PackageCode)}});

    say(game,
        "{sound:MISSING}{wait;sound}{signal:1}{sound:LINE;speaker=pc}{wait;sound}{signal:2}"
        "{sound:LINE}a");
    game.runSeconds(0.9f);
    EXPECT_EQ(game.count("TALK", Event::OnSignal1), 1);
    EXPECT_EQ(game.count("TALK", Event::OnSignal2), 0);
    game.runSeconds(0.6f);
    EXPECT_EQ(game.count("TALK", Event::OnSignal2), 1);
    EXPECT_TRUE(xSndIsPlaying(xStrHash("LINE")));

    game.send("TALK", Event::EndConversation);
    game.runFrames(3);
    EXPECT_FALSE(xSndIsPlaying(xStrHash("LINE")));
    // Ending the conversation must also give back the voices it had locked, or they would stay
    // taken.
    EXPECT_TRUE(std::ranges::none_of(gSnd.voice, &xSndVoiceInfo::lockOwner));
}

TEST(Talk, SkippingPassesAllThatIsNotNeeded) {
    Game game(sceneWithTalkBox());
    Listener listener;
    // B skips the page break, signal 1 and the nine-second wait. The parts marked `need` survive:
    // signal 2 is sent, as mask 4, and the question stops the skipping.
    say(game, "a{pb}{signal:1}b{wait=9}{signal:2;need}{wait;prompt=yesno;need}c", &listener);
    answer(game, Button::B);
    EXPECT_THAT(listener.heard, ElementsAre("start", "signal 4"));

    // The first argument grants permissions and the second withdraws them. Without ReadPad the
    // press on A adds nothing to the two entries heard so far.
    ztalkbox::permit({}, TalkPermission::ReadPad);
    answer(game, Button::A);
    EXPECT_EQ(listener.heard.size(), 2u);
    ztalkbox::permit(TalkPermission::ReadPad, {});
    answer(game, Button::A);
    EXPECT_EQ(listener.heard.back(), "yes");
    EXPECT_TRUE(talking()) << "a needed wait ends the skipping";
}

TEST(Talk, OneConversationGivesWayToTheNext) {
    TestScene scene;
    const sample::Talk third = sample::conversation(scene, "THIRD", "", {"3"});
    sample::talkBox(scene, "SECOND").link(third.startedBy(Event::OnConversationEnd));
    sample::talkBox(scene, "TALK");
    scene.place<authoring::TalkBox>("NO DIALOG", "MISSING");
    Game game(scene);
    Listener listener;

    say(game, "1", &listener);
    // Both starts must fail, one for want of a dialog box and one for want of its text. Neither
    // may disturb the talk in progress, so the listener hears no stop until "2" begins.
    EXPECT_FALSE(game.find<ztalkbox>("NO DIALOG").start_talk("x", nullptr, nullptr));
    EXPECT_FALSE(game.find<ztalkbox>("SECOND").start_talk(xStrHash("MISSING"), nullptr, nullptr));
    game.find<ztalkbox>("SECOND").start_talk("2", &listener, nullptr);
    EXPECT_THAT(listener.heard, ElementsAre("start", "stop", "start"));

    game.find<ztalkbox>("SECOND").stop_talk();
    // No frame has run since the stop: the end event starts THIRD within that very call.
    EXPECT_EQ(ztalkbox::get_active(), &game.object("THIRD"));
    game.send("THIRD", Event::Reset);
    EXPECT_TRUE(!talking() && globals.player.inControl());
}

TEST(Talk, AddedTextContinuesAndPressesBecomeEvents) {
    TestScene scene;
    sample::talkBox(scene, "TALK").record.pad_events = zTalkBoxAsset::PadEvents::WhileTrapped;
    const auto more = addText(scene, "MORE", "b{signal:7}");
    Game game(scene);
    say(game, "a");
    answer(game, Button::Y);
    game.send("TALK", Event::AddText, textParam(more));
    answer(game, Button::A);
    EXPECT_EQ(game.count("TALK", Event::OnSignal7), 1);
    // Y is passed on to the box's owner as an event, while A is used up by the prompt.
    EXPECT_EQ(game.count("TALK", Event::PadPressTriangle), 1);
    EXPECT_EQ(game.count("TALK", Event::PadPressX), 0) << "the prompt took that press";
}

TEST(Tasks, FollowTheirStagesAndKeepThemOverALostLife) {
    TestScene scene;
    sample::task(scene, "TASK", "", {{"hi"}, {"please"}, {"well?"}, {"thanks"}, {"oh no"}})
        .then("NEXT");
    scene.group("CHAT").of({addText(scene, "ONE", "one"), addText(scene, "TWO", "two")});
    scene.place<TaskBox>("NEXT", "TASK TALK").says(TaskStage::End, "CHAT");
    Game game(scene);

    EXPECT_EQ(hear(game, "TASK"), "hi");
    game.send("TASK", Event::InitiateTask);
    EXPECT_EQ(hear(game, "TASK"), "please");
    EXPECT_EQ(hear(game, "TASK"), "well?");
    // The first verdict stands: a success sent after the failure is ignored, and the failure
    // outlasts the scene reset. Once "oh no" is heard, the task is open again and asks anew.
    game.send("TASK", Event::SetFailure);
    game.send("TASK", Event::SetSuccess);
    zSceneReset();
    EXPECT_EQ(hear(game, "TASK"), "oh no");
    EXPECT_EQ(hear(game, "TASK"), "please");

    game.send("TASK", Event::SetSuccess);
    // Success alone does not complete the task; its thanks must be heard first. From then on TASK
    // speaks through NEXT, which takes the texts of CHAT in turn.
    EXPECT_EQ(game.count("TASK", Event::OnComplete), 0);
    EXPECT_EQ(hear(game, "TASK"), "thanks");
    EXPECT_EQ(game.count("TASK", Event::OnComplete), 1);
    EXPECT_EQ(hear(game, "TASK"), "one");
    EXPECT_EQ(hear(game, "TASK"), "two");
}

TEST(Tasks, ALoopOfFinishedTasksStaysSilent) {
    TestScene scene = sceneWithTalkBox();
    scene.place<TaskBox>("A", "TALK").then("B");
    scene.place<TaskBox>("B", "TALK").then("A");
    Game game(scene);
    // Each task hands on to the other, so following the links without an end would never return.
    EXPECT_EQ(game.find<ztaskbox>("A").StatusGet(), TaskStage::Done);
    EXPECT_EQ(hear(game, "A"), "");
    game.send("A", Event::EndConversation);
}

}  // namespace
