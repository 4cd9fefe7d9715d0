/*
 * Drives the console voice and mixer channel behind one voice of the sound layer. `acquire` ties a
 * console voice to an index in `gSnd.voice`, and derived classes load it and run it. Volume and
 * pan come from the shared `gSnd` tables and end in `applyMix`. If the console takes a voice back,
 * `dv_callback` finds the owner by that index.
 */
#include "sound/voices/PlatformVoice.h"

#include "platform/base/convert.h"
#include "platform/console/mix.h"
#include "sound/voices/iSndState.h"

namespace {

/// At interrupt time.
void dv_callback(AXVoice* dropped) {
    if (!iSndShared.soundInited) {
        return;
    }
    const u32 index = axGetVoiceUserValue(dropped);
    // The sound layer's entry is freed first, so the old handle no longer matches it when
    // `onDropped` runs.
    gSnd.voice[index].handle = 0;
    gSnd.voice[index].flags = {};
    if (PlatformVoice& voice = iSndPlatformVoice(index); voice.hasConsoleVoice()) {
        voice.onDropped();
    }
}

// Works on squares, so the one root is taken at the end. With radii 10 and 20, a distance of 15
// gives sqrt((400 - 225) / 300), about 0.76. Equal radii never reach the division, since one of
// the two tests above it has returned.
float gainAt(float distanceSq, const xSndVoiceInfo& voice) {
    if (distanceSq > voice.outerRadiusSq) {
        return 0.0f;
    }
    if (distanceSq <= voice.innerRadiusSq) {
        return 1.0f;
    }
    return std::sqrt((voice.outerRadiusSq - distanceSq) /
                     (voice.outerRadiusSq - voice.innerRadiusSq));
}

/// A channel of a stereo sound is heard at its side alone, in stereo.
s32 panOf(StereoSide side) {
    switch (side) {
        case StereoSide::Left:
            return mixPanLeft;
        case StereoSide::Right:
            return mixPanRight;
        case StereoSide::Centre:
            break;
    }
    return mixPanCentre;
}

}  // namespace

s32 iVolFromX(float volume) {
    // This is 100 times the base-10 logarithm: 1.0 gives 0 and 0.5 gives about -30. The lower
    // bound keeps a volume of 0 out of the logarithm.
    const float level = 43.43f * std::log(std::max(1e-20f, volume));
    return std::clamp(saturate<s32>(level), mixSilence, mixFullLevel);
}

AXAdpcmContext consoleContextOf(const StoredAdpcmContext& stored) {
    return {static_cast<u8>(stored.header), {stored.last, stored.beforeLast}};
}

AXAdpcm consoleDecoderOf(const sDSPADPCM& sample) {
    AXAdpcm decoder = {.context = consoleContextOf(sample.context)};
    for (u32 pair = 0; pair < adpcm::predictorCount; ++pair) {
        decoder.predictors[pair] = {sample.coefficients[pair][0], sample.coefficients[pair][1]};
    }
    return decoder;
}

void PlatformVoice::suspend(bool suspended) {
    // Ending a suspension does not start a voice that is paused or has ended.
    run(!suspended && isSounding());
}

void PlatformVoice::setPitch(float semitones) {
    // The ratio is in 16.16 fixed point. A sound recorded at half the output rate gives 32768 at
    // pitch 0, and 65536 when raised by 12 semitones.
    const float ratio = std::exp2(semitones / 12.0f) * info().sampleRate / axOutputRate;
    AXSetVoiceSrcRatio(consoleVoice, saturate<u32>(65536.0f * ratio));
}

void PlatformVoice::setStereoSide(StereoSide place) {
    side = place;
    if (hasConsoleVoice() && !info().flags.has(SoundFlag::Positional)) {
        iSndCalcVol();
    }
}

bool PlatformVoice::acquire(u32 consolePriority) {
    consoleVoice = AXAcquireVoice(consolePriority, dv_callback, index);
    if (consoleVoice) {
        run(false);
        MIXInitChannel(consoleVoice, mixFullLevel, mixPanCentre, mixSilence);
    }
    return hasConsoleVoice();
}

void PlatformVoice::setDecoder(const sDSPADPCM& sample) {
    AXSetVoiceAdpcm(consoleVoice, consoleDecoderOf(sample));
    AXSetVoiceSrcType(consoleVoice, AXSrcType::Linear);
}

void PlatformVoice::run(bool running) {
    AXSetVoiceState(consoleVoice, running ? AXVoiceState::Running : AXVoiceState::Stopped);
}

void PlatformVoice::silence() {
    run(false);
    MIXReleaseChannel(consoleVoice);
}

void PlatformVoice::release() {
    silence();
    AXFreeVoice(consoleVoice);
    // Cleared last, because the calls before it still need the pointer.
    consoleVoice = nullptr;
}

void PlatformVoice::iSndVolUpdate() {
    MIXUnMute(consoleVoice);
    xSndInternalUpdateVoicePos(&info());
    if (info().flags.has(SoundFlag::Positional)) {
        iSndCalcVol3d();
    } else {
        iSndCalcVol();
    }
}

/// In mono the console hears every voice in the middle, at half its power on each side. The two
/// channels of a stereo sound then add up, so each is taken down by half again: what is in the
/// middle of a stereo sound is as loud in mono as in stereo.
void PlatformVoice::iSndCalcVol() {
    constexpr float monoChannelGain = 0.5f;
    const bool folded = side != StereoSide::Centre && !gSnd.stereo;
    applyMix(folded ? monoChannelGain : 1.0f, panOf(side));
}

void PlatformVoice::iSndCalcVol3d() {
    const xVec3 offset = info().heardPosition - gSnd.heardPos;
    // The dot product is 0 both straight ahead and straight behind, so either is heard in the
    // centre.
    const s32 sideways = saturate<s8>(mixPanCentre * offset.normal().dot(gSnd.heardRight));
    applyMix(gainAt(offset.length2(), info()),
             std::clamp(mixPanCentre + sideways, mixPanRight, mixPanLeft));
}

void PlatformVoice::applyMix(float gain, s32 pan) {
    const s32 level = iVolFromX(gain * info().volume * gSnd.volumeOf(info().category));
    // The mixer takes changes, not absolute values: going from a fader of -30 to a level of -50
    // passes -20.
    MIXAdjustFader(consoleVoice, level - MIXGetFader(consoleVoice));
    MIXAdjustPan(consoleVoice, pan - MIXGetPan(consoleVoice));
}
