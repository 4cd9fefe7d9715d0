#pragma once

/// The objects of Duneridge that its route and tests find by name, and where they go.

#include "platform/base/vectors.h"

namespace sample::duneridge {

inline constexpr const char* chopCrateName = "CHOP CRATE";
/// The sign by the start that tells how to chop; its board faces this way, in degrees.
inline constexpr const char* chopSignName = "CHOP SIGN";
inline constexpr xVec3 chopSign = {5, 0, 10};
inline constexpr float chopSignYaw = 200.0f;
inline constexpr const char* duneSwingName = "DUNE SWING";
/// The checkpoints, from the trailhead up to the summit.
inline constexpr const char* yardCheckpointName = "YARD CHECKPOINT";
inline constexpr const char* halfwayCheckpointName = "HALFWAY CHECKPOINT";
inline constexpr const char* shoulderCheckpointName = "SHOULDER CHECKPOINT";
inline constexpr const char* topCheckpointName = "TOP CHECKPOINT";
inline constexpr const char* summitCheckpointName = "SUMMIT CHECKPOINT";
inline constexpr const char* kickCrateName = "KICK CRATE";
inline constexpr const char* leftCrateName = "LEFT CRATE";
inline constexpr const char* mossBallName = "MOSS BALL";
inline constexpr const char* mossPlateName = "MOSS PLATE";
inline constexpr const char* mossStepName = "MOSS STEP";
inline constexpr const char* orbitName = "ORBIT";
/// The stone that circles between the halfway ledge and the shoulder: about this middle, this far
/// out, once in this many seconds, slow enough to be waited for and stepped onto by eye.
inline constexpr xVec3 orbitHub = {0, 6.4f, 94.2f};
inline constexpr float orbitRadius = 4.0f;
inline constexpr float orbitPeriod = 12.0f;
/// The pines on the snowy tops, named by the stem and their number from 1, in this order. The
/// camera passes their trunks, so none stands where it would come to rest within one: the last
/// stands south of the summit's way home, beyond the camera behind one who backs from the way
/// through into the bank at its south foot.
inline constexpr const char* pineStem = "PINE ";
struct Pine {
    xVec3 foot;
    float scale;
};
inline constexpr Pine pines[] = {
    {{7, 8, 116}, 0.9f},        {{1, 8, 117}, 1.0f},   {{8, 8, 105}, 0.8f},
    {{-41, 8, 116.5f}, 0.9f},   {{-52, 8, 116}, 1.0f}, {{-111, 15, 116}, 0.8f},
    {{-110, 15, 102}, 0.9f},
};
/// The rib arches over the lasso yard's path and over the wind top's spatula, whose feet stand on
/// shanks that the camera passes; the wind top's is turned so that its feet lie north and south.
inline constexpr const char* yardArchName = "YARD ARCH";
inline constexpr xVec3 yardArch = {0, 0, 42};
inline constexpr float yardArchSpan = 9.0f;
inline constexpr const char* windTopArchName = "WIND TOP ARCH";
inline constexpr float windTopArchSpan = 6.0f;
inline constexpr const char* rightCrateName = "RIGHT CRATE";
inline constexpr const char* sandLiftName = "SAND LIFT";
inline constexpr const char* sideSeedName = "SIDE SEED";
inline constexpr const char* snowSockName = "SNOW SOCK";
inline constexpr const char* summitSpatulaName = "SUMMIT SPATULA";
inline constexpr const char* teeter1Name = "TEETER 1";
inline constexpr const char* teeter2Name = "TEETER 2";
/// The hoodoo that stands on the trailhead, between the path home and the lift.
inline constexpr xVec3 trailHoodoo = {9.5f, 0, -5.5f};
/// The tusk that stands on the trailhead by its north-east edge, on its bank.
inline constexpr xVec3 trailTusk = {9, 0, 17};
inline constexpr const char* turntableName = "TURNTABLE";
inline constexpr const char* windSpatulaName = "WIND SPATULA";

}  // namespace sample::duneridge
