#pragma once

/// The engine's side of the messages that the console requires: the state of pads and disc, and the
/// notices about memory-card space. The disc screens and the reset button are in iTRC.h.

#include <array>

#include "foundation/system/iTRC.h"
#include "platform/base/types.h"

enum class TRCState : s32 {
    Unknown = 0,
    PadMissing = 1,
    PadInserted = 2,
    DiscFine = 5,
    DiscProblem = 6,
    DiscFatal = 12,
};

struct xTRCPadInfo {
    s32 port = 0;
    TRCState state = TRCState::Unknown;
};

struct xTRCDiskInfo {
    TRCState state = TRCState::Unknown;  ///< The last problem.
    TRCState code = TRCState::Unknown;   ///< `DiscFine` or `DiscProblem`.
};

extern std::array<xTRCPadInfo, 4> gTrcPad;
extern xTRCDiskInfo gTrcDisk;

/// The numbers that the card-space texts show.
extern s32 bad_card_needed;
extern s32 bad_card_available;

void xTRCInit();
void xTRCPad(s32 port, TRCState state);
void xTRCDisk(TRCState state);

/// Takes the message down, and lets a stalled game go on.
void xTRCReset();
void xTRCRender();

/// The markup of the notice for a card that lacks room. `filesNeeded` is 0 when a saved game could
/// be overwritten, and -1 when the card's directory is full.
const char* xTRCCardSpaceMessage(s32 needed, s32 available, s32 filesNeeded);
void render_mem_card_no_space(s32 needed, s32 available, s32 filesNeeded, bool full);

/// Draws marked-up text in the middle of the screen, or without `full` only darkens its place.
void RenderText(const char* text, bool full);
