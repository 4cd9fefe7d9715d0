/// The balloon kid, the news presenter and the bubble fish.

#include <gmock/gmock.h>

#include "authoring/art/shapes.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/Trigger.h"
#include "authoring/sound/Babble.h"
#include "authoring/sound/SoundBank.h"
#include "collision/movers/zPlatform.h"
#include "effects/materials/xFXMaterial.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCSupplement.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/townsfolk/zNPCBalloonBoy.h"
#include "npc/townsfolk/zNPCFrothling.h"
#include "npc/townsfolk/zNPCNewsFish.h"
#include "npc/townsfolk/zNPCNewsLines.h"
#include "packages/xSerial.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "platform/kit/material.h"
#include "platform/kit/texture.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xJaw.h"
#include "render/cinema/zCutsceneMgr.h"
#include "render/model/xModel.h"
#include "sample/characters/folk/folkCast.h"
#include "sample/pieces/creatures.h"
#include "sample/pieces/townsfolk.h"
#include "sample/scenes/sceneCodes.h"
#include "sound/xSnd.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/entity/zEnt.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

using authoring::Name;
using SayFlag = zNPCNewsFish::SayFlag;
using Line = zNPCNewsFish::say_enum;

// Seconds in one nominal step, used below to turn counts of frames into time and falls into
// speeds.
constexpr float frame = nominalFrameStep;

// Returns only after sixty more frames, so callers see the scene as it is once the switch has had
// time to work.
void loseLife(Game& game) {
    zGameStateSwitch(GameState::LoseChance);
    game.runFrames(60);
}

/// Pixels much darker in one picture than in the other.
int darkened(const host::Picture& light, const host::Picture& dark) {
    // The loop is bounded by the first picture, so both must be of the same size.
    int count = 0;
    for (std::size_t i = 0; i < light.pixels.size(); ++i) {
        const auto brightness = [](iColor_tag c) { return c.r + c.g + c.b; };
        // Brightness is the sum of three channels, so the margin of 45 is an average of 15 in
        // each: a pixel of 300 counts once its darker twin is below 255.
        count += brightness(dark.pixels[i]) + 45 < brightness(light.pixels[i]);
    }
    return count;
}

// Unlike the count above, this one takes differences in either direction. With the default
// threshold, a pixel 10 apart in each channel adds up to 30 and is not counted; one 11 apart is.
int changed(const host::Picture& a, const host::Picture& b, int threshold = 30) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const iColor_tag x = a.pixels[i];
        const iColor_tag y = b.pixels[i];
        count += std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b) > threshold;
    }
    return count;
}

// The balloon kid.

TestScene balloonScene() {
    TestScene scene;
    sample::balloonKid(scene, "KID", {{-4, 0, 6}, {4, 0, 6}, {4, 0, 12}, {-4, 0, 12}}, 3.0f);
    return scene;
}

// Finds the kid and his balloon by name and keeps references into the current scene. After a
// change of scene a new one has to be made.
struct Kid {
    Game& game;
    zNPCBalloonBoy& npc;
    xEnt& balloon;

    explicit Kid(Game& game)
        : game(game),
          npc(game.find<zNPCBalloonBoy>("KID")),
          balloon(game.find<zPlatform>("KID BALLOON")) {}

    GoalId goal() const { return npc.psy_instinct->GIDOfActive(); }
    // Runs the game, despite being const, and stops as soon as the goal is active. Frame counts
    // that follow therefore start from that moment; false means the time ran out first.
    bool takesUp(GoalId wanted, float seconds = 2.0f) const {
        return game.runUntil([&] { return goal() == wanted; }, seconds);
    }
    // Returned as a string so that a plain comparison is of the text, not of addresses.
    std::string balloonAnimation() const { return balloon.model->anim->singles->state->name; }
};

