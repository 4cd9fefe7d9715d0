#pragma once

/// The townsfolk who are one of a kind. All are of the folk build, and each model is added to the
/// scene on first use.

#include "authoring/Scene.h"

namespace sample {

/// A dormouse child who hangs from a balloon, and can fall off it.
authoring::Name balloonKidModel(authoring::Scene& scene);

/// A hedgehog in a bow tie with a microphone, whose idle stance opens its mouth as he speaks.
authoring::Name newsPresenterModel(authoring::Scene& scene);

/// The presenter's television set, known to the game by its name.
authoring::Name newsSetModel(authoring::Scene& scene);

/// A hedgehog of soap film.
authoring::Name bubbleFishModel(authoring::Scene& scene);

/// A mole in white face and a beret, who presses on walls that are not there.
authoring::Name mimeModel(authoring::Scene& scene);

/// An old beetle in a crown of salt.
authoring::Name seaKingModel(authoring::Scene& scene);

}  // namespace sample
