/// The load and save screens. The game opens and closes their pages by name; their links only tell
/// it what the player has chosen.

#include "packages/save/zSaveLoadNames.h"
#include "sample/menus/Page.h"
#include "sample/menus/menus.h"
#include "sample/menus/pictures.h"
#include "sample/pieces/talk.h"

namespace sample {

using namespace authoring;

namespace {

using saveload::Screen;
using saveload::ScreenObject;

// Tells a builder which screen it works for. `screen` picks that screen's object name out of each
// pair of names, so the same functions build both the load and the save pages.
struct ScreenNames {
    Screen screen;
    std::string heading;
};

const ScreenNames loadNames = {Screen::Load, "Load a game"};
const ScreenNames saveNames = {Screen::Save, "Save the game"};

constexpr ScreenRect iconArea = {284, 194, 72, 72};
constexpr ScreenRect messageArea = {100, 288, 440, 110};

// One row of the prompt table, from which addScreen makes a page for each screen that has a name
// in it. The read and write errors are two rows, each filling in one screen's name, so that each
// can have its own wording.
struct Prompt {
    ScreenObject names;  ///< Null where that screen has no such prompt.
    const char* heading;
    const char* message;
    const char* confirm = nullptr;  ///< What A does. Without it, either button only goes on.
};

// clang-format off
constexpr Prompt prompts[] = {
    {saveload::noCardPrompt, "No memory card",
     "There is no memory card in slot {var:MCSelectedCard}.", "Check again"},
    {saveload::wrongDevicePrompt, "Not a memory card",
     "What is in slot {var:MCSelectedCard} is not a memory card."},
    {saveload::cardDamagedPrompt, "Damaged card",
     "The memory card in slot {var:MCSelectedCard} is damaged and cannot be used."},
    {saveload::formatErrorPrompt, "Not formatted",
     "The memory card in slot {var:MCSelectedCard} could not be formatted."},
    {saveload::formatCardYankedPrompt, "Not formatted",
     "The memory card was taken out while it was being formatted."},

    {saveload::noGamesPrompt, "No saved games",
     "There are no Marrowdeep games on the memory card in slot {var:MCSelectedCard}.", "Check again"},
    {{.load = saveload::errorPrompt.load}, "Not loaded",
     "The game could not be read from the memory card in slot {var:MCSelectedCard}."},
    {saveload::damagedSaveGamePrompt, "Damaged game",
     "Game {var:MCSelectedGame} is damaged and cannot be loaded. You can still save over it."},

    {saveload::noSpacePrompt, "No room",
     "A saved game needs one file and {var:SpaceNeeded} blocks. The memory card in slot "
     "{var:MCSelectedCard} has {var:SpaceAvailable} blocks free.", "Check again"},
    {saveload::overwritePrompt, "Save over it?",
     "There is already a game in place {var:MCSelectedGame}. It will be lost.", "Save over it"},
    {saveload::overwriteDamagedPrompt, "Save over it?",
     "The game in place {var:MCSelectedGame} is damaged. It will be replaced.", "Save over it"},
    {{.save = saveload::errorPrompt.save}, "Not saved",
     "The game could not be saved on the memory card in slot {var:MCSelectedCard}."},
    {saveload::saveDamagedPrompt, "Not saved",
     "The game could not be saved. The memory card in slot {var:MCSelectedCard} may be damaged."},
    {saveload::cardYankedPrompt, "Not saved",
     "The memory card in slot {var:MCSelectedCard} stopped answering while the game was being saved."},
};
// clang-format on

void answer(UIText& listener, Event button, Event reply, EventParams choice = {}) {
    // The sound goes first, then the reply to the dispatcher. `choice` carries the card or slot
    // counted from 0, and stays empty for a plain OK or Back.
    listener
        .on(button, button == press::B ? menuName::backSound : menuName::acceptSound, Event::Play)
        .on(button, menuName::dispatcher, reply, choice);
}

/// Texts lie in front of all panels, so a prompt must put away the page that it covers. Disabled
/// slots would not hear that.
void coverPages(Group& prompt, const ScreenNames& names) {
    const char* slots = saveload::slotGroup.on(names.screen);
    // Enable stands ahead of UIFocusOff so that the slots are listening when the focus is taken
    // from them. The card group gets no Enable.
    prompt.on(openPage, slots, Event::Enable)
        .on(openPage, slots, Event::UIFocusOff)
        .on(openPage, saveload::cardGroup.on(names.screen), Event::UIFocusOff);
}

void addCardChoice(Scene& scene, const ScreenNames& names) {
    Page page(scene, saveload::cardGroup.on(names.screen));
    page.panel(widePanel, names.heading, chooseOrBack);
    page.picture(pictures::memoryCard, iconArea);
    // Cards count from 0 in the event but from 1 in the text's name: card 0 shows "LD MC1 TXT",
    // sends SelectCard with 0 and lies at y 286, with 40 between rows.
    for (int card = 0; card < cardSlotCount; ++card) {
        const std::string number = std::to_string(card + 1);
        answer(page.choice(saveload::cardChoices[card].on(names.screen),
                           "{i:LD MC" + number + " TXT}", listRow(286, card, 420))
                   .centered(),
               press::A, Event::SelectCard, static_cast<float>(card));
    }
    // Without the opening link, showing this page does not by itself move the selection to the
    // first card.
    page.linkChoices(false);
    answer(page.keys(), press::B, Event::Back);
}

void addSlotChoice(Scene& scene, const ScreenNames& names) {
    Page page(scene, saveload::slotGroup.on(names.screen));
    page.panel(widePanel, names.heading, chooseOrBack);
    page.picture({}, {418, 194, 148, 111}, saveload::thumbIcon.on(names.screen));
    page.text("Slot {var:MCSelectedCard}\n{var:SpaceAvailable} blocks free", {412, 330, 160, 50},
              17, saveload::diskFree.on(names.screen))
        .color(colors::oldBone)
        .centered();
    // The label counts from 1, while the variable and the event count from 0: slot 0 is marked
    // "1", shows GameSlot0 and sends SelectSlot with 0. Keep the last two in step, or the player
    // would pick another game than the one shown.
    for (int slot = 0; slot < gameSlotCount; ++slot) {
        const std::string number = std::to_string(slot);
        // Rows are 56 high and 66 apart, which leaves a gap of 10: slot 1 starts at 260. The
        // number fills x 74 to 100, just left of the row at 104.
        const ScreenRect row = {104, 194.0f + 66 * slot, 300, 56};
        page.text(std::to_string(slot + 1), {74, row.y + 6, 26, 30}, 26).color(colors::gold);
        answer(page.choice(saveload::slotRows[slot].on(names.screen),
                           "{var:GameSlot" + number + "}", row, 18)
                   .margins(10, 14),
               press::A, Event::SelectSlot, static_cast<float>(slot));
    }
    page.linkChoices(false);
    answer(page.keys(), press::B, Event::Back);
}

/// The game addresses the message, which brings the rest of its page along.
void addPrompt(Scene& scene, const ScreenNames& names, const std::string& name,
               const Prompt& prompt) {
    // The suffix keeps the group's name apart from the message's, since `name` itself must go to
    // the message.
    Page page(scene, name + " page");
    page.panel(widePanel, prompt.heading,
               prompt.confirm
                   ? "{i:button_A} " + std::string(prompt.confirm) + "     {i:button_B} Back"
                   : goOnPrompt);
    page.picture(pictures::memoryCard, iconArea);
    coverPages(page.group, names);
    // Only a prompt that offers no action of its own gets this sound; one with a `confirm` does
    // not.
    if (!prompt.confirm) {
        page.group.on(openPage, menuName::problemSound, Event::Play);
    }

    // Placed straight into the scene and not through page.text, so it is no member of the page's
    // group. Control runs from the message to the page: focus on the message opens the page, and
    // losing it closes the page.
    UIText& message = scene.place<UIText>(name, messageArea)
                          .says(prompt.message)
                          .color(colors::ivory)
                          .centered()
                          .shownByFocus()
                          .on(Event::UIFocusOn, page, openPage)
                          .on(Event::UIFocusOff, page, closePage);
    answer(message, press::A, Event::OK);
    // Without a `confirm` there is nothing to go back from, so both buttons send OK, though B
    // still plays the back sound. "Damaged card" works so, while on "No room" A sends OK and B
    // sends Back.
    answer(message, press::B, prompt.confirm ? Event::Back : Event::OK);
}

void addScreen(Scene& scene, const ScreenNames& names) {
    addCardChoice(scene, names);
    addSlotChoice(scene, names);
    for (const Prompt& prompt : prompts) {
        // A null name means that this screen has no such prompt: the "Not loaded" row is passed
        // over for the save screen, and "Not saved" with the error prompt's save name for the load
        // screen.
        if (const char* name = prompt.names.on(names.screen)) {
            addPrompt(scene, names, name, prompt);
        }
    }
}

/// Both screens use this one. It erases a card, so it opens on No.
void addFormatQuestion(Scene& scene) {
    Page page(scene, saveload::formatQuestion);
    page.panel(widePanel, "Format the card?", chooseOrBack);
    page.text(
            "The memory card in slot {var:MCSelectedCard} must be formatted before it can be "
            "used. That erases all that is on it.",
            {100, 196, 440, 90})
        .centered();
    // Must stay the first choice added, because linkChoices selects the first one when the page
    // opens. Swapped with the next, the page would open on the choice that formats.
    answer(page.choice(saveload::formatNo, "Leave it", listRow(300, 0)).centered(), press::A,
           Event::Back);
    answer(page.choice(saveload::formatYes, "Format it", listRow(300, 1)).centered(), press::A,
           Event::OK);
    page.linkChoices();
    answer(page.keys(), press::B, Event::Back);
    // The question can come up over either screen, so it puts away the card and slot pages of
    // both.
    coverPages(page.group, loadNames);
    coverPages(page.group, saveNames);
}

/// The save screen formats under the load screen's notice, so both are resident.
void addBusyNotice(Scene& scene, const ScreenNames& names) {
    // Has neither choices nor keys, so no button press on this page closes it. The heading is a
    // variable, which lets the same notice serve different kinds of access.
    Page page(scene, saveload::dontRemoveNotice.on(names.screen));
    page.panel(widePanel, "{var:MCAccessType}");
    page.picture(pictures::memoryCard, iconArea);
    page.text("Leave the memory card in slot {var:MCSelectedCard}, and do not turn the power off.",
              messageArea)
        .centered();
}

}  // namespace

// Adds only the pages that belong to loading. The format question and the busy notices, which
// loading shares, come with addSaveScreen, so a scene that offers loading needs both calls.
void addLoadScreen(Scene& scene) {
    addScreen(scene, loadNames);
}

void addSaveScreen(Scene& scene) {
    addScreen(scene, saveNames);
    // Added here once and not in addScreen, which runs for each screen and would place the
    // question under the same name twice.
    addFormatQuestion(scene);
    addBusyNotice(scene, loadNames);
    addBusyNotice(scene, saveNames);
}

}  // namespace sample
