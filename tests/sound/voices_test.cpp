// The console's audio libraries, and the encoder that feeds them.

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "authoring/art/noise.h"
#include "authoring/sound/Adpcm.h"
#include "authoring/sound/Synth.h"
#include "platform/console/aram.h"
#include "platform/console/ax.h"
#include "platform/console/interrupts.h"
#include "platform/console/mix.h"
#include "sound/voices/PlatformVoice.h"
#include "tests/harness/BareConsole.h"
#include "tests/sound/Listening.h"

namespace {

using namespace authoring;

// Plays encoded sounds on the console's voices and checks the samples that come out, with no sound
// layer between. A sound's frames are copied into audio memory, a voice is pointed at them, and
// osIdle() lets time pass while a listener collects the mix. The decoder is compared with FFmpeg's
// and with the wave that was encoded. LateListener runs the same scene twice, to show that mixing
// skipped while nobody listened leaves no trace. The remaining tests cover how voices are taken
// and how audio memory is handed out.
constexpr u32 unitRatio = 0x10000;

/// Where a voice that plays once is left when it ends; silent.
constexpr u32 parking = 0x100002;

class ConsoleVoices : public testing::Test {
protected:
    ConsoleVoices() {
        // Room for three allocations; the last test counts on a fourth being refused.
        ARInit(3);
        AXInit();
        MIXInit();
    }

    /// Plays it alone on the left, where the output is the decoder's own.
    std::vector<s16> play(const EncodedSound& sound) {
        ARQRequest request = {.source = sound.frames.view()};
        ARQPostRequest(&request);
        // Carries out the queued copy, so the frames are in audio memory before the voice starts
        // to read them.
        osPoll();

        voice = AXAcquireVoice(0, nullptr, 0);
        // The fields are whether it loops, where it goes after the end, the end, and where it
        // begins. A voice that does not loop goes on to `parking` and stays there.
        AXSetVoiceAddr(voice, {false, parking, sound.header.loopEnd, sound.header.start});
        AXSetVoiceAdpcm(voice, consoleDecoderOf(sound.header));
        AXSetVoiceSrcRatio(voice, unitRatio);
        AXSetVoiceState(voice, AXVoiceState::Running);
        MIXInitChannel(voice, mixFullLevel, mixPanLeft, mixFullLevel);
        MIXUnMute(voice);
        MIXUpdateSettings();

        std::vector<s16> left;
        host::setAudioListener([&](std::span<const s16> mix) {
            // The mix alternates left and right samples, so every second one is the left.
            for (std::size_t index = 0; index < mix.size(); index += 2) {
                left.push_back(mix[index]);
            }
        });
        constexpr u32 resamplerDelay = 2;
        // Waits for two samples more than the sound has: the resampler's first two outputs come
        // before the sound and are cut off below.
        while (left.size() < sound.header.sampleCount + resamplerDelay) {
            osIdle();
        }
        // The listener holds a reference to the local `left` and must not outlive it.
        host::setAudioListener({});
        return {&left[resamplerDelay], &left[resamplerDelay] + sound.header.sampleCount};
    }

    BareConsole console;
    AXVoice* voice = nullptr;
};

// Returns an empty vector if FFmpeg fails at any step, which the caller's check of the size
// catches.
std::vector<s16> decodeWithFFmpeg(const EncodedSound& sound) {
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_ADPCM_THP);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    av_channel_layout_default(&context->ch_layout, 1);
    context->sample_rate = host::audioRate;
    context->extradata_size = sizeof sound.header.coefficients;
    // FFmpeg reads the THP coefficients from the extradata and wants zeroed padding after them. It
    // has to come from FFmpeg's own allocator, because avcodec_free_context() frees it.
    context->extradata =
        static_cast<u8*>(av_mallocz(context->extradata_size + AV_INPUT_BUFFER_PADDING_SIZE));
    std::memcpy(context->extradata, sound.header.coefficients, context->extradata_size);

    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    av_new_packet(packet, static_cast<int>(sound.frames.size()));
    std::ranges::copy(sound.frames.view(), packet->data);

