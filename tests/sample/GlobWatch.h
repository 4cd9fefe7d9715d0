#pragma once

/// The boss's globs as a person sees them fly, from one picture to the next: where each is drawn,
/// and how it has been going and falling, from which he judges where and when it comes down.

#include <array>
#include <cmath>
#include <optional>

#include "bosses/conveyor/zNPCBGrumbo.h"
#include "foundation/math/xVec3.h"
#include "platform/host/clock.h"
#include "sample/scenes/conveyorPlan.h"

class GlobWatch {
public:
    /// Where a glob comes down to a height, and in how many seconds.
    struct Fall {
        xVec3 place;
        float seconds = 0.0f;
    };

    /// Called once a frame, after the globs have been drawn.
    void look(const zNPCBGrumbo& boss) {
        for (int index = 0; index < grumGlobCount; ++index) {
            const bossGrumGlob& glob = boss.globs[index];
            Track& track = tracks_[index];
            if (!isFlying(glob)) {
                track = {};
                continue;
            }
            const xVec3 seen = glob.pos;
            const std::optional<xVec3> velocity =
                track.lastPlace ? std::optional((seen - *track.lastPlace) * perFrame())
                                : std::nullopt;
            if (velocity && track.lastVelocity) {
                track.fall = (track.lastVelocity->y - velocity->y) * perFrame();
            }
            track.lastPlace = seen;
            track.lastVelocity = velocity;
        }
    }

    /// Of a glob in flight that has been seen long enough to judge, where it comes down to that
    /// height, if it is still to come down there.
    std::optional<Fall> fallOf(int index, float level) const {
        const Track& track = tracks_[index];
        if (!track.lastPlace || !track.lastVelocity || !track.fall || *track.fall <= 0.0f) {
            return std::nullopt;
        }
        // level = y + rise t - fall t² / 2, on the way down.
        const float above = track.lastPlace->y - level;
        const float rise = track.lastVelocity->y;
        const float discriminant = rise * rise + 2.0f * *track.fall * above;
        if (discriminant < 0.0f) {
            return std::nullopt;
        }
        const float seconds = (rise + std::sqrt(discriminant)) / *track.fall;
        if (seconds < 0.0f) {
            return std::nullopt;
        }
        xVec3 place = *track.lastPlace + track.lastVelocity->horizontal() * seconds;
        place.y = level;
        return Fall{place, seconds};
    }

    /// Where a glob in flight comes down, as he sees the hall: on the walk if it comes down to the
    /// walk's height over the walk, or else on the floor.
    std::optional<Fall> landingOf(int index) const {
        const std::optional<Fall> onTheWalkHeight = fallOf(index, sample::conveyorHall::walkHeight);
        if (onTheWalkHeight &&
            (std::fabs(onTheWalkHeight->place.x) >= sample::conveyorHall::floorHalf.x ||
             std::fabs(onTheWalkHeight->place.z) >= sample::conveyorHall::floorHalf.z)) {
            return onTheWalkHeight;
        }
        return fallOf(index, sample::conveyorHall::beltTop);
    }

    static bool isFlying(const bossGrumGlob& glob) {
        return glob.flags.has(GlobFlag::Active) && !glob.flags.has(GlobFlag::Landed);
    }

private:
    struct Track {
        std::optional<xVec3> lastPlace;
        std::optional<xVec3> lastVelocity;  ///< Units a second.
        std::optional<float> fall;  ///< How fast its climb slows, units a second each second.
    };

    static float perFrame() { return static_cast<float>(host::framesPerSecond); }

    std::array<Track, grumGlobCount> tracks_;
};
