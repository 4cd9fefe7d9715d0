/*
 * Passes the console's retrace and blanking calls to the host, holding a blanking request back
 * until the next flush.
 */
#include "platform/console/vi.h"

#include "platform/console/internal.h"
#include "platform/host/clock.h"
#include "platform/host/display.h"

namespace {

bool blackAfterFlush = false;

}  // namespace

void VIWaitForRetrace() {
    host::waitForRetrace();
    console::deliverInterrupts();
}

void VISetBlack(bool black) {
    blackAfterFlush = black;
}

void VIFlush() {
    host::setBlanked(blackAfterFlush);
}
