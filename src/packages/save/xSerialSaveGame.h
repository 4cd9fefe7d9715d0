#pragma once

/// The serializer's share of a saved game: a version, a record for each stream, and a filler that
/// reserves the room of the streams not yet in use, so that a game does not outgrow its file.

#include "packages/save/xSaveBlock.h"

void xSerial_svgame_register(st_XSAVEGAME_DATA* session, en_SAVEGAME_MODE mode);
