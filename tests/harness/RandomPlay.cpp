#include "tests/harness/RandomPlay.h"

#include <cmath>
#include <ostream>
#include <random>
#include <span>
#include <utility>

#include "collision/level/xJSP.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "player/bungee/bungee_state.h"
#include "player/rescue/oobShared.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zFrameClock.h"
#include "world/scene/iEnv.h"
#include "world/scene/xEnv.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

/// A findings list that long says all there is to say.
constexpr std::size_t mostFindings = 50;

/// Farther than this in one frame is a placement, not a move.
constexpr float longestStep = 5.0f;

/// Below the floor by more than this counts as under it.
constexpr float floorTolerance = 0.5f;

/// What the random player does for a while: a way to push the stick, and buttons to hold or to
/// keep tapping.
struct Intent {
    host::Controller pad;
    Flags<Button> tapped;
    int tapPeriod = 1;
    int frames = 0;
};

struct ButtonOdds {
    Button button;
    float odds;
};

/// Start is left out, since the pause menu would stop the game that is to be watched.
constexpr ButtonOdds buttonOdds[] = {
    {Button::A, 0.35f}, {Button::B, 0.2f},  {Button::X, 0.2f},  {Button::Y, 0.1f},
    {Button::L, 0.08f}, {Button::R, 0.08f}, {Button::Z, 0.05f},
};

class RandomPad {
public:
    explicit RandomPad(u32 seed) : random_(seed) {}

    /// The controller for the next frame.
    host::Controller next() {
        if (framesLeft_ == 0) {
            intent_ = choose();
            framesLeft_ = intent_.frames;
            frame_ = 0;
        }
        --framesLeft_;
        host::Controller pad = intent_.pad;
        constexpr int pressedFrames = 2;
        if (frame_++ % intent_.tapPeriod < pressedFrames) {
            pad.buttons.set(intent_.tapped);
        }
        return pad;
    }

private:
    float uniform(float least, float most) {
        return std::uniform_real_distribution<float>(least, most)(random_);
    }

    bool chance(float odds) { return uniform(0.0f, 1.0f) < odds; }

    xVec2 direction(float magnitude) {
        const float angle = uniform(0.0f, 2.0f * static_cast<float>(M_PI));
        return {magnitude * std::cos(angle), magnitude * std::sin(angle)};
    }

    /// Mostly runs, sometimes creeps, sometimes stands still.
    float stickMagnitude() {
        const float kind = uniform(0.0f, 1.0f);
        return kind < 0.15f ? 0.0f : kind < 0.3f ? uniform(0.15f, 0.5f) : uniform(0.7f, 1.0f);
    }

    Intent choose() {
        Intent intent;
        intent.frames = static_cast<int>(uniform(4.0f, 90.0f));
        intent.pad.stick = direction(stickMagnitude());
        if (chance(0.2f)) {
            intent.pad.cameraStick = direction(uniform(0.3f, 1.0f));
        }
        const bool tapping = chance(0.5f);
        intent.tapPeriod = static_cast<int>(uniform(3.0f, 20.0f));
        for (const auto [button, odds] : buttonOdds) {
            if (chance(odds)) {
                (tapping ? intent.tapped : intent.pad.buttons).set(button);
            }
        }
        return intent;
    }

    std::mt19937 random_;
    Intent intent_;
    int framesLeft_ = 0;
    int frame_ = 0;
};

/// Where the player is drawn. An ability that owns the frame, such as the bungee jump, may move the
/// model alone.
xVec3 drawnPosition() {
    return xEntGetPos(&player.ent);
}

bool rescueRuns() {
    return oob_state::shared.flags.hasAny(
        {oob_state::RescueFlag::Running, oob_state::RescueFlag::Pending});
}

