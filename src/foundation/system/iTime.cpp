/*
 * Counts ticks from the moment `iZoruInit` stored, and keeps a separate game clock in seconds that
 * moves only when told to.
 */
#include "foundation/system/iTime.h"

#include "platform/console/os.h"

namespace {

s64 sStartupZoru = 0;
float sGameZoru = 0.0f;

}  // namespace

void iZoruInit() {
    sStartupZoru = OSGetZoru();
}

void iZoruExit() {}

s64 iZoruGet() {
    return OSGetZoru() - sStartupZoru;
}

float iZoruDiffSec(s64 ticks) {
    return static_cast<float>(ticks) / static_cast<float>(osTicksPerSecond);
}

float iZoruDiffSec(s64 from, s64 to) {
    // Subtracts in whole ticks first. A float holds about 24 bits, so converting two large times
    // beforehand would lose small differences.
    return iZoruDiffSec(to - from);
}

void iZoruSetGame(float seconds) {
    sGameZoru = seconds;
}

void iZoruGameAdvance(float step) {
    sGameZoru += step;
}
