#pragma once

/// The one conversation, which the talk boxes share. Only for them and their tags.

#include "foundation/input/xPad.h"
#include "ui/talk/zTalkBox.h"
#include "ui/talk/zTalkVoices.h"
#include "ui/talk/zTalkWait.h"
#include "ui/text/xTextLayout.h"

/// Holds back the events that a conversation sends while it is in the middle of something.
class TalkEvents {
public:
    /// Events wait while one of these lives, and go out when the outermost ends.
    class Hold {
    public:
        explicit Hold(TalkEvents& events);
        Hold(const Hold&) = delete;
        ~Hold();

    private:
        TalkEvents& events_;
        bool outermost_;
    };

    /// From the box to itself, so that its links fire. An event beyond the 32nd waiting is dropped.
    void trigger(ztalkbox* box, Event event);

private:
    struct Pending {
        ztalkbox* box;
        Event event;
    };

    void flush();

    std::array<Pending, 32> pending_{};
    std::size_t count_ = 0;
    bool held_ = false;
};

class Conversation {
public:
    ztalkbox* box = nullptr;  ///< Null while nobody talks.
    Flags<TalkPermission> permissions = {TalkPermission::Render, TalkPermission::ReadPad};
    TalkEvents events;
    TalkVoices voices;

    // What tags and events change.
    WaitContext wait;
    WaitContext auto_wait;  ///< After each page.
    u32 stopWaitBits = 0;
    bool allow_quit = false;
    bool quitting = false;  ///< The player skips the rest.

    void start(ztalkbox& talker, const char* text, ztalkbox::callback* listener);
    void stop();

    /// Stops without telling links or the callback.
    void abandon();

    /// After the dialog box's text was replaced, or added to.
    void restart();
    void extend();

    void update(float dt);
    void render();
    void refresh_prompts() const;
    void signal(u32 signals);

    /// Whether `base` is the text box that shows it.
    bool isShownIn(const xtextbox& base) const;

private:
    enum class State : u8 { Idle, Start, Next, Wait, Stop };

    /// A hint appears, and its button works, only after a moment.
    struct Hint {
        float delay = 0.0f;
        bool ready = false;
    };

    void refreshDialogBox();
    void showFirstPiece();
    void step(State next);
    void enter(State state);
    State nextState(float dt);

    void revealNextPiece();
    void beginPage();
    bool pageEndsInWait() const;

    bool waitIsOver(float dt);
    bool countDownHints(float dt);
    bool takeAnswer();
    bool takeQuit();
    bool voiceIsDone() const;
    bool takeEvent();
    void endWait();

    const char* promptText() const;
    const char* quitText() const;

    PadButtons pressed() const;
    bool takePress(PadButton button);
    void sendPadEvents();

    State state_ = State::Idle;
    bool machineRuns_ = false;  ///< Within `update`'s steps, the events that they send among them.
    ztalkbox::callback* listener_ = nullptr;
    ztalkbox::answer_enum answer_ = ztalkbox::answer_enum::No;
    Hint prompt_;
    Hint quit_;

    /// Changes with each start and stop. Links and callbacks can cause those at any point, and what
    /// was under way must then not go on.
    u32 run_ = 0;

    // Jots of `layout_`.
    s32 pageStart_ = 0;
    s32 reveal_ = 0;
    s32 pageEnd_ = 0;
    xtextbox::layout layout_;
};

extern Conversation gConversation;

/// Sorted by name.
std::span<const xtextbox::tag_type> conversationTags();

bool isWaitJot(const xtextbox::jot& jot);
bool isStreamedLine(const xtextbox::jot& jot);

/// Takes control from the player, or gives it back.
void trapPlayer(bool trapped);
