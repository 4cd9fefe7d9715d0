/*
 * Plays the boss's sounds and looks up its particle emitters. Each SoundEnum value has one slot,
 * which initSounds must fill with hashed names before play_sound can use it. A sound with no delay
 * goes straight to playNow; one with a delay waits in its slot until sound_update has counted up
 * the time. Volumes, delays and radii are read from the shared tweak at the moment of use, so it
 * has to be loaded first.
 */
#include "bosses/jellyfish/medusorState.h"

#include "bosses/jellyfish/medusorSounds.h"
#include "effects/emitters/zEmitterNames.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xVec3.h"
#include "foundation/text/xStrHash.h"
#include "sound/xSnd.h"

namespace medusor {
namespace {

// A second name makes a variant to choose from at random; left out, it is null and initSounds
// skips it.
struct SoundName {
    const char* names[2];
    bool noRestart;  ///< Not started again while a handle is held.
};

/// By `SoundEnum`.
constexpr SoundName sound_name[MAX_SOUND] = {
    {{medusorSound::qmPulseupdown}, true}, {{medusorSound::qmGrunt}, false},
    {{medusorSound::qmCharge}, false},     {{medusorSound::qmCheer}, false},
    {{medusorSound::qmGrunt}, false},      {{medusorSound::qmLand1, medusorSound::qmLand2}, false},
    {{medusorSound::qmMov}, true},         {{medusorSound::qmOsc}, true},
    {{medusorSound::qmRise}, false},       {{medusorSound::qmTaunt}, false},
    {{medusorSound::qmPulse}, false},
};

struct SoundData {
    u32 ids[2] = {};
    int variants = 0;
    int lastVariant = -1;  ///< -1 for none.
    bool pending = false;
    float timer = 0.0f;
    u32 handle = 0;
    // Borrowed, not copied, while the sound waits: the vector must stay alive until the sound
    // starts or is killed.
    const xVec3* position = nullptr;
};

SoundData sound_data[MAX_SOUND];

/// In semitones, as the sound layer counts pitch.
constexpr float soundPitch = 1.0f;

void playNow(SoundEnum id, const xVec3* position) {
    SoundData& data = sound_data[id];
    if (data.handle && sound_name[id].noRestart) {
        return;
    }
    data.pending = false;
    // One random bit picks between two names, as SOUND_LAND has; a sound with a single name uses
    // index 0.
    const int variant = data.variants == 2 ? static_cast<int>((random32() >> 13) % 2) : 0;
    data.lastVariant = variant;
    const tweak_group::SoundTweak& how = tweak.sound[id];
    data.handle =
        xSndPlay3D(data.ids[variant], how.volume, soundPitch, static_cast<u32>(how.priority), {},
                   position, how.radius_inner, how.radius_outer, sound_category::Effects, 0.0f);
}

xParEmitterCustomSettings settingsWith(Flags<ParCustomFlag> flags, float rate) {
    xParEmitterCustomSettings settings;
    settings.flags = flags;
    settings.rate.set(rate);
    return settings;
}

}  // namespace

void findEmitters() {
    using enum ParCustomFlag;
    emitters = {zParEmitterFind(emitterName::qmSpawn), zParEmitterFind(emitterName::qmZap),
                zParEmitterFind(emitterName::qmShockRing),
                zParEmitterFind(emitterName::qmThumpRing)};
    // The rate starts at 0 because update_spawn_particles keeps its running rate in this very
    // field and adds to it.
    emitterSettings.spawn = settingsWith({Position, Rate}, 0.0f);
    emitterSettings.zap = {};
    emitterSettings.zap.flags = Position;
    emitterSettings.shockRing = settingsWith({Position, Rate}, perSecond);
    emitterSettings.thumpRing = settingsWith({Position, Rate, Velocity, Radius}, perSecond);
    emitterSettings.thumpRing.vel = g_Y3;
    emitterSettings.thumpRing.radius = 1.0f;
}

void initSounds() {
    for (int id = 0; id < MAX_SOUND; ++id) {
        SoundData& data = sound_data[id];
        // Clearing the slot also puts the variant count back to 0, so a second call fills ids from
        // the start and not past its two entries.
        data = {};
        for (const char* name : sound_name[id].names) {
            if (name) {
                data.ids[data.variants++] = xStrHash(name);
            }
        }
    }
}

void play_sound(SoundEnum id, const xVec3* position) {
    SoundData& data = sound_data[id];
    if (tweak.sound[id].delay <= 0.0f) {
        playNow(id, position);
        return;
    }
    if (data.handle && sound_name[id].noRestart) {
        return;
    }
    data.pending = true;
    // Asking again during the wait starts the wait over: with a delay of 0.2, calls at 0 and 0.1
    // seconds give one sound, at about 0.3.
    data.timer = 0.0f;
    data.position = position;
}

void kill_sound(SoundEnum id) {
    SoundData& data = sound_data[id];
    // A delayed sound is forgotten too, even before it has a handle: it keeps a pointer into the
    // boss, which must not outlive the fight.
    data.pending = false;
    if (data.handle) {
        xSndStop(data.handle);
        data.handle = 0;
        data.lastVariant = -1;
    }
}

void kill_sounds() {
    for (int id = 0; id < MAX_SOUND; ++id) {
        kill_sound(static_cast<SoundEnum>(id));
    }
}

void sound_update(float dt) {
    for (int id = 0; id < MAX_SOUND; ++id) {
        SoundData& data = sound_data[id];
        if (!data.pending) {
            continue;
        }
        data.timer += dt;
        if (data.timer >= tweak.sound[id].delay) {
            playNow(static_cast<SoundEnum>(id), data.position);
        }
    }
}

u32 random32() {
    return xrand();
}

// The bound is the largest float below 1.
float randomUnit() {
    // xurand may give 1, which these draws must not.
    return std::min(xurand(), 0.99999994f);
}

}  // namespace medusor
