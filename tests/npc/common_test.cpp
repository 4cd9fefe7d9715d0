/// The common NPC and the post office, in the running game.

#include <gtest/gtest.h>

#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Button.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Npc.h"
#include "authoring/objects/Portal.h"
#include "authoring/sound/SoundBank.h"
#include "collision/motion/zMovePoint.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCAnimTables.h"
#include "npc/common/zNPCCommon.h"
#include "npc/common/zNPCCommonModule.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/goals/zNPCGoalCommon.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/manager/zNPCMgr.h"
#include "npc/manager/zNPCTypeNames.h"
#include "npc/support/zNPCSndTable.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"
#include "render/model/xModel.h"
#include "tests/harness/FactoryRows.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

using namespace authoring;

// A made-up goal code. It must be registered with the goal factory before a probe is set up,
// because SelfSetup adds the goal by this id.
constexpr GoalId strollID{fourCC("TSTS")};

/// Walks the NPC's path, if it has one.
struct Stroll : zNPCGoalCommon {
    using zNPCGoalCommon::zNPCGoalCommon;

    GoalRequest Process(float dt, void*) override {
        zNPCCommon* walker = npc();
        xVec3 way;
        if (!walker->nav_dest) {
            return {};
        }
        // Fills `way` with the direction to the present point as well as giving the squared
        // distance, which is why it is compared with a square. Within 0.2 the next point is
        // chosen, but `way` still leads to the old one for the rest of this frame.
        if (walker->XZDstSqToPos(walker->nav_dest->pos, &way) < SQ(0.2f)) {
            walker->MvptCycle();
        }
        // The target speed comes from the model's parameters, 4 for those that place() makes. The
        // speed is adjusted before it is applied, so the step uses this frame's value.
        walker->ThrottleAdjust(dt, walker->cfg_npc->MoveSpeed, 20.0f);
        walker->ThrottleApply(dt, way.normal());
        walker->TurnToFace(dt, way);
        return {};
    }
};

/// A kind that walks, collides, can be hurt and roped, and keeps its mail.
struct Probe : zNPCCommon {
    // Holds copies, in order of arrival, until withMail empties it.
    std::vector<NPCMsg> mail;
    float stunnedFor = 0.0f;
    bool alive = true;
    int extrasDrawn = 0;
    // Called in the middle of a delivery, so a test can send more messages from there. It is a
    // plain function pointer and takes only lambdas without captures.
    void (*onMail)(Probe&) = nullptr;
    zNPCLassoInfo lasso;

    using zNPCCommon::zNPCCommon;

    void Init(xEntAsset* entAsset) override {
        zNPCCommon::Init(entAsset);
        // Written after the base class's Init so that these values are the ones left standing when
        // it returns.
        flg_move = {NpcMoveFlag::Walks, NpcMoveFlag::FollowsSplines};
        flg_vuln = vulnerableToAll;
    }
    void SelfSetup() override {
        psy_instinct = xBehaveMgr_GetSelf()->Subscribe(this);
        // Goals are added between BrainBegin and BrainEnd. The brain then has just the one goal,
        // which Reset selects.
        psy_instinct->BrainBegin();
        psy_instinct->AddGoal(strollID);
        psy_instinct->BrainEnd();
    }
    void Reset() override {
        zNPCCommon::Reset();
        // Selected after the base class has reset itself, so every reset puts the probe back to
        // strolling.
        psy_instinct->GoalSet(strollID);
    }
    void Process(xScene* scene, float dt) override {
        // The brain runs first, so that the throttle and heading set by Stroll are in place when
        // the base class processes the same frame.
        psy_instinct->Timestep(dt);
        zNPCCommon::Process(scene, dt);
    }
    bool NPCMessage(NPCMsg* msg) override {
        // The message is copied because the sender may change or drop its own afterwards. It is
        // stored before the hook and the base class see it, so a test can read what was sent,
        // whatever they do with it.
        mail.push_back(*msg);
        if (onMail) {
            onMail(*this);
        }
        return zNPCCommon::NPCMessage(msg);
    }
    // The same state is picked for every goal. The roping test relies on this when it expects the
    // hold animation.
    u32 AnimPick(GoalId, GoalSpot, xGoal*) override { return xStrHash(lassoHoldStateName); }
    CollisionMask ColChkFlags() const override { return sceneryClasses; }
    CollisionMask ColPenFlags() const override { return sceneryClasses; }
    CollisionMask ColChkByFlags() const override { return characterClasses; }
    Flags<PhysicsFlag> PhysicsFlags() const override {
        return {PhysicsFlag::Moves, PhysicsFlag::Simulated};
    }
    // The data is a member of the probe and so lives as long as it does. Whether it is handed out
    // still depends on the setup having found guides.
    zNPCLassoInfo* PRIV_GetLassoData() override { return &lasso; }
    bool LassoSetup() override {
        // The guides are named before the base class's setup runs. In the roping test, 1 and 2 are
        // the two models added after the body.
        LassoUseGuides(1, 2);
        return zNPCCommon::LassoSetup();
    }
    bool IsAlive() const override { return alive; }
    void Stun(float seconds) override { stunnedFor = seconds; }
    void RenderExtra() override { ++extrasDrawn; }
};

