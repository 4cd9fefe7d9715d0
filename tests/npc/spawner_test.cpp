/// The spawner, with the test as the owner that steps it: five townsfolk children and three spawn
/// points, well away from the hero at the origin.

#include <gmock/gmock.h>

#include "authoring/anim/AnimTable.h"
#include "collision/motion/zMovePoint.h"
#include "npc/common/zNPCTypeTest.h"
#include "npc/manager/zNPCTypeNames.h"
#include "npc/spawner/zNPCSpawner.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/characters/folk/folk.h"
#include "tests/npc/folkHelpers.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace authoring;
using sample::Folk;

// Seconds in one nominal frame. The rig steps the spawner by this much each frame, and the tests
// multiply frame counts by it to get seconds.
constexpr float step = nominalFrameStep;
constexpr int childCount = 5;
const xVec3 pointA = {10, 0, 10};
const xVec3 pointB = {-10, 0, 10};
const xVec3 pointC = {0, 0, 22};

/// Where children go to be out of the way: far from every point and from each other.
xVec3 sideline(int child) {
    // Children 0 to 4 stand at x = -30, -22, -14, -6 and 2, all at z = -20, while the spawn points
    // have z of 2 or more. A child put here therefore never counts as standing on a point.
    return {-30.0f + 8.0f * static_cast<float>(child), 0.0f, -20.0f};
}

// Tests fill this with designated initializers, which must follow the order of the fields, so
// reordering them breaks the callers.
struct RigOptions {
    std::vector<xVec3> points = {pointA, pointB, pointC};
    int children = 5;
    bool firstPrefers = false;  ///< The first child's first move point is the first spawn point.
    // Called before the game is built, so it can still add characters to the scene.
    std::function<void(TestScene&)> extras = [](TestScene&) {};
};

// Sets up a spawner with its owner, children and points, and plays the owner's part. A test calls
// start, then run to let frames pass, and sends notices through tell for whatever a real child
// would report: the rig never reports a death or a return by itself. Results are read from the
// events sent to OWNER, from where the children stand, and from the spawner's own fields.
struct Rig {
    TestScene scene;
    // Optional because the game is built from the scene, which the constructor's body has to fill
    // first.
    std::optional<Game> game;
    zNPCSpawner* spawner = nullptr;
    zNPCCommon* owner = nullptr;
    std::vector<zNPCCommon*> children;
    std::vector<zMovePoint*> points;

    explicit Rig(const RigOptions& options = {}) {
        sample::folkModel(scene, Folk::Mole);
        AnimTable table(AnimTableBuilder::Test);
        table.play(animState::test01, sample::folkClip(Folk::Mole, animState::idle01));
        scene
            .npc("OWNER", NpcModel(sample::folkBody(Folk::Mole), npcTypeName::test)
                              .animatedBy(table.addTo(scene, "OWNER TABLE"))
                              .addTo(scene, "OWNER MODEL"))
            .at({0, 0, -40});
        for (std::size_t i = 0; i < options.points.size(); ++i) {
            scene.movePoint(pointName(i)).at(options.points[i]);
        }
        for (int i = 0; i < options.children; ++i) {
            auto& child = sample::townsperson(scene, childName(i), Folk::Mole, sideline(i));
            if (i == 0 && options.firstPrefers) {
                child.follows(pointName(0));
            }
        }
        options.extras(scene);
        // Everything the scene holds must be described above this line, and every lookup of a live
        // object must come below it.
        game.emplace(scene);
        spawner = zNPCSpawner_GetInstance();
        owner = &game->find<zNPCCommon>("OWNER");
        // Subscribed before any child is added, since adding a child also tells that child who its
        // owner is.
        spawner->Subscribe(owner);
        for (std::size_t i = 0; i < options.points.size(); ++i) {
            // Points and children are added in index order, so that points[0] and children[0]
            // match spawnpts[0] and npcstat[0], which the preference test compares.
            points.push_back(zMovePoint_From_xAssetID(Name(pointName(i)).id));
            EXPECT_TRUE(spawner->AddSpawnPoint(points.back()));
        }
        for (int i = 0; i < options.children; ++i) {
            children.push_back(&game->find<zNPCCommon>(childName(i)));
            EXPECT_TRUE(spawner->AddSpawnNPC(children.back()));
        }
    }

