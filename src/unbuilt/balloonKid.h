/*
 * A fish NPC with a platform pointer and two animation methods that do nothing.
 */
#pragma once

#include "npc/townsfolk/zNPCFish.h"

// zNPCBalloonBoy
enum class BalloonAnim { Move, Hit };

struct zNPCBalloonBoy : zNPCFish {
    xEnt* ent_platform = nullptr;

    using zNPCFish::zNPCFish;

    void PlatAnimSet(BalloonAnim) {}
    void PlatAnimSync() {}
};
