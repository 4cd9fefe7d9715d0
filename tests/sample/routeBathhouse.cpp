// The Bathhouse, beside Mirelake's jetty: Corvel beats its jellyfish by controller alone, once with
// his bubble missile and once with blows while it lies low, and takes the way back to the lake.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "authoring/objects/Player.h"
#include "bosses/jellyfish/medusorState.h"
#include "bosses/jellyfish/medusorTweak.h"
#include "bosses/jellyfish/zNPCGoalMedusor.h"
#include "bosses/jellyfish/zNPCMedusor.h"
#include "foundation/math/xMath.h"
#include "npc/ambient/zNPCTypeAmbient.h"
#include "npc/brain/xPsyche.h"
#include "platform/host/clock.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruise_bubble.h"
#include "render/camera/zCamera.h"
#include "render/model/xModel.h"
#include "sample/art/buildings.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/views.h"
#include "sample/scenes/bathhousePlan.h"
#include "sample/scenes/mirelakePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sound/xSnd.h"
#include "sound/zMusicTracks.h"
#include "tests/sample/routes.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::bathhouse;
using Stage = zNPCMedusor::ShockStage;

/// Outside the charged rings, and far enough for a jump to be high when the wave ring comes.
constexpr float clearOfTheCharge = 10.0f;
/// Where Corvel blows his missiles from.
constexpr float shootingDistance = 10.0f;
/// A jump takes him over a wave ring when it begins this long before the ring comes: a full jump
/// keeps his feet above the ring's reach from about 0.2 to 0.6 seconds after he leaves the
/// ground, and this is the middle of that, so that a press a few frames early or late, or a
/// ring a little sooner than he judged, still finds him high.
constexpr float jumpLead = 0.4f;
/// Waiting for a ring to jump, he stands at least this far aside from any of the boss's brood.
constexpr float clearOfTheBrood = 1.5f;
/// Making away from the boss, he may pass this much nearer to it than he stands; farther in he
/// runs round it, this much outward for each step round.
constexpr float wayTolerance = 0.5f;
constexpr float roundOutward = 0.3f;
/// He looks this far ahead on his way round it, for the benches.
constexpr float roundLookAhead = 1.5f;
/// Frames for which A is held, for a full jump.
constexpr int jumpHold = 20;
/// Frames after the press and its hold by which a jump has surely taken him off the ground.
constexpr int jumpTakesHold = 10;
/// Frames for which L is held to blow a missile, and pressed again to burst it.
constexpr int aimHold = 30;
constexpr int burstHold = 6;
/// A missile this near the boss is about to strike it, and he lets it fly on.
constexpr float missileAboutToHit = 4.0f;

enum class Weapon { Missile, Blows };

/// The volume at which the Bathhouse's tune plays, or -1 while it does not.
float musicVolume() {
    const u32 tune = xStrHash(musicTrackName(MusicTrack::SubBoss));
    for (const xSndVoiceInfo& voice : gSnd.voice) {
        if (voice.isPlaying() && voice.soundID == tune) {
            return voice.volume;
        }
    }
    return -1.0f;
}

xVec3 level(xVec3 v) {
    v.y = 0.0f;
    return v;
}

/// What Corvel does about the jellyfish, frame by frame.
class JellyfishFighter {
public:
    JellyfishFighter(Game& game, Weapon weapon)
        : game_(game), boss_(game.find<zNPCMedusor>(bossName)), weapon_(weapon) {}

    zNPCMedusor& boss() const { return boss_; }
    GoalId goal() const { return boss_.psy_instinct->GIDOfActive(); }

    int jumps = 0;
    std::vector<int> hitFrames;    ///< When each life was lost.
    std::vector<int> spawnFrames;  ///< By child record, when it came out; -1 before.
    int blowsWhileHovering = 0;    ///< Blows that landed on it while it hovered or charged.
    int missilesFired = 0;
    /// The game's frame from which the fight counts: a life that he loses starts it afresh.
    u32 freshFrom = host::frame();

    /// After a lost life he lets go of what he was doing: once he is back, the boss is whole
    /// again and waits for him to come in once more, and what it spawned is gone.
    void startAfresh() {
        game_.releaseAll();
        jumping_ = false;
        jumpFrames_ = 0;
        aimFrames_ = 0;
        burstFrames_ = 0;
        burstAsked_ = false;
    }

