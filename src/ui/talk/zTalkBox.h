#pragma once

#include <array>

#include "ui/talk/zTalkBoxAsset.h"
#include "world/events/xBase.h"

class ztextbox;
struct xIniFile;
struct xScene;
struct zNPCCommon;

enum class TalkPermission : u32 { Render = 0x1, ReadPad = 0x2 };

/// Runs conversations: a text is shown in a text box page by page, and the tags in it wait, speak
/// and signal as they are revealed. One conversation runs at a time.
class ztalkbox : public xBase {
public:
    static constexpr BaseType kind = BaseType::TalkBox;
    using asset_type = zTalkBoxAsset;

    enum class answer_enum : s32 { None, Yes, No };

    /// For the code that starts a conversation. It may stop it, or start another, from any of
    /// these.
    struct callback {
        /// Bit n stands for signal n.
        virtual void on_signal(u32 /*signals*/) {}
        virtual void on_start() {}
        virtual void on_stop() {}
        virtual void on_answer(answer_enum) {}

    protected:
        ~callback() = default;
    };

    const asset_type* asset = nullptr;
    ztextbox* dialog_box = nullptr;  ///< Without it, no conversation starts.
    ztextbox* prompt_box = nullptr;
    ztextbox* quit_box = nullptr;
    std::array<const char*, asset_type::PromptTextCount> prompts{};
    zNPCCommon* npc = nullptr;  ///< Who speaks the lines that name no speaker.

    static void load_settings(const xIniFile& ini);

    /// At the start of a scene, and after a lost life.
    static void init();
    static void reset_all();

    static void update_all(xScene& scene, float dt);
    static void render_all();

    /// The box whose conversation is running, or null.
    static ztalkbox* get_active();
    static void permit(Flags<TalkPermission> add, Flags<TalkPermission> remove);

    bool load(AssetView view);

    /// Drops this box's conversation without a word to its links or its callback.
    void reset();

    /// Ends any running conversation first. The text must outlast the conversation; a null text or
    /// identifier 0 keeps the dialog box's own. False when the text or the dialog box is missing.
    bool start_talk(const char* text, callback* listener, zNPCCommon* speaker);
    bool start_talk(u32 textID, callback* listener, zNPCCommon* speaker);
    void stop_talk();

    /// Bit n ends a wait for event n, now or later in this conversation.
    void stop_wait(u32 bits);

    /// Setting the text starts a running conversation over.
    void set_text(const char* text);
    void set_text(u32 textID);
    void add_text(const char* text);
    void add_text(u32 textID);
    void clear_text();

    /// A hidden conversation runs on unseen.
    void show();
    void hide();
    bool visible() const { return visible_; }

    /// Tells the NPCs that it owns by a link that a conversation begins or ends.
    void MasterTellSlaves(bool start) const;

private:
    bool isActive() const { return get_active() == this; }

    bool visible_ = true;
};
