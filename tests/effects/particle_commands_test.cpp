/*
 * Checks the particle pool, the registry of groups and the update functions of the particle
 * commands, first with plain numbers and then in a rendered picture. The helper after() puts a
 * copy of a particle in a group of its own and has run() call the function looked up for the
 * command type. The Particles fixture sets up the pool and the commands, whereas the
 * ParticleCommands tests start a whole Game for the player, the camera and the volumes. A command
 * ends a particle by making its life negative, so the tests read the life instead of counting
 * particles.
 */
#include "authoring/objects/Volume.h"
#include "effects/particles/iParMgr.h"
#include "effects/particles/iRenderBuffer.h"
#include "effects/particles/xParCmd.h"
#include "effects/particles/zParCmd.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "platform/host/display.h"
#include "sample/art/particleAtlas.h"
#include "tests/effects/particleTools.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

using enum ParCmdType;

xPar& addParticle(xParGroup& group, const xVec3& pos = {}, const xVec3& vel = {}) {
    xPar& particle = *xParGroupAddPar(&group);
    particle.pos = pos;
    particle.vel = vel;
    particle.life = particle.totalLife = particle.size = 1.0f;
    return particle;
}

// The command points at this call's own copy of the block. If the sizes differ, the assertion
// leaves run() alone: the command is not run, and the calling test goes on.
template <class Block>
void run(xParGroup& group, ParCmdType type, Block block, float dt = 1.0f) {
    ASSERT_EQ(xParCmdGetSize(type), sizeof block);
    const xParCmd command = {&block};
    xParCmdGetUpdateFunc(type)(&command, &group, dt);
}

/// What becomes of a copy of `particle` under one command.
template <class Block>
xPar after(xPar particle, ParCmdType type, const Block& block, float dt = 1.0f) {
    xParGroup group;
    // The group links the parameter itself, not a pool particle, so whatever the command writes
    // can be returned by value.
    xParGroupAddParP(&group, &particle);
    run(group, type, block, dt);
    return particle;
}

class Particles : public testing::Test {
protected:
    // A fixture is built for each test, so particles taken by one test are not missed by the next.
    Particles() {
        xParMemInit();
        zParCmdInit();
    }

    xParGroup group;
};

// The robbing group is registered last, after the two groups it must pass over and the one it may
// rob: equal has the same priority of 5, guarded is flagged, and victim keeps the lower default.
TEST_F(Particles, AnEmptyPoolRobsTheFirstGroupOfLowerPriority) {
    xParGroup equal, guarded, victim, outsider;
    group.priority = equal.priority = 5;
    guarded.flags.set(ParGroupFlag::NeverRobbed);
    outsider.flags.clear(ParGroupFlag::UsesPool);
    for (xParGroup* each : {&equal, &guarded, &victim, &group}) {
        xParGroupRegister(each);
    }
    EXPECT_EQ(xParGroupAddPar(&equal), &gParPool.back());
    xParGroupAddPar(&guarded);
    xParGroupAddPar(&victim);
    const xPar* newest = xParGroupAddPar(&victim);
    EXPECT_EQ(xParGroupAddPar(&outsider), nullptr);
    while (gParDead) {
        xParGroupAddPar(&group);
    }

    // With the pool empty, victim loses its newest particle first, then its other one, and the
    // third request finds nobody left to rob. equal and guarded keep one each, hence the pool's
    // size less 2.
    EXPECT_EQ(xParGroupAddPar(&group), newest);
    EXPECT_NE(xParGroupAddPar(&group), nullptr);
    EXPECT_EQ(xParGroupAddPar(&group), nullptr);
    EXPECT_EQ(victim.liveCount, 0);
    EXPECT_EQ(group.liveCount, parPoolSize - 2);
}

TEST_F(Particles, TheRegistryHolds255Groups) {
    std::vector<xParGroup> groups(256);
    for (xParGroup& each : groups) {
        xParGroupRegister(&each);
    }
    EXPECT_EQ(groups[254].registrySlot, 254);
    xParGroupUnregister(&groups[255]);  // It has no slot, and must not free the first.
    xParGroupUnregister(&groups[7]);
    // Slot 7 is the one gap. Had unregistering groups[255] released slot 0, this group could land
    // there instead.
    xParGroupRegister(&group);
    EXPECT_EQ(group.registrySlot, 7);
}