    void step() {
        ++frames_;
        if (!boss_.fightStarted) {
            // Back in through the gap in the curtain, as he first came; the fight counts from
            // then.
            hitFrames.clear();
            spawnFrames.clear();
            freshFrom = host::frame();
            game_.steer(level(threshold + g_Z3 - game_.playerPosition()));
            return;
        }
        noteHitsAndSpawns();
        if (aimFrames_ > 0) {
            // The missile leaves once L has been held this long.
            if (--aimFrames_ == 0) {
                game_.release(Button::L);
            }
            return;
        }
        if (cruise_bubble::active()) {
            // Once the boss winds up a slam, he bursts the missile where it is, with one press,
            // so as to be back on his feet for its ring, unless it is about to strike home.
            if ((slamComing() && !missileClosingIn()) || burstAsked_) {
                burstMissile();
            } else {
                steerMissile();
            }
            return;
        }
        burstAsked_ = false;
        if (burstFrames_ > 0) {
            burstMissile();
        }
        if (jumpRing()) {
            return;
        }
        if (weapon_ == Weapon::Missile) {
            shoot();
        } else {
            strike();
        }
    }

    /// When the first wave ring will reach `place`, by its speed and acceleration; a large number
    /// when none is coming. While the slam charges, a person who has seen it slam before knows
    /// how long the charge lasts, and so when its ring will start out from the boss.
    float ringArrival(const xVec3& place) const {
        const zNPCMedusor::lightning_ring& ring = boss_.waveRings[0];
        const auto& rings = medusor::tweak.wave_ring;
        float radius = ring.radius;
        float vel = ring.vel;
        float time = 0.0f;
        xVec3 centre = ring.center;
        // A ring of the slam before may still be fading far beyond him.
        const bool coming = ring.active && level(place - ring.center).length() >= radius - 0.5f;
        if (!coming) {
            if (!charging()) {
                return 1e9f;
            }
            const auto& slam =
                *boss_.psy_instinct->getGoal<zNPCGoalQMShockGround>(GoalId::QMShockGround);
            time = boss_.shockStage == Stage::WarmUp ? std::max(slam.timer, 0.0f)
                                                     : medusor::tweak.interval.warm_up;
            radius = rings.min_radius + rings.unit[0].radius_offset;
            vel = 0.0f;
            centre = boss_.get_bottom();
        }
        const float gap = level(place - centre).length();
        const float most = time + 5.0f;
        while (radius < gap && time < most) {
            vel = std::min(vel + rings.accel * nominalFrameStep, rings.max_vel);
            radius += vel * nominalFrameStep;
            time += nominalFrameStep;
        }
        return time;
    }

private:
    void noteHitsAndSpawns() {
        if (boss_.life < lastLife_) {
            hitFrames.push_back(frames_);
        }
        lastLife_ = boss_.life;
        spawnFrames.resize(boss_.childrenSize, -1);
        for (u32 index = 0; index < boss_.childrenSize; ++index) {
            if (spawnFrames[index] < 0 && boss_.children[index].npc->IsAlive()) {
                spawnFrames[index] = frames_;
            }
        }
    }

    xVec3 bossAt() const { return level(boss_.get_center()); }
    float fromBoss() const { return level(game_.playerPosition() - bossAt()).length(); }

    /// How long after his press reaches the game the ring comes to where he stands.
    float ringArrivalAfterReaction() const {
        const float reaction = static_cast<float>(game_.reactionFrames()) * nominalFrameStep;
        return ringArrival(game_.playerPosition()) - reaction;
    }

    bool jumpRing() {
        const float arrival = ringArrivalAfterReaction();
        if (arrival <= jumpLead && playerIsGrounded() && jumpFrames_ == 0 && !jumping_) {
            game_.releaseAll();
            game_.hold(Button::A);
            jumping_ = true;
            jumpFrames_ = jumpHold;
            jumpedFor_ = 0;
            leftGround_ = false;
            ++jumps;
            return true;
        }
        if (!jumping_) {
            return false;
        }
        if (jumpFrames_ > 0 && --jumpFrames_ == 0) {
            game_.release(Button::A);
        }
        // The press reaches the game only a reaction later: the jump is over once he has left
        // the ground and come down again, or if he never left it.
        ++jumpedFor_;
        leftGround_ = leftGround_ || !playerIsGrounded();
        const bool given = jumpedFor_ > game_.reactionFrames() + jumpHold + jumpTakesHold;
        if (jumpFrames_ == 0 && playerIsGrounded() && (leftGround_ || given)) {
            jumping_ = false;
            return false;
        }
        return true;
    }

