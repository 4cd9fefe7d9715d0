/*
 * Checks emission, from the rate that sets how many particles come out to the shapes that place
 * them, then particle systems, sprite tanks, weather, ambience and effect chains. The tests of
 * rates, sources and shapes build a scene, start a Game and call fire(), which empties the
 * emitter's group and emits for a given time. Emitters of one system share a group, but each
 * carries its own clock and owed fraction on to its next firing, so the order of firings matters.
 * Tests that judge a picture count the pixels that changed or that have the test's colour.
 */
#include "authoring/art/shapes.h"
#include "authoring/objects/Environment.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/Volume.h"
#include "collision/shapes/xBound.h"
#include "effects/chains/xFFX.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/xParEmitterShapes.h"
#include "effects/tanks/xPTankPool.h"
#include "effects/tanks/zParPTank.h"
#include "effects/weather/xClimate.h"
#include "foundation/math/xMatrix.h"
#include "foundation/math/xVec3.h"
#include "platform/kit/texture.h"
#include "sample/art/particleAtlas.h"
#include "sample/pieces/ambience.h"
#include "sample/resident/particles.h"
#include "tests/effects/particleTools.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

using namespace authoring;

/// The particles that one firing adds.
std::vector<xPar> fire(const Game& game, const Name& name, float dt = 1.0f) {
    xParEmitter& emitter = game.find<xParEmitter>(name);
    // The group is shared with the system's other emitters, so it is emptied to leave just this
    // firing's particles. The emitter is not reset: a fraction owed from before counts towards
    // this firing.
    xParGroupKillAllParticles(emitter.group);
    xParEmitterEmit(&emitter, dt);
    std::vector<xPar> made;
    for (const xPar& particle : emitter.group->particles()) {
        made.push_back(particle);
    }
    return made;
}

TEST(ParticleValues, FollowTheirMode) {
    using enum ParInterpMode;
    // The clock of 0.5 is a quarter of the period of 2. Linear gives 10 + 10 / 4 = 12.5, the sine
    // is at its peak of 20, and the cosine is at the middle, 15. Random hands back the 7 passed
    // in, which lies outside 10 to 20. A mode may also be the hash of its name, and the unknown 99
    // falls back to a.
    const xParInterp value = {.a = 10, .b = 20, .period = 2, .frequency = 0.5f};
    const std::pair<ParInterpMode, float> cases[] = {
        {ConstA, 10},
        {ConstB, 20},
        {Random, 7},
        {Linear, 12.5f},
        {Sine, 20},
        {Cosine, 15},
        {Clock, 0.5f},
        {Step, 20},
        {ParInterpMode{xStrHash("Linear")}, 12.5f},
        {ParInterpMode{99}, 10},
    };
    for (const auto& [mode, expected] : cases) {
        EXPECT_NEAR(xParInterpCompute(mode, value, 0.5f, false, 7), expected, 1e-4f);
    }
}

TEST(Emitters, KeepTheirRateLimitAndOverrides) {
    TestScene scene;
    const Name system = scene.particleSystem("SYSTEM").atMost(10);
    // Over a life of 2, the size grows from 1 to 3, which is 1 per second. From white to red
    // without alpha, green, blue and alpha each lose 255 / 2 = 127.5 per second.
    scene.emitter("STEADY", system).off().rate(6).life(2).size(1, 3).color({}, rgb(0xFF0000, 0));
    scene.emitter("BURST", system).off().rate(91).life(0);
    scene.emitter("RAMP", system).off().properties.rate =
        xParInterp{0, 8, ParInterpMode::Linear, 2};
    scene.emitter("BAD PERIOD", system).off().properties.rate = xParInterp{3, 3, {}, -1};
    scene.emitter("FAR", system).off().rate(5).at({0, 0, 99}).seenWithin(20);
    // The environment is an object but not a particle system, so this emitter has none and emits
    // nothing.
    scene.emitter("NO SYSTEM", authoring::Environment::objectName).rate(60);
    scene.emitter("HALF SEEN", system).off().rate(6).along(g_O3, {0, 0, 40}).seenWithin(20);
    Game game(scene);

    // 6 per second for 0.25 seconds is 1.5: one particle comes out and half of one is owed. The
    // next firing adds another 1.5 and makes two.
    EXPECT_EQ(fire(game, "STEADY", 0.25f).size(), 1u);
    const std::vector<xPar> second = fire(game, "STEADY", 0.25f);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].sizeRate, 1.0f);
    EXPECT_EQ(second[0].colorRate, (std::array{0.0f, -127.5f, -127.5f, -127.5f}));
    // Thirty are due, but the system holds at most 10.
    EXPECT_EQ(fire(game, "STEADY", 5).size(), 10u);
    // The clock moves before the rate is read: after 1 of 2 seconds the rate is 4, after 2 it is
    // 8, and then the period starts over.
    for (const std::size_t count : {4, 8, 4}) {
        EXPECT_EQ(fire(game, "RAMP").size(), count);
    }
    EXPECT_EQ(fire(game, "BAD PERIOD").size(), 3u);
    EXPECT_TRUE(fire(game, "FAR").empty());
    EXPECT_EQ(xParEmitterEmit(zParEmitterFind("FAR"), 1), nullptr);
    EXPECT_EQ(xParEmitterEmit(zParEmitterFind("NO SYSTEM"), 1), nullptr);

    // What comes back is a particle that was kept, whichever of them the camera culled.
    globals.camera.matrix.pos = g_O3;
    xParEmitter& halfSeen = game.find<xParEmitter>("HALF SEEN");
    // The places along the line are random, so repeated rounds cover different mixes of kept and
    // culled particles, and a round with none kept must return null.
    for (int attempt = 0; attempt < 20; ++attempt) {
        xParGroupKillAllParticles(halfSeen.group);
        const xPar* const last = xParEmitterEmit(&halfSeen, 1);
        EXPECT_EQ(last != nullptr, halfSeen.group->liveCount > 0);
        if (last) {
            bool kept = false;
            for (const xPar& particle : halfSeen.group->particles()) {
                kept = kept || &particle == last;
            }
            EXPECT_TRUE(kept);
            EXPECT_LE(last->pos.z, 20.0f);
        }
    }
    // BURST emits into this same group, and the count of 3 below takes in everything there.
    xParGroupKillAllParticles(halfSeen.group);

    game.send("BURST", Event::Emit);
    ASSERT_EQ(groupOf(game, system).liveCount, 3);
    EXPECT_EQ(groupOf(game, system).liveHead->sizeRate, 0.0f);

    xParEmitterCustomSettings moved;
    moved.pos = {1, 2, 3};
    // With ThisCallOnly the override is gone at the next firing. Without it, as set further down,
    // the new position stays with the emitter.
    moved.flags = {ParCustomFlag::Position, ParCustomFlag::ThisCallOnly};
    EXPECT_EQ(xParEmitterEmitCustom(zParEmitterFind("STEADY"), 0.5f, &moved)->pos, moved.pos);
    EXPECT_EQ(fire(game, "STEADY")[0].pos, g_O3);
    moved.flags = ParCustomFlag::Position;
    xParEmitterEmitCustom(zParEmitterFind("STEADY"), 0.5f, &moved);
    EXPECT_EQ(fire(game, "STEADY")[0].pos, moved.pos);
}

