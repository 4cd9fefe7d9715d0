/*
 * Turns scene events and calls from game code into operations on gConversation, the state that the
 * boxes share. cbDispatch maps an event to a method, and the methods that act on a conversation
 * under way first check isActive, so a silent box leaves another's conversation alone. start_talk
 * needs no such check, since it may replace whatever runs. The static functions handle the shared
 * state itself: init registers the tags, update_all and render_all advance and draw it, and
 * reset_all abandons and rebuilds it.
 */
#include "ui/talk/zTalkBox.h"

#include <memory>

#include "foundation/text/xIni.h"
#include "npc/common/zNPCCommon.h"
#include "platform/base/convert.h"
#include "ui/talk/zConversation.h"
#include "ui/text/xTextAsset.h"
#include "ui/text/zTextBox.h"
#include "world/events/xBaseFromAsset.h"
#include "world/flow/zGameState.h"
#include "world/logic/xGroup.h"
#include "world/scene/zScene.h"

namespace {

/// Ends the walk through groups that hold each other.
constexpr int deepestGroup = 8;

// Groups are opened at depths 0 to 7 and passed over at depth 8, so two groups that contain each
// other cannot recurse without end. An NPC reached by two paths is told twice.
void tellSlave(xBase* slave, bool start, int depth = 0) {
    if (auto* npc = objectCast<zNPCCommon>(slave)) {
        start ? npc->SpeakBegin() : npc->SpeakEnd();
    } else if (auto* group = objectCast<xGroup>(slave); group && depth < deepestGroup) {
        for (u32 index = 0; index < xGroupGetCount(group); ++index) {
            tellSlave(xGroupGetItemPtr(group, index), start, depth + 1);
        }
    }
}

u32 stopWaitBitsOf(EventParams params) {
    u32 bits = 0;
    for (int index = 0; index < 4; ++index) {
        // Parameters 3, 5, 0, 0 give 0x28, which is bits 3 and 5. Numbers outside 1 to 31 are
        // skipped, which also keeps the shift within the width of u32. With no usable number the
        // result is anyEvent.
        if (const s32 number = saturate<s32>(params[index]); number >= 1 && number < 32) {
            bits |= 1u << number;
        }
    }
    return bits != 0 ? bits : WaitContext::anyEvent;
}

void cbDispatch(xBase*, xBase* to, Event event, EventParams params, EventWidget) {
    // Lives until the function returns, so events that the box triggers meanwhile go out after the
    // change is complete, not halfway through it.
    const TalkEvents::Hold hold(gConversation.events);
    ztalkbox& box = *static_cast<ztalkbox*>(to);
    switch (event) {
        case Event::Visible:
        case Event::FastVisible:
            box.show();
            break;
        case Event::Invisible:
        case Event::FastInvisible:
            box.hide();
            break;
        case Event::Reset:
        case Event::SceneFinish:
            box.reset();
            break;
        case Event::StartConversation:
            box.start_talk(params.bits(0), nullptr, nullptr);
            break;
        case Event::EndConversation:
            box.stop_talk();
            break;
        case Event::SetText:
            box.set_text(params.bits(0));
            break;
        case Event::AddText:
            box.add_text(params.bits(0));
            break;
        case Event::ClearText:
            box.clear_text();
            break;
        case Event::StopWait:
            box.stop_wait(stopWaitBitsOf(params));
            break;
        default:
            break;
    }
}

ztextbox* findTextBox(u32 id) {
    return objectCast<ztextbox>(zSceneFindObject(id));
}

void forgetConversation() {
    // Rebuilding in place keeps the address, so references to gConversation stay valid. Every
    // member returns to its default, including the marks of which voice streams are locked.
    std::destroy_at(&gConversation);
    std::construct_at(&gConversation);
}

}  // namespace

void ztalkbox::load_settings(const xIniFile& ini) {
    TalkVoices::volume = xIniGetFloat(&ini, "talk_box.volume", 2.0f);
}

void ztalkbox::init() {
    xtextbox::register_tags(conversationTags());
    forgetConversation();
}

void ztalkbox::reset_all() {
    // Must precede the rebuild, which wipes the box, the listener and the stream marks and so
    // leaves nothing to abandon.
    gConversation.abandon();
    forgetConversation();
}

void ztalkbox::update_all(xScene&, float dt) {
    // A pause stops the conversation's clock, but render_all has no such check and goes on
    // drawing.
    if (!zGameIsPaused()) {
        gConversation.update(dt);
    }
}

void ztalkbox::render_all() {
    gConversation.render();
}

ztalkbox* ztalkbox::get_active() {
    return gConversation.box;
}

void ztalkbox::permit(Flags<TalkPermission> add, Flags<TalkPermission> remove) {
    // Removal comes first, so a permission named in both arguments ends up granted.
    gConversation.permissions = gConversation.permissions.without(remove) | add;
}

bool ztalkbox::load(AssetView view) {
    asset = xBaseInitFromAsset<asset_type>(this, view, cbDispatch);
    if (!asset) {
        return false;
    }
    dialog_box = findTextBox(asset->dialog_box);
    prompt_box = findTextBox(asset->prompt_box);
    quit_box = findTextBox(asset->quit_box);
    std::ranges::transform(asset->texts, prompts.begin(), xTextFind);
    reset();
    return true;
}

void ztalkbox::reset() {
    visible_ = true;
    if (isActive()) {
        gConversation.abandon();
    }
}

bool ztalkbox::start_talk(const char* text, callback* listener, zNPCCommon* speaker) {
    if (!dialog_box) {
        return false;
    }
    npc = speaker;
    gConversation.start(*this, text, listener);
    return true;
}

bool ztalkbox::start_talk(u32 textID, callback* listener, zNPCCommon* speaker) {
    const char* text = xTextFind(textID);
    // An unknown identifier is refused before npc or a running conversation is touched.
    return (text || textID == 0) && start_talk(text, listener, speaker);
}

void ztalkbox::stop_talk() {
    if (isActive()) {
        gConversation.stop();
    }
}

void ztalkbox::stop_wait(u32 bits) {
    if (isActive()) {
        // Bits add up over several calls, so an earlier stop is not lost when another follows.
        gConversation.stopWaitBits |= bits;
    }
}

void ztalkbox::set_text(const char* text) {
    if (dialog_box) {
        dialog_box->set_text(text);
    }
    if (isActive()) {
        gConversation.restart();
    }
}

void ztalkbox::set_text(u32 textID) {
    if (textID != 0) {
        set_text(xTextFind(textID));
    }
}

void ztalkbox::add_text(const char* text) {
    if (dialog_box) {
        dialog_box->add_text(text);
    }
    if (isActive()) {
        gConversation.extend();
    }
}

void ztalkbox::add_text(u32 textID) {
    add_text(xTextFind(textID));
}

// Changes the dialog box alone; unlike set_text, it does not restart a running conversation.
void ztalkbox::clear_text() {
    if (dialog_box) {
        dialog_box->clear_text();
    }
}

void ztalkbox::show() {
    visible_ = true;
    if (isActive()) {
        gConversation.refresh_prompts();
    }
}

void ztalkbox::hide() {
    visible_ = false;
    if (isActive()) {
        gConversation.refresh_prompts();
    }
}

void ztalkbox::MasterTellSlaves(bool start) const {
    for (const xLinkAsset& each : links()) {
        // The link serves as a record of ownership: its event is compared, not sent, and the
        // target is told directly.
        if (each.dstEvent == Event::ConnectIOwnYou) {
            tellSlave(zSceneFindObject(each.dstAssetID), start);
        }
    }
}
