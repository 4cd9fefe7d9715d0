/*
 * Loads, animates and draws a single model as a widget, and builds an animation table with one
 * looping idle state. A missing model doesn't fail the load; the widget then draws nothing.
 */
#include "ui/hud/xHudModel.h"

#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"
#include "render/model/xModel.h"

namespace xhud {

bool model_widget::load(AssetView view) {
    const auto* record = loadHead<model_asset>(view);
    if (record) {
        model_ = load_model(record->model);
    }
    return record != nullptr;
}

void model_widget::update(float dt) {
    // Motives run even while the widget is unseen, since a fade may bring it back.
    widget::update(dt);
    if (model_ && isSeen()) {
        xModelUpdate(model_, dt);
        xModelEval(model_);
    }
}

void model_widget::render() {
    if (model_ && rc.a > 0.0f) {
        render_model(*model_, rc);
    }
}

}  // namespace xhud

xAnimTable* XHUD_AnimTable_Idle() {
    static constexpr xAnimStateRow states[] = {
        {.name = animState::idle01, .flags = AnimStateFlag::Loop}};
    return xAnimTableBuild("XHUD_AnimTable_Idle", states);
}
