/*
 * Decodes a movie with FFmpeg into RGBA pictures and queues its sound on the console's line-in.
 * Movie::open sets up the container, the pictures and the sound in that order; each decodeFrame
 * then takes one picture through receivePicture and convertPicture. readAhead feeds both sides,
 * queueing picture packets and playing sound packets on the spot. Both decoders write to one
 * shared AVFrame, so a received picture has to be converted before anything more is read.
 */
#include "platform/movie/Movie.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/report.h"
#include "platform/console/lineIn.h"
#include "platform/host/audio.h"
#include "platform/host/clock.h"

namespace {

constexpr int largestSide = 4096;
constexpr int readSize = 32 * 1024;

/// Containers that hold their own data. Playlists and scripts are not among them.
constexpr const char* containers = "avi,bink,matroska,mov,mpeg,nut,ogg";

/// Reading this many frames ahead keeps the sound from running dry.
constexpr std::size_t framesAhead = 8;

/// Pictures beyond this rate are damage: no screen shows them, and the movie would be over at once.
constexpr double highestFrameRate = 240.0;

/// Sound beyond these is damage: the resampler would spend seconds making filters for it.
constexpr int highestSampleRate = 192'000;
constexpr int mostChannels = 8;

// FFmpeg's free functions take the address of a pointer and null it. The address of the deleter's
// own copy will do, since the unique_ptr is done with the object.
template <class Object, void (*Free)(Object**)>
struct Freer {
    void operator()(Object* object) const { Free(&object); }
};

template <class Object, void (*Free)(Object**)>
using Owned = std::unique_ptr<Object, Freer<Object, Free>>;

void freeInput(AVIOContext** input) {
    // FFmpeg may have replaced the buffer that avio_alloc_context was given, so the current one is
    // freed, and before the context that points to it.
    av_freep(&(*input)->buffer);
    avio_context_free(input);
}

void freeScaler(SwsContext** scaler) {
    sws_freeContext(*scaler);
}

using Packet = Owned<AVPacket, av_packet_free>;
using Decoder = Owned<AVCodecContext, avcodec_free_context>;

struct File {
    u32 size = 0;
    Movie::ReadFunction read;
    u32 position = 0;
};

int readFile(void* opaque, u8* buffer, int wanted) {
    File& file = *static_cast<File*>(opaque);
    // In a file of 100000 bytes, a read of 32768 from 98304 gets the last 1696. The next one gets
    // 0, which FFmpeg wants reported as AVERROR_EOF. The subtraction cannot wrap, as seekFile
    // keeps the position within the size.
    const u32 count = std::min<u32>(wanted, file.size - file.position);
    if (count == 0) {
        return AVERROR_EOF;
    }
    if (!file.read(file.position, {buffer, count})) {
        return AVERROR(EIO);
    }
    file.position += count;
    return static_cast<int>(count);
}

s64 seekFile(void* opaque, s64 offset, int whence) {
    File& file = *static_cast<File*>(opaque);
    if (whence == AVSEEK_SIZE) {
        return file.size;
    }
    // AVSEEK_FORCE is only a hint and is masked off. A seek to exactly the size is allowed, and
    // the next read then reports the end.
    if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0 || offset > file.size) {
        return AVERROR(EINVAL);
    }
    return file.position = static_cast<u32>(offset);
}

// Installed as io_open, so that a container which refers to further files cannot have them opened.
int refuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

Decoder openDecoder(const AVStream& stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    Decoder decoder(avcodec_alloc_context3(codec));
    // Caps the area at 4096 x 4096 = 16777216 pixels, also for pictures whose size changes in
    // mid-stream, after openVideo has checked the header.
    decoder->max_pixels = s64{largestSide} * largestSide;
    decoder->flags |= AV_CODEC_FLAG_BITEXACT;
    const bool open = codec && avcodec_parameters_to_context(decoder.get(), stream.codecpar) >= 0 &&
                      avcodec_open2(decoder.get(), codec, nullptr) >= 0;
    return open ? std::move(decoder) : nullptr;
}

}  // namespace

