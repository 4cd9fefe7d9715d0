#pragma once

#include "ui/talk/zTalkBoxAsset.h"
#include "ui/text/xTextBox.h"

/// What a conversation waits for. The first of its conditions to come true ends the wait.
struct WaitContext {
    enum class Condition : u8 { Time = 0x80, Prompt = 0x40, Sound = 0x20, Event = 0x10 };

    static constexpr u32 anyEvent = 0xFFFFFFFF;

    Flags<Condition> conditions;
    bool need = false;  ///< Holds even while the player skips the conversation.
    bool asksYesNo = false;
    float time = 0.0f;
    u32 eventMask = 0;

    bool has(Condition condition) const { return conditions.has(condition); }

    /// Over at once.
    static constexpr WaitContext none() { return {.conditions = Condition::Time}; }
};

WaitContext load_wait_context(const zTalkBoxAsset::AutoWait& asset);
WaitContext load_wait_context(xtextbox::tag_entry_list entries);

/// Whether a tag's entries hold a "need" that does not say no.
bool readNeed(xtextbox::tag_entry_list entries);

/// "yes", "off" and their like.
bool isPositive(substr word);
bool isNegative(substr word);
