/*
 * Plays a sound from audio memory with one console voice, whose presence is also the mark that the
 * voice is in use. `start` sets everything up with interrupts masked, and `onAudioFrame` gives the
 * console voice back once a one-shot sound has run into the silence block.
 */
#include "sound/voices/ResidentVoice.h"

#include "platform/console/mix.h"
#include "sound/voices/iSndState.h"

void ResidentVoice::init(u32 voiceIndex) {
    *this = {};
    index = voiceIndex;
}

bool ResidentVoice::start() {
    const InterruptsMasked masked;
    const iSndLookupResult* sound = iSndEnsureLookup(info().soundID);
    // Priorities below 8 divide down to 0 and are raised to 1 here. A voice already held is
    // refused before `acquire` could overwrite its pointer.
    if (!sound || hasConsoleVoice() || !acquire(std::max(consolePriorityOf(info().priority), 1u))) {
        return false;
    }
    paused = false;
    iSndPlaySound(sound->record);
    return true;
}

void ResidentVoice::iSndPlaySound(const sDSPADPCM& sample) {
    const bool loops = sample.loops != 0;
    AXSetVoiceAddr(consoleVoice, {.loops = loops,
                                  .loop = loops ? sample.loopStart.get() : iSndShared.zero_point,
                                  .end = sample.loopEnd,
                                  .current = sample.start});
    AXSetVoiceType(consoleVoice, AXVoiceType::Normal);
    setDecoder(sample);
    if (loops) {
        AXSetVoiceAdpcmLoop(consoleVoice, consoleContextOf(sample.loopContext));
    }
    setPitch(info().pitch);
    iSndVolUpdate();
    MIXUpdateSettings();
    run(true);
}

void ResidentVoice::pause(bool nowPaused) {
    paused = nowPaused;
    run(!paused);
}

void ResidentVoice::onAudioFrame() {
    const AXAddresses& addresses = axGetVoiceAddr(consoleVoice);
    if (!addresses.loops && iSndShared.isInSilence(addresses.current)) {
        release();
    }
}

void ResidentVoice::onDropped() {
    silence();
    // Not freed with `release`, since the console is already taking it.
    consoleVoice = nullptr;
}
