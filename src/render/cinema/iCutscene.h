#pragma once

/// A cutscene's reading from the disc.

#include <span>

#include "platform/base/types.h"

struct xCutscene;
struct xSndVoiceInfo;

bool iCSFileOpen(xCutscene* cutscene);
void iCSFileClose(xCutscene* cutscene);

/// To be called until it answers true: the cutscene is ready then.
bool iCSLoadStep(xCutscene* cutscene);

/// Asks for the chunk after the current one, if there is one.
void iCSReadNextChunk(xCutscene* cutscene);

/// Asks again for a read that the file layer had no room for, and takes a chunk that has arrived.
void iCSServiceRead(xCutscene* cutscene);

/// The next block of the track that the voice plays; empty when there is none.
std::span<const u8> iCSSoundGetData(const xSndVoiceInfo* voice);