    bool charging() const {
        return goal() == GoalId::QMShockGround &&
               (boss_.shockStage == Stage::Start || boss_.shockStage == Stage::WarmUp);
    }

    bool liesLow() const {
        return goal() == GoalId::QMShockGround &&
               (boss_.shockStage == Stage::Release || boss_.shockStage == Stage::CoolDown ||
                boss_.shockStage == Stage::Stop);
    }

    /// Inside the hall, with room to spare, and off the benches by its walls.
    static bool inHall(const xVec3& place) {
        constexpr float margin = 2.5f + sample::wallBenchDepth;
        return std::fabs(place.x) < halfWidth - margin && std::fabs(place.z) < halfDepth - margin;
    }

    /// Whether the way from `me` straight to `place` keeps clear of the boss: it comes no nearer
    /// to it than he stands now or than the place lies, give or take a step. A person backed into
    /// a corner edges along the wall rather than run past the boss to the open side.
    bool wayKeepsClear(const xVec3& me, const xVec3& place) const {
        const xVec3 way = place - me;
        const float along =
            std::clamp((bossAt() - me).dot(way) / std::max(way.length2(), 1e-6f), 0.0f, 1.0f);
        const float nearest = level(me + way * along - bossAt()).length();
        const float allowed = std::min(fromBoss(), level(place - bossAt()).length());
        return nearest >= allowed - wayTolerance;
    }

    /// Round the boss, keeping `distance` from it: the place at that distance nearest to him that
    /// lies in the hall, or as near as the hall allows. When the way there passes the boss, he
    /// runs round it toward the place, a little outward, rather than past it.
    void keepAt(float distance, float strength = 1.0f) {
        constexpr int directions = 32;
        const xVec3 me = level(game_.playerPosition());
        xVec3 best = me;
        float bestGap = 1e9f;
        for (float reach = distance; reach > 3.0f && bestGap > 1e8f; reach -= 1.0f) {
            for (int index = 0; index < directions; ++index) {
                const float angle = twoPi * static_cast<float>(index) / directions;
                const xVec3 place = bossAt() + xVec3{std::sin(angle), 0, std::cos(angle)} * reach;
                const float gap = (place - me).length();
                if (inHall(place) && gap < bestGap) {
                    best = place;
                    bestGap = gap;
                }
            }
        }
        xVec3 way = best - me;
        if (!wayKeepsClear(me, best)) {
            const xVec3 out = level(me - bossAt()).normal();
            xVec3 round = {out.z, 0, -out.x};
            if (round.dot(way) < 0.0f) {
                round = -round;
            }
            // Not up onto the benches by the walls while a slam comes, where its ring would find
            // him with no floor to jump from: straight round along them if need be, or round the
            // other way if that is open, or else straight there after all. With no slam coming a
            // bench will do.
            const xVec3 roundWays[] = {round + out * roundOutward, round,
                                       out * roundOutward - round, -round};
            const auto open = std::find_if(
                std::begin(roundWays), std::end(roundWays), [&](const xVec3& roundWay) {
                    return inHall(me + roundWay.normal() * roundLookAhead);
                });
            if (open != std::end(roundWays)) {
                way = *open;
            } else if (!slamComing()) {
                way = roundWays[0];
            }
        }
        game_.steer(way, way.length() < 0.3f ? 0.0f : strength);
    }

    /// While a slam charges or its ring runs, he steps back if he is too near, and otherwise stands
    /// his ground: a step toward the boss would meet its ring sooner than he looked for it.
    void standClearOfTheSlam() {
        if (fromBoss() < clearOfTheCharge) {
            keepAt(clearOfTheCharge);
        } else if (const std::optional<xVec3> child = childOverhead()) {
            // A jump up into one of its brood stops short.
            game_.steer(level(game_.playerPosition() - *child));
        } else {
            game_.holdStick({});
        }
    }

