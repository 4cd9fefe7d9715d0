/*
 * Plays a movie in a polling loop that shows each due frame or waits for the display, and then
 * reads the pad. When a disc problem breaks in, the loop gives back a frame number, and the file
 * is opened afresh to go on from there. An empty result means that the movie ended, was skipped or
 * could not be played. `playing` is set only while frames run, so pausing and resuming do nothing
 * at other times.
 */
#include "render/cinema/iFMV.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "foundation/system/iSystem.h"
#include "foundation/system/iTRC.h"
#include "packages/disc/iFile.h"
#include "platform/base/convert.h"
#include "platform/base/report.h"
#include "platform/kit/driver.h"
#include "platform/movie/Movie.h"
#include "sound/xSnd.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zScreens.h"

namespace {

Movie* playing = nullptr;

/// The video library sees nothing of the disc but this one file.
Movie::Opening openMovie(tag_xFile& file) {
    // The reader holds a reference to `file`, so the file must stay open and in place while frames
    // are decoded. It seeks before each read, and a short read counts as a failure.
    return Movie::open(iFileGetSize(&file), [&file](u32 offset, std::span<u8> bytes) {
        iFileSeek(&file, static_cast<s32>(offset), SeekFrom::Start);
        return iFileRead(&file, bytes.data(), static_cast<u32>(bytes.size())) == bytes.size();
    });
}

/// A small movie is enlarged by whole factors from the top left corner; a large one is shrunk.
void Show_frame(const Movie& movie) {
    // Gives the size of the picture to draw, movie and padding together. On a screen 640 wide, a
    // movie 200 wide fits three times, so it is padded to 640 / 3 = 213. The result is never less
    // than the movie's side, so the rows copied below fit. Width and height get their factors
    // separately.
    const auto coverFor = [](int side, int screen) {
        return side < screen ? screen / (screen / side) : side;
    };
    const int width = coverFor(movie.width(), screenWidth);
    const int height = coverFor(movie.height(), screenHeight);
    if (width == movie.width() && height == movie.height()) {
        rwScreenDrawPicture(movie.pixels(), width, height);
    } else {
        std::vector<iColor_tag> padded(static_cast<std::size_t>(width) * height);
        for (std::size_t row = 0; row < static_cast<std::size_t>(movie.height()); ++row) {
            std::ranges::copy(movie.pixels().subspan(row * movie.width(), movie.width()),
                              &padded[row * width]);
        }
        rwScreenDrawPicture(padded, width, height);
    }
    rwScreenShow();
}

/// Gives the frame to go on from when a disc problem broke in, and nothing when the movie is over.
std::optional<u32> runFrames(Movie& movie, PadButtons skipButtons, float skipTime) {
    // The disc is checked before each turn, so a problem ends the loop before another frame is
    // decoded.
    while (!iTRCDisk::CheckDVDAndResetState()) {
        if (!movie.frameIsDue()) {
            iVSync();
        } else if (movie.decodeFrame()) {
            Show_frame(movie);
        } else {
            // Reached at the movie's end and also when it breaks off; `PlayFMV` tells the two
            // apart with `isBroken`.
            return std::nullopt;
        }
        xPadUpdate(globals.padPort, 0.0f);
        // A press before `skipTime` is not kept for later.
        if (movie.secondsShown() >= skipTime && mPad[globals.padPort].pressed.hasAny(skipButtons)) {
            return std::nullopt;
        }
    }
    return movie.currentFrame();
}

std::optional<u32> PlayFMV(const char* path, u32 firstFrame, PadButtons skipButtons,
                           float skipTime) {
    xPadDestroyRumbleChain(globals.padPort);
    iTRCDisk::CheckDVDAndResetState();

    tag_xFile file;
    const bool onDisc = iFileOpen(path, {}, &file);
    Movie::Opening opening = onDisc ? openMovie(file) : Movie::Opening{};
    const std::unique_ptr<Movie> movie = std::move(opening.movie);
    std::optional<u32> resumeFrame;
    if (movie) {
        const float volume = gSnd.volumeOf(sound_category::Cutscene);
        // The volume is squared: a setting of 0.5 plays at a quarter of full volume.
        movie->setVolume(saturate<s32>(volume * volume * Movie::fullVolume));
        movie->skipTo(firstFrame);
        playing = movie.get();
        resumeFrame = runFrames(*movie, skipButtons, skipTime);
        // The movie is destroyed when this function returns, so the pointer must be cleared before
        // that.
        playing = nullptr;
    }
    // In the first two cases no frames have run and `resumeFrame` is empty, so the caller does not
    // try again.
    if (!onDisc) {
        reportProblem("%s: the movie is not on the disc, and is skipped", path);
    } else if (!movie) {
        reportProblem("%s: the file cannot be read as a movie (%s), and is skipped", path,
                      opening.problem.c_str());
    } else if (movie->isBroken()) {
        reportProblem("%s: the movie breaks off at frame %u, and the rest is skipped", path,
                      movie->currentFrame());
    }
    if (file.isOpen) {
        iFileClose(&file);
    }
    return resumeFrame;
}

}  // namespace

void iFMVPlay(const char* path, PadButtons skipButtons, float skipTime) {
    // The loop ends on an empty value, not on zero: frame 0 is a valid place to start or to go on
    // from.
    for (std::optional<u32> frame = 0; frame;) {
        frame = PlayFMV(path, *frame, skipButtons, skipTime);

        // So that the press which skipped the movie does not reach the game too.
        iVSync();
        xPadUpdate(globals.padPort, 0.0f);
    }
}

void iFMV::Suspend() {
    if (playing) {
        playing->pause(true);
    }
}

void iFMV::Resume() {
    if (playing) {
        playing->pause(false);
    }
}
