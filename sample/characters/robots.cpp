#include "sample/characters/robots.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>
#include <optional>
#include <span>

#include "authoring/ModelInfo.h"
#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Image.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/fx/zNPCTextureNames.h"
#include "npc/manager/zNPCTypeNames.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/characters/lassoGuide.h"
#include "sample/characters/robotRig.h"

namespace sample {
namespace {

using namespace authoring;
using namespace robots;

constexpr float monsoonRadius = 0.7f;

/// The tank of tar on the Zez-Ira's back, which sloshes.
ModelInfo::Part tarTank(Scene& scene) {
    const std::string infoName = "ZIVZIV TANK INFO";
    const ModelInfo::Part part = {infoName, ModelFlag::FollowBone, 0,
                                  static_cast<u8>(matrixOf(Body))};
    if (scene.has(infoName)) {
        return part;
    }
    // It follows the body's bone, so it is made about that.
    const Rig rig = {{{"root", -1, {}}, {"tank", 0, {0, 0.2f, -0.55f}}}};
    const Name slosh = addClip(scene, "ZIVZIV TANK SLOSH", rig, 1.2f, [](Pose& pose, float time) {
        pose.turnX(1, 6.0f * std::sin(twoPi * time / 1.2f));
    });
    AnimTable table(sauceTableBuilder);
    table.play(animState::zivZivSlosh01, slosh);
    const Name tank = scene.model(
        "ZIVZIV TANK", {(cylinder(0.25f, 0.6f, 10).moved({0, -0.1f, -0.55f}).painted(rust) +
                         dome(0.25f, 10).moved({0, 0.5f, -0.55f}).painted(bombBlack))
                            .boundTo(1),
                        rig});
    addModelInfo(scene, infoName,
                 {.parts = {{tank}}, .animationTable = table.addTo(scene, "ZIVZIV TANK TABLE")});
    return part;
}

/// Where Tewla's loop closes on each heavy kind, and how wide.
struct GuideRing {
    RobotBone bone;
    float radius;
};

/// A piece of the model that follows the body's own bones, such as the Doraro-Zoru's eyes.
ModelInfo::Part sharedPart(Scene& scene, const std::string& name, Mesh (*mesh)()) {
    if (!scene.has(name)) {
        scene.model(name, {mesh(), robotRig()});
    }
    return {name, ModelFlag::ShareParent, 0, 0};
}

ModelInfo::Part doraroEyesPart(Scene& scene) {
    return sharedPart(scene, "DORARO EYES", doraroEyes);
}

ModelInfo::Part rirKennelPart(Scene& scene) {
    return sharedPart(scene, "RIR KENNEL", rirKennel);
}

ModelInfo::Part chuckBombPart(Scene& scene) {
    return sharedPart(scene, "CHUCK BOMB", chuckBomb);
}

/// The Doraro-Zoru's night light, which the game holds over it and which glows as it bobs.
ModelInfo::Part nightLight(Scene& scene) {
    const std::string infoName = "DORARO LAMP INFO";
    const ModelInfo::Part part = {infoName, {}, 0, 0};
    if (scene.has(infoName)) {
        return part;
    }
    const Rig rig = {{{"root", -1, {}}, {"lamp", 0, {}}}};
    const Name glow = addClip(scene, "DORARO LAMP GLOW", rig, 2.63f,
                              [](Pose& pose, float time) { pose.turnY(1, 360.0f * time / 2.63f); });
    AnimTable table(AnimTableBuilder::NightLight);
    table.play(animState::lightIdle01, glow);
    const Name lamp = scene.model(
        "DORARO LAMP", {(sphere(0.22f, 10).painted(rgb(0xFFF2A0)).unlit() +
                         taper(0.12f, 0.3f, 0.18f, 10).moved({0, 0.12f, 0}).painted(rivet))
                            .boundTo(1),
                        rig});
    addModelInfo(scene, infoName,
                 {.parts = {{lamp}}, .animationTable = table.addTo(scene, "DORARO LAMP TABLE")});
    return part;
}

/// What the heavier kinds have besides a body.
struct HeavyTuning {
    RobotKind kind;
    int hitPoints;
    float attackRadius;  ///< How far a lobber reaches.
    float attackSize;    ///< The V-Evuv's hand spheres.
    /// The piece that takes the first place after the body, before the guides: the Zez-Ira's tank,
    /// the Doraro-Zoru's waking eyes, the Rir's kennel, the Chuck's bomb in hand.
    ModelInfo::Part (*prop)(Scene& scene);
    std::optional<GuideRing> guide;  ///< None for a kind that cannot be roped.
    /// The piece after the guides: the Doraro-Zoru's lamp.
    ModelInfo::Part (*lastProp)(Scene& scene);
    /// The attack windows of the model, in seconds.
    std::span<const std::pair<float, float>> windows;
};

/// The Zez-Ira's three blobs, and the Chuck's three bombs, leave in these windows of its attack.
constexpr std::pair<float, float> blobWindows[] = {{0.2f, 0.35f}, {0.5f, 0.65f}, {0.8f, 0.95f}};
/// The Rir lets go of a puppy in the second window of its throw, as its hand comes over.
constexpr std::pair<float, float> throwWindows[] = {{0.1f, 0.2f},
                                                    {rirThrowRaised + 0.1f, rirThrowOver + 0.05f}};
constexpr const char* windowNames[] = {npcTuningKey::attackFrames01, npcTuningKey::attackFrames01a,
                                       npcTuningKey::attackFrames01b};

// clang-format off
const HeavyTuning heavyTunings[] = {
    {RobotKind::Hammer, 1, 5.0f, 0.5f, nullptr, GuideRing{Body, 0.7f}, nullptr, {}},
    {RobotKind::ZivZiv, 3, 8.0f, 0.5f, tarTank, GuideRing{Body, 0.75f}, nullptr, blobWindows},
    {RobotKind::Glove, 1, 5.0f, 0.5f, nullptr, GuideRing{Body, 0.6f}, nullptr, {}},
    {RobotKind::Monsoon, 1, 12.0f, 0.5f, nullptr, GuideRing{Body, 0.7f}, nullptr, {}},
    {RobotKind::Doraro, 1, 5.0f, 0.5f, doraroEyesPart, GuideRing{Body, 0.6f}, nightLight, {}},
    {RobotKind::Rir, 3, 10.0f, 0.5f, rirKennelPart, GuideRing{Body, 0.8f}, nullptr, throwWindows},
    {RobotKind::Puppy, 1, 5.0f, 0.5f, nullptr, std::nullopt, nullptr, {}},
    {RobotKind::Chuck, 1, 12.0f, 0.5f, chuckBombPart, GuideRing{Body, 0.6f}, nullptr, blobWindows},
};
// clang-format on

void addHeavyParts(Scene& scene, NpcModel& model, RobotKind kind, const char* prefix) {
    const HeavyTuning& tuning = *std::ranges::find(heavyTunings, kind, &HeavyTuning::kind);
    model.set(npcTuningKey::hitPoints, static_cast<float>(tuning.hitPoints))
        .set(npcTuningKey::attackRadius, tuning.attackRadius)
        .set(npcTuningKey::attackSize01, tuning.attackSize);
    for (std::size_t window = 0; window < tuning.windows.size(); ++window) {
        const auto [from, to] = tuning.windows[window];
        model.set(windowNames[window], {from, to});
    }
    if (tuning.prop) {
        model.with(tuning.prop(scene));
    }
    if (tuning.guide) {
        // The hold, then the grab.
        const ModelInfo::Part guide =
            lassoGuide(scene, std::string(prefix) + " GUIDE", tuning.guide->radius,
                       static_cast<u8>(matrixOf(tuning.guide->bone)));
        model.with(guide).with(guide);
    }
    if (tuning.lastProp) {
        model.with(tuning.lastProp(scene));
    }
}

// The pictures that the kinds draw themselves with.

/// Four cells from dim to bright, in the order of the blinker's cells.
Color blinkerPicture(float u, float v) {
    const int cell = (u < 0.5f ? 0 : 1) + (v < 0.5f ? 0 : 2);
    const float cu = std::fmod(u, 0.5f) * 4.0f - 1.0f;
    const float cv = std::fmod(v, 0.5f) * 4.0f - 1.0f;
    const float glow = std::clamp(1.0f - std::sqrt(cu * cu + cv * cv), 0.0f, 1.0f);
    const float strength = 0.25f + 0.25f * cell;
    return rgb(0xFF3020, glow * strength + glow * glow * (1.0f - strength));
}

/// Bright along the middle, banded across, so that its scrolling shows.
Color rayPicture(float u, float v) {
    const float across = std::fabs(v - 0.5f) * 2.0f;
    const float core = std::clamp(1.0f - across * 1.6f, 0.0f, 1.0f);
    const float band = 0.7f + 0.3f * std::sin(twoPi * 4.0f * u);
    return rgb(0xFFFFFF, core * band);
}

/// Rings of light that run down the Doraro-Zoru's beam as it scrolls.
Color beamPicture(float u, float v) {
    const float rings = 0.55f + 0.45f * std::sin(twoPi * 2.0f * v);
    const float streaks = 0.8f + 0.2f * std::sin(twoPi * 4.0f * u);
    return rgb(0xC8F8FF, std::clamp(rings * streaks, 0.0f, 1.0f));
}

/// Soft spokes of light, for the turning fan above a dancing BzzT.
Color discoPicture(float u, float v) {
    const float spokes = 0.5f + 0.5f * std::sin(twoPi * 8.0f * u);
    return rgb(0xFFFFFF, spokes * std::clamp(1.0f - v, 0.0f, 1.0f));
}

void addKindPictures(Scene& scene, RobotKind kind) {
    if (kind == RobotKind::Doraro && !scene.has(npcTexture::doraroBeam)) {
        scene.bareTexture(npcTexture::doraroBeam, Image::painted(32, 32, beamPicture));
    }
    if ((kind == RobotKind::FodBomb || kind == RobotKind::Puppy) &&
        !scene.has(npcTexture::fodBombBlinker)) {
        scene.bareTexture(npcTexture::fodBombBlinker, Image::painted(64, 64, blinkerPicture));
    }
    if (kind == RobotKind::Bzzt && !scene.has(npcTexture::fodBzztDeathRay)) {
        scene.bareTexture(npcTexture::fodBzztDeathRay, Image::painted(32, 16, rayPicture));
        scene.bareTexture(npcTexture::fodBzztDisco, Image::painted(64, 32, discoPicture));
    }
}

/// Units a second, each second: they are up to speed in well under a second.
constexpr float robotAccel = 12.0f;

struct KindLook {
    RobotKind kind;
    const char* type;
    const char* model;
    Mesh (*body)();
    float radius;  ///< Of its bound.
    float centre;  ///< The height of its bound's centre above its position.
    float moveSpeed;
    float detectRadius;
    xVec3 attackVertex;  ///< "VtxAttack", where it strikes from.
    xVec3 wakeVertex;    ///< "VtxPropel", where it leaves bubbles as it goes.
    std::initializer_list<int> rewards;
};

// clang-format off
const KindLook kindLooks[] = {
    {RobotKind::Zuruvu, npcTypeName::fodder, "ZURUVU", zuruvuBody, 0.55f, 0.55f, 3.0f, 9.0f,
     {0.6f, 0.5f, 1.0f}, {0, 0.25f, -0.34f}, {5, 5}},
    {RobotKind::FodBomb, npcTypeName::fodbomb, "FODBOMB", fodBombBody, 0.5f, 0.6f, 3.0f, 9.0f,
     {0, 0.72f, 0.42f}, {0, 0.4f, -0.4f}, {5, 5}},
    {RobotKind::Bzzt, npcTypeName::fodbzzt, "BZZT", bzztBody, 0.55f, 0.1f, 3.0f, 9.0f,
     {0, 0.2f, 0.2f}, {0, 0.0f, -0.5f}, {5, 5}},
    {RobotKind::Chomper, npcTypeName::chomper, "CHOMPER", chomperBody, 0.5f, 0.5f, 3.0f, 9.0f,
     {0, 0.3f, 0.35f}, {0, 0.3f, -0.3f}, {5, 5, 5}},
    {RobotKind::Critter, npcTypeName::critter, "CRITTER", critterBody, 0.3f, 0.3f, 1.5f, 3.0f,
     {0, 0.2f, 0.3f}, {0, 0.15f, -0.3f}, {}},
    {RobotKind::Hammer, npcTypeName::hammer, "HAMMER", hammerBody, 0.7f, 0.7f, 3.5f, 10.0f,
     {0.375f, 2.075f, 0.025f}, {0, 0.3f, -0.45f}, {5, 5, 5}},
    {RobotKind::ZivZiv, npcTypeName::tartar, "ZIVZIV", zivZivBody, 0.65f, 0.65f, 2.0f, 10.0f,
     {0, 1.1f, 0.65f}, {0, 0.2f, -0.45f}, {5, 5, 5}},
    {RobotKind::Glove, npcTypeName::glove, "GLOVE", gloveBody, 0.6f, 0.6f, 3.0f, 10.0f,
     {0, 1.05f, 0}, {0, 0.1f, -0.3f}, {5, 5, 5}},
    {RobotKind::Monsoon, npcTypeName::monsoon, "MONSOON", monsoonBody, monsoonRadius, -monsoonHang,
     3.0f, 10.0f, {0, -0.95f, 0.1f}, {0, -0.3f, -0.4f}, {5, 5, 5}},
    {RobotKind::Doraro, npcTypeName::doraro, "DORARO", doraroBody, 0.5f, 0.65f, 1.0f, 6.0f,
     {0, 0.95f, 0.31f}, {0, 0.2f, -0.35f}, {5, 5, 5}},
    {RobotKind::Rir, npcTypeName::arfarf, "RIR", rirBody, 0.65f, 0.8f, 2.0f, 10.0f,
     {-0.75f, 0.75f, 0.2f}, {0, 0.3f, -0.5f}, {5, 5, 5, 5}},
    {RobotKind::Puppy, npcTypeName::arfdog, "PUPPY", puppyBody, 0.35f, 0.35f, 4.0f, 6.0f,
     {0, 0.45f, 0.4f}, {0, 0.3f, -0.3f}, {5}},
    {RobotKind::Chuck, npcTypeName::chuck, "CHUCK", chuckBody, 0.6f, -chuckHang, 3.0f, 10.0f,
     {0.5f, -chuckHang, 0.35f}, {0, -0.7f, -0.3f}, {5, 5, 5}},
};
// clang-format on

/// Every kind has its row.
const KindLook& lookOf(RobotKind kind) {
    const auto look = std::ranges::find(kindLooks, kind, &KindLook::kind);
    assert(look != std::end(kindLooks));
    return *look;
}

}  // namespace

Name robotModel(Scene& scene, RobotKind kind) {
    const KindLook& look = lookOf(kind);
    const std::string infoName = std::string(look.model) + " MODEL";
    if (scene.has(infoName)) {
        return infoName;
    }
    const Rig rig = robotRig();
    const Name body = scene.model(std::string(look.model) + " BODY", {look.body(), rig});
    NpcModel model(body, look.type);
    // The reticle takes the Doraro-Zoru's bound as a box.
    if (kind == RobotKind::Doraro) {
        model.boxBound({2.0f * look.radius, 2.0f * look.centre, 2.0f * look.radius});
    } else {
        model.sphereBound(look.radius).set(npcTuningKey::boundMainCenter, {0, look.centre, 0});
    }
    model
        .animatedBy(isHeavy(kind) ? addHeavyTable(scene, rig, kind)
                                  : addRobotTable(scene, rig, kind == RobotKind::Bzzt))
        .set(npcTuningKey::moveSpeed, look.moveSpeed)
        .set(npcTuningKey::factorAccel, robotAccel)
        .set(npcTuningKey::detectRadius, look.detectRadius)
        .set(npcTuningKey::stunTime, 3.0f)
        .vertex(npcTuningKey::vtxAttack, look.attackVertex)
        .vertex(npcTuningKey::vtxPropel, look.wakeVertex);
    if (look.rewards.size() > 0) {
        model.rewards(look.rewards);
    }
    if (isHeavy(kind)) {
        addHeavyParts(scene, model, kind, look.model);
    }
    addKindPictures(scene, kind);
    return model.addTo(scene, infoName);
}

Npc& robot(Scene& scene, const Name& name, RobotKind kind, const xVec3& position,
           const Name& home) {
    return scene.npc(name, robotModel(scene, kind)).at(position).follows(home);
}

}  // namespace sample
