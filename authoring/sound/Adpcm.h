#pragma once

#include "authoring/Bytes.h"
#include "authoring/sound/Wave.h"
#include "sound/tables/SoundInfoAsset.h"

namespace authoring {

struct EncodedSound {
    sDSPADPCM header;
    Bytes frames;  ///< Padded with silence to the disc's alignment.
};

/// A wave in the console's sample format. One that loops does so as a whole. Throws an `Error` for
/// an empty one.
EncodedSound encodeAdpcm(const Wave& wave);

}  // namespace authoring
