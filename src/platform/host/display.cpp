#include "platform/host/display.h"

#include <algorithm>
#include <utility>

#include "platform/base/report.h"
#include "platform/host/FrontBuffer.h"
#include "platform/host/clock.h"
#include "platform/host/host.h"
#include "platform/host/internal.h"
#include "platform/host/pngFile.h"
#include "platform/host/window.h"

namespace host {
namespace {

// Nobody knows in advance how long a picture will stay up, so a headless run draws all that come
// shortly before a screenshot. A movie holds its pictures for a few frames; the first pictures
// after power-on are the legal screen, which stays for three seconds.
constexpr u32 usualLookAhead = 8;
constexpr u32 powerOnLookAhead = 4 * framesPerSecond;
constexpr u32 powerOnPictures = 2;

/// Where the picture that is up can be found.
enum class Shown : u8 { Nothing, Skipped, InFrontBuffer, InMemory };

/// What has been decided about the picture that is being made.
struct Plan {
    bool wanted;
    PictureSize size;
};

std::optional<Plan> plan;
u32 picturesMade = 0;

Shown shown = Shown::Nothing;
FrontBuffer frontBuffer;
Picture inMemory;
bool blank = false;
bool changed = true;

/// A screenshot is still to be written if its frame is after this.
u32 shotsTakenThrough = 0;
bool captureRequested = false;
std::optional<Picture> capture;

const Screenshot* pendingShotBy(u32 lastFrame) {
    const auto& shots = options().screenshots;
    const auto found = std::find_if(shots.begin(), shots.end(), [&](const Screenshot& shot) {
        return shot.frame > shotsTakenThrough && shot.frame <= lastFrame;
    });
    return found != shots.end() ? &*found : nullptr;
}

const Plan& currentPlan() {
    if (!plan && options().headless) {
        const u32 lookAhead = picturesMade < powerOnPictures ? powerOnLookAhead : usualLookAhead;
        plan = {captureRequested || pendingShotBy(frame() + lookAhead), gameScreen};
    } else if (!plan) {
        plan = {true, fitPicture(windowSize())};
    }
    return *plan;
}

void putUp(Shown where) {
    shown = where;
    changed = true;
    plan.reset();
    ++picturesMade;
}

bool isBlack() {
    return blank || shown == Shown::Nothing;
}

Picture readScreen() {
    if (isBlack()) {
        constexpr iColor_tag black = {0, 0, 0, 255};
        return {gameScreen, std::vector(gameScreen.width * gameScreen.height, black)};
    }
    return shown == Shown::InMemory ? inMemory : frontBuffer.download();
}

void takeDueScreenshots() {
    for (const Screenshot& shot : options().screenshots) {
        if (shot.frame <= shotsTakenThrough || shot.frame > frame()) {
            continue;
        }
        if (shot.frame < frame()) {
            reportProblem("%s shows frame %u: the picture of frame %u was not drawn",
                          shot.path.c_str(), frame(), shot.frame);
        }
        writePng(readScreen(), shot.path);
    }
    shotsTakenThrough = frame();
}

}  // namespace

bool pictureWanted() {
    const bool wanted = currentPlan().wanted;
    if (wanted) {
        openWindow();
    }
    return wanted;
}

PictureSize pictureSize() {
    return options().headless ? gameScreen : currentPlan().size;
}

void showPicture(u32 framebuffer) {
    frontBuffer.copyFrom(framebuffer, pictureSize());
    putUp(Shown::InFrontBuffer);
}

void skipPicture() {
    putUp(Shown::Skipped);
}

void showPicture(Picture picture) {
    inMemory = std::move(picture);
    if (!options().headless) {
        frontBuffer.upload(inMemory);
    }
    putUp(Shown::InMemory);
}

void setBlanked(bool blanked) {
    changed |= blanked != blank;
    blank = blanked;
}

void requestCapture() {
    captureRequested = true;
    capture.reset();
}

std::optional<Picture> takeCapture() {
    return std::exchange(capture, std::nullopt);
}

void refreshDisplay() {
    if (!options().headless && (std::exchange(changed, false) || windowNeedsRepaint())) {
        frontBuffer.paint(windowSize(), isBlack());
    }
    if (shown == Shown::Skipped && !blank) {
        return;
    }
    takeDueScreenshots();
    if (std::exchange(captureRequested, false)) {
        capture = readScreen();
    }
}

void requireScreenshotsTaken() {
    if (const Screenshot* missed = pendingShotBy(frame())) {
        reportFatal("%s: the picture of frame %u was not drawn", missed->path.c_str(),
                    missed->frame);
    }
}

}  // namespace host