TEST_F(Particles, AgeFadeAndDieOneStepAfterTheirLifeRunsOut) {
    xPar& particle = addParticle(group);
    // From white, in one second: red would reach 355 and stops at 255, green falls to 155, blue
    // would pass below zero and stops at 0.
    particle.colorRate = {100, -100, -1000, 0};
    particle.sizeRate = 2.0f;
    xParGroupSetAging(&group, false);
    xParGroupAnimate(&group, 1.0f);
    EXPECT_EQ(particle.color, (iColor_tag{255, 155, 0, 255}));
    EXPECT_EQ(particle.size, 3.0f);

    xParGroupSetAging(&group, true);
    // Life goes from 1 to 0 and then to -1. The particle is still counted after both steps and is
    // gone after the third.
    for (const int expected : {1, 1, 0}) {
        xParGroupAnimate(&group, 1.0f);
        EXPECT_EQ(group.liveCount, expected);
    }
}

TEST_F(Particles, EveryCommandHasItsStoredSize) {
    // Bytes per parameter block, indexed by type number from 0 to 35. run() holds the structs it
    // is given against the same sizes.
    constexpr u32 sizes[] = {20, 20, 20, 8,  44, 12, 16, 16, 32, 44, 20, 24, 36, 24, 16, 20, 28, 16,
                             12, 24, 12, 32, 20, 32, 12, 12, 12, 12, 16, 16, 48, 24, 24, 12, 20, 0};
    for (u32 type = 0; type < std::size(sizes); ++type) {
        EXPECT_EQ(xParCmdGetSize(ParCmdType{type}), sizes[type]) << type;
    }
}

TEST_F(Particles, CommandsMoveAndPush) {
    const xPar p = {.pos = {2, -2, 0}, .vel = {1, -4, 2}};
    const xParCmdVector v = {{}, xVec3{2, 4, 6}};
    EXPECT_TRUE(isNear(after(p, Move, v, 0.5f).pos, {3, 0, 3}));
    EXPECT_TRUE(isNear(after(p, Accelerate, v, 0.5f).vel, {2, -2, 5}));
    // Unlike Move, VelocityApply does not scale by dt: the whole velocity (1, -4, 2) is added
    // although dt is 0.5.
    EXPECT_TRUE(isNear(after(p, VelocityApply, xParCmdAsset{}, 0.5f).pos, {3, -6, 2}));
    EXPECT_TRUE(isNear(after(p, ApplyWind, xParCmdScalar{{}, 2.0f}).vel, {3, -4, 4}));
    // A negative factor slows down: 1 - 0.5 over one second leaves half the speed.
    EXPECT_TRUE(isNear(after(p, DampenSpeed, xParCmdScalar{{}, -0.5f}).vel, p.vel * 0.5f));
    EXPECT_TRUE(isNear(after(p, DampenSpeed, xParCmdScalar{{.enabled = 0}, -0.5f}).vel, p.vel));
    EXPECT_TRUE(isNear(after(p, Custom, xParCmdCustom{{}, CustomCmdMode::Stop}).vel, {}));
    EXPECT_TRUE(
        isNear(after(p, Custom, xParCmdCustom{{}, CustomCmdMode::Drag}).vel, p.vel * 0.98f));

    // The floor is at height 0 and gives back half. A particle 2 below it comes out 1 above, and a
    // fall of 4 becomes a rise of 2. The sticky kind also takes three quarters of the sideways
    // speed.
    const xParCmdCollideFall floor = {{}, 0.0f, 0.5f};
    EXPECT_TRUE(isNear(after(p, CollideFall, floor).pos, {2, 1, 0}));
    EXPECT_TRUE(isNear(after(p, CollideFall, floor).vel, {1, 2, 2}));
    EXPECT_TRUE(isNear(after(p, CollideFallSticky, xParCmdCollideFallSticky{floor, 0.75f}).vel,
                       {0.25f, 2, 0.5f}));

    // The particle starts 1 from the centre along x. The quarter turn takes +x to -z while the
    // distance grows by 2 to 3. The centre's height of 9 plays no part.
    const xParCmdRotateAround quarterTurn = {{}, xVec3{1, 9, 0}, 0, 2.0f, 90.0f};
    EXPECT_TRUE(isNear(after(p, RotateAround, quarterTurn).pos, {1, -2, -3}));

    const xVec3 veered = after(p, RandomVelocityPar, v, 0.1f).vel;
    EXPECT_NEAR(veered.length(), p.vel.length(), 1e-4f);
    EXPECT_FALSE(isNear(veered, p.vel, 0.01f));

    // MoveRandom shares one draw among the group, so these two stay together. MoveRandomPar draws
    // for each particle, yet leaves their heights equal.
    xPar& older = addParticle(group);
    xPar& newer = addParticle(group);
    run(group, MoveRandom, v);
    EXPECT_EQ(older.pos, newer.pos);
    run(group, MoveRandomPar, v);
    EXPECT_NE(older.pos.x, newer.pos.x);
    EXPECT_EQ(older.pos.y, newer.pos.y);
}

