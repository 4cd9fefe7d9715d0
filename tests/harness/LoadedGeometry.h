#pragma once

/// Meshes as the collision code gets them, written and loaded without a game around them.

#include "authoring/level/Level.h"
#include "foundation/math/xMatrix.h"
#include "render/model/xModel.h"
#include "world/scene/xEnv.h"

class LoadedLevel {
public:
    /// In the engine's own form. Throws when the loader refuses it.
    explicit LoadedLevel(authoring::LevelAssets assets);
    explicit LoadedLevel(const std::vector<authoring::LevelPiece>& pieces)
        : LoadedLevel(authoring::writeLevel(pieces)) {}

    /// As one or two worlds of the graphics kit.
    static LoadedLevel ofWorlds(const authoring::Mesh& first,
                                const authoring::Mesh* second = nullptr) {
        return {first, second};
    }

    LoadedLevel(const LoadedLevel&) = delete;
    ~LoadedLevel();

    xEnv* env() { return &env_; }
    xJSPHeader& jsp() { return *env_.ienv.jsp; }

private:
    LoadedLevel(const authoring::Mesh& first, const authoring::Mesh* second);

    xEnv env_;
};

class LoadedModel {
public:
    explicit LoadedModel(const authoring::Mesh& mesh, const xMat4x3& placement = g_I3);
    LoadedModel(const LoadedModel&) = delete;
    ~LoadedModel();

    xMat4x3 mat;
    xModelInstance instance;
};

/// Rolling ground of `2 * cells * cells` triangles, one unit a cell, from the origin toward +x, +z.
authoring::Mesh rollingGround(int cells);
float rollingGroundHeight(float x, float z);