struct Movie::State {
    // Members are destroyed in reverse order, so the container closes while `input` still exists,
    // and `input` goes before the `file` that it reads. FFmpeg keeps the address of `file`, so a
    // State must stay where it was made.
    File file;
    Owned<AVIOContext, freeInput> input;
    Owned<AVFormatContext, avformat_close_input> container;
    Owned<AVFrame, av_frame_free> frame{av_frame_alloc()};
    bool endOfFile = false;
    bool broken = false;

    int videoStream = -1;
    Decoder video;
    std::deque<Packet> videoPackets;
    Owned<SwsContext, freeScaler> scaler;
    int width = 0;
    int height = 0;
    double framesPerSecond = 0.0;
    std::vector<iColor_tag> pixels;
    u32 currentFrame = 0;

    int audioStream = -1;
    Decoder audio;
    Owned<SwrContext, swr_free> resampler;
    s32 volume = fullVolume;
    std::size_t samplesToSkip = 0;

    std::optional<s64> startTick;  ///< When frame 0 was due, or would have been.
    s64 pauseTick = 0;

    bool openContainer();
    /// Gives what is wrong with the pictures, or nothing.
    std::string openVideo();
    void openAudio();
    void readAhead();
    void playSound(const AVPacket& packet);
    bool receivePicture();
    bool convertPicture();

    // Counted from frame 0 each time, so rounding errors do not add up. At 25 pictures a second,
    // frame 50 is due 2 * ticksPerSecond after the start.
    s64 ticksTo(u32 frameNumber) const {
        return std::llround(frameNumber * (host::ticksPerSecond / framesPerSecond));
    }
};

bool Movie::State::openContainer() {
    input.reset(avio_alloc_context(static_cast<u8*>(av_malloc(readSize)), readSize, 0, &file,
                                   readFile, nullptr, seekFile));
    AVFormatContext* opened = avformat_alloc_context();
    opened->pb = input.get();
    opened->io_open = refuseToOpen;
    opened->format_whitelist = av_strdup(containers);
    opened->protocol_whitelist = av_strdup("none");
    // On failure this frees the context itself, so `container` takes it over only after success.
    if (avformat_open_input(&opened, "", nullptr, nullptr) < 0) {
        return false;
    }
    container.reset(opened);
    return avformat_find_stream_info(opened, nullptr) >= 0;
}

std::string Movie::State::openVideo() {
    videoStream = av_find_best_stream(container.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoStream < 0) {
        return "it has no pictures";
    }
    AVStream* stream = container->streams[videoStream];
    width = stream->codecpar->width;
    height = stream->codecpar->height;
    framesPerSecond = av_q2d(av_guess_frame_rate(container.get(), stream, nullptr));
    video = openDecoder(*stream);
    if (!video) {
        return "its pictures cannot be decoded";
    }
    if (std::min(width, height) < 1 || std::max(width, height) > largestSide) {
        return "its pictures are " + std::to_string(width) + " by " + std::to_string(height) +
               ", not 1 to " + std::to_string(largestSide) + " a side";
    }
    // The negated range also refuses NaN, which a rate of 0/0 gives. The divisions by
    // framesPerSecond elsewhere rely on it not being 0.
    if (!(framesPerSecond >= 1.0 && framesPerSecond <= highestFrameRate)) {
        char rate[32];
        std::snprintf(rate, sizeof rate, "%g", framesPerSecond);
        return std::string("it has ") + rate + " pictures a second, not 1 to " +
               std::to_string(static_cast<int>(highestFrameRate));
    }
    pixels.resize(static_cast<std::size_t>(width) * height);
    return {};
}