TEST_F(Particles, CommandsAttractWithinTheirReachAndNeverDivideByZero) {
    // The reach of 9 is a squared distance: 2 away gives 4 and is pulled, 3 away gives exactly 9
    // and is not. At the centre there is no direction to pull in, and the velocity stays zero.
    const xParCmdPull pull = {6.0f, 0.0f, 9.0f};
    const auto pulled = [&](const xVec3& pos) {
        return after({.pos = pos}, OrbitPoint, xParCmdOrbitPoint{{}, {}, pull}).vel;
    };
    EXPECT_TRUE(isNear(pulled({2, 0, 0}), {-2, 0, 0}));
    EXPECT_TRUE(isNear(pulled({3, 0, 0}), {}));
    EXPECT_TRUE(isNear(pulled({}), {}));

    // Both the pull and its reach run along the axis, so being 7 off to the side does not matter.
    const xParCmdOrbitLine line = {{}, {}, xVec3{0, 1, 0}, pull};
    EXPECT_TRUE(isNear(after({.pos = {7, 2, 0}}, OrbitLine, line).vel, {0, -2, 0}));

    const xParCmdJet jet = {{.option = 1}, {}, xVec3{1, 2, 3}, 4.0f, 2.0f, 9.0f};
    EXPECT_TRUE(isNear(after({.pos = {1, 0, -1}}, Jet, jet).vel, {2, 4, -6}));

    // Each particle follows the next older one. The oldest has nobody to follow, and twin is at
    // distance zero from follower.
    xPar& oldest = addParticle(group, {2, 0, 0});
    xPar& follower = addParticle(group);
    xPar& twin = addParticle(group);
    run(group, Follow, xParCmdFollow{{}, 8.0f, 0.0f});
    EXPECT_TRUE(isNear(follower.vel, {2, 0, 0}));
    EXPECT_TRUE(isNear(oldest.vel, {}));
    EXPECT_TRUE(isNear(twin.vel, {}));
}

