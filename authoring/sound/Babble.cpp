/*
 * Turns a text into nonsense speech. syllablesOf() reduces the text to vowels, hisses and
 * punctuation, and babble() walks through these with a running time, making one or two notes for
 * each syllable. timbreOf() shapes the vowel and cadenceOf() the melody at a punctuation mark. The
 * synthesizer then mixes the notes into a wave.
 */
#include "authoring/sound/Babble.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "authoring/art/noise.h"
#include "foundation/text/xStrHash.h"

namespace authoring {
namespace {

constexpr u32 speechRate = 16'000;
constexpr std::size_t mostSyllables = 32;

struct Vowel {
    char letter;
    float firstFormant;
    float secondFormant;
};

constexpr Vowel vowels[] = {
    {'a', 780.0f, 1250.0f}, {'e', 530.0f, 1850.0f}, {'i', 320.0f, 2300.0f},
    {'o', 480.0f, 850.0f},  {'u', 340.0f, 800.0f},  {'y', 350.0f, 2000.0f},
};

constexpr std::string_view hissingLetters = "cfhjksptxz";
constexpr Timbre hiss = {.noise = 0.12f, .noiseWidth = 0.6f, .attack = 0.008f, .release = 0.015f};

struct Syllable {
    const Vowel* vowel = vowels;
    bool startsWithHiss = false;
    bool startsWord = true;
    char punctuation = 0;  ///< What follows it.
};

// `next` gathers what comes before a vowel, and the vowel completes it. Neighbouring vowels make
// one syllable with the sound of the first, so "beautiful" gives e, i and u.
std::vector<Syllable> syllablesOf(std::string_view text) {
    std::vector<Syllable> syllables;
    Syllable next;
    bool afterVowel = false;
    int markupDepth = 0;
    for (const char character : text) {
        markupDepth += (character == '{') - (character == '}');
        // Markup counts as a space, so it also ends a word. The cast to u8 matters because
        // tolower() is undefined for negative characters.
        const char letter = markupDepth > 0 ? ' ' : static_cast<char>(std::tolower(u8(character)));
        const Vowel* vowel = std::ranges::find(vowels, letter, &Vowel::letter);
        const bool isVowel = vowel != std::end(vowels);
        if (isVowel && !afterVowel && syllables.size() < mostSyllables) {
            next.vowel = vowel;
            // The syllable after this one belongs to the same word until a space resets `next`.
            syllables.push_back(std::exchange(next, {.startsWord = false}));
        } else if (letter == ' ') {
            next = {};
        } else if (hissingLetters.find(letter) != hissingLetters.npos) {
            next.startsWithHiss = true;
        } else if (std::string_view(",.!?").find(letter) != text.npos && !syllables.empty()) {
            // This still happens once the limit of syllables is reached, so a text that is cut
            // short ends with the cadence of its last mark.
            syllables.back().punctuation = letter;
        }
        afterVowel = isVowel;
    }
    // An empty text, or one without vowels, still gives one syllable, with the default vowel a.
    return syllables.empty() ? std::vector{next} : syllables;
}

/// The fundamental, its octave, and the two harmonics around each formant.
Timbre timbreOf(const Vowel& vowel, const Voice& voice, float hertz) {
    Timbre timbre = {.attack = 0.02f,
                     .damping = 2.0f,
                     .release = 0.035f,
                     .vibrato = voice.trill,
                     .tremolo = voice.croak};
    const auto resonate = [&](std::size_t slot, float formant, float level) {
        // Partials must be whole multiples of the pitch, so a formant between two harmonics shares
        // its level by nearness. For 780 at 220 hertz the harmonic is 3.55: the third gets 0.45 of
        // the level and the fourth 0.55.
        const float harmonic = std::max(1.0f, formant * voice.smallness / hertz);
        const float below = std::floor(harmonic);
        timbre.partials[slot] = {below, level * (below + 1.0f - harmonic)};
        timbre.partials[slot + 1] = {below + 1.0f, level * (harmonic - below)};
    };
    timbre.partials[0] = {1.0f, 0.6f};
    timbre.partials[1] = {2.0f, 0.25f};
    resonate(2, vowel.firstFormant, 0.7f);
    resonate(4, vowel.secondFormant, 0.3f);
    return timbre;
}

/// How a sentence ends: pitches in semitones, times in syllables.
struct Cadence {
    float lift = 0.0f;
    float glide = 0.0f;
    float length = 1.0f;
    float pause = 0.0f;
};

Cadence cadenceOf(char punctuation) {
    switch (punctuation) {
        case ',':
            return {1.0f, 1.0f, 1.4f, 0.9f};
        case '.':
            return {-1.0f, -4.0f, 1.7f, 1.6f};
        case '!':
            return {4.0f, -3.0f, 1.9f, 1.4f};
        case '?':
            return {0.0f, 7.0f, 1.9f, 1.6f};
        default:
            return {};
    }
}

}  // namespace

Wave babble(std::string_view text, const Voice& voice) {
    // The text is the seed, so the number and order of the draws below are part of the sound:
    // changing them alters what existing texts sound like.
    Dice dice(xStrHash(text));
    std::vector<Note> notes;
    float time = 0.0f;
    for (const Syllable& syllable : syllablesOf(text)) {
        const Cadence cadence = cadenceOf(syllable.punctuation);
        const float stray = dice.between(-voice.range, voice.range);
        const float slide = dice.between(-0.5f, 1.0f) * voice.chirp;
        const float length = voice.syllableTime * cadence.length * dice.between(0.85f, 1.2f);
        const float hertz = voice.hertz * std::exp2((stray + cadence.lift) / 12.0f);

        if (syllable.startsWithHiss) {
            notes.push_back({hiss, time, 0.015f, 3200.0f * voice.smallness});
            time += 0.02f;
        }
        // The vowel sounds for 0.7 of its time, which leaves the rest for its release before the
        // next syllable.
        notes.push_back({timbreOf(*syllable.vowel, voice, hertz), time, 0.7f * length, hertz,
                         cadence.glide + slide, syllable.startsWord ? 1.0f : 0.75f});
        time += length + voice.syllableTime * cadence.pause;
    }
    return synthesize(notes, speechRate);
}

}  // namespace authoring
