/*
 * Boots whole scenes to test how they are built from their data, how they are reset when a life is
 * lost, and how portals lead within a scene and between scenes. Faults are put into the packages
 * before Game loads them, and the results are read from the live scene, the recorded events and
 * stderr. The later tests follow state across resets and scene changes, comparing counts of
 * SceneEnter to tell when a new scene is running. Addresses of the scene record show whether the
 * heap came back to the same place.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "authoring/art/shapes.h"
#include "authoring/objects/Camera.h"
#include "authoring/objects/Environment.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Portal.h"
#include "authoring/objects/Prop.h"
#include "authoring/streams/streams.h"
#include "collision/level/xJSP.h"
#include "packages/xST.h"
#include "platform/kit/atomic.h"
#include "platform/kit/renderState.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zGame.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zMenu.h"
#include "world/flow/zScreens.h"
#include "world/logic/xCounter.h"
#include "world/scene/xEnv.h"
#include "world/scene/zPortal.h"
#include "world/scene/zScene.h"
#include "world/scene/zSharedCounters.h"

using namespace authoring;

namespace {

// Leaves the height out, so that a player settling onto the ground does not count as misplaced.
float groundDistance(const xVec3& a, const xVec3& b) {
    return (a - b).horizontal().length();
}

void takePortal(Game& game, const char* portal, std::string_view destination) {
    game.send(portal, Event::TeleportPlayer);
    // Counted after the event is sent, so the wait is for an entry made in a later frame. The
    // first entry, at boot, is in the count already and cannot end the wait early.
    const int entries = game.count(authoring::Environment::objectName, Event::SceneEnter);
    ASSERT_TRUE(game.runUntil([&] {
        return game.count(authoring::Environment::objectName, Event::SceneEnter) > entries;
    }));
    game.runFrames(1);
    ASSERT_EQ(game.sceneCode(), destination);
}

// A failed ASSERT here returns from this helper only; the failure is recorded, but the calling
// test goes on.
void loseALife(Game& game) {
    zGameStateSwitch(GameState::LoseChance);
    ASSERT_TRUE(game.runUntil([] { return zGameStateGet() == GameState::Play; }, 1.0f));
}

// The kind of an object is settled by the asset it comes from, not by the type and flags written
// in its record. A record that is one byte short, or of an unknown type, gives no object at all.
TEST(SceneBuilding, LeavesOutShortAndUnknownObjectsAndDistrustsTheirKinds) {
    TestScene scene;
    scene.portal("BEFORE");
    scene.portal("POSING").record.baseFlags.set(BaseFlag::Entity);
    scene.portal("SHORT");
    scene.portal("MISLABELLED").record.baseType = BaseType::Npc;
    scene.place<CameraTweak>("TWEAK");
    scene.place<CameraTweak>("STRANGER").record.type = xStrHash("game_object:Unheard_Of");
    scene.finish();
    scene.asset("SHORT").data.resize(sizeof(xPortalAsset) - 1);
    Game game(scene);

    EXPECT_EQ(zSceneFindObject(xStrHash("SHORT")), nullptr);
    EXPECT_EQ(zSceneFindObject(xStrHash("STRANGER")), nullptr);
    EXPECT_EQ(game.object("TWEAK").baseType, BaseType::CameraTweak);
    // MISLABELLED claims to be an NPC but lies among the portals: BEFORE is first, POSING second,
    // SHORT was left out and takes no place, so it is two further on.
    EXPECT_EQ(&game.find<_zPortal>("MISLABELLED"), &game.find<_zPortal>("BEFORE") + 2);
    EXPECT_FALSE(game.object("POSING").baseFlags.has(BaseFlag::Entity));
    // Losing a life resets the objects, and the false entity flag in the asset must not come back
    // with that.
    loseALife(game);
    EXPECT_FALSE(game.object("POSING").baseFlags.has(BaseFlag::Entity));
    for (const xBase* object : globals.sceneCur->objects()) {
        ASSERT_EQ(zSceneFindObject(object->id), object);
    }
}

// Seven faults, seven lines: a short record, a missing model, a link to the object left out, a
// link that triggers itself, a driver that is no entity, and two rings of drivers. HEN and EGG
// drive each other, and that ring is reported once, not once for each.
TEST(SceneBuilding, EachFaultInTheDataGivesOneLineAndTheGameGoesOn) {
    TestScene scene;
    const Name block = scene.block();
    scene.portal("SHORT");
    scene.prop("NO MODEL", block);
    scene.portal("DANGLING").on(Event::SceneReset, "SHORT", Event::Enable);
    scene.portal("CYCLE").on(Event::ScenePrepare, "CYCLE", Event::ScenePrepare);
    scene.prop("ON A PORTAL", block).at({5, 0, 5}).drivenBy("CYCLE");
    scene.prop("ON ITSELF", block).at({5, 0, 7}).drivenBy("ON ITSELF");
    scene.prop("HEN", block).at({5, 0, 9}).drivenBy("EGG");
    scene.prop("EGG", block).at({5, 1, 9}).drivenBy("HEN");
    scene.finish();
    scene.asset("SHORT").data.resize(sizeof(xPortalAsset) - 1);
    scene.asset("NO MODEL").data.at<xEntAsset>(0).modelID = 1;

    testing::internal::CaptureStderr();
    Game game(scene);
    // Resetting inside the capture sends the scene's prepare and reset events again, so a link
    // that complained each time would give additional lines.
    loseALife(game);
    const bool walks = game.walkTo({0, 0, 3});
    std::istringstream errors(testing::internal::GetCapturedStderr());
    std::vector<std::string> lines;
    for (std::string line; std::getline(errors, line);) {
        lines.push_back(line);
    }

    using testing::ContainsRegex;
    EXPECT_TRUE(walks);
    EXPECT_THAT(lines,
                testing::UnorderedElementsAre(
                    ContainsRegex("Portal .* left out: its .* bytes are fewer than its record's"),
                    ContainsRegex("Simple .* left out: its model 00000001 is in no open"),
                    ContainsRegex("no object of the scene"), ContainsRegex("cycle of links"),
                    ContainsRegex("no entity"), ContainsRegex("closes a ring"),
                    ContainsRegex("closes a ring")));
}

TEST(SceneBuilding, EveryPlayerAssetStandsForTheOnePlayer) {
    TestScene scene;
    scene.finish();
    // The player's asset is copied after finish(), then given its own id and position. Both ids
    // must lead to the same entity, and the position of the asset added later is the one that
    // holds.
    Bytes second = scene.asset(Player::objectName).data;
    second.at<xEntAsset>(0).id = xStrHash("SECOND");
    second.at<xEntAsset>(0).pos = xVec3{5, 0, 0};
    scene.add(AssetType::Player, "SECOND", second);
    Game game(scene);

    EXPECT_EQ(&game.object(Player::objectName), &globals.player.ent);
    EXPECT_EQ(&game.object("SECOND"), &globals.player.ent);
    EXPECT_NEAR(game.playerPosition().x, 5.0f, 0.01f);
}

TEST(SceneBuilding, StopsWithAMessageWhenAnEssentialIsMissing) {
    // In this style the child process starts the test program afresh, instead of forking from a
    // process that may have threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs inside that child: constructing Game has to end the process with code 1, so returning
    // from here would fail the test.
    const auto playWith = [](const Name& asset, void (*damage)(Bytes&)) {
        TestScene scene;
        scene.finish();
        damage(scene.asset(asset).data);
        Game game(scene);
    };
    const auto cutShort = [](Bytes& data) { data.resize(12); };
    const auto loseWorld = [](Bytes& data) { data.at<xEnvAsset>(0).bspAssetID = 1; };
    const auto loseModel = [](Bytes& data) { data.at<xEntAsset>(0).modelID = 1; };
    const auto stopped = testing::ExitedWithCode(1);

    const std::string stops = "MD/MD99.KAV: the game stops, since scene MD99 ";
    EXPECT_EXIT(playWith(authoring::Environment::objectName, cutShort), stopped,
                stops + "has no usable ENV");
    EXPECT_EXIT(playWith(authoring::Environment::objectName, loseWorld), stopped,
                stops + "has no level world");
    EXPECT_EXIT(playWith(Player::objectName, cutShort), stopped, stops + "has no usable PLYR");
    EXPECT_EXIT(playWith(Player::objectName, loseModel), stopped,
                stops + "cannot build its player");
}

TEST(LevelGeometry, EachPieceIsDrawnWithItsOwnCullingAndDepthWrites) {
    TestScene scene;
    const Flags<LevelRenderFlag> styles[] = {
        LevelRenderFlag::TwoSided, {}, LevelRenderFlag::NoDepthWrite};
    for (const Flags<LevelRenderFlag> style : styles) {
        scene.environment().scenery(plane(20.0f, 20.0f, 1), style);
    }
    Game game(scene);

    // Static, because the callback below is a plain function pointer and its lambda can capture
    // nothing.
    static std::map<const RpAtomic*, RwRenderStates> drawnWith;
    const xJSPHeader& level = *globals.sceneCur->env->geom->jsp;
    for (RpAtomic* atomic : level.clump->atomics) {
        // Replaces the drawing of each piece by a copy of the render states in force at that
        // moment, which is what its own flags should have set.
        atomic->renderCallBack = [](RpAtomic* drawn) {
            drawnWith[drawn] = gRwRenderStates;
            return drawn;
        };
    }
    game.runFrames(1);

    // Pieces that were not drawn are passed over below, so this makes sure that there are enough
    // to compare.
    ASSERT_GE(drawnWith.size(), std::size(styles));
    // Nodes and atomics are parallel: entry i of one describes entry i of the other.
    for (std::size_t i = 0; i < level.nodes.size(); ++i) {
        const Flags<LevelRenderFlag> style = level.nodes[i].render_flags;
        if (const auto drawn = drawnWith.find(level.clump->atomics[i]); drawn != drawnWith.end()) {
            EXPECT_EQ(drawn->second.cullMode == RwCullMode::None,
                      style.has(LevelRenderFlag::TwoSided));
            EXPECT_NE(drawn->second.depthWrite, style.has(LevelRenderFlag::NoDepthWrite));
        }
    }
}

TEST(SceneLife, ALostLifeResetsAllButWhatIsPersistent) {
    TestScene scene;
    scene.portal("KEPT").persistent();
    scene.portal("FORGOTTEN");
    Game game(scene);
    game.send("KEPT", Event::Disable);
    game.send("FORGOTTEN", Event::Disable);
    globals.player.shinies = 12;

    // Remembers how many events came before, so that those from booting and from the two disables
    // stay out of the comparison.
    const std::size_t eventsBefore = game.events().size();
    loseALife(game);
    EXPECT_FALSE(xBaseIsEnabled(&game.object("KEPT")));
    EXPECT_TRUE(xBaseIsEnabled(&game.object("FORGOTTEN")));
    EXPECT_EQ(globals.player.shinies, 12u);
    EXPECT_EQ(zGameStateGet(), GameState::Play);

    std::vector<Event> heard;
    for (const SeenEvent& seen : std::span(game.events()).subspan(eventsBefore)) {
        if (seen.to == xStrHash("FORGOTTEN")) {
            heard.push_back(seen.event);
        }
    }
    // The order matters: the old scene is finished before objects are reset, and they are prepared
    // again before SceneReset goes out.
    EXPECT_EQ(heard, (std::vector{Event::RoomFinish, Event::SceneFinish, Event::Reset,
                                  Event::ScenePrepare, Event::RoomPrepare, Event::SceneReset}));
}

TEST(SceneLife, ObjectsPastTheEndOfTheStreamStartAfresh) {
    constexpr int moreThanFit = 3200;
    TestScene scene;
    for (int i = 0; i < moreThanFit; ++i) {
        scene.portal("PORTAL " + std::to_string(i));
    }
    // Behind the back of the authoring library, which refuses such a scene.
    Game game(scene);
    // The flag is set in the asset as well as in the live object, so that both agree when the
    // reset reads them.
    for (_zPortal& portal : globals.sceneCur->block<_zPortal>()) {
        portal.asset->baseFlags.set(BaseFlag::Persistent);
        portal.baseFlags.set(BaseFlag::Persistent);
    }
    game.send("PORTAL 0", Event::Disable);

    loseALife(game);
    // The first portal still fits in the stream, so it stays disabled; the last one does not, and
    // must come back enabled instead of with garbage.
    EXPECT_FALSE(xBaseIsEnabled(&game.object("PORTAL 0")));
    EXPECT_TRUE(xBaseIsEnabled(&game.object("PORTAL 3199")));
}

TEST(SceneLife, AReloadKeepsTheSiblingPackageAndAnExitFreesIt) {
    TestScene scene(testSceneCode::second, 0.0f);
    scene.environment().world(scene.add(AssetType::World, "WORLD", writeWorld(plane(40, 40))));
    scene.portal("AGAIN").to(testSceneCode::second, "NO MARKER");
    scene.portal("AWAY").to(sample::sceneCode::mossgate, "NO MARKER");
    Package sibling(testSceneCode::second);
    const u32 shared = sibling.marker("SHARED", {}).id;
    Game game({.scene = testSceneCode::second,
               .settings = "EnableKavKozLoading = 1",
               .packages = {&scene, &sibling}});
    const void* const sceneRecord = globals.sceneCur;
    // The plane is 40 wide and centred, so it reaches x = 20, which shows that this scene's own
    // world is loaded.
    EXPECT_EQ(xEnvGetBBox(globals.sceneCur->env).upper.x, 20.0f);
    // Written straight into the loaded asset. Loading the sibling package again would bring back
    // the origin, so finding these numbers after the reload proves that it stayed in memory.
    xSTFindAsset(shared).record<xMarkerAsset>()->pos = xVec3{1, 2, 3};

    g_kavkozReloadKAV = true;
    zSceneSwitch(&game.find<_zPortal>("AGAIN"), true);
    // One entry came from booting, the second comes from the reload.
    ASSERT_TRUE(game.runUntil([&] { return game.count("AGAIN", Event::SceneEnter) == 2; }));
    EXPECT_EQ(game.position("SHARED"), (xVec3{1, 2, 3}));
    EXPECT_EQ(globals.sceneCur, sceneRecord);

    takePortal(game, "AWAY", sample::sceneCode::mossgate);
    EXPECT_FALSE(xSTFindAsset(shared));
}

/// The player's record outlives its scene, but not the models and frame that it had there: while
/// the next scene loads, whatever looks at the player must find none, not the freed ones.
TEST(SceneLife, ThePlayerHoldsNothingOfALeftSceneWhileTheNextLoads) {
    TestScene home(testSceneCode::second);
    TestScene away(testSceneCode::third);
    home.portal("OUT").to(testSceneCode::third, away.marker("THERE", {2, 0, 3}));
    Game game({.scene = testSceneCode::second,
               .packages = {&home, &away},
               .keyboardHand = KeyboardHandSettings{.reactionFrames = 12}});
    zMenuFirstBootSet(false);  // As after the front end: a boot draws no loading screen.
    int loadingFrames = 0;
    int framesWithALeftOver = 0;
    // Looks at the player in each frame of a scene change and ignores the others.
    game.watchEachFrame([&] {
        if (!zGameScreenTransitionActive()) {
            return;
        }
        ++loadingFrames;
        const zPlayerRecord& player = globals.player;
        const bool leftOver = player.ent.model || player.ent.frame || player.ent.collis ||
                              std::ranges::any_of(player.modelByCharacter, std::identity{}) ||
                              std::ranges::any_of(player.heroParts, std::identity{});
        framesWithALeftOver += leftOver ? 1 : 0;
    });

    takePortal(game, "OUT", testSceneCode::third);
    // The watcher refers to locals declared after `game`, which are destroyed before it, so it is
    // taken off while they still exist.
    game.watchEachFrame({});
    // Without a single loading frame the zero below would prove nothing.
    EXPECT_GT(loadingFrames, 0);
    EXPECT_EQ(framesWithALeftOver, 0);
    ASSERT_NE(globals.player.ent.model, nullptr);
    EXPECT_LT(groundDistance(game.playerPosition(), {2, 0, 3}), 0.01f);
}

// Travels through three scenes and back to the first. GATE, disabled before leaving, must still be
// disabled on return, and a counter set at the start must be readable in the next scene.
TEST(Portals, LeadThereAndBackToTheSceneAsItWasLeft) {
    TestScene home(testSceneCode::second);
    TestScene nextDoor(testSceneCode::third);
    TestScene abroad("SW97");
    home.portal("GATE").persistent();
    home.portal("OUT").to(testSceneCode::third, nextDoor.marker("THERE", {6, 0, -4}), 90.0f);
    nextDoor.portal("ON").to("SW97", abroad.marker("FAR", {}));
    abroad.portal("BACK").to(testSceneCode::second, home.marker("HERE", {-3, 0, 2}));
    abroad.portal("M 98 VISITED").disabled();
    abroad.portal("M 96 VISITED").disabled();
    Game game({.scene = testSceneCode::second, .packages = {&home, &nextDoor, &abroad}});
    const void* sceneRecord = globals.sceneCur;
    game.send("GATE", Event::Disable);
    game.find<_xCounter>(robotCounterName(12)).count = 7;

    takePortal(game, "OUT", testSceneCode::third);
    EXPECT_EQ(game.find<_xCounter>(robotCounterName(12)).count, 7) << "all scenes share it";
    EXPECT_LT(groundDistance(game.playerPosition(), {6, 0, -4}), 0.01f);
    // The portal asks for 90 degrees, which turns the player's forward axis to +X.
    EXPECT_NEAR(xEntGetFrame(&globals.player.ent).at.x, 1.0f, 0.001f);
    // Going between the two test scenes begins no level, whereas entering SW97 does, once.
    EXPECT_EQ(game.count(authoring::Environment::objectName, Event::LevelBegin), 0);

    takePortal(game, "ON", "SW97");
    EXPECT_EQ(game.count(authoring::Environment::objectName, Event::LevelBegin), 1);
    // Both portals were placed disabled; arriving here enables this one and leaves the other
    // alone.
    EXPECT_TRUE(xBaseIsEnabled(&game.object("M 98 VISITED")));
    EXPECT_FALSE(xBaseIsEnabled(&game.object("M 96 VISITED")));

    takePortal(game, "BACK", testSceneCode::second);
    EXPECT_LT(groundDistance(game.playerPosition(), {-3, 0, 2}), 0.01f);
    EXPECT_FALSE(xBaseIsEnabled(&game.object("GATE")));
    EXPECT_EQ(globals.sceneCur, sceneRecord) << "the heap is not back at its mark";
}

// No frame runs between sending the event and checking the position, so the move has to happen
// within the event itself.
TEST(Portals, WithinTheSceneMoveThePlayerAtOnce) {
    TestScene scene;
    scene.portal("CARRY").to(testSceneCode::first, scene.marker("A", {10, 0, 0}),
                             xPortalAsset::keepFacing);
    scene.portal("TURN").to(testSceneCode::first, scene.marker("B", {0, 0, 20}), 90.0f);
    Game game(scene);
    const xMat4x3& facing = xEntGetFrame(&globals.player.ent);

    // The camera's offset from the player, which must be the same after the jump: it is carried
    // along and does not have to catch up.
    const xVec3 view = globals.camera.matrix.pos - game.playerPosition();
    game.send("CARRY", Event::TeleportPlayer);
    EXPECT_EQ(game.playerPosition(), (xVec3{10, 0, 0}));
    EXPECT_LT((globals.camera.matrix.pos - game.playerPosition() - view).length(), 0.001f);
    EXPECT_NEAR(facing.at.z, 1.0f, 0.001f);

    game.send("TURN", Event::TeleportPlayer);
    EXPECT_EQ(game.playerPosition(), (xVec3{0, 0, 20}));
    EXPECT_NEAR(facing.at.x, 1.0f, 0.001f);
    EXPECT_EQ(globals.sceneCur->pendingPortal, nullptr);

    // Sets health to 0 and keeps the old value, which is put back below so that the last step runs
    // with a living player.
    const u32 health = std::exchange(globals.player.health, 0);
    game.send("CARRY", Event::TeleportPlayer);
    EXPECT_EQ(game.playerPosition(), (xVec3{0, 0, 20})) << "a dying player got away";
    globals.player.health = health;

    // Called directly with true, even a portal within the scene makes it load again: its
    // SceneEnter count goes from one to two.
    zSceneSwitch(&game.find<_zPortal>("CARRY"), true);
    EXPECT_TRUE(game.runUntil([&] { return game.count("CARRY", Event::SceneEnter) == 2; }));
}

}  // namespace
