// The two models that the hero rides: his tongue, and the ball.

#include "player/anim/zPlayerAnimHero.h"
#include "player/anim/zPlayerAnimRows.h"
#include "player/anim/zPlayerAnimTables.h"
#include "render/anim/xAnimStateNames.h"

namespace {

using namespace player_anim_rows;

constexpr xAnimStateRow tongueStates[] = {
    {anim_state::tongueSlide01, Loop},     {anim_state::tongueStart01, Loop},
    {anim_state::tongueJump01, Loop},      {anim_state::tongueJumpXtra01, Loop},
    {anim_state::tongueDJumpApex01, Loop}, {anim_state::tongueFall01, Loop},
    {anim_state::tongueLand01, Loop},
};

constexpr xAnimStateRow ballStates[] = {
    {anim_state::idle01, Loop},
    {anim_state::move01, Loop},
};

constexpr xAnimTransitionRow ballTransitions[] = {
    {anim_state::idle01, anim_state::move01, BoulderRollMoveCheck, nothing, 1, 0.45f},
    {anim_state::move01, anim_state::idle01, BoulderRollIdleCheck, nothing, 1, 0.45f},
};

}  // namespace

xAnimTable* zCorvelTongue_AnimTable() {
    return xAnimTableBuild("QZTongue", tongueStates);
}

xAnimTable* zEntPlayer_BoulderVehicleAnimTable() {
    return xAnimTableBuild("BoulderVehicleTable", ballStates, ballTransitions);
}
