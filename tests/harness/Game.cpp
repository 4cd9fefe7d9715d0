#include "tests/harness/Game.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/discScenes.h"
#include "app/randomOffset.h"
#include "app/trace.h"
#include "authoring/Disc.h"
#include "authoring/objects/Entity.h"
#include "effects/screen/xScrFx.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xMath3.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "platform/console/faults.h"
#include "platform/host/audio.h"
#include "platform/host/clock.h"
#include "platform/host/host.h"
#include "platform/host/pngFile.h"
#include "render/anim/xAnim.h"
#include "render/camera/zCamera.h"
#include "render/camera/zCameraFly.h"
#include "render/model/xModel.h"
#include "sample/pieces/travel.h"
#include "tests/harness/GameThread.h"
#include "tests/harness/TempFolder.h"
#include "world/events/zEvent.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zMain.h"
#include "world/flow/zMainINI.h"
#include "world/flow/zObserver.h"
#include "world/flow/zScreens.h"
#include "world/scene/zPortal.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

namespace fs = std::filesystem;
using authoring::Bytes;
using authoring::Name;

namespace {

constexpr float bootSeconds = 30.0f;

constexpr float fullTurnDegrees = 360.0f;
/// How long a running hero takes to come to a stop once the stick is let go.
constexpr int stopFrames = 6;
/// Further from the place than he came by this much, a walker sees that he is going past it.
constexpr float passingMargin = 0.05f;
/// Closer than this a walker taps his way in, and holds the keys this long for each unit to go.
constexpr float tapDistance = 2.5f;
constexpr float tapFramesPerUnit = 8.0f;
/// A tap that moves him less than this did not move him.
constexpr float stillTap = 0.01f;
/// A step of the player between two frames longer than this is no running: he was set down
/// elsewhere, as a lost life or a scene's start sets him, and a person sees him stand there.
constexpr float farthestStep = 1.0f;

/// In the words of the game's input scripts.
std::string scriptWord(Flags<Button> buttons) {
    constexpr const char* names[] = {"A", "B",     "X",  "Y",    "Z",    "L",
                                     "R", "START", "UP", "DOWN", "LEFT", "RIGHT"};
    std::string word;
    for (const char* name : names) {
        if (buttons.has(*host::buttonNamed(name))) {
            word += (word.empty() ? "" : "+") + std::string(name);
        }
    }
    return word.empty() ? "-" : word;
}

std::string scriptWord(float axis) {
    char digits[32];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), axis).ptr};
}

/// Writes the controller's changes to the file that MARROWDEEP_INPUT_SCRIPT names, if any.
class InputRecorder {
public:
    InputRecorder() {
        if (const char* path = std::getenv(harnessVariable::inputScript)) {
            file_.open(path);
        }
    }

    void note(const host::Controller& controller) {
        if (!file_.is_open() || controller == written_) {
            return;
        }
        file_ << host::frame() << ' ' << scriptWord(controller.buttons) << ' '
              << scriptWord(controller.stick.x) << ' ' << scriptWord(controller.stick.y) << ' '
              << scriptWord(controller.cameraStick.x) << ' ' << scriptWord(controller.cameraStick.y)
              << std::endl;
        written_ = controller;
    }

private:
    std::ofstream file_;
    host::Controller written_;
};

int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * host::framesPerSecond));
}

/// Links where it can, since a disc with its music and movies is too large to copy for each test.
void mirrorSampleDisc(const fs::path& disc) {
    const fs::path sample = buildFolder() / "disc";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sample)) {
        const fs::path copy = disc / entry.path().lexically_relative(sample);
        fs::create_directories(copy.parent_path());
        std::error_code cannotLink;
        if (entry.is_regular_file()) {
            fs::create_hard_link(entry.path(), copy, cannotLink);
        }
        if (cannotLink) {
            fs::copy_file(entry.path(), copy);
        }
    }
}

/// Writing through a link would change the sample disc itself.
void replaceFile(const fs::path& file, const Bytes& contents) {
    fs::remove(file);
    contents.writeTo(file);
}