TEST(BalloonKid, HangsFromHisBalloonWhereverItGoesAndCastsItsShadow) {
    Game game(balloonScene());
    const Kid kid(game);
    ASSERT_TRUE(kid.takesUp(GoalId::BoyRide));
    EXPECT_EQ(kid.npc.ent_platform, &kid.balloon);
    // Checked throughout the three seconds, so a lag of even one step behind the moving balloon
    // would show.
    game.runWatching(
        3.0f, [&] { ASSERT_LT((kid.npc.Pos() - xEntGetPos(&kid.balloon)).length(), 0.0001f); });
    EXPECT_STREQ(kid.npc.AnimCurState()->name, animState::ride01);
    ASSERT_NE(kid.npc.shadcache, nullptr) << "the camera is near";

    const host::Picture shaded = game.picture("balloon kid and his shadow");
    // Takes the texture away and draws the same moment again. No step runs between the two
    // pictures, so the shadow is what sets them apart.
    RwRaster* const raster = std::exchange(zNPCBalloonBoy::rast_shadBalloon, nullptr);
    const host::Picture plain = game.picture();
    EXPECT_GT(darkened(plain, shaded), 150) << "the ground is darker below the balloon";
    // The texture is a static member, not the kid's own, so it has to be put back before the game
    // goes on.
    zNPCBalloonBoy::rast_shadBalloon = raster;

    game.placePlayer({0, 0, -40});
    // Gives the camera time to follow the player before the cache is looked at.
    game.runFrames(20);
    EXPECT_EQ(kid.npc.shadcache, nullptr) << "gone back, with the camera more than 30 away";
    game.placePlayer({0, 0, 0});
    game.runFrames(20);
    EXPECT_NE(kid.npc.shadcache, nullptr);
}

TEST(BalloonKid, IsBumpedByABlowAndFallsWhenAMissileBurstsHisBalloon) {
    Game game(balloonScene());
    const Kid kid(game);
    ASSERT_TRUE(kid.takesUp(GoalId::BoyRide));

    // A melee blow must leave his goal alone and show just in the animations, his and the
    // balloon's.
    kid.npc.Damage(NpcDamage::Melee, &globals.player.ent);
    game.runFrames(2);
    EXPECT_EQ(kid.goal(), GoalId::BoyRide);
    EXPECT_STREQ(kid.npc.AnimCurState()->name, animState::bump01);
    EXPECT_EQ(kid.balloonAnimation(), "stop1") << "the balloon's own hit";

    game.send("KID", Event::NPCCheerForMe);
    zNPCMsg_SendMsg(NpcMsgId::CowerStart, &kid.npc);
    game.runFrames(2);
    EXPECT_EQ(kid.goal(), GoalId::BoyRide) << "neither cheering nor cowering while he rides";

    // Makes sure he has a cache now; otherwise finding null after the fall would prove nothing.
    xShadowCache* const held = kid.npc.shadcache;
    ASSERT_NE(held, nullptr);
    game.send("KID BALLOON", Event::HitCruiseBubble);
    ASSERT_TRUE(kid.takesUp(GoalId::BoyFall, 0.5f));
    game.runFrames(2);
    EXPECT_EQ(kid.npc.shadcache, nullptr) << "given back as he falls";
    // Lets the fall settle before the first height is taken.
    game.runFrames(10);
    const float height = kid.npc.Pos().y;
    game.runFrames(10);
    // The drop over ten frames divided by their time is his mean speed downwards. Gravity is
    // signed, so a negative one adds to the 4: with -10 and a step of 1/60 the result would be
    // about 4.17. It adds one step's worth and no more; if it built up from frame to frame, the
    // speed would leave the tolerance.
    EXPECT_NEAR((height - kid.npc.Pos().y) / (10 * frame), 4.0f - globals.sceneCur->gravity * frame,
                0.05f)
        << "his fall goal's 4 a second, and then a step of the scene's gravity";
    ASSERT_TRUE(kid.takesUp(GoalId::BoyWeep, 3.0f));
    EXPECT_NEAR(kid.npc.Pos().y, 0.0f, 0.1f);
    EXPECT_STREQ(kid.npc.AnimCurState()->name, animState::weep01);

    loseLife(game);
    ASSERT_TRUE(kid.takesUp(GoalId::BoyRide));
    EXPECT_EQ(kid.npc.ent_platform, &kid.balloon) << "a lost life hangs him from it again";
}

