// The robot's nine weak points: destructibles pinned onto its models, lit by a pulsing glow.

#include <cmath>
#include <string>

#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "foundation/math/xMath.h"
#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "platform/kit/light.h"
#include "render/light/xLightKit.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntDestructObj.h"
#include "world/scene/zEnv.h"
#include "world/scene/zScene.h"

namespace {

using namespace qz2;

/// Where each node rides, in the carrying model's space.
struct NodeHook {
    const char* name;
    Model model;
    bool mid;  ///< Halfway between the first two points.
    // Decides where the facing comes from: ThreePoints takes it from the plane of the points,
    // PointAndNormal from the model's own normal at the first point.
    NodeKind kind;
    // The first point is the origin and the second gives the up direction. The third serves
    // ThreePoints alone; PointAndNormal rows leave it at zero and no tag is made from it.
    xVec3 points[3];
};

// clang-format off
constexpr NodeHook node_hooks[nodeCount] = {
    {"QZ_NODE_05", Model::Nodes, false, NodeKind::ThreePoints,
     {{3.167f, 7.652f, 2.051f}, {2.423f, 7.988f, 2.058f}, {3.555f, 8.631f, 2.058f}}},
    {"QZ_NODE_06", Model::Nodes, true, NodeKind::ThreePoints,
     {{3.993f, 14.411f, 2.019f}, {2.816f, 14.778f, 2.019f}, {3.899f, 14.949f, 2.019f}}},
    {"QZ_NODE_07", Model::Nodes, false, NodeKind::PointAndNormal,
     {{4.377f, 10.433f, -0.135f}, {4.542f, 11.823f, -0.267f}}},
    {"QZ_NODE_04", Model::Hand0, false, NodeKind::PointAndNormal,
     {{9.769f, 6.602f, 0.119f}, {9.769f, 6.602f, 1.281f}}},
    {"QZ_NODE_01", Model::Nodes, false, NodeKind::ThreePoints,
     {{-3.102f, 7.363f, 2.051f}, {-3.304f, 8.160f, 2.055f}, {-2.493f, 7.565f, 2.051f}}},
    {"QZ_NODE_02", Model::Nodes, true, NodeKind::ThreePoints,
     {{-4.010f, 13.799f, 2.091f}, {-4.009f, 15.017f, 2.110f}, {-3.392f, 14.420f, 2.110f}}},
    {"QZ_NODE_03", Model::Nodes, false, NodeKind::PointAndNormal,
     {{-4.486f, 10.148f, -0.174f}, {-4.486f, 11.007f, -0.109f}}},
    {"QZ_NODE_08", Model::Hand1, false, NodeKind::PointAndNormal,
     {{-9.769f, 6.602f, 0.119f}, {-9.769f, 6.602f, 1.281f}}},
    {"QZ_NODE_09", Model::Nodes, false, NodeKind::PointAndNormal,
     {{-0.002f, 11.142f, 4.366f}, {-0.002f, 11.616f, 4.203f}}},
};
// clang-format on

/// What strikes an open node.
constexpr DestructHits vulnerableMask = DestructHits::fromRaw(0x1F000);

// Slot 0 is the pulsing ambient light, which leaves seven for lights copied from the level.
constexpr int glowLightRoom = 8;
xLightKitStorage<glowLightRoom> glow_kit;
bool glowPrepared = false;

int modelIndex(Model model) {
    return static_cast<int>(model);
}

/// The non-ambient lights of the kit that the level lights its objects with, after the glow's own.
void copyLevelLights() {
    const zScene* scene = globals.sceneCur;
    xLightKit* level = scene && scene->zen && scene->zen->asset
                           ? xLightKitFromAsset(xSTFindAsset(scene->zen->asset->objectLightKit))
                           : nullptr;
    // Without a level kit the glow keeps just its ambient light.
    if (!level) {
        return;
    }
    for (const xLightKitLight& light : level->lights()) {
        if (glow_kit.lightCount >= glowLightRoom) {
            break;
        }
        // The kit's ambient part is the pulse in slot 0; a second, steady one from the level would
        // lift its low end.
        if (light.type.get() == KitLightType::Ambient) {
            continue;
        }
        xLightKitLight& copy = glow_kit.light[glow_kit.lightCount.get()];
        copy = light;
        // The handle came along with the copy and stands for the level's light, so the glow kit
        // must not keep it.
        copy.handle = 0;
        glow_kit.lightCount = glow_kit.lightCount.get() + 1;
    }
}

}  // namespace