// The probes borrow type names that have no class, and take made-up codes in real families.
constexpr const char* loner = npcTypeName::basic;
constexpr const char* robot = npcTypeName::badguy;
constexpr const char* villager = npcTypeName::badguymedium;
constexpr NpcType robotType{fourCC("NTRz")};
constexpr NpcType villagerType{fourCC("NTFz")};

template <NpcType Type>
struct ProbeOf : Probe {
    // The type that the factory passes is ignored, so a probe built under a borrowed name reports
    // the made-up code instead. Messages sorted by family or type go by that code.
    explicit ProbeOf(NpcType) : Probe(Type) {}
};

class Npcs : public testing::Test {
protected:
    /// Starts from power-on, so that the probes can be registered before the scene is built.
    void start() {
        // The packages are handed over here, so everything a test authors, further scenes
        // included, must be ready before it calls start().
        game.emplace(
            GameOptions{.settings = "BOOT = MD99\nShowMenuOnBoot = 0\n", .packages = packages});
        // The factory exists only some way into the boot. Waiting for it and registering at once
        // gets the probe classes in before the scene's NPCs are built.
        ASSERT_TRUE(game->runUntil([] { return npcFactory() != nullptr; }, 30.0f));
        // These rows tie the three borrowed names used by place() to the probe classes.
        const XGOFTypeInfo kinds[] = {factoryRow<Probe>(NpcType::Basic),
                                      factoryRow<ProbeOf<robotType>>(NpcType::BadGuy),
                                      factoryRow<ProbeOf<villagerType>>(NpcType::BadGuyMedium)};
        const XGOFTypeInfo goals[] = {factoryRow<Stroll>(strollID)};
        npcFactory()->RegItemType(kinds);
        xBehaveMgr_GoalFactory()->RegItemType(goals);

        // The witness is a plain move point in the scene, so its SceneEnter shows that the scene
        // has been entered.
        const auto entered = [&] { return game->count(witness, Event::SceneEnter) > 0; };
        ASSERT_TRUE(game->runUntil(entered, 60.0f));
        game->runFrames(10);
    }

    Npc& place(const char* name, const char* type, const xVec3& pos) {
        // One model is made for each type, on first use, and shared by all later NPCs of that
        // type. They therefore share their tuning as well, and a change to one's cfg_npc reaches
        // the others.
        const Name model = std::string(type) + " MODEL";
        if (!scene.has(model)) {
            NpcModel(body, type)
                .sphereBound(0.6f)
                .set(npcTuningKey::moveSpeed, 4.0f)
                .addTo(scene, model);
        }
        return scene.npc(name, model).at(pos);
    }

    Name table(AnimTableBuilder builder, const char* state) {
        AnimTable animations(builder);
        // The clip lasts a second and lifts bone 1 by as many units as its time, so a pose tells
        // how far the animation has run. Clip and table are named after the state.
        animations.play(state, addClip(scene, std::string(state) + " CLIP", rig, 1.0f,
                                       [](Pose& pose, float time) { pose.move(1, g_Y3 * time); }));
        return animations.addTo(scene, std::string(state) + " TABLE");
    }

    zNPCCommon& npc(const char* name) { return game->find<zNPCCommon>(name); }
    // The cast is unchecked, so this is only for NPCs of the three registered types; those of the
    // damaged data test are plain zNPCCommon objects and go through npc().
    Probe& probe(const char* name) { return static_cast<Probe&>(npc(name)); }

    /// The initials of those among the names that have mail, which is then thrown away.
    std::string withMail(std::initializer_list<const char*> names) {
        std::string initials;
        for (const char* name : names) {
            // Adds the name's first letter once for each message and empties the box in the same
            // step: two messages for "A" give "AA". Letters follow the order of the names passed,
            // not the order of arrival.
            initials.append(std::exchange(probe(name).mail, {}).size(), name[0]);
        }
        return initials;
    }

