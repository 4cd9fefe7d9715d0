/*
 * Puts a bubble-like boulder and one speech into scenes that the disc keeps resident. Each
 * function fetches its own scene by package code, so neither depends on the other having run.
 */
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Boulder.h"
#include "collision/movers/xEntBoulderBowl.h"
#include "effects/zEffectTextureNames.h"
#include "player/zPlayerModelNames.h"
#include "sample/characters/heroes.h"
#include "sample/pieces/talk.h"
#include "sample/resident/resident.h"
#include "ui/text/zTextBoxNames.h"
#include "world/scene/zSceneCode.h"

namespace sample {

using namespace authoring;

void addBubbleBowl(Disc& disc) {
    using enum BoulderFlag;
    Scene& boot = disc.resident(bootPackageCode);
    const Mesh bubble = sphere(0.45f, 14).withMaterial(
        {.texture = effectTexture::cameraReflection, .color = rgb(0xA8E4FF, 0.65f)});
    // The model is registered within this call, and its result is handed to the boulder. The
    // bounce of 0.45 is not tied to the sphere's radius of 0.45.
    boot.boulder(bowlBoulderName, boot.model(playerModel::bubbleBowl, bubble))
        .bounces(0.45f)
        .friction(0.1f)
        .lives(4.0f)
        .behaves({BreaksObjects, HitsNpcs, KilledByDamage, KilledOutOfBounds, KilledByGoo});
}

void addTaxiWarning(Disc& disc) {
    speech(disc.resident(mnu5PackageCode), textName::taxiWarning, "Dragonfly Cabs",
           {"Sorry, feathers only: you are too heavy for the basket. Fetch " +
            stressed(corvelName) + " at a bus stop."});
}

}  // namespace sample
