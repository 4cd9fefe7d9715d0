#pragma once

#include "authoring/Object.h"
#include "sound/xSFXAsset.h"

namespace authoring {

/// Plays a sound when it gets Play, and sends itself Done at its end. It is heard everywhere until
/// it is given a place.
class SoundEffect : public ObjectOf<SoundEffect, xSFXAsset> {
public:
    SoundEffect(Name name, const Name& sound);

    SoundEffect& at(const xVec3& position);

    /// At a marker, or following an entity.
    SoundEffect& attachedTo(const Name& markerOrEntity);

    /// At full volume within `inner`, and silent beyond `outer`.
    SoundEffect& range(float inner, float outer);

    SoundEffect& volume(u8 percent);
    SoundEffect& pitch(float semitones);
    SoundEffect& priority(u8 priority);

    /// Counts only for a sound that is streamed. Any other loops when its wave does.
    SoundEffect& looping();

    /// One of the ambient sounds of which only the best in earshot plays.
    SoundEffect& environmental();

    /// Plays whenever the scene is entered or reset.
    SoundEffect& fromTheStart();

private:
    SoundEffect& with(Flags<SFXFlag> flags);
};

}  // namespace authoring
