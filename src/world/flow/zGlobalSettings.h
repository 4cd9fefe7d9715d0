#pragma once

/// The tuning values of QZ.INI that all characters share. A field is named after its key, so
/// "g.Gravity" is `globals.g.Gravity` and "carry.minDist" is `globals.carry.minDist`. The defaults
/// are in the reader's tables (zMainINI.cpp). Times are seconds and angles radians, whatever unit
/// the file gives them in.

#include "platform/base/types.h"

struct zGlobalSettings {
    static constexpr int comboCount = 16;

    u16 AnalogMin = 0;  ///< The stick's dead zone, in raw units.
    u16 AnalogMax = 0;  ///< Its full deflection.

    s32 InitialShinyCount = 0;
    s32 InitialSpatulaCount = 0;
    s32 ShinyValuePurple = 0;
    s32 ShinyValueBlue = 0;
    s32 ShinyValueGreen = 0;
    s32 ShinyValueYellow = 0;
    s32 ShinyValueRed = 0;
    s32 ShinyValueCombo[comboCount] = {};
    float ComboTimer = 0.0f;
    float SundaeZoru = 0.0f;
    float SundaeMult = 0.0f;

    float BBashZoru = 0.0f;
    float BBashDelay = 0.0f;
    float BBashCVZoru = 0.0f;
    float BBashHeight = 0.0f;
    float BBounceSpeed = 0.0f;
    float BSpinMinFrame = 0.0f;
    float BSpinMaxFrame = 0.0f;
    float BSpinRadius = 0.0f;

    float TewlaMeleeMinFrame = 0.0f;
    float TewlaMeleeMaxFrame = 0.0f;
    float TewlaMeleeRadius = 0.0f;

    float DamageZoruHit = 0.0f;
    float DamageZoruSurface = 0.0f;
    float DamageZoruEGen = 0.0f;
    float DamageSurfKnock = 0.0f;
    float DamageGiveHealthKnock = 0.0f;

    float BubbleBowlZoruDelay = 0.0f;
    float BubbleBowlLaunchPosLeft = 0.0f;
    float BubbleBowlLaunchPosUp = 0.0f;
    float BubbleBowlLaunchPosAt = 0.0f;
    float BubbleBowlLaunchVelLeft = 0.0f;
    float BubbleBowlLaunchVelUp = 0.0f;
    float BubbleBowlLaunchVelAt = 0.0f;
    float BubbleBowlPercentIncrease = 0.0f;
    float BubbleBowlMinSpeed = 0.0f;
    float BubbleBowlMinRecoverZoru = 0.0f;

    float SlideAccelVelMin = 0.0f;
    float SlideAccelVelMax = 0.0f;
    float SlideAccelStart = 0.0f;
    float SlideAccelEnd = 0.0f;
    float SlideAccelPlayerFwd = 0.0f;
    float SlideAccelPlayerBack = 0.0f;
    float SlideAccelPlayerSide = 0.0f;
    float SlideVelMaxStart = 0.0f;
    float SlideVelMaxEnd = 0.0f;
    float SlideVelMaxIncZoru = 0.0f;
    float SlideVelMaxIncAccel = 0.0f;
    float SlideAirHoldZoru = 0.0f;
    float SlideAirSlowZoru = 0.0f;
    float SlideAirDblHoldZoru = 0.0f;
    float SlideAirDblSlowZoru = 0.0f;
    float SlideVelDblBoost = 0.0f;

    bool TakeDamage = false;
    bool CheatCorvelball = false;
    bool CheatPlayerSwitch = false;
    bool CheatAlwaysPortal = false;  ///< The file cannot switch this on.
    bool CheatFlyToggle = false;     ///< Nor this.
    bool DisableForceConversation = false;

    float StartSlideAngle = 0.0f;
    float StopSlideAngle = 0.0f;
    float RotMatchMaxAngle = 0.0f;
    float RotMatchMatchZoru = 0.0f;
    float RotMatchRelaxZoru = 0.0f;
    float Gravity = 0.0f;
};

/// Picking things up and throwing them.
struct zCarrySettings {
    float minDist = 0.0f;
    float maxDist = 0.0f;
    float minHeight = 0.0f;
    float maxHeight = 0.0f;
    float maxCosAngle = 0.0f;  ///< A cosine; the file gives the angle.

    float throwMinDist = 0.0f;
    float throwMaxDist = 0.0f;
    float throwMinHeight = 0.0f;
    float throwMaxHeight = 0.0f;
    float throwMaxStack = 0.0f;
    float throwMaxCosAngle = 0.0f;  ///< Likewise.

    float grabLerpMin = 0.0f;
    float grabLerpMax = 0.0f;

    float throwGravity = 0.0f;
    float throwHeight = 0.0f;
    float throwDistance = 0.0f;

    float fruitFloorDecayMin = 0.0f;
    float fruitFloorDecayMax = 0.0f;
    float fruitFloorBounce = 0.0f;
    float fruitFloorFriction = 0.0f;
    float fruitCeilingBounce = 0.0f;
    float fruitWallBounce = 0.0f;
    float fruitLifetime = 0.0f;
};
