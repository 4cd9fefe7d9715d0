#pragma once

#include "authoring/Scene.h"
#include "authoring/art/Model.h"

/// The codes that tests give their scenes. Their first two letters put them in the town's row of
/// the level table.
namespace testSceneCode {
inline constexpr char first[] = "MD99";  ///< A `TestScene`'s, unless it is given another.
inline constexpr char second[] = "MD98";
inline constexpr char third[] = "MD97";
}  // namespace testSceneCode

/// A small lit scene to put a test's objects in: a floor at height 0, and the hero at the origin,
/// facing +Z. The sample's resident packages are loaded with it.
class TestScene : public authoring::Scene {
public:
    /// A floor of size 0 leaves the ground to the test.
    explicit TestScene(std::string code = testSceneCode::first, float floorSize = 80.0f);

    /// Adds level geometry, lit like the floor.
    void solid(const authoring::Mesh& mesh, authoring::Name surface = {});

    /// The model of a box that stands on its origin.
    authoring::Name block(const xVec3& size = {1.0f, 1.0f, 1.0f},
                          authoring::Color color = authoring::rgb(0xC87838));

    authoring::Player& hero();

private:
    int blockCount_ = 0;
};
