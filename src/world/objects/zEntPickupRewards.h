#pragma once

/// Shiny objects that are thrown at the player, for a defeated enemy or a combo. They come from a
/// stock of ten pickups of each colour, named by `rewardPickupStem` and the numbers 00 to 49. A
/// reward for which none is free is credited unseen.

#include "platform/base/vectors.h"
#include "world/objects/zPickupTable.h"

struct zEntPickup;

inline constexpr const char* rewardPickupStem = "boot_reward_pickup";

/// The most that one request can hold.
inline constexpr u32 maxRewardsAtOnce = 20;

/// While false, requests are dropped.
inline bool gEnableRewardsQueue = true;

/// The first goes at once, and the others follow a fifth of a second apart. A position given by
/// pointer is read as each one goes.
void zEntPickup_SpawnNRewards(std::span<const ShinyColor> colors, const xVec3* pos);
void zEntPickup_SpawnNRewards(std::span<const ShinyColor> colors, const xVec3& pos);

/// Sends one on its way. False when none of that colour is free.
bool rewardRequest(ShinyColor color, const xVec3& pos);

/// Credits all that are queued or flying.
void zEntPickup_GiveAllRewardsNow();

/// Adds what the settings make a colour worth to the player's count.
void zEntPickupCreditShiny(ShinyColor color);

/// What the settings make a colour worth.
s32 zEntPickupShinyValue(ShinyColor color);

// For the scene and the pickups themselves.

/// Before a scene's pickups are built.
void zEntPickupForgetRewardStock();

/// Takes the pickup into the stock if it has one of the names.
bool zEntPickupRegisterReward(zEntPickup* pickup);

void zEntPickupClearRewardQueue();
void zEntPickupUpdateRewardQueue(float dt);

/// Keeps the stock from being hidden by distance.
void zEntPickup_RewardPostSetup();
