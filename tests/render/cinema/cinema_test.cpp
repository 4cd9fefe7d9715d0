/*
 * Plays authored cutscenes and movies in a running Game and checks the pixels, sound, object state
 * and error lines that come out. The cutscene tests author a scene, often a Stage, before they
 * build the Game from it, start a cutscene with Preload and advance by its own clock through
 * runToTime. Many finish with expectPlayerBack, which checks that control has returned. The movie
 * tests use Cinema, whose timer starts the film, and advance by game time instead.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "authoring/art/shapes.h"
#include "authoring/cinema/Cutscene.h"
#include "authoring/cinema/MovieWriter.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Particles.h"
#include "authoring/objects/Player.h"
#include "effects/emitters/xParEmitter.h"
#include "platform/console/faults.h"
#include "platform/host/clock.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "platform/kit/material.h"
#include "render/cinema/iCutscene.h"
#include "render/cinema/xCutscene.h"
#include "render/cinema/zCutsceneFixUps.h"
#include "render/cinema/zCutsceneMgr.h"
#include "tests/harness/Game.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace authoring;
using namespace std::string_view_literals;
using testing::HasSubstr;

// Seconds that a Stage plays, and the length of its sound. The step by step test takes one turn
// for each whole second, 0 to 4.
constexpr float length = 5.0f;

/// A tone that is heard only in the odd seconds, so that its timing shows.
Wave blinkingTone(float seconds) {
    Wave wave;
    wave.samples.resize(wave.samplesIn(seconds));
    for (std::size_t index = 0; index < wave.samples.size(); ++index) {
        // The integer division gives the whole second: halfway through the second one it is 1,
        // which is odd, so the tone sounds from 1 to 2 and from 3 to 4 seconds and is silent
        // between.
        wave.samples[index] = index / wave.rate % 2 ? 0.5f * std::sin(index * 0.1f) : 0.0f;
    }
    return wave;
}

// The samples must not be empty, because the maximum of an empty range is undefined. Only positive
// peaks count, which is enough for a sine that swings both ways.
bool isLoud(const std::vector<s16>& samples) {
    return std::ranges::max(samples) > 5000;
}

// The red limit leaves room for shading, while the low green and blue limits reject white and grey
// surfaces.
bool isRed(iColor_tag pixel) {
    return pixel.r > 100 && pixel.g < 40 && pixel.b < 40;
}

// Keeps the order of the vertices, so that entry i of a target belongs to vertex i of the mesh.
MorphTarget positionsOf(const Mesh& mesh) {
    MorphTarget positions;
    for (const Vertex& vertex : mesh.vertices) {
        positions.push_back(vertex.position);
    }
    return positions;
}

/// A red box slides along X with the camera beside it. After three seconds the camera cuts to
/// above.
struct Stage : TestScene {
    Cutscene& show = place<Cutscene>("SHOW", "cin_2", length);
    Mesh crate = box({1, 1, 1}).painted(rgb(0xFF0000));
    // Has to stay below show and crate: members are initialised in the order of declaration, and
    // this one uses both.
    Cutscene::Actor& actor = show.actor("crate", crate, [](Pose& pose, float time) {
        pose.move(0, {time, 0, 10});
    });

    Stage() {
        // Eye and target share the box's X, so the box stays in the middle of the picture, where
        // the tests read pixel 320, 240.
        show.shot(0, [](float time) {
            return Cutscene::View{{time, 0.5f, 4}, {time, 0.5f, 10}, 50};
        });
        // At the cut only the height and distance jump, from 0.5 to 9 in height. X still equals
        // the time, so the same check of the camera's X holds in both shots.
        show.shot(3, [](float time) { return Cutscene::View{{time, 9, 9}, {time, 0, 10}}; });
        show.track(blinkingTone(length));
    }
};

// Dereferences the current cutscene unchecked, so call it only while one is loaded.
xCutscene& cutscene() {
    return *xCutscene_CurrentCutscene();
}

// Stops at the first moment at or past the time, so the clock may be slightly beyond it. A failed
// assertion leaves only this helper: the test that called it is marked as failed but carries on.
void runToTime(Game& game, float time) {
    ASSERT_TRUE(game.runUntil([&] { return cutscene().time >= time; }));
}

void expectPlayerBack(Game& game) {
    game.runFrames(2);
    EXPECT_EQ(globals.cutsceneMgr, nullptr);
    EXPECT_TRUE(game.isVisible(authoring::Player::objectName));
    // Being visible is not enough: the player also has to obey the controls again.
    EXPECT_TRUE(game.walkTo(xVec3{0, 0, 3}));
}

TEST(Cutscenes, ModelsCameraAndSoundStayInStepOverManyChunks) {
    Stage stage;
    Game game(stage, "NoMusic = 1");
    game.send("SHOW", Event::Preload);

    for (int second = 0; second < length; ++second) {
        // The two listening windows of a second run from about 0.1 to 0.15 and from 0.85 to 0.9.
        // Sound that drifts by much more than a tenth of a second therefore falls into a
        // neighbouring second, where the expected loudness is the opposite.
        runToTime(game, second + 0.1f);
        EXPECT_EQ(isLoud(game.listen(0.05f)), second % 2 == 1) << second;
        EXPECT_TRUE(isRed(game.picture("cutscene " + std::to_string(second)).at(320, 240)))
            << second;
        EXPECT_NEAR(globals.camera.matrix.pos.x, cutscene().time, 0.05f);
        EXPECT_FALSE(game.isVisible(authoring::Player::objectName));
        runToTime(game, second + 0.85f);
        EXPECT_EQ(isLoud(game.listen(0.05f)), second % 2 == 1) << second;
    }
    // The loop leaves off at about 4.9 seconds, so the limit of 0.3 lets Done come only shortly
    // after the end at 5.
    ASSERT_TRUE(game.runUntil([&] { return game.count("SHOW", Event::Done) == 1; }, 0.3f));
    expectPlayerBack(game);
}

TEST(Cutscenes, NoFrameIsBlendedAcrossACut) {
    Stage stage;
    Game game(stage);
    game.send("SHOW", Event::Preload);
    runToTime(game, 2.8f);
    game.runWatching(0.4f, [] {
        const float height = globals.camera.matrix.pos.y;
        // Each height must belong to one of the two shots. A blend halfway between them would be
        // 4.75, which is 4.25 away from both.
        EXPECT_LT(std::min(std::abs(height - 0.5f), std::abs(height - 9.0f)), 0.01f) << height;
    });
    EXPECT_NEAR(globals.camera.matrix.pos.y, 9.0f, 0.01f);
}

TEST(Cutscenes, MorphsBlendShapesAndVisibilityFollowTheirTracks) {
    Stage stage;
    stage.actor.morphs = {{0, [&](float time) {
                               return positionsOf(stage.crate.scaled({1, 1 + time, 1}));
                           }}};
    stage.actor.visibility = {{0, [](float time) { return time < 2.0f; }}};
    auto& other = stage.show.actor("other", stage.crate, [](Pose&, float) {});
    other.blendShapes = {positionsOf(stage.crate), positionsOf(stage.crate.scaled({1, 3, 1}))};
    // With one weight between a shape of height 1 and one of height 3, the top is at 1 + 2 * time
    // / 2, which is 1 + time. That equals the morphed crate's height, so one check serves both: at
    // 1.5 seconds the weight is 0.75 and both tops are at 2.5.
    other.blendWeights = [](float time) { return std::vector{time / 2}; };
    Game game(stage);
    game.send("SHOW", Event::Preload);

    runToTime(game, 1.5f);
    for (const xCutsceneEntry& entry : std::span(cutscene().entries).first(2)) {
        const RpGeometry& geometry = *entry.model->geometry;
        const std::span vertices(geometry.morphTargets[0].verts, geometry.numVertices);
        EXPECT_NEAR(std::ranges::max(vertices, {}, &xVec3::y).y, 1 + cutscene().time, 0.01f);
    }
    // Past the crate's last visible moment at 2 but before the cut at 3, so the camera still looks
    // straight at the place where the crate would be.
    runToTime(game, 2.1f);
    EXPECT_FALSE(isRed(game.picture().at(320, 240)));
}

TEST(Cutscenes, ActorsCastShadowsAndTranslucentOnesShowWhatIsBehind) {
    TestScene scene;
    auto& show = scene.place<Cutscene>("SHOW", "cin_2", length);
    show.shot(0, [](float) { return Cutscene::View{{0, 3, 4}, {0, 0, 10}}; });
    Rig rig;
    // Makes a chain in which each bone hangs from the one before, the first having parent -1. The
    // slab is bound to bone 4 while the pose moves bone 0, so it lands in place only if the
    // movement is passed down the whole chain.
    for (int bone = 0; bone < 5; ++bone) {
        rig.add("bone " + std::to_string(bone), bone - 1, {});
    }
    const auto at = [](xVec3 place) { return [=](Pose& pose, float) { pose.move(0, place); }; };
    const Mesh slab = box({2, 0.3f, 2}).painted(rgb(0xFF0000)).boundTo(4);
    show.actor("slab", {slab, rig}, at({0, 1.8f, 10}));
    const Mesh pane = box({1, 1, 0.1f}).withMaterial({.color = rgb(0x0000FF, 0.5f)});
    show.residentActor(scene.model("pane", pane), {}, at({0, 1.7f, 8}));
    Game game(scene);
    game.send("SHOW", Event::Preload);
    runToTime(game, 0.5f);

    const host::Picture picture = game.picture("cutscene shadow");
    // The camera aims at the floor point directly below the raised slab, so the centre pixel is
    // compared with floor in the same row, 200 pixels to the left.
    EXPECT_LT(picture.at(320, 240).g, picture.at(120, 240).g - 15) << "the floor under the slab";
    const iColor_tag throughPane = picture.at(320, 120);
    // Red must come from the slab behind and blue from the pane in front. Losing either one means
    // that the pane was drawn opaque or not at all.
    EXPECT_GT(throughPane.r, 20);
    EXPECT_GT(throughPane.b, 40);
    EXPECT_LT(throughPane.g, 20);
}

TEST(Cutscenes, AFixUpChangesOnlyTheModelThatItNames) {
    Stage stage;
    stage.show.actor("other", stage.crate, [](Pose&, float) {});
    Game game(stage);
    game.send("SHOW", Event::Preload);
    runToTime(game, 0.1f);

    // The second entry names a model that this cutscene does have, but under another cutscene's
    // name, so it must change nothing.
    const CutsceneFixUp fixUps[] = {
        {.cutscene = "cin_2", .model = "crate", .radius = 7, .translucentAtomics = 1},
        {.cutscene = "cin_3", .model = "other", .radius = 7, .noShadow = true},
    };
    zCutsceneApplyFixUps(cutscene(), fixUps);
    const xCutsceneEntry& crate = cutscene().entries[0];
    EXPECT_EQ(crate.model->boundingSphere.radius, 7.0f);
    EXPECT_TRUE(crate.flags.has(CutsceneEntryFlag::ForcedBound));
    // One step below the opaque 255: enough to count as translucent, while the box still looks
    // solid red.
    EXPECT_EQ(crate.model->geometry->materials[0]->color.a, 254);
    EXPECT_TRUE(cutscene().entries[1].flags.none());
    EXPECT_TRUE(isRed(game.picture().at(320, 240))) << "drawn through the sorted bucket";
}

TEST(Cutscenes, EmittersRunForTheirSpanAndNotPastTheEnd) {
    Stage stage;
    const Name system = stage.particleSystem("SYSTEM");
    stage.emitter("SPARKS", system).off();
    stage.emitter("SMOKE", system).off();
    // The numbers are start and end times. SPARKS is on between 0.5 and 1, and SMOKE would run
    // until 99, far past the cutscene's 5 seconds, so only the cutscene's end can stop it.
    stage.show.emitter("SPARKS", 0.5f, 1.0f).emitter("SMOKE", 0.8f, 99.0f);
    Game game(stage);
    const auto running = [] {
        return std::pair(zParEmitterFind("SPARKS")->flags.has(ParEmitterFlag::On),
                         zParEmitterFind("SMOKE")->flags.has(ParEmitterFlag::On));
    };
    game.send("SHOW", Event::Preload);

    runToTime(game, 0.4f);
    EXPECT_EQ(running(), std::pair(false, false));
    runToTime(game, 0.6f);
    EXPECT_EQ(running(), std::pair(true, false));
    runToTime(game, 1.1f);
    EXPECT_EQ(running(), std::pair(false, true));
    // Skips the cutscene, which is allowed by now because its first second is over.
    game.tap(host::Button::Y);
    EXPECT_EQ(running(), std::pair(false, false));
}

TEST(Cutscenes, AResetAsItStartsGivesThePlayerBack) {
    Stage stage;
    // The cutscene's own Play event sends the Reset, so it arrives during the start and not some
    // frames later.
    stage.show.on(Event::Play, "SHOW", Event::Reset);
    Game game(stage);
    game.send("SHOW", Event::Preload);
    ASSERT_TRUE(game.runUntil([&] { return game.count("SHOW", Event::Play) == 1; }));
    expectPlayerBack(game);
}

TEST(Cutscenes, OneRestartedInMidReadPlaysToItsEnd) {
    Stage stage;
    Game game(stage, "NoMusic = 1");
    // The second turn sends its Reset while the read begun by the first is still pending, which
    // the assertion at the end of each turn makes sure of.
    for (int start = 0; start < 2; ++start) {
        game.send("SHOW", Event::Reset);
        game.send("SHOW", Event::Preload);
        iCSLoadStep(&cutscene());
        ASSERT_TRUE(cutscene().readPending);
    }
    // Stops half a second short of the end, since the cutscene has to be current still when its
    // clock is read.
    runToTime(game, length - 0.5f);
    EXPECT_TRUE(isRed(game.picture().at(320, 240)));
}

TEST(Cutscenes, CanBeSkippedButNotInTheFirstSecond) {
    Stage stage;
    Game game(stage);
    game.send("SHOW", Event::Preload);
    runToTime(game, 0.5f);
    game.tap(host::Button::A);
    // The tap at 0.5 must have had no effect, or the clock could not reach 1.2. The next tap comes
    // after the first second and has to end the show.
    runToTime(game, 1.2f);
    game.tap(host::Button::A);
    EXPECT_EQ(game.count("SHOW", Event::Done), 1);
    expectPlayerBack(game);
}

TEST(Cutscenes, OneCanOpenItsSceneAndSurvivesAnOpenCover) {
    Stage stage;
    // The scene's own preparation starts the cutscene, so this test sends no Preload itself.
    stage.show.on(Event::ScenePrepare, "SHOW", Event::Preload);
    Game game(stage);
    runToTime(game, 1.5f);
    console::setDriveStatus(DriveStatus::CoverOpen);
    // Six seconds are more than the 3.5 that remain, so a clock that ignored the open cover would
    // reach the end.
    game.runSeconds(6);
    EXPECT_LT(cutscene().time, 1.6f);

    console::setDriveStatus(DriveStatus::Ready);
    // 3.5 lies in an odd second, so a loud tone shows that the sound has resumed in step with the
    // clock.
    runToTime(game, 3.5f);
    EXPECT_TRUE(isLoud(game.listen(0.05f)));
    ASSERT_TRUE(game.runUntil([&] { return game.count("SHOW", Event::Done) == 1; }));
    expectPlayerBack(game);
}

TEST(Cutscenes, AFailedReadOrAResetEndsIt) {
    Stage stage;
    Game game(stage, "NoMusic = 1");
    testing::internal::CaptureStderr();
    game.send("SHOW", Event::Preload);
    runToTime(game, 0.5f);
    console::failDiscRead(1);
    // The natural end is still about 4.5 seconds away, so Done within 2 seconds can only come from
    // the failed read.
    EXPECT_TRUE(game.runUntil([&] { return game.count("SHOW", Event::Done) == 1; }, 2));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot be read"));

    game.send("SHOW", Event::Preload);
    runToTime(game, 0.5f);
    game.send("SHOW", Event::Reset);
    expectPlayerBack(game);
}

TEST(Cutscenes, AMissingOrDamagedOneLeavesThePlayerInControl) {
    Stage stage;
    // This manager points to cutscene 7, which the table does not hold, so its start fails at the
    // lookup.
    stage.place<Cutscene>("GHOST", "cin_3", 1)
        .shot(0,
              [](float) {
                  return Cutscene::View{{}, {0, 0, 1}};
              })
        .record.cutsceneAssetID = 7;
    stage.finish();
    Bytes& stream = stage.asset("cin_2").data;
    // The first two blocks stay whole, so the cutscene is found and opened, and the damage is met
    // only when a chunk is parsed.
    std::fill(stream.data() + 2 * cutsceneBlockSize, stream.data() + stream.size(), 0xEE);
    Game game(stage);

    testing::internal::CaptureStderr();
    for (const char* manager : {"GHOST", "SHOW"}) {
        game.send(manager, Event::Preload);
        game.runSeconds(0.5f);
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr("00000007 is missing from the table of cutscenes"),
                      HasSubstr("is stopped: a chunk is refused: its record 0 of")));
    expectPlayerBack(game);
}

/// A scene whose dispatcher plays that file as movie 0 after a tenth of a second. Without bytes the
/// disc has no such file.
struct Cinema {
    // Must be declared before game: game's initialiser calls optionsFor, which fills this scene
    // and passes on its address.
    TestScene scene;
    Game game;

    explicit Cinema(Bytes movie) : game(optionsFor(std::move(movie))) {
        game.send("CURTAIN", Event::Run);
    }

    GameOptions optionsFor(Bytes movie) {
        scene.dispatcher("PROJECTOR");
        scene.timer("CURTAIN").seconds(0.1f).on(Event::Expired, "PROJECTOR", Event::PlayMovie,
                                                0.0f);
        GameOptions options = {
            .scene = scene.code(), .settings = "NoMusic = 1", .packages = {&scene}};
        if (movie.size() != 0) {
            options.files = {{"FMV/QEL.bik", std::move(movie)}};
        }
        return options;
    }

    /// The movie is one colour, whose red tells the time.
    float secondsShown() { return game.picture().at(320, 240).r / 60.0f; }
    // The movie's pictures have no green at all, so this relies on the ordinary scene showing at
    // least 10 of it near the bottom of the screen.
    bool isShowingMovie() { return game.picture().at(320, 460).g < 10; }
};

Bytes clockMovie(int width = 320, int height = 240) {
    return writeMovie(
        4, 20,
        [=](float time) {
            // Red rises by 60 of 255 each second: at 1.3 seconds it is 78, which secondsShown
            // divides by 60 again. At the end, after 4 seconds, it is 240 and still fits.
            return Image(width, height, {time * 60 / 255, 0, 0});
        },
        blinkingTone(4));
}

TEST(Movies, PlayInTimeWithTheirSoundAndResumeAfterADiscProblem) {
    Cinema cinema(clockMovie());
    Game& game = cinema.game;
    game.runSeconds(0.9f);
    EXPECT_FALSE(isLoud(game.listen(0.1f)));
    game.runSeconds(0.3f);
    EXPECT_TRUE(isLoud(game.listen(0.1f)));
    // The steps add up to 1.4 seconds of game time, less the timer's 0.1 before the movie starts.
    EXPECT_NEAR(cinema.secondsShown(), 1.3f, 0.1f);

    console::setDriveStatus(DriveStatus::CoverOpen);
    game.runSeconds(0.1f);
    // Three seconds would include a loud one if the sound went on under the open cover.
    EXPECT_FALSE(isLoud(game.listen(3)));
    console::setDriveStatus(DriveStatus::Ready);
    game.runSeconds(0.3f);
    EXPECT_TRUE(isLoud(game.listen(0.1f)));
    // Only the 0.4 seconds since the disc came back are added to 1.3, because the movie stood
    // still in between.
    EXPECT_NEAR(cinema.secondsShown(), 1.7f, 0.15f);

    // Takes the movie from about 1.7 to 4.3 seconds, past its length of 4.
    game.runSeconds(2.6f);
    EXPECT_FALSE(cinema.isShowingMovie());
}

TEST(Movies, ALargeOneIsShrunkAndCanBeSkipped) {
    Cinema cinema(clockMovie(800, 600));
    cinema.game.runSeconds(1);
    ASSERT_TRUE(cinema.isShowingMovie());
    cinema.game.tap(host::Button::A);
    cinema.game.runFrames(3);
    EXPECT_FALSE(cinema.isShowingMovie());
}

/// The movie with its pictures' stream header changed to claim that rate, in pictures a second.
/// They are also said to be plain pixels, since the compressed pictures would tell their own rate.
Bytes claimingPictureRate(Bytes movie, u32 perSecond) {
    const std::string_view text(reinterpret_cast<const char*>(movie.data()), movie.size());
    // Both headers' fields follow their name and size. The stream header begins with the kind of
    // stream and its handler, and has the scale and the rate, whose quotient is the rate, at 20
    // and 24; the format's compression is at 16.
    constexpr std::size_t handlerAt = 4;
    constexpr std::size_t scaleAt = 20;
    constexpr std::size_t rateAt = 24;
    constexpr std::size_t compressionAt = 16;
    constexpr std::size_t headOfChunk = 8;
    constexpr u32 plainPixels = 0;
    // The kind of stream is the first field after the header's name and size, so this position is
    // also the base that the field offsets count from.
    const std::size_t stream = text.find("vids"sv);
    const std::size_t format = text.find("strf"sv, stream) + headOfChunk;
    // Confirms that the match really lies in a stream header before bytes are overwritten at
    // offsets from it.
    EXPECT_EQ(text.substr(stream - headOfChunk, 4), "strh");
    movie.at<le<u32>>(stream + handlerAt) = plainPixels;
    movie.at<le<u32>>(stream + scaleAt) = 1u;
    movie.at<le<u32>>(stream + rateAt) = perSecond;
    movie.at<le<u32>>(format + compressionAt) = plainPixels;
    return movie;
}

/// The bytes of the movie's file, and what the line that skips it says.
using BadMovieCase = std::pair<std::string_view, std::string_view>;

class BadMovie : public testing::TestWithParam<BadMovieCase> {};

TEST_P(BadMovie, IsSkippedWithOneLineThatSaysWhy) {
    const auto& [bytes, why] = GetParam();
    // The words cut and fast pick a damaged copy of the clock movie. Other text is the content of
    // the file itself, and empty text leaves the file off the disc.
    Bytes movie = bytes == "cut" ? clockMovie() : Bytes().addText(bytes);
    if (bytes == "cut") {
        // A quarter keeps the headers and the first pictures, so the movie opens and breaks off
        // only while it plays.
        movie.resize(movie.size() / 4);
    } else if (bytes == "fast") {
        movie = claimingPictureRate(clockMovie(), 2'000'000'000);
    }
    Cinema cinema(movie);
    testing::internal::CaptureStderr();
    cinema.game.runSeconds(2);
    const std::string line = testing::internal::GetCapturedStderr();
    // The pattern has to match the whole output, so no line, or a second one, fails as well.
    EXPECT_THAT(line, testing::MatchesRegex("[^\n]*FMV/QEL.bik[^\n]*\n"));
    EXPECT_THAT(line, HasSubstr(std::string(why)));
    EXPECT_FALSE(cinema.isShowingMovie());
}

// The last case is a playlist in FFmpeg's concat format that names another file: it must be
// refused and not followed. The cases are named by index because test names cannot hold spaces or
// be empty.
INSTANTIATE_TEST_SUITE_P(Movies, BadMovie,
                         testing::Values(BadMovieCase{"cut", "the movie breaks off at frame"},
                                         BadMovieCase{"", "the movie is not on the disc"},
                                         BadMovieCase{"no movie", "cannot be read as a movie"},
                                         BadMovieCase{"fast", "2e+09 pictures a second, not 1 "
                                                              "to 240"},
                                         BadMovieCase{"ffconcat version 1.0\nfile PellLogo.bik\n",
                                                      "cannot be read as a movie"}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
