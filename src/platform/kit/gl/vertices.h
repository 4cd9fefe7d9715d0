#pragma once

/// Vertices on the device.

#include "platform/kit/gl/Handle.h"
#include "platform/kit/gl/device.h"
#include "platform/kit/gl/programs.h"

namespace kit::gl {

/// Positions or normals. The game changes these without telling, so a copy of what was uploaded is
/// kept to compare with, which costs far less than uploading again.
class WatchedArray {
public:
    void update(Attribute attribute, std::span<const RwV3d> vectors);

private:
    Handle<ObjectKind::Buffer> buffer_;
    std::vector<RwV3d> uploaded_;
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
