// Sound objects, the music director and the sample's own sounds, in the running game.

#include <gmock/gmock.h>

#include "authoring/Error.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/SoundEffect.h"
#include "authoring/sound/SoundBank.h"
#include "authoring/sound/Tune.h"
#include "player/sound/zPlayerSoundTables.h"
#include "render/anim/xJaw.h"
#include "sample/audio/speech.h"
#include "sample/scenes/sceneCodes.h"
#include "sound/iSnd.h"
#include "sound/xSFX.h"
#include "sound/zMusic.h"
#include "sound/zMusicTracks.h"
#include "tests/harness/Game.h"
#include "tests/sound/Listening.h"
#include "world/entity/xEnt.h"
#include "world/flow/zGameState.h"
#include "world/scene/zSceneCode.h"

namespace {

using namespace authoring;
using namespace listening;

// Keeps the level's music out of the mix, so that a test can expect a volume of exactly 0 and read
// the pitch of a single tone.
constexpr const char* noMusic = "NoMusic = 1";

// The first 0.1 s is thrown away, so that a sound just started, stopped or moved is measured after
// the change and not across it. The game moves on meanwhile, which the waits in the tests below
// have to allow for.
Heard settled(Game& game) {
    game.runSeconds(0.1f);
    return Heard(game.listen(0.1f));
}

/// The hero has landed and is quiet.
void settleDown(Game& game) {
    game.runSeconds(1.0f);
}

TEST(SoundObjects, PlayStopAndReportTheirEnd) {
    TestScene scene;
    auto& drone = scene.soundEffect("DRONE", addSound(scene, "low", endlessTone(200))).volume(50);
    // Twelve semitones up is an octave: the 500 Hz tone is heard at 1000 Hz and its one second is
    // over in half a second. Its Done then starts the drone.
    scene.soundEffect("BLIP", addSound(scene, "high", tone(500, 1)))
        .pitch(12)
        .on(Event::Done, drone, Event::Play);
    Game game(scene, noMusic);
    settleDown(game);

    // The two ends of the range, 100 for silence and 0 for a sure start, leave no chance in the
    // result.
    game.send("BLIP", Event::PlayMaybe, 100.0f);
    EXPECT_EQ(settled(game).volume(), 0.0f);
    game.send("BLIP", Event::PlayMaybe, 0.0f);
    EXPECT_NEAR(settled(game).hertz(), 1000, 2);

    // With the time spent in settled() this goes past the blip's 0.5 s, so what is heard next is
    // the drone alone, at its volume of 50 out of 100.
    game.runSeconds(0.4f);
    EXPECT_EQ(game.count("BLIP", Event::Done), 1);
    EXPECT_NEAR(settled(game).volume(), 0.5f * xSndEffectVolume, 0.01f);
    game.send("DRONE", Event::Stop);
    EXPECT_EQ(settled(game).volume(), 0.0f);
}

TEST(SoundObjects, PlayAtTheirPlaceAtAMarkerOrWithAnEntity) {
    TestScene scene;
    const Name drone = addSound(scene, "drone", endlessTone(200));
    scene.soundEffect("PLACED", drone).at({-4, 1.6f, 0});
    scene.soundEffect("MARKED", drone).attachedTo(scene.marker("SPOT", {4, 1.6f, 0}));
    scene.soundEffect("CARRIED", drone).attachedTo(scene.prop("BOX", scene.block()).at({0, 0, 3}));
    // No object has this name. Playing the sound must start nothing, which shows below as a handle
    // of 0.
    scene.soundEffect("LOST", drone).attachedTo("NOTHING");
    Game game(scene, noMusic);
    settleDown(game);

    // The camera looks along +Z, so +X is on the left of the screen.
    for (const auto& [name, onTheLeft] : {std::pair{"PLACED", false}, std::pair{"MARKED", true}}) {
        game.send(name, Event::Play);
        const Heard heard = settled(game);
        EXPECT_GT((onTheLeft ? heard.left : heard.right).level(), 0.7f) << name;
        EXPECT_LT((onTheLeft ? heard.right : heard.left).level(), 0.05f) << name;
        game.send(name, Event::Stop);
    }

    game.send("LOST", Event::Play);
    EXPECT_EQ(game.find<xSFX>("LOST").handle, 0u);
    game.send("CARRIED", Event::Play);
    EXPECT_NEAR(settled(game).volume(), xSndEffectVolume, mixerStep);
    // The sound is already playing here, so silence shows that it follows its entity from z = 3
    // out of earshot, and does not stay where it was started.
    xEntGetPos(entityCast(&game.object("BOX"))).z = 39;
    EXPECT_EQ(settled(game).volume(), 0.0f);
}

/// Each hums in a bright box. What the picture shows on one side is heard on that side, in stereo.
TEST(SoundObjects, ASoundIsHeardOnTheSideOfThePictureItIsOnAndInMonoOnBoth) {
    TestScene scene;
    const Name drone = addSound(scene, "drone", endlessTone(200));
    // The boxes are pure magenta so that boxSide can pick them out of the picture by colour alone.
    for (const auto& [name, x] : {std::pair{"EAST", 4.0f}, std::pair{"WEST", -4.0f}}) {
        const Name box = scene.prop(name, scene.block({1, 1, 1}, rgb(0xFF00FF))).at({x, 0, 5});
        scene.soundEffect(std::string(name) + " HUM", drone).attachedTo(box);
    }
    scene.dispatcher("SOUND MODE");
    Game game(scene, noMusic);
    settleDown(game);

    const auto moveTo = [&](const char* name, float z) {
        xEntGetPos(entityCast(&game.object(name))).z = z;
    };
    // Takes the mean column of the magenta pixels and compares it with the middle: in a picture
    // 640 wide, a mean of 400 is "right" and 250 is "left". With no such pixels the answer is
    // "left", but the expectation on the count has failed by then.
    const auto boxSide = [&] {
        const host::Picture picture = game.picture();
        long sum = 0;
        long count = 0;
        for (int y = 0; y < picture.size.height; ++y) {
            for (int x = 0; x < picture.size.width; ++x) {
                const iColor_tag pixel = picture.at(x, y);
                if (pixel.r > 200 && pixel.b > 200 && pixel.g < 90) {
                    sum += x;
                    ++count;
                }
            }
        }
        EXPECT_GT(count, 100);
        return count > 0 && sum / count > picture.size.width / 2 ? "right" : "left";
    };
    for (const auto& [name, other] : {std::pair{"EAST", "WEST"}, std::pair{"WEST", "EAST"}}) {
        // The other one goes behind the camera, out of sight and out of earshot.
        moveTo(other, -30);
        moveTo(name, 5);
        const std::string side = boxSide();
        game.send(std::string(name) + " HUM", Event::Play);
        const Heard heard = settled(game);
        // Near and far come from the picture and not from the sign of x, so the test holds sound
        // and picture to each other, whichever way the axis runs on the screen.
        const Channel& near = side == "right" ? heard.right : heard.left;
        const Channel& far = side == "right" ? heard.left : heard.right;
        // Ahead as well as to the side, so the far side hears some of it.
        EXPECT_GT(near.level(), 3 * far.level()) << name << " on the " << side;
        EXPECT_GT(far.level(), 0.0f) << name << " on the " << side;

        game.send("SOUND MODE", Event::MonoSound);
        const Heard mono = settled(game);
        // Compared sample by sample, since mono has to give both speakers the very same signal.
        // The summed power may not change with the mode, within one step of the mixer.
        EXPECT_EQ(mono.left.samples, mono.right.samples) << name;
        EXPECT_NEAR(mono.volume(), heard.volume(), mixerStep) << name;
        // Back to stereo before the next box, whose sides could not be told apart in mono.
        game.send("SOUND MODE", Event::StereoSound);
        game.send(std::string(name) + " HUM", Event::Stop);
    }
}

TEST(SoundObjects, OnlyTheBestEnvironmentalOneInEarshotPlays) {
    TestScene scene;
    // Each ambience has a pitch of its own, so the frequency heard tells which one plays. They
    // start without an event, and the reference returned lets a caller add a priority.
    const auto ambience = [&](const char* name, float hertz, float x) -> SoundEffect& {
        const Name sound = addSound(scene, std::string(name) + " tone", endlessTone(hertz));
        return scene.soundEffect(name, sound)
            .at({x, 0, 0})
            .range(5, 12)
            .environmental()
            .fromTheStart();
    };
    ambience("WEST", 200, -3);
    ambience("EAST", 300, 5);
    ambience("FALLS", 400, 18).priority(200);
    Game game(scene, noMusic);

    // Where the player stands, and the pitch expected there. At 0, WEST is 3 away and EAST 5, so
    // the nearer wins with 200 Hz; at 3 they are 6 and 2 away, so EAST does. At 8, FALLS comes
    // within its 12 at a distance of 10 and wins by priority, though EAST is only 3 away. At -30
    // all are out of range, and hertz() gives 0 for silence.
    const std::pair<float, float> walk[] = {{0, 200}, {3, 300}, {8, 400}, {-30, 0}, {0, 200}};
    for (const auto& [x, hertz] : walk) {
        game.placePlayer({x, 0, 0});
        settleDown(game);
        EXPECT_NEAR(settled(game).hertz(), hertz, 1) << x;
    }
    // The player is back at 0, where WEST was best. Once it is stopped, EAST has to take over
    // although it was never sent a Play.
    game.send("WEST", Event::Stop);
    EXPECT_NEAR(settled(game).hertz(), 300, 1);
}

// A game whose music is test tones, one pitch for each track, so that a test can tell by frequency
// which track the director has chosen. Tracks without a stream here, such as Ambush, count as
// missing.
class MusicDirector : public testing::Test {
protected:
    static constexpr float levelHertz = 200;
    static constexpr float slideHertz = 300;
    static constexpr float optionVolume = 0.7f;
    /// The fairground's track is in stereo, with a tone of its own on each side.
    static constexpr float fairLeftHertz = 250;
    static constexpr float fairRightHertz = 350;

