// What Grumbo lifts and what Tewla's lasso aims at.

#include <gtest/gtest.h>

#include <deque>

#include "foundation/math/xVec3.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "tests/harness/Game.h"
#include "world/scene/zScene.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

/// Simple objects that a test adds to the running scene, after the entities that it has.
class Props {
public:
    // Fills in an asset by hand, takes the entity through init, setup and reset, and only then
    // lists it in the scene. The asset's colours and alpha are set to 1 so that the prop is drawn
    // opaque and untinted.
    zEnt& add(const authoring::Name& model, const xVec3& position, Flags<MoreFlag> flags = {}) {
        xEntAsset& asset = assets_.emplace_back();
        asset.baseType = BaseType::SimpleObject;
        asset.baseFlags = {{BaseFlag::Enabled, BaseFlag::Valid}};
        asset.flags = EntFlag::Visible;
        asset.moreFlags = flags;
        asset.pos = position;
        asset.scale = g_Onez;
        asset.alpha = asset.red = asset.green = asset.blue = 1.0f;
        asset.modelID = model.id;

        zEnt& prop = props_.emplace_back();
        EXPECT_TRUE(zEntInit(&prop, &asset, AssetType::SimpleObject));
        zEntSetup(&prop);
        zEntReset(&prop);
        // The scene's own entities are copied once, before the first prop. Later props are added
        // to that copy.
        if (list_.empty()) {
            const EntityList& scene = globals.sceneCur->allEnts;
            list_.assign(scene.begin(), scene.end());
        }
        list_.push_back(&prop);
        const u16 count = static_cast<u16>(list_.size());
        // Set anew after every push_back, because the vector may have moved its storage and the
        // scene would be left with the old address.
        globals.sceneCur->allEnts = {list_.data(), count, count};
        return prop;
    }

private:
    // Deques, because adding at the end leaves earlier elements in place. The scene's list and the
    // references given to the tests point at them.
    std::deque<xEntAsset> assets_;
    std::deque<zEnt> props_;
    std::vector<xEnt*> list_;
};

void become(Game& game, Character who) {
    gCurrentPlayer = who;
    game.runSeconds(0.5f);
}

TEST(PlayerTargets, GrumboLiftsWhatIsGrabbableAndAheadWithoutAJolt) {
    TestScene scene;
    const authoring::Name block = scene.block({0.5f, 0.5f, 0.5f});
    Game game(scene);
    Props props;
    // Two blocks that must be passed over: one can be grabbed but lies behind him, the other lies
    // ahead but cannot be grabbed.
    props.add(block, {0.0f, 0.0f, -1.0f}, MoreFlag::Grabbable);
    props.add(block, {-0.4f, 0.0f, 1.0f});
    become(game, Character::Grumbo);
    EXPECT_EQ(gReticleTarget, nullptr);
    game.tap(Button::X);
    EXPECT_EQ(game.animation(), animState::carryPickupFail);
    ASSERT_TRUE(game.runUntilAnimation(animState::idle01));

    zEnt& load = props.add(block, {0.4f, 0.0f, 1.1f}, MoreFlag::Grabbable);
    game.runSeconds(0.3f);
    EXPECT_EQ(gReticleTarget, &load);
    xVec3 last = xEntGetPos(&load);
    game.hold(Button::X);
    // Each frame is compared with the one before, so a load that snapped into his hands would show
    // as a step of 0.25 or more. It must not dip below the ground either.
    game.runWatching(1.5f, [&] {
        EXPECT_LT(xVec3Dist(last, xEntGetPos(&load)), 0.25f);
        last = xEntGetPos(&load);
        EXPECT_GT(last.y, -0.001f);
    });
    game.release(Button::X);
    ASSERT_EQ(player.carried, &load);
    EXPECT_EQ(game.animation(), animState::carryIdle);
    EXPECT_GT(last.y, 0.5f);

    ASSERT_TRUE(game.walkTo({6.0f, 0.0f, 0.0f}));
    EXPECT_LT((xEntGetPos(&load) - game.playerPosition()).horizontal().length(), 1.0f);
    game.tap(Button::X);
    // The load leaves his hands partway through the throw, so the clip is still playing here, with
    // its zoru near 0.31.
    ASSERT_TRUE(game.runUntil([] { return !player.carried; }, 1.0f));
    EXPECT_EQ(game.animation(), animState::carryThrow);
    EXPECT_NEAR(playerLayer().zoru, 0.31f, 0.02f);
}

TEST(PlayerTargets, TewlaSwingsFromTheNearestHitchAheadAndAbove) {
    TestScene scene;
    const authoring::Name block = scene.block({0.3f, 0.3f, 0.3f});
    Game game(scene);
    Props props;
    const auto addHitch = [&](const xVec3& position) {
        return sPlayer.tewla.sHitch[sPlayer.tewla.sNumHitches++] = &props.add(block, position);
    };
    // None of these three may be chosen: the first is behind her, the second only half a unit up
    // and off to the side, the third about 10.7 away.
    addHitch({0.0f, 3.0f, -2.0f});
    addHitch({2.0f, 0.5f, 2.0f});
    addHitch({0.0f, 5.0f, 9.5f});
    become(game, Character::Tewla);
    EXPECT_EQ(gReticleTarget, nullptr);

    // The farther one, about 8.5 away, is added before the nearer, about 6.3 away, so taking the
    // first that fits would give the wrong answer.
    addHitch({0.0f, 6.0f, 6.0f});
    const xEnt* nearest = addHitch({0.0f, 5.5f, 3.0f});
    game.runSeconds(0.3f);
    ASSERT_EQ(gReticleTarget, nearest);

    game.tap(Button::X);
    ASSERT_TRUE(game.runUntilAnimation(animState::lassoSwing, 1.0f));
    game.runSeconds(1.0f);
    EXPECT_EQ(player.lassoInfo.swingTarget, nearest);

    // She is drawn hanging from the rope, while her frame stays upright.
    const xVec3 rope = (xEntGetPos(nearest) - xEntGetCenter(&player.ent)).normal();
    // The drawn up axis may be at most about 8 degrees off the rope. The next check asks for a
    // lean of at least 2.5 degrees, since a rope hanging straight up would pass the first without
    // any tilt.
    EXPECT_GT(sPlayer.step.rendermat.up.dot(rope), 0.99f);
    EXPECT_LT(sPlayer.step.rendermat.up.y, 0.999f);
    EXPECT_NEAR(xEntGetFrame(&player.ent).up.y, 1.0f, 0.0001f);
}

}  // namespace
