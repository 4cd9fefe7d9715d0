/*
 * Moves a number toward a target over time and shows it as text or as a row of models. set_value()
 * sets up a run, and meter_widget::update() carries it on and calls tick() when a whole number is
 * passed. The derived widgets call that update first, then bring their text or animation in line
 * with the new value. The asset records stay in use after loading, so they must outlive the
 * widgets.
 */
#include "ui/hud/xHudMeter.h"

#include <cstdio>

#include "platform/base/convert.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"

namespace xhud {
namespace {

s32 nearestWhole(float value) {
    return saturate<s32>(value + 0.5f);
}

iColor_tag faded(iColor_tag color, float alpha) {
    color.a = saturate<u8>(alpha * color.a + 0.5f);
    return color;
}

}  // namespace

void meter_widget::loadMeter(const meter_asset& record) {
    meter_ = &record;
    min_value = record.min_value;
    max_value = record.max_value;
    set_value_immediate(record.start_value);
}

void meter_widget::set_value_immediate(float target) {
    value = target;
    // With the end equal to the value, changing() is false, and the rate of 0 tells update() that
    // no run is on.
    endValue_ = target;
    rate_ = 0.0f;
}

// A call during a run starts afresh from the value reached, start sound included. That sound also
// plays when the meter then jumps straight to the target.
void meter_widget::set_value(float target) {
    constexpr float negligible = 0.01f;
    constexpr float usualAccel = 50.0f;
    constexpr float longestRun = 2.0f;

    const float change = target - value;
    if (std::abs(change) <= negligible) {
        set_value_immediate(target);
        return;
    }
    const bool rising = change > 0.0f;
    if (const u32 sound = rising ? meter_->start_increment : meter_->start_decrement) {
        xSndPlay(sound, 1.0f, 0.0f, xSndPriorityNormal, {}, {}, sound_category::Effects, 0.0f);
    }
    if ((rising ? meter_->increment_zoru : meter_->decrement_zoru) < negligible) {
        set_value_immediate(target);
        return;
    }

    const float direction = rising ? 1.0f : -1.0f;
    endValue_ = target;
    runTime_ = 0.0f;
    // A rise starts at the rate of a fall too: HUD data is tuned to that.
    rate_ = direction / std::max<float>(meter_->decrement_zoru, 0.00001f);
    // This is at least the acceleration that covers the change from rest in two seconds: a change
    // of 400 gives 2 * 400 / 4 = 200, and 0.5 * 200 * 4 = 400. Up to a change of 100 the usual 50
    // is enough.
    accel_ = direction * std::max(usualAccel, 2.0f * std::abs(change) / (longestRun * longestRun));
}

void meter_widget::update(float dt) {
    widget::update(dt);
    pingTime_ += dt;
    runTime_ += dt;
    if (rate_ == 0.0f) {
        return;
    }

    // The direction is read before the step, because set_value_immediate() clears the rate at the
    // end of a run and tick() still needs it.
    const bool rising = rate_ > 0.0f;
    const float wholeBefore = std::trunc(value);
    value += rate_ * dt + 0.5f * accel_ * dt * dt;
    rate_ += accel_ * dt;
    if (rising ? value >= endValue_ : value <= endValue_) {
        set_value_immediate(endValue_);
    }
    // Several whole numbers passed in one update make a single tick.
    if (std::trunc(value) != wholeBefore) {
        tick(rising);
    }
}

/// The higher the pitch, the sooner the next tick may follow.
void meter_widget::tick(bool rising) {
    const u32 sound = rising ? meter_->increment : meter_->decrement;
    // One second into a rise the pitch is 2 semitones up and ticks need a gap of about 0.045 s;
    // one second into a fall it is 4 down and the gap is about 0.063 s. A tick that comes too soon
    // is dropped, not delayed.
    const float semitones = std::clamp((rising ? 2.0f : -4.0f) * runTime_, -10.0f, 6.5f);
    if (sound != 0 && pingTime_ > 0.05f * std::exp2(-semitones / 12.0f)) {
        pingTime_ = 0.0f;
        ticks_.play(sound, 1.0f, semitones, xSndPriorityNormal, {}, {}, sound_category::Effects);
    }
}

bool font_meter_widget::load(AssetView view) {
    asset_ = loadHead<font_meter_asset>(view);
    if (!asset_) {
        return false;
    }
    loadMeter(*asset_);
    counter_mode = asset_->counter_mode;
    // Anything but the value, so that the first update writes the text.
    shownValue_ = saturate<s32>(value - 20.0f);

    const xVec2 size = asset_->fontSize;
    font_ =
        xfont::create(asset_->font, size.x, size.y, asset_->space, asset_->color, screen_bounds);
    return true;
}

void font_meter_widget::update(float dt) {
    meter_widget::update(dt);
    // The size must be set before format(), which measures the text with it.
    font_.width = rc.size.x;
    font_.height = rc.size.y;
    if (nearestWhole(value) != shownValue_) {
        shownValue_ = nearestWhole(value);
        format();
    }
}

void font_meter_widget::format() {
    const CounterMode mode = max_value < min_value ? CounterMode::Value : counter_mode;
    const char* pattern = "%d";
    if (mode == CounterMode::ValueSlashMaximum) {
        pattern = "%d/%d";
    } else if (mode == CounterMode::ValueOfMaximum) {
        pattern = "%d of %d";
    }
    // The buffer holds 11 characters and the terminator. "100 of 250" fits, and longer text is
    // cut. The plain pattern ignores the surplus argument.
    std::snprintf(text_, sizeof(text_), pattern, shownValue_, nearestWhole(max_value));

    const basic_rect<float> bounds = font_.bounds(text_);
    textOffset_ = {-bounds.x, -bounds.y};
}

void font_meter_widget::render() {
    const auto draw = [this](iColor_tag color, const xVec2& shift) {
        const xVec2 pen = xVec2{rc.loc.x, rc.loc.y} + textOffset_ + shift;
        font_.color = faded(color, rc.a);
        if (font_.color.a != 0) {
            font_.render(text_, pen.x, pen.y);
        }
    };
    // The shadow goes first so that the text lies over it.
    draw(asset_->shadowColor, asset_->shadowOffset);
    draw(asset_->color, {});
}

bool unit_meter_widget::load(AssetView view) {
    asset_ = loadHead<unit_meter_asset>(view);
    if (!asset_) {
        return false;
    }
    loadMeter(*asset_);
    // All six units get models whatever the maximum is now, since the owner may raise it later.
    for (Unit& unit : units_) {
        unit = {load_model(asset_->empty.model), load_model(asset_->full.model)};
    }
    return true;
}

int unit_meter_widget::unitCount() const {
    return std::min(nearestWhole(max_value), maxUnits);
}

bool unit_meter_widget::isFull(int unit) const {
    // With three units, a value of 1 fills unit 0 when filling forward, and unit 2 otherwise. A
    // unit counts as full once its whole step is reached, so 1.5 still fills just one.
    return value >= static_cast<float>(asset_->fill_forward ? unit + 1 : unitCount() - unit);
}

xModelInstance* unit_meter_widget::modelOf(int unit) const {
    return isFull(unit) ? units_[unit].full : units_[unit].empty;
}

void unit_meter_widget::update(float dt) {
    constexpr float lagPerUnit = 0.1f;

    meter_widget::update(dt);
    if (!isSeen()) {
        return;
    }
    animTime_ += dt;
    for (int unit = 0; unit < unitCount(); ++unit) {
        xModelInstance* model = modelOf(unit);
        xAnimSingle* animation = model && model->anim ? model->anim->singles : nullptr;
        if (animation && animation->duration() > 0.0f) {
            // Neighbours run 0.1 s apart: at a time of 2.35 with a duration of 1, unit 3 stands at
            // 2.65, wrapped to 0.65. The check above keeps fmod() from dividing by 0.
            animation->zoru = std::fmod(animTime_ + lagPerUnit * unit, animation->duration());
            xModelEval(model);
        }
    }
}

void unit_meter_widget::render() {
    for (int unit = 0; unit < unitCount() && isSeen(); ++unit) {
        if (xModelInstance* model = modelOf(unit)) {
            const unit_meter_asset::Look& look = isFull(unit) ? asset_->full : asset_->empty;
            render_context context = rc;
            context.loc += look.offset.get() + asset_->advance.get() * static_cast<float>(unit);
            context.size = rc.size * look.scale.get();
            render_model(*model, context);
        }
    }
}

}  // namespace xhud
