/*
 * Checks how a play steps through the states of an animation table: which transition is chosen,
 * where time goes at ends and fades, and when effects start and stop. A case builds its table and
 * play from rows, then alternates steps of time with checks on a layer's state, time and speed.
 * Transitions either come from the table by their conditions or are started directly by the test.
 * Effects write into a log that belongs to the fixture, which reaches them as the play's object.
 */
#include <gmock/gmock.h>

#include <deque>

#include "authoring/anim/Clip.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/memory/xMemPool.h"
#include "render/anim/iAnimSKB.h"
#include "render/anim/xAnim.h"
#include "render/anim/xAnimPattern.h"
#include "render/anim/xAnimStateNames.h"
#include "render/model/xModel.h"

namespace {

using namespace authoring;
using testing::ElementsAre;
using testing::IsEmpty;
using enum AnimStateFlag;
using enum AnimTransitionFlag;
using enum AnimEffectFlag;

constexpr float tolerance = 1e-4f;

// Conditions with a fixed answer, so that a transition's fate depends on its priority, order and
// flags alone.
bool yes(xAnimTransition*, xAnimSingle*, void*) {
    return true;
}

bool no(xAnimTransition*, xAnimSingle*, void*) {
    return false;
}

// Keeps the list's order, since that is the order in which transitions are tried.
std::vector<std::string> destinations(const xAnimTransitionNode* node) {
    std::vector<std::string> names;
    for (; node; node = node->next) {
        names.emplace_back(node->transition->dest->name);
    }
    return names;
}

/// A model of one moving bone, whose states all play clips of one second.
struct AnimPlayback : testing::Test {
    AnimPlayback() {
        xMemInit();
        xAnimInit();
        xAnimPoolInit(&pool, 1, 2, 0b11, 1);
        rig.add("bone", rig.add("root", -1, {}), {});
        model.boneCount = 2;
    }

    // Each call writes a clip of its own, and the deque keeps earlier bytes in place for the files
    // made from them.
    xAnimFile* file(Flags<AnimFileFlag> flags = {}) {
        Bytes& clip = clips.emplace_back(writeClip(rig, 1.0f, [](Pose&, float) {}));
        return xAnimFileNew({iAnimSKBFromBytes({clip.data(), clip.size()})}, "", flags);
    }

    // The first row is the state the play starts in. Files must be in the table before the play is
    // allocated, and passing the fixture as the object is what lets effect callbacks find the log.
    // A later call replaces table and play with fresh ones.
    void build(std::vector<xAnimStateRow> states,
               std::vector<xAnimTransitionRow> transitions = {}) {
        table = xAnimTableBuild("", states, transitions);
        for (const xAnimStateRow& row : states) {
            xAnimTableAddFile(table, file(), row.name);
        }
        play = xAnimPoolAlloc(&pool, this, table, &model);
    }

    // Choosing comes before updating, so a state entered by its condition already gets the whole
    // of dt.
    void step(float dt) {
        xAnimPlayChooseTransition(play);
        xAnimPlayUpdate(play, dt);
    }

    // Starts the transition at once, without asking its condition or comparing priorities. The row
    // may leave out its source for that reason.
    xAnimTransition* force(const xAnimTransitionRow& row) {
        xAnimTransition* const transition = xAnimTableNewTransition(table, row);
        xAnimPlayStartTransition(play, transition);
        return transition;
    }

    xAnimState* state(const char* name) const { return xAnimTableGetState(table, name); }
    xAnimSingle& layer(int index = 0) const { return play->singles[index]; }
    std::string playing(int index = 0) const {
        return layer(index).state ? layer(index).state->name : "nothing";
    }

    /// Logs "+tag" when it starts and "-tag" when it stops.
    void addEffect(const char* stateName, char tag, Flags<AnimEffectFlag> flags, float start,
                   float end = 0.0f) {
        // A start returns the tag, which the player keeps as the active effect's handle. The stop
        // logs that handle and not the tag, so a lost or mixed-up handle shows as a wrong letter.
        const auto log = [](AnimEffectEvent event, xAnimActiveEffect* active, xAnimSingle*,
                            void* test) {
            const char own = *active->effect->userData<char>();
            if (event == AnimEffectEvent::Start) {
                static_cast<AnimPlayback*>(test)->effectLog += {'+', own};
            } else if (event == AnimEffectEvent::Stop) {
                static_cast<AnimPlayback*>(test)->effectLog +=
                    {'-', static_cast<char>(active->handle)};
            }
            return static_cast<u32>(own);
        };
        *xAnimStateNewEffect(state(stateName), flags, start, end, log, 1)->userData<char>() = tag;
    }