TEST_F(Particles, CommandsShapeAndEndALife) {
    // The four keys lie at 0, 1/3, 2/3 and 1 of the life. An age of 1/6 is halfway from 0 to 4 and
    // gives 2; an age of 2 holds the last key.
    const ParLifeKeys hump = {{0, 4, 4, 0}};
    // A first key of -1 switches the curve off, so Shaper leaves the size at 9.
    const ParLifeKeys off = {{-1}};
    const auto aged = [](float age) {
        return xPar{.life = 3 - 3 * age, .size = 9, .totalLife = 3};
    };
    for (const auto& [age, size] :
         {std::pair{1 / 6.0f, 2.0f}, {0.5f, 4.0f}, {1.0f, 0.0f}, {2, 0}}) {
        EXPECT_NEAR(after(aged(age), SizeInOut, xParCmdLifeCurve{{}, hump}).size, size, 1e-4f);
    }
    EXPECT_EQ(after(aged(0.5f), AlphaInOut, xParCmdLifeCurve{{}, hump}).color.a, 4);
    EXPECT_EQ(after({.size = 9}, SizeInOut, xParCmdLifeCurve{{}, hump}).size, 9.0f);

    const xPar shaped = after(aged(0.5f), Shaper, xParCmdShaper{{}, hump, off, 0.0f, 2.0f});
    EXPECT_EQ(shaped.color.a, 4);
    EXPECT_EQ(shaped.size, 9.0f);
    EXPECT_EQ(shaped.vel.y, -2.0f);

    const xPar slow = {.life = 5, .vel = {0.1f, 0, 0}};
    EXPECT_EQ(after(slow, Age, xParCmdScalar{{}, 2.0f}).life, 3.0f);
    // The speed of 0.1 is under the limit of 1, so the flag alone decides: true ends slow
    // particles, false spares them.
    EXPECT_LT(after(slow, KillSlow, xParCmdKillSlow{{}, 1.0f, true}, nominalFrameStep).life, 0.0f);
    EXPECT_GT(after(slow, KillSlow, xParCmdKillSlow{{}, 1.0f, false}, nominalFrameStep).life, 0.0f);

    // Equal limits leave nothing to chance. In a frame of 1/60 second, with 255 steps to a turn,
    // 80 degrees per second give 0.94 steps, cut to 0; 180 give 2.1, cut to 2; and -180 wrap to
    // 254.
    const xVec3 spin = {80, 180, -180};
    EXPECT_EQ(after({}, RotPar, xParCmdRotPar{{}, spin, spin}, nominalFrameStep).rotation,
              (std::array<u8, 3>{0, 2, 254}));
}

TEST_F(Particles, TextureCellsStepAndWrap) {
    using enum TexAnimMode;
    using enum TexAnimWrap;
    using Cell = std::pair<int, int>;
    // Cells are (column, row) in a grid of 4 by 2. The mode moves one index, and the wrap rule
    // moves the other when the first runs over: from (3, 1), Next goes on to row 0 while Stay
    // keeps row 1.
    const struct {
        TexAnimMode mode;
        TexAnimWrap wrap;
        Cell from, to;
    } cases[] = {
        {NextColumn, Next, {1, 0}, {2, 0}},          {NextColumn, Next, {3, 1}, {0, 0}},
        {NextColumn, Stay, {3, 1}, {0, 1}},          {NextColumn, NextUntilLast, {3, 0}, {0, 1}},
        {NextColumn, NextUntilLast, {3, 1}, {3, 1}}, {PreviousColumn, Previous, {0, 0}, {3, 1}},
        {PreviousRow, Next, {3, 0}, {0, 1}},         {NextRow, Previous, {0, 1}, {3, 0}},
    };
    xParCmdTex grid = {.rows = 2, .columns = 4};
    group.textureGrid = &grid;
    xPar& particle = addParticle(group);
    for (const auto& [mode, wrap, from, to] : cases) {
        std::tie(particle.texColumn, particle.texRow) = from;
        run(group, TexAnim, xParCmdTexAnim{{}, mode, wrap});
        EXPECT_EQ(Cell(particle.texColumn, particle.texRow), to);
    }

    grid.rows = grid.columns = 0;
    xParCmdTexInit(&grid);
    run(group, TexAnim, xParCmdTexAnim{{}, Random});
    EXPECT_EQ(Cell(particle.texColumn, particle.texRow), Cell(0, 0));
}

