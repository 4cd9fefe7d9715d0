#pragma once

/// What hangs in the air: hangable objects, and bungee hooks with their drop-off points.

#include "authoring/Scene.h"
#include "authoring/objects/Entity.h"
#include "player/bungee/bungeeAssets.h"
#include "player/hangable/zEntHangableAsset.h"

namespace authoring {

/// Its model should be of one part: further ones do not swing along.
class Hangable : public EntityOf<Hangable, zEntHangableAsset> {
public:
    Hangable(Name name, const Name& model);

    /// The pivot lies `pivotHeight` above the origin. The game takes the player's radius off
    /// `length`, which must therefore be well above 0.5.
    Hangable& hangs(float pivotHeight, float length);
    Hangable& gravity(float acceleration);

    /// The link by which another entity, from the start of each life, carries this one along.
    Link followingLink() const { return {Event::ScenePrepare, name(), Event::SwingerFollow}; }
};

/// It starts out as a jump of twelve units that only very hard impacts hurt on. It gets Mount and
/// Dismount. The hero cannot let go unless a drop-off point is in reach.
class BungeeHook : public ObjectOf<BungeeHook, bungee_state::hook_asset> {
public:
    /// `offset` leads from the entity's position to the hook, and does not turn with the entity.
    BungeeHook(Name name, const Name& entity, const xVec3& offset = {});

    BungeeHook& catchesWithin(float radius, float seconds = 0.4f);

    /// How far below the hook the hero's middle comes, at the top and at the bottom.
    BungeeHook& bounces(float nearest, float farthest);

    /// Keeps about that time for a bounce down and up, whatever the depth is set to afterwards.
    BungeeHook& period(float seconds);
    BungeeHook& damping(float ratio);
    BungeeHook& sways(float halfWidth);

    /// The heading that is up on the screen, in degrees.
    BungeeHook& viewedToward(float yaw);
    BungeeHook& dropsWithin(float radius, float flightSeconds = 1.0f);

    /// Shares of the top speed from which an impact hits NPCs and buttons, and hurts the hero.
    BungeeHook& impacts(float hitShare, float hurtShare);

    int savedBits() const override { return 0; }

private:
    void tuneSpring();

    float period_ = 3.0f;
};

void addBungeeDropOff(Package& package, const Name& name, const xVec3& position);

}  // namespace authoring
