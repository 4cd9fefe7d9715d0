/*
 * Builds a WaitContext, the set of conditions that can end a wait, either from a talk box asset or
 * from the entries of a tag. The two load_wait_context overloads fill the same structure, so the
 * rest of the conversation need not know where a wait came from. The yes, no and "need" readers
 * also serve the other tags.
 */
#include "ui/talk/zTalkWait.h"

#include "ui/text/xTextMarkup.h"

namespace {

using Condition = WaitContext::Condition;

bool isAmong(substr word, std::initializer_list<substr> words) {
    return std::ranges::any_of(words, [word](substr each) { return icompare(word, each) == 0; });
}

u32 readEventMask(const xtextbox::tag_entry& entry) {
    if (entry.args.empty()) {
        return WaitContext::anyEvent;
    }
    u32 mask = 0;
    for (const substr argument : entry.args) {
        // Numbers 3 and 5 after "=" give 0x28, 0 adds every event, and 40 is ignored. If nothing
        // fits, the mask stays 0.
        const s32 number = readInt(argument);
        if (entry.op == '=' && number >= 0 && number < 32) {
            mask |= number == 0 ? WaitContext::anyEvent : 1u << number;
        }
    }
    return mask;
}

}  // namespace

bool isPositive(substr word) {
    return isAmong(word, {"yes", "y", "1", "true", "t", "on"});
}

bool isNegative(substr word) {
    // Not the opposite of isPositive: a word such as "maybe" is neither, and callers must allow
    // for that.
    return isAmong(word, {"no", "n", "0", "false", "f", "off"});
}

bool readNeed(xtextbox::tag_entry_list entries) {
    const xtextbox::tag_entry* need = xtextbox::find_entry(entries, "need");
    // The bare word counts as yes, and so does any value that is not a clear no.
    return need && !(need->op == '=' && !need->args.empty() && isNegative(need->args.front()));
}

WaitContext load_wait_context(const zTalkBoxAsset::AutoWait& asset) {
    const s32 event = asset.whichEvent;
    WaitContext wait = {
        .time = asset.delay,
        .eventMask = event >= 1 && event < 32 ? 1u << event : WaitContext::anyEvent};
    wait.conditions.set(Condition::Time, asset.time != 0);
    wait.conditions.set(Condition::Prompt, asset.prompt != 0);
    wait.conditions.set(Condition::Sound, asset.sound != 0);
    wait.conditions.set(Condition::Event, asset.event != 0);
    return wait;
}

WaitContext load_wait_context(xtextbox::tag_entry_list entries) {
    WaitContext wait = {.need = readNeed(entries)};
    // Time becomes a condition only with exactly one argument, so a tag that names just a prompt
    // or a sound does not end by the clock.
    if (const auto* time = xtextbox::find_entry(entries, talkTag::wait);
        time && time->args.size() == 1) {
        wait.conditions.set(Condition::Time);
        wait.time = readFloat(time->args.front());
    }
    if (const auto* prompt = xtextbox::find_entry(entries, "prompt")) {
        wait.conditions.set(Condition::Prompt);
        wait.asksYesNo = prompt->op == '=' && prompt->args.size() == 1 &&
                         icompare(prompt->args.front(), "yesno") == 0;
    }
    if (xtextbox::find_entry(entries, talkTag::sound)) {
        wait.conditions.set(Condition::Sound);
    }
    if (const auto* event = xtextbox::find_entry(entries, "event")) {
        wait.conditions.set(Condition::Event);
        wait.eventMask = readEventMask(*event);
    }
    return wait;
}
