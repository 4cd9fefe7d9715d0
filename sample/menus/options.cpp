/// The options, which the front-end and the pause menu each have a page of.

#include "authoring/text/Text.h"
#include "sample/art/colors.h"
#include "sample/menus/Page.h"
#include "sample/menus/menus.h"
#include "world/logic/zTextVar.h"
#include "world/logic/zVar.h"

namespace sample {

using namespace authoring;

namespace {

// One option with two states. `control` points to a member of OptionControls instead of holding a
// name, so that one table serves both pages, each with its own set of control names.
struct Switch {
    const char* menuName::OptionControls::*control;
    const char* label;
    const char* variable;
    Event turnOn;
    Event turnOff;
    const char* onWord;
    const char* offWord;
};

constexpr Switch switches[] = {
    {&menuName::OptionControls::sound, "Sound", varName::soundMode, Event::StereoSound,
     Event::MonoSound, "Stereo", "Mono"},
    {&menuName::OptionControls::vibration, "Vibration", varName::vibrationOn, Event::PadVibrateOn,
     Event::PadVibrateOff, "On", "Off"},
};

// Rows count from 0 at the top. The choices and their values both take their place from here,
// which keeps them level.
ScreenRect rowAt(int index) {
    return listRow(206, index, 420);
}

std::string betweenArrows(const std::string& value) {
    return "<  " + value + "  >";
}

// The value sits at the right of its row, from x 350 to 520 and 6 below the row's top.
UIText& valueAt(Page& page, int row, std::string words) {
    return page.text(std::move(words), {350, rowAt(row).y + 6, 170, 30}, 24)
        .color(colors::gold)
        .centered();
}

// The words name the variable itself, so unlike a switch the volume has no conditional to rewrite
// them. Left and right each change the value and play the move sound.
void addVolume(Page& page, int row, UIText& choice, const std::string& variable, Event lower,
               Event raise) {
    valueAt(page, row, betweenArrows("{var:" + variable + "}"));
    choice.on(Event::PadPressLeft, menuName::dispatcher, lower)
        .on(Event::PadPressRight, menuName::dispatcher, raise)
        .on(Event::PadPressLeft, menuName::moveSound, Event::Play)
        .on(Event::PadPressRight, menuName::moveSound, Event::Play);
}

/// Gives the conditional that brings its words up to date.
Name addSwitch(Scene& scene, Page& page, int row, const Switch& option,
               const menuName::OptionControls& controls) {
    // The scene's code keeps the names of the front-end's page and the pause menu's page apart.
    const std::string name = scene.code() + " CONTROL " + option.label;
    const auto wording = [&](const std::string& word) {
        return textParam(addText(scene, name + " " + word, betweenArrows(word)));
    };
    // The value starts without words. Evaluating `display` gives it the first ones, which happens
    // when the page opens.
    UIText& value = valueAt(page, row, {});
    auto& display = scene.conditional(name + " DISPLAY")
                        .tests(option.variable, Comparison::NotEqual, 0)
                        .on(Event::True, value, Event::SetText, wording(option.onWord))
                        .on(Event::False, value, Event::SetText, wording(option.offWord));
    // This tests the same variable as `display` but acts on it: nonzero sends `turnOff`, zero
    // sends `turnOn`. Its own Evaluate is passed on to `display`, so the words follow the change.
    auto& toggle = scene.conditional(name + " TOGGLE")
                       .tests(option.variable, Comparison::NotEqual, 0)
                       .on(Event::True, menuName::dispatcher, option.turnOff)
                       .on(Event::False, menuName::dispatcher, option.turnOn)
                       .on(Event::Evaluate, display, Event::Evaluate)
                       .on(Event::Evaluate, menuName::moveSound, Event::Play);

    UIText& choice = page.choice(controls.*option.control, option.label, rowAt(row));
    // With two states to choose from, left, right and A all do the same: they flip the switch.
    for (const Event button : {Event::PadPressLeft, Event::PadPressRight, press::A}) {
        choice.on(button, toggle, Event::Evaluate);
    }
    return display;
}

}  // namespace

// Builds the page from two volume rows and a row for each entry of `switches`. The values are
// stored as the page opens, which is what Undo goes back to; changes take effect at once, and B
// merely leaves for `parent`.
Name addOptions(Scene& scene, const Name& parent, const menuName::OptionControls& controls) {
    const std::string& code = scene.code();
    Page page(scene, code + " OPTIONS PAGE");
    page.panel(widePanel, "Options",
               "{i:button_PAD} Change     {i:button_Y} Undo     {i:button_B} Done");

    addVolume(page, 0, page.choice(controls.music, "Music", rowAt(0)), textVar::musicVolume,
              Event::DecreaseMusicVolume, Event::IncreaseMusicVolume);
    addVolume(page, 1, page.choice(controls.effects, "Effects", rowAt(1)), textVar::effectsVolume,
              Event::DecreaseSFXVolume, Event::IncreaseSFXVolume);

    UIText& keys = page.turnOn(page.keys(), press::B, parent)
                       .on(press::Y, menuName::dispatcher, Event::RestoreOptions)
                       .on(press::Y, menuName::backSound, Event::Play);
    page.group.on(openPage, menuName::dispatcher, Event::StoreOptions);
    // The volumes hold rows 0 and 1, so Sound lands on row 2 and Vibration on row 3.
    int row = 2;
    for (const Switch& option : switches) {
        const Name display = addSwitch(scene, page, row++, option, controls);
        page.group.on(openPage, display, Event::Evaluate);
        // Undo can change a switch without its toggle, so its words are asked for again. This link
        // is added after the one that sends RestoreOptions.
        keys.on(press::Y, display, Event::Evaluate);
    }
    // By now all four choices are on the page.
    page.linkChoices();
    return page.group;
}

}  // namespace sample
