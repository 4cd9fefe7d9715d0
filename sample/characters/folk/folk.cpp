/*
 * Turns a row of a table into a complete townsperson: body, animation table, speed and voice.
 * `folkModel` does the adding and uses the scene as its record of what is done, since a name
 * already there ends the call early. The other functions rebuild the same names from the row, so
 * each name has to be put together alike wherever it is used. A `Temper` carries the posture and
 * tempo of the kind into moves that all four share.
 */
#include "sample/characters/folk/folk.h"

#include "authoring/art/Model.h"
#include "authoring/objects/Npc.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/manager/zNPCTypeNames.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/audio/speech.h"
#include "sample/characters/figure/Repertoire.h"
#include "sample/characters/figure/moves.h"
#include "sample/characters/folk/folkLooks.h"

namespace sample {

using namespace authoring;
using namespace moves;

namespace {

using Mannerism = Move (*)(const Temper&);

// A kind is data alone: a new one needs an entry in `Folk` and a row at the same index, because
// the enum value is cast straight to a subscript.
struct Kind {
    const char* name;
    Mesh (*body)(const Figure&);
    float size;
    float pace;   ///< Units a second, on a stroll.
    float stoop;  ///< Degrees.
    float waddle;
    Mannerism habit;
    Mannerism wayOfTalking;
    Voice voice;
};

constexpr Voice gruff = {.hertz = 190, .range = 2.5f, .chirp = 1.5f, .syllableTime = 0.13f};
constexpr Voice bustling = {
    .hertz = 340, .range = 4, .chirp = 3, .smallness = 1.15f, .syllableTime = 0.1f};

/// In the order of `Folk`.
constexpr Kind kinds[] = {
    {"MOLE", moleBody, 1.05f, 1.1f, 6.0f, 1.8f, scratchHead, shrug, gruff},
    {"DORMOUSE", dormouseBody, 0.82f, 1.5f, -3.0f, 0.8f, yawn, exclaim, voices::child},
    {"HEDGEHOG", hedgehogBody, 1.0f, 1.3f, 0.0f, 2.2f, lookAround, exclaim, bustling},
    {"BEETLE", beetleBody, 1.1f, 0.85f, 13.0f, 1.2f, ponder, ponder, voices::elder},
};

constexpr float strollingShare = 0.75f;  ///< Of the top speed, which the game is told.
constexpr float fidgetSeconds = 2.6f;

// The root of a kind's names: body, clips and table all start with it, and `voiceOfModel` compares
// its id.
Name modelNameOf(const Kind& kind) {
    return std::string("FOLK ") + kind.name;
}

// Slowness is a stride of 1.35, scaled with the body, over the pace, so that the steps suit the
// ground covered: about 1.75 for the beetle (1.35 * 1.1 / 0.85) and 0.74 for the dormouse.
Temper temperOf(const Kind& kind) {
    return {.posture = Stance().lean(kind.stoop).arms({8, 4, 25}),
            .slowness = 1.35f * kind.size / kind.pace,
            .stride = 1.35f,
            .waddle = kind.waddle};
}

Move hurrah(const Temper& temper) {
    const Stance glad = temper.posture.mouth(0.8f).frown(-0.4f).lids(0.25f);
    return sway(0.6f, glad.crouch(0.3f).arms({55, 20, 85}),
                glad.raised(0.2f).lean(-10).look(-12).arms({25, 115, 10}).feet({.toesDown = 35}));
}

/// One state serves for greeting and for fidgeting, so each time it is a wave or the kind's habit.
Name addMoves(Scene& scene, const Kind& kind, const Figure& figure) {
    const std::string name = modelNameOf(kind).text;
    const Temper temper = temperOf(kind);
    Repertoire repertoire(scene, figure, name, AnimTable(AnimTableBuilder::Villager));
    const auto fidget = [&](const char* label, Mannerism mannerism) {
        const Move move = mannerism(temper).awhile(temper.posture, fidgetSeconds);
        repertoire.table().play(animState::yawn01, repertoire.addClip(label, move));
    };
    // Blends two clips of the same gesture, which differ only in the open mouth, so the jaw can
    // move while the hands carry on.
    const auto talk = [&](const std::string& label, Mannerism mannerism) {
        const Move move = mannerism(temper);
        repertoire.table().blend(animState::talk01,
                                 {repertoire.addClip(label, move),
                                  repertoire.addClip(label + " OPEN", move + Stance().mouth(1))});
    };

    repertoire.share({animState::idle01, animState::special01}, breathe(temper));
    repertoire.play(animState::move01, walk(temper) + Stance().lean(kind.stoop));
    repertoire.play(animState::flee01, fearfully(walk(temper)));
    repertoire.share({animState::fear01, animState::pray01}, cower(temper));
    repertoire.play(animState::hurt01, recoil(temper).lasting(0.8f));
    repertoire.play(animState::clap01, hurrah(temper));
    fidget("WAVE", waveHello);
    fidget("HABIT", kind.habit);
    talk("EXPLAIN", explain);
    talk("HOLD FORTH", kind.wayOfTalking);
    return repertoire.table().addTo(scene, name + " TABLE");
}

}  // namespace

Name folkModel(Scene& scene, Folk which) {
    const Kind& kind = kinds[static_cast<int>(which)];
    const Name name = modelNameOf(kind);
    if (scene.has(name)) {
        return name;
    }
    const Figure figure(folkBuild);
    const Name body = scene.model(folkBody(which), {kind.body(figure), figure.rig()});
    // The pace is only a stroll, so it is divided by its share of the top speed: the mole's 1.1
    // becomes about 1.47.
    return NpcModel(body, npcTypeName::fish)
        .animatedBy(addMoves(scene, kind, figure))
        .set(npcTuningKey::scaleModel, xVec3::create(kind.size))
        .sphereBound(0.48f * kind.size)
        .set(npcTuningKey::moveSpeed, kind.pace / strollingShare)
        .set(npcTuningKey::factorAccel, 4.0f)
        .set(npcTuningKey::turnSpeed, 220.0f)
        .set(npcTuningKey::delayFidget, 9.0f)
        .addTo(scene, name);
}

Name folkBody(Folk kind) {
    return modelNameOf(kinds[static_cast<int>(kind)]).text + " BODY";
}

Name folkClip(Folk kind, std::string_view state) {
    return clipNameOf(modelNameOf(kinds[static_cast<int>(kind)]).text, state);
}

// Adds the model first, because the table enters the scene only along with it. The name has to
// match the one that `addMoves` gives.
Name folkTable(Scene& scene, Folk kind) {
    folkModel(scene, kind);
    return modelNameOf(kinds[static_cast<int>(kind)]).text + " TABLE";
}

// Works from names alone and needs no scene. A model outside the table, such as the news
// presenter, falls through to the villager's voice.
const Voice& voiceOfModel(u32 modelID) {
    for (const Kind& kind : kinds) {
        if (modelNameOf(kind).id == modelID) {
            return kind.voice;
        }
    }
    return voices::villager;
}

}  // namespace sample