bool finite(const xVec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::string currentScene() {
    return globals.sceneCur ? std::string(SceneCodeText(globals.sceneCur->sceneID).text, 4) : "";
}

/// The lowest point of the level's geometry. Its bounding box is no help, since a level made of
/// pieces stands in a box much larger than itself.
float levelFloor() {
    const xEnv* env = globals.sceneCur ? globals.sceneCur->env : nullptr;
    if (!env || !env->geom) {
        return 0.0f;
    }
    const xJSPHeader* jsp = env->geom->jsp;
    if (!jsp || !jsp->clump) {
        return xEnvGetBBox(env).lower.y;
    }
    float lowest = hugeFloat;
    for (const RpAtomic* atomic : jsp->clump->atomics) {
        const RpGeometry& geometry = *atomic->geometry;
        for (const RwV3d& vertex :
             std::span(geometry.morphTargets[0].verts, geometry.numVertices)) {
            lowest = std::min(lowest, vertex.y);
        }
    }
    return lowest;
}

/// Counts the frames for which something holds, and tells when a spell passes a bound, once.
struct Spell {
    int frames = 0;
    int longest = 0;

    /// True in the frame in which the spell grows past `bound` frames.
    bool lasts(bool holds, int bound) {
        frames = holds ? frames + 1 : 0;
        longest = std::max(longest, frames);
        return frames == bound + 1;
    }
};

/// Counts the frames in which something starts.
struct Onsets {
    bool was = false;
    int count = 0;

    void see(bool now) {
        count += now && !was;
        was = now;
    }
};

class Watch {
public:
    Watch(const RandomPlayOptions& options, RandomPlayReport& report)
        : options_(options), report_(report) {
        enterScene();
        lastPosition_ = drawnPosition();
        report_.lowest = lastPosition_.y;
    }

    void frame() {
        ++report_.frames;
        if (currentScene() != scene_) {
            ++report_.sceneChanges;
            return;
        }
        if (gCurrentPlayer != who_) {
            ++report_.characterChanges;
            who_ = gCurrentPlayer;
        }
        const xVec3 position = drawnPosition();
        checkNumbers(position);
        checkFloor(position);
        checkControl();

        rescues_.see(rescueRuns());
        deaths_.see(player.health == 0);
        bungee_.see(bungee_state::active());
        report_.rescues = rescues_.count;
        report_.deaths = deaths_.count;
        report_.bungeeJumps = bungee_.count;

        if (finite(position)) {
            const float step = xVec3Dist(position, lastPosition_);
            report_.distance += step < longestStep ? step : 0.0f;
            report_.lowest = std::min(report_.lowest, position.y);
            lastPosition_ = position;
        }
    }

    void enterScene() {
        scene_ = currentScene();
        report_.floor = floor_ = levelFloor();
        lastPosition_ = drawnPosition();
    }

private:
    void find(RandomPlayFault fault, const xVec3& where) {
        if (report_.findings.size() < mostFindings) {
            report_.findings.push_back({.fault = fault,
                                        .frame = static_cast<u32>(report_.frames),
                                        .scene = scene_,
                                        .who = gCurrentPlayer,
                                        .where = where,
                                        .animation = playerAnimation(),
                                        .controlOff = static_cast<u32>(player.controlOff.raw())});
        }
    }

    static std::string playerAnimation() {
        const xModelInstance* model = player.ent.model;
        const xAnimPlay* play = model ? model->anim : nullptr;
        return play && play->singles[0].state ? play->singles[0].state->name : "";
    }

    /// Once a second at most, so that one fault that lasts does not fill the list.
    void checkNumbers(const xVec3& position) {
        const bool numbers =
            finite(position) && finite(player.ent.frame->vel) && finite(xEntGetPos(&player.ent)) &&
            finite(player.ent.bound.sphere.center) && finite(globals.camera.matrix.pos);
        if (notNumbers_.lasts(!numbers, 0) ||
            (!numbers && notNumbers_.frames % framesPerSecond == 0)) {
            find(RandomPlayFault::NotANumber, position);
        }
    }

    /// Under the floor he must be on his way back: rescued, dying, or on the cord.
    void checkFloor(const xVec3& position) {
        const bool under = position.y < floor_ - floorTolerance;
        const bool caught = !oob_state::IsPlayerInControl() || rescueRuns() || player.health == 0 ||
                            bungee_state::active();
        underCaught_.see(under && caught);
        report_.fallsCaught = underCaught_.count;
        if (underFloor_.lasts(under && !caught, framesIn(options_.fallSeconds))) {
            find(RandomPlayFault::FellThroughFloor, position);
        }
    }

    void checkControl() {
        if (noControl_.lasts(!player.inControl(), framesIn(options_.stuckSeconds))) {
            find(RandomPlayFault::StuckWithoutControl, drawnPosition());
        }
        report_.longestNoControl = static_cast<float>(noControl_.longest) / framesPerSecond;
    }

    static int framesIn(float seconds) { return static_cast<int>(seconds * framesPerSecond); }

    const RandomPlayOptions& options_;
    RandomPlayReport& report_;
    std::string scene_;
    Character who_ = gCurrentPlayer;
    float floor_ = 0.0f;
    xVec3 lastPosition_;
    Spell notNumbers_;
    Spell underFloor_;
    Spell noControl_;
    Onsets underCaught_;
    Onsets rescues_;
    Onsets deaths_;
    Onsets bungee_;
};

}  // namespace

