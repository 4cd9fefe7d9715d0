#pragma once

#include "authoring/Bytes.h"
#include "authoring/art/Image.h"
#include "authoring/sound/Wave.h"

namespace authoring {

/// A movie file: MPEG-4 pictures and plain samples in an AVI. The pictures are all of one size,
/// with even sides. The same input gives the same bytes.
Bytes writeMovie(float seconds, int framesPerSecond,
                 const std::function<Image(float time)>& pictureAt, const Wave& sound);

}  // namespace authoring
