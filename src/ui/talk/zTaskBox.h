#pragma once

#include "ui/talk/zTaskBoxAsset.h"
#include "world/events/xBase.h"

struct zNPCCommon;

/// A task that a character gives the player, with a conversation for each of its stages. A stage
/// without a text is passed through. It sends itself On Complete when it is done.
class ztaskbox : public xBase {
public:
    static constexpr BaseType kind = BaseType::TaskBox;
    using asset_type = zTaskBoxAsset;
    using state_enum = TaskStage;

    struct callback {
        virtual void on_talk_start() {}
        virtual void on_talk_stop() {}

    protected:
        ~callback() = default;
    };

    const asset_type* asset = nullptr;

    /// At the start of a scene.
    static void init();

    bool load(AssetView view);
    void reset();
    void write(xSerial* serial) const;
    void read(xSerial* serial);

    void start_talk(zNPCCommon* npc);
    void stop_talk();
    void set_callback(callback* listener) { listener_ = listener; }

    void enable();
    void disable();
    void initiate();
    void succeed();
    void fail();
    void complete();
    void set_state(state_enum stage);
    state_enum StatusGet() const { return stage_; }

    /// Whether the stage has something to say.
    bool exists(state_enum stage) const;

    /// A text asset's characters, or those of a group's next member. Null when there are none.
    static const char* get_text(u32 id);

private:
    class talk_callback;

    static talk_callback sharedCallback;

    template <class Action>
    void passOn(Action action);

    bool isOpen() const;
    void on_talk_start();
    void on_talk_stop();

    bool enabled_ = false;
    bool handedOver_ = false;  ///< The next task answers for this one.
    bool passingOn_ = false;
    state_enum stage_ = state_enum::Done;
    callback* listener_ = nullptr;
};
