#pragma once

#include "ui/talk/zTalkBoxAsset.h"
#include "ui/text/xTextBox.h"

/// The talk tags that are also entries of a wait: a "wait" tag with a time waits for it, and a
/// "sound" tag's sound is waited for.
namespace talkTag {
inline constexpr const char* wait = "wait";
inline constexpr const char* sound = "sound";
}  // namespace talkTag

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
