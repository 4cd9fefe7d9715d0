#pragma once

/// While on, it throws lightning at one of the objects that its links name. The player tests itself
/// against the arc.

#include "world/entity/zEnt.h"
#include "world/objects/zEGeneratorAsset.h"

struct xAnimFile;
struct zLightning;

struct zEGenerator : zEnt {
    static constexpr BaseType kind = BaseType::ElectricGenerator;

    const zEGeneratorAsset* generatorAsset = nullptr;
    Flags<GeneratorFlag> generatorFlags;
    u16 targetCount = 0;
    float onTimer = 0.0f;
    xAnimFile* animFile = nullptr;
    xVec3 arcSource;  ///< Both in the world.
    xVec3 arcTarget;
    xVec3 targetOffset;
    xBase* target = nullptr;
    zLightning* arcs[2] = {};

    bool isOn() const { return generatorFlags.has(GeneratorFlag::On); }
};

bool zEGenerator_Init(zEGenerator* generator, AssetView asset);
void zEGenerator_Setup(zEGenerator* generator);
void zEGenerator_Reset(zEGenerator* generator);

/// Whether it is on is not saved.
void zEGenerator_Save(const zEGenerator* generator, xSerial* serial);
void zEGenerator_Load(zEGenerator* generator, xSerial* serial);

/// Turning it on while it is on picks a new target.
void zEGenerator_TurnOn(zEGenerator* generator);
void zEGenerator_TurnOff(zEGenerator* generator);
void zEGenerator_ToggleOn(zEGenerator* generator);
