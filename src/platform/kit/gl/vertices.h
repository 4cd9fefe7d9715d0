#pragma once

/// Vertices on the device.

#include "platform/kit/gl/Handle.h"
#include "platform/kit/gl/device.h"
#include "platform/kit/gl/programs.h"

namespace kit::gl {

/// Positions or normals. The game changes these without telling, so a copy of what was uploaded is
/// kept to compare with, which costs far less than uploading again. Only the own arrays of a
/// geometry with RpGeometry::fixedShape are taken to change under a lock alone.
class WatchedArray {
public:
    /// `fixed` says that the vectors are such an array, and `unlocked` whether it has been unlocked
    /// since the last update.
    void update(Attribute attribute, std::span<const RwV3d> vectors, bool fixed, bool unlocked);

private:
    enum class Source : u8 { Nothing, FixedArray, OtherArray };

    bool holds(std::span<const RwV3d> vectors, bool fixed, bool unlocked) const;

    Handle<ObjectKind::Buffer> buffer_;
    Source source_ = Source::Nothing;
    std::vector<RwV3d> uploaded_;  ///< Of another array.
};

struct GeometryStore {
    Handle<ObjectKind::VertexArray> layout;
    WatchedArray positions;
    WatchedArray normals;
    Handle<ObjectKind::Buffer> colors;
    Handle<ObjectKind::Buffer> texCoords;
    Handle<ObjectKind::Buffer> indices;
    bool colorsHaveAlpha = false;
};

/// Both upload what has changed and bind it for the next draw.
const GeometryStore& bindVertices(RpGeometry& geometry, const RwV3d* positions,
                                  const RwV3d* normals);
void bindVertices(std::span<const LooseVertex> vertices);

}  // namespace kit::gl
