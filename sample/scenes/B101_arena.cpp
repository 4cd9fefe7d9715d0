// The west arena: a wrestling hall under four light rigs, with an eight-sided ring in the middle,
// where Tewla's giant masked double takes on whoever climbs through the ropes, over three rounds.
// The scoreboard hangs over the ring; in round 2 an electrified hazard board stands behind its
// south side. The presenter calls the fight from his desk at the ringside, and the prize opens the
// door across the ring to the conveyor works.

#include <cmath>
#include <string>

#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/anim/Jaw.h"
#include "authoring/art/Image.h"
#include "authoring/art/shapes.h"
#include "authoring/cinema/Cutscene.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Particles.h"
#include "authoring/objects/Pickup.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Portal.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/Shrapnel.h"
#include "authoring/objects/Trigger.h"
#include "bosses/base/bossSceneNames.h"
#include "bosses/wrestler/tewlaSceneNames.h"
#include "bosses/wrestler/tewlaSounds.h"
#include "bosses/wrestler/zNPCBTewla.h"
#include "effects/emitters/zEmitterNames.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xMath.h"
#include "npc/fx/zNPCFXCinematicNames.h"
#include "npc/townsfolk/zNPCNewsLines.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/art/colors.h"
#include "sample/art/terrain.h"
#include "sample/art/textures.h"
#include "sample/audio/Effect.h"
#include "sample/audio/music.h"
#include "sample/audio/sounds.h"
#include "sample/audio/speech.h"
#include "sample/audio/timbres.h"
#include "sample/characters/heroes.h"
#include "sample/characters/wrestler.h"
#include "sample/pieces/ambience.h"
#include "sample/pieces/checkpoint.h"
#include "sample/pieces/creatures.h"
#include "sample/pieces/heading.h"
#include "sample/pieces/talk.h"
#include "sample/pieces/tasks.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/treasure.h"
#include "sample/resident/particles.h"
#include "sample/scenes/arenaPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/scenes.h"
#include "sample/scenes/townPlan.h"
#include "sample/stage.h"
#include "world/logic/zVar.h"