TEST(BalloonKid, AfterALostLifeHeSharesNoCacheAndAfterManyScenesNoneIsLost) {
    Game game(balloonScene());
    const Kid kid(game);
    ASSERT_TRUE(game.runUntil([&] { return kid.npc.shadcache != nullptr; }));

    loseLife(game);
    // Plays the part of another holder of a cache. Had the kid kept using one that was already
    // given back, this call could be handed the very same one.
    xShadowCache* const cloud = NPCC_ShadowCacheReserve();
    ASSERT_TRUE(game.runUntil([&] { return kid.npc.shadcache != nullptr; }));
    EXPECT_NE(kid.npc.shadcache, cloud) << "each fills his own with his own ground";
    // Given back so that it does not count as lost in the check of the whole pool at the end.
    NPCC_ShadowCacheRelease(cloud);

    for (int visit = 0; visit < 16; ++visit) {
        ASSERT_TRUE(game.switchScene(testSceneCode::first));
        // Looks the kid up afresh, because the one found before the switch belongs to a scene that
        // is gone. Waiting for his cache makes sure that each visit really takes one from the
        // pool.
        ASSERT_TRUE(game.runUntil([&] { return Kid(game).npc.shadcache != nullptr; }));
    }
    ASSERT_TRUE(game.switchScene(sample::sceneCode::mossgate));
    // Reserves as many caches as the pool has without giving any back. One still held from an
    // earlier visit would make a call in this loop come back null.
    for (int i = 0; i < shadowCacheCount; ++i) {
        EXPECT_TRUE(NPCC_ShadowCacheReserve()) << i;
    }
}

// Builds the kid and a platform by hand, so the scene has no shadow texture. He must still ride,
// and must not hold a cache he has no use for.
TEST(BalloonKid, WithoutTheShadowTextureHeCastsNoBalloonShadow) {
    TestScene scene;
    auto& kid = scene.npc("KID", sample::balloonKidModel(scene)).at({0, 3, 8});
    // Stands where the kid does and, on the scene's prepare event, sends him the one that ties him
    // to it.
    scene.platform("BALLOON", scene.block())
        .at({0, 3, 8})
        .passable()
        .on(Event::ScenePrepare, kid, Event::NPCSpecialPlatformSnap);
    Game game(scene);
    auto& rider = game.find<zNPCBalloonBoy>("KID");
    // Long enough for him to take up his ride, so that the missing cache is not just a matter of
    // looking too early.
    game.runSeconds(1.0f);
    EXPECT_EQ(rider.psy_instinct->GIDOfActive(), GoalId::BoyRide);
    EXPECT_EQ(zNPCBalloonBoy::rast_shadBalloon, nullptr);
    EXPECT_EQ(rider.shadcache, nullptr);
}

// The news presenter.

/// The presenter, with four lines that move his mouth and one that does not. With a desk, the
/// player stands where his conversation starts.
TestScene newsScene(bool desk = false) {
    TestScene scene;
    const authoring::Npc& presenter = sample::newsPresenter(scene, "NEWS", {1.5f, 0, 4}, 180);
    const sample::Talk bulletin = sample::newsBulletin(scene, "BULLETIN", presenter,
                                                       {{newsLine::fab1001, "Good evening!"},
                                                        {newsLine::fab1002, "Here is the news."},
                                                        {newsLine::fab1003, "And now the weather."},
                                                        {newsLine::fab1004, "Goodnight!"}});
    // Added as a stream outside the bulletin; this is the line that plays with no jaw data.
    authoring::addStream(scene, newsLine::fab1011, authoring::babble("Mumble mumble.", {}));
    if (desk) {
        // The sphere lies around the origin, so a player standing there sets off the bulletin
        // without any further event from the test.
        scene.trigger("DESK").sphere({0, 0, 0}, 1.0f).link(bulletin.startedBy(Event::EnterPlayer));
    }
    return scene;
}

// Finds the presenter by name; the reads below are of his live state, so they change as the game
// runs.
struct Presenter {
    Game& game;
    zNPCNewsFish& npc;

    explicit Presenter(Game& game) : game(game), npc(game.find<zNPCNewsFish>("NEWS")) {}

    // The first blend weight of his current animation serves as the opening of the mouth: 0 is
    // shut.
    float jaw() const { return npc.AnimCurSingle()->bilinear[0]; }
    u32 current() const { return npc.snd_current; }
    // Waits for silence rather than just asking about it, for up to ten seconds. Both conditions
    // are needed, since a line without lip sync is still talking while its jaw data is null.
    bool silent() const {
        return game.runUntil([&] { return !npc.IsTalking() && !npc.jaw_data; }, 10.0f);
    }
};