TEST(Emitters, FollowTheirSources) {
    TestScene scene;
    const Name system = scene.particleSystem("SYSTEM");
    const Name crate = scene.prop("CRATE", scene.block()).at({5, 0, 0});
    const Name mark = scene.marker("MARK", {0, 7, 0});
    // NOTHING names no object and is passed over. The other two sources make 2 each, 4 in all,
    // while the random group uses one member and makes 2.
    scene.group("BOTH").of({crate, "NOTHING", mark});
    scene.group("EITHER").of({crate, mark}).oneAtRandom();
    scene.group("EMPTY").oneAtRandom();
    for (const std::string group : {"BOTH", "EITHER", "EMPTY"}) {
        scene.emitter("FROM " + group, system).off().rate(2).from(group);
    }
    scene.emitter("TRAIL", system)
        .off()
        .from(crate)
        .with({ParEmitterFlag::AddSourceMotion, ParEmitterFlag::OnlyWhileSourceVisible});
    Game game(scene);

    const std::vector<xPar> both = fire(game, "FROM BOTH");
    ASSERT_EQ(both.size(), 4u);
    // Sources fire in the group's order, crate first, but the list starts with the newest
    // particle, so the mark's come first.
    EXPECT_EQ(both.front().pos, (xVec3{0, 7, 0}));
    EXPECT_EQ(both.back().pos, (xVec3{5, 0, 0}));
    EXPECT_EQ(fire(game, "FROM EITHER").size(), 2u);
    EXPECT_TRUE(fire(game, "FROM EMPTY").empty());

    xEnt* const ent = entityCast(&game.object(crate));
    // Moving 4 in one second adds a speed of 4 along z. A step of 6 adds none, as it is too far to
    // count as motion.
    for (const auto& [step, carried] : {std::pair{0.0f, 0.0f}, {4, 4}, {6, 0}}) {
        xEntGetPos(ent).z += step;
        EXPECT_EQ(fire(game, "TRAIL")[0].vel.z, carried);
    }
    xEntHide(ent);
    EXPECT_TRUE(fire(game, "TRAIL").empty());
}

