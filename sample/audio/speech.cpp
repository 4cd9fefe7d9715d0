/*
 * Turns a text into a babbled voice line and, under the same name, a jaw track that follows the
 * line's loudness.
 */
#include "sample/audio/speech.h"

#include <algorithm>

#include "authoring/anim/Jaw.h"
#include "authoring/sound/SoundBank.h"

namespace sample {

using namespace authoring;

Name addSpeech(Package& package, Name name, std::string_view text, const Voice& voice) {
    constexpr float peak = 0.7f;
    constexpr float wideOpenLoudness = 0.4f * peak;
    constexpr float jawSlowness = 0.035f;

    Wave line = babble(text, voice);
    line.normalize(peak);
    // A loudness of 0.14 opens the jaw half way (0.14 / 0.28), and 0.28 or more opens it fully.
    addJawTrack(package, name, line.seconds() + jawSlowness, [&line](float time) {
        return std::min(line.loudnessAt(time, jawSlowness) / wideOpenLoudness, 1.0f);
    });
    // The name is moved only here, as the jaw track above still needs it.
    return addStream(package, std::move(name), line);
}

}  // namespace sample
