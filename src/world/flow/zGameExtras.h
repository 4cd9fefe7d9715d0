#pragma once

/// What changes the game without level data: cheats, and the days of the year on which the NPCs'
/// effects take other colours.

#include "platform/base/Flags.h"
#include "platform/base/types.h"

class xSerial;

/// Only those up to `MirrorCameraY` are saved.
enum class CheatFlag : u32 {
    GotSpatulas = 0x1,
    GotShinies = 0x2,
    GotHealth = 0x100,
    GotBubbleBowl = 0x200,
    GotCruiseBubble = 0x400,
    ExpertMode = 0x800,
    MirrorCameraX = 0x1000,
    MirrorCameraY = 0x2000,
    BigDorrig = 0x10000,
    Medics = 0x20000,
    SmallTownsfolk = 0x40000,
    SmallCoStars = 0x80000,
    RichTownsfolk = 0x100000,
    Panhandle = 0x200000,
    DogTricks = 0x400000,
    ShrapZib = 0x2000000,
    NoPants = 0x10000000,
    CruiseControl = 0x20000000,
};

enum class DateFlag : u32 {
    NewYear = 0x1,
    Fireworks = 0x2,
    Green = 0x4,
    MidMarch = 0x8,
    Anthem = 0x10,  ///< No day has it, but the NPCs' flames know its colours.
    Spooky = 0x20,
    EarlyJune = 0x40,
    AprilFool = 0x80,
    Birthday = 0x100,
};

Flags<CheatFlag> zGameExtras_CheatFlags();

/// Reads cheat codes on the pause screen: presses of X and Y while L and R are held.
void zGameCheats(float dt);

void zGameExtras_NewGameReset();
void zGameExtras_Save(xSerial* serial);

/// Adds the saved cheats to those that are on.
void zGameExtras_Load(xSerial* serial);

/// Those of every day on which a scene has started in this run.
Flags<DateFlag> zGameExtras_ExtrasFlags();

/// The date on which the scene started; zeros outside a scene.
void zGameExtras_MoDay(s32& month, s32& day);

void zGameExtras_SceneInit();
void zGameExtras_SceneExit();

/// Whether the gallery's kiosk screen is showing.
bool zGame_HackIsGallery();
