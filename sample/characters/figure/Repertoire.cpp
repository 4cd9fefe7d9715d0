/*
 * Turns moves into named clips and enters them in the animation table under their states. Single
 * states get one clip, while blends get several variants of one move, made by adding stances to
 * it. The package and figure are held by reference and must outlive the repertoire.
 */
#include "sample/characters/figure/Repertoire.h"

namespace sample {

using namespace authoring;

std::string clipNameOf(std::string_view character, std::string_view label) {
    return std::string(character) + " " + std::string(label) + " CLIP";
}

Repertoire::Repertoire(Package& package, const Figure& figure, std::string character,
                       AnimTable table)
    : package_(package),
      figure_(figure),
      character_(std::move(character)),
      table_(std::move(table)) {}

Name Repertoire::addClip(std::string_view label, const Move& move) {
    return figure_.addClip(package_, clipNameOf(character_, label), move);
}

Repertoire::State& Repertoire::play(std::string_view state, const Move& move) {
    return table_.play(state, addClip(state, move));
}

void Repertoire::share(std::initializer_list<std::string_view> states, const Move& move) {
    // The clip is named after the first state, so the list must not be empty.
    const Name clip = addClip(*states.begin(), move);
    for (const std::string_view state : states) {
        table_.play(state, clip);
    }
}

Repertoire::State& Repertoire::vary(std::string_view state, const Move& move,
                                    const Stance& offset) {
    const std::string label(state);
    // The order of the clips is the order of the blend, with the plain move in the middle.
    return table_.blend(state, {addClip(label + " FIRST", move + offset), addClip(label, move),
                                addClip(label + " LAST", move + offset * -1.0f)});
}

Repertoire::State& Repertoire::bank(std::string_view state, const Move& move) {
    return vary(state, move, Stance().at(0.12f, 0, 0).tumble(0, 0, -16).look(0, 18).tail(0, 30));
}

void Repertoire::stride(std::string_view state, const Move& gait, FootstepSound feet) {
    // The steps are half a cycle apart: a 0.6-second gait sounds at 0.03 and 0.33 seconds.
    bank(state, gait).footstep(0.05f * gait.duration, feet).footstep(0.55f * gait.duration, feet);
}

Repertoire::State& Repertoire::talk(std::string_view state, const Move& move) {
    const std::string label(state);
    // The overlay adds to the jaw, so a move that already opens the mouth ends up beyond 0.9.
    return table_.blend(
        state, {addClip(label, move), addClip(label + " OPEN", move + Stance().mouth(0.9f))});
}

}  // namespace sample
