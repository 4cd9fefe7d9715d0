/*
 * Moves a task through its stages and plays the text of the current stage in a talk box. Events or
 * direct calls set the stage, `set_state` skips stages without a text, and a task that reaches
 * Done completes and passes later talk requests on to its next task. All task boxes share one talk
 * callback, whose `talking` pointer tells a box whether the running conversation is its own. When
 * that conversation stops, the callback advances the stage and then informs the listener.
 */
#include "ui/talk/zTaskBox.h"

#include <utility>

#include "packages/xST.h"
#include "packages/xSerial.h"
#include "ui/talk/zTalkBox.h"
#include "ui/text/xTextAsset.h"
#include "world/events/xBaseFromAsset.h"
#include "world/events/zEvent.h"
#include "world/logic/xGroup.h"
#include "world/scene/zScene.h"

/// Tells the task box that is talking how its conversation goes.
class ztaskbox::talk_callback final : public ztalkbox::callback {
public:
    // Set just before the talk box is started, because `on_start` takes no argument that could
    // name the task. It becomes `talking` only once the talk really starts.
    ztaskbox* starting = nullptr;
    ztaskbox* talking = nullptr;

    void on_start() override {
        talking = starting;
        talking->on_talk_start();
    }

    void on_stop() override {
        // Cleared before the task is told, so that a conversation started from within
        // `on_talk_stop` keeps the pointer it sets.
        if (ztaskbox* task = std::exchange(talking, nullptr)) {
            task->on_talk_stop();
        }
    }
};

ztaskbox::talk_callback ztaskbox::sharedCallback;

namespace {

using enum TaskStage;

/// Where a stage without a text leads, from `Begin` on.
constexpr TaskStage stageAfterSilent[] = {Description, Reminder, End, End, End, Done};

bool isUnderWay(TaskStage stage) {
    // Begin to End are 0 to 5, the valid indexes of `texts` and `stageAfterSilent`. Done is -1 and
    // must not reach either array.
    return stage >= Begin && stage <= End;
}

ztalkbox* talkBoxOf(const zTaskBoxAsset& asset) {
    return objectCast<ztalkbox>(zSceneFindObject(asset.talk_box));
}

void cbDispatch(xBase*, xBase* to, Event event, EventParams, EventWidget) {
    ztaskbox& task = *static_cast<ztaskbox*>(to);
    switch (event) {
        case Event::Reset:
            task.reset();
            break;
        case Event::StartConversation:
            task.start_talk(nullptr);
            break;
        case Event::EndConversation:
            task.stop_talk();
            break;
        case Event::InitiateTask:
            task.initiate();
            break;
        case Event::SetSuccess:
            task.succeed();
            break;
        case Event::SetFailure:
            task.fail();
            break;
        default:
            break;
    }
}

}  // namespace

void ztaskbox::init() {
    sharedCallback = {};
}

bool ztaskbox::load(AssetView view) {
    asset = xBaseInitFromAsset<asset_type>(this, view, cbDispatch);
    if (!asset) {
        return false;
    }
    if (asset->persistent) {
        baseFlags.set(BaseFlag::Persistent);
    }
    reset();
    return true;
}

void ztaskbox::reset() {
    // Disabling comes first because `enable` does nothing on a box that is already enabled, and
    // the stage would not return to Begin.
    disable();
    if (asset->enable) {
        enable();
    }
}

void ztaskbox::write(xSerial* serial) const {
    serial->Write(static_cast<u8>(stage_));
}

void ztaskbox::read(xSerial* serial) {
    u8 stage = 0;
    serial->Read(&stage);
    // Done is written as the byte 255. The step through s8 turns it back into -1; a direct cast
    // would give stage 255.
    set_state(static_cast<TaskStage>(static_cast<s8>(stage)));
}

/// Does nothing when a chain of finished tasks has led back here.
template <class Action>
void ztaskbox::passOn(Action action) {
    auto* next = objectCast<ztaskbox>(zSceneFindObject(asset->next_task));
    // If A leads to B and B back to A, both handed over, A calls B, B calls A, and A's flag, still
    // set, ends the round.
    if (next && !passingOn_) {
        passingOn_ = true;
        action(*next);
        passingOn_ = false;
    }
}