    MusicDirector() {
        addStream(tracks, musicTrackName(MusicTrack::SW), tone(levelHertz, 20));
        addStream(tracks, musicTrackName(MusicTrack::Slide), tone(slideHertz, 20));
        const std::string fair = musicTrackName(MusicTrack::Calliope1);
        addStream(tracks, fair, tone(fairLeftHertz, 20));
        addStream(tracks, fair + std::string(musicRightChannelEnding), tone(fairRightHertz, 20));
        scene.dispatcher("DIRECTOR");
        // Both packages have to be filled before this, as the game is built from them here.
        game.emplace(GameOptions{.scene = scene.code(), .packages = {&scene, &tracks}});
        settleDown(*game);
    }

    // Takes a plain number so that a test can also ask for tracks that do not exist; the overload
    // below is for the real ones.
    void ask(float track, float slot = 0) {
        game->send("DIRECTOR", Event::PlayMusic, {track, slot});
    }
    void ask(MusicTrack track, float slot = 0) { ask(static_cast<float>(track), slot); }

    Scene tracks{mnu5PackageCode};
    TestScene scene{"SW99"};
    // Optional, because it can only be built once the constructor has filled the packages.
    // Declared last so that it is destroyed first, while the packages it was given pointers to
    // still exist.
    std::optional<Game> game;
};

TEST_F(MusicDirector, FollowsTheLevelItsScriptsAndALostLife) {
    EXPECT_NEAR(settled(*game).hertz(), levelHertz, 1);
    EXPECT_NEAR(settled(*game).volume(), optionVolume, mixerStep);

    // The counter stands still only if no new sound is started, so it also catches a track that
    // was started again at the same pitch.
    const u32 handles = gSnd.handleCounter;
    for (const float ignored : {1.0f, 24.0f, -1.0f, NAN}) {
        ask(ignored);
        game->runFrames(2);
    }
    EXPECT_EQ(gSnd.handleCounter, handles);

    ask(MusicTrack::Slide);
    EXPECT_NEAR(settled(*game).hertz(), slideHertz, 1);
    zGameStateSwitch(GameState::LoseChance);
    game->runSeconds(3);
    EXPECT_NEAR(settled(*game).hertz(), levelHertz, 1);

    // The other slot plays along with the level's track in slot 0. Tones of different pitch add
    // their power, so the volume is 2 × 0.7 = 1.4, with twice the tolerance for two sounds.
    ask(MusicTrack::Slide, 1);
    EXPECT_NEAR(settled(*game).volume(), 2 * optionVolume, 2 * mixerStep);
}

TEST_F(MusicDirector, FadesAndPausesAndGivesANewTrackItsVolume) {
    zMusicSetVolume(0.0f, 0.0f);
    // A fade with 0 as its second argument takes about a second. After 0.35 s here and 0.1 s in
    // settled(), the window heard runs from 0.45 s to 0.55 s, so its middle is at half volume.
    game->runSeconds(0.35f);
    EXPECT_NEAR(settled(*game).volume(), 0.5f * optionVolume, 0.03f);
    zMusicSetVolume(0.25f, 0.1f);
    game->runSeconds(0.2f);
    ask(MusicTrack::Slide);
    EXPECT_NEAR(settled(*game).volume(), 0.25f * optionVolume, 0.01f);

    zMusicPause();
    // Sent during the pause: it may neither break the silence nor replace the slide's track, which
    // has to come back at the same quarter volume.
    zMusicNotify(MusicSituation::LevelStart);
    EXPECT_EQ(settled(*game).volume(), 0.0f);
    zMusicUnpause(false);
    const Heard resumed = settled(*game);
    EXPECT_NEAR(resumed.hertz(), slideHertz, 1);
    EXPECT_NEAR(resumed.volume(), 0.25f * optionVolume, 0.01f);
}

TEST_F(MusicDirector, PlaysATrackInStereoAtBothSidesThroughAPauseAndJoinsThemInMono) {
    // Each side is expected at the full option volume, not at half of it as for a sound in the
    // centre, because each has a stream of its own.
    const auto expectStereo = [&](const char* when) {
        const Heard heard = settled(*game);
        EXPECT_NEAR(heard.left.hertz(), fairLeftHertz, 1) << when;
        EXPECT_NEAR(heard.right.hertz(), fairRightHertz, 1) << when;
        EXPECT_NEAR(heard.left.level(), optionVolume, mixerStep) << when;
        EXPECT_NEAR(heard.right.level(), optionVolume, mixerStep) << when;
    };
    ask(MusicTrack::Calliope1);
    expectStereo("at the start");
    zMusicSetVolume(0.5f, 0.0f);
    game->runSeconds(1.1f);
    // Looks at the right side, to show that the fade reaches the second stream as well as the
    // first.
    EXPECT_NEAR(settled(*game).right.level(), 0.5f * optionVolume, mixerStep);
    zMusicSetVolume(1.0f, 0.0f);
    game->runSeconds(1.1f);

    zMusicPause();
    EXPECT_EQ(settled(*game).volume(), 0.0f);
    zMusicUnpause(false);
    expectStereo("after a pause");

    iSndStereo(false);
    const Heard mono = settled(*game);
    EXPECT_EQ(mono.left.samples, mono.right.samples);
    // In stereo the two sides add up to 1.4. Joined, each speaker carries both tones at 0.35 in
    // all, which makes 0.7 together.
    EXPECT_NEAR(mono.volume(), optionVolume, mixerStep);
    iSndStereo(true);
    expectStereo("back in stereo");

    zMusicKill();
    EXPECT_EQ(settled(*game).volume(), 0.0f);
}

TEST_F(MusicDirector, AMissingTrackBlocksItsSlotAndADelayCountsOnlyInItsMode) {
    // The missing track still takes the slot, so the request for the slide that follows is not
    // played, and only the next situation brings music back.
    ask(MusicTrack::Ambush);
    game->runFrames(2);
    ask(MusicTrack::Slide);
    EXPECT_EQ(settled(*game).volume(), 0.0f);
    zMusicNotify(MusicSituation::DiscRecovered);
    EXPECT_NEAR(settled(*game).hertz(), levelHertz, 1);

    const u32 levelTrack = xStrHash(musicTrackName(MusicTrack::SW));
    zMusicNotify(MusicSituation::DelayedTrack);
    zGameModeSwitch(eGameMode::Stall);
    // Longer than the whole delay, so the level's track would be gone by the first check below if
    // time in this mode counted. In Game mode it still plays after 1.8 s and has ended after 2.2
    // s, which puts the delay at about 2 s.
    game->runSeconds(3);
    zGameModeSwitch(eGameMode::Game);
    game->runSeconds(1.8f);
    EXPECT_TRUE(xSndIsPlaying(levelTrack));
    game->runSeconds(0.4f);
    EXPECT_FALSE(xSndIsPlaying(levelTrack));
}

TEST(SampleSounds, TheTownHasMusicAndTheHeroEverySoundOfHisTables) {
    Game game({.scene = sample::sceneCode::mossgate});
    const std::vector<s16> mix = game.listen(3);
    EXPECT_GT(Heard(mix).volume(), 0.02f);
    // Samples go up to 32767, so this keeps the loudest peak well short of clipping.
    EXPECT_LT(std::ranges::max(mix), 20'000);

    const auto expectAll = [](const auto& rows) {
        for (const auto& row : rows) {
            // Looks up the first name of a row; a row whose first name is empty passes. The name
            // must not be null, as it is read before the lookup.
            EXPECT_TRUE(!*row.names[0] || iSndLookup(xStrHash(row.names[0]))) << row.names[0];
        }
    };
    expectAll(playerSoundRows());
    expectAll(playerVoiceRows());
}

TEST(SampleSounds, AJawOpensWithEachWordAndShutsInThePause) {
    TestScene scene;
    // The part in braces is not a spoken word, so two words are left, with a pause between them in
    // which the jaw must shut.
    const Name line =
        sample::addSpeech(scene, "line", "Oh. {i:ignored}No!", sample::voices::grumbo);
    Game game(scene, noMusic);
    const xJawTrack* jaw = xJaw_FindData(line.id);
    ASSERT_NE(jaw, nullptr);

    int openings = 0;
    bool open = false;
    for (float time = 0.0f; time < 2.0f; time += 0.01f) {
        // Two thresholds keep a wavering jaw from being counted twice: it opens above 0.5 and
        // stays open until it falls to 0.05. Values of 0.6, 0.3, 0.6 and 0.02 make one opening.
        // The threshold is chosen by the old state, since the argument is worked out before
        // exchange() stores the new one.
        const bool wasOpen = std::exchange(open, xJaw_EvalData(jaw, time) > (open ? 0.05f : 0.5f));
        openings += open && !wasOpen;
    }
    EXPECT_EQ(openings, 2);
    EXPECT_NE(iSndLookup(line.id), nullptr);
}

TEST(SampleSounds, ATunePlaysItsNotesInTimeAndRefusesABadBar) {
    const Timbre sine = {.partials = {{{1, 1}}}};
    // At 30 beats a minute a beat, here a whole bar, lasts 2 s, so each of its two quavers lasts 1
    // s and quaver n starts n seconds in.
    Tune tune({.tempo = 30, .beatsPerBar = 1}, "C F#m");
    tune.melody(sine, 1, "A4 . | Bb3 .").accompany(sine, 1, "E3", ". 3");

    // Melody and chords take turns: A4, then the third of C, which is E4, then Bb3, then the third
    // of F#m, which is A3.
    const float expected[] = {440.0f, 329.6f, 233.1f, 220.0f};
    for (std::size_t quaver = 0; quaver < std::size(expected); ++quaver) {
        const float* start = &tune.wave().samples[quaver * Wave::fullRate];
        // Only the first half of each quaver is measured, which keeps the next note out of the
        // reading.
        EXPECT_NEAR((Channel{{start, start + Wave::fullRate / 2}}.hertz()), expected[quaver], 0.2f);
    }
    // Bars of one and three steps, where the bars above have two.
    EXPECT_THROW(tune.melody(sine, 1, "A4 | A4 . ."), Error);
    EXPECT_THROW(tune.melody(sine, 1, "H4 ."), Error);
}

}  // namespace
