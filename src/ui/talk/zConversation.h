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
    wait_context wait;
    wait_context auto_wait;  ///< After each page.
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
    bool is_shown_in(const xtextbox& base) const;

private:
    enum class State : u8 { Idle, Start, Next, Wait, Stop };

    /// A hint appears, and its button works, only after a moment.
    struct Hint {
        float delay = 0.0f;
        bool ready = false;
    };

    void refresh_dialog_box();
    void step(State next);
    void enter(State state);
    State next_state(float dt);

    void reveal_next_piece();
    void begin_page();
    bool page_ends_in_wait() const;

    bool wait_is_over(float dt);
    bool count_down_hints(float dt);
    bool take_answer();
    bool take_quit();
    bool voice_is_done() const;
    bool take_event();
    void end_wait();

    const char* prompt_text() const;
    const char* quit_text() const;

    PadButtons pressed() const;
    bool take_press(PadButton button);
    void send_pad_events();

    State state_ = State::Idle;
    ztalkbox::callback* listener_ = nullptr;
    ztalkbox::answer_enum answer_ = ztalkbox::answer_enum::No;
    Hint prompt_;
    Hint quit_;

    /// Changes with each start and stop. Links and callbacks can cause those at any point, and what
    /// was under way must then not go on.
    u32 run_ = 0;

    // Jots of `layout_`.
    s32 page_start_ = 0;
    s32 reveal_ = 0;
    s32 page_end_ = 0;
    xtextbox::layout layout_;
};

extern Conversation gConversation;

/// Sorted by name.
std::span<const xtextbox::tag_type> conversation_tags();

bool is_wait_jot(const xtextbox::jot& jot);
bool is_streamed_line(const xtextbox::jot& jot);

/// Takes control from the player, or gives it back.
void trap_player(bool trapped);