void ztaskbox::start_talk(zNPCCommon* npc) {
    if (handedOver_) {
        passOn([this](ztaskbox& next) {
            // The next task takes over this one's listener in place of its own, so whoever started
            // the talk here still hears of it.
            next.set_callback(listener_);
            next.start_talk(nullptr);
        });
        return;
    }
    if (!isOpen()) {
        return;
    }
    // `on_start` overwrites `talking`, so another task's conversation has to stop first or that
    // task would never learn that it ended.
    if (ztaskbox* other = sharedCallback.talking; other && other != this) {
        other->stop_talk();
    }
    ztalkbox* talkBox = talkBoxOf(*asset);
    // Asked again because stopping the other conversation may run a listener that moves this task
    // on, and Done would index `texts` at -1.
    const char* text = isOpen() ? get_text(asset->texts[static_cast<int>(stage_)]) : nullptr;
    if (talkBox && text) {
        sharedCallback.starting = this;
        talkBox->start_talk(text, &sharedCallback, npc);
    }
}

void ztaskbox::stop_talk() {
    if (handedOver_) {
        passOn([](ztaskbox& next) { next.stop_talk(); });
    } else if (isOpen() && sharedCallback.talking == this) {
        talkBoxOf(*asset)->stop_talk();
        // An `on_stop` that arrives after this finds no task and changes no stage.
        sharedCallback.talking = nullptr;
    }
}

bool ztaskbox::isOpen() const {
    return enabled_ && isUnderWay(stage_);
}

void ztaskbox::on_talk_start() {
    if (listener_) {
        listener_->on_talk_start();
    }
}

void ztaskbox::on_talk_stop() {
    // The stage moves before the listener is told, so the listener sees the new one. Begin and
    // Reminder are left as they are: their texts repeat until an event moves the task on.
    if (stage_ == Description) {
        set_state(Reminder);
    } else if (stage_ == Success) {
        set_state(End);
    } else if (stage_ == Failure) {
        set_state(asset->retry ? Description : End);
    } else if (stage_ == Done && asset->loop) {
        set_state(Begin);
    }
    if (listener_) {
        listener_->on_talk_stop();
    }
}

void ztaskbox::enable() {
    if (!enabled_) {
        enabled_ = true;
        set_state(Begin);
    }
}

void ztaskbox::disable() {
    if (enabled_) {
        stop_talk();
        enabled_ = false;
        // Assigned directly, since `set_state(Done)` would complete the task, sending On Complete
        // and handing over to the next one.
        stage_ = Done;
    }
}

void ztaskbox::initiate() {
    if (stage_ == Begin) {
        set_state(Description);
    }
}

void ztaskbox::succeed() {
    // Relies on the order of the enum: a task that is done, or whose outcome is already set,
    // ignores a further success or failure.
    if (stage_ >= Begin && stage_ <= Reminder) {
        set_state(Success);
    }
}

void ztaskbox::fail() {
    if (stage_ >= Begin && stage_ <= Reminder) {
        set_state(Failure);
    }
}

void ztaskbox::complete() {
    if (enabled_) {
        stage_ = Done;
        enabled_ = false;
        handedOver_ = true;
        // Sent last, so that whatever the event sets off finds the task already handed over.
        zEntEvent(this, this, Event::OnComplete);
    }
}

void ztaskbox::set_state(TaskStage stage) {
    // A silent Reminder leads to End, not to Success. A task without any text runs through Begin,
    // Description, Reminder and End to Done, and completes as soon as it is enabled.
    while (isUnderWay(stage) && !exists(stage)) {
        stage = stageAfterSilent[static_cast<int>(stage)];
    }
    stage_ = stage;
    // Cleared before `complete`, which sets it again for an enabled task.
    handedOver_ = false;
    if (!isUnderWay(stage)) {
        complete();
    }
}

bool ztaskbox::exists(TaskStage stage) const {
    const u32 id = isUnderWay(stage) ? asset->texts[static_cast<int>(stage)].get() : 0;
    // Looks only for an asset with this id, so asking does not use up a turn of a group.
    return id != 0 && xSTFindAsset(id);
}

const char* ztaskbox::get_text(u32 id) {
    auto* group = objectCast<xGroup>(zSceneFindObject(id));
    return xTextFind(group ? group->get_any() : id);
}
