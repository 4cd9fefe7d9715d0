#pragma once

/// Boots the real game headless and lets a test step it frame by frame.
///
///     TestScene scene;
///     auto& gate = scene.platform("GATE", scene.block({4, 3, 1})).at({0, 0, 12})...;
///     Game game(scene);
///     game.walkTo("GATE BUTTON");
///     game.runSeconds(2);
///     EXPECT_NEAR(game.position("GATE").y, 4.0f, 0.01f);
///
/// The game's loops never return, so it runs on a thread of its own, which stands still at a
/// retrace whenever the test runs. A test may therefore read and change the game's state freely.
/// There can be one game in a process. With the environment variable MARROWDEEP_INPUT_SCRIPT
/// naming a file, what a test does with the controller is kept there as an input script, which
/// plays the same game again through the program's --input. With MARROWDEEP_KEYBOARD_HAND set, as
/// "12", "12:3" or "12:3:7", every game that has no keyboard hand of its own plays through one with
/// that reaction and overshoot, in frames, and that seed for its overshoots. With MARROWDEEP_RANDOM_OFFSET set to a count, every game that
/// names no offset of its own draws that many random numbers as each scene is entered; its input
/// script then replays the same game through the program's --random-offset with that count.

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "authoring/Name.h"
#include "platform/host/display.h"
#include "platform/host/input.h"
#include "tests/harness/KeyboardHand.h"
#include "tests/harness/TestScene.h"
#include "world/events/xBase.h"

using host::Button;

/// The environment variables that the harness reads, as above and at `picture`.
namespace harnessVariable {
inline constexpr const char* inputScript = "MARROWDEEP_INPUT_SCRIPT";
inline constexpr const char* keyboardHand = "MARROWDEEP_KEYBOARD_HAND";
inline constexpr const char* randomOffset = "MARROWDEEP_RANDOM_OFFSET";
inline constexpr const char* trace = "MARROWDEEP_TRACE";
inline constexpr const char* pictures = "MARROWDEEP_PICTURES";
}  // namespace harnessVariable

struct GameOptions {
    /// The scene to start on. Empty starts from power-on, and stops at the first retrace.
    std::string scene;

    /// Lines that go before those of the sample's QZ.INI, and so win over them.
    std::string settings;

    /// Written over the sample disc, in place of the packages with their codes or beside them.
    std::vector<authoring::Package*> packages;
    std::vector<std::pair<std::string, authoring::Bytes>> files;

    /// The folder of the memory cards. By default a new one.
    std::filesystem::path cards;

    /// Whether what the test does with the controller goes through a person's hands on a keyboard.
    std::optional<KeyboardHandSettings> keyboardHand;

    /// How many random numbers are drawn at the end of each scene's first frame, beyond what the
    /// game draws, so that a test meets the game with its random stream shifted.
    std::optional<int> randomOffset;
};

/// An event that entered dispatch.
struct SeenEvent {
    u32 frame = 0;
    Event event = Event::Unknown;
    u32 to = 0;
    u32 from = 0;
};

class Game {
public:
    using Condition = std::function<bool()>;

    /// Both run until the scene has had its first frame.
    explicit Game(const GameOptions& options);

    /// The scene does not fade in, so that pictures can be taken at once.
    explicit Game(authoring::Scene& scene, std::string settings = {});
    explicit Game(authoring::Scene&& scene, std::string settings = {})
        : Game(scene, std::move(settings)) {}

    // Time.

    void runFrames(int frames);
    void runSeconds(float seconds);

    /// Asks `done` now and after every frame. False when the time ran out first.
    bool runUntil(const Condition& done, float seconds = 10.0f);

    /// Calls `step` after each frame of that time.
    void runWatching(float seconds, const std::function<void()>& step);
    /// Calls `watcher` after every frame that the calls above and below run, until it is cleared.
    void watchEachFrame(std::function<void()> watcher);

    // The controller. What is held stays held.

