// A level's own collectable: the HUD counts it against the level's number, beside its icon, so the
// level must hold as many to be found.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"
#include "tests/sample/Pilot.h"
#include "ui/hud/xHudMeter.h"
#include "ui/hud/zHudNames.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntPickup.h"
#include "world/scene/zScene.h"

namespace {

/// The items that count toward a level's own collectable when they are picked up.
constexpr PickupItem levelItems[] = {PickupItem::Antidote, PickupItem::SteeringWheel,
                                     PickupItem::Balloon,  PickupItem::ArtPiece,
                                     PickupItem::Security, PickupItem::Cannon};

constexpr const char* levelIcons[] = {hudName::antidoteIcon,        hudName::steeringWheelIcon,
                                      hudName::balloonIcon,         hudName::artPiecesIcon,
                                      hudName::securityButtonsIcon, hudName::lightCrystalsIcon,
                                      hudName::cannonsIcon};

std::vector<const zEntPickup*> levelItemsInTheScene() {
    std::vector<const zEntPickup*> found;
    for (const zEntPickup& each : globals.sceneCur->block<zEntPickup>()) {
        if (std::ranges::any_of(levelItems, [&](PickupItem item) { return each.what == item; })) {
            found.push_back(&each);
        }
    }
    return found;
}

class LevelsOwnCollectable : public testing::TestWithParam<const char*> {};

TEST_P(LevelsOwnCollectable, LiesInTheLevelAsOftenAsTheHudCountsBesideItsIcon) {
    Game game({.scene = GetParam()});
    const auto& count = game.find<xhud::font_meter_widget>(hudName::specialCount);
    ASSERT_TRUE(count.enabled()) << "the level has a count of its own";
    const std::vector<const zEntPickup*> items = levelItemsInTheScene();
    EXPECT_EQ(items.size(), static_cast<std::size_t>(count.max_value));
    const int icons = static_cast<int>(std::ranges::count_if(levelIcons, [](const char* name) {
        const xhud::widget* icon = xhud::findWidget<xhud::widget>(xStrHash(name));
        return icon && icon->enabled();
    }));
    EXPECT_EQ(icons, 1);

    // Each is there to be picked up: walked into from a step away, it is counted.
    ASSERT_TRUE(settle(game));
    constexpr xVec3 aStepAway = {0, 0, -1.5f};
    for (const zEntPickup* item : items) {
        const xVec3 place = xEntGetPos(item);
        game.placePlayer(place + aStepAway);
        game.steer(-aStepAway.normal());
        game.runSeconds(0.8f);
        game.steer({});
    }
    game.runSeconds(1.5f);
    const std::string all = std::to_string(items.size());
    EXPECT_STREQ(count.text(), (all + "/" + all).c_str());
}

// The sample's levels that have one.
INSTANTIATE_TEST_SUITE_P(Sample, LevelsOwnCollectable,
                         testing::Values(sample::sceneCode::stingmeadow,
                                         sample::sceneCode::mirelake,
                                         sample::sceneCode::graveyard));

}  // namespace
