#pragma once

/// The HUD's widgets. Positions and sizes are in pixels of the 640 by 480 picture. A widget shows
/// nothing until the game, which knows some by name, or a link enables it.

#include "authoring/Scene.h"
#include "authoring/art/Color.h"
#include "foundation/math/basic_rect.h"
#include "ui/hud/xHudAsset.h"

namespace authoring {

template <class Self, class Record>
class WidgetOf : public ObjectOf<Self, Record> {
public:
    WidgetOf(Name name, BaseType baseType)
        : ObjectOf<Self, Record>(std::move(name), Record::typeName, baseType) {}

    /// The top left corner.
    Self& at(float x, float y) {
        this->record.loc = xVec3{NSCREENX(x), NSCREENY(y), 0.0f};
        return this->self();
    }

    Self& sized(float width, float height) {
        this->record.size = xVec3{NSCREENX(width), NSCREENY(height), 1.0f};
        return this->self();
    }
};

template <class Self, class Record>
class MeterOf : public WidgetOf<Self, Record> {
public:
    using WidgetOf<Self, Record>::WidgetOf;

    Self& range(float minimum, float maximum) {
        this->record.min_value = minimum;
        this->record.max_value = maximum;
        return this->self();
    }

    /// Runs to a new value instead of jumping, at first at this pace.
    Self& counts(float secondsPerUnit) {
        this->record.increment_zoru = secondsPerUnit;
        this->record.decrement_zoru = secondsPerUnit;
        return this->self();
    }

    Self& ticks(const Name& rising, const Name& falling) {
        this->record.increment = rising.id;
        this->record.decrement = falling.id;
        return this->self();
    }
};

/// One unit of the model, about its origin, spans the widget's width. `model` may leave off a
/// ".minf" or ".dff".
class HudModel : public WidgetOf<HudModel, xhud::model_asset> {
public:
    HudModel(Name name, const Name& model);
};

class HudText : public WidgetOf<HudText, xhud::text_asset> {
public:
    HudText(Name name, const Name& styleTextBox, const Name& text = {});
};

/// Its size is that of a cell of its font.
class HudNumber : public MeterOf<HudNumber, xhud::font_meter_asset> {
public:
    HudNumber(Name name, u32 fontID);

    HudNumber& colored(Color color);
    HudNumber& shadow(Color color, float offset);
};

/// Its size is that of one unit.
class HudUnits : public MeterOf<HudUnits, xhud::unit_meter_asset> {
public:
    HudUnits(Name name, const Name& emptyModel, const Name& fullModel);

    HudUnits& spaced(float x, float y = 0.0f);
};

}  // namespace authoring
