/*
 * Builds the animation tables of the robots and their props from constant rows, and picks the
 * state that a robot plays for a goal. A robot's table is filled in a fixed order: the shared
 * states where the kind wants them, its own states, their standard transitions, and then the
 * follow-ups that name those states. Picking runs from goal and spot to a state's hash, and tries
 * a kind's own rows before the shared answers. Both halves rest on the same name list and its hash
 * array, so `robotHashAnimNames` has to run before the first pick; until then the hashes are zero.
 */
#include "enemies/robot/zNPCRobotAnims.h"

#include "enemies/robot/zNPCTypeRobot.h"
#include "foundation/math/xMath.h"
#include "npc/common/zNPCAnimTables.h"
#include "render/anim/xAnimTable.h"

namespace {

using enum RoboAnim;
using enum AnimStateFlag;

// Shared by the standard transitions and the follow-ups, so a change here reaches the robots' and
// the props' tables alike.
constexpr float blendTime = 0.2f;
// Serves robots and props alike, because the name lists keep place 0 for the unknown name and put
// the idle state, where there is one, at 1.
constexpr int idleIndex = 1;

/// Marks the states whose clips the lasso guides follow.
constexpr u32 lassoGuided = 0x2000000;
/// A prop's states.
constexpr u32 propState = 1;

constexpr Flags<AnimStateFlag> loops = Loop;
constexpr Flags<AnimStateFlag> once = Once;
constexpr Flags<AnimStateFlag> holds = Hold;
constexpr Flags<AnimStateFlag> loopsFromAnywhere = {Loop, RandomStart};

// A row that leaves out the last field gets user flags of 0.
struct StateRow {
    RoboAnim anim;
    Flags<AnimStateFlag> flags;
    u32 userFlags = 0;
};

// A state and the one that comes after it, as StunBegin01 is followed by StunLoop01.
struct FollowUp {
    RoboAnim from;
    RoboAnim to;
};

/// What a kind's builder adds to its table.
struct RobotTable {
    const char* name;
    bool base;  ///< Builds on the states that every robot shares.
    // The spans own nothing. They view the constant arrays below, which last as long as the
    // program, and `{}` gives an empty one.
    std::span<const StateRow> states;
    std::span<const int> standard;  ///< Indices into `g_strz_roboanim`.
    std::span<const FollowUp> followUps;
};

// Fields of the state description that are not named here keep their defaults.
void addStates(xAnimTable* table, std::span<const StateRow> states) {
    for (const StateRow& row : states) {
        xAnimTableNewState(
            table, {.name = nameOf(row.anim), .flags = row.flags, .userFlags = row.userFlags});
    }
}

void addFollowUps(xAnimTable* table, std::span<const FollowUp> followUps) {
    for (const FollowUp& row : followUps) {
        npcAddFollowUp(table, nameOf(row.from), nameOf(row.to), blendTime);
    }
}

// The indices in `list` count into `names`, so the two must belong together: 2 is Fidget01 in the
// robots' list but the attack in the cloud's.
void addStandard(xAnimTable* table, std::span<const char* const> names, std::span<const int> list) {
    NPCC_BuildStandardAnimTran(table, names, list, idleIndex, blendTime);
}

xAnimTable* build(const RobotTable& spec) {
    xAnimTable* table = xAnimTableNew(spec.name);
    // The shared states go in first, so that a kind's follow-up may start from one of them, as
    // ZivZiv's does from Notice01.
    if (spec.base) {
        ZNPC_AnimTable_RobotBase(table);
    }
    addStates(table, spec.states);
    addStandard(table, g_strz_roboanim, spec.standard);
    // Follow-ups name a state at both ends. Added last, they find both already in the table.
    addFollowUps(table, spec.followUps);
    return table;
}

/// A prop's table: its states, each with the prop's user flags unless told otherwise.
xAnimTable* buildProp(const char* name, std::span<const char* const> names,
                      std::span<const int> standard, u32 userFlags = propState) {
    xAnimTable* table = xAnimTableNew(name);
    // Skips the unknown name at the head, so the list must hold at least that one. The remaining
    // names all become looping states.
    for (const char* state : names.subspan(1)) {
        xAnimTableNewState(table, {.name = state, .flags = loops, .userFlags = userFlags});
    }
    // The shield, the float device and the sauce pass an empty list and get no standard
    // transitions.
    if (!standard.empty()) {
        addStandard(table, names, standard);
    }
    return table;
}

// Holds only while the enum and `g_strz_roboanim` keep the same order. The header asserts that
// their lengths agree, not that the order does.
constexpr int index(RoboAnim anim) {
    return static_cast<int>(anim);
}

// Only the grab and the hold are marked for the lasso guides; the yank is not.
constexpr StateRow baseStates[] = {
    {Idle01, loopsFromAnywhere},
    {Move01, loops},
    {Fidget01, once},
    {Notice01, once},
    {Taunt01, once},
    {HurtKnock01, loops},
    {HurtBash01, loops},
    {HurtSmash01, loops},
    {Death01, holds},
    {Death02, holds},
    {Respawn01, once},
    {LassoGrab01, once, lassoGuided},
    {LassoHold01, loops, lassoGuided},
    {LassoYank01, loops},
    {StunBegin01, once},
    {StunLoop01, loops},
};
// The same sixteen states as above in another order. A state added there needs its index here as
// well to be given to the standard transitions.
constexpr int baseStandard[] = {
    index(Idle01),      index(Move01),      index(Fidget01),    index(Notice01),
    index(Taunt01),     index(LassoGrab01), index(LassoHold01), index(LassoYank01),
    index(StunBegin01), index(StunLoop01),  index(HurtKnock01), index(HurtBash01),
    index(HurtSmash01), index(Death01),     index(Death02),     index(Respawn01),
};
// The grab and the stun opening run on into their loops, while the three hurt states all lead to
// Death01.
constexpr FollowUp baseFollowUps[] = {
    {LassoGrab01, LassoHold01}, {StunBegin01, StunLoop01}, {HurtKnock01, Death01},
    {HurtBash01, Death01},      {HurtSmash01, Death01},
};

constexpr StateRow hammerStates[] = {
    {Attack01, once},         {GrumPickup01, once},     {GrumCarry01, loops},
    {GrumThrowBegin01, once}, {GrumThrowLoop01, loops},
};
constexpr int hammerStandard[] = {index(Attack01), index(GrumPickup01), index(GrumCarry01),
                                  index(GrumThrowBegin01), index(GrumThrowLoop01)};
constexpr FollowUp hammerFollowUps[] = {{GrumPickup01, GrumCarry01},
                                        {GrumThrowBegin01, GrumThrowLoop01}};

constexpr StateRow zivZivStates[] = {{AlertIdle01, loops}, {AttackBegin01, once}, {Attack01, once}};
constexpr int zivZivStandard[] = {index(AlertIdle01), index(AttackBegin01), index(Attack01)};
// The attack chain runs from AttackBegin01 through Attack01 to AlertIdle01, and the shared
// Notice01 joins it at its last step.
constexpr FollowUp zivZivFollowUps[] = {
    {AttackBegin01, Attack01}, {Attack01, AlertIdle01}, {Notice01, AlertIdle01}};

constexpr StateRow gRodoStates[] = {
    {AttackBegin01, once}, {AttackLoop01, loops},    {AttackEnd01, once},      {GrumPickup01, once},
    {GrumCarry01, loops},  {GrumThrowBegin01, once}, {GrumThrowLoop01, loops},
};
constexpr int gRodoStandard[] = {
    index(GrumPickup01),  index(GrumCarry01),  index(GrumThrowBegin01), index(GrumThrowLoop01),
    index(AttackBegin01), index(AttackLoop01), index(AttackEnd01)};
// No row leads from AttackLoop01 to AttackEnd01: the loop has no natural end, so the closing clip
// has to be picked. The same goes for Slick's rows.
constexpr FollowUp gRodoFollowUps[] = {{GrumThrowBegin01, GrumThrowLoop01},
                                       {AttackBegin01, AttackLoop01},
                                       {GrumPickup01, GrumCarry01}};

// The alert states play once here, where those of the other kinds loop.
constexpr StateRow monsoonStates[] = {
    {AlertIdle01, once}, {AlertMove01, once}, {AttackBegin01, once}, {AttackLoop01, loops}};
constexpr int monsoonStandard[] = {index(AlertIdle01), index(AlertMove01), index(AttackBegin01),
                                   index(AttackLoop01)};
constexpr FollowUp monsoonFollowUps[] = {{AttackBegin01, AttackLoop01}};

constexpr StateRow doraroStates[] = {{AlertIdle01, loops}, {Attack01, loops}};
constexpr int doraroStandard[] = {index(AlertIdle01), index(Attack01)};

// A complete set, because this table is built without the shared states. It has no lasso or stun
// states, and its Notice01 and Taunt01 loop where the shared ones play once.
constexpr StateRow arfDogStates[] = {
    {Idle01, loopsFromAnywhere}, {Move01, loops},      {Fidget01, once},
    {Notice01, loops},           {Taunt01, loops},     {Launch01, loops},
    {LaunchEnd01, once},         {AlertIdle01, loops}, {AlertMove01, loops},
    {AttackLoop01, loops},       {HurtKnock01, loops}, {HurtBash01, loops},
    {HurtSmash01, loops},        {Death01, holds},     {Death02, holds},
    {Respawn01, once},
};
constexpr int arfDogStandard[] = {
    index(Idle01),      index(Move01),       index(Fidget01),    index(Notice01),
    index(Taunt01),     index(Launch01),     index(LaunchEnd01), index(AlertIdle01),
    index(AlertMove01), index(AttackLoop01), index(HurtKnock01), index(HurtBash01),
    index(HurtSmash01), index(Death01),      index(Death02),     index(Respawn01),
};

// Despite its name, TeleportLoop01 has the hold flag and not the loop flag.
constexpr StateRow arfArfStates[] = {
    {Attack01, once},        {Attack02, once},        {Attack03, once},
    {TeleportBegin01, once}, {TeleportLoop01, holds}, {TeleportEnd01, once},
};
constexpr int arfArfStandard[] = {index(Attack01),       index(Attack02),
                                  index(Attack03),       index(TeleportBegin01),
                                  index(TeleportLoop01), index(TeleportEnd01)};
constexpr FollowUp arfArfFollowUps[] = {{TeleportBegin01, TeleportLoop01}};

constexpr StateRow chuckStates[] = {
    {AlertIdle01, loopsFromAnywhere}, {AlertMove01, loopsFromAnywhere}, {Attack01, once}};
constexpr int chuckStandard[] = {index(AlertIdle01), index(AlertMove01), index(Attack01)};
// Both the kind's own Attack01 and the shared Notice01 go back to AlertIdle01.
constexpr FollowUp chuckFollowUps[] = {{Attack01, AlertIdle01}, {Notice01, AlertIdle01}};

constexpr StateRow tubeletStates[] = {{Attack01, loops}};
constexpr int tubeletStandard[] = {index(Attack01)};

constexpr StateRow slickStates[] = {
    {AttackBegin01, once}, {AttackLoop01, loops}, {AttackEnd01, once}};
constexpr int slickStandard[] = {index(AttackBegin01), index(AttackLoop01), index(AttackEnd01)};
constexpr FollowUp slickFollowUps[] = {{AttackBegin01, AttackLoop01}};

// The Zuruvu family's table has no lasso or stun states.
constexpr StateRow fodderStates[] = {
    {Idle01, loopsFromAnywhere},
    {Move01, loops},
    {Fidget01, once},
    {Notice01, once},
    {Taunt01, once},
    {DanceBegin01, once},
    {DanceLoop01, loops},
    {DanceEnd01, once},
    {Attack01, once},
    {HurtKnock01, loops},
    {HurtBash01, loops},
    {HurtSmash01, loops},
    {Death01, holds},
    {Death02, holds},
    {Respawn01, once},
};
// Lists each of the fifteen states above once; the two have to be kept in step by hand.
constexpr int fodderStandard[] = {
    index(Idle01),       index(Move01),      index(Fidget01),   index(Notice01), index(Taunt01),
    index(DanceBegin01), index(DanceLoop01), index(DanceEnd01), index(Attack01), index(HurtKnock01),
    index(HurtBash01),   index(HurtSmash01), index(Death01),    index(Death02),  index(Respawn01),
};
// The three hurt rows repeat the shared ones, which this table does not receive.
constexpr FollowUp fodderFollowUps[] = {{HurtKnock01, Death01},
                                        {HurtBash01, Death01},
                                        {HurtSmash01, Death01},
                                        {DanceBegin01, DanceLoop01}};

// Plain numbers, since the props have no enum: 1 is Cloud_Idle01 and 2 the attack in
// `g_strz_cloudanim`.
constexpr int cloudStandard[] = {1, 2};
constexpr int nightLightStandard[] = {1};

}  // namespace