    static std::string pointName(std::size_t i) { return "SP " + std::to_string(i); }
    static std::string childName(int i) { return "KID " + std::to_string(i); }

    // Begins the waves. A maxSpawn of 0 sets no limit. Preferences between children and points are
    // null until this has run, and a child can only be spawned once it has been reported
    // available, hence the notice for each one.
    void start(en_SM_WAVE_MODE mode, s32 maxSpawn, float delay = 5.0f) {
        spawner->SetWaveMode(mode, delay, maxSpawn);
        spawner->Reset();
        for (zNPCCommon* child : children) {
            tell(en_SM_NOTICES::ChildAvailable, child);
        }
    }

    void tell(en_SM_NOTICES notice, void* data = nullptr) { spawner->Notify(notice, data); }

    /// Runs the game and the spawner, as its owner would from its own frame.
    void run(
        float seconds, const std::function<void()>& after = [] {}) {
        // The spawner is stepped first, so `after` sees the result of the same frame's step, such
        // as a child that has just landed.
        game->runWatching(seconds, [&] {
            spawner->Timestep(step);
            after();
        });
    }

    int told(Event event) const { return game->count("OWNER", event); }

    // Keeps the order of sending, so tests can check the sequence as well as the number. Call
    // forgetEvents first to leave out earlier ones.
    std::vector<Event> ownersEvents() const {
        std::vector<Event> seen;
        for (const SeenEvent& event : game->events()) {
            if (event.to == Name("OWNER").id) {
                seen.push_back(event.event);
            }
        }
        return seen;
    }