TEST(Emitters, EveryShapeFillsItsOwnRegion) {
    using enum EmitterShape;
    using Test = std::function<bool(xVec3 offset, xVec3 vel)>;
    const auto is = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    const auto same = [](xVec3 a, xVec3 b) { return bool(isNear(a, b, 1e-3f)); };
    const auto reach = [](xVec3 v) {
        return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
    };
    const xVec3 up = {0, 3, 0};

    TestScene scene;
    const Name system = sample::atlasSystem(scene, "SYSTEM", sample::atlas::droplet);
    std::vector<std::tuple<Name, xVec3, Test>> cases;
    const auto place = [&] {
        // place() depends on the number of cases, so the emitter, its parameters and the recorded
        // origin agree as long as they are worked out before the case is stored.
        const int index = static_cast<int>(cases.size());
        return xVec3{11.4f - 3.8f * (index % 7), 0.6f + 3.0f * (index / 7), 14.0f};
    };
    // Returns the emitter so that a case can still move it or give it a source. A test receives
    // each particle's offset from the recorded origin and its velocity.
    const auto add = [&](EmitterShape shape, auto parameters, Test test) -> Emitter& {
        const Name name = "SHAPE " + std::to_string(cases.size());
        Emitter& emitter = scene.emitter(name, system).at(place()).shape(shape, parameters);
        cases.emplace_back(name, place(), test);
        return emitter.off().rate(100).size(0.15f).velocity(up).color(rgb(0xE02050));
    };
    const Name cube = scene.model("CUBE", boxBetween(-g_Onez, g_Onez).painted({}));
    const auto addCube = [&](const char* name) { return Name(scene.prop(name, cube).at(place())); };

    add(Point, xPESphere{}, [&](xVec3 o, xVec3 v) { return same(o, {}) && same(v, up); });
    // The outward speed, 3 times the offset here, comes on top of the emitter's own velocity. The
    // plain circle after it adds none.
    add(CircleEdge, xPECircle{1.5f, 2.0f}, [&](xVec3 o, xVec3 v) {
        return is(o.length(), 1.5f) && is(o.y, 0) && same(v, up + o * 3);
    });
    add(Circle, xPECircle{1.5f},
        [&](xVec3 o, xVec3 v) { return o.length() < 1.501f && same(v, up); });
    // RectEdge yields the four corners, not points along the sides: each offset is 1 in x and 2 in
    // z, apart from the sign.
    add(RectEdge, xPERect{1.0f, 2.0f}, [&](xVec3 o, xVec3) {
        return same(o.get_abs(), {1, 0, 2});
    });
    add(Rect, xPERect{1.0f, 1.0f}, [&](xVec3 o, xVec3) { return reach(o) <= 1 && is(o.y, 0); });
    // The ends of a line are world positions, so the offsets are measured from place() even though
    // the emitter is moved to the origin.
    add(Line, xPELine{place(), place() + g_X3}, [&](xVec3 o, xVec3) {
        return o.x >= 0 && o.x <= 1 && same(o, g_X3 * o.x);
    }).at({});
    add(Line, xPELine{place(), place(), 0.5f}, [&](xVec3 o, xVec3) { return o.length() < 0.501f; });
    // The speed of 3 is kept but turned outward, whereas the full sphere further down leaves the
    // velocity pointing up.
    add(SphereEdge, xPESphere{1.0f},
        [&](xVec3 o, xVec3 v) { return is(o.length(), 1) && same(v, o * 3); });
    add(UpperSphereEdge, xPESphere{1.0f}, [&](xVec3 o, xVec3) { return o.y > -1e-3f; });
    add(LowerSphereEdge, xPESphere{1.0f}, [&](xVec3 o, xVec3) { return o.y < 1e-3f; });
    add(Sphere, xPESphere{1.0f}, [&](xVec3 o, xVec3 v) { return o.length() <= 1 && same(v, up); });
    add(OffsetPoint, xPEOffsetPoint{g_Y3},
        [&](xVec3 o, xVec3 v) { return same(o, g_Y3) && same(v, {}); });
    add(CylinderEdge, xPECylinder{2.0f, 1.0f, 2.0f}, [&](xVec3 o, xVec3 v) {
        return is(o.horizontal().length(), 1) && o.y >= 0 && same(v, up + o.horizontal() * 2);
    });
    // Just the direction of the axis counts, not its length of 5: the circle lies across z, and
    // the speed of 3 now points along z. Without an axis, as in the next case, the circle lies
    // flat.
    add(OrientedCircleEdge, xPECircle{1.0f, 0.0f, xVec3{0, 0, 5}}, [&](xVec3 o, xVec3 v) {
        return is(o.length(), 1) && is(o.z, 0) && same(v, {0, 0, 3});
    });
    add(OrientedCircle, xPECircle{1.0f},
        [&](xVec3 o, xVec3 v) { return is(o.y, 0) && same(v, up); });
    // A volume is filled throughout, while the prop in the case after it yields the corners of its
    // cube.
    const Name room = scene.volume("ROOM").box(place() - g_Onez, place() + g_Onez);
    add(EmitterShape::Object, xPEObject{room.id}, [&](xVec3 o, xVec3) {
        return reach(o) <= 1;
    }).at({});
    add(EmitterShape::Object, xPEObject{addCube("CORNERS").id},
        [&](xVec3 o, xVec3) { return same(o.get_abs(), g_Onez); });
    const Name tagged = addCube("TAGGED");
    add(OffsetPoint, xPEOffsetPoint{g_Y3 * 1.2f}, [&](xVec3 o, xVec3) {
        return same(o, g_Y3 * 1.2f);
    }).from(tagged);
    const Name boned = addCube("BONED");
    // The local offset puts the ring's centre 1 back along z, so adding g_Z3 measures from that
    // centre. The ring has radius 1.6, and the velocity gains the vector from the centre to the
    // particle.
    add(EntityBone,
        xPEEntBone{EmitBoneFlag::LocalOffset, BoneScatter::RightUpRing, 200, 0, g_NZ3, 1.6f, 1.0f},
        [&](xVec3 o, xVec3 v) { return is((o + g_Z3).length(), 1.6f) && same(v, up + o + g_Z3); })
        .from(boned);
    add(EntityBound, xPEEntBound{.onSurface = 1, .expansion = 1.0f}, [&](xVec3 o, xVec3 v) {
        return is(o.length(), globals.player.ent.bound.sphere.r + 1) && same(v, up);
    }).from(scene.hero());
    Game game(scene);
    game.runSeconds(1);
    // The last case has the hero as its source, so its origin is known once the game has run. It
    // must stay the last one added.
    std::get<xVec3>(cases.back()) = game.playerPosition();

    for (const auto& [name, origin, test] : cases) {
        const std::vector<xPar> made = fire(game, name);
        EXPECT_EQ(made.size(), 100u) << name.text;
        const xVec3 from = origin;
        const Test& fits = test;
        EXPECT_TRUE(std::ranges::all_of(made, [&](const xPar& p) {
            return fits(p.pos - from, p.vel);
        })) << name.text;
    }
    xParGroupKillAllParticles(&groupOf(game, system));
    const host::Picture before = game.picture();
    for (const auto& each : cases) {
        xParEmitterEmit(&game.find<xParEmitter>(std::get<Name>(each)), 0.95f);
    }
    EXPECT_GT(changedPixels(before, game.picture("emitter shapes")), 3000);
}

