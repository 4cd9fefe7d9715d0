#pragma once

#include "authoring/objects/Entity.h"
#include "authoring/objects/Moving.h"
#include "collision/movers/zPendulumAsset.h"
#include "collision/movers/zPlatformAsset.h"

namespace authoring {

inline constexpr Flags<PaddleFlag> anyPaddleBlow = {PaddleFlag::BySpin, PaddleFlag::ByBowl,
                                                    PaddleFlag::ByCruiseBubble, PaddleFlag::ByTewla,
                                                    PaddleFlag::ByGrumbo};

/// A solid that carries the player. It has a motion, one of the behaviours below, or both; only
/// without a behaviour does it answer the events of its motion, such as Forward or Set Speed.
class Platform : public EntityOf<Platform, zPlatformAsset>, public Moving<Platform> {
public:
    Platform(Name name, const Name& model);

    /// Nothing bumps into it, until it is sent Collision On.
    Platform& passable();

    /// Dips when the player lands on it or leaves it.
    Platform& wobbly();

    /// Carries the player along its own +X.
    Platform& conveys(float speed);

    /// Falls that long after it is stepped on or sent Run, and is back that long after falling.
    Platform& breaksAway(float delay, float respawnSeconds, const Name& brokenModel = {});

    /// After `breaksAway`: it bears a hero who does not run or jump.
    Platform& bearsSneaking();

    /// Throws the player that high, or after a bounce attack to the second height.
    Platform& springs(float height, float bounceHeight = 0.0f);

    /// These follow `springs`.
    Platform& launchesWith(Flags<SpringboardFlag> flags);
    Platform& springAnimations(const Name& spring, const Name& idle = {});

    /// Tilts about its Z, by `rate` degrees a second for each unit that the player is off centre.
    Platform& teeters(float maxTilt, float rate);

    /// Turns about its Y from angle to angle, of up to six, when it is struck or sent Run.
    Platform& paddle(const std::vector<float>& stops, float speed, Ramps ramps = {});

    /// These follow `paddle`. After the last stop comes the first, which then counts as `angle`.
    Platform& wrapsAt(float angle);
    Platform& startsAtStop(u32 stop);
    Platform& onlyForward();
    Platform& struckBy(Flags<PaddleFlag> blows);

    /// Obeys Translate and Rotate events, whose parameters are the amount, the time and two ramps.
    Platform& movesOnCommand();

    void finish(Scene&) override;

private:
    Platform& behaving(PlatformType type);

    /// The fields of the behaviour that has been chosen.
    template <class Fields>
    Fields& fields(PlatformType type);

    bool hasBehaviour_ = false;
};

/// Gets Swoosh at the bottom of each swing. Its model hangs down from the pivot to its origin.
class Pendulum : public EntityOf<Pendulum, zPendulumAsset>, public Moving<Pendulum> {
public:
    Pendulum(Name name, const Name& model)
        : EntityOf(std::move(name), model, AssetType::Pendulum, BaseType::Pendulum) {}

    void finish(Scene&) override;
};

}  // namespace authoring
