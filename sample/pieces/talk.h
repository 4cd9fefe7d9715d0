#pragma once

/// Conversations, hints and tasks, shown in the resident dialog boxes.
///
///     auto hello = conversation(scene, "HELLO", "Wren", {"Morning!", "Mind the moss."});
///     scene.trigger("PORCH").link(hello.startedBy(Event::EnterPlayer));
///     hello.box.on(Event::OnConversationEnd, gate, Event::Run);
///
///     task(scene, "LAMPS", "Wren", {.request = {"Light my lamps?"}, .thanks = {"Lovely!"}})
///         .on(Event::OnComplete, prize, Event::Visible);

#include "authoring/objects/Talk.h"
#include "sample/audio/speech.h"

namespace sample {

/// What the button that turns a page, or that goes on from a notice, says.
inline constexpr const char* goOnPrompt = "{i:button_A} Go on";
/// What the button that skips a conversation, or the credits, says.
inline constexpr const char* skipPrompt = "{i:button_B} Skip";

/// A name alone makes a silent speaker. One with a voice, as in `{"Wren", &voices::elder}`, babbles
/// each page aloud, which takes audio memory.
struct Speaker {
    std::string name;  ///< May be empty.
    const authoring::Voice* voice;
    std::string npc;  ///< Whose jaw moves. By default, that of the NPC who began the conversation.

    Speaker(const char* name, const authoring::Voice* voice = nullptr, std::string npc = {})
        : name(name), voice(voice), npc(std::move(npc)) {}
};

/// Each fills the box once, under the speaker's name: three lines of about fifty letters.
using Pages = std::vector<std::string>;

/// Ends a page that asks a question. The talk box then gets On Answer Yes or On Answer No.
inline const std::string yesOrNo = "{wait;prompt=yesno;need}";

/// The words in the colour of things that matter.
std::string stressed(const std::string& words);

/// A text for any talk box.
authoring::Name speech(authoring::Package& package, authoring::Name name, const Speaker& speaker,
                       const Pages& pages);

/// Holds the player still; A turns the page and B skips.
authoring::TalkBox& talkBox(authoring::Scene& scene, authoring::Name name);

struct Talk {
    authoring::TalkBox& box;
    authoring::Name text;

    authoring::Link startedBy(Event trigger) const { return box.start(trigger, text); }
};

Talk conversation(authoring::Scene& scene, const std::string& name, const Speaker& speaker,
                  const Pages& pages);

/// A line or two that show for a while as the player plays on.
Talk hint(authoring::Scene& scene, const std::string& name, const std::string& text,
          float seconds = 4.0f);

/// Keeps the words of hints, signs' among them, off the screen while any cutscene or camera
/// fly-through of the scene plays, until its bars have slid off: a hint that is running then shows
/// again.
void hideHintsUnderTheBars(authoring::Scene& scene);

/// Any may be empty.
struct TaskLines {
    Pages greeting;  ///< Until the task gets Initiate Task.
    Pages request;   ///< Once.
    Pages reminder;  ///< Until it gets Set Success or Set Failure. Without it, the request again.
    Pages thanks;    ///< Once, and then the task is complete.
    Pages regret;    ///< Once, and then the request again.
};

/// Saved with the scene. Its talk box is named `name` + " TALK".
authoring::TaskBox& task(authoring::Scene& scene, const std::string& name, const Speaker& speaker,
                         const TaskLines& lines);

}  // namespace sample
