/*
 * Creatures and townsfolk are placed as NPCs, along with the paths, props and speech that some of
 * them need. The balloon kid is the most involved: a platform follows the path, and events from it
 * tell the kid when to attach and when to fall. The presenter's lines become sounds in one shared
 * voice, either alone or as the pages of a conversation.
 */
#include "sample/pieces/creatures.h"

#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Morph.h"
#include "authoring/art/Image.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/text/Text.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xVec3.h"
#include "npc/manager/zNPCTypeNames.h"
#include "npc/townsfolk/zNPCFolkAnims.h"
#include "sample/art/colors.h"
#include "sample/characters/folk/folkCast.h"
#include "sample/pieces/heading.h"

namespace sample {

using namespace authoring;

namespace {

constexpr Voice presenterVoice = {
    .hertz = 300, .range = 3.5f, .chirp = 2.5f, .smallness = 1.05f, .syllableTime = 0.09f};

/// Over the kid's head, on a string that his raised hands hold.
constexpr float balloonHeight = 2.3f;
constexpr float stringFrom = 1.02f;
constexpr float balloonRadius = 0.55f;
constexpr float balloonSpeed = 1.6f;  ///< Units a second.
constexpr const char* balloonShadow = effectTexture::balloonShadow;

/// The balloon's animations: it drifts, and "AnimPlay" 2, which the kid sends when he is hit,
/// squashes it once.
Name balloonAnimations(Scene& scene) {
    const Name list = "BALLOON ANIMATIONS";
    // The list stands for everything made below it, including "balloon model", so a second kid
    // reuses the lot.
    if (scene.has(list)) {
        return list;
    }
    const Mesh string =
        limb({0, stringFrom, 0}, 0.008f, {0, balloonHeight - balloonRadius, 0}, 0.008f, 4)
            .painted(colors::oldBone);
    // The poses differ only in the scale of the sphere, so their vertices correspond one to one,
    // as blending between them needs. Scaling comes before the move, so the balloon changes shape
    // about its own middle.
    const auto balloon = [&](const xVec3& squash) {
        return string + sphere(balloonRadius, 12)
                            .scaled(squash)
                            .moved({0, balloonHeight, 0})
                            .painted(colors::rose);
    };
    const Mesh resting = balloon({1.0f, 1.1f, 1.0f});
    const Name model = scene.model("balloon model", resting);
    // Each key holds a time and one weight for each pose. The first and last keys are alike, so
    // the drift repeats without a jump.
    const Name drifting =
        addMorph(scene, balloonMoveAnim, model, {resting, balloon({1.05f, 1.03f, 1.05f})},
                 {{0.0f, {1, 0}}, {1.2f, {0, 1}}, {2.4f, {1, 0}}});
    // Flat at 0.12 seconds, tall at 0.3, and back to the resting shape at both ends, where it can
    // join the drift.
    const Name struck =
        addMorph(scene, balloonHitAnim, model,
                 {resting, balloon({1.3f, 0.8f, 1.3f}), balloon({0.9f, 1.2f, 0.9f})},
                 {{0.0f, {1, 0, 0}}, {0.12f, {0, 1, 0}}, {0.3f, {0, 0, 1}}, {0.5f, {1, 0, 0}}});
    // With the drift first, the struck animation is number 2, the one the kid asks for; another
    // put before it would take that number.
    return addAnimList(scene, list, drifting, {struck});
}

}  // namespace

Npc& jellyfish(Scene& scene, const std::string& name, JellyKind kind,
               const std::vector<xVec3>& loop) {
    // The loop must hold at least one point, since its first is also where the jellyfish starts.
    const MovePoint& start = addPath(scene, name + " PATH", loop);
    return scene.npc(name, jellyfishModel(scene, kind)).at(loop.front()).follows(start);
}

Npc& seaKing(Scene& scene, const Name& name, const xVec3& ground, float yaw) {
    return scene.npc(name, seaKingModel(scene)).at(ground).facing(yaw);
}

Npc& mime(Scene& scene, const Name& name, const xVec3& ground, float yaw) {
    return scene.npc(name, mimeModel(scene)).at(ground).facing(yaw);
}

Npc& balloonKid(Scene& scene, const std::string& name, const std::vector<xVec3>& corners,
                float height) {
    std::vector<xVec3> aloft;
    for (const xVec3& corner : corners) {
        aloft.push_back(corner + g_Y3 * height);
    }
    // The returned point gives both the kid and the balloon their start, so they begin together on
    // the path and not at a corner.
    const MovePoint& way = addRoundedLoop(scene, name + " WAY", aloft);
    if (!scene.has(balloonShadow)) {
        scene.bareTexture(balloonShadow, Image::painted(32, 32, [](float u, float v) {
                              // The distance is 0 in the middle and 1 at the nearest edges. The
                              // alpha stays at 0.55 out to two thirds and then fades to 0 at 1;
                              // the clamp keeps the corners, which are farther out, clear.
                              const float fromMiddle = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
                              return colors::ink.withAlpha(
                                  0.55f * std::clamp((1.0f - fromMiddle) * 3.0f, 0.0f, 1.0f));
                          }));
    }
    Npc& kid = scene.npc(name, balloonKidModel(scene)).at(way.record.pos);
    // This must come before the platform below, which uses the "balloon model" registered here.
    const Name animations = balloonAnimations(scene);
    // Only the balloon follows the path. It tells the kid to snap to it when the scene is
    // prepared, and to fall when a bubble missile hits it. It is passable, so it needs the flag to
    // be hit at all.
    scene.platform(name + " BALLOON", "balloon model")
        .at(way.record.pos)
        .passable()
        .withAnimations(animations)
        .with(MoreFlag::Hittable)
        .follows(way, balloonSpeed)
        .facingAhead()
        .on(Event::ScenePrepare, kid, Event::NPCSpecialPlatformSnap)
        .on(Event::HitCruiseBubble, kid, Event::NPCSpecialPlatformFall);
    return kid;
}

Npc& newsPresenter(Scene& scene, const std::string& name, const xVec3& ground, float yaw) {
    // The offset is in the presenter's own frame, so the set stays on his left whichever way he
    // faces: at yaw 0 it is 1.4 along +X and 0.3 along +Z.
    scene.npc(name + " SET", newsSetModel(scene))
        .knownAs(npcModelName::newscasterTvBind)
        .at(ahead(ground, yaw, {1.4f, 0, 0.3f}))
        .facing(yaw);
    return scene.npc(name, newsPresenterModel(scene)).at(ground).facing(yaw);
}

void presenterLines(Scene& scene, const std::vector<std::pair<std::string, std::string>>& lines) {
    // The names that come back are dropped, as the boss finds each sound by its clip name.
    for (const auto& [clip, words] : lines) {
        addSpeech(scene, clip, words, presenterVoice);
    }
}

Talk newsBulletin(Scene& scene, const std::string& name, const Npc& presenter,
                  const std::vector<std::pair<std::string, std::string>>& lines) {
    std::string text;
    for (const auto& [clip, words] : lines) {
        // The page break goes before every page but the first, so there is no blank page at either
        // end.
        text += (text.empty() ? "" : "{pb}") + std::string("{c=FFD34E}Fenwick Gabb{~:c}{n}");
        // The tag names the sound and whose mouth moves, and stands before the words so that the
        // voice starts with its page.
        text += "{sound:" + addSpeech(scene, clip, words, presenterVoice).text +
                ";speaker=" + presenter.name().text + "}" + words;
    }
    return {talkBox(scene, name), addText(scene, name + " TXT", text)};
}

Npc& bubbleFish(Scene& scene, const Name& name, const xVec3& ground) {
    return scene.npc(name, bubbleFishModel(scene)).at(ground);
}

}  // namespace sample
