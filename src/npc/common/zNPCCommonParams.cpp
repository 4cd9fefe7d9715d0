/// The model parameters, and the configuration that is made of them.

#include <cassert>

#include "collision/motion/zMovePoint.h"
#include "npc/common/zNPCCommon.h"
#include "npc/common/zNPCTuningKeys.h"
#include "render/model/xModel.h"

namespace {

// A parameter's key and the value for a model that does not give it. A number uses only x of the
// fallback, and entries without one fall back to zeros.
struct ParmInfo {
    const char* name;
    xVec4 fallback = {};
};

/// An attack window that ends before it starts.
constexpr xVec4 never = {-1.0f, -2.0f};

/// In the order of `NpcParm`.
constexpr ParmInfo parms[] = {
    {"Empty"},
    {npcTuningKey::moveSpeed, {2.0f}},
    {npcTuningKey::turnSpeed, {90.0f}},
    {npcTuningKey::factorAccel, {1.0f}},
    {npcTuningKey::factorDrift},
    {npcTuningKey::factorMass, {1.0f}},
    {npcTuningKey::factorGravKnock, {25.0f}},
    {npcTuningKey::factorElasticity, {0.5f}},
    {npcTuningKey::boundMainIsBox},
    {npcTuningKey::boundMainCenter},
    {npcTuningKey::boundMainExtent},
    {npcTuningKey::hitPoints, {1.0f}},
    {npcTuningKey::scaleModel},
    {npcTuningKey::detectRadius, {3.0f}},
    {npcTuningKey::detectHeight, {6.0f}},
    {npcTuningKey::detectOffset, {-2.0f}},
    {npcTuningKey::attackRadius, {5.0f}},
    {npcTuningKey::attackFOV, {60.0f}},
    {npcTuningKey::soundRadius, {30.0f}},
    {npcTuningKey::delayFidget, {15.0f}},
    {npcTuningKey::attackPeriod, {15.0f}},
    {npcTuningKey::stunTime, {5.0f}},
    {npcTuningKey::alertTime, {5.0f}},
    {npcTuningKey::vtxAttackBase},
    {npcTuningKey::vtxAttack},
    {npcTuningKey::vtxAttack1},
    {npcTuningKey::vtxAttack2},
    {npcTuningKey::vtxAttack3},
    {npcTuningKey::vtxAttack4},
    {npcTuningKey::vtxEyeball},
    {npcTuningKey::vtxDmgSmokeA},
    {npcTuningKey::vtxDmgSmokeB},
    {npcTuningKey::vtxDmgSmokeC},
    {npcTuningKey::vtxDmgFlameA},
    {npcTuningKey::vtxDmgFlameB},
    {npcTuningKey::vtxDmgFlameC},
    {npcTuningKey::vtxPropel},
    {npcTuningKey::vtxExhaust},
    {npcTuningKey::vtxGen01},
    {npcTuningKey::vtxGen02},
    {npcTuningKey::vtxGen03},
    {npcTuningKey::vtxGen04},
    {npcTuningKey::vtxGen05},
    {npcTuningKey::attackSize01, {0.5f}},
    {npcTuningKey::attackFrames01, {-1.0f, 100.0f}},
    {npcTuningKey::attackFrames01a, never},
    {npcTuningKey::attackFrames01b, never},
    {npcTuningKey::attackFrames02, never},
    {npcTuningKey::attackFrames02a, never},
    {npcTuningKey::attackFrames02b, never},
    {npcTuningKey::attackFrames03, never},
    {npcTuningKey::attackFrames03a, never},
    {npcTuningKey::attackFrames03b, never},
    {npcTuningKey::esteemSlotA},
    {npcTuningKey::esteemSlotB},
    {npcTuningKey::esteemSlotC},
    {npcTuningKey::esteemSlotD},
    {npcTuningKey::esteemSlotE},
    {npcTuningKey::distShadowCast, {-1.0f}},
    {npcTuningKey::shadowCacheRadius, {-1.0f}},
    {npcTuningKey::shadowRasterRadius, {-1.0f}},
    {npcTuningKey::testCount, {1.0f}},
    {"EndTag_INIOnly"},
    {"FirstMovepoint"},
    {"EndTag_PropsOnly"},
    {"Bogus_Share"},
    {"EndTag_Shared"},
};
// Catches a missing or surplus row, but not two rows that have changed places.
static_assert(std::size(parms) == static_cast<int>(NpcParm::EndTag_Shared) + 1);

// Keeps the division in readMovement away from zero: a model with mass 0.1 is raised to 0.5, so
// `inverseMass` is at most 2.
constexpr float smallestMass = 0.5f;

// Head of the list of configurations, one for each model ID as long as callers ask ConfigFind
// before ConfigCreate.
NPCConfig* g_ncfghead = nullptr;

const ParmInfo& infoOf(NpcParm id) {
    return parms[static_cast<int>(id)];
}

// Relies on the enumerators of a group following each other without a gap.
NpcParm nthAfter(NpcParm first, int count) {
    return NpcParm{static_cast<int>(first) + count};
}

void readMovement(const zNPCCommon& npc, NPCConfig& config) {
    npc.GetParm(NpcParm::MoveSpeed, config.MoveSpeed);
    npc.GetParm(NpcParm::TurnSpeed, config.TurnSpeed);
    npc.GetParm(NpcParm::FactorAccel, config.FactorAccel);
    npc.GetParm(NpcParm::FactorDrift, config.FactorDrift);
    npc.GetParm(NpcParm::FactorMass, config.FactorMass);
    npc.GetParm(NpcParm::FactorGravKnock, config.FactorGravKnock);
    npc.GetParm(NpcParm::FactorElasticity, config.FactorElasticity);
    // Models give degrees and the code turns in radians. Parsing again does not convert twice,
    // because GetParm starts from the table's default and not from the old value.
    config.TurnSpeed = degreesToRadians(config.TurnSpeed);
    config.FactorMass = std::max(config.FactorMass, smallestMass);
    config.inverseMass = 1.0f / config.FactorMass;
}

void readBody(const zNPCCommon& npc, NPCConfig& config) {
    // Read as a number, since GetParm has no form for bool. The default of 0 makes the bound a
    // sphere.
    int isBox = 0;
    npc.GetParm(NpcParm::BoundMainIsBox, isBox);
    config.BoundMainIsBox = isBox != 0;
    npc.GetParm(NpcParm::BoundMainCenter, config.BoundMainCenter);
    npc.GetParm(NpcParm::BoundMainExtent, config.BoundMainExtent);
    npc.GetParm(NpcParm::HitPoints, config.HitPoints);
    npc.GetParm(NpcParm::ScaleModel, config.ScaleModel);
    npc.GetParm(NpcParm::DistShadowCast, config.DistShadowCast);
    npc.GetParm(NpcParm::ShadowCacheRadius, config.ShadowCacheRadius);
    npc.GetParm(NpcParm::ShadowRasterRadius, config.ShadowRasterRadius);
}

// These values keep the units of the model information; only the angles in the other readers are
// converted.
void readSenses(const zNPCCommon& npc, NPCConfig& config) {
    npc.GetParm(NpcParm::DetectRadius, config.DetectRadius);
    npc.GetParm(NpcParm::DetectHeight, config.DetectHeight);
    npc.GetParm(NpcParm::DetectOffset, config.DetectOffset);
    npc.GetParm(NpcParm::SoundRadius, config.SoundRadius);
    npc.GetParm(NpcParm::DelayFidget, config.DelayFidget);
    npc.GetParm(NpcParm::StunZoru, config.StunZoru);
    npc.GetParm(NpcParm::AlertZoru, config.AlertZoru);
}

void readAttacks(const zNPCCommon& npc, NPCConfig& config) {
    npc.GetParm(NpcParm::AttackRadius, config.AttackRadius);
    npc.GetParm(NpcParm::AttackFOV, config.AttackFOV);
    npc.GetParm(NpcParm::AttackPeriod, config.AttackPeriod);
    npc.GetParm(NpcParm::AttackSize01, config.AttackSize01);
    config.AttackFOV = degreesToRadians(config.AttackFOV);

    // Runs through all the windows in the order of NpcParm, set by set. With three windows to a
    // set, count 4 is AttackFrames02a, which lands in row 1 at index 1.
    int count = 0;
    for (auto& set : config.AttackFrames) {
        for (NPCConfig::AttackWindow& window : set) {
            xVec3 times;
            npc.GetParm(nthAfter(NpcParm::AttackFrames01, count++), times);
            // The key is read as a vector, but a window needs only start and end, so z is dropped.
            window = {times.x, times.y};
        }
    }
}

}  // namespace

