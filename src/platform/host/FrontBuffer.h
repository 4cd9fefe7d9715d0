#pragma once

#include "platform/host/display.h"

namespace host {

/// The display's own copy of the picture that is up, so that the window can be repainted while the
/// game draws the next one, or none. Needs the OpenGL context, and leaves its state as it was.
class FrontBuffer {
public:
    void copyFrom(u32 framebuffer, PictureSize size);
    void upload(const Picture& picture);
    Picture download() const;

    /// Shows the picture in the middle of the window, between black bars; or only black.
    void paint(PictureSize window, bool blank) const;

private:
    void resize(PictureSize size);

    u32 framebuffer_ = 0;
    u32 texture_ = 0;
    PictureSize size_;
};

}  // namespace host
