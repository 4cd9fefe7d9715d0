/*
 * Plays the sounds placed in a level in answer to events, and reports their end. Ordinary ones
 * start and stop at once through `xSFXPlay` and `xSFXStop`. Environmental ones merely have
 * `WantedOn` changed by events, and the update for the whole scene then picks one of them to play,
 * remembered in `s_managedEnvSFX`. A handle of 0 means that no sound is held.
 */
#include "sound/xSFX.h"

#include <algorithm>

#include "foundation/math/xMath.h"
#include "packages/xST.h"
#include "player/zEntPlayerSound.h"
#include "sound/xSnd.h"
#include "world/entity/xEnt.h"
#include "world/events/xBaseFromAsset.h"
#include "world/events/zEvent.h"
#include "world/scene/zScene.h"

namespace {

/// The environmental stream that was started last.
xSFX* s_managedEnvSFX = nullptr;

bool isEnvironmental(const xSFX& sfx) {
    return sfx.asset->sfxFlags.has(SFXFlag::Environmental);
}

bool xSFXWillSendDone(const xSFX& sfx) {
    return std::ranges::any_of(sfx.links(),
                               [](const xLinkAsset& link) { return link.srcEvent == Event::Done; });
}

void turnOn(xSFX& sfx) {
    sfx.asset->sfxFlags.set(SFXFlag::WantedOn);
    if (!isEnvironmental(sfx)) {
        xSFXPlay(&sfx);
    }
}

void turnOff(xSFX& sfx) {
    sfx.asset->sfxFlags.clear(SFXFlag::WantedOn);
    if (!isEnvironmental(sfx)) {
        xSFXStop(&sfx);
    }
}

bool winsDraw(float percentSilent) {
    // The draw runs from 0 to 99. With 30 percent silent, 30 to 99 play, which is 70 draws in 100;
    // at 0 every draw plays, and at 100 none does.
    return static_cast<float>(xrand() % 100) >= percentSilent;
}

void xSFXEventCB(xBase*, xBase* to, Event event, EventParams params, EventWidget) {
    auto& sfx = static_cast<xSFX&>(*to);
    if (event == Event::Reset) {
        xSFXReset(&sfx);
    } else if (event == Event::Stop && sfx.handle != 0) {
        turnOff(sfx);
    } else if (event == Event::Play || (event == Event::PlayMaybe && winsDraw(params[0]))) {
        turnOn(sfx);
    }
}

float volumeOf(const xSFXAsset& asset) {
    // A `volumePercent` of 50 gives half of `xSndEffectVolume`.
    return xSndEffectVolume * asset.volumePercent / 100.0f;
}

float pitchOf(const xSFXAsset& asset) {
    // In semitones: 4 steps at a scale of 0.5 raise the sound by 2.
    return asset.pitchSteps * asset.pitchScale;
}

SoundPlayFlags playFlagsOf(const xSFXAsset& asset) {
    return asset.sfxFlags.has(SFXFlag::Loop) ? SoundFlag::Loop : SoundPlayFlags();
}

void playEverywhere(xSFX& sfx) {
    const xSFXAsset& asset = *sfx.asset;
    sfx.handle = xSndPlay(asset.soundID, volumeOf(asset), pitchOf(asset), asset.priority,
                          playFlagsOf(asset), nullptr, sound_category::Effects, 0.0f);
    // The player is told only of a sound that did start.
    if (sfx.handle != 0 && asset.sfxFlags.has(SFXFlag::PlayerVoice)) {
        zEntPlayer_SNDNotifyPlaying(sfx.handle);
    }
}

/// `source` is an entity or a position.
void playFrom(xSFX& sfx, const auto& source) {
    const xSFXAsset& asset = *sfx.asset;
    sfx.handle = xSndPlay3D(asset.soundID, volumeOf(asset), pitchOf(asset), asset.priority,
                            playFlagsOf(asset), &source, asset.innerRadius, asset.outerRadius,
                            sound_category::Effects, 0.0f);
}

/// Only at something that the loaded packages hold.
void playAttached(xSFX& sfx) {
    // A marker lends its position, and an entity with a model is itself the source. Any other
    // object found in the scene leaves the sound at the asset's own position. If the asset or the
    // object is not found, nothing starts and the handle stays as it was.
    const u32 id = sfx.asset->attachID;
    const AssetView target = xSTFindAsset(id);
    if (!target) {
        return;
    }
    if (target.type() == AssetType::Marker) {
        if (const auto* marker = target.record<xMarkerAsset>()) {
            playFrom(sfx, marker->pos.get());
        }
    } else if (xBase* object = zSceneFindObject(id)) {
        if (const xEnt* ent = entityCast(object); ent && ent->model) {
            playFrom(sfx, *ent);
        } else {
            playFrom(sfx, sfx.asset->position.get());
        }
    }
}

/// Of the wanted ones in earshot, the nearest of the highest priority.
xSFX* bestEnvironmentalStream(std::span<xSFX> objects) {
    xSFX* best = nullptr;
    float bestDistanceSq = 0.0f;
    for (xSFX& sfx : objects) {
        if (!sfx.asset->sfxFlags.has({SFXFlag::Environmental, SFXFlag::WantedOn})) {
            continue;
        }
        const float distanceSq =
            (xSndProcessSoundPos(sfx.asset->position) - gSnd.heardPos).length2();
        if (distanceSq > sfx.outerRadiusSq) {
            continue;
        }
        // Priority outweighs distance: priority 5 at 30 units beats priority 3 at 2 units. When
        // both are equal the earlier object stays, as the comparison is strict.
        if (!best || sfx.asset->priority > best->asset->priority ||
            (sfx.asset->priority == best->asset->priority && distanceSq < bestDistanceSq)) {
            best = &sfx;
            bestDistanceSq = distanceSq;
        }
    }
    return best;
}

}  // namespace