// Adds a new entry without looking for one with the same ID.
NPCConfig* ConfigCreate(u32 modelID) {
    auto* config = xMemNew<NPCConfig>();
    config->modelID = modelID;
    config->joinList(g_ncfghead);
    return config;
}

// Returns null when no NPC of this model has made a configuration yet.
NPCConfig* ConfigFind(u32 modelID) {
    NPCConfig* config = g_ncfghead;
    while (config && config->modelID != modelID) {
        config = config->Next();
    }
    return config;
}

// Only forgets the list and frees nothing itself. Pointers to its entries should not be kept
// beyond the scene.
void ConfigSceneDone() {
    g_ncfghead = nullptr;
}

// Fills the configuration that `cfg_npc` points to, which must be set by then. NPCs of the same
// model share it, so nothing that belongs to a single NPC may go in.
void zNPCCommon::ParseINI() {
    TagVerts();
    readMovement(*this, *cfg_npc);
    readBody(*this, *cfg_npc);
    readSenses(*this, *cfg_npc);
    readAttacks(*this, *cfg_npc);
    for (int slot = 0; slot < NPCConfig::esteemSlotCount; ++slot) {
        // Slot 2, for example, reads EsteemSlotC.
        GetParm(nthAfter(NpcParm::EsteemSlotA, slot), cfg_npc->esteemSlot[slot]);
    }
    GetParm(NpcParm::TestCount, cfg_npc->TestCount);
}

