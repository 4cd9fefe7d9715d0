/*
 * Lays out a character's skeleton from its proportions and binds meshes to the bones. The
 * constructor walks a table of joints once, parents first, and fills both the rig and the list
 * that turns a joint into its bone number. The skinning methods only read these two, and expect
 * meshes modelled around the figure at rest. The right side is derived from the left twice over,
 * by mirrored places here and by matching bone names when a mesh is mirrored.
 */
#include "sample/characters/figure/Figure.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "authoring/Error.h"

namespace sample {

using namespace authoring;

namespace {

// An empty parent means the root bone. The place is measured in the figure's own space, not from
// the parent.
struct JointRow {
    const char* name;
    std::optional<Joint> parent;
    xVec3 place;
};

/// A row for each joint, in their order.
std::vector<JointRow> jointsOf(const Build& build) {
    using enum Joint;
    const auto right = [](const xVec3& left) { return xVec3{-left.x, left.y, left.z}; };
    const xVec3 pelvis = {0.0f, build.hip.y, build.hip.z};
    const xVec3 ankle = {build.hip.x, build.ankleHeight, build.hip.z};
    // Halfway between hip and ankle, so thigh and shin are equally long, which the posing of the
    // legs relies on. With the hip at 0.8 and the ankle at 0.1, the knee is at 0.45.
    const xVec3 knee = (build.hip + ankle) / 2.0f;
    return {
        {"hips", {}, pelvis},
        {"board", Hips, {0.0f, 0.5f, 0.0f}},
        {"chest", Hips, build.chest},
        {"head", Chest, build.neck},
        {"jaw", Head, build.jawHinge},
        {"left eye", Head, build.eye},
        {"left lid", Head, build.eye},
        {"left brow", Head, build.eye},
        {"right eye", Head, right(build.eye)},
        {"right lid", Head, right(build.eye)},
        {"right brow", Head, right(build.eye)},
        {"scarf", Chest, build.scarf[0]},
        {"scarf end", Scarf, build.scarf[1]},
        {"left arm", Chest, build.shoulder},
        {"left forearm", LeftArm, build.elbow},
        {"left hand", LeftForearm, build.hand},
        {"right arm", Chest, right(build.shoulder)},
        {"right forearm", RightArm, right(build.elbow)},
        {"right hand", RightForearm, right(build.hand)},
        {"tether", Hips, build.chest},
        {"left thigh", Hips, build.hip},
        {"left shin", LeftThigh, knee},
        {"left foot", LeftShin, ankle},
        {"right thigh", Hips, right(build.hip)},
        {"right shin", RightThigh, right(knee)},
        {"right foot", RightShin, right(ankle)},
        {"tail", Hips, build.tail[0]},
        {"tail middle", Tail, build.tail[1]},
        {"tail end", TailMiddle, build.tail[2]},
    };
}

}  // namespace

Figure::Figure(const Build& build, const std::vector<std::pair<Joint, int>>& pinned)
    : build_(build) {
    const int root = rig_.add("root", -1, {});
    int index = 0;
    for (const JointRow& row : jointsOf(build)) {
        // The parent's number must be in bones_ already, so a joint has to come after its parent
        // in the table.
        const int parent = row.parent ? bone(*row.parent) : root;
        const auto pin = std::ranges::find(pinned, Joint{index}, &std::pair<Joint, int>::first);
        // An unpinned joint takes the next free number. With 12 bones made and a pin at 20, the
        // loop below adds unused bones 12 to 19 first. A pin below the current size is already
        // taken and throws.
        const int number = pin == pinned.end() ? rig_.size() : pin->second;
        if (number < rig_.size()) {
            throw Error(std::string("no room for the bones before the ") + row.name);
        }
        while (rig_.size() < number) {
            rig_.add("unused", parent, row.place);
        }
        bones_[index++] = rig_.add(row.name, parent, row.place);
    }
}

Mesh Figure::on(Joint joint, const Mesh& mesh) const {
    return mesh.boundTo(bone(joint));
}

Mesh Figure::onTorso(const Mesh& mesh) const {
    // Both ends have the same x and z, so the bend runs straight up from the hips to shoulder
    // height.
    return mesh.boundBetween(bone(Joint::Hips), place(Joint::Hips), bone(Joint::Chest),
                             {0.0f, build_.shoulder.y, place(Joint::Hips).z});
}

// The joints from `first` to `last` must follow one another in the enum as parent and child. If
// both are the same, the mesh is simply bound to that joint.
Mesh Figure::along(Joint first, Joint last, const Mesh& mesh) const {
    Mesh skinned = on(first, mesh);
    for (int index = static_cast<int>(first); index < static_cast<int>(last); ++index) {
        const Joint upper{index};
        const Joint lower{index + 1};
        // The bend reaches 0.4 of the bone's length to either side of the joint: 0.12 each way for
        // a bone of 0.3.
        const xVec3 overlap = (place(lower) - place(upper)) * 0.4f;
        const Mesh bent = mesh.boundBetween(bone(upper), place(lower) - overlap, bone(lower),
                                            place(lower) + overlap);
        for (std::size_t i = 0; i < bent.vertices.size(); ++i) {
            const Vertex& vertex = bent.vertices[i];
            // Vertices wholly on the upper bone are skipped, so they keep what an earlier stretch
            // gave them.
            if (vertex.bones[0] == bone(lower) || vertex.weights[1] > 0.0f) {
                skinned.vertices[i] = vertex;
            }
        }
    }
    return skinned;
}

Mesh Figure::rightOf(const Mesh& left) const {
    // Starts with each bone as its own opposite, so vertices on the chest or another middle bone
    // stay there. Bone numbers have to fit in a u8.
    std::vector<u8> opposite(rig_.size());
    std::iota(opposite.begin(), opposite.end(), 0);
    for (int number = 0; number < rig_.size(); ++number) {
        constexpr std::string_view prefix = "left ";
        if (const std::string& name = rig_.bones[number].name; name.starts_with(prefix)) {
            opposite[number] = static_cast<u8>(rig_.find("right " + name.substr(prefix.size())));
        }
    }
    Mesh right = left.mirroredX();
    for (Vertex& vertex : right.vertices) {
        for (u8& number : vertex.bones) {
            number = opposite[number];
        }
    }
    return right;
}

}  // namespace sample