    // Emptying the log with each read makes a check see just the events since the one before.
    std::string takeLog() { return std::exchange(effectLog, {}); }

    Rig rig;
    std::deque<Bytes> clips;
    xMemPool pool;
    xModelInstance model;
    xAnimTable* table = nullptr;
    xAnimPlay* play = nullptr;
    std::string effectLog;
};
using AnimTables = AnimPlayback;
using AnimEffects = AnimPlayback;

TEST(AnimPatterns, MatchWholeNamesWithoutGoingBack) {
    // A wildcard stops at the first place where the next character fits and does not try again: in
    // "W0lk01" it stops at the first 0, and in "DuckDown" at the first D. Likewise
    // "(Run|RunFast)#" settles for Run and then finds F where a digit is due. What follows the
    // semicolon in angle brackets excludes names that begin with it, so "Idle01" fails while "Idl"
    // passes.
    const struct {
        const char* pattern;
        std::vector<const char*> matching;
        std::vector<const char*> others;
    } cases[] = {
        {"Idle#", {"Idle01", "Idle123"}, {"Idle", "IdleA", "idle01", "Idle01b"}},
        {"*01", {"Walk01", "01"}, {"Walk012", "W0lk01"}},
        {"*#", {"Run7"}, {"Run"}},
        {"Hit?", {"HitA"}, {"Hit", "HitAB"}},
        {"+a", {"aa", "xyza"}, {"a", ""}},
        {"*(Up|Down)", {"LookUp", "LookDown"}, {"Look", "DuckDown"}},
        {"(Run|RunFast)#", {"Run01"}, {"RunFast01"}},
        {"(|A(b|c)|D)1", {"Ab1", "Ac1", "D1"}, {"1", "A1"}},
        {"<*;Idle>", {"Walk01", "Idl"}, {"Idle", "Idle01"}},
        {"<Jump*;JumpApex>#", {"JumpLift01"}, {"JumpApex01", "Fall01"}},
        {"(Open", {"Open"}, {"Ope"}},
    };
    for (const auto& [pattern, matching, others] : cases) {
        for (const char* name : matching) {
            EXPECT_TRUE(xAnimMatchPattern(pattern, name)) << pattern << " on " << name;
        }
        for (const char* name : others) {
            EXPECT_FALSE(xAnimMatchPattern(pattern, name)) << pattern << " on " << name;
        }
    }
    // The first choice captures W before it fails at the x. That capture must be dropped again, or
    // three would come back.
    EXPECT_THAT(*xAnimMatchPattern("({W}x|{*}){#}", "Walk02"), ElementsAre("Walk", "02"));
}

TEST_F(AnimTables, TemplatesGiveEachSourceItsOwnDestination) {
    build({{animState::walk01},
           {animState::walk02},
           {animState::walk03},
           {animState::run01},
           {animState::run02}},
          {{.from = "Walk{#}", .to = "Run~", .when = no},
           {.from = "Run01, Run02\tNowhere Run02", .to = animState::run01, .when = no},
           {.from = "*", .to = "Nowhere", .when = yes}});
    EXPECT_EQ(playing(), animState::walk01);
    EXPECT_THAT(destinations(state(animState::walk01)->transitions), ElementsAre(animState::run01));
    EXPECT_THAT(destinations(state(animState::walk02)->transitions), ElementsAre(animState::run02));
    EXPECT_THAT(destinations(state(animState::walk03)->transitions), IsEmpty());
    EXPECT_THAT(destinations(state(animState::run01)->transitions), IsEmpty());
    EXPECT_THAT(destinations(state(animState::run02)->transitions), ElementsAre(animState::run01));
}

TEST_F(AnimTables, DefaultsKeepTheirFallbackLastAndReplaceTheirLikes) {
    build({{"S"}, {"A"}, {"B"}, {"C"}, {"D"}, {"E"}},
          {{.from = "S", .to = "A", .flags = Default},
           {.from = "S", .to = "B", .flags = Default, .userFlags = 1},
           {.from = "S", .to = "C", .when = no, .flags = Default},
           {.from = "S", .to = "D", .when = yes, .flags = Default},
           {.from = "S", .to = "E", .when = no, .flags = Default}});
    // Defaults with a condition go before those without, which would otherwise hide them. E has
    // the same condition and flags as C and takes its place, joining behind D. A and B differ in
    // their user flags, so both stay.
    EXPECT_THAT(destinations(state("S")->defaultTransitions), ElementsAre("D", "E", "A", "B"));
}

TEST_F(AnimTables, ACurveLastsAsLongAsItsSlowestBone) {
    static constexpr xAnimBoneBlend curve[] = {{512, 1024}, {1024, 0}, xAnimBoneBlend::end()};
    build({{.name = "S", .fadeRecip = 9.0f, .fadeOffsets = curve}});
    // The first bone ends at 0.5 + 1 seconds and the second at 1 + 0, so the fade takes 1.5
    // seconds. The rate of 9 in the row gives way to the curve.
    EXPECT_NEAR(state("S")->fadeRecip, 1.0f / 1.5f, tolerance);
}

TEST_F(AnimPlayback, TheHighestPriorityWinsAndThenTheLatestAdded) {
    build({{"S"}, {"A"}, {"B"}, {"C"}, {"D"}},
          {{.from = "S", .to = "A", .when = yes, .priority = 5},
           {.from = "S", .to = "B", .when = yes, .priority = 5, .destZoru = 0.25f},
           {.from = "S", .to = "C", .when = yes, .priority = 4},
           {.from = "S", .to = "D", .when = no, .priority = 9}});
    step(0.1f);
    // D ranks highest but its condition says no. A and B tie at 5 and the later one wins, entering
    // at 0.25 and then moving on by 0.1.
    EXPECT_EQ(playing(), "B");
    EXPECT_NEAR(layer().zoru, 0.35f, tolerance);
}

TEST_F(AnimPlayback, StatesLoopHoldOrGoOnAtTheirEnd) {
    build({{"Loop", Loop}, {"Hold", Hold}, {"Once", Once, 0, 2.0f}, {"Stranded", Once}},
          {{.from = "Once", .to = "Loop", .flags = Default}});
    // Two steps make 1.2 seconds of a one-second clip. Once runs at double speed, ends after 0.5
    // and passes the remaining 0.1 on to Loop, which reaches 0.7 with the second step. Stranded
    // has nowhere to go, so it stays on its last frame with speed 0.
    const struct {
        const char* start;
        const char* after;
        float time;
        float speed;
    } cases[] = {{"Loop", "Loop", 0.2f, 1.0f},
                 {"Hold", "Hold", 1.0f, 0.0f},
                 {"Once", "Loop", 0.7f, 1.0f},
                 {"Stranded", "Stranded", 1.0f, 0.0f}};
    for (const auto& expected : cases) {
        xAnimPlaySetState(&layer(), state(expected.start), 0.0f);
        step(0.6f);
        step(0.6f);
        EXPECT_EQ(playing(), expected.after);
        EXPECT_NEAR(layer().zoru, expected.time, tolerance) << expected.start;
        EXPECT_EQ(layer().speed, expected.speed) << expected.start;
    }
}

TEST_F(AnimPlayback, TheFirstDefaultIsTakenWhenNoneAgrees) {
    build({{"S", Once}, {"A"}}, {{.from = "S", .to = "A", .when = no, .flags = Default}});
    testing::internal::CaptureStderr();
    step(1.5f);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("State \"S\" no default conditionals true!\n"));
    EXPECT_EQ(playing(), "A");
}

