#pragma once

#include <span>

#include "authoring/Name.h"
#include "authoring/Package.h"
#include "authoring/sound/Synth.h"

namespace sample {

/// A row of a table of sound effects. Each note is {timbre, start, length, hertz, glide, level}.
struct Effect {
    authoring::Name name;
    std::vector<authoring::Note> notes;
    float peak = 0.7f;
    float loopTime = 0.0f;  ///< 0 for one that plays once.
};

void addEffects(authoring::Package& package, std::span<const Effect> effects);

}  // namespace sample
