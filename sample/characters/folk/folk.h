#pragma once

#include <string_view>

#include "authoring/Scene.h"
#include "authoring/sound/Babble.h"

namespace sample {

enum class Folk {
    Mole,      ///< Stout and short-sighted, in a digger's apron.
    Dormouse,  ///< A small, quick child, all ears and tail.
    Hedgehog,  ///< Round and bustling, in a neckerchief.
    Beetle,    ///< An elder with a polished shell and a white moustache.
};

/// The model information of a kind, which is added to the scene on first use.
authoring::Name folkModel(authoring::Scene& scene, Folk kind);

/// The animation table of a kind, which its model uses.
authoring::Name folkTable(authoring::Scene& scene, Folk kind);

/// What `folkModel` adds besides: the kind's body, which has its skeleton, and the clip of one of
/// its states.
authoring::Name folkBody(Folk kind);
authoring::Name folkClip(Folk kind, std::string_view state);

/// The voice of the kind that has this model, or that of any villager.
const authoring::Voice& voiceOfModel(u32 modelID);

}  // namespace sample
