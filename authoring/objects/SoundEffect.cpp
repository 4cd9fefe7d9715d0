/*
 * Fills a sound effect's record through chained setters. The constructor supplies radii but no
 * Positional flag; at() and attachedTo() add it. Flags go through with(), which adds to those
 * already set, so no setter here takes one back.
 */
#include "authoring/objects/SoundEffect.h"

#include "authoring/Scene.h"
#include "sound/xSnd.h"

namespace authoring {

SoundEffect::SoundEffect(Name name, const Name& sound)
    : ObjectOf(std::move(name), AssetType::SoundEffect, BaseType::SoundEffect) {
    record.soundID = sound.id;
    volume(100).priority(xSndPriorityNormal).range(5.0f, 25.0f);
}

SoundEffect& SoundEffect::at(const xVec3& position) {
    record.position = position;
    return with(SFXFlag::Positional);
}

// Raises Positional as well, so at() need not be called first.
SoundEffect& SoundEffect::attachedTo(const Name& markerOrEntity) {
    record.attachID = markerOrEntity.id;
    return with({SFXFlag::Positional, SFXFlag::Attached});
}

SoundEffect& SoundEffect::range(float inner, float outer) {
    record.innerRadius = inner;
    record.outerRadius = outer;
    return *this;
}

SoundEffect& SoundEffect::volume(u8 percent) {
    record.volumePercent = percent;
    return *this;
}

// The step count is fixed at 1, so the scale alone carries the shift: pitch(-12) stores 1 and -12,
// an octave down.
SoundEffect& SoundEffect::pitch(float semitones) {
    record.pitchSteps = 1;
    record.pitchScale = semitones;
    return *this;
}

SoundEffect& SoundEffect::priority(u8 priority) {
    record.priority = priority;
    return *this;
}

SoundEffect& SoundEffect::looping() {
    return with(SFXFlag::Loop);
}

SoundEffect& SoundEffect::environmental() {
    return with(SFXFlag::Environmental);
}

// This is a link from the sound to itself, not a setting in the record.
SoundEffect& SoundEffect::fromTheStart() {
    return on(Event::ScenePrepare, name(), Event::Play);
}

SoundEffect& SoundEffect::with(Flags<SFXFlag> flags) {
    record.sfxFlags.set(flags);
    return *this;
}

SoundEffect& Scene::soundEffect(Name name, const Name& sound) {
    return place<SoundEffect>(std::move(name), sound);
}

}  // namespace authoring
