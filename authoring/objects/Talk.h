#pragma once

/// Text boxes, and the talk and task boxes that speak through them. Positions and sizes are in
/// pixels of the 640 by 480 picture.

#include "authoring/Scene.h"
#include "authoring/art/Color.h"
#include "authoring/text/Text.h"
#include "ui/talk/zTalkBoxAsset.h"
#include "ui/talk/zTaskBoxAsset.h"
#include "ui/text/zTextBoxAsset.h"

namespace authoring {

/// Shown by Visible and hidden by Invisible. It starts with white body text and no backdrop.
class TextBox : public ObjectOf<TextBox, zTextBoxAsset> {
public:
    explicit TextBox(Name name);

    TextBox& at(const basic_rect<float>& pixels);
    TextBox& margins(float sides, float topAndBottom);
    TextBox& showing(const Name& text);

    /// At `scale` 1, a pixel of the font's texture is one of the picture.
    TextBox& font(u32 id, float scale = 1.0f);
    TextBox& colored(Color color);
    TextBox& justified(zTextBoxAsset::Justify justify);
    TextBox& centered() { return justified(zTextBoxAsset::Justify::Center); }
    TextBox& grows(zTextBoxAsset::Expand way, float maxHeight);

    TextBox& backdrop(Color fill);
    TextBox& backdrop(const Name& texture, Color tint = {});
};

/// Without one of the `waits...` setters, a page stays until End Conversation.
class TalkBox : public ObjectOf<TalkBox, zTalkBoxAsset> {
public:
    TalkBox(Name name, const Name& dialogBox);

    /// The link by which another object's `trigger` starts a conversation here.
    Link start(Event trigger, const Name& text) const;

    TalkBox& promptsIn(const Name& textBox, const Name& next, const Name& yesOrNo);

    /// Lets the player skip the conversation.
    TalkBox& skippable(const Name& textBox = {}, const Name& hint = {});
    TalkBox& trapsPlayer();
    TalkBox& lowersMusic();

    /// An NPC, or a group of them, that takes part.
    TalkBox& with(const Name& npc);

    // What turns a page.
    TalkBox& waitsForButton();
    TalkBox& waitsSeconds(float seconds);
};

/// A pointer for a conversation's "teleport" tag, with a yaw in degrees.
Name addPointer(Package& package, Name name, const xVec3& position, float yaw);

/// It completes, and gets On Complete, when it runs out of stages that have a text.
class TaskBox : public ObjectOf<TaskBox, zTaskBoxAsset> {
public:
    TaskBox(Name name, const Name& talkBox);

    /// `text` may also be a group of texts.
    TaskBox& says(TaskStage stage, const Name& text);
    TaskBox& then(const Name& nextTask);
    TaskBox& withRetry();

    int savedBits() const override { return 8; }
};

}  // namespace authoring
