/// The villain's yard, as a player meets it: the robots of the first deck, the villain showing
/// himself where the camera looks, his beams and dodges, a missile that knocks him down and lifts a
/// cage, three fuses, and the presenter's comments, by controller input alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "bosses/villain/zNPCBDorrig.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "npc/townsfolk/zNPCNewsFish.h"
#include "npc/townsfolk/zNPCNewsLines.h"
#include "player/zEntPlayerDamage.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/villainsYardPlan.h"
#include "sound/zMusicTracks.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntDestructObj.h"

namespace {

using namespace sample::villainsYard;
using Say = zNPCNewsFish::say_enum;

u32 hashOf(Say line) {
    return news_fish_audio_hash[static_cast<int>(line)];
}

bool anyOf(const std::set<u32>& heard, std::initializer_list<Say> lines) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](Say line) { return heard.count(hashOf(line)) > 0; });
}

/// What the test sees of the fight, frame by frame.
struct Watch {
    std::set<u32> heard;
    bool pictureShown = false;
    bool boltsSeen = false;
    bool ringsSeen = false;
    bool glowSeen = false;
    int evades = 0;
    int flanks = 0;
    float worstFlankBearing = 0.0f;  ///< From where the camera looks, as he shows himself.
    std::vector<int> fusesLeftAtHits;
    std::vector<u32> linesAtHits;
    GoalId last = GoalId::None;
};

int fusesLeft(const zNPCBDorrig& villain) {
    int left = 0;
    for (int index = 0; index < villain.territory_count; ++index) {
        left += !zEntDestructObj_isDestroyed(villain.territories[index].fuse);
    }
    return left;
}

}  // namespace

TEST(VillainsYard, ThreeFusesOpenTheWay) {
    Game game({.scene = sample::sceneCode::villainsYard});
    auto& villain = game.find<zNPCBDorrig>(villainName);
    auto& presenter = game.find<zNPCNewsFish>(newsPresenterName);
    EXPECT_EQ(villain.mode, dorrig::Mode::Harass);
    ASSERT_EQ(villain.territory_count, territoryCount);
    EXPECT_EQ(villain.territories[0].crony_count, 2);
    EXPECT_EQ(villain.territories[1].crony_count + villain.territories[2].crony_count, 0);
    EXPECT_FALSE(xEntIsVisible(&villain)) << "hidden while the robots fight";

    Watch watch;
    u32 lastLine = 0;
    const auto look = [&] {
        const GoalId now = villain.psy_instinct->GIDOfActive();
        const bool newLine = presenter.snd_current != lastLine && presenter.snd_current != 0;
        if (newLine) {
            lastLine = presenter.snd_current;
            watch.heard.insert(lastLine);
        }
        watch.pictureShown = watch.pictureShown || presenter.screen.shown > 0.5f;
        watch.boltsSeen = watch.boltsSeen || villain.bolts.visible();
        watch.ringsSeen = watch.ringsSeen || !villain.ring_decals.units().empty();
        watch.glowSeen = watch.glowSeen || !villain.glow_decals.units().empty();
        if (now != watch.last) {
            if (now == GoalId::BDorrigFlank) {
                ++watch.flanks;
                const xVec3 looks = globals.camera.matrix.at;
                const xVec3 out = villain.location() - villain.orbit_center;
                const float bearing = std::fabs(
                    xrmod(pi + std::atan2(out.x, out.z) - std::atan2(looks.x, looks.z)) - pi);
                watch.worstFlankBearing = std::max(watch.worstFlankBearing, bearing);
            }
            if (now == GoalId::BDorrigEvade) {
                ++watch.evades;
            }
            if (now == GoalId::BDorrigFall) {
                // The hit's line starts in the same step, unless he was still talking.
                watch.fusesLeftAtHits.push_back(fusesLeft(villain));
                watch.linesAtHits.push_back(newLine ? lastLine : 0);
            }
            watch.last = now;
        }
    };
    look();
    game.watchEachFrame(look);
    ASSERT_TRUE(settle(game));
    ASSERT_NO_FATAL_FAILURE(
        playVillainsYard(game, {.lingerByTheFirstFuse = true, .standUntilABoltStrikes = true}));
    game.watchEachFrame({});

    EXPECT_EQ(fusesLeft(villain), 0);
    EXPECT_TRUE(game.isVisible("TO THE FINAL FIGHT LIGHT")) << "the third fuse opens the way";
    EXPECT_EQ(watch.fusesLeftAtHits, (std::vector<int>{3, 2, 1}));
    for (int territory = 0; territory < territoryCount; ++territory) {
        EXPECT_EQ(game.count("CAGE TIMER " + std::to_string(territory + 1), Event::Run), 1)
            << territory;
    }
    EXPECT_GE(watch.flanks, territoryCount);
    EXPECT_LE(watch.worstFlankBearing, dorrig::tweak.follow.min_ang + 0.05f)
        << "he shows himself where the camera looks";
    EXPECT_GE(watch.evades, 1) << "and dodges along his ring between beams";
    EXPECT_TRUE(watch.boltsSeen);
    EXPECT_TRUE(watch.ringsSeen);
    EXPECT_TRUE(watch.glowSeen);

    EXPECT_TRUE(watch.pictureShown);
    EXPECT_TRUE(anyOf(watch.heard, {Say::FAB1073})) << "the intro pair";
    EXPECT_TRUE(anyOf(watch.heard, {Say::FAB1074}));
    EXPECT_TRUE(anyOf(watch.heard, {Say::FAB1076, Say::FAB1028, Say::FAB1037, Say::FAB1052}))
        << "fuse near";
    EXPECT_TRUE(anyOf(watch.heard, {Say::FAB1077, Say::FAB1081_a, Say::FAB1031})) << "fuse hit";
    EXPECT_TRUE(anyOf(watch.heard, {Say::FAB1006, Say::FAB1012, Say::FAB1016, Say::FAB1024,
                                    Say::FAB1026, Say::FAB1065}))
        << "hit player";
    // Each hit speaks from the set for the fuses still whole.
    const std::vector<std::vector<Say>> hitSets = {
        {Say::FAB1078, Say::FAB1079, Say::FAB1080},
        {Say::FAB1078, Say::FAB1079, Say::FAB1080, Say::FAB1010, Say::FAB1027, Say::FAB1067},
        {Say::FAB1083}};
    ASSERT_EQ(watch.linesAtHits.size(), hitSets.size());
    for (std::size_t hit = 0; hit < hitSets.size(); ++hit) {
        const auto& set = hitSets[hit];
        EXPECT_TRUE(std::any_of(set.begin(), set.end(),
                                [&](Say line) { return hashOf(line) == watch.linesAtHits[hit]; }))
            << "hit " << hit + 1;
    }
}

