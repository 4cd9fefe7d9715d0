/*
 * Fills in the records of platforms and pendulums. A platform's type-specific bytes are shared by
 * all its behaviours: behaving picks one and clears the bytes, and fields then views them as that
 * behaviour's struct. Setters that refine a behaviour therefore have to follow the one that
 * chooses it. The motion is settled in finish, which also derives the type of a platform that was
 * given no behaviour.
 */
#include "authoring/objects/Platform.h"

#include "authoring/Error.h"
#include "authoring/Scene.h"

namespace authoring {

Platform& Scene::platform(Name name, Name model) {
    return place<Platform>(std::move(name), model);
}

Pendulum& Scene::pendulum(Name name, Name model) {
    return place<Pendulum>(std::move(name), model);
}

Platform::Platform(Name name, const Name& model)
    : EntityOf(std::move(name), model, AssetType::Platform, BaseType::Platform) {
    record.platformFlags = PlatformAssetFlag::Solid;
}

Platform& Platform::behaving(PlatformType type) {
    record.type = type;
    // Bytes left by an earlier behaviour would be read as fields of the new one. The last
    // behaviour chosen wins: springs followed by conveys leaves only a conveyor.
    std::ranges::fill(record.typeFields, 0);
    hasBehaviour_ = true;
    return *this;
}

template <class Fields>
Fields& Platform::fields(PlatformType type) {
    // The bytes carry no mark of what they hold, so the type is checked before the cast. Calling
    // wrapsAt on a springboard throws here instead of overwriting its launch heights or other
    // fields.
    if (record.type != type) {
        throw Error("platform " + name().text + " is given a setting of a behaviour it lacks");
    }
    return *reinterpret_cast<Fields*>(record.typeFields);
}

Platform& Platform::passable() {
    record.platformFlags.clear(PlatformAssetFlag::Solid);
    return *this;
}

Platform& Platform::wobbly() {
    record.platformFlags.set(PlatformAssetFlag::ShakeOnMount);
    return *this;
}

Platform& Platform::conveys(float speed) {
    behaving(PlatformType::Conveyor).fields<zConveyorAsset>(PlatformType::Conveyor).speed = speed;
    return *this;
}

Platform& Platform::breaksAway(float delay, float respawnSeconds, const Name& brokenModel) {
    // The whole struct is assigned, so calling this again also drops the flag set by
    // bearsSneaking.
    behaving(PlatformType::Breakaway).fields<zBreakawayAsset>(PlatformType::Breakaway) = {
        .breakDelay = delay, .brokenModelID = brokenModel.id, .respawnTime = respawnSeconds};
    // Or it would fall out of the range in which objects are updated, and never come back.
    record.baseFlags.set(BaseFlag::NeverUpdateCulled);
    return *this;
}

Platform& Platform::bearsSneaking() {
    fields<zBreakawayAsset>(PlatformType::Breakaway).flags = BreakawayFlag::AllowsSneaking;
    return *this;
}

Platform& Platform::springs(float height, float bounceHeight) {
    behaving(PlatformType::Springboard).fields<zSpringboardAsset>(PlatformType::Springboard) = {
        .launchHeights = {height, height, height},
        .bounceHeight = bounceHeight,
        .launchDirection = xVec3::m_UnitAxisY};
    return *this;
}

Platform& Platform::launchesWith(Flags<SpringboardFlag> flags) {
    fields<zSpringboardAsset>(PlatformType::Springboard).flags.set(flags);
    return *this;
}

Platform& Platform::springAnimations(const Name& spring, const Name& idle) {
    auto& board = fields<zSpringboardAsset>(PlatformType::Springboard);
    board.springAnimID = spring.id;
    board.idleAnimID = idle.id;
    return *this;
}

Platform& Platform::teeters(float maxTilt, float rate) {
    behaving(PlatformType::Teeter).fields<zTeeterAsset>(PlatformType::Teeter) = {
        .maxTilt = radians(maxTilt), .tiltRate = rate};
    return *this;
}

Platform& Platform::paddle(const std::vector<float>& stops, float speed, Ramps ramps) {
    // Checked before behaving is called, so a bad list leaves the platform's record as it was.
    if (stops.empty() || std::ssize(stops) > zPaddleAsset::maxStops) {
        throw Error("paddle " + name().text + " must have from one to six stops");
    }
    auto& paddle = behaving(PlatformType::Paddle).fields<zPaddleAsset>(PlatformType::Paddle);
    paddle = {.stopCount = static_cast<s32>(stops.size()),
              .flags = anyPaddleBlow | PaddleFlag::TurnsForward | PaddleFlag::TurnsBackward,
              .speed = speed,
              .accelTime = ramps.speedUp,
              .decelTime = ramps.slowDown};
    // The stops are copied after the assignment above, which resets the entire struct and would
    // wipe them.
    std::copy(stops.begin(), stops.end(), paddle.stops);
    return collidesExactly();
}

Platform& Platform::wrapsAt(float angle) {
    auto& paddle = fields<zPaddleAsset>(PlatformType::Paddle);
    paddle.wrapAngle = angle;
    paddle.flags.set(PaddleFlag::Wraps);
    return *this;
}

Platform& Platform::startsAtStop(u32 stop) {
    fields<zPaddleAsset>(PlatformType::Paddle).startStop = stop;
    return *this;
}

Platform& Platform::onlyForward() {
    fields<zPaddleAsset>(PlatformType::Paddle).flags.clear(PaddleFlag::TurnsBackward);
    return *this;
}

Platform& Platform::struckBy(Flags<PaddleFlag> blows) {
    auto& paddle = fields<zPaddleAsset>(PlatformType::Paddle);
    // Swaps only the blow bits. After paddle, struckBy with just BySpin leaves BySpin,
    // TurnsForward and TurnsBackward set, and a Wraps flag would survive too.
    paddle.flags = paddle.flags.get().without(anyPaddleBlow) | blows;
    return *this;
}

Platform& Platform::movesOnCommand() {
    return behaving(PlatformType::FreeMotion);
}

void Platform::finish(Scene&) {
    // Worked out this late because it depends on the position, which may be set after the motion
    // in the chain of calls.
    record.motion = motionFrom(position());
    // A spline motion is the one that stands still.
    if (motion.kind == MotionKind::None) {
        record.motion.kind = MotionKind::Spline;
    }
    // A chosen behaviour keeps its type beside the motion. With neither a behaviour nor a motion,
    // the platform ends up as a Spline type that stands still.
    if (!hasBehaviour_) {
        // The first types have the numbers of their motions.
        record.type = static_cast<PlatformType>(record.motion.kind);
    }
}

void Pendulum::finish(Scene&) {
    // A pendulum has no standing-still fallback like a platform's: any other kind of motion, or
    // none, is an error.
    if (motion.kind != MotionKind::Pendulum) {
        throw Error("pendulum " + name().text + " has not been told how it swings");
    }
    record.motion = motion;
}

}  // namespace authoring
