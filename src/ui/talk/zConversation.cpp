/*
 * Runs one talk box conversation at a time, as a state machine that reveals the text piece by
 * piece and waits in between. `update` asks `nextState` where to go, and `step` leaves the old
 * state and enters the new one. Listeners, links and tags may start or stop a conversation in the
 * middle of this. `restart` and `abandon` therefore raise `run_`, and code that has called out
 * compares it before it goes on. While the machine steps, a `TalkEvents::Hold` keeps back the
 * events, which go out when the outermost hold ends.
 */
#include "ui/talk/zConversation.h"

#include <utility>

#include "player/zEntPlayer.h"
#include "player/zEntPlayerSound.h"
#include "sound/zMusic.h"
#include "ui/menus/padPressEvents.h"
#include "ui/text/zTextBox.h"
#include "world/events/zEvent.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"

Conversation gConversation;

namespace {

using Asset = zTalkBoxAsset;
using Answer = ztalkbox::answer_enum;
using Condition = WaitContext::Condition;

constexpr float firstHintDelay = 0.25f;
constexpr float laterPromptDelay = 0.1f;
constexpr float loweredMusic = 0.25f;

constexpr PadButton confirmButton = PadButton::A;
constexpr PadButton declineButton = PadButton::Y;
constexpr PadButton skipButton = PadButton::B;

// Menus have Y and B the other way round.
constexpr auto padEvents = padPressEvents(PadButton::Y, PadButton::B);

void fadeMusic(const Asset& asset, float volume) {
    if (asset.music_fade == 1) {
        zMusicSetVolume(volume, 0.5f);
    }
}

/// Hides the box when there is no text.
void showIn(ztextbox* box, const char* text) {
    if (box && text) {
        box->set_text(text);
        box->activate();
    } else if (box) {
        box->deactivate();
    }
}

// The signals lie in two runs of ten events, so 13 becomes the third after `OnSignal10`. This
// holds for 0 to 19, and each run must stay consecutive in the enumeration.
Event signalEvent(int number) {
    const Event firstOfTen = number < 10 ? Event::OnSignal0 : Event::OnSignal10;
    return static_cast<Event>(static_cast<int>(firstOfTen) + number % 10);
}

}  // namespace

void trapPlayer(bool trapped) {
    if (trapped) {
        zEntPlayerControlOff(zControlOwner::TalkBox);
    } else {
        zEntPlayerControlOn(zControlOwner::TalkBox);
    }
}

// The exchange marks the events as held and tells whether they already were. Inner holds thus
// leave the sending to the outermost.
TalkEvents::Hold::Hold(TalkEvents& events)
    : events_(events), outermost_(!std::exchange(events.held_, true)) {}

TalkEvents::Hold::~Hold() {
    if (outermost_) {
        // Still held while flushing, so that events caused by these are queued behind them and not
        // sent from within them.
        events_.flush();
        events_.held_ = false;
    }
}

void TalkEvents::trigger(ztalkbox* box, Event event) {
    if (!held_) {
        zEntEvent(box, box, event);
    } else if (count_ < pending_.size()) {
        // An event that finds the queue full is dropped.
        pending_[count_++] = {box, event};
    }
}

/// What the links cause in turn joins the end of the queue.
void TalkEvents::flush() {
    // `count_` is read anew in each round, since it grows as links add events. Places already sent
    // are not reused before the end, so the queue's size also bounds a chain of links that cause
    // each other.
    for (std::size_t index = 0; index < count_; ++index) {
        zEntEvent(pending_[index].box, pending_[index].box, pending_[index].event);
    }
    count_ = 0;
}

// Starting and stopping.

void Conversation::start(ztalkbox& talker, const char* text, ztalkbox::callback* listener) {
    stop();
    // A link or the callback may have answered that by starting another.
    abandon();

    const Asset& asset = *talker.asset;
    box = &talker;
    listener_ = listener;
    stopWaitBits = 0;
    auto_wait = load_wait_context(asset.auto_wait);
    allow_quit = asset.allow_quit != 0;
    quitting = false;

    talker.dialog_box->deactivate();
    fadeMusic(asset, loweredMusic);
    if (asset.trap) {
        zEntPlayer_SNDStopStream();
    }
    trapPlayer(asset.trap != 0);
    talker.MasterTellSlaves(true);

    // Without a text the dialog box keeps the one it has. A new one must be set before `restart`,
    // which lays it out.
    if (text) {
        talker.dialog_box->set_text(text);
    }
    restart();
    // The whole text is searched ahead, so the streams are locked from the start and not when the
    // line is reached. `abandon` unlocks them.
    if (std::ranges::any_of(layout_.jots(), isStreamedLine)) {
        voices.lockStreams();
    }

    events.trigger(box, Event::OnConversationStart);
    // Unless events are held, the one above went out at once and may have ended this conversation
    // or begun another. The listener is told just if it is still the current one.
    if (listener && listener == listener_) {
        listener->on_start();
    }
    showFirstPiece();
}

