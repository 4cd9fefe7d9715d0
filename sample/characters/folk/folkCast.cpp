/*
 * Dresses up the common bodies as single characters, each with moves and settings of its own.
 * Every model function first looks for its name in the scene and returns if it is there; otherwise
 * it adds a body and registers the model last. The characters share one figure, so a body, a prop
 * and a clip made by different functions fit the same rig. Hats and props are bound to one joint
 * and follow it, while a `Repertoire` gathers the clips into a table before the model takes it.
 */
#include "sample/characters/folk/folkCast.h"

#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Npc.h"
#include "effects/zEffectTextureNames.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/manager/zNPCTypeNames.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/art/colors.h"
#include "sample/characters/figure/Repertoire.h"
#include "sample/characters/figure/moves.h"
#include "sample/characters/folk/folk.h"
#include "sample/characters/folk/folkLooks.h"

namespace sample {

using namespace authoring;
using namespace moves;

namespace {

constexpr Color soapFilm = rgb(0xC4F0FF, 0.45f);
constexpr Color saltWhite = rgb(0xF4F1E6);

/// The presenter's picture is drawn with the lights off, so he carries his own.
Mesh studioLit(const Mesh& mesh) {
    // The presenter's body and his microphone both go through this with the same light, or one
    // would stand out from the other.
    return mesh.baked({-0.4f, 0.85f, 0.6f}, rgb(0x8A7A60), rgb(0xB0B2C0));
}

// Built on the first call and then shared by reference, which stays valid because the figure is
// static.
const Figure& folkFigure() {
    static const Figure figure(folkBuild);
    return figure;
}

// Reckons slowness as the common folk do, but with one waddle for all: size 0.8 at pace 1.5 gives
// 0.72, and size 1.1 at pace 0.85 about 1.75.
Temper temperOf(float size, float pace, float stoop) {
    return {.posture = Stance().lean(stoop).arms({8, 4, 25}),
            .slowness = 1.35f * size / pace,
            .stride = 1.35f,
            .waddle = 1.5f};
}

/// What every townsperson's table has, as the folk play it.
void addVillagerMoves(Repertoire& moves, const Temper& temper) {
    moves.share({animState::idle01, animState::special01}, breathe(temper));
    moves.play(animState::move01, walk(temper));
    moves.play(animState::flee01, fearfully(walk(temper)));
    moves.share({animState::fear01, animState::pray01}, cower(temper));
    moves.play(animState::hurt01, recoil(temper).lasting(0.8f));
    moves.play(animState::clap01, celebrate(temper, 1.0f));
    // The yawning state is the villagers' fidget, so a wave belongs here. It lasts 2.6 seconds and
    // is made to fit the resting posture.
    moves.play(animState::yawn01, waveHello(temper).awhile(temper.posture, 2.6f));
    moves.talk(animState::talk01, explain(temper));
}

Name bodyModel(Scene& scene, const std::string& name, const Mesh& body) {
    return scene.model(name + " BODY", {body, folkFigure().rig()});
}

/// Both hands up on the string, and the feet dangling.
Stance hanging() {
    return Stance()
        .arms({.forward = 165, .out = 10, .elbow = 35})
        .feet({.up = 0.1f, .toesDown = 45});
}

/// Hands over the eyes, the shoulders shaking.
Move sobbing(const Temper& temper) {
    const Stance hunched = temper.posture.lean(22).look(28).arms({.forward = 95, .elbow = 125});
    return sway(0.5f, hunched, hunched.lean(26).raised(-0.02f));
}

/// Palms flat on a pane of air, feeling along it.
Move pressingOnAir(const Temper& temper) {
    const Stance pane = temper.posture.arms({.forward = 80, .out = 8, .elbow = 20, .wrist = -70});
    // The keys at 0.8 and 2.4 seconds mirror each other: the arms swap their settings and the lean
    // changes sign, so he feels along one side and then the other. The first and last keys are the
    // same stance, so the clip can repeat without a jump. Keep them equal when changing either.
    return keyed(
        {{0.0f, pane},
         {0.8f, pane.lean(0, 18).arms({.forward = 95, .out = 4, .elbow = 15, .wrist = -70},
                                      {.forward = 70, .out = 10, .elbow = 30, .wrist = -70})},
         {1.6f, pane.crouch(0.15f).look(-10)},
         {2.4f, pane.lean(0, -18).arms({.forward = 70, .out = 10, .elbow = 30, .wrist = -70},
                                       {.forward = 95, .out = 4, .elbow = 15, .wrist = -70})},
         {3.2f, pane}});
}

Mesh crownOfSalt() {
    const Mesh band = cylinder(0.2f, 0.06f, 14).painted(saltWhite);
    const Mesh spike = cone(0.035f, 0.12f, 5).painted(saltWhite).moved({0.19f, 0.06f, 0});
    // Given at its height on the standing figure. At y 1.08 the head is only about 0.17 wide to
    // each side, so the band of radius 0.2 goes round it, and the seven spikes stand just inside
    // the band's edge at 0.19.
    return (band + spike.around(7)).moved({0, 1.08f, 0.02f});
}

Mesh beret() {
    return ellipsoid({0.24f, 0.06f, 0.24f}, 12).painted(colors::ink).moved({0.03f, 1.12f, 0});
}

Mesh bowTie() {
    const Mesh wing = cone(0.05f, 0.09f, 6).turnedZ(90).moved({0.045f, 0, 0});
    return (wing + wing.mirroredX()).painted(colors::rose).moved({0, 0.74f, 0.2f});
}

Mesh microphone() {
    // Modelled about the hand that holds it and not at its place on the figure, so the caller has
    // to move it there.
    return (limb({0, -0.02f, 0}, 0.014f, {0, 0.16f, 0.04f}, 0.02f, 6).painted(colors::ink) +
            sphere(0.045f, 8).moved({0, 0.19f, 0.05f}).painted(colors::stone));
}

}  // namespace

Name balloonKidModel(Scene& scene) {
    const Name name = "FOLK BALLOON KID";
    // This guards the body, the clips and the table as well, since they are added under fixed
    // names further down.
    if (scene.has(name)) {
        return name;
    }
    const Figure& figure = folkFigure();
    const Temper temper = temperOf(0.8f, 1.5f, -3.0f);
    Repertoire moves(scene, figure, name.text, AnimTable(AnimTableBuilder::BalloonBoy));
    addVillagerMoves(moves, temper);
    moves.play(animState::ride01,
               sway(1.6f, hanging(), hanging().lean(0, 0, 6).feet({.up = 0.14f})));
    moves.play(animState::bump01, recoil(temper).lasting(0.25f));
    moves.play(animState::fall01, held(falling()));
    moves.play(animState::land01, land(temper).lasting(0.15f));
    moves.play(animState::weep01, sobbing(temper));
    moves.play(animState::swim01, walk(temper));

    // The top speed of 2 agrees with the pace of 1.5 in his temper, if a stroll is 0.75 of the top
    // speed as it is for the common folk.
    return NpcModel(bodyModel(scene, name.text, dormouseBody(figure)), npcTypeName::balloonboy)
        .animatedBy(moves.table().addTo(scene, name.text + " TABLE"))
        .set(npcTuningKey::scaleModel, xVec3::create(0.82f))
        .sphereBound(0.4f)
        .set(npcTuningKey::moveSpeed, 2.0f)
        .set(npcTuningKey::turnSpeed, 220.0f)
        .addTo(scene, name);
}

Name newsPresenterModel(Scene& scene) {
    const Name name = "FOLK NEWS PRESENTER";
    if (scene.has(name)) {
        return name;
    }
    const Figure& figure = folkFigure();
    const Temper temper = temperOf(1.0f, 1.3f, 0.0f);
    Repertoire moves(scene, figure, name.text, AnimTable(AnimTableBuilder::Villager));
    // Idling is the one state he is given here. It goes through `talk` and not `play`, so that his
    // mouth can open as he stands with the microphone raised.
    moves.talk(animState::idle01,
               breathe(temper) + Stance().rightArm({.forward = 70, .elbow = 60}));

    const Name body =
        bodyModel(scene, name.text, studioLit(hedgehogBody(figure) + figure.onTorso(bowTie())));
    // Carried to the hand's place before it is bound to that joint. The beret and the crown are
    // already modelled at head height and go without this step.
    const Mesh mike = microphone().moved(figure.place(Joint::RightHand));
    // A model of its own on the same rig as the body, so that one pose serves for both.
    const Name held = scene.model(name.text + " MICROPHONE",
                                  {studioLit(figure.on(Joint::RightHand, mike)), figure.rig()});
    return NpcModel(body, npcTypeName::newsfish)
        .animatedBy(moves.table().addTo(scene, name.text + " TABLE"))
        .with({held, ModelFlag::ShareParent})
        .sphereBound(0.5f)
        .addTo(scene, name);
}

Name newsSetModel(Scene& scene) {
    const Name name = npcModelName::newscasterTvBind;
    if (scene.has(name)) {
        return name;
    }
    const Mesh cabinet = beveledBox({1.1f, 0.8f, 0.6f}, 0.06f).painted(colors::darkWood);
    const Mesh screen = box({0.86f, 0.58f, 0.02f}).painted(colors::teal).moved({0, 0.02f, 0.3f});
    const Mesh legs = limb({-0.4f, -0.7f, 0}, 0.03f, {-0.4f, 0, 0}, 0.03f).painted(colors::ink);
    // The legs stand on y 0 and end at 0.7, which is where the cabinet begins: it is 0.8 high with
    // its middle at 1.1. Changing the height of either means moving the other.
    const Mesh set =
        (cabinet + screen).moved({0, 1.1f, 0}) + (legs + legs.mirroredX()).moved({0, 0.7f, 0});
    return NpcModel(scene.model(name.text + " MODEL", set)).sphereBound(0.7f).addTo(scene, name);
}

Name bubbleFishModel(Scene& scene) {
    const Name name = "FOLK BUBBLE FISH";
    if (scene.has(name)) {
        return name;
    }
    const Figure& figure = folkFigure();
    // Under this texture his reflections follow the camera, so that the rim stays at his edges.
    const Mesh film = bubbleBody(figure).smoothed().withMaterial(
        {.texture = effectTexture::cameraReflection, .color = soapFilm});
    // Asking for the hedgehog's table adds her whole model if she is not in the scene yet. Her
    // clips fit him because both are skinned to a rig of the same build.
    return NpcModel(bodyModel(scene, name.text, film), npcTypeName::frothling)
        .animatedBy(folkTable(scene, Folk::Hedgehog))
        .sphereBound(0.48f)
        .set(npcTuningKey::moveSpeed, 1.6f)
        .set(npcTuningKey::turnSpeed, 220.0f)
        .set(npcTuningKey::delayFidget, 9.0f)
        .addTo(scene, name);
}

Name mimeModel(Scene& scene) {
    const Name name = npcModelName::mimeFishBind;
    if (scene.has(name)) {
        return name;
    }
    const Figure& figure = folkFigure();
    const Temper temper = temperOf(1.05f, 1.1f, 0.0f);
    // The clips, the body and the table are named after "MIME", and only the finished model has
    // the name from `npcModelName`. The early return tests that last name.
    Repertoire moves(scene, figure, "MIME", AnimTable(AnimTableBuilder::Ambient));
    moves.play(animState::idle01, pressingOnAir(temper));
    const Name body = bodyModel(scene, "MIME", moleBody(figure) + figure.on(Joint::Head, beret()));
    return NpcModel(body).animatedBy(moves.table().addTo(scene, "MIME TABLE")).addTo(scene, name);
}

Name seaKingModel(Scene& scene) {
    const Name name = "FOLK SEA KING";
    if (scene.has(name)) {
        return name;
    }
    const Figure& figure = folkFigure();
    const Temper temper = temperOf(1.1f, 0.85f, 13.0f);
    Repertoire moves(scene, figure, name.text, AnimTable(AnimTableBuilder::Saltcrown));
    // Each idle and each fidget has a state of its own in this table, where the common folk put
    // two fidgets under one.
    moves.play(animState::idle01, breathe(temper));
    moves.play(animState::idle02, lookAround(temper));
    moves.play(animState::idle03, ponder(temper));
    moves.play(animState::fidget01, scratchHead(temper).awhile(temper.posture, 2.4f));
    moves.play(animState::fidget02, waveHello(temper).awhile(temper.posture, 2.4f));
    moves.play(animState::fidget03, yawn(temper).awhile(temper.posture, 2.4f));

    const Name body =
        bodyModel(scene, name.text, beetleBody(figure) + figure.on(Joint::Head, crownOfSalt()));
    return NpcModel(body, npcTypeName::kingsaltcrown)
        .animatedBy(moves.table().addTo(scene, name.text + " TABLE"))
        .set(npcTuningKey::scaleModel, xVec3::create(1.2f))
        .sphereBound(0.6f)
        .set(npcTuningKey::turnSpeed, 60.0f)
        .set(npcTuningKey::delayFidget, 7.0f)
        .addTo(scene, name);
}

}  // namespace sample