/// A portal would take the run away from the scene that it is to play, so it is taken back there,
/// and the player is set down at the scene's start once more.
RandomPlayReport playAtRandom(Game& game, const RandomPlayOptions& options) {
    constexpr int framesBetweenForgetting = 600;
    gCurrentPlayer = options.who;
    game.runSeconds(0.1f);
    const std::string scene = game.sceneCode();

    RandomPlayReport report;
    Watch watch(options, report);
    RandomPad pad(options.seed);
    const auto holdNext = [&] {
        const host::Controller next = pad.next();
        game.releaseAll();
        game.hold(next.buttons);
        game.holdStick(next.stick);
        game.holdCameraStick(next.cameraStick);
    };

    int framesLeft = static_cast<int>(options.seconds * framesPerSecond);
    while (framesLeft > 0) {
        bool before = true;  // The first question comes before the first frame.
        holdNext();
        game.runUntil(
            [&] {
                if (!std::exchange(before, false)) {
                    watch.frame();
                    holdNext();
                    --framesLeft;
                }
                if (framesLeft % framesBetweenForgetting == 0) {
                    game.forgetEvents();
                }
                return framesLeft <= 0 || game.sceneCode() != scene;
            },
            options.seconds + 1.0f);
        if (framesLeft > 0 && game.sceneCode() != scene) {
            game.releaseAll();
            if (!game.switchScene(scene)) {
                break;
            }
            watch.enterScene();
        }
    }
    game.releaseAll();
    return report;
}

const char* faultName(RandomPlayFault fault) {
    switch (fault) {
        case RandomPlayFault::NotANumber:
            return "not a number";
        case RandomPlayFault::FellThroughFloor:
            return "fell through the floor";
        case RandomPlayFault::StuckWithoutControl:
            return "stuck without control";
    }
    return "?";
}

std::ostream& operator<<(std::ostream& out, const RandomPlayFinding& finding) {
    return out << faultName(finding.fault) << " at frame " << finding.frame << " in "
               << finding.scene << " as character " << static_cast<int>(finding.who) << ", at ("
               << finding.where.x << ", " << finding.where.y << ", " << finding.where.z << ") in "
               << finding.animation << ", control off 0x" << std::hex << finding.controlOff
               << std::dec;
}

std::ostream& operator<<(std::ostream& out, const RandomPlayReport& report) {
    out << report.frames << " frames, " << report.findings.size() << " findings, "
        << report.distance << " units travelled, lowest " << report.lowest << " over a floor at "
        << report.floor << " (under it " << report.fallsCaught << " times, each caught), "
        << report.rescues << " rescues, " << report.deaths << " deaths, " << report.bungeeJumps
        << " bungee jumps, " << report.sceneChanges << " scene changes, " << report.characterChanges
        << " character changes, longest without control " << report.longestNoControl << " s";
    for (const RandomPlayFinding& finding : report.findings) {
        out << "\n  " << finding;
    }
    return out;
}
