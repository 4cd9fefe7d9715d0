#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "collision/shapes/xParabola.h"
#include "npc/fx/zNPCFXCinematic.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/support/zNPCSoundNames.h"
#include "platform/kit/camera.h"
#include "platform/kit/matrix.h"
#include "render/camera/xCamera.h"
#include "render/cinema/xCutscene.h"
#include "render/model/xModel.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/townPlan.h"
#include "tests/harness/Game.h"
#include "tests/sample/Ear.h"
#include "world/flow/zGlobals.h"

namespace {

/// Before the barred way to the works, facing it.
constexpr xVec3 lookout = {27.1f, 0, 2.52f};
constexpr xVec3 approach = {25.0f, 0, 3.0f};

float cutsceneTime() {
    const xCutscene* cutscene = xCutscene_CurrentCutscene();
    return cutscene ? cutscene->time : -1.0f;
}

bool runToTime(Game& game, float time) {
    return game.runUntil([&] { return cutsceneTime() >= time; }, time + 5.0f);
}

constexpr xVec3 pipeMouth = {4.8f, 12.5f, 3.7f};
constexpr xVec3 towerTop = {8.64f, 9.411f, 1.659f};

/// The scene takes control as the player reaches the lookout.
void lookAtTheWorks(Game& game) {
    game.placePlayer(approach, 60);
    game.runSeconds(1);
    game.walkTo(lookout, 0.5f, 1.0f);
}

/// Where a point of the world is in the picture that was drawn last, in pixels from its top left.
xVec2 onScreen(const xVec3& point, const host::Picture& picture) {
    const xVec3 view = rwV3dTransformPoint(point, rwCameraGetViewMatrix(globals.camera.rwCamera));
    return {view.x / view.z * static_cast<float>(picture.size.width),
            view.y / view.z * static_cast<float>(picture.size.height)};
}

bool isOily(iColor_tag pixel) {
    return pixel.r + pixel.g + pixel.b < 150;
}

/// Pixels that are dark as oil in a box about the tower's top, as the camera sees it.
int darkOnTheTower(const host::Picture& picture) {
    constexpr int halfWidth = 50;
    constexpr int halfHeight = 30;
    const xVec2 top = onScreen(towerTop, picture);
    int count = 0;
    for (int y = static_cast<int>(top.y) - halfHeight; y < static_cast<int>(top.y) + halfHeight;
         ++y) {
        for (int x = static_cast<int>(top.x) - halfWidth; x < static_cast<int>(top.x) + halfWidth;
             ++x) {
            count += isOily(picture.at(x, y));
        }
    }
    return count;
}

float distanceToPath(const xVec2& point, const std::vector<xVec2>& path) {
    float nearest = hugeFloat;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const xVec2 along = path[i + 1] - path[i];
        const xVec2 from = point - path[i];
        const float share = std::clamp(from.dot(along) / along.dot(along), 0.0f, 1.0f);
        nearest = std::min(nearest, (from - along * share).length());
    }
    return nearest;
}

float lengthOf(const std::vector<xVec2>& path) {
    float length = 0.0f;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        length += (path[i + 1] - path[i]).length();
    }
    return length;
}

/// How wide the band is, in pixels, that has darkened along the path from one picture to the
/// next: the darkened pixels near it for each pixel of its length.
float darkBandWidth(const host::Picture& before, const host::Picture& after,
                    const std::vector<xVec2>& path) {
    constexpr float reach = 15.0f;
    constexpr int darkening = 45;  ///< Of red, green and blue together.
    int darkened = 0;
    for (int y = 0; y < after.size.height; ++y) {
        for (int x = 0; x < after.size.width; ++x) {
            const xVec2 pixel = {static_cast<float>(x), static_cast<float>(y)};
            if (distanceToPath(pixel, path) > reach) {
                continue;
            }
            const iColor_tag was = before.at(x, y);
            const iColor_tag is = after.at(x, y);
            darkened += (was.r + was.g + was.b) - (is.r + is.g + is.b) > darkening;
        }
    }
    return static_cast<float>(darkened) / lengthOf(path);
}

