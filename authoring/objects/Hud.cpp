/*
 * Sets up the records of the HUD's models, texts and meters. The constructors take over ids of
 * models, text boxes and fonts, and the shared setters of the base templates then place and size
 * the widget. Pixel distances pass through NSCREENX or NSCREENY before they are stored.
 */
#include "authoring/objects/Hud.h"

#include "authoring/text/Typeface.h"

namespace authoring {

HudModel::HudModel(Name name, const Name& model) : WidgetOf(std::move(name), BaseType::HudModel) {
    record.model = model.id;
}

HudText::HudText(Name name, const Name& styleTextBox, const Name& text)
    : WidgetOf(std::move(name), BaseType::HudText) {
    record.text_box = styleTextBox.id;
    record.text = text.id;
}

HudNumber::HudNumber(Name name, u32 fontID) : MeterOf(std::move(name), BaseType::HudFontMeter) {
    // The font's natural size goes into both the font size and the widget size. A later sized()
    // changes the widget size alone.
    const xVec2 size = naturalFontSize(fontID);
    record.font = fontID;
    record.fontSize = size;
    record.size = xVec3{size.x, size.y, 1.0f};
    colored({});
}

HudNumber& HudNumber::colored(Color color) {
    record.color = color.bytes();
    return *this;
}

HudNumber& HudNumber::shadow(Color color, float offset) {
    record.shadowColor = color.bytes();
    record.shadowOffset = xVec2{NSCREENX(offset), NSCREENY(offset)};
    return *this;
}

HudUnits::HudUnits(Name name, const Name& emptyModel, const Name& fullModel)
    : MeterOf(std::move(name), BaseType::HudUnitMeter) {
    record.empty = {.model = emptyModel.id, .scale = xVec3::create(1.0f)};
    record.full = {.model = fullModel.id, .scale = xVec3::create(1.0f)};
    record.fill_forward = true;
}

HudUnits& HudUnits::spaced(float x, float y) {
    // Across and down are scaled separately, so equal pixel steps may be stored as different
    // numbers.
    record.advance = xVec3{NSCREENX(x), NSCREENY(y), 0.0f};
    return *this;
}

}  // namespace authoring
