#pragma once

/// What the player's lasso and hands share with an NPC.

#include "platform/base/types.h"

struct xAnimState;
struct xModelInstance;
struct zNPCCommon;

enum class en_LASSO_EVENT : s32 {
    Begin = 0,  ///< The loop is on its way.
    Ended = 1,
    GrabStart = 2,  ///< It closes on the NPC.
    GrabEnd = 3,
    Yank = 4,  ///< Tewla lets go.
    Abort = 5,
};
using LassoEvent = en_LASSO_EVENT;

enum class LassoStage : u32 { Free, Ready, Grabbed, Released };

enum class LassoGuide { Hold = 1, Grab = 2 };

/// The guides are hidden models in the NPC's chain, along whose vertices the rope is drawn.
struct zNPCLassoInfo {
    LassoStage stage = LassoStage::Free;
    zNPCCommon* npc = nullptr;
    xAnimState* holdGuideAnim = nullptr;
    xModelInstance* holdGuide = nullptr;
    xAnimState* grabGuideAnim = nullptr;
    xModelInstance* grabGuide = nullptr;
};

enum class CarryState : s32 {
    Dropped = 0,  ///< Let go, or come to rest after a throw.
    PickedUp = 1,
    Thrown = 2,
    MayPickUp = 3,  ///< Only a question.
};
