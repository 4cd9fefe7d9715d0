/*
 * Makes the credits in two halves that meet in one asset name: addCreditsText stores the text in a
 * package under it, and creditsRoll returns a dispatcher that starts it. Run opens the page with
 * the veils and the skip prompt, then starts the roll. CreditsEnded closes the page, and the skip
 * button only asks the roll to stop.
 */
#include "authoring/text/Credits.h"
#include "sample/characters/heroes.h"
#include "sample/menus/Page.h"
#include "sample/menus/menus.h"
#include "sample/menus/pictures.h"
#include "sample/pieces/talk.h"

namespace sample {

using namespace authoring;

namespace {

constexpr const char* creditsAsset = "MNU5 CREDITS";

}  // namespace

void addCreditsText(Package& package) {
    // It all lies between the letterbox bars that the ending brings.
    Credits(7.0f, 0.8f, 0.3f)
        .colors(colors::gold, colors::ivory)
        .picture(package, "ui_credits_title", titleLettering(), {0.23f, 0.13f}, {0.54f, 0.18f})
        .heading("The friends")
        .pair(corvelName, "a crow with a wand")
        .pair(grumboName, "a toad of some size")
        .pair(tewlaName, "a newt with a rope")
        .gap(2)
        .heading("Also appearing")
        .pair("The townsfolk", "as themselves")
        .pair("The robots", "under protest")
        .pair("The old bones", "lying very still")
        .gap(2)
        .heading("Made of")
        .pair("Land and houses", "plain triangles")
        .pair("Moss and plaster", "a little noise")
        .pair("Music and voices", "sums of sines")
        .pair("Everything else", "bubbles")
        .gap(2)
        .line("No mushroom was picked")
        .line("in the making of this game.")
        .gap(4)
        .heading("Thank you for playing")
        .addTo(package, creditsAsset);
}

Dispatcher& creditsRoll(Scene& scene, const std::string& name) {
    Dispatcher& roll = scene.dispatcher(name);
    Page page(scene, name + " PAGE");
    // The credits have no panel, so they need two veils to be read.
    page.picture(pictures::veil, {}).atDepth(depth::veil);
    page.picture(pictures::veil, {}).atDepth(depth::panel);
    // The page has no choices, so nothing would ever select this text; it has to listen unselected
    // to hear B.
    page.text(skipPrompt, {500, 390, 110, 24}, 18)
        .rightAligned()
        .listensUnselected()
        .on(press::B, roll, Event::CreditsStop);
    // Returned so that the caller can add links of its own, as the main menu does to open itself
    // again on CreditsEnded.
    return roll.on(Event::Run, page, openPage)
        .on(Event::Run, roll, Event::CreditsStart, {}, creditsAsset)
        .on(Event::CreditsEnded, page, closePage);
}

}  // namespace sample