    std::vector<s16> samples;
    if (avcodec_open2(context, codec, nullptr) == 0 && avcodec_send_packet(context, packet) == 0 &&
        avcodec_receive_frame(context, frame) == 0) {
        const auto* first = reinterpret_cast<const s16*>(frame->data[0]);
        samples.assign(first, first + frame->nb_samples);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    return samples;
}

TEST_F(ConsoleVoices, DecodeAnyFramesExactlyAsFFmpegDoes) {
    Dice dice(7);
    // The length has to fill whole frames of 14 samples, or FFmpeg would return more than
    // sampleCount. At 32 kHz, 0.35 s is 11,200 samples, or 800 frames.
    EncodedSound sound = encodeAdpcm(listening::tone(100, 0.35f));
    for (u32 pair = 0; pair < adpcm::predictorCount; ++pair) {
        // Pair 0 gets almost the full 16-bit range. Weights that large drive sums past 16 bits,
        // where both decoders must clamp alike.
        const float reach = pair == 0 ? 32767.0f : 2500.0f;
        for (be<s16>& weight : sound.header.coefficients[pair]) {
            weight = static_cast<s16>(dice.between(-reach, reach));
        }
    }
    for (u8& byte : std::span(sound.frames.data(), sound.frames.size())) {
        // The cast drops the fraction, so 255.99 makes 255 reachable without ever exceeding a
        // byte.
        byte = static_cast<u8>(dice.between(0, 255.99f));
    }
    // The voice starts with the predictor and scale stored here, which must match the first
    // frame's header byte now that the frames are random.
    sound.header.context.header = *sound.frames.data();

    const std::vector<s16> expected = decodeWithFFmpeg(sound);
    ASSERT_EQ(expected.size(), sound.header.sampleCount);
    EXPECT_EQ(play(sound), expected);
}

// The limits are ratios of signal to noise power: 55 dB allows noise of about 1/316,000 of the
// signal, and 20 dB allows 1/100. Noise is the hardest to predict from earlier samples, so it has
// the lowest limit.
TEST_F(ConsoleVoices, PlayWhatWasEncodedWithLittleNoise) {
    const Timbre bright = {.partials = {{{1, 0.4f}, {2, 0.2f}, {3, 0.1f}, {5, 0.05f}}}};
    const struct {
        Wave wave;
        float leastDecibels;
    } cases[] = {
        {listening::tone(110, 0.2f), 55},
        {synthesize(Note{bright, 0.0f, 0.2f, 660}), 33},
        {synthesize(Note{{.noise = 0.3f}, 0.0f, 0.2f, 5000}), 20},
    };
    for (const auto& [wave, leastDecibels] : cases) {
        const std::vector<s16> played = play(encodeAdpcm(wave));
        double signal = 0.0;
        double noise = 0.0;
        for (std::size_t index = 0; index < played.size(); ++index) {
            signal += std::pow(wave.samples[index], 2);
            noise += std::pow(wave.samples[index] - played[index] / 32767.0, 2);
        }
        EXPECT_GT(10.0 * std::log10(signal / noise), leastDecibels);
        // A voice that has played once must have come to rest in the silence.
        EXPECT_EQ(axGetVoiceAddr(voice).current, parking);
    }
}

TEST_F(ConsoleVoices, TheLeastImportantIsTakenOnlyForAMoreImportantSound) {
    // Static, so that the lambda needs no capture and can be passed as a plain function.
    static std::vector<u32> dropped;
    const auto notice = [](AXVoice* taken) { dropped.push_back(axGetVoiceUserValue(taken)); };
    // Takes all the voices, with priority 0 for number 40 and 9 for the others. The first further
    // request at 9 takes voice 40; the second finds nothing below 9, gets null and drops nobody.
    for (u32 index = 0; index < axVoiceCount; ++index) {
        ASSERT_NE(AXAcquireVoice(index == 40 ? 0 : 9, notice, index), nullptr);
    }
    EXPECT_NE(AXAcquireVoice(9, notice, 99), nullptr);
    EXPECT_EQ(AXAcquireVoice(9, notice, 99), nullptr);
    EXPECT_EQ(dropped, std::vector<u32>{40});
}

/// What a run of the audio frames hears, frame by frame: from power-on, one voice loops resampled
/// and another loops until it is stopped, after which what it left dies away; a short sound plays
/// once and its voice is freed as it ends, as the sound layer does; and the looping sound may be
/// written over with another while it plays.
struct LateListener {
    // Never reached by the count of frames, so the event does not happen.
    static constexpr u32 noFrame = ~0u;
    // Must lie beyond the looping sound's frames, which are loaded at address 0.
    static constexpr u32 shortSoundPlace = 0x4000;  ///< In bytes.

