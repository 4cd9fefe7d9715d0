/*
 * Runs a thrower robot's kennel of five puppy slots and picks its animations. The puppies it owns
 * are put into slots as its links are read. From then on their notices switch each slot's ready
 * flag, and AdoptADoggie reads slots and flags together to offer a puppy. The two arrays run in
 * parallel, so an index means the same puppy in both.
 */
#include "enemies/kinds/zNPCArfArf.h"

#include "enemies/robot/zNPCRobotAnims.h"
#include "enemies/robot/zNPCRobotBrain.h"
#include "npc/brain/xPsyche.h"
#include "npc/support/zNPCOwned.h"
#include "npc/support/zNPCSndLists.h"
#include "render/model/xModel.h"

#include <cstdio>

namespace {

using enum RoboAnim;

constexpr GoalId arfGoals[] = {GoalId::AlertArf, GoalId::AttackArf, GoalId::AttackArfMelee,
                               GoalId::Teleport, GoalId::Wound};

// AnimPick answers for AttackArf and Wound before it consults this table, as those depend on the
// throw's mode and on hitpoints.
constexpr SpotAnims arfAnims[] = {
    {GoalId::AlertArf, Idle01, Idle01, Idle01, Idle01},
    {GoalId::AttackArfMelee, Attack03, Attack03, Attack03, Attack03},
    {GoalId::Teleport, TeleportLoop01, TeleportLoop01, TeleportLoop01, TeleportLoop01},
};

/// The hands: puppies leave from the first.
constexpr int lastHandBone = 38;

}  // namespace

// The base Init goes first, so that these settings have the last word.
void zNPCArfArf::Init(xEntAsset* entAsset) {
    zNPCRobot::Init(entAsset);
    flg_move.set(NpcMoveFlag::Walks);
    flg_vuln.clear({Vulnerable::Carry, Vulnerable::Throw});
    idx_headBone = -1;
}

void zNPCArfArf::Reset() {
    zNPCRobot::Reset();
    // Empty slots are marked ready too, so the flag counts only beside a non-null pointer.
    flg_doggie.fill(KennelFlag::Ready);
}

void zNPCArfArf::ParseINI() {
    zNPCRobot::ParseINI();
    useSounds(g_sndTrax_ArfArf);
}

void zNPCArfArf::ParseLinks() {
    zNPCRobot::ParseLinks();
    zNPCOwnedWalk(*this, [this](xBase& child) { ParseChild(&child); });
}

// Groups are walked for it; it takes in the puppies among what it owns.
void zNPCArfArf::ParseChild(xBase* child) {
    if (child->baseType != BaseType::Npc ||
        static_cast<zNPCCommon*>(child)->SelfType() != NpcType::ArfDog) {
        return;
    }
    auto* puppy = static_cast<zNPCArfDog*>(child);
    const auto slot = std::ranges::find(npc_doggie, nullptr);
    if (slot == npc_doggie.end()) {
        std::fprintf(stderr, "robot %08x: its kennel is full, so puppy %08x has no owner\n", id,
                     puppy->id);
        return;
    }
    *slot = puppy;
    // The owner must be set before the reset below, which has to find the puppy already owned.
    puppy->DuploOwner(this);
    // A puppy set up before its owner stood alive; owned, it waits dead to be thrown.
    if (puppy->psy_instinct) {
        puppy->Reset();
    }
}

void zNPCArfArf::SelfSetup() {
    zNPCRobot::SelfSetup();
    extendBrain({.detect = ROBO_grul_goAlertLobber, .alert = ARFY_grul_alert, .goals = arfGoals});
    if (model->boneCount < lastHandBone) {
        complainOfModel("bones 37 and 38 for its hands",
                        "its puppies and its swings leave from its root");
    }
}

void zNPCArfArf::DuploNotice(SpawnerNotice notice, void* data) {
    const auto slot = std::ranges::find(npc_doggie, static_cast<zNPCArfDog*>(data));
    // Without the null test, null data would match the first empty slot and change its flag.
    if (!data || slot == npc_doggie.end()) {
        return;
    }
    Flags<KennelFlag>& ready = flg_doggie[slot - npc_doggie.begin()];
    if (notice == SpawnerNotice::ChildAvailable) {
        ready.set(KennelFlag::Ready);
    } else if (notice == SpawnerNotice::ChildRetired) {
        ready.clear(KennelFlag::Ready);
    }
}

// The lowest slot wins: with 0 retired, 1 empty and 2 ready, it gives slot 2. The flag is left
// set, so the same puppy is offered until its retirement is notified.
zNPCArfDog* zNPCArfArf::AdoptADoggie() const {
    for (int slot = 0; slot < kennelSize; ++slot) {
        if (npc_doggie[slot] && flg_doggie[slot].has(KennelFlag::Ready)) {
            return npc_doggie[slot];
        }
    }
    return nullptr;
}

u32 zNPCArfArf::AnimPick(GoalId goal, GoalSpot spot, xGoal* which) {
    if (goal == GoalId::AttackArf) {
        const auto* attack = static_cast<const zNPCGoalAttackArf*>(which);
        // With both modes set the bone wins, and a null goal also gets Attack01.
        const bool puppy = attack && !attack->flg_attack.has(ArfThrow::Bone) &&
                           attack->flg_attack.has(ArfThrow::Puppy);
        return stateIDOf(puppy ? Attack02 : Attack01);  // A bone, or no mode at all.
    }
    if (goal == GoalId::Wound) {
        if (hitpoints >= 2) {
            return stateIDOf(HurtKnock01);
        }
        return hitpoints == 1 ? stateIDOf(HurtBash01) : 0;
    }
    return animPickFrom(arfAnims, goal, spot, which);
}
