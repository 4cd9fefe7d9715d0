#include "authoring/objects/Hud.h"
#include "authoring/ModelInfo.h"
#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Model.h"
#include "authoring/objects/Entity.h"
#include "authoring/objects/Talk.h"
#include "render/anim/xAnimStateNames.h"
#include "render/model/xModel.h"
#include "sample/art/collectables.h"
#include "sample/art/colors.h"
#include "sample/audio/Effect.h"
#include "sample/audio/timbres.h"
#include "sample/resident/comboCheers.h"
#include "sample/resident/hudSounds.h"
#include "sample/resident/resident.h"
#include "ui/hud/zHudNames.h"
#include "ui/text/xFontAsset.h"
#include "world/scene/zSceneCode.h"

namespace sample {

using namespace authoring;

namespace {

constexpr float iconSize = 48.0f;
constexpr float topRow = 20.0f;
constexpr float secondRow = 72.0f;
constexpr float leftColumn = 26.0f;
constexpr float rightColumn = 456.0f;

constexpr const char* swayTable = "HUD SWAY";

const Effect tickEffects[] = {
    {hudSound::tickUp, {{timbres::marimba, 0, .02f, 1319}}, .12f},
    {hudSound::tickDown, {{timbres::marimba, 0, .02f, 880}}, .12f},
};

// An icon stands before a larger dark copy of itself, which sets it off from any scenery. The HUD
// flattens models, so the distance does not show.
constexpr int bodyBone = 1;
constexpr int rimBone = 2;
constexpr xVec3 rimOffset = {0.0f, 0.0f, -1.0f};

Rig iconRig() {
    Rig rig;
    const int root = rig.add("root", -1, {});
    rig.add("body", root, {});
    rig.add("rim", root, rimOffset);
    return rig;
}

void addSway(Package& package) {
    constexpr float seconds = 2.4f;
    const Name clip =
        addClip(package, "HUD SWAY CLIP", iconRig(), seconds, [](Pose& pose, float time) {
            const float phase = radians(360.0f) * time / seconds;
            for (const int bone : {bodyBone, rimBone}) {
                pose.turnY(bone, 32.0f * std::sin(phase)).turnZ(bone, 4.0f * std::cos(phase));
            }
        });
    AnimTable table(AnimTableBuilder::HudIdle);
    table.play(animState::idle01, clip);
    table.addTo(package, swayTable);
}

/// Scaled to fill a widget, and with its rim.
Mesh iconMesh(const Mesh& mesh) {
    float reach = 0.0f;
    for (const Vertex& vertex : mesh.vertices) {
        reach = std::max({reach, std::abs(vertex.position.x), std::abs(vertex.position.y)});
    }
    const Mesh fitted = mesh.scaled(0.42f / reach);
    Mesh rim = fitted.smoothed();
    for (Vertex& vertex : rim.vertices) {
        vertex.position += vertex.normal * 0.045f;
    }
    return fitted.boundTo(bodyBone) +
           rim.painted(colors::ink).unlit().moved(rimOffset).boundTo(rimBone);
}

Name addIcon(Package& package, const std::string& name, PickupKind kind) {
    const Name model =
        package.model(name + modelFileSuffix, {iconMesh(collectable(kind)), iconRig()});
    addModelInfo(package, name + modelInfoSuffix,
                 {.parts = {{model}}, .animationTable = swayTable});
    return name;
}

void placeIcon(Scene& scene, const std::string& name, PickupKind kind, float x, float y) {
    scene.place<HudModel>(name, addIcon(scene, name + " icon", kind))
        .at(x, y)
        .sized(iconSize, iconSize);
}

/// Beside the icon at (x, y).
HudNumber& placeNumber(Scene& scene, Name name, float x, float y) {
    return scene.place<HudNumber>(std::move(name), fontId::numbers)
        .at(x + iconSize + 2.0f, y + 8.0f)
        .colored(colors::ivory)
        .shadow(colors::ink.withAlpha(0.35f), 2.0f)
        .counts(0.1f)
        .ticks(hudSound::tickUp, hudSound::tickDown);
}

void addHealth(Scene& scene) {
    const Mesh lost =
        iconMesh(collectable(PickupItem::Underwear).painted(colors::slate)).scaled(0.8f);
    scene
        .place<HudUnits>(hudName::health, scene.model("HUD health lost", lost),
                         addIcon(scene, "HUD health", PickupItem::Underwear))
        .at(leftColumn, topRow)
        .sized(iconSize, iconSize)
        .spaced(iconSize - 1.0f)
        .range(0.0f, 3.0f)
        .counts(0.25f);
}

// A counter leaves along the ray from the screen's middle through its own, and one that lies
// farther from the middle goes faster: straight below the shinies, the socks overtook them on the
// way out. Out by the right edge they leave sideways, below the shinies' way up. Both second rows
// stay above the pause menu's pages.
void addCounters(Scene& scene) {
    constexpr float sockColumn = 540.0f;
    constexpr float spatulaColumn = 340.0f;
    placeIcon(scene, hudName::spatulaIcon, PickupItem::Spatula, spatulaColumn, topRow);
    placeNumber(scene, hudName::spatulaCount, spatulaColumn, topRow).colored(colors::gold);

    placeIcon(scene, hudName::shinyIcon, ShinyColor::Blue, rightColumn, topRow);
    placeNumber(scene, hudName::shinyCount, rightColumn, topRow);

    placeIcon(scene, hudName::sockIcon, PickupItem::Sock, sockColumn, secondRow);
    placeNumber(scene, hudName::sockCount, sockColumn, secondRow);

    // The level decides which of these shows.
    placeIcon(scene, hudName::antidoteIcon, PickupItem::Antidote, leftColumn, secondRow);
    placeIcon(scene, hudName::balloonIcon, PickupItem::Balloon, leftColumn, secondRow);
    placeIcon(scene, hudName::cannonsIcon, PickupItem::Cannon, leftColumn, secondRow);
    placeNumber(scene, hudName::specialCount, leftColumn, secondRow);
}

void addComboMessage(Scene& scene) {
    int rank = 0;
    for (const char* cheer : comboCheers) {
        const std::string number = std::to_string(++rank);
        addText(scene, "COMBO_" + std::string(2 - number.size(), '0') + number + "_TXT", cheer);
    }
    auto& style = scene.place<TextBox>("HUD COMBO STYLE")
                      .font(fontId::body, 1.8f)
                      .colored(colors::gold)
                      .centered();
    scene.place<HudText>(hudName::comboMessage, style).at(80.0f, 132.0f).sized(480.0f, 44.0f);
}

}  // namespace

void addHud(Disc& disc) {
    Scene& scene = disc.resident(mnu5PackageCode);
    addEffects(disc.resident(bootPackageCode), tickEffects);
    addSway(scene);
    addHealth(scene);
    addCounters(scene);
    addComboMessage(scene);
}

}  // namespace sample
