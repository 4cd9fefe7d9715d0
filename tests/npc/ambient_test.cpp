/// The jellyfish, the sea king and the mime.

#include <gmock/gmock.h>

#include "authoring/art/shapes.h"
#include "effects/lightning/zLightning.h"
#include "effects/trails/xFXStreak.h"
#include "foundation/math/xMath.h"
#include "foundation/text/xStrHash.h"
#include "npc/ambient/zNPCGoalAmbient.h"
#include "npc/ambient/zNPCTypeAmbient.h"
#include "npc/brain/xPsyche.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/manager/zNPCMgr.h"
#include "npc/manager/zNPCTypeNames.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSoundNames.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimStateNames.h"
#include "render/model/xModel.h"
#include "sample/pieces/creatures.h"
#include "sound/xSnd.h"
#include "tests/harness/FactoryRows.h"
#include "tests/harness/Game.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"

namespace {

using sample::JellyKind;

// Seconds that one frame lasts. Multiplying by it turns a count of frames into time, so a fall of
// 6 frames at 5 units a second comes to 6 * 5.0f * frame.
constexpr float frame = nominalFrameStep;

/// A jellyfish of the running game, as a test sees one.
struct Jelly {
    // Both members are references, so even a const Jelly lets a test run the game and change the
    // creature. It must not outlive the Game it was made from.
    Game& game;
    zNPCJelly& npc;

    Jelly(Game& game, const char* name) : game(game), npc(game.find<zNPCJelly>(name)) {}

