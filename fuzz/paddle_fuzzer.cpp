// A platform asset standing in for Stingmeadow's turnstile, a paddle. It is turned forward, bumped
// back and sent to a stop by events, and struck by the hero on either side of its axle.

#include "collision/movers/zPlatform.h"
#include "fuzz/StandIn.h"
#include "sample/scenes/sceneCodes.h"
#include "world/entity/xEnt.h"
#include "world/events/zEvent.h"

namespace {

constexpr int settleFrames = 30;
constexpr int landFrames = 5;
constexpr float strikeSide = 1.4f;
constexpr float strikeReach = 0.8f;

bool isPaddle(const xBase& object) {
    return static_cast<const zPlatform&>(object).type() == PlatformType::Paddle;
}

StandIn& stingmeadow() {
    static StandIn standIn(sample::sceneCode::stingmeadow, BaseType::Platform, isPaddle);
    return standIn;
}

/// Forward, a bump back, and a jump to stops within and past its range.
constexpr EventParams commands[] = {
    {1.0f, 0.0f}, {-1.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, -1.0f}, {0.0f, 99.0f},
};

/// The hero spins beside a blade on either side of the axle.
void strike(StandIn& paddle) {
    auto& platform = static_cast<zPlatform&>(paddle.object());
    const xVec3 centre = xEntGetPos(&platform);
    for (const float side : {strikeSide, -strikeSide}) {
        paddle.game().placePlayer(centre + xVec3{side, 0.0f, -strikeReach});
        paddle.game().runFrames(landFrames);
        paddle.game().tap(Button::B);
        paddle.game().runFrames(settleFrames);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    StandIn& paddle = stingmeadow();
    if (!paddle.build({data, size})) {
        return 0;
    }
    for (const EventParams& command : commands) {
        zEntEvent(&paddle.object(), Event::Run, command);
        paddle.game().runFrames(settleFrames);
    }
    strike(paddle);
    paddle.putBack();
    return 0;
}