// Looks the nodes up by name. One that is absent, of another type or without a model keeps a null
// `ent`, and the later passes skip it, so the fight goes on with fewer nodes. The names are
// gathered first so that one report covers them all.
void zNPCB_QZ2::init_nodes() {
    std::string missing;
    for (int index = 0; index < nodeCount; ++index) {
        NodeRecord& node = nodes[index];
        node = {};
        auto* ent = objectCast<zEntDestructObj>(zSceneFindObject(xStrHash(node_hooks[index].name)));
        if (ent && ent->model) {
            node.ent = ent;
        } else {
            missing += std::string(missing.empty() ? "" : ", ") + node_hooks[index].name;
        }
    }
    if (!missing.empty()) {
        reportProblem(
            "%s: the final robot %08X finds no destructible with a model for %s, and "
            "fights without those nodes",
            xSTPackageOf(id), id, missing.c_str());
    }
    bind_nodes();
}

// Ties the nodes to the robot's own models, so `models` must be filled before the call. A node
// without an object or a carrier gets a null atomic and matrix, which `setup_node_tags` and
// `move_nodes` take as a sign to leave it alone.
void zNPCB_QZ2::bind_nodes() {
    nodes_on_cinematic = false;
    for (int index = 0; index < nodeCount; ++index) {
        NodeRecord& node = nodes[index];
        xModelInstance* carrier = models[modelIndex(node_hooks[index].model)];
        if (node.ent && carrier) {
            node.ent->baseFlags.clear(BaseFlag::ShownInCutscenes);
            node.atomic = carrier->data;
            node.matrix = carrier->mat;
        } else {
            node.atomic = nullptr;
            node.matrix = nullptr;
        }
    }
    // Tags are made against one atomic, so a change of atomic calls for new tags before the next
    // `move_nodes`.
    setup_node_tags();
}

// Moves the nodes onto another set of atomics, found by walking the chain that starts at `atomic`.
// All nodes then share the one `matrices` array, where `bind_nodes` gives each the matrices of its
// own carrier. The pointer is kept, so the array must last until the nodes are bound again.
void zNPCB_QZ2::rebind_nodes(RpAtomic* atomic, xMat4x3* matrices) {
    RpAtomic* atomics[modelCount] = {atomic};
    for (int index = 1; index < modelCount; ++index) {
        atomics[index] = iModelFile_RWMultiAtomic(atomics[index - 1]);
    }
    // Checked before anything is written: a chain that is too short leaves the former binding
    // whole.
    for (RpAtomic* each : atomics) {
        if (!each) {
            return;
        }
    }
    nodes_on_cinematic = true;
    for (int index = 0; index < nodeCount; ++index) {
        NodeRecord& node = nodes[index];
        if (!node.ent) {
            continue;
        }
        node.ent->baseFlags.clear(BaseFlag::ShownInCutscenes);
        node.atomic = atomics[modelIndex(node_hooks[index].model)];
        node.matrix = matrices;
    }
    setup_node_tags();
}

void zNPCB_QZ2::setup_node_tags() {
    for (int index = 0; index < nodeCount; ++index) {
        NodeRecord& node = nodes[index];
        if (!node.atomic) {
            continue;
        }
        const NodeHook& hook = node_hooks[index];
        const xVec3* points = hook.points;
        if (hook.kind == NodeKind::ThreePoints) {
            for (int tag = 0; tag < 3; ++tag) {
                // The cast picks the overload that sets up a position without a normal.
                // `move_nodes` must evaluate each tag in the same form in which it was set up
                // here.
                iModelTagSetup(static_cast<xModelTag&>(node.tags[tag]), node.atomic, points[tag].x,
                               points[tag].y, points[tag].z);
            }
        } else {
            iModelTagSetup(node.tags[0], node.atomic, points[0].x, points[0].y, points[0].z);
            iModelTagSetup(static_cast<xModelTag&>(node.tags[1]), node.atomic, points[1].x,
                           points[1].y, points[1].z);
        }
    }
}

// Places each bound node from its carrier's current matrices: the tags give points in the world,
// and from these come a facing, an up direction and a position. Call it after the carrier has been
// posed, or the nodes trail behind it.
void zNPCB_QZ2::move_nodes() {
    for (int index = 0; index < nodeCount; ++index) {
        NodeRecord& node = nodes[index];
        if (!node.ent || !node.atomic || !node.matrix) {
            continue;
        }
        const NodeHook& hook = node_hooks[index];
        xVec3 p0, p1, normal;
        if (hook.kind == NodeKind::ThreePoints) {
            xVec3 p2;
            iModelTagEval(node.atomic, static_cast<const xModelTag&>(node.tags[0]), node.matrix,
                          p0);
            iModelTagEval(node.atomic, static_cast<const xModelTag&>(node.tags[1]), node.matrix,
                          p1);
            iModelTagEval(node.atomic, static_cast<const xModelTag&>(node.tags[2]), node.matrix,
                          p2);
            // The order of the factors sets the side the node faces. For QZ_NODE_05 the edges are
            // (0.388, 0.979, 0.007) and (-0.744, 0.336, 0.007); their cross product has a z of
            // about 0.86 and almost no x or y, so the node faces the model's +z. Swapped, it would
            // face inward.
            normal = (p2 - p0).cross(p1 - p0).up_normal();
        } else {
            iModelTagEval(node.atomic, node.tags[0], node.matrix, p0, normal);
            iModelTagEval(node.atomic, static_cast<const xModelTag&>(node.tags[1]), node.matrix,
                          p1);
        }
        xMat4x3 place;
        xVec3 up = p1 - p0;
        place.at = normal;
        // The line from p0 to p1 need not be square to the normal, so it only helps to find
        // `right`; the true up is then rebuilt from the two axes that are already square.
        place.right = up.cross(place.at).up_normal();
        place.up = place.at.cross(place.right);
        // For QZ_NODE_06 the middle of the first two points is about (3.405, 14.595, 2.019) in
        // model space.
        place.pos = hook.mid ? (p0 + p1) * 0.5f : p0;
        xEntReposition(*node.ent, place);
    }
}

