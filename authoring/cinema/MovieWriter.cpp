/*
 * Encodes a movie in memory with FFmpeg's libraries. writeMovie drives a MovieWriter through a
 * fixed order: begin sets up the streams and writes the header, then each frame's sound and
 * picture are added in turn, and end finishes the file and returns its bytes. The two kinds of
 * data share one reusable packet, which write hands to the container and empties again. A failure
 * in a checked library call becomes an Error, and the destructor frees the contexts.
 */
#include "authoring/cinema/MovieWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cmath>

#include "authoring/Error.h"
#include "platform/base/convert.h"

namespace authoring {
namespace {

/// From 1, the finest, to 31.
constexpr int quantiser = 2;

// FFmpeg's functions report failure as a negative number; zero and above are success.
void check(int result, const char* step) {
    if (result < 0) {
        throw Error(std::string("a movie cannot be written: ") + step + " failed");
    }
}

class MovieWriter {
public:
    // The destructor frees raw pointers, so a copy would free them a second time.
    MovieWriter(const MovieWriter&) = delete;

    MovieWriter() { av_log_set_level(AV_LOG_ERROR); }

    // These functions accept null, so it also works when begin never ran or stopped partway.
    ~MovieWriter() {
        sws_freeContext(scaler_);
        av_packet_free(&packet_);
        av_frame_free(&frame_);
        avcodec_free_context(&encoder_);
        avformat_free_context(container_);
    }

    void begin(const Image& firstPicture, int framesPerSecond, u32 sampleRate) {
        check(avformat_alloc_output_context2(&container_, nullptr, "avi", nullptr),
              "the container");
        // Together with the encoder's flag of the same name, keeps the library's version text out
        // of the file, so that equal input gives equal bytes.
        container_->flags |= AVFMT_FLAG_BITEXACT;
        // The video stream must be added first: addPicture writes to stream 0 and addSound to
        // stream 1. Both must exist before the header is written.
        addVideoStream(firstPicture, framesPerSecond);
        addAudioStream(static_cast<int>(sampleRate));
        check(avio_open_dyn_buf(&container_->pb), "the buffer");
        check(avformat_write_header(container_, nullptr), "the header");
    }

    void addPicture(const Image& picture, int number) {
        // The encoder may still hold a reference to the frame's last buffer, which must not be
        // overwritten under it.
        check(av_frame_make_writable(frame_), "a frame");
        const auto* pixels = reinterpret_cast<const u8*>(picture.pixels.data());
        const int pitch = picture.width * static_cast<int>(sizeof(iColor_tag));
        const u8* const planes[4] = {pixels};
        const int pitches[4] = {pitch};
        sws_scale(scaler_, planes, pitches, 0, picture.height, frame_->data, frame_->linesize);
        // Counted in the encoder's time base, where one unit is one frame.
        frame_->pts = number;
        frame_->quality = encoder_->global_quality;
        check(avcodec_send_frame(encoder_, frame_), "encoding");
        // Takes packets until the encoder asks for more input, which is reported as a negative
        // result.
        while (avcodec_receive_packet(encoder_, packet_) >= 0) {
            write(*container_->streams[0]);
        }
    }

    // Writes the samples from `first` up to but not including `end`. Past the end of the sound it
    // writes silence, so the sound lasts as long as the pictures. Values beyond full scale are
    // clamped.
    void addSound(const Wave& sound, std::size_t first, std::size_t end) {
        check(av_new_packet(packet_, static_cast<int>((end - first) * sizeof(s16))), "a packet");
        auto* samples = reinterpret_cast<le<s16>*>(packet_->data);
        for (std::size_t index = first; index < end; ++index) {
            *samples++ = saturate<s16>(
                index < sound.samples.size() ? sound.samples[index] * INT16_MAX : 0.0f);
        }
        // The audio time base is one sample, so the index of the first sample is the packet's
        // time.
        packet_->pts = packet_->dts = static_cast<s64>(first);
        write(*container_->streams[1]);
    }

