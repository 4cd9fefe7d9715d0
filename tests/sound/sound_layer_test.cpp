// The sound layer, from packages on a disc to the mix, with no game around it.

#include <gmock/gmock.h>

#include "authoring/Disc.h"
#include "authoring/sound/SoundBank.h"
#include "foundation/memory/xMemMgr.h"
#include "packages/AssetTypeHandler.h"
#include "packages/xST.h"
#include "packages/zAssetReaders.h"
#include "platform/console/faults.h"
#include "platform/console/interrupts.h"
#include "platform/console/vi.h"
#include "platform/host/clock.h"
#include "sample/scenes/sceneCodes.h"
#include "sound/voices/StreamVoice.h"
#include "tests/harness/BareConsole.h"
#include "tests/sound/Listening.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zSceneCode.h"

namespace {

using namespace authoring;
using namespace listening;
using enum sound_category;
using testing::HasSubstr;

// Plays authored sounds through the sound layer and judges the samples that come out of the
// console's mixer. A test adds its sounds to packages, then calls powerOn(), which writes the
// packages to the disc, starts the libraries and loads the first package; anything added later
// would not be on the disc. After that it plays by hashed name and calls listen(), which runs
// video frames and records the mix meanwhile. No time passes between calls to listen(), so a test
// decides exactly which frame a change falls in. Levels and volumes are shares of power, not
// amplitudes.
constexpr st_PACKER_ASSETTYPE soundTypes[] = {
    {AssetType::Sound}, {AssetType::StreamedSound}, {AssetType::SoundInfo, SndInfoRead}};

constexpr u32 blip = xStrHash("blip");    ///< 0.25 s of 500 Hz.
constexpr u32 drone = xStrHash("drone");  ///< 200 Hz without end.
constexpr u32 song = xStrHash("song");    ///< 3 s of 100 Hz, streamed.

// The length of 28,672 samples. The stream tests use whole multiples of it, where the end of a
// sound falls on the end of a block.
constexpr float blockSeconds = 28'672.0f / Wave::fullRate;
// The limit for sharpestKink(): a smooth tone stays below it, while a jump between neighbouring
// samples goes above.
constexpr float slightestClick = 0.005f;

class SoundLayer : public testing::Test {
protected:
    // Fills the package but writes nothing yet, so a test body can still add sounds of its own
    // before powerOn().
    SoundLayer() {
        addSound(streaming, "blip", tone(500, 0.25f, 16'000));
        addSound(streaming, "drone", endlessTone(200));
        addStream(streaming, "song", tone(100, 3.0f));
    }

    // Writes the packages first, since the loads below read them from the disc. Of those in
    // `packages`, it loads just `streaming`; a test loads the others itself, in the order it
    // needs.
    void powerOn() {
        for (Package* package : packages) {
            package->pack().writeTo(console.disc() / packagePath(package->code()));
        }
        OSInit();
        DVDInit();
        xMemInit();
        xSTStartup(soundTypes);
        xSndInit();
        // No game loop runs here to set the frame step, so it is set once by hand.
        globals.frameStep = nominalFrameStep;
        load(streaming);
        // The ears are 1 above the player, so a height of -1 puts them at the origin, and the
        // positions in most tests are then offsets from the ears.
        standAt({0, -1, 0}, {0, -1, 0});
    }

    // Steps the loader until it reports 1.0, so the package's sounds can be played as soon as this
    // returns.
    static void load(const Package& package) {
        const u32 code = packSceneCode(package.code().c_str());
        xSTPreLoadScene(code, nullptr, PackageKind::Kav);
        while (xSTLoadStep(code) < 1.0f) {
        }
    }

    // iSndSceneExit() is not told which table to drop: it takes the newest. Packages must
    // therefore be unloaded in the reverse of the order they were loaded in.
    static void unload(const Package& package) {
        iSndSceneExit();
        xSTUnLoadScene(packSceneCode(package.code().c_str()), PackageKind::Kav);
    }

    /// The ears are 1 above the player, and the right one is toward +X.
    static void standAt(const xVec3& player, const xVec3& camera) {
        xMat4x3 frame;
        // The matrix's right axis points to the listener's left. With it at -X, a sound at (4, 0,
        // 0) comes from the right speaker.
        frame.right = -xVec3::m_UnitAxisX;
        frame.pos = player;
        xSndSetListenerData(sound_listener_type::Player, frame);
        frame.pos = camera;
        xSndSetListenerData(sound_listener_type::Camera, frame);
        xSndUpdate();
    }

    // Runs whole video frames and returns what was mixed during them. The count is rounded, so 29
    // / framesPerSecond gives 29 frames even if the product comes out slightly below 29.
    static Heard listen(
        float seconds, const std::function<void()>& eachFrame = [] {}) {
        std::vector<s16> mix;
        host::setAudioListener(
            [&](std::span<const s16> more) { mix.insert(mix.end(), more.begin(), more.end()); });
        for (long frame = 0; frame < std::lround(framesPerSecond * seconds); ++frame) {
            // Runs before the update, so whatever it supplies is there for the same frame.
            eachFrame();
            xSndUpdate();
            VIWaitForRetrace();
        }
        // The listener holds a reference to the local `mix`, so it has to go before this function
        // returns.
        host::setAudioListener({});
        return Heard(mix);
    }

    /// A short listen, once changes have taken effect.
    static Heard settled() {
        // Thrown away: these frames may still hold the old volume, pitch or sound, which would
        // spoil the measurement after them.
        listen(0.05f);
        return listen(0.1f);
    }

    static u32 play(u32 id, SoundPlayFlags flags = {}, const void* parent = nullptr,
                    sound_category category = Effects, float delay = 0.0f) {
        return xSndPlay(id, 1.0f, 0.0f, xSndPriorityLowest, flags, parent, category, delay);
    }

    // Passes the pointer on, not a copy. With a flag that makes the sound follow, the position
    // must stay alive until the sound is stopped or its parent is reported dead.
    static u32 playAt(const xVec3* pos, float inner, float outer, SoundPlayFlags flags = {},
                      float delay = 0.0f) {
        return xSndPlay3D(drone, 1.0f, 0.0f, 0, flags, pos, inner, outer, Effects, delay);
    }

    BareConsole console;
    Package streaming{mnu5PackageCode};
    // Holds pointers, so a package that a test adds must stay where it is until powerOn() has
    // written it.
    std::vector<Package*> packages = {&streaming};
};

// Pitch changes speed and length together: 12 semitones double 500 Hz to 1000 and halve 0.25 s to
// 0.125, and -7 multiplies by 2^(-7/12), about 0.667, for 333.7 Hz and 0.375 s. The Loop flag does
// not make it repeat, because the blip has no loop in its data.
TEST_F(SoundLayer, ASoundPlaysOnceAtItsPitchAndFreesItsVoice) {
    powerOn();
    const struct {
        float semitones, hertz, seconds;
    } cases[] = {{0, 500, 0.25f}, {12, 1000, 0.125f}, {-7, 333.7f, 0.375f}};
    for (const auto& [semitones, hertz, seconds] : cases) {
        const u32 handle = xSndPlay(blip, 1, semitones, 0, SoundFlag::Loop, nullptr, Effects, 0);
        EXPECT_TRUE(xSndIsPlayingByHandle(handle));
        const Channel heard = listen(0.5f).left.sounding();
        EXPECT_NEAR(heard.hertz(), hertz, 1.0f);
        EXPECT_NEAR(heard.seconds(), seconds, 0.008f);
        EXPECT_FALSE(xSndIDIsPlaying(handle) || xSndIsPlaying(blip));

        // The sound has ended, so its handle names nothing now. Both calls must leave the voice
        // alone, which the next round plays on again.
        xSndSetPitch(handle, 3);
        iSndPause(handle, false);
    }
    EXPECT_EQ(play(xStrHash("nothing")), 0u);
    EXPECT_EQ(play(0), 0u);
}

TEST_F(SoundLayer, ALoopIsSeamlessAndTakesVolumeCategoryAndPitch) {
    powerOn();
    // A volume of 7 is expected to be heard as 1, the upper limit.
    const u32 handle = xSndPlay(drone, 7.0f, 0, 0, {}, nullptr, Speech, 0);
    EXPECT_NEAR(settled().volume(), 1.0f, 0.01f);
    EXPECT_LT(listen(1.0f).left.sharpestKink(), slightestClick);

    xSndSetVol(handle, 0.5f);
    xSndSetCategoryVol(Speech, 0.5f);
    xSndSetPitch(handle, 12);
    const Heard heard = settled();
    // The sound's own volume and its category's multiply: 0.5 * 0.5 = 0.25. xSndGetVol() still
    // reports the sound's own 0.5.
    EXPECT_NEAR(heard.volume(), 0.25f, 0.01f);
    EXPECT_NEAR(heard.hertz(), 400, 1);
    EXPECT_EQ(xSndGetVol(handle), 0.5f);

    // The inverted mask names every category but Speech, so the drone has to survive it.
    xSndStopAll(~xSndCategoryBit(Speech));
    EXPECT_TRUE(xSndIsPlaying(drone));
    xSndStopAll(xSndCategoryBit(Speech));
    EXPECT_EQ(settled().volume(), 0.0f);

    // Tenths of a decibel of power: 0.5 is 10 * log10(0.5) = -3.01 dB, which becomes -30, and
    // 0.001 is -300. Zero has no logarithm and gets the fixed floor of -904.
    EXPECT_THAT((std::array{iVolFromX(1), iVolFromX(0.5f), iVolFromX(0.001f), iVolFromX(0)}),
                testing::ElementsAre(0, -30, -300, -904));
}

// Inside the inner radius a sound is at full volume, and beyond the outer one it is silent. At
// distance 4 between 3 and 5 it is halfway, and 0.75 fits 1 - 0.5², where a straight line would
// give 0.5. Swapped radii (5, 3) give the same result, and radii of 0 do not silence a sound: 600
// away, it still has 0.8.
TEST_F(SoundLayer, DistanceSetsTheVolumeAndDirectionThePan) {
    powerOn();
    const struct {
        xVec3 pos;
        float inner, outer, left, right;
    } cases[] = {
        {{0, 0, 2}, 3, 5, centreShare, centreShare},
        {{4, 0, 0}, 3, 5, 0, 0.75f},
        {{-4, 0, 0}, 5, 3, 0.75f, 0},
        {{0, 0, 5.1f}, 3, 5, 0, 0},
        {{600, 0, 0}, 0, 0, 0, 0.8f},
    };
    for (const auto& [pos, inner, outer, left, right] : cases) {
        const u32 handle = playAt(&pos, inner, outer);
        const Heard heard = settled();
        EXPECT_NEAR(heard.left.level(), left, mixerStep) << pos.x;
        EXPECT_NEAR(heard.right.level(), right, mixerStep) << pos.x;
        xSndStop(handle);
    }

    // The sound that was heard on the right alone. In mono both speakers must carry identical
    // samples, with the total power unchanged.
    playAt(&cases[1].pos, 3, 5);
    iSndStereo(false);
    const Heard mono = settled();
    EXPECT_EQ(mono.left.samples, mono.right.samples);
    EXPECT_NEAR(mono.volume(), 0.75f, mixerStep);
}

TEST_F(SoundLayer, ASoundNearTheCameraIsDrawnInUnlessTheCameraListens) {
    powerOn();
    standAt({0, 0, 0}, {0, 0, 6});
    // The camera is at z = 6. A sound beyond it at 10 is drawn 3 closer to the player, to 7, while
    // one on the player's other side stays where it is.
    EXPECT_NEAR(xSndProcessSoundPos({0, 0, 10}).z, 7.0f, 1e-4f);
    EXPECT_EQ(xSndProcessSoundPos({0, 0, -10}).z, -10.0f);

    // Beyond the outer radius of 2 for the player, even once drawn in, but within the inner radius
    // of 1.5 for the camera. Silence and full volume thus tell which of them listens.
    const xVec3 byTheCamera = {0, 0, 7};
    playAt(&byTheCamera, 1.5f, 2);
    EXPECT_EQ(settled().volume(), 0.0f);
    xSndSelectListenerMode(sound_listener_game_mode::Camera);
    EXPECT_NEAR(settled().volume(), 1.0f, 0.01f);
}

// Each sound starts at z = 1, inside the inner radius of 3, and its position then moves to 50,
// beyond the outer radius of 5. Silence means that it followed. The cases with a delay move the
// position while the sound still waits, so one that does not follow must have kept the place it
// was given at the call.
TEST_F(SoundLayer, APositionIsFollowedOnlyWhenAskedAndUntilItsParentDies) {
    powerOn();
    const struct {
        SoundPlayFlags flags;
        float delay;
        bool follows;
    } cases[] = {{{}, 0, false},
                 {{}, 0.02f, false},
                 {SoundFlag::Follow, 0, true},
                 {SoundFlag::Follow, 0.02f, true},
                 {SoundFlag::PositionAsParent, 0, true}};
    for (const auto& [flags, delay, follows] : cases) {
        xVec3 pos = {0, 0, 1};
        playAt(&pos, 3, 5, flags, delay);
        pos.z = 50;
        EXPECT_EQ(settled().volume() == 0.0f, follows) << flags.raw() << " after " << delay;
        xSndStopAll(xSndAllCategories);
    }

    xVec3 pos = {0, 0, 1};
    // This flag makes the position's address the parent too, which is why xSndParentDied() can
    // name it below. The sound then stays at the last place it knew, z = 1, and plays on at full
    // volume.
    playAt(&pos, 3, 5, SoundFlag::PositionAsParent);
    xSndParentDied(&pos);
    pos.z = 50;
    EXPECT_NEAR(settled().volume(), 1.0f, 0.01f);
}

TEST_F(SoundLayer, ParentsTellTheirSoundsApart) {
    powerOn();
    // Parents are told apart by address alone, so two chars are enough for two parents.
    const char tags[2] = {};
    const u32 first = play(drone, SoundFlag::OncePerParent, &tags[0]);
    EXPECT_EQ(play(drone, SoundFlag::OncePerParent, &tags[0]), 0u);
    EXPECT_NE(play(drone, SoundFlag::OncePerParent, &tags[1]), 0u);

    xSndStopChildren(&tags[0]);
    // An id of 0 asks whether the parent has any sound at all.
    EXPECT_FALSE(xSndIsPlayingByHandle(first) || xSndIsPlaying(0, &tags[0]));
    EXPECT_TRUE(xSndIsPlaying(drone) && xSndIsPlaying(0, &tags[1]));
    EXPECT_FALSE(xSndIsPlaying(blip, &tags[1]));
}

TEST_F(SoundLayer, SixteenSoundsCanWaitAndAPauseHoldsThem) {
    powerOn();
    for (int count = 0; count < 17; ++count) {
        // A delayed play returns 0 whether it was queued or refused, so the seventeenth's refusal
        // shows up only in the count of voices below.
        EXPECT_EQ(play(drone, {}, nullptr, Effects, 0.49f), 0u);
    }
    xSndPauseAll(true, false);
    // Longer than the delay of 0.49 s: had the wait gone on during the pause, the drones would
    // sound right after the resume.
    listen(1.0f);
    xSndResume();
    // At 60 frames a second, 0.49 s is 29.4 frames: silence for 29, and sound in the thirtieth.
    // Sixteen drones together exceed a volume of 1.
    EXPECT_EQ(listen(29.0f / framesPerSecond).volume(), 0.0f);
    EXPECT_GT(listen(nominalFrameStep).volume(), 1.0f);
    EXPECT_EQ(std::ranges::count_if(gSnd.voice, &xSndVoiceInfo::isPlaying), 16);

    // Stopping one category empties the whole queue: the blip waits in Speech, yet stopping
    // Effects drops it. It would have sounded from 0.1 s to 0.35 s, inside the second listen.
    play(blip, {}, nullptr, Speech, 0.1f);
    xSndStopAll(xSndCategoryBit(Effects));
    listen(0.05f);
    EXPECT_EQ(listen(0.3f).volume(), 0.0f);
}

TEST_F(SoundLayer, FadesRunSmoothlyFromTheVolumeThatIsHeard) {
    powerOn();
    xSndSetCategoryVol(Effects, 0.5f);
    const xVec3 here;
    // Rises to 0.8 * 0.5 = 0.4 in a second. The listen from 0.45 s to 0.55 s is centred on the
    // middle of the fade, hence 0.2.
    const u32 handle = xSndPlay3DFade(drone, 0.8f, 0, 0, {}, &here, 3, 5, Effects, 0, 1.0f);
    EXPECT_LT(listen(0.45f).left.sharpestKink(), slightestClick);
    EXPECT_NEAR(listen(0.1f).volume(), 0.2f, 0.015f);
    listen(0.5f);
    EXPECT_NEAR(settled().volume(), 0.4f, 0.01f);

    xSndStopFade(handle, 1.0f);
    // The first tenth of a fade from 0.4 to nothing averages 0.4 * 0.95 = 0.38. After 1.05 s in
    // all, the sound must be gone.
    EXPECT_NEAR(listen(0.1f).volume(), 0.38f, 0.02f);
    listen(0.95f);
    EXPECT_FALSE(xSndIDIsPlaying(handle));

    // Stopped before it was heard at all: the fade out would begin at zero, so the sound ends at
    // once instead of holding its voice for a second.
    const u32 silent = xSndPlay3DFade(drone, 1, 0, 0, {}, &here, 3, 5, Effects, 0, 1.0f);
    xSndStopFade(silent, 1.0f);
    EXPECT_FALSE(xSndIDIsPlaying(silent));
}

// The silence is listened to for 0.15 s, just what the blip has left after its first 0.1 s. If it
// ran on while paused, nothing would remain to be heard after the resume.
TEST_F(SoundLayer, APausedSoundGoesOnWhereItWas) {
    powerOn();
    const std::pair<std::function<void()>, std::function<void()>> ways[] = {
        {xSndSuspend, xSndResume},
        {iSndSuspend, iSndResume},
        {[] { xSndPauseCategory(xSndCategoryBit(Effects), true); },
         [] { xSndPauseCategory(xSndCategoryBit(Effects), false); }},
    };
    for (const auto& [pause, resume] : ways) {
        for (const auto& [id, seconds] : {std::pair{blip, 0.25f}, std::pair{song, 3.0f}}) {
            const u32 handle = play(id);
            listen(0.1f);
            pause();
            EXPECT_EQ(settled().volume(), 0.0f);
            EXPECT_TRUE(xSndIDIsPlaying(handle));
            resume();
            EXPECT_NEAR(listen(3.0f).left.sounding().seconds(), seconds - 0.1f, 0.015f);
        }
    }
}

// The lengths cover less than a block, exactly one, two and four blocks, and two blocks with a
// remainder of 2 ms. The ends are faded so that the tone's own start and stop do not count as
// clicks.
TEST_F(SoundLayer, StreamsOfAnyLengthPlayWholeAndWithoutAClick) {
    const float lengths[] = {
        0.2f, blockSeconds, 2 * blockSeconds, 2 * blockSeconds + 0.002f, 3.1f, 4 * blockSeconds,
        5.0f};
    for (const float seconds : lengths) {
        addStream(streaming, std::to_string(seconds), tone(100, seconds).fadeEnds(0.005f));
    }
    powerOn();
    for (const float seconds : lengths) {
        // The name is made from the same float in the same way as above, so the hash matches.
        const u32 handle = play(xStrHash(std::to_string(seconds)));
        EXPECT_TRUE(gSnd.voice[0].flags.has(SoundFlag::Streamed));
        const Channel heard = listen(seconds + 0.2f).left;
        EXPECT_NEAR(heard.sounding().seconds(), seconds, 0.003f);
        EXPECT_LT(heard.sharpestKink(), slightestClick) << seconds;
        EXPECT_FALSE(xSndIDIsPlaying(handle));
    }
}

TEST_F(SoundLayer, ALoopingStreamStartsAgainAtOnceAndAFailedReadDoesNoHarm) {
    powerOn();
    const u32 handle = play(song, SoundFlag::Loop);
    // Ten seconds pass the end of the 3 s song three times. A gap at any of them would pull the
    // volume down.
    EXPECT_NEAR(listen(10.0f).volume(), 1.0f, 0.01f);
    EXPECT_TRUE(xSndIsPlayingByHandle(handle));

    console::failDiscRead(1);
    // Longer than the song, so the stream has to go on reading after the failure. It is then
    // unloaded while it still has a voice.
    listen(4.0f);
    unload(streaming);
    EXPECT_EQ(settled().volume(), 0.0f);
}

TEST_F(SoundLayer, TwoCutsceneTracksAreHeldAndThenPlayFromTheirBlocksAtTheirSides) {
    // Whole periods in their fades, which would otherwise bend them as sharply as a click does.
    const float hertz[] = {100, 200};
    std::vector<Bytes> blocks[2];
    for (u32 index = 0; index < 2; ++index) {
        const std::string name = "track " + std::to_string(index);
        blocks[index] = addMemoryStream(streaming, name, tone(hertz[index], 4).fadeEnds(0.005f));
    }
    powerOn();
    u32 handles[2];
    for (u32 index = 0; index < 2; ++index) {
        // xSndPitchHeld keeps a track silent until xSndStartStereo() releases both together.
        handles[index] =
            xSndPlay(xStrHash("track " + std::to_string(index)), 0.5f, xSndPitchHeld,
                     xSndPriorityHighest, SoundFlag::MemoryStream, nullptr, Cutscene, 0);
    }
    std::size_t served[2] = {};
    // Hands a voice its next block whenever it asks, and nothing once the track has run out. It
    // takes platform voices 0 and 1 for the two tracks, which holds because they are the first
    // sounds played.
    const auto serve = [&] {
        for (u32 index = 0; index < 2; ++index) {
            auto& stream = static_cast<StreamVoice&>(iSndPlatformVoice(index));
            if (stream.wantsMemoryBlock() && served[index] < blocks[index].size()) {
                stream.takeMemoryBlock(blocks[index][served[index]++].view());
            }
        }
    };
    // Blocks are already taken while the tracks are held, so the start below does not have to wait
    // for data.
    EXPECT_EQ(listen(0.5f, serve).volume(), 0.0f);

    xSndStartStereo(handles[0], handles[1], 0.0f);
    const Heard heard = listen(4.5f, serve);
    const Channel sides[] = {heard.left.sounding(), heard.right.sounding()};
    for (u32 index = 0; index < 2; ++index) {
        EXPECT_NEAR(sides[index].seconds(), 4.0f, 0.003f);
        EXPECT_NEAR(sides[index].level(), 0.5f, 0.01f);
        EXPECT_NEAR(sides[index].hertz(), hertz[index], 0.5f);
        EXPECT_LT(sides[index].sharpestKink(), slightestClick) << index;
    }
    // Each began with its track's first sample at the same time. Their tones first rise above
    // silence a few samples apart; a voice that is late is late by an audio frame.
    const auto startOf = [](const Channel& all, const Channel& sounding) {
        // The difference also counts the silence after the end, but both tracks last 4 s, so
        // comparing the two still compares their starts.
        return static_cast<float>(all.samples.size() - sounding.samples.size());
    };
    EXPECT_NEAR(startOf(heard.left, sides[0]), startOf(heard.right, sides[1]), 8);
    EXPECT_FALSE(xSndIDIsPlaying(handles[0]));
}

/// A beat on each side, a second apart, with a silent gap before it that shows where it starts.
TEST_F(SoundLayer, TheChannelsOfALoopingStereoStreamStayTogetherAndMonoJoinsThem) {
    constexpr float loopSeconds = 1.0f;
    const float hertz[] = {300, 450};
    for (u32 index = 0; index < 2; ++index) {
        Wave beat = {Wave::fullRate};
        // Half a second of silence, a tone of a quarter, then padding to a full second, so 0.75 s
        // of quiet separates the beats when it loops.
        beat.samples.resize(beat.samplesIn(loopSeconds / 2));
        beat.add(tone(hertz[index], loopSeconds / 4).fadeEnds(0.002f), loopSeconds / 2);
        beat.samples.resize(beat.samplesIn(loopSeconds));
        addStream(streaming, "beat " + std::to_string(index), beat.loop(loopSeconds));
    }
    powerOn();
    u32 handles[2];
    for (u32 index = 0; index < 2; ++index) {
        handles[index] = play(xStrHash("beat " + std::to_string(index)), SoundFlag::Loop);
    }
    xSndStartStereo(handles[0], handles[1], 0.0f);

    // Where each beat begins: the first loud sample after a tenth of a second of quiet.
    const auto onsetsOf = [](const Channel& channel) {
        constexpr std::size_t quietBefore = Wave::fullRate / 10;
        std::vector<std::size_t> onsets;
        // Starts as if quiet had gone before, so a beat on the very first sample would count.
        // Within a beat, the tone's zero crossings are far shorter than the tenth of a second
        // required.
        std::size_t quiet = quietBefore;
        for (std::size_t at = 0; at < channel.samples.size(); ++at) {
            const bool loud = std::abs(channel.samples[at]) > 0.01f;
            if (loud && quiet >= quietBefore) {
                onsets.push_back(at);
            }
            quiet = loud ? 0 : quiet + 1;
        }
        return onsets;
    };
    // Beats begin near 0.5, 1.5, 2.5 and 3.5 s; the fifth, at 4.5 s, lies outside.
    const Heard heard = listen(4.3f);
    const std::vector<std::size_t> left = onsetsOf(heard.left);
    const std::vector<std::size_t> right = onsetsOf(heard.right);
    ASSERT_EQ(left.size(), 4u);
    ASSERT_EQ(right.size(), 4u);
    for (std::size_t beat = 0; beat < left.size(); ++beat) {
        EXPECT_NEAR(static_cast<float>(left[beat]), static_cast<float>(right[beat]), 8) << beat;
    }

    // Three whole loops, from the first beat.
    constexpr float beatShare = 0.25f;
    const auto loops = [&](const Channel& channel) {
        const auto first = channel.samples.begin() + static_cast<std::ptrdiff_t>(left[0]);
        // Three seconds of samples are three loops because a loop lasts one second. Over whole
        // loops, a tone that sounds for a quarter of the time has a quarter of the power.
        return Channel{{first, first + 3 * Wave::fullRate}};
    };
    EXPECT_NEAR(loops(heard.left).level(), beatShare, 0.01f);
    EXPECT_NEAR(loops(heard.right).level(), beatShare, 0.01f);
    const auto firstBeat = [&](const Channel& channel) {
        const auto first = channel.samples.begin() + static_cast<std::ptrdiff_t>(left[0]);
        // A fifth of a second stays inside the beat's quarter, so no silence disturbs the measured
        // pitch.
        return Channel{{first, first + Wave::fullRate / 5}};
    };
    EXPECT_NEAR(firstBeat(heard.left).hertz(), hertz[0], 1);
    EXPECT_NEAR(firstBeat(heard.right).hertz(), hertz[1], 1);

    iSndStereo(false);
    listen(0.05f);
    // Two whole loops, so the average is the same wherever in the loop it begins.
    const Heard mono = listen(2.0f);
    EXPECT_EQ(mono.left.samples, mono.right.samples);
    // Each speaker has half of each channel: for two different beats, half the power of stereo.
    EXPECT_NEAR(mono.volume(), beatShare, 0.01f);
}

// The first stream claims more data than its file holds, so playing it fails. If it kept its
// voice, the sixth song below would find none. Streams have 6 voices and other sounds 58, and when
// either group is full, even the highest priority gets 0.
TEST_F(SoundLayer, VoicesRunOutAndAFailedStreamGivesItsOwnBack) {
    addMemoryStream(streaming, "longer than the file", tone(100, 9));
    powerOn();
    EXPECT_EQ(play(xStrHash("longer than the file")), 0u);
    for (const auto& [id, voices] : {std::pair{song, 6}, std::pair{drone, 58}}) {
        for (int count = 0; count < voices; ++count) {
            ASSERT_NE(play(id), 0u);
        }
        EXPECT_EQ(xSndPlay(id, 1, 0, xSndPriorityHighest, {}, nullptr, Effects, 0), 0u);
    }
}

TEST_F(SoundLayer, AReservationTakesIdleThenSameCategoryThenUnloopedStreams) {
    powerOn();
    const char owners[4] = {};
    // Three looping songs, an effect and a line occupy five of the six stream voices, which leaves
    // one idle for the first reservation.
    for (int count = 0; count < 3; ++count) {
        play(song, SoundFlag::Loop, nullptr, Music);
    }
    const u32 effect = play(song);
    const u32 line = play(song, {}, nullptr, Speech);

    EXPECT_FALSE(xSndStreamReady(&owners[0]));
    EXPECT_TRUE(xSndStreamLock(&owners[0], Speech, false));
    // Asking again for the same owner succeeds without taking a second voice, so the line plays
    // on.
    EXPECT_TRUE(xSndStreamLock(&owners[0], Speech, false));
    EXPECT_TRUE(xSndIDIsPlaying(line));
    EXPECT_TRUE(xSndStreamLock(&owners[1], Speech, false));
    EXPECT_FALSE(xSndIDIsPlaying(line));
    // No Speech stream is left to take. With the last argument true, the next call may take an
    // unlooped stream of another category, and the effect goes.
    EXPECT_FALSE(xSndStreamLock(&owners[2], Speech, false));
    EXPECT_TRUE(xSndStreamLock(&owners[2], std::nullopt, true));
    EXPECT_FALSE(xSndIDIsPlaying(effect));
    // What remains is reserved or looping, and neither is given up.
    EXPECT_FALSE(xSndStreamLock(&owners[3], Speech, true));

    EXPECT_EQ(play(song), 0u);
    // An owner plays on its own reserved voice although unowned plays find none. Playing again
    // replaces the owner's earlier sound.
    const u32 replaced = play(song, {}, &owners[0]);
    EXPECT_FALSE(xSndStreamReady(&owners[0]));
    EXPECT_NE(play(song, {}, &owners[0]), 0u);
    EXPECT_FALSE(xSndIDIsPlaying(replaced));
    EXPECT_TRUE(xSndStreamReady(&owners[1]));
    xSndStreamUnlock(&owners[1]);
    EXPECT_NE(play(song), 0u);
}

TEST_F(SoundLayer, TablesStackAndGiveTheirAudioMemoryBack) {
    Package level(sample::sceneCode::town);
    addSound(level, "drone", endlessTone(300));  // Its samples are a duplicate, so it is skipped.
    addStream(level, "line", tone(700, 8));
    Package empty(sample::sceneCode::danceHall);
    addSoundTable(empty);
    Package cutscenes(sample::sceneCode::cellar);
    addMemoryStream(cutscenes, "blip", tone(100, 1));
    packages.insert(packages.end(), {&level, &empty, &cutscenes});
    powerOn();

    load(level);
    const u32 address = iSndLookup(xStrHash("line"))->record.start;
    for (const Package* package : {&empty, &cutscenes}) {
        load(*package);
    }
    // The newest table is searched first, so the memory stream hides the blip loaded before it.
    EXPECT_EQ(iSndLookup(blip)->source, sound_stream::Memory);
    unload(cutscenes);
    unload(empty);
    // A record's start counts nibbles and ARAlloc() counts bytes, hence the half. The top of audio
    // memory still lies above the level's line, so unloading the two later packages freed nothing
    // of the level's. ARFree() then takes the empty block off the stack again.
    EXPECT_GT(ARAlloc(0), address / 2);
    ARFree();

    play(xStrHash("line"));
    // The line comes from audio memory, so it gets the first voice after those for streams.
    EXPECT_TRUE(gSnd.voice[xSndStreamVoiceCount].flags.has(SoundFlag::Resident));
    listen(7.5f);
    EXPECT_NEAR(settled().hertz(), 700, 1);
    unload(level);
    EXPECT_EQ(iSndLookup(xStrHash("line")), nullptr);

    load(level);
    // The same address as before shows that unloading gave all of the level's audio memory back.
    EXPECT_EQ(iSndLookup(xStrHash("line"))->record.start, address);
    play(drone);
    EXPECT_NEAR(settled().hertz(), 200, 1);
}

TEST_F(SoundLayer, ADamagedTableIsRefusedButKeepsItsPlaceInTheStack) {
    // In turn: a count far beyond the table, more samples than are stored, none at all, a start
    // out of range, and a loop that begins after its end.
    const std::function<void(SoundInfoHead&, SoundRecord&)> damages[] = {
        [](auto& head, auto&) { head.streamedCount = 0xFFFF'FFFF; },
        [](auto&, auto& record) { record.sampleCount += 100; },
        [](auto&, auto& record) { record.sampleCount = 0; },
        [](auto&, auto& record) { record.start = 0xF000'0000; },
        [](auto&, auto& record) { record.loopStart = record.loopEnd + 1; },
    };
    // A deque leaves its elements in place as it grows, so the pointers in `packages` stay valid;
    // a vector would move them.
    std::deque<Package> levels;
    for (const auto& damage : damages) {
        Package& level = levels.emplace_back("MD0" + std::to_string(levels.size()));
        addSound(level, "broken", tone(300, 0.1f));
        // The table has to be built before its bytes can be damaged. The first record directly
        // follows the head.
        level.finish();
        Bytes& table = level.asset(level.code() + " SOUNDS").data;
        damage(table.at<SoundInfoHead>(0), table.at<SoundRecord>(sizeof(SoundInfoHead)));
        packages.push_back(&level);
    }
    powerOn();
    for (const Package& level : levels) {
        testing::internal::CaptureStderr();
        load(level);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr(level.code() + ".KAV: the sound table"));
        EXPECT_EQ(play(xStrHash("broken")), 0u);
        unload(level);
    }
    // Each unload took one table off the stack. Had a refused table not held a place there, the
    // unload would have removed the blip's table instead.
    EXPECT_NE(play(blip), 0u);
}

// The drone goes silent at the first update inside the wait, so the length of what is heard gives
// the time to that update: about 14 audio frames, with a little room for the change to take
// effect. The whole wait lasts 140 to 149.
TEST_F(SoundLayer, TheWaitForDeadSoundsUpdatesTheVoicesEvery14AudioFrames) {
    constexpr s64 audioFrame = host::ticksPerSecond / osAudioFramesPerSecond;
    constexpr float samplesPerFrame = static_cast<float>(host::audioRate) / osAudioFramesPerSecond;
    powerOn();
    play(drone);
    listen(0.1f);

    // Only an update applies the new category volume.
    xSndSetCategoryVol(Effects, 0.0f);
    std::vector<s16> mix;
    host::setAudioListener(
        [&](std::span<const s16> more) { mix.insert(mix.end(), more.begin(), more.end()); });
    const s64 start = host::now();
    iSndWaitForDeadSounds();
    const s64 framesTaken = (host::now() - start) / audioFrame;
    host::setAudioListener({});

    EXPECT_GE(framesTaken, 140);
    EXPECT_LT(framesTaken, 150);
    const Channel heard = Heard(mix).left.sounding();
    EXPECT_GE(heard.samples.size(), 13 * samplesPerFrame);
    EXPECT_LE(heard.samples.size(), 16 * samplesPerFrame);
}

TEST_F(SoundLayer, AThirteenthTableEndsTheProgramAndAnExitTooManyDoesNot) {
    powerOn();
    iSndSceneExit();
    // The first exit drops the table that powerOn() loaded, and this one finds none left.
    iSndSceneExit();
    SoundInfoHead empty;
    for (int count = 0; count < 12; ++count) {
        // A table that yields false still takes a place, so twelve of them fill the stack.
        EXPECT_FALSE(iSndLoadSounds(&empty, sizeof empty, "A.KAV"));
    }
    // EXPECT_EXIT runs the call in a child process, so the exit does not end the test run.
    EXPECT_EXIT(iSndLoadSounds(&empty, sizeof empty, "A.KAV"), testing::ExitedWithCode(255),
                "too many sound tables");
}

}  // namespace