/// Tests run side by side, and some keep a picture of the same screen under the same name. Each
/// writes a file of its own and puts it in place whole, so that none is left with a mixture.
void keepPicture(const host::Picture& picture, const fs::path& file) {
    fs::create_directories(file.parent_path());
    const fs::path partial = file.string() + "." + std::to_string(getpid()) + ".part";
    host::writePng(picture, partial);
    fs::rename(partial, file);
}

/// A game that quits ends the process with code 0, which would pass for a test that went well.
[[noreturn]] void failOnReset(OSResetKind, bool) {
    reportFatal("the game reset the console in the middle of a test");
}

/// The stick that sends the player that way under the present camera.
xVec2 stickToward(const xVec3& direction, float strength) {
    const xVec3 forward = globals.camera.matrix.at.horizontal().normal();
    const xVec3 right = forward.cross(xVec3::m_UnitAxisY);
    return xVec2{direction.dot(right), direction.dot(forward)}.normal() * strength;
}

/// A count of draws, or none where the setting is absent or not a count.
int randomOffsetSetting(const char* text) {
    int draws = 0;
    if (!text) {
        return draws;
    }
    const char* end = text + std::strlen(text);
    const auto [stop, fault] = std::from_chars(text, end, draws);
    return fault == std::errc{} && stop == end && draws > 0 ? draws : 0;
}

}  // namespace

fs::path buildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::vector<std::string> sampleScenes() {
    return app::scenesOnDisc(buildFolder() / "disc");
}

void writeTestDisc(const fs::path& disc, const GameOptions& options) {
    mirrorSampleDisc(disc);
    for (authoring::Package* package : options.packages) {
        const bool isMain = dynamic_cast<authoring::Scene*>(package) != nullptr;
        replaceFile(disc / authoring::packagePath(package->code(), isMain ? ".KAV" : ".KOZ"),
                    package->pack());
    }
    std::ostringstream settings;
    settings << options.settings << '\n' << std::ifstream(disc / settingsFileName).rdbuf();
    replaceFile(disc / settingsFileName, Bytes().addText(settings.str()));
    for (const auto& [path, contents] : options.files) {
        replaceFile(disc / path, contents);
    }
}

struct Game::State {
    fs::path disc;
    fs::path cards;
    std::string startScene;

    host::Controller controller;
    std::optional<KeyboardHand> hand;
    std::optional<xVec3> heading;  ///< While steering.
    float headingStrength = 0.0f;

    std::vector<SeenEvent> events;
    /// The current scene has ended a frame: false from the loading screen of each scene on, until
    /// its first frame ends. Before that the player is the last scene's, or not yet built.
    bool sceneHasRun = false;
    xMat4x3 shownCamera;  ///< As of the retrace at which the game rests.
    InputRecorder recorder;
    GameThread thread{[this] { play(); }};
    std::function<void()> watcher;  ///< After every frame, while set.
    int randomOffset = 0;
    /// The player as shown at the last retrace, and how far he went since the one before: how a
    /// person sees him move.
    std::optional<xVec3> seenPlayer;
    xVec3 seenStep;

    void runUntil(const Condition& done) {
        keepCameraChange();
        thread.runUntil([&] {
            shownCamera = globals.camera.matrix;
            if (watcher) {
                watcher();
            }
            const bool reached = done();
            keepCameraChange();
            return reached;
        });
    }

    /// After a retrace the game puts back the camera from before its shakes, which would undo what
    /// a test has done to it.
    void keepCameraChange() const {
        const xMat4x3& now = globals.camera.matrix;
        if (now.pos != shownCamera.pos || now.at != shownCamera.at) {
            xCameraFXBegin(&globals.camera);
        }
    }

    /// The one state of the process, which the parked game goes on using until that ends.
    static State& claim() {
        static State* state = nullptr;
        if (state) {
            throw std::logic_error("a process can run only one game: run the tests through ctest");
        }
        return *(state = new State);
    }

