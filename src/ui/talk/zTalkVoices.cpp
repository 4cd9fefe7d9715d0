/*
 * Plays a conversation's voice lines and keeps one speaker's talking animation in step with them.
 * A sound tag's context reaches play, which changes the queue as its action asks, starts the line
 * on the next of two streams and tells the player or NPC to speak. speaker_ remembers who was
 * told, so that stopSpeaking can end it later. lockStreams and unlockStreams frame this use of the
 * streams.
 */
#include "ui/talk/zTalkVoices.h"

#include <utility>

#include "npc/common/zNPCCommon.h"
#include "player/anim/zPlayerTalk.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xGroup.h"
#include "world/scene/zScene.h"

namespace {

/// Its first visible NPC, or else its last.
xBase* spokesmanOf(xGroup* group) {
    zNPCCommon* last = nullptr;
    for (u32 index = 0; index < xGroupGetCount(group); ++index) {
        if (auto* member = objectCast<zNPCCommon>(xGroupGetItemPtr(group, index))) {
            last = member;
            if (xEntIsVisible(member)) {
                break;
            }
        }
    }
    // Null when the group holds no NPC; the line is then heard without a speaker.
    return last;
}

xBase* findSpeaker(u32 speaker, zNPCCommon* partner) {
    switch (speaker) {
        case SoundContext::nobody:
            return nullptr;
        case SoundContext::player:
            return &globals.player.ent;
        case SoundContext::partner:
            return partner;
        default:
            xBase* named = zSceneFindObject(speaker);
            auto* group = objectCast<xGroup>(named);
            return group ? spokesmanOf(group) : named;
    }
}

bool isPlayer(const xBase* object) {
    return object && object->baseType == BaseType::Player;
}

}  // namespace

void TalkVoices::lockStreams() {
    for (Stream& stream : streams_) {
        stream.locked = xSndStreamLock(&stream, sound_category::Speech, true);
    }
}

void TalkVoices::unlockStreams() {
    for (Stream& stream : streams_) {
        // Clearing the mark while testing it makes a second call harmless and skips streams whose
        // lock failed.
        if (std::exchange(stream.locked, false)) {
            xSndStreamUnlock(&stream);
        }
    }
}

bool TalkVoices::streamLoading() const {
    // The empty check guards recent(0), which needs a line to look at.
    return !empty() && xSndIDIsPlaying(lines_.recent(0)) && !lines_.playing(1, true);
}

void TalkVoices::play(const SoundContext& line, zNPCCommon* partner) {
    // Handled before the id is looked at, because removing a line needs no sound.
    if (line.action == SoundContext::Action::RemoveOldest) {
        lines_.pop();
        return;
    }
    if (line.action == SoundContext::Action::Replace) {
        silence();
    }
    if (line.id == 0) {
        return;
    }

    const u32 handle = lines_.play(line.id, volume * line.volume, 0.0f, xSndPriorityNormal, {},
                                   &streams_[nextStream_], sound_category::Speech);
    // Lines use streams 0, 1, 0 and so on, so a new line does not take the stream of the one just
    // before it.
    nextStream_ = 1 - nextStream_;

    xBase* speaker = findSpeaker(line.speaker, partner);
    // A line without a speaker leaves an earlier speaker's animation running. After Replace this
    // makes no difference, as silence has already cleared speaker_.
    if (speaker && speaker != speaker_) {
        stopSpeaking();
        speaker_ = speaker;
    }
    if (isPlayer(speaker)) {
        zEntPlayerSpeakStart(line.id, handle, line.anim);
    } else if (auto* npc = objectCast<zNPCCommon>(speaker)) {
        npc->SpeakStart(line.id, handle, line.anim);
    }
}

void TalkVoices::silence() {
    lines_.clear();
    stopSpeaking();
}

void TalkVoices::stopSpeaking() {
    // Cleared before the speaker is told, so a repeated call finds nobody to stop.
    xBase* speaker = std::exchange(speaker_, nullptr);
    if (isPlayer(speaker)) {
        zEntPlayerSpeakStop();
    } else if (auto* npc = objectCast<zNPCCommon>(speaker)) {
        npc->SpeakStop();
    }
}