    // The order of these members matters: `body` and `witness` add themselves to the scene, and
    // `body` uses the rig. The game comes last, so it is destroyed before the scene that it was
    // built from.
    TestScene scene;
    Rig rig = {{{"root", -1, {}}, {"head", 0, {}}}};
    Name body =
        scene.model("BODY", {boxBetween({-0.4f, 0, -0.4f}, {0.4f, 1.6f, 0.4f}).boundTo(1), rig});
    Name witness = scene.movePoint("WITNESS");
    std::vector<Package*> packages = {&scene};
    std::optional<Game> game;
};

TEST_F(Npcs, DamagedDataDoesNoHarm) {
    scene.npc("PLAIN", scene.block()).at({-2, 0, 6}).scaled({0, 2, 0}).follows("NO SUCH POINT");
    scene.npc("SHORT SETTINGS", body).at({2, 0, 6}).record.npc.settingsID =
        scene.marker("SHORT", {}).id;
    scene.npc("NO SETTINGS", body).at({4, 0, 6}).record.npc.settingsID = 1234;
    // A model is no settings, though the package keeps an object of more than their size for it.
    scene.npc("MODEL AS SETTINGS", body).at({6, 0, 6}).record.npc.settingsID = body.id;
    // The vertex names bone 7 of a rig that has two bones, so looking it up later has to fail
    // cleanly.
    scene.npc("NO TABLE", NpcModel(body)
                              .animatedBy("NO SUCH TABLE")
                              .vertex(npcTuningKey::vtxEyeball, g_Y3, 7)
                              .addTo(scene, "M1"));
    scene.npc("NO CLASS", NpcModel(body, npcTypeName::force).addTo(scene, "M2"));
    scene.npc("NO MODEL", "NO SUCH MODEL");
    // The record is only as long as a plain entity's, too short for an NPC, so no object may be
    // made from it.
    scene.add(AssetType::Npc, "STUMP", Bytes::of(xEntAsset()));
    start();

    for (const char* leftOut : {"NO CLASS", "NO MODEL", "STUMP"}) {
        EXPECT_EQ(zSceneFindObject(xStrHash(leftOut)), nullptr) << leftOut;
    }
    for (const char* name :
         {"PLAIN", "SHORT SETTINGS", "NO SETTINGS", "MODEL AS SETTINGS", "NO TABLE"}) {
        zNPCCommon& each = npc(name);
        xVec3 eye;
        EXPECT_EQ(zNPCMgrFindNPC(each.id), &each) << name;
        EXPECT_EQ(each.SelfType(), NpcType::Common);
        // These are the defaults, which must apply whether the settings are absent, too short or
        // of the wrong type.
        EXPECT_TRUE(each.npcset.allowPatrol && each.npcset.duploSpawnDelay == 5.0f) << name;
        EXPECT_EQ(each.AnimStart(xStrHash(animState::idle01)), 0u);
        EXPECT_EQ(each.AnimZoruRemain(), 0.0f);
        // A bone beyond the model's last gives the model's first matrix, so callers always get a
        // matrix that they can read.
        EXPECT_EQ(&each.BoneMat(40), each.model->mat);
        EXPECT_EQ(each.ModelAtomicHide(5), nullptr);
        EXPECT_FALSE(each.GetVertPos(NpcVertex::Eyeball, eye));
        EXPECT_FALSE(each.MvptCycle());
        EXPECT_FALSE(each.SndPlayRandom(NpcSound::Ouch));
        EXPECT_GT(each.bound.sphere.r, 0.5f);
        // Every event number up to this one is sent with another object as its parameter. The
        // results are not looked at; the NPC has to survive them all and still run and be drawn
        // below.
        for (u16 event = 0; event <= static_cast<u16>(Event::NPCForceConversation); ++event) {
            game->send(name, Event{event}, {}, &game->object(witness));
        }
    }
    // The scale was authored as (0, 2, 0): a zero on an axis counts as 1, and the 2 is kept.
    EXPECT_EQ(npc("PLAIN").asset->scale.get(), (xVec3{1, 2, 1}));
    game->runFrames(5);
    game->picture("npcs");
}

