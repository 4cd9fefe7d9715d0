/*
 * Holds the text keys under which a model's tuning values are looked up. The table in
 * zNPCCommonParams.cpp pairs most of them with a default, and GetParm goes from an NpcParm to its
 * row there and on to the key. The order here has no effect, but the order of that table must
 * match NpcParm. A new tuning value therefore needs a key here, and an enumerator and a row at the
 * same position. If a key's text no longer matches the model information, the default is used.
 */
#pragma once

/// The keys of an NPC model's tuning, as its model information spells them. The reader's table
/// of defaults, the sample's models and the tests' own models all use these names.
namespace npcTuningKey {

inline constexpr const char* moveSpeed = "MoveSpeed";
// Given in degrees for each unit of time and turned into radians when it is read; AttackFOV is in
// degrees too.
inline constexpr const char* turnSpeed = "TurnSpeed";
inline constexpr const char* factorAccel = "FactorAccel";
inline constexpr const char* factorDrift = "FactorDrift";
inline constexpr const char* factorMass = "FactorMass";
inline constexpr const char* factorGravKnock = "FactorGravKnock";
inline constexpr const char* factorElasticity = "FactorElasticity";
// Any number but 0 makes the bound a box. It also decides how BoundMainExtent is read: as three
// whole edges, or as a radius in x.
inline constexpr const char* boundMainIsBox = "BoundMainIsBox";
inline constexpr const char* boundMainCenter = "BoundMainCenter";
inline constexpr const char* boundMainExtent = "BoundMainExtent";
inline constexpr const char* hitPoints = "HitPoints";
inline constexpr const char* scaleModel = "ScaleModel";
inline constexpr const char* detectRadius = "DetectRadius";
inline constexpr const char* detectHeight = "DetectHeight";
inline constexpr const char* detectOffset = "DetectOffset";
inline constexpr const char* attackRadius = "AttackRadius";
inline constexpr const char* attackFOV = "AttackFOV";
inline constexpr const char* soundRadius = "SoundRadius";
inline constexpr const char* delayFidget = "DelayFidget";
inline constexpr const char* attackPeriod = "AttackPeriod";
// For this key and the next, the text differs from the constant's name. The text is what has to
// match the models.
inline constexpr const char* stunTime = "StunZoru";
inline constexpr const char* alertTime = "AlertZoru";
// From here to VtxGen05 each value has four numbers: a point and the model part it belongs to.
inline constexpr const char* vtxAttackBase = "VtxAttackBase";
inline constexpr const char* vtxAttack = "VtxAttack";
inline constexpr const char* vtxAttack1 = "VtxAttack1";
inline constexpr const char* vtxAttack2 = "VtxAttack2";
inline constexpr const char* vtxAttack3 = "VtxAttack3";
inline constexpr const char* vtxAttack4 = "VtxAttack4";
inline constexpr const char* vtxEyeball = "VtxEyeball";
inline constexpr const char* vtxDmgSmokeA = "VtxDmgSmokeA";
inline constexpr const char* vtxDmgSmokeB = "VtxDmgSmokeB";
inline constexpr const char* vtxDmgSmokeC = "VtxDmgSmokeC";
inline constexpr const char* vtxDmgFlameA = "VtxDmgFlameA";
inline constexpr const char* vtxDmgFlameB = "VtxDmgFlameB";
inline constexpr const char* vtxDmgFlameC = "VtxDmgFlameC";
inline constexpr const char* vtxPropel = "VtxPropel";
inline constexpr const char* vtxExhaust = "VtxExhaust";
inline constexpr const char* vtxGen01 = "VtxGen01";
inline constexpr const char* vtxGen02 = "VtxGen02";
inline constexpr const char* vtxGen03 = "VtxGen03";
inline constexpr const char* vtxGen04 = "VtxGen04";
inline constexpr const char* vtxGen05 = "VtxGen05";
inline constexpr const char* attackSize01 = "AttackSize01";
// For the nine AttackFrames keys, the number names the attack set, and the plain key, `a` and `b`
// are its first, second and third window. Each gives a start and an end time.
inline constexpr const char* attackFrames01 = "AttackFrames01";
inline constexpr const char* attackFrames01a = "AttackFrames01a";
inline constexpr const char* attackFrames01b = "AttackFrames01b";
inline constexpr const char* attackFrames02 = "AttackFrames02";
inline constexpr const char* attackFrames02a = "AttackFrames02a";
inline constexpr const char* attackFrames02b = "AttackFrames02b";
inline constexpr const char* attackFrames03 = "AttackFrames03";
inline constexpr const char* attackFrames03a = "AttackFrames03a";
inline constexpr const char* attackFrames03b = "AttackFrames03b";
// The five slots are read in a loop that counts on from A, so their rows in the table must stay
// together.
inline constexpr const char* esteemSlotA = "EsteemSlotA";
inline constexpr const char* esteemSlotB = "EsteemSlotB";
inline constexpr const char* esteemSlotC = "EsteemSlotC";
inline constexpr const char* esteemSlotD = "EsteemSlotD";
inline constexpr const char* esteemSlotE = "EsteemSlotE";
inline constexpr const char* distShadowCast = "DistShadowCast";
inline constexpr const char* shadowCacheRadius = "ShadowCacheRadius";
inline constexpr const char* shadowRasterRadius = "ShadowRasterRadius";
inline constexpr const char* testCount = "TestCount";

/// The talk animations, counted from 1, that a line has to ask for: read from the models of the
/// townsfolk and of the heroes alike.
inline constexpr const char* nonRandomTalkAnims = "NonRandomTalkAnims";

}  // namespace npcTuningKey