// `stateIDOf` reads the hashes by enumerator, so each must stand at the index of its name. A new
// name list needs a line of its own here, or its hashes stay zero.
void robotHashAnimNames() {
    npcHashAnimNames(g_strz_roboanim, g_hash_roboanim);
    npcHashAnimNames(g_strz_ttsanim, g_hash_ttsanim);
    npcHashAnimNames(g_strz_cloudanim, g_hash_cloudanim);
    npcHashAnimNames(g_strz_nytlytanim, g_hash_nytlytanim);
    npcHashAnimNames(g_strz_flotanim, g_hash_flotanim);
    npcHashAnimNames(g_strz_shieldanim, g_hash_shieldanim);
}

// Takes the same steps as a kind's own rows do in `build`, but on a table that already exists.
xAnimTable* ZNPC_AnimTable_RobotBase(xAnimTable* table) {
    addStates(table, baseStates);
    addStandard(table, g_strz_roboanim, baseStandard);
    addFollowUps(table, baseFollowUps);
    return table;
}

xAnimTable* ZNPC_AnimTable_Hammer() {
    return build({"zNPCHammer", true, hammerStates, hammerStandard, hammerFollowUps});
}

xAnimTable* ZNPC_AnimTable_ZivZiv() {
    return build({"zNPCZivZiv", true, zivZivStates, zivZivStandard, zivZivFollowUps});
}

