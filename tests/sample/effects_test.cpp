// The effects that the sample levels start by themselves, or that the player starts in them.

#include <gtest/gtest.h>

#include "authoring/objects/Entity.h"
#include "authoring/objects/Environment.h"
#include "collision/motion/zMovePoint.h"
#include "effects/shrapnel/zFrag.h"
#include "effects/tanks/zParPTank.h"
#include "effects/weather/xClimate.h"
#include "npc/fx/zNPCParticles.h"
#include "npc/hazard/zNPCHazard.h"
#include "platform/kit/material.h"
#include "platform/kit/texture.h"
#include "platform/kit/world.h"
#include "sample/art/textures.h"
#include "sample/resident/particles.h"
#include "sample/scenes/duneridgePlan.h"
#include "sample/scenes/mirelakePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/effects/particleTools.h"
#include "tests/sample/Pilot.h"
#include "world/entity/xEnt.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

/// Where the player stands a little way off, looking at it, with the camera come to rest.
void lookAt(Game& game, const xVec3& place, const xVec3& from) {
    const xVec3 heading = place - from;
    // Yaw 0 looks along +z and grows toward +x, hence x before z; the division turns radians into
    // degrees. Seen from 4 west and 5 south of a place, the heading is (4, 0, 5) and the yaw about
    // 38.7. Height plays no part.
    game.placePlayer(from, std::atan2(heading.x, heading.z) / authoring::radians(1.0f));
    settle(game);
    game.runSeconds(1.5f);
}

TEST(SampleEffects, MirelakeRainsArcsShakesItsRaftsAndBreaksItsCrates) {
    Game game({.scene = sample::sceneCode::mirelake});
    settle(game);
    game.runSeconds(1.0f);
    EXPECT_EQ(gClimate.type, ClimateType::Rain);
    EXPECT_GT(groupOf(game, sample::particles::rain).liveCount, 100);
    const host::Picture wet = game.picture("mirelake rain");
    // The same view is pictured with the rain and again once it is set to 0. The live count above
    // shows only that drops exist; the changed pixels show that they are drawn.
    game.send(authoring::Environment::objectName, Event::SetRain, 0.0f);
    game.runSeconds(1.5f);
    EXPECT_GT(changedPixels(game.picture(), wet), 1500);

    const xVec3 coil = game.position(sample::mirelake::coilName);
    lookAt(game, coil, coil + xVec3{-4, 0, -5});
    // The picture without the arcs is taken first, from a camera that lookAt has brought to rest,
    // so that the pixels that change afterwards are the coil's doing and not the view's.
    game.send(sample::mirelake::coilName, Event::Off);
    game.runFrames(2);
    const host::Picture dark = game.picture();
    game.send(sample::mirelake::coilName, Event::On);
    game.runFrames(10);
    EXPECT_GT(changedPixels(dark, game.picture("mirelake coil")), 1000);

    const xVec3 raft = game.position(sample::mirelake::raftName);
    // The position read above is the raft's height at rest, against which the swing is measured.
    // He is dropped from two units up, and his landing starts the shake.
    game.placePlayer(raft + xVec3{0, 2, 0});
    const xEnt& raftEnt = *entityCast(&game.object(sample::mirelake::raftName));
    ASSERT_TRUE(game.runUntil([&] { return raftEnt.effectCount > 0; }, 3.0f));
    float lowest = raft.y;
    float highest = raft.y;
    // The watch begins in the very frame that the effect is first seen and lasts 0.3 seconds. The
    // raft has to pass its resting height both ways, at least 0.05 below and 0.03 above, so that
    // merely sinking under his weight would fail.
    game.runWatching(0.3f, [&] {
        lowest = std::min(lowest, game.position(sample::mirelake::raftName).y);
        highest = std::max(highest, game.position(sample::mirelake::raftName).y);
    });
    EXPECT_LT(lowest, raft.y - 0.05f);
    EXPECT_GT(highest, raft.y + 0.03f) << "it swings back and forth";
    game.picture("mirelake raft");
    game.runSeconds(2.0f);
    EXPECT_EQ(raftEnt.effectCount, 0) << "the shake has ended";

    const xVec3 crate = game.position(sample::mirelake::crateName);
    lookAt(game, crate, crate + xVec3{0, 0, -1.6f});
    game.tap(Button::B);
    // Live fragments are the sign that the blow broke the crate. Twenty frames more let them
    // spread before the picture.
    ASSERT_TRUE(game.runUntil([] { return sNumActiveFrags > 0; }, 2.0f));
    game.runFrames(20);
    game.picture("mirelake crate");
}

TEST(SampleEffects, DuneridgeSnowsOnlyOnItsHeights) {
    Game game({.scene = sample::sceneCode::duneridge});
    settle(game);
    // Kept before he is moved, since this is the place that he is brought back to at the end.
    const xVec3 start = game.playerPosition();
    EXPECT_EQ(gClimate.strength, 0.0f);

    game.placePlayer(game.position(sample::duneridge::snowSockName) + xVec3{0, 1, -3});
    settle(game);
    game.runSeconds(3.0f);
    EXPECT_EQ(gClimate.type, ClimateType::Snow);
    EXPECT_GT(gClimate.strength, 0.4f);
    const host::Picture snowing = game.picture("duneridge snow");
    game.send(authoring::Environment::objectName, Event::SetSnow, 0.0f);
    game.runSeconds(3.5f);
    EXPECT_GT(changedPixels(game.picture(), snowing), 1500);

    game.placePlayer(start);
    settle(game);
    EXPECT_EQ(gClimate.strength, 0.0f);
}

