/*
 * Builds a menu page as a group of pictures and texts that show with its focus, and wires the
 * controls by event links. What a page places goes to the scene and then into the group, so the
 * links outlive the Page object, which may be a local. Choices are also kept in a list, and
 * linkChoices reads that list as it stands, so it is called once, after the last choice.
 */
#include "sample/menus/Page.h"

#include "sample/art/colors.h"
#include "sample/menus/pictures.h"
#include "ui/text/xFontAsset.h"

namespace sample {

using namespace authoring;

Page::Page(Scene& scene, const std::string& name) : group(scene.group(name)), scene_(scene) {}

std::string Page::nameOr(std::string given) {
    // The count rises only for unnamed objects: the first in a group "X" becomes "X PART 1".
    return given.empty() ? group.name().text + " PART " + std::to_string(++unnamed_) : given;
}

UIPicture& Page::picture(const Name& texture, const ScreenRect& area, std::string name) {
    auto& picture = scene_.place<UIPicture>(nameOr(std::move(name)), area);
    group.add(picture);
    return picture.texture(texture).shownByFocus();
}

UIText& Page::text(std::string words, const ScreenRect& area, int lineHeight, std::string name) {
    auto& text = scene_.place<UIText>(nameOr(std::move(name)), area);
    group.add(text);
    return text.says(std::move(words))
        .font(fontId::body, lineHeight)
        .color(colors::ivory)
        .shownByFocus();
}

void Page::panel(const ScreenRect& area, std::string heading, std::string hint) {
    // In widePanel, with y 122 and height 330, the heading starts at 142 and the hint at 408.
    picture(panelTexture(scene_, area), area).atDepth(depth::panel);
    if (!heading.empty()) {
        text(std::move(heading), {area.x, area.y + 20, area.width, 34})
            .font(fontId::heading, 28)
            .color(colors::gold)
            .centered();
    }
    if (!hint.empty()) {
        text(std::move(hint), {area.x, area.y + area.height - 44, area.width, 24}, 18).centered();
    }
}

UIText& Page::keys(std::string name) {
    return text({}, {}, 20, std::move(name)).listensUnselected();
}

UIText& Page::choice(std::string name, std::string words, const ScreenRect& area, int lineHeight) {
    // The bar takes its name before `name` is moved into the text below.
    auto& highlight = scene_.place<UIPicture>(name + " BAR", area)
                          .texture(highlightTexture(scene_, area))
                          .atDepth(depth::highlight)
                          .hiddenByBlur();
    group.add(highlight);
    choices_.push_back(&text(std::move(words), area, lineHeight, std::move(name)));
    return choices_.back()
        ->margins(6, 16)
        .dimmedUnlessSelected()
        .on(Event::UISelect, highlight, Event::Visible)
        .on(Event::UIUnselect, highlight, Event::Invisible);
}

void Page::linkChoices(bool selectsFirst) {
    const std::size_t count = choices_.size();
    for (std::size_t index = 0; index < count; ++index) {
        // Adding `count` before taking 1 keeps the unsigned index from wrapping below zero: with
        // three choices, Up from 0 gives (0 + 3 - 1) % 3 = 2. A lone choice links to itself.
        UIText& choice = *choices_[index];
        choice.on(Event::PadPressDown, *choices_[(index + 1) % count], Event::UISelect)
            .on(Event::PadPressUp, *choices_[(index + count - 1) % count], Event::UISelect)
            .on(Event::PadPressDown, menuName::moveSound, Event::Play)
            .on(Event::PadPressUp, menuName::moveSound, Event::Play);
        for (const UIText* other : choices_) {
            if (other != &choice) {
                choice.on(Event::UISelect, *other, Event::UIUnselect);
            }
        }
    }
    // Needs at least one choice, as front() has no meaning on an empty list.
    if (selectsFirst) {
        group.on(openPage, *choices_.front(), Event::UISelect);
    }
}

UIText& Page::closeOn(UIText& listener, Event button) const {
    return listener
        .on(button, button == press::B ? menuName::backSound : menuName::acceptSound, Event::Play)
        .on(button, group, closePage);
}

}  // namespace sample
