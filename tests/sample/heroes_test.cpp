/// The playable characters' assets, against what the player's code expects of them.

#include "sample/characters/heroes.h"

#include <gtest/gtest.h>

#include <set>

#include "packages/xST.h"
#include "player/zEntPlayerDome.h"
#include "player/zPlayerRig.h"
#include "render/anim/iAnimSKB.h"
#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimStateNames.h"
#include "render/model/xModel.h"
#include "tests/harness/Game.h"
#include "world/flow/zGlobals.h"

namespace {

// The values index globals.player.modelByCharacter, so their order matters: 0 is Corvel, 1 Grumbo
// and 2 Tewla.
enum Who { Corvel, Grumbo, Tewla };

// Reads the table through the live model, so a Game has to be running, and the model must exist.
// The first test asserts that for all three heroes before it looks up a state.
const xAnimTable* tableOf(int who) {
    return globals.player.modelByCharacter[who]->anim->table;
}

// Works in three passes over the booted heroes: no state may play a borrowed file, each row of the
// table must fit its clip's length and grid, and the four steps of Corvel's bash must have keys of
// their own.
TEST(SampleHeroes, EveryStateHasAClipOfTheLengthAndGridItsMoveNeeds) {
    Game game{TestScene()};
    for (const Who who : {Corvel, Grumbo, Tewla}) {
        ASSERT_NE(globals.player.modelByCharacter[who], nullptr);
        for (const xAnimState* state = tableOf(who)->stateList; state; state = state->next) {
            EXPECT_FALSE(state->user<AnimStateOrigin>().has(AnimStateOrigin::BorrowedFile))
                << who << " " << state->name;
        }
    }

    // Both bounds are in seconds and inclusive. A wide range, such as 0.1 to 4.2 for bbashMiss01,
    // only rules out absurd clips, while a narrow one, such as 0.39 to 0.41 for lassoThrow, pins
    // the length.
    struct Need {
        Who who;
        const char* state;
        float shortest;
        float longest;
        // Compared for equality, so a row that leaves this out demands a grid exactly one clip
        // wide, not at least one.
        int columns = 1;
    };
    constexpr Need needs[] = {
        {Corvel, animState::bspin01, 0.667f, 1.0f},
        {Corvel, animState::bbashStart01, 0.3f, 0.45f},
        {Corvel, animState::bbashStrike01, 0.434f, 1.0f},
        {Corvel, animState::bbounceStart01, 0.476f, 1.0f},
        {Corvel, animState::bbounceStrike01, 0.44f, 1.0f},
        {Corvel, animState::spatulaGrab01, 4.4f, 6.0f},
        {Corvel, animState::run01, 0.3f, 1.0f, 3},
        {Corvel, animState::tongueSlide01, 0.3f, 1.0f, 3},
        {Corvel, animState::talk01, 1.0f, 3.0f, 2},
        {Corvel, animState::bbashMiss01, 0.1f, 4.2f},
        {Corvel, animState::walk01, 0.3f, 1.5f, 3},
        {Corvel, animState::jumpStart01, 0.1f, 0.4f},
        {Corvel, animState::dJumpStart01, 0.1f, 0.4f},
        {Corvel, animState::wallLaunch01, 0.1f, 0.4f},
        {Corvel, animState::bbowlStart01, 0.1f, 0.4f},
        {Corvel, animState::bbowlWindup01, 0.1f, 0.4f},
        {Corvel, animState::bbowlToss01, 0.1f, 0.4f},
        {Grumbo, animState::melee01, 0.4f, 1.0f},
        {Grumbo, animState::carryThrow, 0.31f, 1.0f},
        {Grumbo, animState::stunJump, 0.61f, 1.0f},
        {Grumbo, animState::carryPickup, 0.2f, 1.0f},
        {Grumbo, animState::stunLand, 0.25f, 1.0f},
        {Grumbo, animState::spatulaGrab01, 1.8f, 3.0f},
        {Tewla, animState::melee01, 0.3f, 1.0f},
        {Tewla, animState::dJumpApex01, 0.31f, 1.0f},
        {Tewla, animState::lassoThrow, 0.39f, 0.41f},
        {Tewla, animState::lassoDestroy, 0.5f, 1.0f},
        {Tewla, animState::lassoSwing, 0.3f, 1.0f, 3},
        {Tewla, animState::jumpMelee01, 0.25f, 1.0f},
        {Tewla, animState::spatulaGrab01, 1.43f, 3.0f},
        {Tewla, animState::talk01, 1.0f, 3.0f, 2},
        // The rope's phases are timed to these.
        {Tewla, animState::lassoWindup, 0.124f, 0.126f},
        {Tewla, animState::lassoSwingCatch01, 0.132f, 0.134f},
        {Tewla, animState::lassoSwingCatch02, 0.116f, 0.118f},
    };
    for (const Need& need : needs) {
        SCOPED_TRACE(need.state);
        const xAnimFile& file = *xAnimTableGetState(tableOf(need.who), need.state)->file;
        EXPECT_GE(file.duration, need.shortest);
        EXPECT_LE(file.duration, need.longest);
        EXPECT_EQ(file.gridSize[0], need.columns);
    }

    // The bash's steps are told apart by their keys, which the bash rewrites for its rise.
    std::set<const iAnimSKBHeader*> bashKeys;
    // The set holds addresses, so two states that share one block of keys add a single entry: the
    // size would come to 3 instead of 4. Equal keys stored in separate blocks pass, since
    // rewriting one leaves the other alone.
    for (const char* state : {animState::bbashStart01, animState::bbashAttack01,
                              animState::bbashStrike01, animState::bbashMiss01}) {
        const iAnimSKBHeader* keys = xAnimTableGetState(tableOf(Corvel), state)->file->raw[0].keys;
        ASSERT_NE(keys, nullptr) << state;
        EXPECT_GE(keys->timeCount, 2) << state;
        bashKeys.insert(keys);
    }
    EXPECT_EQ(bashKeys.size(), 4u);
}

// The half second lets the hero's animation pose the bones before their matrices are read. The
// positions are compared as they stand, without taking off where the hero is.
TEST(SampleHeroes, CorvelsNumberedBonesAreWhereThePlayerLooksForThem) {
    using namespace playerRig;
    Game game{TestScene()};
    game.runSeconds(0.5f);

    const xModelInstance* hero = globals.player.modelByCharacter[Corvel];
    // The right hand and foot are expected at the mirror image of the left ones, so changing a
    // limb in corvelLimbs moves both sides.
    const std::pair<u32, xVec3> places[] = {
        {heroBone::helmet, {0.0f, 0.7f, 0.0f}},
        {heroBone::leftHand, corvelLimbs.hand},
        {heroBone::rightHand, mirrored(corvelLimbs.hand)},
        {heroBone::leftFoot, corvelLimbs.foot},
        {heroBone::rightFoot, mirrored(corvelLimbs.foot)},
    };
    for (const auto& [matrix, place] : places) {
        // The tolerance is on the straight distance: 0.1 off along one axis passes, but 0.1 off
        // along two gives about 0.14 and fails.
        EXPECT_LT((hero->mat[matrix].pos - place).length(), 0.12f) << matrix;
    }
}

// The suit has to be in the scene before the Game is built from it. The checks then compare what
// Corvel wears with the suit's own assets, looked up by name.
TEST(SampleHeroes, TheDomeSuitReplacesCorvelsPartsAndHisRun) {
    TestScene scene;
    sample::addDomeSuit(scene);
    Game game(scene);
    game.runSeconds(1.5f);

    const authoring::Name suit = domeSuitTableName;
    const auto* suited = xSTFindAsset(suit.id).object<xAnimTable>(AssetType::AnimTable);
    ASSERT_NE(suited, nullptr);
    // Compares addresses, so the run must use the suit's very keys, not a copy of them. The clip
    // at index 1 exists because a run has a grid of three.
    EXPECT_EQ(xAnimTableGetState(tableOf(Corvel), animState::run01)->file->raw[1].keys,
              xAnimTableGetState(suited, animState::run01)->file->raw[1].keys);

    const authoring::Name model = domeSuitModelName;
    const RpAtomic* leftArm = xSTFindAsset(model.id).object<RpAtomic>(AssetType::Model);
    // The first model in the chain is passed over: the one linked after it must draw the suit's
    // atomic.
    EXPECT_EQ(globals.player.modelByCharacter[Corvel]->next->data, leftArm);
}

}  // namespace
