/*
 * Draws a text in the style of a scene object. Setup copies that object's text box and text, each
 * update writes the widget's place and colours into the box, and render draws a shifted shadow
 * before the text.
 */
#include "ui/hud/xHudText.h"

#include "platform/base/convert.h"
#include "ui/text/xTextAsset.h"
#include "ui/text/zTextBox.h"
#include "world/scene/zScene.h"

namespace xhud {
namespace {

u8 toByte(float channel) {
    // The half rounds to the nearest step, so a channel that setup divided by 255 comes back as
    // the same byte.
    return saturate<u8>(255.0f * channel + 0.5f);
}

}  // namespace

bool text_widget::load(AssetView view) {
    asset_ = loadHead<text_asset>(view);
    return asset_ != nullptr;
}

void text_widget::setup() {
    widget::setup();
    auto* style = objectCast<ztextbox>(zSceneFindObject(asset_->text_box));
    if (!style) {
        tb_ = xtextbox::create();
        return;
    }
    style->refresh();
    tb_ = style->tb;
    style->get_text(text_, sizeof(text_));
    if (const char* own = xTextFind(asset_->text)) {
        set_text(own);
    }
    rc.r = tb_.font.color.r / 255.0f;
    rc.g = tb_.font.color.g / 255.0f;
    rc.b = tb_.font.color.b / 255.0f;
}

void text_widget::set_text(substr text) {
    // One byte is held back for the terminator, so a longer text is cut.
    text_[text.copy(text_, sizeof(text_) - 1)] = '\0';
    tb_.set_text(text_);
}

void text_widget::update(float dt) {
    widget::update(dt);
    tb_.set_text(text_);
    tb_.bounds = {rc.loc.x, rc.loc.y, rc.size.x, rc.size.y};
    tb_.font.clip = tb_.bounds;
    tb_.font.color = {toByte(rc.r), toByte(rc.g), toByte(rc.b), toByte(rc.a)};
}

void text_widget::render() {
    constexpr float shadowOffset = 0.0075f;
    xtextbox shadow = tb_;
    shadow.bounds.move(shadowOffset, shadowOffset);
    // The shadow fades with the text: alpha 255 gives 200, and 128 gives 100.
    shadow.font.color = {0, 70, 85, static_cast<u8>(200 * tb_.font.color.a / 255)};
    shadow.render(true);
    tb_.render(true);
}

}  // namespace xhud