TEST(Emitters, ScatterAboutABoneInItsOwnPlanes) {
    using enum BoneScatter;
    // The bone is turned about all its axes, so its planes differ from the world's. It lies about
    // 7 from the origin, so an offset that included its position would break the radius of 2.
    xMat4x3 bone;
    xMat3x3Euler(bone, 0.7f, 0.4f, 1.1f);
    bone.pos = {3, 4, 5};
    // Which distance from the centre, and which axis the offset stays square to (none: any).
    struct Case {
        BoneScatter scatter;
        bool inside;
        xVec3 normal;
    };
    const Case cases[] = {
        {Ball, true, {}},
        {Shell, false, {}},
        {WorldDisc, true, g_Y3},
        {UpAtDisc, true, bone.right},
        {RightAtDisc, true, bone.up},
        {RightUpDisc, true, bone.at},
        {WorldRing, false, g_Y3},
        {UpAtRing, false, bone.right},
        {RightAtRing, false, bone.up},
        {RightUpRing, false, bone.at},
    };
    constexpr float radius = 2.0f;
    for (const Case& each : cases) {
        const xPEEntBone shape{.scatter = each.scatter, .radius = radius};
        for (int draw = 0; draw < 50; ++draw) {
            const xVec3 offset = get_random_offset(shape, bone);
            const float distance = offset.length();
            EXPECT_TRUE(each.inside ? distance <= radius + 1e-4f
                                    : std::abs(distance - radius) < 1e-4f)
                << int(each.scatter) << ": " << distance;
            // Ball and Shell have a zero normal, which makes the product 0 for any offset; the
            // check bites for the discs and rings.
            EXPECT_NEAR(offset.dot(each.normal), 0.0f, 1e-4f) << int(each.scatter);
        }
    }
    for (const BoneScatter unknown : {None, BoneScatter{11}, BoneScatter{200}}) {
        EXPECT_EQ(get_random_offset(xPEEntBone{.scatter = unknown, .radius = radius}, bone), g_O3);
    }
}

TEST(Emitters, ScatterOverABoundInsideOrOnItsSurface) {
    constexpr float expansion = 0.5f;
    xBound sphere;
    sphere.kind = XBOUND_SPHERE;
    sphere.sphere.r = 1.5f;
    xBound box;
    box.kind = XBOUND_BOX;
    // Offsets are taken from the box's middle, (2, 2, 0). Its half extents 2, 1 and 2 become 2.5,
    // 1.5 and 2.5 with the expansion.
    box.box = {.upper = {4, 3, 2}, .lower = {0, 1, -2}};
    xMat4x3 turn;
    xMat3x3Euler(turn, 0.3f, 0.9f, 0.2f);
    xBound oriented = box;
    oriented.kind = XBOUND_OBB;
    oriented.mat = &turn;
    const xVec3 half = xVec3{2, 1, 2} + xVec3::create(expansion);
    // The largest of the offset's components, each over its half extent.
    const auto boxReach = [&](xVec3 o) {
        // A result of 1 means on the surface: the offset (2.5, 0.3, -1) gives the largest of 1,
        // 0.2 and 0.4.
        return std::max({std::abs(o.x / half.x), std::abs(o.y / half.y), std::abs(o.z / half.z)});
    };
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_LE(get_random_offset(sphere, expansion, false).length(), 2.0f + 1e-4f);
        EXPECT_NEAR(get_random_offset(sphere, expansion, true).length(), 2.0f, 1e-4f);
        EXPECT_LE(boxReach(get_random_offset(box, expansion, false)), 1.0f + 1e-4f);
        EXPECT_NEAR(boxReach(get_random_offset(box, expansion, true)), 1.0f, 1e-4f);
        // Brings the offset back into the box's own axes, where it can be held against the half
        // extents.
        const xVec3 turned = xMat3x3LMulVec(turn, get_random_offset(oriented, expansion, true));
        EXPECT_NEAR(boxReach(turned), 1.0f, 1e-4f);
    }
    EXPECT_EQ(get_random_offset(xBound{}, expansion, true), g_O3);
}