TEST_F(AnimPlayback, AQueuedTransitionHoldsItsPlaceAndFiresAfterTheWrap) {
    build({{"S", Loop}, {"A"}, {"B"}});
    step(0.9f);
    // The source time 0.1 has already gone by at 0.9, so the transition waits for the next round.
    // Meanwhile B, of equal priority, may not push it out. The last step reaches 1.2, that is 0.1
    // past the source time, and A gets that 0.1.
    force({.to = "A", .srcZoru = 0.1f, .queuePriority = 3});
    xAnimTableNewTransition(table, {.from = "S", .to = "B", .when = yes, .priority = 3});
    step(0.05f);
    EXPECT_EQ(playing(), "S");
    step(0.25f);
    EXPECT_EQ(playing(), "A");
    EXPECT_NEAR(layer().zoru, 0.1f, tolerance);
}

TEST_F(AnimPlayback, AHeldStateLeavesAtItsEndWithAFiniteTime) {
    build({{"S", Hold}, {"A"}});
    step(2.0f);
    // Time 5 is never reached in a clip of one second, so the end has to do. A held state has
    // speed 0, and a leftover found by dividing by it would not be finite.
    force({.to = "A", .srcZoru = 5.0f});
    step(0.1f);
    EXPECT_EQ(playing(), "A");
    EXPECT_EQ(layer().zoru, 0.0f);
}

