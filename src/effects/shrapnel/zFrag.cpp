/// The pool of fragments and their frame. Flying debris is in zFragProjectile.cpp.

#include <algorithm>

#include "effects/lightning/zLightning.h"
#include "effects/shrapnel/zFragInternal.h"
#include "render/light/xLightKit.h"
#include "render/model/xModel.h"
#include "sound/xSnd.h"
#include "world/flow/zGlobals.h"

int sNumActiveFrags = 0;

namespace {

/// A ring of fragments around a head that is none, the oldest first.
class FragList {
public:
    FragList() { clear(); }

    // An empty ring is a head that points at itself, so linking and walking need no null checks.
    // The fragments that were on the ring keep their old links.
    void clear() { head_.prev = head_.next = &head_; }
    zFrag* first() { return head_.next != &head_ ? head_.next : nullptr; }

    /// Takes the fragment off the list that it is on, if any.
    void take(zFrag* frag) {
        // `next` is null just for a record that has been on no list since it was wiped. Unlinking
        // has to come before `head_.prev` is read: if the fragment is already the last of this
        // list, it would otherwise be linked to itself.
        if (frag->next) {
            frag->next->prev = frag->prev;
            frag->prev->next = frag->next;
        }
        frag->prev = head_.prev;
        frag->next = &head_;
        head_.prev->next = frag;
        head_.prev = frag;
    }