TEST(ParticleCommands, KnowThePlayerTheCameraAndTheClipVolumes) {
    TestScene scene;
    // With no PARTICLE_CLIP_2 in the scene, the numbering breaks off after 1 and the box numbered
    // 3 clips nothing.
    scene.volume("PARTICLE_CLIP_1").box({10, 0, 0}, {12, 2, 2});
    scene.volume("PARTICLE_CLIP_3").box({20, 0, 0}, {22, 2, 2});
    Game game(scene);
    game.runSeconds(1);
    const xVec3 feet = game.playerPosition();
    const xMat4x3& view = globals.camera.matrix;
    const auto at = [](const xVec3& pos) { return xPar{.life = 1, .pos = pos, .size = 0.5f}; };

    EXPECT_LT(after(at({11, 1, 1}), ClipVolumes, xParCmdScalar{}).life, 0.0f);
    EXPECT_GT(after(at({21, 1, 1}), ClipVolumes, xParCmdScalar{}).life, 0.0f);
    EXPECT_LT(after(at(view.pos), KillDistance, xParCmdKillDistance{{}, 4.0f, false}).life, 0.0f);
    EXPECT_GT(after(at(view.pos), KillDistance, xParCmdKillDistance{{}, 4.0f, true}).life, 0.0f);
    EXPECT_TRUE(isNear(after({}, ApplyCamMat, xParCmdVector{{}, xVec3{0, 0, 2}}).vel, view.at * 2));

    // The pull aims 1 above the feet, so no vertical speed arises at that height. It is 1 from 5
    // away and 0.49 from 1 away; at 0.2 the particle ends.
    const xParCmdScalar magnet = {{}, 1.0f};
    EXPECT_TRUE(isNear(after(at(feet + xVec3{5, 1, 0}), Magnetism, magnet).vel, {-1, 0, 0}));
    EXPECT_TRUE(isNear(after(at(feet + xVec3{1, 1, 0}), Magnetism, magnet).vel, {-0.49f, 0, 0}));
    EXPECT_LT(after(at(feet + xVec3{0.2f, 1, 0}), Magnetism, magnet).life, 0.0f);

    // At the player's feet grass shrinks to 0.1. Away from the player it grows by 0.01 in this
    // step.
    const xParCmdCustom grass = {{}, CustomCmdMode::Grass};
    EXPECT_FLOAT_EQ(after(at(feet), Custom, grass).size, 0.1f);
    EXPECT_FLOAT_EQ(after(at({9, 0, 0}), Custom, grass).size, 0.51f);
    EXPECT_EQ(after(at(feet + xVec3{1, 0, -1}), Custom, xParCmdCustom{}).size, 0.5f);

    // The nine or ten newest do no harm, and a stride of 0 still ends.
    xParGroup embers;
    const u32 health = globals.player.health;
    for (int count = 1; count <= 11; ++count) {
        addParticle(embers, xEntGetCenter(&globals.player.ent));
        // Ten is not checked, as the limit may fall on either side of it. Eleven cost exactly one
        // point of health.
        if (count == 9 || count == 11) {
            run(embers, DamagePlayer, xParCmdDamagePlayer{});
            EXPECT_EQ(globals.player.health, count == 9 ? health : health - 1);
        }
    }
}

/// A ground particle is a square of its size in the frame of its three rotation bytes, and a flat
/// one turns by the first byte alone; the vertices are those of the rotation computed outright.
TEST_F(Particles, GroundAndFlatSquaresLieInTheirTurnedFrames) {
    constexpr std::array<u8, 3> rotations[] = {{0, 0, 0},      {1, 0, 0},     {64, 128, 191},
                                               {255, 17, 254}, {200, 255, 3}, {33, 99, 170}};
    for (const std::array<u8, 3>& rotation : rotations) {
        xPar& particle = addParticle(group, {1.5f, -2.0f, 30.0f});
        particle.rotation = rotation;
        particle.size = 0.75f;
    }
    const auto angleOf = [](u8 rotation) { return rotation * (twoPi / 255.0f); };
    const auto expectSquares = [&](bool turnsAllThree) {
        // Each render call fills the buffer from its start, four vertices per particle in list
        // order, so the second check reads what the flat call wrote.
        const RxObjSpace3DVertex* vertex = gRenderArr.vertices.data();
        for (const xPar& particle : group.particles()) {
            const auto [yaw, pitch, roll] = particle.rotation;
            xMat3x3 frame;
            xMat3x3Euler(frame, angleOf(yaw), turnsAllThree ? angleOf(pitch) : 0.0f,
                         turnsAllThree ? angleOf(roll) : 0.0f);
            const xVec3 right = frame.right * (0.5f * particle.size);
            const xVec3 ahead = frame.at * (0.5f * particle.size);
            const xVec3& middle = particle.pos;
            for (const xVec3& corner : {middle - right - ahead, middle + right - ahead,
                                        middle + right + ahead, middle - right + ahead}) {
                EXPECT_EQ((vertex++)->position, corner);
            }
        }
    };
    // Their vertices are made only for a picture that somebody will see.
    host::requestCapture();
    iParMgrRenderParSys_Ground(nullptr, &group);
    expectSquares(true);
    iParMgrRenderParSys_Flat(nullptr, &group);
    expectSquares(false);
}

