#include "sample/pieces/rolling.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Environment.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Prop.h"
#include "foundation/math/xVec3.h"
#include "player/zPlayerModelNames.h"
#include "sample/art/colors.h"
#include "sample/art/terrain.h"
#include "sample/art/textures.h"
#include "sample/art/timber.h"
#include "sample/characters/heroes.h"
#include "sample/pieces/heading.h"
#include "sample/pieces/sharedModel.h"
#include "sample/pieces/treasure.h"
#include "sample/scenes/townLife.h"
#include "sound/zWorldSoundNames.h"

namespace sample {
namespace {

using namespace authoring;

constexpr float ballRadius = 0.8f;
constexpr float burrLife = 6.0f;
constexpr xVec3 chuteHead = {0, 2.4f, -6.0f};

Mesh mossyStone() {
    return sphere(ballRadius, 12).faceted().paintedBy([](const xVec3& at, const xVec3&) {
        const float growth = noise(at.x * 0.4f + 0.5f, (at.y + at.z) * 0.3f + 0.5f, 4, 3);
        return growth > 0.45f ? mix(colors::moss, colors::deepMoss, growth) : colors::stone;
    });
}

Mesh burr() {
    const Mesh thorn = cone(0.13f, 0.26f, 4).moved({0, ballRadius - 0.26f, 0});
    Mesh thorns = thorn + thorn.turnedX(180);
    for (const float tilt : {40.0f, 75.0f, 105.0f, 140.0f}) {
        thorns += thorn.turnedX(tilt).turnedY(tilt * 0.75f).around(tilt > 60 && tilt < 120 ? 8 : 6);
    }
    return sphere(ballRadius - 0.18f, 10).faceted().painted(colors::plum) +
           thorns.painted(colors::ivory);
}

/// The bank under a chute, from its foot to its legs: its sides fall from the tops of the rails to
/// the ground at `skirtSlope`, and so does its end by the legs, so that no one gets in under the
/// bed's low end, where the camera would be held against its underside at his head, and one who
/// backs up a side walks up over the rail into the bed rather than stop against it.
constexpr float skirtSlope = 28.0f;     ///< Degrees from the ground.
constexpr float skirtToTheLegs = 5.7f;  ///< How far back from the foot its top runs.

Mesh chuteSkirt(float railOut, float railTop) {
    const float rise = chuteHead.y / -chuteHead.z;
    const float outPerRise = 1.0f / std::tan(radians(skirtSlope));
    const auto topAt = [&](float back) { return back * rise + railTop / std::hypot(1.0f, rise); };
    constexpr int steps = 8;
    const Mesh sides = sheet(3, steps, [&](float u, float v) {
        const float back = (1.0f - v) * skirtToTheLegs;
        const float height = topAt(back);
        const float toe = railOut + height * outPerRise;
        const xVec2 section[] = {{-toe, 0}, {-railOut, height}, {railOut, height}, {toe, 0}};
        const xVec2 point = section[std::lround(u * 3)];
        return xVec3{point.x, point.y, -back};
    });
    const float endHeight = topAt(skirtToTheLegs);
    const float endOut = endHeight * outPerRise;
    const xVec3 top = {railOut, endHeight, -skirtToTheLegs};
    const xVec3 sideToe = {railOut + endOut, 0, -skirtToTheLegs};
    const xVec3 endToe = {railOut, 0, -skirtToTheLegs - endOut};
    const auto mirrored = [](const xVec3& at) { return xVec3{-at.x, at.y, at.z}; };
    const Mesh end = polygon({top, mirrored(top), mirrored(endToe), endToe}) +
                     polygon({top, endToe, sideToe}) +
                     polygon({mirrored(top), mirrored(sideToe), mirrored(endToe)});
    return (sides + end.twoSided()).tiled(tile::earth, 2.0f);
}

/// From the origin back up to a hollow trunk.
Mesh chute() {
    const float length = chuteHead.length();
    const float slope = std::asin(chuteHead.y / length) / radians(1.0f);
    const Mesh rail = timber(0.2f, length).turnedY(90).moved({1.15f, 0.25f, -length / 2});
    const Mesh bed = boxBetween({-1.1f, -0.2f, -length}, {1.1f, 0, 0}).tiled(tile::planks, 2.2f);
    const Mesh trunk = lathe({{0, -0.3f}, {1.4f, -0.3f}, {1.3f, 2.0f}, {1.1f, 2.0f}}, 9)
                           .faceted()
                           .painted(colors::wood * 0.8f) +
                       lathe({{1.1f, 2.0f}, {1.1f, 0}, {0, 0}}, 9).painted(colors::ink);
    const Mesh leg = cylinder(0.16f, chuteHead.y - 0.3f, 6).moved({1.0f, 0, chuteHead.z + 0.5f});
    return (bed + rail + rail.mirroredX() + trunk.turnedX(90).moved({0, 0.95f, -length}))
               .turnedX(slope) +
           (leg + leg.mirroredX()).painted(colors::darkWood);
}

/// A strip along a curve, with a cross-section of (side, height) points whose heights above the
/// curve are scaled at each of its points by `rise`. Its v is 1 at the start and 0 at the end.
Mesh sweep(const std::vector<xVec3>& curve, const std::vector<xVec2>& section,
           const std::function<float(std::size_t point)>& rise) {
    const int last = static_cast<int>(curve.size()) - 1;
    const int columns = static_cast<int>(section.size()) - 1;
    return sheet(columns, last, [&](float u, float v) {
        const int step = static_cast<int>(std::lround((1.0f - v) * last));
        const xVec3 along = curve[std::min(step + 1, last)] - curve[std::max(step - 1, 0)];
        const xVec2 point = section[std::lround(u * columns)];
        const float height = point.y > 0.0f ? point.y * rise(step) : point.y;
        return curve[step] + along.cross(g_Y3).normal() * point.x + g_Y3 * height;
    });
}

Mesh sweep(const std::vector<xVec3>& curve, const std::vector<xVec2>& section) {
    return sweep(curve, section, [](std::size_t) { return 1.0f; });
}

/// How much of their height a slide's rims keep at each point of its curve: all of it, but for the
/// last `sinking` of the way, over which they sink to the bed at the foot.
std::vector<float> rimRise(const std::vector<xVec3>& curve, float sinking) {
    std::vector<float> rise(curve.size(), 1.0f);
    float toTheFoot = 0.0f;
    for (std::size_t point = curve.size() - 1; point-- > 0 && sinking > 0.0f;) {
        toTheFoot += (curve[point + 1] - curve[point]).length();
        rise[point] = std::min(1.0f, toTheFoot / sinking);
    }
    if (sinking > 0.0f) {
        rise.back() = 0.0f;
    }
    return rise;
}

bool hasObject(const Scene& scene, const Name& name) {
    return std::ranges::any_of(scene.objects(),
                               [&](const auto& object) { return object->name().id == name.id; });
}

/// The game knows tracks by these names.
Name freeTrackName(const Scene& scene) {
    int number = 0;
    while (hasObject(scene, trackNamePrefix + std::to_string(number))) {
        ++number;
    }
    return trackNamePrefix + std::to_string(number);
}

}  // namespace

Boulder& mossBall(Scene& scene, const Name& name, const xVec3& ground) {
    // Hits count against its hit points, and it is to outlast them all.
    return scene.boulder(name, sharedModel(scene, "moss ball model", mossyStone))
        .at(ground + g_Y3 * ballRadius)
        .mass(0.5f)
        .friction(0.8f)
        .takesHits(1'000'000)
        .behaves(BoulderFlag::Hittable)
        .thuds(worldSound::boulderBounce);
}

std::string chuteStart(const std::string& chute) {
    return chute + " START";
}

std::string chuteBurr(const std::string& chute, int index) {
    return chute + " BURR " + std::to_string(index);
}

int chuteBurrCount(float seconds) {
    // Enough that the next is let out while the last still rolls; one on call may be called often.
    constexpr int burrsOnCall = 3;
    return seconds > 0.0f ? static_cast<int>(burrLife / seconds) + 1 : burrsOnCall;
}

Mesh chuteBank(const xVec3& foot, float yaw) {
    return chuteSkirt(1.25f, 0.35f).turnedY(yaw).moved(foot);
}

BoulderGenerator& boulderChute(Scene& scene, const Name& name, const xVec3& foot, float yaw,
                               float seconds) {
    scene.prop(name.text + " TROUGH", sharedModel(scene, "boulder chute model", chute))
        .at(foot)
        .facing(yaw)
        .collidesExactly();
    const xVec3 start = ahead(foot, yaw, chuteHead + xVec3{0, 0.55f, 1.3f});
    auto& generator =
        scene.place<BoulderGenerator>(name, scene.marker(chuteStart(name.text), start));
    generator.launches(ahead({}, yaw, {0, -1, 3}), 8.0f, 0.2f);

    for (int index = 0; index < chuteBurrCount(seconds); ++index) {
        using enum BoulderFlag;
        generator.owns(
            scene.boulder(chuteBurr(name.text, index), sharedModel(scene, "burr model", burr))
                .at(start)
                .mass(3.0f)
                .lives(burrLife)
                .behaves({HurtsPlayer, BreaksObjects, KilledByGoo, KilledOutOfBounds})
                .thuds(worldSound::boulderBounce));
    }
    if (seconds > 0.0f) {
        Timer& timer = scene.timer(name.text + " TIMER").seconds(seconds).repeating();
        timer.on(Event::ScenePrepare, timer, Event::Run)
            .on(Event::Expired, name, Event::GenerateBoulder);
    }
    return generator;
}

Pickup& ballPickup(Scene& scene, const Name& name, const xVec3& ground) {
    const Name ball = boulderVehicleName;
    if (!hasObject(scene, ball)) {
        scene.boulder(ball, corvelBallModel)
            .at(ground)
            .friction(0.5f)
            .topSpeed(14.0f)
            .behaves({BoulderFlag::BreaksObjects, BoulderFlag::HitsNpcs,
                      BoulderFlag::KilledByDamage, BoulderFlag::KilledByGoo,
                      BoulderFlag::KilledOutOfBounds})
            .thuds(worldSound::boulderBounce, 4.0f, 14.0f);
    }
    return pickup(scene, name, PickupItem::Ball, ground).respawns();
}

void slide(Scene& scene, const std::vector<xVec3>& points, float width, const Daylight& daylight,
           float rimsSinking) {
    const std::vector<xVec3> curve = curveThrough(points, 1.0f);
    const float edge = width / 2.0f;
    const Mesh bed = sweep(curve, {{-edge, 0}, {0, 0}, {edge, 0}});
    const std::vector<float> rise = rimRise(curve, rimsSinking);
    const auto rimAt = [&](std::size_t point) { return rise[point]; };
    const Mesh banks = sweep(curve,
                             {{0, -0.6f},
                              {-edge - 0.6f, -0.2f},
                              {-edge - 0.5f, 0.8f},
                              {-edge - 0.15f, 0.8f},
                              {-edge, 0}},
                             rimAt) +
                       sweep(curve,
                             {{edge, 0},
                              {edge + 0.15f, 0.8f},
                              {edge + 0.5f, 0.8f},
                              {edge + 0.6f, -0.2f},
                              {0, -0.6f}},
                             rimAt);
    scene.environment().solid(
        daylight.bake(bed.tiled(tile::frost, 4.0f) + banks.faceted().tiled(tile::bone, 5.0f)));

    // The track is not seen or touched. It only says which way is down the slide.
    const Name track = freeTrackName(scene);
    scene.prop(track, scene.model(track.text + " model", bed.textured(tile::frost)))
        .hidden()
        .passable();
}

namespace {

/// A block `size` across, up to its eaves and along Z, under a ridge along its length that rises
/// `ridge` over the eaves.
Mesh ridgedBlock(const xVec3& size, float ridge) {
    const float side = size.x / 2;
    const float end = size.z / 2;
    const float top = size.y + ridge;
    const Mesh slope =
        polygon({{side, size.y, end}, {side, size.y, -end}, {0, top, -end}, {0, top, end}});
    const Mesh gable = polygon({{-side, size.y, end}, {side, size.y, end}, {0, top, end}});
    return box(size) + slope + slope.mirroredX() + gable + gable.turnedY(180);
}

}  // namespace

void slideMouthPosts(Landscape& land, const std::vector<xVec3>& points, float width, float ground) {
    // Across the slide, up to the eaves, and along it.
    constexpr xVec3 postSize = {0.9f, 0.75f, 1.4f};
    // Beside the foot of an arch over the mouth, a level top was somewhere to stand with the camera
    // pressed against the bone behind: the top rises to a ridge no higher than that top stood, so
    // that the camera still sees over it, and gives no footing, so that one who jumps onto it
    // slides off.
    constexpr float ridge = 0.3f;
    constexpr float intoTheSlide = 0.3f;
    constexpr float belowTheGround = 0.2f;
    const xVec3 down = (points[1] - points[0]).horizontal().normal();
    const xVec3 across = {-down.z, 0, down.x};
    // The post's length runs along Z, its back toward +Z.
    const float yaw = std::atan2(-down.x, -down.z) / authoring::radians(1.0f);
    const Mesh post = ridgedBlock(postSize, ridge).tiled(tile::bone, 2.0f).turnedY(yaw);
    for (const float side : {-1.0f, 1.0f}) {
        const xVec3 beside = across * (side * (width + postSize.x) / 2);
        const xVec3 back = down * (intoTheSlide - postSize.z / 2);
        const xVec3 foot = points[0] + beside + back;
        land.footless(post.moved({foot.x, ground - belowTheGround, foot.z}));
    }
}

void slideBanks(Landscape& land, const std::vector<xVec3>& points, float width, std::size_t from) {
    constexpr float rims = 0.6f;
    const std::size_t lowEnough = points.size() - 2;
    std::vector<xVec3> near;
    std::vector<xVec3> far;
    for (std::size_t point = from; point <= lowEnough; ++point) {
        const xVec3 along =
            (points[std::min(point + 1, lowEnough)] - points[point == 0 ? 0 : point - 1])
                .horizontal();
        const xVec3 across = xVec3{-along.z, 0, along.x}.normal() * (width / 2 + rims);
        const xVec3 ground = {points[point].x, 0, points[point].z};
        near.push_back(ground + across);
        far.insert(far.begin(), ground - across);
    }
    land.footless(town::bankAlong(near, BenchEnds::Rounded));
    land.footless(town::bankAlong(far, BenchEnds::Rounded));
}

}  // namespace sample