namespace sample {
namespace {

using namespace authoring;
using namespace arena;
using namespace timbres;

constexpr Daylight hallLight = {
    .towardSun = {0.2f, 0.9f, 0.3f},
    .sun = rgb(0x6C6478),
    .skyLight = rgb(0x585C78),
    .haze = rgb(0x1C1828),
    .zenith = rgb(0x0C0A18),
    .fogStart = 40.0f,
    .fogEnd = 110.0f,
};

// Floor, walls and seats all follow this patch. The light rigs stand at fixed distances of 19 from
// the centre and do not move with it.
constexpr Patch hall = {.centre = {0, 0, 0}, .width = 62, .depth = 62, .squareness = 5.0f};

constexpr Color matBlue = rgb(0x2E5EA8);
constexpr Color apron = rgb(0x1C2C50);
constexpr Color ropeRed = rgb(0xD8303C);
constexpr Color ropeWhite = rgb(0xEEE8DC);
constexpr Color postSteel = rgb(0x8A90A0);
constexpr Color padGold = rgb(0xF2C23A);
constexpr Color boardFrame = rgb(0x30343C);
constexpr Color screenGlow = rgb(0x46E0B8);
constexpr Color hazardYellow = rgb(0xF0D030);

// Side 0 is the measure for every side, so the ropes meet their posts all round only while the
// corners form a regular polygon.
float sideLength() {
    return (corner(1) - corner(0)).length();
}

// The remainder closes the ring: with eight sides, side 7 runs from corner 7 back to corner 0.
xVec3 sideMiddle(int side) {
    return (corner(side) + corner((side + 1) % sides)) * 0.5f;
}

// The ring.

Mesh matMesh() {
    // Both outlines are scaled about the origin, so the ring has to stay centred there.
    std::vector<xVec3> outline;
    for (int index = 0; index < sides; ++index) {
        outline.push_back(corner(index) * 1.04f + xVec3{0, 0.02f, 0});
    }
    const Mesh mat = polygon(outline).painted(matBlue);
    // The apron reaches 12% beyond the corners and the mat 4%, which leaves the apron showing as a
    // border. It lies 0.01 lower, because two faces at one height would flicker through each
    // other.
    std::vector<xVec3> rim;
    for (int index = 0; index < sides; ++index) {
        rim.push_back(corner(index) * 1.12f + xVec3{0, 0.01f, 0});
    }
    return mat + polygon(rim).painted(apron);
}

/// A rope along local x, `length` long, bound to five bones so that it can bow.
constexpr int ropeBones = 5;

// The root is bone 0 and the rope bones are 1 to 5, evenly spaced from end to end. A length of 4
// puts them at -2, -1, 0, 1 and 2. The mesh and the motion both count on this numbering.
Rig ropeRig(float length) {
    Rig rig;
    rig.add("root", -1, {});
    for (int bone = 0; bone < ropeBones; ++bone) {
        const float x = -0.5f * length + length * static_cast<float>(bone) / (ropeBones - 1);
        rig.add("rope", 0, {x, 0, 0});
    }
    return rig;
}

// Four pieces span the five bones, and each is bound between the bones at its two ends, so that
// neighbours stay joined when the rope bends. Piece 0 hangs between bones 1 and 2, piece 3 between
// 4 and 5. The x positions have to match those in ropeRig().
Mesh ropeMesh(float length, Color color) {
    Mesh rope;
    for (int piece = 0; piece + 1 < ropeBones; ++piece) {
        const float from = -0.5f * length + length * static_cast<float>(piece) / (ropeBones - 1);
        const float to = from + length / (ropeBones - 1);
        rope = rope + limb({from, 0, 0}, 0.07f, {to, 0, 0}, 0.07f, 6)
                          .painted(color)
                          .boundBetween(1 + piece, {from, 0, 0}, 2 + piece, {to, 0, 0});
    }
    return rope;
}

/// The rope bows out of the ring (-Z) and springs back, `swings` times over `seconds`.
Motion ropeBounce(float seconds, float depth, float swings) {
    // Captured by value, as the motion is called after ropeBounce() has returned.
    return [=](Pose& pose, float time) {
        // The fade falls from 1 to 0 over the clip, so the rope ends straight however many swings
        // it makes. For the struck rope (1.6 seconds, depth 1.4, 2 swings), at 0.2 seconds the
        // fade is 0.875 and the sine 1, which gives a bow of 1.225.
        const float fade = 1.0f - time / seconds;
        const float bow = depth * fade * std::sin(3.14159f * swings * time / seconds * 2.0f);
        // The two end bones are left out, so the rope stays fixed to its posts. The middle bone
        // takes the full bow and its neighbours about 0.71 of it.
        for (int bone = 1; bone + 1 < ropeBones; ++bone) {
            const float along = std::sin(3.14159f * static_cast<float>(bone) / (ropeBones - 1));
            pose.move(1 + bone, {0, 0, -bow * along});
        }
    };
}

/// All the ropes share one table, as they share one rig.
Name ropeTable(Scene& scene, const Rig& rig) {
    // Each new rope model asks for this table. The first call builds it and the others get the
    // name back; the first rig serves them all because every rope has the same length and bones.
    const Name name = "RING ROPE TABLE";
    if (scene.has(name)) {
        return name;
    }
    AnimTable table(AnimTableBuilder::AutoEventSmall);
    // A pose of no length, so that a rope at rest stays at the start of its animation.
    table.play(animState::idle01, addClip(scene, "RING ROPE REST", rig, 0.0f, [](Pose&, float) {}));
    table.play(animState::anim02,
               addClip(scene, "RING ROPE STRUCK", rig, 1.6f, ropeBounce(1.6f, 1.4f, 2)));
    table.play(animState::anim03,
               addClip(scene, "RING ROPE SLID", rig, 1.2f, ropeBounce(1.2f, 0.9f, 1.5f)));
    return table.addTo(scene, name);
}

// Called for every rope of every side, but the model is built only the first time its rope number
// comes up. Even ropes are red and odd ones white, as in lowRopes().
Name ropeModel(Scene& scene, int rope) {
    const Name info = "RING ROPE " + std::to_string(rope) + " MODEL";
    if (scene.has(info)) {
        return info;
    }
    const float length = sideLength();
    const Rig rig = ropeRig(length);
    const Name model =
        scene.model("ring rope " + std::to_string(rope),
                    Model(ropeMesh(length, rope % 2 == 0 ? ropeRed : ropeWhite), rig));
    ModelInfo parts;
    parts.parts.push_back({.model = model});
    parts.animationTable = ropeTable(scene, rig);
    return addModelInfo(scene, info, parts);
}

/// The four ropes of a side as one still model, which stands in for them at rest.
Mesh lowRopes(float length, bool damaged) {
    // The rope heights are part of this mesh, so its prop stands at the foot of the side, whereas
    // the moving ropes are each placed at their own height.
    Mesh ropes;
    for (int rope = 0; rope < 4; ++rope) {
        const float y = ropeHeights[rope];
        const Color color = rope % 2 == 0 ? ropeRed : ropeWhite;
        // Only ropes 1 and 3, the white ones, are snapped. One half drops 0.8 to x = -0.3 and the
        // other hangs to 0.15 above the floor at x = 0.4, which leaves a gap of 0.7. The
        // `continue` keeps the whole rope from being drawn as well.
        if (damaged && rope % 2 == 1) {
            // Snapped in the middle, both halves hanging.
            ropes = ropes + limb({-0.5f * length, y, 0}, 0.07f, {-0.3f, y - 0.8f, 0.1f}, 0.07f, 6)
                                .painted(color);
            ropes =
                ropes +
                limb({0.5f * length, y, 0}, 0.07f, {0.4f, 0.15f, 0.2f}, 0.07f, 6).painted(color);
            continue;
        }
        ropes = ropes +
                limb({-0.5f * length, y, 0}, 0.07f, {0.5f * length, y, 0}, 0.07f, 6).painted(color);
    }
    return ropes;
}

Mesh turnbuckle() {
    const Mesh post = cylinder(0.22f, 3.1f, 10).painted(postSteel);
    Mesh pads;
    for (const float y : ropeHeights) {
        // Each pad is 0.3 tall and lowered by half of that, so that its middle is level with the
        // rope.
        pads = pads + cylinder(0.34f, 0.3f, 10).moved({0, y - 0.15f, 0}).painted(padGold);
    }
    return post + pads;
}

void addRing(Scene& scene, Landscape& land) {
    // The mat goes into the landscape as solid ground, while ropes and posts are props of the
    // scene.
    land.solid(matMesh());
    const float length = sideLength();
    const Name low = scene.model("ring low ropes", lowRopes(length, false));
    const Name damaged = scene.model("ring damaged ropes", lowRopes(length, true));
    const Name post = scene.model("ring turnbuckle", turnbuckle());
    for (int side = 0; side < sides; ++side) {
        const xVec3 middle = sideMiddle(side);
        // Facing inward matters to the animation: ropeBounce() pushes along -Z, which is out of
        // the ring only while +Z points into it.
        const float yaw = sideInward(side);
        for (int rope = 0; rope < 4; ++rope) {
            scene.prop(tewlaObject::ropeName(side, rope), ropeModel(scene, rope))
                .at(middle + xVec3{0, ropeHeights[rope], 0})
                .facing(yaw)
                .passable();
        }
        scene.prop(tewlaObject::lowRopeName(side), low).at(middle).facing(yaw).passable();
        // The names have a fixed zero before the number, so they keep two digits only for numbers
        // below 10.
        scene.prop("TURNBUCKLE_OBJ_0" + std::to_string(side), post).at(corner(side));
        scene.marker("CORNER_0" + std::to_string(side), corner(side));
    }
    // Only side 4 has a broken set. It has the same place and yaw as that side's whole low ropes,
    // so the two line up.
    scene.prop(tewlaObject::damagedLowRope, damaged)
        .at(sideMiddle(4))
        .facing(sideInward(4))
        .passable();
}

// The boards.

Mesh screenFaces(float width, float height, Color glow) {
    // The width serves as depth too, which makes the frame square from above, so that one screen
    // fits all four faces.
    const Mesh frame = beveledBox({width, height, width}, 0.1f).painted(boardFrame);
    Mesh screens;
    for (int face = 0; face < 4; ++face) {
        // Each screen is pushed out to the front face first and turned afterwards, so the turn
        // carries it round to its own side. The extra 0.03 keeps it clear of the frame.
        screens = screens + box({width * 0.8f, height * 0.7f, 0.05f})
                                .moved({0, 0, width * 0.5f + 0.03f})
                                .turnedY(90.0f * static_cast<float>(face))
                                .painted(glow);
    }
    return frame + screens;
}

Mesh bustedBoard() {
    const Mesh frame =
        beveledBox({3.6f, 2.4f, 3.6f}, 0.1f).painted(boardFrame).turnedZ(8).moved({0, -0.2f, 0});
    Mesh shards;
    for (int face = 0; face < 4; ++face) {
        // Each shard is tilted before it is moved, so it leans where it hangs. The tilts run 0,
        // 25, 50 and 75 degrees and the sideways shifts -0.6, -0.2, 0.2 and 0.6, so no two faces
        // look alike.
        shards = shards + box({1.2f, 0.9f, 0.05f})
                              .turnedZ(25.0f * static_cast<float>(face))
                              .moved({-0.6f + 0.4f * static_cast<float>(face), 0.2f, 1.84f})
                              .turnedY(90.0f * static_cast<float>(face))
                              .painted(rgb(0x2A6A5C));
    }
    return frame + shards;
}

/// Eight bones along its top edge: the standing arcs leap between matrices 5 and 8.
Rig hazardRig() {
    // With the root as matrix 0, the top bones are matrices 1 to 8, from x = -2.8 to 2.8. Matrices
    // 5 and 8 are therefore at 0.4 and 2.8, and adding or reordering bones would move the arcs.
    Rig rig;
    rig.add("root", -1, {});
    for (int bone = 0; bone < 8; ++bone) {
        rig.add("hazard top", 0, {-2.8f + 0.8f * static_cast<float>(bone), 3.4f, 0.3f});
    }
    return rig;
}

Name hazardBoardModel(Scene& scene) {
    const Rig rig = hazardRig();
    Mesh body = beveledBox({6.0f, 3.0f, 0.6f}, 0.12f).moved({0, 1.9f, 0}).painted(boardFrame);
    // The panel is centred at 0.33 and the stripes at 0.36, each a step further forward, so that
    // the layers do not share a face.
    body = body + box({5.2f, 2.2f, 0.05f}).moved({0, 1.9f, 0.33f}).painted(hazardYellow);
    for (int stripe = 0; stripe < 5; ++stripe) {
        body = body + box({0.3f, 2.2f, 0.06f})
                          .turnedZ(35)
                          .moved({-2.0f + 1.0f * static_cast<float>(stripe), 1.9f, 0.36f})
                          .painted(colors::ink);
    }
    Mesh coils;
    for (int bone = 0; bone < 8; ++bone) {
        // The coils use the same x spacing as hazardRig(), so each surrounds the bone it is bound
        // to.
        coils = coils + cylinder(0.12f, 0.5f, 6)
                            .moved({-2.8f + 0.8f * static_cast<float>(bone), 3.2f, 0.3f})
                            .painted(postSteel)
                            .boundTo(1 + bone);
    }
    // The body is bound to the root, which the clips leave alone, so only the coils rattle when
    // the board is shocked.
    const Name model = scene.model("scoreboard hazard", Model(body.boundTo(0) + coils, rig));
    AnimTable table(AnimTableBuilder::BossTewlaScoreboard);
    table.play(animState::idle01, addClip(scene, "HAZARD IDLE", rig, 1.0f, [](Pose&, float) {}));
    table.play(animState::shocked01,
               addClip(scene, "HAZARD SHOCKED", rig, 0.4f, [](Pose& pose, float time) {
                   for (int bone = 1; bone <= 8; ++bone) {
                       // Adding the bone number shifts each coil by one radian from the last, so
                       // the shaking runs along the board as a wave. It makes about nine and a
                       // half shakes a second, 0.12 up and down.
                       pose.move(bone, {0, 0.12f * std::sin(60 * time + bone), 0});
                   }
               }));
    ModelInfo info;
    info.parts.push_back({.model = model});
    info.animationTable = table.addTo(scene, "HAZARD TABLE");
    return addModelInfo(scene, "SCOREBOARD HAZARD MODEL", info);
}

void addBoards(Scene& scene) {
    const xVec3 over = {0, scoreboardHeight, 0};
    scene
        .prop(tewlaObject::scoreboard,
              scene.model("scoreboard", screenFaces(3.6f, 2.4f, screenGlow)))
        .at(over)
        .passable();
    // It hangs in the same spot as the whole scoreboard and starts hidden, so the two do not
    // overlap at the start.
    scene.prop(tewlaObject::bustedScoreboard, scene.model("scoreboard busted", bustedBoard()))
        .at(over)
        .passable()
        .hidden();
    // Being struck by a thrown object sends the boss Event::Kill. The link goes by name, because
    // addFight() places the boss only later.
    scene.prop(tewlaObject::hazardScoreboard, hazardBoardModel(scene))
        .at(hazardBoard)
        .with(MoreFlag::Hittable)
        .hidden()
        .on(Event::HitByThrowable, bossName, Event::Kill);
}

// The light rigs and the show.

Mesh lightRig() {
    // The origin is at the truss and the legs reach 10 down from it, which is the height given in
    // `lightRigs`. Change both together, or the feet leave the floor.
    const Mesh truss = box({6.0f, 0.4f, 0.4f}).painted(postSteel);
    Mesh lamps;
    for (int lamp = 0; lamp < 4; ++lamp) {
        lamps = lamps + cylinder(0.3f, 0.5f, 8)
                            .turnedX(180)
                            .moved({-2.2f + 1.45f * static_cast<float>(lamp), -0.05f, 0})
                            .painted(rgb(0xFFF2C0));
    }
    const Mesh legs = limb({-2.8f, 0, 0}, 0.12f, {-2.8f, -10, 0}, 0.16f, 6).painted(postSteel) +
                      limb({2.8f, 0, 0}, 0.12f, {2.8f, -10, 0}, 0.16f, 6).painted(postSteel);
    return truss + lamps + legs;
}

/// By 9.122's quadrants: west, east, south and north.
constexpr struct {
    // Each yaw turns the rig's +Z towards the ring: the one at x = -19 has 90 and looks along +X.
    // The order of the entries also decides the numbers of the laser markers in addLights().
    const char* name;
    xVec3 at;
    float yaw;
} lightRigs[] = {
    {tewlaObject::lightRig01, {-19, 10, 0}, 90},
    {tewlaObject::lightRig010, {19, 10, 0}, 270},
    {tewlaObject::lightRig0100, {0, 10, -19}, 0},
    {tewlaObject::lightRig01000, {0, 10, 19}, 180},
};

void addLights(Scene& scene) {
    const Name rig = scene.model("light rig", lightRig());
    // The count runs on from rig to rig: the first gets markers 00 to 03 and the last 12 to 15.
    int marker = 0;
    for (const auto& [name, at, yaw] : lightRigs) {
        scene.prop(name, rig).at(at).facing(yaw).passable();
        for (int lamp = 0; lamp < 4; ++lamp) {
            // These are the same steps as for the lamps in lightRig(): -2.2, -0.75, 0.7 and 2.15.
            // A marker stays under its lamp only while the two formulas agree.
            const float along = -2.2f + 1.45f * static_cast<float>(lamp);
            const xVec3 lampAt = ahead(at, yaw, {along, -0.4f, 0});
            std::string markerName = tewlaObject::laserMarkerPattern;
            // The last two characters of the pattern are overwritten with the number, so marker 13
            // ends in "13". The pattern has to end in two places for digits, which is enough up to
            // 99.
            markerName[markerName.size() - 2] = static_cast<char>('0' + marker / 10);
            markerName[markerName.size() - 1] = static_cast<char>('0' + marker % 10);
            scene.marker(markerName, lampAt);
            ++marker;
        }
    }
    // A bright core along the beam, softening to its edges.
    scene.bareTexture(tewlaObject::laserTexture, Image::painted(64, 16, [](float, float v) {
                          // The picture varies only across the beam. Squaring narrows the bright
                          // part: the middle has alpha 1, halfway to the edge it is 0.25, and the
                          // edge is clear.
                          const float across = std::fabs(v - 0.5f) * 2.0f;
                          const float core = std::clamp(1.0f - across, 0.0f, 1.0f);
                          return rgb(0xFFFFFF).withAlpha(core * core);
                      }));
    const auto ring = [](float inner) {
        // `inner` is copied into the painter, which is returned and used after ring() has ended.
        return [inner](float u, float v) {
            const float r = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
            // The band is brightest where r equals `inner` and gone a sixth away on either side.
            // With 0.8 it covers about 0.63 to 0.97, so the circle just fits inside the picture.
            const float band = std::clamp(1.0f - std::fabs(r - inner) * 6.0f, 0.0f, 1.0f);
            return rgb(0xFF3838).withAlpha(band);
        };
    };
    scene.bareTexture(effectTexture::target, Image::painted(64, 64, ring(0.8f)));
    scene.bareTexture(tewlaObject::footTargetTexture, Image::painted(64, 64, ring(0.5f)));
}

// The effects.

void addEmitters(Scene& scene) {
    // Starts switched off, as does the shockwave below. The dust grows from 0.5 to 1.2 while its
    // alpha falls to 0, so that a particle fades away before it ends.
    scene.emitter(emitterName::dustSwirl, particles::dust)
        .off()
        .rate(40)
        .life({0.4f, 0.8f})
        .size(0.5f, 1.2f)
        .color(rgb(0xC8B8A0, 0.7f), rgb(0xC8B8A0, 0))
        .velocity({0, 1.2f, 0}, 140);
    scene.emitter(emitterName::shockwave, particles::dust)
        .off()
        .rate(500)
        .life({0.25f, 0.4f})
        .size(0.6f, 1.0f)
        .color(rgb(0xCCE8FF, 0.9f), rgb(0x6090FF, 0))
        .velocity({0, 1.5f, 0}, 30)
        .inCircle(1.0f, 6.0f);
}

// An overload for this scene alone; the addShrapnel() of the resident package takes a Disc, and
// the argument tells them apart.
void addShrapnel(Scene& scene) {
    const Name chip = scene.model("scoreboard chip", box({0.5f, 0.4f, 0.06f}).painted(screenGlow));
    const Name bolt = scene.model("scaffold bolt", cylinder(0.1f, 0.4f, 6).painted(postSteel));
    const auto burst = [&](const char* name, const Name& piece, int count, float speed,
                           const char* emitter) {
        Shrapnel blast;
        for (int index = 0; index < count; ++index) {
            // The same angle sets where a piece starts and which way it is thrown, so the pieces
            // fly straight out from the centre. Ten pieces leave 36 degrees apart.
            const float angle = twoPi * static_cast<float>(index) / static_cast<float>(count);
            blast.debris(piece)
                .from(onModel({0.6f * std::sin(angle), 0, 0.6f * std::cos(angle)}))
                .thrown({speed * std::sin(angle), 2.0f, speed * std::cos(angle)})
                .gravity(12.0f)
                .bouncing(0.3f)
                .lasting(1.6f);
        }
        blast.particles(emitter).from(onModel()).lasting(0.3f);
        blast.addTo(scene, name);
    };
    // The three boards share one chip and differ in number and speed, while the light rig breaks
    // into bolts with a cloud in place of sparks.
    burst(tewlaObject::scoreboardShrapnel, chip, 10, 4.0f, emitters::sparks);
    burst(tewlaObject::bustedScoreboardShrapnel, chip, 6, 3.0f, emitters::sparks);
    burst(tewlaObject::hazardScoreboardShrapnel, chip, 8, 5.0f, emitters::sparks);
    burst(tewlaObject::lightRigShrapnel, bolt, 6, 3.0f, emitterName::cloud);
}

// The first step uses this note as it is. The second repeats it with 62 in place of 70, so that
// the two feet sound slightly different.
constexpr Note stomp = {thud, 0.0f, 0.25f, 70.0f, -6.0f, 1.0f};

// clang-format off
const Effect arenaSounds[] = {
    {tewlaSound::b101WlStep1,     {stomp}, .7f},
    {tewlaSound::b101WlStep2,    {{thud, 0, .25f, 62, -6}}, .7f},
    {tewlaSound::b101WlTaunt,    {{horn, 0, .5f, 180, 3}, {horn, .45f, .5f, 220, -5}}, .6f},
    {tewlaSound::b101WlChop,     {{whoosh, 0, .25f, 600, -12}}, .6f},
    {tewlaSound::b101WlDrop,     {{whoosh, 0, .4f, 300, -8}}, .6f},
    {tewlaSound::b101WlHitring,  {{thud, 0, .5f, 48, -8}, {metal, 0, .3f, 180, -4, .4f}}, .8f},
    {tewlaSound::b101WlJump,     {{whoosh, 0, .35f, 420, 7}}, .6f},
    {tewlaSound::b101WlButt,     {{thud, 0, .6f, 42, -10}, {crackle, 0, .3f, 300, 0, .5f}}, .9f},
    {tewlaSound::b101WlHeadoff1, {{bubble, 0, .2f, 500, 10}, {chime, .05f, .3f, 880}}, .7f},
    {tewlaSound::b101WlHeadback, {{chime, 0, .2f, 660, 5}, {bubble, .1f, .2f, 300, -4}}, .6f},
    {tewlaSound::b101WlDamage3,  {{crackle, 0, .6f, 700, -7}, {metal, 0, .4f, 330, -3}}, .8f},
    {tewlaSound::b101WlFeetLoop, {{wind, 0, 1, 400}}, .4f, 1},
    {tewlaSound::b101Ring1,      {{metal, 0, .4f, 220, -2}, {thud, 0, .3f, 80}}, .7f},
    {tewlaSound::b101Ring2,      {{metal, 0, .4f, 200, -2}, {thud, 0, .3f, 74}}, .7f},
    {tewlaSound::b101Ring4,      {{metal, 0, .5f, 180, -4}, {thud, 0, .3f, 66}}, .7f},
};
// clang-format on

/// What the presenter says, by the order that the fight's lines are numbered in.
const char* const presenterWords[tewlaNewsLines] = {
    "Ooh, that has to hurt!",
    "Down goes the challenger!",
    "The crowd loves it!",
    "He missed! He's sitting down!",
    "Now's your chance!",
    "Look at him sit there!",
    "Right into the scoreboard!",
    "The scoreboard again!",
    "There goes the scoreboard!",
    "Grumbo takes a tumble!",
    "Oof, right on the belly!",
    "He's flattening everyone!",
    "His head came clean off!",
    "Where did his head go?",
    "He's looking for his noggin!",
    "Zap! Right in the hazard board!",
    "Another jolt!",
    "That's the last of his sparks!",
    "Watch the legs!",
    "The clothesline! Jump!",
    "He's bouncing off the ropes!",
    "His head shot right up!",
    "Bash it from below!",
    "Look at that neck go!",
    "A bash to the chin!",
    "Another bash!",
    "And that's the match!",
    "What a round!",
    "The champion is down!",
    "Unbelievable scenes here!",
};

void addPresenter(Scene& scene) {
    newsPresenter(scene, newsPresenterName, presenter, presenterYaw);
    // Words and sound labels are paired by index, so a line moved in one list must move in the
    // other. Too few words would still compile and leave null pointers at the end of the array.
    for (int line = 0; line < tewlaNewsLines; ++line) {
        addSpeech(scene, tewla::sNFSoundLabel[line], presenterWords[line], voices::villager);
    }
}

/// The light show follows the ring's music, beat by beat.
void addMusicLevels(Scene& scene) {
    // The length of one beat in seconds; a tempo of 120 would give 0.5.
    const float beat = 60.0f / ringTempo;
    addJawTrack(scene, tewlaObject::musicJaw, ringTuneSeconds(), [beat](float time) {
        const float into = std::fmod(time, beat) / beat;
        // The level jumps to 1 on each beat, falls to 0.5 over the first quarter of it, then stays
        // at 0.2 until the next.
        return into < 0.25f ? 1.0f - into * 2.0f : 0.2f;
    });
}

// The fight's cutscenes.

Motion holdAt(const xVec3& place, float yaw) {
    // Moves only bone 0, so the actor stands still. The place is copied, because the motion runs
    // long after the call.
    return [=](Pose& pose, float) { pose.move(0, place).turnY(0, yaw); };
}

Cutscene& addCutscene(Scene& scene, const Name& manager, const Name& data, float seconds,
                      const Cutscene::OverTime<Cutscene::View>& camera) {
    Cutscene& cutscene = scene.place<Cutscene>(manager, data, seconds);
    // One shot from time 0 covers the whole cutscene, with `camera` asked for the view at each
    // moment. The music is made to the same length, so it ends with the picture.
    cutscene.shot(0.0f, camera);
    const StereoWave music = cutsceneMusic(seconds);
    cutscene.track(music.left).track(music.right);
    return cutscene;
}

// The camera starts on the +Z side and turns by 0.35 radians a second, so the 4 seconds of the
// opening sweep about 80 degrees.
Cutscene::View circling(float time, float radius, float height, const xVec3& look) {
    const float angle = 0.35f * time;
    return {{radius * std::sin(angle), height, radius * std::cos(angle)}, look, 60.0f};
}

void addCutscenes(Scene& scene, Npc& boss) {
    const Model figure = wrestlerFigure();
    // The dispatcher must already be in the scene; addWestArena() places it before anything else.
    Dispatcher& game = scene.find<Dispatcher>(gameDispatcher);
    const Name hud = game.name();

    Cutscene& opening =
        addCutscene(scene, openingName, cinematicName::b1Open, 4.0f, [](float time) {
            return circling(time, 16, 7, {0, 3, 0});
        });
    // The actor has the place and yaw of the real boss, so that the figure does not jump when the
    // cutscene hands over to the fight.
    opening.actor("opening wrestler", figure, holdAt(bossStart, bossYaw));
    // Every entry: until a cutscene or a pause has applied the round, the boss only idles.
    game.on(Event::SceneEnter, opening, Event::Preload);

    constexpr const char* rounds[] = {"b1_round1", cinematicName::b1Round2, "b1_round3"};
    for (int round = 0; round < 3; ++round) {
        Cutscene& cutscene = addCutscene(
            scene, bossRoundManagerNames[round], rounds[round], 3.0f, [round](float time) {
                // Each round begins its circle 2 seconds further on, about 40 degrees, so the
                // three views differ.
                return circling(time + 2.0f * round, 15, 6, {0, 2.5f, -3});
            });
        // Counted from 0, so this is the second round. The actor is a tiny box on the board's own
        // rig: the bones are where the shocks need them, with next to nothing drawn.
        if (round == 1) {
            // The hazard board is the first actor, for the shocks that leap along its top.
            cutscene.actor("round hazard board", Model(box({0.1f, 0.1f, 0.1f}), hazardRig()),
                           holdAt(hazardBoard, 0));
        }
        // The round is part of the name, so the three cutscenes do not share one name for the
        // wrestler.
        cutscene.actor("round wrestler " + std::to_string(round), figure,
                       holdAt(bossStart, bossYaw));
        // The two links belong together: without the one on Done, the meters would stay hidden
        // after the cutscene.
        cutscene.on(Event::Play, hud, Event::HideHud).on(Event::Done, hud, Event::ShowHud);
    }

    Cutscene& ending =
        addCutscene(scene, "CSNMGR_ENDING", cinematicName::b1Ending, 7.0f, [](float time) {
            return circling(time, 13, 5, {0, 2, 0});
        });
    // The board comes first here too, as in round 2, followed by the scoreboard and the wrestler.
    ending.actor("ending board", Model(box({0.1f, 0.1f, 0.1f}), hazardRig()),
                 holdAt(hazardBoard, 0));
    ending.actor("ending scoreboard", Model(box({0.1f, 0.1f, 0.1f})),
                 holdAt({0, scoreboardHeight, 0}, 0));
    ending.actor("ending wrestler", figure, [](Pose& pose, float time) {
        pose.move(0, bossStart).turnY(0, bossYaw);
        // Stays 0 for the first 4 seconds and reaches 1 at 4.5, so at 4.25 he has tipped by 40
        // degrees. The clamp then keeps him down for the remaining 2.5 seconds.
        const float fall = std::clamp((time - 4.0f) / 0.5f, 0.0f, 1.0f);
        // It topples backward onto the mat.
        constexpr int hips = 1;
        pose.turnX(hips, -80.0f * fall);
    });
    opening.on(Event::Play, hud, Event::HideHud).on(Event::Done, hud, Event::ShowHud);
    ending.on(Event::Play, hud, Event::HideHud).on(Event::Done, hud, Event::ShowHud);
    // First link of the chain that ends the fight: the boss's death starts this cutscene, and its
    // end releases the prize and counts the win in addFight().
    boss.on(Event::Death, ending, Event::Preload);
}

// The fight and its prize.

void addFight(Scene& scene, Landscape& land) {
    Npc& boss = wrestler(scene, bossName, bossStart, bossYaw);
    wrestlerHead(scene, headParking);
    // Starts at 9 and goes down by one each time the boss reports a lost hit point.
    scene.counter(hitsName).startingAt(9);
    boss.on(Event::NPCHPDecremented, hitsName, Event::Decrement);
    // Has to come after the boss is placed, since the ending is tied to his death, and before the
    // lookup of "CSNMGR_ENDING" below.
    addCutscenes(scene, boss);

    // Saved, so that the far door stays open on later visits.
    Pickup& prize = spatula(scene, prizeName, arena::prize).withheld();
    taskArrival(scene, 1, playerStart);
    opensTask(scene, 1);
    // The task is completed by picking up the prize, not by winning. The win itself is kept in its
    // own counter, which opens the door.
    completesTask(scene, 1, prize, Event::Pickup);
    Counter& won = scene.counter(winName).persistent();
    // The name must match the one used in addCutscenes(). The prize is withheld until this
    // cutscene is done, so it cannot be collected during the fight.
    scene.find<Cutscene>("CSNMGR_ENDING")
        .on(Event::Done, prize, Event::CollisionVisibleOn)
        .on(Event::Done, won, Event::Increment);

    // On to the conveyor works, whose way home comes back to the town's west gateway.
    gateway(
        scene, land, farDoorName, farDoor, farDoorYaw,
        {.scene = sceneCode::conveyorHall, .title = "the Conveyor Works", .glow = rgb(0xE0A040)});
    // gateway() has just made this trigger, so it can be found only after that call. It is
    // disabled to keep the door shut until the win.
    Trigger& doorway = scene.find<Trigger>(gatewayDoorway(farDoorName)).disabled();
    // Opens the door during the visit in which the fight is won, when the count goes from 0 to 1.
    // Later visits rely on the conditional below.
    won.on(Event::Count1, doorway, Event::Enable);
    const Name visits = scene.counter("WEST ARENA VISITS");
    scene.find<Dispatcher>(gameDispatcher).on(Event::SceneEnter, visits, Event::Increment);
    // On a later visit the saved win opens it at once.
    scene.conditional("WEST ARENA WON BEFORE")
        .tests(varName::counterValue, Comparison::Greater, 0)
        .about(won)
        .on(Event::True, doorway, Event::Enable);
    // A conditional tests nothing until it is told to, so every entry to the scene asks it to look
    // at the saved count.
    scene.find<Dispatcher>(gameDispatcher)
        .on(Event::SceneEnter, "WEST ARENA WON BEFORE", Event::Evaluate);

    for (int index = 0; index < tewlaPickups; ++index) {
        // The names count from 1 and the positions from 0, so the first name goes with
        // healthPickups[0].
        pickup(scene, bossHealthPickupName(index + 1), PickupItem::Underwear, healthPickups[index]);
    }
    // The full names are needed, as `using namespace arena` brings in a position that is also
    // called checkpoint.
    sample::checkpoint(scene, "ARENA CHECKPOINT", arena::checkpoint, 180);
}

/// A tier of the seats round the hall: a dressed stone step under a painted plank seat.
Mesh seatTier() {
    constexpr xVec3 size = {6.0f, 1.0f, 1.4f};
    constexpr float plank = 0.12f;
    // The step gives up the plank's thickness, 0.88 and 0.12, so a tier is exactly 1 high and the
    // next can be placed one unit up.
    const Mesh step = beveledBox({size.x, size.y - plank, size.z}, 0.06f).tiled(tile::paving, 1.5f);
    const Mesh seat = beveledBox({size.x, plank, size.z}, 0.03f)
                          .moved({0, size.y - plank, 0})
                          .tiled(tile::planks, 1.2f)
                          .tinted(rgb(0x9A7AC0));
    return step + seat;
}

void addHall(Scene& scene, Landscape& land) {
    land.solid(ground(hall, tile::paving) + valleyWall(hall, 12));
    const Mesh tier = seatTier();
    for (int seat = 0; seat < 12; ++seat) {
        // The half step puts the twelve stands at 15, 45, 75 degrees and so on, which keeps the
        // four directions straight ahead, behind and to the sides free of seats.
        const float turns = (static_cast<float>(seat) + 0.5f) / 12.0f;
        const xVec3 edge = hall.edge(turns);
        // Two tiers make one stand, the upper one a unit higher and 1.6 further back. The stand is
        // drawn 4 units in from the edge towards the origin, and the added 180 degrees turn its
        // front to the ring.
        land.put({.solid = tier.moved({0, 0.5f, 0}) + tier.moved({0, 1.5f, -1.6f})},
                 edge + (g_O3 - edge).normal() * 4.0f, turns * 360.0f + 180.0f);
    }
    scene.marker(startMarker, playerStart);
    ambienceAround(scene, playerStart, sounds::crickets, sounds::breeze);
    // Coming back from the conveyor works puts the hero at the same spot as a fresh start.
    scene.marker(arrivalFrom(sceneCode::conveyorHall), playerStart);
    // The marker and yaw belong to the town: they say where the hero comes out there and which way
    // he faces.
    gateway(scene, land, homeGateway, homeGate, homeGateYaw,
            {.scene = sceneCode::town,
             .marker = arrivalFrom(sceneCode::westArena),
             .yaw = town::homecomingYaw(sceneCode::westArena),
             .title = homeTitle});
}

}  // namespace

void addWestArena(Disc& disc) {
    Scene& scene = disc.scene(sceneCode::westArena);
    setStage(scene, hallLight).at(playerStart).facing(180);
    // Placed this early because addCutscenes() and addFight() look it up by name.
    scene.dispatcher(gameDispatcher);

    // Gathers ground, walls, seats, gateways and the sign from the calls below; it reaches the
    // scene only with addTo() at the end.
    Landscape land(hallLight);
    addHall(scene, land);
    addRing(scene, land);
    addBoards(scene);
    addLights(scene);
    addEmitters(scene);
    addShrapnel(scene);
    addEffects(scene, arenaSounds);
    addPresenter(scene);
    addMusicLevels(scene);
    // Follows addBoards() and addLights(), which need nothing from it but names. The sign below
    // does need it, for the opening cutscene.
    addFight(scene, land);
    // The names in braces are shown as pictures of the buttons, so they must be spelled as the
    // FONT package has them.
    signpost(scene, land, "WRESTLER SIGN", arena::sign, arena::signYaw,
             "When it sits, bounce on it: " + stressed(corvelName) +
                 " {i:button_A} then {i:button_X}; " + stressed(grumboName) +
                 " too, then {i:button_X} lifts the head, {i:button_X} throws it at the board. "
                 "Last, {i:button_Y} bashes it.");
    // Finds the opening cutscene by name, so it cannot move above addFight().
    signAfterOpening(scene, "WRESTLER SIGN", scene.find<Cutscene>(openingName));
    // Must stay last: whatever is put into `land` after this call would be missing from the scene.
    land.addTo(scene);
}

}  // namespace sample