void zNPCB_QZ2::render_nodes() {
    // The kit in use is kept and put back at the end, so that what is drawn afterwards is not lit
    // by the glow.
    xLightKit* previous = xLightKit_GetCurrent(globals.world);
    xLightKit_Enable(&glow_kit, globals.world);
    for (const NodeRecord& node : nodes) {
        if (!node.ent || !node.ent->model) {
            continue;
        }
        xModelInstance* shape = node.ent->model;
        if (!iModelCull(shape->data, shape->mat[0])) {
            iModelRender(shape->data, shape->mat);
        }
    }
    xLightKit_Enable(previous, globals.world);
}

void zNPCB_QZ2::show_nodes() {
    for (const NodeRecord& node : nodes) {
        if (node.ent) {
            xEntShow(node.ent);
        }
    }
}

void zNPCB_QZ2::set_vulnerable(bool on) {
    // The masks are written on a change of state alone, so a mask altered elsewhere stays as it is
    // until the next switch.
    if (on == vulnerable) {
        return;
    }
    vulnerable = on;
    for (const NodeRecord& node : nodes) {
        if (node.ent && node.ent->destructAsset) {
            // The package stays writable: the mask is the asset's own.
            auto* asset = const_cast<zEntDestructObjAsset*>(node.ent->destructAsset);
            asset->hitMask = on ? vulnerableMask : DestructHits();
        }
    }
}

void zNPCB_QZ2::update_nodes(float dt) {
    pulse_phase = xrmod(pulse_phase + tweak.nodes.pulse_rate * dt);
    // The sine's -1 to 1 is brought to 0 to 1 and then to the range from `pulse_min` to
    // `pulse_max`: a phase of 0 gives the middle, a quarter turn the maximum.
    glowIntensity = tweak.nodes.pulse_min + (tweak.nodes.pulse_max - tweak.nodes.pulse_min) *
                                                (0.5f + 0.5f * std::sin(pulse_phase));
    set_glow_light_intensity(glowIntensity);
    for (NodeRecord& node : nodes) {
        if (!node.ent) {
            continue;
        }
        if (zEntDestructObj_isDestroyed(node.ent)) {
            // A node broken before the glow reached it has no saved kit to give back.
            if (node.kitTaken) {
                node.ent->lightKit = node.own_kit;
                if (node.ent->model) {
                    node.ent->model->lightKit = node.own_kit;
                }
            }
            continue;
        }
        // Saved once: on a second pass the entity already holds the glow kit, and saving that
        // would lose its own.
        if (!node.kitTaken) {
            node.own_kit = node.ent->lightKit;
            node.kitTaken = true;
        }
        node.ent->lightKit = &glow_kit;
        if (node.ent->model) {
            node.ent->model->lightKit = &glow_kit;
        }
    }
}

// Builds the kit in a fixed order: slot 0 is claimed first, because `copyLevelLights` appends at
// `lightCount`, and the kit is prepared once all lights are in. The scene must be current by then,
// as the level's kit is read from it.
void qz2::create_glow_light() {
    glow_kit = {};
    glow_kit.lightCount = 1;
    glow_kit.light[0].type = KitLightType::Ambient;
    glow_kit.light[0].color = iLightColor{1.0f, 1.0f, 1.0f, 1.0f};
    copyLevelLights();
    xLightKit_Prepare(&glow_kit);
    glowPrepared = true;
}

void qz2::set_glow_light_intensity(float intensity) {
    if (!glowPrepared) {
        return;
    }
    // Just the ambient light in slot 0 pulses; the lights copied from the level stay steady.
    if (RpLight* light = xLightKitGetLight(glow_kit.light[0])) {
        RpLightSetColor(light, {intensity, intensity, intensity, 1.0f});
    }
}

void qz2::destroy_glow_light() {
    // The flag lets this be called with no kit prepared, or twice in a row.
    if (glowPrepared) {
        xLightKit_Destroy(&glow_kit);
        glowPrepared = false;
    }
}
