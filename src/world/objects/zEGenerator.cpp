/*
 * Keeps a pair of lightning arcs between a point on the generator's model and one randomly chosen
 * linked object while the generator is on. Init binds the asset and starts the animation, Setup
 * counts the possible targets, and Reset then puts the generator in the state that the asset asks
 * for. Events and Reset both go through TurnOn and TurnOff, which keep the flag, the animation
 * speed and the arcs in step. Update only moves the ends of arcs that exist and counts down the
 * time until switching off. Setup has to come before the first TurnOn, since no target is chosen
 * while the count is zero.
 */
#include "world/objects/zEGenerator.h"

#include <algorithm>
#include <utility>

#include "collision/motion/zMovePoint.h"
#include "effects/lightning/zLightning.h"
#include "packages/xST.h"
#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"
#include "world/events/zEvent.h"
#include "world/objects/zEntCommon.h"
#include "world/scene/zScene.h"

namespace {

// Without an animation asset under this ID the function leaves animFile null, and
// setAnimationSpeed then does nothing. Otherwise it builds a table with one looping state, so the
// speed is the only thing that turning on and off has to change.
void startAnimation(zEGenerator& generator, u32 animID) {
    const xAnimRaw raw = xAnimRawFromAsset(xSTFindAsset(animID).ofType(AssetType::Animation));
    if (!raw) {
        return;
    }
    generator.animFile = xAnimFileNew(raw, "");
    generator.animTable = xAnimTableNew("");
    xAnimTableNewState(generator.animTable, "On", AnimStateFlag::Loop)->file = generator.animFile;
    xAnimPoolAlloc(&g_xSceneCur->animPool, &generator, generator.animTable, generator.model);
}

void setAnimationSpeed(zEGenerator& generator, float speed) {
    if (generator.animFile && generator.model->anim) {
        generator.model->anim->singles->speed = speed;
    }
}

/// The move point, or entity with a model, that an Arcto link names.
xBase* arcTargetOf(const xLinkAsset& link) {
    // The || binds more tightly than the ?:, so either kind of target lets the object through. An
    // entity without a model is refused, because followEnds needs its frame or centre to place the
    // arc's end.
    xBase* object = link.dstEvent == Event::Arcto ? zSceneFindObject(link.dstAssetID) : nullptr;
    const xEnt* ent = entityCast(object);
    return objectCast<zMovePoint>(object) || (ent && ent->model) ? object : nullptr;
}

// Works out both ends afresh from the current frames, so the arc stays attached when either object
// moves. A move point is no entity, so its end stays where chooseTarget put it.
void followEnds(zEGenerator& generator) {
    generator.arcSource =
        xMat4x3Toworld(xEntGetFrame(&generator), generator.generatorAsset->sourceOffset);
    if (const xEnt* target = entityCast(generator.target)) {
        // A boulder rolls, so an offset would go round with it.
        generator.arcTarget = target->baseType == BaseType::Boulder
                                  ? xEntGetCenter(target)
                                  : xMat4x3Toworld(xEntGetFrame(target), generator.targetOffset);
    }
}

void chooseTarget(zEGenerator& generator) {
    if (generator.targetCount == 0) {
        return;
    }
    // The draw is the number of valid targets to skip. With three targets and a draw of 1, the
    // first lowers toPass to 0 and the second is taken. Links that arcTargetOf refuses are tested
    // first and so don't use up a skip. The early return above also keeps the modulo from dividing
    // by zero.
    u32 toPass = xrand() % generator.targetCount;
    for (const xLinkAsset& link : generator.links()) {
        xBase* target = arcTargetOf(link);
        if (!target || toPass-- > 0) {
            continue;
        }
        const EventParams params = link.params();
        generator.target = target;
        // For a move point this offset is added along the world's axes just below. For an entity
        // followEnds applies it in the target's own frame.
        generator.targetOffset = {params[0], params[1], params[2]};
        if (const zMovePoint* point = objectCast<zMovePoint>(target)) {
            generator.arcTarget = point->pos + generator.targetOffset;
        }
        return;
    }
}

void killArcs(zEGenerator& generator) {
    for (zLightning*& arc : generator.arcs) {
        if (arc) {
            // The slot is emptied as the arc is killed, because Update passes on every arc that is
            // not null.
            zLightningKill(std::exchange(arc, nullptr));
        }
    }
}

/// A pale one, and a blue one that winds about it.
void addArcs(zEGenerator& generator) {
    using enum LightningFlag;
    _tagLightningAdd arc;
    arc.type = LightningType::Func;
    arc.start = &generator.arcSource;
    arc.end = &generator.arcTarget;
    // Gives 8, 10, 12 or 14 points, so that the arc's shape varies from one start to the next.
    arc.totalPoints = static_cast<s16>(8 + 2 * (xrand() % 4));
    arc.arcHeight = -0.2f;
    arc.thickness = 0.3f;
    arc.color = {200, 200, 255, 200};
    arc.randRadius = 15.0f;
    arc.flags = {NoTimer, Arc, TaperAtEnd, TaperAtStart, NoFadeOut};
    arc.normalOffset = 0.2f;
    arc.backOffset = 0.1f;
    arc.sideOffset = 0.1f;
    generator.arcs[0] = zLightningAdd(arc);

    // The same record is used again, so the type, ends, height, thickness and offsets of the first
    // arc carry over unless set below. The flags are replaced as a whole, which drops Arc and
    // NoFadeOut.
    arc.setupDegrees = 20.0f + 90.0f * xurand();
    arc.moveDegrees = 180.0f + 360.0f * xurand();
    if (xrand() % 2 != 0) {
        arc.moveDegrees = -arc.moveDegrees;
    }
    arc.rotRadius = 0.25f;
    arc.totalPoints = 16;
    arc.color = {80, 100, 255, 200};
    arc.randRadius = 10.0f;
    arc.flags = {RotScalar, NoTimer, TaperAtEnd, TaperAtStart};
    generator.arcs[1] = zLightningAdd(arc);
}

void zEGenerator_Update(xEnt* ent, xScene* scene, float dt) {
    auto& generator = static_cast<zEGenerator&>(*ent);
    xEntUpdate(ent, scene, dt);
    // Comes after xEntUpdate, so that the ends are taken from the frame as this update leaves it,
    // and before the loop that hands them to the arcs.
    followEnds(generator);
    for (zLightning* arc : generator.arcs) {
        if (arc) {
            zLightningModifyEndpoints(arc, &generator.arcSource, &generator.arcTarget);
        }
    }
    // An onTime of 0 never enters this branch, so such a generator stays on until an event turns
    // it off.
    if (generator.onTimer > 0.0f) {
        generator.onTimer -= dt;
        if (generator.onTimer <= 0.0f) {
            zEGenerator_TurnOff(&generator);
            // Should this event come back to the handler above, the second TurnOff changes
            // nothing: the flag is clear and both slots are null.
            zEntEvent(&generator, Event::Off);
        }
    }
}

void zEGeneratorEventCB(xBase*, xBase* to, Event event, EventParams, EventWidget widget) {
    auto* generator = static_cast<zEGenerator*>(to);
    switch (event) {
        case Event::Visible:
        case Event::FastVisible:
            xEntShow(generator);
            break;
        case Event::Invisible:
        case Event::FastInvisible:
            xEntHide(generator);
            break;
        case Event::Reset:
            zEGenerator_Reset(generator);
            break;
        case Event::Toggle:
            zEGenerator_ToggleOn(generator);
            break;
        case Event::On:
            zEGenerator_TurnOn(generator);
            break;
        case Event::Off:
            zEGenerator_TurnOff(generator);
            break;
        case Event::CollisionVisibleOn:
            xEntShow(generator);
            [[fallthrough]];
        case Event::CollisionOn:
            generator->gatheredBy = characterClasses;
            zEntRefreshBound(generator);
            break;
        case Event::CollisionVisibleOff:
            xEntHide(generator);
            [[fallthrough]];
        case Event::CollisionOff:
            generator->gatheredBy = {};
            break;
        default:
            zEntPropEvent(generator, event, widget);
            break;
    }
}

}  // namespace

