// The two models that the hero rides: his tongue, and the ball.

#include "player/anim/zPlayerAnimHero.h"
#include "player/anim/zPlayerAnimRows.h"
#include "player/anim/zPlayerAnimTables.h"

namespace {

using namespace player_anim_rows;

constexpr xAnimStateRow tongueStates[] = {
    {"TongueSlide01", Loop},    {"TongueStart01", Loop},     {"TongueJump01", Loop},
    {"TongueJumpXtra01", Loop}, {"TongueDJumpApex01", Loop}, {"TongueFall01", Loop},
    {"TongueLand01", Loop},
};

constexpr xAnimStateRow ballStates[] = {
    {"Idle01", Loop},
    {"Move01", Loop},
};

constexpr xAnimTransitionRow ballTransitions[] = {
    {"Idle01", "Move01", BoulderRollMoveCheck, nothing, 1, 0.45f},
    {"Move01", "Idle01", BoulderRollIdleCheck, nothing, 1, 0.45f},
};

}  // namespace

xAnimTable* zCorvelTongue_AnimTable() {
    return xAnimTableBuild("QZTongue", tongueStates);
}

xAnimTable* zEntPlayer_BoulderVehicleAnimTable() {
    return xAnimTableBuild("BoulderVehicleTable", ballStates, ballTransitions);
}