    Bytes end() {
        // For AVI this also goes back to fill in lengths that weren't known when the header was
        // written, so it must come after the last packet.
        check(av_write_trailer(container_), "the trailer");
        u8* data = nullptr;
        // Copied before the buffer is closed, which writes zeros wherever the trailer left off.
        const int size = avio_get_dyn_buf(container_->pb, &data);
        Bytes file =
            Bytes().addText({reinterpret_cast<const char*>(data), static_cast<std::size_t>(size)});
        // Closing hands over ownership of the buffer, which is why it is freed here; the earlier
        // call merely lent it.
        avio_close_dyn_buf(container_->pb, &data);
        av_free(data);
        return file;
    }

private:
    void addVideoStream(const Image& picture, int framesPerSecond) {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        encoder_ = avcodec_alloc_context3(codec);
        encoder_->width = frame_->width = picture.width;
        encoder_->height = frame_->height = picture.height;
        // This format stores colour at half the width and half the height, hence the need for even
        // sides. The frame's size and format must be set before its buffer is allocated below.
        frame_->format = encoder_->pix_fmt = AV_PIX_FMT_YUV420P;
        encoder_->time_base = {1, framesPerSecond};
        encoder_->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_QSCALE;
        // With the QSCALE flag, the encoder keeps a constant quality and not a bit rate. FFmpeg
        // counts quality in lambda units, 118 to a quantiser step, so 2 gives 236.
        encoder_->global_quality = quantiser * FF_QP2LAMBDA;
        check(avcodec_open2(encoder_, codec, nullptr), "the encoder");
        check(av_frame_get_buffer(frame_, 0), "a frame");
        // Source and target sizes are equal, so this converts only the colour format.
        scaler_ = sws_getContext(picture.width, picture.height, AV_PIX_FMT_RGBA, picture.width,
                                 picture.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr,
                                 nullptr);

        AVStream* stream = avformat_new_stream(container_, nullptr);
        stream->time_base = encoder_->time_base;
        check(avcodec_parameters_from_context(stream->codecpar, encoder_), "the video stream");
    }

    // Has no encoder, as the samples go into the file as they are, so the parameters are filled in
    // by hand. The sound is mono with 16 bits per sample: a rate of 32,000 makes 512,000 bits per
    // second.
    void addAudioStream(int sampleRate) {
        AVStream* stream = avformat_new_stream(container_, nullptr);
        stream->time_base = {1, sampleRate};
        stream->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
        stream->codecpar->codec_id = AV_CODEC_ID_PCM_S16LE;
        stream->codecpar->sample_rate = sampleRate;
        stream->codecpar->block_align = sizeof(s16);
        stream->codecpar->bit_rate = sampleRate * 16;
        av_channel_layout_default(&stream->codecpar->ch_layout, 1);
    }

    // The packets go out in the order of the calls, as av_write_frame doesn't interleave streams.
    // It leaves the packet with the caller, so the packet is released here for the next use.
    void write(const AVStream& stream) {
        packet_->stream_index = stream.index;
        check(av_write_frame(container_, packet_), "writing");
        av_packet_unref(packet_);
    }

    AVFormatContext* container_ = nullptr;
    AVCodecContext* encoder_ = nullptr;
    SwsContext* scaler_ = nullptr;
    AVFrame* frame_ = av_frame_alloc();
    AVPacket* packet_ = av_packet_alloc();
};

}  // namespace

Bytes writeMovie(float seconds, int framesPerSecond,
                 const std::function<Image(float time)>& pictureAt, const Wave& sound) {
    MovieWriter writer;
    // Uses this picture for its size alone; the loop asks for time 0 again.
    writer.begin(pictureAt(0.0f), framesPerSecond, sound.rate);
    const auto firstSampleOf = [&](std::size_t frame) {
        // Multiplies before dividing, so rounding never adds up. At 32,000 samples and 30 frames
        // per second, the frames start at samples 0, 1066, 2133 and 3200, and each ends where the
        // next begins.
        return frame * sound.rate / framesPerSecond;
    };
    for (int frame = 0; frame < std::lround(seconds * framesPerSecond); ++frame) {
        writer.addSound(sound, firstSampleOf(frame), firstSampleOf(frame + 1));
        writer.addPicture(pictureAt(static_cast<float>(frame) / framesPerSecond), frame);
    }
    return writer.end();
}

}  // namespace authoring