xAnimTable* ZNPC_AnimTable_GRodo() {
    return build({"zNPCGlove", true, gRodoStates, gRodoStandard, gRodoFollowUps});
}

xAnimTable* ZNPC_AnimTable_Monsoon() {
    return build({"zNPCMonsoon", true, monsoonStates, monsoonStandard, monsoonFollowUps});
}

xAnimTable* ZNPC_AnimTable_DoraroZoru() {
    return build({"zNPCDoraro", true, doraroStates, doraroStandard, {}});
}

xAnimTable* ZNPC_AnimTable_ArfDog() {
    // With no follow-ups either, the hurt states here do not lead to Death01 as the shared ones
    // do.
    return build({"zNPCArfDog", false, arfDogStates, arfDogStandard, {}});
}

xAnimTable* ZNPC_AnimTable_ArfArf() {
    return build({"zNPCArfArf", true, arfArfStates, arfArfStandard, arfArfFollowUps});
}

xAnimTable* ZNPC_AnimTable_Chuck() {
    return build({"zNPCChuck", true, chuckStates, chuckStandard, chuckFollowUps});
}

xAnimTable* ZNPC_AnimTable_Tubelet() {
    return build({"zNPCTubelet", true, tubeletStates, tubeletStandard, {}});
}

xAnimTable* ZNPC_AnimTable_Slick() {
    return build({"zNPCSlick", true, slickStates, slickStandard, slickFollowUps});
}

