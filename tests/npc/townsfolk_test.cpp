/// Townsfolk and the player.

#include <gmock/gmock.h>

#include <set>

#include "authoring/anim/AnimTable.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Platform.h"
#include "authoring/objects/Portal.h"
#include "npc/common/zNPCCommonModule.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/manager/zNPCTypeNames.h"
#include "npc/support/NPCWidget.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCGlyph.h"
#include "npc/townsfolk/zNPCFolkAnims.h"
#include "packages/xSerial.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/zAnimAssets.h"
#include "render/model/xModel.h"
#include "render/shadow/xShadow.h"
#include "sample/characters/folk/folk.h"
#include "sample/pieces/treasure.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/TempFolder.h"
#include "tests/harness/TestScene.h"
#include "tests/harness/menuSteps.h"
#include "tests/npc/folkHelpers.h"
#include "ui/menus/zMenuNames.h"
#include "ui/talk/zTalkBox.h"
#include "ui/text/zTextBox.h"
#include "ui/text/zTextBoxNames.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGlobals.h"

namespace {

using authoring::AnimTable;
using authoring::NpcModel;
using sample::Folk;
using testing::HasSubstr;

constexpr const char* prompt = menuName::talkPrompt;

int glyphsShown(en_npcglyph kind) {
    return static_cast<int>(std::ranges::count_if(
        zNPCGlyph_TypeToList(kind),
        [](const NPCGlyph& g) { return g.flags.has(NPCGLYPH_FLAG_ENABLED); }));
}

/// Asks to talk, hears it out, and gives what was said.
std::string talk(Game& game) {
    // The wait may run out without a prompt, and that is no failure here: someone with nothing to
    // say then gives an empty string. The text is read once, before any page is turned.
    game.runUntil([&] { return game.isVisible(prompt); }, 2.0f);
    game.tap(Button::R);
    char text[512] = "";
    if (ztalkbox::get_active()) {
        game.find<ztextbox>(textBoxName::dialog).get_text(text, sizeof(text));
    }
    // Five pages at most, so a talk that will not close cannot loop for ever.
    for (int page = 0; page < 5 && ztalkbox::get_active(); ++page) {
        game.runSeconds(0.6f);
        game.tap(Button::A);
    }
    game.runSeconds(0.5f);
    return text;
}

/// The pixels left of the hero that are much darker in one picture than in the other.
int darkened(const host::Picture& light, const host::Picture& dark) {
    int count = 0;
    for (int y = 0; y < light.size.height; ++y) {
        for (int x = 0; x < 250; ++x) {
            // Green stands for brightness, and the drop has to exceed 20: 120 against 99 counts,
            // 120 against 100 does not.
            count += dark.at(x, y).g + 20 < light.at(x, y).g;
        }
    }
    return count;
}

TEST(Townsfolk, EveryKindStandsWavesAndCheersForAPrize) {
    const char* names[] = {"MOLE", "MOUSE", "HOG", "BEETLE"};
    TestScene scene;
    for (int kind = 0; kind < 4; ++kind) {
        // Places the four at x = 2.4, 1.2, -1.2 and -2.4: skipping one step for the last two
        // leaves the middle free for the walk to the sock.
        const float x = 2.4f - 1.2f * (kind < 2 ? kind : kind + 1);
        sample::townsperson(scene, names[kind], Folk{kind}, {x, 0, 0.5f});
    }
    sample::sock(scene, "SOCK", {0, 0, 2.5f});
    Game game(scene);
    game.picture("backs");
    game.runSeconds(1.5f);
    game.picture("noticed");

    for (const char* name : names) {
        const Person person(game, name);
        EXPECT_EQ(person.goal(), GoalId::PlayerNear);
        EXPECT_GT(NPCC_faceDir(&person.npc).dot(person.npc.XZVecToPlayer().normal()), 0.99f);
    }
    const Person mole(game, "MOLE");
    EXPECT_TRUE(mole.plays(animState::yawn01, 3.5f));
    game.runSeconds(1.0f);
    game.picture("greeting");
    EXPECT_EQ(glyphsShown(NPCGLYPH_TALK) + glyphsShown(NPCGLYPH_TALKOTHER), 0);
    EXPECT_FALSE(game.isVisible(prompt));

    game.steer({0, 0, 1});
    ASSERT_TRUE(mole.takesUp(GoalId::Cheer));
    game.releaseAll();
    game.picture("cheer");
    EXPECT_EQ(mole.animation(), animState::clap01);
    EXPECT_THAT(mole.secondsInGoal(), testing::FloatNear(1.5f, 0.35f)) << "three, from any point";
}

TEST(Townsfolk, CastShadows) {
    TestScene scene;
    sample::townsperson(scene, "MOLE", Folk::Mole, {2, 0, 1});
    Game game(scene);
    game.runSeconds(1.5f);
    // The same view is taken with and then without the shadow, so that the shadow accounts for the
    // difference. This picture comes first, as the shadow is not put back.
    const host::Picture with = game.picture("shadow");
    auto& mole = game.find<zNPCFish>("MOLE");
    mole.flags.set(EntFlag::NoShadow);
    xShadowManager_Remove(&mole);
    game.runFrames(1);
    EXPECT_GT(darkened(game.picture("no shadow"), with), 200);
}

TEST(Townsfolk, FlinchAtABlowButNotWhileCheering) {
    TestScene scene;
    sample::townsperson(scene, "HOG", Folk::Hedgehog, {0.8f, 0, 0.8f});
    Game game(scene);
    const Person hog(game, "HOG");
    game.runSeconds(1);

    game.tap(Button::B);
    ASSERT_TRUE(hog.takesUp(GoalId::Hurt, 1.0f));
    EXPECT_EQ(hog.animation(), animState::hurt01);
    game.runFrames(8);
    game.picture("flinch");
    EXPECT_TRUE(hog.takesUp(GoalId::PlayerNear));

    game.runSeconds(1);
    // Cheering outranks a flinch: the blow arrives while the cheer is under way and must not
    // replace it.
    game.send("HOG", Event::NPCCheerForMe);
    game.send("HOG", Event::Hit);
    EXPECT_EQ(hog.goal(), GoalId::Cheer);
}

TEST(Townsfolk, TheGlyphAndThePromptFollowThePlayersDistance) {
    TestScene scene;
    auto& elder = sample::townsperson(scene, "ELDER", Folk::Beetle, {1, 0, 12}).facing(180);
    sample::chats(scene, elder, "Elder", {"Hm!"});
    // The dormouse has no talk of its own and uses the elder's by name, so the two count under
    // different glyph kinds, one each.
    sample::townsperson(scene, "MOUSE", Folk::Dormouse, {-2, 0, 12}).talksFrom({}, "ELDER CHAT");
    Game game(scene);

    // The order of the steps matters. The prompt comes up between 4.4 and 3.5 but goes away
    // between 4.6 and 5.3, so at 4.6 it is still there only because the step before brought it up.
    // Without that gap it would flicker for a player standing at the edge. The glyphs come and go
    // between 9 and 10.5.
    const struct {
        float distance;
        int glyphs;
        bool prompted;
    } steps[] = {{10.5f, 0, false}, {9.0f, 1, false}, {4.4f, 1, false}, {3.5f, 1, true},
                 {4.6f, 1, true},   {5.3f, 1, false}, {11.0f, 0, false}};
    for (const auto& [distance, glyphs, prompted] : steps) {
        game.placePlayer({0, 0, 12 - distance});
        game.runSeconds(1.05f);
        EXPECT_EQ(glyphsShown(NPCGLYPH_TALK), glyphs) << distance;
        EXPECT_EQ(glyphsShown(NPCGLYPH_TALKOTHER), glyphs) << distance;
        EXPECT_EQ(game.isVisible(prompt), prompted) << distance;
        if (distance < 4.0f) {
            game.picture("glyphs");
        }
    }
}

TEST(Townsfolk, OfTwoOnlyTheOneWithThePromptTalksAndMovesItsJaw) {
    TestScene scene;
    sample::chats(scene, sample::townsperson(scene, "MOLE", Folk::Mole, {1.5f, 0, 1}), "Digby",
                  {"Morning! Lovely day for a tunnel, is it not?"});
    sample::chats(scene, sample::walker(scene, "HOG", Folk::Hedgehog, {{-15, 0, 2}, {0, 0, 2}}),
                  "Teasel", {"Post!"});
    Game game(scene);
    const Person mole(game, "MOLE");
    game.runSeconds(1);
    // The mole gets a second alone with the player and so holds the prompt before the hog is set
    // down nearby. The mole is also the nearer, at about 1.8 against 2.8.
    game.find<zNPCFish>("HOG").Pos() = {-2, 0, 2};
    game.runSeconds(1);

    game.tap(Button::R);
    ASSERT_EQ(mole.goal(), GoalId::Talk);
    EXPECT_NE(Person(game, "HOG").goal(), GoalId::Talk);
    EXPECT_EQ(mole.animation(), animState::talk01);
    EXPECT_FALSE(game.isVisible(prompt));
    // Asked afresh on each call, since the animation being played may change. The jaw has to pass
    // both 0.7 and 0.3, as a jaw stuck open or shut would satisfy one check alone.
    const auto jaw = [&] { return mole.npc.AnimCurSingle()->bilinear[0]; };
    EXPECT_TRUE(game.runUntil([&] { return jaw() > 0.7f; }, 2.0f));
    game.picture("townsfolk-talk");
    EXPECT_TRUE(game.runUntil([&] { return jaw() < 0.3f; }, 2.0f));
    EXPECT_EQ(glyphsShown(NPCGLYPH_TALK), 0);

    game.send("MOLE", Event::Hit);
    EXPECT_EQ(mole.goal(), GoalId::Talk);
    game.runSeconds(0.5f);
    game.tap(Button::A);
    EXPECT_TRUE(mole.takesUp(GoalId::PlayerNear));
    EXPECT_FALSE(NPCC_NPCIsConversing());
}

TEST(Townsfolk, ATaskIsGivenKeptOverASaveRemindedOfAndRewarded) {
    const TempFolder cards;
    TestScene town(sample::sceneCode::stingmeadow);
    // The prize is hidden at first and tied to OnComplete, which comes with the thanks. Marking
    // the task a success is not enough, as the checks around the second talk show.
    auto& prize = sample::sock(town, "PRIZE", {-3, 0, 3}).withheld();
    sample::givesTask(town, sample::townsperson(town, "ELDER", Folk::Beetle, {1, 0, 2.5f}), "Elder",
                      {.request = {"Light my lamps?", "All three."},
                       .reminder = {"Still dark."},
                       .thanks = {"Lovely!"}},
                      {"So bright."})
        .on(Event::OnComplete, prize, Event::CollisionVisibleOn);

    // The first game runs in a child process, so nothing it keeps in memory can reach the second:
    // whatever that one knows about the task comes from the card. A failed expectation in the
    // child would not be reported here, so the answer goes out as the exit code.
    const auto firstRun = [&] {
        Game game({.scene = sample::sceneCode::stingmeadow,
                   .packages = {&town},
                   .cards = cards / "cards"});
        const bool asked = talk(game).find("Light my lamps?") != std::string::npos;
        menus::saveGame(game, 1);
        endForkedGame(asked ? 0 : 1);
    };
    // The fast style forks at this point and keeps the card folder and the scene already made. The
    // threadsafe style would start the test again from the top, with a temporary folder of its
    // own.
    GTEST_FLAG_SET(death_test_style, "fast");
    ASSERT_EXIT(firstRun(), testing::ExitedWithCode(0), "");

    Game game({.packages = {&town}, .cards = cards / "cards"});
    menus::loadGame(game, 1);
    EXPECT_THAT(talk(game), HasSubstr("Still dark."));
    game.send("ELDER TASK", Event::SetSuccess);
    EXPECT_FALSE(game.isVisible("PRIZE"));
    EXPECT_THAT(talk(game), HasSubstr("Lovely!"));
    EXPECT_TRUE(game.isVisible("PRIZE"));
    EXPECT_THAT(talk(game), HasSubstr("So bright."));
    EXPECT_EQ(Person(game, "ELDER").goal(), GoalId::PlayerNear);
}

TEST(Townsfolk, NothingToSayDoesNoHarm) {
    TestScene scene;
    sample::givesTask(scene, sample::townsperson(scene, "DONE", Folk::Mole, {0, 0, 3}), "Digby",
                      {.thanks = {"Ta."}});
    // DONE names a person and not a talk, so this reference leads to nothing to say; MUTE has no
    // reference at all.
    sample::townsperson(scene, "WRONG", Folk::Mole, {20, 0, 3}).talksFrom("DONE");
    sample::townsperson(scene, "MUTE", Folk::Mole, {-20, 0, 3});
    // A plain block with no animation table, so a flinch or a cheer has no clip to play and must
    // end at once rather than wait for one.
    scene.npc("STIFF", NpcModel(scene.block(), npcTypeName::fish).addTo(scene, "STIFF MODEL"))
        .at({-20, 0, -3});
    Game game(scene);

    EXPECT_EQ(talk(game), "") << "its task has no stage before the thanks, and so is over";
    EXPECT_EQ(Person(game, "DONE").goal(), GoalId::PlayerNear);
    EXPECT_FALSE(NPCC_NPCIsConversing());

    // Ends at x = -20, and that matters: it leaves the player 3 units from STIFF, so the goal that
    // STIFF returns to below is PlayerNear.
    for (const float x : {20.0f, -20.0f}) {
        game.placePlayer({x, 0, 0});
        EXPECT_EQ(talk(game), "");
        EXPECT_EQ(Person(game, x > 0 ? "WRONG" : "MUTE").goal(), GoalId::PlayerNear);
    }
    for (const Event event : {Event::Hit, Event::NPCCheerForMe}) {
        game.send("STIFF", event);
        EXPECT_TRUE(Person(game, "STIFF").takesUp(GoalId::PlayerNear, 0.1f));
    }
}

TEST(Townsfolk, ALevelCanForceATalkOrBorrowOneForItsOwn) {
    TestScene scene;
    auto& hog = sample::walker(scene, "HOG", Folk::Hedgehog, {{0, 0, 14}, {0, 0, 30}});
    sample::chats(scene, hog, "Teasel", {"You there!"});
    // Turns the bytes of the id around, as 0x11223344 becomes 0x44332211, and the forced talk
    // below must still find its lines.
    hog.record.npc.taskBoxID = __builtin_bswap32(hog.record.npc.taskBoxID);
    const sample::Talk aside = sample::conversation(scene, "ASIDE", "Teasel", {"Psst."});
    aside.box.with(hog);
    // Disabled, the timer does not start the aside by itself; the test enables it and sends
    // Expired when it wants the talk.
    scene.timer("CUE").link(aside.startedBy(Event::Expired)).disabled();
    Game game(scene);
    const Person teasel(game, "HOG");

    // Both talks must interrupt the walk the same way: the hog stands still, looks toward the
    // player along -z, and goes back to patrolling once A is pressed. The last two seconds let it
    // get walking before the next talk.
    const auto stopsUntilDismissed = [&](GoalId goal) {
        ASSERT_TRUE(teasel.takesUp(goal));
        const xVec3 spot = teasel.npc.Pos();
        game.runSeconds(1.5f);
        EXPECT_LT(teasel.distanceTo(spot), 0.03f);
        EXPECT_LT(NPCC_faceDir(&teasel.npc).z, -0.99f);
        game.tap(Button::A);
        EXPECT_TRUE(teasel.takesUp(GoalId::Patrol));
        game.runSeconds(2);
    };
    game.runSeconds(2);
    // The hog is at least 14 units off, far beyond the reach of the prompt, so the talk can start
    // only through the event.
    game.send("HOG", Event::NPCForceConversation);
    stopsUntilDismissed(GoalId::Talk);
    game.send("CUE", Event::Enable);
    game.send("CUE", Event::Expired);
    stopsUntilDismissed(GoalId::Speak);
}

TEST(Townsfolk, LeavingTheSceneTakesThePromptAlong) {
    TestScene town(testSceneCode::third);
    TestScene next(testSceneCode::second);
    for (TestScene* scene : {&town, &next}) {
        // The mole stands in the same place in both scenes and names its scene in its line, so a
        // prompt still tied to the old one would give the wrong words or none.
        sample::chats(*scene, sample::townsperson(*scene, "MOLE", Folk::Mole, {0, 0, 3}), "Digby",
                      {"This is " + scene->code()});
    }
    next.marker("ARRIVAL", {});
    town.portal("EXIT").to(testSceneCode::second, "ARRIVAL", 0.0f);
    Game game({.scene = testSceneCode::third, .packages = {&town, &next}});

    ASSERT_TRUE(game.runUntil([&] { return game.isVisible(prompt); }));
    game.send("EXIT", Event::TeleportPlayer);
    ASSERT_TRUE(game.runUntil([&] { return game.sceneCode() == testSceneCode::second; }));
    game.runSeconds(1);
    EXPECT_THAT(talk(game), HasSubstr("This is MD98"));
    EXPECT_EQ(glyphsShown(NPCGLYPH_TALK), 1);
}

TEST(Townsfolk, SuperFriendsKeepSomeTalksForLinesThatAskAndTheRiderWantsToBeFaced) {
    TestScene scene;
    sample::folkModel(scene, Folk::Mole);
    AnimTable table(AnimTableBuilder::SuperFriend);
    table.play(animState::idle01, sample::folkClip(Folk::Mole, animState::idle01));
    scene
        .npc("RIDER", NpcModel(sample::folkBody(Folk::Mole), npcTypeName::tidelordchair)
                          .animatedBy(table.addTo(scene, "RIDER TABLE"))
                          .set(npcTuningKey::nonRandomTalkAnims, {1, 3})
                          .addTo(scene, "RIDER MODEL"))
        .at({0, 0, 3})
        .facing(180);
    Game game(scene);
    auto& rider = game.find<zNPCVillager>("RIDER");

    // The setting keeps back talks 1 and 3: with no particular talk asked for (-1), the draws give
    // 2 or 4. A number asked for counts from 0, so 2 gives Talk03, though it is kept back.
    const auto picksFor = [&](int asked) {
        rider.SpeakStart(0, 0, asked);
        std::set<u32> picks;
        for (int draw = 0; draw < 50; ++draw) {
            picks.insert(rider.AnimPick(GoalId::Talk, GoalSpot::SecondCue, nullptr));
        }
        return picks;
    };
    EXPECT_EQ(picksFor(-1), (std::set{stateIDOf(FolkAnim::Talk02), stateIDOf(FolkAnim::Talk04)}));
    EXPECT_EQ(picksFor(2), std::set{stateIDOf(FolkAnim::Talk03)});

    for (const auto& [yaw, goal] : {std::pair{180.0f, GoalId::Idle}, {0.0f, GoalId::PlayerNear}}) {
        // Steps far off between the cases, so that each starts with the rider no longer attending
        // to the player. Both then use the same spot and differ in where the player looks: yaw 0
        // faces the rider at +z.
        game.placePlayer({0, 0, -10});
        game.runFrames(5);
        game.placePlayer({}, yaw);
        game.runFrames(5);
        EXPECT_EQ(rider.psy_instinct->GIDOfActive(), goal);
    }
}

TEST(Townsfolk, TwoOfAKindCheerWithoutCuttingEachOtherShort) {
    TestScene scene;
    sample::townsperson(scene, "EARLY", Folk::Mole, {-2, 0, 8});
    sample::townsperson(scene, "LATE", Folk::Mole, {2, 0, 8});
    Game game(scene);
    const Person early(game, "EARLY");
    const Person late(game, "LATE");
    // The state belongs to a table that both moles use, so a flag changed for one is changed for
    // the other. The early one finishes about a second before the late one, and Loop has to stay
    // set until the late one is done too; then the usual flags return.
    const xAnimState& clap = *early.npc.AnimFindState(stateIDOf(FolkAnim::Clap01));
    const Flags<AnimStateFlag> usual = clap.flags;

    game.send("EARLY", Event::NPCCheerForMe);
    game.runSeconds(1);
    game.send("LATE", Event::NPCCheerForMe);
    ASSERT_TRUE(early.takesUp(GoalId::Idle));
    EXPECT_TRUE(clap.flags.has(AnimStateFlag::Loop));
    ASSERT_TRUE(late.takesUp(GoalId::Idle));
    EXPECT_EQ(clap.flags, usual);
}

TEST(Townsfolk, ControlPointsThatLeadToEachOtherCannotHangTheGame) {
    TestScene scene;
    const authoring::Name start = scene.movePoint("START POINT").at({0, 0, 9}).leadsTo("A");
    // Following leadsTo through control points goes A, B, A, B and on, with no ordinary point to
    // stop at. That the run returns at all is the main check; the arrival shows that the mole did
    // set about its path.
    scene.movePoint("A").at({3, 0, 9}).control().leadsTo("B");
    scene.movePoint("B").at({3, 0, 12}).control().leadsTo("A");
    sample::townsperson(scene, "MOLE", Folk::Mole, {0, 0, 9}).follows(start);
    Game game(scene);
    game.runSeconds(3);
    EXPECT_GT(game.count("START POINT", Event::Arrive), 0);
}

TEST(Townsfolk, TheRarerKindsMakeDoWithAnyModel) {
    TestScene scene;
    sample::folkModel(scene, Folk::Mole);
    // The name the model is known by picks the kind, while the body stays the mole's, so each kind
    // meets a model it was not made for.
    const auto place = [&](const std::string& name, const char* knownAs, float x) {
        const authoring::Name model = NpcModel(sample::folkBody(Folk::Mole))
                                          .animatedBy(sample::folkTable(scene, Folk::Mole))
                                          .addTo(scene, name + " MODEL");
        scene.npc(name, model).knownAs(knownAs).at({x, 0, 3});
    };
    place("DIVER", npcModelName::tewlaBikiniBind, -2);
    place("SET", npcModelName::newscasterTvBind, 0);
    place("PLAYER OF REEDS", npcModelName::orvaneBind01, 2);
    Game game(scene);
    game.runSeconds(1);

    // The one part of this model is one that the costume leaves out.
    const Person costumed(game, "PLAYER OF REEDS");
    EXPECT_FALSE(costumed.npc.model->flags.has(ModelFlag::Visible));

    auto& diver = game.find<zNPCVillager>("DIVER");
    diver.psy_instinct->GoalPush(GoalId::Chatter);
    game.runSeconds(0.1f);
    EXPECT_EQ(diver.psy_instinct->GIDOfActive(), GoalId::Chatter);
    game.runSeconds(0.3f);
    EXPECT_EQ(diver.psy_instinct->GIDOfActive(), GoalId::PlayerNear);

    // SET stands at (0, 0, 3), in the middle of this straight walk. Arriving with x still at 0
    // shows that the player went through it and not around.
    EXPECT_TRUE(game.walkTo({0, 0, 6}, 0.3f, 2.0f));
    EXPECT_NEAR(game.playerPosition().x, 0.0f, 0.01f);
}

TEST(Townsfolk, FloatWhereNothingHasWeight) {
    TestScene scene(sample::sceneCode::westArena);
    sample::walker(scene, "MOLE", Folk::Mole, {{0, 0, 9}, {6, 3, 9}}, authoring::PathEnds::Open);
    Game game(scene);
    game.runSeconds(15);
    EXPECT_NEAR(game.position("MOLE").y, 3.0f, 0.05f);
}

TEST(Townsfolk, RideAPlatformThatTheyWalkOn) {
    TestScene scene;
    scene.platform("RAFT", scene.block({8, 0.5f, 8}))
        .at({0, 0, 12})
        .collidesExactly()
        .slides(Axis::Y, 3.0f, 6.0f);
    // Wandering stays within 1.5 of the middle of a raft 8 wide, so the mole does not step off.
    // Its feet start on top at 0.5, and a rise of 3 makes 3.5.
    sample::wanderer(scene, "MOLE", Folk::Mole, {0, 0.5f, 12}, 1.5f);
    Game game(scene);
    game.send("RAFT", Event::Run);
    game.runSeconds(7);
    EXPECT_NEAR(game.position("MOLE").y, 3.5f, 0.1f);
}

TEST(Townsfolk, CheatsShrinkThemAndMakeThemHealBegAndSulk) {
    TestScene scene;
    sample::townsperson(scene, "MOLE", Folk::Mole, {0, 0, 7}).facing(180);
    Game game(scene);
    const Person mole(game, "MOLE");

    using enum CheatFlag;
    constexpr Flags<CheatFlag> cheats = {SmallTownsfolk, Medics, Panhandle, DogTricks, GotShinies};
    xSerial saved(fourCC("TEST"));
    saved.Write(cheats.raw());
    saved.setClient(fourCC("TEST"));
    zGameExtras_Load(&saved);
    globals.player.health = 1;
    globals.player.shinies = 75200;

    game.placePlayer({0, 0, 3});
    game.runSeconds(20);
    EXPECT_EQ(mole.npc.model->scale.y, 0.7f);
    // In these 20 seconds at 4 units away the player gains one health and loses 500 shinies. The
    // mole was placed facing the player, so looking along +z now means that it has turned its
    // back.
    EXPECT_EQ(globals.player.health, 2u);
    EXPECT_EQ(globals.player.shinies, 74700u);
    EXPECT_GT(NPCC_faceDir(&mole.npc).z, 0.99f);

    game.tap(Button::A, 12);
    game.tap(Button::A);
    EXPECT_TRUE(mole.takesUp(GoalId::Cheer));
}

TEST(Townsfolk, EveryTableLeadsOnAsItShould) {
    const struct {
        AnimTableBuilder builder;
        int states;
        const char* from;
        const char* to;
    } tables[] = {
        {AnimTableBuilder::Villager, 10, animState::pray01, animState::fear01},
        {AnimTableBuilder::BalloonBoy, 16, animState::land01, animState::weep01},
        {AnimTableBuilder::SuperFriend, 19, animState::yawn03, animState::idle03},
        {AnimTableBuilder::Jelly, 5, animState::fidget01, animState::idle01},
        {AnimTableBuilder::Saltcrown, 6, animState::fidget02, animState::idle02},
    };
    Game game(TestScene{});
    // Each row samples one step of its table: the first default transition of from must lead to
    // to, so pray01 goes on to fear01 for a villager. Counting the states catches one that is lost
    // or added.
    for (const auto& [builder, states, from, to] : tables) {
        const xAnimTable* table = zAnimFindTableBuilder(builder)();
        int count = 0;
        for (const xAnimState* state = table->stateList; state; state = state->next) {
            ++count;
        }
        EXPECT_EQ(count, states) << table->name;
        EXPECT_STREQ(table->stateList->name, animState::idle01);
        const xAnimState* ending = xAnimTableGetState(table, from);
        EXPECT_STREQ(ending->defaultTransitions->transition->dest->name, to);
    }
}

}  // namespace
