/// The load and save screens. The game opens and closes their pages by name; their links only tell
/// it what the player has chosen.

#include "packages/save/iSaveGame.h"
#include "sample/menus/Page.h"
#include "sample/menus/menus.h"
#include "sample/menus/pictures.h"

namespace sample {

using namespace authoring;

namespace {

/// What the two screens call things.
struct ScreenNames {
    std::string prefix;
    std::string cardStem;
    std::string package;
    std::string heading;

    std::string cardGroup() const { return prefix + " memcards group"; }
    std::string slotGroup() const { return prefix + " gameslot group"; }
};

const ScreenNames loadNames = {"ld", "mnu3 ld mc", "MNU3", "Load a game"};
const ScreenNames saveNames = {"sv", "sv mc", "MNU4", "Save the game"};

constexpr ScreenRect iconArea = {284, 194, 72, 72};
constexpr ScreenRect messageArea = {100, 288, 440, 110};

struct Prompt {
    const char* loadName;  ///< Null where that screen has no such prompt.
    const char* saveName;
    const char* heading;
    const char* message;
    const char* confirm = nullptr;  ///< What A does. Without it, either button only goes on.
};

// clang-format off
constexpr Prompt prompts[] = {
    {"ld mc missing", "sv mc missing", "No memory card",
     "There is no memory card in slot {var:MCSelectedCard}.", "Check again"},
    {"ld wrong device", "sv wrong device", "Not a memory card",
     "What is in slot {var:MCSelectedCard} is not a memory card."},
    {"ld damaged card", "sv damaged card", "Damaged card",
     "The memory card in slot {var:MCSelectedCard} is damaged and cannot be used."},
    {"mnu3 badformat", "mnu4 badformat", "Not formatted",
     "The memory card in slot {var:MCSelectedCard} could not be formatted."},
    {"mnu3 badformatnocard", "mnu4 badformatnocard", "Not formatted",
     "The memory card was taken out while it was being formatted."},

    {"ld nogames", nullptr, "No saved games",
     "There are no Marrowdeep games on the memory card in slot {var:MCSelectedCard}.", "Check again"},
    {"ld badload", nullptr, "Not loaded",
     "The game could not be read from the memory card in slot {var:MCSelectedCard}."},
    {"ld damaged save game", nullptr, "Damaged game",
     "Game {var:MCSelectedGame} is damaged and cannot be loaded. You can still save over it."},

    {nullptr, "sv nospace", "No room",
     "A saved game needs one file and {var:SpaceNeeded} blocks. The memory card in slot "
     "{var:MCSelectedCard} has {var:SpaceAvailable} blocks free.", "Check again"},
    {nullptr, "sv overwrite", "Save over it?",
     "There is already a game in place {var:MCSelectedGame}. It will be lost.", "Save over it"},
    {nullptr, "sv overwrite damaged", "Save over it?",
     "The game in place {var:MCSelectedGame} is damaged. It will be replaced.", "Save over it"},
    {nullptr, "sv badsave", "Not saved",
     "The game could not be saved on the memory card in slot {var:MCSelectedCard}."},
    {nullptr, "sv card damaged", "Not saved",
     "The game could not be saved. The memory card in slot {var:MCSelectedCard} may be damaged."},
    {nullptr, "sv badsavenocard", "Not saved",
     "The memory card in slot {var:MCSelectedCard} stopped answering while the game was being saved."},
};
// clang-format on

void answer(UIText& listener, Event button, Event reply, EventParams choice = {}) {
    listener.on(button, button == press::B ? backSound : acceptSound, Event::Play)
        .on(button, menuDispatcher, reply, choice);
}

/// Texts lie in front of all panels, so a prompt must put away the page that it covers. Disabled
/// slots would not hear that.
void coverPages(Group& prompt, const ScreenNames& names) {
    prompt.on(openPage, names.slotGroup(), Event::Enable)
        .on(openPage, names.slotGroup(), Event::UIFocusOff)
        .on(openPage, names.cardGroup(), Event::UIFocusOff);
}

void addCardChoice(Scene& scene, const ScreenNames& names) {
    Page page(scene, names.cardGroup());
    page.panel(widePanel, names.heading, chooseOrBack);
    page.picture(pictures::memoryCard, iconArea);
    for (int card = 0; card < CARDSlotCount; ++card) {
        const std::string number = std::to_string(card + 1);
        answer(page.choice(names.cardStem + number, "{i:LD MC" + number + " TXT}",
                           listRow(286, card, 420))
                   .centered(),
               press::A, Event::SelectCard, static_cast<float>(card));
    }
    page.linkChoices(false);
    answer(page.keys(), press::B, Event::Back);
}

void addSlotChoice(Scene& scene, const ScreenNames& names) {
    Page page(scene, names.slotGroup());
    page.panel(widePanel, names.heading, chooseOrBack);
    page.picture({}, {418, 194, 148, 111}, names.package + " THUMBICON");
    page.text("Slot {var:MCSelectedCard}\n{var:SpaceAvailable} blocks free", {412, 330, 160, 50},
              17, names.package + " disk free")
        .color(colors::oldBone)
        .centered();
    for (int slot = 0; slot < gameSlotCount; ++slot) {
        const std::string number = std::to_string(slot);
        const ScreenRect row = {104, 194.0f + 66 * slot, 300, 56};
        page.text(std::to_string(slot + 1), {74, row.y + 6, 26, 30}, 26).color(colors::gold);
        answer(page.choice(names.prefix + " gameslot " + number, "{var:GameSlot" + number + "}",
                           row, 18)
                   .margins(10, 14),
               press::A, Event::SelectSlot, static_cast<float>(slot));
    }
    page.linkChoices(false);
    answer(page.keys(), press::B, Event::Back);
}

/// The game addresses the message, which brings the rest of its page along.
void addPrompt(Scene& scene, const ScreenNames& names, const std::string& name,
               const Prompt& prompt) {
    Page page(scene, name + " page");
    page.panel(widePanel, prompt.heading,
               prompt.confirm
                   ? "{i:button_A} " + std::string(prompt.confirm) + "     {i:button_B} Back"
                   : "{i:button_A} Go on");
    page.picture(pictures::memoryCard, iconArea);
    coverPages(page.group, names);
    if (!prompt.confirm) {
        page.group.on(openPage, problemSound, Event::Play);
    }

    UIText& message = scene.place<UIText>(name, messageArea)
                          .says(prompt.message)
                          .color(colors::ivory)
                          .centered()
                          .shownByFocus()
                          .on(Event::UIFocusOn, page, openPage)
                          .on(Event::UIFocusOff, page, closePage);
    answer(message, press::A, Event::OK);
    answer(message, press::B, prompt.confirm ? Event::Back : Event::OK);
}

void addScreen(Scene& scene, const ScreenNames& names, const char* Prompt::*nameOnScreen) {
    addCardChoice(scene, names);
    addSlotChoice(scene, names);
    for (const Prompt& prompt : prompts) {
        if (const char* name = prompt.*nameOnScreen) {
            addPrompt(scene, names, name, prompt);
        }
    }
}

/// Both screens use this one. It erases a card, so it opens on No.
void addFormatQuestion(Scene& scene) {
    Page page(scene, "sv format group");
    page.panel(widePanel, "Format the card?", chooseOrBack);
    page.text(
            "The memory card in slot {var:MCSelectedCard} must be formatted before it can be "
            "used. That erases all that is on it.",
            {100, 196, 440, 90})
        .centered();
    answer(page.choice("sv format no", "Leave it", listRow(300, 0)).centered(), press::A,
           Event::Back);
    answer(page.choice("sv format yes", "Format it", listRow(300, 1)).centered(), press::A,
           Event::OK);
    page.linkChoices();
    answer(page.keys(), press::B, Event::Back);
    coverPages(page.group, loadNames);
    coverPages(page.group, saveNames);
}

/// The save screen formats under the load screen's notice, so both are resident.
void addBusyNotice(Scene& scene, const ScreenNames& names) {
    Page page(scene, names.prefix + " mc dontremove");
    page.panel(widePanel, "{var:MCAccessType}");
    page.picture(pictures::memoryCard, iconArea);
    page.text("Leave the memory card in slot {var:MCSelectedCard}, and do not turn the power off.",
              messageArea)
        .centered();
}

}  // namespace

void addLoadScreen(Scene& scene) {
    addScreen(scene, loadNames, &Prompt::loadName);
}

void addSaveScreen(Scene& scene) {
    addScreen(scene, saveNames, &Prompt::saveName);
    addFormatQuestion(scene);
    addBusyNotice(scene, loadNames);
    addBusyNotice(scene, saveNames);
}

}  // namespace sample