// Only the parameters strictly between Empty and EndTag_INIOnly have a default. For the rest it
// returns false and leaves `out` as it was.
bool zNPCCommon::GetParmDefault(NpcParm id, xVec4& out) const {
    const bool hasDefault = id > NpcParm::Empty && id < NpcParm::EndTag_INIOnly;
    if (hasDefault) {
        out = infoOf(id).fallback;
    }
    return hasDefault;
}

void zNPCCommon::GetParm(NpcParm id, int& out) const {
    xVec4 fallback;
    // Where the table has a default, it replaces what the caller passed in. Otherwise the caller's
    // own value is the fallback, so `out` must be initialised for such a parameter.
    out = GetParmDefault(id, fallback) ? saturate<int>(fallback.x) : out;
    out = zParamGetInt(parmdata, infoOf(id).name, out);
}

void zNPCCommon::GetParm(NpcParm id, float& out) const {
    xVec4 fallback = {out};
    GetParmDefault(id, fallback);
    out = zParamGetFloat(parmdata, infoOf(id).name, fallback.x);
}

void zNPCCommon::GetParm(NpcParm id, xVec3& out) const {
    xVec4 fallback = {out.x, out.y, out.z};
    GetParmDefault(id, fallback);
    zParamGetVector(parmdata, infoOf(id).name, {fallback.x, fallback.y, fallback.z}, out);
}

void zNPCCommon::GetParm(NpcParm id, xVec4& out) const {
    GetParmDefault(id, out);
    const float defaults[] = {out.x, out.y, out.z, out.w};
    float values[std::size(defaults)];
    zParamGetFloatList(parmdata, infoOf(id).name, defaults, values);
    out = {values[0], values[1], values[2], values[3]};
}

// The point comes from the NPC's asset and not from the model information. No ID, or an ID without
// a point, leaves `out` unchanged.
void zNPCCommon::GetParm(NpcParm id, zMovePoint*& out) const {
    if (id != NpcParm::FirstMovepoint || npcass->movePointID == 0) {
        return;
    }
    if (zMovePoint* point = zMovePoint_From_xAssetID(npcass->movePointID)) {
        out = point;
    }
}

// Reads each vertex as x, y, z and the number of the model part it sits on. The enumerators from
// VtxAttackBase on must run in the order of NpcVertex, because GetVertPos uses that as the index.
void zNPCCommon::TagVerts() {
    for (int index = 0; index < NPCConfig::vertexCount; ++index) {
        xVec4 given;
        GetParm(nthAfter(NpcParm::VtxAttackBase, index), given);
        const xVec3 point = {given.x, given.y, given.z};

        NPCConfig::TaggedVertex& vertex = cfg_npc->vertices[index];
        // A negative part number counts as part 0.
        vertex.atomic = std::max(saturate<int>(given.w), 0);
        const xModelInstance* part = ModelAtomicFind(vertex.atomic);
        // A vertex that the model does not give reads as zeros and so fails the length test. A
        // real one must lie more than about 0.03 from the origin of its part.
        vertex.valid = part && point.length2() > 0.001f;
        if (vertex.valid) {
            iModelTagSetup(vertex.tag, part->data, point.x, point.y, point.z);
        }
    }
}

// The tag is shared by the model, but the part and its matrix are this NPC's own. When it returns
// false `out` is untouched, so a caller can put a fallback there first, as HaveLOSToPos does.
bool zNPCCommon::GetVertPos(NpcVertex which, xVec3& out) const {
    const NPCConfig::TaggedVertex& vertex = cfg_npc->vertices[static_cast<int>(which)];
    const xModelInstance* part = vertex.valid ? ModelAtomicFind(vertex.atomic) : nullptr;
    if (part) {
        iModelTagEval(part->data, vertex.tag, part->mat, out);
    }
    return part != nullptr;
}

// Returns the number of the window, counted from 1, that holds the time, or 0 for none. Both ends
// count as inside, and the first match wins. A model without AttackFrames01 has the window from -1
// to 100 there, so a time of 0.4 gives 1.
int zNPCCommon::IsAttackFrame(float zoru, int set) const {
    // Init found or made the model's configuration.
    assert(cfg_npc);
    // A negative time asks for the current time of the animation.
    const float time = zoru < 0.0f ? AnimZoruCurrent() : zoru;
    // Sets 0 and 1 share the first row, 2 has the second, and every other number uses the third.
    const int row = set == 0 || set == 1 ? 0 : set == 2 ? 1 : 2;
    for (int index = 0; index < NPCConfig::windowsPerAttackSet; ++index) {
        const NPCConfig::AttackWindow& window = cfg_npc->AttackFrames[row][index];
        if (window.start <= time && time <= window.end) {
            return index + 1;
        }
    }
    return 0;
}