    /// `visit` may move its fragment to another list.
    template <class Visit>
    void forEach(Visit visit) {
        for (zFrag *frag = head_.next, *next; frag != &head_; frag = next) {
            // Read before the visit, which may relink the fragment. Following its new link would
            // lead into another ring, where this head is never met.
            next = frag->next;
            visit(frag);
        }
    }

private:
    zFrag head_;
};

std::array<zFrag, fragPoolSize> sFragPool;

// Freed records join at the tail and zFrag_Alloc takes from the front, so the one that has been
// free longest is reused first.
FragList sFirstFreeFrag;
FragList sFirstActiveFrag;  ///< Those that wait for their delay.
FragList sProjectileList;
FragList sLightningList;
FragList sParticleList;
FragList sSoundList;

/// The models of projectiles that have ended, kept undrawn while fragments hang from them. Each
/// fragment can hold two, and one more is listed before it is found to be unneeded.
std::array<xModelInstance*, 2 * fragPoolSize + 1> spentDebris;
std::size_t spentDebrisCount = 0;

// Free records are passed over because zFrag_Free leaves their parent pointers in place.
bool hangsFrom(const zFrag& frag, const xModelInstance* model) {
    return frag.type != FragType::Free && (frag.parent[0] == model || frag.parent[1] == model);
}

void freeUnneededDebris() {
    // Goes from the back because a removed entry is replaced by the last one, which has then been
    // checked already. With three listed and entry 1 freed, entry 2 moves into its place and the
    // loop goes on to entry 0.
    for (std::size_t i = spentDebrisCount; i-- > 0;) {
        xModelInstance* const model = spentDebris[i];
        if (std::ranges::none_of(sFragPool, [&](const zFrag& f) { return hangsFrom(f, model); })) {
            xModelInstanceFree(model);
            spentDebris[i] = spentDebris[--spentDebrisCount];
        }
    }
}

// Runs once at the start and resolves both anchors, tracking or not. After that stepParticle
// refreshes those that track, and the others keep these values.
void zFrag_DefaultParticleUpdate(zFrag* frag) {
    zFragParticle& particle = frag->particle;
    particle.settings.pos = zFragLoc_InitVec(particle.source);
    particle.settings.vel = zFragLoc_InitDir(particle.direction);
}

void stepParticle(zFrag* frag, float dt) {
    zFragParticle& particle = frag->particle;
    if (particle.source.tracks()) {
        particle.settings.pos = zFragLoc_InitVec(particle.source);
    }
    if (particle.direction.tracks()) {
        particle.settings.vel = zFragLoc_InitDir(particle.direction);
    }
    xParEmitterEmitCustom(particle.emitter, dt, &particle.settings);
}

void zFrag_DefaultLightningUpdate(zFrag* frag) {
    zFragLightning& lightning = frag->lightning;
    // The ends are stored in the fragment because the arc takes them by address, and because
    // stepLightning later passes both again even if one alone has moved.
    lightning.startPos = zFragLoc_InitVec(lightning.start);
    lightning.endPos = zFragLoc_InitVec(lightning.end);

    _tagLightningAdd arc;
    arc.type = LightningType::Func;
    arc.flags = {LightningFlag::NoTimer, LightningFlag::Arc};
    arc.thickness = 1.0f;
    arc.arcHeight = 0.1f;
    arc.color = {255, 255, 255, 255};
    arc.start = &lightning.startPos;
    arc.end = &lightning.endPos;
    lightning.bolt = zLightningAdd(arc);
}

void stepLightning(zFrag* frag, float /*dt*/) {
    zFragLightning& lightning = frag->lightning;
    if (!lightning.bolt || (!lightning.start.tracks() && !lightning.end.tracks())) {
        return;
    }
    if (lightning.start.tracks()) {
        lightning.startPos = zFragLoc_InitVec(lightning.start);
    }
    if (lightning.end.tracks()) {
        lightning.endPos = zFragLoc_InitVec(lightning.end);
    }
    zLightningModifyEndpoints(lightning.bolt, &lightning.startPos, &lightning.endPos);
}

void zFrag_DefaultSoundUpdate(zFrag* frag) {
    const auto& asset = *static_cast<const zFragSoundAsset*>(frag->asset);
    zFragSound& sound = frag->sound;
    // The parent may have moved during the delay, so the place is resolved again. Without a delay
    // the one from initSound still holds.
    if (asset.delay > 0.0001f) {
        sound.pos = zFragLoc_InitVec(sound.source);
    }
    sound.handle = xSndPlay3D(asset.soundID, 0.77f * asset.volume, 0.0f, 0, {}, &sound.pos,
                              asset.innerRadius, asset.outerRadius, sound_category::Effects, 0.0f);
}

void initParticle(zFrag& frag, const zFragParticleAsset& asset) {
    frag.update = zFrag_DefaultParticleUpdate;
    frag.particle = {zParEmitterFind(asset.emitterID),
                     xParEmitterCustomSettings::from(asset.settings),
                     zFragLocSetup(asset.source, frag.parent[0]),
                     zFragLocSetup(asset.direction, frag.parent[0])};
}

// The two ends hang from different parents, so a bolt can span two models. An end whose parent is
// null lies at the origin.
void initLightning(zFrag& frag, const zFragLightningAsset& asset) {
    frag.update = zFrag_DefaultLightningUpdate;
    frag.lightning.start = zFragLocSetup(asset.start, frag.parent[0]);
    frag.lightning.end = zFragLocSetup(asset.end, frag.parent[1]);
}

void initSound(zFrag& frag, const zFragSoundAsset& asset) {
    frag.update = zFrag_DefaultSoundUpdate;
    frag.sound.source = zFragLocSetup(asset.source, frag.parent[0]);
    frag.sound.pos = zFragLoc_InitVec(frag.sound.source);
}

FragList& runningListOf(FragType type) {
    switch (type) {
        case FragType::Projectile:
            return sProjectileList;
        case FragType::Lightning:
            return sLightningList;
        case FragType::Particle:
            return sParticleList;
        default:
            return sSoundList;
    }
}

void startWhenDue(zFrag* frag, float dt) {
    // The start comes on the visit after the delay has run out. A delay of 0.05 with steps of 0.03
    // goes to 0.02, then to -0.01, and the third visit starts the fragment.
    if (frag->delay > 0.0f) {
        frag->delay -= dt;
        return;
    }
    // Must come before the parents are cleared below, since a late launch reads its parent here.
    frag->update(frag);
    runningListOf(frag->type).take(frag);
    if (frag->type == FragType::Projectile) {
        // On its way, it has no more need of what it came from.
        std::ranges::fill(frag->parent, nullptr);
        // This may have been the last fragment to hang from a spent model.
        freeUnneededDebris();
    }
}

/// Stops what the fragment has started, and frees it.
void end(zFrag* frag) {
    // Needs no look at the type: zFrag_Alloc wipes the whole record, so bolt and handle stay empty
    // unless this fragment has started them.
    if (frag->lightning.bolt) {
        zLightningKill(frag->lightning.bolt);
    }
    if (frag->sound.handle != 0) {
        xSndStop(frag->sound.handle);
    }
    zFrag_Free(frag);
}

/// Whether it lives on.
bool growOlder(zFrag* frag, float dt) {
    // Age and lifetime change by the same amount, so their sum stays the full life, which
    // updateScale relies on.
    frag->lifetime -= dt;
    frag->age += dt;
    return frag->lifetime >= 0.0f;
}

void manage(FragList& list, float dt, void (*step)(zFrag*, float)) {
    list.forEach([&](zFrag* frag) {
        if (!growOlder(frag, dt)) {
            end(frag);
        } else if (step) {
            step(frag, dt);
        }
    });
}

}  // namespace