TEST(SampleEffects, TheDanceHallsPlanksArePolished) {
    Game game({.scene = sample::sceneCode::danceHall});
    settle(game);
    game.runSeconds(1.5f);
    game.picture("dance hall planks");
    // The bare boards of the floor shine; the stained boards of the panelling and the benches,
    // the planks' texture darkened, do not.
    constexpr RwRGBA bare = {255, 255, 255, 255};
    int shining = 0;
    // Each material is held to the rule both ways: bare planks must have the environment map, and
    // everything else must have no effect. A material without a texture counts as no planks, the
    // null being tested before the name is read.
    for (const RpMaterial* material : zSceneLevelWorld()->materials) {
        const bool planks = material->texture && material->texture->name == sample::tile::planks;
        const bool bareBoards = planks && material->color == bare;
        shining += bareBoards;
        EXPECT_EQ(material->effect, bareBoards ? RpMatFXEffect::EnvMap : RpMatFXEffect::None)
            << (material->texture ? material->texture->name : "untextured")
            << (planks && !bareBoards ? ", stained" : "");
    }
    // The loop alone would pass in a hall with no bare planks at all; the count rules that out.
    EXPECT_EQ(shining, 1) << "the floor's boards";
}

TEST(SampleEffects, AStreamOfBubblesHoldsUpMirelakesHoverRaft) {
    Game game({.scene = sample::sceneCode::mirelake});
    settle(game);
    const xVec3 raft = game.position(sample::mirelake::hoverRaftName);
    lookAt(game, raft, {4, 0, 28});
    game.picture("mirelake hover raft");
    // Counts bubbles by the room they take from the tank: 500 free before and 440 after makes 60.
    // Those that burst meanwhile give room back, so this is a net figure. Should more burst than
    // are blown, the unsigned difference wraps, and the cast makes it negative.
    const auto bubblesIn = [&](float seconds) {
        const u32 room = zParPTankBubblesAvailable();
        game.runSeconds(seconds);
        return static_cast<int>(room - zParPTankBubblesAvailable());
    };
    // Hiding the raft stops its stream. What is then counted comes from elsewhere in the level,
    // and taking it from the second count leaves the raft's own share.
    game.send(sample::mirelake::hoverRaftName, Event::Invisible);
    game.runSeconds(3.0f);  // Until its bubbles have burst.
    const int withoutRaft = bubblesIn(1.0f);
    game.send(sample::mirelake::hoverRaftName, Event::Visible);
    const int withRaft = bubblesIn(1.0f);
    EXPECT_GT(withRaft - withoutRaft, 45) << withRaft << " and " << withoutRaft;
}

}  // namespace

namespace {

TEST(SampleEffects, DroppingOffMirelakesJettyRaisesASplash) {
    Game game({.scene = sample::sceneCode::mirelake});
    settle(game);
    const xVec3 jettyEnd = {4, 0, 31};
    game.placePlayer(jettyEnd, 90);
    settle(game);
    // Finds the first splash hazard that has started, or null when there is none. The pointer
    // leads into the shared hazard array, so what it shows goes on changing as frames run.
    const auto splash = []() -> const NPCHazard* {
        const auto started = std::ranges::find_if(g_hazards, [](const NPCHazard& hazard) {
            return hazard.kind == NPC_HAZ_VISSPLASH && hazard.flags.has(HAZ_FLAG_STARTED);
        });
        return started == std::end(g_hazards) ? nullptr : &*started;
    };
    EXPECT_FALSE(splash()) << "walking the jetty leaves the water still";
    // Stops in the first frame that has a splash, so that the counts below begin at its start.
    ASSERT_TRUE(game.runUntil(
        [&] {
            game.steer(g_X3);
            return splash() != nullptr;
        },
        3.0f));
    game.releaseAll();
    // The ASSERT above ends the test when no splash came, which keeps a null from being
    // dereferenced here.
    const NPCHazard& made = *splash();
    // The splash stands exactly at the level's named point, not wherever he happened to enter the
    // water.
    EXPECT_EQ(made.pos,
              zMovePoint_From_xAssetID(authoring::Name(sample::mirelake::jettySplashName).id)->pos);
    EXPECT_EQ(made.scaleEnd, 4.0f);
    EXPECT_NEAR(made.lifeTotal, 0.51f, 0.01f);
    EXPECT_TRUE(made.flags.has(HAZ_FLAG_UNLIT));
    EXPECT_FALSE(made.flags.has(HAZ_FLAG_OPAQUE));

    // From its first step on, eight sprays a step from the splash family, and the water's drops
    // only at the first.
    const NPARMgmt& sprays = *NPAR_FindParty(en_nparptyp::VisSplash);
    // Taken before the splash's next step, so that sprays and fragments already about are left out
    // of the sums.
    const int spraysBefore = sprays.count;
    const int dropsBefore = sNumActiveFrags;
    std::vector<int> spraysSeen;
    std::vector<int> dropsSeen;
    for (int frame = 0; frame < 3; ++frame) {
        game.runFrames(1);
        spraysSeen.push_back(sprays.count - spraysBefore);
        dropsSeen.push_back(sNumActiveFrags - dropsBefore);
    }
    // The sums are running totals: 8, 16, 24 is eight new sprays a frame with none yet gone, while
    // 10, 10, 10 is ten drops in the first frame and no more after.
    EXPECT_EQ(spraysSeen, (std::vector<int>{8, 16, 24}));
    EXPECT_EQ(dropsSeen, (std::vector<int>{10, 10, 10}));

    for (const char* label : {"mirelake splash 1", "mirelake splash 2", "mirelake splash 3"}) {
        game.runFrames(6);
        game.picture(label);
    }
}

}  // namespace