    void hold(Flags<Button> buttons);
    void release(Flags<Button> buttons);
    void releaseAll();

    /// Holds for some frames, then lets go for one.
    void tap(Flags<Button> buttons, int frames = 2);
    void holdStick(const xVec2& stick);
    void holdCameraStick(const xVec2& stick);

    /// Holds the stick toward a direction in the world, however the camera turns.
    void steer(const xVec3& direction, float strength = 1.0f);

    /// Steers until the player is within `reach` of the place, heights aside, and lets go. False
    /// when the time ran out first.
    bool walkTo(const xVec3& place, float reach = 0.3f, float seconds = 20.0f);
    bool walkTo(const char* object, float reach = 0.3f, float seconds = 20.0f);

    // The scene. Naming an object that is not there, or not of that kind, throws.

    xBase& object(const authoring::Name& name) const;

    template <class Kind>
    Kind& find(const authoring::Name& name) const {
        return static_cast<Kind&>(objectOfKind(name, Kind::kind));
    }

    /// Of an entity or a marker.
    xVec3 position(const authoring::Name& name) const;
    bool isVisible(const authoring::Name& name) const;
    std::string sceneCode() const;
    /// Builds the scene anew, entered at its START marker, and returns in its first frame of play.
    /// False when it did not come.
    bool switchScene(std::string_view code);

    void send(const authoring::Name& to, Event event, EventParams params = {},
              EventWidget widget = {});

    /// How often the object has been sent that event since power-on.
    int count(const authoring::Name& to, Event event) const;
    const std::vector<SeenEvent>& events() const;
    /// Lets go of the events seen so far, so that a long run holds only those since. Counts start
    /// again from none.
    void forgetEvents();

    // The player.

    xVec3 playerPosition() const;
    /// Where the player will be, going on as he was seen to go in the last frame, by the time that
    /// the controller's change reaches the game: where a person at the keyboard looks to steer
    /// from. Without a keyboard hand that is where he is.
    xVec3 playerLead() const;
    /// How many frames a change of the controller takes to reach the game.
    int reactionFrames() const;
    /// How many random numbers the game draws beyond its own as each scene is entered.
    int randomOffset() const;

    /// The name of the animation state.
    std::string animation() const;
    bool runUntilAnimation(std::string_view state, float seconds = 5.0f);

    /// Sets the player down there, at rest, with the camera behind. Throws `std::logic_error` while
    /// a scene switch is under way or a fly-through plays.
    void placePlayer(const xVec3& position, float yawDegrees = 0.0f);

    // Picture and sound.

    /// Runs on until a frame has been drawn, and gives it: the next frame, as `runFrames(1)` runs
    /// it. Drawing it changes nothing that the game does, but a route that takes a picture plays
    /// on from a frame later. With the environment variable MARROWDEEP_PICTURES naming a folder, a
    /// picture that has a label is also kept there.
    host::Picture picture(std::string_view label = {});

    /// Runs for that time and gives what was played: left and right samples in turn.
    std::vector<s16> listen(float seconds);

    const std::filesystem::path& cardFolder() const;
    /// The game's own copy of the disc. A package written there is read when its scene is next
    /// built.
    const std::filesystem::path& discFolder() const;

private:
    struct State;

    xBase& objectOfKind(const authoring::Name& name, BaseType kind) const;

    State& state_;  ///< Outlives this, since the game's thread never ends.
};

/// Ends a process forked to play a game of its own, with `status`, without tearing down the game
/// that is still running, but with the game's folder removed.
[[noreturn]] void endForkedGame(int status);

/// The folder of the build's programs and of its sample disc.
std::filesystem::path buildFolder();

/// The codes of the scenes on the sample disc, such as "MD01", in order.
std::vector<std::string> sampleScenes();

/// The sample disc in `disc`, with the options' packages, settings and files written over it, as
/// a game is given it.
void writeTestDisc(const std::filesystem::path& disc, const GameOptions& options);
