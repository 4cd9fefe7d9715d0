// Every level of the sample has a tune of its own, written in stereo: two scenes of different
// levels never play the same one. Under it, every scene has sounds of its own, which stand to
// either side.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "sample/scenes/arenaPlan.h"
#include "sample/scenes/conveyorPlan.h"
#include "sample/scenes/finalFightPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sound/xSnd.h"
#include "sound/zMusic.h"
#include "sound/zMusicTracks.h"
#include "tests/sample/Pilot.h"
#include "tests/sample/Sides.h"

namespace {

/// The one track that plays, when no more than one does.
std::optional<MusicTrack> playingTrack() {
    std::optional<MusicTrack> playing;
    for (s32 track = 0; track < musicTrackCount; ++track) {
        const char* name = musicTrackNames[track];
        if (*name != '\0' && xSndIsPlaying(xStrHash(name))) {
            if (playing) {
                return std::nullopt;
            }
            playing = static_cast<MusicTrack>(track);
        }
    }
    return playing;
}

TEST(SceneSounds, EachLevelHasATuneOfItsOwnHeardInStereo) {
    Game game({.scene = sample::sceneCode::town});
    std::map<MusicTrack, std::string> levelOfTrack;
    for (const std::string& code : sampleScenes()) {
        ASSERT_TRUE(game.switchScene(code)) << code;
        ASSERT_TRUE(settle(game, 40.0f)) << code;
        // Long enough for the last scene's tune to have gone.
        game.runSeconds(3.0f);
        std::optional<MusicTrack> track;
        ASSERT_TRUE(game.runUntil([&] { return (track = playingTrack()).has_value(); }, 5.0f))
            << "no tune in " << code;

        const std::string level = code.substr(0, 2);
        const auto [known, added] = levelOfTrack.emplace(*track, level);
        EXPECT_EQ(known->second, level)
            << musicTrackName(*track) << " plays in " << code << " and in level " << known->second;
        // The tunes' parts stand across the field, so hardly a sample is the same on both sides.
        EXPECT_GT(Sides(game.listen(2.0f)).differingShare, 0.9) << code;
    }
    EXPECT_GT(levelOfTrack.size(), 10u);
}

/// Without its tune, each scene at rest is still heard, and not alike on both sides. The dance
/// hall is heard by its band, whose tune is the hall's music.
TEST(SceneSounds, EachSceneAtRestIsHeardInStereo) {
    Game game({.scene = sample::sceneCode::town});
    for (const std::string& code : sampleScenes()) {
        if (code == sample::sceneCode::danceHall) {
            continue;
        }
        ASSERT_TRUE(game.switchScene(code)) << code;
        ASSERT_TRUE(settle(game, 40.0f)) << code;
        // Once the scene's tune has begun, or it would begin after.
        game.runSeconds(3.0f);
        ASSERT_TRUE(game.runUntil([] { return playingTrack().has_value(); }, 5.0f)) << code;
        zMusicKill();
        game.runSeconds(1.0f);
        // As long as the longest of the loops, whose sounds come with gaps between.
        const Sides heard(game.listen(5.0f));
        EXPECT_GT(heard.left + heard.right, 0.0) << "nothing is heard in " << code;
        EXPECT_GT(heard.differingShare, 0.1) << code;
    }
}

struct Opening {
    const char* scene;
    const char* cutscene;
};

constexpr Opening openings[] = {
    {sample::sceneCode::westArena, sample::arena::openingName},
    {sample::sceneCode::conveyorHall, sample::conveyorHall::openingName},
    {sample::sceneCode::finalFight, sample::finalFight::openingName},
};

class FightOpenings : public testing::TestWithParam<Opening> {};

/// A fight's opening plays without the level's tune, and is heard all the same.
TEST_P(FightOpenings, AreHeardInStereo) {
    const Opening& opening = GetParam();
    Game game({.scene = opening.scene});
    ASSERT_TRUE(
        game.runUntil([&] { return game.count(opening.cutscene, Event::Play) > 0; }, 10.0f));
    game.runSeconds(0.5f);
    const Sides heard(game.listen(2.0f));
    EXPECT_GT(heard.left + heard.right, 0.0) << "the opening is silent";
    EXPECT_GT(heard.differingShare, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Sample, FightOpenings, testing::ValuesIn(openings),
                         [](const testing::TestParamInfo<Opening>& info) {
                             return std::string(info.param.scene);
                         });

}  // namespace