/// A movie whose sound cannot be played runs silent.
void Movie::State::openAudio() {
    audioStream = av_find_best_stream(container.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    audio = audioStream >= 0 ? openDecoder(*container->streams[audioStream]) : nullptr;
    // Left without settings: swr_convert_frame takes them from the first pair of frames.
    resampler.reset(swr_alloc());
}

namespace {

/// False, and the movie runs silent from there, when the sound is beyond what is ever recorded.
bool isPlayable(const AVFrame& sound) {
    if (sound.sample_rate < 1 || sound.sample_rate > highestSampleRate) {
        reportProblem("a movie's sound has %d samples a second, not 1 to %d, and is left out",
                      sound.sample_rate, highestSampleRate);
        return false;
    }
    if (sound.ch_layout.nb_channels < 1 || sound.ch_layout.nb_channels > mostChannels) {
        reportProblem("a movie's sound has %d channels, not 1 to %d, and is left out",
                      sound.ch_layout.nb_channels, mostChannels);
        return false;
    }
    return true;
}

}  // namespace

void Movie::State::playSound(const AVPacket& packet) {
    avcodec_send_packet(audio.get(), &packet);
    while (avcodec_receive_frame(audio.get(), frame.get()) >= 0) {
        if (!isPlayable(*frame)) {
            // readAhead plays sound only while `audio` is set, so the problem is reported once and
            // later sound packets are dropped.
            audio.reset();
            return;
        }
        // Some streams tell only the number of channels. The usual arrangement for that number is
        // then assumed, such as stereo for 2.
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
        }
        const Owned<AVFrame, av_frame_free> mixed(av_frame_alloc());
        mixed->format = AV_SAMPLE_FMT_S16;
        mixed->sample_rate = host::audioRate;
        av_channel_layout_default(&mixed->ch_layout, host::audioChannels);
        if (swr_convert_frame(resampler.get(), mixed.get(), frame.get()) < 0) {
            return;
        }
        const std::span samples(reinterpret_cast<s16*>(mixed->data[0]),
                                mixed->nb_samples * host::audioChannels);
        // At volume 16384 a sample of 1000 becomes 500. The largest product in size, 32768 * 32768
        // = 1073741824, fits in an int, and as setVolume allows no more than fullVolume, the
        // result fits in an s16.
        for (s16& sample : samples) {
            sample = static_cast<s16>(sample * volume / fullVolume);
        }
        // With 5000 to skip and blocks of 2048, two blocks are dropped whole; the third loses 904
        // and queues 1144.
        const std::size_t skipped = std::min(samplesToSkip, samples.size());
        samplesToSkip -= skipped;
        console::lineInQueue(samples.subspan(skipped));
    }
}

// Reads until eight picture packets wait or the file ends. Sound packets lie among those of the
// pictures, so this also settles how far ahead sound is queued.
void Movie::State::readAhead() {
    while (!endOfFile && videoPackets.size() < framesAhead) {
        Packet packet(av_packet_alloc());
        if (const int result = av_read_frame(container.get(), packet.get()); result < 0) {
            // Set on a read error as well, so reading is not tried again, while the packets
            // already queued still get decoded.
            endOfFile = true;
            broken |= result != AVERROR_EOF;
        } else if (packet->stream_index == videoStream) {
            videoPackets.push_back(std::move(packet));
        } else if (packet->stream_index == audioStream && audio) {
            playSound(*packet);
        }
    }
}

bool Movie::State::receivePicture() {
    while (true) {
        readAhead();
        int result = avcodec_receive_frame(video.get(), frame.get());
        if (result >= 0) {
            ++currentFrame;
            return true;
        }
        if (result == AVERROR(EAGAIN)) {
            // No packet tells the decoder to give up the frames that it still holds.
            result = avcodec_send_packet(
                video.get(), videoPackets.empty() ? nullptr : videoPackets.front().get());
            if (!videoPackets.empty()) {
                videoPackets.pop_front();
            }
        }
        if (result < 0) {
            // Running dry early counts as damage, as with 290 pictures where the container
            // promises 300. A container that gives no number has 0 here, so its end passes as a
            // proper one.
            broken |=
                result != AVERROR_EOF || currentFrame < container->streams[videoStream]->nb_frames;
            return false;
        }
    }
}