u32 clip(Line line) {
    // The line's value is the index into the table, so the enum and the table must keep the same
    // order.
    return news_fish_audio_hash[static_cast<int>(line)];
}

TEST(NewsPresenter, SpeaksHisLinesInAConversationAndFacesTheCamera) {
    Game game(newsScene(true));
    const Presenter news(game);
    // He has no goals to follow; what he does here comes from the conversation and from his own
    // step.
    EXPECT_EQ(news.npc.psy_instinct, nullptr);
    float widest = 0.0f;
    ASSERT_TRUE(game.runUntil([&] { return news.npc.jaw_data != nullptr; }, 3.0f));
    // Keeps the widest opening of a whole second, because a single frame could catch the mouth
    // shut between syllables.
    game.runWatching(1.0f, [&] { widest = std::max(widest, news.jaw()); });
    EXPECT_GT(widest, 0.3f) << "his mouth moves with the line";
    ASSERT_TRUE(game.runUntil([&] { return !news.npc.jaw_data; }, 5.0f));
    EXPECT_EQ(news.jaw(), 0.0f) << "and stops when it ends";

    xVec3 toCamera;
    NPCC_ds2_toCam(news.npc.Pos(), &toCamera);
    // Both directions are compared level with the ground, so the camera's height does not matter.
    // A product above 0.999 means they are less than about 2.6 degrees apart.
    EXPECT_GT(NPCC_faceDir(&news.npc).dot(toCamera.horizontal().normal()), 0.999f);
    const xMat4x3& turned = xEntGetFrame(&news.npc);
    // The product of the three axes is 1 for a proper rotation and -1 for a mirrored one, which
    // the facing check alone would not tell apart.
    EXPECT_GT(turned.right.dot(turned.up.cross(turned.at)), 0.999f) << "turned, not mirrored";
}

TEST(NewsPresenter, SaysAndQueuesLinesAsTheFightsAsk) {
    Game game(newsScene());
    game.placePlayer({-6, 0, 0});
    const Presenter news(game);
    zNPCNewsFish& fish = news.npc;
    game.runFrames(5);
    // The first line must have lip sync, or the waiting for his mouth further down would test
    // nothing.
    ASSERT_NE(xJaw_FindData(clip(Line::FAB1001)), nullptr);

    ASSERT_TRUE(fish.say(Line::FAB1001, {}));
    EXPECT_TRUE(fish.IsTalking());
    EXPECT_EQ(news.current(), clip(Line::FAB1001));
    EXPECT_FALSE(fish.say(Line::FAB1002, {})) << "another line plays";
    // A refused line must not slip into the queue when the flag for it was not given.
    EXPECT_EQ(fish.snd_queued, 0u);
    // Neither queueing nor interrupting may start the current line over.
    for (const Flags<SayFlag> flags : {Flags<SayFlag>{}, {SayFlag::Queue}, {SayFlag::Interrupt}}) {
        EXPECT_FALSE(fish.say(Line::FAB1001, flags)) << "the very line playing";
    }
    EXPECT_TRUE(fish.say(Line::FAB1002, SayFlag::Queue));
    EXPECT_FALSE(fish.say(Line::FAB1003, SayFlag::Queue)) << "one line waits already";
    EXPECT_EQ(fish.snd_queued, clip(Line::FAB1002));

    // The next begins as soon as the mouth of the first is shut and its sound is over.
    ASSERT_TRUE(game.runUntil([&] { return news.current() == clip(Line::FAB1002); }, 10.0f));
    EXPECT_EQ(fish.snd_queued, 0u);
    EXPECT_NE(fish.jaw_data, nullptr);

    // Takes effect within the call: the current sound is already the new one before another frame
    // runs.
    EXPECT_TRUE(fish.say(Line::FAB1003, SayFlag::Interrupt));
    EXPECT_EQ(news.current(), clip(Line::FAB1003));
    ASSERT_TRUE(news.silent());

    const Line lonely[] = {Line::FAB1004};
    // Started directly, not through say, so he is busy while the count of said lines stays
    // untouched.
    fish.SpeakStart(clip(Line::FAB1001), 0, -1);
    // The list form returns the index of the line it chose, or -1 if it started none.
    EXPECT_EQ(fish.say(lonely, 1, {}, -1), -1);
    EXPECT_EQ(fish.get_said(Line::FAB1004).count, 0) << "counted only when it starts";
    ASSERT_TRUE(news.silent());
    EXPECT_EQ(fish.say(lonely, 1, {}, -1), 0);
    EXPECT_EQ(fish.get_said(Line::FAB1004).count, 1);

    // A cutscene silences him. Its manager is there only for the step.
    zCutsceneMgr cutscenes;
    // Points at a local object, so it has to be cleared before the test ends. His step is called
    // by hand, and no other part of the game runs while it is set.
    globals.cutsceneMgr = &cutscenes;
    fish.Process(globals.sceneCur, frame);
    globals.cutsceneMgr = nullptr;
    EXPECT_FALSE(fish.IsTalking());
    EXPECT_EQ(fish.jaw_data, nullptr);
    EXPECT_EQ(news.current(), 0u);
}