TEST_F(Npcs, ModelParametersTuneAllWhoWearTheModel) {
    const Name model = NpcModel(body)
                           .animatedBy(table(AnimTableBuilder::Common, animState::idle01))
                           .boxBound({1, 2, 3})
                           .set(npcTuningKey::turnSpeed, 180.0f)
                           .set(npcTuningKey::factorMass, 0.2f)
                           .set(npcTuningKey::attackFrames02a, {1.0f, 2.0f, 0.0f})
                           .vertex(npcTuningKey::vtxAttack, {0.4f, 1.6f, 0.4f})
                           .addTo(scene, "TUNED");
    scene.npc("A", model).at({0, 0, 6}).forbid(&NpcSettings::allowChase);
    // The link is what makes B scripted. A, which wears the same model but has no such link, must
    // stay unscripted.
    scene.npc("B", model).at({3, 0, 6}).on(Event::NPCScriptLeadPlayer, "A", Event::Visible);
    start();

    zNPCCommon& a = npc("A");
    // Both NPCs point to the same configuration, so the model's parameters are held once, while
    // settings such as allowChase belong to each NPC.
    EXPECT_EQ(a.cfg_npc, npc("B").cfg_npc);
    // Authored as 180 degrees and held in radians.
    EXPECT_FLOAT_EQ(a.cfg_npc->TurnSpeed, pi);
    // The inverse of 0.2 would be 5, so the 2 shows that a limit is applied.
    EXPECT_EQ(a.cfg_npc->inverseMass, 2.0f);
    EXPECT_EQ(a.cfg_npc->DetectOffset, -2.0f);
    // The box of (1, 2, 3) is centred on the NPC in x and z and stands on its feet: at z 6 the
    // upper corner is at 0.5, 2 and 6 + 1.5.
    EXPECT_EQ(a.bound.box.upper, (xVec3{0.5f, 2.0f, 7.5f}));
    EXPECT_EQ(a.IsAttackFrame(1.5f, 1), 1);
    EXPECT_EQ(a.IsAttackFrame(1.5f, 2), 2);
    EXPECT_EQ(a.IsAttackFrame(1.5f, 3), 0);
    EXPECT_TRUE(!a.npcset.allowChase && npc("B").npcset.allowChase);
    EXPECT_FALSE(a.flg_misc.has(NpcMiscFlag::Scripted));
    EXPECT_TRUE(npc("B").flg_misc.has(NpcMiscFlag::Scripted));

    // The clip lifts the skin by its own time.
    xVec3 corner;
    ASSERT_TRUE(a.GetVertPos(NpcVertex::Attack, corner));
    // The body hangs on bone 1, which the clip lifts by its own time, so the corner is at 1.6 plus
    // that time. Its z is the NPC's 6 plus 0.4.
    EXPECT_LT(xVec3Dist(corner, {0.4f, 1.6f + a.AnimZoruCurrent(), 6.4f}), 0.01f);
}

TEST_F(Npcs, AWalkerFallsPatrolsAndIsStoppedByWalls) {
    // The walker starts 2 above the ground and has to fall before it can patrol along y 0.
    place("WALKER", loner, {0, 2, 6})
        .follows(addPath(scene, "ROUND", {{0, 0, 6}, {4, 0, 6}, {4, 0, 10}}));
    place("BLOCKED", loner, {-3, 0, 6}).follows(scene.movePoint("BEYOND").at({-20, 0, 6}));
    place("CURVED", loner, {9, 0, 0})
        .follows(addRoundedLoop(scene, "BEND", {{8, 0, 0}, {12, 0, 0}, {12, 0, 4}}));
    // The wall fills x from -9 to -7, between the blocked walker at -3 and its goal at -20.
    scene.solid(boxBetween({-9, 0, 0}, {-7, 4, 12}));
    start();

    zNPCCommon& curved = npc("CURVED");
    // Resetting first makes the cycle start from a known point, so that the next one is sure to be
    // "BEND 1".
    curved.MvptReset();
    ASSERT_TRUE(curved.MvptCycle());
    EXPECT_EQ(curved.nav_dest->id, xStrHash("BEND 1"));
    EXPECT_GT(curved.len_mvptspline, 2.8f);

    zNPCCommon& walker = npc("WALKER");
    // This spot is on the leg from (4, 0, 6) to (4, 0, 10). Being there means that the first
    // corner has been turned, and the facing must then be along +z.
    EXPECT_TRUE(game->runUntil([&] { return xVec3Dist(walker.Pos(), {4, 0, 9.5f}) < 0.3f; }));
    EXPECT_GT(xEntGetFrame(&walker).at.z, 0.9f);
    game->runWatching(4.0f, [&] { ASSERT_NEAR(walker.Pos().y, 0.0f, 0.1f); });
    EXPECT_GT(npc("BLOCKED").Pos().x, -7.0f);

    // The first target lies at x -6, in front of the wall. The second is beyond it, so the wall
    // must block the view.
    EXPECT_TRUE(walker.HaveLOSToPos({-6, 1, 1}, 5.0f, globals.sceneCur, nullptr));
    EXPECT_FALSE(npc("BLOCKED").HaveLOSToPos({-20, 1, 6}, 20.0f, globals.sceneCur, nullptr));
}