bool zEGenerator_Init(zEGenerator* generator, AssetView asset) {
    generator->generatorAsset = zEntInitFromAsset<zEGeneratorAsset>(
        generator, asset, AssetType::ElectricGenerator, zEGeneratorEventCB);
    if (!generator->generatorAsset) {
        return false;
    }
    generator->update = zEGenerator_Update;
    if (const u32 animID = generator->generatorAsset->animID) {
        startAnimation(*generator, animID);
    }
    return true;
}

void zEGenerator_Setup(zEGenerator* generator) {
    zEntSetup(generator);
    // The count uses the same test as chooseTarget, so every draw below it lands on a link. It
    // looks objects up in the scene, so those that the links name must be there by now.
    generator->targetCount =
        static_cast<u16>(std::ranges::count_if(generator->links(), arcTargetOf));
}

void zEGenerator_Reset(zEGenerator* generator) {
    zEntReset(generator);
    generator->generatorFlags = generator->generatorAsset->generatorFlags;
    // The flag has just been copied from the asset, but the arcs and the animation still belong to
    // the time before the reset. Running the matching function brings them into line, and for a
    // generator that starts on it also restarts the timer and draws a target.
    if (generator->isOn()) {
        zEGenerator_TurnOn(generator);
    } else {
        zEGenerator_TurnOff(generator);
    }
    const bool solid = !generator->asset->moreFlags.has(MoreFlag::NotCollidable);
    generator->gatheredBy = solid ? characterClasses : CollisionMask();
    zEntRefreshBound(generator);
}

void zEGenerator_Save(const zEGenerator* generator, xSerial* serial) {
    zEntSave(generator, serial);
}

void zEGenerator_Load(zEGenerator* generator, xSerial* serial) {
    zEntLoad(generator, serial);
}

// The order matters. The target is chosen before followEnds works out the ends, and these are
// ready before addArcs hands them over. The old arcs go first because addArcs overwrites both
// slots and would lose track of them.
void zEGenerator_TurnOn(zEGenerator* generator) {
    generator->generatorFlags.set(GeneratorFlag::On);
    setAnimationSpeed(*generator, 1.0f);
    generator->onTimer = generator->generatorAsset->onTime;
    chooseTarget(*generator);
    followEnds(*generator);
    killArcs(*generator);
    addArcs(*generator);
}

void zEGenerator_TurnOff(zEGenerator* generator) {
    generator->generatorFlags.clear(GeneratorFlag::On);
    setAnimationSpeed(*generator, 0.0f);
    killArcs(*generator);
}

void zEGenerator_ToggleOn(zEGenerator* generator) {
    if (generator->isOn()) {
        zEGenerator_TurnOff(generator);
    } else {
        zEGenerator_TurnOn(generator);
    }
}