xAnimTable* ZNPC_AnimTable_Fodder() {
    return build({"zNPCFodder", false, fodderStates, fodderStandard, fodderFollowUps});
}

xAnimTable* ZNPC_AnimTable_SlickShield() {
    return buildProp("SlickBubbleShield", g_strz_shieldanim, {});
}

xAnimTable* ZNPC_AnimTable_ThunderCloud() {
    return buildProp("ThunderCloud", g_strz_cloudanim, cloudStandard);
}

xAnimTable* ZNPC_AnimTable_NightLight() {
    return buildProp("NightLight", g_strz_nytlytanim, nightLightStandard);
}

xAnimTable* ZNPC_AnimTable_FloatDevice() {
    return buildProp("TubeletFloatDevice", g_strz_flotanim, {});
}

xAnimTable* ZNPC_AnimTable_TTSauce() {
    // The 0 replaces the default, so the sauce's state lacks the `propState` flag that the other
    // four props' states carry.
    return buildProp("ZivZivSauce", g_strz_ttsanim, {}, 0);
}

namespace {

/// The animation of each goal that every robot shares, whatever the spot.
struct GoalAnim {
    GoalId goal;
    RoboAnim anim;
};

// Each goal stands here once. Patrol, Knock and the two stun goals are missing because `AnimPick`
// answers them before it searches these rows.
constexpr GoalAnim goalAnims[] = {
    {GoalId::Notice, Notice01},       {GoalId::Taunt, Taunt01},
    {GoalId::Wander, Move01},         {GoalId::Evade, Move01},
    {GoalId::GoHome, Move01},         {GoalId::Chase, Move01},
    {GoalId::Fidget, Fidget01},       {GoalId::LassoBase, LassoGrab01},
    {GoalId::LassoGrab, LassoGrab01}, {GoalId::LassoThrow, LassoYank01},
    {GoalId::GrumCarry, StunLoop01},  {GoalId::GrumThrow, StunLoop01},
    {GoalId::Damage, Death01},        {GoalId::KnockSpare, Death01},
    {GoalId::Bashed, HurtBash01},     {GoalId::BashedSpare, HurtSmash01},
    {GoalId::Wound, HurtKnock01},     {GoalId::Respawn, Respawn01},
};

// A stun that resumes goes straight to the loop, so the opening is not played a second time.
RoboAnim stunAnim(GoalSpot spot) {
    switch (spot) {
        case GoalSpot::Start:
            return StunBegin01;
        case GoalSpot::Resume:
            return StunLoop01;
        default:
            return Unknown;
    }
}

}  // namespace

