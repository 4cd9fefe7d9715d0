/*
 * Fills each hero's sound package from a table of effects, a few tunes and a small stock of spoken
 * remarks. addHeroSounds goes through `heroes` and hands each hero's package to addSoundsOf, which
 * adds the effects first and then walks playerSoundRows and playerVoiceRows, reading the hero's
 * own column of names. Remarks go through addRemark, which passes over a name that already has a
 * sound, so what is added earlier wins and the order of these steps matters. The slot ranges
 * compare enumerators, so they depend on the order in which PlayerSound and PlayerVoice declare
 * them.
 */
#include "authoring/sound/SoundBank.h"
#include "player/sound/zPlayerSoundNames.h"
#include "player/sound/zPlayerSoundTables.h"
#include "sample/audio/Effect.h"
#include "sample/audio/music.h"
#include "sample/audio/sounds.h"
#include "sample/audio/speech.h"
#include "sample/audio/timbres.h"
#include "world/scene/zSceneCode.h"

namespace sample {
namespace {

using namespace authoring;
using namespace timbres;

// clang-format off
/// Corvel's package is always loaded, so it also has what all three share.
const Effect corvelEffects[] = {
    {playerSound::genericLand, {{thud, 0, .08f, 150, -7}, {rustle, 0, .06f, 1200, 0, .4f}}, .35f},
    {playerSound::qzDeath,     {{whistle, 0, .8f, 880, -19}, {thud, .85f, .18f, 120, -7, 1.5f}}, .6f},
    {playerSound::gsgPickup,   {{chime, 0, .08f, 1047}, {chime, .06f, .08f, 1319}, {chime, .12f, .2f, 1568}}, .5f},
    {playerSound::qzUndies,    {{bubble, 0, .09f, 330, 12}, {flute, .08f, .07f, 659}, {flute, .17f, .18f, 988}}, .5f},
    {playerSound::busAll,      {{hum, 0, .9f, 90, -5, .5f}, {horn, .9f, .1f, 349}, {horn, 1.1f, .2f, 349},
                                 {hum, 1.4f, .9f, 68, 9, .5f}}, .55f},
    {playerSound::busWhistle,  {{whistle, 0, .14f, 1300, 7}, {whistle, .24f, .28f, 1950, -5}}, .4f},

    {playerSound::qzRun1L,          {{rustle, 0, .05f, 1500}, {wood, 0, .04f, 420, 0, .6f}}, .5f},
    {playerSound::qzRun1R,          {{rustle, 0, .05f, 1750}, {wood, 0, .04f, 480, 0, .6f}}, .5f},
    {playerSound::qzJumpSngl,       {{bubble, 0, .13f, 370, 11}, {whoosh, 0, .07f, 1300, 7, .12f}}, .9f},
    {playerSound::qzJumpDub,        {{bubble, 0, .14f, 520, 12}, {rustle, 0, .06f, 1300, 0, .4f},
                                      {rustle, .08f, .06f, 1600, 0, .4f}}, .9f},
    {playerSound::qzBubbleWand,     {{whoosh, 0, .2f, 800, 14, .4f}, {bubble, .08f, .06f, 620, 10},
                                      {bubble, .17f, .05f, 830, 10}, {bubble, .25f, .05f, 1100, 10, .7f}}, .9f},
    {playerSound::qzBounceStart,    {{whistle, 0, .18f, 420, 14}, {bubble, 0, .08f, 300, 9}}, .6f},
    {playerSound::qzBounceHit1,     {{spring, 0, .25f, 240, 9}}},
    {playerSound::qzBounceHit2,     {{thud, 0, .16f, 150, -10}, {bubble, .02f, .07f, 450, 17, .7f}}, .85f},
    {playerSound::qzBowlWindupLoop, {{wind, 0, .5f, 700, 0, .2f}, {bubble, 0, .08f, 330, 9},
                                      {bubble, .17f, .08f, 415, 9}, {bubble, .33f, .08f, 494, 9}}, .45f, .5f},
    {playerSound::qzBowlRelease,    {{whoosh, 0, .18f, 1100, -12, .4f}, {bubble, 0, .16f, 520, -12}}},
    {playerSound::qzCruiseStart,    {{bubble, 0, .14f, 200, 14}, {whistle, .1f, .4f, 330, 17, .5f},
                                      {whoosh, .1f, .4f, 500, 19, .3f}}, .6f},
    {playerSound::qzCruiseNavLoop,  {{hum, 0, 1, 168, 0, .5f}, {wind, 0, 1, 1100, 0, .5f}}, .3f, 1},
    {playerSound::qzCruiseHit,      {{bubble, 0, .06f, 420, 22}, {burst, 0, .4f, 800, -14, .7f},
                                      {thud, 0, .2f, 120, -9}}, .85f},
    {playerSound::qzWetballStart,   {{bubble, 0, .1f, 220, 7}, {bubble, .1f, .1f, 290, 9},
                                      {spring, .2f, .25f, 330, 5, .7f}}, .6f},
    {playerSound::qzWetballEnd,     {{bubble, 0, .05f, 600, 15}, {burst, 0, .25f, 1600, -10, .5f}}, .6f},
    {playerSound::qzTbLoop,         {{wind, 0, 1, 1300}}, .3f, 1},
    {playerSound::qzSlipIdleLoop,   {{whistle, 0, .12f, 900, 5}, {whistle, .3f, .12f, 1150, -5},
                                      {wind, 0, .6f, 2600, 0, .2f}}, .5f, .6f},
    {playerSound::wind2loudLoop,    {{wind, 0, 2, 600}, {wind, 0, 2, 1500, 0, .4f}}, .4f, 2},
    {playerSound::qzBungee1,        {{creak, 0, .45f, 110, 9}}, .45f},
    {playerSound::qzBungee2,        {{spring, 0, .6f, 140, 17}}, .65f},
};

// A row that ends after its notes takes Effect's defaults, a peak of 0.7 and no loop, as the two
// run steps do here. grumSlideLoop gives both: a peak of 0.3 and a loop time of 1, the length of
// its one note.
const Effect grumboEffects[] = {
    {playerSound::grumRunRockDryL, {{thud, 0, .09f, 125, -4}, {rustle, 0, .05f, 800, 0, .3f}}},
    {playerSound::grumRunRockDryR, {{thud, 0, .09f, 140, -4}, {rustle, 0, .05f, 950, 0, .3f}}},
    {playerSound::grumJumpSngl,    {{spring, 0, .2f, 130, 9}}, .9f},
    {playerSound::grumJumpDub,     {{spring, 0, .22f, 175, 11}}, .9f},
    {playerSound::grumBelly,       {{whoosh, 0, .08f, 400, 5, .2f}, {spring, .08f, .28f, 105, -3}}, .85f},
    {playerSound::grumSmashBelly,  {{thud, 0, .28f, 100, -10, 2}, {burst, 0, .35f, 300, -9}}, .85f},
    {playerSound::grumLift3B,      {{creak, 0, .22f, 90, 6}}, .5f},
    {playerSound::grumThrow,       {{whoosh, 0, .18f, 450, 14}}, .55f},
    {playerSound::grumSlideLoop,   {{wind, 0, 1, 650}}, .3f, 1},
};

// A loop time also sets the rhythm across the seam. wlHeliLoop has strokes at 0 and 0.16 and loops
// at 0.32, so the second stroke is again 0.16 away from the next first one.
const Effect tewlaEffects[] = {
    {playerSound::wlRunKelpL,     {{bubble, 0, .04f, 520, -5}, {rustle, 0, .04f, 2200, 0, .6f}}, .55f},
    {playerSound::wlJumpSngl,     {{whistle, 0, .1f, 590, 10}}, .8f},
    {playerSound::wlJumpDub,      {{whistle, 0, .12f, 790, 12}}, .8f},
    {playerSound::wlChop,         {{whoosh, 0, .06f, 1500, 9, .5f}, {wood, .09f, .05f, 760}}},
    {playerSound::wlKick,         {{whoosh, 0, .1f, 1000, 12, .5f}, {wood, .13f, .06f, 520}}},
    {playerSound::wlHeliLoop,     {{whoosh, 0, .02f, 800, 5}, {whoosh, .16f, .02f, 950, 5}}, .45f, .32f},
    {playerSound::wlLassoThrow,   {{whoosh, 0, .22f, 900, 17}}},
    {playerSound::wlLassoStretch, {{creak, 0, .3f, 170, 7}}, .4f},
    {playerSound::wlUndies,       {{bubble, 0, .09f, 440, 12}, {flute, .08f, .07f, 880}, {flute, .17f, .18f, 1319}}, .5f},
    {playerSound::wlSlideLoop,    {{wind, 0, 1, 1900}}, .28f, 1},
};
// clang-format on

struct Hero {
    // Cast to int, it picks both the column in the name rows and the entry in playerSoundPackages,
    // so those must keep to the values of Character.
    Character who;
    // A view of one of the static tables above, not a copy.
    std::span<const Effect> effects;
    Voice voice;
    Timbre instrument;
};

const Hero heroes[] = {
    {Character::Corvel, corvelEffects, voices::corvel, flute},
    {Character::Grumbo, grumboEffects, voices::grumbo, reed},
    {Character::Tewla, tewlaEffects, voices::tewla, banjo},
};

// Only their tunes are heard, so a few remarks serve for all occasions.
constexpr const char* yelps[] = {"Ow!", "Oof.", "Yip!", "Ack!", "Ooh!"};
constexpr const char* wonderings[] = {"Uh oh.", "What's that?", "Look out!", "Oh my."};
constexpr const char* cheers[] = {"Hooray!", "Aha!",        "Got it!",    "Wahoo!",
                                  "Lovely.", "Here we go!", "How's that?"};

// Both ends count: Hurt1 and Hurt4 themselves pass a test from Hurt1 to Hurt4.
bool isBetween(auto slot, auto first, auto last) {
    return slot >= first && slot <= last;
}

// The first test that fits decides, and a slot that fits neither gets a cheer, so a newly declared
// slot has an answer too.
std::span<const char* const> remarksFor(PlayerVoice slot) {
    // Takes in everything declared from Hurt1 onward. BungeeStart is let through to the tests
    // below, wherever it is declared.
    if (slot >= PlayerVoice::Hurt1 && slot != PlayerVoice::BungeeStart) {
        return yelps;
    }
    if (isBetween(slot, PlayerVoice::SeeZuruvu, PlayerVoice::SeeRobotDorrig)) {
        return wonderings;
    }
    return cheers;
}

/// Several slots may name one line.
void addRemark(Package& package, const Name& name, std::span<const char* const> remarks,
               const Voice& voice) {
    // An empty name has no line to fill. For a shared line, the first slot that names it settles
    // its words and its voice.
    if (name && !hasSound(package, name)) {
        // The id picks the words, so a name's remark doesn't depend on the order of the rows. With
        // an id of 12, the five yelps give 12 % 5 = 2, "Yip!", and the seven cheers 12 % 7 = 5,
        // "Here we go!". The list must not be empty, as its size is the divisor.
        addSpeech(package, name, remarks[name.id % remarks.size()], voice);
    }
}

// Just four groups of slots in the sound rows are handled here. Other slots are passed over, and
// their sounds, if any, come from the hero's effects.
void addSoundsOf(const Hero& hero, Package& package) {
    const int column = static_cast<int>(hero.who);
    // Goes first, so that addRemark leaves alone a name that the table has already covered.
    addEffects(package, hero.effects);
    for (const PlayerSoundRow& row : playerSoundRows()) {
        const Name name = row.names[column];
        if (row.slot == PlayerSound::Spatula) {
            addSound(package, name, fanfare(hero.instrument));
        } else if (row.slot == PlayerSound::SneakLoop && name) {
            // Reached only with a name, so a hero whose column is empty for this slot gets no
            // tiptoe loop.
            addSound(package, name, tiptoeTune());
        } else if (isBetween(row.slot, PlayerSound::Hurt1, PlayerSound::Hurt4)) {
            // The list is given outright, since remarksFor takes a PlayerVoice and this slot is a
            // PlayerSound.
            addRemark(package, name, yelps, hero.voice);
        } else if (isBetween(row.slot, PlayerSound::BungeeCry1, PlayerSound::BungeeCry2)) {
            addRemark(package, name, cheers, hero.voice);
        }
    }
    // Comes after the sound rows, so a line named in both keeps the remark it was given there.
    for (const PlayerVoiceRow& row : playerVoiceRows()) {
        addRemark(package, row.names[column], remarksFor(row.slot), hero.voice);
    }
}

}  // namespace

void addHeroSounds(Disc& disc) {
    for (const Hero& hero : heroes) {
        // The package is looked up by `who`, not by the position in `heroes`, so the rows there
        // may change places.
        const u32 code = playerSoundPackages[static_cast<int>(hero.who)];
        addSoundsOf(hero, disc.sibling(SceneCodeText(code).text));
    }
}

}  // namespace sample
