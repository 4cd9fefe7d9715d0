#pragma once

/// The news presenter, who comments on the boss fights. He neither walks nor thinks: he stands at
/// his set facing the camera, and while the fights want him his picture slides in from the right
/// edge of the screen whenever he speaks.

#include "npc/townsfolk/zNPCTypeVillager.h"

struct xJawTrack;

enum class NewsScreenFlag : u32 { OnScreen = 0x1 };

struct zNPCNewsFish : zNPCVillager {
    /// His lines, in the order of `news_fish_audio`.
    enum class say_enum : s32 {
        FAB1001,
        FAB1002,
        FAB1003,
        FAB1004,
        FAB1011,
        FAB1017,
        FAB1018,
        FAB1019,
        FAB1020,
        FAB1021,
        FAB1022,
        FAB1023,
        FAB1025,
        FAB1029,
        FAB1030,
        FAB1032,
        FAB1033,
        FAB1034,
        FAB1035,
        FAB1038,
        FAB1046,
        FAB1047,
        FAB1049,
        FAB1073,
        FAB1074,
        FAB1076,
        FAB1077,
        FAB1078,
        FAB1079,
        FAB1080,
        FAB1006,
        FAB1012,
        FAB1016,
        FAB1024,
        FAB1026,
        FAB1065,
        FAB1039_a,
        FAB1039_b,
        FAB1039_c,
        FAB1055,
        FAB1040,
        FAB1053,
        FAB1081_a,
        FAB1081_b,
        FAB1042,
        FAB1045,
        FAB1056,
        FAB1064,
        FAB1050,
        FAB1007,
        FAB1007_b,
        FAB1031,
        FAB1082_a,
        FAB1082_b,
        FAB1010,
        FAB1027,
        FAB1037,
        FAB1052,
        FAB1067,
        FAB1014,
        FAB1008,
        FAB1036,
        FAB1041_a,
        FAB1041_b,
        FAB1054,
        FAB1013,
        FAB1009,
        FAB1028,
        FAB1051,
        FAB1072,
        FAB1083,
        Count,
    };
    static constexpr int lineCount = static_cast<int>(say_enum::Count);

    enum class SayFlag : u32 {
        Interrupt = 0x1,  ///< Stops the line that is playing.
        Queue = 0x2,      ///< Waits for it to end, if no other line is waiting.
    };

    /// How often a line was started, and that count when a pick from a list last weighed it.
    struct SaidData {
        s32 count = 0;
        s32 seen = 0;
    };

    /// Fractions of the screen, from the top left.
    struct ScreenPlacement {
        xVec2 onScreen = {0.585f, 0.075f};
        xVec2 offScreen = {1.0f, 0.35f};
        xVec2 current = offScreen;
        float size = 0.35f;
        float rotation = 1.0f;        ///< Radians, about the screen's depth.
        float appearSpeed = 5.0f;     ///< Of the slide, a second.
        float disappearSpeed = 1.0f;  ///< Likewise.
        float shown = 0.0f;           ///< 0 hidden, 1 fully in.
    };

    SaidData said[lineCount];
    bool reset_guard = false;  ///< Set by a reset, and cleared by the next frame.
    u32 snd_handle = 0;
    u32 snd_current = 0;  ///< A line that he started himself.
    u32 snd_queued = 0;
    float tmr_jaw = 0.0f;
    const xJawTrack* jaw_data = nullptr;  ///< Of the line playing, if it has lip-sync.
    Flags<NewsScreenFlag> flg_screen;
    ScreenPlacement screen;

    using zNPCVillager::zNPCVillager;

    void Init(xEntAsset* entAsset) override;
    void PostSetup() override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    void Render() override;
    void SelfSetup() override {}
    void SpeakStart(u32 soundID, u32 soundHandle, int talkAnim) override;
    void SpeakStop() override;

    void TalkOnScreen(int on) { flg_screen.set(NewsScreenFlag::OnScreen, on != 0); }
    /// Whether the line was started or queued.
    bool say(say_enum which, Flags<SayFlag> flags);
    /// Picks from the list one of the lines said least, never the one it said last while others
    /// are left, and says it. Returns its index in the list, or -1. With `max` 0 or more, lines
    /// said that often are not said again.
    int say(const say_enum* list, unsigned long count, Flags<SayFlag> flags, int max);
    void reset_said();
    SaidData& get_said(say_enum which) { return said[static_cast<int>(which)]; }
    bool IsTalking() const;

private:
    void faceCamera();
    void followLine(float dt);
    void slide(float dt);
    void play(u32 soundID);
};

/// The names of his lines, and their hashes, which every `Init` fills.
extern const char* const news_fish_audio[zNPCNewsFish::lineCount];
extern u32 news_fish_audio_hash[zNPCNewsFish::lineCount];