    [[noreturn]] void play() {
        host::start({.disc = disc, .cards = cards});
        console::setResetListener(failOnReset);
        host::addRetraceHook([this] {
            if (zGameScreenTransitionActive()) {
                sceneHasRun = false;
            }
            seePlayer();
            thread.pause();
            applyController();
        });
        zObserverAdd({.onEvent =
                          [this](const xBase* from, const xBase* to, Event event) {
                              events.push_back({host::frame(), event, to->id, from ? from->id : 0});
                          },
                      .onFrameEnd = [this] { sceneHasRun = true; }});
        if (const char* trace = std::getenv(harnessVariable::trace)) {
            app::startTrace(trace);
        }
        app::startRandomOffset(randomOffset);
        zMain({.scene = startScene});
    }

    /// Before a scene's first frame, and once the game has let go of its scene, the player is not
    /// there to be seen.
    void seePlayer() {
        if (!sceneHasRun || !globals.player.ent.model) {
            forgetPlayer();
            return;
        }
        const xVec3 now = xEntGetPos(&globals.player.ent);
        seenStep = seenPlayer ? now - *seenPlayer : xVec3{};
        if (seenStep.length() > farthestStep) {
            seenStep = {};
        }
        seenPlayer = now;
    }

    void forgetPlayer() {
        seenPlayer.reset();
        seenStep = {};
    }

    void applyController() {
        if (heading) {
            controller.stick = stickToward(*heading, headingStrength);
        }
        const host::Controller held = hand ? hand->pass(controller) : controller;
        host::holdController(held);
        recorder.note(held);
    }
};

namespace {

/// The folder of the process's game, made by its first game. Static, so that it is removed also
/// when the game ends the process.
TempFolder& gameFolder() {
    static TempFolder folder;
    return folder;
}

}  // namespace

Game::Game(const GameOptions& options) : state_(State::claim()) {
    const TempFolder& folder = gameFolder();
    state_.disc = folder / "disc";
    state_.cards = options.cards.empty() ? folder / "cards" : options.cards;
    state_.startScene = options.scene;
    if (const auto hand = options.keyboardHand ? options.keyboardHand
                                               : KeyboardHandSettings::parse(
                                                     std::getenv(harnessVariable::keyboardHand))) {
        state_.hand.emplace(*hand);
    }
    state_.randomOffset = options.randomOffset
                              ? *options.randomOffset
                              : randomOffsetSetting(std::getenv(harnessVariable::randomOffset));
    writeTestDisc(state_.disc, options);

    if (options.scene.empty()) {
        runFrames(1);
    } else if (!runUntil([this] { return state_.sceneHasRun; }, bootSeconds)) {
        throw std::runtime_error("the game never reached " + options.scene);
    }
}

Game::Game(authoring::Scene& scene, std::string settings)
    : Game({.scene = scene.code(), .settings = std::move(settings), .packages = {&scene}}) {
    xScrFxStopFade();
}

void Game::runFrames(int frames) {
    if (frames > 0) {
        state_.runUntil([&] { return --frames == 0; });
    }
}

void Game::runSeconds(float seconds) {
    runFrames(framesIn(seconds));
}

bool Game::runUntil(const Condition& done, float seconds) {
    bool reached = done();
    int framesLeft = framesIn(seconds);
    if (!reached && framesLeft > 0) {
        state_.runUntil([&] {
            reached = done();
            return reached || --framesLeft == 0;
        });
    }
    return reached;
}

void Game::runWatching(float seconds, const std::function<void()>& step) {
    int framesLeft = std::max(1, framesIn(seconds));
    state_.thread.runUntil([&] {
        step();
        return --framesLeft == 0;
    });
}

void Game::watchEachFrame(std::function<void()> watcher) {
    state_.watcher = std::move(watcher);
}

void Game::hold(Flags<Button> buttons) {
    state_.controller.buttons.set(buttons);
}

void Game::release(Flags<Button> buttons) {
    state_.controller.buttons.clear(buttons);
}

void Game::releaseAll() {
    state_.controller = {};
    state_.heading.reset();
}

void Game::tap(Flags<Button> buttons, int frames) {
    hold(buttons);
    runFrames(frames);
    release(buttons);
    runFrames(1);
}

