// A movie file, played as the game plays one: opened through the one file that it may read, its
// sound set to the cutscene volume, its frames decoded and converted one after the other with their
// sound queued, and paused and resumed on the way. A movie that has frames is then opened again and
// played on from its middle, as after a disc problem.
//
// Frames are decoded as fast as they come rather than when they are due, and a long movie is cut
// off after a few seconds of it.

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/movie/Movie.h"

namespace {

constexpr u32 framesPlayed = 120;
constexpr s32 cutsceneVolume = Movie::fullVolume / 2;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::unique_ptr<Movie> openMovie(std::span<const u8> file) {
    Movie::Opening opening =
        Movie::open(static_cast<u32>(file.size()), [file](u32 offset, std::span<u8> bytes) {
            if (offset > file.size() || bytes.size() > file.size() - offset) {
                return false;
            }
            std::memcpy(bytes.data(), file.data() + offset, bytes.size());
            return true;
        });
    require((opening.movie == nullptr) == !opening.problem.empty());
    return std::move(opening.movie);
}

/// Gives the number of frames shown.
u32 play(std::span<const u8> file, u32 firstFrame) {
    const std::unique_ptr<Movie> movie = openMovie(file);
    if (!movie) {
        return 0;
    }
    require(movie->width() >= 1 && movie->height() >= 1);
    movie->setVolume(cutsceneVolume);
    movie->skipTo(firstFrame);
    u32 shown = 0;
    while (shown < framesPlayed) {
        movie->frameIsDue();
        if (shown == framesPlayed / 2) {
            movie->pause(true);
            movie->pause(false);
        }
        const u32 before = movie->currentFrame();
        if (!movie->decodeFrame()) {
            break;
        }
        require(movie->currentFrame() == before + 1);
        require(movie->pixels().size() ==
                static_cast<std::size_t>(movie->width()) * movie->height());
        require(std::isfinite(movie->secondsShown()) && movie->secondsShown() >= 0.0f);
        ++shown;
    }
    movie->isBroken();
    return shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    const std::span file(data, size);
    if (const u32 shown = play(file, 0); shown > 1) {
        play(file, shown / 2);
    }
    return 0;
}
