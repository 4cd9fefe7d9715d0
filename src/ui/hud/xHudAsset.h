#pragma once

/// The dynamic assets of the HUD's widgets. Positions and sizes are in screen units.

#include "world/events/xBaseAsset.h"

namespace xhud {

struct asset : xDynAsset {
    be<xVec3> loc;  ///< The top left corner. A model with a greater z is seen from further away.
    be<xVec3> size;
};
static_assert(sizeof(asset) == 40);

struct model_asset : asset {
    static constexpr const char* typeName = "hud:model";

    be<u32> model;
};
static_assert(sizeof(model_asset) == 44);

struct text_asset : asset {
    static constexpr const char* typeName = "hud:text";

    be<u32> text_box;  ///< Gives the look, and the text when `text` is 0.
    be<u32> text;
};
static_assert(sizeof(text_asset) == 48);

struct meter_asset : asset {
    static constexpr const char* typeName = "hud:meter";

    be<float> start_value;
    be<float> min_value;
    be<float> max_value;
    be<float> increment_zoru;  ///< Below 0.01, a rise is shown at once.
    be<float> decrement_zoru;  ///< Likewise for a fall. Also the seconds a unit takes at first.

    // Sounds; 0 for none.
    be<u32> start_increment;
    be<u32> increment;
    be<u32> start_decrement;
    be<u32> decrement;
};
static_assert(sizeof(meter_asset) == 76);

enum class CounterMode : u8 { Value, ValueSlashMaximum, ValueOfMaximum };

struct font_meter_asset : meter_asset {
    static constexpr const char* typeName = "hud:meter:font";

    be<u32> font;
    be<u32> reserved;
    be<xVec2> fontSize;  ///< Gives way to the widget's size at its first update.
    be<float> space;
    be<xVec2> shadowOffset;
    iColor_tag color;
    iColor_tag shadowColor;
    CounterMode counter_mode = CounterMode::Value;
    u8 pad[3] = {};
};
static_assert(sizeof(font_meter_asset) == 116);

struct unit_meter_asset : meter_asset {
    static constexpr const char* typeName = "hud:meter:unit";

    struct Look {
        be<u32> model;
        be<xVec3> offset;
        be<xVec3> scale;
    };

    Look empty;
    Look full;
    be<xVec3> advance;  ///< From one unit to the next.
    u8 fill_forward = 0;
    u8 pad[3] = {};
};
static_assert(sizeof(unit_meter_asset) == 148);

}  // namespace xhud