TEST(ParticleSystems, RunTheirAncestorsCommandsFirstAndSurviveBadAssets) {
    TestScene scene;
    // GRANDPARENT, CHILD and PARENT would inherit in a ring. The link dropped is CHILD's, so HEIR
    // still reaches GRANDPARENT through PARENT.
    scene.particleSystem("GRANDPARENT")
        .command(ParCmdType::Custom, xParCmdCustom{{}, CustomCmdMode::Stop})
        .inherits("CHILD");
    scene.particleSystem("PARENT").accelerated({3600, 0, 0}).inherits("GRANDPARENT");
    scene.particleSystem("CHILD").inherits("PARENT");
    scene.particleSystem("HEIR").moving().inherits("PARENT");
    // An unknown command type ends the list: the move before it is kept, while it and the move
    // after it are left out, which makes the count 1.
    auto& odd = scene.particleSystem("ODD").moving().command(ParCmdType{77}, 0.0f).moving();
    odd.drawnAs(ParRenderType{9}).inherits(authoring::Environment::objectName);
    scene.emitter("ODD EMITTER", odd).rate(60);
    scene.emitter("EMITTER", "HEIR").off().life(9).velocity({0, 5, 0});
    scene.particleSystem("BAD BLEND").record.destBlend = 11;
    // The message is written while the scene is being set up, so the capture has to start before
    // the Game.
    testing::internal::CaptureStderr();
    Game game(scene);
    game.runFrames(3);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("is left out: its blends 4 and 11 are not both below 11"));
    EXPECT_THROW(game.object("BAD BLEND"), std::exception);
    EXPECT_EQ(game.find<xParSys>("ODD").commandCount, 1u);
    EXPECT_EQ(game.find<xParSys>("ODD").parent, nullptr);
    EXPECT_EQ(game.find<xParSys>("CHILD").parent, nullptr) << "it would close a cycle";

    xParSys& heir = game.find<xParSys>("HEIR");
    const xPar& particle = *xParEmitterEmit(zParEmitterFind("EMITTER"), 1);
    const auto step = [&] {
        const xVec3 before = particle.pos;
        xParSysUpdate(&heir, nullptr, nominalFrameStep);
        return particle.pos - before;
    };
    // Ancestors run first: the stop clears the velocity, PARENT adds 3600 / 60 = 60, and HEIR's
    // own move covers 60 / 60 = 1.
    EXPECT_TRUE(isNear(step(), {1, 0, 0}));
    game.send("GRANDPARENT", Event::Off);
    // Without the stop, another 60 joins the 60 already there, and the step doubles.
    EXPECT_TRUE(isNear(step(), {2, 0, 0}));
    game.send("HEIR", Event::Off);
    // A system that is off runs no commands, yet its particles go on ageing: three updates have
    // taken three frames of life.
    EXPECT_TRUE(isNear(step(), {}));
    EXPECT_NEAR(particle.life, 9 - 3 * nominalFrameStep, 1e-4f);
    game.send("HEIR", Event::Reset);
    EXPECT_EQ(heir.group->liveCount, 0);
    EXPECT_FALSE(heir.group->active);
}

TEST(ParticleSystems, EveryRenderTypeButStaticIsSeen) {
    constexpr int tankRow = 7;
    TestScene scene;
    const auto magenta = [](const host::Picture& picture) {
        return std::ranges::count_if(
            picture.pixels, [](iColor_tag c) { return c.r > 200 && c.b > 200 && c.g < 90; });
    };
    for (u8 row = 0; row <= tankRow; ++row) {
        auto& system = scene.particleSystem(std::to_string(row)).moving().tumbling({400, 400, 400});
        row == tankRow ? system.with(ParSysFlag::TankSprites) : system.drawnAs(ParRenderType{row});
        scene.emitter("EMITTER " + std::to_string(row), system)
            .off()
            .at({5.25f - 1.5f * row, 0.2f, 3})
            .rate(8)
            .life(0.7f)
            .size(0.35f)
            .velocity({0, 5, 0})
            .color(rgb(0xFF20FF));
    }
    Game game(scene);
    for (int row = 0; row <= tankRow; ++row) {
        game.send("EMITTER " + std::to_string(row), Event::On);
        game.runSeconds(0.6f);
        // Each row is made invisible before the next one starts, so this picture shows one row at
        // a time.
        EXPECT_EQ(magenta(game.picture()) > 100, ParRenderType(row) != ParRenderType::Static)
            << row;
        game.send(std::to_string(row), Event::Invisible);
        // Tank sprites stay in the picture although their system is invisible. Their row comes
        // last, so they spoil no other row's picture.
        EXPECT_EQ(magenta(game.picture()) > 0, row == tankRow) << row;
    }
    for (int row = 0; row <= tankRow; ++row) {
        game.send(std::to_string(row), Event::Visible);
    }
    game.picture("render types");
}

