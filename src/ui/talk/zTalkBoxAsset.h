#pragma once

#include "world/events/xBaseAsset.h"

/// "game_object:talk_box".
struct zTalkBoxAsset : xDynAsset {
    /// When button presses are sent to the talk box as events.
    enum class PadEvents : u8 { Never, WhileTrapped, WhileInControl };

    /// What ends the wait after each page: whichever of these comes first.
    struct AutoWait {
        u8 time = 0;
        u8 prompt = 0;
        u8 sound = 0;
        u8 event = 0;
        be<float> delay;
        be<s32> whichEvent;  ///< A Stop Wait number from 1 to 31; anything else for any.
    };

    enum PromptText { Continue, Idle, Quit, NoQuit, YesNo, PromptTextCount };

    // Text boxes. The last two may be 0.
    be<u32> dialog_box;
    be<u32> prompt_box;
    be<u32> quit_box;

    u8 trap = 0;  ///< Takes control from the player.
    u8 reserved = 0;
    u8 allow_quit = 0;
    PadEvents pad_events = PadEvents::Never;
    u8 reserved2[3] = {};
    u8 music_fade = 0;  ///< 1 lowers the music.
    be<u32> teleport;   ///< Where a "teleport" tag without a name leads.
    AutoWait auto_wait;
    be<u32> texts[PromptTextCount];
};
static_assert(sizeof(zTalkBoxAsset) == 72);

/// A place. Neither this nor a pointer becomes a scene object.
struct location_asset : xDynAsset {
    static constexpr const char* typeName = "location";

    be<xVec3> loc;
};

/// A place and a direction.
struct pointer_asset : location_asset {
    static constexpr const char* typeName = "pointer";

    be<float> yaw;  ///< In degrees.
};
static_assert(sizeof(pointer_asset) == 32);
