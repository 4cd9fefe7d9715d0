/*
 * Builds a button's record: what may press it, whether it is pressed or held, and how it moves.
 * The hit mask and method are written at once, but the motion gathers in the Moving base and is
 * copied into the record by finish.
 */
#include "authoring/objects/Button.h"

#include "authoring/Scene.h"

namespace authoring {

Button& Scene::button(Name name, Name model) {
    return place<Button>(std::move(name), model);
}

Button::Button(Name name, const Name& model)
    : EntityOf(std::move(name), model, AssetType::Button, BaseType::Button) {
    record.hitMask = anyMelee | ButtonHit::PlayerStanding;
}

// Replaces the whole mask, the constructor's default included, so list every wanted hit.
Button& Button::pressedBy(ButtonHits hits) {
    record.method = ButtonMethod::Press;
    record.hitMask = hits;
    return *this;
}

Button& Button::heldBy(ButtonHits hits) {
    record.method = ButtonMethod::Hold;
    record.hitMask = hits;
    return *this;
}

Button& Button::comesUpAfter(float seconds) {
    record.resettable = 1;
    record.resetDelay = seconds;
    return *this;
}

Button& Button::whenDown(const Name& model) {
    record.pressedModelID = model.id;
    return *this;
}

void Button::finish(Scene&) {
    // A mechanism chosen by the caller is kept; otherwise the button sinks by 0.1 along Y.
    if (motion.kind != MotionKind::Mechanism) {
        slides(Axis::Y, -0.1f, 0.15f);
    }
    // The button stops and starts an endless stroke at its two ends.
    record.motion = returns().repeats().stopped().motion;
}

}  // namespace authoring
