#pragma once

/// The clockwork robots of the works. Every kind hangs its own body on one rig, whose bones the
/// game knows by number: its matrix, which is the bone's place in the rig plus one (the model's own
/// matrix is 0). The fixed ones:
///
///      3  the head, which turns to the player; the FodBomb's blinker; the BzzT's ray; the
///         Chomper's wisps
///      4  the Chomper's mouth
///      5, 9  the puppy's nose and tail lights, which its moves bring down to it
///      6  where the Doraro-Zoru's snores rise from
///     24  the Hammer's head
///     10, 15, 25, 35, 40  the V-Evuv's hands
///     37, 38  the Rir's hands, which its moves bring down to its sides
///     11  not yet spoken for
///
/// A robot stands on its position and faces +Z; the BzzT, the Zudiduz and the Chuck hover, and are
/// placed at their height, the Zudiduz's and the Chuck's homes too.

#include "authoring/Scene.h"
#include "authoring/art/Rig.h"
#include "authoring/objects/Npc.h"

namespace sample {

enum class RobotKind {
    Zuruvu,
    FodBomb,
    Bzzt,
    Chomper,
    Critter,
    Hammer,
    ZivZiv,
    Glove,
    Monsoon,
    Doraro,
    Rir,
    Puppy,
    Chuck,
};

/// The shared rig.
authoring::Rig robotRig();

/// The kind's model information, made once in each package that asks for it.
authoring::Name robotModel(authoring::Scene& scene, RobotKind kind);

/// A robot at home on `home`, a move point that should have an arena. Each kind's pictures and
/// textures come with its first robot.
authoring::Npc& robot(authoring::Scene& scene, const authoring::Name& name, RobotKind kind,
                      const xVec3& position, const authoring::Name& home);

}  // namespace sample
