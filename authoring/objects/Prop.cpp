/*
 * Turns a plain prop into a sky dome or goo by having it send itself an event on ScenePrepare,
 * with the settings passed as the event's parameters.
 */
#include "authoring/objects/Prop.h"

#include "authoring/Scene.h"

namespace authoring {

Prop& Scene::prop(Name name, Name model) {
    return place<Prop>(std::move(name), model);
}

Prop& Prop::asSkyDome(int order, bool followsHeight) {
    record.baseFlags.clear(BaseFlag::ReceivesShadows);
    record.baseFlags.set(BaseFlag::ShownInCutscenes);
    // Parameters are floats, so the flag travels as 1 or 0: asSkyDome(2, false) sends {2, 0}.
    return passable().on(Event::ScenePrepare, name(), Event::SetAsSkydome,
                         {static_cast<float>(order), followsHeight ? 1.0f : 0.0f});
}

Prop& Prop::asGoo(float depth, int group) {
    return collidesExactly().on(Event::ScenePrepare, name(), Event::SetAsGoo,
                                {depth, static_cast<float>(group)});
}

}  // namespace authoring