TEST_F(AnimPlayback, OneStepCrossesTheEndOfAFadeAndASourceTime) {
    build({{"S", Loop}, {"A", Loop}, {"B", Loop}});
    step(0.5f);
    force({.to = "A", .blend = 0.2f});
    step(0.1f);
    // The state being left stands still during a fade.
    EXPECT_EQ(layer().partner->zoru, 0.5f);
    force({.to = "B", .srcZoru = 0.4f});
    // A goes from 0.1 to its source time 0.4, using 0.3 of the step, and B gets the other 0.3. The
    // fade from S to A, with 0.1 left to run, ends on the way.
    step(0.6f);
    EXPECT_EQ(playing(), "B");
    EXPECT_NEAR(layer().zoru, 0.3f, tolerance);
    EXPECT_FALSE(layer().isCrossFading());
}

TEST_F(AnimPlayback, APatientTransitionWaitsForTheBlendAndMirrorsTheTime) {
    build({{"S", Loop}, {"A", Loop}, {"Back", Loop}});
    xAnimTableAddFile(table, file(AnimFileFlag::Reversed), "Back");
    force({.to = "A", .blend = 0.2f});
    force({.to = "Back", .flags = {WaitForBlend, KeepTime}});
    step(0.3f);
    EXPECT_EQ(playing(), "A");
    step(0.1f);
    EXPECT_EQ(playing(), "Back");
    // Back is entered at the start of this step, when A stands at 0.3. Its file runs in reverse,
    // so the same picture lies at 1 - 0.3 = 0.7, and the step adds 0.1.
    EXPECT_NEAR(layer().zoru, 0.8f, tolerance);
}

TEST_F(AnimPlayback, AnUpperLayerFadesOutByItsEndUnlessItIsRestarted) {
    build({{"Base", Loop}, {.name = "Wave", .flags = {Layer1, FadeOut}, .fadeRecip = 2.0f}});
    force({.to = "Wave"});
    // A rate of 2 means a fade of half a second, which must begin at 0.5 to be over by the end at
    // 1. The step that crosses 0.5 starts the fade without advancing it, so after the next one it
    // stands at 0.4.
    step(0.45f);
    EXPECT_EQ(layer(1).blendZoru, 0.0f);
    step(0.1f);
    step(0.4f);
    EXPECT_NEAR(layer(1).blendZoru, 0.4f, tolerance);

    // At 0.95 the layer is almost gone. Starting the same state again must call off the fade, or
    // the next step would empty the layer.
    force({.to = "Wave"});
    step(0.55f);
    EXPECT_EQ(playing(1), "Wave");
    step(0.55f);
    EXPECT_EQ(playing(1), "nothing");
    EXPECT_EQ(playing(0), "Base");
}

