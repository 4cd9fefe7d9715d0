/*
 * Records the latest reports about the disc, and numbers the pads by port.
 */
#include "foundation/system/xTRC.h"

std::array<xTRCPadInfo, 4> gTrcPad;
xTRCDiskInfo gTrcDisk;

void xTRCInit() {
    for (s32 port = 0; port < std::ssize(gTrcPad); ++port) {
        gTrcPad[port].port = port;
    }
    gTrcDisk = {};
}

void xTRCPad(s32, TRCState) {}

void xTRCDisk(TRCState state) {
    if (state == TRCState::DiscFine) {
        // Leaves `state` alone, so the last problem can still be read after the disc has
        // recovered.
        gTrcDisk.code = TRCState::DiscFine;
    } else {
        gTrcDisk = {.state = state, .code = TRCState::DiscProblem};
    }
}