TEST_F(Npcs, AWalkerHoldsTheButtonThatItStandsOn) {
    scene.button("PLATE", scene.block({3.0f, 0.2f, 3.0f}))
        .at({0, 0, 6})
        .heldBy(ButtonHit::NpcStanding);
    place("A", loner, {0, 0.5f, 6});
    start();
    EXPECT_TRUE(game->runUntil([&] { return game->count("PLATE", Event::ButtonPress) > 0; }, 3.0f));
}

TEST_F(Npcs, MessagesArriveAtOnceOrLater) {
    place("A", loner, {0, 0, 6});
    place("B", loner, {3, 0, 6});
    start();

    zNPCMsg_SendMsg(NpcMsgId::Cheer, xStrHash("B"));
    zNPCMsg_SendMsg(NpcMsgId::Cheer, xStrHash("NOBODY"));
    // No frame has run since the sends, so an undelayed message is delivered within the call. The
    // one for an unknown id is simply lost.
    EXPECT_EQ(withMail({"A", "B"}), "B");

    NPCMsg stun(NpcMsgId::Stun, xStrHash("A"));
    zNPCMsg_SendMsg(&stun.with(NPCStunInfo{3.0f}), 0.5f, nullptr);
    // Changed after sending, to show that the queue holds a copy: the message must still arrive
    // with its 3 seconds.
    stun.stun.seconds = 0.0f;
    // Half a second is 30 frames, so nothing may have come after 28, and the message must be there
    // after 32.
    game->runFrames(28);
    EXPECT_TRUE(probe("A").mail.empty());
    game->runFrames(4);
    ASSERT_EQ(probe("A").mail.size(), 1u);
    EXPECT_EQ(probe("A").mail[0].stun.seconds, 3.0f);

    // The sixty-fifth finds no room, and a reset drops the rest.
    for (int count = 0; count < 65; ++count) {
        zNPCMsg_SendMsg(&stun, 0.1f, nullptr);
    }
    // One letter is the stun read above, which is still in the box; the other is the sixty-fifth
    // message, delivered at once for lack of room.
    EXPECT_EQ(withMail({"A"}), "AA");
    zNPCMgr_sceneReset();
    // Well past the 0.1 s delay, so messages that survived the reset would have arrived.
    game->runSeconds(0.5f);
    EXPECT_EQ(withMail({"A"}), "");
}

TEST_F(Npcs, AreaMessagesChooseByPlaceFamilyAndState) {
    scene.solid(boxBetween({-3, 0, 9}, {-1, 3, 11}));
    place("SENDER", robot, {0, 0, 10});
    place("ROBOT", robot, {2, 0, 10});
    place("DEAD", robot, {0, 0, 12});
    // About 3.6 from the sender, on top of the block. This is inside the radius of 5, yet the area
    // messages below pass it over, so the difference in height must rule it out.
    place("HIGH", robot, {-2, 3, 10});
    place("FAR", robot, {0, 0, 1});
    place("VILLAGER", villager, {0, 0, 8});
    place("LONER", loner, {2, 0, 12});
    start();
    const auto all = {"SENDER", "ROBOT", "DEAD", "HIGH", "FAR", "VILLAGER", "LONER"};
    Probe& sender = probe("SENDER");
    probe("DEAD").alive = false;
    // Sends a second area message from inside the first one's delivery. It must reach nobody, or
    // the strings expected below would have more letters.
    probe("ROBOT").onMail = [](Probe& self) {
        zNPCMsg_AreaNotify(&self, NpcMsgId::Cheer, 50.0f,
                           {AreaFlag::AnyFamily, AreaFlag::IncludeSender});
    };

    using enum AreaFlag;
    const struct {
        Flags<AreaFlag> flags;
        NpcType type;
        const char* reached;
    } cases[] = {
        {Robots, {}, "R"},
        {{Robots, IncludeSender, IncludeDead}, {}, "SRD"},
        {Townsfolk, {}, "V"},
        {AnyFamily, {}, "RVL"},
        {{AnyFamily, SendersTypeOnly}, {}, "R"},
        {AnyFamily, villagerType, "V"},
        {{AnyFamily, AroundPlayer}, {}, "F"},
    };
    for (const auto& each : cases) {
        zNPCMsg_AreaNotify(&sender, NpcMsgId::NpcDied, 5.0f, each.flags, each.type);
        // Reading the mail also empties it, so each case starts with empty boxes.
        EXPECT_EQ(withMail(all), each.reached);
    }

    probe("LONER").flg_vuln.clear(Vulnerable::Stun);
    zNPCMsg_AreaPlayerStun(5.0f, 4.0f, &sender.Pos());
    // The stun reaches the NPC on the block, which lies within 4 of the centre; unlike the area
    // messages, it does not leave it out for its height.
    EXPECT_EQ(probe("HIGH").stunnedFor, 5.0f);
    // The loner is near enough but can no longer be stunned, and the far one is out of reach.
    EXPECT_EQ(probe("LONER").stunnedFor + probe("FAR").stunnedFor, 0.0f);

    zNPCMsg_AreaNPCExplodeNoRobo(&sender, 6.0f, &probe("VILLAGER").Pos());
    // The villager stands at the very centre, where there is no direction to work out, so +z is
    // used.
    EXPECT_EQ(probe("VILLAGER").mail.at(0).damage.direction, g_Z3);
    // The blast is at (0, 0, 8) and the loner at (2, 0, 12). A z of about -0.89 means that the
    // direction points from the victim back to the blast.
    EXPECT_LT(probe("LONER").mail.at(0).damage.direction.z, -0.8f);
    EXPECT_EQ(withMail(all), "VL");
}