/// Tank sprites hang from their particle by the anchor flags: half a sprite along the camera's
/// axes. The camera's right axis leads to the left of the picture.
TEST(ParticleSystems, TankSpritesShiftByHalfTheirSize) {
    const struct {
        std::optional<ParSysFlag> anchor;
        int right, down;  ///< Which way the picture moves from a centred sprite.
    } cases[] = {
        {{}, 0, 0},
        {ParSysFlag::ShiftRight, -1, 0},
        {ParSysFlag::ShiftLeft, 1, 0},
        {ParSysFlag::ShiftUp, 0, -1},
        {ParSysFlag::ShiftDown, 0, 1},
    };
    TestScene scene;
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        auto& system = scene.particleSystem(std::to_string(row)).with(ParSysFlag::TankSprites);
        if (cases[row].anchor) {
            system.with(*cases[row].anchor);
        }
        scene.emitter("EMITTER " + std::to_string(row), system)
            .off()
            .at({0, 1.5f, 4})
            .rate(30)
            .life(5)
            .size(1.5f)
            .velocity({})
            .color(rgb(0xFF20FF));
    }
    Game game(scene);
    // The mean column and row of the magenta pixels. The divisor is at least 1, so a picture
    // without any gives 0 and fails on its count.
    const auto centre = [](const host::Picture& picture) {
        double x = 0, y = 0;
        int count = 0;
        for (int i = 0; i < std::ssize(picture.pixels); ++i) {
            const iColor_tag c = picture.pixels[i];
            if (c.r > 200 && c.b > 200 && c.g < 90) {
                x += i % picture.size.width;
                y += i / picture.size.width;
                ++count;
            }
        }
        return std::tuple{count, x / std::max(count, 1), y / std::max(count, 1)};
    };
    std::optional<std::pair<double, double>> centred;
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const std::string emitter = "EMITTER " + std::to_string(row);
        game.send(emitter, Event::On);
        game.runSeconds(0.3f);
        game.send(emitter, Event::Off);
        const auto [count, x, y] = centre(game.picture());
        // The particles live for 5 seconds, so they are cleared here and two frames pass before
        // the next row is measured.
        game.send(std::to_string(row), Event::Reset);
        game.runFrames(2);
        ASSERT_GT(count, 100) << row;
        if (!centred) {
            centred = {x, y};
            continue;
        }
        const double dx = x - centred->first;
        const double dy = y - centred->second;
        // An axis that should stay put may drift by less than 2 pixels. Otherwise the shift times
        // its sign must exceed 10: -30 with sign -1 gives 30.
        const auto movedAlong = [](double shift, int sign) {
            return sign == 0 ? std::abs(shift) < 2.0 : shift * sign > 10.0;
        };
        EXPECT_TRUE(movedAlong(dx, cases[row].right)) << row << ": " << dx;
        EXPECT_TRUE(movedAlong(dy, cases[row].down)) << row << ": " << dy;
    }
}

TEST(ParticleTanks, ThePoolLends24AndHidesWhatATankHeldBefore) {
    Game game(TestScene{});
    ptank_pool__pos_color_size_uv2 writer;
    const auto write = [&](int count) {
        writer.reset();
        int written = 0;
        // The count is tested before next() is called, so at the end the writer still points at
        // the last sprite written. valid() turns false once the pool has no tank left.
        for (; written < count && (writer.next(), writer.valid()); ++written) {
            *writer.pos = {0.002f * written - 1.5f, 2.5f, 0};
            *writer.color = {255, 0, 0, 255};
            *writer.size = {0.5f, 0.5f};
        }
        writer.flush();
        return written;
    };
    // 130 sprites at 64 to a tank take three of the 24 tanks, which leaves 21 for the 2000 asked
    // for next.
    EXPECT_EQ(write(130), 130);
    EXPECT_EQ(write(2000), 21 * 64);
    game.runFrames(2);

    EXPECT_EQ(write(2), 2);
    // The writer points at the second sprite, so the loop covers the tank's remaining 62 slots.
    // Their size must be 0, or sprites from an earlier use would show again.
    EXPECT_EQ(writer.size->x, 0.5f);
    for (int slot = 1; slot <= 62; ++slot) {
        EXPECT_EQ(writer.size[slot].x, 0.0f);
    }
}

