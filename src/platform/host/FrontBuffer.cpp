/*
 * Keeps a picture in a texture with a framebuffer around it, filled by a blit from another
 * framebuffer or from pixels in memory, then read back or drawn to the window. Both ways of
 * filling go through resize, which makes the OpenGL objects at first use, so one of them has to
 * come before download or an unblanked paint. Rows lie bottom first in the texture and top first
 * in a Picture.
 */
#include "platform/host/FrontBuffer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>

#include "platform/host/window.h"

namespace host {
namespace {

GLuint binding(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return static_cast<GLuint>(value);
}

/// Sets aside the state that would get in the way of copying, and puts it back.
class BorrowedState {
public:
    // The member initialisers have already saved the bindings and the scissor test when this body
    // runs; only the colour mask still has to be read before it is changed. A scissor test left on
    // would clip the blits and the clear, and a colour mask would hold back channels of the clear.
    BorrowedState() {
        glGetBooleanv(GL_COLOR_WRITEMASK, colorMask_.data());
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_SCISSOR_TEST);
    }

    ~BorrowedState() {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glColorMask(colorMask_[0], colorMask_[1], colorMask_[2], colorMask_[3]);
        if (scissorTest_) {
            glEnable(GL_SCISSOR_TEST);
        }
    }

    BorrowedState(const BorrowedState&) = delete;
    BorrowedState& operator=(const BorrowedState&) = delete;

private:
    GLuint readFramebuffer_ = binding(GL_READ_FRAMEBUFFER_BINDING);
    GLuint drawFramebuffer_ = binding(GL_DRAW_FRAMEBUFFER_BINDING);
    GLuint texture_ = binding(GL_TEXTURE_BINDING_2D);
    bool scissorTest_ = glIsEnabled(GL_SCISSOR_TEST);
    std::array<GLboolean, 4> colorMask_{};
};

/// Between our row order and OpenGL's.
Picture upsideDown(Picture picture) {
    const auto [width, height] = picture.size;
    // Each swap settles two rows, so half the height is enough. With 5 rows, 0 swaps with 4 and 1
    // with 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        iColor_tag* row = &picture.at(0, y);
        std::swap_ranges(row, row + width, &picture.at(0, height - 1 - y));
    }
    return picture;
}

}  // namespace

// Leaves its own texture and framebuffer bound, so callers hold a BorrowedState around it.
void FrontBuffer::resize(PictureSize size) {
    if (size == size_) {
        return;
    }
    if (framebuffer_ == 0) {
        glGenFramebuffers(1, &framebuffer_);
        glGenTextures(1, &texture_);
    }
    size_ = size;
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Without alpha, so that what is read back or shown is opaque.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

void FrontBuffer::copyFrom(u32 framebuffer, PictureSize size) {
    const BorrowedState state;
    resize(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Needed even after resize, which binds this only when the size has changed.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glFlush();  // So that the drawing goes on while the clock waits for the retrace.
}

void FrontBuffer::upload(const Picture& picture) {
    const BorrowedState state;
    resize(picture.size);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The flip works on a copy, which lives until this call returns; OpenGL has taken the pixels
    // by then.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    upsideDown(picture).pixels.data());
}

Picture FrontBuffer::download() const {
    const BorrowedState state;
    Picture picture = {size_, std::vector<iColor_tag>(size_.width * size_.height)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return upsideDown(std::move(picture));
}

void FrontBuffer::paint(PictureSize window, bool blank) const {
    const BorrowedState state;
    constexpr std::array<GLfloat, 4> black = {0.0f, 0.0f, 0.0f, 1.0f};
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearBufferfv(GL_COLOR, 0, black.data());
    if (!blank) {
        const PictureSize area = fitPicture(window);
        // The bars share what is left over: an area of 800 by 600 in a window of 1000 by 600 gives
        // left 100 and bottom 0.
        const int left = (window.width - area.width) / 2;
        const int bottom = (window.height - area.height) / 2;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBlitFramebuffer(0, 0, size_.width, size_.height, left, bottom, left + area.width,
                          bottom + area.height, GL_COLOR_BUFFER_BIT,
                          area == size_ ? GL_NEAREST : GL_LINEAR);
    }
    // Also done when blank, since the cleared buffer is then what has to appear.
    swapWindow();
}

}  // namespace host