/// A conversation begun outside the state machine, by an object's update after the boxes' turn,
/// is drawn before the machine next runs. Its first words are revealed at once, so that a hint
/// that takes the place of another shows its words and not an empty box. Begun while the machine
/// runs, it waits for the machine, which goes on to it in the same frame; begun in a pause, it
/// waits as the machine does.
void Conversation::showFirstPiece() {
    if (state_ != State::Start || machineRuns_ || zGameIsPaused()) {
        return;
    }
    // The tags of the first piece may trigger events. These wait until the step is complete.
    const TalkEvents::Hold hold(events);
    step(State::Next);
}

void Conversation::stop() {
    const u32 run = run_;
    if (state_ == State::Wait) {
        endWait();
    }
    // Ending the wait calls the listener, which may itself have stopped or replaced the
    // conversation. There is then nothing left to stop here.
    if (!box || run != run_) {
        return;
    }
    ztalkbox* const talker = box;
    ztalkbox::callback* const listener = listener_;
    // Comes before the event and the callback, so that a conversation begun by either is not torn
    // down again. The talker and listener are copied first because this clears them.
    abandon();
    events.trigger(talker, Event::OnConversationEnd);
    if (listener) {
        listener->on_stop();
    }
}

void Conversation::abandon() {
    const ztalkbox* talker = std::exchange(box, nullptr);
    if (!talker) {
        return;
    }
    // Tells callers further up the stack that the conversation they were working on is gone.
    ++run_;
    state_ = State::Idle;
    listener_ = nullptr;
    showIn(talker->prompt_box, nullptr);
    showIn(talker->quit_box, nullptr);
    talker->MasterTellSlaves(false);
    trapPlayer(false);
    fadeMusic(*talker->asset, 1.0f);
    voices.silence();
    voices.unlockStreams();
}

/// Growing the box lays the text out too, and so runs its "auto_wait" tags ahead of their time.
void Conversation::refreshDialogBox() {
    const WaitContext before = auto_wait;
    box->dialog_box->refresh();
    auto_wait = before;
}

// Raising `run_` ends a reveal that is under way over the old layout. The new layout has to be
// there before the state is entered.
void Conversation::restart() {
    ++run_;
    refreshDialogBox();
    layout_.refresh(box->dialog_box->tb, true);
    enter(State::Start);
}

// Unlike `restart`, this keeps the state, the page and the reveal position, so the conversation
// goes on where it was.
void Conversation::extend() {
    refreshDialogBox();
    layout_.refresh_end(box->dialog_box->tb);
}

bool Conversation::isShownIn(const xtextbox& base) const {
    return box && &base == &box->dialog_box->tb;
}

// The states.

void Conversation::update(float dt) {
    // Links can chain conversations that never wait.
    constexpr int mostStepsPerFrame = 2048;
    // Makes `showFirstPiece` leave a conversation begun during the loop to the loop itself.
    machineRuns_ = true;
    for (int steps = 0; state_ != State::Idle && steps < mostStepsPerFrame; ++steps) {
        // One hold for each step: its events go out at the end of the round, so a conversation
        // begun by a link is taken up in the next round of the same frame.
        const TalkEvents::Hold hold(events);
        const State next = nextState(dt);
        if (next == state_) {
            break;
        }
        step(next);
    }
    machineRuns_ = false;
    // After the machine, so that a press it took as an answer is already cleared and is not sent
    // as an event too.
    sendPadEvents();
}

Conversation::State Conversation::nextState(float dt) {
    switch (state_) {
        case State::Start:
            return State::Next;
        case State::Next:
            // A page holds at least one jot while there are any left, so an empty page means that
            // the text is used up.
            return pageStart_ == pageEnd_ ? State::Stop : State::Wait;
        case State::Wait:
            return waitIsOver(dt) ? State::Next : State::Wait;
        default:
            return State::Idle;
    }
}