/// The way that the bubble has come, short of where it is now, as the camera sees it.
std::vector<xVec2> wayBehind(const NPCHazard& bubble, const host::Picture& picture) {
    constexpr int points = 20;
    std::vector<xVec2> way;
    for (int point = 0; point < points; ++point) {
        const float share = 0.1f + 0.6f * static_cast<float>(point) / (points - 1);
        xVec3 pos;
        xParabolaEvalPos(bubble.arc.path, pos, share * bubble.lifeElapsed());
        way.push_back(onScreen(pos, picture));
    }
    return way;
}

/// The first in the pool of that kind.
NPCHazard* hazardOfKind(en_npchaz kind) {
    for (NPCHazard& hazard : g_hazards) {
        if (hazard.flags.has(HAZ_FLAG_INUSE) && hazard.kind == kind) {
            return &hazard;
        }
    }
    return nullptr;
}

TEST(Works, TheWayToTheWorksShowsTheOilOnceInAGame) {
    Game game({.scene = sample::sceneCode::town});
    const Ear ear;
    lookAtTheWorks(game);
    ASSERT_TRUE(runToTime(game, 5.1f));
    const host::Picture before = game.picture("works before the oil");
    const int darkBefore = darkOnTheTower(before);
    ASSERT_TRUE(runToTime(game, 5.25f));
    NPCHazard* bubble = hazardOfKind(NPC_HAZ_OILBUBBLE);
    ASSERT_NE(bubble, nullptr);
    // Its flight ends where it meets the tower, a moment after the window's 0.4 s.
    EXPECT_NEAR(bubble->lifeTotal, 0.4f, 1e-3f);
    EXPECT_EQ(bubble->arc.target, towerTop);

    ASSERT_TRUE(runToTime(game, 5.5f));
    // Without the bubble in the way, what has darkened behind it is its streak.
    bubble->model->flags.clear(ModelFlag::Visible);
    const host::Picture trail = game.picture("works oil streak");
    EXPECT_GT(darkBandWidth(before, trail, wayBehind(*bubble, trail)), 6.0f)
        << "a dark band trails the bubble, seen across its flight";
    bubble->model->flags.set(ModelFlag::Visible);

    ASSERT_TRUE(runToTime(game, 5.65f));
    EXPECT_EQ(hazardOfKind(NPC_HAZ_OILBUBBLE), nullptr) << "gone when its window closes";
    const NPCHazard* puddle = hazardOfKind(NPC_HAZ_OILOOZE);
    ASSERT_NE(puddle, nullptr);
    EXPECT_EQ(puddle->pos, towerTop);
    ASSERT_TRUE(runToTime(game, 7.5f));
    EXPECT_GT(darkOnTheTower(game.picture("works oil on the tower")), darkBefore + 1500)
        << "the puddle has spread over the top";
    ASSERT_TRUE(runToTime(game, 8.2f));
    EXPECT_EQ(hazardOfKind(NPC_HAZ_OILOOZE), nullptr);
    EXPECT_EQ(ear.times(npcSound::zivSaucehit), 1) << "the puddle bursts once";
    ASSERT_TRUE(game.runUntil([] { return globals.cutsceneMgr == nullptr; }, 3));
    EXPECT_EQ(game.count(sample::town::worksSceneName, Event::Done), 1);

    ASSERT_TRUE(game.walkTo(approach, 0.5f));
    ASSERT_TRUE(game.walkTo(lookout, 0.5f));
    game.runSeconds(1);
    EXPECT_EQ(globals.cutsceneMgr, nullptr) << "only the first time";
}

TEST(Works, SkippingTheOilSceneLeavesNoHazardBehind) {
    Game game({.scene = sample::sceneCode::town});
    lookAtTheWorks(game);
    ASSERT_TRUE(runToTime(game, 6.0f));
    EXPECT_LT(HAZ_AvailablePool(), hazardPoolSize);
    game.tap(host::Button::A);
    game.runFrames(2);
    EXPECT_EQ(globals.cutsceneMgr, nullptr);
    EXPECT_EQ(hazardOfKind(NPC_HAZ_OILOOZE), nullptr) << "the puddle goes at once";
    game.runSeconds(2);
    EXPECT_EQ(HAZ_AvailablePool(), hazardPoolSize);
}

}  // namespace