TEST(NewsPresenter, PicksTheLeastSaidLinesOfAListAndNeverTheLastTwiceInARow) {
    Game game(newsScene());
    game.placePlayer({-6, 0, 0});
    const Presenter news(game);
    zNPCNewsFish& fish = news.npc;
    const Line list[] = {Line::FAB1001, Line::FAB1002, Line::FAB1003};
    game.runFrames(5);

    // Holds the indices into the list in the order chosen, so that each can be compared with the
    // one before.
    std::vector<int> said;
    for (int turn = 0; turn < 6; ++turn) {
        const int pick = fish.say(list, 3, SayFlag::Interrupt, -1);
        ASSERT_GE(pick, 0);
        if (!said.empty()) {
            EXPECT_NE(pick, said.back()) << "while others are left";
        }
        said.push_back(pick);
        // Silences him, so that each turn is a fresh choice and not held up by the line before.
        fish.SpeakStop();
        // After three turns each index must have come up once, because a line said 0 times goes
        // before one said once. If the order was 2, 0, 1, the counts are level again and the
        // fourth turn may take 2 or 0 but not 1.
        if (turn == 2) {
            EXPECT_THAT(said, testing::UnorderedElementsAre(0, 1, 2)) << "the least said first";
        }
    }
    for (const Line line : list) {
        EXPECT_EQ(fish.get_said(line).count, 2);
    }
    // The last argument is a limit on how often a line may have been said. After six turns all
    // three stand at 2, so none is left to choose; the -1 passed earlier sets no such limit.
    EXPECT_EQ(fish.say(list, 3, SayFlag::Interrupt, 2), -1) << "each was said twice";

    fish.reset_said();
    EXPECT_GE(fish.say(list, 3, SayFlag::Interrupt, 2), 0);

    // The call gives access to the stored count itself, so the test can write a value and see
    // whether a reset clears it.
    fish.get_said(Line::FAB1001).count = 5;
    fish.Reset();
    EXPECT_EQ(fish.get_said(Line::FAB1001).count, 0);
    fish.get_said(Line::FAB1001).count = 5;
    // No frame has run since the first reset, so this one must leave the counts as they are.
    fish.Reset();
    EXPECT_EQ(fish.get_said(Line::FAB1001).count, 5) << "two resets in one frame reset once";
}