TEST_F(Npcs, DamageNeedsAVulnerabilityAndThenCoolsDown) {
    place("A", loner, {0, 0, 6});
    start();
    Probe& victim = probe("A");
    const auto hit = [&] { zEntEvent(&globals.player.ent, &victim, Event::Hit); };

    // Open to damage in general but to no particular kind, so none of the three attempts may bring
    // a message.
    victim.flg_vuln = Vulnerable::AtAll;
    hit();
    victim.Damage(NpcDamage::Instakill, &globals.player.ent);
    victim.Damage(NpcDamage::Blast, nullptr);
    EXPECT_EQ(withMail({"A"}), "");

    victim.flg_vuln.set(Vulnerable::CorvelMelee);
    hit();
    // The second hit falls in the cooldown after the first, so a single message is expected.
    hit();
    EXPECT_EQ(victim.mail.at(0).damage.type, NpcDamage::Melee);
    // The victim is at z 6 and the player near the origin, so the direction points from the victim
    // towards the attacker.
    EXPECT_LT(victim.mail.at(0).damage.direction.z, 0.0f);
    EXPECT_EQ(withMail({"A"}), "A");

    game->send("A", Event::Kill);
    game->send("A", Event::Kill);
    game->send("A", Event::NPCKillQuietly);
    // Three events in one frame give two messages, and they are not held back by the cooldown that
    // the hit above has started.
    EXPECT_EQ(withMail({"A"}), "AA");
    // Long enough for the cooldown to run out, after which a hit counts again.
    game->runSeconds(0.6f);
    hit();
    EXPECT_EQ(withMail({"A"}), "A");
}

TEST_F(Npcs, EventsSwitchPlaceAndResetAnNpc) {
    place("A", loner, {0, 0, 6});
    place("B", loner, {5, 0, 6});
    start();
    Probe& a = probe("A");

    for (const Event event : {Event::PatrolOff, Event::WanderOff, Event::NPCPatrolSplineOff,
                              Event::NPCSetActiveOff, Event::Invisible}) {
        game->send("A", event);
    }
    EXPECT_FALSE(a.npcset.allowPatrol || a.npcset.allowDetect || a.npcset.useNavSplines);
    // WanderOff was sent as well, yet this setting stays on, and the active goal is not changed
    // either.
    EXPECT_TRUE(a.npcset.allowWander);
    EXPECT_EQ(a.psy_instinct->GIDOfActive(), strollID);

    game->send("A", Event::NPCScriptSetDir, {}, &npc("B"));
    game->runFrames(2);
    // B stands 5 along +x from A. With up along y, a right-handed frame that faces +x has its
    // right along -z.
    EXPECT_EQ(xEntGetFrame(&a).at, g_X3);
    EXPECT_EQ(xEntGetFrame(&a).right, g_NZ3) << "a mirrored frame is drawn inside out";
    game->send("A", Event::NPCScriptSetPos, {}, &npc("B"));
    EXPECT_EQ(a.Pos(), npc("B").Pos());
    // Without a place given, the NPC goes back to where it was authored, undoing the move to B.
    EXPECT_TRUE(a.Respawn(nullptr, nullptr, nullptr));
    EXPECT_EQ(a.Pos(), (xVec3{0, 0, 6}));

    bool handled = true;
    a.SysEvent(nullptr, &a, Event::Expired, {}, {}, &handled);
    // `handled` goes in as true, so a false afterwards shows that the NPC itself cleared it for
    // this event.
    EXPECT_FALSE(handled);

    game->send("A", Event::Reset);
    EXPECT_TRUE(a.npcset.allowPatrol && game->isVisible("A"));
    a.flg_xtrarend.set(ExtraRender::AfterScene);
    game->runFrames(3);
    // Three frames have run but the extra was drawn once: the request is used up by drawing and
    // must be set again for each frame that needs it.
    EXPECT_EQ(a.extrasDrawn, 1);
}

