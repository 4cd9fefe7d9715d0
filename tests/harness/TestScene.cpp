/*
 * Builds a scene on the sample's noon stage, whose light is also baked into whatever solid() adds;
 * the constructor lays its own floor through that same method.
 */
#include "tests/harness/TestScene.h"
#include "sample/art/textures.h"

#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Environment.h"
#include "authoring/objects/Player.h"
#include "sample/stage.h"

using namespace authoring;

TestScene::TestScene(std::string code, float floorSize) : Scene(std::move(code)) {
    sample::setStage(*this, sample::noon);
    if (floorSize > 0.0f) {
        solid(plane(floorSize, floorSize, 8));
    }
}

void TestScene::solid(const Mesh& mesh, Name surface) {
    environment().solid(sample::noon.bake(mesh.tiled(sample::tile::paving, 4.0f)),
                        std::move(surface));
}

Name TestScene::block(const xVec3& size, Color color) {
    // The counter keeps names apart even for boxes of equal size and color: the first in MD99 is
    // "MD99 block 1", the next "MD99 block 2".
    return model(code() + " block " + std::to_string(++blockCount_), box(size).painted(color));
}

Player& TestScene::hero() {
    return find<Player>(Player::objectName);
}
