/*
 * Keeps one spoken line in player_talk and drives both the talk animation and the jaw from it.
 * Starting a line fills the state, speak_update advances it by the frame time until the sound
 * ends, and the two checks let the animation table follow it. Nothing here starts or stops the
 * sound itself.
 */
#include "player/anim/zPlayerTalk.h"

#include "foundation/math/xMath.h"
#include "player/zPlayerState.h"
#include "render/anim/xJaw.h"
#include "sound/xSnd.h"

namespace {

constexpr s32 silent = -1;

/// A streamed line takes this many seconds to count as playing.
constexpr float soundStartGrace = 0.2f;

struct TalkState {
    s32 talkAnim = silent;
    u32 talkSound = 0;
    const xJawTrack* talkJaw = nullptr;
    float talkZoru = 0.0f;
};

TalkState player_talk;

s32 chooseTalkAnim(s32 requested) {
    const zPlayerSettings& settings = *globals.player.settings;
    if (requested >= 0 && requested < settings.talkAnimCount) {
        return requested;
    }
    // With 4 talk animations a request of 2 is kept, while -1 or 4 draws from the filter list,
    // which must not be empty because its count is the divisor.
    return settings.talkFilter[(xrand() >> 13) % settings.talkFilterCount];
}

void openJaw(float amount) {
    playerLayer().bilinear[0] = amount;
}

}  // namespace

void zEntPlayerSpeakStart(u32 soundId, u32, s32 requested) {
    zEntPlayerSpeakStop();
    if (const xJawTrack* const jaw = xJaw_FindData(soundId)) {
        player_talk = {.talkAnim = chooseTalkAnim(requested), .talkSound = soundId, .talkJaw = jaw};
    }
}

void zEntPlayerSpeakStop() {
    player_talk.talkAnim = silent;
    openJaw(0.0f);
}

void speak_update(float dt) {
    if (player_talk.talkAnim == silent) {
        return;
    }
    if (player_talk.talkZoru < soundStartGrace || xSndIsPlaying(player_talk.talkSound)) {
        player_talk.talkZoru += dt;
        openJaw(xJaw_EvalData(player_talk.talkJaw, player_talk.talkZoru));
    } else {
        zEntPlayerSpeakStop();
    }
}

bool TalkCheck(xAnimTransition* transition, xAnimSingle*, void*) {
    return player_talk.talkAnim == static_cast<s32>(transition->userFlags);
}

bool TalkDoneCheck(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    // Also true when a new line has picked a different animation, so the old one gives way without
    // a silent gap.
    return !TalkCheck(transition, layer, object);
}