    // Everything here is static because afterFrame() takes no arguments and has no other way to
    // reach it.
    static inline u32 frames = 0;
    static inline u32 stopAt = 0;
    static inline u32 shortSoundAt = 0;
    static inline u32 overwriteAt = noFrame;
    static inline u32 listenFrom = 0;
    static inline u32 until = 0;
    static inline AXVoice* stopping = nullptr;
    static inline AXVoice* shortVoice = nullptr;
    static inline const EncodedSound* shortSound = nullptr;
    static inline ARQRequest overwrite;
    static inline std::vector<s16> heard;

    static void keep(std::span<const s16> samples) {
        heard.insert(heard.end(), samples.begin(), samples.end());
    }

    static AXVoice* start(const AXAddresses& addresses, const sDSPADPCM& header, u32 ratio,
                          s32 pan) {
        AXVoice* voice = AXAcquireVoice(0, nullptr, 0);
        AXSetVoiceAddr(voice, addresses);
        AXSetVoiceAdpcm(voice, consoleDecoderOf(header));
        AXSetVoiceSrcRatio(voice, ratio);
        AXSetVoiceState(voice, AXVoiceState::Running);
        MIXInitChannel(voice, mixFullLevel, pan, mixFullLevel);
        MIXUnMute(voice);
        MIXUpdateSettings();
        return voice;
    }

    static void startShortSound() {
        // Voice addresses count nibbles, two to a byte, so byte 0x4000 is nibble 0x8000. `parking`
        // is absolute and gets no offset.
        constexpr u32 offset = 2 * shortSoundPlace;  // In nibbles.
        const sDSPADPCM& header = shortSound->header;
        shortVoice = start({false, parking, offset + header.loopEnd,
                            offset + header.start},
                           header, unitRatio, mixPanCentre);
    }

    // Called after each audio frame. It counts first, so frame numbers start at 1. A listener set
    // after frame 30 and removed after frame 40 hears frames 31 to 40, ten in all.
    static void afterFrame() {
        ++frames;
        if (frames == stopAt) {
            AXSetVoiceState(stopping, AXVoiceState::Stopped);
        }
        if (frames == shortSoundAt) {
            startShortSound();
        }
        // The voice has reached the silence, so its sound is over. Clearing the pointer keeps it
        // from being freed again after the next frame.
        if (shortVoice && axGetVoiceAddr(shortVoice).current == parking) {
            AXFreeVoice(shortVoice);
            shortVoice = nullptr;
        }
        if (frames == overwriteAt) {
            ARQPostRequest(&overwrite);
        }
        if (frames == listenFrom) {
            host::setAudioListener(keep);
        }
        if (frames == until) {
            host::setAudioListener({});
        }
    }