void zFragPoolInit() {
    for (FragList* list : {&sFirstFreeFrag, &sFirstActiveFrag, &sProjectileList, &sLightningList,
                           &sParticleList, &sSoundList}) {
        // The lists are emptied before the records are wiped. A wiped record has null links, so
        // `take` puts it on the free list without touching former neighbours.
        list->clear();
    }
    for (zFrag& frag : sFragPool) {
        frag = {};
        sFirstFreeFrag.take(&frag);
    }
    sNumActiveFrags = 0;
    spentDebrisCount = 0;
}

// The caller has to set the parents and call zFrag_DefaultInit before the next zShrapnel_Update,
// which calls `update` as soon as no delay is left; until then that pointer is null.
zFrag* zFrag_Alloc(FragType type) {
    zFrag* const frag = sFirstFreeFrag.first();
    if (frag) {
        // Moved first, so that the wipe that follows can carry over the links of the waiting list.
        sFirstActiveFrag.take(frag);
        *frag = {.type = type, .prev = frag->prev, .next = frag->next};
        ++sNumActiveFrags;
    }
    return frag;
}

// To be called once for each allocation, as every call lowers the count and lists the model, if
// there is one.
void zFrag_Free(zFrag* frag) {
    // Other fragments may still hang from the model, so it is listed here and freed once none
    // does.
    if (frag->projectile.model) {
        spentDebris[spentDebrisCount++] = frag->projectile.model;
    }
    // Has to precede freeUnneededDebris, or this fragment would still count as hanging from its
    // parents and keep their models alive.
    frag->type = FragType::Free;
    sFirstFreeFrag.take(frag);
    --sNumActiveFrags;
    freeUnneededDebris();
}

bool zFrag_DefaultInit(zFrag* frag, zFragAsset* asset, RpAtomic* debris) {
    frag->asset = asset;
    // Age and lifetime are set ahead of the switch because zFragProjectileInit works out the first
    // scale from them.
    frag->age = 0.0f;
    frag->lifetime = asset->lifetime;
    frag->delay = asset->delay;
    switch (frag->type) {
        case FragType::Particle:
            initParticle(*frag, *static_cast<zFragParticleAsset*>(asset));
            return true;
        case FragType::Lightning:
            initLightning(*frag, *static_cast<zFragLightningAsset*>(asset));
            return true;
        case FragType::Sound:
            initSound(*frag, *static_cast<zFragSoundAsset*>(asset));
            return true;
        case FragType::Projectile:
            if (zFragProjectileInit(frag, debris)) {
                return true;
            }
            break;
        case FragType::Free:
            break;
    }
    zFrag_Free(frag);
    return false;
}

void zShrapnel_Update(float dt) {
    // Waiting fragments go first, so one that starts now is also aged and stepped in this same
    // frame.
    sFirstActiveFrag.forEach([&](zFrag* frag) { startWhenDue(frag, dt); });
    sProjectileList.forEach([&](zFrag* frag) {
        // An expired projectile is not flown again. Both endings go through
        // zFrag_DeleteProjectile, which launches the impact shrapnel.
        if (!growOlder(frag, dt) || !zFrag_ProjectileManager(frag, dt)) {
            zFrag_DeleteProjectile(frag);
        }
    });
    manage(sLightningList, dt, stepLightning);
    manage(sParticleList, dt, stepParticle);
    manage(sSoundList, dt, nullptr);
}

void zShrapnel_Render() {
    if (!sProjectileList.first()) {
        return;
    }
    xLightKit_Enable(zFragLightKit(), globals.world);
    sProjectileList.forEach(zFrag_ProjectileRenderer);
    xLightKit_Enable(nullptr, globals.world);
}

// Projectiles, waiting or flying, are freed directly and so launch no impact shrapnel. Other
// fragments run on unless they hang from debris.
void zShrapnel_Reset() {
    for (zFrag& frag : sFragPool) {
        if (frag.type == FragType::Projectile) {
            zFrag_Free(&frag);
        }
    }
    // Whatever hangs from the debris ends with it. Spent debris is freed as soon as nothing hangs
    // from it, so each model that is still listed has at least one fragment left.
    while (spentDebrisCount > 0) {
        const auto dependent = std::ranges::find_if(
            sFragPool, [](const zFrag& frag) { return hangsFrom(frag, spentDebris[0]); });
        // Each pass frees one dependent. When the last one of a model goes, zFrag_Free drops that
        // model from the list, and so the loop comes to an end.
        end(&*dependent);
    }
}
