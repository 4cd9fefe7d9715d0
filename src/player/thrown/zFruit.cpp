// A fruit's life: it blinks as its time runs out, bursts, and grows back in its place.

#include "effects/shrapnel/zShrapnel.h"
#include "foundation/math/xVec3.h"
#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "player/thrown/zThrownRecord.h"
#include "player/zEntPlayer.h"
#include "render/model/xModel.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"

namespace {

/// The scale of a fruit that waits to grow back. 0 would mean full size.
constexpr float seedScale = 0.00001f;
// Seconds from seed to full size: a step of 0.05 s adds 0.1 to the scale.
constexpr float growingTime = 0.5f;
constexpr float roomToGrow = 1.4f;  ///< From the player.

struct BlinkKey {
    float timeLeft;
    float level;
};

// The times must fall from key to key, because blinkLevel stops at the first later key that is not
// above the lifetime.
constexpr BlinkKey fruitPattern[] = {{6.0f, 1.0f}, {3.2f, 0.3f},  {3.0f, 1.0f},
                                     {2.2f, 0.3f}, {2.0f, 1.0f},  {1.2f, 0.3f},
                                     {1.0f, 1.0f}, {0.0f, 0.15f}, {-1.0f, 0.0f}};

// Interpolates between the two keys around the lifetime: at 3.1 they are those for 3.2 and 3.0,
// the share is 0.5 and the level 0.65. A lifetime of 0 means that the fruit is not ageing, hence
// full brightness.
float blinkLevel(float lifetime) {
    if (lifetime == 0.0f || lifetime > fruitPattern[0].timeLeft) {
        return 1.0f;
    }
    const BlinkKey* earlier = fruitPattern;
    while (earlier[1].timeLeft > lifetime) {
        ++earlier;
    }
    const BlinkKey& later = earlier[1];
    const float share = (earlier->timeLeft - lifetime) / (earlier->timeLeft - later.timeLeft);
    return LERP(share, earlier->level, later.level);
}

void zFruit_ColorFade(const zThrownStruct& fruit) {
    xModelInstance& model = *fruit.ent->model;
    model.redMultiplier = model.greenMultiplier = model.blueMultiplier = blinkLevel(fruit.lifetime);
}

// Fruit that rested on it goes back to the flight update, or it would stay on a support that has
// gone. Throws aimed at it lose their target.
void dropWhatItCarries(const xEnt* ent) {
    for (zThrownStruct& other : zThrownList) {
        if (other.restingOn == ent) {
            other.restingOn = nullptr;
            other.ent->update = zThrown_Update;
        }
        if (other.stackTarget == ent) {
            other.stackTarget = nullptr;
        }
    }
}

void burst(zThrownStruct& fruit) {
    xEnt* ent = fruit.ent;
    // Comes before the fade, which reads 0 as full brightness.
    fruit.lifetime = 0.0f;
    fruit.restingOn = nullptr;  // Or it would be dragged from its place by what it lay on.
    zFruit_ColorFade(fruit);
    ent->update = zFruit_Update;
    if (globals.player.carried == ent) {
        globals.player.carried = gReticleTarget = nullptr;
    } else if (gReticleTarget == ent) {
        gReticleTarget = nullptr;
    }
    // Comes before the reset, while the model is still where the fruit burst.
    if (fruit.row->shrapnel) {
        zShrapnelLaunch(xSTFindAsset(xStrHash(fruit.row->shrapnel)), ent->model);
    }

    xEntReset(ent);
    zEntEvent(ent, Event::CollisionVisibleOn);
    ent->model->scale = xVec3::create(seedScale);
    ent->gatheredBy.clear(CollisionClass::Player);
    // giveBack restores this flag from savedFlags once the fruit has grown.
    ent->baseFlags.clear(BaseFlag::ReceivesShadows);
    dropWhatItCarries(ent);
}

void growBack(xEnt* ent, float dt) {
    xVec3& scale = ent->model->scale;
    // Exactly the seed scale means that growth has not begun. Once it has, the player's distance
    // is no longer tested.
    if (scale.x == seedScale) {
        if (xVec3Dist2(xEntGetPos(&globals.player.ent), xEntGetPos(ent)) < SQ(roomToGrow)) {
            return;
        }
        ent->gatheredBy.set(CollisionClass::Player);
    }
    scale = xVec3::create(scale.x + dt / growingTime);
    if (scale.x >= 1.0f) {
        scale = {};
        zThrown_Remove(ent);
    }
}

}  // namespace

// True in the step in which it bursts. A lifetime of 0 is at rest, so running out has to end in
// burst, which stores exactly 0.
bool zFruitAge(zThrownStruct& fruit, float dt) {
    if (fruit.lifetime == 0.0f) {
        return false;
    }
    fruit.lifetime -= dt;
    if (fruit.lifetime <= 0.0f) {
        burst(fruit);
        return true;
    }
    zFruit_ColorFade(fruit);
    return false;
}

void zFruit_Update(xEnt* ent, xScene* scene, float dt) {
    // Read before growBack, which may finish the growth and remove the record. Read afterwards, it
    // would be true in that same step, and zThrownFind would return null for the ageing below.
    const bool fullGrown = ent->model->scale.x == 0.0f;
    if (!fullGrown) {
        growBack(ent, dt);
    }
    xEntBeginUpdate(ent, scene, dt);
    xEntEndUpdate(ent, scene, dt);
    if (fullGrown) {
        zFruitAge(*zThrownFind(ent), dt);
    }
}
