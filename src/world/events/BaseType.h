#pragma once

#include "platform/base/types.h"

/// The kind of a scene object, which says what its `xBase` may be cast to.
enum class BaseType : u8 {
    Unknown = 0,
    Trigger = 1,
    LooseEntity = 2,  ///< An entity kind that collision and walking know, but no scene builds.
    Player = 3,
    Pickup = 4,
    Environment = 5,
    Platform = 6,
    Camera = 7,
    SpareEntity = 8,  ///< Likewise.
    SimpleObject = 11,
    BodyPart = 12,  ///< A plain entity that belongs to another, such as a boss's limb.
    MovePoint = 13,
    Timer = 14,
    Portal = 16,
    Group = 17,
    Pendulum = 18,
    SoundEffect = 19,
    Counter = 22,
    Hangable = 23,
    Button = 24,
    ForeignAttacker = 25,  ///< Known to the damage tables; no scene builds one.
    Surface = 26,
    Destructible = 27,
    Gust = 28,
    Volume = 29,
    Dispatcher = 30,
    Conditional = 31,
    UI = 32,
    UIFont = 33,
    LobMaster = 35,
    Fog = 36,
    Light = 37,
    ParticleEmitter = 38,
    ParticleSystem = 39,
    CutsceneManager = 40,
    ElectricGenerator = 41,
    Script = 42,
    Npc = 43,
    Boulder = 47,
    Hazard = 48,  ///< Stands as the attacker when a hazard hurts an NPC.
    TeleportBox = 49,
    BusStop = 50,
    TextBox = 51,
    TalkBox = 52,
    TaskBox = 53,
    BoulderGenerator = 54,
    DiscoFloor = 56,
    Taxi = 57,
    HudModel = 58,
    HudFontMeter = 59,
    HudUnitMeter = 60,
    BungeeHook = 61,
    FlyThrough = 62,
    Track = 63,
    CameraTweak = 69,
    HudText = 71,
    /// The NPC manager's own head, which no scene holds: beyond the kinds that scenes count.
    NpcManager = 171,
};

inline constexpr int baseTypeCount = 72;
