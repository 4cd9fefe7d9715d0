#pragma once

/// The quads of the text being drawn, between `xfont::start_render` and `stop_render`.

#include "foundation/math/basic_rect.h"
#include "platform/base/vectors.h"

struct RwRaster;

namespace xfontBatch {

/// Draws what was gathered if the raster changes.
void set_raster(RwRaster* raster);

/// `source` is in the raster, which is 1 by 1.
void add(basic_rect<float> source, basic_rect<float> target, const basic_rect<float>& clip,
         iColor_tag color);
void flush();

}  // namespace xfontBatch