/// A row of jets that rise alike but for one command each.
TEST(ParticleCommands, ShowInThePicture) {
    TestScene scene;
    std::vector<authoring::Name> jets;
    const auto place = [&] {
        const int index = static_cast<int>(jets.size());
        return xVec3{10.8f - 2.4f * (index % 10), 0.3f + 2.6f * (index / 10), 13.0f};
    };
    // place() depends on the number of jets so far. An argument that calls it therefore names the
    // spot the new jet will get, as long as the name is pushed last.
    const auto add = [&](ParCmdType type, auto parameters) {
        const std::string name = "JET " + std::to_string(jets.size());
        auto& system = sample::atlasSystem(scene, name + " SYSTEM", sample::atlas::leaves).moving();
        system.command(type, parameters);
        if (type == RotPar) {
            system.drawnAs(ParRenderType::Ground);
        }
        scene.emitter(name, system).off().at(place()).rate(20).size(0.35f).velocity({0, 2, 0});
        jets.push_back(name);
    };
    const ParLifeKeys hump = {{0, 0.9f, 0.9f, 0}};
    const xVec3 aside = {0.8f, 1, 0};
    add(Move, xVec3{1, 0, 0});
    add(MoveRandom, xVec3{9, 0, 0});
    add(Accelerate, xVec3{0.04f, 0, 0});
    add(Jet, xParCmdJet{{.option = 1}, place() + aside, xVec3{1, 0, 0}, 0.05f, 0.1f, 9.0f});
    add(KillSlow, xParCmdKillSlow{{}, 1.0f, true});
    add(Follow, xParCmdFollow{{}, 0.02f, 1.0f});
    add(OrbitPoint, xParCmdOrbitPoint{{}, place() + aside, {0.3f, 0.1f, 9.0f}});
    add(OrbitLine, xParCmdOrbitLine{{}, place() + aside, xVec3{1, 0, 0}, {0.1f, 0.1f, 9.0f}});
    add(MoveRandomPar, xVec3{40, 0, 40});
    add(TexAnim, xParCmdTexAnim{});
    add(RandomVelocityPar, xVec3{20, 20, 20});
    add(Custom, xParCmdCustom{{}, CustomCmdMode::Drag});
    add(KillDistance, xParCmdKillDistance{{}, 1.0f, true});
    add(Age, 1.0f);
    add(ApplyWind, 0.04f);
    add(RotPar, xParCmdRotPar{{}, {}, xVec3{500, 500, 500}});
    add(ApplyCamMat, xVec3{0.04f, 0, 0});
    add(RotateAround, xParCmdRotateAround{{}, place(), 0, 1.0f, 720.0f});
    // Placed before the next add(), so the sphere surrounds the column of the ClipVolumes jet.
    scene.volume("PARTICLE_CLIP_1").sphere(place() + xVec3{0, 1.5f, 0}, 0.7f);
    add(ClipVolumes, 0.0f);
    add(Magnetism, 0.1f);
    add(CollideFall, xParCmdCollideFall{{}, place().y + 0.8f, 0.5f});
    add(Shaper, xParCmdShaper{{}, ParLifeKeys{{-1}}, hump, 0.0f, 0.03f});
    add(AlphaInOut, xParCmdLifeCurve{{}, ParLifeKeys{{255, 0, 0, 255}}});
    add(SizeInOut, xParCmdLifeCurve{{}, hump});
    add(DampenSpeed, -3.0f);
    add(CollideFallSticky, xParCmdCollideFallSticky{{{}, place().y + 0.8f, 0.0f}, 1.0f});
    Game game(scene);
    game.runSeconds(1);
    const host::Picture before = game.picture();
    for (const authoring::Name& jet : jets) {
        game.send(jet, Event::On);
    }
    game.runSeconds(1.2f);
    EXPECT_GT(changedPixels(before, game.picture("commands")), 2000);
}

}  // namespace
