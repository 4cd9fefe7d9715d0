/*
 * Queues rewards and sends them off as flying pickups from a fixed stock. A request is copied into
 * a free slot, and the queue update then takes one colour at a time from it, launching a collected
 * pickup of that colour or crediting its value if none is available. The stock must be forgotten
 * before a scene's pickups register, and zEntPickup_RewardPostSetup must follow their
 * registration.
 */
#include "world/objects/zEntPickupRewards.h"

#include <algorithm>
#include <array>

#include "foundation/text/xStrHash.h"
#include "render/visibility/zLOD.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntPickupCollect.h"

namespace {

constexpr int stockPerColor = 10;
constexpr int stockSize = shinyColorCount * stockPerColor;
constexpr float rewardInterval = 0.2f;

/// One request. It is free while it has nothing left to send.
struct RewardSlot {
    float timer = 0.0f;
    // Not owned. It is read at each send, so it must stay valid until the slot has sent its last
    // reward.
    const xVec3* movingPos = nullptr;
    xVec3 pos;
    u32 count = 0;
    u32 sent = 0;
    ShinyColor colors[maxRewardsAtOnce] = {};

    bool isFree() const { return sent == count; }
};

std::array<RewardSlot, 20> sRewards;

/// Colour by colour. Null where the scene lacks one.
std::array<zEntPickup*, stockSize> rewardPickups;
// One table for each colour, shared by its ten pickups, which are given a pointer to it.
zLODTable sRewardLOD[shinyColorCount];

// Hashes of the stem plus a two-digit number, such as 07 for index 7. The position in this array
// is also the position in the stock. Two digits allow for at most 100 names.
constexpr auto stockIDs = [] {
    std::array<u32, stockSize> ids;
    for (int i = 0; i < stockSize; ++i) {
        const char digits[] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
        ids[i] = xStrHashCat(xStrHash(rewardPickupStem), {digits, 2});
    }
    return ids;
}();

// Guards the places that use a colour as an array index.
bool isKnown(ShinyColor color) {
    return static_cast<int>(color) < shinyColorCount;
}

// Colour value 3 gives entries 30 to 39. The colour must have passed isKnown.
std::span<zEntPickup*> stockOf(ShinyColor color) {
    return std::span(rewardPickups).subspan(static_cast<int>(color) * stockPerColor, stockPerColor);
}

void spawnNRewards(std::span<const ShinyColor> colors, const xVec3* movingPos, const xVec3& pos) {
    const auto slot = std::ranges::find_if(sRewards, &RewardSlot::isFree);
    if (!gEnableRewardsQueue || slot == sRewards.end()) {
        return;
    }
    // Colours past the limit are cut off. Assigning the whole slot also zeroes its timer, so the
    // first reward leaves on the next queue update. An empty list leaves the slot free.
    const u32 count = std::min<u32>(colors.size(), maxRewardsAtOnce);
    *slot = {.movingPos = movingPos, .pos = pos, .count = count};
    std::ranges::copy(colors.first(count), slot->colors);
}

void sendNext(RewardSlot& slot) {
    const ShinyColor color = slot.colors[slot.sent++];
    slot.timer = rewardInterval;
    if (!rewardRequest(color, slot.movingPos ? *slot.movingPos : slot.pos)) {
        zEntPickupCreditShiny(color);
    }
}

}  // namespace

void zEntPickup_SpawnNRewards(std::span<const ShinyColor> colors, const xVec3* pos) {
    // The empty position is read only if the pointer is null.
    spawnNRewards(colors, pos, {});
}

void zEntPickup_SpawnNRewards(std::span<const ShinyColor> colors, const xVec3& pos) {
    spawnNRewards(colors, nullptr, pos);
}

bool rewardRequest(ShinyColor color, const xVec3& pos) {
    if (!isKnown(color)) {
        return false;
    }
    for (zEntPickup* pickup : stockOf(color)) {
        if (pickup && pickup->state == PickupState::Collected) {
            pickup->state = PickupState::Flying;
            // Keeps the flight updating even where a pickup at rest would be culled.
            pickup->baseFlags.clear(BaseFlag::UpdateCulled);
            pickup->baseFlags.set(BaseFlag::NeverUpdateCulled);
            pickup->flyStart = xEntGetPos(pickup) = pos;
            xEntShow(pickup);
            return true;
        }
    }
    return false;
}

// Retiring credits the rewards in flight, and the loop over the slots credits those not yet sent,
// so none is counted twice.
void zEntPickup_GiveAllRewardsNow() {
    constexpr float blockSeconds = 10.0f;
    for (zEntPickup* pickup : rewardPickups) {
        if (pickup) {
            zEntPickupRetire(pickup, blockSeconds);
        }
    }
    for (RewardSlot& slot : sRewards) {
        while (!slot.isFree()) {
            zEntPickupCreditShiny(slot.colors[slot.sent++]);
        }
    }
}

s32 zEntPickupShinyValue(ShinyColor color) {
    const zGlobalSettings& g = globals.g;
    // Must keep the order of the ShinyColor values, since the colour is the index.
    const s32 values[] = {g.ShinyValuePurple, g.ShinyValueBlue, g.ShinyValueGreen,
                          g.ShinyValueYellow, g.ShinyValueRed};
    return isKnown(color) ? values[static_cast<int>(color)] : 0;
}

void zEntPickupCreditShiny(ShinyColor color) {
    if (isKnown(color)) {
        // Summed in 64 bits, so the total cannot overflow before it is clamped.
        const s64 total = s64{globals.player.shinies} + zEntPickupShinyValue(color);
        globals.player.shinies = std::clamp<s64>(total, 0, zPlayerRecord::maxShinies);
    }
}

void zEntPickupForgetRewardStock() {
    rewardPickups.fill(nullptr);
}

bool zEntPickupRegisterReward(zEntPickup* pickup) {
    const auto id = std::ranges::find(stockIDs, pickup->id);
    if (id == stockIDs.end()) {
        return false;
    }
    // If two pickups share a name, the later one takes the place.
    rewardPickups[id - stockIDs.begin()] = pickup;
    return true;
}

void zEntPickupClearRewardQueue() {
    sRewards.fill({});
}

void zEntPickupUpdateRewardQueue(float dt) {
    for (RewardSlot& slot : sRewards) {
        // The exact comparison works because the timer is clamped to zero below. With steps of 0.1
        // it goes from 0.2 to 0.1 to 0, and the next update sends. A long step still sends just
        // one reward per slot.
        if (!slot.isFree() && slot.timer == 0.0f) {
            sendNext(slot);
        }
        slot.timer = std::max(slot.timer - dt, 0.0f);
    }
}

void zEntPickup_RewardPostSetup() {
    for (int i = 0; i < stockSize; ++i) {
        const zLODTable* table = rewardPickups[i] ? zLOD_Get(rewardPickups[i]) : nullptr;
        if (table) {
            zLODTable& unlimited = sRewardLOD[i / stockPerColor];
            unlimited = *table;
            // This is a squared distance, so the limit becomes 100,000 units.
            unlimited.noRenderDistSq = 1e10f;
            zLOD_UseCustomTable(rewardPickups[i], &unlimited);
        }
    }
}
