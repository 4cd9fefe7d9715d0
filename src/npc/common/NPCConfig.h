#pragma once

/// The tuning of an NPC model, read from the parameters of its model information.

#include "npc/brain/xListItem.h"
#include "npc/support/NpcSound.h"
#include "render/model/iModel.h"

/// Each is looked up under its own name. Defaults are in zNPCCommonParams.cpp.
enum class en_npcparm {
    Empty,
    MoveSpeed,
    TurnSpeed,
    FactorAccel,
    FactorDrift,
    FactorMass,
    FactorGravKnock,
    FactorElasticity,
    BoundMainIsBox,
    BoundMainCenter,
    BoundMainExtent,
    HitPoints,
    ScaleModel,
    DetectRadius,
    DetectHeight,
    DetectOffset,
    AttackRadius,
    AttackFOV,
    SoundRadius,
    DelayFidget,
    AttackPeriod,
    StunZoru,
    AlertZoru,
    VtxAttackBase,  ///< The first of the vertices, which are in the order of `NpcVertex`.
    VtxGen05 = VtxAttackBase + 19,
    AttackSize01,
    AttackFrames01,  ///< The first of three sets of three windows.
    AttackFrames03b = AttackFrames01 + 8,
    EsteemSlotA,
    EsteemSlotE = EsteemSlotA + 4,
    DistShadowCast,
    ShadowCacheRadius,
    ShadowRasterRadius,
    TestCount,
    EndTag_INIOnly,
    FirstMovepoint,  ///< From the NPC's own asset.
    EndTag_PropsOnly,
    Bogus_Share,
    EndTag_Shared,
};
using NpcParm = en_npcparm;

/// The points of a model that follow its skin and can be asked for.
enum class NpcVertex {
    AttackBase,
    Attack,
    Attack1,
    Attack2,
    Attack3,
    Attack4,
    Eyeball,
    DmgSmokeA,
    DmgSmokeB,
    DmgSmokeC,
    DmgFlameA,
    DmgFlameB,
    DmgFlameC,
    Propel,
    Exhaust,
    Gen01,
    Gen02,
    Gen03,
    Gen04,
    Gen05,
};

/// Shared by all NPCs of one model in a scene. Angles are in radians, though the parameters give
/// degrees, and times in seconds.
struct NPCConfig : xListItem<NPCConfig> {
    static constexpr int vertexCount = 20;
    static constexpr int attackSetCount = 3;
    static constexpr int windowsPerAttackSet = 3;
    static constexpr int esteemSlotCount = 5;

    struct TaggedVertex {
        xModelTag tag;
        int atomic = 0;  ///< Its place in the model chain.
        bool valid = false;
    };

    /// A span of animation time.
    struct AttackWindow {
        float start = 0.0f;
        float end = 0.0f;
    };

    u32 modelID = 0;

    float MoveSpeed = 0.0f;
    float TurnSpeed = 0.0f;
    float FactorAccel = 0.0f;
    float FactorDrift = 0.0f;
    float FactorMass = 0.0f;
    float inverseMass = 0.0f;
    float FactorGravKnock = 0.0f;
    float FactorElasticity = 0.0f;

    bool BoundMainIsBox = false;
    xVec3 BoundMainCenter;  ///< From the NPC's position, in the world's axes.
    xVec3 BoundMainExtent;  ///< The edges of a box; for a sphere, x is the radius.
    int HitPoints = 0;
    xVec3 ScaleModel;  ///< Zero for none.

    float DetectRadius = 0.0f;
    float DetectHeight = 0.0f;
    float DetectOffset = 0.0f;
    float AttackRadius = 0.0f;
    float AttackFOV = 0.0f;
    float SoundRadius = 0.0f;
    float DelayFidget = 0.0f;
    float AttackPeriod = 0.0f;
    float StunZoru = 0.0f;
    float AlertZoru = 0.0f;

    TaggedVertex vertices[vertexCount];
    float AttackSize01 = 0.0f;
    AttackWindow AttackFrames[attackSetCount][windowsPerAttackSet];
    int esteemSlot[esteemSlotCount] = {};  ///< The values of the shiny objects that it leaves.

    float DistShadowCast = 0.0f;
    float ShadowCacheRadius = 0.0f;
    float ShadowRasterRadius = 0.0f;
    int TestCount = 0;

    // Filled by the kinds, in `ParseINI`.
    NPCSndTable ownSounds;    ///< The first table, whose sounds are the likelier.
    NPCSndTable otherSounds;  ///< The second.
    u8 talk_anims[4] = {};    ///< Which talk animations a townsperson may choose from.
    u8 cnt_talkAnims = 0;
};

NPCConfig* ConfigCreate(u32 modelID);
NPCConfig* ConfigFind(u32 modelID);
/// Forgets them all. Their memory goes with the scene.
void ConfigSceneDone();
