// An asset standing in for one of the HUD's widgets in the town: a model, a meter drawn in a font,
// a meter of units or a text, as the first byte of the input chooses; the rest is the asset. The
// widget is set up as the HUD sets up its own, shown, moved up and down its range if it is a meter,
// hidden and shown again, while the town plays on and draws it.

#include "fuzz/StandIn.h"
#include "sample/scenes/sceneCodes.h"
#include "ui/hud/xHudMeter.h"

namespace {

constexpr BaseType kinds[] = {BaseType::HudModel, BaseType::HudFontMeter, BaseType::HudUnitMeter,
                              BaseType::HudText};

constexpr int stepFrames = 15;

constexpr Command commands[] = {
    {Event::Enable, {}, stepFrames},    {Event::ShowHud, {}, stepFrames},
    {Event::Invisible, {}, stepFrames}, {Event::Visible, {}, stepFrames},
    {Event::HideHud, {}, stepFrames},   {Event::FastVisible, {}, stepFrames},
    {Event::ShowHud, {}, stepFrames},
};

/// A rise past the top and a fall past the bottom, each shown as it runs.
constexpr float meterChanges[] = {3.0f, -7.0f};

StandInsOfKinds& town() {
    static StandInsOfKinds standIns(sample::sceneCode::town, kinds);
    return standIns;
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
    StandIn* const standIn = town().build({data, size});
    if (!standIn) {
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