TEST(NewsPresenter, HisPictureSlidesInWhileHeSpeaksAndOutWhenHeIsSilent) {
    Game game(newsScene());
    game.placePlayer({-6, 0, 0}, 180);
    const Presenter news(game);
    zNPCNewsFish& fish = news.npc;
    game.runFrames(5);
    const host::Picture before = game.picture();

    fish.TalkOnScreen(1);
    const Line lines[] = {Line::FAB1001, Line::FAB1002};
    ASSERT_GE(fish.say(lines, 2, {}, -1), 0);
    int frames = 0;
    // The comma counts each check and then gives the condition, so the count tells how long the
    // slide took.
    ASSERT_TRUE(game.runUntil([&] { return ++frames, fish.screen.shown >= 1.0f; }, 1.0f));
    // Allows three frames either way, as the count includes the checks at both ends of the slide.
    EXPECT_NEAR(frames * frame, 0.2f, 3 * frame);
    EXPECT_NEAR(fish.screen.current.x, 0.585f, 0.0001f);
    EXPECT_NEAR(fish.screen.current.y, 0.075f, 0.0001f);
    const host::Picture shown = game.picture("news presenter on screen");
    int inCorner = 0;
    int elsewhere = 0;
    for (int y = 0; y < shown.size.height; ++y) {
        for (int x = 0; x < shown.size.width; ++x) {
            const iColor_tag a = shown.at(x, y);
            // Sorts each differing pixel into the top right quarter or the rest, adding 0 or 1 to
            // the chosen count.
            const iColor_tag b = before.at(x, y);
            const bool differs =
                std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
            (x > shown.size.width / 2 && y < shown.size.height / 2 ? inCorner : elsewhere) +=
                differs;
        }
    }
    EXPECT_GT(inCorner, 2000) << "he leans in at the top right";
    EXPECT_GT(inCorner, elsewhere);

    ASSERT_TRUE(news.silent());
    frames = 0;
    ASSERT_TRUE(game.runUntil([&] { return ++frames, fish.screen.shown <= 0.0f; }, 2.0f));
    EXPECT_NEAR(frames * frame, 1.0f, 3 * frame) << "out over a second";

    fish.say(Line::FAB1003, {});
    // Stops in the middle of the slide on purpose: at 0.2 seconds for the whole way, six frames of
    // 1/60 bring it to about half.
    game.runFrames(6);
    const float partly = fish.screen.shown;
    EXPECT_GT(partly, 0.2f);
    fish.TalkOnScreen(0);
    game.runFrames(3);
    // Compared exactly, since three frames while switched off must not move it at all.
    EXPECT_EQ(fish.screen.shown, partly) << "frozen where it is";
    // This picture and the next two are of the same moment, with just the switch changed between
    // them. The one drawn while it is on shows that there was something to hide.
    const host::Picture hidden = game.picture();
    fish.TalkOnScreen(1);
    const host::Picture again = game.picture();
    fish.TalkOnScreen(0);
    EXPECT_LT(changed(game.picture(), hidden, 60), 200) << "and not drawn";
    EXPECT_GT(changed(again, hidden, 60), 2000);
}

TEST(NewsPresenter, ALineWithoutLipSyncPlaysWhileHisPictureSlidesOut) {
    Game game(newsScene());
    game.placePlayer({-6, 0, 0});
    const Presenter news(game);
    zNPCNewsFish& fish = news.npc;
    game.runFrames(5);
    fish.TalkOnScreen(1);
    ASSERT_TRUE(fish.say(Line::FAB1001, {}));
    // Longer than the 0.2 seconds of the slide, so his picture is fully in before the
    // interruption.
    game.runSeconds(0.3f);
    ASSERT_EQ(fish.screen.shown, 1.0f);
    ASSERT_TRUE(fish.say(Line::FAB1011, SayFlag::Interrupt));
    EXPECT_TRUE(fish.IsTalking());
    EXPECT_EQ(fish.jaw_data, nullptr);
    // Half of the one second that sliding out takes, so about 0.5 should be left. The sound is
    // still going, which shows that the slide follows the mouth and not the sound.
    game.runSeconds(0.5f);
    EXPECT_TRUE(fish.IsTalking());
    EXPECT_LT(fish.screen.shown, 0.6f);
    EXPECT_EQ(news.jaw(), 0.0f);
}

// The bubble fish.

int drawnPasses = 0;
RpAtomicRenderCallBack drawOrdinarily = nullptr;

// Takes the place of the global render callback, counts the call and passes it on, so the picture
// stays the same. A plain function pointer can carry no state, hence the two variables above. The
// ordinary callback must be stored before anything is drawn.
RpAtomic* countPass(RpAtomic* atomic) {
    ++drawnPasses;
    return drawOrdinarily(atomic);
}

TestScene bubbleScene() {
    TestScene scene;
    sample::bubbleFish(scene, "BUBBLES", {-1.2f, 0, 4});
    // Stands straight behind the fish, three units further along z, in a red that the test can
    // pick out by colour.
    scene.prop("WALL", scene.block({4, 4, 0.3f}, authoring::rgb(0xD03020))).at({-1.2f, 0, 7});
    return scene;
}