void Game::holdStick(const xVec2& stick) {
    state_.heading.reset();
    state_.controller.stick = stick;
}

void Game::holdCameraStick(const xVec2& stick) {
    state_.controller.cameraStick = stick;
}

void Game::steer(const xVec3& direction, float strength) {
    state_.heading = direction;
    state_.headingStrength = strength;
}

bool Game::walkTo(const xVec3& place, float reach, float seconds) {
    const auto isWithinReach = [&](const xVec3& from) {
        return (place - from).horizontal().length() <= reach;
    };
    const auto steerFromLead = [&] {
        const xVec3 way = (place - playerLead()).horizontal();
        steer(way);
        return way.length() <= reach;
    };
    if (reactionFrames() == 0) {
        const bool arrived = runUntil(steerFromLead, seconds);
        holdStick({});
        return arrived;
    }
    // A person runs up to the place and lets go where he means to stop, or once he sees that he
    // is going past; then he waits to see where he stopped, and closes what is left by taps that
    // he shortens whenever one took him too far and so no nearer. One that did not move him at
    // all, held against a wall or on a slick, was not too long, and he taps again as long.
    const auto distance = [&] { return (place - playerPosition()).horizontal().length(); };
    const auto settleDown = [&] {
        holdStick({});
        runFrames(reactionFrames() + stopFrames);
    };
    const u32 start = host::frame();
    const auto timeLeft = [&] {
        return framesIn(seconds) - static_cast<int>(host::frame() - start);
    };
    if (distance() > tapDistance) {
        float closest = distance();
        const auto approach = [&] {
            closest = std::min(closest, distance());
            return steerFromLead() || distance() > closest + passingMargin;
        };
        runUntil(approach, static_cast<float>(timeLeft()) / host::framesPerSecond);
        settleDown();
    }
    float framesPerUnit = tapFramesPerUnit;
    while (!isWithinReach(playerPosition()) && timeLeft() > 0) {
        const float before = distance();
        const xVec3 from = playerPosition();
        steer(place - from);
        runFrames(std::max(1, static_cast<int>(std::ceil(before * framesPerUnit))));
        settleDown();
        const bool moved = (playerPosition() - from).horizontal().length() >= stillTap;
        if (moved && distance() >= before) {
            framesPerUnit /= 2.0f;
        }
    }
    // Even one who found himself there at once lets go of what he was holding on the way.
    holdStick({});
    return isWithinReach(playerPosition());
}

bool Game::walkTo(const char* object, float reach, float seconds) {
    return walkTo(position(object), reach, seconds);
}

xBase& Game::object(const Name& name) const {
    xBase* object = zSceneFindObject(name.id);
    if (!object) {
        throw std::runtime_error("the scene has no object " + name.text);
    }
    return *object;
}

xBase& Game::objectOfKind(const Name& name, BaseType kind) const {
    if (object(name).baseType != kind) {
        throw std::runtime_error(name.text + " is of another kind");
    }
    return object(name);
}

xVec3 Game::position(const Name& name) const {
    if (const auto* marker =
            xSTFindAsset(name.id).ofType(AssetType::Marker).record<xMarkerAsset>()) {
        return marker->pos;
    }
    const xEnt* entity = entityCast(&object(name));
    if (!entity) {
        throw std::runtime_error(name.text + " has no position");
    }
    return entity->model ? xEntGetPos(entity) : entity->asset->pos.get();
}

bool Game::isVisible(const Name& name) const {
    const xEnt* entity = entityCast(&object(name));
    if (!entity) {
        throw std::runtime_error(name.text + " is no entity");
    }
    return xEntIsVisible(entity);
}

std::string Game::sceneCode() const {
    return globals.sceneCur ? SceneCodeText(globals.sceneCur->sceneID).text : "";
}

