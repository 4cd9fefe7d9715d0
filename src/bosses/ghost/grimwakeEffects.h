#pragma once

/// The ghost's particle emitters, its sounds, its camera and its burn marks: one set for the
/// program, since a scene has one ghost.

#include "bosses/ghost/grimwakeTweak.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/trails/xFXRibbon.h"
#include "render/camera/xBinaryCamera.h"

namespace grimwake {

/// Found by name at every reset. Any of them may be missing, and then does nothing.
struct Emitters {
    xParEmitter* plasma = nullptr;
    xParEmitter* sparks = nullptr;
    xParEmitter* light = nullptr;
    xParEmitter* eyeGlow[2] = {};
    xParEmitter* death = nullptr;  ///< Found, and never fired.
    xParEmitter* dissolve = nullptr;
    xParEmitter* fadeOut = nullptr;
    xParEmitter* fadeIn = nullptr;
    xParEmitter* flame[3] = {};  ///< Light, normal and spray.
    xParEmitter* snot = nullptr;
    xParEmitter* slime = nullptr;
    xParEmitter* handTrail = nullptr;
    xParEmitter* blob = nullptr;
};

/// The custom settings that go with some of them. A position or velocity starts at zero.
struct EmitterSettings {
    xParEmitterCustomSettings plasma;
    xParEmitterCustomSettings sparks;
    xParEmitterCustomSettings light;
    xParEmitterCustomSettings flame;  ///< Shared by the three flame emitters.
    xParEmitterCustomSettings snot;
    xParEmitterCustomSettings slime;
};

/// The beam's light flashes at this many a second times "beam.light_rate".
inline constexpr float lightRatePerSecond = 120.0f;

inline Emitters emitters;
inline EmitterSettings emitterSettings;

inline xBinaryCamera boss_cam;

/// The burn marks of the two eye beams, "Grimwake Left Burn" and "Grimwake Right Burn".
inline xFXRibbon eye_scorch[2];

/// Finds the emitters and primes their settings.
void findEmitters();
/// One line on standard error that names the emitters that the scene lacks, if any.
void reportMissingEmitters();

void enable_emitter(xParEmitter* emitter);
void disable_emitter(xParEmitter* emitter);
void emit_particles(xParEmitter* emitter, float dt,
                    const xParEmitterCustomSettings* settings = nullptr);

/// Hashes the sounds' names, and tells of those that no package has.
void hashSounds();
/// Starts a looped sound fading in over its delay, or a one-shot after its delay; `position` must
/// outlast a looped sound, which follows it. Gives the handle, or 0.
u32 play_sound(SoundEnum id, const xVec3* position, float volume);
/// A looped sound fades out over its fade time, a one-shot stops at once.
void kill_sound(SoundEnum id, u32 handle);
void set_volume(SoundEnum id, u32 handle, float volume);

void initBurnMarks();

/// Puts a record of the disc back as it was, byte for byte, at the end of its scope: the ghost
/// scales an emitter's values for one emission only.
template <class Record>
class RestoredAtEnd {
public:
    explicit RestoredAtEnd(Record& record) : record_(record), saved_(record) {}
    RestoredAtEnd(const RestoredAtEnd&) = delete;
    RestoredAtEnd& operator=(const RestoredAtEnd&) = delete;
    ~RestoredAtEnd() { record_ = saved_; }

private:
    Record& record_;
    const Record saved_;
};

/// Both ends of a value of the disc, times `factor`.
inline void scaleEnds(be<xParInterp>& value, float factor) {
    xParInterp scaled = value;
    scaled.a *= factor;
    scaled.b *= factor;
    value = scaled;
}

/// Makes the emitter's shape the line from `start` to `end`, with particles up to `radius` off it.
inline void setLineShape(xParEmitter& emitter, const xVec3& start, const xVec3& end, float radius) {
    emitter.asset->shape = EmitterShape::Line;
    xPELine& line = emitter.asset->shapeAs<xPELine>();
    line.start = start;
    line.end = end;
    line.jitter = radius;
}

}  // namespace grimwake

/// How many ghosts are alive.
inline int grimwake_count = 0;
