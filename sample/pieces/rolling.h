#pragma once

/// What rolls and slides.

#include <cstddef>
#include <string>
#include <vector>

#include "authoring/objects/Boulder.h"
#include "authoring/objects/Pickup.h"
#include "sample/Landscape.h"
#include "sample/stage.h"

namespace sample {

/// A harmless ball of moss, 1.6 across, to push about or to bowl at. It weighs plates down.
authoring::Boulder& mossBall(authoring::Scene& scene, const authoring::Name& name,
                             const xVec3& ground);

/// How often a chute lets out a burr unless told otherwise, in seconds.
inline constexpr float chuteSeconds = 3.0f;

/// A trough, 6 long, whose `foot` lets out a prickly burr toward `yaw` every so many seconds. A
/// burr hurts, and rolls for 6 seconds. With 0 seconds the chute waits for Generate Boulder.
/// The bank under the bed of a chute at `foot`, facing `yaw`, for the level to lay as one that gives
/// no footing.
authoring::Mesh chuteBank(const xVec3& foot, float yaw);

authoring::BoulderGenerator& boulderChute(authoring::Scene& scene, const authoring::Name& name,
                                          const xVec3& foot, float yaw,
                                          float seconds = chuteSeconds);

/// The marker where the chute `chute` lets its burrs out, and its burrs, which take turns, from 0;
/// a chute that lets one out every `seconds` has `chuteBurrCount` (seconds) of them.
std::string chuteStart(const std::string& chute);
std::string chuteBurr(const std::string& chute, int index);
int chuteBurrCount(float seconds = chuteSeconds);

/// A pickup that rolls Corvel up into a ball, until a button is pressed.
authoring::Pickup& ballPickup(authoring::Scene& scene, const authoring::Name& name,
                              const xVec3& ground);

/// A trough of ice along a curve through the points, which carries the player from the first to
/// the last. It becomes part of the level; it is 1.2 wider than `width`, with its banks. Given
/// `rimsSinking`, its rims sink over that much of the way before the foot down to the bed there,
/// as where it comes down onto the ground: one who backs into a rim beside the foot is seen over
/// it.
void slide(authoring::Scene& scene, const std::vector<xVec3>& points, float width = 3.0f,
           const Daylight& daylight = noon, float rimsSinking = 0.0f);

/// The slide through `points` pulls a hero who stands within 0.74 of its bed, even on the ground
/// beside its mouth, where it would hold him against the end of its bank. A post stands there at
/// each side, on `ground`, from the bed's edge out past the bank, and reaches far enough back that
/// only the mouth is that near.
void slideMouthPosts(Landscape& land, const std::vector<xVec3>& points, float width, float ground);

/// Along both sides of the slide through `points`, on the ground at height 0, from point `from`
/// down to the last point but one, the first that is lower than a hero's knees, so that no one
/// walks in under it, where the camera behind him would be pressed against its underside. The
/// banks' backs stand against the outsides of the slide's rims; they end short of its foot, where
/// one comes off it.
void slideBanks(Landscape& land, const std::vector<xVec3>& points, float width,
                std::size_t from = 0);

}  // namespace sample
