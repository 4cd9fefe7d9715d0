#pragma once

#include "authoring/objects/Logic.h"
#include "authoring/objects/UI.h"
#include "ui/menus/zMenuNames.h"

namespace sample {

/// The controller's buttons, as the events that they send.
namespace press {
inline constexpr Event A = Event::PadPressX;
inline constexpr Event B = Event::PadPressTriangle;
inline constexpr Event Y = Event::PadPressSquare;
inline constexpr Event start = Event::PadPressStart;
}  // namespace press

namespace depth {
inline constexpr float veil = 30.0f;
inline constexpr float panel = 20.0f;
inline constexpr float highlight = 10.0f;
}  // namespace depth

inline constexpr Event openPage = Event::UIFocusOn;
inline constexpr Event closePage = Event::UIFocusOffUnselect;

/// Below the HUD's meters, which show in the pause.
inline constexpr authoring::ScreenRect widePanel = {50, 122, 540, 330};

inline constexpr const char* chooseOrBack = "{i:button_A} Choose     {i:button_B} Back";

/// One screenful of a menu: a group of objects that show and listen while it has the focus.
class Page {
public:
    using ScreenRect = authoring::ScreenRect;

    Page(authoring::Scene& scene, const std::string& name);

    authoring::Group& group;
    operator const authoring::Name&() const { return group.name(); }

    /// Objects without a name get one from the page.
    authoring::UIPicture& picture(const authoring::Name& texture, const ScreenRect& area,
                                  std::string name = {});
    authoring::UIText& text(std::string words, const ScreenRect& area, int lineHeight = 20,
                            std::string name = {});

    /// With a heading at its top, and at its foot what the buttons do. Either may be empty.
    void panel(const ScreenRect& area, std::string heading = {}, std::string hint = {});

    /// Hears the controller whichever choice is selected.
    authoring::UIText& keys(std::string name = {});

    /// Up and Down go round the choices, in the order in which they were added. Selecting one
    /// unselects the others, so a choice that is disabled cannot take the selection.
    authoring::UIText& choice(std::string name, std::string words, const ScreenRect& area,
                              int lineHeight = 24);

    /// Adds the choices' links. Opening the page selects the first, if `selectsFirst`.
    void linkChoices(bool selectsFirst = true);

    /// The button closes this page, with its sound.
    authoring::UIText& closeOn(authoring::UIText& listener, Event button) const;

    /// The same, and opens another.
    authoring::UIText& turnOn(authoring::UIText& listener, Event button,
                              const authoring::Name& page) const {
        return closeOn(listener, button).on(button, page, openPage);
    }

private:
    std::string nameOr(std::string given);

    authoring::Scene& scene_;
    std::vector<authoring::UIText*> choices_;
    int unnamed_ = 0;
};

/// The place of a choice in a centred list.
constexpr authoring::ScreenRect listRow(float top, int index, float width = 260.0f) {
    return {320.0f - width / 2.0f, top + 40.0f * index, width, 36.0f};
}

}  // namespace sample