void Conversation::step(State next) {
    const u32 run = run_;
    if (state_ == State::Wait) {
        endWait();
    }
    // The step was planned for the conversation as it was before the wait's callbacks, and must
    // not be applied to another.
    if (run != run_) {
        return;
    }
    if (next == State::Idle) {
        stop();
    } else {
        enter(next);
    }
}

void Conversation::enter(State state) {
    state_ = state;
    if (state == State::Start) {
        pageStart_ = reveal_ = pageEnd_ = 0;
        wait = WaitContext::none();
        prompt_ = quit_ = {.delay = firstHintDelay};
        refresh_prompts();
    } else if (state == State::Next) {
        revealNextPiece();
    } else if (state == State::Wait) {
        // The answer stays No unless the confirm button is pressed, so a question that ends by its
        // time or by a quit is also answered No.
        answer_ = Answer::No;
        refresh_prompts();
    }
}

// Revealing.

void Conversation::revealNextPiece() {
    // Short of the page's end, a wait in mid-page has just ended, and the same page goes on.
    if (reveal_ == pageEnd_) {
        beginPage();
    }
    const u32 run = run_;
    for (bool goesOn = true; goesOn && reveal_ < pageEnd_;) {
        // The position moves on before the trigger runs, so that the next piece begins behind a
        // tag that stopped this one.
        const xtextbox::jot& jot = layout_.jots()[reveal_++];
        goesOn = !jot.tag || !jot.tag->trigger || jot.tag->trigger(jot);
        if (run != run_) {
            return;
        }
    }
    // A wait that closes the page was set by its own tag, and `auto_wait` must not replace it.
    if (reveal_ == pageEnd_ && !pageEndsInWait()) {
        wait = auto_wait;
    }
}

void Conversation::beginPage() {
    s32 fitting = 0;
    layout_.yextent(box->dialog_box->tb.bounds.h, fitting, reveal_, layout_.jots_size());
    pageStart_ = reveal_;
    // At least one jot is taken, or one too tall for the box would give an empty page and end the
    // conversation. From 40 of 60 jots, a fit of 0 ends the page at 41 and a fit of 30 at 60.
    pageEnd_ = std::min(pageStart_ + std::max(fitting, 1), layout_.jots_size());
}

bool Conversation::pageEndsInWait() const {
    auto page = layout_.jots().subspan(pageStart_, pageEnd_ - pageStart_);
    // A closing page break is looked past, so that a wait just before it still counts as the
    // page's end.
    if (page.size() > 1 && page.back().flags.has(JotFlag::PageBreak)) {
        page = page.first(page.size() - 1);
    }
    return !page.empty() && isWaitJot(page.back());
}

void Conversation::signal(u32 signals) {
    constexpr int signalCount = 20;
    for (int number = 0; number < signalCount; ++number) {
        // Bits 0 to 19 become events of their own, while the listener gets the whole mask at once.
        if (signals >> number & 1) {
            events.trigger(box, signalEvent(number));
        }
    }
    if (listener_) {
        listener_->on_signal(signals);
    }
}

// Waiting.

bool Conversation::waitIsOver(float dt) {
    if (!countDownHints(dt)) {
        return false;
    }
    // `quitting` outlasts the wait that the skip button ended, so the following waits are passed
    // over too, up to one that is marked as needed. There it is cleared, and the player must press
    // again.
    if (quitting && allow_quit && !wait.need) {
        return true;
    }
    quitting = false;

    if (wait.has(Condition::Time)) {
        wait.time -= dt;
        if (wait.time <= 0.0f) {
            return true;
        }
    }
    // The order matters, as taking uses things up: when an answer ends the wait, a skip press and
    // the awaited event bits are left untouched.
    return takeAnswer() || takeQuit() || voiceIsDone() || takeEvent();
}

/// False while a hint is due but the voice line has yet to begin.
bool Conversation::countDownHints(float dt) {
    // The delay runs just in waits that have a prompt. While a stream loads it stays at or below
    // zero, so the check is repeated on each frame.
    if (wait.has(Condition::Prompt) && !prompt_.ready && (prompt_.delay -= dt) <= 0.0f) {
        if (voices.streamLoading()) {
            return false;
        }
        prompt_.ready = true;
        refresh_prompts();
    }
    if (!quit_.ready && (quit_.delay -= dt) <= 0.0f) {
        if (voices.streamLoading()) {
            return false;
        }
        quit_.ready = true;
        refresh_prompts();
    }
    return true;
}