TEST(ParticleTanks, TanksOfOneBlendAreDrawnInTheOrderTheirTexturesWereMade) {
    Game game(TestScene{});
    const auto white = [](const char* name) {
        RwRaster* const raster = RwRasterCreate(1, 1, 0, RwRasterKind::Texture);
        const RwRGBA pixel = {255, 255, 255, 255};
        rwRasterSetPixels(raster, std::span(&pixel, 1));
        RwTexture* const texture = RwTextureCreate(raster);
        texture->name = name;
        return texture;
    };
    // Made first, yet last by name.
    RwTexture* const early = white("zz early");
    RwTexture* const late = white("aa late");
    const auto write = [](RwTexture* texture, RwRGBA color) {
        ptank_pool__pos_color_size_uv2 writer;
        writer.texture = texture;
        writer.srcBlend = RwBlendFunction::SrcAlpha;
        writer.destBlend = RwBlendFunction::InvSrcAlpha;
        writer.reset();
        writer.next();
        ASSERT_TRUE(writer.valid());
        *writer.pos = {0, 2.5f, 0};
        *writer.color = color;
        *writer.size = {1.0f, 1.0f};
        *writer.uv = {{0, 0}, {1, 1}};
        writer.flush();
    };
    // Written in the reverse of the order of creation. Both squares share one place and size, so
    // the one drawn last covers the other; it must be the green one, whose texture was made
    // second.
    write(late, {0, 255, 0, 255});
    write(early, {255, 0, 0, 255});
    // The red square, drawn second, would hide the green one altogether.
    const host::Picture picture = game.picture("tank order");
    EXPECT_GT(std::ranges::count_if(picture.pixels,
                                    [](iColor_tag c) { return c.g > 200 && c.r < 60 && c.b < 60; }),
              1000);
    RwTextureDestroy(early);
    RwTextureDestroy(late);
}

TEST(ParticleTanks, AnEmittersRateTurnsIntoACountAndAPeriodOfNoneHoldsItsClock) {
    xParEmitterPropsAsset prop = {};
    xParEmitter emitter;
    emitter.prop = &prop;
    for (const float period : {2.0f, 0.0f, -1.0f}) {
        // 30 per second for half a second plus the 0.25 owed is 15.25: 15 come out and 0.25 stays
        // owed. The clock goes on from 0.5 to 1 in a period of 2, but a period of 0 or less sets
        // it to 0.
        prop.rate = xParInterp{.a = 30, .b = 30, .period = period};
        emitter.clock = 0.5f;
        emitter.owed = 0.25f;
        EXPECT_EQ(zParPTankConvertEmitRate(&emitter, 0.5f), 15) << period;
        EXPECT_FLOAT_EQ(emitter.owed, 0.25f) << period;
        EXPECT_FLOAT_EQ(emitter.clock, period > 0.0f ? 1.0f : 0.0f) << period;
    }
    EXPECT_EQ(zParPTankConvertEmitRate(nullptr, 0.5f), 0);
}

TEST(ParticleTanks, BubblesAndSparklesShowAndFillUpAndWaitInThePause) {
    Game game(TestScene{});
    game.runSeconds(1);
    const host::Picture before = game.picture();
    std::vector<xVec3> left, right;
    // Two blocks of 10 by 10 by 8 points, mirrored in x, so that sparkles and bubbles appear on
    // different sides.
    for (int i = 0; i < 800; ++i) {
        left.push_back({1 + 0.3f * (i % 10), 0.1f + 0.3f * (i / 10 % 10), 0.3f * (i / 100)});
        right.push_back(left.back() * xVec3{-1, 1, 1});
    }
    const std::vector<xVec3> still(800);
    zParPTankSpawnSparkles(right);
    game.runFrames(4);
    EXPECT_GT(changedPixels(before, game.picture("sparkles")), 2000);

    // The bubble 80 away is not taken, so one place is used and 767 of the 768 remain. The 800
    // asked for next fill those, and the surplus is dropped.
    const xVec3 apart[] = {{}, {80, 0, 0}};
    zParPTankSpawnBubbles(apart, still.data(), 2, 1.0f);
    EXPECT_EQ(zParPTankBubblesAvailable(), 767u);
    zParPTankSpawnBubbles(left.data(), still.data(), 800, 1.0f);
    EXPECT_EQ(zParPTankBubblesAvailable(), 0u);
    game.runSeconds(0.3f);
    EXPECT_GT(changedPixels(before, game.picture("bubbles")), 5000);

    game.tap(host::Button::Start);
    ASSERT_TRUE(game.runUntil(zGameIsPaused, 1));
    // Read once the pause has begun, because bubbles may end before that. Two seconds of pause
    // must free no place, while two seconds of play free them all.
    const u32 room = zParPTankBubblesAvailable();
    game.runSeconds(2);
    EXPECT_EQ(zParPTankBubblesAvailable(), room);
    zGameModeSwitch(eGameMode::Game);
    game.runSeconds(2);
    EXPECT_EQ(zParPTankBubblesAvailable(), 768u);
}

