// All 64 voices should mix at a hundred times real time or more.

#include <benchmark/benchmark.h>

#include "authoring/sound/Adpcm.h"
#include "authoring/sound/Synth.h"
#include "bench/gameBench.h"
#include "platform/console/AXVoice.h"
#include "platform/console/aram.h"
#include "platform/console/mix.h"
#include "platform/host/audio.h"
#include "sound/voices/PlatformVoice.h"

namespace {

using namespace authoring;

// One second of synthesised sound is encoded and posted for transfer to audio memory, then every
// voice is set playing that one sample, and each timed pass runs a single audio frame. The voices
// differ in ratio, from 0xC000 for the first to 0x13E00 for the last of 64, and in mixer setting.
// The mixer's settings are updated once, after all channels are set up.
void startVoices(const sDSPADPCM& sample) {
    for (u32 index = 0; index < axVoiceCount; ++index) {
        AXVoice* voice = AXAcquireVoice(0, nullptr, index);
        AXSetVoiceAddr(voice, {true, sample.loopStart, sample.loopEnd, sample.start});
        AXSetVoiceAdpcm(voice, consoleDecoderOf(sample));
        AXSetVoiceSrcRatio(voice, 0xC000 + index * 0x200);  // Around the output's rate.
        AXSetVoiceState(voice, AXVoiceState::Running);
        MIXInitChannel(voice, mixFullLevel, static_cast<s32>(2 * index), -200);
        MIXUnMute(voice);
    }
    MIXUpdateSettings();
}

void soundMix64Voices(benchmark::State& state) {
    const Timbre busy = {.partials = {{{1, 0.4f}, {3, 0.2f}}}, .noise = 0.1f};
    const EncodedSound sound = encodeAdpcm(synthesize(Note{busy, 0.0f, 1.0f}));
    // The request holds only a view of the frames, so the encoded sound must outlive the transfer.
    ARQRequest request = {.source = sound.frames.view()};
    ARQPostRequest(&request);
    OSEnableInterrupts();

    AXInit();
    startVoices(sound.header);
    // With nobody to hear it, the mixer would only move its voices on.
    host::setAudioListener([](std::span<const s16>) {});
    for (auto _ : state) {
        console::runAudioFrame();
    }
    host::setAudioListener({});
    AXQuit();
    // Each pass makes one frame's worth of sound, so this rate is seconds of sound per second of
    // work: 100 just meets the goal.
    state.counters[timesRealTime] = {1.0 / osAudioFramesPerSecond,
                                     benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(soundMix64Voices)->Unit(benchmark::kMicrosecond);

}  // namespace
