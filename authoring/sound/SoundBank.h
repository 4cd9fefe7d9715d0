#pragma once

/// A package's sounds. They become its one sound table, and the samples that go with that.

#include "authoring/Package.h"
#include "authoring/sound/Wave.h"

namespace authoring {

/// Gives the package its table even if it gets no sounds. Every scene needs one, and so does each
/// character's package.
void addSoundTable(Package& package);

/// A sound that is kept in audio memory.
Name addSound(Package& package, Name name, const Wave& wave);

/// Music or speech. It is streamed from MNU5; in any other package it is kept in audio memory all
/// the same, and loops only if the wave does.
Name addStream(Package& package, Name name, const Wave& wave);

/// A cutscene's track. The package gets only its record: the cutscene carries the blocks that are
/// returned, one in each of its chunks.
std::vector<Bytes> addMemoryStream(Package& package, const Name& name, const Wave& wave);

bool hasSound(Package& package, const Name& name);

}  // namespace authoring