bool Movie::State::convertPicture() {
    // sws_getCachedContext returns the context it is given or frees it and makes another, so
    // ownership is released to it and the result taken back.
    scaler.reset(sws_getCachedContext(scaler.release(), frame->width, frame->height,
                                      static_cast<AVPixelFormat>(frame->format), width, height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // The scaler writes whole groups of pixels, so it gets a picture of its own, with padded rows.
    const Owned<AVFrame, av_frame_free> converted(av_frame_alloc());
    if (!scaler || sws_scale_frame(scaler.get(), converted.get(), frame.get()) < 0) {
        broken = true;
        return false;
    }
    // Rows of `converted` are linesize bytes apart, which may be more than width * 4, while
    // `pixels` has no gaps.
    for (std::ptrdiff_t row = 0; row < height; ++row) {
        const auto* source =
            reinterpret_cast<const iColor_tag*>(converted->data[0] + row * converted->linesize[0]);
        std::copy_n(source, width, pixels.begin() + row * width);
    }
    return true;
}

Movie::Movie(std::unique_ptr<State> state) : state_(std::move(state)) {}

Movie::~Movie() {
    console::lineInClear();
}

Movie::Opening Movie::open(u32 fileSize, ReadFunction read) {
    av_log_set_level(AV_LOG_QUIET);
    auto state = std::make_unique<State>();
    state->file = {fileSize, std::move(read)};
    if (!state->openContainer()) {
        return {.problem = "it is no movie of a kind that the game plays"};
    }
    if (std::string problem = state->openVideo(); !problem.empty()) {
        return {.problem = std::move(problem)};
    }
    state->openAudio();
    return {.movie = std::unique_ptr<Movie>(new Movie(std::move(state)))};
}

int Movie::width() const {
    return state_->width;
}

int Movie::height() const {
    return state_->height;
}

void Movie::setVolume(s32 volume) {
    state_->volume = std::clamp(volume, 0, fullVolume);
}

void Movie::skipTo(u32 frame) {
    // Frame 50 at 25 pictures a second is 2 seconds in, so 2 * audioRate samples go for each
    // channel. The cast comes before the product with the channels, which keeps the count a
    // multiple of them and each channel in its place. It is set before the loop, as receivePicture
    // plays sound while it reads.
    state_->samplesToSkip =
        host::audioChannels *
        static_cast<std::size_t>(frame / state_->framesPerSecond * host::audioRate);
    // The pictures are decoded but not converted: later ones may be built on earlier ones.
    while (state_->currentFrame < frame && state_->receivePicture()) {
    }
}

// Resuming moves the start by the length of the pause: with a start at 1000, a pause at 5000 and a
// resume at 7000, it becomes 3000.
void Movie::pause(bool paused) {
    console::lineInPause(paused);
    if (paused) {
        state_->pauseTick = host::now();
    } else if (state_->startTick) {
        *state_->startTick += host::now() - state_->pauseTick;
    }
}

bool Movie::frameIsDue() const {
    // A picture goes up at the retrace after it is drawn, and that is late enough.
    return !state_->startTick || host::now() + host::ticksPerFrame / 2 >=
                                     *state_->startTick + state_->ticksTo(state_->currentFrame);
}

bool Movie::decodeFrame() {
    // Set back so that the current frame is due now. After skipTo(50) at 25 pictures a second, the
    // start lies 2 seconds in the past.
    if (!state_->startTick) {
        state_->startTick = host::now() - state_->ticksTo(state_->currentFrame);
    }
    return state_->receivePicture() && state_->convertPicture();
}

bool Movie::isBroken() const {
    return state_->broken;
}

std::span<const iColor_tag> Movie::pixels() const {
    // Overwritten in place by each converted picture. The vector keeps its size after open, so the
    // span stays valid as long as the movie.
    return state_->pixels;
}

u32 Movie::currentFrame() const {
    return state_->currentFrame;
}

float Movie::secondsShown() const {
    return static_cast<float>(state_->currentFrame / state_->framesPerSecond);
}
