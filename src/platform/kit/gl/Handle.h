/*
 * Ties the life of an OpenGL object to that of a C++ object: the constructor generates the name
 * and the destructor deletes it. The kind is a template argument, so the choice of call is made at
 * compile time. Both ends call OpenGL, so its context must be current when a handle is made and
 * when it goes.
 */
#pragma once

#include <epoxy/gl.h>

namespace kit::gl {

enum class ObjectKind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer };

/// Owns one OpenGL object.
template <ObjectKind Kind>
class Handle {
public:
    Handle() {
        if constexpr (Kind == ObjectKind::Buffer) {
            glGenBuffers(1, &name_);
        } else if constexpr (Kind == ObjectKind::VertexArray) {
            glGenVertexArrays(1, &name_);
        } else if constexpr (Kind == ObjectKind::Texture) {
            glGenTextures(1, &name_);
        } else if constexpr (Kind == ObjectKind::Framebuffer) {
            // Whatever is not named above counts as a renderbuffer, so a new kind needs a branch
            // here and in the destructor.
            glGenFramebuffers(1, &name_);
        } else {
            glGenRenderbuffers(1, &name_);
        }
    }

    ~Handle() {
        if constexpr (Kind == ObjectKind::Buffer) {
            glDeleteBuffers(1, &name_);
        } else if constexpr (Kind == ObjectKind::VertexArray) {
            glDeleteVertexArrays(1, &name_);
        } else if constexpr (Kind == ObjectKind::Texture) {
            glDeleteTextures(1, &name_);
        } else if constexpr (Kind == ObjectKind::Framebuffer) {
            glDeleteFramebuffers(1, &name_);
        } else {
            glDeleteRenderbuffers(1, &name_);
        }
    }

    // A copy would delete the same name twice. This rules out moving too.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

}  // namespace kit::gl
