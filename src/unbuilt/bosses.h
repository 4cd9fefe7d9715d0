#pragma once

#include "platform/base/vectors.h"

struct RpAtomic;
struct zScene;

// zNPCBQZ2: the final boss
struct zNPCB_QZ2 {
    /// The scene's final boss, if it has one.
    static zNPCB_QZ2* singleton() { return nullptr; }
    void rebind_nodes(RpAtomic* /*atomic*/, xMat4x3* /*matrices*/) {}
    void move_nodes() {}
    void render_nodes() {}
    void bind_nodes() {}
};