    /// One of the boss's brood that floats close over his head, if any.
    std::optional<xVec3> childOverhead() const {
        const xVec3 me = game_.playerPosition();
        for (u32 index = 0; index < boss_.childrenSize; ++index) {
            const zNPCJelly& child = *boss_.children[index].npc;
            if (child.IsAlive() && level(xEntGetPos(&child) - me).length() < clearOfTheBrood) {
                return xEntGetPos(&child);
            }
        }
        return std::nullopt;
    }

    bool slamComing() const { return charging() || boss_.waveRings[0].active; }

    void face(const xVec3& point) { game_.steer(level(point - game_.playerPosition()), 0.4f); }

    bool calm() const {
        const GoalId now = goal();
        if (now == GoalId::QMIdle) {
            // Time enough for the missile to fly before the next slam.
            return boss_.psy_instinct->getGoal<zNPCGoalQMIdle>(GoalId::QMIdle)->timer > 2.0f;
        }
        // Not while it spawns, so that each of its cycles brings its share.
        return now == GoalId::QMTaunt;
    }

    void shoot() {
        game_.release(Button::L);
        if (slamComing()) {
            standClearOfTheSlam();
            return;
        }
        if (!calm()) {
            keepAt(std::max(clearOfTheCharge, shootingDistance), 1.0f);
            return;
        }
        if (fromBoss() < shootingDistance - 2.0f) {
            keepAt(shootingDistance);
            return;
        }
        const xVec3 toBoss = level(bossAt() - game_.playerPosition()).normal();
        const xVec3 facing = level(globals.player.ent.frame->mat.at).normal();
        if (facing.dot(toBoss) < 0.9f) {
            face(bossAt());
            return;
        }
        game_.releaseAll();
        game_.hold(Button::L);
        aimFrames_ = aimHold;
        ++missilesFired;
    }

    bool missileClosingIn() const {
        return (cruise_bubble::get_missle_mat().pos - boss_.bound.center()).length() <
               missileAboutToHit;
    }

    /// A short press of L, which bursts a missile in flight.
    void burstMissile() {
        if (!burstAsked_) {
            game_.releaseAll();
            game_.hold(Button::L);
            burstFrames_ = burstHold;
            burstAsked_ = true;
        } else if (burstFrames_ > 0 && --burstFrames_ == 0) {
            game_.release(Button::L);
        }
    }

    void steerMissile() {
        const xMat4x3& missile = cruise_bubble::get_missle_mat();
        const xVec3 way = (boss_.bound.center() - missile.pos).normal();
        game_.holdStick({std::clamp(-8.0f * way.dot(missile.right), -1.0f, 1.0f),
                         std::clamp(-8.0f * way.dot(missile.up), -1.0f, 1.0f)});
    }

    void strike() {
        if (!liesLow()) {
            game_.release(Button::B);
            if (slamComing()) {
                standClearOfTheSlam();
            } else {
                keepAt(clearOfTheCharge);
            }
            return;
        }
        if (fromBoss() > 3.4f) {
            game_.release(Button::B);
            game_.steer(level(bossAt() - game_.playerPosition()));
            return;
        }
        face(bossAt());
        // A press every few frames, each let go before the next.
        if (frames_ % 6 == 0) {
            game_.hold(Button::B);
        } else {
            game_.release(Button::B);
        }
    }

    Game& game_;
    zNPCMedusor& boss_;
    Weapon weapon_;
    bool jumping_ = false;
    int jumpFrames_ = 0;
    int jumpedFor_ = 0;        ///< Frames since he pressed to jump.
    bool leftGround_ = false;  ///< Since he pressed to jump.
    int frames_ = 0;
    int aimFrames_ = 0;
    int burstFrames_ = 0;      ///< Left of the press that bursts the missile.
    bool burstAsked_ = false;  ///< For the missile in flight.
    s32 lastLife_ = 3;
};

/// Fights until the boss is beaten or the time runs out. True when it was beaten.
bool fight(Game& game, JellyfishFighter& fighter, float seconds) {
    int deaths = game.count(authoring::Player::objectName, Event::PlayerDeath);
    return game.runUntil(
        [&] {
            if (const int now = game.count(authoring::Player::objectName, Event::PlayerDeath);
                now != deaths) {
                deaths = now;
                fighter.startAfresh();
            }
            fighter.step();
            return game.count(bossName, Event::Death) > 0;
        },
        seconds);
}