TEST_F(Npcs, ASceneTakesItsNpcsAndGoalsWithIt) {
    place("A", loner, {0, 0, 6});
    TestScene next(testSceneCode::second);
    scene.portal("AWAY").to(testSceneCode::second, next.marker("START", {}));
    // The second scene holds no NPCs, so an empty list after the teleport means that those of the
    // first are gone. It must be added before start().
    packages.push_back(&next);
    start();

    game->send("AWAY", Event::TeleportPlayer);
    ASSERT_TRUE(game->runUntil([&] { return game->sceneCode() == testSceneCode::second; }, 30.0f));
    game->runSeconds(1.0f);
    EXPECT_EQ(zNPCMgr_GetNPCList().cnt, 0);
}

TEST_F(Npcs, OnlyAnNpcWithGuidesCanBeRoped) {
    const Name guides = table(AnimTableBuilder::LassoGuide, lassoGrabStateName);
    const Name guide = NpcModel(body).animatedBy(guides).addTo(scene, "GUIDE");
    const Name model = NpcModel(body, loner)
                           .animatedBy(guides)
                           .with({guide, ModelFlag::Visible})
                           .with({body, ModelFlag::Visible})
                           .addTo(scene, "ROPED");
    scene.npc("A", model).at({0, 0, 6});
    place("B", loner, {3, 0, 6});
    start();

    zNPCCommon& a = npc("A");
    EXPECT_EQ(npc("B").GimmeLassInfo(), nullptr);
    ASSERT_TRUE(a.CanRope());
    // The guide was authored visible, so it is the lasso setup that hid it.
    EXPECT_FALSE(a.lassdata->grabGuide->isDrawn());
    EXPECT_STREQ(a.AnimCurState()->name, lassoHoldStateName) << "picked by its goal";
    EXPECT_EQ(a.AnimStart(xStrHash(lassoGrabStateName)), 0u) << "no transition leads there";

    using enum en_LASSO_EVENT;
    // Every step starts from the stage that the last one left, so their order matters. The second
    // GrabStart, after Abort, changes nothing, as the lasso must first be made ready by Begin.
    const std::pair<LassoEvent, LassoStage> steps[] = {
        {GrabStart, LassoStage::Grabbed}, {GrabEnd, LassoStage::Grabbed},
        {Yank, LassoStage::Released},     {Abort, LassoStage::Free},
        {GrabStart, LassoStage::Free},    {Begin, LassoStage::Ready},
    };
    for (const auto& [event, stage] : steps) {
        a.LassoNotify(event);
        EXPECT_EQ(a.lassdata->stage, stage);
    }
}

TEST_F(Npcs, ThePlayerCommentsSparingly) {
    place("A", robot, {0, 0, 6});
    start();
    zNPCCommon& a = npc("A");
    const auto comments = [&] {
        // Counts the DestroyedRobot events that the player's entity has received since the start,
        // so the figures below are running totals.
        return game->count({"hero", globals.player.ent.id}, Event::DestroyedRobot);
    };
    // Moves the comment timer on by 20 in one step, without running the game for that long.
    zNPCPlyrSnd_Update(20.0f);

    a.WonderOfTalking(true);
    // A kill while the NPC counts as talking brings no comment.
    a.PlayerKiltMe();
    EXPECT_EQ(comments(), 0);
    a.WonderOfTalking(false);
    a.GiveReward();
    game->runSeconds(2.5f);
    a.PlayerKiltMe();
    EXPECT_EQ(comments(), 1);
    game->runSeconds(1.0f);
    a.PlayerKiltMe();
    EXPECT_EQ(comments(), 2);
}

