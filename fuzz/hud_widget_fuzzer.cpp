// An asset standing in for one of the HUD's widgets in the town: a model, a meter drawn in a font,
// a meter of units or a text, as the first byte of the input chooses; the rest is the asset. The
// widget is set up as the HUD sets up its own, shown, moved up and down its range if it is a meter,
// hidden and shown again, while the town plays on and draws it.

#include <array>
#include <memory>

#include "fuzz/StandIn.h"
#include "sample/scenes/sceneCodes.h"
#include "ui/hud/xHudMeter.h"

namespace {

constexpr BaseType kinds[] = {BaseType::HudModel, BaseType::HudFontMeter, BaseType::HudUnitMeter,
                              BaseType::HudText};
constexpr std::size_t kindCount = std::size(kinds);

constexpr int stepFrames = 15;

constexpr Command commands[] = {
    {Event::Enable, {}, stepFrames},    {Event::ShowHud, {}, stepFrames},
    {Event::Invisible, {}, stepFrames}, {Event::Visible, {}, stepFrames},
    {Event::HideHud, {}, stepFrames},   {Event::FastVisible, {}, stepFrames},
    {Event::ShowHud, {}, stepFrames},
};

/// A rise past the top and a fall past the bottom, each shown as it runs.
constexpr float meterChanges[] = {3.0f, -7.0f};

StandIn* standInFor(std::size_t index) {
    static std::array<std::unique_ptr<StandIn>, kindCount> standIns;
    enteredGame(sample::sceneCode::town);
    if (!standIns[index] && StandIn::canStandIn(kinds[index])) {
        standIns[index] = std::make_unique<StandIn>(sample::sceneCode::town, kinds[index]);
    }
    return standIns[index].get();
}

void runTheMeter(StandIn& standIn, xhud::meter_widget& meter) {
    for (const float change : meterChanges) {
        meter.set_value(meter.value + change);
        if (!standIn.runFrames(stepFrames)) {
            return;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    StandIn* const standIn = standInFor(data[0] % kindCount);
    if (!standIn || !standIn->build({data + 1, size - 1})) {
        return 0;
    }
    auto& widget = static_cast<xhud::widget&>(standIn->object());
    widget.setup();
    standIn->play(std::span(commands).first(2));
    if (!standIn->left() && widget.is(xhud::meter_widget::typeId)) {
        runTheMeter(*standIn, static_cast<xhud::meter_widget&>(widget));
    }
    standIn->play(std::span(commands).subspan(2));
    // Its motives point into it, and would outlive it.
    if (!standIn->left()) {
        widget.clear_motives();
    }
    standIn->putBack();
    return 0;
}