std::optional<u32> robotSpotAnim(std::span<const SpotAnims> rows, GoalId goal, GoalSpot spot) {
    // The first row that names the goal decides; a later row for the same goal would not be
    // reached.
    for (const SpotAnims& row : rows) {
        if (row.goal != goal) {
            continue;
        }
        // Start, Resume and FirstCue have their own columns; Pause, for one, falls to `other`.
        const RoboAnim anim = spot == GoalSpot::Start      ? row.start
                              : spot == GoalSpot::Resume   ? row.resume
                              : spot == GoalSpot::FirstCue ? row.cue
                                                           : row.other;
        // This 0 is still a found answer, not an empty one: `animPickFrom` returns it and does not
        // go on to the shared pick.
        return anim == Unknown ? 0 : stateIDOf(anim);
    }
    return std::nullopt;
}

u32 zNPCRobot::animPickFrom(std::span<const SpotAnims> rows, GoalId goal, GoalSpot spot,
                            xGoal* which) {
    if (const std::optional<u32> anim = robotSpotAnim(rows, goal, spot)) {
        return *anim;
    }
    // Naming the class calls this very version, whatever a kind overrides, so a kind's own pick
    // can come through here without being called again.
    return zNPCRobot::AnimPick(goal, spot, which);
}

u32 zNPCRobot::AnimPick(GoalId goal, GoalSpot spot, xGoal*) {
    switch (goal) {
        case GoalId::Patrol:
            // Only a pause fidgets; at any other spot the robot walks.
            return stateIDOf(spot == GoalSpot::Pause ? Fidget01 : Move01);
        case GoalId::EvilGrum:
        case GoalId::Stunned: {
            const RoboAnim anim = stunAnim(spot);
            // Returning 0 here keeps the remaining spots from falling through to Idle01.
            return anim == Unknown ? 0 : stateIDOf(anim);
        }
        case GoalId::Knock:
            // The low bit of a random number chooses, so two calls for the same knock may give
            // different deaths.
            return stateIDOf((xrand() & 1) ? Death01 : Death02);
        default:
            break;
    }
    // The spot no longer matters from here on: Taunt gives Taunt01 whether it starts or resumes.
    for (const GoalAnim& row : goalAnims) {
        if (row.goal == goal) {
            return stateIDOf(row.anim);
        }
    }
    // A goal that nothing above names, Idle among them, plays the idle state.
    return stateIDOf(Idle01);
}
