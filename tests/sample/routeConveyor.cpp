// The conveyor hall by controller input: the hero keeps to the south walk while the boss throws
// its globs, and runs down the ramp to strike its back each time it sits dizzy.

#include <gtest/gtest.h>

#include <cmath>

#include "bosses/conveyor/zNPCBGrumbo.h"
#include "npc/brain/xPsyche.h"
#include "render/model/xModel.h"
#include "sample/scenes/conveyorPlan.h"
#include "tests/sample/Pilot.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::conveyorHall;

/// Two ends of the south walk, well outside where the spin's globs come down, between which the
/// hero paces so that no spit finds him where it was aimed.
constexpr xVec3 paceFrom = {5, walkHeight, -23};
constexpr xVec3 paceTo = {12, walkHeight, -23};
constexpr xVec3 rampTop = {0, walkHeight, -16};
constexpr xVec3 rampBottom = {0, 0, -8};

/// Behind the sitting boss, within the reach of the wand.
constexpr float strikeDistance = 1.6f;
/// Round the pit, by this much.
constexpr float pitMargin = 1.5f;

xVec3 level(xVec3 v) {
    v.y = 0.0f;
    return v;
}

bool insidePit(const xVec3& p) {
    return std::fabs(p.x) < pitHalf.x + pitMargin && std::fabs(p.z) < pitHalf.z + pitMargin;
}

/// The next place on the way from `from` to `to` over the floor: straight on, or first to the
/// corner of the pit on the side nearer the goal.
xVec3 roundThePit(const xVec3& from, const xVec3& to) {
    for (int step = 1; step <= 10; ++step) {
        const float share = static_cast<float>(step) / 10.0f;
        if (insidePit(from + (to - from) * share)) {
            const float x = (to.x < 0 ? -1.0f : 1.0f) * (pitHalf.x + pitMargin + 0.5f);
            const float z = (from.z < 0 ? -1.0f : 1.0f) * (pitHalf.z + pitMargin + 0.5f);
            const xVec3 corner = {x, 0, z};
            return (level(from) - corner).length() < 1.0f ? xVec3{x, 0, -z} : corner;
        }
    }
    return to;
}

/// What the hero does about the boss, frame by frame.
class GrumFighter {
public:
    explicit GrumFighter(Game& game) : game_(game), boss_(game.find<zNPCBGrumbo>(bossName)) {}

    zNPCBGrumbo& boss() const { return boss_; }

    void step() {
        ++frames_;
        const xVec3 me = game_.playerPosition();
        if (boss_.has(GrumFlag::Dizzy) &&
            boss_.psy_instinct->GIDOfActive() == GoalId::BossGrumSpin) {
            strike(me);
        } else if (me.y < walkHeight - 0.5f) {
            climbBack(me);
        } else {
            pace(me);
        }
    }

private:
    void pace(const xVec3& me) {
        game_.release(Button::B);
        if (frames_ % 80 == 0) {
            towardTo_ = !towardTo_;
        }
        if (level(me - rampTop).length() < 2.0f && me.z > -18.0f) {
            game_.steer(paceFrom - me);
            return;
        }
        game_.steer(level((towardTo_ ? paceTo : paceFrom) - me));
    }

    void climbBack(const xVec3& me) {
        game_.release(Button::B);
        const xVec3 target = level(me - rampBottom).length() < 1.5f || me.z < rampBottom.z - 0.5f
                                 ? rampTop + xVec3{0, 0, -3}
                                 : roundThePit(me, rampBottom);
        game_.steer(level(target - me));
    }

    void strike(const xVec3& me) {
        const xVec3 back = boss_.Pos() - level(boss_.model->mat->at).normal() * strikeDistance;
        if (me.y > 1.0f) {
            // Down the ramp first.
            const xVec3 target = me.z < rampTop.z + 0.5f ? rampTop + xVec3{0, 0, 1} : rampBottom;
            game_.steer(level(target - me));
            return;
        }
        const xVec3 way = level(roundThePit(me, back) - me);
        if (way.length() > 0.4f) {
            game_.steer(way);
            game_.release(Button::B);
            return;
        }
        // Turned to its back, and the wand.
        game_.steer(level(boss_.Pos() - me), 0.2f);
        if (frames_ % 20 == 0) {
            game_.hold(Button::B);
        } else {
            game_.release(Button::B);
        }
    }

    Game& game_;
    zNPCBGrumbo& boss_;
    int frames_ = 0;
    bool towardTo_ = false;
};

}  // namespace

void playConveyorHall(Game& game) {
    ASSERT_TRUE(settle(game, 20.0f));
    GrumFighter fighter(game);
    zNPCBGrumbo& boss = fighter.boss();
    ASSERT_TRUE(game.runUntil(
        [&] {
            fighter.step();
            return boss.round >= 2;
        },
        240.0f))
        << "the boss has " << boss.health << " points left";
    game.releaseAll();
}
