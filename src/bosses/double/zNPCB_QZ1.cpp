/*
 * Sets up and drives a giant boss built from a chain of six models, with separate scene entities
 * for its arm targets and collisions. Init gathers these parts and decides whether the boss is
 * inert. SelfSetup gives its brain five goals, each with a rule callback, and Reset starts it in
 * the idle goal. Process then steps the brain in alternating running and resting periods, which
 * the goals' side can cut short through HoldUpDude and ThanksImDone. AnimPick turns the current
 * goal into an animation, and the tag methods turn the posed models into positions.
 */
#include "bosses/double/zNPCB_QZ1.h"

#include <algorithm>
#include <string>
#include <utility>

#include "bosses/base/bossAnimTable.h"
#include "bosses/double/zNPCGoalBossQZ1.h"
#include "effects/bursts/xFXRing.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCAnimTables.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimTable.h"
#include "render/model/xModel.h"
#include "world/scene/zScene.h"

// Init points this at the boss it is setting up, so with two such bosses the last one initialised
// is the one found here.
zNPCB_QZ1* sQZ1_Ptr = nullptr;
// AnimPick compares this with the left arm target to choose the side of the hit animation, so it
// has to be set before the deflate goal asks for its animation.
xEnt* sQZ1_armTgtHit = nullptr;
bool sQZ1_deflated[2] = {};

