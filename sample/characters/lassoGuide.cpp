/*
 * Makes a flat disc of triangles that rides on a bone of an NPC, with a table that holds it still
 * in the grab and hold states. The caller gets a part that refers to the model information by
 * name, whether it was made now or earlier.
 */
#include "sample/characters/lassoGuide.h"

#include <cmath>

#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Model.h"
#include "foundation/math/xMath.h"
#include "npc/common/zNPCAnimTables.h"

namespace sample {

using namespace authoring;

ModelInfo::Part lassoGuide(Package& package, const std::string& name, float radius, u8 matrix) {
    const std::string infoName = name + " INFO";
    const ModelInfo::Part part = {infoName, ModelFlag::FollowBone, 0, matrix};
    // Found by name alone: a second call with another radius gets the first one's ring.
    if (package.has(infoName)) {
        return part;
    }
    const Rig rig = {{{"root", -1, {}}, {"ring", 0, {}}}};
    const Name still = addClip(package, name + " STILL", rig, 1.0f, [](Pose&, float) {});
    AnimTable table(AnimTableBuilder::LassoGuide);
    table.play(lassoGrabStateName, still);
    table.play(lassoHoldStateName, still);
    const Name guides = table.addTo(package, name + " TABLE");

    constexpr int sides = 10;
    Mesh ring;
    // Vertex 0 is the centre, and the rim takes 1 to 10.
    ring.vertices.push_back({.position = {}});
    for (int side = 0; side < sides; ++side) {
        const float angle = twoPi * side / sides;
        ring.vertices.push_back(
            {.position = {radius * std::sin(angle), 0, radius * std::cos(angle)}});
        // The remainder closes the ring: the last triangle joins rim vertices 10 and 1.
        ring.triangles.push_back(
            {{static_cast<u32>(1 + side), 0, static_cast<u32>(1 + (side + 1) % sides)}});
    }
    const Name model = package.model(name, {ring.boundTo(1), rig});
    addModelInfo(package, infoName, {.parts = {{model}}, .animationTable = guides});
    return part;
}

}  // namespace sample
