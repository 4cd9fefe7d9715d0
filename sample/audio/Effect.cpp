/*
 * Turns each row of a table into a finished wave, looped only if its loop time is above zero, and
 * adds it by name.
 */
#include "sample/audio/Effect.h"

#include "authoring/sound/SoundBank.h"

namespace sample {

void addEffects(authoring::Package& package, std::span<const Effect> effects) {
    for (const Effect& effect : effects) {
        authoring::Wave wave = authoring::synthesize(effect.notes);
        if (effect.loopTime > 0.0f) {
            wave.loop(effect.loopTime);
        }
        authoring::addSound(package, effect.name, wave.normalize(effect.peak));
    }
}

}  // namespace sample