TEST_F(AnimPlayback, PoolsGrowAndTakeTemporaryTransitionsBack) {
    build({{"S", Loop}, {"A", Loop}});
    xModelInstance second;
    const xAnimPlay* const grown = xAnimPoolAlloc(&pool, nullptr, table, &second);
    EXPECT_EQ(grown->singles[1].partner->play, grown);
    EXPECT_EQ(grown->singles[1].partner->activeCount, 2u);

    xAnimTempTransitionInit(1);
    auto* const temporary = static_cast<xAnimTransition*>(xMemPoolAlloc(&gxAnimTempTranPool));
    *temporary = {.dest = state("A"), .flags = Temporary, .blendRecip = 5.0f};
    xAnimPlayStartTransition(play, temporary);
    // The pool has one transition and the play still holds it. It comes back when the fade of 1 /
    // 5 second is over, which the same address proves.
    EXPECT_EQ(xMemPoolAlloc(&gxAnimTempTranPool), nullptr);
    step(0.3f);
    EXPECT_EQ(xMemPoolAlloc(&gxAnimTempTranPool), temporary);
}

TEST_F(AnimEffects, EnteringLateJoinsOnlyThoseThatAskForIt) {
    // A is entered at 0.3, past the effect's start at 0.1. With an end at 0.5 it is still running
    // and is joined late; with an end at 0.2 it is over and runs, start and stop together, just
    // for CatchUp. No step is taken, so entering alone must do this.
    const struct {
        Flags<AnimEffectFlag> flags;
        float end;
        const char* log;
    } cases[] = {{{Enabled, HasEnd}, 0.5f, "+a"},  {{Enabled, HasEnd, NoLateJoin}, 0.5f, ""},
                 {{Enabled, HasEnd}, 0.2f, ""},    {{Enabled, HasEnd, CatchUp}, 0.2f, "+a-a"},
                 {{Enabled, CatchUp}, 0.0f, "+a"}, {{HasEnd, CatchUp}, 0.5f, ""}};
    for (const auto& [flags, end, log] : cases) {
        build({{"S"}, {"A"}});
        addEffect("A", 'a', flags, 0.1f, end);
        force({.to = "A", .destZoru = 0.3f});
        EXPECT_EQ(takeLog(), log) << flags.raw();
    }
}

TEST_F(AnimEffects, RunEveryRoundAndEndWithTheirState) {
    build({{"S", Loop}, {"A"}});
    addEffect("S", 'u', {Enabled, HasEnd, UntilExit}, 0.1f, 0.9f);
    addEffect("S", 's', {Enabled, HasEnd}, 0.2f, 2.0f);
    addEffect("S", 'x', {Enabled, RunOnExit}, 0.95f);
    step(0.5f);
    step(0.42f);
    // Time 0.92 is past the end of u, but UntilExit keeps it going.
    EXPECT_EQ(takeLog(), "+u+s");
    step(0.4f);
    // An end of 2 lies outside the clip, so s is stopped by the wrap and starts anew at 0.2 of the
    // next round, whereas u carries on without a second start.
    EXPECT_EQ(takeLog(), "+x-s+s");

    force({.to = "A", .blend = 0.2f});
    step(0.1f);
    EXPECT_EQ(takeLog(), "");
    step(0.2f);
    // Nothing stops while S fades out. Once the fade is over its effects end, and x, whose time
    // 0.95 did not come up in this round, runs now because of RunOnExit.
    EXPECT_EQ(takeLog(), "-u-s+x");
}

TEST_F(AnimEffects, OneTooManyIsCutShortAndLeavesThePartnersSlotsAlone) {
    build({{"S"}, {"A"}});
    addEffect("S", 'p', {Enabled, HasEnd}, 0.0f, 0.9f);
    addEffect("A", 'a', {Enabled, HasEnd}, 0.01f, 0.2f);
    addEffect("A", 'b', {Enabled, HasEnd}, 0.02f, 0.9f);
    addEffect("A", 'c', {Enabled, HasEnd}, 0.03f, 0.9f);
    step(0.1f);
    force({.to = "A", .blend = 0.5f});
    step(0.1f);
    // A layer has room for two active effects, taken here by a and b. The third is started and
    // stopped at once, so its callback still gets a matching pair, and p keeps its slot with the
    // partner.
    EXPECT_EQ(takeLog(), "+p+a+b+c-c");
    step(0.2f);
    EXPECT_EQ(takeLog(), "-a");
    xAnimPoolFree(play);
    // Freeing the play in mid-fade must stop what runs on both sides, the layer's own b and the
    // partner's p.
    EXPECT_EQ(takeLog(), "-b-p");
}

}  // namespace
