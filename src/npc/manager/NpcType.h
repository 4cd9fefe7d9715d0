#pragma once

#include "platform/base/types.h"

/// The type code of an NPC. zNPCTypes.cpp says which class each one is.
enum class en_NPCTYPES : u32 {
    Unknown = 0,

    // Plain, and the bases of the families.
    Basic = fourCC("NT00"),
    Common = fourCC("NT01"),
    Ambient = fourCC("NTS0"),
    Villager = fourCC("NTS1"),
    Robot = fourCC("NTS2"),
    Boss = fourCC("NTS3"),
    Test = fourCC("NTS4"),
    BadGuy = fourCC("NTS5"),

    // Townsfolk.
    Fish = fourCC("NTF0"),
    FishMale = fourCC("NTF1"),
    FishFemale = fourCC("NTF2"),
    FishElder = fourCC("NTF3"),
    FishEldess = fourCC("NTF4"),
    FishBoy = fourCC("NTF5"),
    FishGirl = fourCC("NTF6"),
    BalloonBoy = fourCC("NTF7"),
    Mewlet = fourCC("NTF8"),
    Orvane = fourCC("NTF9"),
    OrvaneMusic = fourCC("NTF:"),
    OrvaneBandaid = fourCC("NTF;"),
    GrimwakeNpc = fourCC("NTF<"),
    TewlaBikini = fourCC("NTF="),
    TewlaNpc = fourCC("NTF>"),
    GrumboNpc = fourCC("NTF?"),
    CorvelNpc = fourCC("NTF@"),
    DorrigNpc = fourCC("NTFA"),
    MrVellick = fourCC("NTFB"),
    MsQuennas = fourCC("NTFC"),
    Ulvaro = fourCC("NTFD"),
    Frothling = fourCC("NTFE"),
    NewsFish = fourCC("NTFF"),
    NewsFishTV = fourCC("NTFG"),
    Motorist = fourCC("NTFH"),
    TidelordChair = fourCC("NTFI"),
    Tidelord = fourCC("NTFJ"),
    Reefling = fourCC("NTFK"),
    Worm = fourCC("NTFL"),

    // Ambient creatures.
    JellyPink = fourCC("NTA0"),
    JellyBlue = fourCC("NTA1"),
    KingSaltcrown = fourCC("NTA2"),
    MimeFish = fourCC("NTA3"),
    Cow = fourCC("NTA4"),

    // Tikis.
    TikiWood = fourCC("NTT0"),
    TikiLovey = fourCC("NTT1"),
    TikiQuiet = fourCC("NTT2"),
    TikiThunder = fourCC("NTT3"),
    TikiStone = fourCC("NTT4"),

    // Robots, and the machine that spawns them.
    Hammer = fourCC("NTR0"),
    HamSpin = fourCC("NTR1"),
    ZivZiv = fourCC("NTR2"),
    Glove = fourCC("NTR3"),
    Monsoon = fourCC("NTR4"),
    Doraro = fourCC("NTR5"),
    ArfDog = fourCC("NTR6"),
    ArfArf = fourCC("NTR7"),
    Chuck = fourCC("NTR8"),
    Tubelet = fourCC("NTR9"),
    TubeSlave = fourCC("NTR:"),
    Slick = fourCC("NTR;"),
    Fodder = fourCC("NTR<"),
    FodBomb = fourCC("NTR="),
    FodBzzt = fourCC("NTR>"),
    Chomper = fourCC("NTR?"),
    Critter = fourCC("NTR@"),
    Duplotron = fourCC("NTD0"),

    // Sub-bosses and bosses.
    Medusor = fourCC("NTH0"),
    Grimwake = fourCC("NTH1"),
    Prawn = fourCC("NTH2"),
    BossTewla = fourCC("NTB0"),
    BossGrumbo = fourCC("NTB1"),
    BossQZ1 = fourCC("NTB2"),
    BossQZ2 = fourCC("NTB3"),
    BossDorrig = fourCC("NTB4"),

    // Names that model information can give, but that stand for no class.
    BadGuyMedium = fourCC("NBG0"),
    NoMore = fourCC("NBG1"),
    Force = 0x7FFFFFFF,
};
using NpcType = en_NPCTYPES;

/// A type code without its last character.
enum class NpcFamily : u32 {
    Townsfolk = fourCC("NTF\0"),
    Ambient = fourCC("NTA\0"),
    Tiki = fourCC("NTT\0"),
    Robot = fourCC("NTR\0"),
    Duplotron = fourCC("NTD\0"),
    SubBoss = fourCC("NTH\0"),
    Boss = fourCC("NTB\0"),
};

/// The last character of a type code, which tells its kind within the family.
constexpr u32 kindInFamilyMask = 0xFFu;

/// The base types of the families, such as `NpcType::Robot`, belong to none of them.
constexpr NpcFamily familyOf(NpcType type) {
    return NpcFamily{static_cast<u32>(type) & ~kindInFamilyMask};
}
