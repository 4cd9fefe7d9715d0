/*
 * Loads, starts and stops the 3D sounds of bosses. Each sound's tuning is read once into a
 * BossSoundTweak, which the caller then passes to the play and stop functions. The `fades`
 * argument picks the fading or the plain variant in each of them, so it should be the same for a
 * sound throughout.
 */
#include "bosses/base/bossSounds.h"

#include <string>

#include "sound/xSnd.h"
#include "world/entity/zParamTweak.h"

namespace {

constexpr float unlimited = 1e9f;
constexpr float longest = 100000.0f;
constexpr u32 soundPriority = 0;

}  // namespace

BossSoundTweak loadBossSoundTweak(ModelParams params, const char* key,
                                  const BossSoundTweak& defaults, bool fades) {
    using auto_tweak::load_param;
    const std::string prefix = std::string("sound[") + key + "].";
    const auto named = [&](const char* field) { return prefix + field; };
    // The full names are kept in an array because load_param is handed bare pointers into these
    // strings, which must stay alive during the calls.
    const std::string names[] = {named("volume"), named("range_inner"), named("range_outer"),
                                 named("delay"), named("fade_zoru")};
    BossSoundTweak sound;
    load_param({names[0].c_str(), &sound.volume, defaults.volume, 0, 1}, params);
    load_param({names[1].c_str(), &sound.range_inner, defaults.range_inner, 0, unlimited}, params);
    load_param({names[2].c_str(), &sound.range_outer, defaults.range_outer, 0, unlimited}, params);
    load_param({names[3].c_str(), &sound.delay, defaults.delay, 0, longest}, params);
    // A sound that does not fade gets 0 here, whatever `defaults` holds, and its key is not read.
    sound.fade_zoru = 0.0f;
    if (fades) {
        load_param({names[4].c_str(), &sound.fade_zoru, defaults.fade_zoru, 0, longest}, params);
    }
    return sound;
}

// `factor` scales the volume alone: a tuned volume of 0.8 with a factor of 0.5 plays at 0.4, with
// the ranges unchanged.
u32 playBossSound(u32 soundID, const BossSoundTweak& how, bool fades, const xVec3* position,
                  float factor) {
    if (fades) {
        return xSndPlay3DFade(soundID, how.volume * factor, 1.0f, soundPriority,
                              SoundFlag::PositionAsParent, position, how.range_inner,
                              how.range_outer, sound_category::Effects, 0.0f, how.delay);
    }
    return xSndPlay3D(soundID, how.volume * factor, 1.0f, soundPriority,
                      SoundFlag::PositionAsParent, position, how.range_inner, how.range_outer,
                      sound_category::Effects, how.delay);
}

void stopBossSound(u32 handle, const BossSoundTweak& how, bool fades) {
    if (fades) {
        xSndStopFade(handle, how.fade_zoru);
    } else {
        xSndStop(handle);
    }
}
