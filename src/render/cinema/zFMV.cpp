/*
 * Finds movies by number and plays them by name. During playback the sound is suspended and the
 * game state says that a movie is playing; afterwards both are put back.
 */
#include "render/cinema/zFMV.h"

#include <algorithm>
#include <string>

#include "render/cinema/iFMV.h"
#include "sound/xSnd.h"
#include "world/flow/zGameState.h"

namespace {

constexpr struct {
    eFMVFile movie;
    const char* name;
} zFMVFileTable[] = {
    {eFMVFile::FirstTrailer, "FMV\\QEL"},
    {eFMVFile::SecondTrailer, "FMV\\Kesh"},
    {eFMVFile::ThirdTrailer, "FMV\\PW"},
    {eFMVFile::Promotion, "FMV\\QZ"},
    {eFMVFile::StudioLogo, "FMV\\RMLogo"},
    {eFMVFile::PublisherLogo, "FMV\\ORNLogo"},
    {eFMVFile::LicensorLogo, "FMV\\PellLogo"},
    {eFMVFile::RendererLogo, "FMV\\RWLogo"},
    {eFMVFile::Demo, "FMV\\demo1"},
};

}  // namespace

const char* zFMVFileGetName(eFMVFile movie) {
    for (const auto& row : zFMVFileTable) {
        if (row.movie == movie) {
            return row.name;
        }
    }
    // `zFMVPlay` accepts this null and returns false.
    return nullptr;
}

bool zFMVPlay(const char* name, PadButtons skipButtons, float skipTime) {
    if (!name) {
        return false;
    }
    // Table names use backslashes: "FMV\demo1" becomes "FMV/demo1.bik". The added extension also
    // guarantees that the search for a character other than a slash succeeds.
    std::string path = std::string(name) + ".bik";
    std::ranges::replace(path, '\\', '/');
    path.erase(0, path.find_first_not_of('/'));

    // Remembered because a movie can be started from different game states.
    const _GameOstrich ostrich = zGameGetOstrich();
    xSndSuspend();
    zGameSetOstrich(_GameOstrich::PlayingMovie);
    iFMVPlay(path.c_str(), skipButtons, skipTime);
    zGameSetOstrich(ostrich);
    xSndResume();
    return true;
}
