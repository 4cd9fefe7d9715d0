/// The tags of conversations. Each is read at layout, and acts when the text is revealed up to it.

#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "packages/xST.h"
#include "sound/iSnd.h"
#include "ui/talk/zConversation.h"
#include "ui/talk/zTalkWait.h"
#include "world/entity/xEntFrame.h"
#include "world/flow/zGlobals.h"

namespace {

using jot = xtextbox::jot;
using split_tag = xtextbox::split_tag;
using tag_entry = xtextbox::tag_entry;

// Bound to the object's address, which forgetConversation keeps when it rebuilds the conversation.
Conversation& talk = gConversation;

// Bit n stands for signal n. With need set, the signals go out even while the player skips the
// rest.
struct SignalContext {
    u32 signals = 0;
    bool need = false;
};

// The yaw is in radians and counts only when turn is set; otherwise the player keeps facing the
// same way.
struct TeleportContext {
    xVec3 position;
    bool turn = false;
    float yaw = 0.0f;
};

/// Leaves the tag without effect in any text but the running conversation's.
template <xtextbox::tag_type::ParseFunction Parse>
void inConversation(jot& tag, const xtextbox& working, const xtextbox& base,
                    const split_tag& split) {
    // Tags are registered for text boxes in general, so other texts can contain them too.
    // resetTagAutoWait uses talk.box without a check of its own and depends on this one.
    if (talk.isShownIn(base)) {
        Parse(tag, working, base, split);
    }
}

/// A tag that kept nothing was malformed. Only a wait can hold the text back.
template <class Context, void (*Act)(Context)>
bool trigger(const jot& tag) {
    // Context must be the very type that the tag's parse and reset functions keep, because the
    // stored bytes are read back as that type. A change to one of the three needs the same change
    // in the others.
    if (tag.context_size > 0) {
        Act(tag.kept<Context>());
    }
    return true;
}

// wait and auto_wait

void parseTagWait(jot& tag, const xtextbox&, const xtextbox&, const split_tag& split) {
    // A plain tag copies the automatic wait as it stands at layout. An auto_wait tag later in the
    // text therefore does not alter it.
    tag.keep(split.op == 0 ? talk.auto_wait : load_wait_context(xtextbox::read_tag(split.tag)));
}

bool triggerWait(const jot& tag) {
    if (tag.context_size == 0) {
        return true;
    }
    const auto wait = tag.kept<WaitContext>();
    // Skipping passes over a wait only if quitting is allowed and the tag lacks "need". Otherwise
    // the wait is handed to the conversation, and false holds the text at this tag.
    if (talk.quitting && talk.allow_quit && !wait.need) {
        return true;
    }
    talk.wait = wait;
    return false;
}

void setAutoWait(WaitContext wait) {
    // Runs twice for an auto_wait tag: at layout, for the plain wait tags behind it, and again at
    // the reveal, because layout has by then run ahead and may have left a later tag's value here.
    talk.auto_wait = wait;
}

/// At layout already, for the plain "wait" tags that follow.
void parseTagAutoWait(jot& tag, const xtextbox&, const xtextbox&, const split_tag& split) {
    setAutoWait(isNegative(split.value) ? WaitContext::none()
                                        : load_wait_context(xtextbox::read_tag(split.tag)));
    tag.keep(talk.auto_wait);
}

void resetTagAutoWait(jot& tag, const xtextbox&, const xtextbox&, const split_tag&) {
    // Goes back to the asset's own setting, not to the value before the last auto_wait tag.
    setAutoWait(load_wait_context(talk.box->asset->auto_wait));
    tag.keep(talk.auto_wait);
}

// signal

void parseTagSignal(jot& tag, const xtextbox&, const xtextbox&, const split_tag& split) {
    constexpr s32 signalCount = 20;
    const xtextbox::tag_entry_list entries = xtextbox::read_tag(split.tag);
    const std::span<const substr> numbers = entries.front().args;

    // Without numbers all 20 signals are sent, as the mask 0xFFFFF. The numbers 3 and 5 give 0x28,
    // and 20 or more is ignored. Signal 0 is an ordinary signal here, while in a wait's event list
    // 0 means any event.
    SignalContext context = {numbers.empty() ? (1u << signalCount) - 1 : 0, readNeed(entries)};
    for (const substr text : numbers) {
        if (const s32 number = readInt(text); number >= 0 && number < signalCount) {
            context.signals |= 1u << number;
        }
    }
    tag.keep(context);
}

void sendSignals(SignalContext context) {
    if (!talk.quitting || context.need) {
        talk.signal(context.signals);
    }
}

// sound

/// Empty when the entry is missing or has no argument.
substr firstArgument(xtextbox::tag_entry_list entries, substr name) {
    const tag_entry* entry = xtextbox::find_entry(entries, name);
    return entry && !entry->args.empty() ? entry->args.front() : substr();
}

SoundContext::Action readAction(substr word) {
    // A missing or unknown word means Replace, so a plain sound tag cuts off the lines before it.
    if (icompare(word, "add") == 0) {
        return SoundContext::Action::Add;
    }
    return icompare(word, "remove") == 0 ? SoundContext::Action::RemoveOldest
                                         : SoundContext::Action::Replace;
}

u32 readSpeaker(substr name) {
    if (name.empty()) {
        return SoundContext::partner;
    }
    // These words are tested before hashing, so a scene object named "pc" or "none" cannot be
    // chosen as speaker.
    if (icompare(name, "pc") == 0) {
        return SoundContext::player;
    }
    return icompare(name, "none") == 0 ? SoundContext::nobody : xStrHash(name);
}

/// Of the two volumes that a tag may give, the greater counts.
float readVolume(const tag_entry* entry) {
    float volumes[2] = {};
    const std::size_t count = entry ? xtextbox::read_list(*entry, volumes) : 0;
    // Volumes 0.5 and 0.8 give 0.8. With no entry, or none that can be read, the line keeps its
    // normal volume of 1.
    return count == 0 ? 1.0f : *std::max_element(volumes, volumes + count);
}

void parseTagSound(jot& tag, const xtextbox&, const xtextbox&, const split_tag& split) {
    const xtextbox::tag_entry_list entries = xtextbox::read_tag(split.tag);
    const u32 id = xStrHash(firstArgument(entries, talkTag::sound));
    const iSndLookupResult* sound = split.op == ':' ? iSndLookup(id) : nullptr;
    // Leaving without keeping anything turns the tag into a no-op: trigger skips it, and
    // isStreamedLine does not count it.
    if (!sound || sound->source == sound_stream::Memory) {
        return;
    }
    const substr anim = firstArgument(entries, "anim");
    tag.keep(SoundContext{.id = id,
                          .action = readAction(firstArgument(entries, "action")),
                          .streamed = sound->source == sound_stream::Disc,
                          .anim = anim.empty() ? -1 : readInt(anim),
                          .volume = readVolume(xtextbox::find_entry(entries, "volume")),
                          .speaker = readSpeaker(firstArgument(entries, "speaker"))});
}

/// No line, in place of all that are playing.
void resetTagSound(jot& tag, const xtextbox&, const xtextbox&, const split_tag&) {
    // The default context has the action Replace and the id 0. TalkVoices::play silences
    // everything for the first and returns at the second, before starting a line.
    tag.keep(SoundContext());
}

void speak(SoundContext line) {
    // While the player skips, a sound tag also cuts off the lines still playing, instead of merely
    // adding none.
    if (talk.quitting) {
        talk.voices.silence();
    } else {
        talk.voices.play(line, talk.box->npc);
    }
}

// allow_quit and trap

void parseSwitch(jot& tag, const xtextbox&, const xtextbox&, const split_tag& split) {
    // A plain tag or "=yes" keeps true, and "=no" keeps false. A word that is neither keeps
    // nothing, so the setting stays as it was.
    if (split.op == 0 || (split.op == '=' && isPositive(split.value))) {
        tag.keep(true);
    } else if (split.op == '=' && isNegative(split.value)) {
        tag.keep(false);
    }
}

template <u8 zTalkBoxAsset::*Setting>
void resetSwitch(jot& tag, const xtextbox&, const xtextbox&, const split_tag&) {
    // This function is not wrapped in inConversation, so it can run while nobody talks and has to
    // check for a box.
    if (talk.box) {
        tag.keep(talk.box->asset->*Setting != 0);
    }
}

void allowQuit(bool allowed) {
    // triggerWait reads this as well: while it is false, waits hold even if quitting is set.
    talk.allow_quit = allowed;
}

// teleport

void parseTagTeleport(jot& tag, const xtextbox&, const xtextbox&, const split_tag& split) {
    u32 id = 0;
    if (split.op == ':') {
        id = xStrHash(split.value);
    } else if (split.op == 0 && talk.box) {
        id = talk.box->asset->teleport;
    }
    const AssetView asset = xSTFindAsset(id).ofType(AssetType::Dynamic);
    const auto* location = asset.record<location_asset>();
    const auto* pointer = asset.record<pointer_asset>();
    // Both kinds are dynamic assets, and the hashed type name tells them apart. A pointer adds a
    // direction, so a yaw of 90 degrees is kept as about 1.571, while a location leaves turn
    // false.
    if (pointer && pointer->type == xStrHash(pointer_asset::typeName)) {
        tag.keep(TeleportContext{pointer->loc, true, degreesToRadians(pointer->yaw)});
    } else if (location && location->type == xStrHash(location_asset::typeName)) {
        tag.keep(TeleportContext{location->loc});
    }
}

void teleportPlayer(TeleportContext target) {
    xEnt& player = globals.player.ent;
    // Starts from a copy of the present matrix, so the orientation survives when the target has no
    // direction of its own.
    xMat4x3 placement = player.frame->mat;
    placement.pos = target.position;
    if (target.turn) {
        xMat3x3RotY(placement, target.yaw);
        // The frame stores the angle apart from the matrix, so both must change together.
        player.frame->rot.angle = target.yaw;
    }
    xEntReposition(player, placement);
    // With the old matrix equal to the new one, the jump does not look like movement from the
    // former place.
    player.frame->oldMat = placement;
}

// Each row gives the name, then the functions for layout, reset and reveal. A row with a name
// alone, such as "pause", has no effect of its own here.
constexpr xtextbox::tag_type tags[] = {
    {"allow_quit", parseSwitch, resetSwitch<&zTalkBoxAsset::allow_quit>, trigger<bool, allowQuit>},
    {"aq", parseSwitch, resetSwitch<&zTalkBoxAsset::allow_quit>, trigger<bool, allowQuit>},
    {"auto_wait", inConversation<parseTagAutoWait>, inConversation<resetTagAutoWait>,
     trigger<WaitContext, setAutoWait>},
    {"pause"},
    {"signal", inConversation<parseTagSignal>, nullptr, trigger<SignalContext, sendSignals>},
    {talkTag::sound, inConversation<parseTagSound>, inConversation<resetTagSound>,
     trigger<SoundContext, speak>},
    {"teleport", parseTagTeleport, nullptr, trigger<TeleportContext, teleportPlayer>},
    {"trap", parseSwitch, resetSwitch<&zTalkBoxAsset::trap>, trigger<bool, trapPlayer>},
    {talkTag::wait, inConversation<parseTagWait>, nullptr, triggerWait},
};
// A new tag has to go in at its place by name, or the build stops here.
static_assert(std::ranges::is_sorted(tags, {}, &xtextbox::tag_type::name));

bool isWorkingTag(const jot& tag, substr name) {
    // The null check comes first because a jot need not carry a tag. An empty context means that
    // the tag was malformed or stood in another text.
    return tag.tag && tag.tag->name == name && tag.context_size > 0;
}

}  // namespace

std::span<const xtextbox::tag_type> conversationTags() {
    return tags;
}

bool isWaitJot(const jot& tag) {
    return isWorkingTag(tag, talkTag::wait);
}

bool isStreamedLine(const jot& tag) {
    // The name check must come before kept, since only a sound tag's context may be read as a
    // SoundContext.
    return isWorkingTag(tag, talkTag::sound) && tag.kept<SoundContext>().streamed;
}
