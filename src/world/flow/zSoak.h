#pragma once

/// The soak test, which `BOOT = soak` switches on: the game leaves each scene after a few seconds
/// for the next, for as long as it runs.

#include <vector>

#include "platform/base/types.h"

extern bool gSoak;

/// The order of the scenes: through the list, back through it, and then at random.
class SoakTour {
public:
    explicit SoakTour(std::vector<u32> scenes) : scenes_(std::move(scenes)) {}

    /// 0 when the list is empty. A random pick is not `currentScene`, if there is another.
    u32 PickNextSoak(u32 currentScene);

private:
    enum class Direction : u8 { Forward, Backward, Random };

    u32 pickAtRandom(u32 currentScene) const;

    std::vector<u32> scenes_;
    s32 index_ = 0;
    Direction direction_ = Direction::Forward;
};

/// The game's scenes in the order of play, short of those that the disc lacks.
std::vector<u32> zSoakScenes();

/// Counts a frame of play. When the scene's time is up, it asks for the switch to the next.
void zSoakUpdate();
