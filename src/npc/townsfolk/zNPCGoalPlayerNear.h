#pragma once

#include "npc/goals/zNPCGoalCommon.h"

class NPCWidget;
struct NPCGlyph;

/// A villager has noticed the player. It turns to him, greets him now and then, shows whether it
/// has something to say, and pushes the talk goal when he asks.
class zNPCGoalPlayerNear : public zNPCGoalCommon {
public:
    explicit zNPCGoalPlayerNear(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalStep Suspend(float dt, void* ctxt) override;
    GoalStep Resume(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;

private:
    enum class Flag : u32 { TalkRequested = 0x1, CanTalk = 0x2, TalksToOthers = 0x4 };

    GoalRequest reasonToLeave();
    void showMarkers();
    void dropMarkers();
    void offerToTalk();
    void placeGlyph();
    void greet(float dt);
    void watchPlayer(float dt);

    static void ChkCheatMedic();
    static void DoCheatPanHandle();
    GoalRequest ChkCheatDogTrix() const;

    Flags<Flag> flg_playernear;
    NPCGlyph* glyph = nullptr;
    NPCWidget* widget = nullptr;  ///< The prompt, which another villager may be holding.
    float tmr_greet = 0.0f;
};
