/*
 * Uploads vertex data and leaves the matching vertex array bound for a draw. For a geometry, the
 * change flags decide which parts are sent, with WatchedArray deciding for positions and normals;
 * loose vertices share one buffer that is refilled at each call. A vertex array remembers its
 * buffers, formats and enabled attributes, so an unchanged part needs no calls, but the array must
 * be bound before anything is fed to it.
 */
#include "platform/kit/gl/vertices.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/kit/geometry.h"

namespace kit::gl {
namespace {

/// Gives the buffer new storage, so that the device need not finish with the old one first.
template <class Element>
void upload(GLenum binding, GLuint buffer, std::span<const Element> elements, GLenum usage) {
    glBindBuffer(binding, buffer);
    glBufferData(binding, static_cast<GLsizeiptr>(elements.size_bytes()), elements.data(), usage);
}

/// Feeds an attribute from the bound array buffer.
void feed(Attribute attribute, GLsizei stride = 0, std::size_t offset = 0) {
    // Colours are four bytes and normalized, so 255 reads as 1.0 in the shader; the other
    // attributes are floats. A stride of 0 means tightly packed.
    const bool isColor = attribute == ColorAttribute;
    const GLint components = isColor ? 4 : attribute == TexCoordsAttribute ? 2 : 3;
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, isColor ? GL_UNSIGNED_BYTE : GL_FLOAT, isColor,
                          stride, reinterpret_cast<const void*>(offset));
}

template <class Element>
void uploadAttribute(Attribute attribute, GLuint buffer, const std::vector<Element>& elements) {
    // An attribute that was never fed stays disabled, and the shader reads one constant value for
    // it.
    if (!elements.empty()) {
        upload<Element>(GL_ARRAY_BUFFER, buffer, elements, GL_STATIC_DRAW);
        feed(attribute);
    }
}

struct LooseStore {
    Handle<ObjectKind::VertexArray> layout;
    Handle<ObjectKind::Buffer> buffer;

    // Recorded once: new storage under the same buffer name leaves these pointers valid, so later
    // calls just refill it.
    LooseStore() {
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        feed(PositionAttribute, sizeof(LooseVertex), offsetof(LooseVertex, position));
        feed(ColorAttribute, sizeof(LooseVertex), offsetof(LooseVertex, color));
        feed(TexCoordsAttribute, sizeof(LooseVertex), offsetof(LooseVertex, uv));
    }
};

}  // namespace

// For a fixed array the unlock alone decides; others are compared byte by byte. A change from one
// kind to the other always uploads, since the buffer still holds the other array.
bool WatchedArray::holds(std::span<const RwV3d> vectors, bool fixed, bool unlocked) const {
    if (fixed) {
        return source_ == Source::FixedArray && !unlocked;
    }
    return source_ == Source::OtherArray && uploaded_.size() == vectors.size() &&
           std::memcmp(uploaded_.data(), vectors.data(), vectors.size_bytes()) == 0;
}

void WatchedArray::update(Attribute attribute, std::span<const RwV3d> vectors, bool fixed,
                          bool unlocked) {
    if (holds(vectors, fixed, unlocked)) {
        return;
    }
    // Has to be read before source_ is overwritten. Uploads after the first are hinted as
    // streamed, since the contents have proved to change.
    const bool isFirst = source_ == Source::Nothing;
    if (fixed) {
        uploaded_ = {};
    } else {
        uploaded_.assign(vectors.begin(), vectors.end());
    }
    source_ = fixed ? Source::FixedArray : Source::OtherArray;
    upload(GL_ARRAY_BUFFER, buffer_, vectors, isFirst ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    feed(attribute);
}

const GeometryStore& bindVertices(RpGeometry& geometry, const RwV3d* positions,
                                  const RwV3d* normals) {
    if (geometry.store == nullptr) {
        geometry.store = std::make_shared<GeometryStore>();
    }
    GeometryStore& store = *geometry.store;
    glBindVertexArray(store.layout);

    // Taken and cleared in one step, so that a change is not uploaded again at the next draw.
    const Flags<RpGeometryPart> changed = std::exchange(geometry.changed, {});
    // The normals follow the positions in the same storage: with 100 vertices, they begin at
    // element 100.
    const RwV3d* const ownPositions = geometry.morphStorage.data();
    const RwV3d* const ownNormals =
        geometry.flags.has(RpGeometryFlag::Normals) ? ownPositions + geometry.numVertices : nullptr;
    store.positions.update(PositionAttribute, {positions, geometry.numVertices},
                           geometry.fixedShape && positions == ownPositions,
                           changed.has(RpGeometryPart::Vertices));
    if (normals != nullptr) {
        store.normals.update(NormalAttribute, {normals, geometry.numVertices},
                             geometry.fixedShape && normals == ownNormals,
                             changed.hasAny({RpGeometryPart::Vertices, RpGeometryPart::Normals}));
    }
    if (changed.has(RpGeometryPart::PrelitColors)) {
        uploadAttribute(ColorAttribute, store.colors, geometry.prelitColors);
        store.colorsHaveAlpha =
            std::ranges::any_of(geometry.prelitColors, [](RwRGBA color) { return color.a != 255; });
    }
    if (changed.has(RpGeometryPart::TexCoords)) {
        uploadAttribute(TexCoordsAttribute, store.texCoords, geometry.texCoords);
    }
    if (changed.has(RpGeometryPart::Triangles)) {
        // The index binding belongs to the bound vertex array, so this must come after
        // glBindVertexArray.
        upload<u16>(GL_ELEMENT_ARRAY_BUFFER, store.indices, geometry.meshIndices, GL_STATIC_DRAW);
    }
    return store;
}

void bindVertices(std::span<const LooseVertex> vertices) {
    // Not destroyed at exit, when the context may be gone already.
    static const LooseStore& store = *new LooseStore;

    glBindVertexArray(store.layout);
    upload(GL_ARRAY_BUFFER, store.buffer, vertices, GL_STREAM_DRAW);
}

}  // namespace kit::gl
