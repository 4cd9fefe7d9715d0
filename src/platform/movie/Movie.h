#pragma once

/// The video library: decodes a movie frame by frame, in step with the console's clock, and plays
/// its sound. The format is told by the content.

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/base/vectors.h"

class Movie {
public:
    static constexpr s32 fullVolume = 32768;

    /// Fills `bytes` from that place of the file; false when it cannot.
    using ReadFunction = std::function<bool(u32 offset, std::span<u8> bytes)>;

    /// A movie, or no movie and what is wrong with the file.
    struct Opening {
        std::unique_ptr<Movie> movie;
        std::string problem;
    };

    /// Nothing is read but through `read`, whatever the file refers to.
    static Opening open(u32 fileSize, ReadFunction read);
    ~Movie();

    int width() const;
    int height() const;

    /// Of its sound track.
    void setVolume(s32 volume);

    /// Before the first frame is decoded.
    void skipTo(u32 frame);

    /// Holds the clock and the sound.
    void pause(bool paused);

    bool frameIsDue() const;

    /// Decodes the current frame into `pixels` and moves on. False at the end, or at damage.
    bool decodeFrame();
    bool isBroken() const;

    /// Top row first.
    std::span<const iColor_tag> pixels() const;

    /// The next to be decoded, from 0.
    u32 currentFrame() const;
    float secondsShown() const;

private:
    struct State;

    explicit Movie(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};