bool xSFXInit(xSFX* sfx, AssetView asset) {
    sfx->asset = xBaseInitFromAsset<xSFXAsset>(sfx, asset, xSFXEventCB);
    if (!sfx->asset) {
        return false;
    }
    // Both flags live in the asset's own record, so whatever it came with is overwritten here.
    sfx->asset->sfxFlags.set(SFXFlag::SendsDone, xSFXWillSendDone(*sfx));
    sfx->asset->sfxFlags.clear(SFXFlag::WantedOn);
    sfx->handle = 0;
    // Kept squared for `bestEnvironmentalStream`, which compares squared distances.
    sfx->outerRadiusSq = sfx->asset->outerRadius * sfx->asset->outerRadius;
    return true;
}

void xSFXReset(xSFX* sfx) {
    xBaseReset(sfx, sfx->asset);
}

void xSFXSave(const xSFX* sfx, xSerial* serial) {
    xBaseSave(sfx, serial);
}

void xSFXLoad(xSFX* sfx, xSerial* serial) {
    xBaseLoad(sfx, serial);
}

void xSFXPlay(xSFX* sfx) {
    if (!sfx->asset->sfxFlags.has(SFXFlag::Positional)) {
        playEverywhere(*sfx);
    } else if (sfx->asset->sfxFlags.has(SFXFlag::Attached)) {
        playAttached(*sfx);
    } else {
        playFrom(*sfx, sfx->asset->position.get());
    }
}

void xSFXStop(xSFX* sfx) {
    xSndStop(sfx->handle);
    sfx->handle = 0;
}

void xSFXUpdate(xSFX* sfx) {
    // Without a Done link the handle is kept after the sound has ended.
    if (sfx->asset->sfxFlags.has(SFXFlag::SendsDone) && sfx->handle != 0 &&
        !xSndIDIsPlaying(sfx->handle)) {
        // Handle and flag are cleared before the event goes out, so that a link from Done back to
        // Play can start the sound again without being undone here.
        sfx->handle = 0;
        sfx->asset->sfxFlags.clear(SFXFlag::WantedOn);
        zEntEvent(sfx, sfx, Event::Done);
    }
}

void xSFXUpdateEnvironmentalStreamSounds(xSFX* first, u32 count) {
    const std::span objects(first, count);
    // Comes before the choice: an object that has just sent Done is no longer wanted and drops out
    // in the same call, unless its links turned it on again.
    for (xSFX& sfx : objects) {
        xSFXUpdate(&sfx);
    }
    xSFX* best = bestEnvironmentalStream(objects);
    // While the choice stays the same nothing is restarted, even if its sound has ended.
    if (best == s_managedEnvSFX) {
        return;
    }
    // The old stream is stopped before the new one asks for a voice. `best` may be null, and then
    // nothing takes its place.
    if (s_managedEnvSFX) {
        xSFXStop(s_managedEnvSFX);
    }
    s_managedEnvSFX = best;
    if (best) {
        xSFXPlay(best);
    }
}

void xSFXEnvironmentalStreamSceneExit() {
    // Forgets the object without stopping it, so that the next scene's first update does not reach
    // into the one left behind.
    s_managedEnvSFX = nullptr;
}
