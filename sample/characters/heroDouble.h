#pragma once

/// Corvel as he dreams himself: ten units tall, with arms like tree trunks. It smashes them onto
/// the floor, where a gourd thrown at the gold knuckle of either deflates it.
///
///     heroDouble(scene, "DOUBLE", {0, 0, 0}, 0);
///     scene.find<Destructible>("DUMMY_ARMTGT_LEFT").on(Event::HitByThrowable, ...);
///
/// It places the boss and the five helpers that the game finds by name. It fills a circle of about
/// twelve units around its feet, and its fists land about ten units off, ahead of its sides.

#include "authoring/Scene.h"
#include "authoring/art/Model.h"

namespace sample {

/// Its six models in chain order, on one rig: the body, the legs, the left and right arms, and the
/// deflated left and right arms, which have their arms' vertices.
authoring::Model heroDoubleFigure();

/// The model information of the boss, added to the scene on first use.
authoring::Name heroDoubleModel(authoring::Scene& scene);

/// The same around another figure, with the same moves.
authoring::Name heroDoubleModel(authoring::Scene& scene, const authoring::Name& name,
                                const authoring::Model& figure);

/// The boss, facing `yaw`, with its body box, its arms' collision and its two arm targets. The
/// model information is `heroDoubleModel`'s unless another is given.
authoring::Npc& heroDouble(authoring::Scene& scene, const authoring::Name& name,
                           const xVec3& ground, float yaw, const authoring::Name& model = {});

}  // namespace sample