namespace {

using enum BossAnim;

/// Large enough that culling never leaves out a part of the giant.
constexpr float partSphereRadius = 100.0f;

/// A period timer that the next step finds over, whichever way the brain is.
constexpr float pastAnyPeriod = 1.0e38f;

/// Seconds after which a stomp ring stops spreading and ends sooner.
constexpr float ringSlowingAge = 1.3f;
/// Seconds of age that such a ring gains a second, beyond its own.
constexpr float ringSlowing = 5.0f;

struct GoalWithCallback {
    GoalId id;
    xGoalProcessCB process;
};

constexpr GoalWithCallback qz1Goals[] = {
    {GoalId::BossQZ1Idle, idleCB},       {GoalId::BossQZ1Taunt, tauntCB},
    {GoalId::BossQZ1Stomp, stompCB},     {GoalId::BossQZ1Smash, smashCB},
    {GoalId::BossQZ1Deflate, deflateCB},
};

constexpr BossStateRow qz1States[] = {
    {Idle01, AnimStateFlag::Loop},
    {Idle02, {}},
    {Taunt01, {}},
    {SmashStart, AnimStateFlag::Once},
    {SmashLoop, AnimStateFlag::Loop},
    {SmashEnd, AnimStateFlag::Once},
    {AttackStomp, AnimStateFlag::Loop},
    {AttackRumble, AnimStateFlag::Loop},
    {SmashHitLeft, {}},
    {SmashHitRight, {}},
};

// SmashLoop has no row here: it repeats until AnimPick, asked for the idle animation, answers with
// SmashEnd, which then leads to Idle01.
constexpr BossTranRow qz1FollowUps[] = {
    {SmashStart, SmashLoop, true},
    {SmashEnd, Idle01, true},
};

/// Every transition of its table blends for as long.
constexpr float blendSeconds = 0.3f;

const char* sideName(QZ1Side side) {
    return side == QZ1Side::Left ? "left" : "right";
}

/// Gives the number of models in the chain; those beyond the sixth are not kept.
int takeModelChain(zNPCB_QZ1& boss) {
    int count = 0;
    for (xModelInstance* part = boss.model; part; part = part->next) {
        part->data->boundingSphere.radius = partSphereRadius;
        if (count < qz1ModelCount) {
            boss.models[count] = part;
        }
        // Counting goes on past the sixth model so that checkParts can tell a chain of seven from
        // a proper one.
        ++count;
    }
    return count;
}

// Reads the parts without null checks, so it may run only once checkParts has accepted the chain.
// The arm table holds the left arm's places first, and the right arm's start qz1TagsPerPart
// entries later.
void setUpTags(zNPCB_QZ1& boss) {
    const auto setUp = [](xModelTag* tags, const xModelInstance* part, const xVec3* places) {
        for (int index = 0; index < qz1TagsPerPart; ++index) {
            const xVec3& place = places[index];
            iModelTagSetup(tags[index], part->data, place.x, place.y, place.z);
        }
    };
    setUp(boss.leftArmTags, boss.part(QZ1Model::LeftArm), BossArmTags);
    setUp(boss.rightArmTags, boss.part(QZ1Model::RightArm), BossArmTags + qz1TagsPerPart);
    setUp(boss.feetTags, boss.part(QZ1Model::Feet), BossFeetTags);
}

/// Null unless it is an entity with a model.
xEnt* findHelper(const char* name) {
    xEnt* helper = entityCast(zSceneFindObject(xStrHash(name)));
    // Since a helper without a model counts as absent, code such as NewZoru needs to test only the
    // entity before it reads the model.
    return helper && helper->model ? helper : nullptr;
}

void findHelpers(zNPCB_QZ1& boss) {
    boss.armCollLeft = findHelper(qz1ArmCollisionNames[0]);
    boss.armCollRight = findHelper(qz1ArmCollisionNames[1]);
    boss.bodyColl = findHelper(qz1BodyCollisionName);
    boss.armTargetLeft = findHelper(qz1ArmTargetNames[0]);
    boss.armTargetRight = findHelper(qz1ArmTargetNames[1]);
}

/// The morph blends the vertices that both meshes have, as many as its copy holds; a mismatch is
/// told of once, here. The fight needs no morph: the deflated model takes the arm's place anyway.
void measureArmMorphs(zNPCB_QZ1& boss) {
    constexpr u32 room = zNPCGoalBossQZ1Deflate::vertexRoom;
    for (const QZ1Side side : {QZ1Side::Left, QZ1Side::Right}) {
        const u32 arm = iModelVertCount(boss.armModel(side)->data);
        const u32 flat = iModelVertCount(boss.deflatedArmModel(side)->data);
        if (arm != flat) {
            reportProblem("%s: the hero double %08X's deflated %s arm has %u vertices, not %u",
                          xSTPackageOf(boss.id), boss.id, sideName(side), flat, arm);
        }
        // Taking the smaller count keeps the blend inside both meshes: with 500 vertices in the
        // arm and 480 in the deflated one, 480 are shared, and fewer are stored if the room is
        // smaller still.
        const u32 shared = std::min(arm, flat);
        if (shared > room) {
            reportProblem(
                "%s: the hero double %08X's %s arm has %u vertices, and only the first %u deflate",
                xSTPackageOf(boss.id), boss.id, sideName(side), shared, room);
        }
        boss.armMorphVertices[static_cast<int>(side)] = std::min(shared, room);
    }
}

/// The boss fights on without them: the player then walks through the arms or the body.
void checkCollisionHelpers(const zNPCB_QZ1& boss) {
    const std::pair<const xEnt*, const char*> helpers[] = {
        {boss.armCollLeft, qz1ArmCollisionNames[0]},
        {boss.armCollRight, qz1ArmCollisionNames[1]},
        {boss.bodyColl, qz1BodyCollisionName},
    };
    // The names are gathered first, so that one report lists every absent helper.
    std::string missing;
    for (const auto& [helper, name] : helpers) {
        if (!helper) {
            missing += missing.empty() ? name : std::string(", ") + name;
        }
    }
    if (!missing.empty()) {
        reportProblem("%s: the hero double %08X has no %s, and nothing meets it there",
                      xSTPackageOf(boss.id), boss.id, missing.c_str());
    }
}

/// Whether the boss can fight. It cannot without six models or without both arm targets.
bool checkParts(const zNPCB_QZ1& boss, int chainLength) {
    // Stops at the first fault, so a boss with a wrong chain and no arm targets reports only the
    // chain.
    const char* package = xSTPackageOf(boss.id);
    if (chainLength != qz1ModelCount) {
        reportProblem(
            "%s: the hero double %08X has %d models in its chain, not %d, and stands still",
            package, boss.id, chainLength, qz1ModelCount);
        return false;
    }
    for (const QZ1Side side : {QZ1Side::Left, QZ1Side::Right}) {
        if (!boss.armTarget(side)) {
            reportProblem("%s: the hero double %08X has no %s, and stands still", package, boss.id,
                          qz1ArmTargetNames[static_cast<int>(side)]);
            return false;
        }
    }
    return true;
}

void stepBrain(zNPCB_QZ1& boss, float dt) {
    boss.periodTimer += dt;
    // The timer must pass the period, not just reach it. It restarts from zero, so any overshoot
    // is dropped. The flip comes before the brain is stepped, so a brain that has just been woken
    // already runs in this step.
    if (boss.periodTimer > qz1BrainPeriod) {
        boss.brainRunning = !boss.brainRunning;
        boss.periodTimer = 0.0f;
    }
    if (boss.brainRunning) {
        boss.psy_instinct->Timestep(dt);
    }
}

/// An old ring's changes shrink as its age jumps ahead, so that its radius, tilt and width stay
/// about where they are until it ends.
void ageStompRings(zNPCB_QZ1& boss, float dt) {
    for (xFXRing* ring : boss.stompRings) {
        if (!ring || ring->age <= ringSlowingAge) {
            continue;
        }
        // The factor has to be taken before the age moves on, as it is the old age over the new
        // one. At age 2 with a step of 0.02 seconds, the age becomes 2.1 and the factor is 2 /
        // 2.1, about 0.952. A radius change of 10 becomes about 9.52, and change times age stays
        // at 20.
        const float slowing = ring->age / (ring->age + ringSlowing * dt);
        ring->radiusChange *= slowing;
        ring->tiltChange *= slowing;
        ring->widthChange *= slowing;
        ring->age += ringSlowing * dt;
    }
}

}  // namespace