    /// Heard after frame `listenFrom`, up to frame `until`.
    static std::vector<s16> run(const EncodedSound& sound, const EncodedSound& once,
                                const EncodedSound& other) {
        // Starts the libraries afresh, so a second run does not inherit voices or mixer state from
        // the first.
        AXInit();
        MIXInit();
        // Loaded anew for every run, since the run before may have written over the looping sound.
        ARQRequest loaded[] = {{.source = sound.frames.view()},
                               {.source = once.frames.view(), .destination = shortSoundPlace}};
        for (ARQRequest& request : loaded) {
            ARQPostRequest(&request);
        }
        osPoll();
        overwrite = {.source = other.frames.view()};
        shortSound = &once;
        shortVoice = nullptr;

        const AXAddresses looping = {true, sound.header.start, sound.header.loopEnd,
                                     sound.header.start};
        // Ratios are 16.16 fixed point with 0x10000 for 1, so these are 1.5 and 0.75. Neither is
        // whole, so the voices stop between samples and the resampler's position matters as well.
        start(looping, sound.header, unitRatio * 3 / 2, mixPanLeft);
        stopping = start(looping, sound.header, unitRatio * 3 / 4, mixPanRight);

        frames = 0;
        heard.clear();
        // afterFrame() first compares with 1, so a listener from the very start has to be set
        // here.
        if (listenFrom == 0) {
            host::setAudioListener(keep);
        }
        AXRegisterCallback(afterFrame);
        while (frames < until) {
            osIdle();
        }
        AXRegisterCallback(nullptr);
        return heard;
    }
};

// The first run is heard throughout and the second from `listenFrom` on. What the second hears
// must equal the end of the first, sample for sample, although the frames before it had no
// listener.
TEST_F(ConsoleVoices, AMixThatNobodyHeardGoesOnAsIfItHadBeenHeard) {
    const EncodedSound sound = encodeAdpcm(listening::endlessTone(440));
    const EncodedSound once = encodeAdpcm(listening::tone(660, 0.03f));
    const EncodedSound other = encodeAdpcm(listening::endlessTone(300));
    const struct {
        const char* what;
        u32 stopAt;
        u32 shortSoundAt;
        u32 overwriteAt;
        u32 listenFrom;
        u32 until;
        bool stopRings;  ///< Whether the stopped voice's side still rings when he comes.
    } cases[] = {
        {"just after the stop", 29, 20, LateListener::noFrame, 30, 40, true},
        {"as what the stop and the short sound left rings", 31, 24, LateListener::noFrame, 33, 45,
         true},
        {"once all that they left has died away", 29, 20, LateListener::noFrame, 45, 55, false},
        // Between two rounds of the looping sound, so that what its voices owe spans the change.
        {"after the looping sound was written over", 23, 14, 20, 24, 35, true},
    };
    for (const auto& [what, stopAt, shortSoundAt, overwriteAt, listenFrom, until, stopRings] :
         cases) {
        SCOPED_TRACE(what);
        LateListener::stopAt = stopAt;
        LateListener::shortSoundAt = shortSoundAt;
        LateListener::overwriteAt = overwriteAt;
        LateListener::until = until;
        LateListener::listenFrom = 0;
        const std::vector<s16> throughout = LateListener::run(sound, once, other);
        LateListener::listenFrom = listenFrom;
        const std::vector<s16> late = LateListener::run(sound, once, other);

        constexpr std::size_t frameSize =
            axOutputRate / osAudioFramesPerSecond * host::audioChannels;
        ASSERT_EQ(throughout.size(), until * frameSize);
        ASSERT_EQ(late.size(), (until - listenFrom) * frameSize);
        // Both runs stop at `until`, so the late one lines up with the end of the full one.
        EXPECT_TRUE(std::ranges::equal(late, std::span(throughout).last(late.size())));
        // Sample 1 is the first on the right, the side of the stopped voice. After a stop at frame
        // 29 it must still ring at 30, but be exactly zero at 45.
        EXPECT_EQ(late[1] != 0, stopRings);
    }
}

TEST_F(ConsoleVoices, AudioMemoryIsAStackAndARemovedTransferCopiesNothing) {
    // Blocks are rounded up to 32 bytes, so a block of 1 byte puts the next at 32. The request for
    // all of the memory fails and uses up none of the three places.
    EXPECT_EQ(ARAlloc(1), 0u);
    EXPECT_EQ(ARAlloc(arSize), std::nullopt);
    EXPECT_EQ(ARAlloc(100), 32u);
    // Frees the newest block, the 100 bytes at 32, so the next one lands at 32 again.
    ARFree();
    EXPECT_EQ(ARAlloc(32), 32u);
    EXPECT_EQ(ARAlloc(32), 64u);
    // Refused for lack of a place, not of memory: the blocks at 0, 32 and 64 are the three that
    // ARInit() allowed.
    EXPECT_EQ(ARAlloc(32), std::nullopt);

    const u8 bytes[] = {1, 2};
    ARQRequest removed = {.source = bytes};
    // Just the first of its two bytes fits. The second is dropped rather than wrapped round to
    // address 0.
    ARQRequest overTheEnd = {.source = bytes, .destination = arSize - 1};
    ARQPostRequest(&removed);
    ARQPostRequest(&overTheEnd);
    ARQRemoveRequest(&removed);
    osPoll();
    // Address 0 is where the removed request would have written its 1, and where a wrapped byte
    // would have landed.
    EXPECT_EQ(console::audioMemory().front(), 0);
    EXPECT_EQ(console::audioMemory().back(), 1);
}

}  // namespace
