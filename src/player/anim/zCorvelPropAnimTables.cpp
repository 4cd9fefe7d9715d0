// The two models that the hero rides: his tongue, and the ball.

#include "player/anim/zPlayerAnimHero.h"
#include "player/anim/zPlayerAnimRows.h"
#include "player/anim/zPlayerAnimTables.h"
#include "render/anim/xAnimStateNames.h"

namespace {

using namespace playerAnimRows;

// The tongue table is built from these states alone, without transition rows, so nothing in the
// table itself moves the tongue from one state to another.
constexpr xAnimStateRow tongueStates[] = {
    {animState::tongueSlide01, Loop},     {animState::tongueStart01, Loop},
    {animState::tongueJump01, Loop},      {animState::tongueJumpXtra01, Loop},
    {animState::tongueDJumpApex01, Loop}, {animState::tongueFall01, Loop},
    {animState::tongueLand01, Loop},
};

constexpr xAnimStateRow ballStates[] = {
    {animState::idle01, Loop},
    {animState::move01, Loop},
};

// Each state has one way out, to the other one, and neither row has atEnd. The ball can therefore
// change state partway through a loop, as soon as the matching check passes.
constexpr xAnimTransitionRow ballTransitions[] = {
    {animState::idle01, animState::move01, BoulderRollMoveCheck, nothing, 1, 0.45f},
    {animState::move01, animState::idle01, BoulderRollIdleCheck, nothing, 1, 0.45f},
};

}  // namespace

xAnimTable* zCorvelTongue_AnimTable() {
    return xAnimTableBuild("QZTongue", tongueStates);
}

xAnimTable* zEntPlayer_BoulderVehicleAnimTable() {
    return xAnimTableBuild("BoulderVehicleTable", ballStates, ballTransitions);
}