xAnimTable* ZNPC_AnimTable_BossQZ1() {
    return buildBossAnimTable("zNPCB_QZ1_Muscle", qz1States, qz1FollowUps,
                              {.standard = blendSeconds, .followUp = blendSeconds});
}

void zNPCB_QZ1::Init(xEntAsset* entAsset) {
    zNPCBoss::Init(entAsset);
    sQZ1_Ptr = this;
    const int chainLength = takeModelChain(*this);
    findHelpers(*this);
    // The helpers must be found before this check, which looks at the arm targets. The steps below
    // it dereference the six models, so an inert boss skips them.
    inert = !checkParts(*this, chainLength);
    if (!inert) {
        setUpTags(*this);
        measureArmMorphs(*this);
        checkCollisionHelpers(*this);
    }
    QZ1_ResetGlobalStuff();
}

void zNPCB_QZ1::SelfSetup() {
    QZ1_ResetGlobalStuff();
    psy_instinct = xBehaveMgr_GetSelf()->Subscribe(this);
    psy_instinct->BrainBegin();
    for (const GoalWithCallback& goal : qz1Goals) {
        // A goal that could not be added gives null and is left without its callback, while the
        // others are still registered.
        if (xGoal* added = psy_instinct->AddGoal(goal.id)) {
            added->SetCallbacks(goal.process);
        }
    }
    psy_instinct->BrainEnd();
    psy_instinct->SetSafety(GoalId::BossQZ1Idle);
}

void zNPCB_QZ1::Reset() {
    QZ1_ResetGlobalStuff();
    zNPCBoss::Reset();
    brainRunning = true;
    periodTimer = 0.0f;
    // An inert boss is given no goal, and Process never steps its brain either.
    if (!inert) {
        psy_instinct->GoalSet(GoalId::BossQZ1Idle);
    }
}

void zNPCB_QZ1::Process(xScene* scene, float dt) {
    if (!inert) {
        stepBrain(*this, dt);
    }
    // Rings are aged even while the brain rests or the boss is inert.
    ageStompRings(*this, dt);
    zNPCBoss::Process(scene, dt);
}

void zNPCB_QZ1::NewZoru(xScene* scene, float dt) {
    // Both arm collision models lose the flag before the base class does its own work, so the mark
    // from an earlier pass does not carry over into it.
    for (xEnt* collision : {armCollLeft, armCollRight}) {
        if (collision) {
            collision->model->flags.clear(ModelFlag::AnimCollFresh);
        }
    }
    zNPCBoss::NewZoru(scene, dt);
}

