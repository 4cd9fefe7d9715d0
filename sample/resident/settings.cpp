/*
 * Puts the settings file together in memory: fixed opening text, a computed letterbox line, the
 * fixed sections and then the text from worldSettings(), and hands the result to the disc.
 */
#include "sample/resident/resident.h"
#include "sample/worlds.h"
#include "world/flow/zMainINI.h"

#include <string>
#include <utility>

namespace sample {
namespace {

constexpr std::string_view head =
    R"(# Marrowdeep. A key that is left out has its built-in value.

BOOT = MD00
EnableKavKozLoading = 1
)";

constexpr std::string_view sections = R"(
[Bungee]
# The cord fades out over its last few units before the camera, so that it never hides the hero.
QZ.state.bungee.fade_dist = 4

[Camera]
# A full tilt of the stick goes all the way to the view from above or below.
zcam_pad_pitch_scale = 0.77

[Corvel]
g.BubbleBowl = 1
g.CruiseBubble = 1
qz.Wall = 2.0, 0.7, 0.35, 0
qz.WallJumpVelocity = 9
)";

}  // namespace

void addSettings(authoring::Disc& disc) {
    // The cast drops any fraction, so 60.0f gives "ScrFxLetterBoxSize = 60". The line goes in
    // ahead of `sections`, among the keys that stand before the first bracketed heading.
    const std::string letterbox =
        "ScrFxLetterBoxSize = " + std::to_string(static_cast<int>(letterboxPixels)) + "\n";
    authoring::Bytes file;
    file.addText(head).addText(letterbox).addText(sections).addText(worldSettings());
    disc.file(settingsFileName, std::move(file));
}

}  // namespace sample
