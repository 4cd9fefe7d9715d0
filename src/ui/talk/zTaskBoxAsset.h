#pragma once

#include "world/events/xBaseAsset.h"

enum class TaskStage : s32 { Done = -1, Begin, Description, Reminder, Success, Failure, End };

/// "game_object:task_box".
struct zTaskBoxAsset : xDynAsset {
    static constexpr int stageCount = 6;

    u8 persistent = 0;
    u8 loop = 0;    ///< A conversation that ends after completion goes back to the beginning.
    u8 enable = 0;  ///< No event enables a task box.
    u8 retry = 0;   ///< After the failure text, the description is given again.
    be<u32> talk_box;
    be<u32> next_task;          ///< Answers for this one once it is done.
    be<u32> texts[stageCount];  ///< Each a text, a group of texts to take in turn, or 0.
};
static_assert(sizeof(zTaskBoxAsset) == 52);