    /// The point that the child stands on, or -1.
    int pointUnder(const zNPCCommon* child) const {
        // The small tolerance means a child merely near a point does not count. The points in use
        // lie far apart, so at most one can match.
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (xVec3Dist2(xEntGetPos(child), points[i]->pos) < 0.01f) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Takes a child off its point, which frees the point and lets a later landing be noticed. The
    // spawner is not told: a test that wants the child spawned again must also send the notices.
    void sendOff(int child) {
        const xVec3 place = sideline(child);
        children[child]->Respawn(&place, nullptr, nullptr);
    }

    /// Runs as `run` does, and gives the frames in which children were born. `after` is told the
    /// frame.
    std::vector<int> birthFrames(
        float seconds, const std::function<void(int)>& after = [](int) {}) {
        std::vector<int> frames;
        int frame = 0;
        run(seconds, [&] {
            ++frame;
            // Compares all births so far with those already noted, so the call must start before
            // the first birth, or old births would be noted in its first frames. At most one is
            // noted per frame; a second birth in the same frame would be put down to the next.
            // Frames count from 1.
            if (told(Event::DuplotronNPCBorn) > static_cast<int>(frames.size())) {
                frames.push_back(frame);
            }
            after(frame);
        });
        return frames;
    }
};

TEST(NpcSpawner, ADiscreteWaveSpawnsUpToItsLimitOneDelayApart) {
    Rig rig;
    rig.start(en_SM_WAVE_MODE::Discrete, 3);
    // Long enough for a fourth birth, due by 5 + 3 * 5.625 = 21.875 seconds at the latest, so a
    // count of three shows the limit at work.
    const std::vector<int> bornFrames = rig.birthFrames(25.0f);
    EXPECT_EQ(rig.told(Event::DuplotronWaveBegin), 1);
    ASSERT_EQ(bornFrames.size(), 3u);
    EXPECT_NEAR(bornFrames[0] * step, 5.0f, 2 * step);
    for (std::size_t i = 1; i < bornFrames.size(); ++i) {
        const float apart = (bornFrames[i] - bornFrames[i - 1]) * step;
        // After the first birth the delay varies by an eighth either way: 5 - 0.625 = 4.375 and 5
        // + 0.625 = 5.625. The extra step allows for births falling on whole frames.
        EXPECT_THAT(apart, testing::AllOf(testing::Ge(4.375f), testing::Le(5.625f + step)));
    }
    EXPECT_EQ(rig.spawner->cnt_spawned, 3);

    // A set, so two children on one point would leave it short, and a child on no point would add
    // -1.
    std::set<int> used;
    for (const SMNPCStatus* stat : rig.spawner->actvlist) {
        used.insert(rig.pointUnder(stat->npc));
    }
    EXPECT_EQ(used, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(rig.told(Event::DuplotronWaveComplete), 0);

    // Copied because the death notices below may change the active list while it is being walked.
    const std::vector<SMNPCStatus*> living(rig.spawner->actvlist.begin(),
                                           rig.spawner->actvlist.end());
    rig.game->forgetEvents();
    for (SMNPCStatus* stat : living) {
        rig.tell(en_SM_NOTICES::ChildDied, stat->npc);
    }
    rig.run(1.0f);
    using enum Event;
    // The order matters: every kill comes before the end of the wave, and the limit of three is
    // reported as used up before the spawner says it is done.
    EXPECT_THAT(rig.ownersEvents(),
                testing::ElementsAre(DuplotronNPCKilled, DuplotronNPCKilled, DuplotronNPCKilled,
                                     DuplotronWaveComplete, DuplotronMaxNPCExpired,
                                     DuplotronSuperDuperDone));
}

// Point 0 is under 3 units from the hero and point 1 has the bystander on it, which leaves only
// index 2. Each child is sent off as it lands, so that the one good point is free for the next.
TEST(NpcSpawner, NoChildLandsNearThePlayerOrOnATownsperson) {
    Rig rig({.points = {{2, 0, 2}, {10, 0, 10}, {-10, 0, 10}}, .extras = [](TestScene& scene) {
                 sample::townsperson(scene, "BYSTANDER", Folk::Mole, {10, 0, 10});
             }});
    rig.start(en_SM_WAVE_MODE::Continuous, 0, 1.0f);
    std::vector<int> landedOn;
    rig.run(12.0f, [&] {
        for (int i = 0; i < childCount; ++i) {
            if (rig.pointUnder(rig.children[i]) >= 0) {
                landedOn.push_back(rig.pointUnder(rig.children[i]));
                rig.sendOff(i);
            }
        }
    });
    // Exactly one landing each: nobody is reported available again, so no child can come twice.
    EXPECT_EQ(landedOn.size(), 5u);
    EXPECT_THAT(landedOn, testing::Each(2));
}

TEST(NpcSpawner, AChildWaitsForItsOwnPointWhileOthersAreFree) {
    Rig rig({.firstPrefers = true});
    // Pairing happens in start, not when the child is added.
    EXPECT_EQ(rig.spawner->npcstat[0].sp_preferred, nullptr);
    rig.start(en_SM_WAVE_MODE::Continuous, 0, 1.0f);
    EXPECT_EQ(rig.spawner->npcstat[0].sp_preferred, rig.points[0]);
    EXPECT_EQ(rig.spawner->spawnpts[0].npc_preferred, rig.children[0]);

    // Two units from the first point, close enough to block it. The other two points stay free.
    rig.game->placePlayer(pointA + xVec3{0, 0, -2});
    std::vector<int> landedOn(childCount, -1);
    // Used by both runs, so landedOn carries over and an entry of -1 means the child has not
    // landed in either.
    const auto watch = [&] {
        for (int i = 0; i < childCount; ++i) {
            if (const int point = rig.pointUnder(rig.children[i]); point >= 0) {
                landedOn[i] = point;
                rig.sendOff(i);
            }
        }
    };
    rig.run(10.0f, watch);
    EXPECT_EQ(landedOn[0], -1) << "its point is blocked";
    EXPECT_EQ(rig.spawner->npcstat[0].status, en_SM_NPC_STATUS::Pending);
    for (int i = 1; i < childCount; ++i) {
        EXPECT_THAT(landedOn[i], testing::AnyOf(1, 2)) << "the others keep off its point";
    }

    // Back at the origin, the hero no longer blocks the first point, and the waiting child must
    // take it within a few delays of 1 second.
    rig.game->placePlayer({});
    rig.run(3.0f, watch);
    EXPECT_EQ(landedOn[0], 0);
}

TEST(NpcSpawner, NoticesPauseResumeAndSetTheDelay) {
    Rig rig({.extras = [](TestScene& scene) {
        sample::townsperson(scene, "SPARE", Folk::Mole, {30, 0, 30});
    }});
    rig.start(en_SM_WAVE_MODE::Discrete, 0);
    rig.run(1.0f);
    rig.tell(en_SM_NOTICES::Pause);
    const float frozen = rig.spawner->tmr_spawn;
    rig.run(1.0f);
    // Exact equality: a paused spawner must not touch its timer at all.
    EXPECT_EQ(rig.spawner->tmr_spawn, frozen);
    rig.tell(en_SM_NOTICES::Resume);
    rig.run(1.0f);
    EXPECT_NEAR(rig.spawner->tmr_spawn, frozen - 1.0f, 2 * step);

    // Once ceased, a spawner ignores Resume, so the flag from the earlier Pause stays set.
    rig.tell(en_SM_NOTICES::Pause);
    rig.tell(en_SM_NOTICES::Cease);
    rig.tell(en_SM_NOTICES::Resume);
    EXPECT_TRUE(rig.spawner->flg_spawner.has(SpawnerFlag::Paused));

    // A delay below 1 second is raised to 1, so 0.2 becomes 1.0 while 7.0 is kept.
    for (const auto& [delay, kept] : {std::pair{0.2f, 1.0f}, {7.0f, 7.0f}}) {
        // Notify takes a plain void pointer, which cannot point to the const loop variable, hence
        // the copy.
        float wanted = delay;
        rig.tell(en_SM_NOTICES::SetDelay, &wanted);
        EXPECT_EQ(rig.spawner->tym_delay, kept);
    }

    rig.tell(en_SM_NOTICES::SetDelay);
    EXPECT_EQ(rig.spawner->tym_delay, 7.0f) << "no delay given";

    zNPCCommon& spare = rig.game->find<zNPCCommon>("SPARE");
    // A null child must not be matched with a record that is still unused.
    EXPECT_FALSE(rig.spawner->Receivable(en_SM_NOTICES::ChildDied, nullptr)) << "free records";
    EXPECT_TRUE(rig.spawner->Receivable(en_SM_NOTICES::ChildDied, rig.children[2]));
    EXPECT_FALSE(rig.spawner->Receivable(en_SM_NOTICES::ChildDied, &spare));
    EXPECT_TRUE(rig.spawner->Receivable(en_SM_NOTICES::Cease, nullptr));
    EXPECT_FALSE(rig.spawner->Receivable(en_SM_NOTICES::CeaseAndCleanUp, nullptr));

    // The same child may be added repeatedly, so this uses up the remaining records until one is
    // refused.
    while (rig.spawner->AddSpawnNPC(rig.children[0])) {
    }
    EXPECT_FALSE(rig.spawner->AddSpawnNPC(&spare));
    EXPECT_FALSE(rig.spawner->Owned(&spare));
    EXPECT_EQ(spare.npc_duplodude, rig.owner) << "told its owner all the same";
    // The rig has added three already. Repeats are accepted here too, so the loop adds 13 more
    // before the refusal at 16.
    int pointsTaken = 3;
    while (rig.spawner->AddSpawnPoint(rig.points[0])) {
        ++pointsTaken;
    }
    EXPECT_EQ(pointsTaken, 16);
}

TEST(NpcSpawner, ADiscreteWaveBeginsOnlyWhenTheLastIsDead) {
    Rig rig({.children = 2});
    rig.start(en_SM_WAVE_MODE::Discrete, 0, 1.0f);
    rig.run(10.0f);
    EXPECT_EQ(rig.told(Event::DuplotronNPCBorn), 2);
    EXPECT_EQ(rig.told(Event::DuplotronWaveBegin), 1);

    // One death of two leaves the wave open; only the second completes it.
    rig.tell(en_SM_NOTICES::ChildDied, rig.children[0]);
    rig.run(2.0f);
    EXPECT_EQ(rig.told(Event::DuplotronWaveComplete), 0);
    rig.tell(en_SM_NOTICES::ChildDied, rig.children[1]);
    rig.run(2.0f);
    EXPECT_EQ(rig.told(Event::DuplotronWaveComplete), 1);
    EXPECT_EQ(rig.told(Event::DuplotronWaveBegin), 1) << "nobody has come back yet";

    rig.sendOff(0);
    rig.sendOff(1);
    // Being dead is not enough for a new wave: the children must be reported available again, and
    // then the second one begins.
    rig.tell(en_SM_NOTICES::ChildAvailable, rig.children[0]);
    rig.tell(en_SM_NOTICES::ChildAvailable, rig.children[1]);
    rig.run(1.0f);
    EXPECT_EQ(rig.told(Event::DuplotronWaveBegin), 2);
}

TEST(NpcSpawner, AContinuousSpawnerTakesBackAChildWhenItsTimerRunsOut) {
    Rig rig({.children = 1});
    rig.start(en_SM_WAVE_MODE::Continuous, 0);
    const std::vector<int> bornFrames = rig.birthFrames(20.0f, [&](int frame) {
        // Six seconds in, about one second after the birth at 5, so the timer for the next spawn
        // is already running.
        if (frame == 6 * framesPerSecond) {
            rig.sendOff(0);
            rig.tell(en_SM_NOTICES::ChildDied, rig.children[0]);
            rig.tell(en_SM_NOTICES::ChildAvailable, rig.children[0]);
        }
    });
    ASSERT_EQ(bornFrames.size(), 2u);
    const float apart = (bornFrames[1] - bornFrames[0]) * step;
    // Two delays, not one. The child is back early in the first delay but is only taken up when
    // that timer runs out, near 10 seconds, and is then born a further delay later, near 15. Each
    // delay varies by an eighth.
    EXPECT_THAT(apart, testing::AllOf(testing::Ge(2 * 4.375f), testing::Le(2 * 5.625f + step)));
}

TEST(NpcSpawner, CleanupEndsOnceTheFirstChildIsBack) {
    Rig rig({.children = 2});
    rig.start(en_SM_WAVE_MODE::Continuous, 0, 1.0f);
    rig.run(4.0f);
    ASSERT_EQ(rig.spawner->actvlist.cnt, 2);
    // Open to a killing blow, so that one shows.
    for (zNPCCommon* child : rig.children) {
        child->flg_vuln = Vulnerable::AtAll;
        child->tmr_invuln = -1.0f;
    }

    // The cleanup strikes the children, which shows as a fresh invulnerability timer, but the
    // spawner waits in MaxReached until their deaths are reported.
    rig.tell(en_SM_NOTICES::CeaseAndCleanUp);
    rig.run(1.0f);
    EXPECT_EQ(rig.spawner->state, SpawnerState::MaxReached);
    EXPECT_GT(rig.spawner->cnt_cleanup, 0);
    for (const zNPCCommon* child : rig.children) {
        EXPECT_GT(child->tmr_invuln, 0.0f) << "struck down by the cleanup";
    }

    rig.game->forgetEvents();
    rig.tell(en_SM_NOTICES::ChildDied, rig.children[0]);
    rig.tell(en_SM_NOTICES::ChildDied, rig.children[1]);
    rig.run(1.0f);
    EXPECT_EQ(rig.spawner->state, SpawnerState::WavesOver);
    using enum Event;
    // No DuplotronMaxNPCExpired here, unlike the discrete wave that used up its limit: this
    // spawner was stopped by the notice.
    EXPECT_THAT(rig.ownersEvents(),
                testing::ElementsAre(DuplotronNPCKilled, DuplotronNPCKilled, DuplotronWaveComplete,
                                     DuplotronSuperDuperDone, DuplotronDuperIsDoner));
    EXPECT_TRUE(rig.spawner->flg_spawner.has(SpawnerFlag::Cleanup));

    rig.tell(en_SM_NOTICES::ChildAvailable, rig.children[0]);
    // A single frame is enough for the flag to clear.
    rig.run(step);
    EXPECT_FALSE(rig.spawner->flg_spawner.has(SpawnerFlag::Cleanup))
        << "the second child is still dead";
    EXPECT_EQ(rig.spawner->state, SpawnerState::WavesOver) << "for good";
}

// None is given back, so the seventeenth request gets null. The test passes only if a new game
// starts with all sixteen free, whatever other tests borrowed before it.
TEST(NpcSpawner, TheDepotLendsSixteen) {
    Game game(TestScene{});
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(zNPCSpawner_GetInstance()) << i;
    }
    EXPECT_FALSE(zNPCSpawner_GetInstance());
}

}  // namespace
