#pragma once

/// Robots on a plain box, without the bones, vertices and pieces of their own models, to show
/// what each says of the lack and how it goes on.

#include "authoring/Scene.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Npc.h"
#include "sample/characters/robots.h"

#include <span>
#include <string>

struct BareRobot {
    const char* name;
    const char* type;   ///< The model's NPC type.
    const char* table;  ///< Its kind's animation table, already in the scene.
    float x;            ///< It stands at (x, 0, 12), at home in an arena of 4.
};

/// The box, with a root and a body bone, made once in each scene.
inline authoring::Name bareBody(authoring::Scene& scene) {
    using namespace authoring;
    const Name body = "BARE BODY";
    if (!scene.has(body)) {
        const Rig rig = {{{"root", -1, {}}, {"body", 0, {0, 0.5f, 0}}}};
        scene.model(body, {box({0.8f, 1.0f, 0.8f}).boundTo(1), rig});
    }
    return body;
}

inline void addBareRobot(authoring::Scene& scene, const BareRobot& robot) {
    using namespace authoring;
    const std::string home = std::string(robot.name) + " HOME";
    scene.movePoint(home).at({robot.x, 0, 12}).arena(4.0f);
    const Name model = NpcModel(bareBody(scene), robot.type)
                           .animatedBy(robot.table)
                           .sphereBound(0.5f)
                           .addTo(scene, std::string(robot.name) + " MODEL");
    scene.npc(robot.name, model).at({robot.x, 0, 12}).follows(home);
}

/// A bare robot of a kind whose table comes with the sample's model of that kind.
struct BareKind {
    BareRobot robot;
    sample::RobotKind kind;
};

inline void addBareKinds(authoring::Scene& scene, std::span<const BareKind> kinds) {
    for (const BareKind& kind : kinds) {
        sample::robotModel(scene, kind.kind);  // For its table.
        addBareRobot(scene, kind.robot);
    }
}