TEST(Climate, RainsOrSnowsAroundTheCameraUntilTheNextReset) {
    TestScene scene;
    scene.environment().weather(ClimateFlag::Rain, 1.0f);
    Game game(scene);
    game.runSeconds(2);
    const xParGroup& rain = groupOf(game, sample::particles::rain);
    ASSERT_GT(rain.liveCount, 500);
    const xMat4x3& view = globals.camera.matrix;
    // The head of the list is the newest drop. Seen from a point 10 ahead of the camera, it starts
    // 8 up and at most about 12.5 to each side.
    const xVec3 start = rain.liveHead->pos - (view.pos + view.at * 10);
    EXPECT_NEAR(start.y, 8.0f, 0.05f);
    EXPECT_LE(std::max(std::abs(start.x), std::abs(start.z)), 12.55f);
    const host::Picture wet = game.picture("rain");

    // Switching to snow lets the remaining rain run out. The picture taken afterwards is the base
    // for both the rain and the snow.
    game.send(authoring::Environment::objectName, Event::SetSnow, 0.39f);
    game.runSeconds(2);
    EXPECT_EQ(rain.liveCount, 0);
    const host::Picture clear = game.picture();
    EXPECT_GT(changedPixels(clear, wet), 1500);

    // An enormous strength lasting one frame must not keep the ordinary snow after it from
    // showing.
    game.send(authoring::Environment::objectName, Event::SetSnow, 1e9f);
    game.runFrames(1);
    game.send(authoring::Environment::objectName, Event::SetSnow, 2.0f);
    game.runSeconds(6);
    EXPECT_GT(changedPixels(clear, game.picture("snow")), 1500);

    // Losing a chance resets the scene, which brings back the rain that the environment was given.
    zGameStateSwitch(GameState::LoseChance);
    game.runSeconds(1);
    EXPECT_EQ(gClimate.type, ClimateType::Rain);
}

TEST(Ambience, ItsPiecesAreSeen) {
    TestScene scene;
    const Name pieces[] = {
        sample::chimneySmoke(scene, "SMOKE", {5, 0.5f, 5}).off(),
        sample::fountain(scene, "FOUNTAIN", {0, 0, 5}).off(),
        sample::fallingLeaves(scene, "LEAVES", {-4, 5, 3}).off(),
        sample::fireflies(scene, "FIREFLIES", {3, 1.5f, 0}, 2).off(),
    };
    Game game(scene);
    game.runSeconds(1);
    const host::Picture before = game.picture();
    for (const Name& piece : pieces) {
        game.send(piece, Event::On);
        game.runSeconds(4);
        // Each piece makes its own system, so that system is found by the id its emitter holds;
        // the text is a mere label.
        EXPECT_GT(groupOf(game, {"its system", game.find<xParEmitter>(piece).system->id}).liveCount,
                  5);
    }
    EXPECT_GT(changedPixels(before, game.picture("ambience")), 4000);
}

TEST(Ambience, TheResidentEmittersAreSeen) {
    Game game(TestScene{});
    game.runSeconds(1);
    const host::Picture before = game.picture();
    const std::span<xParEmitter> emitters = globals.sceneCur->block<xParEmitter>();
    ASSERT_GE(emitters.size(), 20u);
    for (int frame = 0; frame < 18; ++frame) {
        int index = 0;
        for (xParEmitter& emitter : emitters) {
            ASSERT_NE(emitter.system, nullptr);
            xParEmitterCustomSettings there;
            there.flags = ParCustomFlag::Position;
            there.pos = {7.5f - 2.5f * (index % 7), 0.5f + 1.5f * (index / 7), 8.0f};
            // Skipped emitters are counted too, so each one keeps its place in the grid of 7
            // columns from frame to frame.
            ++index;
            if (frame == 0 || emitter.rate < 1000) {
                xParEmitterEmitCustom(&emitter, nominalFrameStep, &there);
            }
        }
        game.runFrames(1);
    }
    EXPECT_GT(changedPixels(before, game.picture("resident emitters")), 3000);
}

TEST(EffectChains, RunOldestFirstAndShakeBackToRest) {
    Game game(TestScene{});
    xFFXPoolInit(3);
    xEntFrame frame;
    xEnt ent;
    ent.frame = &frame;
    // Being static, it can be used by note without a capture, which lets note be passed as a plain
    // function pointer.
    static std::string order;
    char first = 'a';
    char second = 'b';
    const auto note = [](xEnt*, xScene*, float, void* data) { order += *static_cast<char*>(data); };

    xFFXShakeState* const shake = xFFXShakeAlloc();
    *shake = {.direction = g_Y3, .duration = 1, .frequency = 10, .decay = -1};
    // The pool holds 3 effects, so the calls return the places 0, 1 and 2, and the fourth gets -1.
    EXPECT_EQ(xFFXAddEffect(&ent, note, &first), 0);
    EXPECT_EQ(xFFXAddEffect(&ent, xFFXShakeUpdateEnt, shake), 1);
    EXPECT_EQ(xFFXAddEffect(&ent, note, &second), 2);
    EXPECT_EQ(xFFXAddEffect(&ent, note, &second), -1);
    xFFXApply(&ent, nullptr, 0.1f);
    EXPECT_EQ(order, "ab");
    EXPECT_NEAR(frame.mat.pos.y, std::sin(1.0f) * std::exp(-0.1f), 1e-5f);

    // 80 frames are 1.33 seconds, longer than the shake's duration of 1, so it has removed itself
    // and two effects remain. Each of the 81 updates added both letters.
    for (int i = 0; i < 80; ++i) {
        xFFXApply(&ent, nullptr, nominalFrameStep);
    }
    EXPECT_EQ(ent.effectCount, 2);
    EXPECT_EQ(order.size(), 2u * 81);
    EXPECT_NEAR(frame.mat.pos.y, 0.0f, 0.05f);
    EXPECT_TRUE(xFFXRemoveEffectByFData(&ent, &first));
    EXPECT_FALSE(xFFXRemoveEffectByFData(&ent, &first));
}

}  // namespace
