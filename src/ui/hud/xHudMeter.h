#pragma once

#include "ui/hud/xHud.h"
#include "ui/sound_queue.h"
#include "ui/text/xFont.h"

namespace xhud {

/// A value that runs toward a new one, ever faster, and ticks as it passes whole numbers.
class meter_widget : public widget {
public:
    static constexpr u32 typeId = xStrHash(meter_asset::typeName);

    float value = 0.0f;
    float min_value = 0.0f;
    float max_value = 0.0f;  ///< The owner may change it.

    u32 type() const override { return typeId; }
    bool is(u32 typeID) const override { return typeID == typeId || widget::is(typeID); }
    void update(float dt) override;

    void set_value(float target);
    void set_value_immediate(float target);
    bool changing() const { return value != endValue_; }

protected:
    ~meter_widget() = default;

    void loadMeter(const meter_asset& record);

private:
    void tick(bool rising);

    const meter_asset* meter_ = nullptr;
    float endValue_ = 0.0f;
    float rate_ = 0.0f;
    float accel_ = 0.0f;
    float pingTime_ = 10.0f;  ///< Since the last tick.
    float runTime_ = 0.0f;    ///< Since the change began.
    sound_queue<4> ticks_;
};

/// Shows its value as a number, with its top left corner at the widget's position.
class font_meter_widget final : public meter_widget {
public:
    static constexpr BaseType kind = BaseType::HudFontMeter;
    static constexpr u32 typeId = xStrHash(font_meter_asset::typeName);

    CounterMode counter_mode = CounterMode::Value;

    bool load(AssetView view);
    u32 type() const override { return typeId; }
    bool is(u32 typeID) const override { return typeID == typeId || meter_widget::is(typeID); }
    void update(float dt) override;
    void render() override;

    const char* text() const { return text_; }

private:
    void format();

    const font_meter_asset* asset_ = nullptr;
    xfont font_;
    xVec2 textOffset_;
    char text_[12] = {};
    s32 shownValue_ = 0;
};

/// Shows its value as a row of models, each full or empty.
class unit_meter_widget final : public meter_widget {
public:
    static constexpr BaseType kind = BaseType::HudUnitMeter;
    static constexpr u32 typeId = xStrHash(unit_meter_asset::typeName);
    static constexpr int maxUnits = 6;

    bool load(AssetView view);
    u32 type() const override { return typeId; }
    bool is(u32 typeID) const override { return typeID == typeId || meter_widget::is(typeID); }
    void update(float dt) override;
    void render() override;

    int unitCount() const;
    bool isFull(int unit) const;

private:
    struct Unit {
        xModelInstance* empty = nullptr;
        xModelInstance* full = nullptr;
    };

    xModelInstance* modelOf(int unit) const;

    const unit_meter_asset* asset_ = nullptr;
    std::array<Unit, maxUnits> units_;
    float animTime_ = 0.0f;
};

}  // namespace xhud