TEST(VillainsYard, ALostLifeStartsTheFightOverWithTheVillainHidden) {
    Game game({.scene = sample::sceneCode::villainsYard});
    ASSERT_TRUE(settle(game));
    auto& villain = game.find<zNPCBDorrig>(villainName);
    // As if the first deck were won: its fuse out and the villain over the second.
    game.send("FUSE 1", Event::HitBubbleBash);
    villain.territory = 1;
    game.runFrames(1);
    ASSERT_TRUE(zEntDestructObj_isDestroyed(villain.territories[0].fuse));

    const int resets = game.count(villainName, Event::SceneReset);
    for (int blow = 0; blow < 3; ++blow) {
        globals.player.damageCooldown = 0;
        zEntPlayer_Damage(nullptr, 1);
        game.runSeconds(0.1f);
    }
    ASSERT_TRUE(
        game.runUntil([&] { return game.count(villainName, Event::SceneReset) > resets; }, 15.0f));
    ASSERT_TRUE(settle(game));
    game.runSeconds(2.0f);
    EXPECT_EQ(villain.territory, 0);
    EXPECT_EQ(villain.psy_instinct->GIDOfActive(), GoalId::BDorrigAmbush);
    EXPECT_FALSE(xEntIsVisible(&villain)) << "hidden again while the robots fight";
    EXPECT_FALSE(zEntDestructObj_isDestroyed(villain.territories[0].fuse));
    EXPECT_TRUE(villain.territories[0].cronies[0]->IsAlive());
}

/// The villain never comes back over the deck that the robots held: after his fall there he moves
/// on, and he follows the player only between the empty decks. So the first cage, once a hit has
/// lifted it, stays up, and its fuse can still be broken however long the player takes.
TEST(VillainsYard, TheGuardedDecksCageStaysUpOnceTheVillainHasMovedOn) {
    Game game({.scene = sample::sceneCode::villainsYard});
    ASSERT_TRUE(settle(game));
    auto& villain = game.find<zNPCBDorrig>(villainName);
    const xVec3 resting = game.position("CAGE 1");
    const auto lifted = [&] { return game.position("CAGE 1").y > resting.y + 2.5f; };
    villain.Damage(NpcDamage::Missile, nullptr);
    ASSERT_TRUE(game.runUntil(lifted, 3.0f)) << "the hit lifts the cage";
    ASSERT_TRUE(game.runUntil([&] { return villain.territory == 1; }, 10.0f));
    game.runSeconds(cageOpenSeconds + 2.0f);
    EXPECT_EQ(villain.territory, 1) << "he does not come back";
    EXPECT_TRUE(lifted()) << "the fuse is still open to a blow";
}

/// Both fights behind the north arena lead home at any time, won or not, to its gateway.
class NorthArenaWayHome : public testing::TestWithParam<const char*> {};

TEST_P(NorthArenaWayHome, LeadsToTheTownBeforeTheFightIsWon) {
    Game game({.scene = GetParam()});
    ASSERT_TRUE(game.runUntil(playerHasControl, 30.0f));
    ASSERT_TRUE(passGateway(game, sample::homeGateway, sample::sceneCode::town));
    ASSERT_TRUE(settle(game));
    const float fromTheGateway =
        (game.playerPosition() -
         game.position(sample::gatewayLight(sample::gatewayTo(sample::sceneCode::villainsYard))))
            .length();
    EXPECT_GT(fromTheGateway, 6.0f);
    EXPECT_LT(fromTheGateway, 9.0f) << "in front of the north arena's gateway";
}

INSTANTIATE_TEST_SUITE_P(Sample, NorthArenaWayHome,
                         testing::Values(sample::sceneCode::villainsYard,
                                         sample::sceneCode::finalFight));