/// How often the object has been sent that event since the game's frame `since`.
int countSince(const Game& game, const authoring::Name& to, Event event, u32 since) {
    const u32 id = game.object(to).id;
    return static_cast<int>(std::ranges::count_if(game.events(), [&](const SeenEvent& seen) {
        return seen.frame >= since && seen.to == id && seen.event == event;
    }));
}

/// From the door across the threshold, and back out of the cubicle.
void startTheFight(Game& game) {
    zNPCMedusor& boss = game.find<zNPCMedusor>(bossName);
    ASSERT_TRUE(settle(game));
    ASSERT_FALSE(boss.fightStarted);
    EXPECT_TRUE(boss.modelParts[0]->isDrawn()) << "in its resting look";
    EXPECT_FALSE(boss.modelParts[2]->flags.has(ModelFlag::Visible));
    ASSERT_TRUE(game.runUntil(
        [&] {
            game.steer(threshold + g_Z3 - game.playerPosition());
            return boss.fightStarted;
        },
        10.0f));
    EXPECT_EQ(game.count(bossName, Event::NPCFightOn), 1);
    EXPECT_TRUE(boss.modelParts[2]->isDrawn()) << "in its fighting look";
    EXPECT_FALSE(boss.modelParts[0]->flags.has(ModelFlag::Visible));
    for (const int panel : {2, 4}) {
        EXPECT_FLOAT_EQ(boss.curtainParts[panel]->alpha, 0.4f) << "curtain panel " << panel;
    }
    EXPECT_TRUE(zCameraIsTrackingDisabled().has(CameraOwner::Boss)) << "the boss camera";
    EXPECT_FALSE(xBaseIsEnabled(&game.object(sample::viewWithinZone(beforeTheWayHomeView))))
        << "the view before the way home's feet holds in the fight";
    game.runWatching(1.1f, [&] { game.steer(level(game.playerPosition() - boss.get_center())); });
    EXPECT_NEAR(musicVolume(), 0.5f, 0.01f) << "half, over a second";
}

/// The boss's own events since the fight's last start, in the order sent: each lost life, then
/// its defeat in the same frame.
void expectLivesReported(Game& game, u32 since) {
    const u32 bossID = game.object(bossName).id;
    std::vector<SeenEvent> reports;
    for (const SeenEvent& seen : game.events()) {
        if (seen.frame >= since && seen.to == bossID &&
            (seen.event == Event::NPCHPDecremented || seen.event == Event::Death)) {
            reports.push_back(seen);
        }
    }
    ASSERT_EQ(reports.size(), 4u);
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_EQ(reports[hit].event, Event::NPCHPDecremented) << "hit " << hit;
        EXPECT_EQ(reports[hit].from, bossID);
    }
    EXPECT_EQ(reports[3].event, Event::Death);
    EXPECT_EQ(reports[3].frame, reports[2].frame) << "the last hit's report and the defeat";
    EXPECT_LT(reports[1].frame, reports[2].frame);
}

/// Wave w of the children drops out after the boss's w-th lost life, one share a spawning cycle,
/// spread round it; `spawnFrames` holds the frame at which each child came out.
void expectBroodSpawnedInWaves(const zNPCMedusor& boss, const std::vector<int>& spawnFrames,
                               const std::vector<int>& hitFrames) {
    ASSERT_EQ(hitFrames.size(), 3u);
    for (u32 index = 0; index < boss.childrenSize; ++index) {
        const int wave = boss.children[index].wave;
        ASSERT_GE(spawnFrames[index], 0) << "child " << index << " never came out";
        EXPECT_GT(spawnFrames[index], hitFrames[wave - 1]) << "child " << index;
        EXPECT_LT(spawnFrames[index], hitFrames[wave]) << "child " << index;
        for (u32 other = 0; other < index; ++other) {
            if (boss.children[other].wave == wave) {
                EXPECT_NE(spawnFrames[other], spawnFrames[index]) << "one a cycle";
            }
        }
    }
}

