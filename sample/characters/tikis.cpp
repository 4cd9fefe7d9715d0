#include "sample/characters/tikis.h"

#include <algorithm>
#include <cmath>

#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Image.h"
#include "authoring/art/Model.h"
#include "authoring/art/Rig.h"
#include "authoring/art/shapes.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xMath.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/manager/zNPCTypeNames.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/art/colors.h"

namespace sample {
namespace {

using namespace authoring;

enum TikiBone : int { Root, Carving };

/// The carving rocks on its foot when the tiki plays its own animation.
Rig tikiRig() {
    Rig rig;
    rig.add("root", -1, {});
    rig.add("carving", Root, {});
    return rig;
}

struct TikiLook {
    TikiKind kind;
    const char* type;
    const char* model;  ///< By this name the player's hands know how it breaks.
    Color body;
    Color face;
    Mesh (*mark)(Color face);  ///< What sets the kind apart, on its front.
    std::initializer_list<int> rewards;
};

/// A pair of eyes and a wide mouth, cut into the front. Boxes stand on their origin.
Mesh face(Color colour) {
    const float front = tikiWidth / 2 - 0.02f;
    return (box({0.18f, 0.1f, 0.04f}).moved({-0.2f, 0.78f, front}) +
            box({0.18f, 0.1f, 0.04f}).moved({0.2f, 0.78f, front}) +
            box({0.5f, 0.12f, 0.04f}).moved({0, 0.42f, front}))
        .painted(colour);
}

Mesh noMark(Color) {
    return {};
}

Mesh heart(Color) {
    const float front = tikiWidth / 2;
    return (sphere(0.09f, 8).moved({-0.07f, 0.62f, front}) +
            sphere(0.09f, 8).moved({0.07f, 0.62f, front}) +
            cone(0.12f, 0.16f, 8).turnedX(180).moved({0, 0.6f, front}))
        .painted(colors::rose);
}

/// A finger across its lips.
Mesh hush(Color) {
    const float front = tikiWidth / 2;
    return cylinder(0.05f, 0.32f, 6).moved({0, 0.3f, front}).painted(colors::oldBone);
}

/// A bolt of lightning down its front.
Mesh bolt(Color) {
    const float front = tikiWidth / 2;
    return (box({0.08f, 0.3f, 0.04f}).turnedZ(25).moved({0.05f, 0.68f, front}) +
            box({0.08f, 0.3f, 0.04f}).turnedZ(-25).moved({0, 0.38f, front}))
        .painted(colors::gold);
}

// clang-format off
const TikiLook tikiLooks[] = {
    {TikiKind::Wooden, npcTypeName::tikiWood, npcModelName::tikiWoodenBind, colors::wood, colors::darkWood,
     noMark, {5}},
    {TikiKind::Floating, npcTypeName::tikiLovey, npcModelName::tikiLoveyDoveyBind, colors::clay,
     colors::plum, heart, {5, 5}},
    {TikiKind::Quiet, npcTypeName::tikiQuiet, npcModelName::tikiShhhhBind, colors::moss, colors::deepMoss,
     hush, {5, 5}},
    {TikiKind::Thunder, npcTypeName::tikiThunder, npcModelName::tikiThunderBind, colors::slate, colors::ink,
     bolt, {5, 5}},
    {TikiKind::Stone, npcTypeName::tikiStone, npcModelName::tikiStoneBind, colors::stone, colors::slate,
     noMark, {5, 5, 5}},
};
// clang-format on

const TikiLook& lookOf(TikiKind kind) {
    return *std::ranges::find(tikiLooks, kind, &TikiLook::kind);
}

Mesh tikiBody(const TikiLook& look) {
    // The crown juts out over the block, and is as wide as the tiki.
    const float block = tikiWidth - 0.06f;
    const Mesh body = beveledBox({block, tikiHeight, block}, 0.08f).painted(look.body);
    const Mesh crown = box({tikiWidth, 0.08f, tikiWidth}).moved({0, tikiHeight - 0.16f, 0});
    return (body + crown.painted(look.face) + face(look.face) + look.mark(look.face))
        .boundTo(Carving);
}

/// One state, "Idle01", which the tiki plays itself now and then: it rocks on its foot.
Name tikiTable(Scene& scene, const Rig& rig) {
    const Name tableName = "TIKI TABLE";
    if (scene.has(tableName)) {
        return tableName;
    }
    constexpr float length = 1.2f;
    const Name rock = addClip(scene, "TIKI ROCK", rig, length, [](Pose& pose, float time) {
        const float swing = std::sin(twoPi * time / length);
        pose.turnZ(Carving, 6.0f * swing)
            .turnX(Carving, 3.0f * std::sin(2.0f * twoPi * time / length));
    });
    AnimTable table(AnimTableBuilder::Tiki);
    table.play(animState::idle01, rock);
    return table.addTo(scene, tableName);
}

/// The floating tiki's mark on the ground: a ring with a dot, as a target.
Color targetPicture(float u, float v) {
    const float radius = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
    const float ring = std::clamp(1.0f - std::fabs(radius - 0.75f) * 10.0f, 0.0f, 1.0f);
    const float dot = std::clamp((0.25f - radius) * 8.0f, 0.0f, 1.0f);
    return rgb(0xFFE46A, std::max(ring, dot));
}

}  // namespace

Name tikiModel(Scene& scene, TikiKind kind) {
    const TikiLook& look = lookOf(kind);
    if (scene.has(look.model)) {
        return look.model;
    }
    const Rig rig = tikiRig();
    const Name body = scene.model(std::string(look.model) + " BODY", {tikiBody(look), rig});
    NpcModel model(body, look.type);
    model.animatedBy(tikiTable(scene, rig))
        .boxBound({tikiWidth, tikiHeight, tikiWidth})
        .set(npcTuningKey::moveSpeed, 1.5f)
        .rewards(look.rewards);
    if (!scene.has(effectTexture::target)) {
        scene.bareTexture(effectTexture::target, Image::painted(64, 64, targetPicture));
    }
    return model.addTo(scene, look.model);
}

Npc& tiki(Scene& scene, const Name& name, TikiKind kind, const xVec3& position) {
    return scene.npc(name, tikiModel(scene, kind)).at(position);
}

}  // namespace sample