bool Game::switchScene(std::string_view code) {
    // The scene keeps the portal it was entered by.
    static xPortalAsset asset;
    static _zPortal portal;
    asset = {};
    asset.assetMarkerID = Name(sample::startMarker).id;
    code.copy(asset.sceneID, sizeof asset.sceneID);
    portal.asset = &asset;
    zSceneSwitch(&portal, true);
    return runUntil([] { return zGameStateGet() != GameState::Play; }) &&
           runUntil([&] { return zGameStateGet() == GameState::Play && sceneCode() == code; });
}

void Game::send(const Name& to, Event event, EventParams params, EventWidget widget) {
    zEntEvent(&object(to), event, params, widget);
}

int Game::count(const Name& to, Event event) const {
    return static_cast<int>(std::ranges::count_if(state_.events, [&](const SeenEvent& seen) {
        return seen.to == to.id && seen.event == event;
    }));
}

const std::vector<SeenEvent>& Game::events() const {
    return state_.events;
}

void Game::forgetEvents() {
    state_.events = std::vector<SeenEvent>();
}

xVec3 Game::playerPosition() const {
    return xEntGetPos(&globals.player.ent);
}

xVec3 Game::playerLead() const {
    // By what was seen, since the game keeps no velocity for a hero who runs on the ground.
    return playerPosition() + state_.seenStep.horizontal() * static_cast<float>(reactionFrames());
}

int Game::randomOffset() const {
    return state_.randomOffset;
}

int Game::reactionFrames() const {
    return state_.hand ? state_.hand->settings().reactionFrames : 0;
}

std::string Game::animation() const {
    const xAnimPlay* play = globals.player.ent.model->anim;
    return play ? play->singles[0].state->name : "";
}

bool Game::runUntilAnimation(std::string_view state, float seconds) {
    return runUntil([&] { return animation() == state; }, seconds);
}

void Game::placePlayer(const xVec3& position, float yawDegrees) {
    // While the scene switches its camera is not there to be reset, and the next scene sets the
    // player down itself.
    if (zGameStateGet() == GameState::SceneSwitch ||
        (globals.sceneCur && globals.sceneCur->pendingPortal)) {
        throw std::logic_error("the player cannot be placed while the scene switches");
    }
    // The camera's reset below ends a fly-through's hold on the camera, but only the end of its
    // path gives the player back control and takes the bars off: nothing in the game sets the
    // player down while one plays.
    if (zcam_fly) {
        throw std::logic_error("the player cannot be placed while a fly-through plays");
    }
    // A heading has many names in degrees, 310 and -50 among them. Turned in degrees into one
    // turn before it becomes radians, each sets down the same bits and so the same path, and the
    // angle starts within the turn that the game keeps it in.
    const float turn = std::fmod(std::fmod(yawDegrees, fullTurnDegrees) + fullTurnDegrees,
                                 fullTurnDegrees);
    const float yaw = authoring::radians(turn);
    xEnt& player = globals.player.ent;
    xMat4x3 placement = {{}, position};
    xMat3x3RotY(placement, yaw);
    xEntReposition(player, placement);
    player.frame->oldMat = placement;
    player.frame->rot.angle = yaw;
    player.frame->vel = {};
    state_.forgetPlayer();
    zCameraReset(&globals.camera);
}

host::Picture Game::picture(std::string_view label) {
    host::requestCapture();
    std::optional<host::Picture> picture;
    if (!runUntil([&] { return (picture = host::takeCapture()).has_value(); })) {
        throw std::runtime_error("the game draws nothing");
    }
    if (const char* folder = std::getenv(harnessVariable::pictures); folder && !label.empty()) {
        keepPicture(*picture, fs::path(folder) / (std::string(label) + ".png"));
    }
    return *std::move(picture);
}

std::vector<s16> Game::listen(float seconds) {
    std::vector<s16> heard;
    host::setAudioListener([&](std::span<const s16> samples) {
        heard.insert(heard.end(), samples.begin(), samples.end());
    });
    runSeconds(seconds);
    host::setAudioListener({});
    return heard;
}

const fs::path& Game::cardFolder() const {
    return state_.cards;
}

const fs::path& Game::discFolder() const {
    return state_.disc;
}

void endForkedGame(int status) {
    gameFolder().remove();
    std::_Exit(status);
}