    // Asks the brain afresh on each call, so inside a runUntil condition it follows the goal from
    // frame to frame.
    GoalId goal() const { return npc.psy_instinct->GIDOfActive(); }
    // Runs the game until the wanted goal is the active one, and gives false if the seconds run
    // out first.
    bool takesUp(GoalId wanted, float seconds = 2.0f) const {
        return game.runUntil([&] { return goal() == wanted; }, seconds);
    }
    // The goal is dereferenced unchecked, and getGoal gives null for a goal that the brain does
    // not have, so this is for creatures that can attack. The reference leads to the goal itself,
    // whether or not it is the active one.
    zNPCGoalJellyAttack& attack() const {
        return *npc.psy_instinct->getGoal<zNPCGoalJellyAttack>(GoalId::JellyAttack);
    }
    zNPCGoalJellyBumped& bump() const {
        return *npc.psy_instinct->getGoal<zNPCGoalJellyBumped>(GoalId::JellyBumped);
    }
    // Counts the slots of zap that hold a bolt. The tests expect three as the attack starts and
    // none once it has ended.
    int bolts() const {
        return static_cast<int>(std::ranges::count_if(attack().zap, [](auto* b) { return b; }));
    }
    float distanceOnGround(const xVec3& place) const { return npc.XZVecToPos(place).length(); }
};

bool playing(const char* sound) {
    return xSndIsPlaying(xStrHash(sound));
}

// Switches the game to a lost life and runs 60 frames, within which a jellyfish that died is
// expected back, visible and with its hit points restored.
void loseLife(Game& game) {
    zGameStateSwitch(GameState::LoseChance);
    game.runFrames(60);
}

/// A jellyfish that bobs on the spot, a little above the ground, ahead of the player.
TestScene bobbingJelly(JellyKind kind, const xVec3& at = {0, 0.3f, 8}) {
    TestScene scene;
    // The path's two points lie 0.3 apart, so the jellyfish has a path to follow and yet hardly
    // leaves its place.
    sample::jellyfish(scene, "JELLY", kind, {at, at + xVec3{0.3f, 0, 0}});
    return scene;
}

// One kind of jellyfish and the number of frames it bears the player near it before it attacks.
// The test allows 40 either way, so 300 accepts 260 to 340.
struct Patience {
    JellyKind kind;
    int frames;
};

class JellyfishAnger : public testing::TestWithParam<Patience> {};

// Follows one attack from the wait before it to its end: anger builds, the bolts crawl, the first
// hit pushes the player off, and a later hit has to wait for his cool-down. The steps share one
// running game, so their order matters.
TEST_P(JellyfishAnger, StingsAPlayerWhoLingersAsOftenAsHisCoolDownAllows) {
    Game game(bobbingJelly(GetParam().kind));
    const Jelly jelly(game, "JELLY");
    // This ends 1.8 units short of the jellyfish at z 8, well within its range. Counting starts
    // after the walk, so frames in range on the way there are not in the count.
    ASSERT_TRUE(game.walkTo({0, 0, 6.2f}, 0.3f));
    int near = 0;
    ASSERT_TRUE(game.runUntil([&] {
        // The condition runs once a frame, which makes it a frame counter too. The distance is
        // squared, so 25 stands for 5 units.
        near += jelly.npc.XYZDstSqToPlayer() < 25.0f;
        return jelly.goal() == GoalId::JellyAttack;
    }));
    EXPECT_NEAR(near, GetParam().frames, 40) << "frames spent within 5 units";
    EXPECT_EQ(jelly.npc.AnimCurState()->name, std::string(animState::attack01));
    EXPECT_TRUE(playing(npcSound::jellyfishCharge));
    EXPECT_EQ(jelly.bolts(), 3);

    const u32 health = globals.player.health;
    // Stops at 0.45 on the animation's clock, just before the bolts begin to hurt. The wait after
    // it allows 0.2 seconds for the first hit, so a hit that comes too early fails the first check
    // and one too late fails the second.
    game.runUntil([&] { return jelly.npc.AnimZoruCurrent() >= 0.45f; });
    EXPECT_EQ(globals.player.health, health) << "the bolts only crawl over it for half a second";
    EXPECT_FALSE(playing(npcSound::jellyfishZapLoop));

    ASSERT_TRUE(game.runUntil([&] { return globals.player.health < health; }, 0.2f));
    const xVec3 struckAt = game.playerPosition();
    constexpr int pushFrames = 10;
    game.runFrames(pushFrames);
    EXPECT_TRUE(playing(npcSound::jellyfishZapLoop));
    // Both distances are measured from where the jellyfish is now, so its own drift cannot pass
    // for a push. They are squared: from 1.8 units away, 3.24 has to grow past 3.74, which is
    // about 1.93 units.
    EXPECT_GT(jelly.npc.XZDstSqToPlayer(), jelly.npc.XZDstSqToPos(struckAt) + 0.5f)
        << "pushed away from it";

    // The first hit has been seen already and the push has used up ten frames since, so the count
    // starts at one and the clock at those ten frames rather than at zero.
    int hits = 1;
    float sinceHit = pushFrames * frame;
    u32 lastHealth = globals.player.health;
    game.runUntil([&] {
        sinceHit += frame;
        if (globals.player.health < lastHealth) {
            // The 0.05 allows for hits being noticed only at whole frames.
            EXPECT_GE(sinceHit, globals.g.DamageZoruHit - 0.05f) << "between two hits";
            ++hits;
            sinceHit = 0.0f;
        }
        lastHealth = globals.player.health;
        return jelly.goal() != GoalId::JellyAttack;
    });
    EXPECT_LE(hits, 2);
    EXPECT_EQ(jelly.bolts(), 0);
    game.runFrames(2);
    EXPECT_FALSE(playing(npcSound::jellyfishZapLoop));
}

// Holds the player 1.5 units away, where he would be stung, but keeps his damage cool-down from
// running out. Anger must then not build at all, which is stricter than no attack being seen.
TEST_P(JellyfishAnger, KeepsCalmWhileThePlayerCannotBeHurt) {
    Game game(bobbingJelly(GetParam().kind));
    const Jelly jelly(game, "JELLY");
    game.placePlayer({0, 0, 6.5f});
    globals.player.damageCooldown = 1.0f;
    // Drops any anger gathered in the frames before the cool-down was set, so that the watch
    // starts from zero.
    jelly.npc.cnt_angry = 0;
    game.runWatching(8.0f, [&] {
        globals.player.damageCooldown = 1.0f;
        // An ASSERT returns from the function it stands in without a value, so it compiles here,
        // where the lambda returns nothing. The conditions given to runUntil return bool and have
        // to use EXPECT instead.
        ASSERT_EQ(jelly.npc.cnt_angry, 0);
    });
    EXPECT_NE(jelly.goal(), GoalId::JellyAttack);
}

// Watches the two kinds side by side for two seconds, the pink one for its glow and the blue one
// for its pumping, and then compares a picture with them and one without.
TEST(Jellyfish, GlowsAndPumpsFasterAsItSwimsFaster) {
    TestScene scene;
    sample::jellyfish(scene, "PINK", JellyKind::Pink, {{-1.5f, 1.2f, 6}, {-1.5f, 1.2f, 40}});
    sample::jellyfish(scene, "BLUE", JellyKind::Blue, {{1.5f, 1.2f, 6}, {1.5f, 1.2f, 40}});
    Game game(scene);
    const Jelly pink(game, "PINK");
    const Jelly blue(game, "BLUE");
    EXPECT_TRUE(pink.npc.flg_move.has(NpcMoveFlag::Flies));

    float dimmest = 1.0f;
    float brightest = 0.0f;
    int brightenings = 0;
    float last = pink.npc.model->alpha;
    float pump = 0.0f;
    game.runWatching(2.0f, [&] {
        const float alpha = pink.npc.model->alpha;
        dimmest = std::min(dimmest, alpha);
        brightest = std::max(brightest, alpha);
        // Counts upward crossings of 0.8, so a pulse between 0.7 and 0.95 counts once however many
        // frames it spends above the line. Going from 0.78 to 0.81 adds one, and from 0.81 to 0.85
        // adds none.
        brightenings += last < 0.8f && alpha >= 0.8f;
        last = alpha;
        pump = std::max(pump, blue.npc.AnimCurSingle()->speed);
    });
    EXPECT_NEAR(dimmest, 0.7f, 0.03f);
    EXPECT_NEAR(brightest, 0.95f, 0.01f);
    EXPECT_EQ(brightenings, 4) << "twice a second";
    EXPECT_EQ(pink.npc.cfg_npc->MoveSpeed, 0.75f);
    EXPECT_NEAR(pink.npc.cfg_npc->TurnSpeed, authoring::radians(25.0f), 0.0001f);
    EXPECT_EQ(blue.npc.cfg_npc->MoveSpeed, 3.5f);
    EXPECT_NEAR(blue.npc.cfg_npc->TurnSpeed, authoring::radians(200.0f), 0.0001f);
    // This is the speed at the end of the watch, while pump is the quickest animation seen during
    // it. The two agree only if the blue one is still at its fastest by then, so its path is long
    // enough that it need not turn back.
    const float swimming = blue.npc.spd_throttle;
    EXPECT_GT(swimming, 2.0f);
    EXPECT_NEAR(pump, 1.0f + 1.5f * EASE(swimming / 4.0f), 0.01f) << "the faster, the quicker";
    EXPECT_EQ(pink.npc.bound.sphere.r, 0.5f);
    EXPECT_LT((pink.npc.bound.sphere.center - pink.npc.JellyBoneWorldPos(2)).length(), 0.001f)
        << "the bound follows the bell";

    const host::Picture glowing = game.picture("jellyfish glowing");
    xEntHide(&pink.npc);
    xEntHide(&blue.npc);
    const host::Picture without = game.picture();
    int pinker = 0;
    int bluer = 0;
    for (std::size_t i = 0; i < glowing.pixels.size(); ++i) {
        const iColor_tag a = glowing.pixels[i];
        const iColor_tag b = without.pixels[i];
        // A pixel counts as pink if red rises by more than 25 and blue by more than 10 over the
        // picture without them. Blue asks that red rise by no more than 25, so no pixel is counted
        // for both.
        pinker += a.r > b.r + 25 && a.b > b.b + 10;
        bluer += a.b > b.b + 25 && a.r <= b.r + 25;
    }
    EXPECT_GT(pinker, 150);
    EXPECT_GT(bluer, 150);
}

/// Walks up to it from the south, and strikes.
void strike(Game& game, const Jelly& jelly) {
    const xVec3 bell = jelly.npc.Pos();
    ASSERT_TRUE(game.walkTo({bell.x, 0, bell.z - 1.1f}, 0.2f));
    // Holding the stick toward +z for three frames turns the player to face the bell, whichever
    // way the walk left him. It is let go before the blow.
    game.steer({0, 0, 1}, 0.2f);
    game.runFrames(3);
    game.releaseAll();
    game.tap(Button::B);
    // A failed ASSERT leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well.
    ASSERT_TRUE(jelly.takesUp(GoalId::JellyBumped, 0.5f));
}

/// Runs the bump out, and gives the share of the way covered halfway through it.
float glide(Game& game, const Jelly& jelly) {
    const xVec3 from = jelly.bump().pos_start;
    const xVec3 to = jelly.bump().pos_end;
    // Stays at -1 if the bump ends before half its animation has played, and so fails a check for
    // a large share instead of passing by chance.
    float halfway = -1.0f;
    game.runUntil([&] {
        if (halfway < 0.0f && jelly.npc.AnimZoruCurrent() >= 0.5f * jelly.npc.AnimDuration()) {
            // Written once, in the first frame at or past the middle. On a way of 4 units, 2.8
            // covered by then gives 0.7, where an even speed would give about 0.5.
            halfway = (jelly.npc.Pos() - from).length() / (to - from).length();
        }
        return jelly.goal() != GoalId::JellyBumped;
    });
    return halfway;
}

TEST(Jellyfish, TakesThreeBlowsGlidingAwayFromEachAndFadesOutWithTheLast) {
    Game game(bobbingJelly(JellyKind::Pink, {0, 0.3f, 5}));
    const Jelly jelly(game, "JELLY");
    ASSERT_EQ(jelly.npc.hitpoints, 3);

    // The first blow falls as it charges, and ends its attack.
    ASSERT_TRUE(game.walkTo({0, 0, 3.9f}, 0.2f));
    ASSERT_TRUE(jelly.takesUp(GoalId::JellyAttack, 8.0f));
    ASSERT_NO_FATAL_FAILURE(strike(game, jelly));
    EXPECT_EQ(jelly.bolts(), 0);
    EXPECT_EQ(jelly.npc.hitpoints, 2);
    EXPECT_TRUE(playing(npcSound::mnu4Exit));
    EXPECT_LT(jelly.bump().sid_streak, noStreak) << "a streak from bone 2 to bone 3";
    const xVec3 start = jelly.npc.Pos();
    const xVec3 end = jelly.bump().pos_end;
    // With a length of 4 and at least 3.9 of it along z, the glide can stray sideways by no more
    // than about 0.9 units.
    EXPECT_NEAR((end - start).horizontal().length(), 4.0f, 0.01f);
    EXPECT_GT((end - start).z, 3.9f) << "away from the player";
    EXPECT_GT(glide(game, jelly), 0.7f) << "fast, then settling";
    EXPECT_NEAR((jelly.npc.Pos() - end).length(), 0.0f, 0.05f);
    EXPECT_EQ(jelly.bump().sid_streak, zNPCGoalJellyBumped::noStreakHandle);

    // A blow while it is bumped is taken, and changes nothing.
    ASSERT_NO_FATAL_FAILURE(strike(game, jelly));
    // The end of the glide is noted before a second blow is sent straight to the jellyfish. If
    // that blow started a new bump, pos_end would move.
    const xVec3 heading = jelly.bump().pos_end;
    NPCMsg blow(NpcMsgId::Damage, jelly.npc.id);
    zNPCMsg_SendMsg(&blow.with(NPCDamageInfo{NpcDamage::Melee}), &jelly.npc);
    EXPECT_EQ(jelly.npc.hitpoints, 1);
    EXPECT_EQ(jelly.goal(), GoalId::JellyBumped);
    EXPECT_EQ(jelly.bump().pos_end, heading);
    glide(game, jelly);

    ASSERT_NO_FATAL_FAILURE(strike(game, jelly));
    EXPECT_EQ(jelly.npc.hitpoints, 0);
    float faded = 1.0f;
    float left = 1.0f;
    ASSERT_TRUE(game.runUntil([&] {
        // Leaves before reading anything once the goal has changed, as the animation is then no
        // longer the bump's. So faded and left keep their values from the last frame of the bump.
        if (jelly.goal() != GoalId::JellyBumped) {
            return true;
        }
        EXPECT_LE(jelly.npc.model->alpha, faded + 0.001f);
        faded = jelly.npc.model->alpha;
        left = jelly.npc.AnimZoruRemain() / jelly.npc.AnimDuration();
        return false;
    }));
    EXPECT_EQ(jelly.goal(), GoalId::Dead);
    // The bump is cut short when about a tenth of its animation remains. The two frames make up
    // for left being sampled before the frame in which it died.
    EXPECT_LT(left, 0.1f + 2 * frame) << "of the bump, when it died";
    EXPECT_LT(faded, 0.15f);
    EXPECT_FALSE(game.isVisible("JELLY"));

    loseLife(game);
    EXPECT_TRUE(game.isVisible("JELLY"));
    EXPECT_EQ(jelly.npc.hitpoints, 3);
    EXPECT_NE(jelly.goal(), GoalId::Dead);
}

TEST(Jellyfish, ABumpStopsAtAWall) {
    TestScene scene = bobbingJelly(JellyKind::Pink, {0, 0.3f, 5});
    // The near face of the wall is 1.15 units beyond the jellyfish at z 5, so the usual glide of 4
    // units has to be cut to less than 1.2.
    scene.solid(authoring::boxBetween({-2, 0, 6.15f}, {2, 3, 6.45f}));
    Game game(scene);
    const Jelly jelly(game, "JELLY");
    game.placePlayer({0, 0, 3});
    game.runFrames(2);
    const xVec3 start = jelly.npc.Pos();
    NPCMsg blow(NpcMsgId::Damage, jelly.npc.id);
    // The message acts at once: the goal is checked right after it, with no frame run between.
    zNPCMsg_SendMsg(&blow.with(NPCDamageInfo{NpcDamage::Melee}), &jelly.npc);
    ASSERT_EQ(jelly.goal(), GoalId::JellyBumped);
    const float reach = (jelly.bump().pos_end - start).length();
    EXPECT_GT(reach, 0.5f);
    EXPECT_LT(reach, 1.2f) << "only as far as the wall";
    glide(game, jelly);
    // 6.3 is the middle of the wall, which reaches from 6.15 to 6.45.
    EXPECT_LT(jelly.npc.Pos().z, 6.3f) << "not through it";
}

// Takes a jellyfish that has a boss through its life: dead until it is called, born high and
// sinking to its path, killed, and born again. Its boss here is just another jellyfish.
TEST(Jellyfish, ABossSpawnsItsOwnAndKillsThem) {
    TestScene scene;
    sample::jellyfish(scene, "JELLY", JellyKind::Pink, {{0, 0.3f, 8}, {1, 0.3f, 8}});
    sample::jellyfish(scene, "KING", JellyKind::Blue, {{-6, 0.3f, 8}, {-7, 0.3f, 8}});
    Game game(scene);
    const Jelly jelly(game, "JELLY");
    jelly.npc.MeetTheKing(&game.find<zNPCJelly>("KING"));
    // The reset comes after the boss is made known, and it is what leaves the jellyfish dead and
    // hidden instead of swimming about.
    jelly.npc.Reset();
    game.runFrames(2);
    EXPECT_EQ(jelly.goal(), GoalId::Dead) << "it waits for its boss";
    EXPECT_EQ(jelly.npc.hitpoints, 0);
    EXPECT_FALSE(game.isVisible("JELLY"));

    const xVec3 birthplace = {0, 9.3f, 8};
    jelly.npc.JellySpawn(birthplace, 2.0f);
    EXPECT_EQ(jelly.goal(), GoalId::JellyBirth);
    EXPECT_EQ(jelly.npc.Pos(), birthplace);
    EXPECT_EQ(jelly.npc.hitpoints, 3);
    EXPECT_TRUE(game.isVisible("JELLY"));
    game.runFrames(2);
    const float fast = jelly.npc.Pos().y;
    game.runFrames(6);
    EXPECT_NEAR(fast - jelly.npc.Pos().y, 6 * 5.0f * frame, 0.02f) << "5 a second, from high up";
    ASSERT_TRUE(game.runUntil([&] { return jelly.npc.Pos().y < 5.0f; }));
    // Starts from the speed at a height of 5, below which it may only slow down. Each frame's
    // speed becomes the limit for the next, so a single rise fails.
    float speed = jelly.npc.spd_throttle;
    ASSERT_TRUE(game.runUntil(
        [&] {
            if (jelly.goal() != GoalId::JellyBirth) {
                return true;
            }
            EXPECT_LE(jelly.npc.spd_throttle, speed) << "easing toward 1.5 near its path";
            EXPECT_GE(jelly.npc.spd_throttle, 1.5f);
            speed = jelly.npc.spd_throttle;
            return false;
        },
        8.0f));
    EXPECT_LT(speed, 5.0f);
    EXPECT_NEAR(jelly.npc.Pos().y, 0.3f, 0.1f);

    jelly.npc.JellySpawn({0, -2, 8}, 0.0f);
    game.runFrames(2);
    EXPECT_NE(jelly.goal(), GoalId::JellyBirth) << "born below its path, it is idle at once";
    EXPECT_NEAR(jelly.npc.Pos().y, -2.0f, 0.05f);

    jelly.npc.JellyKill();
    EXPECT_EQ(jelly.goal(), GoalId::Dead);
    EXPECT_EQ(jelly.npc.hitpoints, 0);
    // Counted after the first kill, so that the second can be shown to send no further Death
    // event.
    const int deaths = game.count("JELLY", Event::Death);
    jelly.npc.JellyKill();
    EXPECT_EQ(game.count("JELLY", Event::Death), deaths) << "dead already";

    jelly.npc.JellySpawn({0, 2, 8}, 1.0f);
    game.runSeconds(3);
    NPCMsg missile(NpcMsgId::Damage, jelly.npc.id);
    zNPCMsg_SendMsg(&missile.with(NPCDamageInfo{NpcDamage::Missile}), &jelly.npc);
    EXPECT_EQ(jelly.goal(), GoalId::JellyBumped);
    EXPECT_EQ(jelly.npc.hitpoints, 0) << "a missile leaves one, and the bump takes it";
    EXPECT_TRUE(jelly.takesUp(GoalId::Dead));
}

TEST(Jellyfish, WithoutAPathABirthEndsAtOnce) {
    TestScene scene;
    scene.npc("JELLY", sample::jellyfishModel(scene, JellyKind::Pink)).at({0, 0.3f, 8});
    Game game(scene);
    const Jelly jelly(game, "JELLY");
    jelly.npc.JellySpawn({0, 6, 8}, 1.0f);
    game.runFrames(3);
    EXPECT_EQ(jelly.npc.nav_curr, nullptr);
    EXPECT_EQ(jelly.goal(), GoalId::Idle);
    // The comparison is exact: with no path to sink to, it must not have moved at all in three
    // frames.
    EXPECT_EQ(jelly.npc.Pos(), (xVec3{0, 6, 8}));
}

TEST(Jellyfish, ABumpWithoutAnAnimationEndsAtOnceAndAModelWithoutBonesUsesItsRoot) {
    TestScene scene;
    sample::jellyfish(scene, "JELLY", JellyKind::Pink, {{0, 0.3f, 8}, {1, 0.3f, 8}});
    const authoring::Name lump =
        authoring::NpcModel(scene.block({0.6f, 0.6f, 0.6f}), npcTypeName::jellyblue)
            .animatedBy("JELLYFISH PINK TABLE")
            .addTo(scene, "LUMP MODEL");
    scene.npc("LUMP", lump).at({-4, 0.3f, 8});
    Game game(scene);
    const Jelly jelly(game, "JELLY");
    xAnimState& bumped = *jelly.npc.AnimFindState(xStrHash(animState::bumped01));
    // Without either file the bump has no animation to time the glide by. The checks for finite
    // numbers catch a division by its missing length.
    bumped.file = nullptr;
    bumped.multiFile = nullptr;
    NPCMsg blow(NpcMsgId::Damage, jelly.npc.id);
    zNPCMsg_SendMsg(&blow.with(NPCDamageInfo{NpcDamage::Melee}), &jelly.npc);
    EXPECT_EQ(jelly.npc.hitpoints, 2);
    game.runFrames(1);
    EXPECT_NE(jelly.goal(), GoalId::JellyBumped) << "the glide is over at once";
    EXPECT_TRUE(std::isfinite(jelly.npc.Pos().length()));
    EXPECT_TRUE(std::isfinite(jelly.npc.AnimCurSingle()->speed));

    // Leaves one hit point, so the next blow is the last and the fade out also has to do without
    // an animation.
    jelly.npc.hitpoints = 1;
    zNPCMsg_SendMsg(&blow.with(NPCDamageInfo{NpcDamage::Melee}), &jelly.npc);
    game.runFrames(1);
    EXPECT_EQ(jelly.goal(), GoalId::Dead) << "faded out at once";
    EXPECT_FLOAT_EQ(jelly.npc.model->alpha, 0.01f);

    const Jelly lumpy(game, "LUMP");
    // With fewer than three bones the model has neither bone 2 nor bone 3, which the bound and the
    // streak use. Asking for either must fall back to bone 0.
    ASSERT_LT(lumpy.npc.model->boneCount, 3);
    EXPECT_EQ(lumpy.npc.JellyBoneWorldPos(3), lumpy.npc.JellyBoneWorldPos(0));
    game.placePlayer({-4, 0, 6.5f});
    ASSERT_TRUE(lumpy.takesUp(GoalId::JellyAttack, 4.0f));
    game.runSeconds(1.0f);
    zNPCMsg_SendMsg(&blow.with(NPCDamageInfo{NpcDamage::Melee}), &lumpy.npc);
    game.runSeconds(2.0f);
    EXPECT_TRUE(std::isfinite(lumpy.npc.bound.sphere.center.length()));
    EXPECT_EQ(lumpy.goal(), GoalId::Dead) << "of the one hit point that its model gives";
}

TEST(Ambient, OnlyItsOwnCodesMakeAnAmbientCreature) {
    Game game(TestScene{});
    xFactory& factory = *npcFactory();
    // Codes that belong to no ambient creature must give null, not some default one.
    for (const u32 code : {fourCC("NTA5"), fourCC("NTA:"), fourCC("NTS9")}) {
        EXPECT_EQ(factory.CreateItem(code), nullptr) << code;
    }
    for (const NpcType type : {NpcType::Ambient, NpcType::JellyPink, NpcType::JellyBlue,
                               NpcType::KingSaltcrown, NpcType::MimeFish, NpcType::Cow}) {
        xFactoryInst* made = factory.CreateItem(static_cast<u32>(type));
        ASSERT_NE(made, nullptr);
        // The cast relies on these types being made as zNPCCommon. The instance then has to report
        // the very type it was asked for.
        EXPECT_EQ(static_cast<zNPCCommon*>(made)->SelfType(), type);
        factory.DestroyItem(made);
    }
}

TEST(SeaKing, TurnsToFaceThePlayerWhereverHeWalksAndFidgetsInGoodTime) {
    TestScene scene;
    sample::seaKing(scene, "KING", {0, 0, 8}, 180);
    Game game(scene);
    auto& king = game.find<zNPCSaltcrown>("KING");
    const xVec3 home = king.Pos();
    for (const xVec3& place : {xVec3{6, 0, 10}, {-5, 0, 14}, {-3, 0, 2}}) {
        game.walkTo(place, 0.3f);
        game.runSeconds(1.5f);
        // Both directions are unit vectors, so their dot product is the cosine of the angle
        // between them. Above 0.996 means within 5 degrees.
        const float facing = NPCC_faceDir(&king).dot(king.XZVecToPlayer().normal());
        EXPECT_GT(facing, std::cos(authoring::radians(5.0f))) << place.x << ", " << place.z;
        EXPECT_NEAR(NPCC_faceDir(&king).y, 0.0f, 0.001f);
    }

    std::vector<float> intervals;
    float sinceDraw = 0.0f;
    float timer = king.tmr_fidget;
    game.runWatching(40.0f, [&] {
        sinceDraw += frame;
        // The timer counts down, so a jump up by more than half a second means a new delay has
        // been drawn.
        if (king.tmr_fidget > timer + 0.5f) {
            intervals.push_back(sinceDraw);
            sinceDraw = 0.0f;
        }
        timer = king.tmr_fidget;
        ASSERT_EQ(king.Pos(), home) << "he never moves";
    });
    ASSERT_GE(intervals.size(), 4u);
    const float delay = king.cfg_npc->DelayFidget;
    // The first interval is left out, because the watch began somewhere in the middle of it. The
    // others lie within an eighth of the delay either way: a delay of 4 seconds gives 3.5 to 4.5,
    // with a little slack for whole frames.
    for (std::size_t i = 1; i < intervals.size(); ++i) {
        EXPECT_GE(intervals[i], 0.875f * delay - 0.02f);
        EXPECT_LE(intervals[i], 1.125f * delay + 0.1f);
    }
}

TEST(Mime, PlaysHisActWithoutMovingOrTurning) {
    TestScene scene;
    sample::mime(scene, "MIME", {2, 0, 5}, 240);
    Game game(scene);
    auto& mime = game.find<zNPCMimeFish>("MIME");
    const xMat4x3 placed = xEntGetFrame(&mime);
    // He has no brain at all, so only his animation may change. The frame copied above must match
    // exactly a second later.
    EXPECT_EQ(mime.psy_instinct, nullptr);
    game.walkTo({-2, 0, 8});
    const float before = mime.AnimZoruCurrent();
    game.runSeconds(1.0f);
    EXPECT_STREQ(mime.AnimCurState()->name, animState::idle01);
    EXPECT_NE(mime.AnimZoruCurrent(), before);
    EXPECT_EQ(xEntGetFrame(&mime).pos, placed.pos);
    EXPECT_EQ(xEntGetFrame(&mime).at, placed.at);
}

INSTANTIATE_TEST_SUITE_P(Jellyfish, JellyfishAnger,
                         testing::Values(Patience{JellyKind::Pink, 300},
                                         Patience{JellyKind::Blue, 150}),
                         [](const auto& info) {
                             // Names the runs in the test list. They have to differ from each
                             // other and consist of letters, digits or underscores.
                             return info.param.kind == JellyKind::Pink ? "Pink" : "Blue";
                         });

}  // namespace