bool Conversation::takeAnswer() {
    if (!wait.has(Condition::Prompt) || !prompt_.ready) {
        return false;
    }
    if (takePress(confirmButton)) {
        // Also set for a plain prompt, where it has no effect, since `endWait` reads the answer
        // just for a question.
        answer_ = Answer::Yes;
        return true;
    }
    return wait.asksYesNo && takePress(declineButton);
}

bool Conversation::takeQuit() {
    quitting = allow_quit && quit_.ready && takePress(skipButton);
    return quitting;
}

/// With no line to wait for, a wait that nothing else could end is over at once.
bool Conversation::voiceIsDone() const {
    return voices.empty() ? wait.conditions == Condition::Sound
                          : wait.has(Condition::Sound) && voices.anyFinished();
}

bool Conversation::takeEvent() {
    const u32 awaited = wait.has(Condition::Event) ? stopWaitBits & wait.eventMask : 0;
    // Bits that this wait does not ask for are kept for a later one.
    stopWaitBits &= ~awaited;
    return awaited != 0;
}

void Conversation::endWait() {
    // Emptied before the listener is called: if that stops the conversation, `stop` comes back
    // here with the state still at `Wait`, and the question must not be answered twice.
    const WaitContext ended = std::exchange(wait, WaitContext::none());
    // After a wait on time without a prompt, the prompt's own delay is left as it stands.
    if (!ended.has(Condition::Time) || ended.has(Condition::Prompt)) {
        prompt_ = {.delay = laterPromptDelay};
    }
    quit_.ready = true;

    if (ended.asksYesNo) {
        // Copied because the listener may end the conversation, while the event still belongs to
        // this talker.
        ztalkbox* const talker = box;
        const Answer answer = answer_;
        if (listener_) {
            listener_->on_answer(answer);
        }
        events.trigger(talker, answer == Answer::Yes ? Event::OnAnswerYes : Event::OnAnswerNo);
    }
}

// What the player sees and presses.

const char* Conversation::promptText() const {
    if (!wait.has(Condition::Prompt) || !prompt_.ready) {
        return box->prompts[Asset::Idle];
    }
    return box->prompts[wait.asksYesNo ? Asset::YesNo : Asset::Continue];
}

const char* Conversation::quitText() const {
    if (allow_quit && quit_.ready && box->prompts[Asset::Quit]) {
        return box->prompts[Asset::Quit];
    }
    // The hint is due but held back by a loading voice line. Nothing is shown then, as the text
    // for "cannot quit" would be wrong.
    const bool overdue = allow_quit && !quit_.ready && quit_.delay <= 0.0f;
    return overdue ? nullptr : box->prompts[Asset::NoQuit];
}

void Conversation::refresh_prompts() const {
    showIn(box->prompt_box, box->visible() ? promptText() : nullptr);
    showIn(box->quit_box, box->visible() ? quitText() : nullptr);
}

void Conversation::render() {
    if (box && box->visible() && permissions.has(TalkPermission::Render)) {
        box->dialog_box->render_backdrop();
        // Draws from the start of the page up to the last revealed jot, so earlier pieces of the
        // page stay in view.
        box->dialog_box->tb.render(layout_, pageStart_, reveal_);
    }
}

PadButtons Conversation::pressed() const {
    return permissions.has(TalkPermission::ReadPad) ? globals.pad->pressed : PadButtons();
}

/// Nothing else in this frame sees a press that was taken.
bool Conversation::takePress(PadButton button) {
    if (!pressed().has(button)) {
        return false;
    }
    globals.pad->pressed.clear(button);
    return true;
}

void Conversation::sendPadEvents() {
    const Asset::PadEvents now = globals.player.inControl() ? Asset::PadEvents::WhileInControl
                                                            : Asset::PadEvents::WhileTrapped;
    if (!box || box->asset->pad_events != now) {
        return;
    }
    // A link may stop the conversation and clear `box`, which the loop still needs for the next
    // button, so the events wait until the loop is over.
    const TalkEvents::Hold hold(events);
    for (const auto& [button, event] : padEvents) {
        if (pressed().has(button)) {
            events.trigger(box, event);
        }
    }
}