TEST(BubbleFish, IsDrawnAfterTheSceneInsideThenOutsideAndTheWallShowsThroughHim) {
    Game game(bubbleScene());
    auto& fish = game.find<zNPCFrothling>("BUBBLES");
    const RpMaterial& material = *fish.model->data->geometry->materials.front();
    EXPECT_EQ(zNPCFrothling::alf_currFroth, 0.5f);
    // The alpha is 128 times the froth value: 128 * 0.5 = 64. With a value of 1 it is 128, as the
    // next test finds.
    EXPECT_EQ(material.color.a, 64);
    EXPECT_TRUE(fish.flg_xtrarend.none()) << "asked for anew each frame";

    drawOrdinarily = std::exchange(gAtomicRenderCallBack, countPass);
    game.runFrames(1);
    game.picture();
    // Cleared right before the picture, so that the count is of this one alone.
    drawnPasses = 0;
    const host::Picture overWall = game.picture("bubble fish over a red wall");
    EXPECT_EQ(drawnPasses, 4) << "inside and outside, each with the rim and the film";
    auto& wall = static_cast<xEnt&>(game.object("WALL"));
    xEntHide(&wall);
    // The same moment with the wall gone; comparing it with the picture before tells where the
    // wall could be seen through him.
    const host::Picture overSky = game.picture();
    xEntShow(&wall);

    zNPCFrothling::rast_fresnel = nullptr;
    drawnPasses = 0;
    game.picture();
    EXPECT_EQ(drawnPasses, 2) << "the film alone";
    // With this texture gone too he is not drawn at all, which gives a picture of the bare wall
    // for the comparison below.
    zNPCFrothling::rast_enviro = nullptr;
    drawnPasses = 0;
    const host::Picture none = game.picture();
    EXPECT_EQ(drawnPasses, 0);
    // The callback is global and would otherwise go on counting in later tests.
    gAtomicRenderCallBack = drawOrdinarily;

    // Where he is drawn over the wall, what lies behind him makes a difference.
    const auto differ = [](iColor_tag a, iColor_tag b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 20;
    };
    int covered = 0;
    int showingThrough = 0;
    for (std::size_t i = 0; i < overWall.pixels.size(); ++i) {
        // Judged from the picture without him: strong red with little green is the wall.
        const bool wallBehind = none.pixels[i].r > 120 && none.pixels[i].g < 90;
        if (wallBehind && differ(overWall.pixels[i], none.pixels[i])) {
            ++covered;
            // Counts a covered pixel if hiding the wall changed it. With 400 covered, more than
            // 200 must have changed.
            showingThrough += differ(overWall.pixels[i], overSky.pixels[i]);
        }
    }
    EXPECT_GT(covered, 300) << "he is seen over the wall";
    EXPECT_GT(showingThrough, covered / 2) << "and the wall through most of him, unwhitened";
}

TEST(BubbleFish, StartsSolidHidesWhollyAndShrinksWithTheSmallCoStars) {
    TestScene scene = bubbleScene();
    Game game(scene);
    auto& fish = game.find<zNPCFrothling>("BUBBLES");
    zNPCFrothling::alf_currFroth = 1.0f;  // As it is from the scene's start to its first step.
    // Called directly, so the material takes the value just set before a step can bring it back to
    // 0.5.
    NPC_Froth_RenderCB(fish.model->data);
    EXPECT_EQ(fish.model->data->geometry->materials.front()->color.a, 128) << "before a step";
    game.runFrames(1);
    EXPECT_EQ(zNPCFrothling::alf_currFroth, 0.5f);

    // Taken at his full size, for the comparison after he has shrunk.
    const host::Picture seen = game.picture();
    xEntHide(&fish);
    // Counting the passes shows that neither side of him is drawn, which a picture alone could
    // miss.
    drawOrdinarily = std::exchange(gAtomicRenderCallBack, countPass);
    drawnPasses = 0;
    game.picture();
    EXPECT_EQ(drawnPasses, 0) << "hidden, he draws nothing";
    gAtomicRenderCallBack = drawOrdinarily;
    xEntShow(&fish);

    // Switches the cheat on the way a saved game does: the flag word is written by hand and then
    // loaded.
    xSerial saved(fourCC("TEST"));
    saved.Write(Flags<CheatFlag>(CheatFlag::SmallCoStars).raw());
    saved.setClient(fourCC("TEST"));
    zGameExtras_Load(&saved);
    // The loaded flag reaches his model's scale as the game steps, not in the load itself.
    game.runFrames(2);
    EXPECT_EQ(fish.model->scale.x, 0.6f);
    EXPECT_GT(changed(seen, game.picture()), 0);
}

}  // namespace
