/// The robots' animation tables and the animation that each goal picks.

#include <gtest/gtest.h>

#include <string>

#include "enemies/robot/zNPCRobotAnims.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/text/xStrHash.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"
#include "render/anim/zAnimAssets.h"
#include "render/anim/zAnimTableAsset.h"

namespace {

// Builds the animation tables of the robots and their props directly from their builders, with no
// game running, and checks their names, state counts and transitions. The first test looks each
// builder up by its key and counts the linked list of states in the table it returns. The second
// fetches single states by name and follows the transitions that start from them. Both set up
// memory and hash the animation names before they build a table.
int stateCount(const xAnimTable* table) {
    int count = 0;
    for (const xAnimState* state = table->stateList; state; state = state->next) {
        ++count;
    }
    return count;
}

/// Whether the state ends by a transition that leads on to `to`.
bool leadsOn(const xAnimTable* table, const char* from, const char* to) {
    // The state `from` has to be in the table: an absent name gives null, as with the Fodder
    // lookups below, and the result is dereferenced on the next line.
    const xAnimState* source = xAnimTableGetState(table, from);
    // The walk covers the default transitions alone, so a conditional transition to the same state
    // does not count as leading on.
    for (const xAnimTransitionNode* node = source->defaultTransitions; node; node = node->next) {
        // The std::string makes this a comparison of text; two char pointers would compare as
        // addresses.
        if (std::string(node->transition->dest->name) == to) {
            return true;
        }
    }
    return false;
}

TEST(RobotTables, EveryKindAndPropHasItsStatesUnderItsName) {
    xMemInit();
    // The lookups by builder key in this test come after this call. The other test calls the
    // builder functions themselves and does without it.
    ATBL_Init();
    robotHashAnimNames();
    const struct {
        AnimTableBuilder builder;
        const char* name;
        int states;
    } tables[] = {
        {AnimTableBuilder::Hammer, "zNPCHammer", 21},
        {AnimTableBuilder::ZivZiv, "zNPCZivZiv", 19},
        {AnimTableBuilder::GRodo, "zNPCGlove", 23},
        {AnimTableBuilder::Monsoon, "zNPCMonsoon", 20},
        {AnimTableBuilder::DoraroZoru, "zNPCDoraro", 18},
        {AnimTableBuilder::ArfDog, "zNPCArfDog", 16},
        {AnimTableBuilder::ArfArf, "zNPCArfArf", 22},
        {AnimTableBuilder::Chuck, "zNPCChuck", 19},
        {AnimTableBuilder::Tubelet, "zNPCTubelet", 17},
        {AnimTableBuilder::Slick, "zNPCSlick", 19},
        {AnimTableBuilder::Fodder, "zNPCFodder", 15},
        {AnimTableBuilder::SlickShield, "SlickBubbleShield", 1},
        {AnimTableBuilder::ThunderCloud, "ThunderCloud", 2},
        {AnimTableBuilder::NightLight, "NightLight", 1},
        {AnimTableBuilder::FloatDevice, "TubeletFloatDevice", 1},
        {AnimTableBuilder{xStrHash(sauceTableBuilder)}, "ZivZivSauce", 1},
    };
    for (const auto& [builder, name, states] : tables) {
        SCOPED_TRACE(name);
        const xAnimTableBuilder build = zAnimFindTableBuilder(builder);
        // An ASSERT, because the builder is called on the next line. It ends the whole test, so
        // the rows after a missing builder are not checked.
        ASSERT_NE(build, nullptr);
        const xAnimTable* table = build();
        EXPECT_STREQ(table->name, name);
        EXPECT_EQ(stateCount(table), states);
    }
}

TEST(RobotTables, TheSharedStatesLeadOnAsARobotDies) {
    xMemInit();
    robotHashAnimNames();
    const xAnimTable* hammer = ZNPC_AnimTable_Hammer();
    EXPECT_STREQ(hammer->stateList->name, animState::idle01) << "it starts standing";
    EXPECT_TRUE(
        xAnimTableGetState(hammer, animState::idle01)->flags.has(AnimStateFlag::RandomStart));
    // The first entry spells out std::pair because the element type of the list is deduced from
    // it; the bare braces after it are converted to that type.
    for (const auto& [from, to] : {std::pair{animState::lassoGrab01, animState::lassoHold01},
                                   {animState::stunBegin01, animState::stunLoop01},
                                   {animState::hurtKnock01, animState::death01},
                                   {animState::hurtBash01, animState::death01},
                                   {animState::grumPickup01, animState::grumCarry01},
                                   {animState::taunt01, animState::idle01}}) {
        EXPECT_TRUE(leadsOn(hammer, from, to)) << from;
    }
    EXPECT_EQ(xAnimTableGetState(hammer, animState::lassoHold01)->userFlags, 0x2000000u);
    // The mask leaves the bits that say how a state ends, so Hold must be the sole one of them,
    // whatever other flags the state has.
    EXPECT_EQ(xAnimTableGetState(hammer, animState::death01)->flags & AnimStateFlag::EndMask,
              Flags<AnimStateFlag>{AnimStateFlag::Hold})
        << "it holds its last pose";

    // The Zuruvu family is neither roped nor stunned.
    const xAnimTable* fodder = ZNPC_AnimTable_Fodder();
    EXPECT_EQ(xAnimTableGetState(fodder, animState::lassoGrab01), nullptr);
    EXPECT_EQ(xAnimTableGetState(fodder, animState::stunLoop01), nullptr);
    EXPECT_TRUE(leadsOn(fodder, animState::danceBegin01, animState::danceLoop01));

    // Of the props only the cloud changes state, and nothing leads out of a prop's loop.
    const xAnimTable* cloud = ZNPC_AnimTable_ThunderCloud();
    EXPECT_NE(xAnimTableGetState(cloud, animState::cloudAttack01)->transitions, nullptr);
    // Here the list of the whole table is empty, while the cloud was asked for the transitions of
    // one state.
    EXPECT_EQ(ZNPC_AnimTable_SlickShield()->transitionList, nullptr);
    EXPECT_EQ(xAnimTableGetState(ZNPC_AnimTable_TTSauce(), animState::zivZivSlosh01)->userFlags,
              0u);
}

}  // namespace