/// `since` is the game's frame from which the fight last started.
void expectTheEnd(Game& game, u32 since) {
    zNPCMedusor& boss = game.find<zNPCMedusor>(bossName);
    game.releaseAll();
    ASSERT_NO_FATAL_FAILURE(expectLivesReported(game, since));
    // Its death comes at the end of its reeling from the last hit.
    ASSERT_TRUE(game.runUntil([&] { return boss.fightOver; }, 5.0f));
    EXPECT_EQ(countSince(game, bossName, Event::NPCHPDecremented, since), 3);
    EXPECT_EQ(countSince(game, livesName, Event::Decrement, since), 3);
    EXPECT_EQ(game.count(bossName, Event::Death), 1);
    EXPECT_TRUE(boss.fightOver);
    EXPECT_FALSE(xEntIsVisible(&boss));
    for (const auto& ring : boss.ambientRings) {
        EXPECT_FALSE(ring.active);
    }
    for (const auto& ring : boss.waveRings) {
        EXPECT_FALSE(ring.active);
    }
    for (const zLightning* bolt : boss.tentacleLightning) {
        EXPECT_EQ(bolt, nullptr);
    }
    for (u32 index = 0; index < boss.childrenSize; ++index) {
        EXPECT_FALSE(boss.children[index].npc->IsAlive()) << "child " << index;
    }
    game.runSeconds(1.1f);
    EXPECT_NEAR(musicVolume(), 1.0f, 0.01f);
    EXPECT_TRUE(zCameraIsTrackingDisabled().none());
    EXPECT_TRUE(xBaseIsEnabled(&game.object(sample::viewWithinZone(beforeTheWayHomeView))))
        << "the view before the way home's feet is still off";
    EXPECT_TRUE(game.isVisible(prizeName));
}

}  // namespace

void enterTheBathhouse(Game& game) {
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(follow(game, {{2, 0, 6}, {3, 0, 16}, {5, 0, 20}}));
    game.picture("bathhouse door");
    ASSERT_TRUE(
        passGateway(game, sample::mirelake::bathhouseDoorName, sample::sceneCode::bathhouse));
}

void playBathhouse(Game& game) {
    ASSERT_TRUE(settle(game));
    const u32 tune = xStrHash(musicTrackName(MusicTrack::SubBoss));
    EXPECT_TRUE(game.runUntil([&] { return xSndIsPlaying(tune); }, 5.0f)) << "its own music";
    ASSERT_NO_FATAL_FAILURE(startTheFight(game));
    JellyfishFighter fighter(game, Weapon::Missile);
    ASSERT_TRUE(fight(game, fighter, 240.0f))
        << "lives left " << fighter.boss().life << ", health " << globals.player.health;
    EXPECT_EQ(fighter.hitFrames.size(), 3u);
    EXPECT_NO_FATAL_FAILURE(
        expectBroodSpawnedInWaves(fighter.boss(), fighter.spawnFrames, fighter.hitFrames));
    ASSERT_NO_FATAL_FAILURE(expectTheEnd(game, fighter.freshFrom));
    ASSERT_TRUE(collectSpatula(game, prizeName));
    ASSERT_TRUE(passGateway(game, wayHomeName, sample::sceneCode::mirelake));
}

TEST(Jellyfish, FallsToThreeBubbleMissiles) {
    Game game({.scene = sample::sceneCode::bathhouse});
    ASSERT_EQ(gCurrentPlayer, Character::Corvel);
    playBathhouse(game);
    EXPECT_EQ(globals.player.spatulas, 1u);
}

TEST(Jellyfish, FallsToBlowsWhileItLiesLow) {
    Game game({.scene = sample::sceneCode::bathhouse});
    ASSERT_NO_FATAL_FAILURE(startTheFight(game));
    JellyfishFighter fighter(game, Weapon::Blows);
    ASSERT_TRUE(fight(game, fighter, 300.0f))
        << "lives left " << fighter.boss().life << ", health " << globals.player.health;
    EXPECT_EQ(fighter.missilesFired, 0);
    EXPECT_GT(fighter.jumps, 0);
    ASSERT_NO_FATAL_FAILURE(expectTheEnd(game, fighter.freshFrom));
}

TEST(Routes, Bathhouse) {
    Game game({.scene = sample::sceneCode::mirelake});
    ASSERT_NO_FATAL_FAILURE(enterTheBathhouse(game));
    ASSERT_NO_FATAL_FAILURE(playBathhouse(game));
    EXPECT_EQ(globals.player.spatulas, 1u);
    EXPECT_LT(
        (game.playerPosition() - game.position(sample::arrivalFrom(sample::sceneCode::bathhouse)))
            .horizontal()
            .length(),
        1.0f)
        << "back beside the door";
}