TEST_F(Npcs, AnUnknownRewardIsTheSmallestAndTheLast) {
    scene.npc("A", NpcModel(body, robot).rewards({25, 0, 7, 100}).addTo(scene, "RICH"))
        .at({0, 0, 1});
    start();
    const u32 before = globals.player.shinies;
    npc("A").GiveReward();
    game->runSeconds(4.0f);
    // 25 is paid, 0 adds nothing, and the unknown 7 pays the smallest reward, 1, and ends the
    // list, so the 100 after it is never given.
    EXPECT_EQ(globals.player.shinies - before, 25u + 1u);
}

TEST_F(Npcs, SoundsPlayByTypeOnTheNpcsOwnChannels) {
    Wave hum;
    hum.samples.assign(32000, 0.1f);
    const u32 ouch = addSound(scene, "OUCH", hum).id;
    place("A", loner, {0, 0, 6});
    place("B", loner, {3, 0, 6});
    start();
    // Static, as the NPCs' configuration refers to this table from here on. The first name has no
    // sound in the scene, so choosing at random has to fall on the second.
    static NPCSndTrax sounds[] = {{NpcSound::Ouch, "MISSING"}, {NpcSound::Ouch, "OUCH"}};
    NPCS_SndTablePrepare(sounds);
    zNPCCommon& a = npc("A");
    zNPCCommon& b = npc("B");
    // B wears the same model and so gets this table too. Its refusal below therefore comes from
    // the type having just been heard, not from a lack of sounds.
    a.cfg_npc->ownSounds = sounds;

    EXPECT_TRUE(a.SndPlayRandom(NpcSound::Ouch));
    EXPECT_FALSE(b.SndPlayRandom(NpcSound::Ouch)) << "the type was heard just now";
    game->runSeconds(0.2f);
    EXPECT_TRUE(a.SndChanIsBusy(0));
    EXPECT_FALSE(a.SndChanIsBusy(1) || b.SndIsAnyPlaying());

    const NPCSndProp polite = {
        NpcSound::Alert,
        {NpcSoundFlag::Channel1, NpcSoundFlag::YieldsToChannel1, NpcSoundFlag::MayOverlap},
        0.0f};
    EXPECT_EQ(a.SndStart(ouch, &polite, 1.0f), 0u) << "the camera is too far";
    // The same sound with a radius of 50 reaches the camera and takes channel 1. The next try has
    // to yield, because that channel is then busy.
    EXPECT_NE(a.SndStart(ouch, &polite, 50.0f), 0u);
    game->runFrames(2);
    EXPECT_EQ(a.SndStart(ouch, &polite, 50.0f), 0u);

    a.SndKillSounds(0, true);
    // Fills the queue by hand; the flag below has to be set with it to mark that sounds are
    // waiting. The 0.1 s delay is 6 frames, so B is silent after 3 and heard after 11.
    b.sndQueue[0] = {NpcSound::Ouch, ouch, 0.1f, 50.0f};
    b.flg_misc.set(NpcMiscFlag::SoundsQueued);
    game->runFrames(3);
    EXPECT_FALSE(a.SndIsAnyPlaying() || b.SndIsAnyPlaying());
    game->runFrames(8);
    EXPECT_TRUE(b.SndIsAnyPlaying());
}

TEST(NpcAnimTables, StandardTransitionsRunToAndFromIdle) {
    xMemInit();
    const char* const names[] = {animState::unknown, animState::idle01, "Unused", "Wave01",
                                 "Bow01"};
    const xAnimStateRow states[] = {{animState::idle01}, {"Unused"}, {"Wave01"}, {"Bow01"}};
    xAnimTable* table = xAnimTableBuild("Test", states);
    // Indices into `names`. The 0 ends the list, so "Unused" after it gets no transition, which is
    // why no U appears among the destinations.
    const int list[] = {3, 1, 4, 0, 2};
    NPCC_BuildStandardAnimTran(table, names, list, 1, 0.2f);

    std::string destinations;
    for (const xAnimTransition* each = table->transitionList; each; each = each->next) {
        destinations += each->dest->name[0];
    }
    EXPECT_EQ(destinations, "BIWII");
    // Both states leave for idle through one shared transition object, so a change to it affects
    // them both.
    EXPECT_EQ(xAnimTableGetState(table, "Wave01")->defaultTransitions->transition,
              xAnimTableGetState(table, "Bow01")->defaultTransitions->transition);
}

}  // namespace