u32 zNPCB_QZ1::AnimPick(GoalId goal, GoalSpot, xGoal*) {
    switch (goal) {
        case GoalId::BossQZ1Idle: {
            const xAnimSingle* layer = AnimCurSingle();
            // Arms that are still down in the smash loop are raised through SmashEnd first; going
            // straight to Idle01 would skip that movement. With no current layer or state, Idle01
            // is used.
            const bool armsDown =
                layer && layer->state && layer->state->id == bossAnimHash(SmashLoop);
            return bossAnimHash(armsDown ? SmashEnd : Idle01);
        }
        case GoalId::BossQZ1Taunt:
            return bossAnimHash(Taunt01);
        case GoalId::BossQZ1Stomp:
            return bossAnimHash(AttackStomp);
        case GoalId::BossQZ1Smash:
            return bossAnimHash(SmashStart);
        case GoalId::BossQZ1Deflate:
            // Anything but the left target, null included, plays the right-hand hit.
            return bossAnimHash(sQZ1_armTgtHit == armTargetLeft ? SmashHitLeft : SmashHitRight);
        default:
            return bossAnimHash(Idle01);
    }
}

// Gives the seconds left in a running period, and zero while the brain rests.
float zNPCB_QZ1::AttackZoruLeft() {
    return brainRunning ? qz1BrainPeriod - periodTimer : 0.0f;
}

// The rest lasts only until the next brain step: the timer is then far past the period, so the
// brain flips to running with a whole period ahead. Until that step AttackZoruLeft gives zero.
void zNPCB_QZ1::HoldUpDude() {
    brainRunning = false;
    periodTimer = pastAnyPeriod;
}

// Puts the timer right at the end of a running period, so the next step with a positive time flips
// the brain to resting for a whole period. Setting brainRunning first matters, as the flip would
// otherwise wake it.
void zNPCB_QZ1::ThanksImDone() {
    brainRunning = true;
    periodTimer = qz1BrainPeriod;
}

xModelInstance* zNPCB_QZ1::armModel(QZ1Side side) const {
    return part(side == QZ1Side::Left ? QZ1Model::LeftArm : QZ1Model::RightArm);
}

xModelInstance* zNPCB_QZ1::deflatedArmModel(QZ1Side side) const {
    return part(side == QZ1Side::Left ? QZ1Model::LeftArmDeflated : QZ1Model::RightArmDeflated);
}

const xModelTag* zNPCB_QZ1::armTags(QZ1Side side) const {
    return side == QZ1Side::Left ? leftArmTags : rightArmTags;
}

xEnt* zNPCB_QZ1::armCollision(QZ1Side side) const {
    return side == QZ1Side::Left ? armCollLeft : armCollRight;
}

xEnt* zNPCB_QZ1::armTarget(QZ1Side side) const {
    return side == QZ1Side::Left ? armTargetLeft : armTargetRight;
}

// Averages the arm's tags as the model's current matrices place them, so the centre follows the
// animation. It needs the arm model to be there.
xVec3 zNPCB_QZ1::armTagCentre(QZ1Side side) const {
    const xModelInstance* arm = armModel(side);
    xVec3 sum;
    for (int index = 0; index < qz1TagsPerPart; ++index) {
        xVec3 place;
        iModelTagEval(arm->data, armTags(side)[index], arm->mat, place);
        sum += place;
    }
    return sum / static_cast<float>(qz1TagsPerPart);
}

std::array<xVec3, 2> zNPCB_QZ1::feetRingCentres() const {
    const xModelInstance* feet = part(QZ1Model::Feet);
    xVec3 places[qz1TagsPerPart];
    for (int index = 0; index < qz1TagsPerPart; ++index) {
        iModelTagEval(feet->data, feetTags[index], feet->mat, places[index]);
    }
    // Tags 0 and 1 make the first centre, 2 and 3 the second, each the midpoint of its pair: x
    // values of 1 and 3 give 2. The order of the tags in the table therefore matters, and there
    // must be at least four.
    return {(places[0] + places[1]) * 0.5f, (places[2] + places[3]) * 0.5f};
}
